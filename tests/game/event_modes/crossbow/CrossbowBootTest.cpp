// The crossbow mini-event played from the real boot against a local server peer whose live
// settings open the four crossbow weeks: the map's crossbow button opens the screen, a milestone
// is claimed once, a target battle and a bullseye battle are fought and paid, a gacha box is
// opened, and the next day of the server clock tops the tickets up again.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/FBEvent.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/Downloads.h"
#include "game/server/downloads/HalloweenEventButton.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/quests/DialogLoginReward.h"
#include "game/battle/Gameplay.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/event_modes/crossbow/EventGunTrialGachaBox.h"
#include "game/event_modes/crossbow/EventGunTrialItem.h"
#include "game/event_modes/crossbow/EventGunTrialMiniItem.h"
#include "game/data/ConfigEventGunTrialItemRequired.h"
#include "game/enemies/preview/UiZombie3D.h"
#include "game/enemies/preview/UiZombie3DController.h"
#include "game/event_modes/TargetObject.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/Boosts.h"
#include "game/profile/EventStatics.h"
#include "game/profile/MiniEventStoreData.h"
#include "game/profile/Unlocks.h"
#include "game/quests/DailyBonusGui.h"
#include "game/results/OpenBoxScreen.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"
#include "game/server/ServerTime.h"
#include "game/ui/KMessageBox.h"
#include "tests/game/map/PeerMapBoot.h"

namespace {

// The shipped week rules: week 1 form 1 targets (3 tickets a day), week 2 form 2 zombies, week 3
// form 3 boxes, week 4 form 4 bullseyes (2 tickets a day).
constexpr const char* kFourWeeks = R"({"key": 1515, "message": [
        {"key": 0, "int": 4},
        {"key": 1, "string": "01/12/2026;01/02/2027;1;1;ALL;ALL;ALL;NO;NONE;_default"},
        {"key": 2, "string": "01/12/2026;01/02/2027;2;2;ALL;ALL;ALL;NO;NONE;_default"},
        {"key": 3, "string": "01/12/2026;01/02/2027;3;1;ALL;ALL;ALL;NO;NONE;_default"},
        {"key": 4, "string": "01/12/2026;01/02/2027;4;1;ALL;ALL;ALL;NO;NONE;_default"}
      ]})";

class CrossbowBoot : public PeerMapBoot
{
protected:
    void SetUp() override
    {
        ServerConfigManager::ResetSettings();
        ServerConfigManager::ResetServerTime();
        peer::PeerOptions options;
        options.scenarioText = Scenario("2026/12/29 09:30:00");
        ASSERT_NO_FATAL_FAILURE(StartPeer(options));
    }
    void TearDown() override
    {
        PeerMapBoot::TearDown();
        EventStatics::miniEventInfos.clear();
        EventGunTrial::curEventWeek = 0;
    }
    // The shipped live-event scenario with all four crossbow weeks open and the server's clock at
    // `serverTime`.
    static std::string Scenario(const std::string& serverTime)
    {
        std::string text = engine::Resources::LoadText("Server/Scenarios/live-event").value_or("");
        const size_t from = text.find("{\"key\": 1515");
        const size_t to = text.find("]}", from) + 2;
        EXPECT_NE(from, std::string::npos);
        text.replace(from, to - from, kFourWeeks);
        text.insert(text.find('{') + 1, "\"serverTime\": \"" + serverTime + "\",");
        return text;
    }
    // The boot of MapBoot, for a player whose country the look-up told (the weeks open only for
    // players of a known country).
    void BootAsKnownCountry()
    {
        KSystem::after_initscene = false;
        ASSERT_TRUE(scenes.LoadScene(static_cast<int>(SceneID::Map)));
        ASSERT_TRUE(StepUntil([] { return KSystem::instance() != nullptr; }, 120));
        system = KSystem::instance();
        system->countryAutoDetect = "US";
        engine::GameObject* play = system->splashScreenControlButtons[0].Get();
        ASSERT_TRUE(BootUntil([play] { return play->activeInHierarchy(); }));
        // The player waits on the splash menu until the start-up reply has come in, so that the
        // game's entry checks the weeks it brought.
        for (int i = 0; i < 300 && !ServerClock::HaveServerTime(); ++i) {
            Step();
            transport_.WaitForActivityForTesting(20);
        }
        ASSERT_TRUE(ServerClock::HaveServerTime());
        Step(5);
        // A live event the device has no bundle for is fetched behind the splash's progress bar
        // first; the menu comes back when it is in.
        for (int i = 0; i < 600 && !play->activeInHierarchy(); ++i) {
            Step();
            transport_.WaitForActivityForTesting(20);
        }
        ASSERT_TRUE(engine::UICamera::Tap(play));
        KMessageBox* box = KMessageBox::instance();
        if (box->isShowing) {
            ASSERT_TRUE(engine::UICamera::Tap(box->GroupGDPRQuestion->transform()->Find("BtnYes")->gameObject()));
        }
        LoadingManager* loading = LoadingManager::instance();
        ASSERT_TRUE(StepUntil([&] {
            if (system->gameCurState() != GameState::GAME_STATE_MAP)
                system->userData.tutorialStep = KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME);
            return system->gameCurState() == GameState::GAME_STATE_MAP && !loading->currentLoading &&
                   loading->IsFinished();
        }));
        gui = GuiManager::Existing();
        ASSERT_NE(gui, nullptr);
        Step(12);
    }
    void BootAndWaitForTheServer()
    {
        BootAsKnownCountry();
        for (int i = 0; i < 300 && !ServerClock::HaveServerTime(); ++i) {
            Step();
            transport_.WaitForActivityForTesting(20);
        }
        ASSERT_TRUE(ServerClock::HaveServerTime());
        Step(10);
    }
    // Booted to the map with the first popups out of the way: the login bonus and the event's
    // login reward would stand over the week's screen.
    void BootToAClearMap()
    {
        ASSERT_NO_FATAL_FAILURE(BootAndWaitForTheServer());
        ASSERT_NO_FATAL_FAILURE(PutOffTheFirstPopups());
        if (DialogLoginReward* reward = engine::FindObjectOfType<DialogLoginReward>();
            reward && reward->gameObject()->activeInHierarchy())
            reward->HideMe();
        Step(12);
    }
    // Battle frames as the player plays them: the new-zombie preview closed, the loading's
    // touch-to-play touched and a cut scene skipped, until the condition holds.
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
    bool InBattle()
    {
        return PlayUntil(
            [&] {
                Gameplay* battle = Gameplay::Find();
                return system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE && battle &&
                       !battle->targetObjects.empty() && system->isGameStarted;
            },
            2000);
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
    // The map, back from a crossbow battle, opens the crossbow screen again on the week played;
    // the player then closes it.
    void ExpectTheScreenBackOn(int32_t week)
    {
        ASSERT_TRUE(StepUntil([] { return EventGunTrial::curStateEvent == EventGunTrial::stateEvent::EventInfo; }, 60))
            << "the crossbow screen did not come back after week " << week;
        EXPECT_EQ(EventGunTrial::curEventWeek, week);
        EXPECT_FALSE(gui->autoShowMonkeyEvent);
        EventGunTrial* screen = EventGunTrial::Existing();
        ASSERT_NE(screen, nullptr);
        screen->Hide();
        screen->Hide();
    }
    MiniEventStoreData& Week(int32_t week) { return system->userData.crossbowminieventdata[week - 1]; }
    EventGunTrialMiniItem* Tile(EventGunTrial& screen, int32_t week)
    {
        for (const auto& ref : screen.miniEventItem)
            if (EventGunTrialMiniItem* tile = ref.Get(); tile && static_cast<int32_t>(tile->eventWeek) == week)
                return tile;
        return nullptr;
    }
    // Opens the screen from the map's crossbow button and a week's tile.
    EventGunTrial* OpenWeek(int32_t week)
    {
        ControlMap2D* map = gui->bigMap.Get();
        EXPECT_NE(map, nullptr);
        if (!map)
            return nullptr;
        map->OpenCrossBowEvent();
        EventGunTrial* screen = EventGunTrial::Existing();
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::EventPanel);
        EventGunTrialMiniItem* tile = Tile(*screen, week);
        EXPECT_NE(tile, nullptr) << week;
        if (tile) {
            EXPECT_TRUE(tile->gameObject()->activeInHierarchy()) << week;
            // A tap on the tile opens its week once: one report of it (the tile's button passed
            // the tap to the tile a second time).
            const int reported = AnalyticsLog::Count(FBEvent::LAZY_EVENT_GOTO_MINIGAME);
            EXPECT_TRUE(engine::UICamera::Tap(tile->gameObject())) << week;
            EXPECT_EQ(AnalyticsLog::Count(FBEvent::LAZY_EVENT_GOTO_MINIGAME), reported + 1) << week;
        }
        EXPECT_EQ(EventGunTrial::curEventWeek, week);
        EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::EventInfo);
        return screen;
    }

};

} // namespace

TEST_F(CrossbowBoot, TheMapsCrossbowButtonStandsOnTheScreenBesideTheEventButtonsAndOpensTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(BootToAClearMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    map->CheckShowBtnEvent();
    Step(2);
    // The event, its boss challenge and the crossbow weeks are all on: their three buttons stand
    // each whole on the screen.
    const engine::Vector2 size = engine::UICamera::screenSize();
    std::vector<std::array<float, 4>> boxes; // left, bottom, right, top in pixels
    for (const engine::Ref<engine::UIButton>* ref : {&map->eventBtn, &map->bossChallengeBtn, &map->eventCrossBowBtn}) {
        engine::UIButton* button = ref->Get();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->gameObject()->name();
        engine::UICamera* camera = engine::UICamera::ForObject(button->gameObject());
        const engine::UISprite* picture = button->gameObject()->GetComponent<engine::UISprite>();
        ASSERT_TRUE(camera && picture);
        const engine::UICorners corners = picture->worldCorners();
        const engine::Vector2 low = camera->WorldToScreenPoint(corners[0]);
        const engine::Vector2 high = camera->WorldToScreenPoint(corners[2]);
        EXPECT_GE(low.x, 0.0f) << button->gameObject()->transform()->parent()->gameObject()->name();
        EXPECT_GE(low.y, 0.0f);
        EXPECT_LE(high.x, size.x) << button->gameObject()->transform()->parent()->gameObject()->name();
        EXPECT_LE(high.y, size.y);
        boxes.push_back({low.x, low.y, high.x, high.y});
    }
    // The event above its boss challenge, the crossbow beside the boss (below it would stand over
    // the map's challenge point): no two of them overlap.
    EXPECT_LE(boxes[1][3], boxes[0][1]) << "the boss challenge's button is not under the event's";
    EXPECT_LE(boxes[2][2], boxes[1][0]) << "the crossbow's button is not left of the boss challenge's";
    EXPECT_GE(boxes[2][3], boxes[1][1]) << "the crossbow's button is not beside the boss challenge's";

    // A tap on the crossbow button fetches the event's pictures; once they are in, the next tap
    // opens the crossbow screen on its tiles.
    engine::GameObject* crossbow = map->eventCrossBowBtn->gameObject();
    HalloweenEventButton* fetch = crossbow->GetComponent<HalloweenEventButton>();
    ASSERT_NE(fetch, nullptr);
    if (fetch->state != HalloweenEventButton::EventState::Ready) {
        ASSERT_TRUE(engine::UICamera::Tap(crossbow));
        EXPECT_EQ(fetch->state, HalloweenEventButton::EventState::Downloading);
        // The bundle as the map's download brings it (this test keeps no bundle cache, which the
        // button's progress reads).
        DownloadMonkeyEventInWorldMap(*system);
        for (int i = 0; i < 900 && !BundleUtil::IsLoadFromMonkeyEventBundle(); ++i) {
            Step();
            transport_.WaitForActivityForTesting(5);
        }
        ASSERT_TRUE(BundleUtil::IsLoadFromMonkeyEventBundle());
        fetch->state = HalloweenEventButton::EventState::DownloadDone;
        fetch->FrameUpdate();
        Step(2);
        ASSERT_EQ(fetch->state, HalloweenEventButton::EventState::Ready);
    }
    // The starter offer the map brings up meanwhile is put off.
    if (DialogPromoPackController* offers = gui->dialogPromoPackController.Get())
        if (DialogPromoPack* offer = offers->dialog.Get(); offer && offer->gameObject()->activeInHierarchy()) {
            offer->BtnLater();
            Step(12);
        }
    EventGunTrial::curStateEvent = EventGunTrial::stateEvent::None;
    ASSERT_TRUE(engine::UICamera::Tap(crossbow));
    Step(2);
    EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::EventPanel);
    EventGunTrial* screen = EventGunTrial::Existing();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    screen->Hide();
}

// Closed with no dialog under it, the crossbow screen stays the dialog stack's top; each map
// dialog opened later covers it and, when it closes, switches the screen's own object back on
// with its panels still off. The crossbow button must still open the whole screen then, not an
// invisible one that holds the map in the event's state.
TEST_F(CrossbowBoot, TheCrossbowScreenOpensWholeAgainAfterAMapDialogOpenedAndClosedOverItsClosedSelf)
{
    ASSERT_NO_FATAL_FAILURE(BootToAClearMap());
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    EventGunTrial::curStateEvent = EventGunTrial::stateEvent::None;
    map->OpenCrossBowEvent();
    EventGunTrial* screen = EventGunTrial::Existing();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::EventPanel);
    screen->Hide();
    ASSERT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
    engine::GameObject* content = screen->goContent.Get();
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->activeInHierarchy());

    // The bank, opened and closed on the dialog stack.
    map->AddMoreClickGold();
    Step(2);
    ASSERT_FALSE(system->listBtnBack.empty()) << "the bank did not open";
    engine::GameObject* back = system->listBtnBack.front().Get();
    ASSERT_NE(back, nullptr);
    back->SendMessage("OnClick", {}, false);
    Step(2);
    ASSERT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);

    map->OpenCrossBowEvent();
    Step(2);
    EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::EventPanel);
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_MONKEYEVENT);
    for (int32_t week = 1; week <= 2; ++week) {
        EventGunTrialMiniItem* tile = Tile(*screen, week);
        ASSERT_NE(tile, nullptr) << week;
        EXPECT_TRUE(tile->gameObject()->activeInHierarchy()) << "week " << week << "'s tile is not on the screen";
    }
    // Its way back is the automatic player's back button, as a player's back key.
    const bool hasBack = std::any_of(system->listBtnBack.begin(), system->listBtnBack.end(), [&](const auto& ref) {
        return ref.Get() && ref.Get()->activeInHierarchy() && ref.Get()->transform()->IsChildOf(screen->transform());
    });
    EXPECT_TRUE(hasBack) << "the reopened crossbow screen offers no way back";
    screen->Hide();
    EXPECT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
}

TEST_F(CrossbowBoot, ALiveCrossbowWeekIsPlayedFromTheMapAndItsTicketsComeBackTheNextDay)
{
    ASSERT_NO_FATAL_FAILURE(BootToAClearMap());
    // The live settings opened the weeks, and the map shows its crossbow button.
    ASSERT_TRUE(ServerConfigManager::isMonkeyEventValid);
    ASSERT_EQ(EventStatics::miniEventInfos.size(), 4u);
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    map->CheckShowBtnEvent();
    ASSERT_NE(map->eventCrossBowBtn.Get(), nullptr);
    EXPECT_TRUE(map->eventCrossBowBtn->transform()->parent()->gameObject()->activeSelf());

    // --- Week 1: its first milestone (Bronze, 0 tokens) pays every row of its rank once: 1000
    // cash, a 50 % damage boost, two grenades and the tactical gloves, announced in a box.
    EventGunTrial* screen = OpenWeek(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Week(1).ticket, 3); // the week's daily amount, given at the first opening
    std::vector<EventGunTrialItem*> rows = screen->Rows(0);
    ASSERT_FALSE(rows.empty());
    EventGunTrialItem* bronze = rows.back();
    ASSERT_EQ(bronze->RankRecord->ItemRequired, 0);
    for (int32_t slot : {EventGunTrialItem::REWARD_CASH, EventGunTrialItem::REWARD_DAMAGE,
                         EventGunTrialItem::REWARD_GRENADE, EventGunTrialItem::REWARD_GLOVES})
        EXPECT_TRUE(bronze->rewards.at(slot)->activeSelf()) << "slot " << slot;
    EXPECT_FALSE(bronze->rewards.at(EventGunTrialItem::REWARD_GOLD)->activeSelf());
    const int32_t cash = system->userData.gameMoney;
    const int32_t grenades = system->grenadesCount();
    const int32_t boosts = GetRemainBoostItemValue(*system, BoostItems::IncreaseDamage50);
    ASSERT_FALSE(IsOwnGlove(*system, "Glove_Tactical"));
    ASSERT_TRUE(engine::UICamera::Tap(bronze->btnClaim.Get()));
    EXPECT_EQ(system->userData.gameMoney, cash + 1000);
    EXPECT_EQ(system->grenadesCount(), grenades + 2);
    EXPECT_EQ(GetRemainBoostItemValue(*system, BoostItems::IncreaseDamage50), boosts + 1);
    EXPECT_TRUE(IsOwnGlove(*system, "Glove_Tactical"));
    EXPECT_FALSE(bronze->btnClaim->activeSelf());
    EXPECT_TRUE(bronze->claimed->activeSelf());
    KMessageBox* gloves = KMessageBox::instance();
    ASSERT_TRUE(gloves->isShowing);
    gloves->PressYes();
    EXPECT_FALSE(gloves->isShowing);
    bronze->OnClaimClick();
    EXPECT_EQ(system->userData.gameMoney, cash + 1000);
    EXPECT_EQ(system->grenadesCount(), grenades + 2);

    // --- The target battle: its start spends a ticket; every target shot down scores.
    ASSERT_TRUE(engine::UICamera::Tap(screen->btnStart.Get()));
    EXPECT_EQ(Week(1).ticket, 2);
    EXPECT_EQ(system->missiontype, MissionType::CrossbowEventTrialTarget);
    EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::None);
    ASSERT_TRUE(InBattle());
    Gameplay* battle = Gameplay::Find();
    int32_t score = 0;
    std::vector<int32_t> counted;
    const int32_t tokens = Week(1).token;
    ASSERT_TRUE(PlayUntil(
        [&] {
            Gameplay* b = Gameplay::Find();
            if (!b)
                return true;
            for (const auto& ref : b->targetObjects)
                if (TargetObject* t = ref.Get(); t && t->status == TargetObject::ObjectState::Active) {
                    score += t->score;
                    while (t->status == TargetObject::ObjectState::Active)
                        t->Behit(t->transform()->position());
                }
            return system->IsWin();
        },
        30 * 120));
    EXPECT_GT(score, 0);
    // The results pay the score as the week's tokens.
    ASSERT_TRUE(PlayUntil([&] { return Week(1).token > tokens; }, 30 * 20));
    EXPECT_EQ(Week(1).token - tokens, score);
    EXPECT_TRUE(gui->autoShowMonkeyEvent);
    ASSERT_TRUE(BackToMap());
    ASSERT_NO_FATAL_FAILURE(ExpectTheScreenBackOn(1));
    (void)battle;
    // Shown again, the claimed Bronze row still shows every one of its rewards.
    screen = OpenWeek(1);
    ASSERT_NE(screen, nullptr);
    bronze = screen->Rows(0).back();
    for (int32_t slot : {EventGunTrialItem::REWARD_CASH, EventGunTrialItem::REWARD_DAMAGE,
                         EventGunTrialItem::REWARD_GRENADE, EventGunTrialItem::REWARD_GLOVES})
        EXPECT_TRUE(bronze->rewards.at(slot)->activeSelf()) << "slot " << slot << " shown again";
    EXPECT_TRUE(bronze->claimed->activeSelf());
    screen->Hide();
    screen->Hide();

    // --- The bullseye battle (week 4): the centre of the target pays the yellow ring's rewards.
    screen = OpenWeek(4);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Week(4).ticket, 2);
    ASSERT_TRUE(engine::UICamera::Tap(screen->btnStart.Get()));
    EXPECT_EQ(system->missiontype, MissionType::CrossbowEventTrialBullseye);
    EXPECT_EQ(Week(4).ticket, 1);
    ASSERT_TRUE(InBattle());
    battle = Gameplay::Find();
    ASSERT_TRUE(PlayUntil([&] {
        for (const auto& ref : battle->targetObjects)
            if (const TargetObject* t = ref.Get(); t && t->status == TargetObject::ObjectState::Active)
                return true;
        return false;
    }, 30 * 10));
    TargetObject* bullseye = nullptr;
    for (const auto& ref : battle->targetObjects)
        if (TargetObject* t = ref.Get(); t && t->status == TargetObject::ObjectState::Active)
            bullseye = t;
    ASSERT_NE(bullseye, nullptr);
    bullseye->Behit(bullseye->transform()->position());
    EXPECT_EQ(bullseye->status, TargetObject::ObjectState::Active); // never shot down
    // The yellow ring always gives 500 cash, in the battle's rewards.
    int32_t dropped = 0;
    for (const ConfigLuckyMissionGiftRecord& row : battle->totalReward)
        if (row.typeGift == eTypeLuckyGift::GameMoney)
            dropped += row.number;
    EXPECT_GE(dropped, 500);
    const int32_t before = system->userData.gameMoney;
    // Out of arrows the player declines to buy more: the targets leave and the battle is over.
    battle->DisableAllObject();
    ASSERT_TRUE(PlayUntil([&] { return system->userData.gameMoney >= before + 500; }, 30 * 20));
    // A won bullseye battle asks the map for the crossbow screen, as a won zombie battle does.
    EXPECT_TRUE(system->IsWin());
    EXPECT_TRUE(gui->autoShowMonkeyEvent);
    ASSERT_TRUE(BackToMap());
    ASSERT_NO_FATAL_FAILURE(ExpectTheScreenBackOn(4));

    // --- Week 3's first box: its first timed open is free, paid before the show and saved.
    screen = OpenWeek(3);
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->gachaboxs.empty());
    EventGunTrialGachaBox* card = screen->gachaboxs[0].Get();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->curopentype, MiniEventGachaOpenType::FreeByTime);
    const int32_t box = card->boxrecord.BoxType;
    const int32_t cashBefore = system->userData.gameMoney;
    {
        // The shipped first timed open of box 1: skin pieces at 50 %, 500 to 1000 cash at 50 %.
        // Rate 10 passes, 2 pieces; rate 20 passes, 7 hundreds.
        engine::RandomStream stream;
        stream.Script({10, 2, 20, 7});
        engine::ScopedRandomOverride scripted{stream};
        ASSERT_TRUE(engine::UICamera::Tap(card->btnOpen.Get()));
    }
    // Booked and counted before the show: the free open is used up and its timer runs.
    EXPECT_EQ(system->userData.gameMoney, cashBefore + 700);
    EXPECT_EQ(EventGunTrial::GetTimeOpen(box, 0), 1);
    EXPECT_EQ(card->totalfree, 0);
    EXPECT_TRUE(card->goTimer->activeSelf());
    OpenBoxScreen* show = OpenBoxScreen::Find();
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isShowing);
    // The back key during the show does nothing: the week's screen stays under it.
    PressBack();
    EXPECT_TRUE(show->isShowing);
    EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::EventInfo);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    while (show->ShowItem()) {
        show->ShowClaimBtn();
        show->OnBtnClaim();
    }
    Step(30);
    EXPECT_EQ(system->userData.gameMoney, cashBefore + 700); // the show's end grants nothing again
    // After it the key reaches the week's screen again, which goes back to the weeks.
    PressBack();
    EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::EventPanel);
    screen->Hide();

    // --- The next day: the server's clock says so on the game's resume, and the daily login
    // bonus tops the form-1 week up to its daily amount and gives week 4 its day's tickets.
    Week(1).ticket = 0;
    Week(1).buytime = 2;
    const int32_t bullseyeTickets = Week(4).ticket;
    peer::Scenario next;
    std::string error;
    ASSERT_TRUE(peer::Scenario::Parse(Scenario("2026/12/30 09:30:00"), next, error)) << error;
    peer_.SetScenario(std::move(next));
    GetServerTimeOnly(*system);
    ASSERT_TRUE(StepUntil([&] {
        transport_.WaitForActivityForTesting(5);
        return ServerClock::ServerWallClockNow().Day() == 30;
    }, 300));
    ASSERT_TRUE(gui->ShowController(DailyBonusGuiController::Get(), {}));
    EXPECT_EQ(Week(1).ticket, 3);
    EXPECT_EQ(Week(1).buytime, 0);
    EXPECT_EQ(Week(4).ticket, bullseyeTickets + 2);
    gui->HideController(DailyBonusGuiController::Get(), {});

    // With only one week left on, the crossbow button opens that week at once.
    for (int32_t n = 2; n <= 4; ++n)
        ServerConfigManager::MiniGameAt(n).visible = false;
    EventGunTrial::curEventWeek = 0;
    map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    map->OpenCrossBowEvent();
    EXPECT_EQ(EventGunTrial::curEventWeek, 1);
    EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::EventInfo);
}

// Opening the screen puts everything under it up, the rows' download marks too: the rows of a
// week opened again that pay neither a skin nor a glove show none of them, as the first time.
TEST_F(CrossbowBoot, AWeeksRowsShowNoDownloadMarksWhenTheScreenOpensAgain)
{
    ASSERT_NO_FATAL_FAILURE(BootToAClearMap());
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        EventGunTrial* screen = OpenWeek(1);
        ASSERT_NE(screen, nullptr);
        Step(2);
        const std::vector<EventGunTrialItem*> rows = screen->Rows(0);
        int plain = 0;
        for (EventGunTrialItem* row : rows) {
            const auto pays = [&](int32_t slot) {
                const engine::GameObject* go = row->rewards.at(static_cast<size_t>(slot)).Get();
                return go && go->activeSelf();
            };
            if (pays(EventGunTrialItem::REWARD_GUN_SKIN) || pays(EventGunTrialItem::REWARD_GLOVES))
                continue;
            ++plain;
            for (engine::Ref<engine::GameObject>* mark :
                 {&row->waitingGunSkinObj, &row->lbGunSkinError, &row->waitingGlovesObj, &row->lbGlovesError}) {
                ASSERT_NE(mark->Get(), nullptr);
                EXPECT_FALSE(mark->Get()->activeInHierarchy())
                    << mark->Get()->name() << " of rank row " << row->RankRecord->RandId;
            }
        }
        EXPECT_GE(plain, 2) << "the week's rows that pay neither a skin nor a glove";
        screen->Hide();
        screen->Hide();
        ASSERT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
    }
}

TEST_F(CrossbowBoot, AMilestoneRowsGloveAndSkinIconsOpenTheirDetailsOverTheWeekAndTheirXClosesThem)
{
    ASSERT_NO_FATAL_FAILURE(BootToAClearMap());
    EventGunTrial* screen = OpenWeek(1);
    ASSERT_NE(screen, nullptr);
    std::vector<EventGunTrialItem*> rows = screen->Rows(0);
    ASSERT_FALSE(rows.empty());
    ConfigManager& config = ConfigManager::instance();
    // The shipped week 1: its first rank pays the tactical gloves (30100, glove 1), its last the
    // crossbow skin 21001 (gun 10's skin 1).
    const HandSkinRecord* glove = config.configHandSkin()->GetIDSkinRecords(1);
    const ItemConfig* gun = config.configItem()->GetConfigByID(10);
    ASSERT_NE(glove, nullptr);
    ASSERT_NE(gun, nullptr);
    const WeaponSkinRecord* skin = config.configItemSkin()->GetSkinRecord(gun->picName, 1);
    ASSERT_NE(skin, nullptr);
    struct Case
    {
        EventGunTrialItem* row;
        int32_t slot;
        engine::Ref<engine::GameObject>& panel;
        std::string name;
    };
    for (const Case& c : {Case{rows.back(), EventGunTrialItem::REWARD_GLOVES, screen->goGlovesDetail,
                               KUtil::GetString(glove->nameID)},
                          Case{rows.front(), EventGunTrialItem::REWARD_GUN_SKIN, screen->goSkinDetail,
                               KUtil::GetString(skin->nameID)}}) {
        SCOPED_TRACE(c.slot);
        engine::GameObject* slot = c.row->rewards.at(c.slot).Get();
        ASSERT_TRUE(slot && slot->activeInHierarchy());
        ASSERT_FALSE(c.panel->activeSelf());
        ASSERT_TRUE(engine::UICamera::Tap(slot->transform()->Find("Icon")->gameObject()));
        ASSERT_TRUE(c.panel->activeInHierarchy());
        engine::Transform* name = c.panel->transform()->Find(c.slot == EventGunTrialItem::REWARD_GLOVES ? "Name" : "Title");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->gameObject()->GetComponent<engine::UILabel>()->text(), c.name);
        ASSERT_TRUE(engine::UICamera::Tap(c.panel->transform()->Find("BtnClose")->gameObject()));
        EXPECT_FALSE(c.panel->activeSelf());
        EXPECT_EQ(EventGunTrial::curStateEvent, EventGunTrial::stateEvent::EventInfo);
    }
}
