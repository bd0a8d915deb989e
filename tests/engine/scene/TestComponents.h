#pragma once

// Component types the scene tests describe in their templates and scenes.

#include "engine/scene/ComponentRegistry.h"

namespace engine::test {

enum class Team : int32_t
{
    None = -1,
    Red = 1,
    Blue = 2,
};

// Every kind of serialisable field.
struct AllKinds : Component
{
    int32_t count = 0;
    int16_t small = 0;
    uint8_t byte = 0;
    int64_t big = 0;
    float speed = 0;
    double precise = 0;
    bool loop = false;
    std::string label;
    Team team = Team::None;
    Color tint;
    Color32 tint32;
    Vector2 size;
    Vector3 offset;
    Vector4 plane;
    Quaternion turn;
    std::vector<int32_t> steps;
    std::vector<std::string> names;
    std::vector<Vector3> path;
    std::vector<bool> flags;
    Ref<GameObject> owner;
    Ref<Transform> target;
    std::vector<Ref<Transform>> points;
    TemplateRef bullet;
    AssetRef sound;
};

// Records what it saw when it was created.
struct Probe : Component
{
    int count = 0;
    Ref<Transform> target;
    Ref<GameObject> owner;
    Ref<Probe> sibling;
    int createdCalls = 0;
    bool targetSetWhenCreated = false;

    void OnCreated() override
    {
        ++createdCalls;
        targetSetWhenCreated = static_cast<bool>(target);
    }
};

// Fields inherited from a registered base.
struct Weapon : Component
{
    int damage = 0;
    virtual void Fire() = 0;
};
struct Rifle : Weapon
{
    float range = 0;
    void Fire() override {}
};

// A plain struct used as a value, alone and in lists.
struct Wave
{
    int32_t count = 1;
    float delay = 0.5f;
    Ref<Transform> spawn;
    std::vector<int32_t> ids;
};

struct Waves : Component
{
    std::vector<Wave> waves;
    Wave boss{10, 2.0f, {}, {}};
};

// Values behind a getter and a setter with an effect.
struct Label : Component
{
    const std::string& text() const { return text_; }
    void text(std::string value)
    {
        text_ = std::move(value);
        ++changes;
    }
    float alpha() const { return alpha_; }
    void alpha(float value)
    {
        alpha_ = value < 0 ? 0 : value > 1 ? 1 : value;
        ++changes;
    }
    int changes = 0;

private:
    std::string text_;
    float alpha_ = 1;
};

} // namespace engine::test

SP_SERIALISABLE_STRUCT(engine::test::Wave, Field("count", &engine::test::Wave::count),
                       Field("delay", &engine::test::Wave::delay), Field("spawn", &engine::test::Wave::spawn),
                       Field("ids", &engine::test::Wave::ids));
