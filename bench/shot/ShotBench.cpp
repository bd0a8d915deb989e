#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/KUtil.h"
#include "game/player/BulletHit.h"
#include "game/player/FastCollider.h"
#include "game/player/GunNeighbours.h"

namespace {

using engine::Vector3;

constexpr int kZombieLayer = 12;

// A zombie as the shots see it: a coarse box on the Zombie layer and the 14 capsules of a biped
// (head, five trunk capsules on four bones, two on each limb).
engine::GameObject* MakeZombie(engine::World& world, const Vector3& at)
{
    engine::GameObject* root = world.CreateObject("Zombie");
    root->layer(kZombieLayer);
    root->transform()->position(at);
    auto* box = root->AddComponent<engine::BoxCollider>();
    box->center(Vector3(0, 1, 0));
    box->size(Vector3(0.8f, 2, 0.6f));
    struct Capsule
    {
        Vector3 first, last;
        float radius;
    };
    const std::vector<std::vector<Capsule>> bones = {
        {{{0, 1.7f, 0}, {0, 1.7f, 0}, 0.11f}},
        {{{0, 0.9f, 0}, {0, 1.0f, 0}, 0.13f}},
        {{{0, 1.05f, 0}, {0, 1.15f, 0}, 0.13f}},
        {{{0, 1.2f, 0}, {0, 1.3f, 0}, 0.13f}},
        {{{0, 1.35f, 0}, {0, 1.45f, 0}, 0.13f}, {{0, 1.4f, -0.1f}, {0, 1.5f, -0.1f}, 0.13f}},
        {{{-0.2f, 1.45f, 0}, {-0.25f, 1.2f, 0}, 0.05f}},
        {{{-0.25f, 1.2f, 0}, {-0.3f, 0.95f, 0}, 0.05f}},
        {{{0.2f, 1.45f, 0}, {0.25f, 1.2f, 0}, 0.05f}},
        {{{0.25f, 1.2f, 0}, {0.3f, 0.95f, 0}, 0.05f}},
        {{{-0.1f, 0.9f, 0}, {-0.1f, 0.5f, 0}, 0.07f}},
        {{{-0.1f, 0.5f, 0}, {-0.1f, 0.1f, 0}, 0.07f}},
        {{{0.1f, 0.9f, 0}, {0.1f, 0.5f, 0}, 0.07f}},
        {{{0.1f, 0.5f, 0}, {0.1f, 0.1f, 0}, 0.07f}},
    };
    for (const std::vector<Capsule>& capsules : bones) {
        engine::GameObject* bone = world.CreateObject("Bone");
        bone->transform()->SetParent(root->transform(), false);
        auto* set = bone->AddComponent<FastCollider>();
        for (const Capsule& c : capsules) {
            FastColliderNode node;
            node.Init("Node", bone->transform());
            node.firstPt = c.first;
            node.lastPt = c.last;
            node.radius = c.radius;
            set->colliderNodes.push_back(node);
        }
    }
    return root;
}

void BM_ResolveOneShot(benchmark::State& state)
{
    engine::World world;
    engine::LayerMask::SetLayerName(kZombieLayer, "Zombie");
    std::vector<engine::GameObject*> zombies;
    // Four rows of five in front of the player; the shot runs down the middle column.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            zombies.push_back(MakeZombie(world, Vector3(static_cast<float>(col - 2) * 1.5f, 0, 4.0f + 3.0f * row)));
    std::vector<std::vector<FastCollider*>> sets;
    for (engine::GameObject* z : zombies)
        sets.push_back(z->GetComponentsInChildren<FastCollider>(false));
    engine::Physics::SyncTransforms();
    gunNeighbours().zombieIsBulletHit = [&](engine::GameObject& object, const Vector3& s, const Vector3& e,
                                            float radius, std::vector<BulletHit>& hits, int32_t limit, bool,
                                            int32_t& count) {
        for (size_t i = 0; i < zombies.size(); ++i) {
            if (zombies[i] != &object)
                continue;
            for (FastCollider* set : sets[i]) {
                Vector3 point, onAxis;
                if (count < limit && set->IsCylindricalIntersect(s, e, radius, point, onAxis)) {
                    KUtil::AddBulletHit(BulletHit{set->transform(), point, glm::length(glm::vec3(point - s))}, hits);
                    ++count;
                }
            }
            return true;
        }
        return false;
    };
    std::vector<engine::RaycastHit> casts;
    std::vector<BulletHit> hits;
    const Vector3 from(0, 1.25f, 0), to(0, 1.25f, 30);
    for (auto _ : state) {
        KUtil::GetZombieColForGun(from, to, 0.0f, casts);
        KUtil::GetZombiePartColForGun(from, to, casts, 0.0f, 3, false, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["records"] = static_cast<double>(hits.size());
    state.counters["casts"] = static_cast<double>(casts.size());
    gunNeighbours() = GunNeighbours{};
}
BENCHMARK(BM_ResolveOneShot);

} // namespace

BENCHMARK_MAIN();
