// The shot resolvers by gun family against a small world of zombies and walls, the bullet hits
// with their trails, and the multi-kill cash.

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/fx/Eff_BulletTrail.h"
#include "game/battle/fx/LighttingEffect.h"
#include "game/core/ParticleEffects.h"
#include "game/results/ControlResult.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/battle/fx/EnvHitEff.h"
#include "game/player/abilities/Arrow.h"
#include "game/quests/progress/KAchievementManager.h"
#include "tests/game/player/GunTestWorld.h"

namespace {

using engine::Vector3;

class ResolverTest : public GunTestWorld
{
protected:
    void SetUp() override
    {
        GunTestWorld::SetUp();
        StartBattle();
        player->transform()->position(Vector3(0, 0, -1));
    }
    const UpgradeWeaponRecord* Gun(int32_t id)
    {
        return ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(id, id == 10 ? 1 : 1);
    }

    // The effects the pool handed out from `path` that are showing now.
    static int Showing(const std::string& name)
    {
        int n = 0;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(false))
            if (t->gameObject()->name().rfind(name, 0) == 0 && t->gameObject()->activeInHierarchy())
                ++n;
        return n;
    }

    const Vector3 from{0, 1.0f, 0};
    const Vector3 to{0, 1.0f, 30};
};

TEST_F(ResolverTest, NormalShotHitsEachZombieOnceUpToItsPenetrationAndQueuesOneTrail)
{
    TestZombie& near = AddZombie(0, 5);
    TestZombie& far = AddZombie(0, 10);
    TestZombie& third = AddZombie(0, 15);
    hud->gunConfigCur = Gun(10); // penetration 2
    bool hit = false;
    hud->FireDoneNormal(from, to, hit, GunType::Normal, false);
    EXPECT_TRUE(hit);
    EXPECT_EQ(near.partsHit.size(), 1u);
    EXPECT_EQ(far.partsHit.size(), 1u);
    EXPECT_TRUE(third.partsHit.empty());
    ASSERT_EQ(hud->listPointTrail.size(), 1u); // order 0: the farthest record wins
    EXPECT_NEAR(hud->listPointTrail[0].z, 10.0f, 0.5f);
    EXPECT_EQ(player->lastAct, LastAction::FireNormal);

    // In rage the shot passes every zombie up to the ground.
    player->pow = true;
    AddWall(20);
    TestZombie& behind = AddZombie(0, 25);
    hud->listZBOBHitted.clear();
    hud->FireDoneNormal(from, to, hit, GunType::Normal, false);
    EXPECT_EQ(third.partsHit.size(), 1u);
    EXPECT_TRUE(behind.partsHit.empty());
}

TEST_F(ResolverTest, ShotgunPelletsMayHitOneZombieSeveralTimes)
{
    TestZombie& zombie = AddZombie(0, 3);
    hud->gunConfigCur = Gun(9); // 8 pellets in 5 degrees
    hud->FireDoneShotgun(from, to, false, false);
    EXPECT_GT(zombie.partsHit.size(), 1u);
    EXPECT_LE(zombie.partsHit.size(), 8u);
    EXPECT_EQ(player->lastAct, LastAction::FireShotGun);
}

TEST_F(ResolverTest, LightningStrikesTheChainTheZombiePoolGivesAndAWallOnlyGetsABeam)
{
    // Zombies 3 m apart in a row, each within the 4 m a link reaches from the last: the gun's
    // three links leave the fourth unstruck.
    TestZombie& a = AddZombie(0, 5);
    TestZombie& b = AddZombie(3, 5);
    TestZombie& c = AddZombie(6, 5);
    TestZombie& fourth = AddZombie(9, 5);
    // The gun's beam effect comes from the battle's effect pool.
    EffectPoolManager::instance();
    gun->strEffectLighting = "Effects/EF_Lighting";
    const auto beams = [] { return static_cast<int>(engine::FindObjectsOfType<LighttingEffect>(false).size()); };
    hud->gunConfigCur = Gun(14); // three links
    hud->FireDoneLighting(from, to, false, GunType::Lightning, false);
    EXPECT_EQ(a.partsHit.size(), 1u);
    ASSERT_EQ(b.partsHit.size(), 1u);
    ASSERT_EQ(c.partsHit.size(), 1u);
    // The links after the first strike the zombie's body.
    EXPECT_EQ(b.partsHit[0], b.zombie->bodyPart->part);
    EXPECT_EQ(c.partsHit[0], c.zombie->bodyPart->part);
    EXPECT_TRUE(fourth.partsHit.empty());
    EXPECT_EQ(beams(), 6); // two beams a link
    EXPECT_EQ(hud->frameDrawBullet, engine::Time::frameCount() + 1);

    AddWall(2);
    hud->FireDoneLighting(from, to, false, GunType::Lightning, false);
    EXPECT_EQ(beams(), 7);
    EXPECT_EQ(a.partsHit.size(), 1u);
}

TEST_F(ResolverTest, MiniGrenadesHurtOnlyTrollsAndLaunchOnlyOnAHit)
{
    // The player's blast shows its effect from the battle's effect pool.
    EffectPoolManager::instance();
    player->strExplosionMiniGrenades = "Effects/Eff_MiniGrenade";
    hud->gunConfigCur = Gun(13);
    hud->FireDoneMiniGrenades(from, to, false, false);
    EXPECT_EQ(Showing("Eff_MiniGrenade"), 0);
    TestZombie& zombie = AddZombie(0, 5);
    hud->FireDoneMiniGrenades(from, to, false, false);
    EXPECT_EQ(Showing("Eff_MiniGrenade"), 1);
    EXPECT_TRUE(zombie.partsHit.empty());
    // A Troll in front of it takes the grenade on its part.
    TestZombie& troll = AddZombie(0, 3, ZombieModel::Troll);
    hud->listZBOBHitted.clear();
    hud->FireDoneMiniGrenades(from, to, false, false);
    EXPECT_EQ(troll.partsHit.size(), 1u);
    EXPECT_TRUE(zombie.partsHit.empty());
}

TEST_F(ResolverTest, ArrowsStickInLivePartsAndClearBlownOffOnes)
{
    TestZombie& zombie = AddZombie(0, 5);
    // The stuck arrows come from the battle's effect pool (Effects/Arrow).
    EffectPoolManager::instance();
    engine::Transform* arrow = world.CreateObject("Arrow")->transform();
    const auto stuckIn = [](ZombiePartDetectOnHit* part) {
        return part->gameObject()->GetComponentsInChildren<ArrowInEnv>(false).size();
    };
    hud->gunConfigCur = Gun(18);
    bool hit = false;
    hud->FireDoneArrow(from, to, hit, GunType::Crossbow, false, arrow);
    EXPECT_TRUE(hit);
    ASSERT_EQ(zombie.partsHit.size(), 1u);
    ZombiePartDetectOnHit* part = PartOn(zombie, zombie.partsHit[0]);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(stuckIn(part), 1u);
    hud->listZBOBHitted.clear();
    hud->FireDoneArrow(from, to, hit, GunType::Crossbow, false, arrow);
    EXPECT_EQ(stuckIn(part), 2u);

    // Blown off, the part loses its arrows to the next bolt, which sticks in none.
    zombie.zombie->curBodyHP = 0;
    hud->listZBOBHitted.clear();
    hud->FireDoneArrow(from, to, hit, GunType::Crossbow, false, arrow);
    EXPECT_EQ(stuckIn(part), 0u);
}

TEST_F(ResolverTest, AnImmuneZombieGetsTheProtectedHitAndTrailsShorterThanTheCutAreNotDrawn)
{
    // A Chief is immune while it appears.
    TestZombie& zombie = AddZombie(0, 5, ZombieModel::Chief);
    zombie.zombie->stateManager()->currentState = ZombieState::Appear;
    // The battle scene's shared effects: the protected-hit mark and the bullet trail.
    auto* effects = world.CreateObject("ParticleEffects")->AddComponent<ParticleEffects>();
    auto* mark = world.CreateObject("ProtectedMark")->AddComponent<EnvHitEff>();
    effects->effBulletHitZombieProtected = engine::Ref<EnvHitEff>(mark);
    engine::GameObject* trailObject = world.CreateObject("BulletTrail");
    auto* trail = trailObject->AddComponent<Eff_BulletTrail>();
    trail->trail = engine::Ref<engine::ParticleSystem>(trailObject->AddComponent<engine::ParticleSystem>());
    effects->effBulletTrail = engine::Ref<engine::Transform>(trailObject->transform());
    hud->gunConfigCur = Gun(10);
    bool hit = false;
    hud->FireDoneNormal(from, to, hit, GunType::Normal, false);
    EXPECT_EQ(mark->transform()->parent(), zombie.root->transform()) << "the mark shows on the zombie";
    EXPECT_TRUE(zombie.partsHit.empty());

    const Vector3 muzzle = gun->obFire->transform()->position();
    const size_t tracers = trail->trail->particleCount();
    hud->DrawBullwtDelay(muzzle + Vector3(0, 0, 1.7f), 0.1f);
    EXPECT_EQ(trail->trail->particleCount(), tracers);
    hud->DrawBullwtDelay(muzzle + Vector3(0, 0, 1.8f), 0.1f);
    EXPECT_EQ(trail->trail->particleCount(), tracers + 1);
}

TEST(MultiKillCash, IsComputedWideAndHeldAtItsCeiling)
{
    EXPECT_EQ(MainUIEvent::MultiKillCash(10, 3, 2, 1, false), 60);
    EXPECT_EQ(MainUIEvent::MultiKillCash(10, 3, 2, 1, true), 120);
    // 40000 doubled is 80000, not its low 16 bits (14464).
    EXPECT_EQ(MainUIEvent::MultiKillCash(4000, 2, 5, 1, true), 80000);
    EXPECT_EQ(MainUIEvent::MultiKillCash(60000, 60000, 5, 10, true), MainUIEvent::kMaxMultiKillCash);
}

TEST_F(ResolverTest, MultiKillsPayByTheirBiasAndCountQuadras)
{
    system->headShotPlusGold = 10;
    ControlResult::comboKillBonus = 0;
    BattleConfig row;
    row.biasReward = 2;
    battle->currBattle = &row;
    const int32_t quadraBefore = KAchievementManager::counters[14];
    hud->CheckMultiKill(1);
    EXPECT_EQ(ControlResult::comboKillBonus, 0); // one kill is no multi-kill
    hud->CheckMultiKill(3);
    const int32_t multi = 10 * 3 * system->biasMultiKill * 2;
    EXPECT_EQ(ControlResult::comboKillBonus, multi);
    hud->CheckMultiKill(8);
    battle->currBattle = nullptr;
    EXPECT_EQ(ControlResult::comboKillBonus, multi + 10 * 8 * system->biasMegaKill * 2);
    ControlResult::comboKillBonus = 0;
    ASSERT_FALSE(battle->totalReward.empty());
    EXPECT_EQ(KAchievementManager::counters[14] - quadraBefore, 2) << "the quadra-kill achievement counts 8 / 4";
    EXPECT_EQ(player->countMultiMegaKill, 2);
}

} // namespace
