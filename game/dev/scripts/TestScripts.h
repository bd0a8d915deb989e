#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
} // namespace engine

// Small scene components used while building scenes and effects; each acts only on the objects
// its scene gives it. Not developer-gated: no other part of the game refers to them.

// Immediate-mode controls over the material of MainGun's renderer: main colour, shininess and
// reflection colour, and a switch of the constant rotation on the same object.
class TestGun : public engine::Component
{
public:
    TestGun() = default;
    TestGun(const TestGun&) = default;

    engine::Ref<engine::GameObject> MainGun;
    float hSliderValue = 1.0f;
    float floatReflection = 1.0f;
    float floatShininess = 0.3f;
    int32_t yPosition = 10;

    void OnGuiDraw() override;
};

// Sets the engine's time scale to timeScale once, on the first frame both switches are set.
class TestTimeScale : public engine::Component
{
public:
    TestTimeScale() = default;
    TestTimeScale(const TestTimeScale&) = default;

    float timeScale = 0.1f;
    bool isScale = true;
    bool scaleNow = true;

    void FrameUpdate() override;
};

// Drops cucBox to the height 0.1 every time more than 0.1 s has gathered; a one-time box only in
// its first frame.
class ThuCaiviTri : public engine::Component
{
public:
    ThuCaiviTri() = default;
    ThuCaiviTri(const ThuCaiviTri&) = default;

    engine::Ref<engine::GameObject> cucBox;
    bool isOneTime = false;
    bool oneTime = true;
    float limitTime = 0.0f;

    void FrameUpdate() override;
};

// Writes its object's local position, rotation angles and scale into ThongSoTransform on its first
// frame, each number followed by a tab, to be copied from the scene editor.
class CopyTransform : public engine::Component
{
public:
    CopyTransform() = default;
    CopyTransform(const CopyTransform&) = default;

    std::string ThongSoTransform;

    void OnFirstFrame() override;
};
