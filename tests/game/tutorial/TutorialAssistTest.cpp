// The first tutorial's assist hints: a click on a hint's control allows the hint of the step it
// names only at that step, and the hint's mask is laid round its object only while that step is
// the tutorial's and its hint is allowed.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/tutorial/TutorialAssist.h"
#include "game/tutorial/TutorialNode.h"

namespace {

class TutorialAssistHints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Forget();
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
    }
    void TearDown() override { Forget(); }
    static void Forget()
    {
        KTutorialManager::tutoAssistCanShow.clear();
        KTutorialManager::stepNPCCanShow.clear();
    }
    void AtStep(int32_t step) { system->userData.tutorialStep = step; }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
};

} // namespace

TEST_F(TutorialAssistHints, AClickAllowsTheHintOfItsStepOnlyAtThatStep)
{
    auto* control = world.CreateObject("Control")->AddComponent<TutorialAssistCanShow>();
    control->id = 12;
    for (const int32_t step : {11, 13}) {
        AtStep(step);
        control->OnClick();
        EXPECT_TRUE(KTutorialManager::tutoAssistCanShow.empty()) << "at step " << step;
    }
    AtStep(12);
    control->OnClick();
    control->OnClick();
    EXPECT_EQ(KTutorialManager::tutoAssistCanShow, std::vector<int32_t>{12}) << "allowed once, however often clicked";
}

TEST_F(TutorialAssistHints, StepSignalsPassAtOnceExceptTheTwoThatWaitForTheirStep)
{
    auto* control = world.CreateObject("Control")->AddComponent<TutorialStepCanShow>();
    const struct
    {
        int32_t id, step;
        bool raised;
    } cases[] = {{25, 25, false}, {25, 26, true}, {33, 26, false}, {33, 27, true}, {40, 3, true}};
    for (const auto& c : cases) {
        Forget();
        AtStep(c.step);
        control->idControlNPCNext = c.id;
        control->OnClick();
        EXPECT_EQ(KTutorialManager::stepNPCCanShow.size(), c.raised ? 1u : 0u) << c.id << " at step " << c.step;
    }
}

TEST_F(TutorialAssistHints, TheMaskShowsAtItsAllowedStepStaysUntilDisabledAndFramesItsObject)
{
    engine::DeviceSettings small = engine::Device::Current();
    small.screenWidth = 1280;
    small.screenHeight = 720;
    engine::ScopedDeviceOverride device(small);

    engine::GameObject* target = world.CreateObject("Target");
    target->AddComponent<engine::UIBoxCollider>()->size = {200.0f, 100.0f, 0.0f};
    auto* assist = target->AddComponent<TutorialAssist>();
    assist->tutoStepShow = 8;

    // Its step without the hint allowed, or the hint allowed past its step: no mask.
    AtStep(8);
    world.Step(1.0 / 30.0);
    EXPECT_FALSE(assist->goAssist);
    KTutorialManager::AddTutoAssistShow(8);
    AtStep(9);
    world.Step(1.0 / 30.0);
    EXPECT_FALSE(assist->goAssist);

    AtStep(8);
    world.Step(1.0 / 30.0);
    ASSERT_TRUE(assist->goAssist);
    engine::GameObject* mask = assist->goAssist.Get();
    TutorialNodeOB* strips = mask->GetComponent<TutorialNodeOB>();
    ASSERT_NE(strips, nullptr);
    EXPECT_FALSE(strips->enabled()) << "the mask follows no node";
    EXPECT_FLOAT_EQ(mask->transform()->position().z, -2.9f);
    // A 1280 x 720 screen is a small one: strips 2.5 screens wide and 2 high round a 200 x 100 box.
    ASSERT_TRUE(strips->spOverTop && strips->spOverLef);
    EXPECT_FLOAT_EQ(strips->spOverTop->transform()->localScale().x, 3200.0f);
    EXPECT_FLOAT_EQ(strips->spOverTop->transform()->localPosition().y, (100.0f + 1440.0f) / 2.0f);
    EXPECT_FLOAT_EQ(strips->spOverLef->transform()->localScale().x, 1600.0f);
    EXPECT_FLOAT_EQ(strips->spOverLef->transform()->localPosition().x, -(200.0f + 1600.0f) / 2.0f);

    // Past its step the mask stays; disabling takes it away, and a due frame brings a new one.
    AtStep(9);
    world.Step(1.0 / 30.0);
    EXPECT_EQ(assist->goAssist.Get(), mask);
    assist->enabled(false);
    EXPECT_FALSE(assist->goAssist);
    AtStep(8);
    assist->enabled(true);
    world.Step(1.0 / 30.0);
    EXPECT_TRUE(assist->goAssist);
}
