// A battle frame of zombie animation: 20 clip players, each playing three states on three
// layers (a walk loop, an upper-body attack at partial weight, a hit reaction fading in), with
// clip events, stepping one 60 Hz frame. The argument is how many bones each clip poses
// (0: time, fades and events only). "per_player" is seconds per player per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Core.h"

namespace {

using namespace engine;

std::shared_ptr<AnimationClip> Clip(std::string name, float length, WrapMode mode, int bones)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->wrapMode = mode;
    for (int b = 0; b < bones; ++b) {
        TransformTrack track;
        track.path = "Bone" + std::to_string(b);
        for (int k = 0; k <= 8; ++k) {
            const float t = length * static_cast<float>(k) / 8.0f;
            track.rotation.push_back({t, Quaternion::Euler(static_cast<float>(k * 5), static_cast<float>(b), 0.0f)});
            if (b == 0)
                track.position.push_back({t, Vector3(0.0f, 1.0f + 0.01f * static_cast<float>(k), 0.0f)});
        }
        clip->tracks.push_back(std::move(track));
    }
    clip->AddEvent({length * 0.4f, "AttackDone", 0, 0.0f, ""});
    clip->AddEvent({length * 0.9f, "AttackDone", 0, 0.0f, ""});
    return clip;
}

void ZombiePlayersStepAFrame(benchmark::State& state)
{
    const auto bones = static_cast<int>(state.range(0));
    constexpr int kPlayers = 20;
    World world;
    auto walk = Clip("Walk", 1.2f, WrapMode::Loop, bones);
    auto attack = Clip("Attack", 2.0f, WrapMode::Loop, bones);
    auto hit = Clip("BeHit", 0.8f, WrapMode::Loop, bones);
    std::vector<Animation*> players;
    for (int z = 0; z < kPlayers; ++z) {
        GameObject* zombie = world.CreateObject("Zombie");
        for (int b = 0; b < bones; ++b)
            world.CreateObject("Bone" + std::to_string(b))->transform()->SetParent(zombie->transform(), false);
        auto* animation = zombie->AddComponent<Animation>();
        animation->AddClip(walk, "Walk");
        animation->AddClip(attack, "Attack");
        animation->AddClip(hit, "BeHit");
        animation->GetState("Attack")->layer = 1;
        animation->GetState("BeHit")->layer = 2;
        animation->Play("Walk");
        animation->Blend("Attack", 0.6f, 0.0f);
        animation->Blend("BeHit", 0.3f, 0.0f);
        animation->GetState("Walk")->time(0.05f * static_cast<float>(z));
        players.push_back(animation);
    }
    for (Animation* a : players)
        a->Step(1.0f / 60.0f); // binds the paths once
    for (auto _ : state) {
        for (Animation* a : players)
            a->Step(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.counters["per_player"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPlayers,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ZombiePlayersStepAFrame)->Arg(0)->Arg(8)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
