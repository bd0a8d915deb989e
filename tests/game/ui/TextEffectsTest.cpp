#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/pool/SpawnPool.h"
#include "engine/random/Random.h"
#include "engine/resources/Atlas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/ShotPopup.h"
#include "game/battle/SoundManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/player/hud/ShotPopupController.h"
#include "game/ui/KMiniLoading.h"
#include "game/ui/MyProgressBar.h"
#include "game/ui/TextChangeEff.h"
#include "game/ui/TextChangeEffect.h"
#include "game/ui/TongleButton.h"
#include "game/ui/TweenNumber.h"
#include "game/ui/TweenTextMatrix.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

class TextEffects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TextChangeEff::isShowAtPos = false;
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        system->_gamecurstate = GameState::GAME_STATE_MAP;
        engine::GameObject* go = ui.world.CreateObject("CashDisplay");
        display = go->AddComponent<TextChangeEff>();
        display->goCen = ui.world.CreateObject("Anchor");
        ui.Frame();
    }
    void TearDown() override
    {
        TextChangeEff::gunid = 0;
        TextChangeEff::skinid = 0;
    }

    // A spawned effect from its template, as the effect pool hands it out.
    engine::GameObject* Spawn()
    {
        auto source = engine::Template::Load(TextChangeEff::kEffectTemplate);
        return source ? engine::Instantiate(source) : nullptr;
    }

    UiTestWorld ui;
    KSystem* system = nullptr;
    TextChangeEff* display = nullptr;
};

TEST_F(TextEffects, ChangesQueueTheirSignedAmountsOnce)
{
    TextChangeEff::gamemoney = 1500;
    system->GamemoneyChange.Invoke();
    TextChangeEff::gamemoney = -200;
    system->GamemoneyChange.Invoke();
    TextChangeEff::paymoney = 0;
    system->PaymoneyChange.Invoke(); // nothing pending: nothing queued
    // Pieces of the P90's second skin are named after the skin.
    TextChangeEff::skinpartamount = 2;
    TextChangeEff::gunid = 4;
    TextChangeEff::skinid = 2;
    const WeaponSkinRecord* skin = ConfigManager::instance().configItemSkin()->GetSkinRecord("P90", 2);
    ASSERT_NE(skin, nullptr);
    const std::string skinName = KUtil::GetString(skin->nameID);
    ASSERT_FALSE(skinName.empty());
    system->SkinPartChange.Invoke();
    ASSERT_EQ(display->listEff.size(), 3u);
    EXPECT_EQ(display->listEff[0].info, "+1,500");
    EXPECT_EQ(display->listEff[0].pricetype, 2);
    EXPECT_EQ(display->listEff[1].info, "-200");
    EXPECT_EQ(display->listEff[2].info, "2x " + skinName);
    EXPECT_EQ(TextChangeEff::gamemoney, 0);

    // A second listener finds the amount already taken.
    auto* other = ui.world.CreateObject("Other")->AddComponent<TextChangeEff>();
    other->goCen = ui.world.CreateObject("Anchor2");
    ui.Frame();
    TextChangeEff::diamond = 5;
    system->DiamondChange.Invoke();
    EXPECT_EQ(display->listEff.back().info, "+5");
    EXPECT_TRUE(other->listEff.empty());
}

TEST_F(TextEffects, ThreeChangesAreShownAQuarterSecondApart)
{
    // The effects come out of the game's effect pool: each one is noted on the frame it appears.
    ASSERT_NE(EffectPoolManager::instance(), nullptr);
    engine::SpawnPool* pool = EffectPoolManager::FindPool();
    ASSERT_NE(pool, nullptr);
    std::vector<double> shown;
    std::vector<engine::GameObject*> spawned;
    const int frame = engine::Time::frameCount();
    const double start = engine::Time::timeAsDouble();
    for (int amount : {10, 20, 30}) {
        TextChangeEff::paymoney = amount;
        system->PaymoneyChange.Invoke();
    }
    for (int i = 0; i < 30; ++i) {
        ui.Frame();
        for (engine::GameObject* go : pool->Spawned())
            if (std::find(spawned.begin(), spawned.end(), go) == spawned.end()) {
                spawned.push_back(go);
                shown.push_back(engine::Time::timeAsDouble());
            }
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0] - start, 2 * UiTestWorld::kFrame, 1e-6) << "two frames after the change";
    (void)frame;
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i] - shown[i - 1], 0.25 - 1e-6);
        // A frame either counts the wait down or shows the next entry.
        EXPECT_LT(shown[i] - shown[i - 1], 0.25 + 2 * UiTestWorld::kFrame + 1e-6);
    }
    for (engine::GameObject* go : spawned) {
        EXPECT_TRUE(go->activeInHierarchy());
        EXPECT_NE(go->GetComponent<TextChangeEff>(), nullptr);
    }
}

// A float that rose on the map does not hang over the battle screen: once a battle is under way it
// goes back to the pool; one on the map stays for its rise.
TEST_F(TextEffects, AMapFloatEndsWhenABattleIsUnderWay)
{
    ASSERT_NE(EffectPoolManager::instance(), nullptr);
    engine::SpawnPool* pool = EffectPoolManager::FindPool();
    ASSERT_NE(pool, nullptr);
    TextChangeEff::gamemoney = 2000;
    system->GamemoneyChange.Invoke();
    for (int i = 0; i < 3; ++i)
        ui.Frame();
    ASSERT_EQ(pool->Spawned().size(), 1u);
    engine::GameObject* shown = pool->Spawned().front();
    TextChangeEff* copy = shown->GetComponent<TextChangeEff>();
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->GOEff->activeInHierarchy());
    ui.Frame();
    EXPECT_EQ(pool->Spawned().size(), 1u); // still rising on the map

    system->_gamecurstate = GameState::GAME_STATE_ACTION_PHRASE;
    ui.Frame();
    EXPECT_TRUE(pool->Spawned().empty());
    EXPECT_FALSE(shown->activeInHierarchy());
}

// A flip about the upright axis: the object turns edge-on with the old text, comes back from the
// other side with the new one, and ends facing the player; two changes in one frame make one flip
// to the last text.
TEST_F(TextEffects, TheLabelFlipTurnsAwayChangesTheTextAndComesBack)
{
    engine::GameObject* go = ui.world.CreateObject("Price");
    auto* label = go->AddComponent<engine::UILabel>();
    label->text("100");
    auto* flip = go->AddComponent<TextChangeEffect>();
    flip->myType = TextChangeEffect::TextChangeEffectType::DirY;
    flip->targetOB = go;
    flip->timeChange = 0.2f;
    ui.Frame();
    flip->text("150");
    flip->text("200");
    ui.Frame(); // the flip starts
    ui.Frame(); // a frame into the turn away: the old text still shows
    EXPECT_EQ(label->text(), "100");
    for (int i = 0; i < 2; ++i)
        ui.Frame(); // past half the flip: back from the other side with the new text
    EXPECT_EQ(label->text(), "200");
    // It comes back from the opposite side: nearer that side than the one it turned away to.
    const engine::Quaternion now = go->transform()->localRotation();
    EXPECT_LT(engine::Quaternion::Angle(now, flip->quaStartY), engine::Quaternion::Angle(now, flip->quaY));
    for (int i = 0; i < 6; ++i)
        ui.Frame();
    EXPECT_EQ(label->text(), "200");
    EXPECT_LT(engine::Quaternion::Angle(go->transform()->localRotation(), engine::Quaternion::identity()), 0.5f);
}

TEST_F(TextEffects, BoostIconsAndTheBattleMapping)
{
    engine::GameObject* go = Spawn();
    ASSERT_NE(go, nullptr);
    auto* effect = go->GetComponent<TextChangeEff>();
    const engine::Vector3 anchor(1, 2, 3);
    effect->ShowOneEff("+1", 1000, anchor, 1, false, {});
    EXPECT_EQ(effect->iconBoost->spriteName(), "InfiBullet");
    EXPECT_EQ(effect->textlb->text(), "");
    effect->ShowOneEff("+1", 1002, anchor, 1, false, {});
    EXPECT_EQ(effect->iconBoost->spriteName(), "50Dam");
    EXPECT_EQ(effect->textlb->text(), "+1");
    EXPECT_EQ(effect->iconBoost->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 1.0f));
    effect->ShowOneEff("+3", 2001, anchor, 1, true, engine::Vector3(9, 8, 7));
    EXPECT_EQ(effect->iconBoost->spriteName(), "ItemGra");
    EXPECT_EQ(effect->GOEff->transform()->position(), engine::Vector3(9, 8, 3));

    // In battle gold and cash go to the battle's popup numbers, each under its own title; other
    // kinds show nothing, and nothing comes out of the effect pool.
    ShotPopup* layer = ui.world.CreateObject("ShotPopup")->AddComponent<ShotPopup>();
    ParNumControler* numbers = ui.world.CreateObject("ParNum")->AddComponent<ParNumControler>();
    const auto title = [&](const char* name) {
        return engine::Ref<engine::ParticleSystem>(
            ui.world.CreateObject(name)->AddComponent<engine::ParticleSystem>());
    };
    numbers->subGold = title("SubGold");
    numbers->addGold = title("AddGold");
    numbers->addMoney = title("AddMoney");
    numbers->subMoney = title("SubMoney");
    layer->parNumControler = engine::Ref<ParNumControler>(numbers);
    ShotPopupController* controller =
        ui.world.CreateObject("ShotPopupController")->AddComponent<ShotPopupController>();
    controller->shotPopup = engine::Ref<ShotPopup>(layer);
    ui.gui->shotPopupController = engine::Ref<ShotPopupController>(controller);
    ASSERT_NE(EffectPoolManager::instance(), nullptr);
    engine::SpawnPool* pool = EffectPoolManager::FindPool();
    ASSERT_NE(pool, nullptr);

    system->_gamecurstate = GameState::GAME_STATE_ACTION_PHRASE;
    const struct
    {
        int32_t amount;
        int32_t kind;
        engine::Ref<engine::ParticleSystem> shown;
    } cases[] = {
        {-50, TextChangeEff::kGold, numbers->subGold},
        {50, TextChangeEff::kGold, numbers->addGold},
        {70, TextChangeEff::kCash, numbers->addMoney},
        {-70, TextChangeEff::kCash, numbers->subMoney},
    };
    // A title waits hidden until its number plays.
    for (const auto& c : cases)
        c.shown->gameObject()->SetActive(false);
    const auto shownTitles = [&] {
        std::vector<bool> shown;
        for (const auto& c : cases)
            shown.push_back(c.shown->gameObject()->activeSelf());
        return shown;
    };
    std::vector<bool> expected(std::size(cases), false);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].amount);
        display->ShowEff(cases[i].amount, std::to_string(cases[i].amount), cases[i].kind, false, {});
        expected[i] = true;
        EXPECT_EQ(numbers->Value, cases[i].amount);
        EXPECT_EQ(shownTitles(), expected);
    }
    display->ShowEff(5, "+5", TextChangeEff::kDiamond, false, {});
    EXPECT_EQ(numbers->Value, -70);
    EXPECT_TRUE(pool->Spawned().empty());
}

// Every boost a floating gain can name, the aid kit and the grenade are drawn by the main atlas or
// the tables' one, where the gain's icon looks for them (the double-experience boost, a spin's
// prize, once named a picture no atlas drew).
TEST(TextEffectIcons, EveryBoostAidKitAndGrenadeIconIsInAnAtlas)
{
    const std::shared_ptr<const engine::Atlas> main = engine::Atlas::Load("Atlas/UI1");
    const std::shared_ptr<const engine::Atlas> tables = engine::Atlas::Load("Atlas/UI5");
    ASSERT_TRUE(main && tables);
    for (const int32_t kind : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, TextChangeEff::kAidKit,
                               TextChangeEff::kGrenade}) {
        const std::string name = TextChangeEff::BoostSprite(kind);
        EXPECT_FALSE(name.empty()) << kind;
        EXPECT_TRUE(main->HasSprite(name) || tables->HasSprite(name)) << kind << " " << name;
    }
}

TEST_F(TextEffects, TweenNumberCountsOnlyPlainIntegersWhoseFlagIsSet)
{
    std::vector<TweenNumber*> numbers;
    std::vector<engine::UILabel*> labels;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = ui.world.CreateObject("Number" + std::to_string(i));
        labels.push_back(go->AddComponent<engine::UILabel>());
        labels.back()->text("1250");
        numbers.push_back(go->AddComponent<TweenNumber>());
        numbers.back()->indexCode = i;
        numbers.back()->dur = 0.5f;
    }
    labels[2]->text("1,250");
    for (TweenNumber* n : numbers)
        n->Play("101");
    EXPECT_EQ(labels[0]->text(), "");      // counting from 0
    EXPECT_EQ(labels[1]->text(), "1250");  // its flag is 0
    EXPECT_EQ(labels[2]->text(), "1,250"); // not a plain integer
    for (int i = 0; i < 30; ++i)
        ui.Frame();
    EXPECT_EQ(labels[0]->text(), "1,250");
    // The one counting number ticked once: the sound manager made one source for the tick.
    SoundManager* sound = SoundManager::instance();
    ASSERT_NE(sound, nullptr);
    const auto& ticks = sound->dicNameAuPoolAu[KUtil::GetPathEffByID(TweenNumber::kTickSound)];
    EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), [](const auto& source) { return bool(source); }), 1);
}

TEST_F(TextEffects, TweenTextMatrixRevealsBehindACursorOfItsOwn)
{
    engine::ManualClockSource clock;
    engine::ScopedClockSource scope(clock);
    engine::GameObject* go = ui.world.CreateObject("Talk");
    auto* label = go->AddComponent<engine::UILabel>();
    auto* matrix = go->AddComponent<TweenTextMatrix>();
    // Whatever the random sequence gives, the typing point shows no letter the text does not hold.
    engine::Random::Current().Script(std::vector<double>(16, 0.0));
    int completed = 0;
    matrix->OnComplete = [&] { ++completed; };
    matrix->PlayEffText(std::string("XYZ"));
    std::vector<std::string> trace;
    for (int i = 0; i < 10 && completed == 0; ++i) {
        clock.AdvanceSeconds(0.02);
        ui.Frame();
        trace.push_back(label->text());
    }
    engine::Random::Current().script().Clear();
    EXPECT_EQ(trace, (std::vector<std::string>{"X_", "XY_", "XYZ"}));
    EXPECT_EQ(completed, 1);

    matrix->PlayEffText(std::string("Hello"));
    clock.AdvanceSeconds(0.02);
    ui.Frame();
    matrix->CompleteEff();
    EXPECT_EQ(label->text(), "Hello");
    EXPECT_EQ(completed, 2);
    matrix->CompleteEff();
    EXPECT_EQ(completed, 2);
}

TEST_F(TextEffects, SmallWidgets)
{
    auto* bar = ui.world.CreateObject("Bar")->AddComponent<MyProgressBar>();
    bar->fore = ui.world.CreateObject("Fore")->transform();
    bar->value(1.7f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_EQ(bar->fore->localScale(), engine::Vector3(1, 1, 1));
    bar->value(-0.2f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);

    auto* loading = ui.world.CreateObject("Loading")->AddComponent<KMiniLoading>();
    loading->foreground = ui.world.CreateObject("Fill")->AddComponent<engine::UISprite>();
    ui.Frame();
    loading->SetValueTotal(10);
    loading->SetValueTotal(20);
    EXPECT_FLOAT_EQ(loading->fValueTotal, 10.0f);
    loading->RequestShowLoading();
    loading->SetRunningValue(10);
    ui.Frame();
    EXPECT_FLOAT_EQ(loading->foreground->fillAmount(), 1.0f);
    EXPECT_FALSE(loading->isRequestShowLoading);

    auto* star = ui.world.CreateObject("Star")->AddComponent<TongleButton>();
    star->ForceSingleMode(false);
    star->OnUpdateHighligh(false);
    EXPECT_FALSE(star->IsNormalGrayMode); // the sweep does not change what a tap reports
    star->Tongle();
    EXPECT_TRUE(star->IsNormalGrayMode);
}

} // namespace
