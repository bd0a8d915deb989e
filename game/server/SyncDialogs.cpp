/*
 * Shows the player's local profile beside the copy kept on the server and lets the player move one
 * over the other, through three dialogs. Each dialog pairs a view component, which fills labels
 * and handles taps, with a GuiController that GuiManager shows and hides. Data reaches a view
 * before or after it is shown, and a flag on the view decides whether its rows and buttons appear.
 * Transfers answer later through callbacks, so these hold a Ref to the view or look the singletons
 * up again when they run. Hiding the comparison dialog or the older one wipes its state, so that
 * state must be read before closing and set again for the next opening.
 */
#include "game/server/SyncDialogs.h"

#include <any>
#include <functional>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/UserData.h"
#include "game/quests/RankIconControl.h"
#include "game/server/HttpClient.h"
#include "game/server/KClient.h"
#include "game/server/ServerProfileCopy.h"
#include "game/services/GPGSManager.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/OptionControllerController.h"
#include "game/ui/PopupController.h"

namespace {

// String id of the title shared by the message boxes opened here, looked up through
// KUtil::GetString on each use.
constexpr int kNoticeTitle = 5178;
// World position given to the root of screens that go through BuildView; the older dialog does not
// use it.
const engine::Vector3 kPlace{0.0f, 1000.0f, -1.753647f};

// This helper and the two below ignore an empty reference, so a screen that lacks a label or group
// still works with the rest of its parts.
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* g = go.Get())
        g->SetActive(active);
}

void SetScale(const engine::Ref<engine::GameObject>& go, float scale)
{
    if (engine::GameObject* g = go.Get())
        g->transform()->localScale(engine::Vector3{scale, scale, scale});
}

// A button shown or hidden, its component on or off, and its collider taking taps or not.
void SetButton(const engine::Ref<engine::UIButton>& button, std::optional<bool> shown, std::optional<bool> component,
               std::optional<bool> taps)
{
    // The three settings are independent, and std::nullopt leaves one as it was. A state that
    // passes nullopt therefore inherits whatever the previous state set, which matters when adding
    // a case to SetButtonStatus.
    engine::UIButton* b = button.Get();
    if (!b)
        return;
    if (shown)
        b->gameObject()->SetActive(*shown);
    if (component)
        b->enabled(*component);
    if (taps)
        b->isEnabled(*taps);
}

// Finds or makes the single controller of type T and remembers it in the manager's slot, so later
// calls return it without searching. Gives null while no GuiManager exists, and creates nothing in
// that case.
template <typename T> T* ControllerBesideManager(engine::Ref<T>& slot, const char* name)
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    if (T* controller = slot.Get())
        return controller;
    // The one the start-up scene places beside the manager, else one made for the run.
    if (T* placed = engine::FindObjectOfType<T>(true)) {
        slot = engine::Ref<T>(placed);
        return placed;
    }
    engine::GameObject* go = engine::GameObject::Create(name);
    // Keeps the new object through scene loads, so the slot's reference does not go stale when the
    // scene changes.
    engine::DontDestroyOnLoad(go);
    T* controller = go->AddComponent<T>();
    slot = engine::Ref<T>(controller);
    return controller;
}

// Builds the screen once, then finds the View inside it and stores it in the controller. On
// failure `view` is not touched. If the screen was built but holds no View, guiObject stays set,
// so a second call searches the same object and does not build another.
template <typename View> View* BuildView(GuiController& controller, engine::Ref<View>& view)
{
    if (!controller.guiObject) {
        engine::GameObject* go = controller.BuildScreen();
        if (!go)
            return nullptr;
        controller.guiObject = go;
    }
    engine::GameObject* go = controller.guiObject.Get();
    View* component = go->GetComponentInChildren<View>(true);
    if (!component)
        return nullptr;
    view = engine::Ref<View>(component);
    go->transform()->position(kPlace);
    return component;
}

std::string Number(int32_t value)
{
    return value == -1 ? std::string("???") : std::to_string(value);
}

// The five rows of both sides: the side to be kept coloured against the other (green larger, red
// smaller, white equal) when `colour`, every other row white. No copy: the server's rows are 0.
void FillRows(const std::vector<engine::Ref<engine::UILabel>>& dataLocal,
              const std::vector<engine::Ref<engine::UILabel>>& dataCloud, bool isLoad, const UserData* copy,
              bool colour)
{
    // Without a KSystem the local rows stay 0, as the server's do without a copy.
    KSystem* system = KSystem::instance();
    std::array<int64_t, CompareDataEvent::kRows> local{};
    if (system)
        local = CompareDataEvent::RowValues(system->userData);
    const std::array<int64_t, CompareDataEvent::kRows> cloud =
        copy ? CompareDataEvent::RowValues(*copy) : std::array<int64_t, CompareDataEvent::kRows>{};
    const auto text = [](size_t row, int64_t value) {
        // Cash and gold with group commas, the counts plain.
        return row == 1 || row == 2 ? KUtil::GetStringFormatNum(static_cast<int>(value)) : std::to_string(value);
    };
    // Example with `colour` on: kept 500 against other 300 gives green, 300 against 500 red, 300
    // against 300 white.
    const auto shade = [colour](int64_t kept, int64_t other) {
        if (!colour || kept == other)
            return engine::Color::white();
        return kept > other ? engine::Color{0.0f, 1.0f, 0.0f, 1.0f} : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    };
    // A label list shorter than kRows, or one with an empty entry, just skips those rows.
    for (size_t row = 0; row < CompareDataEvent::kRows; ++row) {
        if (engine::UILabel* mine = row < dataLocal.size() ? dataLocal[row].Get() : nullptr) {
            mine->text(text(row, local[row]));
            // The side that would survive is the one compared. Saving keeps the local profile, so
            // local 500 against cloud 300 is green on the left and white on the right; loading
            // keeps the cloud, so the same numbers give white on the left and red on the right.
            mine->color(isLoad ? engine::Color::white() : shade(local[row], cloud[row]));
        }
        if (engine::UILabel* theirs = row < dataCloud.size() ? dataCloud[row].Get() : nullptr) {
            theirs->text(text(row, cloud[row]));
            theirs->color(isLoad ? shade(cloud[row], local[row]) : engine::Color::white());
        }
    }
}

} // namespace

// ---- the sync dialog -------------------------------------------------------------------------

SyncDataGui::SyncDataGui()
{
    // Handlers are reached by these strings, which the compiler does not check against the method
    // names. Renaming a method does not rename its message.
    RegisterMessage<SyncDataGui>("OnUploadDataToCloud_Click", &SyncDataGui::OnUploadDataToCloud_Click);
    RegisterMessage<SyncDataGui>("OnDownloadDataFromCloud_Click", &SyncDataGui::OnDownloadDataFromCloud_Click);
    RegisterMessage<SyncDataGui>("OnCancel_Click", &SyncDataGui::OnCancel_Click);
}

// Prepares the dialog for a fresh opening: the transfer state and deadline left by the last one
// are cleared first, then both sides are filled from the current values. Without a KSystem it
// still appears, with its labels unchanged.
void SyncDataGui::ShowMe()
{
    SetButtonStatus(SyncType::None);
    waitingTimeout = -1.0f;
    KSystem* system = KSystem::instance();
    if (system) {
        const UserData& local = system->userData;
        if (RankIconControl* icon = localLevelIcon.Get())
            icon->InitIcon(local.level);
        SetText(localLevel, KUtil::ParseString(5219, local.level));
        // payMoney is shown as gold and gameMoney as cash, the same pairing RowValues follows.
        SetText(localGolds, std::to_string(local.payMoney));
        SetText(localCashes, std::to_string(local.gameMoney));
        const bool nothing =
            system->crtLevelOnCloud == -1 && system->crtGoldOnCloud == -1 && system->crtCashOnCloud == -1;
        // The two groups swap by scale, 0 against 1, and their objects' active flags are not
        // touched. Exactly one of them is visible after this.
        SetScale(cloudGroupInfo, nothing ? 0.0f : 1.0f);
        SetScale(cloudNoDataInfo, nothing ? 1.0f : 0.0f);
        if (!nothing) {
            if (RankIconControl* icon = cloudLevelIcon.Get())
                icon->InitIcon(system->crtLevelOnCloud);
            SetText(cloudLevel, KUtil::ParseString(5219, system->crtLevelOnCloud));
            SetText(cloudGolds, Number(system->crtGoldOnCloud));
            SetText(cloudCashes, Number(system->crtCashOnCloud));
        }
    }
    gameObject()->SetActive(true);
}

// Leaves currentSyncType and waitingTimeout alone; ShowMe resets both.
void SyncDataGui::HideMe()
{
    gameObject()->SetActive(false);
}

// Puts the buttons and waiting signs into the look of one state and records it. Both transfer
// handlers refuse to start unless the recorded state is None, so this value is also the lock
// against a second transfer.
void SyncDataGui::SetButtonStatus(SyncType type)
{
    switch (type) {
    case SyncType::None:
        // None must set every property that the other two states change, since they leave some of
        // them out; otherwise a button could stay dead after a transfer.
        SetButton(localAction, true, true, true);
        SetButton(cloudAction, true, true, true);
        SetActive(localWaiting, false);
        SetActive(cloudWaiting, false);
        SetButton(buttonCancel, std::nullopt, std::nullopt, true);
        break;
    case SyncType::Upload:
        // The tapped button gives way to its waiting sign, while the other stays visible but is
        // switched off. Cancel stops taking taps until the state returns to None.
        SetButton(localAction, false, false, std::nullopt);
        SetButton(cloudAction, true, false, std::nullopt);
        SetActive(localWaiting, true);
        SetActive(cloudWaiting, false);
        SetButton(buttonCancel, std::nullopt, std::nullopt, false);
        break;
    case SyncType::Download:
        SetButton(localAction, true, std::nullopt, false);
        SetButton(cloudAction, false, std::nullopt, false);
        SetActive(localWaiting, false);
        SetActive(cloudWaiting, true);
        SetButton(buttonCancel, std::nullopt, std::nullopt, false);
        break;
    }
    currentSyncType = type;
}

// Asks first and saves after a yes. The state changes only in the yes callback, so declining
// leaves the dialog exactly as it was.
void SyncDataGui::OnUploadDataToCloud_Click()
{
    KSystem* system = KSystem::instance();
    if (currentSyncType != SyncType::None || !system)
        return;
    // The answer may come after the view is gone, so the callbacks hold a Ref and test it, never a
    // raw `this`.
    engine::Ref<SyncDataGui> self(this);
    AskUserToSaveDataToCloud(
        *system,
        [self] {
            SyncDataGui* gui = self.Get();
            KSystem* k = KSystem::instance();
            // Taken down before the checks below, so the question box does not stay up when the
            // view or KSystem has vanished.
            KMessageBox::HideExisting();
            if (!gui || !k)
                return;
            gui->SetButtonStatus(SyncType::Upload);
            // Sets the deadline that FrameUpdate watches, in case the save never answers.
            gui->waitingTimeout = engine::Time::time() + POPUP_WAITING_TIMEOUT;
            // A conflict leaves the dialog open, showing the copy another device saved since.
            QuickSaveGameOnCloud(*k, static_cast<int32_t>(PopupController::DISPLAY_TYPE_ANYWHERE), [](int) {
                // The result number is ignored: any answer closes the dialog unless the client
                // recorded a conflict. A missing KSystem or client closes it too.
                KSystem* s = KSystem::instance();
                KClient* server = s ? s->client.Get() : nullptr;
                if (!server || !server->lastSaveConflicted)
                    SyncDataGui::Close();
            });
        },
        [] { KMessageBox::HideExisting(); });
}

// Mirror of the upload path, with the same lock, question and deadline. Here the completion
// callback carries no result, so the dialog closes whenever it is called.
void SyncDataGui::OnDownloadDataFromCloud_Click()
{
    KSystem* system = KSystem::instance();
    if (currentSyncType != SyncType::None || !system)
        return;
    engine::Ref<SyncDataGui> self(this);
    DetectDataOnCloudAndAskUser(
        *system,
        [self] {
            SyncDataGui* gui = self.Get();
            KSystem* k = KSystem::instance();
            KMessageBox::HideExisting();
            if (!gui || !k)
                return;
            gui->SetButtonStatus(SyncType::Download);
            gui->waitingTimeout = engine::Time::time() + POPUP_WAITING_TIMEOUT;
            QuickEnterGameByLoadDataFromCloud(*k, true, [] { SyncDataGui::Close(); });
        },
        [] { KMessageBox::HideExisting(); });
}

void SyncDataGui::OnCancel_Click()
{
    Close();
    // The guide's coroutine is started on KSystem and not on this dialog, which Close has just
    // asked the manager to hide.
    if (KSystem* system = KSystem::instance())
        system->StartCoroutine_Temp(ShowManualSyncDataGuide(*system, 0.1f));
}

void SyncDataGui::FrameUpdate()
{
    // -1 means no transfer is being timed. For example, a transfer begun at time 100 closes the
    // dialog on the first frame later than 100 + POPUP_WAITING_TIMEOUT.
    if (waitingTimeout != -1.0f && waitingTimeout < engine::Time::time()) {
        // Cleared before closing so the deadline fires once. Close only hides the dialog; it does
        // not cancel the request, whose callback can still run later.
        waitingTimeout = -1.0f;
        Close();
    }
}

// Uses the controller already in the manager's slot and does not call Ensure, so closing never
// creates a controller just to hide it. Harmless to repeat from both the callback and the
// deadline.
void SyncDataGui::Close()
{
    GuiManager* gui = GuiManager::Existing();
    if (SyncDataController* controller = gui ? gui->guiSyncDataController.Get() : nullptr)
        gui->HideController(controller, {});
}

// The base Init runs only once the view is in place; null tells the caller that there is no screen
// to use.
engine::GameObject* SyncDataController::Init()
{
    if (!BuildView(*this, view))
        return nullptr;
    return GuiController::Init();
}

void SyncDataController::Show(const GuiParams& params)
{
    // The view is filled and activated before the base class does its part of the showing. With no
    // view, only the base part runs.
    if (SyncDataGui* gui = view.Get())
        gui->ShowMe();
    GuiController::Show(params);
}

void SyncDataController::Hide(const GuiParams& params)
{
    if (SyncDataGui* gui = view.Get())
        gui->HideMe();
    GuiController::Hide(params);
}

SyncDataController* SyncDataController::Ensure()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? ControllerBesideManager(gui->guiSyncDataController, "SyncDataController") : nullptr;
}

// True only if the manager and controller both exist and ShowController accepted the request.
bool SyncDataController::Open()
{
    GuiManager* gui = GuiManager::Existing();
    SyncDataController* controller = Ensure();
    return gui && controller && gui->ShowController(controller, {});
}

// ---- the comparison dialog -------------------------------------------------------------------

CompareDataEvent::CompareDataEvent()
{
    RegisterMessage<CompareDataEvent>("BtnSaveLoadClick", &CompareDataEvent::BtnSaveLoadClick);
    RegisterMessage<CompareDataEvent>("BtnCancelClick", &CompareDataEvent::BtnCancelClick);
}

// Defines what each row means, for both sides and both comparison dialogs. FillRows formats rows 1
// and 2 as money by index, and the label lists follow the same order, so a reordering here must be
// matched there.
std::array<int64_t, CompareDataEvent::kRows> CompareDataEvent::RowValues(const UserData& profile)
{
    return {profile.levelQuestMission, profile.gameMoney, profile.payMoney, profile.grenadesCount, profile.aidKitCount};
}

// Common end of both ways of supplying data. Colouring stays on even with no copy, so a local
// count of 12 is then compared with 0 and shows green when saving.
void CompareDataEvent::Fill(bool isLoad, const UserData* copy)
{
    FillRows(dataLocal, dataCloud, isLoad, copy, true);
    SetText(labelSaveLoad, isLoad ? "Load" : "Save");
    isLoadCloud = isLoad;
    // Marks the rows as valid. ShowMe reads this, so the data may arrive before the dialog is
    // shown as well as after.
    isInitialData = true;
    SetActive(btnGroup, true);
    SetActive(dataLines, true);
}

// A null `data` changes no rows: the buttons and lines appear only if an earlier call has filled
// them since the last hide.
void CompareDataEvent::SetData(bool isLoad, const nlohmann::json* data)
{
    if (!data) {
        SetActive(btnGroup, isInitialData);
        SetActive(dataLines, isInitialData);
        return;
    }
    cloudDataNode = *data;
    // The parsed profile is needed only while Fill reads it and is freed on return; the JSON
    // itself is what the dialog keeps.
    auto copy = std::make_unique<UserData>();
    UserData::ToUserData(*data, *copy);
    Fill(isLoad, copy.get());
}

void CompareDataEvent::SetServerCopy(bool isLoad, const UserData* copy)
{
    // This path has no JSON, so a node left by an earlier SetData is dropped and cannot be
    // mistaken for the source of these rows.
    cloudDataNode = nullptr;
    Fill(isLoad, copy);
}

void CompareDataEvent::ShowMe()
{
    gameObject()->SetActive(true);
    SetActive(btnGroup, isInitialData);
    SetActive(dataLines, isInitialData);
}

// Forgets the data along with the visibility, so the next opening shows no rows or buttons until
// new data is set.
void CompareDataEvent::HideMe()
{
    isLoadCloud = false;
    isInitialData = false;
    cloudDataNode = nullptr;
    gameObject()->SetActive(false);
}

// Moves no data itself, for loading or saving: it puts up a box without buttons, sets the state on
// KSystem and closes. The box is left up on return.
void CompareDataEvent::BtnSaveLoadClick()
{
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::Blank, KUtil::GetString(kNoticeTitle), "Please wait");
    if (KSystem* system = KSystem::instance())
        system->checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_LOADDATA;
    CompareDataController::Close();
}

void CompareDataEvent::BtnCancelClick()
{
    CompareDataController::Close();
    if (KSystem* system = KSystem::instance())
        OnCompareDataCancelled(*system);
}

engine::GameObject* CompareDataController::Init()
{
    if (!BuildView(*this, view))
        return nullptr;
    return GuiController::Init();
}

void CompareDataController::Show(const GuiParams& params)
{
    if (CompareDataEvent* event = view.Get())
        event->ShowMe();
    GuiController::Show(params);
}

void CompareDataController::Hide(const GuiParams& params)
{
    if (CompareDataEvent* event = view.Get())
        event->HideMe();
    GuiController::Hide(params);
}

// Builds the view if needed, so data can be handed over before Init has run. If the screen cannot
// be built the data is dropped.
void CompareDataController::SetData(bool isLoad, const nlohmann::json* data)
{
    if (!view && !BuildView(*this, view))
        return;
    view->SetData(isLoad, data);
}

void CompareDataController::SetServerCopy(bool isLoad, const UserData* copy)
{
    if (!view && !BuildView(*this, view))
        return;
    view->SetServerCopy(isLoad, copy);
}

CompareDataController* CompareDataController::Ensure()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? ControllerBesideManager(gui->compareDataGuiController, "CompareDataController") : nullptr;
}

// Like SyncDataGui::Close, it works on an existing controller and makes none.
void CompareDataController::Close()
{
    GuiManager* gui = GuiManager::Existing();
    if (CompareDataController* controller = gui ? gui->compareDataGuiController.Get() : nullptr)
        gui->HideController(controller, {});
}

// ---- the older save/load dialog ----------------------------------------------------------------

GuiSyncDataEvent_Obsolete::GuiSyncDataEvent_Obsolete()
{
    RegisterMessage<GuiSyncDataEvent_Obsolete>("OnBtnSaveLoadClick", &GuiSyncDataEvent_Obsolete::OnBtnSaveLoadClick);
    RegisterMessage<GuiSyncDataEvent_Obsolete>("OnBtnCancelClick", &GuiSyncDataEvent_Obsolete::OnBtnCancelClick);
}

void GuiSyncDataEvent_Obsolete::SetSaveLoadType(SaveLoadType type)
{
    saveLoadType = type;
    SetText(labelSaveLoad, type == SaveLoadType::LoadData ? "Load" : "Save");
}

// Until data has been set, the wait label stands in for the rows and buttons; SetData swaps them
// over.
void GuiSyncDataEvent_Obsolete::Show()
{
    gameObject()->SetActive(true);
    SetActive(btnGroup, isInitialData);
    SetActive(dataLines, isInitialData);
    SetActive(labelWait, !isInitialData);
}

// Returns the type and the main-menu flag to their defaults, so both must be given again before
// each Show, as the controller does.
void GuiSyncDataEvent_Obsolete::Hide()
{
    isMainMenuCalled = false;
    isInitialData = false;
    saveLoadType = SaveLoadType::SaveData;
    cloudDataNode = nullptr;
    gameObject()->SetActive(false);
}

// Unlike CompareDataEvent::SetData, null here means an empty server side: its rows read 0,
// everything is white and the buttons appear. The old cloudDataNode is not replaced in that case.
void GuiSyncDataEvent_Obsolete::SetData(bool isLoad, const nlohmann::json* data)
{
    if (data) {
        cloudDataNode = *data;
        auto copy = std::make_unique<UserData>();
        UserData::ToUserData(*data, *copy);
        FillRows(dataLocal, dataCloud, isLoad, copy.get(), true);
    } else {
        FillRows(dataLocal, dataCloud, isLoad, nullptr, false);
    }
    isLoadCloud = isLoad;
    isInitialData = true;
    SetActive(btnGroup, true);
    SetActive(dataLines, true);
    SetActive(labelWait, false);
}

// Passes the outcome to KSystem only for a dialog opened from the main menu and not during the
// tutorial's load. Call it before Close, because Hide clears isMainMenuCalled and the report would
// be lost.
void GuiSyncDataEvent_Obsolete::Report(CheckSaveLoadResult result) const
{
    if (!isMainMenuCalled || KTutorialManager::callLoadGameFromTutorial)
        return;
    if (KSystem* system = KSystem::instance())
        system->OnCheckSaveGameComplete(result);
}

void GuiSyncDataEvent_Obsolete::Close()
{
    GuiManager* gui = GuiManager::Existing();
    // The controller is searched for in the scene, as this dialog has no slot in use here. Without
    // one the view hides itself directly.
    auto* controller = gui ? engine::FindObjectOfType<GuiSyncDataController_Obsolete>(true) : nullptr;
    if (controller)
        gui->HideController(controller, {});
    else
        Hide();
}

// Requires a network and a signed-in player before the transfer: already signed in goes straight
// to Move, otherwise sign-in runs first and its callback continues or shows the failure.
void GuiSyncDataEvent_Obsolete::OnBtnSaveLoadClick()
{
    KSystem* system = KSystem::instance();
    KMessageBox* box = KMessageBox::instance();
    if (!system || !box)
        return;
    engine::Ref<GuiSyncDataEvent_Obsolete> self(this);
    // Captures by value so the copy held by the sign-in callback still works after this method
    // returns. The report and the closing wait for the player's OK.
    const auto failed = [self](const std::string& caption) {
        if (KMessageBox* b = KMessageBox::instance())
            b->Show(KMessageType::OKBtnOnly, KUtil::GetString(kNoticeTitle), caption, [self] {
                KMessageBox::HideExisting();
                if (GuiSyncDataEvent_Obsolete* gui = self.Get()) {
                    gui->Report(CheckSaveLoadResult::FAILED);
                    gui->Close();
                }
            });
    };
    if (!HttpClient::isInternetReachable() || !system->isNetworkAvailable()) {
        failed(KUtil::GetString(5230));
        return;
    }
    if (system->gPGSManager && system->gPGSManager->IsSignedIn()) {
        Move(true);
        return;
    }
    box->Show(KMessageType::Blank, KUtil::GetString(kNoticeTitle), "Please wait");
    if (!system->gPGSManager)
        return;
    system->gPGSManager->SignIn([self, failed](GPGSResult result) {
        GuiSyncDataEvent_Obsolete* gui = self.Get();
        if (!gui)
            return;
        if (result == GPGSResult::SUCCESS)
            gui->Move(true);
        else
            failed(KUtil::GetString(5222));
    });
}

// Carries out the transfer; saveLoadType picks the direction. In both directions 1 means done and
// -3 failed, and any other result leaves the dialog as it is.
void GuiSyncDataEvent_Obsolete::Move(bool)
{
    KSystem* system = KSystem::instance();
    KClient* server = system ? system->client.Get() : nullptr;
    if (!server)
        return;
    engine::Ref<GuiSyncDataEvent_Obsolete> self(this);
    // `then` runs on OK, and only if the view still exists at that moment; the Ref is tested again
    // because the box can stay open for any length of time.
    const auto box = [self](const std::string& caption, std::function<void(GuiSyncDataEvent_Obsolete&)> then) {
        if (KMessageBox* b = KMessageBox::instance())
            b->Show(KMessageType::OKBtnOnly, KUtil::GetString(kNoticeTitle), caption, [self, then] {
                KMessageBox::HideExisting();
                if (GuiSyncDataEvent_Obsolete* gui = self.Get())
                    then(*gui);
            });
    };
    const auto failedThenClose = [](GuiSyncDataEvent_Obsolete& gui) {
        gui.Report(CheckSaveLoadResult::FAILED);
        gui.Close();
    };
    if (saveLoadType == SaveLoadType::LoadData) {
        server->LoadUserData([self, box, failedThenClose](int result) {
            GuiSyncDataEvent_Obsolete* gui = self.Get();
            KSystem* k = KSystem::instance();
            if (!gui || !k)
                return;
            if (result == -3) {
                box("Failed to load game.", failedThenClose);
                return;
            }
            if (result != 1)
                return;
            // Remembered before the flag is cleared below, since the steps that follow depend on
            // how the load was started.
            const bool tutorial = KTutorialManager::callLoadGameFromTutorial;
            if (!gui->isMainMenuCalled && !tutorial)
                if (OptionControllerController* options = OptionControllerController::Current())
                    if (GuiManager* g = GuiManager::Existing())
                        g->HideController(options, {});
            if (tutorial) {
                KTutorialManager::CompleteTutorialToRestartGame();
                // Cleared before the Report further down, which stays silent while this flag is
                // set.
                KTutorialManager::callLoadGameFromTutorial = false;
            }
            k->SaveGameLocal();
            // From the main menu, KSystem gets the result and carries on: no closing, message or
            // restart happens here. Otherwise the dialog closes and the game restarts once the
            // player confirms.
            if (gui->isMainMenuCalled) {
                gui->Report(CheckSaveLoadResult::SUCCESS);
                return;
            }
            gui->Close();
            box(KUtil::GetString(5210), [](GuiSyncDataEvent_Obsolete&) {
                if (KSystem* s = KSystem::instance())
                    s->RestartGame(0.1f);
            });
        });
        return;
    }
    server->SaveUserData(
        [self, box, failedThenClose](int result) {
        if (!self.Get())
            return;
        if (result == -3) {
            box("Failed to save game.", failedThenClose);
            return;
        }
        if (result != 1)
            return;
        box("Game successfully saved.", [](GuiSyncDataEvent_Obsolete& gui) {
            // The sync button is hidden only after a save started outside the main menu and the
            // tutorial; Report then does nothing for that case, as isMainMenuCalled is false.
            if (!gui.isMainMenuCalled && !KTutorialManager::callLoadGameFromTutorial)
                if (OptionControllerController* options = OptionControllerController::Current())
                    options->HideSynBtn();
            gui.Report(CheckSaveLoadResult::SUCCESS);
            gui.Close();
        });
        },
        true);
}

void GuiSyncDataEvent_Obsolete::OnBtnCancelClick()
{
    KSystem* system = KSystem::instance();
    // Tells KSystem directly and not through Report, so a cancel is passed on even when the
    // tutorial flag is set. It must come before Close, which resets isMainMenuCalled.
    if (isMainMenuCalled && system)
        system->OnCheckSaveGameComplete(CheckSaveLoadResult::CANCEL);
    if (KTutorialManager::callLoadGameFromTutorial) {
        GuiManager* gui = GuiManager::Existing();
        // Releases the map's wait for this popup before the tutorial is completed.
        if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
            map->waitForPopupLoadData = false;
        KTutorialManager::CompleteTutorial();
        engine::KeyValueStore::Current().SetInt("SynDataAsk", 1);
    }
    Close();
}

// Same steps as BuildView, except that the screen is not moved to kPlace.
engine::GameObject* GuiSyncDataController_Obsolete::Init()
{
    if (!guiObject) {
        engine::GameObject* go = BuildScreen();
        if (!go)
            return nullptr;
        guiObject = go;
    }
    GuiSyncDataEvent_Obsolete* event = guiObject->GetComponentInChildren<GuiSyncDataEvent_Obsolete>(true);
    if (!event)
        return nullptr;
    view = engine::Ref<GuiSyncDataEvent_Obsolete>(event);
    return GuiController::Init();
}

// Takes two optional parameters by position: the SaveLoadType, then whether the main menu opened
// the dialog. Missing ones mean SaveData and false.
void GuiSyncDataController_Obsolete::Show(const GuiParams& params)
{
    GuiSyncDataEvent_Obsolete* event = view.Get();
    if (event) {
        using T = GuiSyncDataEvent_Obsolete::SaveLoadType;
        T type = T::SaveData;
        if (!params.empty()) {
            // The pointer form of any_cast gives null on a type mismatch and does not throw, so
            // the default stands. The match is exact: an int 1 is not accepted as the type, nor as
            // the bool below.
            if (const T* given = std::any_cast<T>(&params[0]))
                type = *given;
        }
        // Type and main-menu flag are set before Show on every opening, because the last Hide
        // reset them.
        event->SetSaveLoadType(type);
        bool mainMenu = false;
        if (params.size() >= 2) {
            if (const bool* given = std::any_cast<bool>(&params[1]))
                mainMenu = *given;
        }
        event->SetMainMenuCalled(mainMenu);
        event->Show();
    }
    GuiController::Show(params);
}

void GuiSyncDataController_Obsolete::Hide(const GuiParams& params)
{
    if (GuiSyncDataEvent_Obsolete* event = view.Get())
        event->Hide();
    GuiController::Hide(params);
}

// Lists the references to screen parts only; run-time state such as currentSyncType and
// waitingTimeout is not registered. A new label or button needs an entry here as well as a member.
SP_REGISTER_COMPONENT(
    SyncDataGui, "SyncDataGui", engine::Field("localLevelIcon", &SyncDataGui::localLevelIcon),
    engine::Field("cloudLevelIcon", &SyncDataGui::cloudLevelIcon),
    engine::Field("localLevel", &SyncDataGui::localLevel), engine::Field("localGolds", &SyncDataGui::localGolds),
    engine::Field("localCashes", &SyncDataGui::localCashes), engine::Field("cloudLevel", &SyncDataGui::cloudLevel),
    engine::Field("cloudGolds", &SyncDataGui::cloudGolds), engine::Field("cloudCashes", &SyncDataGui::cloudCashes),
    engine::Field("cloudGroupInfo", &SyncDataGui::cloudGroupInfo),
    engine::Field("cloudNoDataInfo", &SyncDataGui::cloudNoDataInfo),
    engine::Field("localAction", &SyncDataGui::localAction), engine::Field("cloudAction", &SyncDataGui::cloudAction),
    engine::Field("buttonCancel", &SyncDataGui::buttonCancel),
    engine::Field("localWaiting", &SyncDataGui::localWaiting),
    engine::Field("cloudWaiting", &SyncDataGui::cloudWaiting));
SP_REGISTER_COMPONENT(SyncDataController, "SyncDataController", engine::BaseFields<GuiController>());
SP_REGISTER_COMPONENT(CompareDataEvent, "CompareDataEvent", engine::Field("btnGroup", &CompareDataEvent::btnGroup),
                      engine::Field("dataLines", &CompareDataEvent::dataLines),
                      engine::Field("labelSaveLoad", &CompareDataEvent::labelSaveLoad),
                      engine::Field("dataLocal", &CompareDataEvent::dataLocal),
                      engine::Field("dataCloud", &CompareDataEvent::dataCloud));
SP_REGISTER_COMPONENT(CompareDataController, "CompareDataController", engine::BaseFields<GuiController>());
SP_REGISTER_COMPONENT(GuiSyncDataEvent_Obsolete, "GuiSyncDataEvent_Obsolete",
                      engine::Field("btnGroup", &GuiSyncDataEvent_Obsolete::btnGroup),
                      engine::Field("dataLines", &GuiSyncDataEvent_Obsolete::dataLines),
                      engine::Field("labelWait", &GuiSyncDataEvent_Obsolete::labelWait),
                      engine::Field("labelSaveLoad", &GuiSyncDataEvent_Obsolete::labelSaveLoad),
                      engine::Field("dataLocal", &GuiSyncDataEvent_Obsolete::dataLocal),
                      engine::Field("dataCloud", &GuiSyncDataEvent_Obsolete::dataCloud));
SP_REGISTER_COMPONENT(GuiSyncDataController_Obsolete, "GuiSyncDataController_Obsolete",
                      engine::BaseFields<GuiController>());
