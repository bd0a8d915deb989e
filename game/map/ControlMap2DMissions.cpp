// Mission generation, the mission entries of the map points and the endless unlock.
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigBossOnMapByLevel.h"
#include "game/data/ConfigIconOnMapUI.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPosition.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/EndlessRewards.h"
#include "game/map/Missions.h"
#include "game/profile/MisssionInfo.h"
#include "game/results/ControlResult.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

namespace {

// Draws a random icon id from the pool for difficulty 1, 2 or 3, so two calls with the same value
// may differ. 0 means no icon, either for another difficulty or because the table is absent.
int32_t IconForDifficulty(int32_t difficultInfo)
{
    ConfigIconOnMapUI* icons = ConfigManager::instance().configIconOnMapUI();
    if (!icons)
        return 0;
    switch (difficultInfo) {
    case 1:
        return icons->GetRandomIDEasy();
    case 2:
        return icons->GetRandomIDMedium();
    case 3:
        return icons->GetRandomIDHard();
    default:
        return 0;
    }
}

// An area is a block of ten anchors, found by integer division: Pos 20 to 29 give area 2 and Pos
// 30 gives 3. A position without a row gives -1.
int32_t AreaOf(int32_t idPosition)
{
    ConfigPosition* positions = ConfigManager::instance().configPosition();
    const PositionConfig* row = positions ? positions->GetConfigByID(idPosition) : nullptr;
    return row ? row->Pos / 10 : -1;
}

void UiClick(std::string_view name)
{
    engine::Log::Info("UI interaction CLICK WORLDMAP BUTTON {}", name);
}

} // namespace

// ===== Mission generation

ControlMap2D::PlaceResult ControlMap2D::TryAddMissionV2(int32_t battleId)
{
    KSystem* system = KSystem::instance();
    const BattleConfig* battle = system ? GetMainMissionBattleConfigById(*system, battleId) : nullptr;
    // An unknown battle counts as Refused, so InitNewMissionV2 moves on without parking it.
    if (!battle)
        return PlaceResult::Refused;
    const int32_t area = AreaOf(battle->idPosition);
    // An area holds one mission at most. With a mission at Pos 23, a battle at Pos 27 is turned
    // away because both are in area 2.
    for (const auto& [key, mission] : system->userData.dicMission()) {
        (void)key;
        if (AreaOf(mission.idPosition) == area)
            return PlaceResult::AreaTaken;
    }
    const int32_t icon = IconForDifficulty(battle->difficultInfo);
    // This test comes after the area test, and the order shows in the result: under easy priority
    // a hard battle in a taken area reports AreaTaken and gets parked, while one in a free area
    // reports Refused and does not.
    if (icon == 0 || (isEasyPriority && battle->difficultInfo != 1))
        return PlaceResult::Refused;
    ::AddMissionToData(*system, battleId, icon, battle->idPosition);
    return PlaceResult::Placed;
}

// Folds AreaTaken and Refused into false, which suits the parked list: in both cases the battle
// simply goes on waiting there.
bool ControlMap2D::AddMissionV2(int32_t battleId)
{
    return TryAddMissionV2(battleId) == PlaceResult::Placed;
}

void ControlMap2D::AddMissionToData(int32_t battleId, int32_t iconId, int32_t positionId)
{
    // The leading colons are needed: inside the class the bare name finds this three-argument
    // member and not the free function that writes to the player's data.
    if (KSystem* system = KSystem::instance())
        ::AddMissionToData(*system, battleId, iconId, positionId);
}

// Tries to open count missions in two stages: battles parked earlier come first, then new ones
// from curIndexMission onward. With count 3 and one parked battle placed, the second stage looks
// for two.
void ControlMap2D::InitNewMissionV2(int32_t count)
{
    KSystem* system = KSystem::instance();
    if (!system) {
        // Easy priority lasts for one refill. It is cleared on this early exit as well as at the
        // end, or it would carry over into the next one.
        isEasyPriority = false;
        return;
    }
    UserData& data = system->userData;
    std::vector<int32_t>& parked = data.listBattleWaitInit;
    const int32_t indexBefore = data.curIndexMission;
    // Copies of the index and the parked list, compared at the end so that the save flag is raised
    // only when one of them really changed.
    const std::vector<int32_t> parkedBefore = parked;
    int32_t placed = 0;
    // Each pass places at most one parked battle and the next starts again from the front, so
    // older entries keep their precedence. With 7, 9 and 12 parked and only 9 fitting, 7 and 12
    // remain and 7 is tried first again.
    for (int32_t pass = 0; pass < count; ++pass) {
        const size_t entries = parked.size();
        for (size_t i = 0; i < entries && i < parked.size(); ++i) {
            if (AddMissionV2(parked[i])) {
                // The erase shifts later entries down, so the scan stops here and does not go on
                // with an outdated index.
                parked.erase(parked.begin() + static_cast<std::ptrdiff_t>(i));
                ++placed;
                break;
            }
        }
    }
    // Fresh battles. The main table yields generated battles past its last row, so without a
    // bound a table where nothing can be placed would loop for ever: a refill looks at no more
    // battles than the table has rows.
    const int32_t still = count - placed;
    // Without a table the bound is 0 and no fresh battle is tried.
    ConfigBattle* table = ConfigManager::instance().configBattle();
    const int32_t maxAttempts = table ? static_cast<int32_t>(table->count()) : 0;
    int32_t fresh = 0;
    for (int32_t attempt = 0; fresh < still && attempt < maxAttempts; ++attempt) {
        // The index moves on before the outcome is known, so a battle is used up whether placed,
        // parked or refused. From 14, with 15 placed and 16 parked, the index ends at 16. Only a
        // missing row takes the step back.
        ++data.curIndexMission;
        const BattleConfig* row = GetMainMissionBattleConfigById(*system, data.curIndexMission);
        if (!row) {
            --data.curIndexMission;
            break;
        }
        switch (TryAddMissionV2(row->battleInfoID)) {
        case PlaceResult::Placed:
            ++fresh;
            break;
        case PlaceResult::AreaTaken:
            // The same battle is not parked twice; a second entry could later put it on the map
            // two times.
            if (std::find(parked.begin(), parked.end(), row->battleInfoID) == parked.end())
                parked.push_back(row->battleInfoID);
            break;
        case PlaceResult::Refused:
            break;
        }
    }
    // How far the campaign was taken and what waits are saved progress, as the missions are.
    if (data.curIndexMission != indexBefore || parked != parkedBefore)
        system->isGameResourceChanged = true;
    isEasyPriority = false;
}

// After at least one loss, takes the first open mission that is not easy off the map and parks it.
// It opens nothing itself: it sets isEasyPriority, and the next InitNewMissionV2 then accepts only
// battles of difficulty 1.
void ControlMap2D::CheckFixToEasyMissionV2()
{
    KSystem* system = KSystem::instance();
    if (!system || system->countLose < 1)
        return;
    std::map<int32_t, MisssionInfo>& open = system->userData.dicMission();
    // Counted before the removal: with four missions open, countBattleInit becomes 4, not 3.
    const int32_t openCount = static_cast<int32_t>(open.size());
    for (const auto& [key, mission] : open) {
        const BattleConfig* battle = GetConfigByID(*system, mission.battleInfoID, MissionType::None);
        if (!battle || battle->difficultInfo == 1)
            continue;
        // Copied first, because mission refers into the map that RemoveMission changes. For the
        // same reason the method returns straight after the swap and does not continue the loop.
        const int32_t battleId = mission.battleInfoID;
        RemoveMission(*system, key);
        system->userData.listBattleWaitInit.push_back(battleId);
        system->userData.countBattleInit = openCount;
        isEasyPriority = true;
        // Resetting the count limits this to one swap per run of losses. If every open mission is
        // already easy, this line is not reached and the losses stay counted.
        system->countLose = 0;
        return;
    }
}

// Tops up only when the number of open missions is at or below minMission; the + 1 guarantees at
// least one round.
void ControlMap2D::CheckInitNewMission()
{
    KSystem* system = KSystem::instance();
    if (!system || static_cast<int32_t>(system->userData.dicMission().size()) > minMission)
        return;
    // InitNewMission reads and raises countEasy, so it has to be brought up to date before the
    // loop.
    countEasy = CountEasyMission();
    const int32_t times = system->random.Range(0, 3) + 1;
    for (int32_t i = 0; i < times; ++i)
        InitNewMission();
}

// Counts by the type of the icon, "E", and not by the battle's difficulty. The field is zeroed
// first, so an early return leaves 0 and not an old count.
int32_t ControlMap2D::CountEasyMission()
{
    countEasy = 0;
    KSystem* system = KSystem::instance();
    ConfigIconOnMapUI* icons = ConfigManager::instance().configIconOnMapUI();
    if (!system || !icons)
        return 0;
    for (const auto& [key, mission] : system->userData.dicMission()) {
        (void)key;
        if (const IconOnMapUIConfig* icon = icons->GetConfigByID(mission.iconID); icon && icon->type == "E")
            ++countEasy;
    }
    return countEasy;
}

// Fills the easy quota first, then opens normal missions. With minEasy 2 and countEasy 1, the
// first call asks for an easy one and the next for a normal one.
void ControlMap2D::InitNewMission()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (countEasy < minEasy) {
        InitNewEasyMission(system->level());
        // Raised for the attempt, even if no battle was found, so a later call in the same loop
        // can move on to normal missions.
        ++countEasy;
    } else {
        InitNewNormalMission(system->level());
    }
}

namespace {
void OpenRandom(KSystem& system, int32_t rank, int32_t difficulty)
{
    ConfigBattle* table = ConfigManager::instance().configBattle();
    if (!table)
        return;
    int32_t position = 0;
    // The position comes back through the third argument, and an id of 0 means nothing suitable
    // was found, in which case no mission is added.
    const int32_t id = table->GetRandomID(rank, difficulty, position, system.listCurPosMission);
    if (id != 0)
        AddMissionToData(system, id, IconForDifficulty(difficulty), position);
}
} // namespace

void ControlMap2D::InitNewEasyMission(int32_t rank)
{
    if (KSystem* system = KSystem::instance())
        OpenRandom(*system, rank, 1);
}

void ControlMap2D::InitNewNormalMission(int32_t rank)
{
    if (KSystem* system = KSystem::instance())
        OpenRandom(*system, rank, 2);
}

// Difficulty 3 has to be asked for directly: InitNewMission chooses between easy and normal only.
void ControlMap2D::InitNewHardMission(int32_t rank)
{
    if (KSystem* system = KSystem::instance())
        OpenRandom(*system, rank, 3);
}

// Compares day numbers strictly: with 120 stored and today 121 a bonus is due, and once 121 is
// stored it is not until tomorrow. Storing the day is left to the caller.
bool ControlMap2D::NeedBonusMissionToday() const
{
    KSystem* system = KSystem::instance();
    return system && system->userData.dayHaveBonusMission < KUtil::GetNumberOfDayFromMilestone();
}

// A bonus battle is one whose biasReward is not 1, the same test that gives a point the bonus
// sprite in AddMissionIconOnMap.
bool ControlMap2D::CheckHaveBonusMission() const
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    for (const auto& [key, mission] : system->userData.dicMission()) {
        (void)key;
        const BattleConfig* battle = GetConfigByID(*system, mission.battleInfoID, MissionType::None);
        if (battle && battle->biasReward != 1)
            return true;
    }
    return false;
}

void ControlMap2D::InitNewBonusMission(int32_t rank)
{
    KSystem* system = KSystem::instance();
    ConfigBattle* table = ConfigManager::instance().configBattle();
    if (!system || !table)
        return;
    // Rebuilt on each call to hold at most one position, that of the current boss battle, and only
    // if the player's level has reached it. GetRandomIDBonus receives the list along with the
    // rank.
    listCurPosBoss.clear();
    if (ConfigBossOnMapByLevel* bosses = ConfigManager::instance().configBossOnMapByLevel()) {
        const auto* boss = bosses->GetConfigByLevel(system->userData.curLevelBossMission);
        if (boss && system->level() >= boss->levelPlayer)
            if (const BattleConfig* battle = GetMainMissionBattleConfigById(*system, boss->battleInfoID))
                listCurPosBoss.push_back(battle->idPosition);
    }
    int32_t position = 0;
    const int32_t id = table->GetRandomIDBonus(rank, position, listCurPosBoss);
    // Bonus missions take an icon from the easy pool whatever the rank.
    if (id != 0)
        ::AddMissionToData(*system, id, IconForDifficulty(1), position);
}

bool ControlMap2D::CheckHaveBossMission() const
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    for (const auto& [key, mission] : system->userData.dicMission()) {
        (void)key;
        const BattleConfig* battle = GetConfigByID(*system, mission.battleInfoID, MissionType::None);
        if (battle && battle->bossID != 0)
            return true;
    }
    return false;
}

// Adds the boss battle at the position its own row names, with an icon from the hard pool. No area
// test is made here, unlike TryAddMissionV2, and a player below levelPlayer gets nothing.
void ControlMap2D::InitNewBossMission(int32_t bossLevel)
{
    KSystem* system = KSystem::instance();
    ConfigBossOnMapByLevel* bosses = ConfigManager::instance().configBossOnMapByLevel();
    const auto* boss = bosses ? bosses->GetConfigByLevel(bossLevel) : nullptr;
    if (!system || !boss || system->level() < boss->levelPlayer)
        return;
    if (const BattleConfig* battle = GetConfigByID(*system, boss->battleInfoID, MissionType::None))
        ::AddMissionToData(*system, battle->battleInfoID, IconForDifficulty(3), battle->idPosition);
}

// Needs two losses where the V2 method needs one, and swaps in the replacement at once, at the
// same position. Boss battles are never swapped out.
void ControlMap2D::CheckFixToEasyMission()
{
    KSystem* system = KSystem::instance();
    ConfigIconOnMapUI* icons = ConfigManager::instance().configIconOnMapUI();
    if (!system || !icons || system->countLose < 2)
        return;
    for (const auto& [key, mission] : system->userData.dicMission()) {
        const IconOnMapUIConfig* icon = icons->GetConfigByID(mission.iconID);
        const BattleConfig* battle = GetConfigByID(*system, mission.battleInfoID, MissionType::None);
        if (!icon || !battle || icon->type == "E" || battle->bossID != 0)
            continue;
        // The key doubles as the position id. It is copied because the reference may no longer be
        // valid once RemoveMission has changed the map.
        const int32_t position = key;
        RemoveMission(*system, key);
        ReplaceWithEasyMission(system->level(), position);
        system->countLose = 0;
        return;
    }
}

void ControlMap2D::ReplaceWithEasyMission(int32_t rank, int32_t positionId)
{
    KSystem* system = KSystem::instance();
    ConfigBattle* table = ConfigManager::instance().configBattle();
    if (!system || !table)
        return;
    int32_t position = 0;
    const int32_t id = table->GetRandomIDEasy(rank, position, system->listCurPosMission);
    // The position chosen by the random pick is ignored: the new mission takes positionId, the
    // place of the one just removed.
    if (id != 0)
        ::AddMissionToData(*system, id, IconForDifficulty(1), positionId);
}

void ControlMap2D::RemoveAllBonusMissionPlayed()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Walks a copy so that RemoveMission can change the live map during the loop.
    const std::map<int32_t, MisssionInfo> copy = system->userData.dicMission();
    for (const auto& [key, mission] : copy)
        if (mission.iconID == 255)
            RemoveMission(*system, key);
}

// ===== Mission entries

namespace {
void ResetScore()
{
    ControlResult::ResetScore();
}
} // namespace

// Leaves missiontype alone: callers that need a certain mode, such as QuickPlay and
// GotoEndlessMission, set it beforehand. The score is reset even if there is no panel to show.
void ControlMap2D::Battle(int32_t idMark)
{
    if (ClickGuarded())
        return;
    engine::Log::Info("Battle: {}", idMark);
    if (ControlMission* panel = controlMission())
        panel->ShowMissionInfo(idMark);
    ResetScore();
}

// The mark is ignored and the mission comes from CurMissionSniper, so OpenSniper with 0 and
// BattleSniper with a real mark do the same thing.
void ControlMap2D::Sniper(int32_t idMark)
{
    (void)idMark;
    KSystem* system = KSystem::instance();
    if (ClickGuarded() || KTutorialManager::isTutorialPlay || !system)
        return;
    system->missiontype = MissionType::Sniper;
    if (ControlMission* panel = controlMission())
        panel->ShowMissionInfo(system->userData.CurMissionSniper);
    ResetScore();
}

void ControlMap2D::OpenSniper()
{
    Sniper(0);
}

void ControlMap2D::BattleSniper(int32_t idMark)
{
    Sniper(idMark);
}

void ControlMap2D::Challenge(int32_t idMark)
{
    (void)idMark;
    KSystem* system = KSystem::instance();
    if (ClickGuarded() || KTutorialManager::isTutorialPlay || !system)
        return;
    // Captures nothing, so it can be copied into the message box callback and run long after this
    // method has returned.
    auto open = [] { GuiChallengeEventController::Open(); };
    // Being offline does not block the challenge: the player first sees a message, and pressing OK
    // opens the same screen and then hides the box.
    if (system->isNetworkAvailable()) {
        open();
    } else if (GuiManager* gui = GuiManager::Existing()) {
        gui->kMessageBox()->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(5230), [open] {
            open();
            KMessageBox::HideExisting();
        });
    }
    UiClick("Challenge");
}

void ControlMap2D::OpenChallenge()
{
    Challenge(0);
}

void ControlMap2D::ARPortal(int32_t idMark)
{
    (void)idMark;
    if (ClickGuarded() || KTutorialManager::isTutorialPlay)
        return;
    engine::Log::Info("----------AR Portal----------");
    StartRoutine(RequestCameraPermissionAndEnter());
}

// Waits one frame and then switches on the goNpc_AR guide object. GuiManager is looked up after
// the wait, so a manager that disappeared in between is not used.
engine::Routine ControlMap2D::RequestCameraPermissionAndEnter()
{
    co_await engine::NextFrame();
    if (GuiManager* gui = GuiManager::Existing())
        if (engine::GameObject* guide = gui->goNpc_AR.Get())
            guide->SetActive(true);
    UiClick("ARPotal");
}

void ControlMap2D::OpenARPortal()
{
    ARPortal(0);
}

// Goes straight to the equip screen without the mission panel, so it has to set the mode and reset
// the score itself. Neither the click guard nor the tutorial check applies here.
void ControlMap2D::OpenARMission()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    system->missiontype = MissionType::AR;
    ResetScore();
    BattleEquip::Open();
    UiClick("ARNPC");
}

// Only informs the player: OK closes the box, and neither mode nor score changes.
void ControlMap2D::NoReloadTrial(int32_t idMark)
{
    engine::Log::Info("NoReloadTrial: {}", idMark);
    if (GuiManager* gui = GuiManager::Existing())
        gui->kMessageBox()->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(5224),
                                 [] { KMessageBox::HideExisting(); });
}

// The sign of the difference gives the order: 12 against 15 gives -3, so 12 comes first. This
// relies on ids whose difference fits in 32 bits.
int32_t ControlMap2D::CompareBattleConfig(const BattleConfig& a, const BattleConfig& b)
{
    return a.battleInfoID - b.battleInfoID;
}

// Starts the open mission with the lowest battle id. Missions without a battle row are passed
// over, and if none is left nothing happens.
void ControlMap2D::QuickPlay()
{
    KSystem* system = KSystem::instance();
    if (ClickGuarded() || KTutorialManager::isTutorialPlay || !system)
        return;
    std::vector<const BattleConfig*> rows;
    for (const auto& [key, mission] : system->userData.dicMission()) {
        (void)key;
        if (const BattleConfig* row = GetConfigByID(*system, mission.battleInfoID, MissionType::None))
            rows.push_back(row);
    }
    if (rows.empty())
        return;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const BattleConfig* a, const BattleConfig* b) { return CompareBattleConfig(*a, *b) < 0; });
    const BattleConfig* first = rows.front();
    system->missiontype = MissionType::Normal;
    // Battle and curMissionSelect take the position id, not the battle id: with battle 15 at
    // position 4 and battle 12 at position 9, both receive 9.
    Battle(first->idPosition);
    system->curMissionSelect = first->idPosition;
    BattleEquip::Open();
}

// Sets the mode before Battle opens the panel, since the mark 0 says nothing about which mission
// is meant. GotoGunTrialMission works the same way.
void ControlMap2D::GotoEndlessMission()
{
    if (KSystem* system = KSystem::instance())
        system->missiontype = MissionType::Endless;
    Battle(0);
}

void ControlMap2D::GotoGunTrialMission()
{
    if (KSystem* system = KSystem::instance())
        system->missiontype = MissionType::Trial;
    Battle(0);
}

// ===== Endless unlock

void ControlMap2D::Endlesshandler(bool force)
{
    // Checked before force, so even a forced call does nothing once the icon is on the map.
    if (haveEndlessIconOnMap)
        return;
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    bool found = false;
    const std::map<int32_t, MisssionInfo> copy = system->userData.dicMission();
    for (const auto& [key, mission] : copy) {
        (void)key;
        // A single open mission at or above the threshold is enough, so the search stops at the
        // first one.
        if (mission.battleInfoID >= KDefine::MIN_MISSION_UNLOCK_ENLESS_MISSION) {
            found = true;
            break;
        }
    }
    // Force replaces the mission requirement, not the icon check at the top.
    if (found || force)
        UnlockEndlessMission();
}

// The flag works in reverse: while FirstTimeShowUnlockEndless is still true the mode counts as
// locked. Without a KSystem it counts as locked too.
bool ControlMap2D::IsEndlessUnlock() const
{
    KSystem* system = KSystem::instance();
    return system && !system->userData.FirstTimeShowUnlockEndless;
}

void ControlMap2D::UnlockEndlessMission()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Set to 1 and not added to, so repeated unlocks do not pile up plays.
    system->userData.RemainTimeOfPlayEndless = 1;
    RefreshEndlessWaveReward(*system);
    CheckShowPopupNewFeatureEndless(*system);
}
