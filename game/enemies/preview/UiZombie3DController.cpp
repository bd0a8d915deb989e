/*
 * Decides whether the selected battle is preceded by a preview of its zombies, and opens or closes
 * that preview for the battle loader. The start of a scene load raises reCheck; the next
 * CheckPreview then rebuilds listIFZB from the battle's mission rows and boss, and later calls
 * reuse it. The list takes at most one zombie per model, and models already previewed come back by
 * chance. Show hands the finished list to the screen, so HasDuePreview has to run before
 * ShowDuePreview for the list to match the battle.
 */
#include "game/enemies/preview/UiZombie3DController.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigZombie.h"
#include "game/enemies/preview/UiZombie3D.h"
#include "game/map/Missions.h"
#include "game/ui/GuiManager.h"

namespace {

// The static is built on the first call, so it exists no matter which code asks first. OnCreated
// fills it and Current reads it.
engine::Ref<UiZombie3DController>& Registered()
{
    static engine::Ref<UiZombie3DController> ref;
    return ref;
}

bool ExcludedMission(MissionType kind)
{
    return kind == MissionType::Sniper || kind == MissionType::CrossbowEventTrialTarget ||
           kind == MissionType::CrossbowEventTrialZombie || kind == MissionType::CrossbowEventTrialBullseye;
}

// The brackets make the search in the saved string exact: a bare 1 would also be found inside 12,
// while [1] is not part of [12].
std::string Tag(int32_t model)
{
    return fmt::format("[{}]", model);
}

// Lets the loading go on at once: nothing is previewed.
void FinishLoading()
{
    if (LoadingManager* loading = LoadingManager::instance())
        loading->IsReadyPlay2();
}

} // namespace

bool UiZombie3DController::HasDuePreview()
{
    UiZombie3DController* controller = Current();
    return controller && controller->CheckPreview();
}

// Whatever happens here the loading must be let go: with nothing to show the screen does it at
// once, and without the screen it is done here.
void UiZombie3DController::ShowDuePreview()
{
    UiZombie3DController* controller = Current();
    if (!controller) {
        FinishLoading();
        return;
    }
    if (GuiManager* gui = GuiManager::Existing()) {
        gui->Show(controller);
    } else {
        // Without the GUI manager the controller is driven by hand, so Init runs here the first
        // time, before Show.
        if (!controller->guiObject)
            controller->Init();
        controller->Show({});
    }
    // Tested after the show, because Init, which sets uiZombie3D, may run during it.
    if (!controller->uiZombie3D)
        FinishLoading();
}

bool UiZombie3DController::PreviewShown()
{
    UiZombie3DController* controller = Current();
    return controller && controller->uiZombie3D.Get() != nullptr;
}

void UiZombie3DController::HideShownPreview()
{
    UiZombie3DController* controller = Current();
    if (UiZombie3D* screen = controller ? controller->uiZombie3D.Get() : nullptr)
        screen->Hide();
}

// Falls back to the GUI manager's reference when nothing is registered here or the registered
// controller is gone.
UiZombie3DController* UiZombie3DController::Current()
{
    if (UiZombie3DController* c = Registered().Get())
        return c;
    if (GuiManager* gui = GuiManager::Existing())
        return gui->uiZombie3DController.Get();
    return nullptr;
}

void UiZombie3DController::OnCreated()
{
    Registered() = this;
    if (GuiManager* gui = GuiManager::Existing())
        gui->uiZombie3DController = this;
}

void UiZombie3DController::OnFirstFrame()
{
    // The handler just raises the flag; the list itself is built when the loader next asks, with
    // the battle selected by then.
    if (LoadingManager* loading = LoadingManager::instance())
        loadStartSub_ = loading->LoadingSceneStart.Subscribe([this] { reCheck = true; });
}

bool UiZombie3DController::CheckPreview()
{
    // Clearing the flag keeps the random draws of one load stable: asking twice gives the same
    // answer and the same list.
    if (reCheck) {
        GetListIDZB();
        reCheck = false;
    }
    const KSystem* system = KSystem::instance();
    if (system && ExcludedMission(system->missiontype))
        return false;
    return !listIFZB.empty();
}

// Every early return leaves the list empty, which CheckPreview reads as no preview due.
std::vector<PreviewZBInfo>& UiZombie3DController::GetListIDZB()
{
    listIFZB.clear();
    KSystem* system = KSystem::instance();
    if (!system)
        return listIFZB;
    // The saved tags are just read here. The models offered now are collected apart in
    // dataPreviewZombieTemp, which starts empty on each rebuild.
    const std::string previewed = system->userData.dataPreviewZombie;
    system->userData.dataPreviewZombieTemp.clear();

    const BattleConfig* battle = GetConfigByID(*system, GetCurMissionSelect(*system).battleInfoID);
    if (!battle)
        return listIFZB;
    ConfigManager& config = ConfigManager::instance();
    const ConfigMission* missions = nullptr;
    if (system->missiontype == MissionType::Sniper)
        missions = config.configMissionSniper();
    else if (KSystem::IsUseZombieSpawnV2(battle))
        missions = config.configMissionV2();
    else
        missions = config.configMission();
    const ConfigMission::Rows* rows = missions ? missions->GetConfigByMission(battle->missionID) : nullptr;
    if (!rows)
        return listIFZB;

    // Distinct ids in the order of their first row, which becomes the order of the preview. Rows
    // with a Number of 0 are passed over.
    std::vector<int32_t> ids;
    for (const ConfigMissionRecord* row : *rows) {
        if (!row || row->Number == 0)
            continue;
        if (std::find(ids.begin(), ids.end(), row->IDZombie) == ids.end())
            ids.push_back(row->IDZombie);
    }
    // The boss comes last unless a row already named it; a bossID of 0 means there is none.
    if (battle->bossID != 0 && std::find(ids.begin(), ids.end(), battle->bossID) == ids.end())
        ids.push_back(battle->bossID);

    const ConfigZombie* zombies = GetConfigZombie(*system);
    // One draw per model, shared by all its ids. With a draw for each id, a model present in
    // several variants would get several chances to return.
    std::vector<std::pair<int32_t, int32_t>> draws; // model, draw
    for (int32_t id : ids) {
        const ZombieRecord* record = zombies ? zombies->GetZombieRecord(id) : nullptr;
        if (!record)
            continue;
        const int32_t model = record->zombieType;
        auto drawn = std::find_if(draws.begin(), draws.end(), [model](const auto& d) { return d.first == model; });
        if (drawn == draws.end()) {
            const int32_t draw = engine::Random::Range(0, 100);
            draws.emplace_back(model, draw);
            drawn = draws.end() - 1;
        }
        std::string& offered = system->userData.dataPreviewZombieTemp;
        const std::string tag = Tag(model);
        // A model previewed before returns on a draw of 90 or more: 89 skips it, 90 lets it
        // through. Homeless and Machinist do not return whatever the draw.
        if (previewed.find(tag) != std::string::npos) {
            if (drawn->second < 90 || model == static_cast<int32_t>(ZombieModel::Homeless) ||
                model == static_cast<int32_t>(ZombieModel::Machinist))
                continue;
        }
        // The first id of a model wins, so the preview wears that id's hat and shield and later
        // variants are dropped.
        if (offered.find(tag) != std::string::npos)
            continue;
        listIFZB.push_back({id, record->hatId, record->shieldId});
        offered += tag;
    }
    return listIFZB;
}

engine::GameObject* UiZombie3DController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    // Looked up before the base Init, so the screen is known when Show needs it.
    uiZombie3D = go->GetComponentInChildren<UiZombie3D>(true);
    return GuiController::Init();
}

void UiZombie3DController::Show(const GuiParams& params)
{
    // The screen gets its list before the base class shows the GUI; Hide goes the other way round
    // and closes the screen last.
    if (UiZombie3D* view = uiZombie3D.Get())
        view->Show(listIFZB);
    GuiController::Show(params);
}

void UiZombie3DController::Hide(const GuiParams& params)
{
    GuiController::Hide(params);
    if (UiZombie3D* view = uiZombie3D.Get())
        view->Hide();
}

SP_REGISTER_COMPONENT(UiZombie3DController, "UiZombie3DController", engine::BaseFields<GuiController>());
