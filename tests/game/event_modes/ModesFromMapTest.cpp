// Gun trials and challenge mode as a player meets them on the booted world map: the trial offered
// on the map and fought with the trial gun until its day is over, the challenge screen opened,
// a skin chosen and fought for, and the pieces popup of the skin the battle completed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/device/DeviceSettings.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/battle/ChallengeChecker.h"
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KDefine.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/enemies/preview/UiZombie3D.h"
#include "game/enemies/preview/UiZombie3DController.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/event_modes/GuiChallengePopupEvent.h"
#include "game/event_modes/GuiChallengeSkinItem.h"
#include "game/events/GunTrainManager.h"
#include "game/map/Challenge.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/player/PlayerController.h"
#include "game/profile/Guns.h"
#include "game/results/ControlResult.h"
#include "game/shop/ControlShop.h"
#include "game/tutorial/AutoPlay.h"
#include "tests/game/map/MapBoot.h"

namespace {

// The shipped campaign trigger table opens its first trial for campaign indexes 5 to 12, with gun
// 10 (AK47), whose trial battles are rows 1 and 2 of the gun-trial battle table.
constexpr int32_t kTrialGun = 10;

class ModesFromMapTest : public MapBoot
{
protected:
    void TearDown() override
    {
        KSystem::currentSkinRecord = nullptr;
        GuiChallengeEvent::CurrentIndex = savedChallengeIndex_;
        if (savedDevice_)
            engine::Device::Current() = *savedDevice_;
    }

    // The screen's size for the rest of the case (TearDown puts the device back).
    void ScreenOf(int width, int height)
    {
        engine::DeviceSettings& device = engine::Device::Current();
        if (!savedDevice_)
            savedDevice_ = device;
        device.screenWidth = width;
        device.screenHeight = height;
    }

    // The world map of a player the challenge mode is open to, its challenge point tapped: the
    // mode's question stands, its yes to be answered.
    void AskForTheChallenge()
    {
        BootToMap();
        ControlMap2D* map = gui->bigMap.Get();
        ASSERT_NE(map, nullptr);
        system->userData.abTestingInfo["ChallengeMode"] = "on";
        system->userData.level = std::max(system->userData.level, KDefine::LEVEL_UNLOCK_CHALLENGE_MODE);
        CreateMissingChallengeMission(*system);
        map->OpenChallenge();
        KMessageBox* box = KMessageBox::instance();
        ASSERT_TRUE(box->isShowing && box->YesAction);
    }

    ControlPointMap2D* TrialPoint(ControlMap2D& map)
    {
        for (const engine::Ref<engine::GameObject>& go : map.listGoIconMission)
            if (auto* point = go ? go->GetComponent<ControlPointMap2D>() : nullptr;
                point && point->missiontype == MissionType::Trial && point->gameObject()->activeInHierarchy())
                return point;
        return nullptr;
    }

    // The challenge screen opened on a screen of that size with the cell `chosen` picked before:
    // the list's window stands on the screen and the chosen cell stands whole inside it.
    void ExpectTheChosenSkinInTheWindow(int width, int height, int32_t chosen)
    {
        ScreenOf(width, height);
        GuiChallengeEvent::CurrentIndex = chosen;
        ASSERT_NO_FATAL_FAILURE(AskForTheChallenge());
        KMessageBox::instance()->YesAction();
        Step(3);
        GuiChallengeEvent* screen = GuiChallengeEvent::Existing();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
        const engine::UIPanel* window = screen->SelectSkin_Panel.Get();
        ASSERT_NE(window, nullptr);
        const engine::UICamera* camera = engine::UICamera::ForObject(window->gameObject());
        ASSERT_NE(camera, nullptr);
        const float left = window->worldCorners()[0].x, right = window->worldCorners()[2].x;
        EXPECT_GE(left, camera->worldCorners()[0].x) << "the window stands on the screen";
        EXPECT_LE(right, camera->worldCorners()[2].x);
        const std::vector<GuiChallengeSkinItem*> cells = screen->Cells();
        ASSERT_GT(cells.size(), static_cast<size_t>(chosen));
        GuiChallengeSkinItem* cell = cells[static_cast<size_t>(chosen)];
        const auto* collider = cell->gameObject()->GetComponent<engine::UIBoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_GE(cell->transform()->TransformPoint(collider->center - collider->size * 0.5f).x, left - 0.5f);
        EXPECT_LE(cell->transform()->TransformPoint(collider->center + collider->size * 0.5f).x, right + 0.5f);
    }

    std::optional<engine::DeviceSettings> savedDevice_;
    int32_t savedChallengeIndex_ = GuiChallengeEvent::CurrentIndex;

    bool WaitForBattle()
    {
        return StepUntil([&] { return system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE; }, 1500);
    }

    // Battle frames as the player plays them: the new-zombie preview closed with its OK, the
    // loading's touch-to-play touched and a cut scene skipped, until the condition holds.
    template <typename F> bool PlayUntil(F condition, int limit)
    {
        for (int i = 0; i < limit && !condition(); ++i) {
            UiZombie3DController* preview = UiZombie3DController::Current();
            if (UiZombie3D* screen = preview ? preview->uiZombie3D.Get() : nullptr;
                screen && screen->gameObject()->activeInHierarchy())
                screen->OnBtnOKClick();
            if (LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr)
                if (engine::GameObject* touch = loading->touchToPlay.Get(); touch && touch->activeInHierarchy())
                    if (!engine::UICamera::Tap(touch))
                        loading->OnTouchToPlay();
            if (CutSceneManager::isPlayingCutScene)
                if (CutSceneUIEvent* cut = engine::FindObjectOfType<CutSceneUIEvent>(false))
                    cut->SkipCutScene();
            Step();
        }
        return condition();
    }

    bool BackToMap()
    {
        system->SwitchState(GameState::GAME_STATE_LOADING_MAP);
        LoadingManager* loading = LoadingManager::instance();
        if (!StepUntil([&] { return system->gameCurState() == GameState::GAME_STATE_LOADING_MAP; }))
            return false;
        return StepUntil([&] {
            return system->gameCurState() == GameState::GAME_STATE_MAP && !loading->currentLoading &&
                   loading->IsFinished();
        });
    }

    engine::ManualClockSource clock{engine::DateTime::FromCivil(2026, 5, 10, 15, 0, 0)};
    engine::ScopedClockSource clockOverride{clock};
};

GuiChallengeSkinItem* CellOf(GuiChallengeEvent& screen, const std::string& picName, int32_t index)
{
    for (GuiChallengeSkinItem* cell : screen.Cells())
        if (cell->SkinRecord.picName == picName && cell->SkinRecord.index == index)
            return cell;
    return nullptr;
}

} // namespace

TEST_F(ModesFromMapTest, ACampaignTrialIsFoughtWithTheTrialGunInBothSlotsAndGoesAtTheNextDay)
{
    BootToMap();
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    UserData& data = system->userData;
    data.MissionTrialId = 0;
    data.HaveTrialMissionInDay = 0;
    data.GunTrialSkin = 0;
    data.MissionTriggerTrial.clear();
    data.inventory.erase(kTrialGun);
    data.equipedItems[DataPlayerDefault::Default_SlotEqui1] = 1;
    data.equipedItems[DataPlayerDefault::Default_SlotEqui2] = 2;
    data.curIndexMission = 5;

    // The map's refresh fires the campaign trigger and places the trial point.
    map->Refresh();
    ASSERT_TRUE(data.MissionTrialId == 1 || data.MissionTrialId == 2) << data.MissionTrialId;
    EXPECT_EQ(data.HaveTrialMissionInDay, 1);
    EXPECT_EQ(data.MissionTriggerTrial, std::vector<int32_t>{5});
    EXPECT_EQ(data.DateTriggerMission, engine::Clock::Now().Ticks());
    EXPECT_FALSE(data.FirstTimeGunTrial);
    const int32_t trial = data.MissionTrialId;

    // Once offered, no trigger makes a second trial that day, nor does the same range fire again.
    map->Refresh();
    GunTrainManager::instance()->CheckCreateMissionByGunSaleOff(11);
    EXPECT_EQ(data.MissionTrialId, trial);
    EXPECT_EQ(data.MissionTriggerTrial.size(), 1u);

    // The player taps the trial point and starts it from the panel, straight into the battle.
    ControlPointMap2D* point = TrialPoint(*map);
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(point->gameObject()));
    ASSERT_EQ(system->missiontype, MissionType::Trial);
    ControlMission* panel = map->controlMission();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(panel->btnStart->gameObject()));
    ASSERT_TRUE(WaitForBattle());
    ASSERT_NE(Gameplay::Find(), nullptr);
    for (int32_t slot : {DataPlayerDefault::Default_SlotEqui1, DataPlayerDefault::Default_SlotEqui2}) {
        const UpgradeWeaponRecord* gun = GetCurEquipedGun(*system, slot);
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->idItem, kTrialGun) << "slot " << slot;
    }
    // An empty slot fires the default gun at level 1.
    const UpgradeWeaponRecord* fallback = GunTrainManager::GetCurEquipedGun(99, kTrialGun, 0);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->idItem, 1);
    EXPECT_EQ(fallback->level, 1);

    // Leaving the battle keeps the day's trial; the first map show of the next day removes it.
    ASSERT_TRUE(BackToMap());
    data.MissionTrialId = trial;
    map->Show();
    EXPECT_EQ(data.MissionTrialId, trial);
    clock.Advance(engine::TimeSpan::FromHours(10));
    map->Show();
    EXPECT_EQ(data.MissionTrialId, 0);
    EXPECT_EQ(data.HaveTrialMissionInDay, 0);
    EXPECT_EQ(data.DateTriggerMission, 0);
}

// On a 4:3 tablet the screen's first frame narrows the skin list's window after the list was placed
// in the wider one: the list is placed again, its first cell whole inside the window.
TEST_F(ModesFromMapTest, OnATabletTheChallengeListFirstOpenedStartsWholeInItsWindow)
{
    ScreenOf(1024, 768);
    ASSERT_NO_FATAL_FAILURE(AskForTheChallenge());
    KMessageBox* box = KMessageBox::instance();
    // The player's tap on the question's OK comes in a frame's update, as a tap does.
    struct TapInAFrame : engine::Component
    {
        std::function<void()> tap;
        void FrameUpdate() override
        {
            if (auto once = std::exchange(tap, nullptr))
                once();
        }
    };
    system->gameObject()->AddComponent<TapInAFrame>()->tap = box->YesAction;
    Step(3);
    GuiChallengeEvent* screen = GuiChallengeEvent::Existing();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
    const std::vector<GuiChallengeSkinItem*> cells = screen->Cells();
    ASSERT_FALSE(cells.empty());
    const engine::UIPanel* window = screen->SelectSkin_Panel.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->baseClipRegion.z, 1100.0f * 0.82f) << "the tablet's narrower window";
    const float left = window->worldCorners()[0].x;
    float first = 1e9f;
    for (GuiChallengeSkinItem* cell : cells)
        if (const auto* box = cell->gameObject()->GetComponent<engine::UIBoxCollider>())
            first = std::min(first, cell->transform()->TransformPoint(box->center - box->size * 0.5f).x);
    ASSERT_LT(first, 1e9f);
    EXPECT_GE(first, left - 0.5f) << "the first cell starts inside the window";
}

// A skin chosen further down the list is brought into the list's window when the screen opens
// again: the list scrolls under a window that stays where it stands, on a tablet as on a phone.
TEST_F(ModesFromMapTest, OnATabletTheChallengeListOpensWithTheChosenSkinWholeInItsWindow)
{
    ExpectTheChosenSkinInTheWindow(1024, 768, 2); // the first cell the list scrolls for on 4:3
}

TEST_F(ModesFromMapTest, OnAPhoneTheChallengeListOpensWithTheChosenSkinWholeInItsWindow)
{
    ExpectTheChosenSkinInTheWindow(1280, 720, 3);
}

// The mode's screen for a player the mode is closed to: below its rank it tells the rank, and a
// player of the group without the mode (every new player's by default) is not told to level up.
TEST_F(ModesFromMapTest, TheChallengeScreenClosedToThePlayerSaysWhy)
{
    BootToMap();
    UserData& data = system->userData;
    struct Restore
    {
        int rank = KDefine::LEVEL_UNLOCK_CHALLENGE_MODE;
        ~Restore() { KDefine::LEVEL_UNLOCK_CHALLENGE_MODE = rank; }
    } restore;
    KDefine::LEVEL_UNLOCK_CHALLENGE_MODE = 12;
    struct Case
    {
        const char* group;
        int rank;
        const char* line1;
        const char* line2;
    } cases[] = {
        {"on", 11, "Unlocks at rank 12", "Level up to unlock this mode."},
        {"off", 14, "COMING SOON", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        data.abTestingInfo["ChallengeMode"] = c.group;
        data.level = c.rank;
        // The map's way in; without a connection it says so first.
        ControlMap2D* map = gui->bigMap.Get();
        ASSERT_NE(map, nullptr);
        map->OpenChallenge();
        if (KMessageBox* box = KMessageBox::instance(); box->isShowing && box->YesAction)
            box->YesAction();
        Step(2);
        GuiChallengeEvent* screen = GuiChallengeEvent::Existing();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->Screen_UnlockInfo->activeSelf());
        EXPECT_EQ(screen->UnlockInfo1->text(), c.line1);
        EXPECT_EQ(screen->UnlockInfo2->text(), c.line2);
        screen->Hide();
        Step(2);
    }
}

TEST_F(ModesFromMapTest, AChallengeWonFromItsScreenCompletesTheChosenSkin)
{
    BootToMap();
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    UserData& data = system->userData;
    // A player of the challenge group, at the mode's rank.
    data.abTestingInfo["ChallengeMode"] = "on";
    data.level = std::max(data.level, KDefine::LEVEL_UNLOCK_CHALLENGE_MODE);
    // The guns' challenges, as the first map show of such a player hands them out.
    CreateMissingChallengeMission(*system);
    data.challengeMode_missions[2] = 4;
    data.inventory[2] = 3;
    const WeaponSkinRecord* skin = ConfigManager::instance().configItemSkin()->FindSkinRecord("M1911", 1);
    ASSERT_NE(skin, nullptr);
    ASSERT_GT(skin->numOfPart, 2);
    // Two pieces short. The M1911's challenge 4 asks for 40 kills of any zombie and pays 2 pieces
    // on Easy.
    data.gunSkinData["M1911"] = SkinData(2, 0, {{1, skin->numOfPart - 2}});

    // The map's challenge point opens the screen on its skin list; without a connection it says
    // so first, and its OK opens the screen on the pictures at hand.
    map->OpenChallenge();
    KMessageBox* box = KMessageBox::instance();
    ASSERT_TRUE(box->isShowing);
    ASSERT_TRUE(box->YesAction);
    box->YesAction();
    GuiChallengeEvent* screen = GuiChallengeEvent::Existing();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_CHALLENGE);
    EXPECT_TRUE(screen->Screen_SelectSkin->activeSelf());
    EXPECT_FALSE(screen->Screen_UnlockInfo->activeSelf());
    GuiChallengeSkinItem* cell = CellOf(*screen, "M1911", 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->SkinInfo->text(), std::to_string(skin->numOfPart - 2) + "/" + std::to_string(skin->numOfPart));

    // The player picks the M1911's skin, accepts it and fights it on Easy.
    Step(2);
    ASSERT_TRUE(engine::UICamera::Tap(cell->gameObject()));
    EXPECT_EQ(GuiChallengeEvent::CurrentIndex, cell->Index);
    ASSERT_TRUE(screen->BtnAccept->isEnabled());
    ASSERT_TRUE(engine::UICamera::Tap(screen->BtnAccept->gameObject()));
    ASSERT_TRUE(screen->Screen_SelectDifficulty->activeSelf());
    // The pieces Easy pays read "2 x" with the piece's picture after the words (the words once
    // stood alone).
    Step(2);
    EXPECT_EQ(screen->PieceReward->text(), "2 x");
    const engine::Transform* piece = screen->transform()->Find("SelectDifficulty/Group2/PieceIcon");
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(piece->gameObject()->activeInHierarchy());
    const engine::UISprite* pieceSprite = piece->gameObject()->GetComponent<engine::UISprite>();
    EXPECT_EQ(pieceSprite->spriteName(), "icon_piece");
    const engine::UICorners words = screen->PieceReward->worldCorners();
    const float wordsEnd = (words[0].x + words[2].x) / 2.0f +
                           screen->PieceReward->printedSize().x / 2.0f * screen->PieceReward->transform()->lossyScale().x;
    EXPECT_GE(pieceSprite->worldCorners()[0].x, wordsEnd);
    EXPECT_EQ(system->curChallengeSelect, data.challengeMode_missions[2]);
    ASSERT_NE(GetCurChallenge(*system), nullptr);
    EXPECT_EQ(system->curChallengeDiffSelect, ChallengeDif::Easy);
    // The skin's details open over the difficulties, not in the weapon shop, and their X shuts them.
    engine::GameObject* details = screen->SelectDifficulty_SkinDetail.Get();
    ASSERT_NE(details, nullptr);
    ASSERT_FALSE(details->activeSelf());
    ASSERT_TRUE(engine::UICamera::Tap(
        screen->transform()->Find("SelectDifficulty/Group2/BtnSkinDetail")->gameObject()));
    ASSERT_TRUE(details->activeInHierarchy());
    EXPECT_EQ(details->transform()->Find("Title")->gameObject()->GetComponent<engine::UILabel>()->text(),
              KUtil::GetString(skin->nameID));
    ControlShop* shop = ControlShop::Find();
    EXPECT_FALSE(shop && shop->IsShowing());
    ASSERT_TRUE(engine::UICamera::Tap(details->transform()->Find("BtnClose")->gameObject()));
    EXPECT_FALSE(details->activeSelf());
    EXPECT_TRUE(screen->Screen_SelectDifficulty->activeSelf());
    const int32_t playedBefore = system->playedChallengeModeCounterPerday;
    screen->OnBtnFightClick();
    ASSERT_EQ(system->missiontype, MissionType::Challenge);
    EXPECT_FALSE(screen->gameObject()->activeInHierarchy());
    // A second tap on the way to the battle starts nothing more.
    screen->OnBtnFightClick();
    EXPECT_EQ(system->playedChallengeModeCounterPerday, playedBefore + 1);
    ASSERT_EQ(KSystem::currentSkinRecord, skin);

    // The automatic player wins the battle; the results pay the pieces to the chosen skin.
    ASSERT_TRUE(WaitForBattle());
    // The player is kept out of the zombies' reach, as after a revive: the battle is about the
    // challenge's result, not about surviving it.
    PlayerController* player = system->player.Get();
    ASSERT_NE(player, nullptr);
    player->timeImmortal = 1.0e6f;
    player->Immortal();
    // The player has 39 of the 40 kills: the next kill wins the challenge.
    ChallengeChecker* checker = Gameplay::Find()->GetCurChallenge();
    ASSERT_NE(checker, nullptr);
    ASSERT_EQ(checker->challengeType, ChallengeType::KillAnyZombie);
    checker->KillZombie = static_cast<int32_t>(checker->CountTarget) - 1;
    system->autoPlay()->isAutoPlayBattle = true;
    ASSERT_TRUE(PlayUntil(
        [] {
            ControlResult* results = engine::FindObjectOfType<ControlResult>(false);
            return results && results->rewardsGranted;
        },
        12000));
    ASSERT_TRUE(system->IsWin());
    EXPECT_EQ(data.gunSkinData["M1911"].GetPart(1), skin->numOfPart);
    EXPECT_TRUE(data.gunSkinData["M1911"].IsEnable(1));
    EXPECT_EQ(ControlResult::gunpiece, 2);

    // Back on the map the screen reopens on the pieces popup of the completed skin.
    system->autoPlay()->isAutoPlayBattle = false;
    ASSERT_TRUE(BackToMap());
    screen = GuiChallengeEvent::Existing();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
    auto* popup = screen->GetPiecePopup->GetComponent<GuiChallengePopupEvent>();
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->Name->text(), "CONGRATULATION!");
    EXPECT_EQ(popup->Note->text(), KUtil::FormatComposite(KUtil::GetString(5323), {KUtil::GetString(skin->nameID)}));
    EXPECT_FALSE(popup->Progress->gameObject()->activeSelf());
    EXPECT_TRUE(popup->BtnOpenSkin->activeSelf());
    EXPECT_TRUE(popup->Flash->activeSelf());
    EXPECT_EQ(popup->Notice_Num->text(), "+2");
    // The popup dims the skin list behind it and takes the taps beside its buttons: a tap on the
    // skin's cell stops at the popup.
    EXPECT_NE(engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*cell->gameObject())), cell->gameObject());
    // The owned skin is checked on its cell and can no longer be accepted.
    EXPECT_TRUE(cell->Check->activeSelf());
    screen->SetIndex(cell->Index);
    EXPECT_FALSE(screen->BtnAccept->isEnabled());

    // The back key closes the popup and ends the pending result, then closes the screen.
    world.inputQueue().KeyDown(engine::KeyCode::Escape);
    Step();
    world.inputQueue().KeyUp(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(KSystem::currentSkinRecord, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    world.inputQueue().KeyDown(engine::KeyCode::Escape);
    Step();
    world.inputQueue().KeyUp(engine::KeyCode::Escape);
    Step();
    EXPECT_FALSE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
}
