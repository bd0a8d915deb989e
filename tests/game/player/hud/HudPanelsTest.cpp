// The mode panels: the mission and boss bars, the centre alert, the objective line, the crossbow
// score, the endless panel and the AR parts; and the rage ring.
#include "tests/game/player/hud/HudWorld.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/battle/ChallengeChecker.h"
#include "game/data/ConfigBattle.h"
#include "game/enemies/ZombieBase.h"
#include "game/player/hud/BattleHud.h"
#include "game/player/hud/EndlessProcessUI.h"
#include "game/results/WaveBonusDialog.h"
#include "game/ui/MyProgressBar.h"
#include "game/ui/QuadRadianAnim.h"

namespace {

// A boss of no kind in particular: health only.
class TestBoss : public ZombieBase
{
public:
    ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Rocky; }
    // Nothing is cached here, so the test moves the boss's health by hand through its fields.
    void CacheStateManager() override {}
};

using HudPanels = HudWorld;

// The bar chases the share of zombies destroyed instead of jumping to it: the thumb takes the red
// colour while the bar is behind and goes back to white once it has caught up.
TEST_F(HudPanels, TheMissionBarCatchesUpWithTheKillsAndBlinksItsThumb)
{
    StartBattle();
    hud->SetProgressVisible(true);
    ASSERT_TRUE(hud->missionProgress->gameObject()->activeInHierarchy());
    battle->totalZombie = 10;
    battle->currentZombieDestroyed = 2;
    Frames(1);
    // With 2 of 10 destroyed the target is 2 / 10 = 0.2. After a single frame the bar must have
    // left 0 but not yet arrived, which a bar set directly would fail.
    EXPECT_GT(hud->missionProgress->value(), 0.0f);
    EXPECT_LT(hud->missionProgress->value(), 0.2f);
    ASSERT_TRUE(hud->Thumb);
    EXPECT_EQ(hud->Thumb->color(), hud->redColor);
    Frames(60);
    EXPECT_NEAR(hud->missionProgress->value(), 0.2f, 1e-5f);
    EXPECT_EQ(hud->Thumb->color(), hud->whiteColor);
}

// The bar shows curTotalHP over totalHP and slides to a new value over one second, so each check
// depends on how many frames have run since the health changed.
TEST_F(HudPanels, TheBossBarFallsOverOneSecondAndStopsAtZero)
{
    StartBattle();
    TestBoss* boss = world.CreateObject("Boss")->AddComponent<TestBoss>();
    boss->totalHP = 1000;
    boss->curTotalHP(1000);
    boss->curHeadHP = boss->curBodyHP = 1;
    // The HUD takes its boss from this reference, which must be empty again once the bar has run
    // down to zero.
    system->boss = engine::Ref<engine::Component>(boss);
    Frames(1);
    EXPECT_NEAR(hud->bossHP->value(), 1.0f, 1e-5f);
    boss->curTotalHP(500);
    Frames(15, 1.0 / 30); // half a second: a quarter of the total
    EXPECT_NEAR(hud->bossHP->value(), 0.75f, 0.02f);
    // 45 frames of 1/30 s make 1.5 s since the hit, past the one-second fall, so the bar must rest
    // at 500 / 1000 = 0.5 and not run below it.
    Frames(30);
    EXPECT_NEAR(hud->bossHP->value(), 0.5f, 1e-5f);
    boss->curTotalHP(0);
    Frames(45);
    EXPECT_EQ(hud->bossHP->value(), 0.0f);
    EXPECT_FALSE(system->boss);
}

TEST_F(HudPanels, AnAlertPulsesItsCountAndEndsHidden)
{
    StartBattle();
    // The arguments are the number of pulses, the text, the font size, the colour as hex digits
    // and the label's local y.
    hud->ActiveAlert(3, "Wave 2", 32, "FF0000", 100.0f);
    EXPECT_EQ(hud->alert->text(), "Wave 2");
    EXPECT_EQ(hud->alert->fontSize(), 32);
    EXPECT_EQ(hud->alert->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(hud->alert->transform()->localPosition().y, 100.0f);
    Frames(15);
    EXPECT_GT(hud->alert->transform()->localScale().x, 1.0f);
    Frames(45); // 2 s: two pulses have played, the third runs
    EXPECT_GT(hud->alert->transform()->localScale().x, 0.5f);
    // dem counts the pulses still to finish: 3 were asked for and 2 have played, which leaves 1.
    EXPECT_EQ(hud->dem, 1);
    Frames(35); // past 3 s
    // The alert ends hidden by a tiny scale, so its end is read from the scale and not from the
    // active flag.
    EXPECT_NEAR(hud->alert->transform()->localScale().x, 0.0001f, 1e-6f);
}

// ChallengeText needs only the checker, so no battle is started. With a target of 10 and 12 kills,
// the line by type stops at 0 while the line for any zombie reads 10 - 12 = -2. Clearing the map
// has text only when the second argument is true.
TEST_F(HudPanels, TheObjectiveLineCountsWhatIsLeft)
{
    ChallengeChecker status;
    status.challengeType = ChallengeType::KillZombieByType;
    status.CountTarget = 10.0f;
    status.KillZombieByType = 12;
    status.killZombieType = 1;
    const std::string byType = MainUIEvent::ChallengeText(status, false);
    EXPECT_EQ(byType.substr(byType.size() - 3), ": 0");
    status.challengeType = ChallengeType::KillAnyZombie;
    status.KillZombie = 12;
    EXPECT_NE(MainUIEvent::ChallengeText(status, false).find("-2"), std::string::npos);
    status.challengeType = ChallengeType::ClearTheMap;
    EXPECT_TRUE(MainUIEvent::ChallengeText(status, false).empty());
    EXPECT_FALSE(MainUIEvent::ChallengeText(status, true).empty());
}

TEST_F(HudPanels, TheCrossbowScoreAddsUpBesideItsIcon)
{
    // The mission type is set before StartBattle because the checks right after it expect the
    // score shown and the aid kit and grenade buttons hidden.
    system->missiontype = MissionType::CrossbowEventTrialTarget;
    StartBattle();
    EXPECT_TRUE(hud->goSpecialWeaponChallengeScore->activeSelf());
    EXPECT_FALSE(hud->btnAidKit->activeSelf());
    EXPECT_FALSE(hud->btnGrenades->activeSelf());
    hud->AddSpecialWeaponTrialScore(5);
    hud->AddSpecialWeaponTrialScore(7);
    EXPECT_EQ(hud->specialWeaponChallengeScore, 12);
    const std::string text = hud->lbSpecialWeaponChallengeScore->text();
    // Only the end of the label is compared, so the wording before the number may change freely.
    EXPECT_EQ(text.substr(text.size() - 3), " 12");
    EXPECT_EQ(hud->lbSpecialWeaponChallengeScore->transform()->localPosition().x,
              -static_cast<float>(hud->SpecialWeaponChallengeScoreIcon->width() / 2));
}

TEST_F(HudPanels, TheEndlessPanelShowsTheWaveAndItsMilestoneReward)
{
    system->missiontype = MissionType::Endless;
    StartBattle();
    EndlessProcessUI* panel = hud->endlessProcess.Get();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    panel->UpdateWave(7);
    EXPECT_EQ(panel->lbWave->text(), "WAVE: 7");
    int32_t gold = 0, cash = 0;
    // Wave 7 looks ahead to the milestone at wave 10, so the expected cash is read from that row
    // of the configuration.
    ASSERT_TRUE(ConfigManager::instance().configEndlessReward()->GetRewardByWave(10, gold, cash));
    EXPECT_EQ(panel->lbNumOfCash->text(), std::to_string(cash));
    // A milestone past 45 shows only the box.
    system->userData.CurrentBonusEndlessWave = 0;
    panel->UpdateWave(50);
    EXPECT_TRUE(panel->goRewardBox->activeSelf());
    EXPECT_FALSE(panel->goRewardGold->activeSelf());
    EXPECT_FALSE(panel->goRewardCash->activeSelf());
}

// The battle screen's wave-bonus dialog: hidden by its scale at the battle's start, it comes up for
// a bonus and its reel turns onto the drawn option in the screen's own frame steps.
TEST_F(HudPanels, TheEndlessWaveBonusComesUpAndItsReelTurns)
{
    system->missiontype = MissionType::Endless;
    StartBattle();
    WaveBonusDialog* dialog = hud->waveBonusDialog.Get();
    ASSERT_NE(dialog, nullptr);
    battlehud::ShrinkWaveBonus();
    // Shrinking leaves the dialog active at scale 0, so hiding it must not be checked through the
    // active flag.
    EXPECT_TRUE(dialog->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(dialog->transform()->localScale().x, 0.0f);
    // A wave passed before (no first-time bonus): the reel.
    system->userData.CurrentBonusEndlessWave = 45;
    system->userData.CurrentBoxBonusEndlessWave = 45;
    hud->ShowWaveBonus(10);
    EXPECT_FLOAT_EQ(dialog->transform()->localScale().x, 1.0f);
    ASSERT_NE(dialog->curReward, nullptr);
    bool turned = false;
    // Stop alone does not end the loop, since the reel may stand at Stop before it turns; it must
    // have been seen Running first. The 200 frames are a bound that makes a stuck reel fail the
    // checks below instead of hanging the test.
    for (int frame = 0; frame < 200 && !(turned && dialog->CurState == WaveBonusDialog::SlotState::Stop); ++frame) {
        turned = turned || dialog->CurState == WaveBonusDialog::SlotState::Running;
        Frames(1);
    }
    EXPECT_TRUE(turned);
    EXPECT_EQ(dialog->CurState, WaveBonusDialog::SlotState::Stop);
}

// Outside AR missions the HUD shows no plane-scanning bar, nor its text.
TEST_F(HudPanels, OnlyAnARMissionShowsThePlaneScanningBar)
{
    StartBattle();
    // Guards the checks below: if the fixture's default mission were AR, they would no longer test
    // what they mean to.
    ASSERT_NE(system->missiontype, MissionType::AR);
    EXPECT_FALSE(hud->ScanningProgress->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hud->ScanningText->gameObject()->activeInHierarchy());
}

TEST_F(HudPanels, TheARPartsScanCountDownAndShowTheFirstWaveCrosshairs)
{
    system->missiontype = MissionType::AR;
    StartBattle();
    EXPECT_FALSE(hud->powBar->gameObject()->activeSelf());
    EXPECT_FALSE(hud->obSwitchDir->activeSelf());
    EXPECT_TRUE(hud->btnFireAR->activeSelf());
    EXPECT_TRUE(hud->ScanningProgress->gameObject()->activeInHierarchy());
    hud->UpdateScanningProgress(0.425f, false);
    EXPECT_NEAR(hud->ScanningProgress->value(), 0.425f, 1e-5f);
    // 0.425 is 42.5 percent and reads 42%, not 43%.
    EXPECT_EQ(hud->ScanningText->text().substr(hud->ScanningText->text().size() - 3), "42%");
    hud->HighlightScanningProgressBar();
    // While highlighted the bar stays full and ignores new progress, here 0.1; the reset below
    // then empties it.
    hud->UpdateScanningProgress(0.1f, false);
    EXPECT_EQ(hud->ScanningProgress->value(), 1.0f);
    hud->ResetScanningProgressBar();
    EXPECT_EQ(hud->ScanningProgress->value(), 0.0f);
    hud->StartDetectPlane();
    Frames(1);
    EXPECT_TRUE(hud->DetectPlaneCountdown->activeSelf());
    // 61 seconds at 30 frames each, enough to run past the end of the countdown.
    Frames(61 * 30);
    EXPECT_TRUE(hud->detectPlane_Overtime);
    EXPECT_FALSE(hud->DetectPlaneCountdown->activeSelf());
    // Wave index 0 is the first wave. The crosshairs follow the index in the HUD's frame step,
    // hence one frame after each change.
    battle->currWaveBattle = 0;
    Frames(1);
    EXPECT_TRUE(hud->targetCrosshairParent->activeSelf());
    battle->currWaveBattle = 1;
    Frames(1);
    EXPECT_FALSE(hud->targetCrosshairParent->activeSelf());
}

TEST_F(HudPanels, DamageTakenFillsTheRingAndOffersTheRageOnce)
{
    StartBattle();
    BattleConfig row;
    row.powDamageReceived = 400;
    battle->currBattle = &row;
    player->maxHP(1000);
    const int32_t threshold = 400;
    // The ring is full when the damage taken reaches maxHP less the row's value, 1000 - 400 = 600.
    // Half of that, 300, must fill it to 0.5 and not yet offer the button.
    player->dameTake = (player->maxHP() - threshold) / 2;
    Frames(60);
    EXPECT_NEAR(hud->powBar->value, 0.5f, 0.02f);
    EXPECT_FALSE(hud->goPow->activeSelf());
    player->dameTake = player->maxHP() - threshold;
    Frames(60);
    EXPECT_TRUE(hud->goPow->activeSelf());
    EXPECT_TRUE(hud->powEffect->gameObject()->activeSelf());
    // Once raged in a normal mission, the button is not offered again.
    hud->OnClickObject("BtnPow");
    player->powed = true;
    Frames(30);
    EXPECT_FALSE(hud->goPow->activeSelf());
    // The row is a local of this test, so the battle's pointer to it is cleared before the row
    // goes out of scope.
    battle->currBattle = nullptr;
}

// The countdown shows timePow less currentTimePow: 5.0 - 0.5 = 4.5 seconds, split into 00, 04 and
// 50.
TEST_F(HudPanels, TheRageCountdownReadsMinutesSecondsAndHundredths)
{
    StartBattle();
    player->pow = true;
    battle->timePow = 5.0f;
    battle->currentTimePow = 0.5f;
    Frames(1);
    EXPECT_EQ(hud->minuteTimePow->text(), "00");
    EXPECT_EQ(hud->secondTimePow->text(), "04");
    EXPECT_EQ(hud->milisecondTimePow->text(), "50");
    player->pow = false;
}

} // namespace
