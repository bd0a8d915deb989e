// The battle HUD's links to the screen framework: the battle screens shown at a battle's set-up
// and the radar's arrows.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/Combo.h"
#include "game/battle/Gameplay.h"
#include "game/battle/ShotPopup.h"
#include "game/player/hud/BattleHud.h"
#include "game/player/hud/GuiSpawnZombieController.h"
#include "game/player/hud/GuiWaveCompletedController.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/hud/Rada.h"
#include "game/player/hud/ShotPopupController.h"
#include "game/player/hud/ShowDamageController.h"
#include "game/player/MainUIEvent.h"
#include "game/ui/GuiManager.h"

namespace {

// A controller of the scene, linked into the screen manager's field when it is empty.
template <typename T> T* Linked(engine::Ref<T>& field)
{
    // A field that is already set is kept, so the scene is searched only while it is empty. The
    // result is null when the scene has no such controller, and the callers below then skip that
    // screen.
    if (!field)
        field = engine::FindObjectOfType<T>(true);
    return field.Get();
}

Rada* Radar()
{
    // Each link may be missing, and the first one that is gives null; FollowOnRadar then does
    // nothing.
    if (GuiManager* gui = GuiManager::Existing())
        if (RadaController* controller = gui->radaController.Get())
            return controller->rada.Get();
    return nullptr;
}

} // namespace

void battlehud::ShowBattleScreens()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return;
    if (MainUIController* hud = Linked(gui->mainUIController))
        gui->Show(hud);
    if (PlayerBehitController* hit = Linked(gui->playerBehitController))
        gui->Show(hit);
    if (ShotPopupController* popups = Linked(gui->shotPopupController))
        gui->Show(popups);
    if (ComboController* combo = Linked(gui->comboController))
        gui->Show(combo);
    if (RadaController* radar = Linked(gui->radaController))
        gui->Show(radar);
    // These two are linked but not shown. The developer row takes the spawn dialog from
    // guiSpawnZombieController and opens nothing while that field is empty.
    Linked(gui->guiWaveCompleted);
    Linked(gui->guiSpawnZombieController);
    // The damage controller is sought under the HUD's own view, not in the whole scene. This needs
    // the mainUIEvent that MainUIController::Init fills in, so it stays after the step that links
    // and shows the HUD.
    if (MainUIController* hud = gui->mainUIController.Get())
        if (MainUIEvent* view = hud->mainUIEvent.Get())
            if (!gui->showDamageController)
                gui->showDamageController = view->gameObject()->GetComponentInChildren<ShowDamageController>(true);
}

void battlehud::FollowOnRadar(engine::Transform* zombie)
{
    // A null zombie skips the radar lookup as well, so one test covers both a missing zombie and a
    // missing radar.
    if (Rada* radar = zombie ? Radar() : nullptr)
        radar->CreateRadaEffect(zombie);
}
