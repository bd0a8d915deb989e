// The token count and the remaining time, as every event screen shows them.
#include "game/events/screens/EventScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/DateTime.h"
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
    // The text is set before the width is read, so the group is placed by the new count. A width
    // of 100 puts it at x = (100 - 42) / 2 = 29; y and z are kept.
    count->text(std::to_string(system->lazyEventTokens()));
    if (group) {
        const engine::Vector3 at = group->transform()->localPosition();
        group->transform()->localPosition(engine::Vector3(static_cast<float>((count->width() - 42) / 2), at.y, at.z));
    }
}

int64_t EventTicksLeft()
{
    if (!EventServerWindow::isSpecEventValid)
        return 0;
    // Negative once the window's end has passed; ShowEventTime relies on the sign.
    return EventServerWindow::endSpecEvent.Ticks() - ServerClock::ServerWallClockNow().Ticks();
}

void ShowEventTime(engine::UILabel* label)
{
    // A fresh record holds no label, so the comparison fails and the text is always written.
    EventTimeShown once;
    ShowEventTime(label, once);
}

void ShowEventTime(engine::UILabel* label, EventTimeShown& shown)
{
    if (!label)
        return;
    const int64_t left = EventTicksLeft();
    const bool green = left > kGreenTimeTicks;
    // Set on each call, even when the text is then left alone.
    label->color(green ? engine::Color::green() : engine::Color::red());
    // The text reads whole seconds; nothing left and past the end read apart.
    const int64_t second = left < 0 ? -2 : left == 0 ? -1 : left / engine::TimeSpan::TicksPerSecond;
    std::string format = KUtil::GetString(5273);
    // Comparing the label's present text as well catches a change made by other code since the
    // last call.
    if (shown.label == label && shown.second == second && shown.green == green && shown.format == format &&
        label->text() == shown.text)
        return;
    label->text(!green && left < 0 ? std::string("00 : 00")
                                   : KUtil::FormatComposite(format, {KUtil::TimeToStringFull(left)}));
    shown.label = label;
    shown.format = std::move(format);
    // Read back from the label, so the next comparison is against what the label itself returns.
    // The format was moved only after its last use.
    shown.text = label->text();
    shown.second = second;
    shown.green = green;
}

void CloseDialog(engine::GameObject* content)
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui || !content)
        return;
    gui->HideHide(content);
    // Only cleared when it is this content, so another dialog that is current by now stays
    // registered.
    if (gui->curDialogShow.Get() == content)
        gui->curDialogShow = engine::Ref<engine::GameObject>();
}

std::string EventAtlas()
{
    const GuiManager* gui = GuiManager::Existing();
    return gui ? gui->uiAtlasEventCDN : std::string();
}

} // namespace event_screens
