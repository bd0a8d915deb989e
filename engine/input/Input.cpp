/*
 * Turns raw input events into a steady picture of each frame. InputQueue collects events under a
 * lock; BeginFrame then ages last frame's touches, replays the events that had to wait, followed
 * by the new ones, and passes each to Apply. An event that Apply refuses goes into `deferred_` for
 * the next frame. Touches are worked on in `records_` and copied to `touches_` at the end, which
 * is what the game reads. InputState has no lock of its own.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {
InputState g_defaultState;
// Not owned: whoever sets a state must replace it here before destroying it. Null selects the
// default state.
InputState* g_currentState = nullptr;

bool ValidButton(int button)
{
    return button >= 0 && button < 3;
}
} // namespace

void InputQueue::Push(const InputEvent& event)
{
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

void InputQueue::Tap(Vector2 position, int fingerId)
{
    // One lock covers both events, so another thread can't slip an event between the down and the
    // up.
    std::lock_guard lock(mutex_);
    events_.push_back({InputEvent::Type::TouchDown, fingerId, position});
    events_.push_back({InputEvent::Type::TouchUp, fingerId, position});
}

void InputQueue::KeyPress(KeyCode key)
{
    std::lock_guard lock(mutex_);
    events_.push_back({InputEvent::Type::KeyDown, 0, {}, key});
    events_.push_back({InputEvent::Type::KeyUp, 0, {}, key});
}

std::vector<InputEvent> InputQueue::TakeAll()
{
    std::lock_guard lock(mutex_);
    std::vector<InputEvent> taken;
    // Swapping empties the queue under the lock, so each event is handed out once.
    taken.swap(events_);
    return taken;
}

InputState& InputState::Current()
{
    return g_currentState ? *g_currentState : g_defaultState;
}

// Returns the raw previous pointer, which may be null, so that the caller can put it back later.
InputState* InputState::SetCurrent(InputState* state)
{
    InputState* previous = g_currentState;
    g_currentState = state;
    return previous;
}

// Held keys and buttons are dropped without showing as released. The mouse position and the memory
// of the last tap are kept.
void InputState::Reset()
{
    records_.clear();
    touches_.clear();
    deferred_.clear();
    held_.reset();
    down_.reset();
    up_.reset();
    keyChanged_.reset();
    for (int b = 0; b < 3; ++b)
        mouseHeld_[b] = mouseDown_[b] = mouseUp_[b] = mouseChanged_[b] = false;
}

void InputState::BeginFrame(std::vector<InputEvent> events, double now)
{
    // Touches that ended last frame are gone; the others stand still until an event moves them.
    std::erase_if(records_, [](const TouchRecord& r) {
        return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
    });
    // This must come before the events are applied: it clears last frame's movement and the flag
    // that limits each finger to one change.
    for (TouchRecord& r : records_) {
        r.touch.phase = TouchPhase::Stationary;
        r.touch.deltaPosition = Vector2::zero();
        r.touch.deltaTime = static_cast<float>(now - r.lastChange);
        r.changedThisFrame = false;
    }
    down_.reset();
    up_.reset();
    keyChanged_.reset();
    for (int b = 0; b < 3; ++b)
        mouseDown_[b] = mouseUp_[b] = mouseChanged_[b] = false;

    std::vector<InputEvent> pending;
    // Waiting events go ahead of the new ones to keep their order, and `deferred_` is left empty
    // to collect what must wait again.
    pending.swap(deferred_);
    pending.insert(pending.end(), events.begin(), events.end());
    for (const InputEvent& event : pending) {
        // Once a finger or key waits, everything after it for the same finger or key waits too,
        // so that the order of its changes is kept.
        const bool sameSourceWaiting = std::any_of(deferred_.begin(), deferred_.end(), [&](const InputEvent& d) {
            // Relies on the order of InputEvent::Type: the four touch types come first, ending
            // with TouchCancel.
            const bool touchLike = d.type <= InputEvent::Type::TouchCancel;
            const bool eventTouchLike = event.type <= InputEvent::Type::TouchCancel;
            const bool keyLike = d.type == InputEvent::Type::KeyDown || d.type == InputEvent::Type::KeyUp;
            const bool eventKeyLike = event.type == InputEvent::Type::KeyDown || event.type == InputEvent::Type::KeyUp;
            if (touchLike && eventTouchLike)
                return d.id == event.id;
            if (keyLike && eventKeyLike)
                return d.key == event.key;
            // Mouse events wait for the same button, and a move on either side also counts as a
            // match, so positions are not applied out of order with clicks.
            if (!touchLike && !keyLike && !eventTouchLike && !eventKeyLike)
                return d.id == event.id || d.type == InputEvent::Type::MouseMove ||
                       event.type == InputEvent::Type::MouseMove;
            return false;
        });
        // For a key that is up, down, up, down in one frame shows as down, up and down over three
        // frames. The second down must wait behind the up; applied at once, it would look like a
        // repeat and be lost.
        if (sameSourceWaiting || !Apply(event, now))
            deferred_.push_back(event);
    }

    touches_.clear();
    touches_.reserve(records_.size());
    for (const TouchRecord& r : records_)
        touches_.push_back(r.touch);
}

// Returns false when the event must wait for a later frame, and true when it was applied or has
// nothing to change.
bool InputState::Apply(const InputEvent& event, double now)
{
    using Type = InputEvent::Type;
    switch (event.type) {
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp:
    case Type::TouchCancel:
        return ApplyTouch(event.type, event.id, event.position, now);
    case Type::KeyDown:
    case Type::KeyUp: {
        const auto k = static_cast<size_t>(event.key);
        if (k == 0 || k >= KeyCount)
            return true; // nothing to show
        const bool pressing = event.type == Type::KeyDown;
        // Tested before the one-change limit, so a repeat is dropped and not kept waiting.
        if (held_[k] == pressing)
            return true; // repeats of the same state change nothing
        if (keyChanged_[k])
            return false; // one change per frame: wait
        keyChanged_[k] = true;
        held_[k] = pressing;
        (pressing ? down_ : up_)[k] = true;
        return true;
    }
    case Type::MouseDown:
    case Type::MouseUp: {
        if (!ValidButton(event.id))
            return true;
        const int b = event.id;
        const bool pressing = event.type == Type::MouseDown;
        // A repeated press or release still carries a newer pointer position.
        if (mouseHeld_[b] == pressing) {
            mousePosition_ = event.position;
            return true;
        }
        if (mouseChanged_[b])
            return false;
        mouseChanged_[b] = true;
        mouseHeld_[b] = pressing;
        (pressing ? mouseDown_ : mouseUp_)[b] = true;
        mousePosition_ = event.position;
        // The result is not needed here: `mouseChanged_` already puts the press and release of the
        // button in different frames.
        if (b == 0 && mouseAsTouch)
            ApplyTouch(pressing ? Type::TouchDown : Type::TouchUp, MouseFingerId, event.position, now);
        return true;
    }
    case Type::MouseMove:
        mousePosition_ = event.position;
        if (mouseHeld_[0] && mouseAsTouch)
            ApplyTouch(Type::TouchMove, MouseFingerId, event.position, now);
        return true;
    }
    return true;
}

// Finds the finger's record and moves it through its phases. Returns false, leaving the record as
// it was, when the change must wait for the next frame.
bool InputState::ApplyTouch(InputEvent::Type type, int fingerId, Vector2 position, double now)
{
    using Type = InputEvent::Type;
    auto it = std::find_if(records_.begin(), records_.end(),
                           [fingerId](const TouchRecord& r) { return r.touch.fingerId == fingerId; });
    if (type == Type::TouchDown) {
        if (it != records_.end()) {
            // The ended record stays until the next BeginFrame, so that the game can see the lift;
            // a finger id has one record at a time.
            if (it->touch.phase == TouchPhase::Ended || it->touch.phase == TouchPhase::Canceled)
                return false;       // lifted this frame: the new touch begins next frame
            type = Type::TouchMove; // already down: a repeated down is a move
        } else {
            TouchRecord r;
            r.touch.fingerId = fingerId;
            r.touch.position = position;
            r.touch.phase = TouchPhase::Began;
            const bool near = (position - lastTapPosition_).sqrMagnitude() <= MultiTapPixels * MultiTapPixels;
            // Time runs from the last lift to this down. A lift at 10.0 s and a down at 10.3 s, 30
            // pixels away, counts as tap 2; a down at 10.6 s starts again at 1.
            r.touch.tapCount = (now - lastTapTime_ <= MultiTapSeconds && near) ? lastTapCount_ + 1 : 1;
            r.lastChange = now;
            r.changedThisFrame = true;
            records_.push_back(r);
            return true;
        }
    }
    if (it == records_.end())
        return true; // a move or lift of a finger that is not down: nothing to show
    Touch& t = it->touch;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
        return false;
    if (type == Type::TouchMove) {
        // A touch that began this frame takes the new position but stays Began with no movement,
        // so its start is not hidden.
        if (t.phase != TouchPhase::Began) {
            // Several moves in one frame add up: x from 10 to 14 to 20 gives a movement of 10.
            t.deltaPosition = t.deltaPosition + (position - t.position);
            if (t.deltaPosition.sqrMagnitude() > 0.0f)
                t.phase = TouchPhase::Moved;
        }
        t.position = position;
        it->lastChange = now;
        return true;
    }
    // Up or cancel. A touch that began this frame shows Began first and ends next frame.
    if (it->changedThisFrame && t.phase == TouchPhase::Began)
        return false;
    if (type == Type::TouchUp) {
        t.deltaPosition = t.deltaPosition + (position - t.position);
        t.position = position;
        t.phase = TouchPhase::Ended;
        // Remembered for the next down's tap count. A cancel skips this, so it neither counts as a
        // tap nor moves the place and time of the last one.
        lastTapTime_ = now;
        lastTapPosition_ = position;
        lastTapCount_ = t.tapCount;
    } else {
        t.phase = TouchPhase::Canceled;
    }
    it->lastChange = now;
    it->changedThisFrame = true;
    return true;
}

Touch InputState::GetTouch(int index) const
{
    // Checked against the `touches_` copy, so the valid indices stay the same until the next
    // BeginFrame or Reset.
    if (index < 0 || index >= touchCount()) {
        Touch none;
        none.fingerId = -2;
        none.tapCount = 0;
        none.phase = TouchPhase::Canceled;
        return none;
    }
    return touches_[static_cast<size_t>(index)];
}

bool InputState::GetKey(KeyCode key) const
{
    const auto k = static_cast<size_t>(key);
    // A negative key value turns into a huge size_t and fails this test, so the bitset is not read
    // out of range.
    return k < KeyCount && held_[k];
}
bool InputState::GetKeyDown(KeyCode key) const
{
    const auto k = static_cast<size_t>(key);
    return k < KeyCount && down_[k];
}
bool InputState::GetKeyUp(KeyCode key) const
{
    const auto k = static_cast<size_t>(key);
    return k < KeyCount && up_[k];
}
bool InputState::GetMouseButton(int b) const
{
    // The button test comes first and guards the array index.
    return ValidButton(b) && mouseHeld_[b];
}
bool InputState::GetMouseButtonDown(int b) const
{
    return ValidButton(b) && mouseDown_[b];
}
bool InputState::GetMouseButtonUp(int b) const
{
    return ValidButton(b) && mouseUp_[b];
}

} // namespace engine
