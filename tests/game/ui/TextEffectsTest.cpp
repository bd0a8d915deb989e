#include <gtest/gtest.h>

#include <vector>

#include "engine/random/Random.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/ui/DialogNeighbours.h"
#include "game/ui/KMiniLoading.h"
#include "game/ui/MyProgressBar.h"
#include "game/ui/TextChangeEff.h"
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
        DialogNeighbours::instance() = DialogNeighbours{};
        TextChangeEff::isShowAtPos = false;
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        system->_gamecurstate = GameState::GAME_STATE_MAP;
        engine::GameObject* go = ui.world.CreateObject("CashDisplay");
        display = go->AddComponent<TextChangeEff>();
        display->goCen = ui.world.CreateObject("Anchor");
        ui.Frame();
    }
    void TearDown() override { DialogNeighbours::instance() = DialogNeighbours{}; }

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
    TextChangeEff::skinpartamount = 2;
    DialogNeighbours::instance().gunSkinNameId = [](int, int) { return 5178; };
    system->SkinPartChange.Invoke();
    ASSERT_EQ(display->listEff.size(), 3u);
    EXPECT_EQ(display->listEff[0].info, "+1,500");
    EXPECT_EQ(display->listEff[0].pricetype, 2);
    EXPECT_EQ(display->listEff[1].info, "-200");
    EXPECT_EQ(display->listEff[2].info, "2x " + KUtil::GetString(5178));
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
    std::vector<double> shown;
    std::vector<engine::GameObject*> spawned;
    DialogNeighbours::instance().spawnEff = [&](const std::string&) {
        shown.push_back(engine::Time::timeAsDouble());
        spawned.push_back(Spawn());
        return spawned.back();
    };
    const int frame = engine::Time::frameCount();
    const double start = engine::Time::timeAsDouble();
    for (int amount : {10, 20, 30}) {
        TextChangeEff::paymoney = amount;
        system->PaymoneyChange.Invoke();
    }
    for (int i = 0; i < 30; ++i)
        ui.Frame();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0] - start, 2 * UiTestWorld::kFrame, 1e-6) << "two frames after the change";
    (void)frame;
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i] - shown[i - 1], 0.25 - 1e-6);
        // A frame either counts the wait down or shows the next entry.
        EXPECT_LT(shown[i] - shown[i - 1], 0.25 + 2 * UiTestWorld::kFrame + 1e-6);
    }
    auto* effect = spawned[0]->GetComponent<TextChangeEff>();
    EXPECT_EQ(effect->textlb->text(), "+10");
    EXPECT_TRUE(effect->iconPay->gameObject()->activeSelf());
    EXPECT_FALSE(effect->iconGame->gameObject()->activeSelf());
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

    // In battle gold and cash go to the battle popups; other kinds show nothing.
    std::vector<std::pair<int, int>> popups;
    int spawns = 0;
    DialogNeighbours::instance().playBattlePopup = [&](int kind, int amount) { popups.push_back({kind, amount}); };
    DialogNeighbours::instance().spawnEff = [&](const std::string&) {
        ++spawns;
        return nullptr;
    };
    system->_gamecurstate = GameState::GAME_STATE_ACTION_PHRASE;
    display->ShowEff(-50, "-50", TextChangeEff::kGold, false, {});
    display->ShowEff(50, "+50", TextChangeEff::kGold, false, {});
    display->ShowEff(70, "+70", TextChangeEff::kCash, false, {});
    display->ShowEff(-70, "-70", TextChangeEff::kCash, false, {});
    display->ShowEff(5, "+5", TextChangeEff::kDiamond, false, {});
    EXPECT_EQ(popups, (std::vector<std::pair<int, int>>{{12, -50}, {17, 50}, {16, 70}, {5, -70}}));
    EXPECT_EQ(spawns, 0);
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
    int ticks = 0;
    DialogNeighbours::instance().playAudio2D = [&](int id) { ticks += id == TweenNumber::kTickSound ? 1 : 0; };
    for (TweenNumber* n : numbers)
        n->Play("101");
    EXPECT_EQ(labels[0]->text(), "");      // counting from 0
    EXPECT_EQ(labels[1]->text(), "1250");  // its flag is 0
    EXPECT_EQ(labels[2]->text(), "1,250"); // not a plain integer
    for (int i = 0; i < 30; ++i)
        ui.Frame();
    EXPECT_EQ(labels[0]->text(), "1,250");
    EXPECT_EQ(ticks, 1);
}

TEST_F(TextEffects, TweenTextMatrixRevealsWithARandomTail)
{
    engine::ManualClockSource clock;
    engine::ScopedClockSource scope(clock);
    engine::GameObject* go = ui.world.CreateObject("Talk");
    auto* label = go->AddComponent<engine::UILabel>();
    auto* matrix = go->AddComponent<TweenTextMatrix>();
    engine::Random::Current().Script(std::vector<double>(16, 0.0)); // the first tail character, "a"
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
    EXPECT_EQ(trace, (std::vector<std::string>{"Xa", "XYa", "XYZ"}));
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
