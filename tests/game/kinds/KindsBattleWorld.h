#pragma once

// The zombie test battle with any kind in its pool: a zombie of a model comes out of the pool at a
// spawn point and starts as the spawner starts it; the boss-kill counter and the thrown objects
// are recorded.

#include <string_view>
#include <vector>

#include "engine/core/Transform.h"

#include "game/battle/Gameplay.h"
#include "game/enemies/kinds/KindNeighbours.h"
#include "tests/game/enemies/ZombieBattleWorld.h"

class KindsBattleWorld : public ZombieBattleWorld
{
public:
    static constexpr int32_t kAchievementKillBoss = 2;

    explicit KindsBattleWorld(std::vector<ZombieModel> models)
    {
        KindNeighbours::instance() = KindNeighbours{};
        ZombieNeighbours& n = ZombieNeighbours::instance();
        n.maxZombieSpawnInBattle = [models](ZombieModel model) {
            for (ZombieModel m : models)
                if (m == model)
                    return 5;
            return 0;
        };
        n.achievementCounter = [this](int32_t type, int32_t count) {
            if (type == kAchievementKillBoss)
                bossKills += count;
        };
        n.useFireSpecial = [this](const engine::Vector3& at) { fireSpecials.push_back(at); };
        KindNeighbours& k = KindNeighbours::instance();
        k.isThrownObject = [](engine::GameObject&) { return true; };
        k.throwCreate = [this](engine::GameObject& go, ZombieBase&, float) { readied.push_back(&go); };
        k.throwLaunch = [this](engine::GameObject& go, const engine::Vector3&, const engine::Vector3& to,
                               int32_t damage) {
            launched.push_back(&go);
            launchTargets.push_back(to);
            launchDamage.push_back(damage);
        };
        k.throwDeadImmediate = [this](engine::GameObject& go) { removedThrows.push_back(&go); };
        pool->LoadZombiePrefabs(true);
        Step(1);
    }
    ~KindsBattleWorld() { KindNeighbours::instance() = KindNeighbours{}; }

    // The battle flow, switched off so that it spawns and ends nothing: the kinds' calls on it
    // show in its state.
    Gameplay* AddBattleFlow()
    {
        Gameplay* flow = tw.world().CreateObject("Gameplay")->AddComponent<Gameplay>();
        flow->enabled(false);
        return flow;
    }

    template <typename T> T* SpawnKind(ZombieModel model, int32_t zombieId, int spawnPoint = 0, float speed = 1.5f)
    {
        ZombiePlacement* at = spawnPoints[static_cast<size_t>(spawnPoint)];
        engine::Transform* t = pool->SpawnZombieType(model, zombieId, at->transform()->position(), true, 1.0f);
        if (!t)
            return nullptr;
        T* z = t->gameObject()->GetComponent<T>();
        if (!z)
            return nullptr;
        z->SetOriginalSpeed(speed);
        z->StartAction(AppearanceType::Normal, at->transform()->position(), 0.0f);
        return z;
    }

    // Steps until the condition holds or the frames run out; whether it held.
    template <typename F> bool StepUntil(F done, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            Step(1);
        }
        return done();
    }

    // The local rotation of the bone at `path` below a kind's object.
    static engine::Quaternion BoneRotation(const engine::Component& kind, std::string_view path)
    {
        engine::Transform* bone = kind.transform()->Find(path);
        return bone ? bone->localRotation() : engine::Quaternion::identity();
    }

    int32_t bossKills = 0;
    std::vector<engine::Vector3> fireSpecials;
    std::vector<engine::GameObject*> readied;
    std::vector<engine::GameObject*> launched;
    std::vector<engine::Vector3> launchTargets;
    std::vector<int32_t> launchDamage;
    std::vector<engine::GameObject*> removedThrows;
};
