/*
 * Runs a settings panel of five on/off switches that edit the profile directly. Show paints the
 * switches from KSystem's user data and copies the five values aside; a click then flips the
 * profile's flag at once and repaints that switch. Back writes the copies over the profile, while
 * Save leaves the flags as they are and marks the profile as changed. Show therefore has to run
 * before Back, because the copies start out as true and not as the player's real choices.
 */
#include "game/services/NotificationGuiEvent.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"

namespace {

// The messages carry no sender, so the clicked button is taken from the UI's current button. It is
// null when no button is being handled, and the colour methods accept that.
engine::GameObject* Sender()
{
    engine::UIButton* button = engine::UIButton::current;
    return button ? button->gameObject() : nullptr;
}

// Label and sprite are looked up separately, so a switch with one of them missing still shows its
// state through the other.
void Paint(const engine::Ref<engine::UILabel>& label, const engine::Ref<engine::UISprite>& sprite, bool on,
           const engine::Color& blue, const engine::Color& red)
{
    if (engine::UILabel* l = label.Get())
        l->text(on ? "ON" : "OFF");
    if (engine::UISprite* s = sprite.Get())
        s->color(on ? blue : red);
}

} // namespace

NotificationGuiEvent::NotificationGuiEvent()
{
    // Binds message names to methods. The strings are what a message is matched by, so renaming a
    // method must leave its string alone unless the senders change too.
    RegisterMessage("Show", [this](const engine::MessageArg&) { Show(); });
    RegisterMessage("NotifyDailyClick", [this](const engine::MessageArg&) { NotifyDailyClick(Sender()); });
    RegisterMessage("NotifyDailyQuestClick", [this](const engine::MessageArg&) { NotifyDailyQuestClick(Sender()); });
    RegisterMessage("NotifyEventClick", [this](const engine::MessageArg&) { NotifyEventClick(Sender()); });
    RegisterMessage("NotifyGunRepairedClick", [this](const engine::MessageArg&) { NotifyGunRepairedClick(Sender()); });
    RegisterMessage("NotifyPromoPackClick", [this](const engine::MessageArg&) { NotifyPromoPackClick(Sender()); });
    RegisterMessage("Back", [this](const engine::MessageArg&) { Back(); });
    RegisterMessage("Save", [this](const engine::MessageArg&) { Save(); });
}

void NotificationGuiEvent::Show()
{
    if (gameObject())
        gameObject()->SetActive(true);
    // Without a KSystem the panel still opens, but it keeps its old labels and colours and takes
    // no new copies.
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    const UserData& data = system->userData;
    Paint(lbDaily, spDaily, data.isNotifyDaily, blue, red);
    Paint(lbDailyQuest, spDailyQuest, data.isNotifyDailyQuest, blue, red);
    Paint(lbEvent, spEvent, data.isNotifyEvent, blue, red);
    Paint(lbGunRepaired, spGunRepaired, data.isNotifyGunRepaired, blue, red);
    Paint(lbPromoPack, spPromoPack, data.isNotifyPromoPack, blue, red);
    // Taken at opening, before a click can change a flag; these are the values Back returns to.
    // Calling Show again in mid-edit would make the edited values the new fallback.
    isNotifyDailySave = data.isNotifyDaily;
    isNotifyDailyQuestSave = data.isNotifyDailyQuest;
    isNotifyEventSave = data.isNotifyEvent;
    isNotifyGunRepairedSave = data.isNotifyGunRepaired;
    isNotifyPromoPackSave = data.isNotifyPromoPack;
}

// `flag` is a reference into the profile, so the change counts immediately, even before Save. The
// colour goes to the sprite on the clicked object, whereas Show colours the sprite fields. With no
// sender, the flag and the label still change.
void NotificationGuiEvent::Toggle(bool& flag, const engine::Ref<engine::UILabel>& label, engine::GameObject* sender)
{
    flag = !flag;
    if (engine::UILabel* l = label.Get())
        l->text(flag ? "ON" : "OFF");
    if (flag)
        SetOnColor(sender);
    else
        SetOffColor(sender);
}

void NotificationGuiEvent::NotifyDailyClick(engine::GameObject* sender)
{
    if (KSystem* system = KSystem::instance())
        Toggle(system->userData.isNotifyDaily, lbDaily, sender);
}

void NotificationGuiEvent::NotifyDailyQuestClick(engine::GameObject* sender)
{
    if (KSystem* system = KSystem::instance())
        Toggle(system->userData.isNotifyDailyQuest, lbDailyQuest, sender);
}

void NotificationGuiEvent::NotifyEventClick(engine::GameObject* sender)
{
    if (KSystem* system = KSystem::instance())
        Toggle(system->userData.isNotifyEvent, lbEvent, sender);
}

void NotificationGuiEvent::NotifyGunRepairedClick(engine::GameObject* sender)
{
    if (KSystem* system = KSystem::instance())
        Toggle(system->userData.isNotifyGunRepaired, lbGunRepaired, sender);
}

void NotificationGuiEvent::NotifyPromoPackClick(engine::GameObject* sender)
{
    if (KSystem* system = KSystem::instance())
        Toggle(system->userData.isNotifyPromoPack, lbPromoPack, sender);
}

void NotificationGuiEvent::SetOnColor(engine::GameObject* go)
{
    // An object without a sprite, or no object at all, is passed over quietly.
    if (engine::UISprite* sprite = go ? go->GetComponent<engine::UISprite>() : nullptr)
        sprite->color(blue);
}

void NotificationGuiEvent::SetOffColor(engine::GameObject* go)
{
    if (engine::UISprite* sprite = go ? go->GetComponent<engine::UISprite>() : nullptr)
        sprite->color(red);
}

void NotificationGuiEvent::Back()
{
    // Hidden first, so the panel closes even when there is no profile to restore.
    if (gameObject())
        gameObject()->SetActive(false);
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& data = system->userData;
    // Restores all five flags, touched or not. If daily was on at opening and was clicked once, it
    // goes from off back to on. The labels are left alone because the next Show repaints them.
    data.isNotifyDaily = isNotifyDailySave;
    data.isNotifyDailyQuest = isNotifyDailyQuestSave;
    data.isNotifyEvent = isNotifyEventSave;
    data.isNotifyGunRepaired = isNotifyGunRepairedSave;
    data.isNotifyPromoPack = isNotifyPromoPackSave;
}

// The flags already hold the new values from the clicks, so none are copied here. The saved copies
// stay as they were until the next Show.
void NotificationGuiEvent::Save()
{
    if (gameObject())
        gameObject()->SetActive(false);
    // The profile keeps the changes; its next save writes them.
    if (KSystem* system = KSystem::instance())
        system->isGameResourceChanged = true;
}

// Ties scene data to the members by name. The saved copies are not listed, so they keep their
// defaults until Show fills them.
SP_REGISTER_COMPONENT(NotificationGuiEvent, "NotificationGuiEvent",
                      engine::Field("lbDaily", &NotificationGuiEvent::lbDaily),
                      engine::Field("lbDailyQuest", &NotificationGuiEvent::lbDailyQuest),
                      engine::Field("lbEvent", &NotificationGuiEvent::lbEvent),
                      engine::Field("lbGunRepaired", &NotificationGuiEvent::lbGunRepaired),
                      engine::Field("lbPromoPack", &NotificationGuiEvent::lbPromoPack),
                      engine::Field("spDaily", &NotificationGuiEvent::spDaily),
                      engine::Field("spDailyQuest", &NotificationGuiEvent::spDailyQuest),
                      engine::Field("spEvent", &NotificationGuiEvent::spEvent),
                      engine::Field("spGunRepaired", &NotificationGuiEvent::spGunRepaired),
                      engine::Field("spPromoPack", &NotificationGuiEvent::spPromoPack),
                      engine::Field("blue", &NotificationGuiEvent::blue),
                      engine::Field("red", &NotificationGuiEvent::red));
