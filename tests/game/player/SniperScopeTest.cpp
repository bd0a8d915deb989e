// The sniper gun's scope: the zoom steps driven by the hands' clip end events, the slider, the
// field of view and the magnification label.

#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "game/player/GunLoader.h"
#include "game/ui/ZoomSlider.h"
#include "tests/game/player/GunTestWorld.h"

namespace {

// Drives the gun through its hand states without real animation: a test ends a clip by hand, the
// gun picks the next state, and frames are stepped where a timer or the slider has to act. The
// slider value lives in the hud, and the gun reads it and also writes it. Each clip must be ended
// in the order the gun entered it, since the next state follows from the clip and from flags left
// by earlier steps, such as a pending reload.
constexpr int32_t kSniper = 17;

class SniperScopeTest : public GunTestWorld
{
protected:
    void SetUp() override
    {
        GunTestWorld::SetUp();
        StartBattle();
        // A failed fatal assertion in SetUp keeps the test body from running, so each test starts
        // from idle hands.
        ASSERT_EQ(gun->handStatus, TwoHandStatus::Idle);
        // The rig holds the sniper gun: its scope steps follow the gun id.
        gun->gunID = kSniper;
        system->userData.ammoInventory[kSniper] = 20;
        gun->curBullet(5);
        camera = world.CreateObject("MainCamera")->AddComponent<engine::Camera>();
        camera->fieldOfView = 45.0f;
        // The player refers to the same camera object the tests read, so a change of view made
        // through it shows up in the checks.
        player->mainCamera = engine::Ref<engine::Camera>(camera);
        // Camera and gun start from the same 45 degrees, the unzoomed view that a zoom out must
        // restore.
        gun->fieldOfView = 45.0f;
        gun->curFieldOfView = 45.0f;
    }

    // Stands in for the animation event at the end of a clip.
    void End(GunAnimIdx clip) { gun->EndHandAnimationEvt(static_cast<int32_t>(clip)); }

    // The slider above 0 on an idle gun, and the zoom-in clip's end.
    void ScopeIn()
    {
        hud->SetZoomValue(0.8f);
        // Moving the slider changes no state by itself; the gun acts on it in the next frame.
        Frames(1);
        ASSERT_EQ(gun->handStatus, TwoHandStatus::SniperZoomIn);
        End(GunAnimIdx::HandSniperZoomIn);
        ASSERT_TRUE(gun->isZoomIn && gun->isZoomCam);
    }

    engine::Camera* camera = nullptr;
};

} // namespace

TEST_F(SniperScopeTest, AScopedShotZoomsOutAfterSixTenthsOfASecondLoadsAndZoomsBackIn)
{
    ScopeIn();
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.3f);
    gun->SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootStart));
    End(GunAnimIdx::HandShootStart);
    EXPECT_TRUE(gun->isZoomShot);
    // At 30 frames a second the wait of 0.6 s lies between the two checks: 17 frames are 0.57 s,
    // and 19 are 0.63 s.
    Frames(17); // 0.57 s
    EXPECT_EQ(gun->handStatus, TwoHandStatus::ShootStart);
    Frames(2);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::SniperZoomOut);
    EXPECT_FALSE(gun->isZoomShot);
    EXPECT_FALSE(gun->isZoomCam);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f) << "the normal view while the bolt works";
    End(GunAnimIdx::HandSniperZoomOut);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::SniperLoad);
    EXPECT_FALSE(gun->GunCanFire()) << "no shot while the bolt works";
    End(GunAnimIdx::HandSniperLoad);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::SniperZoomIn) << "back into the scope by itself";

    // During the last-hit sequence the bolt ends the round in Idle.
    End(GunAnimIdx::HandSniperZoomIn);
    // Set while scoped, so the shot takes the same road as before and only the step after the bolt
    // differs.
    gun->isLastHit = true;
    gun->SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootStart));
    End(GunAnimIdx::HandShootStart);
    Frames(19);
    End(GunAnimIdx::HandSniperZoomOut);
    End(GunAnimIdx::HandSniperLoad);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
}

TEST_F(SniperScopeTest, AnUnscopedShotLoadsAndIdles)
{
    // The slider was never raised, so the shot goes from its first clip straight to loading, with
    // no wait and no zoom out.
    gun->SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootStart));
    End(GunAnimIdx::HandShootStart);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::SniperLoad);
    End(GunAnimIdx::HandSniperLoad);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
}

TEST_F(SniperScopeTest, AReloadFromTheScopeZoomsOutFirstAndLeavesTheScopeOff)
{
    ScopeIn();
    gun->curBullet(0);
    gun->DoReload();
    EXPECT_EQ(gun->handStatus, TwoHandStatus::SniperZoomOut);
    // The flag carries the reload request across the zoom-out clip, whose end starts the reload
    // and clears it.
    EXPECT_TRUE(gun->isZoomReload);
    End(GunAnimIdx::HandSniperZoomOut);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Reloading);
    EXPECT_FALSE(gun->isZoomReload);
    EXPECT_FLOAT_EQ(hud->zoomValue, 0.0f) << "the reload puts the slider back";
    End(GunAnimIdx::HandReload);
    Frames(7); // idle 0.2 s after the clip's end, with the refill
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
    EXPECT_FALSE(gun->isZoomIn);
    EXPECT_GT(gun->curBullet(), 0);
    // A slider above 0 on idle hands would zoom in within a frame, so these frames show that the
    // reset to 0 holds.
    Frames(3);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle) << "the scope stays off";
}

TEST_F(SniperScopeTest, TheSliderWaitsForIdleHandsBeforeZoomingIn)
{
    gun->curBullet(0);
    gun->DoReload();
    ASSERT_EQ(gun->handStatus, TwoHandStatus::Reloading);
    // Raised after the reload has begun, the value is kept until the hands are idle and only then
    // acted on.
    hud->SetZoomValue(0.5f);
    Frames(3);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Reloading);
    End(GunAnimIdx::HandReload);
    Frames(7);
    Frames(1);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::SniperZoomIn);
    EXPECT_TRUE(gun->isZoomInSlider);

    // The slider back at 0 on the scoped gun zooms out.
    End(GunAnimIdx::HandSniperZoomIn);
    hud->SetZoomValue(0.0f);
    Frames(1);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::SniperZoomOut);
    EXPECT_FALSE(gun->isZoomIn);
    End(GunAnimIdx::HandSniperZoomOut);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
}

TEST_F(SniperScopeTest, TheViewNarrowsAtLeastTenDegreesAFrameAndLandsOnTheSlidersValue)
{
    ScopeIn();
    hud->SetZoomValue(1.0f);
    float last = camera->fieldOfView;
    int frames = 0;
    // The exact comparison is deliberate: the view has to land on 3, not merely come near it. The
    // limit of 20 frames ends the loop if it never does.
    while (camera->fieldOfView != 3.0f && frames < 20) {
        Frames(1);
        ++frames;
        // The last step may be shorter than 10 degrees, so it is exempt from the check.
        if (camera->fieldOfView != 3.0f) {
            EXPECT_LE(camera->fieldOfView, last - 10.0f);
        }
        last = camera->fieldOfView;
    }
    EXPECT_FLOAT_EQ(camera->fieldOfView, 3.0f);
    EXPECT_FLOAT_EQ(gun->curFieldOfView, 3.0f);
    // From 45 to 3 is 42 degrees. At 10 a frame the view passes 35, 25, 15 and 5, and the fifth
    // step lands on 3.
    EXPECT_LE(frames, 5);

    // Widening again to the middle of the slider (24 degrees).
    hud->SetZoomValue(0.5f);
    Frames(10);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 24.0f);
}

TEST(SniperZoomLabel, ReadsTheMagnificationToOneDecimal)
{
    struct Case
    {
        float slider;
        float shown;
    };
    // The label is linear in the slider, 1 + 8 * slider: 0.8 gives 1 + 6.4 = 7.4.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{1.0f, 9.0f}, Case{0.5f, 5.0f}, Case{0.8f, 7.4f}, Case{0.25f, 3.0f}})
        EXPECT_FLOAT_EQ(GunController::ZoomSideValue(c.slider), c.shown) << c.slider;
}

TEST_F(SniperScopeTest, TheZoomButtonWritesTheLabel)
{
    engine::GameObject* label = world.CreateObject("ZoomSlider");
    ZoomSlider* zoom = label->AddComponent<ZoomSlider>();
    zoom->zoomSide = engine::Ref<engine::UILabel>(world.CreateObject("Side")->AddComponent<engine::UILabel>());
    gun->SniperZoom();
    EXPECT_FLOAT_EQ(hud->zoomValue, 0.8f);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::SniperZoomIn);
    EXPECT_EQ(zoom->zoomSide->text(), "7.4X");
    End(GunAnimIdx::HandSniperZoomIn);
    // The same call zooms out this time, because the zoom-in clip has ended and the gun is scoped.
    gun->SniperZoom();
    EXPECT_EQ(gun->handStatus, TwoHandStatus::SniperZoomOut);
    EXPECT_EQ(zoom->zoomSide->text(), "1X");
}
