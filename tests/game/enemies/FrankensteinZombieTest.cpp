// A boss-challenge battle of the shipped event: the pool's zombies take the event's zombie rows
// and its Frankenstein look, and each kill books its boss score.
#include <gtest/gtest.h>

#include "engine/mesh/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/Gameplay.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigLazyEventBossChallengeBiasHealth.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigZombie.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/events/EventZombieDress.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "tests/game/enemies/ZombieBattleWorld.h"

namespace {

// Plays boss-challenge battles from spawn to kill and checks the event's look, its zombie rows and
// its score. SetUp turns the event on through static switches and gives the battle a bundle that
// finds nothing; a test then spawns a zombie by its row id, waits until it lives, kills it and
// adds up the score from the battle's rewards. TearDown has to turn the switches off again, since
// they outlive the fixture. The last test only reads the event's tables and steps no battle.
struct NoAssets : engine::IResourceProvider
{
    std::optional<std::string> Find(std::string_view) override { return std::nullopt; }
};

// The shipped boss challenge switched on, valid by the server and with its bundle in use.
class FrankensteinZombieTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EventStatics::EVENT_BOSS_CHALLENGE = true;
        EventServerWindow::isSpecEventValid = true;
        // An end this far off keeps the event running whatever the clock says.
        EventServerWindow::endSpecEvent = engine::DateTime::FromCivil(9000, 1, 1);
        // The battle needs a bundle that is not null; this one answers each lookup with nullopt.
        battle.system->eventBundle = std::make_shared<NoAssets>();
        battle.system->missiontype = MissionType::Frankenstein;
        flow = battle.flow;
        // Fills frankensteinskindata, the table that says which zombie ids have a look.
        EventZombieDress::LoadFrankensteinSkinData();
    }
    void TearDown() override
    {
        EventStatics::EVENT_BOSS_CHALLENGE = false;
        EventServerWindow::isSpecEventValid = false;
        battle.system->missiontype = MissionType::Normal;
    }
    // Adds up the FrankScore rows and skips other gifts, so it holds whether kills add rows or
    // raise one; with no such row it is 0.
    int32_t BossScore() const
    {
        int32_t sum = 0;
        for (const ConfigLuckyMissionGiftRecord& row : flow->totalReward)
            if (row.typeGift == eTypeLuckyGift::FrankScore)
                sum += row.number;
        return sum;
    }
    // Counts the matching direct children of the head point instead of stopping at the first, so
    // that a doubled head shows as 2. A zombie without equipment or head point gives 0.
    static int HeadsOn(const ZombieBase& z)
    {
        engine::Transform* point = z.zombieEquipment ? z.zombieEquipment->Head.Get() : nullptr;
        int heads = 0;
        for (int i = 0; point && i < point->childCount(); ++i)
            heads += point->GetChild(i)->gameObject()->name() == EventZombieDress::kFrankensteinHeadName;
        return heads;
    }
    // The damage is far above the hit points used here, and the 180 frames, 6 s, leave time for
    // the death and the removal to finish before the caller looks at the score or spawns again.
    void Kill(ZombieWalk* z)
    {
        z->BeHit(100000, ZombiePart::Head, z->transform()->position(), {0, 0, 1}, false, false, false, false);
        battle.Step(30 * 6);
    }

    ZombieBattleWorld battle;
    // Borrowed from battle in SetUp; battle owns it.
    Gameplay* flow = nullptr;
};

} // namespace

TEST_F(FrankensteinZombieTest, ADressedZombieWearsTheHeadAndBodyOfTheEventAndScoresOnePoint)
{
    // Without a look for id 6, the checks below would have nothing to test.
    ASSERT_EQ(EventZombieDress::frankensteinskindata.count(6), 1u);
    ZombieWalk* z = battle.Spawn(0, 6);
    ASSERT_NE(z, nullptr);
    ASSERT_TRUE(battle.StepUntilLiving(z));
    // The event's own row of the zombie.
    EXPECT_EQ(z->zombieConfig.name, "Frankenstein");
    EXPECT_EQ(z->totalHP, 220);
    // The flag is set when a zombie draws an item of the equipment event; here that draw must not
    // happen.
    EXPECT_FALSE(z->isInitPumpkin);

    // Also guards the next line, which goes through the equipment and head pointers without a
    // check.
    ASSERT_EQ(HeadsOn(*z), 1);
    engine::Transform* head = z->zombieEquipment->Head->Find(EventZombieDress::kFrankensteinHeadName);
    engine::Transform* shown = head->GetChild(0);
    ASSERT_NE(shown, nullptr);
    const auto* filter = shown->gameObject()->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->mesh);
    EXPECT_EQ(filter->mesh->name, "Frank_Head");
    EXPECT_FLOAT_EQ(shown->localPosition().y, 0.05f);
    // Counted because the checks inside the loop would pass unseen if no child had a skinned
    // renderer.
    int bodies = 0;
    for (int i = 0; i < z->transform()->childCount(); ++i)
        if (auto* part = z->transform()->GetChild(i)->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()) {
            ++bodies;
            ASSERT_TRUE(part->sharedMesh);
            EXPECT_EQ(part->sharedMesh->name, "Frank_Body");
            // A skinned mesh follows the skeleton through its bones, so the swapped body must
            // still have them.
            EXPECT_FALSE(part->bones.empty());
        }
    EXPECT_GT(bodies, 0);

    // The battle keeps no more bodies in the scene, so this one goes back to the pool.
    flow->total_corpses = 6;
    Kill(z);
    EXPECT_EQ(BossScore(), 1);
    // The pooled object comes back with one head, not a second one.
    ZombieWalk* again = battle.Spawn(1, 6);
    // Only if the pool hands out the same object does the head count below say anything about
    // reuse.
    ASSERT_EQ(again, z);
    ASSERT_TRUE(battle.StepUntilLiving(again));
    EXPECT_EQ(HeadsOn(*again), 1);
}

TEST_F(FrankensteinZombieTest, TheGiantScoresTenAndAZombieWithoutALookStaysAsItIs)
{
    ZombieWalk* giant = battle.Spawn(0, 32609);
    ASSERT_TRUE(battle.StepUntilLiving(giant));
    EXPECT_EQ(HeadsOn(*giant), 1);
    Kill(giant);
    // One giant in a fresh battle gives the whole 10.
    EXPECT_EQ(BossScore(), 10);

    ZombieWalk* plain = battle.Spawn(1, 1);
    ASSERT_TRUE(battle.StepUntilLiving(plain));
    EXPECT_EQ(HeadsOn(*plain), 0);
    for (int i = 0; i < plain->transform()->childCount(); ++i) {
        auto* part = plain->transform()->GetChild(i)->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
        // Children without a skinned renderer, or without a mesh, have nothing to compare.
        if (part && part->sharedMesh) {
            EXPECT_NE(part->sharedMesh->name, "Frank_Body");
        }
    }
    Kill(plain);
    // 10 from the giant plus 1: a zombie without the look still scores.
    EXPECT_EQ(BossScore(), 11);

    // Outside a valid event the boss score is not counted.
    EventServerWindow::isSpecEventValid = false;
    // Spawned from the same row 1 that has just scored, so the event's validity is what differs.
    ZombieWalk* late = battle.Spawn(0, 1);
    ASSERT_TRUE(battle.StepUntilLiving(late));
    Kill(late);
    EXPECT_EQ(BossScore(), 11);
}

TEST_F(FrankensteinZombieTest, TheShippedBossBattlesHaveTheirWavesZombiesAndAHealthBiasForEveryGun)
{
    ConfigBattle* battles = LazyEventController::configBattleFrankenstein();
    ConfigMission* waves = LazyEventController::configMissionFrankenstein();
    ConfigZombie* zombies = LazyEventController::configZombieFrankenstein();
    ASSERT_TRUE(battles && waves && zombies);
    ASSERT_FALSE(battles->Records().empty());
    for (const BattleConfig& row : battles->Records()) {
        // A battle whose mission has no waves would have nothing to spawn.
        const ConfigMission::Rows* set = waves->GetConfigByMission(row.missionID);
        ASSERT_TRUE(set && !set->empty()) << row.battleInfoID;
        // Looked up in the event's own zombie table, not the common one.
        for (const ConfigMissionRecord* wave : *set)
            EXPECT_NE(zombies->GetZombieRecord(wave->IDZombie), nullptr) << wave->IDZombie;
        // Going one battle back and one forward must return to the start. This covers the first
        // row too, so whatever comes before it must lead back to it.
        EXPECT_EQ(LazyEventController::GetNextBattleFrankenstein(
                      LazyEventController::GetPreBattleFrankenstein(row.battleInfoID)),
                  row.battleInfoID);
    }
    const ConfigLazyEventBossChallengeBiasHealth* bias = LazyEventController::configBattleFrankensteinBiasHealth();
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    ASSERT_TRUE(bias && guns);
    // Walks the common weapon table, so a gun added there without a health bias row fails here by
    // its picName.
    for (const ItemConfig& gun : guns->Records())
        EXPECT_NE(bias->GetConfigById(gun.idItem), nullptr) << gun.picName;
    EXPECT_GT(LazyEventController::GetMaxRankRewardFrankensteinReward(), 0);
}
