#include <gtest/gtest.h>

#include "tests/engine/ui/UITestScene.h"

#include "engine/device/DeviceSettings.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UISprite.h"
#include "platform/screen/RenderedScreenCapture.h"
#include "platform/screen/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>

using namespace platform;

namespace {

SDL_Event Mouse(uint32_t type, int x, int y, uint8_t button = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Key(uint32_t type, SDL_Keycode key)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

} // namespace

TEST(WindowInput, TheLeftButtonIsFingerZeroAndEscapeIsBack)
{
    // A window of half the screen's size: window pixels map to screen pixels, y flipped.
    WindowInput input({640, 360}, {1280, 720});
    engine::InputQueue queue;
    EXPECT_FALSE(input.Feed(Mouse(SDL_MOUSEMOTION, 10, 10), queue)); // hovering: no finger
    input.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 0, 359), queue);
    input.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), queue); // not a finger
    input.Feed(Mouse(SDL_MOUSEMOTION, 320, 180), queue);
    input.Feed(Mouse(SDL_MOUSEBUTTONUP, 639, 0), queue);
    input.Feed(Key(SDL_KEYDOWN, SDLK_ESCAPE), queue);
    input.Feed(Key(SDL_KEYUP, SDLK_ESCAPE), queue);
    input.Feed(Key(SDL_KEYDOWN, SDLK_F13), queue); // no key the game reads

    const std::vector<engine::InputEvent> events = queue.TakeAll();
    ASSERT_EQ(events.size(), 5u);
    using T = engine::InputEvent::Type;
    EXPECT_EQ(events[0].type, T::TouchDown);
    EXPECT_EQ(events[0].id, 0);
    EXPECT_EQ(events[0].position, engine::Vector2(1.0f, 1.0f)); // bottom-left pixel's centre
    EXPECT_EQ(events[1].type, T::TouchMove);
    EXPECT_EQ(events[1].position, engine::Vector2(641.0f, 359.0f));
    EXPECT_EQ(events[2].type, T::TouchUp);
    EXPECT_EQ(events[2].position, engine::Vector2(1279.0f, 719.0f));
    EXPECT_EQ(events[3].type, T::KeyDown);
    EXPECT_EQ(events[3].key, engine::KeyCode::Escape);
    EXPECT_EQ(events[4].type, T::KeyUp);

    // Losing the focus with the button held cancels the touch; closing asks to quit.
    input.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), queue);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Feed(focus, queue);
    EXPECT_FALSE(input.fingerDown());
    const std::vector<engine::InputEvent> cancelled = queue.TakeAll();
    ASSERT_EQ(cancelled.size(), 2u);
    EXPECT_EQ(cancelled[1].type, T::TouchCancel);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(input.Feed(quit, queue));
}

TEST(WindowInput, AClickAtAButtonsPixelReachesItThroughTheTouchRouting)
{
    engine::testing::UIScene ui;
    ui.Touchable("Play", 200, -100, 120, 60, 5);
    ui.Touchable("Behind", 200, -100, 300, 200, 1);
    ui.Touchable("Elsewhere", -400, 200, 100, 100, 5);
    // Virtual (200, -100) is screen (840, 260); in a 1280 x 720 window that is row 720 - 260.
    WindowInput input({1280, 720}, {1280, 720});
    input.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 840, 459), ui.world.inputQueue());
    ui.Step();
    input.Feed(Mouse(SDL_MOUSEBUTTONUP, 842, 458), ui.world.inputQueue());
    ui.Step();
    EXPECT_NE(std::find(ui.log.begin(), ui.log.end(), "Play.OnClick"), ui.log.end());
    EXPECT_EQ(std::find(ui.log.begin(), ui.log.end(), "Behind.OnClick"), ui.log.end());
    EXPECT_EQ(std::find(ui.log.begin(), ui.log.end(), "Elsewhere.OnClick"), ui.log.end());
}

TEST(RenderedScreenCapture, ReadsThePixelsOfTheCurrentFrame)
{
    engine::DeviceSettings screen;
    screen.screenWidth = 160;
    screen.screenHeight = 90;
    engine::ScopedDeviceOverride device(screen);
    engine::testing::UIScene ui;
    ui.uiRoot->manualHeight = 90;
    auto* sprite = ui.Plain("Square")->AddComponent<engine::UISprite>();
    sprite->spriteName("square");
    sprite->SetDimensions(20, 20);
    sprite->color(engine::Color(1, 0, 0, 1));
    ui.Step();

    engine::SceneRenderer renderer;
    RenderedScreenCapture capture(renderer);
    ScopedScreenCapture scoped(capture);
    const Image whole = ScreenCapture::Current().ReadScreen(0, 0, 160, 90);
    ASSERT_TRUE(whole.valid());
    EXPECT_EQ(whole.channels, 3);
    // The red square in the middle (its picture is not loaded: its tint over a shade).
    EXPECT_GT(whole.at(80, 45)[0], 60);
    EXPECT_EQ(whole.at(80, 45)[1], 0);
    EXPECT_EQ(whole.at(80, 45)[2], 0);
    EXPECT_LT(whole.at(5, 5)[0], 60); // the background around it
    // A rectangle from the top-left corner, partly off the screen: black there.
    const Image corner = ScreenCapture::Current().ReadScreen(150, 80, 20, 20);
    EXPECT_EQ(corner.at(15, 15)[0], 0);
    EXPECT_FALSE(ScreenCapture::Current().ReadScreen(0, 0, 0, 10).valid());
}

TEST(SdlWindow, OpensShowsFramesAndReportsItsClosingWithoutADisplay)
{
    // The dummy driver needs no display, so this runs on any machine.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindow window;
    std::string error;
    ASSERT_TRUE(window.Open("test", 320, 180, error)) << error;
    EXPECT_EQ(window.size(), engine::Vector2(320, 180));
    window.Present(engine::Image(160, 90));

    WindowInput input(window.size(), {1280, 720});
    engine::InputQueue queue;
    SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 160, 90);
    SDL_PushEvent(&down);
    EXPECT_TRUE(window.PollEvents(input, queue));
    const std::vector<engine::InputEvent> events = queue.TakeAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, engine::InputEvent::Type::TouchDown);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.PollEvents(input, queue));
    window.Close();
    EXPECT_FALSE(window.isOpen());
}

TEST(SdlAudioSink, QueuesTheMixersFramesAndDropsWhatWouldPlayLate)
{
    // The dummy driver plays into nothing, on any machine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioSink sink;
    std::string error;
    ASSERT_TRUE(sink.Open(44100, error)) << error;
    const std::vector<float> tenth(4410 * 2, 0.25f);
    sink.Write(tenth, 44100);
    EXPECT_EQ(sink.framesQueued(), 4410u);
    // Sound at another rate than the device's is not played at the wrong speed.
    sink.Write(tenth, 22050);
    EXPECT_EQ(sink.framesQueued(), 4410u);
    // Past a quarter of a second waiting, more is dropped.
    for (int i = 0; i < 5; ++i)
        sink.Write(tenth, 44100);
    EXPECT_LE(sink.framesQueued(), 44100u / 4 + 4410u);
    EXPECT_GT(sink.framesDropped(), 0u);
    sink.Close();
    EXPECT_FALSE(sink.isOpen());
}
