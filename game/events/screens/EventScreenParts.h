#pragma once

// What the event screens share: the token count with its centred group, and the remaining time of
// the event's server window.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace event_screens {

// More than this many ticks left (3 days and just under a second) shows the time in green.
inline constexpr int64_t kGreenTimeTicks = 2'592'009'999'999;

// The token count on the label, the token group re-centred on it.
void ShowTokens(engine::UILabel* count, engine::GameObject* group);
// The remaining time of the server's event window on the label (text 5273 as its format): green
// above three days, red at or below, "00 : 00" once past; 0 left while the window is not valid.
void ShowEventTime(engine::UILabel* label);
// What a screen's clock last wrote: a screen that shows its clock every frame passes it, so that
// the text is made again only when it would read differently (the label, the format, the second
// or the colour changed, or something else wrote on the label).
struct EventTimeShown
{
    engine::Ref<engine::UILabel> label;
    std::string format, text;
    int64_t second = 0;
    bool green = false;
};
void ShowEventTime(engine::UILabel* label, EventTimeShown& shown);
// Remaining ticks of the server's event window (0 while it is not valid).
int64_t EventTicksLeft();
void SetText(engine::UILabel* label, const std::string& text);
void SetActive(engine::GameObject* object, bool active);
// Closes a screen's content on the dialog stack. The stack keeps a closed first dialog as its
// current one, which a later show of the same content would take as already shown: the event
// screens open again and again from the map, so they let go of it.
void CloseDialog(engine::GameObject* content);
// The event bundle's atlas once it is loaded, else "".
std::string EventAtlas();

} // namespace event_screens
