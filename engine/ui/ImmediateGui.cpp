/*
 * Turns each control call into an Item on a per-frame list and works out its result from the
 * current touches in the same call. The control calls run BeginFrameIfNew first, which empties the
 * list when the frame number has changed. Controls without a rectangle then get one from
 * NextLayoutRect, which moves the cursor of the innermost open scroll view or of the screen.
 * Presses outlive the frame, since a touch usually begins and ends in different frames.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

#include "engine/device/DeviceSettings.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct OpenView
{
    Rect rect;
    // Offset from the view's top to the next control; it starts at minus the scroll position, so
    // it can be negative.
    float cursorY = 0.0f;
};

struct GuiState
{
    // No real frame is expected to be numbered -1, so the first control after a start or a Reset
    // begins a new list.
    int64_t frame = -1;
    std::vector<Gui::Item> items;
    float cursorY = 0.0f;
    std::vector<OpenView> views;
    // Fingers whose touch began inside a button, by the button's rectangle.
    struct Press
    {
        int fingerId;
        Rect rect;
    };
    std::vector<Press> presses;
};

GuiState& State()
{
    static GuiState state;
    return state;
}

// Touch positions have their origin at the bottom left; the GUI's is at the top left.
Vector2 ToGui(Vector2 screen)
{
    // On a screen 1080 high, a touch at y = 1000 becomes y = 80.
    return {screen.x, static_cast<float>(Device::Current().screenHeight) - screen.y};
}

// Exact comparison is intended: the rectangle serves as the control's identity. A control must
// therefore be passed the same rectangle from the start of a touch to its end, or its press is not
// found.
bool SameRect(const Rect& a, const Rect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// An empty text still counts as one line, and a trailing newline adds one.
int LineCount(std::string_view text)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

void Gui::BeginFrameIfNew()
{
    GuiState& state = State();
    const int64_t frame = FrameClock::Current().FrameCount();
    if (state.frame == frame)
        return;
    state.frame = frame;
    state.items.clear();
    state.cursorY = 0.0f;
    // Views left open in the last frame are dropped here, so they cannot catch this frame's
    // controls. The presses are deliberately kept.
    state.views.clear();
}

Rect Gui::NextLayoutRect(float width, float height)
{
    GuiState& state = State();
    if (!state.views.empty()) {
        OpenView& view = state.views.back();
        // With a view at y = 100 scrolled by 50, the first control lands at y = 50, above the
        // view's top, and after a height of 20 the next at 74. A width of 0 or less takes the
        // view's width.
        const Rect rect{view.rect.x, view.rect.y + view.cursorY, width > 0.0f ? width : view.rect.width, height};
        view.cursorY += height + Spacing;
        return rect;
    }
    const Rect rect{0.0f, state.cursorY, width, height};
    state.cursorY += height + Spacing;
    return rect;
}

bool Gui::Button(const Rect& rect, std::string_view label)
{
    BeginFrameIfNew();
    GuiState& state = State();
    state.items.push_back({Item::Kind::Button, rect, std::string(label), {}});

    bool clicked = false;
    for (const Touch& touch : InputState::Current().touches()) {
        const Vector2 at = ToGui(touch.position);
        auto press = std::find_if(state.presses.begin(), state.presses.end(), [&](const GuiState::Press& p) {
            return p.fingerId == touch.fingerId && SameRect(p.rect, rect);
        });
        if (touch.phase == TouchPhase::Began) {
            // Only a touch that begins inside is remembered; one that slides in later never counts
            // as a press.
            if (rect.Contains(at) && press == state.presses.end())
                state.presses.push_back({touch.fingerId, rect});
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            if (press != state.presses.end()) {
                // The press is erased whether or not it counts: a release outside or a cancelled
                // touch ends it without a click.
                clicked = clicked || (touch.phase == TouchPhase::Ended && rect.Contains(at));
                state.presses.erase(press);
            }
        }
    }
    return clicked;
}

void Gui::Label(std::string_view text)
{
    BeginFrameIfNew();
    const Rect rect = NextLayoutRect(static_cast<float>(Device::Current().screenWidth),
                                     LineHeight * static_cast<float>(LineCount(text)));
    State().items.push_back({Item::Kind::Label, rect, std::string(text), {}});
}

void Gui::Label(const Rect& rect, std::string_view text)
{
    BeginFrameIfNew();
    State().items.push_back({Item::Kind::Label, rect, std::string(text), {}});
}

float Gui::HorizontalSlider(const Rect& rect, float value, float min, float max)
{
    BeginFrameIfNew();
    GuiState& state = State();
    for (const Touch& touch : InputState::Current().touches()) {
        const Vector2 at = ToGui(touch.position);
        auto press = std::find_if(state.presses.begin(), state.presses.end(), [&](const GuiState::Press& p) {
            return p.fingerId == touch.fingerId && SameRect(p.rect, rect);
        });
        // Buttons and sliders share the list of presses, told apart by rectangle alone.
        if (touch.phase == TouchPhase::Began && rect.Contains(at) && press == state.presses.end()) {
            state.presses.push_back({touch.fingerId, rect});
            // push_back may have moved the storage, so the iterator is taken anew. The value then
            // already follows the finger in the frame of the touch.
            press = state.presses.end() - 1;
        }
        if (press == state.presses.end())
            continue;
        // A slider without width keeps its value, which avoids a division by zero. For x = 100,
        // width 200 and a range of 0 to 10, a finger at 150 gives t = 0.25 and the value 2.5.
        // Beyond the edges, the clamp holds the value at that end.
        if (rect.width > 0.0f) {
            const float t = std::clamp((at.x - rect.x) / rect.width, 0.0f, 1.0f);
            value = min + (max - min) * t;
        }
        // Erased only after the value was updated, so the finger's last position still counts.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            state.presses.erase(press);
    }
    Item item{Item::Kind::HorizontalSlider, rect, {}, {}};
    item.value = value;
    state.items.push_back(item);
    return value;
}

Vector2 Gui::BeginScrollView(Vector2 scrollPosition, float width, float height)
{
    BeginFrameIfNew();
    // Taken before the new view is pushed, so a nested view is placed in its parent and uses up
    // its own height there, however long its content is.
    const Rect rect = NextLayoutRect(width, height);
    for (const Touch& touch : InputState::Current().touches()) {
        if (touch.phase == TouchPhase::Moved && rect.Contains(ToGui(touch.position))) {
            // Dragging the content up (screen y grows upwards) scrolls further down.
            scrollPosition.x = std::max(0.0f, scrollPosition.x - touch.deltaPosition.x);
            // From 0, a finger moving up by 15 scrolls to 15; moving down by 15 stays at 0.
            scrollPosition.y = std::max(0.0f, scrollPosition.y + touch.deltaPosition.y);
        }
    }
    GuiState& state = State();
    state.items.push_back({Item::Kind::BeginScrollView, rect, {}, scrollPosition});
    state.views.push_back({rect, -scrollPosition.y});
    return scrollPosition;
}

void Gui::EndScrollView()
{
    BeginFrameIfNew();
    GuiState& state = State();
    if (state.views.empty())
        return; // an unmatched end draws nothing
    state.items.push_back({Item::Kind::EndScrollView, state.views.back().rect, {}, {}});
    state.views.pop_back();
}

void Gui::TextArea(std::string_view text)
{
    BeginFrameIfNew();
    // The width of 0 asks NextLayoutRect for the open view's width.
    const Rect rect = NextLayoutRect(0.0f, LineHeight * static_cast<float>(LineCount(text)));
    State().items.push_back({Item::Kind::TextArea, rect, std::string(text), {}});
}

// This does not start a new frame, so until the next control call it still answers the earlier
// list. The reference is to the live list, which later controls change.
const std::vector<Gui::Item>& Gui::DrawList()
{
    return State().items;
}

void Gui::Reset()
{
    GuiState& state = State();
    state = GuiState{};
}

} // namespace engine
