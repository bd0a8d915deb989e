#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class UILabel;
}

// Changes a label's text with a flip of an object: it turns away by 90 degrees, the text changes,
// it turns back. Several changes within one frame lead to one flip to the last text.
class TextChangeEffect : public engine::Component
{
public:
    enum class TextChangeEffectType : int32_t
    {
        DirX = 0,
        DirY = 1,
        DirZ = 2,
        NONE = 3,
    };

    TextChangeEffect() = default;
    TextChangeEffect(const TextChangeEffect&) = default;

    TextChangeEffectType myType = TextChangeEffectType::DirX;
    float timeChange = 0.2f;
    engine::Ref<engine::GameObject> targetOB;
    engine::Ref<engine::UILabel> lb;
    int32_t ver = 0, checkVer = 0;
    // The turns away about each axis and the opposite sides the object comes back from, and the
    // pair the running flip uses.
    engine::Quaternion quaX = engine::Quaternion::Euler({90.0f, 0.0f, 0.0f});
    engine::Quaternion quaY = engine::Quaternion::Euler({0.0f, 90.0f, 0.0f});
    engine::Quaternion quaZ = engine::Quaternion::Euler({0.0f, 0.0f, 90.0f});
    engine::Quaternion quaStartX = engine::Quaternion::Euler({-90.0f, 0.0f, 0.0f});
    engine::Quaternion quaStartY = engine::Quaternion::Euler({0.0f, -90.0f, 0.0f});
    engine::Quaternion quaStartZ = engine::Quaternion::Euler({0.0f, 0.0f, -90.0f});
    engine::Quaternion quaXYZ, quaStart2XYZ;
    std::shared_ptr<engine::Tween> tween1, tween2;

    const std::string& text() const { return _text; }
    void text(const std::string& value);
    engine::UILabel* GetLabel();

    void FrameUpdate() override;

private:
    void StartFlip();
    engine::Routine CompleteAll();
    std::string _text;
};
