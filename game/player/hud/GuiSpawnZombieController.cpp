/*
 * Runs a dialog that picks one of three zombie qualities. Init builds the screen and finds its
 * GuiSpawnZombieEvent; a click message reaches OnClick, which hands the touched object's name to
 * OnClickObject. The choice waits in nextQuality and reaches KSystem only on BtnOK.
 */
#include "game/player/hud/GuiSpawnZombieController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/player/hud/MainUIController.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(GuiSpawnZombieEvent, "GuiSpawnZombieEvent",
                      engine::Field("txtAmount", &GuiSpawnZombieEvent::txtAmount),
                      engine::Field("txtZombieType", &GuiSpawnZombieEvent::txtZombieType),
                      engine::Field("cbHighPoly", &GuiSpawnZombieEvent::cbHighPoly),
                      engine::Field("cbMidPoly", &GuiSpawnZombieEvent::cbMidPoly),
                      engine::Field("cbLowPoly", &GuiSpawnZombieEvent::cbLowPoly));
SP_REGISTER_COMPONENT(GuiSpawnZombieController, "GuiSpawnZombieController", engine::BaseFields<GuiController>());

GuiSpawnZombieEvent::GuiSpawnZombieEvent()
{
    RegisterMessage("OnClick", &GuiSpawnZombieEvent::OnClick);
}

void GuiSpawnZombieEvent::OnFirstFrame()
{
    // Starts from the quality in force, so pressing BtnOK straight away counts as no change;
    // without a KSystem the boxes start at High.
    KSystem* system = KSystem::instance();
    Tick(system ? system->zombieQuality() : ZombieQuality::High);
}

void GuiSpawnZombieEvent::Tick(ZombieQuality quality)
{
    // Writing all three boxes from one value keeps exactly one ticked, even when the player clicks
    // the box that is already on.
    nextQuality = quality;
    if (engine::UIToggle* box = cbHighPoly.Get())
        box->value(quality == ZombieQuality::High);
    if (engine::UIToggle* box = cbMidPoly.Get())
        box->value(quality == ZombieQuality::Mid);
    if (engine::UIToggle* box = cbLowPoly.Get())
        box->value(quality == ZombieQuality::Low);
}

void GuiSpawnZombieEvent::OnClick()
{
    if (engine::GameObject* touched = engine::UICamera::lastHit.Get())
        OnClickObject(touched->name());
}

// The names must match the scene objects exactly; a click on any other object does nothing.
void GuiSpawnZombieEvent::OnClickObject(const std::string& name)
{
    if (name == "HighPoly") {
        Tick(ZombieQuality::High);
    } else if (name == "MidPoly") {
        Tick(ZombieQuality::Mid);
    } else if (name == "LowPoly") {
        Tick(ZombieQuality::Low);
    } else if (name == "BtnOK") {
        // The dialog is hidden before KSystem is looked up, so it closes even when there is no
        // system to take the choice.
        GuiManager* gui = GuiManager::Existing();
        if (gui && gui->guiSpawnZombieController)
            gui->Hide(gui->guiSpawnZombieController.Get());
        KSystem* system = KSystem::instance();
        if (!system)
            return;
        // An unchanged quality goes straight on to the HUD and the action phase. A changed one is
        // only handed to KSystem; this branch neither shows the HUD nor switches the state.
        if (nextQuality == system->zombieQuality()) {
            if (gui && gui->mainUIController)
                gui->Show(gui->mainUIController.Get());
            system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
        } else {
            system->zombieQuality(nextQuality);
        }
    }
}

engine::GameObject* GuiSpawnZombieController::Init()
{
    CDebug::Log("GuiSpawnZombieController");
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    guiEvent = go->GetComponentInChildren<GuiSpawnZombieEvent>(true);
    // A missing event component is only warned about: Init goes on and the screen is still
    // returned by the base class.
    if (!guiEvent)
        engine::Log::Warning("{}{}: the dialog has no GuiSpawnZombieEvent", PrefabPath, PrefabName);
    return GuiController::Init();
}
