#pragma once

// The two dialogs that put the local profile beside its server copy: the sync dialog (rank, gold
// and cash of both sides; upload, download, cancel), opened by QuickRemindUserSyncData,
// and the comparison dialog of the start-up cloud check (five values of both sides, one Save or
// Load button that moves the check on). Both are screens of the screen manager, built from their
// templates on first use.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/GameState.h"
#include "game/ui/GuiController.h"

namespace engine {
class UIButton;
class UILabel;
} // namespace engine
class RankIconControl;
class UserData;

class SyncDataGui : public engine::Component
{
public:
    enum class SyncType : int32_t
    {
        None = 0,
        Upload = 1,
        Download = 2,
    };
    enum class SyncInfo : int32_t
    {
        Level = 0,
        Gold = 1,
        Cash = 2,
    };
    static constexpr float POPUP_WAITING_TIMEOUT = 17.0f;

    SyncDataGui();
    SyncDataGui(const SyncDataGui&) = default;

    engine::Ref<RankIconControl> localLevelIcon, cloudLevelIcon;
    engine::Ref<engine::UILabel> localLevel, localGolds, localCashes, cloudLevel, cloudGolds, cloudCashes;
    engine::Ref<engine::GameObject> cloudGroupInfo, cloudNoDataInfo;
    engine::Ref<engine::UIButton> localAction, cloudAction, buttonCancel;
    engine::Ref<engine::GameObject> localWaiting, cloudWaiting;
    SyncType currentSyncType = SyncType::None;
    // Game-clock seconds at which a busy dialog closes by itself; -1: none.
    float waitingTimeout = -1.0f;

    void Init() {}
    void ShowMe();
    void HideMe();
    void SetButtonStatus(SyncType type);
    void OnUploadDataToCloud_Click();
    void OnDownloadDataFromCloud_Click();
    void OnCancel_Click();
    void FrameUpdate() override;

    // Closes the dialog through the screen manager (its controller's Hide).
    static void Close();
};

class SyncDataController : public GuiController
{
public:
    SyncDataController() { PrefabName = "SyncData"; }
    SyncDataController(const SyncDataController&) = delete;

    engine::Ref<SyncDataGui> view;

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    // The screen manager's controller, made beside it on first use; nullptr without a manager.
    static SyncDataController* Ensure();
    // Opens the dialog; false when it cannot be built.
    static bool Open();
};

class CompareDataEvent : public engine::Component
{
public:
    static constexpr size_t kRows = 5; // quest level, cash, gold, grenades, aid kits

    CompareDataEvent();
    CompareDataEvent(const CompareDataEvent&) = default;

    engine::Ref<engine::GameObject> btnGroup, dataLines;
    engine::Ref<engine::UILabel> labelSaveLoad;
    std::vector<engine::Ref<engine::UILabel>> dataLocal, dataCloud;
    bool isInitialData = false;
    nlohmann::json cloudDataNode;
    bool isLoadCloud = false;

    void Init() {}
    void OnFirstFrame() override {}
    void ShowMe();
    void HideMe();
    // The server copy in its JSON form (read with UserData::ToUserData); none: show what was given
    // before, if anything.
    void SetData(bool isLoad, const nlohmann::json* data);
    // The server copy as the game server keeps it (the profile blob, already read); none: the
    // server keeps no copy, and its column shows zeros.
    void SetServerCopy(bool isLoad, const UserData* copy);
    void BtnSaveLoadClick();
    void BtnCancelClick();

    // The five values of a profile, as the rows show them.
    static std::array<int64_t, kRows> RowValues(const UserData& profile);

private:
    void Fill(bool isLoad, const UserData* copy);
};

// The older save/load dialog: the comparison's rows, a waiting label, and one button that signs in
// and loads or saves by itself. Nothing in the game opens it.
class GuiSyncDataEvent_Obsolete : public engine::Component
{
public:
    enum class SaveLoadType : int32_t
    {
        SaveData = 1,
        LoadData = 2,
    };

    GuiSyncDataEvent_Obsolete();
    GuiSyncDataEvent_Obsolete(const GuiSyncDataEvent_Obsolete&) = default;

    engine::Ref<engine::GameObject> btnGroup, dataLines, labelWait;
    engine::Ref<engine::UILabel> labelSaveLoad;
    std::vector<engine::Ref<engine::UILabel>> dataLocal, dataCloud;
    bool isInitialData = false;
    nlohmann::json cloudDataNode;
    bool isLoadCloud = false;
    bool isMainMenuCalled = false;
    SaveLoadType saveLoadType = SaveLoadType::SaveData;

    void SetSaveLoadType(SaveLoadType type);
    void SetMainMenuCalled(bool called) { isMainMenuCalled = called; }
    void Show();
    void Hide();
    void SetData(bool isLoad, const nlohmann::json* data);
    void OnBtnSaveLoadClick();
    void OnBtnCancelClick();

private:
    // Tells the start-up menu the outcome, when it opened the dialog and no tutorial load waits.
    void Report(CheckSaveLoadResult result) const;
    void Close();
    void Move(bool signedIn);
};

class GuiSyncDataController_Obsolete : public GuiController
{
public:
    GuiSyncDataController_Obsolete() { PrefabName = "SyncDataObsolete"; }
    GuiSyncDataController_Obsolete(const GuiSyncDataController_Obsolete&) = delete;

    engine::Ref<GuiSyncDataEvent_Obsolete> view;

    engine::GameObject* Init() override;
    // [0] a SaveLoadType (SaveData when absent), [1] whether the start-up menu opened it.
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;
};

class CompareDataController : public GuiController
{
public:
    CompareDataController() { PrefabName = "CompareData"; }
    CompareDataController(const CompareDataController&) = delete;

    engine::Ref<CompareDataEvent> view;

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;
    // Builds the view first when needed.
    void SetData(bool isLoad, const nlohmann::json* data);
    void SetServerCopy(bool isLoad, const UserData* copy);

    static CompareDataController* Ensure();
    static void Close();
};
