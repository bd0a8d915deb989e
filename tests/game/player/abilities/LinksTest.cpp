// The abilities and the gun reach the game's own progress counters, analytics senders, freeze
// times and the zombies' ability-effect holders.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/enemies/ZombieSbApEffControl.h"
#include "game/player/GunController.h"
#include "game/player/abilities/ProgressCounters.h"
#include "game/player/abilities/SkillProjectiles.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "tests/game/player/abilities/AbilityWorld.h"

namespace {

// The boards are static, so whatever one test leaves there is still there for the next. This
// empties the achievement and event boards too, which AbilityWorld::ClearBoards does not touch, so
// tests that read those must call this one.
void ClearBoards()
{
    QuestManager::counts.clear();
    QuestManager::properties.clear();
    DailyQuestManager::counts.clear();
    KAchievementManager::counters.clear();
    KAchievementManager::properties.clear();
    EventQuestManager::counts.clear();
}

// The hub's per-battle counters, and the A/B analytics service's own (its manager when the
// scene has one), by the names the progress counters report.
int32_t Sent(const std::string& service, const std::string& name)
{
    // Names are matched loosely: a service other than "dna" reads the hub, and a name other than
    // the aid kit's reads the grenade counter, so a misspelt name gives a wrong number instead of
    // a failure. Without a manager in the scene the "dna" side is 0.
    if (service == "dna") {
        const DeltaDNATrackingManager* dna = DeltaDNATrackingManager::Current();
        return !dna ? 0 : name == "UseAidKit" ? dna->aidKitUsed : dna->grenadeUsed;
    }
    return name == "AidKitUsed" ? TrackingManager::Hub().timesOfUsingAidKit : TrackingManager::Hub().timesOfUsingGrenade;
}

} // namespace

// Each row reports an amount of 3 under one name, then looks for that 3 on the board the row
// names.
TEST(ProgressCounters, EachNamedCounterFeedsItsBoardWithItsTypeNumber)
{
    enum Board
    {
        Quest,
        QuestProperty,
        Daily,
        Achievement,
        AchievementProperty,
        Event
    };
    struct Case
    {
        const char* name;
        Board board;
        int32_t type;
    };
    // A type number has a meaning only together with its board: 39 is both a quest property and a
    // daily task, 24 both a quest and an achievement, 16 both a daily task and an achievement
    // property. A new row needs both right.
    const Case cases[] = {
        {"KillingFree_ByGrenades", Quest, 21},
        {"KillZombieByDrumExplosed", Quest, 32},
        {"FreezeZombie", Quest, 33},
        {"UseAID", Quest, 50},
        {"LordOfWard", Quest, 24},
        {"Reload", Quest, 25},
        {"ChangeGun", Quest, 26},
        {"MultiKillCount", Quest, 41},
        {"KillZombieConcByGenerades", QuestProperty, 39},
        {"KillZombieConcByDrumExplosed", QuestProperty, 34},
        {"FreezeZombieConc", QuestProperty, 35},
        {"UseGrenade", Daily, 39},
        {"KillZombieNoHeadshot", Daily, 3},
        {"BurstZombie", Daily, 16},
        {"FreezeZombieDaily", Daily, 17},
        {"RestoreHealth", Daily, 40},
        {"GrenadesKillXXX", Achievement, 24},
        {"ShotBullet", Achievement, 10},
        {"CountQuadraKill", Achievement, 14},
        {"KillZBSeriesNoReload", AchievementProperty, 16},
        {"Multikill", Event, 5},
    };
    for (const Case& c : cases) {
        // Clearing for each row is what lets a list size of 1 mean that this row's name made
        // exactly one report.
        ClearBoards();
        EXPECT_TRUE(ProgressCounters::Count(c.name, 3)) << c.name;
        // Quests and daily tasks keep a list of reports, so size and last entry are checked. The
        // other boards are looked up by type number and hold just the amount.
        switch (c.board) {
        case Quest:
            ASSERT_EQ(QuestManager::counts.size(), 1u) << c.name;
            EXPECT_EQ(static_cast<int32_t>(QuestManager::counts.back().type), c.type) << c.name;
            EXPECT_EQ(QuestManager::counts.back().idObject, -1) << c.name;
            EXPECT_EQ(QuestManager::counts.back().counter, 3) << c.name;
            break;
        case QuestProperty:
            EXPECT_EQ(QuestManager::properties[c.type], 3) << c.name;
            // A property must not also leave an ordinary quest count behind.
            EXPECT_TRUE(QuestManager::counts.empty()) << c.name;
            break;
        case Daily:
            ASSERT_EQ(DailyQuestManager::counts.size(), 1u) << c.name;
            EXPECT_EQ(DailyQuestManager::counts.back().questType, c.type) << c.name;
            EXPECT_EQ(DailyQuestManager::counts.back().value, 3) << c.name;
            break;
        case Achievement:
            EXPECT_EQ(KAchievementManager::counters[c.type], 3) << c.name;
            break;
        case AchievementProperty:
            EXPECT_EQ(KAchievementManager::properties[c.type], 3) << c.name;
            break;
        case Event:
            EXPECT_EQ(EventQuestManager::counts[static_cast<EventQuestType>(c.type)], 3) << c.name;
            break;
        }
    }
    ClearBoards();
    // An unknown name is refused through the return value and writes to neither list.
    EXPECT_FALSE(ProgressCounters::Count("NoSuchCounter", 1));
    EXPECT_TRUE(QuestManager::counts.empty() && DailyQuestManager::counts.empty());

    // A property keeps the best value it was given.
    ProgressCounters::Count("FreezeZombieConc", 5);
    ProgressCounters::Count("FreezeZombieConc", 2);
    // 5 followed by 2 stays 5: a sum would give 7 and a plain overwrite 2.
    EXPECT_EQ(QuestManager::properties[35], 5);
}

TEST(ProgressCounters, AGrenadeBlastFeedsTheGameCountersOnceAndAnAidKitIsReported)
{
    AbilityWorld world;
    // The world's constructor has cleared only the quest and daily boards. The achievement counter
    // read below must start from zero as well.
    ClearBoards();
    // With no manager, Sent would give 0 both before and after, and the aid kit check at the end
    // could not see a rise of one.
    world.system->deltaDNATrackingManager = world.tw.world().CreateObject("DeltaDNA")->AddComponent<DeltaDNATrackingManager>();
    ZombieWalk* z = world.ZombieAt(1.0f, 0.0f);
    ASSERT_TRUE(z);
    // An area of 5 around a blast at the origin takes in the zombie, which stands 1 unit away.
    world.player->spAbFire->fireSpABConfig(AbilityWorld::Stats(1, 5));
    world.player->UseFireSpAbForGrenades({0.0f, 0.0f, 0.0f});

    // One blast reaching one zombie leaves a single quest count, for type 21, while the same blast
    // also sets property 39 and achievement 24.
    ASSERT_EQ(QuestManager::counts.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(QuestManager::counts[0].type), 21);
    EXPECT_EQ(QuestManager::counts[0].counter, 1) << "one zombie reached";
    EXPECT_EQ(QuestManager::properties[39], 1);
    EXPECT_EQ(KAchievementManager::counters[24], 1);
    // The daily entries are read by position, so the order of reports matters: the grenade's use
    // (39) comes first, then the kill without a headshot (3).
    ASSERT_EQ(DailyQuestManager::counts.size(), 2u);
    EXPECT_EQ(DailyQuestManager::counts[0].questType, 39);
    EXPECT_EQ(DailyQuestManager::counts[1].questType, 3);

    // The same ability from the fire button afterwards counts nothing for grenades.
    world.player->UseSpAb(world.player->spAbFire.get(), {0.0f, 0.0f, 0.0f});
    // The list still holds the blast's entry, so a size of 1 means the second use added nothing.
    // What the grenade throw hooks onto the shared ability must not stay there for later uses.
    EXPECT_EQ(QuestManager::counts.size(), 1u);

    // ClearBoards does not reset the analytics counters, so the test remembers their values and
    // checks the difference.
    const int32_t aidBefore = Sent("analytics", "AidKitUsed");
    const int32_t dnaBefore = Sent("dna", "UseAidKit");
    world.system->aidKitCount(1);
    // One point below full health gives the aid kit something to restore.
    world.player->curHP(world.player->maxHP() - 1);
    world.player->UseAidKid(nullptr, nullptr);
    EXPECT_EQ(Sent("analytics", "AidKitUsed"), aidBefore + 1);
    EXPECT_EQ(Sent("dna", "UseAidKit"), dnaBefore + 1);
    ClearBoards();
}

// The three throws change one condition at a time: idle hands without a grenade, a grenade with
// reloading hands, then both conditions met.
TEST(Grenade, TheThrowIsReportedOnlyWhenTheHandsTakeIt)
{
    AbilityWorld world;
    engine::GameObject* gunObject = world.tw.world().CreateObject("Gun", world.player->transform());
    GunController* gun = gunObject->AddComponent<GunController>();
    gun->enabled(false);
    world.player->gun = gun;
    const int32_t before = Sent("analytics", "GrenadeUsed");

    world.system->grenadesCount(0);
    gun->handStatus = TwoHandStatus::Idle;
    world.player->ThrowGrenades(nullptr);
    EXPECT_EQ(Sent("analytics", "GrenadeUsed"), before) << "no grenade left: nothing was thrown";

    world.system->grenadesCount(1);
    gun->handStatus = TwoHandStatus::Reloading;
    world.player->ThrowGrenades(nullptr);
    EXPECT_EQ(Sent("analytics", "GrenadeUsed"), before) << "busy hands refuse the throw";

    gun->handStatus = TwoHandStatus::Idle;
    world.player->ThrowGrenades(nullptr);
    // The report belongs to the accepted throw, when the hands start to lower the gun. The grenade
    // itself is released by OnThrowingGrenades, which this test never calls.
    EXPECT_EQ(gun->handStatus, TwoHandStatus::TakeGunDownThrowGrenades);
    EXPECT_EQ(Sent("analytics", "GrenadeUsed"), before + 1);
}

// The time is a sum: 0 with neither bonus, 2 with the skin alone, 2 + 2 = 4 with the glove, and 2
// again in a challenge.
TEST(ProgressCounters, TheFreezeTimeAddsTheWornSkinAndTheGloveOutsideChallenges)
{
    AbilityWorld world;
    constexpr int32_t kP90 = 4; // its skin 3 freezes for 2 s; glove 2 adds 2 s
    // The worn skin is stored under the gun's name while FreezeTime takes the gun's number, so
    // "P90" and kP90 must mean the same gun.
    world.system->userData.gunSkinData["P90"].CurrentIndex = 0;
    world.system->userData.curHandSkin = 0;
    EXPECT_EQ(ProgressCounters::FreezeTime(kP90), 0);
    world.system->userData.gunSkinData["P90"].CurrentIndex = 3;
    EXPECT_EQ(ProgressCounters::FreezeTime(kP90), 2);
    world.system->userData.curHandSkin = 2;
    EXPECT_EQ(ProgressCounters::FreezeTime(kP90), 4);
    world.system->missiontype = MissionType::Challenge;
    EXPECT_EQ(ProgressCounters::FreezeTime(kP90), 2) << "no glove bonus in a challenge";
}

TEST(EffectSkillOnPart, AZombieStruckByAnAbilityShowsItOnItsPartHolders)
{
    AbilityWorld world;
    ZombieWalk* z = world.ZombieAt(1.0f, 0.0f);
    ASSERT_TRUE(z);
    ZombieSbApEffControl* effects = z->zombieSbApEffControl.Get();
    ASSERT_TRUE(effects) << "the zombie template carries the ability-effect holder";
    // The holder list is emptied and built again here, so the search below finds what Setup
    // provides. That search passes true to include inactive objects.
    effects->holders.clear();
    effects->Setup();
    std::vector<EffectSkillOnPart*> holders = z->gameObject()->GetComponentsInChildren<EffectSkillOnPart>(true);
    ASSERT_FALSE(holders.empty()) << "the holders went on the body-part bones";

    SpAbLightning& light = *world.player->spAbLight.get();
    light.fireSpABConfig(AbilityWorld::Stats(1, 30, 1));
    world.player->UseSpAb(&light);
    // The count is exact because the test places a single zombie within the area of 30.
    ASSERT_EQ(light.zombiesAffected.size(), 1u);
    EXPECT_TRUE(effects->IsUpdateSpab) << "the zombie's own controller runs the lasting effect";
    int shown = 0;
    for (EffectSkillOnPart* holder : holders)
        if (holder->dicGOEff.contains(Skill_Type::Lightning))
            ++shown;
    // Comparing with the number of holders found keeps the test independent of how many parts the
    // template has. The earlier check that the list is not empty stops 0 == 0 from passing.
    EXPECT_EQ(shown, static_cast<int>(holders.size())) << "lightning shows on every part";
}
