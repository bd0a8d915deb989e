// The battle HUD's links to the battle flow, the screen framework, the effects and the central
// object: the hooks they call the HUD through, filled in when the game library loads.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/Combo.h"
#include "game/battle/Gameplay.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/battle/ShotPopup.h"
#include "game/hud/BattleHud.h"
#include "game/hud/GuiSpawnZombieController.h"
#include "game/hud/GuiWaveCompletedController.h"
#include "game/hud/MainUIController.h"
#include "game/hud/Rada.h"
#include "game/hud/ShotPopupController.h"
#include "game/hud/ShowDamageController.h"
#include "game/player/MainUIEvent.h"
#include "game/ui/GuiManager.h"

namespace {

template <typename F> void WithHud(F&& f)
{
    if (MainUIEvent* hud = MainUIController::RunningHud())
        f(*hud);
}

// A controller of the scene, linked into the screen manager's field when it is empty.
template <typename T> T* Linked(engine::Ref<T>& field)
{
    if (!field)
        field = engine::FindObjectOfType<T>(true);
    return field.Get();
}

Rada* Radar()
{
    if (GuiManager* gui = GuiManager::Existing())
        if (RadaController* controller = gui->radaController.Get())
            return controller->rada.Get();
    return nullptr;
}

// The battle starts each zombie through the zombies' start hook; a zombie the battle marks for
// the radar gets its arrow there too. The wrap is put round the hook once, when the first battle
// screens show, so that it wraps whatever the zombies installed.
void WrapZombieStartForRadar()
{
    static bool wrapped = false;
    if (wrapped)
        return;
    wrapped = true;
    GameplayNeighbours& flow = GameplayNeighbours::instance();
    auto start = flow.startZombie;
    flow.startZombie = [start](const engine::Ref<engine::GameObject>& zombie,
                               const GameplayNeighbours::ZombieStart& how) {
        if (start)
            start(zombie, how);
        if (how.radar)
            if (Rada* radar = Radar())
                if (engine::GameObject* go = zombie.Get())
                    radar->CreateRadaEffect(go->transform());
    };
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
    Linked(gui->guiWaveCompleted);
    Linked(gui->guiSpawnZombieController);
    if (MainUIController* hud = gui->mainUIController.Get())
        if (MainUIEvent* view = hud->mainUIEvent.Get())
            if (!gui->showDamageController)
                gui->showDamageController = view->gameObject()->GetComponentInChildren<ShowDamageController>(true);
    WrapZombieStartForRadar();
}

namespace {

[[maybe_unused]] const bool installed = [] {
    GameplayNeighbours& flow = GameplayNeighbours::instance();
    flow.activeAlert = [](float time, const std::string& text, int32_t size, const std::string& colour,
                          int32_t height) {
        WithHud([&](MainUIEvent& hud) {
            hud.ActiveAlert(static_cast<int32_t>(time), text, size, colour, static_cast<float>(height));
        });
    };
    flow.stopDetectPlane = [] { WithHud([](MainUIEvent& hud) { hud.StopDetectPlane(); }); };
    flow.showBattleHud = [] {
        GuiManager* gui = GuiManager::Existing();
        if (MainUIController* hud = gui ? Linked(gui->mainUIController) : nullptr)
            gui->Show(hud);
    };
    // The battle-loaded step hides the whole HUD as the cut scenes do (MainUIEvent.VisibleAll), so
    // the cut scene's end, or the start without one, shows it again.
    flow.hideBattleHud = [] { WithHud([](MainUIEvent& hud) { hud.VisibleAll(false); }); };
    return true;
}();

} // namespace
