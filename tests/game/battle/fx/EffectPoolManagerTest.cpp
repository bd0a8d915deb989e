#include <gtest/gtest.h>

#include "BattleFxWorld.h"
#include "engine/pool/SpawnPool.h"
#include "game/player/hud/HealthBar.h"
#include "game/ui/MyProgressBar.h"

namespace {

constexpr const char* kIron = "Prefab/Effect/Eff_BulletHitIron";

class EffectPoolManagerTest : public ::testing::Test, public BattleFxWorld
{
protected:
    engine::SpawnPool& Pool() { return *EffectPoolManager::FindPool(); }
};

} // namespace

TEST_F(EffectPoolManagerTest, AnEffectIsRegisteredOnFirstUseAndItsTemplateReused)
{
    ASSERT_NE(EffectPoolManager::FindPool(), nullptr);
    engine::GameObject* first = effects->SpawnEff(kIron);
    engine::GameObject* second = effects->SpawnEff(kIron);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(effects->poolPathResource.size(), 1u);
    EXPECT_EQ(effects->SpawnEff("Prefab/Effect/Missing"), nullptr);
    EXPECT_EQ(effects->poolPathResource.size(), 1u);
}

TEST_F(EffectPoolManagerTest, RegisteringAheadMakesInstancesOnlyWhenAsked)
{
    effects->InitEff(kIron, 3);
    EXPECT_EQ(Pool().Size(), 3u);
    effects->InitOneTime(kIron, 4); // registered: nothing more
    EXPECT_EQ(Pool().Size(), 3u);
    effects->InitEff(kIron, 2); // registered, yet two more
    EXPECT_EQ(Pool().Size(), 5u);
}

TEST_F(EffectPoolManagerTest, GivingBackTwiceOrAfterTheObjectWentIsANoOp)
{
    engine::GameObject* effect = effects->SpawnEff(kIron);
    ASSERT_NE(effect, nullptr);
    engine::Ref<engine::GameObject> kept = effect;
    EffectPoolManager::DeSpawnEff(effect->transform());
    EXPECT_FALSE(effect->activeSelf());
    EffectPoolManager::DeSpawnEff(effect->transform());
    Frame();
    EXPECT_TRUE(kept); // still the pool's one copy, not destroyed
    EXPECT_EQ(Pool().Size(), 1u);
    EXPECT_EQ(effects->SpawnEff(kIron), effect); // handed out again, no second entry
    EXPECT_EQ(Pool().Size(), 1u);

    // A timed give-back of an object whose scene went away meanwhile does nothing.
    engine::Scene* battle = world.CreateScene(2, "Hospital");
    world.SetSceneLoaded(battle, true);
    engine::GameObject* stray = world.CreateObjectInScene("Stray", battle);
    effects->DeSpawnEffByTime(stray->transform(), 0.5f);
    world.UnloadScene(battle);
    RunFor(0.6);
    EXPECT_EQ(Pool().Size(), 1u);
}

TEST_F(EffectPoolManagerTest, AnObjectThePoolNeverMadeIsDestroyed)
{
    engine::Ref<engine::GameObject> foreign = world.CreateObject("Foreign");
    EffectPoolManager::DeSpawnEff(foreign->transform());
    EXPECT_FALSE(foreign);
}

TEST_F(EffectPoolManagerTest, ATimedGiveBackLeavesAnObjectSwitchedOffMeanwhileAlone)
{
    engine::GameObject* early = effects->SpawnEff(kIron);
    engine::GameObject* late = effects->SpawnEff(kIron);
    engine::GameObject* hidden = effects->SpawnEff(kIron);
    engine::GameObject* row = world.CreateObject("QuestRow");
    hidden->transform()->SetParent(row->transform());
    effects->DeSpawnEffByTime(early->transform(), 0.5f);
    effects->DeSpawnEffByTime(late->transform(), 0.5f);
    effects->DeSpawnEffByTime(hidden->transform(), 0.5f);
    late->SetActive(false);
    row->SetActive(false); // on itself, only its parent hides it
    RunFor(0.3);
    EXPECT_TRUE(Pool().IsSpawned(early));
    RunFor(0.3);
    EXPECT_FALSE(Pool().IsSpawned(early));
    EXPECT_TRUE(Pool().IsSpawned(late));
    EXPECT_FALSE(Pool().IsSpawned(hidden));
}

TEST_F(EffectPoolManagerTest, AZombieKeepsItsHealthBarWhileItIsOn)
{
    engine::GameObject* zombie = world.CreateObject("Zombie");
    effects->ShowHPBarZB(zombie, -0.1f, ShowHPType::Total);
    EXPECT_TRUE(effects->diczbGO.empty());
    effects->ShowHPBarZB(zombie, 0.8f, ShowHPType::Total);
    engine::GameObject* bar = effects->GetHPBarFree(zombie);
    ASSERT_NE(bar, nullptr);
    HealthBar* view = bar->GetComponent<HealthBar>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->goStick.Get(), zombie);
    // One bar of the three shows at a time, with the value given.
    const auto shown = [view]() -> std::pair<MyProgressBar*, float> {
        for (MyProgressBar* each : {view->zombieHP.Get(), view->hatHP.Get(), view->shieldHP.Get()})
            if (each && each->gameObject()->activeSelf())
                return {each, each->value()};
        return {nullptr, 0.0f};
    };
    EXPECT_EQ(shown(), std::make_pair(view->zombieHP.Get(), 0.8f));
    effects->ShowHPBarZB(zombie, 0.5f, ShowHPType::Shield);
    EXPECT_EQ(effects->GetHPBarFree(zombie), bar);
    EXPECT_EQ(shown(), std::make_pair(view->shieldHP.Get(), 0.5f));
    effects->ShowHPBarZB(zombie, 0.3f, ShowHPType::Hat);
    EXPECT_EQ(shown(), std::make_pair(view->hatHP.Get(), 0.3f));
    EffectPoolManager::DeSpawnEff(bar->transform()); // its time ran out
    effects->ShowHPBarZB(zombie, 0.4f, ShowHPType::Total);
    EXPECT_TRUE(effects->GetHPBarFree(zombie)->activeInHierarchy());

    system->curSceneID = SceneID::Map;
    effects->LoadingSceneEnd();
    EXPECT_TRUE(effects->diczbGO.empty());
}

TEST_F(EffectPoolManagerTest, HolesShowOneAfterTheOtherByTheirDelays)
{
    std::vector<engine::GameObject*> holes;
    for (int i = 0; i < 3; ++i)
        holes.push_back(effects->ShowHoldBullet(engine::Vector3(0, 0, 10), 0.1f, 0.5f, 0.2f * static_cast<float>(i)));
    // Shown: placed 0.1 off the point and 2.3 nearer.
    auto shownAt = [&holes](size_t i) { return std::abs(holes[i]->transform()->position().z - 7.7f) < 1e-4f; };
    Frame();
    EXPECT_TRUE(shownAt(0));
    EXPECT_FALSE(shownAt(1));
    RunFor(0.2);
    EXPECT_TRUE(shownAt(1));
    EXPECT_FALSE(shownAt(2));
    RunFor(0.2);
    EXPECT_TRUE(shownAt(2));
    // Each went back to the pool its lifetime after it showed.
    RunFor(0.4);
    EXPECT_FALSE(holes[0]->activeSelf());
    EXPECT_FALSE(holes[1]->activeSelf());
    EXPECT_TRUE(holes[2]->activeSelf());
}
