/*
 * Drives the popup queue, the damage-number setting and the back-key stack frame by frame in a
 * UiTestWorld, whose KSystem component is disabled so that tests set the game state by hand. A
 * pushed popup only appends its name to a shared list when the queue opens it, so that list shows
 * the opening order, while PopupList shows what is open or waiting. Nothing opens inside a push: a
 * frame must run first, and the open popup keeps the head of the list until it is popped. The
 * back-key tests build on the same fixture, because the stack of closable buttons lives in
 * KSystem.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/player/hud/ShowDamageController.h"
#include "game/map/ControlMap2D.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/BackHWMine.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

using P = PopupController;
using Name = P::POPUP_NAME;

// An offer pack row of the given group (promo type) and price.
std::string PackRow(int index, int promo, const std::string& price)
{
    // Columns are found by position, so a missing tab would shift all that follow. PackRow(1, 1,
    // "1.99") starts with 1, 1, 0, 0, 400, 500, 101, Pack, 0, 1.99; only the index, the group, the
    // price and the 100 + index column vary.
    std::string row = std::to_string(index) + "\t" + std::to_string(promo) + "\t0\t0\t400\t500\t" +
                      std::to_string(100 + index) + "\tPack\t0\t" + price + "\t\t0\t0\tFFFFFF\t20\tfalse\t0\t0\t1";
    row += "\t\t0:0\t0\t0\tFFFFFF\t20\t\t0:0\t0\t0\tFFFFFF\t20\tfalse\t\t1\tbg1\tfalse\tfalse\t0\t0\tfalse\t\tfalse\t0\t0";
    row += "\tFFE000\t0\t0\tFFFFFF\t30\tFF0000\t0\t0\t20";
    return row;
}

// The map scene in the map state, with the central object holding still (its own step is not
// under test) and a popup queue.
class PopupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These flags are static and outlive a test, so they are cleared here and again in
        // TearDown; one left set would block the queue in the next test.
        KTutorialManager::isTutorialPlay = KTutorialManager::isActiveTutorial2 = KTutorialManager::isActiveTutorial3 =
            false;
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        system->curSceneID = SceneID::Map;
        system->_gamecurstate = system->gameNextState = GameState::GAME_STATE_MAP;
        popups = ui.world.CreateObject("PopupController")->AddComponent<PopupController>();
        ui.Frame();

        // The special offers' pack table (family 6) holds three packs of group 1.
        auto packs = std::make_unique<ConfigRecommendPack>();
        // The cheapest pack sits in the middle on purpose: index 1 at 1.99 is neither the first
        // nor the last row, so a lookup of the group's cheapest cannot pass by picking an end.
        packs->LoadFromString("header\n" + PackRow(0, 1, "4.99") + "\n" + PackRow(1, 1, "1.99") + "\n" +
                              PackRow(2, 1, "2.99"));
        ConfigManager::instance().configRecommendPack_SpecialOffers = std::move(packs);
    }
    void TearDown() override
    {
        // The config manager is a singleton, so the table installed by SetUp would otherwise stay
        // visible to later tests.
        ConfigManager::instance().configRecommendPack_SpecialOffers.reset();
        KTutorialManager::isTutorialPlay = KTutorialManager::isActiveTutorial2 = KTutorialManager::isActiveTutorial3 =
            false;
    }
    // Pushes a popup that records its opening.
    void Push(Name name, P::DISPLAY_TYPE display = P::DISPLAY_TYPE::WORLDMAP, P::Parameters params = {},
              float delay = 0.0f)
    {
        // The callback runs in a later frame, so it copies the name and relies on the fixture
        // still being alive. It shows nothing on screen; the popup counts as open until Pop is
        // called.
        popups->Push([this, name](const P::Parameters&) { opened.push_back(name); }, name,
                     P::POPUP_TYPE::CONTROLLER, display, std::move(params), delay);
    }
    // Slots 3, 4 and 5 hold the table family, the group and the pack index; the first three stay
    // empty. They must be plain ints, since the merge test reads slot 5 back with any_cast<int>,
    // which throws on another type.
    static P::Parameters Offer(int packIndex) { return {std::any{}, std::any{}, std::any{}, 6, 1, packIndex}; }
    std::vector<Name> Queue() const
    {
        std::vector<Name> names;
        for (const auto& p : popups->PopupList)
            names.push_back(p->PopupName);
        return names;
    }
    void Close()
    {
        popups->Pop();
        // The next popup does not open at once after a Pop, so these frames also let a waiting one
        // open. A Close therefore usually ends with the following popup already recorded.
        for (int i = 0; i < 16; ++i) // 0.5 s and a little
            ui.Frame();
    }

    // The world comes first so that it is destroyed last; the raw pointers below refer to
    // components created in it.
    UiTestWorld ui;
    KSystem* system = nullptr;
    PopupController* popups = nullptr;
    std::vector<Name> opened;
};

} // namespace

TEST_F(PopupTest, PriorityOrderAndAnywhereBehindTheOpenPopup)
{
    // Both are pushed before a frame runs, so the sort decides which opens: the rating popup goes
    // first although it was pushed second.
    Push(Name::DAILYREWARD);
    Push(Name::GAMERATING);
    ui.Frame();
    ASSERT_EQ(opened, std::vector<Name>{Name::GAMERATING});
    Push(Name::ASKTOSYNCDATA);
    Push(Name::RESTART_WHEN_COMPLETE_CDN, P::DISPLAY_TYPE::ANYWHERE);
    EXPECT_EQ(Queue(), (std::vector<Name>{Name::GAMERATING, Name::RESTART_WHEN_COMPLETE_CDN, Name::ASKTOSYNCDATA,
                                          Name::DAILYREWARD}));
    EXPECT_TRUE(popups->HavePopup(Name::GAMERATING));
    // Three closes open the three waiting popups in turn, which leaves DAILYREWARD open at the
    // end.
    Close();
    Close();
    Close();
    EXPECT_EQ(opened, (std::vector<Name>{Name::GAMERATING, Name::RESTART_WHEN_COMPLETE_CDN, Name::ASKTOSYNCDATA,
                                         Name::DAILYREWARD}));
    // Pop with nothing open removes nothing; an UNKNOWN head is dropped unopened.
    Close();
    Push(Name::UNKNOWN);
    ui.Frame();
    EXPECT_TRUE(popups->PopupList.empty());
    EXPECT_EQ(opened.size(), 4u);
}

TEST_F(PopupTest, OfferMerge)
{
    struct Row
    {
        const char* what;
        Name first;
        int firstPack;
        Name second;
        int secondPack;
        std::vector<Name> left;
        int leftPack; // the pack index of the survivor
    };
    // In the first row both offers cost 4.99, so only the names decide, and STARTERPACK survives
    // because it sorts ahead of the EVENTPACK pushed before it. In the last row index 9 lies
    // outside the three packs and is priced at 1.99, which beats the 2.99 of index 2; the survivor
    // still carries 9, not the index of the pack that gave the price.
    const Row rows[] = {
        {"different names: the later in the sorted queue goes", Name::EVENTPACK, 0, Name::STARTERPACK, 0,
         {Name::STARTERPACK}, 0},
        {"same name, later dearer", Name::STARTERPACK, 1, Name::STARTERPACK, 0, {Name::STARTERPACK}, 1},
        {"same name, later cheaper", Name::STARTERPACK, 0, Name::STARTERPACK, 1, {Name::STARTERPACK}, 1},
        {"index out of range: the group's cheapest", Name::STARTERPACK, 2, Name::STARTERPACK, 9, {Name::STARTERPACK},
         9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        popups->PopupList.clear();
        system->_submapstate = SubMapState::MAP_STATE_SHOP; // keep them queued
        Push(r.first, P::DISPLAY_TYPE::WORLDMAP, Offer(r.firstPack));
        Push(r.second, P::DISPLAY_TYPE::WORLDMAP, Offer(r.secondPack));
        EXPECT_EQ(Queue(), r.left);
        ASSERT_EQ(popups->PopupList.size(), 1u);
        EXPECT_EQ(std::any_cast<int>(popups->PopupList[0]->parameters[5]), r.leftPack);
    }
    // This checks the survivor of the last row, whose stored index is 9, so the price comes from
    // the fallback to the cheapest pack.
    EXPECT_FLOAT_EQ(*P::OfferPrice(*popups->PopupList[0]), 1.99f);
}

TEST_F(PopupTest, TheOpenOfferIsNeverMergedAwaySoTheQueueGoesOn)
{
    Push(Name::STARTERPACK, P::DISPLAY_TYPE::WORLDMAP, Offer(0)); // 4.99, opens
    ui.Frame();
    ASSERT_TRUE(popups->CurPopup);
    // This one would win a price comparison with the open 4.99 offer, so a size of two proves that
    // the open popup was left out of the merge.
    Push(Name::STARTERPACK, P::DISPLAY_TYPE::WORLDMAP, Offer(1)); // 1.99, cheaper
    ASSERT_EQ(popups->PopupList.size(), 2u);
    EXPECT_EQ(popups->PopupList[0], popups->CurPopup);
    Push(Name::STARTERPACK, P::DISPLAY_TYPE::WORLDMAP, Offer(0)); // merged with the queued one only
    EXPECT_EQ(popups->PopupList.size(), 2u);
    // The first close opens the queued 1.99 offer and the second empties the queue. The reward
    // pushed afterwards opens only if the queue has not stalled.
    Close();
    Close();
    EXPECT_EQ(opened.size(), 2u);
    Push(Name::DAILYREWARD);
    ui.Frame();
    EXPECT_EQ(opened.back(), Name::DAILYREWARD);
}

TEST_F(PopupTest, DelayCountsOnlyIdleFramesAndBusyStatesBlock)
{
    Push(Name::NEWFEATURE, P::DISPLAY_TYPE::WORLDMAP, {}, 0.75f);
    // Busy for 30 frames: the message box is up.
    KMessageBox* box = KMessageBox::instance();
    box->Show(KMessageType::OKBtnOnly, "A", "B");
    // Thirty frames last a full second, longer than the 0.75 s delay, so the popup would have
    // opened here if busy time counted. The delay must also still be whole afterwards.
    for (int i = 0; i < 30; ++i)
        ui.Frame();
    EXPECT_TRUE(opened.empty());
    EXPECT_FLOAT_EQ(popups->PopupList[0]->Delay, 0.75f);
    box->Hide();
    for (int i = 0; i < 22; ++i) // 0.733 s of idle frames
        ui.Frame();
    EXPECT_TRUE(opened.empty());
    // Two more frames bring the idle time to 24 / 30 = 0.8 s, one frame beyond the first that
    // passes 0.75 s.
    for (int i = 0; i < 2; ++i)
        ui.Frame();
    EXPECT_EQ(opened.size(), 1u);
    Close();

    struct Block
    {
        const char* what;
        std::function<void(bool)> set;
    };
    // The world map guards its clicks a few frames after a load, and waits for its own screens.
    ControlMap2D* map = ui.world.CreateObject("ControlMap2D")->AddComponent<ControlMap2D>();
    map->enabled(false); // its own frames are not under test
    engine::GameObject* lock = ui.world.CreateObject("Lock");
    lock->SetActive(false);
    ui.gui->lockAllControl = lock;
    // Each entry switches one blocking condition on and fully off again, since the next case runs
    // on the same objects. The click guard is set 10 frames ahead, well past the 3 frames the loop
    // waits.
    const Block blocks[] = {
        {"tutorial", [](bool on) { KTutorialManager::isTutorialPlay = on; }},
        {"sniper tutorial", [](bool on) { KTutorialManager::isActiveTutorial3 = on; }},
        {"click guard", [](bool on) { ControlMap2D::countFrameClick = on ? engine::Time::frameCount() + 10 : 0; }},
        {"map back from quests", [&](bool on) { map->waitingbackfromquest = on; }},
        {"map loading popup data", [&](bool on) { map->waitForPopupLoadData = on; }},
        {"rate-app dialog", [&](bool on) { map->isOpenningRateAppDialog = on; }},
        {"touch lock", [&](bool on) { lock->SetActive(on); }},
        {"map sub-screen", [&](bool on) {
             system->_submapstate = on ? SubMapState::MAP_STATE_SHOP : SubMapState::MAP_STATE_NONE;
         }},
        {"battle scene", [&](bool on) { system->curSceneID = on ? SceneID::Hospital : SceneID::Map; }},
    };
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.what);
        opened.clear();
        // The block has to be in place before the push, or the next frame would open the popup.
        // With no delay, a single frame after unblocking is enough.
        b.set(true);
        Push(Name::DAILYREWARD);
        for (int i = 0; i < 3; ++i)
            ui.Frame();
        EXPECT_TRUE(opened.empty());
        b.set(false);
        ui.Frame();
        EXPECT_EQ(opened.size(), 1u);
        Close();
    }
}

TEST_F(PopupTest, DamageNumbersFollowThePlayersSetting)
{
    // The HUD's damage numbers: a number shown sets the numbers' scale (crits 1.5, others 1); the
    // controller has no pool here, so nothing flies.
    ShowDamageController* numbers = ui.world.CreateObject("ShowDamage")->AddComponent<ShowDamageController>();
    ui.gui->showDamageController = engine::Ref<ShowDamageController>(numbers);
    struct Row
    {
        int setting, damage;
        bool crit, shows;
    };
    // Setting 0 shows crits only, 2 shows every hit above zero, and 1 or an unknown value such as
    // 7 shows nothing. Zero damage stays hidden even as a crit.
    const Row rows[] = {{0, 50, true, true}, {0, 50, false, false}, {2, 50, false, true}, {2, 1, true, true},
                        {2, 0, true, false}, {1, 50, true, false},  {0, 0, true, false},  {7, 50, true, false}};
    for (const Row& r : rows) {
        // Zero serves as the mark for "not shown", because a shown number sets 1 or 1.5; without
        // this reset the previous row's scale would remain.
        numbers->scale = 0.0f;
        system->userData.showDamageType = r.setting;
        ui.gui->ShowDamage(r.damage, r.crit, engine::Vector3());
        EXPECT_FLOAT_EQ(numbers->scale, r.shows ? (r.crit ? 1.5f : 1.0f) : 0.0f)
            << r.setting << " " << r.damage << " " << r.crit;
    }
}

// ---- The back key ---------------------------------------------------------------------------

namespace {

// A dialog whose close button carries the back-key component and closes the dialog.
struct Dialog
{
    engine::GameObject* root = nullptr;
    engine::GameObject* button = nullptr;
    int closes = 0;
};

} // namespace

class BackKeyTest : public PopupTest
{
protected:
    std::unique_ptr<Dialog> Open(const std::string& name, bool needBack = true)
    {
        // The dialog is on the heap because the click handler keeps its raw address, which must
        // not change when Open returns. The caller has to hold the result for as long as the
        // button can be pressed.
        auto d = std::make_unique<Dialog>();
        d->root = ui.world.CreateObject(name);
        d->button = ui.world.CreateObject("BtnClose", d->root->transform());
        d->button->AddComponent<engine::UIBoxCollider>();
        auto* button = d->button->AddComponent<engine::UIButton>();
        Dialog* raw = d.get();
        button->onClick.emplace_back([raw] {
            ++raw->closes;
            raw->root->SetActive(false);
        });
        d->button->AddComponent<BackHWMine>()->isNeedBack = needBack;
        return d;
    }
    void PressBack()
    {
        // Press and release fall in separate frames, so the next call produces a new key-down
        // rather than a held key.
        ui.world.inputQueue().KeyDown(engine::KeyCode::Escape);
        ui.Frame();
        ui.world.inputQueue().KeyUp(engine::KeyCode::Escape);
        ui.Frame();
    }
};

TEST_F(BackKeyTest, OnePressClosesOnlyTheTopDialog)
{
    // The upper dialog's button runs its frame step before the lower one's: the stack is emptied
    // when a scene load ends and the buttons are stacked again in the order the screens come up.
    auto upper = Open("Upper");
    auto lower = Open("Lower");
    // Creation order put the upper button's step first; restacking makes it the top entry as well.
    // It closes its dialog early in the frame, and the lower button then steps while the same
    // key-down is still current.
    system->listBtnBack.clear();
    BackHWMine::AddBack(lower->button);
    BackHWMine::AddBack(upper->button);
    ASSERT_EQ(system->listBtnBack.size(), 2u);
    EXPECT_EQ(BackHWMine::lastBackActive(), upper->button);
    PressBack();
    EXPECT_EQ(upper->closes, 1);
    EXPECT_EQ(lower->closes, 0); // the uncovered button does not take the same press
    EXPECT_EQ(BackHWMine::lastBackActive(), lower->button);
    PressBack();
    EXPECT_EQ(lower->closes, 1);
    EXPECT_TRUE(system->listBtnBack.empty());
}

TEST_F(BackKeyTest, AButtonThatNeedsNoBackSwallowsTheKeyAndTutorialsShowTheNotice)
{
    auto lower = Open("Lower");
    auto blocker = Open("Blocker", false);
    PressBack();
    EXPECT_EQ(blocker->closes, 0);
    EXPECT_EQ(lower->closes, 0);
    // With the blocker hidden, the lower button is on top again, so the presses below reach it and
    // only the tutorial flags decide the result.
    blocker->root->SetActive(false);

    KTutorialManager::isTutorialPlay = true;
    PressBack();
    EXPECT_EQ(lower->closes, 0);
    EXPECT_EQ(system->lastNotify, "In tutorial mode, can't exit.");
    KTutorialManager::isTutorialPlay = false;
    KTutorialManager::isActiveTutorial3 = true; // the sniper tutorial still lets the button act
    PressBack();
    EXPECT_EQ(lower->closes, 1);
}
