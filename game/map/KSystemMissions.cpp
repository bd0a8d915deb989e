// The open missions of the world map and the battle the current selection means.
#include "game/map/Missions.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "DeveloperBuild.h"
#include "engine/log/Log.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/data/ConfigGunTrainBattle.h"
#include "game/data/ConfigIconOnMapUI.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigTutorial.h"
#include "game/data/ConfigZombie.h"
#include "game/dev/FastPlay.h"
#include "game/events/GunTrainManager.h"
#include "game/events/LazyEventController.h"
#include "game/profile/MisssionInfo.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

namespace {

// Accepts a null table, so callers can pass a getter's result straight in.
const BattleConfig* RowOf(ConfigBattle* table, int32_t id)
{
    return table ? table->GetConfigByID(id) : nullptr;
}

// Kinds whose battle id lives in a table of their own rather than on the map.
bool HasOwnBattleTable(MissionType kind)
{
    // Endless and AR are absent although GetConfigByID gives them a fixed row: for those two,
    // GetCurMissionSelect still goes to the open missions.
    switch (kind) {
    case MissionType::Trial:
    case MissionType::Challenge:
    case MissionType::Sniper:
    case MissionType::Frankenstein:
    case MissionType::CrossbowEventTrialTarget:
    case MissionType::CrossbowEventTrialZombie:
    case MissionType::CrossbowEventTrialBullseye:
        return true;
    default:
        return false;
    }
}

} // namespace

// The id p counts only for kinds that reach the end of the switch. The others ignore it and take
// their battle from the selection state in system or userData, which is why callers may pass 0 for
// them.
const BattleConfig* GetConfigByID(const KSystem& system, int32_t p, MissionType missionType)
{
    const MissionType kind = missionType == MissionType::None ? system.missiontype : missionType;
    ConfigManager& config = ConfigManager::instance();
    switch (kind) {
    case MissionType::Challenge: {
        ConfigChallengeMode* modes = config.configChallengeMode();
        // Two steps: the selected challenge's row names a battleid, and that id is then looked up
        // in the challenge battle table.
        const ConfigChallengeModeRecord* row = modes ? modes->GetConfigByID(system.curChallengeSelect) : nullptr;
        return row ? RowOf(config.configBattleChallengeMode(), row->battleid) : nullptr;
    }
    case MissionType::Endless:
    case MissionType::AR:
        return RowOf(config.configBattle(), 1);
    case MissionType::Trial:
        return RowOf(config.configGunTrainBattle(), system.userData.MissionTrialId);
    case MissionType::Sniper:
        return RowOf(config.configBattleSniper(), system.userData.CurMissionSniper);
    case MissionType::Frankenstein: {
        const ConfigBattle* table = LazyEventController::configBattleFrankenstein();
        return table ? table->GetConfigByID(system.userData.frankensteinBattelId) : nullptr;
    }
    case MissionType::CrossbowEventTrialTarget:
        return RowOf(config.configBattleCrossbowTrialTarget(), system.curBattleCrossbowTrial1);
    case MissionType::CrossbowEventTrialZombie:
        return RowOf(config.configBattleCrossbowTrialZombie(), system.curBattleCrossbowTrial2);
    case MissionType::CrossbowEventTrialBullseye:
        return RowOf(config.configBattleCrossbowTrialBullseye(), system.curBattleCrossbowTrial4);
    default:
        break;
    }
    // Emptied before the find, so the iterator below stays valid. The eleventh entry is still
    // added; the campaign look-up after it starts from an empty cache.
    if (system.dicBattleConfig.size() > 10)
        system.dicBattleConfig.clear();
    auto it = system.dicBattleConfig.find(p);
    if (it == system.dicBattleConfig.end()) {
        ConfigBattle* table = config.configBattle();
        // A missing or empty campaign table makes the manager initialise itself, and the table is
        // fetched again afterwards. RowOf covers the case that it is still null.
        if (!table || table->count() == 0) {
            config.Init();
            table = config.configBattle();
        }
        // A null row is cached too, so an id without a record keeps answering null until the cache
        // is emptied or refilled.
        it = system.dicBattleConfig.emplace(p, RowOf(table, p)).first;
    }
    return it->second;
}

// Reads the campaign table directly, past both the cache and the current mission kind.
// GetConfigByID would answer with the sniper battle for any id while a sniper mission is selected.
const BattleConfig* GetMainMissionBattleConfigById(const KSystem& /*system*/, int32_t battleId)
{
    return RowOf(ConfigManager::instance().configBattle(), battleId);
}

MisssionInfo GetCurMissionSelect(const KSystem& system)
{
    if (HasOwnBattleTable(system.missiontype)) {
        const BattleConfig* battle = GetConfigByID(system, 0, MissionType::None);
        // The all-zero mission carries battle id 0, which GetSelectedBattleRecord takes as no
        // battle.
        if (!battle)
            return MisssionInfo{0, 0, 0};
        return MisssionInfo::FromStored(battle->battleInfoID, 0, battle->idPosition);
    }
#if SP_DEVELOPER_TOOLS
    // The developer panel's mission box: the map starts that battle instead, when it is one.
    if (system.isUseCheat)
        if (const int32_t forced = FastPlay::missionID(); forced != 0)
            if (const BattleConfig* battle = GetMainMissionBattleConfigById(system, forced))
                return MisssionInfo::FromStored(forced, 0, battle->idPosition);
#endif
    // The cast is there because the accessor is called on a non-const UserData; the map is only
    // read here.
    const std::map<int32_t, MisssionInfo>& open = const_cast<UserData&>(system.userData).dicMission();
    if (auto it = open.find(system.curMissionSelect); it != open.end())
        return it->second;
    // A selection that matches no open position falls back to campaign battle 1, so this path
    // still yields a playable id.
    return MisssionInfo::FromBattle(1);
}

const BattleConfig* GetSelectedBattleRecord(const KSystem& system)
{
    // Battle ids start at 1. The tables make up a battle for an id they do not hold (the endless
    // run of campaign battles past the last row, from the rows of negative id), so a selection of
    // id 0 - no gun trial open, say - would otherwise find a made-up battle.
    const int32_t id = GetCurMissionSelect(system).battleInfoID;
    // For kinds with their own table the id serves only as the gate, since GetConfigByID finds the
    // record again from the selection state.
    return id > 0 ? GetConfigByID(system, id, system.missiontype) : nullptr;
}

bool CanStartSelectedBattle(const KSystem& system)
{
    if (GetSelectedBattleRecord(system))
        return true;
    engine::Log::Warning("A {} battle without its battle record (mission {}, gun trial {}) is not started",
                         GetMissionType(system), system.curMissionSelect, system.userData.MissionTrialId);
    // The message needs a screen manager and its box; without them the start is still refused,
    // with the log entry alone.
    if (GuiManager* gui = GuiManager::Existing())
        if (KMessageBox* box = gui->kMessageBox())
            box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(kTextMissionGone),
                      [] { KMessageBox::HideExisting(); });
    return false;
}

void AddMissionToData(KSystem& system, int32_t battleId, int32_t iconId, int32_t positionId)
{
    if (battleId == 0)
        return;
    // Icon and position are narrowed to 8 bits, so values must stay within 0 to 255; 256 would
    // become 0.
    const MisssionInfo mission =
        MisssionInfo::FromStored(battleId, static_cast<uint8_t>(iconId), static_cast<uint8_t>(positionId));
    std::map<int32_t, MisssionInfo>& open = system.userData.dicMission();
    // Keyed by the position FromStored settled on, not by positionId. A mission already open there
    // is replaced.
    open[mission.idPosition] = mission;
    // The open missions are saved progress: the next guarded save writes them.
    system.isGameResourceChanged = true;
    // The list names the key the mission was stored under, never the position it was asked for:
    // a recheck that moved the mission would otherwise leave a position listed that nothing
    // holds and an open mission whose position is free for the next one.
    SyncListCurPosMission(system);
}

void RemoveMission(KSystem& system, int32_t key)
{
    std::map<int32_t, MisssionInfo>& open = system.userData.dicMission();
    auto it = open.find(key);
    // An unknown key leaves before any bookkeeping, so removing the same mission twice counts its
    // boss once.
    if (it == open.end())
        return;
    // A copy, because the boss check below needs the mission and the entry is erased at the end.
    const MisssionInfo mission = it->second;
    // Winning battle 7, 12 or 18 asks for the rating prompt unless the player has already rated;
    // other battles leave the flag as it was.
    if (mission.battleInfoID == 7 || mission.battleInfoID == 12 || mission.battleInfoID == 18)
        system.isShowRate = !system.userData.isRate5OK;
    system.userData.dataPreviewZombie += system.userData.dataPreviewZombieTemp;
    if (IsBossMission(system, mission))
        ++system.userData.curLevelBossMission;
    open.erase(key);
    system.isGameResourceChanged = true;
    SyncListCurPosMission(system);
}

void DropMission(KSystem& system, int32_t key)
{
    // Only a real removal marks the progress as changed. The position list is refilled either way.
    if (system.userData.dicMission().erase(key) != 0)
        system.isGameResourceChanged = true;
    SyncListCurPosMission(system);
}

void RemoveAfterEndMission(KSystem& system, int32_t key)
{
    std::map<int32_t, MisssionInfo>& open = system.userData.dicMission();
    if (auto it = open.find(key); it != open.end()) {
        // The mission stays in the map under its key, so the position list remains right and needs
        // no refill here.
        it->second.iconID = 255;
        system.isGameResourceChanged = true;
    }
}

void SyncListCurPosMission(KSystem& system)
{
    // The same list object is shared with the world map, so it is refilled in place.
    system.listCurPosMission.clear();
    // The map iterates in ascending key order, so missions opened at 9, 2 and 5 are listed as 2,
    // 5, 9.
    for (const auto& [position, mission] : system.userData.dicMission()) {
        (void)mission;
        system.listCurPosMission.push_back(position);
    }
}

bool IsBossMission(const KSystem& system, const MisssionInfo& mission)
{
    const BattleConfig* row = GetMainMissionBattleConfigById(system, mission.battleInfoID);
    // Either sign is enough: the type letter or a boss id. A battle without a campaign row counts
    // as no boss.
    return row && (row->type == "B" || row->bossID != 0);
}

bool IsBossMissionCur(const KSystem& system)
{
    return IsBossMission(system, GetCurMissionSelect(system));
}

bool IsGunTrainMissionCur(const KSystem& system)
{
    return GunTrainManager::IsGunTrainMission(GetCurMissionSelect(system));
}

int32_t GetHighestMissionID(const KSystem& system)
{
    // Gives 1 when no mission is open, for callers that need a usable battle id;
    // GetCrtHighestMainMissionID gives 0 in that case.
    return std::max(1, GetCrtHighestMainMissionID(system));
}

int32_t GetCrtHighestMainMissionID(const KSystem& system)
{
    // Compares battle ids, not positions, and looks at open missions only: battles 4, 9 and 7 open
    // give 9.
    int32_t highest = 0;
    for (const auto& [position, mission] : const_cast<UserData&>(system.userData).dicMission()) {
        (void)position;
        highest = std::max(highest, mission.battleInfoID);
    }
    return highest;
}

// The result is the key of an open mission, that is its map position, and not a battle id. Zero
// means nothing is open.
int32_t GetIDBattleTutorial(const KSystem& system)
{
    const std::map<int32_t, MisssionInfo>& open = const_cast<UserData&>(system.userData).dicMission();
    ConfigIconOnMapUI* icons = ConfigManager::instance().configIconOnMapUI();
    // The icon type is the outer loop, so it outranks position: with an M mission at 3 and an E
    // mission at 8, neither with a boss, the answer is 8. Within one type the lowest position
    // wins.
    for (std::string_view type : {"E", "M", "H"}) {
        for (const auto& [key, mission] : open) {
            const IconOnMapUIConfig* icon = icons ? icons->GetConfigByID(mission.iconID) : nullptr;
            if (!icon || icon->type != type)
                continue;
            const BattleConfig* battle = GetConfigByID(system, mission.battleInfoID, MissionType::None);
            if (battle && battle->bossID == 0)
                return key;
        }
    }
    // No boss-free mission with one of these icon types was found, so the lowest open position is
    // taken, whatever it holds.
    return open.empty() ? 0 : open.begin()->first;
}

std::string GetMissionType(const KSystem& system)
{
    switch (system.missiontype) {
    case MissionType::Endless:
        return "Endless";
    case MissionType::Challenge:
        return "Challenge";
    case MissionType::Trial:
        return "Trial";
    case MissionType::Sniper:
        return "Sniper";
    case MissionType::Frankenstein:
        return "Frankenstein";
    case MissionType::AR:
        return "AR";
    case MissionType::CrossbowEventTrialZombie:
        return "EventGunTrial";
    // Kinds without a case of their own, None among them, are reported as the main campaign.
    default:
        return "Main";
    }
}

ConfigZombie* GetConfigZombie(const KSystem& system)
{
    // The Frankenstein event brings its own zombie table along with its battle table; the other
    // kinds share the common one.
    if (system.missiontype == MissionType::Frankenstein) {
        return LazyEventController::configZombieFrankenstein();
    }
    return ConfigManager::instance().configZombie();
}

bool IsPlayLongRangeMap(const KSystem& system)
{
    // Decided by the current scene, not by the mission kind.
    return system.curSceneID == SceneID::Slum || system.curSceneID == SceneID::RailRoad;
}

void ReloadConfigMissions(KSystem& system)
{
    // Cached pointers were taken from the tables before the reload, so they go first. The loop
    // then caches a fresh row for each open mission.
    system.dicBattleConfig.clear();
    std::vector<MisssionInfo> noted;
    for (const auto& [position, mission] : system.userData.dicMission()) {
        (void)position;
        system.dicBattleConfig[mission.battleInfoID] = GetMainMissionBattleConfigById(system, mission.battleInfoID);
        // Copied out because the map being walked is replaced as a whole further down.
        noted.push_back(mission);
    }
    // Two missions that the reloaded table puts on one position: the later one stays there.
    std::map<int32_t, MisssionInfo> rebuilt;
    for (const MisssionInfo& m : noted) {
        // FromStored works out the position again, so a mission can end up under a different key
        // than before.
        const MisssionInfo moved = MisssionInfo::FromStored(m.battleInfoID, m.iconID, m.idPosition);
        rebuilt[moved.idPosition] = moved;
    }
    // The new map goes in before the list is refilled, since the list is read from its keys.
    system.userData.dicMission(std::move(rebuilt));
    SyncListCurPosMission(system);
}

void ReCheckTutorial(const KSystem& system)
{
    ConfigManager& config = ConfigManager::instance();
    auto ended = [](ConfigTutorial* table, int32_t step) { return table && step >= table->GetEndTuto(); };
    // One finished tutorial out of the three is enough to hide the guide. The end step itself
    // counts as finished: with an end of 12, step 12 hides it and step 11 does not. A table that
    // is not loaded never counts as ended.
    if (ended(config.configTutorial(), system.userData.tutorialStep) ||
        ended(config.configTutorial2(), system.userData.tutorialStep2) ||
        ended(config.configTutorialSniper(), system.userData.tutorialStep3)) {
        if (GuiManager* gui = GuiManager::Existing())
            if (engine::GameObject* guide = gui->goNpc.Get())
                guide->SetActive(false);
    }
}

namespace {

// Succeeds only when the whole text is a number that fits T: "12a" fails, and so does "300" for an
// 8-bit field. After a failure out may still have been written ("12a" leaves 12), so callers use
// it only on true.
template <typename T> bool ParseNumber(std::string_view text, T& out)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// The parts are views into text and are valid only as long as its characters are.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    // After a trailing separator start equals the size. That is still a legal substr position and
    // gives an empty part, which is dropped: "12:3:5;" split at ';' yields one piece.
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!part.empty())
            parts.push_back(part);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return parts;
}

} // namespace

// Reads records of battle:icon:position separated by semicolons: "12:3:5;" becomes battle 12 with
// icon 3, stored under key 5. Empty text leaves the target untouched, while any other text
// replaces its whole content.
void FillDataMissionToDic(const std::string& text, std::map<int32_t, MisssionInfo>* target)
{
    if (!target || text.empty())
        return;
    target->clear();
    for (std::string_view piece : SplitNonEmpty(text, ';')) {
        const std::vector<std::string_view> parts = SplitNonEmpty(piece, ':');
        if (parts.empty())
            continue;
        MisssionInfo mission = MisssionInfo::FromBattle(0);
        // A part that is not a number of its width leaves the field as the constructor set it.
        uint16_t battle = 0;
        if (ParseNumber(parts[0], battle))
            mission.battleInfoID = battle;
        uint8_t value = 0;
        if (parts.size() > 1 && ParseNumber(parts[1], value))
            mission.iconID = value;
        // The position is also the map key, so of two records with the same position the later one
        // stays.
        if (parts.size() > 2 && ParseNumber(parts[2], value))
            mission.idPosition = value;
        (*target)[mission.idPosition] = mission;
    }
}

// Writes the format FillDataMissionToDic reads. The string keys decide only the order of the
// records and are not written; the position inside each mission serves as the key on reading.
void FillDataMissionToString(std::string& text, const std::map<std::string, MisssionInfo>& missions)
{
    text.clear();
    for (const auto& [key, m] : missions) {
        (void)key;
        text +=
            std::to_string(m.battleInfoID) + ":" + std::to_string(m.iconID) + ":" + std::to_string(m.idPosition) + ";";
    }
}
