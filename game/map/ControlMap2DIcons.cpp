// The points of the world map: the default feature icons and one icon per open mission.
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigDefaultIcon.h"
#include "game/data/ConfigGunTrainBattle.h"
#include "game/data/ConfigIconOnMapUI.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigPosition.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/Missions.h"
#include "game/profile/MisssionInfo.h"
#include "game/tutorial/TutorialNode.h"

namespace {

// These five are row ids in ConfigDefaultIcon, not icon ids: DefaultIconRow turns one into a row,
// and the row's iconID then leads to the ConfigIconOnMapUI entry that gives sprite and action.
constexpr int32_t kEndlessIcon = 31;
constexpr int32_t kNoReloadTrialIcon = 41;
constexpr int32_t kChallengeIcon = 51;
constexpr int32_t kSniperIcon = 61;
constexpr int32_t kARIcon = 71;
// Unlike the ids above, this one goes straight to ConfigIconOnMapUI, as the iconId argument of
// AddMissionIconOnMap.
constexpr int32_t kTrialIconId = 15;
// A ConfigPosition id. Trial points take their anchor from it whatever positionId the caller
// passes; that positionId still reaches the point through SetUp.
constexpr int32_t kTrialPosition = 24;

// Scans the table from the start on each call and gives null both when the table is absent and
// when no row has the id, so callers test the result before use. The row still belongs to the
// table.
const DefaultIconConfig* DefaultIconRow(int32_t id)
{
    ConfigDefaultIcon* table = ConfigManager::instance().configDefaultIcon();
    if (!table)
        return nullptr;
    for (const DefaultIconConfig* row : table->GetAllConfig())
        if (row->id == id)
            return row;
    return nullptr;
}

// Instantiates the template as a child of the anchor and zeroes its local position, so the point
// sits exactly on the anchor. The result is null when the template does not load or no object
// comes out of it; both callers check before touching the point.
ControlPointMap2D* MakePoint(const std::string& path, engine::Transform& anchor)
{
    std::shared_ptr<const engine::Template> source = engine::Template::Load(path);
    if (!source) {
        engine::Log::Warning("The map point template {} does not load", path);
        return nullptr;
    }
    engine::GameObject* point = engine::Instantiate(source, &anchor);
    if (!point)
        return nullptr;
    point->transform()->localPosition(engine::Vector3::zero());
    point->transform()->localScale(engine::Vector3(1.41f, 1.41f, 1.0f));
    return point->GetComponent<ControlPointMap2D>();
}

// Prefers the object that carries the point's collider and falls back to the point's root. Each
// call adds a further TutorialNode, so one object can answer to several ids, as the Shop point
// does with 12 and 40.
void AddTutorialTarget(ControlPointMap2D& point, int32_t idControl)
{
    engine::GameObject* area = point.myCollider ? point.myCollider->gameObject() : point.gameObject();
    area->AddComponent<TutorialNode>()->idControl = idControl;
}

} // namespace

// Anchors are children of obListPos named by their plain decimal number: Pos 12 looks for a child
// called "12". Callers pass PositionConfig::Pos here, not the id of the position row.
engine::Transform* ControlMap2D::FindAnchor(int32_t pos) const
{
    engine::GameObject* parent = obListPos.Get();
    return parent ? parent->transform()->Find(std::to_string(pos)) : nullptr;
}

void ControlMap2D::InitIconDefault()
{
    if (ConfigDefaultIcon* table = ConfigManager::instance().configDefaultIcon())
        for (const DefaultIconConfig* row : table->GetAllConfig())
            AddDefaultIconOnMap(row);
    HideButtonSaleoffEvent();
}

// Resolves row to icon to position to anchor and places nothing if a link is missing, a null row
// included. InitIconDefault and the single-icon methods below all come through here, so the same
// filters apply to a full build and to a later addition.
void ControlMap2D::AddDefaultIconOnMap(const DefaultIconConfig* row)
{
    ConfigManager& config = ConfigManager::instance();
    KSystem* system = KSystem::instance();
    ConfigIconOnMapUI* icons = config.configIconOnMapUI();
    const IconOnMapUIConfig* icon = row && icons ? icons->GetConfigByID(row->iconID) : nullptr;
    if (!icon || !system)
        return;
    // The no-reload trial icon is kept for the boost's end, but never placed from the table.
    if (icon->funcAction == "NoReloadTrial")
        return;
    // At level 0 the "S" icon is left out; from level 1 on it is placed as an Endless point.
    if (icon->type == "S" && system->level() < 1)
        return;
    // Only an explicit "off" hides the challenge icon. A profile with no "ChallengeMode" entry
    // still gets it.
    if (icon->type == "C") {
        auto it = system->userData.abTestingInfo.find("ChallengeMode");
        if (it != system->userData.abTestingInfo.end() && it->second == "off")
            return;
    }
    if (icon->type == "SN" || icon->type == "AR")
        return;
    ConfigPosition* positions = config.configPosition();
    const PositionConfig* position = positions ? positions->GetConfigByID(row->idPosition) : nullptr;
    engine::Transform* anchor = position ? FindAnchor(position->Pos) : nullptr;
    if (!anchor)
        return;
    // What already hangs on the anchor is shrunk to nothing so that the new point alone shows.
    // This has to come before MakePoint: the new point becomes a child of the same anchor and
    // would be shrunk with the rest.
    for (engine::Transform* child : anchor->children())
        child->localScale(engine::Vector3::zero());
    ControlPointMap2D* point = MakePoint(pointTemplate, *anchor);
    // Replaced on each call, even by null when the point could not be made, so it refers to the
    // default point handled last.
    controlPointMap2D = engine::Ref<ControlPointMap2D>(point);
    if (!point)
        return;
    const MissionType kind = icon->type == "S"   ? MissionType::Endless
                             : icon->type == "C" ? MissionType::Challenge
                                                 : MissionType::Normal;
    // A default icon stands for no battle, so the arguments that AddMissionIconOnMap fills with
    // position id, battle id and difficulty stay blank here.
    point->SetUp(icon->iconName, KUtil::GetString(row->nameMapID), icon->funcAction, 0, this, "", 0, kind,
                 position->highlight, position->highlightPosX, position->highlightPosY);
    const engine::Ref<engine::GameObject> go(point->gameObject());
    if (icon->funcAction == "Shop") {
        AddTutorialTarget(*point, 12);
        AddTutorialTarget(*point, 40);
    } else if (icon->funcAction == "TimingGift") {
        AddTutorialTarget(*point, 24);
        // The collider switched off is the one on the picture's own object, if there is one; the
        // point and its tutorial node remain.
        if (engine::UIBoxCollider* collider =
                point->pic ? point->pic->gameObject()->GetComponent<engine::UIBoxCollider>() : nullptr)
            collider->enabled(false);
    } else if (icon->funcAction == "Underconstruction") {
        // Remembered because InitIconMission turns this sign according to whether missions are
        // open.
        goUnderconstruction = go;
    } else if (icon->funcAction == "Sniper") {
        // Held so that RemoveSniperIcon can destroy exactly this point without searching the
        // anchors; goARIcon serves RemoveARIcon in the same way.
        goSniperIcon = go;
    } else if (icon->funcAction == "AR") {
        goARIcon = go;
    }
}

// Places one mission point and reports whether it worked. The result matters beyond the screen: on
// false, InitIconMission drops the mission from the player's data, so a new reason to return false
// here also removes missions.
bool ControlMap2D::AddMissionIconOnMap(int32_t battleId, int32_t iconId, int32_t positionId, MissionType type)
{
    KSystem* system = KSystem::instance();
    ConfigManager& config = ConfigManager::instance();
    if (!system)
        return false;
    const BattleConfig* battle = nullptr;
    // Trial battles live in a table of their own, so the type has to be known before battleId can
    // be looked up.
    if (type == MissionType::Trial) {
        ConfigGunTrainBattle* trials = config.configGunTrainBattle();
        battle = trials ? trials->GetConfigByID(battleId) : nullptr;
    } else {
        battle = GetConfigByID(*system, battleId, MissionType::None);
    }
    ConfigIconOnMapUI* icons = config.configIconOnMapUI();
    const IconOnMapUIConfig* icon = icons ? icons->GetConfigByID(iconId) : nullptr;
    ConfigPosition* positions = config.configPosition();
    const PositionConfig* position =
        positions ? positions->GetConfigByID(type == MissionType::Trial ? kTrialPosition : positionId) : nullptr;
    if (!battle || !icon || !position)
        return false;
    engine::Transform* anchor = FindAnchor(position->Pos);
    if (!anchor)
        return false;
    // The wave table depends on the battle: IsUseZombieSpawnV2 decides which of the two mission
    // tables must hold its missionID.
    ConfigMission* missions = KSystem::IsUseZombieSpawnV2(battle) ? config.configMissionV2() : config.configMission();
    const bool hasWaves = missions && missions->GetConfigByMission(battle->missionID);
    // Missing waves rule out only battles with biasReward 1. With biasReward 2 and no wave row,
    // the mission is still placed and gets the bonus sprite below.
    if (!hasWaves && battle->biasReward == 1)
        return false;
    ControlPointMap2D* point = MakePoint(pointTemplate, *anchor);
    if (!point)
        return false;
    // Trial and normal points share this list, which InitIconMission empties and
    // CheckRemoveTrialMissionIcon searches. A point left out of it would be reached by neither.
    listGoIconMission.emplace_back(point->gameObject());
    const bool trial = type == MissionType::Trial;
    const std::string sprite = trial || battle->biasReward == 1 ? icon->iconName : std::string("IconBattleBonus");
    const std::string label = trial ? std::string("Gun Trial") : KUtil::GetString(battle->id_NameIconMap);
    point->SetUp(sprite, label, icon->funcAction, positionId, this, std::to_string(battleId), battle->difficultInfo,
                 type, position->highlight, position->highlightPosX, position->highlightPosY);
    // One point gets tutorial target 21: the first whose battle has bossID 0. A boss battle leaves
    // the flag unset, so a later point can still take the target.
    if (!addAutoNodeTuto) {
        const BattleConfig* record = GetConfigByID(*system, battleId, MissionType::None);
        if (record && record->bossID == 0) {
            AddTutorialTarget(*point, 21);
            addAutoNodeTuto = true;
        }
    }
    return true;
}

// Rebuilds the mission points from the player's data. Trial points are in the same list and go
// too, so InitIconTrialMission has to run afterwards to bring the trial back.
void ControlMap2D::InitIconMission()
{
    // DestroyImmediate removes the old points now; with Destroy they would still hang on the
    // anchors beside the new ones until the frame ends.
    for (engine::Ref<engine::GameObject>& go : listGoIconMission)
        if (engine::GameObject* object = go.Get())
            engine::Component::DestroyImmediate(object);
    listGoIconMission.clear();
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The loop runs over a copy because DropMission changes the missions while they are being
    // walked.
    const std::map<int32_t, MisssionInfo> copy = system->userData.dicMission();
    for (const auto& [key, mission] : copy) {
        // A mission whose icon cannot be placed leaves the map, with its position freed too.
        if (!AddMissionIconOnMap(mission.battleInfoID, mission.iconID, mission.idPosition, MissionType::Normal))
            DropMission(*system, key);
    }
    // With missions open the sign is turned 90 degrees about its vertical axis, edge-on; with none
    // it stays at 0.
    if (engine::GameObject* sign = goUnderconstruction.Get())
        sign->transform()->localEulerAngles(engine::Vector3(0.0f, copy.empty() ? 0.0f : 90.0f, 0.0f));
}

// A MissionTrialId of 0 means no trial is running. The result of AddMissionIconOnMap is ignored
// here, so a trial that cannot be placed stays in the player's data, unlike a normal mission.
void ControlMap2D::InitIconTrialMission()
{
    KSystem* system = KSystem::instance();
    if (!system || system->userData.MissionTrialId == 0)
        return;
    // A trial created while the map refreshes has placed its point already, and the refresh then
    // places the trial's point again: the map keeps one.
    for (const engine::Ref<engine::GameObject>& go : listGoIconMission) {
        const engine::GameObject* object = go.Get();
        const ControlPointMap2D* point = object ? object->GetComponent<ControlPointMap2D>() : nullptr;
        // A switched-off point does not count as placed, so one that is only waiting for its
        // destruction cannot block a new one.
        if (point && point->missiontype == MissionType::Trial && object->activeSelf())
            return;
    }
    engine::Log::Info("create gun trial mission icon");
    ConfigGunTrainBattle* trials = ConfigManager::instance().configGunTrainBattle();
    // Without a battle row the position falls back to 0, which does no harm: AddMissionIconOnMap
    // misses the same row and places nothing.
    const BattleConfig* battle = trials ? trials->GetConfigByID(system->userData.MissionTrialId) : nullptr;
    AddMissionIconOnMap(system->userData.MissionTrialId, kTrialIconId, battle ? battle->idPosition : 0,
                        MissionType::Trial);
}

// Does nothing while a trial id is set, so the id must be cleared before this call. The erase
// predicate also does the destroying, which keeps list and scene in step; entries whose object is
// already gone are left in the list.
void ControlMap2D::CheckRemoveTrialMissionIcon()
{
    KSystem* system = KSystem::instance();
    if (system && system->userData.MissionTrialId != 0)
        return;
    std::erase_if(listGoIconMission, [](const engine::Ref<engine::GameObject>& go) {
        engine::GameObject* object = go.Get();
        ControlPointMap2D* point = object ? object->GetComponent<ControlPointMap2D>() : nullptr;
        if (!point || point->missiontype != MissionType::Trial)
            return false;
        // Out of reach at once; the object itself goes at the end of the frame, as the point may
        // be the one whose countdown saw the day end.
        object->SetActive(false);
        engine::Component::Destroy(object);
        engine::Log::Info("The gun trial mission is over: its point leaves the map");
        return true;
    });
}

// Adds the icon outside a full build, subject to the checks in AddDefaultIconOnMap: at level 0,
// for example, an "S" row places nothing.
void ControlMap2D::AddEndlessIcon()
{
    if (const DefaultIconConfig* row = DefaultIconRow(kEndlessIcon))
        AddDefaultIconOnMap(row);
}

void ControlMap2D::AddChallengeIcon()
{
    if (const DefaultIconConfig* row = DefaultIconRow(kChallengeIcon))
        AddDefaultIconOnMap(row);
}

void ControlMap2D::AddSniperIcon()
{
    if (const DefaultIconConfig* row = DefaultIconRow(kSniperIcon))
        AddDefaultIconOnMap(row);
}

void ControlMap2D::AddARIcon()
{
    if (const DefaultIconConfig* row = DefaultIconRow(kARIcon))
        AddDefaultIconOnMap(row);
}

void ControlMap2D::AddNoReloadTrialIcon()
{
    if (const DefaultIconConfig* row = DefaultIconRow(kNoReloadTrialIcon))
        AddDefaultIconOnMap(row);
}

// No reference to the challenge point is kept, so it is found again through its row, its position
// and the anchor. Everything under that anchor goes, including children that AddDefaultIconOnMap
// had shrunk.
void ControlMap2D::RemoveChallengeIcon()
{
    const DefaultIconConfig* row = DefaultIconRow(kChallengeIcon);
    ConfigPosition* positions = ConfigManager::instance().configPosition();
    const PositionConfig* position = row && positions ? positions->GetConfigByID(row->idPosition) : nullptr;
    engine::Transform* anchor = position ? FindAnchor(position->Pos) : nullptr;
    if (!anchor)
        return;
    // Destroy takes effect at the end of the frame, so the list of children does not change under
    // the loop.
    for (engine::Transform* child : anchor->children())
        engine::Component::Destroy(child->gameObject());
}

namespace {
// The reference is emptied after the destroy, so a second call, or one for an icon that was never
// placed, does nothing.
void DestroyHeld(engine::Ref<engine::GameObject>& held)
{
    if (engine::GameObject* go = held.Get())
        engine::Component::Destroy(go);
    held = {};
}
} // namespace

void ControlMap2D::RemoveSniperIcon()
{
    DestroyHeld(goSniperIcon);
}

void ControlMap2D::RemoveARIcon()
{
    DestroyHeld(goARIcon);
}

void ControlMap2D::RemoveNoReloadTrialIcon()
{
    DestroyHeld(goTrialNoReload);
}
