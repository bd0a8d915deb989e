#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/ZombieEnums.h"

// The state the animation machine is playing, named with its layer in front ("Normal.Idle").
struct AnimationInfo
{
    std::string stateName;
    // Seconds the state lasts before the machine goes back to idle (0: it lasts until changed).
    float length = 0.0f;

    bool IsName(std::string_view name) const { return stateName == name; }
    bool operator==(const AnimationInfo&) const = default;
};

// The animation machine of one zombie: the controller variables the state managers write, and the
// state the machine plays, which follows each new "CurrentStatus" (with its variant variables) at
// the next animation step. Timed states (attacks, hits, appearances, jumps, climbs) go back to "Normal.Idle"
// when their length has run, scaled by the animation speed; a death state stays.
class AnimationManager
{
public:
    AnimationManager(engine::GameObject* owner, std::string family);

    void SetInteger(const std::string& name, int32_t value);
    void SetFloat(const std::string& name, float value);
    int32_t GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    // The appearance the next "Appear" status plays.
    void InitAppearState(AnimAppearType apType);
    void SetAnimationSpeed(float speed) { curAnimSpeed = speed; }
    // Back to the family's default state ("Normal.Idle"), variables cleared.
    void Reset(engine::GameObject* owner, std::string newFamily);
    // The machine is let go: it plays and reports nothing more.
    void Deactive();

    // The per-frame animation step: re-evaluates written variables and runs timed states.
    void FrameUpdate(float deltaTime);
    // Plays the named state at once (the machine's transitions and clip events land here).
    void Play(const AnimationInfo& state);

    const AnimationInfo& current() const { return current_; }
    bool isActive() const { return active_; }

    // Raised with the previous and the new state on every change of the playing state.
    engine::Event<const AnimationInfo&, const AnimationInfo&> OnStateChanged;
    // Raised when a timed attack state reaches its hit moment (half its length).
    engine::Event<> OnAttackHit;

    std::string family;
    float curAnimSpeed = 1.0f;

private:
    AnimationInfo Evaluate() const;

    engine::Ref<engine::GameObject> owner_;
    std::map<std::string, int32_t, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
    AnimationInfo current_;
    AnimAppearType appear_ = AnimAppearType::None;
    float elapsed_ = 0.0f;
    bool hitRaised_ = false;
    bool dirty_ = false;
    bool active_ = true;
};
