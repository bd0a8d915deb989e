/*
 * Switches a notice on and off together with its children.
 */
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
}

// The notice banner GuiManager.ShowNotice shows ("Prefab/UI/Notice"); it closes itself.
class NoticeControl : public engine::Component
{
public:
    NoticeControl();
    NoticeControl(const NoticeControl&) = default;

    engine::Ref<engine::UILabel> infolb;

    // The recursive call reaches the children as well, so one that was switched off by itself
    // comes back on.
    void ShowMe() { gameObject()->SetActiveRecursively(true); }
    void OnCloseClick() { gameObject()->SetActiveRecursively(false); }
};
