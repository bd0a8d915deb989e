#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// A check box: its check mark is shown exactly while it is checked.
class UICheckBox : public engine::Component
{
public:
    UICheckBox();
    UICheckBox(const UICheckBox&) = default;

    bool isChecked = false;
    engine::Ref<engine::UISprite> CheckSprite;

    bool IsCheck() const { return isChecked; }
    void Check(bool value);
    void OnClick();
    void OnFirstFrame() override { Refresh(); }

private:
    void Refresh();
};
