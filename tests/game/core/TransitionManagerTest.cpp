/*
 * Drives TransitionManager frame by frame through scene changes, splash pictures, story pages and
 * pauses, and checks its flags, the alpha of the fade sprite and the pictures it shows. The
 * fixture fakes the screen size and builds the manager on an inactive object, so its settings are
 * in place before it wakes. Durations are checked as counts of 1/32 s frames: a full fade takes
 * twice the fading time, so 1.5 s gives 96 frames. The game's time scale is global and is
 * therefore reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIStretch.h"
#include "game/core/TransitionManager.h"

namespace {

constexpr double kFrame = 1.0 / 32.0; // exact in binary: sums of frames hit the fade limits

// Logs the calls in order. It reports unfinished until the test sets the flag, so the test decides
// how long the manager stays covered.
struct RecordingAction : TransitionActionDelegate
{
    void Begin() override { calls.push_back("Begin"); }
    bool IsFinished() override
    {
        calls.push_back("IsFinished");
        return finished;
    }
    void End() override { calls.push_back("End"); }
    std::vector<std::string> calls;
    bool finished = false;
};

// A 1600 x 900 screen (picture scale 1.5 against 800 x 600) with the fade sprite of the scene.
class TransitionManagerTest : public ::testing::Test
{
protected:
    // The pause test stops the global time scale, and a failed ASSERT there returns before the
    // resuming tap. Resetting it on both sides keeps a stopped clock from reaching the next test.
    TransitionManagerTest() : device(Screen(1600, 900)) { engine::Time::timeScale(1.0f); }
    ~TransitionManagerTest() override { engine::Time::timeScale(1.0f); }

    static engine::DeviceSettings Screen(int width, int height)
    {
        // Starts from the current settings and changes only the size, so every other device
        // property keeps its value.
        engine::DeviceSettings settings = engine::Device::Current();
        settings.screenWidth = width;
        settings.screenHeight = height;
        return settings;
    }
    // The manager as the scene makes it: settings first, then created.
    TransitionManager* Make(const std::function<void(TransitionManager&)>& settings = {})
    {
        engine::GameObject* go = world.CreateObject("Transition");
        // Kept inactive until the settings are applied; the manager wakes at SetActive(true) and
        // would otherwise start without its fade sprite and pictures.
        go->SetActive(false);
        fade = world.CreateObject("Fade", go->transform());
        sprite = fade->AddComponent<engine::UISprite>();
        sprite->width(1600);
        sprite->height(900);
        auto* manager = go->AddComponent<TransitionManager>();
        manager->fadingTexture = fade;
        if (settings)
            settings(*manager);
        go->SetActive(true);
        return manager;
    }
    void Frame(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrame);
    }
    // Frames until the condition holds (at most `limit`); the number of frames run.
    template <typename F> int FramesUntil(F done, int limit = 1000)
    {
        int frames = 0;
        // The condition is tested before the first frame, so one that already holds gives 0.
        // Reaching the limit does not fail by itself: callers that ignore the count rely on the
        // checks after it.
        while (!done() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // Declared before the world, so the fake screen is in place when the world is built and is
    // lifted only after the world is gone.
    engine::ScopedDeviceOverride device;
    engine::World world;
    engine::GameObject* fade = nullptr;
    engine::UISprite* sprite = nullptr;
};

Picture Pic(const char* path, int width, int height)
{
    return Picture{path, width, height};
}

} // namespace

TEST_F(TransitionManagerTest, ASceneChangeFadesOutRunsTheActionAndFadesIn)
{
    TransitionManager* manager = Make([](TransitionManager& m) { m.SplashScreenOnLoad = false; });
    // Starts fully clear, so the fade-out has the whole way from 0 to 1 to go. From a half-covered
    // sprite the frame count below would come out shorter.
    sprite->alpha(0.0f);
    Frame();
    RecordingAction first, second;
    manager->DoAction(&first, true);
    manager->DoAction(&second, true); // replaces the first, which never hears of it
    // 2 x 1.5 s from clear to covered: 96 frames of 1/32 s (give or take the rounding of the steps).
    EXPECT_NEAR(FramesUntil([&] { return !second.calls.empty(); }), 96, 1);
    EXPECT_FLOAT_EQ(manager->alpha(), 1.0f);
    EXPECT_EQ(second.calls, (std::vector<std::string>{"Begin"})); // asked first on the next frame
    Frame(2);
    // The action is polled once per frame while the screen is covered: two frames, two IsFinished
    // entries.
    EXPECT_EQ(second.calls, (std::vector<std::string>{"Begin", "IsFinished", "IsFinished"}));
    second.finished = true;
    Frame();
    // End comes in the same frame as the poll that returns true, which is why a single frame is
    // enough here.
    EXPECT_EQ(second.calls.back(), "End");
    EXPECT_TRUE(first.calls.empty());
    EXPECT_NEAR(FramesUntil([&] { return !manager->fadeInScene; }), 96, 1);
    EXPECT_FLOAT_EQ(manager->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(sprite->color().r, 1.0f); // only the alpha moves
}

TEST_F(TransitionManagerTest, SplashPicturesFadeInWaitAndHalfCoverBetweenEachOther)
{
    TransitionManager* manager = Make([](TransitionManager& m) {
        m.SplashScreenContents = {Pic("Splash/Publisher", 400, 200), Pic("Splash/Studio", 300, 300)};
        // One background for two pictures: the first picture gets it, the second has to fall back
        // to WhiteTexture tinted with BackgroundColour.
        m.CustomSplashScreenBackgrounds = {Pic("Splash/PublisherBack", 801, 601)};
        m.WhiteTexture = Pic("Textures/White", 8, 8);
        m.BackgroundColour = engine::Color(0.2f, 0.3f, 0.4f, 1.0f);
        m.NextScene = "";
        m.SplashScreenFadingTime = 2.0f; // steps of 1/128: exact sums
    });
    Frame(); // first frame: the first picture is set up, covered, fading in
    ASSERT_TRUE(manager->presentingSS);
    ScreenPicture* logo = manager->ssLogo.Get();
    ScreenPicture* background = manager->ssBackground.Get();
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(logo->gameObject()->name(), "Logo texture");
    EXPECT_EQ(background->gameObject()->name(), "Background texture");
    EXPECT_EQ(logo->texture.path, "Splash/Publisher");
    // Scaled by 1.5 and centred; drawn at the pixel rectangle only, in the middle of the screen.
    const engine::Rect drawn = logo->ScreenRect(1600, 900);
    // The 400 x 200 picture becomes 600 x 300, so around the screen centre (800, 450) its corner
    // lies at (500, 300).
    EXPECT_FLOAT_EQ(drawn.x, 800 - 300);
    EXPECT_FLOAT_EQ(drawn.y, 450 - 150);
    EXPECT_FLOAT_EQ(drawn.width, 600);
    EXPECT_FLOAT_EQ(drawn.height, 300);
    EXPECT_FLOAT_EQ(logo->depth(), 0.0f);
    // The custom background, unscaled, centred on whole half pixels, stretched over the screen.
    EXPECT_EQ(background->texture.path, "Splash/PublisherBack");
    EXPECT_EQ(background->color, ScreenPicture::kNeutralTint);
    // Half of 801 is 400.5 and half of 601 is 300.5; the fraction is dropped, giving -400 and
    // -300.
    EXPECT_FLOAT_EQ(background->pixelInset.x, -400);
    EXPECT_FLOAT_EQ(background->pixelInset.y, -300);
    EXPECT_FLOAT_EQ(background->ScreenRect(1600, 900).width, 1600 + 801);
    EXPECT_FLOAT_EQ(background->depth(), -10.0f);

    // 4 s are 128 frames of 1/32 s, and the Frame call above already accounts for one of them.
    EXPECT_EQ(FramesUntil([&] { return manager->waiting; }), 127); // 4 s from covered to clear
    EXPECT_FLOAT_EQ(manager->alpha(), 0.0f);
    EXPECT_EQ(FramesUntil([&] { return manager->fadingOut; }), 96);  // 3 s of waiting
    // At 1/128 per frame, 64 frames reach 0.5. The pictures are swapped at that point, so the
    // index, both textures and fadingIn have all changed by the time fadingOut drops.
    EXPECT_EQ(FramesUntil([&] { return !manager->fadingOut; }), 64); // to half cover only
    EXPECT_FLOAT_EQ(manager->alpha(), 0.5f);
    EXPECT_EQ(manager->ssIndex, 1);
    EXPECT_EQ(logo->texture.path, "Splash/Studio");
    // No custom background for the second: the white picture in the background colour.
    EXPECT_EQ(background->texture.path, "Textures/White");
    EXPECT_EQ(background->color, engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
    EXPECT_TRUE(manager->fadingIn);

    // After the last picture the lists are emptied and the next scene's fade-in starts.
    FramesUntil([&] { return !manager->presentingSS; });
    EXPECT_TRUE(manager->SplashScreenContents.empty());
    EXPECT_TRUE(manager->CustomSplashScreenBackgrounds.empty());
    EXPECT_TRUE(manager->fadeInScene);
    FramesUntil([&] { return !manager->fadeInScene; });
    EXPECT_FLOAT_EQ(manager->alpha(), 0.0f);
}

TEST_F(TransitionManagerTest, AHeldFingerSkipsEveryWaitUnlessSkippingIsOff)
{
    for (bool canSkip : {true, false}) {
        SCOPED_TRACE(canSkip);
        TransitionManager* manager = Make([&](TransitionManager& m) {
            m.SplashScreenContents = {Pic("A", 10, 10), Pic("B", 10, 10)};
            m.CanSkipSplashWaiting = canSkip;
        });
        // The finger goes down before the wait begins and stays down, so holding alone must be
        // enough to skip; no new tap arrives during the wait.
        world.inputQueue().TouchDown(0, {5, 5});
        FramesUntil([&] { return manager->waiting; });
        // A skipped wait ends on its first frame, while the full one lasts 3 s, or 96 frames.
        EXPECT_EQ(FramesUntil([&] { return manager->fadingOut; }), canSkip ? 1 : 96);
        world.inputQueue().TouchUp(0, {5, 5});
        Frame(2);
        // Destroyed at once because the next round makes a new manager without a frame in between,
        // and a second manager beside a living one removes itself.
        world.DestroyImmediate(manager->gameObject());
    }
}

TEST_F(TransitionManagerTest, TheStoryFollowsTheSplashAndWaitsForATap)
{
    TransitionManager* manager = Make([](TransitionManager& m) {
        m.SplashScreenContents = {Pic("Splash", 100, 100)};
        m.ClickThroughStory = {Pic("Story/1", 200, 100), Pic("Story/2", 200, 100)};
        m.SplashScreenWaitingTime = 0.25f;
        m.NextScene = "Map";
    });
    FramesUntil([&] { return manager->showingStory; });
    EXPECT_FALSE(manager->presentingSS);
    EXPECT_EQ(manager->NextScene, "Map");
    // The story reuses the logo picture of the splash screens, so the check looks at the same
    // field with a new path.
    EXPECT_EQ(manager->ssLogo->texture.path, "Story/1");
    FramesUntil([&] { return manager->waiting; });
    // 500 frames are about 15.6 s, far beyond the 0.25 s set for splash pictures, so that waiting
    // time does not apply to story pages.
    Frame(500); // an untimed page waits for a key or a tap
    EXPECT_TRUE(manager->waiting);
    world.inputQueue().KeyPress(engine::KeyCode::Space);
    Frame();
    EXPECT_TRUE(manager->fadingOut);
    FramesUntil([&] { return manager->fadingIn; });
    EXPECT_EQ(manager->ssLogo->texture.path, "Story/2");
    FramesUntil([&] { return manager->waiting; });
    // This is the last page, so the tap ends the story and leads into the scene's fade-in instead
    // of another picture.
    world.inputQueue().Tap({10, 10});
    FramesUntil([&] { return !manager->showingStory; });
    EXPECT_TRUE(manager->fadeInScene);
    EXPECT_EQ(manager->NextScene, "Map");
}

TEST_F(TransitionManagerTest, WithoutSplashPicturesNothingHappensUntilASceneChange)
{
    TransitionManager* manager = Make();
    // Starts covered, so a fade-in begun by mistake would show in the alpha. The 200 frames last
    // 6.25 s, longer than the 3 s a full fade needs.
    sprite->alpha(1.0f);
    Frame(200);
    EXPECT_FALSE(manager->presentingSS);
    EXPECT_FALSE(manager->fadeInScene);
    EXPECT_FLOAT_EQ(manager->alpha(), 1.0f);
    EXPECT_FALSE(manager->ssLogo);
}

TEST_F(TransitionManagerTest, PauseRequestsStopTheGameClockUntilATap)
{
    TransitionManager* manager = Make([](TransitionManager& m) {
        m.SplashScreenOnLoad = false;
        m.DetectPauseRequest = true;
        m.PauseTexture = Pic("Textures/Pause", 200, 100);
    });
    sprite->alpha(0.0f);
    Frame();
    struct Request
    {
        const char* name;
        std::function<void()> press;
    };
    const Request requests[] = {
        {"back key", [&] { world.inputQueue().KeyPress(engine::KeyCode::Escape); }},
        {"menu key", [&] { world.inputQueue().KeyPress(engine::KeyCode::Menu); }},
        {"application pause", [&] { world.SendAppPause(true); }},
    };
    // The same manager serves all three requests, so each round has to end resumed and clear again
    // for the next one to prove anything.
    for (const Request& request : requests) {
        SCOPED_TRACE(request.name);
        request.press();
        Frame(2);
        ASSERT_TRUE(manager->gamePaused);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_FLOAT_EQ(manager->alpha(), 0.25f);
        ScreenPicture* picture = manager->pauseTexture.Get();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->texture.path, "Textures/Pause");
        EXPECT_FLOAT_EQ(picture->depth(), 11.0f);
        // The picture width of 200 times the screen scale of 1.5.
        EXPECT_FLOAT_EQ(picture->pixelInset.width, 300.0f);
        // The Ref turns false once the object is destroyed, so the removal can be checked without
        // touching the raw picture pointer after the tap.
        engine::Ref<engine::GameObject> pictureObject(picture->gameObject());

        world.inputQueue().Tap({100, 100});
        Frame(2);
        EXPECT_FALSE(manager->gamePaused);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(manager->alpha(), 0.0f);
        EXPECT_FALSE(pictureObject);
        Frame(2);
    }

    // A pause menu draws itself in every GUI pass instead of the picture.
    int drawn = 0;
    manager->PauseMenu = [&] { ++drawn; };
    world.SendAppPause(true);
    Frame(3);
    EXPECT_TRUE(manager->gamePaused);
    EXPECT_FALSE(manager->pauseTexture);
    // At least, not exactly, three: the menu is drawn per GUI pass, and the test does not fix how
    // many passes a frame has.
    EXPECT_GE(drawn, 3);

    // Without DetectPauseRequest no request pauses.
    world.inputQueue().Tap({1, 1});
    // The tap must end the menu's pause first; otherwise gamePaused would still be set from before
    // and the last check would fail.
    Frame(2);
    manager->DetectPauseRequest = false;
    world.inputQueue().KeyPress(engine::KeyCode::Escape);
    world.SendAppPause(true);
    Frame(2);
    EXPECT_FALSE(manager->gamePaused);
}

TEST_F(TransitionManagerTest, NarrowScreensKeepAFixedFadeSprite)
{
    EXPECT_FALSE(TransitionManager::IsScreen34()); // 16:9
    struct Row
    {
        int width, height;
        bool narrow;
    };
    // The ratios are 1.33, 1.6, 1.56 and 1.78, so the rows hold the limit between 1.56 (narrow)
    // and 1.6 (not narrow).
    for (const Row& row : {Row{1024, 768, true}, Row{1280, 800, false}, Row{1280, 820, true}, Row{1920, 1080, false}}) {
        engine::ScopedDeviceOverride screen(Screen(row.width, row.height));
        EXPECT_EQ(TransitionManager::IsScreen34(), row.narrow) << row.width << "x" << row.height;
    }

    // Replaces the fixture's 1600 x 900 screen for the rest of the test and has to come before the
    // manager wakes, which reads the size.
    engine::ScopedDeviceOverride screen(Screen(1024, 768));
    // Built by hand instead of through Make, because the fade object needs a UIStretch and a
    // position of its own before the manager wakes.
    engine::GameObject* go = world.CreateObject("Transition");
    go->SetActive(false);
    fade = world.CreateObject("Fade", go->transform());
    fade->transform()->localPosition({10, 20, 30});
    sprite = fade->AddComponent<engine::UISprite>();
    auto* stretch = fade->AddComponent<engine::UIStretch>();
    auto* manager = go->AddComponent<TransitionManager>();
    manager->fadingTexture = fade;
    manager->SplashScreenContents = {Pic("Splash", 512, 300)};
    go->SetActive(true);
    EXPECT_FALSE(stretch->enabled());
    // Twice the 512 x 300 of the splash picture, so its proportions are kept.
    EXPECT_EQ(manager->TexturesNativeResolution, engine::Vector2(1024, 600));
    Frame();
    EXPECT_TRUE(manager->isScaleScreen34);
    // It covers the 960 x 720 units of the screen, 29 units off to the left.
    EXPECT_GE(sprite->width() / 2 - 29, 960 / 2);
    EXPECT_GE(sprite->height(), 720);
    // Only x is replaced (10 becomes -29); y and z keep the values set above.
    EXPECT_EQ(fade->transform()->localPosition(), engine::Vector3(-29, 20, 30));
    EXPECT_FLOAT_EQ(manager->scale, 1.0f); // min(1024 / 1024, 768 / 600)
}

TEST_F(TransitionManagerTest, ASecondManagerRemovesItself)
{
    TransitionManager* first = Make();
    engine::GameObject* other = world.CreateObject("Transition2");
    other->AddComponent<TransitionManager>();
    Frame();
    EXPECT_EQ(TransitionManager::Instance(), first);
    // Only the component goes: its object is still there to be asked, unlike a duplicate that
    // destroys its whole object.
    EXPECT_EQ(other->GetComponent<TransitionManager>(), nullptr);
}
