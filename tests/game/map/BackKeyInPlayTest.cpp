// The hardware back key on the screens a session meets: on the world map the mission panel, the
// equip screen and its warning, the casino and its milestone popup; in a battle the new-zombie
// preview and the pause screen's exit. Each press answers the topmost screen's own close or back
// button, and only that one.
#include "MapBattle.h"

#include "engine/time/Time.h"
#include "game/battle/BattleEquip.h"
#include "game/battle/Gameplay.h"
#include "game/battle/PauseGameUI.h"
#include "game/battle/StartBattleNotification.h"
#include "game/core/KUtil.h"
#include "game/offers/DialogPromoPack.h"
#include "game/results/ControlResult.h"
#include "game/results/ControlTimingGift.h"
#include "game/ui/BackHWMine.h"

namespace {

class BackKeyInPlayTest : public MapBattle
{
protected:
    // The equip screen is the real one here.
    void SetUp() override {}

    // The offer the first map opens sits over the map until it is put off.
    void PutOffTheFirstOffer()
    {
        if (DialogPromoPackController* offer = gui->dialogPromoPackController.Get())
            if (DialogPromoPack* dialog = offer->dialog.Get(); dialog && dialog->gameObject()->activeSelf()) {
                dialog->BtnLater();
                Step(12);
            }
    }

    // The button the next press of the back key clicks, by its path from `root`.
    static std::string TopBackButton(const engine::GameObject* root)
    {
        const engine::GameObject* top = BackHWMine::lastBackActive();
        std::string path;
        for (const engine::Transform* t = top ? top->transform() : nullptr; t && t->gameObject() != root; t = t->parent())
            path = "/" + t->gameObject()->name() + path;
        return top ? path : "(none)";
    }

    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
};

} // namespace

TEST_F(BackKeyInPlayTest, TheMapsMissionPanelEquipScreenAndCasinoCloseByTheBackKeyOneLayerAtATime)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    PutOffTheFirstOffer();
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);

    // The mission panel: its close button takes the key, and the mission stays on the map.
    ControlPointMap2D* point = FirstMissionPoint();
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(point->gameObject()));
    ControlMission* panel = map->controlMission();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Shown(panel->gameObject()));
    EXPECT_EQ(TopBackButton(panel->gameObject()), "/StartBattleBtnExit/BtnClose");
    PressBack();
    EXPECT_FALSE(Shown(panel->gameObject()));
    EXPECT_EQ(system->userData.dicMission().count(point->idMark), 1u);

    // The equip screen opened by the panel's start; its warning over it takes the key first.
    Step(12);
    ASSERT_NO_FATAL_FAILURE(StartFirstMission());
    BattleEquip* equip = gui->lazyScreen<BattleEquip>(LazyScreen::battleEquip);
    ASSERT_NE(equip, nullptr);
    ASSERT_TRUE(Shown(equip->gameObject()));
    EXPECT_EQ(TopBackButton(equip->gameObject()), "/BtnClose");
    EnterBattleWarning* warning = equip->battleWarning.Get();
    ASSERT_NE(warning, nullptr);
    Step(); // a button never takes the press of the frame it came up in
    warning->ShowWarningDownload();
    Step();
    EXPECT_EQ(TopBackButton(equip->gameObject()), "/Warning/BtnBack");
    PressBack();
    EXPECT_FALSE(Shown(warning->gameObject()));
    EXPECT_TRUE(Shown(equip->gameObject()));
    EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_MAP); // no battle asked for
    PressBack();
    EXPECT_FALSE(Shown(equip->gameObject()));
    EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_MAP);

    // The casino: its milestone popup closes first, then the casino itself.
    Step(12);
    map->TimingGift(0);
    TimingGiftController* casinoController = gui->timingGiftController.Get();
    ASSERT_NE(casinoController, nullptr);
    ControlTimingGift* casino = casinoController->controlTimingGift.Get();
    ASSERT_NE(casino, nullptr);
    ASSERT_TRUE(Shown(casino->gameObject()));
    Step();
    casino->OnShowSpinInfo();
    Step();
    engine::GameObject* milestones = casino->popupProgressBonusSpin.Get();
    ASSERT_TRUE(Shown(milestones));
    EXPECT_EQ(TopBackButton(casino->gameObject()), "/PopupProgressBonusSpin/BtnClose");
    PressBack();
    EXPECT_FALSE(Shown(milestones));
    EXPECT_TRUE(Shown(casino->gameObject()));
    EXPECT_EQ(TopBackButton(casino->gameObject()), "/ExitHolder/btnExit");
    PressBack();
    EXPECT_FALSE(Shown(casino->gameObject()));
}

TEST_F(BackKeyInPlayTest, InABattleTheKeyStepsThePreviewBackAndAsksBeforeThePauseScreenLeaves)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());

    // The first battle of a new player shows its zombies before the fight.
    UiZombie3D* preview = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        UiZombie3DController* controller = UiZombie3DController::Current();
        preview = controller ? controller->uiZombie3D.Get() : nullptr;
        return Shown(preview ? preview->gameObject() : nullptr);
    }, 900));
    Step();
    EXPECT_EQ(TopBackButton(preview->gameObject()), "/BtnBack");
    preview->NextZB();
    PressBack();
    EXPECT_EQ(preview->indexShow, 0);
    EXPECT_TRUE(Shown(preview->gameObject())); // the key steps back; it does not skip the preview
    preview->OnBtnOKClick();
    ASSERT_TRUE(PlayUntil([&] { return system->isGameStarted; }, 900));

    // The pause screen's exit takes the key and asks whether to leave the battle.
    hud->IGMBtnOnClick();
    Step();
    PauseGameUI* pause = engine::FindObjectOfType<PauseGameUI>(false);
    ASSERT_NE(pause, nullptr);
    Step();
    EXPECT_EQ(TopBackButton(pause->gameObject()), "/BtnExit");
    PressBack();
    KMessageBox* box = KMessageBox::instance();
    ASSERT_TRUE(box->isShowing);
    EXPECT_EQ(box->shownType, KMessageType::Question);
    // The question has its own wording in the text table, not the missing-text marker.
    EXPECT_NE(KUtil::GetString(5502).rfind("E:", 0), 0u);
    EXPECT_NE(system->gameNextState, GameState::GAME_STATE_LOADING_MAP); // asked, not left yet
    box->YesAction();
    EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_LOADING_MAP);
}

TEST_F(BackKeyInPlayTest, ABattleWonInTheFrameItsPauseWasTappedGivesTheResultsTheKeyAndTheClock)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    ASSERT_TRUE(PlayUntil([&] { return system->isGameStarted; }, 900));
    Play(30);

    // The finger lands on the pause as the last zombie falls: both in one frame.
    hud->IGMBtnOnClick();
    system->IsWin(true);
    Gameplay::Find()->Win();
    Step();
    PauseGameUI* pause = engine::FindObjectOfType<PauseGameUI>(true);
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(Shown(pause->gameObject()));
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_ACTION_PHRASE);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // The back key no longer reaches the pause's exit under the results, which count up and pay.
    Step();
    const engine::GameObject* top = BackHWMine::lastBackActive();
    for (const engine::Transform* t = top ? top->transform() : nullptr; t; t = t->parent())
        EXPECT_NE(t->gameObject(), pause->gameObject()) << "the back key presses " << TopBackButton(pause->gameObject());
    ControlResult* results = nullptr;
    EXPECT_TRUE(StepUntil([&] {
        results = engine::FindObjectOfType<ControlResult>(false);
        return results && results->rewardsGranted;
    }, 900));
    EXPECT_NE(system->gameNextState, GameState::GAME_STATE_LOADING_MAP); // nothing abandoned
}
