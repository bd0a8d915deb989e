#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
}

// The reminder that asks the player to log in with the social network. Nothing in the game
// queues it (its popup name exists and is never pushed); its rule and its buttons are here for
// a caller that wants it.
class RemindLoginFB : public engine::Component
{
public:
    RemindLoginFB();

    void OnFirstFrame() override;
    // The player may be reminded now: logged out, rank 4 or more, at most 4 reminders in a life,
    // online, and on the day's first play. A true answer stamps the time.
    bool IsShowRemindFB();
    void Show();
    void hide();
    void OnBtnYes();
    void OnBtnNo();
    bool IsShowing() const;

    engine::Ref<engine::GameObject> _BaseDialog;
    engine::Ref<engine::UILabel> LabelTittle, LabelYes, LabelNo, LabelDesc1, LabelDesc2;
    engine::Ref<engine::GameObject> logoFB, popup, npcGirl;
};
