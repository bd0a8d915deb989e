#pragma once

#include <bitset>
#include <mutex>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

// One finger on the screen this frame. Positions are pixels, origin at the bottom left.
struct Touch
{
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the last frame
    float deltaTime = 0.0f; // seconds since the touch last changed
    int tapCount = 1;       // 2 for a quick second tap near the first, and so on
    TouchPhase phase = TouchPhase::Began;
};

// What a front-end or a test driver reports, in order.
struct InputEvent
{
    enum class Type
    {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,
    };
    Type type = Type::TouchDown;
    int id = 0; // finger id, or mouse button (0 left, 1 right, 2 middle)
    Vector2 position;
    KeyCode key = KeyCode::None;
};

// Input handed to the frame loop. Push from any thread (a front-end's event thread); the world
// takes everything pushed so far at step 1 of the next frame.
class InputQueue
{
public:
    void Push(const InputEvent& event);
    void TouchDown(int fingerId, Vector2 position) { Push({InputEvent::Type::TouchDown, fingerId, position}); }
    void TouchMove(int fingerId, Vector2 position) { Push({InputEvent::Type::TouchMove, fingerId, position}); }
    void TouchUp(int fingerId, Vector2 position) { Push({InputEvent::Type::TouchUp, fingerId, position}); }
    void TouchCancel(int fingerId) { Push({InputEvent::Type::TouchCancel, fingerId, {}}); }
    // A finger down and up: Began this frame, Ended the next (a tap is never lost in one frame).
    void Tap(Vector2 position, int fingerId = 0);
    void KeyDown(KeyCode key) { Push({InputEvent::Type::KeyDown, 0, {}, key}); }
    void KeyUp(KeyCode key) { Push({InputEvent::Type::KeyUp, 0, {}, key}); }
    // Down this frame, up the next.
    void KeyPress(KeyCode key);
    void MouseDown(int button, Vector2 position) { Push({InputEvent::Type::MouseDown, button, position}); }
    void MouseUp(int button, Vector2 position) { Push({InputEvent::Type::MouseUp, button, position}); }
    void MouseMove(Vector2 position) { Push({InputEvent::Type::MouseMove, 0, position}); }

    std::vector<InputEvent> TakeAll();

private:
    std::mutex mutex_;
    std::vector<InputEvent> events_;
};

// The input of one frame, as the game reads it. BeginFrame applies the events taken at step 1.
// Per finger (and per key) one change of state is shown per frame: a second change in the same
// frame (an up right after a down) waits for the next frame, so no press is ever missed.
// The left mouse button also shows as a touch with finger id MouseFingerId.
class InputState
{
public:
    static constexpr int MouseFingerId = -1;
    static constexpr double MultiTapSeconds = 0.5;
    static constexpr float MultiTapPixels = 40.0f;

    // `now` is the real time of the frame in seconds (for delta times and tap counts).
    void BeginFrame(std::vector<InputEvent> events, double now);
    // Forgets every touch, key and waiting event (application focus lost).
    void Reset();

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Empty touch (finger id -2) outside 0..touchCount-1.
    Touch GetTouch(int index) const;
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const { return held_.any(); }
    bool anyKeyDown() const { return down_.any(); }
    Vector2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    bool mouseAsTouch = true;

    // The state `Input` reads: the running world's, else an empty default.
    static InputState& Current();
    static InputState* SetCurrent(InputState* state);

private:
    struct TouchRecord
    {
        Touch touch;
        double lastChange = 0.0;
        bool changedThisFrame = false;
    };
    bool Apply(const InputEvent& event, double now);
    bool ApplyTouch(InputEvent::Type type, int fingerId, Vector2 position, double now);

    static constexpr size_t KeyCount = static_cast<size_t>(KeyCode::Count);
    std::vector<TouchRecord> records_;
    std::vector<Touch> touches_;
    std::vector<InputEvent> deferred_;
    std::bitset<KeyCount> held_, down_, up_, keyChanged_;
    bool mouseHeld_[3] = {}, mouseDown_[3] = {}, mouseUp_[3] = {}, mouseChanged_[3] = {};
    Vector2 mousePosition_;
    double lastTapTime_ = -1e9;
    Vector2 lastTapPosition_;
    int lastTapCount_ = 0;
};

// The game's view of the input (reads InputState::Current()).
class Input
{
public:
    static const std::vector<Touch>& touches() { return InputState::Current().touches(); }
    static int touchCount() { return InputState::Current().touchCount(); }
    static Touch GetTouch(int index) { return InputState::Current().GetTouch(index); }
    static bool GetKey(KeyCode key) { return InputState::Current().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return InputState::Current().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return InputState::Current().GetKeyUp(key); }
    static bool anyKey() { return InputState::Current().anyKey(); }
    static bool anyKeyDown() { return InputState::Current().anyKeyDown(); }
    static Vector2 mousePosition() { return InputState::Current().mousePosition(); }
    static bool GetMouseButton(int button) { return InputState::Current().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return InputState::Current().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return InputState::Current().GetMouseButtonUp(button); }
};

} // namespace engine
