/*
 * Applies the player's choice of turn smoothing and returns to the battle. The controller builds
 * the screen and keeps a reference to the event component found in it. The event component
 * receives each tap as an "OnClick" message and acts on the name of the tapped object. The choice
 * lives in the three toggles until "BtnOK" copies it to the static InputManager::smoothType, hides
 * the screen and switches the game state.
 */
#include "game/ui/GuiMovingSettingController.h"

#include <any>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIToggle.h"
#include "game/core/KSystem.h"
#include "game/player/InputManager.h"
#include "game/ui/GuiManager.h"
#include "game/player/hud/BattleHud.h"

SP_REGISTER_COMPONENT(GuiMovingSettingEvent, "GuiMovingSettingEvent",
                      engine::Field("cbType1", &GuiMovingSettingEvent::cbType1),
                      engine::Field("cbType2", &GuiMovingSettingEvent::cbType2),
                      engine::Field("cbType3", &GuiMovingSettingEvent::cbType3));
SP_REGISTER_COMPONENT(GuiMovingSettingController, "GuiMovingSettingController", engine::BaseFields<GuiController>());

namespace {

// The pointer form of any_cast gives null when the message carries another type, so a click sent
// without its object falls back to the hovered object and then to the last one hit. The result can
// still be null.
engine::GameObject* ClickedObject(const engine::MessageArg& arg)
{
    if (const auto* go = std::any_cast<engine::GameObject*>(&arg); go && *go)
        return *go;
    if (engine::GameObject* hovered = engine::UICamera::hoveredObject.Get())
        return hovered;
    return engine::UICamera::lastHit.Get();
}

bool Checked(const engine::Ref<engine::UIToggle>& toggle)
{
    const engine::UIToggle* t = toggle.Get();
    return t && t->value();
}

void Uncheck(const engine::Ref<engine::UIToggle>& toggle)
{
    // A toggle that is already off is left alone, so its setter runs for a real change and not on
    // each tap.
    if (engine::UIToggle* t = toggle.Get(); t && t->value())
        t->value(false);
}

} // namespace

GuiMovingSettingEvent::GuiMovingSettingEvent()
{
    RegisterMessage<GuiMovingSettingEvent>("OnClick", &GuiMovingSettingEvent::OnClick);
}

void GuiMovingSettingEvent::OnClick(const engine::MessageArg& arg)
{
    engine::GameObject* clicked = ClickedObject(arg);
    if (!clicked)
        return;
    const std::string& name = clicked->name();
    if (name == "BtnOK") {
        // The toggles are tested in order and the first checked one wins: with cbType2 and cbType3
        // both on, the result is SMOOTH_TYPE_2.
        const SmoothType chosen = Checked(cbType1)   ? SmoothType::SMOOTH_TYPE_1
                                  : Checked(cbType2) ? SmoothType::SMOOTH_TYPE_2
                                  : Checked(cbType3) ? SmoothType::SMOOTH_TYPE_3
                                                     : SmoothType::SMOOTH_TYPE_NORMAL;
        // SMOOTH_TYPE_NORMAL here means that no toggle was checked. The smoothing in use is then
        // kept, so OK without a choice changes nothing in the input.
        if (chosen != SmoothType::SMOOTH_TYPE_NORMAL)
            InputManager::smoothType = chosen;
        if (GuiManager* gui = GuiManager::Existing()) {
            if (GuiMovingSettingController* controller = gui->uiMovingSettingController.Get())
                gui->Hide(controller);
        }
        // The HUD and the game state follow even when there was no manager or controller to hide.
        battlehud::ShowBattleHud();
        if (KSystem* system = KSystem::instance())
            system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
    } else if (name == "Type1") {
        // Just the other two are touched. The tapped toggle's own state is not set here.
        Uncheck(cbType2);
        Uncheck(cbType3);
    } else if (name == "Type2") {
        Uncheck(cbType1);
        Uncheck(cbType3);
    } else if (name == "Type3") {
        Uncheck(cbType1);
        Uncheck(cbType2);
    }
}

engine::GameObject* GuiMovingSettingController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    // The reference is taken from the screen just built, before the base class runs its own Init.
    // A failed build returns earlier and leaves guiEvent as it was.
    guiEvent = go->GetComponentInChildren<GuiMovingSettingEvent>(true);
    return GuiController::Init();
}
