/*
 * Checks tweens and sequences as TweenManager drives them. A tween reads its start through a
 * getter, and each Update(scaled delta, unscaled delta) writes a blended value through a setter
 * and calls the handlers that are due. Finished or killed tweens leave the manager unless
 * auto-kill is off. Sequences place tweens, pauses and callbacks on one timeline and advance them
 * together. Most step sizes are binary fractions such as 0.25 and 0.5, so the expected values can
 * be worked out by hand.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {

namespace {

// The tweened value with a count of each handler call. Getter, setter and handlers hold references
// to it, so it has to stay alive and in place while its tween can still run.
struct Box
{
    float value = 0.0f;
    int completes = 0;
    int updates = 0;
    int kills = 0;
};

// The linear ease keeps expectations simple: the value is start + (to - start) * elapsed /
// duration. Tests that need another shape set the ease again on the returned tween.
std::shared_ptr<Tweener<float>> TweenBox(TweenManager& manager, Box& box, float to, float duration)
{
    auto tween =
        manager.To<float>([&box] { return box.value; }, [&box](const float& v) { box.value = v; }, to, duration);
    tween->SetEase(Ease::Linear);
    tween->OnComplete([&box] { ++box.completes; }).OnUpdate([&box] { ++box.updates; }).OnKill([&box] { ++box.kills; });
    return tween;
}

} // namespace

TEST(ValueTween, ReachesExactlyTheEndOnTheLastStepAndCompletesOnce)
{
    TweenManager manager;
    Box box{10.0f};
    // 0.1 does not add up exactly: the end value must still be exact.
    auto tween = manager.To<float>([&] { return box.value; }, [&](const float& v) { box.value = v; }, 0.3f, 0.3f);
    tween->SetEase(Ease::InOutSine).OnComplete([&] { ++box.completes; });
    int frames = 0;
    // The frame limit keeps a tween that never ends from hanging the test. Three steps should
    // cover 0.3, but rounding may leave the sum just short, so four are accepted below.
    while (tween->IsActive() && frames < 10) {
        manager.Update(0.1f, 0.1f);
        ++frames;
    }
    EXPECT_EQ(box.value, 0.3f);
    EXPECT_EQ(box.completes, 1);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_LE(frames, 4);
    // Updates after the end must not call the complete handler a second time.
    for (int i = 0; i < 3; ++i)
        manager.Update(0.1f, 0.1f);
    EXPECT_EQ(box.completes, 1);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST(ValueTween, ReadsTheStartValueWhenTheDelayEndsAndCarriesTheRest)
{
    TweenManager manager;
    Box box{0.0f};
    auto tween = TweenBox(manager, box, 10.0f, 1.0f);
    tween->SetDelay(0.5f);
    manager.Update(0.25f, 0.25f);
    box.value = 2.0f; // changed during the delay: the tween starts from here
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_FALSE(tween->IsStarted());
    manager.Update(0.5f, 0.5f); // 0.25 of delay left, 0.25 carried into the tween
    EXPECT_TRUE(tween->IsStarted());
    // The start is the 2 written during the delay, and the carried 0.25 is a quarter of the
    // duration: 2 + (10 - 2) * 0.25 = 4.
    EXPECT_FLOAT_EQ(box.value, 4.0f);
    manager.Update(0.75f, 0.75f);
    EXPECT_EQ(box.value, 10.0f);
    EXPECT_EQ(box.completes, 1);
}

TEST(ValueTween, LoopTypesPlayTheirLoops)
{
    struct Case
    {
        LoopType type;
        int loops;
        std::vector<float> expected; // value after each step of 0.5 s over a 1 s tween 0 -> 4
    };
    // A step that lands on the end of a loop already shows the start of the next one, which is why
    // Restart reads 0 after one second and not 4. Only the last loop rests on its end. Yoyo
    // therefore finishes at 0 after two loops and at 4 after three, while Incremental starts its
    // second loop from 4 and finishes at 8.
    const Case cases[] = {
        {LoopType::Restart, 2, {2.0f, 0.0f, 2.0f, 4.0f}},
        {LoopType::Yoyo, 2, {2.0f, 4.0f, 2.0f, 0.0f}},
        {LoopType::Incremental, 2, {2.0f, 4.0f, 6.0f, 8.0f}},
        {LoopType::Yoyo, 3, {2.0f, 4.0f, 2.0f, 0.0f, 2.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        // Type and loop count are packed into one number so that a failure names its case; Yoyo
        // appears twice with different counts.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        TweenManager manager;
        Box box;
        auto tween = TweenBox(manager, box, 4.0f, 1.0f);
        int steps = 0;
        tween->SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            manager.Update(0.5f, 0.5f);
            EXPECT_FLOAT_EQ(box.value, c.expected[i]) << "step " << i;
        }
        EXPECT_EQ(box.completes, 1);
        // The step handler runs once per loop, the last one included, while the complete handler
        // runs once for the whole tween.
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST(ValueTween, InfiniteLoopsNeverCompleteAndIgnoreComplete)
{
    TweenManager manager;
    Box box;
    auto tween = TweenBox(manager, box, 1.0f, 1.0f);
    // A count of -1 loops without end. The 21 half-second steps make 10.5 loops, so the value
    // stands half way.
    tween->SetLoops(-1, LoopType::Yoyo);
    for (int i = 0; i < 21; ++i)
        manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
    // An endless tween has no final value to jump to, so it keeps playing and only Kill ends it.
    tween->Complete();
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_EQ(box.completes, 0);
    tween->Kill();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(box.kills, 1);
}

TEST(ValueTween, KillAndCompleteControlTheEnd)
{
    TweenManager manager;
    Box killed, completed, killCompleted;
    auto a = TweenBox(manager, killed, 8.0f, 1.0f);
    auto b = TweenBox(manager, completed, 8.0f, 1.0f);
    auto c = TweenBox(manager, killCompleted, 8.0f, 1.0f);
    manager.Update(0.25f, 0.25f);

    a->Kill(); // stays where it is, no complete handler
    EXPECT_FLOAT_EQ(killed.value, 2.0f);
    EXPECT_EQ(killed.completes, 0);
    EXPECT_EQ(killed.kills, 1);
    a->Kill(true); // a dead tween ignores everything
    EXPECT_EQ(killed.completes, 0);

    b->Complete(); // end value, complete handler, killed by auto-kill
    EXPECT_EQ(completed.value, 8.0f);
    EXPECT_EQ(completed.completes, 1);
    EXPECT_FALSE(b->IsActive());

    // Kill(true) jumps to the end value and counts as a completion, unlike the plain Kill above.
    c->Kill(true);
    EXPECT_EQ(killCompleted.value, 8.0f);
    EXPECT_EQ(killCompleted.completes, 1);
    EXPECT_EQ(killCompleted.kills, 1);

    manager.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(killed.value, 2.0f);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST(ValueTween, CompleteBeforeTheDelayEndsStillJumpsToTheEnd)
{
    TweenManager manager;
    Box box{1.0f};
    auto tween = TweenBox(manager, box, 5.0f, 1.0f);
    // Relative makes 5 an offset from the start, so the end is 1 + 5 = 6. The delay has not ended,
    // so Complete must still take the start value into account before it can jump.
    tween->SetDelay(3.0f).SetRelative();
    tween->Complete();
    EXPECT_EQ(box.value, 6.0f);
    EXPECT_EQ(box.completes, 1);
}

TEST(ValueTween, WithoutAutoKillACompletedTweenRestarts)
{
    TweenManager manager;
    Box box;
    auto tween = TweenBox(manager, box, 2.0f, 0.5f);
    // With auto-kill off a tween can be complete and active at once, which is what lets Restart
    // play it again.
    tween->SetAutoKill(false);
    manager.Update(0.5f, 0.5f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive());
    tween->Restart();
    // Restart writes the start value at once, without waiting for an Update.
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    manager.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(box.value, 1.0f);
    manager.Update(0.25f, 0.25f);
    // Each run to the end counts; restarting does not hold back the second complete call.
    EXPECT_EQ(box.completes, 2);
}

TEST(ValueTween, IgnoreTimeScaleUsesTheUnscaledDeltaAndPauseHolds)
{
    TweenManager manager;
    Box scaled, unscaled;
    auto a = TweenBox(manager, scaled, 1.0f, 1.0f);
    auto b = TweenBox(manager, unscaled, 1.0f, 1.0f);
    // From here this tween advances by the second argument of Update, the other one still by the
    // first.
    b->SetUpdate(true);
    manager.Update(0.0f, 0.5f); // the game is paused: time scale 0
    EXPECT_FLOAT_EQ(scaled.value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
    b->Pause();
    // Only the scaled tween moves here, reaching 0.5; the last Update then takes both to 1.
    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
    EXPECT_TRUE(b->IsActive());
    EXPECT_FALSE(b->IsPlaying());
    b->Play();
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(unscaled.value, 1.0f);
    EXPECT_FLOAT_EQ(scaled.value, 1.0f);
}

TEST(ValueTween, FromShowsTheStartAtOnceAndEndsOnTheCurrentValue)
{
    TweenManager manager;
    Box box{3.0f};
    auto tween = TweenBox(manager, box, 0.0f, 1.0f);
    // From makes 7 the start and the current 3 the end, so the target of 0 given above no longer
    // counts. Half way is 7 + (3 - 7) * 0.5 = 5.
    tween->From(7.0f);
    EXPECT_EQ(box.value, 7.0f);
    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(box.value, 3.0f);
}

TEST(ValueTween, CurveShapesTheMotionAndVectorsAndIntsBlend)
{
    TweenManager manager;
    Box box;
    auto tween = TweenBox(manager, box, 10.0f, 1.0f);
    AnimationCurve punch;
    punch.AddKey(0.0f, 0.0f);
    punch.AddKey(0.5f, 1.0f);
    punch.AddKey(1.0f, 0.0f);
    // The curve's output is the blend factor itself: 1 at half time gives the full 10, and 0 at
    // the end gives the start value. Completion does not force the target value here.
    tween->SetEase(punch);
    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 10.0f);
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(box.value, 0.0f); // the curve ends at 0: back at the start
    EXPECT_EQ(box.completes, 1);

    // The returned handles are not kept for these two tweens; the manager alone keeps them
    // running.
    glm::vec3 position(0.0f);
    manager
        .To<glm::vec3>([&] { return position; }, [&](const glm::vec3& v) { position = v; }, glm::vec3(2.0f, 4.0f, 8.0f),
                       1.0f)
        ->SetEase(Ease::Linear);
    int count = 0;
    manager.To<int>([&] { return count; }, [&](const int& v) { count = v; }, 1250, 1.0f)->SetEase(Ease::Linear);
    // After a quarter the count would be 312.5, which an int cannot hold. The exact 625 at half
    // time shows that this rounding is not carried into later steps.
    manager.Update(0.25f, 0.25f);
    manager.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(position.y, 2.0f);
    EXPECT_EQ(count, 625);
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(position, glm::vec3(2.0f, 4.0f, 8.0f));
    EXPECT_EQ(count, 1250);
}

TEST(ValueTween, LinkKillsATweenWhoseObjectIsGoneAndHandlersMayKillThemselves)
{
    TweenManager manager;
    Box box;
    bool alive = true;
    auto tween = TweenBox(manager, box, 1.0f, 1.0f);
    // The link is asked during Update, before the value is written: once it returns false the
    // tween dies, the box keeps 0.25 and no completion is reported.
    tween->SetLink([&] { return alive; });
    manager.Update(0.25f, 0.25f);
    alive = false;
    manager.Update(0.25f, 0.25f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    EXPECT_EQ(box.completes, 0);

    Box self;
    std::shared_ptr<Tweener<float>> selfKilling = TweenBox(manager, self, 1.0f, 1.0f);
    // The handler kills the tween whose update is calling it. It captures the shared pointer by
    // reference, so the tween does not own itself through its handler.
    selfKilling->OnUpdate([&] {
        if (self.value >= 0.5f)
            selfKilling->Kill(true);
    });
    // This step brings the value to 0.5, which meets the handler's condition; Kill(true) then
    // takes it to 1 within the same Update.
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(self.value, 1.0f);
    EXPECT_EQ(self.completes, 1);
    selfKilling.reset();
}

TEST(ValueTween, HandlersCanStartTweensAndManagerFindsById)
{
    TweenManager manager;
    Box first, second;
    auto a = TweenBox(manager, first, 1.0f, 0.5f);
    a->SetId("chain");
    // The new tween is added while the manager is still inside Update, so the manager has to cope
    // with its set of tweens growing during the pass.
    a->OnComplete([&] { TweenBox(manager, second, 1.0f, 0.5f)->SetId("chain"); });
    manager.Update(0.5f, 0.5f);
    EXPECT_TRUE(manager.IsTweening("chain")); // the second one, created in the handler
    EXPECT_FLOAT_EQ(second.value, 0.0f);      // begins on the next step
    manager.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(second.value, 0.5f);
    // The result is the number of tweens affected. The first tween had the same id but is already
    // dead, so only the second counts.
    EXPECT_EQ(manager.Complete("chain"), 1);
    EXPECT_EQ(second.value, 1.0f);
    EXPECT_FALSE(manager.IsTweening("chain"));

    Box third;
    int marker = 0;
    TweenBox(manager, third, 1.0f, 1.0f)->SetTarget(&marker);
    // The target is matched by address, and passing true completes the tween before it is removed.
    EXPECT_EQ(manager.KillTarget(&marker, true), 1);
    EXPECT_EQ(third.value, 1.0f);
}

TEST(ValueTween, DelayedCallRunsOnceAfterItsTime)
{
    TweenManager manager;
    int calls = 0;
    manager.DelayedCall(0.75f, [&] { ++calls; });
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(calls, 0);
    // The waiting time adds up over updates: 0.5 + 0.25 reaches 0.75 exactly, which is enough to
    // make the call.
    manager.Update(0.25f, 0.25f);
    EXPECT_EQ(calls, 1);
    manager.Update(1.0f, 1.0f);
    EXPECT_EQ(calls, 1);
}

TEST(Sequence, PlaysItemsInOrderWithJoinsIntervalsAndCallbacks)
{
    TweenManager manager;
    Box a, b, c;
    std::vector<std::string> log;
    auto sequence = manager.NewSequence();
    auto ta = TweenBox(manager, a, 1.0f, 1.0f);
    auto tb = TweenBox(manager, b, 1.0f, 0.5f);
    auto tc = TweenBox(manager, c, 1.0f, 1.0f);
    // Append places an item at the current end and Join starts one together with the last appended
    // item. The first tween spans 0 to 1, the joined one 0 to 0.5, the pause 1 to 1.5, the
    // callback sits at 1.5 and the last tween spans 1.5 to 2.5.
    sequence->Append(ta).Join(tb).AppendInterval(0.5f).AppendCallback([&] { log.push_back("mid"); }).Append(tc);
    sequence->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);

    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_EQ(b.value, 1.0f);
    // Tweens inside a sequence still call their own complete handlers, here while the sequence is
    // playing.
    EXPECT_EQ(b.completes, 1);
    // This lands exactly on 1.5: the callback at that time has run, and the last tween stands at
    // its start.
    manager.Update(1.0f, 1.0f);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"mid"});
    EXPECT_FLOAT_EQ(c.value, 0.0f);
    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(c.value, 0.5f);
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(c.value, 1.0f);
    EXPECT_EQ((std::vector<std::string>{"mid", "done"}), log);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST(Sequence, RestartLoopsReplayFromTheStart)
{
    TweenManager manager;
    Box a;
    int calls = 0;
    auto sequence = manager.NewSequence();
    // The callback takes no time, so one loop lasts the single second of the tween and the
    // callback falls on the loop's very end.
    sequence->Append(TweenBox(manager, a, 2.0f, 1.0f)).AppendCallback([&] { ++calls; });
    sequence->SetLoops(2);
    manager.Update(1.0f, 1.0f); // the first loop is played to its end, the second begins
    // The tween reached 2 in the first loop, and starting the second puts it back to 0 in the same
    // Update. The callback at the boundary must run once, neither skipped nor repeated.
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_EQ(calls, 1);
    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a.value, 1.0f);
    manager.Update(0.5f, 0.5f);
    // No loop follows, so the value stays at its end.
    EXPECT_EQ(a.value, 2.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(sequence->IsComplete());
}

} // namespace engine
