// The battle's screens: the kill combo and its bonus, the pause screen's exits by mission kind,
// the arrow dialog and the equip screen's power check.
#include "tests/game/battle/BattleFixture.h"

#include <cmath>

#include "engine/pool/SpawnPool.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UILabel.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/battle/BattleEquip.h"
#include "game/battle/BuyArrowUI.h"
#include "game/battle/Combo.h"
#include "game/battle/PauseGameUI.h"
#include "game/battle/ShotPopup.h"
#include "game/battle/StartBattleNotification.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/ui/KMessageBox.h"

namespace {

// The combo table of the tests: 2 kills pay 50, 5 kills pay 200.
class ComboRows : public engine::IResourceProvider
{
public:
    std::optional<std::string> Find(std::string_view name) override
    {
        if (name == "ConfigCombo")
            return std::string(
                "ID\tfrom\tDescription\tgold\tsound\n1\t2\tdouble kill\t50\t87\n2\t5\tmega kill\t200\t88\n");
        return std::nullopt;
    }
};

class BattleScreensTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        engine::Resources::AddProvider(comboRows);
        ConfigManager::instance().UnloadAllSlots();
        battle = world.CreateObject("Gameplay")->AddComponent<Gameplay>();
        engine::GameObject* overlay = world.CreateObject("Combo");
        combo = overlay->AddComponent<Combo>();
        combo->kills = world.CreateObject("Kills")->AddComponent<engine::UILabel>();
        combo->plusGold = world.CreateObject("PlusGold")->AddComponent<engine::UILabel>();
        combo->timeCombo = 1.0f;
        Frame(); // the combo's first frame
    }
    void TearDown() override
    {
        engine::Resources::RemoveProvider(comboRows.get());
        BattleFixture::TearDown();
    }
    // `kills` kills `gap` seconds apart, then the window and the fade run out.
    int32_t ComboOf(int kills, double gap)
    {
        for (int i = 0; i < kills; ++i) {
            combo->PlusCombo();
            Frames(static_cast<int>(gap * 30.0));
        }
        Frames(30 * 4);
        return combo->lastBonus;
    }

    std::shared_ptr<ComboRows> comboRows = std::make_shared<ComboRows>();
    Combo* combo = nullptr;
};

} // namespace

TEST_F(BattleScreensTest, ACombosCashBonusByItsKillCount)
{
    struct Case
    {
        int kills;
        bool doubleGold;
        uint16_t bias;
        int32_t bonus;
    };
    const Case cases[] = {
        {1, false, 1, 0},  // no row for a single kill
        {4, false, 1, 50}, // the row with the highest `from` not above the count
        {7, false, 1, 200},
        {4, true, 3, 300}, // doubled by the boost, times the battle's reward multiplier
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        system->curBoostItemUsed[4] = c.doubleGold;
        BattleConfig row;
        row.biasReward = c.bias;
        battle->currBattle = &row;
        battle->totalReward.clear();
        EXPECT_EQ(ComboOf(c.kills, 0.5), c.bonus);
        if (c.bonus > 0) {
            ASSERT_EQ(battle->totalReward.size(), 1u);
            EXPECT_EQ(battle->totalReward[0].number, c.bonus);
        } else {
            EXPECT_TRUE(battle->totalReward.empty());
        }
        EXPECT_EQ(combo->currentCombo, 0);
        battle->currBattle = nullptr;
    }
}

TEST_F(BattleScreensTest, KillsInsideTheWindowCountUpAsOneCombo)
{
    combo->PlusCombo();
    Frames(15);
    combo->PlusCombo();
    Frames(15);
    combo->PlusCombo();
    EXPECT_EQ(combo->currentCombo, 3);
    Frames(10);
    EXPECT_EQ(combo->tempCountCombo, 3);
    EXPECT_EQ(combo->kills->text(), "3\nDOUBLE KILL");
    EXPECT_EQ(combo->maxCombo, 3);
}

TEST_F(BattleScreensTest, TheComboBonusNeverWraps)
{
    EXPECT_EQ(Combo::ComboBonus(50000, true, 2), 200000); // past 16 bits, not wrapped
    EXPECT_EQ(Combo::ComboBonus(65535, true, 65535), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Combo::ComboBonus(100, false, 0), 0);
}

TEST_F(BattleScreensTest, ThePauseScreensExitByMissionKind)
{
    PauseGameUI* pause = world.CreateObject("PauseGameUI")->AddComponent<PauseGameUI>();
    struct Case
    {
        MissionType kind;
        bool tutorial;
        GameState requested; // after the question's yes
        int results;
    };
    const Case cases[] = {
        {MissionType::Normal, false, GameState::GAME_STATE_LOADING_MAP, 0},
        {MissionType::Sniper, false, GameState::GAME_STATE_LOADING_MAP, 0},
        {MissionType::CrossbowEventTrialZombie, false, GameState::GAME_STATE_LOADING_MAP, 0},
        {MissionType::Endless, false, GameState::GAME_STATE_ACTION_PHRASE, 1},
        {MissionType::AR, false, GameState::GAME_STATE_ACTION_PHRASE, 1},
        {MissionType::Normal, true, GameState::GAME_STATE_NONE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        system->missiontype = c.kind;
        system->gameNextState = GameState::GAME_STATE_NONE;
        KTutorialManager::isTutorialPlay = c.tutorial;
        resultsScreen->shown = 0;
        pause->OnExitClick();
        KMessageBox* box = KMessageBox::instance();
        if (c.tutorial) {
            EXPECT_EQ(box->shownType, KMessageType::Information);
        } else {
            ASSERT_EQ(box->shownType, KMessageType::Question);
            box->YesAction();
        }
        EXPECT_EQ(system->gameNextState, c.requested);
        EXPECT_EQ(results(), c.results);
        if (!c.tutorial && c.results == 0) {
            EXPECT_EQ(system->missiontype, MissionType::Normal); // abandoned for the map
        }
    }
    KTutorialManager::isTutorialPlay = false;
    // A challenge's exit reports the cancel as soon as the question opens, whatever the answer.
    AnalyticsLog::Clear();
    system->missiontype = MissionType::Challenge;
    pause->OnExitClick();
    const SentAnalyticsEvent* end = AnalyticsLog::Last("Challenge Battle End");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->Param("battleResult"), "Cancelled");
}

TEST_F(BattleScreensTest, TheArrowDialogTurnsATicketOrGoldIntoOneArrow)
{
    BuyArrowUI* dialog = world.CreateObject("BuyArrowUI")->AddComponent<BuyArrowUI>();
    PlayerController* player = world.CreateObject("Player")->AddComponent<PlayerController>();
    GunController* gun = world.CreateObject("Gun")->AddComponent<GunController>();
    gun->gunID = 18;
    player->gun = gun;
    system->player = player;
    gun->curBullet(5);
    system->userData.ammoInventory[18] = 0;
    // With too little gold the message box shows and no arrow is given.
    system->payMoney(299);
    dialog->Show();
    dialog->BtnClick_OK();
    EXPECT_EQ(gun->curBullet(), 5);
    EXPECT_EQ(system->userData.ammoInventory[18], 0);
    EXPECT_EQ(system->payMoney(), 299);
    // With the price it is spent and one arrow is loaded: none in the gun, one in reserve.
    system->payMoney(300);
    dialog->Show();
    dialog->BtnClick_OK();
    EXPECT_EQ(gun->curBullet(), 0);
    EXPECT_EQ(system->userData.ammoInventory[18], 1);
    EXPECT_EQ(system->payMoney(), 0);
    EXPECT_FALSE(BuyArrowUI::isShowing);
    system->player = {};
}

TEST_F(BattleScreensTest, TheBattleAndEquipTemplatesBuildWithTheirComponents)
{
    struct Case
    {
        const char* path;
        bool (*has)(engine::GameObject&);
    };
    const Case cases[] = {
        {"Prefab/Battle/PauseGameUI", [](engine::GameObject& go) { return go.GetComponent<PauseGameUI>() != nullptr; }},
        {"Prefab/Battle/Combo",
         [](engine::GameObject& go) {
             Combo* c = go.GetComponent<Combo>();
             return c && c->kills && c->backPlusGold && c->target;
         }},
        {"Prefab/Battle/BuyArrowUI",
         [](engine::GameObject& go) {
             BuyArrowUI* b = go.GetComponent<BuyArrowUI>();
             return b && b->go_convertTicket && b->lbl_price;
         }},
        {"Prefab/Battle/ShotPopup", [](engine::GameObject& go) { return go.GetComponent<ShotPopup>() != nullptr; }},
        {"Prefab/Battle/PlayerBehit", [](engine::GameObject& go) { return go.GetComponent<PlayerBehit>() != nullptr; }},
        {"Prefab/Equip/BattleEquip",
         [](engine::GameObject& go) {
             BattleEquip* e = go.GetComponent<BattleEquip>();
             return e && e->arrEBoostCtrl.size() == 8 && e->battleWarning;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto source = engine::Template::Load(c.path);
        ASSERT_TRUE(source);
        engine::GameObject* go = engine::Instantiate(source);
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(c.has(*go));
    }
}

// A bonus popup flies off and goes at the end of its flight: a battle of head shots does not
// pile them up on its screen.
TEST_F(BattleScreensTest, BonusPopupsGoAtTheEndOfTheirFlight)
{
    auto source = engine::Template::Load("Prefab/Battle/ShotPopup");
    ASSERT_TRUE(source);
    engine::GameObject* go = engine::Instantiate(source);
    ASSERT_NE(go, nullptr);
    ShotPopup* popups = go->GetComponent<ShotPopup>();
    ASSERT_NE(popups, nullptr);
    ASSERT_TRUE(popups->ShotBonus);
    Frame();
    for (ePopup kind : {ePopup::HeadShort10, ePopup::ArmShot, ePopup::LegShot, ePopup::BodyShot})
        popups->CreateShotEffect2(kind, {}, 10);
    EXPECT_EQ(popups->ShotBonus->childCount(), 4);
    Frames(30 * 2);
    EXPECT_EQ(popups->ShotBonus->childCount(), 0);
}

// A kind's effect spawned into the hit pool goes back to the pool by itself about a second later
// (the shipped kinds live 1 s), and a second spawn lives its full time again.
TEST_F(BattleScreensTest, HitEffectsSpawnedIntoThePoolGoBackToItAfterTheirTime)
{
    auto source = engine::Template::Load("Prefab/Battle/ShotPopup");
    ASSERT_TRUE(source);
    engine::GameObject* go = engine::Instantiate(source);
    ASSERT_NE(go, nullptr);
    ShotPopup* popups = go->GetComponent<ShotPopup>();
    ASSERT_NE(popups, nullptr);
    engine::SpawnPool* pool = world.CreateObject("HitPool")->AddComponent<engine::SpawnPool>();
    popups->behitPool = engine::Ref<engine::SpawnPool>(pool);
    Frame();
    for (int round = 0; round < 2; ++round) {
        engine::GameObject* effect = popups->SpawnEffect(3, engine::Vector3(1, 2, 3), engine::Quaternion());
        ASSERT_NE(effect, nullptr);
        ASSERT_TRUE(pool->IsSpawned(effect));
        Frames(25); // 0.83 s
        EXPECT_TRUE(pool->IsSpawned(effect)) << "round " << round;
        Frames(15); // past 1 s, and the frame after it
        EXPECT_FALSE(pool->IsSpawned(effect)) << "round " << round;
    }
}

// A gift's floating text rises and fades for a second, then goes back to the pool it came from:
// the next text takes the same copy.
TEST(GiftTextTest, AShownTextGoesBackToItsPool)
{
    engine::World world;
    engine::SpawnPool* pool = engine::PoolManager::Create("GiftTexts");
    engine::GameObject* original = world.CreateObject("GiftText3D");
    original->AddComponent<Text3D>();
    original->SetActive(false);
    engine::GameObject* text = pool->Spawn(*original, engine::Vector3{}, engine::Quaternion::identity());
    ASSERT_NE(text, nullptr);
    text->GetComponent<Text3D>()->Init("+ 5", {1.0f, 2.0f, 3.0f}, engine::Color::white(), -1);
    for (int i = 0; i < 5; ++i)
        world.Step(0.125);
    EXPECT_TRUE(pool->IsSpawned(text));
    EXPECT_GT(text->transform()->position().y, 2.0f); // rising
    for (int i = 0; i < 10; ++i)
        world.Step(0.125);
    EXPECT_FALSE(pool->IsSpawned(text));
    EXPECT_EQ(pool->Spawn(*original, engine::Vector3{}, engine::Quaternion::identity()), text);
}

// The shipped combo overlay: its bonus flies in to its target on the screen, stays a moment and
// flies back to a rest off the widest screen. It keeps its colour there, so a rest on the screen
// left the last bonus's amount beside the crosshair for the rest of the battle.
TEST_F(BattleScreensTest, TheCombosBonusRestsOffTheScreenBetweenCombos)
{
    auto source = engine::Template::Load("Prefab/Battle/Combo");
    ASSERT_TRUE(source);
    engine::GameObject* go = engine::Instantiate(source);
    ASSERT_NE(go, nullptr);
    Combo* shipped = go->GetComponentInChildren<Combo>(true);
    ASSERT_NE(shipped, nullptr);
    ASSERT_TRUE(shipped->backPlusGold && shipped->plusGold);
    BattleConfig row;
    row.biasReward = 1;
    battle->currBattle = &row;
    Frame();
    const engine::Transform* root = go->transform();
    auto placeX = [&] { return root->InverseTransformPoint(shipped->backPlusGold->transform()->position()).x; };
    constexpr float kWidestHalfWidth = 780.0f; // 2436 x 1125 at the layout's 720 units high
    EXPECT_LT(placeX(), -kWidestHalfWidth - 60.0f);
    for (int i = 0; i < 3; ++i) {
        shipped->PlusCombo();
        Frames(10);
    }
    // The window (1 s) and the fade (1 s) run out, the bonus is paid and flies in (0.5 s).
    bool shown = false;
    for (int i = 0; i < 30 * 4 && !shown; ++i) {
        Frame();
        shown = shipped->plusGold->text() == "50" && std::abs(placeX()) < 640.0f;
    }
    EXPECT_TRUE(shown) << "the bonus never came on the screen";
    // It stays 1.5 s, then flies back out (0.5 s).
    Frames(30 * 3);
    EXPECT_EQ(shipped->plusGold->text(), "50");
    EXPECT_LT(placeX(), -kWidestHalfWidth - 60.0f);
    battle->currBattle = nullptr;
}

// The shipped combo's count text holds the count over each title of the combo table, the title
// whole on its line in the font the game draws with: "EXCELLENT" broke into "EXCELLE" and "NT".
TEST_F(BattleScreensTest, TheCombosCountTextHoldsEveryTitleWholeOnItsLine)
{
    std::string error;
    std::shared_ptr<engine::FontFace> face = engine::FontFace::OpenDefault(error);
    if (!face)
        GTEST_SKIP() << error;
    engine::FontTextMetrics metrics(face);
    engine::ScopedTextMetrics installed(&metrics);
    auto source = engine::Template::Load("Prefab/Battle/Combo");
    ASSERT_TRUE(source);
    engine::GameObject* go = engine::Instantiate(source);
    ASSERT_NE(go, nullptr);
    Combo* shipped = go->GetComponentInChildren<Combo>(true);
    ASSERT_TRUE(shipped && shipped->kills);
    for (const char* title : {"COMBO", "GREAT", "EXCELLENT", "AMAZING", "UNSTOPPABLE", "GODLIKE"}) {
        shipped->kills->text(std::string("20\n") + title);
        EXPECT_EQ(shipped->kills->printedText(), std::string("20\n") + title);
    }
}
