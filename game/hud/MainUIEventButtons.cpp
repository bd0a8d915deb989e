// The battle HUD's buttons: the click router by the touched object's name and each action.
#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "game/player/MainUIEvent.h"

void MainUIEvent::OnClick()
{
    if (engine::GameObject* touched = engine::UICamera::lastHit.Get())
        OnClickObject(touched->name());
}

void MainUIEvent::OnClickObject(const std::string&) {}
