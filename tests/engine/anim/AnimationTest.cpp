#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Core.h"
#include "engine/resources/Manifest.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::AnimationEvent;
using engine::WrapMode;

// Records the clip events its object receives, with their times on the test's own clock.
struct EventLog : engine::Component
{
    std::vector<std::pair<std::string, int>> calls;
    void OnCreated() override
    {
        for (const char* name : {"A", "B", "End", "Start"})
            RegisterMessage(name, [this, name](const engine::MessageArg& arg) {
                const auto* event = engine::MessageValue<AnimationEvent>(arg);
                calls.emplace_back(name, event ? event->intParameter : -1);
            });
    }
};

std::shared_ptr<AnimationClip> MakeClip(std::string name, float length, WrapMode mode,
                                        std::vector<std::pair<float, std::string>> events = {})
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->wrapMode = mode;
    int n = 0;
    for (auto& [time, function] : events)
        clip->AddEvent({time, function, n++, 0.0f, ""});
    return clip;
}

// A clip that moves the child "Arm" along x from `from` to `to`.
std::shared_ptr<AnimationClip> MoveClip(std::string name, float length, WrapMode mode, float from, float to)
{
    auto clip = MakeClip(std::move(name), length, mode);
    engine::TransformTrack track;
    track.path = "Arm";
    track.position = {{0.0f, engine::Vector3(from, 0.0f, 0.0f)}, {length, engine::Vector3(to, 0.0f, 0.0f)}};
    clip->tracks.push_back(track);
    return clip;
}

struct Player : ::testing::Test
{
    engine::World world;
    engine::GameObject* object = world.CreateObject("Zombie");
    engine::GameObject* arm = world.CreateObject("Arm");
    EventLog* log = object->AddComponent<EventLog>();
    Animation* animation = nullptr;

    Player()
    {
        arm->transform()->SetParent(object->transform(), false);
        animation = object->AddComponent<Animation>();
        world.clock().SetMaximumDeltaTime(10.0); // the tests take long frames on purpose
        world.clock().SetFixedDeltaTime(10.0);
    }
    ~Player() override { engine::Time::timeScale(1.0f); }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (const auto& call : log->calls)
            out.push_back(call.first);
        return out;
    }
    float ArmX() const { return arm->transform()->localPosition().x; }
};

using Strings = std::vector<std::string>;

TEST_F(Player, LoopEventsFireOncePerPassInTimeOrderAcrossFrames)
{
    animation->AddClip(MakeClip("Walk", 1.0f, WrapMode::Loop, {{0.5f, "B"}, {0.0f, "A"}}), "Walk");
    animation->Play("Walk");

    world.Step(0.3); // an event at the start time fires on the first step
    EXPECT_EQ(Names(), (Strings{"A"}));
    world.Step(0.3);
    EXPECT_EQ(Names(), (Strings{"A", "B"}));
    world.Step(0.3); // 0.9: nothing
    world.Step(0.3); // 1.2: the next pass starts
    EXPECT_EQ(Names(), (Strings{"A", "B", "A"}));

    log->calls.clear();
    world.Step(2.0); // 1.2 -> 3.2 crosses two whole passes
    EXPECT_EQ(Names(), (Strings{"B", "A", "B", "A"}));

    log->calls.clear();
    engine::Time::timeScale(0.0f); // a paused game sends nothing and the clip stands still
    for (int i = 0; i < 5; ++i)
        world.Step(0.5);
    EXPECT_TRUE(log->calls.empty());
    EXPECT_FLOAT_EQ(animation->GetState("Walk")->time(), 3.2f);

    engine::Time::timeScale(1.0f);
    animation->GetState("Walk")->speed = 4.0f; // 3.2 -> 4.4 in a 0.3 s frame
    world.Step(0.3);
    EXPECT_EQ(Names(), (Strings{"B", "A"}));
}

TEST_F(Player, PingPongPassesItsEventsBackwardOnTheWayBack)
{
    animation->AddClip(MakeClip("Sway", 1.0f, WrapMode::PingPong, {{0.2f, "A"}, {0.8f, "B"}}), "Sway");
    animation->Play("Sway");
    animation->Step(1.9f); // forward 0.2, 0.8; back through 0.8 (at 1.2) and 0.2 (at 1.8)
    world.Step(0.0);
    EXPECT_EQ(Names(), (Strings{"A", "B", "B", "A"}));
}

TEST_F(Player, AOnceClipSendsItsLastEventsAndStopsAtItsEnd)
{
    animation->AddClip(MakeClip("Dead", 1.0f, WrapMode::Once, {{0.0f, "Start"}, {1.0f, "End"}}), "Dead");
    animation->Play("Dead");
    world.Step(0.6);
    EXPECT_EQ(Names(), (Strings{"Start"}));
    EXPECT_TRUE(animation->IsPlaying("Dead"));
    world.Step(0.6);
    ASSERT_EQ(Names(), (Strings{"Start", "End"}));
    EXPECT_FALSE(animation->IsPlaying("Dead"));
    EXPECT_FLOAT_EQ(animation->GetState("Dead")->time(), 0.0f); // rewound for the next play
    // The event carries its own parameter.
    EXPECT_EQ(log->calls[1].second, 1);
}

TEST_F(Player, AHandlerMayChangeThePlayerWhileEventsAreSent)
{
    animation->AddClip(MakeClip("Shoot", 0.5f, WrapMode::Once, {{0.5f, "End"}}), "Shoot");
    animation->AddClip(MakeClip("Idle", 1.0f, WrapMode::Loop), "Idle");
    log->RegisterMessage("End", [this](const engine::MessageArg&) {
        animation->RemoveClip("Shoot");
        animation->Play("Idle");
    });
    animation->Play("Shoot");
    world.Step(0.6);
    EXPECT_EQ(animation->GetState("Shoot"), nullptr);
    EXPECT_TRUE(animation->IsPlaying("Idle"));
}

TEST_F(Player, AHandlerThatDestroysTheObjectEndsTheEventsOfThatStep)
{
    animation->AddClip(MakeClip("Dead", 1.0f, WrapMode::Once, {{0.2f, "End"}, {0.4f, "B"}}), "Dead");
    int after = 0;
    log->RegisterMessage("End", [this](const engine::MessageArg&) { engine::Component::DestroyImmediate(object); });
    object->AddComponent<engine::Component>()->RegisterMessage("B", [&after](const engine::MessageArg&) { ++after; });
    animation->Play("Dead");
    world.Step(0.5);
    EXPECT_EQ(after, 0);
}

TEST_F(Player, CrossFadeMovesWeightsLinearlyAndStopsTheFadedState)
{
    animation->AddClip(MoveClip("Walk", 1.0f, WrapMode::ClampForever, 0.0f, 0.0f), "Walk");
    animation->AddClip(MoveClip("Run", 1.0f, WrapMode::ClampForever, 10.0f, 10.0f), "Run");
    animation->Play("Walk");
    world.Step(0.1);
    EXPECT_FLOAT_EQ(ArmX(), 0.0f);

    animation->CrossFade("Run", 0.5f);
    world.Step(0.25);
    EXPECT_NEAR(animation->GetState("Walk")->weight, 0.5f, 1e-5f);
    EXPECT_NEAR(animation->GetState("Run")->weight, 0.5f, 1e-5f);
    EXPECT_NEAR(ArmX(), 5.0f, 1e-4f);
    world.Step(0.25);
    EXPECT_FALSE(animation->IsPlaying("Walk"));
    EXPECT_FLOAT_EQ(animation->GetState("Run")->weight, 1.0f);
    EXPECT_FLOAT_EQ(ArmX(), 10.0f);

    // Blend leaves the others alone.
    animation->Blend("Walk", 0.25f, 0.0f);
    world.Step(0.1);
    EXPECT_TRUE(animation->IsPlaying("Run"));
    EXPECT_NEAR(ArmX(), 10.0f * 1.0f / 1.25f, 1e-4f); // one layer above weight 1 is normalised
}

// A cross-fade made again while the last one still fades the others out leaves them their pace,
// unless the new one is quicker: a clip queued each frame keeps a bounded number of copies.
TEST_F(Player, AFadeOutUnderWayIsNotSlowedByTheNextCrossFade)
{
    animation->AddClip(MoveClip("Walk", 1.0f, WrapMode::ClampForever, 0.0f, 0.0f), "Walk");
    animation->AddClip(MoveClip("Run", 1.0f, WrapMode::ClampForever, 10.0f, 10.0f), "Run");
    animation->AddClip(MoveClip("Idle", 1.0f, WrapMode::Loop, 4.0f, 4.0f), "Idle");
    animation->Play("Walk");
    animation->CrossFade("Run", 0.5f);
    world.Step(0.25);
    animation->CrossFade("Run", 0.5f); // Walk at 0.5 keeps fading at 2 a second
    world.Step(0.125);
    EXPECT_NEAR(animation->GetState("Walk")->weight, 0.25f, 1e-5f);
    world.Step(0.125);
    EXPECT_FALSE(animation->IsPlaying("Walk"));

    // A quicker fade takes over.
    animation->Play("Walk");
    animation->CrossFade("Run", 1.0f);
    world.Step(0.5);
    animation->CrossFade("Run", 0.1f); // Walk at 0.5 now fades at 5 a second
    world.Step(0.05);
    EXPECT_NEAR(animation->GetState("Walk")->weight, 0.25f, 1e-5f);
    world.Step(0.05);
    EXPECT_FALSE(animation->IsPlaying("Walk"));

    // The idle clip cross-faded in again every frame: the copies it fades out end within the fade.
    animation->Stop();
    size_t most = 0;
    for (int frame = 0; frame < 240; ++frame) {
        ASSERT_NE(animation->CrossFadeQueued("Idle", 0.3f, engine::QueueMode::PlayNow), nullptr);
        world.Step(1.0 / 60.0);
        most = std::max(most, animation->states().size());
    }
    EXPECT_LE(most, 3u + 19u); // the three clips and the copies of the last 0.3 s
    EXPECT_FLOAT_EQ(ArmX(), 4.0f);
}

TEST_F(Player, HigherLayersTakeTheirWeightFirst)
{
    animation->AddClip(MoveClip("Base", 1.0f, WrapMode::Loop, 0.0f, 0.0f), "Base");
    animation->AddClip(MoveClip("Aim", 1.0f, WrapMode::Loop, 10.0f, 10.0f), "Aim");
    animation->GetState("Aim")->layer = 1;
    animation->Play("Base");
    animation->Play("Aim"); // another layer: Base keeps playing
    animation->GetState("Aim")->weight = 0.7f;
    world.Step(0.1);
    EXPECT_TRUE(animation->IsPlaying("Base"));
    EXPECT_NEAR(ArmX(), 7.0f, 1e-4f);
}

TEST_F(Player, QueuedClipsWaitForTheOthersOrStartNow)
{
    animation->AddClip(MakeClip("Reload", 1.0f, WrapMode::Once), "Reload");
    animation->AddClip(MakeClip("Idle", 2.0f, WrapMode::Loop, {{0.0f, "A"}}), "Idle");
    animation->Play("Reload");
    engine::AnimationState* queued = animation->CrossFadeQueued("Idle", 0.2f, engine::QueueMode::CompleteOthers);
    ASSERT_NE(queued, nullptr);
    EXPECT_TRUE(queued->isQueuedClone());
    EXPECT_FALSE(animation->IsPlaying("Idle"));

    world.Step(0.5);
    EXPECT_FALSE(animation->IsPlaying("Idle"));
    world.Step(0.35); // Reload is within the fade of its end: the copy starts fading in
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    EXPECT_FALSE(animation->GetState("Idle")->enabled()); // the copy plays, not the state itself
    world.Step(0.2);
    EXPECT_FALSE(animation->IsPlaying("Reload"));
    EXPECT_EQ(Names(), (Strings{"A"}));

    // Now: a second copy cross-fades in at once and the first fades out and goes away.
    animation->CrossFadeQueued("Idle", 0.1f, engine::QueueMode::PlayNow);
    world.Step(0.05);
    EXPECT_EQ(animation->states().size(), 4u);
    world.Step(0.1);
    EXPECT_EQ(animation->states().size(), 3u);
    EXPECT_TRUE(animation->IsPlaying("Idle"));

    // A queued Once copy goes away when it has played.
    animation->Stop();
    EXPECT_EQ(animation->states().size(), 2u);
    animation->PlayQueued("Reload", engine::QueueMode::PlayNow);
    world.Step(1.1);
    EXPECT_EQ(animation->states().size(), 2u);
    EXPECT_FALSE(animation->isPlaying());
}

// A copy that stopped gives its room to the next queued play: a player switched off (not
// stepping) whose clip is queued again and again keeps one copy, and a copy made in the room of
// another clip's is that clip's, from its start.
TEST_F(Player, AQueuedPlayTakesTheRoomOfACopyThatStopped)
{
    animation->AddClip(MoveClip("Walk", 2.0f, WrapMode::Once, 0.0f, 4.0f), "Walk");
    auto idleClip = MoveClip("Idle", 1.0f, WrapMode::Loop, 5.0f, 5.0f);
    idleClip->AddEvent({0.0f, "Start", 0, 0.0f, ""});
    idleClip->AddEvent({0.5f, "A", 1, 0.0f, ""});
    animation->AddClip(idleClip, "Idle");
    animation->enabled(false);
    for (int i = 0; i < 50; ++i)
        ASSERT_NE(animation->CrossFadeQueued("Walk", 0.0f, engine::QueueMode::PlayNow), nullptr);
    EXPECT_EQ(animation->states().size(), 3u); // Walk, Idle and the one copy that plays
    EXPECT_TRUE(animation->IsPlaying("Walk"));

    animation->enabled(true);
    world.Step(0.5);
    EXPECT_FLOAT_EQ(ArmX(), 1.0f);
    animation->Stop("Walk");
    engine::AnimationState* idle = animation->CrossFadeQueued("Idle", 0.0f, engine::QueueMode::PlayNow);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->name(), "Idle - Queued Clone");
    EXPECT_EQ(idle->clip()->name, "Idle");
    EXPECT_FLOAT_EQ(idle->time(), 0.0f);
    EXPECT_FLOAT_EQ(idle->weight, 1.0f);
    EXPECT_EQ(animation->states().size(), 3u);
    world.Step(0.6);
    EXPECT_EQ(Names(), (Strings{"Start", "A"}));
    EXPECT_FLOAT_EQ(ArmX(), 5.0f);
    EXPECT_FALSE(animation->IsPlaying("Walk"));
    EXPECT_EQ(animation->GetState("Walk - Queued Clone"), nullptr);

    // A copy of the copy outlives the clip's removal, which takes the clip and its own copy away,
    // and still poses the arm.
    engine::AnimationState* again = animation->CrossFadeQueued("Idle - Queued Clone", 0.0f, engine::QueueMode::PlayNow);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), "Idle - Queued Clone - Queued Clone");
    animation->RemoveClip("Idle");
    EXPECT_EQ(animation->states().size(), 2u);
    arm->transform()->localPosition({});
    world.Step(0.1);
    EXPECT_TRUE(animation->IsPlaying("Idle - Queued Clone"));
    EXPECT_FLOAT_EQ(ArmX(), 5.0f);
}

TEST_F(Player, SpeedScalesTimeAndNormalisedTimeFollows)
{
    animation->AddClip(MoveClip("Walk", 2.0f, WrapMode::Loop, 0.0f, 4.0f), "Walk");
    animation->Play("Walk");
    animation->GetState("Walk")->speed = 1.5f;
    world.Step(0.5);
    EXPECT_FLOAT_EQ(animation->GetState("Walk")->time(), 0.75f);
    EXPECT_FLOAT_EQ(animation->GetState("Walk")->normalizedTime(), 0.375f);
    EXPECT_FLOAT_EQ(ArmX(), 1.5f);

    animation->GetState("Walk")->normalizedTime(0.5f);
    animation->Sample();
    EXPECT_FLOAT_EQ(ArmX(), 2.0f);
    world.Step(1.0); // 1.0 + 1.5 = 2.5 wraps to 0.5
    EXPECT_FLOAT_EQ(ArmX(), 1.0f);
}

// A state started or stopped through its own switch, between steps and after the player has
// already stepped with the others, is seen by the next step: it plays, or it stops posing.
TEST_F(Player, AStateSwitchedOnOrOffByItselfBetweenStepsIsSeenByTheNextStep)
{
    animation->AddClip(MoveClip("Walk", 2.0f, WrapMode::Loop, 0.0f, 4.0f), "Walk");
    animation->AddClip(MoveClip("Idle", 2.0f, WrapMode::Loop, 0.0f, 0.0f), "Idle");
    animation->Play("Idle");
    world.Step(0.5);
    world.Step(0.5);
    EXPECT_FLOAT_EQ(ArmX(), 0.0f);

    animation->GetState("Idle")->enabled(false);
    engine::AnimationState* walk = animation->GetState("Walk");
    walk->weight = 1.0f;
    walk->enabled(true);
    world.Step(0.5);
    EXPECT_TRUE(animation->IsPlaying("Walk"));
    EXPECT_FALSE(animation->IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(walk->time(), 0.5f);
    EXPECT_FLOAT_EQ(ArmX(), 1.0f);

    walk->enabled(false);
    world.Step(0.5);
    EXPECT_FLOAT_EQ(walk->time(), 0.5f); // stopped: time stands
    EXPECT_FALSE(animation->isPlaying());
}

TEST(AnimationClip, ReadsItsManifestAndRefusesBadOnes)
{
    std::string error;
    auto clip = engine::Manifests::Parse<AnimationClip>(R"({
        "kind": "AnimationClip", "length": 1.5, "wrapMode": "PingPong", "frameRate": 24,
        "curves": [{"path": "Bip001", "position": [[0, 1, 2, 3], [1.5, 4, 5, 6]],
                    "rotation": [[0, 0, 90, 0]], "scale": [[0.5, 2, 2, 2]]}],
        "events": [{"time": 1.3, "function": "EndHandAnimationEvt", "int": 4},
                   {"time": 0.2, "function": "Step", "float": 0.5, "string": "left"}]
    })",
                                                        "Guns/HandReload", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name, "HandReload");
    EXPECT_FLOAT_EQ(clip->length, 1.5f);
    EXPECT_FLOAT_EQ(clip->frameRate, 24.0f);
    EXPECT_EQ(clip->wrapMode, WrapMode::PingPong);
    ASSERT_EQ(clip->tracks.size(), 1u);
    EXPECT_EQ(clip->tracks[0].path, "Bip001");
    EXPECT_EQ(engine::TransformTrack::Sample(clip->tracks[0].position, 0.75f), engine::Vector3(2.5f, 3.5f, 4.5f));
    EXPECT_NEAR(clip->tracks[0].rotation[0].value.eulerAngles().y, 90.0f, 1e-3f);
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].functionName, "Step"); // in time order
    EXPECT_EQ(clip->events()[0].stringParameter, "left");
    EXPECT_FLOAT_EQ(clip->events()[0].floatParameter, 0.5f);
    EXPECT_EQ(clip->events()[1].intParameter, 4);

    // Written out and read back, the clip keeps what the test gave it.
    auto again = engine::Manifests::Parse<AnimationClip>(clip->ToJson().dump(), "X", error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->name, "HandReload");
    EXPECT_EQ(again->wrapMode, WrapMode::PingPong);
    EXPECT_EQ(again->tracks[0].scale[0].value, engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_FLOAT_EQ(again->events()[1].time, 1.3f);
    EXPECT_EQ(again->events()[1].functionName, "EndHandAnimationEvt");

    const char* bad[] = {
        R"({"wrapMode": "Loop"})",
        R"({"length": -1})",
        R"({"length": 1, "wrapMode": "Sometimes"})",
        R"({"length": 1, "events": [{"time": 1.5, "function": "A"}]})",
        R"({"length": 1, "events": [{"time": 0.5}]})",
        R"({"length": 1, "events": [{"time": 0.5, "function": "A", "int": 1e12}]})",
        R"({"length": 1, "curves": [{"path": "A", "position": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}]})",
        R"({"length": 1, "curves": [{"path": "A", "rotation": [[0.5, 0, 0]]}]})",
        R"({"kind": "AudioClip", "length": 1})",
    };
    for (const char* text : bad)
        EXPECT_EQ(engine::Manifests::Parse<AnimationClip>(text, "Bad", error), nullptr) << text;
}

TEST(AnimationClip, ShippedClipsLoad)
{
    for (const char* path : {"Clips/Zombie_Walk", "Clips/Zombie_Attack", "Clips/Hand_Reload"}) {
        auto clip = AnimationClip::Load(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->length, 0.0f);
    }
}

} // namespace

namespace {

TEST(AnimationTemplate, AZombieFromATemplatePlaysItsDefaultClipOnItsBones)
{
    engine::World world;
    std::string error;
    auto zombie = engine::Template::Parse(R"({
        "name": "Zombie",
        "components": [{"type": "Animation", "fields": {"clip": "Clips/Zombie_Walk", "playAutomatically": true}}],
        "children": [{"name": "Bip001", "children": [{"name": "Bip001 L Thigh"}, {"name": "Bip001 R Thigh"}]}]
    })",
                                          "Prefab/Zombie", error);
    ASSERT_NE(zombie, nullptr) << error;
    engine::GameObject* first = engine::Instantiate(zombie);
    engine::GameObject* second = engine::Instantiate(zombie);
    auto* animation = first->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying("Walk"));
    second->GetComponent<Animation>()->Stop();

    world.Step(0.3); // the hips' key at 0.3 s lifts them to 1.05
    EXPECT_NEAR(first->transform()->Find("Bip001")->localPosition().y, 1.05f, 1e-5f);
    world.Step(0.3); // the thighs' middle key
    EXPECT_NEAR(first->transform()->Find("Bip001/Bip001 L Thigh")->localEulerAngles().x, 335.0f, 1e-2f);
    EXPECT_NEAR(first->transform()->Find("Bip001/Bip001 R Thigh")->localEulerAngles().x, 25.0f, 1e-2f);
    EXPECT_FLOAT_EQ(second->transform()->Find("Bip001")->localPosition().y, 0.0f); // its own player
}

} // namespace
