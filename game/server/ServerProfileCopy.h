#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"

class KSystem;
class FBDecode;

// The server copy of the profile (KSystemCloud.cpp): the load and save questions, loading the
// copy and entering or restarting the game, saving it with its outcome in the popup queue, the
// sync dialog's entry, the one-time reminders, the manual-sync guide, the tutorial's load
// question, and the start-up check's comparison of both copies.
void DetectDataOnCloudAndAskUser(KSystem& system, std::function<void()> yesAction, std::function<void()> noAction);
void QuickEnterGameByLoadDataFromCloud(KSystem& system, bool callFromIG, std::function<void()> callback);
void QuickRemindSyncDataWhenCompleteBattle(KSystem& system);
// After a store purchase (game/store/KSystemStore.cpp).
void QuickRemindSyncDataWhenShoppingSuccessful(KSystem& system);
engine::Routine QuickRemindSyncDataWhenShoppingSuccessful_WithDelay(KSystem& system, float delay);
engine::Routine ShowManualSyncDataGuide(KSystem& system, float delay);
// "[00B500]" + the rank label of `rank` + "[-]".
std::string GetTextSpecialRank(const KSystem& system, int32_t rank);
void AskUserToSaveDataToCloud(KSystem& system, std::function<void()> yesAction, std::function<void()> noAction);
// Stores the profile on the server and tells the outcome through the popup queue at
// `displayType` (a PopupController::DISPLAY_TYPE); `callback` gets the result on the box's OK.
void QuickSaveGameOnCloud(KSystem& system, int32_t displayType, std::function<void(int result)> callback);
// Opens the sync dialog, signing in and asking the server first when needed.
void QuickRemindUserSyncData(KSystem& system);
// The summary of a command-102 reply (`reply` empty when none came).
void HandleResponseAskUserData(KSystem& system, int32_t code, const FBDecode& reply);
void AskSyncDataAtTutorial(KSystem& system);
engine::Routine AskSyncDataBeginTutorial(KSystem& system, float waitTime);
// The splash's load and save buttons.
void LoadFromCloud(KSystem& system);
void SaveToCloud(KSystem& system);
// The start-up check after sign-in: the server copy is fetched and put beside the local
// profile in the comparison dialog (a same copy needs no choice, a load finds none: failed).
void OpenCompareDataAtStartUp(KSystem& system);
// The comparison dialog's cancel: the check ends as cancelled.
void OnCompareDataCancelled(KSystem& system);
