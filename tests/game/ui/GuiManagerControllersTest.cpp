/*
 * Checks how GuiManager fills its controller fields when it becomes active: an empty field takes
 * the matching controller among the manager's children, even an inactive one, and a field already
 * set is left alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/NewFeaturePopupController.h"
#include "game/ui/OptionControllerController.h"

namespace {

TEST(GuiManagerControllers, TheManagerTakesTheDialogControllersPlacedUnderItUnlessTheSceneNamesThem)
{
    // The in-memory store stands in for the key-value store during the test; declared before the
    // world, it outlives every object in it.
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    engine::GameObject* manager = world.CreateObject("GuiManager");
    auto* notEnough = world.CreateObject("DialogNotEnoughController", manager->transform())
                          ->AddComponent<DialogNotEnoughController>();
    engine::GameObject* options = world.CreateObject("OptionControllerController", manager->transform());
    auto* optionsController = options->AddComponent<OptionControllerController>();
    options->SetActive(false); // a screen controller waiting inactive is still the one
    auto* elsewhere = world.CreateObject("NewFeaturePopupController")->AddComponent<NewFeaturePopupController>();
    // A rival of the same type under the manager: it would be taken if the lookup overwrote a
    // field that is already set.
    auto* under = world.CreateObject("NewFeature", manager->transform())->AddComponent<NewFeaturePopupController>();

    // Built the way a scene builds it: the manager's component comes with its children there.
    manager->SetActive(false);
    // On an inactive object the component does not wake yet, which leaves time to set the field
    // below before the lookup runs.
    auto* gui = manager->AddComponent<GuiManager>();
    gui->newFeaturePopupController = elsewhere; // named by the scene
    manager->SetActive(true);

    EXPECT_EQ(gui->dialogNotEnoughController.Get(), notEnough);
    EXPECT_EQ(gui->optionControllerController.Get(), optionsController);
    EXPECT_EQ(gui->newFeaturePopupController.Get(), elsewhere);
    EXPECT_NE(gui->newFeaturePopupController.Get(), under);
}

} // namespace
