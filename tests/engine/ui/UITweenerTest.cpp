/*
 * Drives component tweens, value tweens and a tween-playing button through a real world, then
 * checks the transforms and widgets they write to. Each test builds its own scene and advances it
 * in frames of 0.25 s, so durations convert directly to frame counts and results can be compared
 * exactly. A tween enabled since its creation spends its first frame starting its clock, while one
 * started with PlayForward advances on the very next frame. The time scale and the current tween
 * are static state, so a test that changes the time scale has to put it back.
 */
#include "UITestScene.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIValueTweens.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {

using testing::UIScene;

namespace {

// Steps frames of 0.25 s until the tween's on-finished ran (or 40 frames); the frame it ran.
int FramesUntilFinished(UIScene& ui, UITweener& tween, int& finishedCount)
{
    // The handler holds a reference to the caller's counter and stays on the tween after this
    // function returns. The counter must therefore live as long as frames are stepped, and it
    // keeps counting if the tween finishes again.
    tween.AddOnFinished([&finishedCount] { ++finishedCount; });
    for (int frame = 1; frame <= 40; ++frame) {
        ui.Step();
        if (finishedCount > 0)
            return frame;
    }
    // No expected frame is negative, so a tween that never finishes fails the comparison instead
    // of looping forever.
    return -1;
}

} // namespace

TEST(UITweener, EachKindReachesItsEndExactlyOnTheFrameItFinishes)
{
    UIScene ui;
    GameObject* go = ui.Plain("Target");
    auto* widget = go->AddComponent<UIWidget>();

    auto* position = go->AddComponent<TweenPosition>();
    position->from = Vector3(0.0f, 0.0f, 0.0f);
    position->to = Vector3(0.1f, -30.0f, 0.0f);
    auto* scale = go->AddComponent<TweenScale>();
    scale->from = Vector3(0.3f, 0.3f, 1.0f);
    scale->to = Vector3(1.0f, 1.0f, 1.0f);
    auto* rotation = go->AddComponent<TweenRotation>();
    rotation->to = Vector3(0.0f, 0.0f, 90.0f);
    auto* alpha = go->AddComponent<TweenAlpha>();
    alpha->from = 0.0f;
    alpha->to = 0.7f;
    auto* color = go->AddComponent<TweenColor>();
    color->from = Color::white();
    color->to = Color(0.1f, 0.2f, 0.3f, 0.7f);
    auto* width = go->AddComponent<TweenWidth>();
    width->from = 10;
    width->to = 333;
    auto* height = go->AddComponent<TweenHeight>();
    height->from = 10;
    height->to = 77;
    // Colour and alpha both drive the widget: the colour tween (added after) wins each step.
    alpha->enabled(false);

    int finished[7] = {};
    // The position in this array is also the index into the counters. The alpha tween is left out
    // because it is disabled and finishes only when played further down.
    UITweener* tweens[] = {position, scale, rotation, color, width, height};
    for (int i = 0; i < 6; ++i)
        tweens[i]->AddOnFinished([&finished, i] { ++finished[i]; });

    // The first frame starts the clocks; the tweens end 1 s later, on frame 5.
    ui.Step(4);
    // Frame 1 only starts the clock, so four frames give 0.75 s of a 1 s tween: 0.75 * -30 =
    // -22.5.
    EXPECT_FLOAT_EQ(position->transform()->localPosition().y, -22.5f);
    EXPECT_EQ(finished[0], 0);
    ui.Step();
    // Exact equality is intended: the last step has to land on the end value itself, with no
    // rounding left over from interpolation.
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0.1f, -30.0f, 0.0f));
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(widget->color(), Color(0.1f, 0.2f, 0.3f, 0.7f));
    EXPECT_EQ(widget->width(), 333);
    EXPECT_EQ(widget->height(), 77);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(finished[i], 1) << i;
        EXPECT_FALSE(tweens[i]->enabled()) << i;
    }
    // Extra frames after the end show that a finished tween stays quiet and does not call its
    // handlers again.
    ui.Step(4);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(finished[i], 1) << i;

    alpha->ResetToBeginning();
    alpha->PlayForward();
    // The start value is written by the restart itself, before any frame is stepped; otherwise the
    // widget would still show the 0.7 that the colour tween left.
    EXPECT_FLOAT_EQ(widget->alpha(), 0.0f);
    ui.Step(4);
    EXPECT_EQ(widget->alpha(), 0.7f);
    EXPECT_FALSE(alpha->enabled());
}

TEST(UITweener, DelayCountsFromTheFirstStepAndOnFinishedRunsOnce)
{
    struct Case
    {
        float delay;
        float duration;
        int frame; // frame of 0.25 s at which it finishes, counted from the play
    };
    // The frame is (delay + duration) / 0.25. For example, a delay of 0.5 with a duration of 1.0
    // gives 1.5 / 0.25 = 6.
    const Case cases[] = {{0.0f, 1.0f, 4}, {0.5f, 1.0f, 6}, {0.0f, 0.5f, 2}, {1.0f, 0.25f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay * 100 + c.duration);
        UIScene ui;
        ui.Step();
        GameObject* go = ui.Plain("Target");
        auto* tween = go->AddComponent<TweenScale>();
        // Disabled during the next step so that the clock cannot start early; counting begins with
        // PlayForward.
        tween->enabled(false);
        tween->from = Vector3(0.0f, 0.0f, 0.0f);
        tween->delay = c.delay;
        tween->duration = c.duration;
        ui.Step();
        tween->ResetToBeginning();
        tween->PlayForward();
        int count = 0;
        EXPECT_EQ(FramesUntilFinished(ui, *tween, count), c.frame);
        EXPECT_EQ(go->transform()->localScale(), Vector3::one());
        // Eight more frames would expose a second call, since the handler is still attached.
        ui.Step(8);
        EXPECT_EQ(count, 1);
    }
}

TEST(UITweener, StylesLoopAndPingPongNeverFinish)
{
    UIScene ui;
    ui.Step();
    auto* loop = ui.Plain("Loop")->AddComponent<TweenAlpha>();
    auto* pingPong = ui.Plain("PingPong")->AddComponent<TweenAlpha>();
    loop->gameObject()->AddComponent<UIWidget>();
    pingPong->gameObject()->AddComponent<UIWidget>();
    int finished = 0;
    for (TweenAlpha* t : {loop, pingPong}) {
        t->from = 0.0f;
        t->to = 1.0f;
        t->AddOnFinished([&finished] { ++finished; });
    }
    loop->style = UITweener::Style::Loop;
    pingPong->style = UITweener::Style::PingPong;
    // First frame: the clocks start.
    std::vector<float> loops, pings;
    for (int i = 0; i < 8; ++i) {
        ui.Step();
        loops.push_back(loop->tweenFactor());
        pings.push_back(pingPong->tweenFactor());
    }
    // The loop shows the full 1.0 on frame 5 and wraps only when it passes it, so the next value
    // is 0.25 and not 0. The ping-pong turns at the same point and falls to 0.75.
    EXPECT_EQ(loops, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(pings, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f}));
    EXPECT_EQ(pingPong->direction(), UITweener::Direction::Reverse);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(loop->enabled());
}

TEST(UITweener, MethodAndCurveShapeTheFactor)
{
    UIScene ui;
    GameObject* go = ui.Plain("Target");
    auto* tween = go->AddComponent<TweenPosition>();
    // With the component disabled, only the direct Sample calls below move the object.
    tween->enabled(false);
    tween->to = Vector3(100.0f, 0.0f, 0.0f);
    struct Case
    {
        UITweener::Method method;
        float expected; // x at factor 0.5
    };
    // The x values are 100 times the eased factor: 29.289 is 100 * (1 - sin 45°) and 70.711 is 100
    // * sin 45°. At the midpoint the in and out forms mirror each other, so each pair adds up to
    // 100.
    const Case cases[] = {{UITweener::Method::Linear, 50.0f},    {UITweener::Method::EaseIn, 29.289f},
                          {UITweener::Method::EaseOut, 70.711f}, {UITweener::Method::EaseInOut, 50.0f},
                          {UITweener::Method::BounceIn, 76.56f}, {UITweener::Method::BounceOut, 23.44f}};
    for (const Case& c : cases) {
        tween->method = c.method;
        tween->Sample(0.5f, false);
        EXPECT_NEAR(go->transform()->localPosition().x, c.expected, 0.05f) << static_cast<int>(c.method);
        // Whatever the method, the final sample must give exactly the end value, hence no
        // tolerance here.
        tween->Sample(1.0f, true);
        EXPECT_EQ(go->transform()->localPosition().x, 100.0f);
    }
    // A curve that goes out and comes back: the tween ends where it began.
    tween->method = UITweener::Method::Linear;
    // The curve maps factor 0.5 to 1 and factor 1 to 0. The final sample must still go through the
    // curve: jumping straight to the end value would give 100 instead of 0.
    tween->animationCurve = AnimationCurve({Keyframe{0.0f, 0.0f}, Keyframe{0.5f, 1.0f}, Keyframe{1.0f, 0.0f}});
    tween->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 100.0f);
    tween->Sample(1.0f, true);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.0f);
}

TEST(UITweener, IgnoreTimeScaleRunsWhileTheGameIsPaused)
{
    UIScene ui;
    ui.Step();
    auto* screen = ui.Plain("Screen")->AddComponent<TweenScale>();
    auto* world = ui.Plain("World")->AddComponent<TweenScale>();
    screen->from = world->from = Vector3(0.0f, 0.0f, 0.0f);
    // Only this tween opts out; the other keeps the default, which is to ignore the time scale.
    world->ignoreTimeScale = false;
    // The scale is global to the process, so it has to return to 1 before the test ends or later
    // tests would run with frozen time.
    Time::timeScale(0.0f);
    ui.Step(5);
    EXPECT_EQ(screen->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(screen->enabled());
    EXPECT_EQ(world->transform()->localScale(), Vector3::zero());
    EXPECT_TRUE(world->enabled());
    Time::timeScale(1.0f);
    // Four frames are enough for the full second, because the clock already started during the
    // paused frames.
    ui.Step(4);
    EXPECT_EQ(world->transform()->localScale(), Vector3::one());
}

TEST(UITweener, ReversePlaysBackAndFinishHandlersAddedOnceRunOnce)
{
    UIScene ui;
    ui.Step();
    GameObject* go = ui.Plain("Target");
    auto* tween = go->AddComponent<TweenPosition>();
    tween->enabled(false);
    tween->to = Vector3(0.0f, 100.0f, 0.0f);
    tween->duration = 0.5f;
    int always = 0, once = 0;
    tween->AddOnFinished([&] { ++always; });
    // The flag makes this handler one-shot: it is removed after its first run, which leaves one
    // entry in the list after two finishes.
    tween->AddOnFinished([&] { ++once; }, true);
    tween->ResetToBeginning();
    tween->PlayForward();
    ui.Step(2);
    EXPECT_EQ(go->transform()->localPosition().y, 100.0f);
    // Playing back starts from where the tween stands, at 100. With a duration of 0.5 s each frame
    // covers half the way: 50, then 0.
    tween->PlayReverse();
    ui.Step();
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 50.0f);
    ui.Step();
    EXPECT_EQ(go->transform()->localPosition().y, 0.0f);
    EXPECT_EQ(always, 2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(tween->onFinished.size(), 1u);

    // ResetToBeginning in reverse goes to the end; Finish jumps without the handlers.
    tween->ResetToBeginning();
    EXPECT_EQ(go->transform()->localPosition().y, 100.0f);
    tween->PlayForward();
    tween->Finish();
    EXPECT_EQ(go->transform()->localPosition().y, 100.0f);
    EXPECT_EQ(always, 2);
}

TEST(UITweener, FinishedMessageGoesToTheReceiverAndHandlersMayRestartTheTween)
{
    UIScene ui;
    ui.Step();
    GameObject* go = ui.Plain("Target");
    GameObject* receiver = ui.Plain("Receiver");
    int messages = 0;
    auto* listener = receiver->AddComponent<Component>();
    listener->RegisterMessage("OnFadeDone", [&](const MessageArg& arg) {
        ++messages;
        EXPECT_NE(MessageValue<UITweener*>(arg), nullptr);
    });
    go->AddComponent<UIWidget>();
    auto* fade = go->AddComponent<TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->duration = 0.25f;
    fade->eventReceiver = receiver;
    fade->callWhenFinished = "OnFadeDone";
    int runs = 0;
    fade->AddOnFinished([&] {
        EXPECT_EQ(UITweener::current, fade);
        // The first two runs restart the tween from inside its own callback. Finishing must not
        // switch the tween off after the handlers return, or the count would stop at 1.
        if (++runs < 3) {
            fade->ResetToBeginning();
            fade->PlayForward();
        }
    });
    ui.Step(8);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(messages, 3);
    // The pointer is set only while handlers run, so it must be null again once the frames are
    // over.
    EXPECT_EQ(UITweener::current, nullptr);
}

TEST(UITweener, GroupsRestartTogetherAndBeginReusesGroupZero)
{
    UIScene ui;
    ui.Step();
    GameObject* screen = ui.Plain("Screen");
    GameObject* a = ui.Plain("A", screen);
    GameObject* b = ui.Plain("B", screen);
    auto* ta = a->AddComponent<TweenScale>();
    auto* tb = b->AddComponent<TweenScale>();
    for (TweenScale* t : {ta, tb}) {
        t->from = Vector3(0.5f, 0.5f, 0.5f);
        t->tweenGroup = 2;
        t->enabled(false);
    }
    // Moving this tween to another group and deactivating its object separates two checks: the
    // search reaches inactive children, and playing group 2 leaves group 1 disabled.
    tb->tweenGroup = 1;
    b->SetActive(false);
    EXPECT_EQ(UITweener::FindGroup(*screen, 2).size(), 1u);
    EXPECT_EQ(UITweener::FindGroup(*screen, 1).size(), 1u); // inactive ones are found too
    UITweener::ResetAndPlayGroup(*screen, 2);
    EXPECT_EQ(a->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(ta->enabled());
    EXPECT_FALSE(tb->enabled());
    ui.Step(5);
    EXPECT_EQ(a->transform()->localScale(), Vector3::one());

    // Begin finds no group-0 tween on A (its one is group 2) and adds one.
    TweenScale* begun = TweenScale::Begin(a, 0.5f, Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_NE(begun, ta);
    // The second call comes while the first tween is still unfinished. It must retarget the same
    // component to 3; a second component would compete for the same scale.
    EXPECT_EQ(TweenScale::Begin(a, 0.5f, Vector3(3.0f, 3.0f, 3.0f)), begun);
    ui.Step(3);
    EXPECT_EQ(a->transform()->localScale(), Vector3(3.0f, 3.0f, 3.0f));
    // Zero duration sets the value at once.
    TweenScale::Begin(a, 0.0f, Vector3(4.0f, 4.0f, 4.0f));
    EXPECT_EQ(a->transform()->localScale(), Vector3(4.0f, 4.0f, 4.0f));
}

TEST(ValueTweensInTheWorld, RunInTheUpdateStepAndDieWithTheirObject)
{
    UIScene ui;
    ui.Step();
    GameObject* go = ui.Plain("Mover");
    int completes = 0;
    auto move = Tweens::DOLocalMove(go->transform(), Vector3(10.0f, 0.0f, 0.0f), 1.0f);
    move->SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    auto paused = Tweens::DOScale(go->transform(), Vector3(2.0f, 2.0f, 2.0f), 1.0f);
    // SetUpdate(true) makes this tween ignore the time scale, so it runs during the pause while
    // the move stands still.
    paused->SetUpdate(true).SetEase(Ease::Linear);
    Time::timeScale(0.0f);
    ui.Step(2);
    EXPECT_EQ(go->transform()->localPosition().x, 0.0f);
    // Two unscaled frames are 0.5 s, half the way from 1 to 2. Unlike a newly added component
    // tween, this one spends no frame on starting its clock.
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.5f);
    Time::timeScale(1.0f);
    ui.Step(4);
    EXPECT_EQ(go->transform()->localPosition().x, 10.0f);
    EXPECT_EQ(completes, 1);

    GameObject* doomed = ui.Plain("Doomed");
    auto gone = Tweens::DOLocalMove(doomed->transform(), Vector3(5.0f, 0.0f, 0.0f), 1.0f);
    ui.Step();
    // The object goes away in mid-tween. The next step has to drop the tween rather than write to
    // a destroyed transform, and the handle kept here still allows asking about it.
    ui.world.DestroyImmediate(doomed);
    ui.Step();
    EXPECT_FALSE(gone->IsActive());
}

TEST(ValueTweensInTheWorld, WidgetShortcutsFadeAndTint)
{
    UIScene ui;
    ui.Step();
    auto* widget = ui.Plain("Icon")->AddComponent<UIWidget>();
    auto* panel = ui.Plain("Screen")->AddComponent<UIPanel>();
    int done = 0;
    UIValueTweens::DOFade(widget, 0.0f, 0.5f)->OnComplete([&] { ++done; });
    UIValueTweens::DOFade(panel, 0.25f, 0.5f);
    // The delay equals the fade's duration, so the two tweens take turns on the widget: two frames
    // of fading, then two of tinting. Its target alpha is 0, the value the fade ends on.
    UIValueTweens::DOColor(widget, Color(1.0f, 0.0f, 0.0f, 0.0f), 0.5f)->SetDelay(0.5f);
    ui.Step(2);
    EXPECT_EQ(widget->alpha(), 0.0f);
    EXPECT_EQ(panel->alpha(), 0.25f);
    EXPECT_EQ(done, 1);
    ui.Step(2);
    EXPECT_EQ(widget->color(), Color(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST(UIPlayTween, ClickOpensAPanelAndReverseClosesIt)
{
    UIScene ui;
    GameObject* panel = ui.Plain("Panel");
    auto* open = panel->AddComponent<TweenScale>();
    open->from = Vector3(0.0f, 0.0f, 0.0f);
    open->duration = 0.5f;
    open->tweenGroup = 1;
    open->enabled(false);
    // The panel starts inactive, so the click has to activate it before its tween can run;
    // EnableThenPlay below asks for that.
    panel->SetActive(false);

    GameObject* button = ui.Touchable("BtnOpen", 300, 0, 100, 50, 1);
    auto* play = button->AddComponent<UIPlayTween>();
    play->tweenTarget = panel;
    play->tweenGroup = 1;
    play->resetOnPlay = true;
    play->ifDisabledOnPlay = UIPlayTween::EnableCondition::EnableThenPlay;
    // Only a backward run deactivates the panel, which is why it is still active after opening and
    // inactive after closing.
    play->disableWhenFinished = UIPlayTween::DisableCondition::DisableAfterReverse;
    int finished = 0;
    UIEvents::Add(play->onFinished, [&] { ++finished; });
    ui.Step();

    // The tap takes effect during the call: with no frame in between, the panel is already active
    // and reset to scale zero.
    EXPECT_TRUE(UICamera::TapObject("BtnOpen"));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->transform()->localScale(), Vector3::zero());
    // The tween needs two frames for its 0.5 s; the third leaves room for the finish to be
    // reported.
    ui.Step(3);
    EXPECT_EQ(panel->transform()->localScale(), Vector3::one());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(panel->activeSelf());

    play->Play(false); // the close button's way: the same group backwards
    ui.Step(3);
    EXPECT_EQ(panel->transform()->localScale(), Vector3::zero());
    // The handler runs for both directions, once for opening and once for closing.
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(panel->activeSelf());
}

} // namespace engine
