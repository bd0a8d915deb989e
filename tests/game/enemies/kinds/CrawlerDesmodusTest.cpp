// The ceiling crawler and the Desmodus in the test battle: the crawler slides its crawl route at
// its speed, keeps its place when hit and attacks from the end; the Desmodus flies its route, then
// follows after its pause, backs away from a near player and attacks in between.
#include <algorithm>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/spline/Spline.h"
#include "game/core/KUtil.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/body/KRoute.h"
#include "game/enemies/kinds/KindLinks.h"
#include "game/enemies/kinds/ZombieCrawlCeiling.h"
#include "game/enemies/kinds/ZombieDesmodus.h"
#include "tests/game/SoundSources.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kCrawlerId = 10;
constexpr int32_t kDesmodusId = 7;

// A straight route of length 10 from (0, 3, -4) toward the stand, or a route through the given
// nodes.
template <typename List>
KRoute* AddRoute(KindsBattleWorld& battle,
                 std::vector<engine::Vector3> nodes = {{0.0f, 3.0f, -4.0f}, {0.0f, 3.0f, 6.0f}})
{
    engine::World& w = battle.tw.world();
    engine::GameObject* go = w.CreateObject("Route");
    auto* spline = go->AddComponent<engine::Spline>();
    std::vector<engine::Spline::Point> points;
    for (const engine::Vector3& node : nodes)
        points.push_back({node, engine::Quaternion::identity()});
    spline->SetPoints(points);
    auto* route = go->AddComponent<KRoute>();
    route->spline = spline;
    route->CalculateSegments();
    auto* list = w.CreateObject("Routes")->AddComponent<List>();
    list->routes.push_back(route);
    return route;
}

template <typename T> T* SpawnOnRoute(KindsBattleWorld& battle, ZombieModel model, int32_t id, int32_t routeIndex)
{
    engine::Transform* t = battle.pool->SpawnZombieType(model, id, {}, true, 1.0f);
    if (!t)
        return nullptr;
    T* z = t->gameObject()->GetComponent<T>();
    SetZombieRoute(*z, routeIndex);
    z->SetOriginalSpeed(2.0f);
    z->StartAction(AppearanceType::Normal, {}, 0.0f);
    return battle.StepUntilLiving(z) ? z : nullptr;
}

// The nodes of the fly routes of a shipped battle scene.
std::vector<std::vector<engine::Vector3>> SceneFlyRoutes(const std::string& name)
{
    std::vector<std::vector<engine::Vector3>> routes;
    const auto text = engine::Resources::LoadText("Scenes/" + name);
    if (!text)
        return routes;
    const auto at = [](const nlohmann::json& node) {
        const auto& p = node["transform"]["position"];
        return engine::Vector3{p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    };
    const nlohmann::json scene = nlohmann::json::parse(*text);
    for (const auto& object : scene["objects"])
        if (object["name"] == "FlyRoutes")
            for (const auto& route : object["children"]) {
                std::vector<engine::Vector3> nodes;
                for (const auto& node : route["children"])
                    nodes.push_back(at(route) + at(node));
                routes.push_back(nodes);
            }
    return routes;
}

} // namespace

TEST(CeilingCrawler, SlidesItsRouteAtItsSpeedAndAttacksFromTheEnd)
{
    KindsBattleWorld battle({ZombieModel::CrawlCeiling});
    KRoute* route = AddRoute<CrawlRouteManager>(battle);
    EXPECT_NEAR(route->GetLength(), 10.0f, 1e-3f);
    // An index past the end takes route 0.
    auto* z = SpawnOnRoute<ZombieCrawlCeiling>(battle, ZombieModel::CrawlCeiling, kCrawlerId, 7);
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(z->route.Get(), route);
    ZombieStateManager* m = z->stateManager();
    m->currentState = ZombieState::Move;
    battle.Step(30); // 1 s at speed 2 on a route of 10
    EXPECT_NEAR(z->routeFactor, 0.2f, 0.02f);
    EXPECT_NEAR(z->transform()->position().z, -2.0f, 0.25f);

    // A hit pauses it where it is; back in idle it crawls on from there.
    const float held = z->routeFactor;
    m->currentState = ZombieState::BeHit;
    battle.Step(10);
    EXPECT_FLOAT_EQ(z->routeFactor, held);
    m->currentState = ZombieState::Idle;
    battle.Step(1);
    EXPECT_EQ(z->animManager()->GetInteger("CurrentStatus"), static_cast<int32_t>(ZombieState::Move));
    m->currentState = ZombieState::Move;
    ASSERT_TRUE(battle.StepUntil([&] { return z->targetReached; }, 30 * 6));
    EXPECT_FLOAT_EQ(z->routeFactor, 1.0f);
    EXPECT_TRUE(m->IsLock(AnimLock::Attacking));
    z->AttackDone();
    EXPECT_EQ(battle.PlayerHits(), 1);
    // At the end it attacks again from idle.
    m->UnLockAll();
    m->currentState = ZombieState::Idle;
    battle.Step(1);
    EXPECT_TRUE(m->IsLock(AnimLock::Attacking));
    EXPECT_FLOAT_EQ(z->routeFactor, 1.0f);
}

TEST(CeilingCrawler, BlownApartItLeavesOnItsFirstDeathFrame)
{
    KindsBattleWorld battle({ZombieModel::CrawlCeiling});
    AddRoute<CrawlRouteManager>(battle);
    auto* z = SpawnOnRoute<ZombieCrawlCeiling>(battle, ZombieModel::CrawlCeiling, kCrawlerId, 0);
    ASSERT_NE(z, nullptr);
    SoundManager* sound = SoundManager::instance();
    ASSERT_NE(sound, nullptr);
    ZombieEffect& effects = ZombieEffect::instance();
    effects.dicPointPlay.clear();
    z->DeadImmediate(z->transform()->position(), ZombiePart::Head);
    z->stateManager()->currentState = ZombieState::Dead;
    battle.Step(1);
    EXPECT_TRUE(z->isDespawned);
    // The blast waits in the effect queue for the battle's next shot frame; the splash plays.
    EXPECT_TRUE(std::any_of(effects.dicPointPlay.begin(), effects.dicPointPlay.end(), [](const auto& queued) {
        return queued.effectId == static_cast<int32_t>(EffectID::BodyExplosion);
    }));
    EXPECT_GT(PlayingSources(*sound, EffectID::s_partEx_splash01), 0);
    effects.dicPointPlay.clear();
    EXPECT_EQ(battle.Kills(), 1);
}

TEST(Desmodus, FliesItsRouteThenFollowsAfterItsPauseAndBacksAwayFromANearPlayer)
{
    KindsBattleWorld battle({ZombieModel::Desmodus});
    AddRoute<FlyRouteManager>(battle);
    auto* z = SpawnOnRoute<ZombieDesmodus>(battle, ZombieModel::Desmodus, kDesmodusId, 0);
    ASSERT_NE(z, nullptr);
    ZombieStateManager* m = z->stateManager();
    m->currentState = ZombieState::Move;
    ASSERT_TRUE(battle.StepUntil([&] { return z->routeFactor >= 1.0f; }, 30 * 6));
    EXPECT_TRUE(z->targetReached);

    // The player is 3.01 away during the attack: after the attack it waits 3 s, then follows.
    engine::Transform* player = battle.player->transform();
    const engine::Vector3 at = z->transform()->position();
    player->position({at.x, at.y, at.z + 3.01f});
    m->UnLockAll();
    m->currentState = ZombieState::Attack;
    battle.Step(1);
    EXPECT_EQ(z->moveSubstate, ZombieDesmodus::MOVE_SUBSTATE::FOLLOW);
    EXPECT_FALSE(z->targetReached);
    m->currentState = ZombieState::Move;
    battle.Step(30 * 2);
    EXPECT_FLOAT_EQ(z->transform()->position().z, at.z);
    battle.Step(30 * 2);
    EXPECT_GT(z->transform()->position().z, at.z);
    EXPECT_TRUE(z->targetReached);

    // The player 2 away: it backs off to 5 and then follows without the pause.
    const engine::Vector3 here = z->transform()->position();
    player->position({here.x, here.y, here.z + 2.0f});
    m->UnLockAll();
    m->currentState = ZombieState::Attack;
    battle.Step(1);
    EXPECT_EQ(z->moveSubstate, ZombieDesmodus::MOVE_SUBSTATE::AVOID);
    m->currentState = ZombieState::Move;
    ASSERT_TRUE(battle.StepUntil([&] { return z->moveSubstate == ZombieDesmodus::MOVE_SUBSTATE::FOLLOW; }, 30 * 10));
    EXPECT_GE(engine::Vector3::Distance(z->transform()->position(), player->position()), 5.0f);
    EXPECT_FLOAT_EQ(z->idleDelayCounter, 0.0f);
    EXPECT_FLOAT_EQ(z->transform()->position().y, here.y);
}

TEST(Desmodus, HitsWhileFrozenWaitForTheThaw)
{
    KindsBattleWorld battle({ZombieModel::Desmodus});
    AddRoute<FlyRouteManager>(battle);
    auto* z = SpawnOnRoute<ZombieDesmodus>(battle, ZombieModel::Desmodus, kDesmodusId, 0);
    ASSERT_NE(z, nullptr);
    z->beingFrozen = true;
    std::vector<ZombiePart> queue{ZombiePart::BodyUpper};
    engine::Vector3 dir{0, 0, 1};
    z->BeHitDelay({}, dir, ShowHPType::Total, queue);
    EXPECT_EQ(queue.size(), 1u);
    z->beingFrozen = false;
    z->BeHitDelay({}, dir, ShowHPType::Total, queue);
    EXPECT_TRUE(queue.empty());
    EXPECT_TRUE(z->stateManager()->IsLock(AnimLock::BeHitting));
}

// Every fly route of the battle scenes ends where the bat can attack a player at the first stand
// point (its eye 1.7 above the point (0, 0, -2)): it attacks there and keeps attacking from its
// hovering place instead of following the player at its own height for ever.
TEST(Desmodus, EveryShippedFlyRouteEndsWithinAttackReachOfTheStand)
{
    const engine::Vector3 eye{0.0f, 1.7f, -2.0f};
    const auto routes = SceneFlyRoutes("Hospital");
    ASSERT_EQ(routes.size(), 5u);
    for (size_t i = 0; i < routes.size(); ++i) {
        SCOPED_TRACE(i);
        KindsBattleWorld battle({ZombieModel::Desmodus});
        battle.player->transform()->position(eye);
        AddRoute<FlyRouteManager>(battle, routes[i]);
        auto* z = SpawnOnRoute<ZombieDesmodus>(battle, ZombieModel::Desmodus, kDesmodusId, 0);
        ASSERT_NE(z, nullptr);
        ZombieStateManager* m = z->stateManager();
        ASSERT_TRUE(battle.StepUntil([&] { return z->routeFactor >= 1.0f; }, 30 * 60));
        const engine::Vector3 end = z->transform()->position();
        const float distance = engine::Vector3::Distance(end, eye);
        EXPECT_GE(distance, 2.5f);
        EXPECT_LE(distance, 3.0f);
        // Over the next ten seconds it attacks again and again without leaving its place.
        int attacks = 0;
        bool wasAttacking = false;
        for (int frame = 0; frame < 30 * 10; ++frame) {
            battle.Step(1);
            const bool attacking = m->currentState == ZombieState::Attack;
            attacks += attacking && !wasAttacking ? 1 : 0;
            wasAttacking = attacking;
        }
        EXPECT_GE(attacks, 2);
        EXPECT_LT(engine::Vector3::Distance(z->transform()->position(), end), 1e-3f);
    }
}
