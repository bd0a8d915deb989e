// Saving, loading and resetting the profile, and the boost histories examined at every save.
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigTutorial.h"
#include "game/profile/Boosts.h"
#include "game/profile/EventStatics.h"
#include "game/profile/KSystemSaveKeys.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/ProfileSave.h"
#include "game/server/KClient.h"
#include "game/services/GPGSManager.h"
#include "game/ui/KMessageBox.h"

namespace {

// The boosts whose owning means unlimited use, in the order their histories are handled.
constexpr int32_t kTrackedBoosts[] = {1, 7, 0, 4}; // NeverReload, NeverRepair, NoLimitBullet, DoubleGold

// The cause of a failed save from the store's message, for a store that only reports the text.
engine::StoreFailure CauseOf(std::string_view error)
{
    // Tests run in order and the first match wins: a text that names both "full" and "permission"
    // is reported as NoSpace. A text with none of these words falls through to Other.
    if (error.find("full") != std::string_view::npos || error.find("space") != std::string_view::npos)
        return engine::StoreFailure::NoSpace;
    if (error.find("readonly") != std::string_view::npos || error.find("read-only") != std::string_view::npos)
        return engine::StoreFailure::ReadOnlyFolder;
    if (error.find("permission") != std::string_view::npos)
        return engine::StoreFailure::NoPermission;
    return engine::StoreFailure::Other;
}

// The position in the table is the boost id, so entries must stay in id order: 7 gives
// NeverRepair, while 8 or -1 gives "Unknown" instead of reading past the table. The names become
// part of the boost histories.
const char* BoostName(int32_t boost)
{
    static constexpr const char* names[] = {"NoLimitBullet", "NeverReload", "IncreaseDamage50", "IncreaseFireSpeed30",
                                            "DoubleGold",    "DoubleXP",    "DoubleFatalRate",  "NeverRepair"};
    return boost >= 0 && boost < 8 ? names[boost] : "Unknown";
}

// True only while the first-play tutorial is shown and its step is below the end step. Without a
// tutorial table the end is taken as 1, so step 0 still counts as inside the tutorial and step 1
// does not.
bool InFirstTutorial(const KSystem& k)
{
    if (!k.isShowFirstPlay)
        return false;
    ConfigTutorial* tutorial = ConfigManager::instance().configTutorial();
    const int end = tutorial ? tutorial->GetEndTuto() : 1;
    return k.userData.tutorialStep < end;
}

} // namespace

// The gate in front of a save: it lets one through only outside the first tutorial, from
// GAME_STATE_CHECK_REQUIREMENT on, and when something has changed. The local save comes first,
// then the server copy if the account allows it.
void SaveGame(KSystem& system)
{
    CDebug::Log("Save game...");
    if (InFirstTutorial(system)) {
        CDebug::Log("Should not save this time : undone tutorial.");
        return;
    }
    // Compares by the order of the GameState values, so a state inserted into that enum before or
    // after this one changes when saving is allowed.
    if (system.gameCurState() < GameState::GAME_STATE_CHECK_REQUIREMENT) {
        CDebug::Log(GameStateName(system.gameCurState()), "Should not save this time : ");
        return;
    }
    // The early returns above leave this flag raised, so a change made during the tutorial or
    // start-up is still pending when a later call gets through.
    if (!system.isGameResourceChanged)
        return;
    system.SaveGameLocal();
    const bool signedIn = system.gPGSManager && system.gPGSManager->IsSignedIn();
    // The server copy needs all three: an account marked as synchronized, a profile that loaded
    // properly, and a live sign-in. Without the load check, a profile that failed to load could
    // replace the server's one.
    if (system.userData.isSynchonized && system.isDataLoadOK && signedIn) {
        KSystem* central = KSystem::instance();
        if (KClient* server = central ? central->client.Get() : nullptr) {
            // The answer arrives through the callback and is only logged. It captures nothing, so
            // it holds no reference to `system` that could outlive this call. Results other than 1
            // and -3 pass silently.
            server->SaveUserData([](int result) {
                if (result == 1)
                    CDebug::Log("[SUCCESS] Save UserData By Google.");
                else if (result == -3)
                    CDebug::Log("[FAILED] Save UserData By Google.");
            });
        }
    }
    system.isGameResourceChanged = false;
}

// Writes the profile's keys into the current store and commits them. Returns true only when the
// commit succeeded; a refusal by one of the guards returns false without telling the player, while
// a failed commit goes through OnProfileSaveFailed.
bool SaveGameLocalKeys(KSystem& system)
{
    if (InFirstTutorial(system)) {
        CDebug::Log("Should not save this time : undone tutorial.");
        return false;
    }
    // After a failed load the memory does not hold the player's real profile, and writing it would
    // replace the stored one.
    if (!system.isDataLoadOK) {
        engine::Log::Warning("Load fail, can't save.");
        return false;
    }
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    // A newer version's file is never written; the player was told when it was opened.
    if (store.IsReadOnly())
        return false;
    // Created on demand here, in OnProfileSaveFailed and in LoadGameLocalKeys, because any of them
    // may be the first to need it.
    if (!system.profileSaveState)
        system.profileSaveState = std::make_shared<ProfileSaveState>();
    ProfileSaveState& state = *system.profileSaveState;
    ProfileKeyWriter writer(store);
    // The writer points straight at the state's own map, so entries may be erased from that map
    // only after WriteProfileKeys has returned.
    writer.kept = state.kept.empty() ? nullptr : &state.kept;
    WriteProfileKeys(system, writer);
    if (!writer.overwritten.empty()) {
        // The game changed a field whose stored value it could not read: the file is copied
        // aside once before that value is written over.
        if (!state.backedUp) {
            // Has to be asked for before store.Save() below, while the file still holds the unread
            // values.
            const std::optional<std::string> copy = store.BackUpBeforeNextSave();
            engine::Log::Warning(
                "saved profile: {} unread value(s) changed by the game; the store is copied to {} first",
                writer.overwritten.size(), copy.value_or("(no file)"));
            state.backedUp = true;
        }
        // From now on the stored value is the game's own, so the key stops being protected and
        // later saves write it like the others.
        for (const std::string& key : writer.overwritten)
            state.kept.erase(key);
    }
    // Runs on each save that passes the guards, before the outcome of the commit is known.
    CheckProblemBoostItemWhenLocalSave(system);
    // One store transaction: a save cut short leaves the previous profile whole.
    if (!store.Save()) {
        // A store that waits for its write has its outcome, with the cause, ready to poll.
        std::optional<engine::SaveResult> failed = store.PollSave();
        // A polled result that is absent or reports success does not describe this failure, so one
        // is built from the store's error text, with CauseOf supplying the cause.
        if (!failed || failed->ok) {
            failed = engine::SaveResult{false, CauseOf(store.LastError()), store.LastError()};
        }
        OnProfileSaveFailed(system, *failed);
        return false;
    }
    return true;
}

// Logs each real failure but shows the message box once per ProfileSaveState, so repeated failing
// saves do not stack boxes over play. NewerVersion is left out here because the player hears of it
// when the file is opened.
void OnProfileSaveFailed(KSystem& system, const engine::SaveResult& result)
{
    if (result.ok || result.cause == engine::StoreFailure::NewerVersion)
        return;
    engine::Log::Error("the profile could not be saved: {}", result.error);
    if (!system.profileSaveState)
        system.profileSaveState = std::make_shared<ProfileSaveState>();
    if (system.profileSaveState->saveFailureTold)
        return;
    system.profileSaveState->saveFailureTold = true;
    if (KMessageBox* box = KMessageBox::instance()) {
        const std::string caption =
            KUtil::GetString("Your progress could not be saved", false) + " (" +
            engine::StoreFailureName(result.cause == engine::StoreFailure::None ? engine::StoreFailure::Other
                                                                                : result.cause) +
            ").\n" + KUtil::GetString("The game keeps it and tries again at the next save.", false);
        box->Show(
            KMessageType::OKBtnOnly, KUtil::GetString("Error", false), caption, [] { KMessageBox::HideExisting(); }, {},
            false, "");
    }
}

// Returns true even if some keys did not read: those play with defaults and their names are
// collected in `unread`. False means an exception ended the read early. Neither case shows a box
// here; a notice is left for ShowProfileLoadNotice.
bool LoadGameLocalKeys(KSystem& system)
{
    if (!system.profileSaveState)
        system.profileSaveState = std::make_shared<ProfileSaveState>();
    // Entries from an earlier load must not protect keys that read properly this time.
    system.profileSaveState->kept.clear();
    try {
        std::vector<std::string> unread;
        ReadProfileKeys(system, &unread);
        if (unread.empty())
            return true;
        // Taken after the read, when the unread fields already hold their defaults. This snapshot
        // is what a later save compares with: a field still equal to it leaves the stored value
        // alone, a differing one counts as changed by the game.
        system.profileSaveState->kept = WrittenNow(system, unread);
        engine::Log::Warning(
            "saved profile: {} key(s) did not read; they play with defaults and stay stored as they are",
            unread.size());
        // The load got through: play goes on, and the saves keep the unread values. The player
        // is told on the first frame, once the screens exist.
        system.profileSaveState->loadNotice = ProfileSaveState::LoadNotice::SomeKeysUnread;
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("Loi ne: {} ||| ", e.what());
        system.profileSaveState->loadNotice = ProfileSaveState::LoadNotice::Failed;
        return false;
    }
}

void ShowProfileLoadNotice(KSystem& k)
{
    ProfileSaveState* state = k.profileSaveState.get();
    if (!state || state->loadNotice == ProfileSaveState::LoadNotice::None)
        return;
    const ProfileSaveState::LoadNotice notice = state->loadNotice;
    // Cleared before showing, so a call on each frame does not open the box again.
    state->loadNotice = ProfileSaveState::LoadNotice::None;
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    if (notice == ProfileSaveState::LoadNotice::SomeKeysUnread) {
        box->Show(
            KMessageType::OKBtnOnly, KUtil::GetString("Error", false),
            KUtil::GetString("Some of your saved data could not be read.\nIt is kept as it was, and the "
                             "game uses starting values for it.",
                             false),
            [] { KMessageBox::HideExisting(); }, {}, false, "");
        // Nothing waits for the answer: the screens behind the box keep their taps, so a player
        // who leaves it plays on. The box's full-screen blocker is back at its next showing.
        if (engine::GameObject* ui = box->mainUI.Get())
            if (engine::Transform* blocker = ui->transform()->Find("0TouchBlocker"))
                blocker->gameObject()->SetActive(false);
        return;
    }
    // Reached only for a failed load. Here the blocker stays up and OK leads to quitting, since
    // play should not go on over a profile that was not read.
    box->Show(
        KMessageType::OKBtnOnly, "Error",
        KUtil::GetString("Something wrong when loading your saved file.\nSome data may not be incorrect.", false),
        [] {
            // Looked up when the button is pressed rather than captured, because the box outlives
            // this call.
            if (KSystem* system = KSystem::instance())
                system->DoPreApplicationQuit();
        },
        {}, false, "");
}

// Deletes the profile's keys, rebuilds the defaults in memory, reads the event progress back from
// the store, then saves. The event reads must come after the defaults, which would otherwise
// replace them.
void ClearDataLocal(KSystem& system)
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    // Every key the save writes: found by running the writer over a scratch profile, so no
    // key is forgotten when the writer changes. Keys of events and special offers stay.
    std::vector<std::string> keys;
    {
        engine::MemoryKeyValueStore scratch;
        ProfileKeyWriter writer(scratch, &keys);
        // Code that asks for KeyValueStore::Current() during this dry run also gets the scratch
        // store. The override ends with the block, so the deletions below act on the real one.
        engine::ScopedKeyValueStoreOverride use(scratch);
        // The missions are set aside and an empty but present map takes their place, so the
        // mission key is listed whether or not missions were loaded.
        const std::optional<std::map<int32_t, MisssionInfo>> missions = system.userData._dicMission;
        system.userData._dicMission.emplace();
        WriteProfileKeys(system, writer);
        system.userData._dicMission = missions;
    }
    // Old names added by hand, since the dry run lists only what the writer writes today. A name
    // listed twice does no harm: HasKey is asked before each deletion.
    for (const char* obsolete : {"dicMission", "userType", "curPromo", "currQuestMission"})
        keys.emplace_back(obsolete);
    for (const std::string& key : keys)
        if (store.HasKey(key))
            store.DeleteKey(key);
    // A reset writes every profile key anew: nothing stays kept as stored.
    if (system.profileSaveState)
        system.profileSaveState->kept.clear();
    system.userData = UserData();
    system.InitDataPlayerDefault();
    InitDataPlayerDefaultProfile(system);
    // A present, empty map means "no missions", unlike an empty optional, which LoadMission
    // returns when nothing is stored.
    system.userData._dicMission.emplace();
    // The event's own progress is not part of the reset: the save below writes it back as stored.
    LoadEventDataInfos(system);
    ProfileKeyReader miniEvent(store);
    miniEvent.Read(LazyEventController::crtUserDataMiniEventStoreData,
                   [&] { LoadMiniEventData(system, LazyEventController::crtUserDataMiniEventStoreData); });
    // SaveGameLocalKeys refuses to write while the load is not OK, so in that case the store is
    // committed directly and the deletions still take effect.
    if (system.isDataLoadOK)
        system.SaveGameLocal();
    else
        store.Save();
}

bool LoadGame(KSystem& system)
{
    return system.LoadGameLocal();
}

void InitGameData(KSystem& system)
{
    system.InitDataPlayerDefault();
}

// Changes no value itself; it lets listeners refresh after the whole profile was replaced at once.
void OnChangeAllData(KSystem& system)
{
    system.GamemoneyChange.Invoke();
    system.PaymoneyChange.Invoke();
    system.LevelChange.Invoke();
}

void ResetTimeChallengeForLogger(KSystem& system)
{
    system.playedChallengeModeCounterPerday = 0;
    system.boughtChallengeTurnCounterPerday = 0;
}

// ---- boost histories -----------------------------------------------------------------------

void LoadBoostItemToTracker(KSystem& system, std::string_view from)
{
    // Starts a history for each tracked boost the player owns, and leaves an existing one as it
    // is. Owning boost 1 off trial with `from` "Load" gives "S:NeverReload;Load;IS:False;".
    for (const int32_t boost : kTrackedBoosts) {
        auto owned = system.userData.inventoryBoostItem.find(boost);
        if (owned == system.userData.inventoryBoostItem.end() || owned->second < 1 ||
            system.inventoryLoggers.contains(boost))
            continue;
        const bool onTrial = system.userData.inventoryBoostItemTrialTime.contains(boost);
        system.inventoryLoggers[boost] = std::string("S:") + BoostName(boost) + ";" + std::string(from) +
                                         ";IS:" + (onTrial ? "True" : "False") + ";";
    }
}

// Appends to a history already started and ignores other boosts. Feature "Shop" with value 0 adds
// "S:Shop:0;" at the end.
void SetValueBoostItemToTracker(KSystem& system, int32_t boost, std::string_view fromfeature, int32_t valuetoset)
{
    auto it = system.inventoryLoggers.find(boost);
    if (it != system.inventoryLoggers.end())
        it->second += "S:" + std::string(fromfeature) + ":" + std::to_string(valuetoset) + ";";
}

// A history proves the boost was owned when tracking began. If its count is now missing or 0, the
// boost was lost, and ActionWithBoostProblem is called. Iterating over the fixed ids keeps the
// loop valid even if that call alters the maps.
void CheckProblemBoostItemWhenLocalSave(KSystem& system)
{
    for (const int32_t boost : kTrackedBoosts) {
        auto history = system.inventoryLoggers.find(boost);
        if (history == system.inventoryLoggers.end())
            continue;
        auto owned = system.userData.inventoryBoostItem.find(boost);
        if (owned != system.userData.inventoryBoostItem.end() && owned->second != 0)
            continue;
        ActionWithBoostProblem(system, static_cast<BoostItems>(boost));
    }
}

// ---- gift-code lock ------------------------------------------------------------------------

int64_t GiftCodeLockEndTicks(const KSystem& system)
{
    // The lock is held in seconds since start-up, which mean nothing after a restart, so it is
    // turned into a UTC time in ticks of 100 ns. A lock at 160 s seen at 100 s leaves 60 s, or
    // 600,000,000 ticks from now.
    const double left = static_cast<double>(system.realTimeLockGiftCode) - engine::Time::realtimeSinceStartupAsDouble();
    // Written as a negation so that NaN also counts as no lock.
    if (!(left > 0.0))
        return 0;
    return engine::Clock::UtcNow().Ticks() + static_cast<int64_t>(left * 1e7);
}

// The inverse of GiftCodeLockEndTicks: an end time in UTC ticks becomes a moment on this run's
// clock. A time already passed, including the 0 that stands for no lock, clears it.
void SetGiftCodeLockEndTicks(KSystem& system, int64_t ticks)
{
    const int64_t now = engine::Clock::UtcNow().Ticks();
    if (ticks <= now) {
        system.realTimeLockGiftCode = 0.0f;
        return;
    }
    const double left = static_cast<double>(ticks - now) / 1e7;
    system.realTimeLockGiftCode = static_cast<float>(engine::Time::realtimeSinceStartupAsDouble() + left);
}
