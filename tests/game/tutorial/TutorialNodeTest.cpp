#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/pool/SpawnPool.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/tutorial/TutorialNode.h"

namespace {

// The first tutorial's table, served as a content bundle would: the node of the options
// slider (control 30) at step 2 after two uses, and the map drag (control 1) at step 3.
struct TutorialTable : engine::IResourceProvider
{
    std::optional<std::string> Find(std::string_view fileName) override
    {
        if (fileName != "ConfigTutorial")
            return std::nullopt;
        return std::string("step\tidControl\tuseCount\tdelay\tisPause\tisShowNext\tsideText\tsideFinger\tsideBtnNext\t"
                           "showNextScene\tisWaitSignalNPC\tstringTip\timage\tdes\n") +
               rows;
    }
    std::string rows = "1\t50\t0\t0\t0\t0\tB\tB\tB\t0\t0\t5178\t\tNPC talk\n"
                       "2\t30\t2\t0\t0\t0\tB\tB\tB\t0\t0\t5179\t\t\n"
                       "3\t1\t1\t0\t0\t0\tT\tT\tT\t0\t0\t5180\t\t\n";
};

class FirstTutorialNode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfigManager::instance().UnloadAllSlots();
        engine::Resources::AddProvider(table);
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
    }
    void TearDown() override
    {
        // A node shown puts the tutorial in play and registers itself.
        KTutorialManager::isTutorialPlay = false;
        KTutorialManager::nodes.clear();
        ConfigManager::instance().UnloadAllSlots();
        engine::Resources::Reset();
    }
    TutorialNode* Node(int idControl)
    {
        auto* node = world.CreateObject("Node" + std::to_string(idControl))->AddComponent<TutorialNode>();
        node->idControl = idControl;
        return node;
    }

    std::shared_ptr<TutorialTable> table = std::make_shared<TutorialTable>();
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
};

TEST_F(FirstTutorialNode, UsesCountOnlyOnceItsStepIsReachedWhileItShowsAndNotOnTheDragControl)
{
    const struct
    {
        const char* name;
        int idControl;
        int counter; // the step the saved tutorial has reached
        bool showing;
        int counted;
    } cases[] = {
        {"step reached, showing", 30, 2, true, 1}, {"past the step, showing", 30, 3, true, 1},
        {"step not reached yet", 30, 1, true, 0},  {"not showing", 30, 2, false, 0},
        {"the drag control", 1, 3, true, 0},       {"no row: counted while showing", 77, 1, true, 1},
    };
    for (const auto& c : cases) {
        system->userData.tutorialStep = c.counter;
        TutorialNode* node = Node(c.idControl);
        world.Step(1.0 / 30.0); // takes its row
        node->isShowing = c.showing;
        node->OnClick();
        EXPECT_EQ(node->useCount, c.counted) << c.name;
    }
}

TEST_F(FirstTutorialNode, TakesItsRowOnlyWhileTheTutorialRunsAndCountsTheToolkitsClicks)
{
    system->userData.tutorialStep = 2;
    TutorialNode* slider = Node(30);
    world.Step(1.0 / 30.0);
    ASSERT_TRUE(slider->myconfig);
    EXPECT_EQ(slider->myconfig->step, 2);
    EXPECT_EQ(slider->myconfig->useCount, 2);
    slider->isShowing = true;
    EXPECT_TRUE(slider->gameObject()->SendMessage("OnClick"));
    EXPECT_TRUE(slider->gameObject()->SendMessage("OnClick"));
    EXPECT_EQ(slider->useCount, 2);

    system->userData.tutorialStep = 4; // past the last row: the tutorial is over
    TutorialNode* late = Node(30);
    world.Step(1.0 / 30.0);
    EXPECT_FALSE(late->myconfig);
}

// Each hint's pointer is a copy the pool makes of one built pointer: its tip, its continue button
// and its dimming strips are its own, not the first copy's, so the player reads the tip and the
// button sits on the screen's edge its row names, wherever the hint is.
TEST_F(FirstTutorialNode, EachPointerShowsItsOwnTipAndContinueButton)
{
    engine::PoolManager::Create("TrailEffect");
    const struct
    {
        int step;
        int idControl;
        engine::Vector3 at;
        const char* tip;
    } hints[] = {{2, 30, {300.0f, -200.0f, 0.0f}, "5179"}, {3, 1, {-400.0f, 150.0f, 0.0f}, "5180"}};
    std::vector<TutorialNodeOB*> shown;
    for (const auto& h : hints) {
        system->userData.tutorialStep = h.step;
        TutorialNode* node = Node(h.idControl);
        node->transform()->position(h.at);
        world.Step(1.0 / 30.0);
        ASSERT_TRUE(node->myconfig) << h.step;
        node->ShowMe();
        TutorialNodeOB* pointer = node->tutorialNodeUI.Get();
        ASSERT_TRUE(pointer) << h.step;
        shown.push_back(pointer);
        for (const engine::Transform* part : {pointer->lbTip->transform(), pointer->btnNext->transform(),
                                              pointer->over->transform(), pointer->spOverTop->transform()})
            EXPECT_TRUE(part->IsChildOf(pointer->transform())) << h.step << " " << part->gameObject()->name();
        EXPECT_EQ(pointer->lbTip->text(), KUtil::GetString(h.tip, false)) << h.step;
        world.Step(1.0 / 30.0); // the pointer follows its node
        const engine::Vector3 pos = pointer->transform()->position();
        EXPECT_FLOAT_EQ(pos.x, h.at.x) << h.step;
        EXPECT_FLOAT_EQ(pos.y, h.at.y) << h.step;
    }
    EXPECT_NE(shown[0]->gameObject(), shown[1]->gameObject());
    EXPECT_NE(shown[0]->btnNext.Get(), shown[1]->btnNext.Get());
}

// A hint whose row lets the player go on without doing what it asks: once "Touch to continue"
// shows, a touch on the dimmed screen around the hint (a mask strip) ends its step. The strips
// belong to a pooled copy of the pointer and their taps reach that copy, not the original that
// waits inactive beside the pool.
TEST_F(FirstTutorialNode, ATouchOnTheDimmedScreenEndsTheHintOnceTouchToContinueShows)
{
    // The look-around hint (the drag control) with the touch-to-continue label, then a talk.
    table->rows = "1\t1\t1\t0\t0\t1\tT\tB\tB\t0\t0\t5180\t\t\n"
                  "2\t50\t0\t0\t0\t0\tB\tB\tB\t0\t0\t5178\t\tNPC talk\n";
    engine::PoolManager::Create("TrailEffect");
    system->userData.tutorialStep = 1;
    TutorialNode* node = Node(1);
    world.Step(1.0 / 30.0);
    ASSERT_TRUE(node->myconfig);
    node->ShowMe();
    const engine::Ref<TutorialNode> shown(node);
    TutorialNodeOB* pointer = node->tutorialNodeUI.Get();
    ASSERT_TRUE(pointer && pointer->spOverTop && pointer->lbTouchToContinue);
    ASSERT_TRUE(pointer->lbTouchToContinue->transform()->IsChildOf(pointer->transform()));
    // A touch on the strip, as the UI camera delivers it: the strip was the object hit.
    const auto touch = [&](engine::GameObject* strip) {
        engine::UICamera::lastHit = strip;
        strip->SendMessage("OnClick");
        engine::UICamera::lastHit = {};
        world.Step(1.0 / 30.0);
    };

    pointer->lbTouchToContinue->gameObject()->SetActive(false);
    touch(pointer->spOverTop->gameObject());
    EXPECT_TRUE(shown.Get()) << "the hint ended before its label showed";
    EXPECT_EQ(system->userData.tutorialStep, 1);

    pointer->lbTouchToContinue->gameObject()->SetActive(true);
    touch(pointer->spOverBot->gameObject());
    EXPECT_FALSE(shown.Get()) << "a touch on the mask did not end the hint";
    EXPECT_EQ(system->userData.tutorialStep, 2);
}

// The sniper tutorial's table: the scope's slide hint (control 211) at step 1 and the shot hint
// (control 212) at step 2, one use each.
struct SniperTable : engine::IResourceProvider
{
    std::optional<std::string> Find(std::string_view fileName) override
    {
        if (fileName != "ConfigTutorialSniper")
            return std::nullopt;
        return std::string("step\tidControl\tuseCount\tdelay\tisPause\tisShowNext\tsideText\tsideFinger\tsideBtnNext\t"
                           "showNextScene\tisWaitSignalNPC\tstringTip\timage\tdes\n"
                           "1\t211\t1\t0\t1\t0\tT\tB\tB\t0\t0\tSlide.\t\t\n"
                           "2\t212\t1\t0\t0\t1\tT\tB\tB\t0\t0\tFire.\t\t\n");
    }
};

class SniperTutorialNode : public FirstTutorialNode
{
protected:
    void SetUp() override
    {
        FirstTutorialNode::SetUp();
        engine::Resources::AddProvider(sniperTable);
    }
    void TearDown() override
    {
        KTutorialManager::nodes3.clear();
        KTutorialManager::isTutorialPlay3 = false;
        FirstTutorialNode::TearDown();
    }
    std::shared_ptr<SniperTable> sniperTable = std::make_shared<SniperTable>();
};

// The automatic player uses the showing hint of the sniper tutorial as a player does: it slides
// the slide hint, where a tap would not count, and taps the others.
TEST_F(SniperTutorialNode, TheAutomaticPlayerSlidesTheSlideHintAndTapsTheOthers)
{
    const struct
    {
        int idControl;
        int counter; // the step the saved tutorial has reached
    } cases[] = {{211, 1}, {212, 2}};
    for (const auto& c : cases) {
        system->userData.tutorialStep3 = c.counter;
        auto* node = world.CreateObject("Hint" + std::to_string(c.idControl))->AddComponent<TutorialNodeSniper>();
        node->idControl = c.idControl;
        world.Step(1.0 / 30.0); // takes its row and registers
        ASSERT_TRUE(node->myconfig) << c.idControl;
        node->isShowing = true;
        KTutorialManager::isTutorialPlay3 = true;
        ASSERT_EQ(AutoPlay::ShowingNode(), node) << c.idControl;
        EXPECT_TRUE(system->autoPlay()->UpdateAutoTutorial()) << c.idControl;
        EXPECT_EQ(node->useCount3, 1) << c.idControl;
        node->isShowing = false;
    }
}

} // namespace
