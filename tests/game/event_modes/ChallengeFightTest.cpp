// The challenge screen's fight: what the player needs, the warnings, the battle start with the gun
// in its own look, and the worn skin given back by the results and by the pause menu's exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random/SystemRandom.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/battle/Gameplay.h"
#include "game/battle/PauseGameUI.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/profile/MisssionInfo.h"
#include "game/results/ControlResult.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlShop.h"
#include "game/ui/GuiManager.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// One challenge (id 41) for the MP5 (gun 1), whose first skin is a challenge skin in the shipped
// skin table; the stars asked are 1, 3, 5 and 7 by difficulty.
class ChallengeFightTest : public ::testing::Test
{
protected:
    // Prepares a fight on Hard that lacks only the gun: the MP5 wears skin 1 and the inventory is
    // empty. Tests then add the gun at the level they need, or call Fight.
    void SetUp() override
    {
        ConfigManager::instance().configChallengeMode()->LoadFromString(
            "ID\tgunid\tbattleid\tchallengeid\tstar_easy\tstar_normal\tstar_hard\tstar_nightmare\treward_easy\treward_"
            "normal\treward_hard\treward_nightmare\thealthbias_easy\thealthbias_normal\thealthbias_hard\thealthbias_"
            "nightmare\n41\t1\t1\t1\t1\t3\t5\t7\t2\t4\t6\t10\t100\t150\t220\t300");
        // The list and both indices are static, so leftovers of an earlier test are dropped before
        // Init_Screen_Skin fills the list again.
        GuiChallengeEvent::SkinRecordList.clear();
        GuiChallengeEvent::CurrentIndex = 0;
        GuiChallengeEvent::CurSkinIndex = 0;
        KSystem::currentSkinRecord = nullptr;
        screen = t.world.CreateObject("GuiChallengeEvent")->AddComponent<GuiChallengeEvent>();
        screen->Init_Screen_Skin();
        // The MP5 is looked up by name, so the selection does not depend on its place in the list.
        for (size_t i = 0; i < GuiChallengeEvent::SkinRecordList.size(); ++i)
            if (GuiChallengeEvent::SkinRecordList[i].picName == "MP5")
                GuiChallengeEvent::CurrentIndex = static_cast<int32_t>(i);
        t.system->curChallengeSelect = 41;
        t.system->curChallengeDiffSelect = ChallengeDif::Hard;
        t.system->userData.inventory.clear();
        t.system->userData.gunSkinData["MP5"] = SkinData(1, 1, {{1, 8}});
        // Two challenges are already played today, so a started fight must bring the counter to 3.
        t.system->playedChallengeModeCounterPerday = 2;
        // The screen manager builds the weapon shop when the warning leads to it.
        t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    }
    void TearDown() override
    {
        // The shipped challenges again, for the tests that play the real ones.
        ConfigManager::instance().configChallengeMode()->LoadFromAssetPath("Config/Map/ConfigChallengeMode");
        // The record pointer is static and would still be set when the next test begins.
        KSystem::currentSkinRecord = nullptr;
        t.system->missiontype = MissionType::Normal;
    }
    // The gun the weapon shop shows while it is open; 0 while it is closed.
    static int32_t ShopGun()
    {
        ControlShop* shop = ControlShop::Find();
        // Each link may be missing: no shop, a closed shop, no info panel or no item chosen. All
        // of them come out as 0, which no gun in these tests uses as its id.
        ControlInfoItemShop* info = shop && shop->IsShowing() ? shop->ctrInfoItemShop.Get() : nullptr;
        return info && info->itemConfig ? info->itemConfig->idItem : 0;
    }
    // 0 stands for the gun's own look and 1 for the challenge skin put on in SetUp.
    int32_t WornSkin() { return t.system->userData.gunSkinData["MP5"].CurrentIndex; }
    // Fights with the gun ready, as a player with the MP5 at level 5.
    void Fight()
    {
        // Level 5 is exactly what Hard asks for, so the fight is allowed.
        t.system->userData.inventory[1] = 5;
        screen->gameObject()->SetActive(true); // the screen is open again for each fight
        screen->OnBtnFightClick();
        // A failed assertion returns only from this helper and the calling test goes on, which is
        // why callers check the worn skin themselves.
        ASSERT_EQ(t.system->missiontype, MissionType::Challenge);
    }

    KSystemTestWorld t;
    GuiChallengeEvent* screen = nullptr;
};

} // namespace

TEST_F(ChallengeFightTest, TheSkinListHoldsTheChallengeSkinsAndADifficultyForEach)
{
    const auto& list = GuiChallengeEvent::SkinRecordList;
    ASSERT_FALSE(list.empty());
    for (const WeaponSkinRecord& skin : list)
        EXPECT_EQ(skin.inChallengeMode, 1) << skin.picName;
    // Gun rows in table order: the MP5 (row 1) before the M1911 (row 2).
    EXPECT_EQ(list[0].picName, "MP5");
    EXPECT_EQ(list[1].picName, "M1911");
    // The difficulties are read by the index of the skin, so there must be at least as many as
    // skins.
    EXPECT_GE(GuiChallengeEvent::Difficulty.size(), list.size());
    EXPECT_EQ(GuiChallengeEvent::GetGunID("MP5"), 1);
    EXPECT_EQ(GuiChallengeEvent::GetGunID("NoSuchGun"), -1);
}

TEST_F(ChallengeFightTest, TheFightNeedsTheGunAtTheStarsOfTheChosenDifficulty)
{
    // The results are 1 for ready, 2 for a gun not owned, 3 for a gun below the stars asked and 0
    // for an unknown challenge. Hard asks for 5 stars, so level 4 gives 3 and level 5 gives 1.
    struct Case
    {
        ChallengeDif difficulty;
        int32_t level; // 0: the gun is not owned
        int32_t result;
    };
    const Case cases[] = {
        {ChallengeDif::Hard, 0, 2},      {ChallengeDif::Easy, 0, 2},      {ChallengeDif::Hard, 4, 3},
        {ChallengeDif::Hard, 5, 1},      {ChallengeDif::Normal, 2, 3},    {ChallengeDif::Normal, 3, 1},
        {ChallengeDif::NightMare, 6, 3}, {ChallengeDif::NightMare, 7, 1}, {ChallengeDif::Easy, 1, 1},
    };
    for (const Case& c : cases) {
        t.system->curChallengeDiffSelect = c.difficulty;
        t.system->userData.inventory.clear();
        // A gun that is not owned has no inventory entry, so level 0 leaves the map empty instead
        // of storing a 0.
        if (c.level > 0)
            t.system->userData.inventory[1] = c.level;
        EXPECT_EQ(GuiChallengeEvent::PlayChallengeRequire(), c.result)
            << static_cast<int>(c.difficulty) << " level " << c.level;
    }
    // The last case left the gun owned and strong enough, so the 0 can come only from the unknown
    // id.
    t.system->curChallengeSelect = 999; // no such challenge
    EXPECT_EQ(GuiChallengeEvent::PlayChallengeRequire(), 0);
}

TEST_F(ChallengeFightTest, AFightThatCannotStartWarnsAndLeadsToTheWeaponShop)
{
    struct Case
    {
        int32_t level;
        int32_t text;
        const char* yes;
    };
    // The two cases are a missing gun and a gun one level short of the 5 that Hard asks for. Each
    // has its own text and button.
    for (const Case c : {Case{0, 5332, "WEAPON SHOP"}, Case{4, 5333, "UPGRADE"}}) {
        t.system->userData.inventory.clear();
        if (c.level > 0)
            t.system->userData.inventory[1] = c.level;
        // The case before has opened the shop on this same gun. Without closing it, the check
        // after the button would pass even if the button did nothing.
        if (ControlShop* shop = ControlShop::Find())
            shop->HideShop();
        ASSERT_EQ(ShopGun(), 0);
        screen->OnBtnFightClick();
        EXPECT_EQ(t.Box().shownTitle, "WARNING!"); // the box shows its titles upper-cased
        EXPECT_EQ(t.Box().shownCaption, KUtil::GetString(c.text));
        // A refused fight must leave no trace: the mission type stays normal and the skin stays
        // on.
        EXPECT_EQ(t.system->missiontype, MissionType::Normal);
        EXPECT_EQ(WornSkin(), 1);
        ASSERT_TRUE(t.Box().yes);
        t.Box().yes();
        EXPECT_EQ(ShopGun(), 1);
        EXPECT_FALSE(t.Box().isShowing);
    }
}

TEST_F(ChallengeFightTest, TheFightStartsTheBattleWithTheGunInItsOwnLook)
{
    // Empties the log first, so the event found below can only come from this fight.
    AnalyticsLog::Clear();
    Fight();
    // The skin is taken off for the battle, and CurSkinIndex keeps its number, 1, so that it can
    // be put back afterwards.
    EXPECT_EQ(WornSkin(), 0);
    EXPECT_EQ(GuiChallengeEvent::CurSkinIndex, 1);
    ASSERT_NE(KSystem::currentSkinRecord, nullptr);
    EXPECT_EQ(KSystem::currentSkinRecord->picName, "MP5");
    EXPECT_EQ(KSystem::currentSkinRecord->index, 1);
    EXPECT_EQ(t.system->playedChallengeModeCounterPerday, 3);
    EXPECT_EQ(t.system->gameNextState, GameState::GAME_STATE_LOADING_SENCE);
    const SentAnalyticsEvent* start = AnalyticsLog::Last("Challenge Battle Start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Param("challengeDifficulty"), "Hard");
    EXPECT_EQ(start->Param("challengeGun"), "MP5");
    EXPECT_EQ(start->Param("freeTurnRemain"), "-1");
    EXPECT_EQ(start->Param("playedCounterPerDay"), "3");
    EXPECT_EQ(start->Param("curGunPieces"), "8");
}

TEST_F(ChallengeFightTest, TheResultsGiveTheWornSkinBackWonOrLost)
{
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        // Puts the skin on again for each pass, so the lost battle does not depend on what the won
        // one gave back.
        t.system->userData.gunSkinData["MP5"].CurrentIndex = 1;
        Fight();
        ASSERT_EQ(WornSkin(), 0);
        t.system->isDataLoadOK = true;
        // Leaves a single mission under key 0, the one curMissionSelect points to, for the results
        // to work with.
        t.system->userData.dicMission().clear();
        t.system->userData.dicMission()[0] = MisssionInfo::FromBattle(1);
        t.system->curMissionSelect = 0;
        engine::SystemRandom random{1};
        // Scripts 64 draws of 99, so the results roll the same way on each run. The override ends
        // with the pass.
        random.Script(std::vector<double>(64, 99.0));
        engine::ScopedSystemRandomOverride randomOverride{random};
        engine::GameObject* battle = t.world.CreateObject("Gameplay");
        battle->AddComponent<Gameplay>();
        // The battle object and its outcome have to be in place before ShowMe, which works out the
        // results.
        t.system->IsWin(won);
        engine::GameObject* results = t.world.CreateObject("UIResult");
        results->AddComponent<ControlResult>()->ShowMe();
        EXPECT_EQ(WornSkin(), 1);
        // Both objects go at once, so the second pass does not meet the first one's results screen
        // or battle.
        engine::Component::DestroyImmediate(results);
        engine::Component::DestroyImmediate(battle);
    }
}

TEST_F(ChallengeFightTest, LeavingTheBattleFromThePauseMenuGivesTheWornSkinBack)
{
    Fight();
    ASSERT_EQ(WornSkin(), 0);
    PauseGameUI* pause = t.world.CreateObject("PauseGameUI")->AddComponent<PauseGameUI>();
    // Leaving this way skips the results screen, so Abandon has to give the skin back and clear
    // the record itself.
    pause->Abandon();
    EXPECT_EQ(WornSkin(), 1);
    EXPECT_EQ(KSystem::currentSkinRecord, nullptr);
}

TEST_F(ChallengeFightTest, RestoringWithoutASelectedSkinChangesNothing)
{
    Fight();
    // The list's size is one past its last entry, so no skin is selected. The worn skin is 0 after
    // Fight, and a restore that went ahead would show as 1.
    GuiChallengeEvent::CurrentIndex = static_cast<int32_t>(GuiChallengeEvent::SkinRecordList.size());
    GuiChallengeEvent::RestoreIndexInShop();
    EXPECT_EQ(WornSkin(), 0);
    // The other way to have no selection: index 0 is in range for a filled list but not for an
    // empty one.
    GuiChallengeEvent::SkinRecordList.clear();
    GuiChallengeEvent::CurrentIndex = 0;
    GuiChallengeEvent::RestoreIndexInShop();
    EXPECT_EQ(WornSkin(), 0);
}
