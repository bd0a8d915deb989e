// The world map's developer panel and the fast login, in a developer build of the real game.
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/core/World.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/battle/Gameplay.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/dev/FastLogin.h"
#include "game/dev/FastPlay.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/Missions.h"
#include "game/services/AdsManager.h"
#include "game/tutorial/AutoPlay.h"
#include "tests/game/map/MapBoot.h"

namespace {

ControlPointMap2D* PointOf(ControlMap2D& map, int32_t position)
{
    for (const engine::Ref<engine::GameObject>& go : map.listGoIconMission)
        if (go)
            if (auto* point = go->GetComponent<ControlPointMap2D>(); point && point->idMark == position)
                return point;
    return nullptr;
}

bool Under(const engine::GameObject* child, const engine::GameObject* parent)
{
    for (const engine::Transform* t = child ? child->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == parent)
            return true;
    return false;
}

} // namespace

// A developer build started with its developer tools switched on.
class DeveloperMap : public MapBoot
{
protected:
    void SetUp() override { DeveloperOptions::useCheat = true; }
    void TearDown() override
    {
        DeveloperOptions::useCheat = false;
        if (system)
            system->autoPlay()->isAutoProcessMission = system->autoPlay()->isAutoPlayBattle = false;
    }
    // The panel the map carries, unfolded by its first frame.
    FastPlay* Panel()
    {
        FastPlay* panel = FastPlay::Existing();
        EXPECT_NE(panel, nullptr);
        return panel;
    }
};

TEST_F(DeveloperMap, TheMapCarriesThePanelWhoseMissionBoxPicksTheBattleTheMapStarts)
{
    BootToMap();
    FastPlay* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Under(panel->gameObject(), gui->mapGO.Get()));
    EXPECT_TRUE(panel->goFunctions->activeSelf());
    EXPECT_EQ(panel->lbShowHide->text(), "Hide Cheats");

    // A battle of the table that is not the first open mission's.
    const auto [key, mission] = *system->userData.dicMission().begin();
    const BattleConfig* forced = nullptr;
    for (const BattleConfig& row : ConfigManager::instance().configBattle()->Records())
        if (row.battleInfoID > 0 && row.battleInfoID != mission.battleInfoID) {
            forced = &row;
            break;
        }
    ASSERT_NE(forced, nullptr);

    // Texts that are no override: the map's own mission.
    ControlPointMap2D* point = PointOf(*gui->bigMap, key);
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(point->gameObject()));
    for (const char* text : {"0", "", "abc", "3x", " 3"}) {
        panel->lbInput->text(text);
        EXPECT_EQ(GetCurMissionSelect(*system).battleInfoID, mission.battleInfoID) << '"' << text << '"';
    }

    // The typed battle is the one the start button's battle loads.
    panel->lbInput->text(std::to_string(forced->battleInfoID));
    EXPECT_EQ(FastPlay::missionID(), forced->battleInfoID);
    EXPECT_FALSE(FastPlay::isGunTrial());
    panel->cbTrial->value(true);
    EXPECT_TRUE(FastPlay::isGunTrial());
    panel->cbTrial->value(false);
    ControlMission* missionPanel = gui->bigMap->controlMission();
    ASSERT_TRUE(engine::UICamera::Tap(missionPanel->btnStart->gameObject()));
    EXPECT_EQ(GetCurMissionSelect(*system).battleInfoID, forced->battleInfoID);
    ASSERT_NO_FATAL_FAILURE(PressFight());
    ASSERT_TRUE(StepUntil([&] { return system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE; }, 1200));
    Gameplay* battle = Gameplay::Find();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->GetBattleConfig(), nullptr);
    EXPECT_EQ(battle->GetBattleConfig()->battleInfoID, forced->battleInfoID);
}

TEST_F(DeveloperMap, ThePanelsOperations)
{
    BootToMap();
    FastPlay* panel = Panel();
    ASSERT_NE(panel, nullptr);
    UserData& u = system->userData;

    // The information label: the detected country first, the ad block last.
    const std::string info = panel->starterPackType->text();
    EXPECT_EQ(info.rfind("country:" + system->countryAutoDetect + "\nuserID:", 0), 0u) << info;
    EXPECT_NE(info.find("\nAds info " + std::string(53, '-') + ":"), std::string::npos) << info;
    EXPECT_NE(info.find("\nREWARD AdsDoubleCash:"), std::string::npos);

    // The purchase log groups the amounts in the order first bought.
    u.boughtMoneyCount = {499, 999, 499};
    EXPECT_EQ(panel->GetPaymentLog(), "4.99$ X 2\n9.99$ X 1\n");
    panel->ShowPaymentHistory();
    EXPECT_TRUE(panel->lbPaymentHistory->gameObject()->activeSelf());
    EXPECT_EQ(panel->lbPaymentHistory->text(), "4.99$ X 2\n9.99$ X 1\n");
    panel->ShowPaymentHistory();
    EXPECT_FALSE(panel->lbPaymentHistory->gameObject()->activeSelf());
    u.boughtMoneyCount.clear();
    EXPECT_EQ(panel->GetPaymentLog(), "");

    // The language cycle runs from US to TUR and back; Indonesian (set elsewhere) goes to US too.
    const struct
    {
        int32_t from, to;
    } languages[] = {{1, 2}, {13, 14}, {14, 1}, {15, 1}};
    for (const auto& c : languages) {
        u.langUse = c.from;
        panel->ChangeLanguage();
        EXPECT_EQ(u.langUse, c.to) << c.from;
    }

    // Two presses of the interstitial button show one ad.
    const int shown = AnalyticsLog::Count("Interstitial Ads");
    panel->RequestInterstitialAds();
    panel->RequestInterstitialAds();
    EXPECT_EQ(AnalyticsLog::Count("Interstitial Ads"), shown + 1);

    // The automatic player: on folds the panel out of its way, off leaves it folded.
    AutoPlay* bot = system->autoPlay();
    panel->AutoPlayClick();
    EXPECT_TRUE(bot->isAutoProcessMission);
    EXPECT_TRUE(bot->isAutoPlayBattle);
    EXPECT_EQ(panel->lbAutoPlayStatus->text(), "ON");
    EXPECT_FALSE(panel->goFunctions->activeSelf());
    EXPECT_EQ(panel->lbShowHide->text(), "Show Cheats");
    panel->AutoPlayClick();
    EXPECT_FALSE(bot->isAutoProcessMission);
    EXPECT_FALSE(bot->isAutoPlayBattle);
    EXPECT_EQ(panel->lbAutoPlayStatus->text(), "OFF");
    EXPECT_FALSE(panel->goFunctions->activeSelf());

    // Profile resets.
    u.playGoldSpinTime = 5;
    panel->ResetCasinoGoldCost();
    EXPECT_EQ(u.playGoldSpinTime, 0);
    ASSERT_TRUE(u.friendlist.has_value());
    u.friendlist->strInvitedList = "a,b";
    system->listToInviteByUniqueId = {"a"};
    panel->ResetFriendInvite();
    EXPECT_EQ(u.friendlist->strInvitedList, "");
    EXPECT_TRUE(system->listToInviteByUniqueId.empty());

    // The achievement box shows every achievement reached.
    EXPECT_FALSE(FastPlay::isCheatAchievement());
    panel->cbAchievement->value(true);
    EXPECT_TRUE(FastPlay::isCheatAchievement());

    // Clear-all empties the store: the next start is a first start.
    ASSERT_TRUE(store.HasKey("SessionId") || store.HasKey("NewUserVersion"));
    panel->ClearAllData();
    EXPECT_FALSE(store.HasKey("SessionId"));
    EXPECT_FALSE(store.HasKey("NewUserVersion"));
}

TEST_F(DeveloperMap, ThePanelStandsOnTheBareMapOnlyAndKeepsItsFoldUnderAScreen)
{
    BootToMap();
    FastPlay* panel = Panel();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* fold = panel->lbShowHide->transform()->parent()->gameObject();
    ASSERT_TRUE(fold->activeInHierarchy());
    ASSERT_TRUE(panel->goFunctions->activeInHierarchy());
    // Over the bank, whose skin tab's arrow stands where the fold button does, neither shows.
    gui->bigMap->OpenStore();
    Step(2);
    ASSERT_EQ(system->subMapState(), SubMapState::MAP_STATE_BANK);
    EXPECT_FALSE(fold->activeInHierarchy());
    EXPECT_FALSE(panel->goFunctions->activeInHierarchy());
    // Back on the map both come back, the group as it was unfolded; folded, it stays folded.
    PressBack();
    Step(2);
    ASSERT_EQ(system->subMapState(), SubMapState::MAP_STATE_NONE);
    EXPECT_TRUE(fold->activeInHierarchy());
    EXPECT_TRUE(panel->goFunctions->activeInHierarchy());
    panel->ShowHide();
    gui->bigMap->OpenStore();
    Step(2);
    PressBack();
    Step(2);
    EXPECT_TRUE(fold->activeInHierarchy());
    EXPECT_FALSE(panel->goFunctions->activeInHierarchy());
    EXPECT_EQ(panel->lbShowHide->text(), "Show Cheats");
}

TEST_F(MapBoot, WithoutTheDeveloperSwitchTheMapHasNoPanelAndNoOverride)
{
    BootToMap();
    EXPECT_FALSE(system->isUseCheat);
    EXPECT_EQ(FastPlay::Existing(), nullptr);
    EXPECT_EQ(FastPlay::missionID(), 0);
    EXPECT_FALSE(FastPlay::isGunTrial());
    EXPECT_FALSE(FastPlay::isCheatAchievement());

    // A panel that reaches the map some other way removes itself at once.
    auto source = engine::Template::Load("Prefab/Dev/FastPlay");
    ASSERT_TRUE(source);
    engine::GameObject* stray = engine::Instantiate(source, gui->mapGO->transform());
    FastPlay* panel = stray->GetComponent<FastPlay>();
    panel->lbInput->text("3");
    Step(2);
    EXPECT_EQ(FastPlay::Existing(), nullptr);
    EXPECT_EQ(FastPlay::missionID(), 0);
}

TEST_F(MapBoot, AFastLoginJumpsStraightIntoTheChosenBattleScene)
{
    engine::GameObject* holder = world.CreateObject("FastLogin");
    holder->AddComponent<FastLogin>()->sceneID = SceneID::Bridge;
    world.KeepAcrossLoads(holder);
    KSystem::after_initscene = false;
    ASSERT_TRUE(scenes.LoadScene(static_cast<int>(SceneID::Map)));
    ASSERT_TRUE(StepUntil([] { return KSystem::instance() != nullptr; }, 120));
    system = KSystem::instance();
    ASSERT_TRUE(StepUntil([&] { return system->gameCurState() == GameState::GAME_STATE_FASTLOGIN; }, 120));
    // Nobody tapped Play: the splash menu is gone and the battle scene loads.
    EXPECT_FALSE(system->goSuperMenu->activeSelf());
    EXPECT_EQ(system->curMissionSelect, 1);
    ASSERT_TRUE(StepUntil([&] { return Gameplay::Find() != nullptr; }, 1200));
    EXPECT_EQ(system->curSceneID, SceneID::Bridge);
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Bridge");
}

TEST(FastLogin, OnlyMapAndSplashAreANormalStartAndAnUnknownSceneLoadsTheHospital)
{
    const struct
    {
        SceneID asked;
        bool requested;
        SceneID loaded;
    } cases[] = {{SceneID::Map, false, SceneID::Hospital},      {SceneID::Splash, false, SceneID::Hospital},
                 {SceneID::Bridge, true, SceneID::Bridge},      {SceneID::Biolab, true, SceneID::Biolab},
                 {SceneID::Prison, true, SceneID::Hospital},    {SceneID::RailRoad, true, SceneID::Hospital},
                 {SceneID::ChinaTown, true, SceneID::ChinaTown}};
    for (const auto& c : cases) {
        FastLogin login;
        login.sceneID = c.asked;
        EXPECT_EQ(login.Requested(), c.requested) << SceneIDName(c.asked);
        EXPECT_EQ(login.BattleScene(), c.loaded) << SceneIDName(c.asked);
    }
}

// The panel's buttons and texts lie apart from each other, whole within the 960 x 720 units a 4:3
// tablet shows from the panel's corner (it keeps 85 units in from the left edge and 40 from the
// top), and each caption fits its button.
TEST(DeveloperPanelLayout, ItsButtonsAndTextsStandApartWithinA4By3Screen)
{
    engine::World world;
    auto source = engine::Template::Load("Prefab/Dev/FastPlay");
    ASSERT_TRUE(source);
    engine::GameObject* panel = engine::Instantiate(source, nullptr);
    ASSERT_NE(panel, nullptr);
    const engine::Transform* root = panel->transform();
    struct Box
    {
        std::string name;
        float left, right, bottom, top;
    };
    const auto boxOf = [root](const engine::UIWidget& widget) {
        const engine::UICorners c = widget.worldCorners();
        const engine::Vector3 low = root->InverseTransformPoint(c[0]), high = root->InverseTransformPoint(c[2]);
        return Box{widget.gameObject()->name(), low.x, high.x, low.y, high.y};
    };
    const auto apart = [](const Box& a, const Box& b) {
        return a.left >= b.right || a.right <= b.left || a.bottom >= b.top || a.top <= b.bottom;
    };
    std::vector<Box> buttons, texts;
    for (engine::UIButtonMessage* message : panel->GetComponentsInChildren<engine::UIButtonMessage>(true))
        if (const auto* widget = message->gameObject()->GetComponent<engine::UIWidget>())
            buttons.push_back(boxOf(*widget));
    for (engine::UILabel* label : panel->GetComponentsInChildren<engine::UILabel>(true)) {
        Box box = boxOf(*label);
        box.name = label->transform()->parent()->gameObject()->name() + "/" + box.name;
        texts.push_back(box);
    }
    ASSERT_GE(buttons.size(), 20u);
    for (const std::vector<Box>* boxes : {&buttons, &texts})
        for (size_t i = 0; i < boxes->size(); ++i) {
            const Box& a = (*boxes)[i];
            EXPECT_GE(a.left, -85.0f) << a.name;
            EXPECT_LE(a.right, 960.0f - 85.0f) << a.name;
            EXPECT_LE(a.top, 40.0f) << a.name;
            EXPECT_GE(a.bottom, 40.0f - 720.0f) << a.name;
            for (size_t j = i + 1; j < boxes->size(); ++j)
                EXPECT_TRUE(apart(a, (*boxes)[j])) << a.name << " over " << (*boxes)[j].name;
        }
    for (engine::UIButtonMessage* message : panel->GetComponentsInChildren<engine::UIButtonMessage>(true)) {
        const auto* button = message->gameObject()->GetComponent<engine::UIWidget>();
        const engine::Transform* caption = message->transform()->Find("Label");
        if (!button || !caption || message->gameObject()->GetComponent<engine::UIToggle>())
            continue;
        const auto* label = caption->gameObject()->GetComponent<engine::UILabel>();
        EXPECT_LE(label->printedSize().x, static_cast<float>(button->width())) << message->gameObject()->name();
    }
}
