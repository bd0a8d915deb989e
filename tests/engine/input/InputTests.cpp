/*
 * Feeds touches, keys and mouse events into an InputQueue and checks what InputState reports frame
 * by frame. Events have no effect until Frame() moves the clock on by 0.1 s and hands the whole
 * queue to BeginFrame, so each test queues first, calls Frame(), then reads the state. Began,
 * Ended, key-down and key-up last for one frame, which makes the number of Frame() calls part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {

class InputTest : public testing::Test
{
protected:
    InputQueue queue;
    InputState state;
    // Kept by the fixture so that a test can add to it and make a pause without running frames.
    double now = 0.0;
    void Frame()
    {
        now += 0.1;
        state.BeginFrame(queue.TakeAll(), now);
    }
};

} // namespace

TEST_F(InputTest, TouchPhasesAcrossFrames)
{
    queue.TouchDown(3, {10, 20});
    Frame();
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(state.GetTouch(0).fingerId, 3);
    Frame();
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Stationary);
    queue.TouchMove(3, {15, 20});
    queue.TouchMove(3, {18, 24});
    Frame();
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Moved);
    // Moves within one frame add up: from (10, 20) to the last position (18, 24) is (8, 4), not
    // just the final hop of (3, 4).
    EXPECT_TRUE(Approximately(state.GetTouch(0).deltaPosition, Vector2(8, 4)));
    EXPECT_TRUE(Approximately(state.GetTouch(0).position, Vector2(18, 24)));
    queue.TouchUp(3, {18, 24});
    Frame();
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(state.touchCount(), 0);
    EXPECT_EQ(state.GetTouch(0).fingerId, -2); // out of range: an empty touch
}

TEST_F(InputTest, ATapWithinOneFrameIsNotLostAndQuickTapsCount)
{
    // Down and up arrive in the same frame. The state shows Began now and holds Ended back for the
    // next frame, so code that polls once per frame sees both.
    queue.Tap({100, 100});
    Frame();
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(state.GetTouch(0).tapCount, 1);
    Frame();
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);
    queue.Tap({105, 98}); // quick and near: a double tap
    Frame();
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(state.GetTouch(0).tapCount, 2);
    // The first frame ends the second tap and the next one clears it, so the following tap starts
    // with no touch left over.
    Frame();
    Frame();
    // The place is the same as before, but after more than 5 s the count starts again at 1.
    now += 5.0;
    queue.Tap({105, 98});
    Frame();
    EXPECT_EQ(state.GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, KeysDownHeldUpAndTheBackKey)
{
    // A press and release in one frame is spread over two, like a tap: down and held now, up in
    // the next. A gets no release, so it stays held but counts as pressed only in its first frame.
    queue.KeyPress(KeyCode::Escape);
    queue.KeyDown(KeyCode::A);
    Frame();
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(state.GetKey(KeyCode::Escape));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(state.anyKeyDown());
    Frame();
    EXPECT_FALSE(state.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(state.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(state.GetKey(KeyCode::Escape));
    EXPECT_TRUE(state.GetKey(KeyCode::A));
    EXPECT_FALSE(state.GetKeyDown(KeyCode::A));
    Frame();
    EXPECT_FALSE(state.GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(ParseKeyCode("Escape"), KeyCode::Escape);
    EXPECT_EQ(ParseKeyCode("Alpha1"), KeyCode::Alpha1);
    EXPECT_EQ(ParseKeyCode("Nope"), std::nullopt);
    EXPECT_EQ(KeyCodeName(KeyCode::Space), "Space");
}

TEST_F(InputTest, TheMouseIsATouch)
{
    queue.MouseDown(0, {50, 60});
    Frame();
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    ASSERT_EQ(state.touchCount(), 1);
    // The left button's touch carries a reserved finger id, which tells it from real fingers.
    EXPECT_EQ(state.GetTouch(0).fingerId, InputState::MouseFingerId);
    queue.MouseMove({70, 60});
    Frame();
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(Approximately(state.mousePosition(), Vector2(70, 60)));
    queue.MouseUp(0, {70, 60});
    Frame();
    EXPECT_TRUE(state.GetMouseButtonUp(0));
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);
    queue.MouseDown(1, {0, 0}); // other buttons are no touch
    Frame();
    // The button itself is still reported as held. The touch of button 0 ended in the frame
    // before, so a count of 0 means that button 1 made none.
    EXPECT_TRUE(state.GetMouseButton(1));
    EXPECT_EQ(state.touchCount(), 0);
}
