#pragma once

// The zombie test battle with any kind in its pool: a zombie of a model comes out of the pool at a
// spawn point and starts as the spawner starts it; the player's special fire is recorded, and what a
// thrower does with its real thrown objects is read back from them.

#include <string_view>
#include <vector>

#include "engine/core/Transform.h"

#include "game/battle/Gameplay.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/player/abilities/SpAb.h"
#include "game/quests/progress/KAchievementManager.h"
#include "tests/game/enemies/ZombieBattleWorld.h"

// The player's special fire, recording where each blast is set off instead of blasting.
class RecordedFireSpecial : public SpAbArea
{
public:
    explicit RecordedFireSpecial(std::vector<engine::Vector3>& at) : at_(&at) {}
    using SpAbArea::OnFirstHit;
    void OnFirstHit(engine::GameObject*, const engine::Vector3& pointHit) override { at_->push_back(pointHit); }

private:
    std::vector<engine::Vector3>* at_;
};

class KindsBattleWorld : public ZombieBattleWorld
{
public:
    static constexpr int32_t kAchievementKillBoss = 2;

    explicit KindsBattleWorld(std::vector<ZombieModel> models)
    {
        flow->maxSpawnZombie.clear();
        for (ZombieModel model : models)
            MaxSpawn(model, 5);
        bossKillsBefore = KAchievementManager::counters[kAchievementKillBoss];
        player->spAbFireSpecal = std::make_shared<RecordedFireSpecial>(fireSpecials);
        pool->LoadZombiePrefabs(true);
        Step(1);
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

    static OBThrowByZombie* Thrown(const engine::Ref<engine::GameObject>& go)
    {
        return go ? go->GetComponent<OBThrowByZombie>() : nullptr;
    }

    // Launched since it was last readied in a hand.
    static bool Launched(const engine::Ref<engine::GameObject>& go)
    {
        const OBThrowByZombie* thrown = Thrown(go);
        return thrown && thrown->cankill;
    }

    // What a call does with a thrower's objects: each object's thrower, launch and damage are
    // cleared first, so only what the call itself readied (a thrower set) and launched shows, with
    // the damage each launch carries.
    struct Throws
    {
        std::vector<engine::GameObject*> readied;
        std::vector<engine::GameObject*> launched;
        std::vector<int32_t> damage;
    };
    template <typename F> static Throws ThrowsDuring(const std::vector<engine::Ref<engine::GameObject>>& objects, F call)
    {
        for (const engine::Ref<engine::GameObject>& go : objects) {
            if (OBThrowByZombie* thrown = Thrown(go)) {
                thrown->zombie = nullptr;
                thrown->cankill = false;
                thrown->damage = -1;
            }
        }
        call();
        Throws out;
        for (const engine::Ref<engine::GameObject>& go : objects) {
            if (OBThrowByZombie* thrown = Thrown(go)) {
                if (thrown->zombie)
                    out.readied.push_back(go.Get());
                if (thrown->cankill) {
                    out.launched.push_back(go.Get());
                    out.damage.push_back(thrown->damage);
                }
            }
        }
        return out;
    }

    // The bosses killed since the battle began (the achievement's counter).
    int32_t BossKills() const { return KAchievementManager::counters[kAchievementKillBoss] - bossKillsBefore; }

    int32_t bossKillsBefore = 0;
    std::vector<engine::Vector3> fireSpecials;
};
