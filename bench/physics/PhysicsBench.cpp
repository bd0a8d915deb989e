// The physics a battle asks for: a shot's ray-cast-all and sphere-cast-all through a walled room
// with 20 zombie-like bodies of 14 capsules each, the per-frame check of those colliders for
// moves, and one frame with one fixed step carrying 20 moving kinematic bodies and two active
// ragdolls of 15 jointed bodies each.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

constexpr int kZombieLayer = 10;
constexpr int kWallLayer = 12;

void Box(World& world, const Vector3& center, const Vector3& size)
{
    GameObject* go = world.CreateObject("Wall");
    go->layer(kWallLayer);
    go->transform()->position(center);
    go->AddComponent<BoxCollider>()->size(size);
}

// A 30 x 30 room with walls 3 high.
void Room(World& world)
{
    Box(world, {0, -0.5f, 0}, {30, 1, 30});
    Box(world, {0, 1.5f, 15}, {30, 3, 1});
    Box(world, {0, 1.5f, -15}, {30, 3, 1});
    Box(world, {15, 1.5f, 0}, {1, 3, 30});
    Box(world, {-15, 1.5f, 0}, {1, 3, 30});
}

// A body of 14 capsules as bones under one root: head, neck, chest, belly, hips, and upper and
// lower arms and legs, with hands... as the hit volumes of a zombie are laid out.
void Zombie(World& world, const Vector3& at)
{
    GameObject* root = world.CreateObject("Zombie");
    root->layer(kZombieLayer);
    root->transform()->position(at);
    struct Bone
    {
        Vector3 offset;
        float radius, height;
        int direction;
    };
    const Bone bones[14] = {
        {{0, 1.7f, 0}, 0.12f, 0.3f, 1},        {{0, 1.5f, 0}, 0.07f, 0.2f, 1},
        {{0, 1.3f, 0}, 0.18f, 0.4f, 1},        {{0, 1.05f, 0}, 0.16f, 0.3f, 1},
        {{0, 0.9f, 0}, 0.17f, 0.3f, 0},        {{0.3f, 1.35f, 0}, 0.06f, 0.3f, 0},
        {{0.6f, 1.35f, 0}, 0.05f, 0.3f, 0},    {{-0.3f, 1.35f, 0}, 0.06f, 0.3f, 0},
        {{-0.6f, 1.35f, 0}, 0.05f, 0.3f, 0},   {{0.12f, 0.65f, 0}, 0.08f, 0.45f, 1},
        {{0.12f, 0.25f, 0}, 0.07f, 0.45f, 1},  {{-0.12f, 0.65f, 0}, 0.08f, 0.45f, 1},
        {{-0.12f, 0.25f, 0}, 0.07f, 0.45f, 1}, {{0.8f, 1.35f, 0}, 0.05f, 0.15f, 0},
    };
    for (const Bone& b : bones) {
        GameObject* bone = world.CreateObject("Bone", root->transform());
        bone->layer(kZombieLayer);
        bone->transform()->localPosition(b.offset);
        auto* capsule = bone->AddComponent<CapsuleCollider>();
        capsule->radius(b.radius);
        capsule->height(b.height);
        capsule->direction(b.direction);
    }
}

struct ShotRoom
{
    World world;
    ShotRoom()
    {
        Room(world);
        // Four rows of five, the rows 4 apart, in front of the player at the room's south end.
        for (int i = 0; i < 20; ++i)
            Zombie(world, {-6.0f + 3.0f * static_cast<float>(i % 5), 0, -4.0f + 4.0f * static_cast<float>(i / 5)});
        world.Step(0.02);
    }
};

const Vector3 kMuzzle{0.3f, 1.4f, -13.0f};
const int32_t kShotMask = (1 << kZombieLayer) | (1 << kWallLayer);

void ShotRaycastAll(benchmark::State& state)
{
    ShotRoom room;
    // Straight down the middle row: through several zombies to the far wall.
    const Vector3 direction = Vector3(0.0f, 0.0f, 1.0f);
    size_t hits = 0;
    for (auto _ : state) {
        auto found = Physics::RaycastAll(kMuzzle, direction, 100.0f, kShotMask);
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(ShotRaycastAll);

void ShotSphereCastAll(benchmark::State& state)
{
    ShotRoom room;
    const Vector3 direction = Vector3(0.0f, 0.0f, 1.0f);
    size_t hits = 0;
    for (auto _ : state) {
        auto found = Physics::SphereCastAll(kMuzzle, 0.1f, direction, 100.0f, kShotMask);
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(ShotSphereCastAll);

// What every frame pays before its fixed steps: checking the 300 colliders of the room for moves.
void SyncUnmoved(benchmark::State& state)
{
    ShotRoom room;
    for (auto _ : state)
        Physics::SyncTransforms();
}
BENCHMARK(SyncUnmoved);

// A ragdoll of 15 bodies: pelvis, spine, chest, head, and two arms and two legs of three parts.
std::vector<Rigidbody*> Ragdoll(World& world, const Vector3& at)
{
    struct Part
    {
        Vector3 offset;
        int parent;
    };
    const Part parts[15] = {
        {{0, 1.0f, 0}, -1},      {{0, 1.25f, 0}, 0},     {{0, 1.5f, 0}, 1},        {{0, 1.8f, 0}, 2},
        {{0.25f, 1.5f, 0}, 2},   {{0.5f, 1.5f, 0}, 4},   {{0.75f, 1.5f, 0}, 5},    {{-0.25f, 1.5f, 0}, 2},
        {{-0.5f, 1.5f, 0}, 7},   {{-0.75f, 1.5f, 0}, 8}, {{0.12f, 0.7f, 0}, 0},    {{0.12f, 0.35f, 0}, 10},
        {{0.12f, 0.05f, 0}, 11}, {{-0.12f, 0.7f, 0}, 0}, {{-0.12f, 0.35f, 0}, 13},
    };
    std::vector<Rigidbody*> bodies;
    for (const Part& p : parts) {
        GameObject* go = world.CreateObject("Part");
        go->transform()->position(at + p.offset);
        auto* capsule = go->AddComponent<CapsuleCollider>();
        capsule->radius(0.08f);
        capsule->height(0.25f);
        Rigidbody* body = go->AddComponent<Rigidbody>();
        if (p.parent >= 0) {
            auto* joint = go->AddComponent<CharacterJoint>();
            joint->connectedBody = bodies[static_cast<size_t>(p.parent)];
            joint->anchor = (parts[p.parent].offset - p.offset) * 0.5f;
            joint->enableProjection = true;
        }
        bodies.push_back(body);
    }
    return bodies;
}

void PhysicsStep(benchmark::State& state)
{
    World world;
    Room(world);
    std::vector<Transform*> movers;
    for (int i = 0; i < 20; ++i) {
        GameObject* go = world.CreateObject("Mover");
        go->AddComponent<CapsuleCollider>();
        go->AddComponent<Rigidbody>()->isKinematic = true;
        go->transform()->position({-10.0f + static_cast<float>(i), 1.0f, 8.0f});
        movers.push_back(go->transform());
    }
    std::vector<Rigidbody*> ragdolls = Ragdoll(world, {-3, 0.5f, 0});
    const std::vector<Rigidbody*> second = Ragdoll(world, {3, 0.5f, 0});
    ragdolls.insert(ragdolls.end(), second.begin(), second.end());
    world.Step(0.02);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        const float phase = static_cast<float>(frame) * 0.02f;
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->position({-10.0f + static_cast<float>(i), 1.0f, 8.0f + std::sin(phase + static_cast<float>(i))});
        // Keep the ragdolls awake: they are the ones just killed.
        for (Rigidbody* body : ragdolls)
            body->WakeUp();
        world.Step(0.02);
    }
}
BENCHMARK(PhysicsStep);

} // namespace

BENCHMARK_MAIN();
