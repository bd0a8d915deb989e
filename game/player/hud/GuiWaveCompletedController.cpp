/*
 * Puts a fixed banner text on screen when a wave ends. Init builds the screen and finds its view,
 * and Show hands the first parameter to that view before the base class shows the screen. Init has
 * to run first, because guiEvent is empty until then and the text is skipped.
 */
#include "game/player/hud/GuiWaveCompletedController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"

SP_REGISTER_COMPONENT(GuiWaveCompletedEvent, "GuiWaveCompletedEvent",
                      engine::Field("txtWaveCompleted", &GuiWaveCompletedEvent::txtWaveCompleted));
SP_REGISTER_COMPONENT(GuiWaveCompletedController, "GuiWaveCompletedController", engine::BaseFields<GuiController>());

void GuiWaveCompletedEvent::Show(int32_t)
{
    if (engine::UILabel* label = txtWaveCompleted.Get())
        label->text("WAVE COMPLETED !");
}

engine::GameObject* GuiWaveCompletedController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    guiEvent = go->GetComponentInChildren<GuiWaveCompletedEvent>(true);
    if (!guiEvent)
        engine::Log::Warning("{}{}: the banner has no GuiWaveCompletedEvent", PrefabPath, PrefabName);
    return GuiController::Init();
}

void GuiWaveCompletedController::Show(const GuiParams& params)
{
    // The text is written only when the first parameter holds exactly an int32_t. any_cast gives
    // null for another type, and the screen still opens with its label untouched.
    if (!params.empty())
        if (const int32_t* wave = std::any_cast<int32_t>(&params.front()))
            if (GuiWaveCompletedEvent* view = guiEvent.Get())
                view->Show(*wave);
    GuiController::Show(params);
}
