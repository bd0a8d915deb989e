// The central object's operations on the server copy of the profile: the load and save
// questions, loading the copy and entering or restarting the game, saving it with its outcome in
// the popup queue, the sync dialog's entry, the one-time reminders, the manual-sync guide, the
// tutorial's load question, and the start-up check's comparison of both copies.
#include <memory>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/FBDecode.h"
#include "game/server/HttpClient.h"
#include "game/server/KClient.h"
#include "game/server/ServerProfileCopy.h"
#include "game/server/SyncDialogs.h"
#include "game/server/SyncReminder.h"
#include "game/services/GPGSManager.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/OptionControllerController.h"
#include "game/ui/PopupController.h"

namespace {

constexpr int kNoticeTitle = 5178;

// Shows a notice with a single OK button. With no message box instance nothing is shown and `then`
// is never called, so whatever `then` holds depends on the box being there.
void OkBox(const std::string& caption, std::function<void()> then)
{
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    // The box is hidden before `then` runs, because `then` may open another message on the same
    // shared box, and hiding afterwards would close that one instead.
    box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kNoticeTitle), caption, [then = std::move(then)] {
        KMessageBox::HideExisting();
        if (then)
            then();
    });
}

void EndDownloadReport(bool error, const std::string& message)
{
    TrackingManager::LogFBGameTimeEndDownloadGameData(error, message);
}

// A missing sign-in manager counts as signed out, so the callers then pick their "not signed in"
// texts.
bool SignedIn(const KSystem& system)
{
    return system.gPGSManager && system.gPGSManager->IsSignedIn();
}

// Sets the map's flag when a map exists and otherwise does nothing. AskSyncDataBeginTutorial
// raises it before its question; the No answer and the OK of a failed load lower it again. A
// successful load leaves it raised and goes on to the restart.
void SetWaitForPopupLoadData(bool wait)
{
    GuiManager* gui = GuiManager::Existing();
    if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
        map->waitForPopupLoadData = wait;
}

} // namespace

// The opening and closing tags must stay paired, since callers insert the result into longer
// texts. Rank 7 gives "[00B500]", then text 5219 filled with 7, then "[-]".
std::string GetTextSpecialRank(const KSystem& /*system*/, int32_t rank)
{
    return "[00B500]" + KUtil::ParseString(5219, rank) + "[-]";
}

// Asks whether to load the server copy. Nothing here closes the box after an answer, so both
// actions have to hide it themselves, as those of AskSyncDataBeginTutorial do.
void DetectDataOnCloudAndAskUser(KSystem& system, std::function<void()> yesAction, std::function<void()> noAction)
{
    system.isClickPlay = true;
    // -1 means that no level is known for the server copy; HandleResponseAskUserData sets it so
    // before it reads a reply. A level of 12 shows text 5214 with rank 12, while -1 shows text
    // 5213, which takes no rank.
    const std::string caption = system.crtLevelOnCloud != -1
                                    ? KUtil::ParseString(5214, GetTextSpecialRank(system, system.crtLevelOnCloud))
                                    : KUtil::GetString(5213);
    // The warning names the level of the local profile, the progress that a load would replace.
    const std::string warning = KUtil::ParseString(5216, GetTextSpecialRank(system, system.userData.level));
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::Question, KUtil::GetString(kNoticeTitle), caption, std::move(yesAction),
                  std::move(noAction), false, warning);
}

// The mirror of DetectDataOnCloudAndAskUser: the caption names the local level to be saved, and
// the warning names the server level that the save would overwrite, or uses text 5217 when that
// level is -1.
void AskUserToSaveDataToCloud(KSystem& system, std::function<void()> yesAction, std::function<void()> noAction)
{
    // Set before the box is looked up, so it is true even when no question can be shown.
    system.isClickPlay = true;
    const std::string caption = KUtil::ParseString(5215, GetTextSpecialRank(system, system.userData.level));
    const std::string warning = system.crtLevelOnCloud != -1
                                    ? KUtil::ParseString(5218, GetTextSpecialRank(system, system.crtLevelOnCloud))
                                    : KUtil::GetString(5217);
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::Question, KUtil::GetString(kNoticeTitle), caption, std::move(yesAction),
                  std::move(noAction), false, warning);
}

// Requests the server copy and acts on the answer code: 1 is a finished load, -3 a failed one.
// With `callFromIG` false the player comes from the menu and enters the map directly; with it true
// a game is already running, so the game is restarted to take up the loaded profile.
void QuickEnterGameByLoadDataFromCloud(KSystem& system, bool callFromIG, std::function<void()> callback)
{
    // The menu state is switched before the request goes out; the failure box below switches it
    // back with `false`.
    if (!callFromIG) {
        system.SwitchStateEnterGameNormal(true);
        TrackingManager::LogFBGameTimeBeginDownloadGameData();
    }
    KClient* server = system.client.Get();
    // The answer can arrive after the system object is gone, so the lambdas hold this reference
    // and test Get() instead of using the `system` parameter.
    engine::Ref<KSystem> self(&system);
    auto answer = [self, callFromIG, callback = std::move(callback)](int code) {
        KSystem* system = self.Get();
        if (!system)
            return;
        if (code == 1) {
            EndDownloadReport(false, "n/a");
            // Saved before the policy step, the map load or the restart, so that local storage is
            // up to date when any of them begins.
            system->SaveGameLocal();
            if (!callFromIG) {
                // The entry into the game waits inside this callback: no button is hidden and no
                // state is switched until the policy step calls back. The caller's `callback` is
                // not used on this path.
                system->ShowGDPRPolicy([self] {
                    KSystem* s = self.Get();
                    if (!s)
                        return;
                    // The same key that LoadFromCloud stores when the player declines, so a
                    // finished load and a refusal leave the same mark.
                    engine::KeyValueStore::Current().SetInt("isAskedLoadData", 1);
                    if (engine::GameObject* load = s->btnLoad.Get())
                        load->SetActive(false);
                    if (engine::GameObject* save = s->btnSave.Get())
                        save->SetActive(false);
                    s->EnterGameTrigger();
                    s->SwitchState(GameState::GAME_STATE_LOADING_MAP);
                    s->isLoadCloudBefore = true;
                });
                return;
            }
            // The flag tells a load asked for by the tutorial from one started elsewhere in the
            // game. It is static and QuickSaveGameOnCloud reads it too, so it is cleared once the
            // tutorial has been completed.
            if (KTutorialManager::callLoadGameFromTutorial) {
                KTutorialManager::CompleteTutorialToRestartGame();
                KTutorialManager::callLoadGameFromTutorial = false;
            } else if (OptionControllerController* options = OptionControllerController::Current()) {
                // Outside the tutorial an open options screen is closed before the success box
                // appears.
                if (GuiManager* gui = GuiManager::Existing())
                    gui->HideController(options, {});
            }
            // The restart waits for the player's OK, and `callback` runs before it, so the caller
            // can finish its own work first.
            OkBox(KUtil::GetString(5210), [self, callback] {
                if (callback)
                    callback();
                if (KSystem* s = self.Get())
                    s->RestartGame(0.1f);
            });
            return;
        }
        if (code == -3) {
            // The sign-in state at the time of the answer picks both the report and the message:
            // text 5229 when signed in, text 5228 when not.
            const bool signedIn = SignedIn(*system);
            EndDownloadReport(true, signedIn ? "Server login response error" : "Do not sign-in playstore|appstore");
            OkBox(KUtil::GetString(signedIn ? 5229 : 5228), [self, callFromIG, callback] {
                if (callback)
                    callback();
                // The tutorial's question: the tutorial goes on with the phone's profile as after
                // its No (which would also stop the question for good), rather than holding the
                // map's popups and the tutorial's end for a load that is not coming.
                if (callFromIG && KTutorialManager::callLoadGameFromTutorial) {
                    KTutorialManager::callLoadGameFromTutorial = false;
                    SetWaitForPopupLoadData(false);
                    // The tutorial is completed here only if it is still playing and its FRISTGAME
                    // part is finished; otherwise its remaining steps carry on as usual.
                    if (KTutorialManager::isTutorialPlay &&
                        KTutorialManager::IsFinished(KTutorialManager::TUTORIALDATA::FRISTGAME))
                        KTutorialManager::CompleteTutorial();
                }
                // From the splash the buttons were hidden for the load: the player goes on from
                // the menu with the local profile.
                if (KSystem* s = self.Get(); s && !callFromIG)
                    s->SwitchStateEnterGameNormal(false);
            });
        }
    };
    // Without a client the same lambda runs at once with -3, so the player gets the failure
    // message and the way back to the menu that a failed request would give.
    if (server)
        server->LoadUserData(std::move(answer));
    else
        answer(-3);
}

// Saves the profile to the server and shows the outcome through the popup queue. Results other
// than 1 and -3 show no box and do not reach `callback`. `displayType` is passed on to the queue
// as its DISPLAY_TYPE.
void QuickSaveGameOnCloud(KSystem& system, int32_t displayType, std::function<void(int result)> callback)
{
    KClient* server = system.client.Get();
    engine::Ref<KSystem> self(&system);
    auto answer = [self, displayType, callback = std::move(callback)](int result) {
        KSystem* system = self.Get();
        if (!system || (result != 1 && result != -3))
            return;
        using Popups = PopupController;
        // The success values are the starting point, and a result of -3 replaces both. Signed in
        // it becomes UPLOADFAIL with text 5497, signed out LOGINFAIL with text 5227.
        Popups::POPUP_NAME name = Popups::POPUP_NAME::UPLOADSUCCESS;
        std::string caption = "Game successfully saved.";
        if (result == -3) {
            const bool signedIn = SignedIn(*system);
            name = signedIn ? Popups::POPUP_NAME::UPLOADFAIL : Popups::POPUP_NAME::LOGINFAIL;
            caption = KUtil::GetString(signedIn ? 5497 : 5227);
        }
        // Everything is captured by value, because the queue may open the box long after this
        // answer has returned.
        auto open = [caption, result, callback](const Popups::Parameters&) {
            OkBox(caption, [result, callback] {
                // The sync button of an open options screen goes away only after a successful
                // save, and not while a load asked for by the tutorial is pending.
                if (result == 1 && !KTutorialManager::callLoadGameFromTutorial)
                    if (OptionControllerController* options = OptionControllerController::Current())
                        options->HideSynBtn();
                // Reached when the player presses OK, not when the server answers, so the caller
                // goes on only after the message has been read.
                if (callback)
                    callback(result);
            });
        };
        // Without a popup queue the box opens immediately; `open` ignores its parameters, so an
        // empty set will do.
        if (Popups* popups = Popups::Instance())
            popups->Push(std::move(open), name, Popups::POPUP_TYPE_MESSAGEBOX,
                         static_cast<Popups::DISPLAY_TYPE>(displayType));
        else
            open({});
    };
    if (server)
        server->SaveUserData(std::move(answer), true);
    else
        answer(-3);
}

// Stores what the server says about its copy. The three values are reset first, so a failed
// request or a reply without a copy cannot leave figures from an earlier answer behind.
void HandleResponseAskUserData(KSystem& system, int32_t code, const FBDecode& reply)
{
    system.crtLevelOnCloud = system.crtGoldOnCloud = system.crtCashOnCloud = -1;
    if (code != HttpClient::CODE_SUCCESS)
        return;
    // Set for any successful request, even one whose result is not 1, so QuickRemindUserSyncData
    // does not ask again. After a failed request the flag stays as it was and the next reminder
    // can ask anew.
    system.isAlreadyAskUserDataOnCloud = true;
    if (reply.getInt(KClient::kKeyResult, 0) == 1) {
        // A key missing from the reply also reads as -1, the same "not known" value the questions
        // test for.
        system.crtLevelOnCloud = reply.getInt(KClient::kKeyLevel, -1);
        system.crtGoldOnCloud = reply.getInt(KClient::kKeyGold, -1);
        system.crtCashOnCloud = reply.getInt(KClient::kKeyCash, -1);
    }
}

// Leads an unsynchronized player to the sync dialog: sign in if needed, ask the server about its
// copy unless that is already known, then open the dialog.
void QuickRemindUserSyncData(KSystem& system)
{
    if (system.userData.isSynchonized)
        return;
    engine::Ref<KSystem> self(&system);
    // Shared by both ways in, the player who is already signed in and the one whose sign-in has
    // just succeeded.
    auto askAndOpen = [self] {
        KSystem* system = self.Get();
        KClient* server = system ? system->client.Get() : nullptr;
        if (!system)
            return;
        // With the answer already known, or no client to ask, the dialog opens with the values the
        // system holds.
        if (system->isAlreadyAskUserDataOnCloud || !server) {
            SyncDataController::Open();
            return;
        }
        server->DoAskUserDataVisible(system->userData.ggid, [self](int32_t code, const std::vector<uint8_t>& reply) {
            KSystem* s = self.Get();
            if (!s)
                return;
            FBDecode message;
            // An unreadable reply is swapped for an empty message, so no half-decoded values are
            // used: the result then reads as 0 and the three server values stay at -1.
            if (!reply.empty() && !message.decode(std::span<const uint8_t>(reply)))
                message = FBDecode();
            HandleResponseAskUserData(*s, code, message);
            // The dialog opens whatever the code was; a failed request only means that the server
            // values are -1.
            SyncDataController::Open();
        });
    };
    if (SignedIn(system)) {
        askAndOpen();
        return;
    }
    if (!system.gPGSManager)
        return;
    system.gPGSManager->SignIn([self, askAndOpen](GPGSResult result) {
        if (result == GPGSResult::SUCCESS) {
            askAndOpen();
            return;
        }
        KSystem* system = self.Get();
        // Sign-in may end after the player has moved to another scene, so the failure notice is
        // shown only if the map is still current.
        if (system && system->curSceneID == SceneID::Map)
            OkBox(KUtil::GetString(5222), {});
    });
}

// A one-time question shared by the reminders. The first call reads 0 and stores 1 on either
// button; a later call reads 1 and returns. With no message box nothing is stored, so the question
// can still come later.
void AskToKeepProgressOnServer(KSystem& system, int32_t questionText)
{
    if (system.userData.isSynchonized)
        return;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const int32_t cancelled = store.GetInt("syncCancelCounter", 0);
    if (cancelled > 0)
        return;
    KMessageBox* box = KMessageBox::instance();
    if (!box)
        return;
    engine::Ref<KSystem> self(&system);
    const int32_t next = cancelled + 1;
    box->ShowCustom(
        KMessageType::Question, KUtil::GetString(5617), KUtil::GetString(questionText),
        [self, next] {
            if (KSystem* s = self.Get())
                QuickRemindUserSyncData(*s);
            engine::KeyValueStore::Current().SetInt("syncCancelCounter", next);
            KMessageBox::HideExisting();
        },
        [self, next] {
            // The question is hidden before the guide starts, because the guide uses the same
            // shared box after its short delay.
            engine::KeyValueStore::Current().SetInt("syncCancelCounter", next);
            KMessageBox::HideExisting();
            if (KSystem* s = self.Get())
                s->StartCoroutine_Temp(ShowManualSyncDataGuide(*s, 0.1f));
        },
        KUtil::GetString(5620), "Cancel");
}

void QuickRemindSyncDataWhenCompleteBattle(KSystem& system)
{
    AskToKeepProgressOnServer(system, 5619);
}

// `system` is a reference used after the wait, so the object must outlive the delay.
engine::Routine QuickRemindSyncDataWhenShoppingSuccessful_WithDelay(KSystem& system, float delay)
{
    co_await engine::WaitSeconds(delay);
    QuickRemindSyncDataWhenShoppingSuccessful(system);
}

engine::Routine ShowManualSyncDataGuide(KSystem& /*system*/, float delay)
{
    co_await engine::WaitSeconds(delay);
    // Builds a quoted menu path from the two localized labels, in the form "settings label ->
    // save/load label", which is then inserted into text 5649.
    const std::string path =
        fmt::format("\"{} -> {}\"", KUtil::GetString("SETTINGS", false), KUtil::GetString("SAVE/LOAD", false));
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, "notice", KUtil::ParseString(5649, path),
                  [] { KMessageBox::HideExisting(); });
}

void AskSyncDataAtTutorial(KSystem& system)
{
    system.StartRoutine(AskSyncDataBeginTutorial(system, 0.5f));
}

// Asks the tutorial's load question once. The request flag is read after the wait, so a change
// made during the delay still counts.
engine::Routine AskSyncDataBeginTutorial(KSystem& system, float waitTime)
{
    co_await engine::WaitSeconds(waitTime);
    if (!system.askLoadDataWhenDoneTutorial)
        co_return;
    SetWaitForPopupLoadData(true);
    // Cleared before the question opens, so a second run of this routine does not ask again.
    system.askLoadDataWhenDoneTutorial = false;
    engine::Ref<KSystem> self(&system);
    DetectDataOnCloudAndAskUser(
        system,
        [self] {
            KMessageBox::HideExisting();
            // Set before the load starts, because the answer of QuickEnterGameByLoadDataFromCloud
            // uses this flag to choose between the tutorial's path and the options screen's.
            KTutorialManager::callLoadGameFromTutorial = true;
            if (KSystem* s = self.Get())
                QuickEnterGameByLoadDataFromCloud(*s, true, {});
        },
        [] {
            engine::KeyValueStore::Current().SetInt("SynDataAsk", 1);
            SetWaitForPopupLoadData(false);
            KMessageBox::HideExisting();
        });
}

// ---- the start-up check from the splash ------------------------------------------------------

void LoadFromCloud(KSystem& system)
{
    // Yes only records the direction and moves the check to its login step. The load itself is not
    // started here; OpenCompareDataAtStartUp later reads isConfirmedLoadData to learn which way
    // the data should go.
    engine::Ref<KSystem> self(&system);
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(
            KMessageType::Question, KUtil::GetString(kNoticeTitle),
            "Do you want to check and load saved data on cloud ?",
            [self] {
                KMessageBox::HideExisting();
                if (KSystem* s = self.Get()) {
                    s->isConfirmedLoadData = true;
                    s->checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_LOGIN;
                }
            },
            [] {
                // A refusal is remembered in the key-value store, the same mark a finished load
                // leaves.
                engine::KeyValueStore::Current().SetInt("isAskedLoadData", 1);
                KMessageBox::HideExisting();
            });
}

// The counterpart of LoadFromCloud, with the direction flag false for saving. Declining here
// stores nothing.
void SaveToCloud(KSystem& system)
{
    engine::Ref<KSystem> self(&system);
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(
            KMessageType::Question, KUtil::GetString(kNoticeTitle), "Do you want to save data to cloud ?",
            [self] {
                KMessageBox::HideExisting();
                if (KSystem* s = self.Get()) {
                    s->isConfirmedLoadData = false;
                    s->checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_LOGIN;
                }
            },
            [] { KMessageBox::HideExisting(); });
}

// Fetches the server copy and compares it with the local profile. It ends in one of three ways:
// LOADFAILED, LOADSUCCESS when both are equal, or the compare dialog, which leaves the choice to
// the player.
void OpenCompareDataAtStartUp(KSystem& system)
{
    using S = SubCheckLoadDataState;
    KClient* server = system.client.Get();
    if (!server) {
        system.checkingLoadDataState = S::CHECKLOADDATA_STATE_LOADFAILED;
        return;
    }
    engine::Ref<KSystem> self(&system);
    // The direction is copied when the request is sent, so a later change of isConfirmedLoadData
    // cannot alter how this answer is handled.
    const bool load = system.isConfirmedLoadData;
    server->DoLoadUserData(system.userData.ggid, [self, load](int32_t code, const std::vector<uint8_t>& reply) {
        KSystem* s = self.Get();
        // An answer after the check ended (the game was entered) changes nothing.
        if (!s || s->gameCurState() != GameState::GAME_STATE_CHECK_SAVEGAME)
            return;
        FBDecode message;
        if (code != HttpClient::CODE_SUCCESS || reply.empty() || !message.decode(std::span<const uint8_t>(reply))) {
            // The server is down, refused the request or did not answer in time.
            s->checkingLoadDataState = S::CHECKLOADDATA_STATE_LOADFAILED;
            return;
        }
        // Null when the server reports no copy or the reply lacks the blob. The pointer is used
        // only while `message` is alive.
        const std::vector<uint8_t>* blob =
            message.getInt(KClient::kKeyResult, 0) == 1 ? message.getBinary(KClient::kKeyLoadBlob) : nullptr;
        std::unique_ptr<UserData> copy;
        if (blob) {
            copy = std::make_unique<UserData>();
            if (!copy->ToThisByBinaryData(std::span<const uint8_t>(*blob)))
                copy.reset(); // a damaged copy is no copy: it can be written over, never loaded
        }
        // A load needs a readable copy, so having none is a failure. A save goes on without one,
        // since there is then nothing to compare against.
        if (!copy && load) {
            s->checkingLoadDataState = S::CHECKLOADDATA_STATE_LOADFAILED;
            return;
        }
        // Compares the received bytes with a fresh serialization of the local profile. Testing
        // `copy` first also protects the dereference, since `copy` exists only if `blob` does.
        if (copy && *blob == s->userData.ToBinayData()) {
            // Both sides hold the same profile: nothing to move.
            s->userData.isSynchonized = true;
            if (KClient* server = s->client.Get())
                server->KeepSeenRevision();
            // Saved after isSynchonized is set, so that the stored profile carries the flag.
            s->SaveGameLocal();
            s->checkingLoadDataState = S::CHECKLOADDATA_STATE_LOADSUCCESS;
            return;
        }
        KMessageBox::HideExisting();
        CompareDataController* compare = CompareDataController::Ensure();
        GuiManager* gui = GuiManager::Existing();
        if (!compare || !gui) {
            s->checkingLoadDataState = S::CHECKLOADDATA_STATE_LOADFAILED;
            return;
        }
        // The copy stays owned by this lambda and is destroyed when it returns, so the pointer is
        // lent only for this call. It is null when saving with no readable server copy. The data
        // is handed over before the dialog is shown.
        compare->SetServerCopy(load, copy.get());
        gui->ShowController(compare, {});
    });
}

// Ends the start-up check as cancelled, but only while that check is the current state; a
// comparison cancelled in another state changes nothing here.
void OnCompareDataCancelled(KSystem& system)
{
    if (system.gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME)
        system.OnCheckSaveGameComplete(CheckSaveLoadResult::CANCEL);
}
