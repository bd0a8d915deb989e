#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// The notification settings of the options screen: five on/off preferences kept in the profile.
// Back drops the changes made since the screen opened; Save keeps them.
class NotificationGuiEvent : public engine::Component
{
public:
    NotificationGuiEvent();
    NotificationGuiEvent(const NotificationGuiEvent&) = default;

    void Show();
    void NotifyDailyClick(engine::GameObject* sender);
    void NotifyDailyQuestClick(engine::GameObject* sender);
    void NotifyEventClick(engine::GameObject* sender);
    void NotifyGunRepairedClick(engine::GameObject* sender);
    void NotifyPromoPackClick(engine::GameObject* sender);
    void SetOnColor(engine::GameObject* go);
    void SetOffColor(engine::GameObject* go);
    void Back();
    void Save();

    engine::Ref<engine::UILabel> lbDaily, lbDailyQuest, lbEvent, lbGunRepaired, lbPromoPack;
    engine::Ref<engine::UISprite> spDaily, spDailyQuest, spEvent, spGunRepaired, spPromoPack;
    engine::Color blue = engine::Color::blue();
    engine::Color red = engine::Color::red();
    bool isNotifyDailySave = true;
    bool isNotifyDailyQuestSave = true;
    bool isNotifyEventSave = true;
    bool isNotifyGunRepairedSave = true;
    bool isNotifyPromoPackSave = true;

private:
    void Toggle(bool& flag, const engine::Ref<engine::UILabel>& label, engine::GameObject* sender);
};
