// The token count and the remaining time, as every event screen shows them.
#include "game/event_screens/EventScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/events/LazyEventController.h"
#include "game/server/ServerClock.h"
#include "game/ui/GuiManager.h"

namespace event_screens {

void SetText(engine::UILabel* label, const std::string& text)
{
    if (label)
        label->text(text);
}

void SetActive(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void ShowTokens(engine::UILabel* count, engine::GameObject* group)
{
    const KSystem* system = KSystem::instance();
    if (!count || !system)
        return;
    count->text(std::to_string(system->lazyEventTokens()));
    if (group) {
        // The offset is taken from the label's width after the new text is set, so the text has to
        // go in first. With 42 as the zero point, a width of 62 puts the group at x = 10; its y
        // and z stay as they were.
        const engine::Vector3 at = group->transform()->localPosition();
        group->transform()->localPosition(engine::Vector3(static_cast<float>((count->width() - 42) / 2), at.y, at.z));
    }
}

// The result turns negative once the end time has passed, while 0 also stands for no valid event.
int64_t EventTicksLeft()
{
    if (!EventServerWindow::isSpecEventValid)
        return 0;
    return EventServerWindow::endSpecEvent.Ticks() - ServerClock::ServerWallClockNow().Ticks();
}

void ShowEventTime(engine::UILabel* label)
{
    if (!label)
        return;
    const int64_t left = EventTicksLeft();
    // A remainder of exactly kGreenTimeTicks is already shown in red.
    if (left > kGreenTimeTicks) {
        label->color(engine::Color::green());
        label->text(KUtil::FormatComposite(KUtil::GetString(5273), {KUtil::TimeToStringFull(left)}));
        return;
    }
    label->color(engine::Color::red());
    // Only a negative remainder gets the fixed text; zero is still formatted as a time.
    label->text(left < 0 ? std::string("00 : 00")
                         : KUtil::FormatComposite(KUtil::GetString(5273), {KUtil::TimeToStringFull(left)}));
}

void CloseDialog(engine::GameObject* content)
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui || !content)
        return;
    gui->HideHide(content);
    // The current dialog is cleared only if it is this one, so closing one dialog does not wipe
    // the record of another.
    if (gui->curDialogShow.Get() == content)
        gui->curDialogShow = engine::Ref<engine::GameObject>();
}

std::string EventAtlas()
{
    const GuiManager* gui = GuiManager::Existing();
    return gui ? gui->uiAtlasEventCDN : std::string();
}

} // namespace event_screens
