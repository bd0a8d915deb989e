#pragma once

#include <cstdint>

// The game's top-level state, held by KSystem. Requests (KSystem::SwitchState) are applied by
// KSystem's per-frame step, at most once per frame, running the new state's entry action.
enum class GameState : int32_t
{
    GAME_STATE_NONE = 0,
    GAME_STATE_SPLASH = 1,
    GAME_STATE_CHECK_REQUIREMENT = 2,
    GAME_STATE_CHECK_SAVEGAME = 3,
    GAME_STATE_LOADING_MAP = 4,
    GAME_STATE_MAP = 5,
    GAME_STATE_LOADING_SENCE = 6,
    GAME_STATE_FASTLOGIN = 7,    // never requested: kept for saved values and logs only
    GAME_STATE_ACTION_PHRASE = 8,
    GAME_STATE_IGM = 9,
    GAME_STATE_DOWNLOAD_CDN = 10, // never requested: kept for saved values and logs only
};

// The name of a state as logs and the headless front-end print it.
const char* GameStateName(GameState state);

// Which world-map sub-screen is open (no member has the value 12).
enum class SubMapState : int32_t
{
    MAP_STATE_NONE = 0,
    MAP_STATE_BATLE = 1,
    MAP_STATE_TIMINGGIFT = 2,
    MAP_STATE_SHOP = 3,
    MAP_STATE_BANK = 4,
    MAP_STATE_QUEST = 5,
    MAP_STATE_ACHIEVEMENT = 6,
    MAP_STATE_EVENT = 7,
    MAP_STATE_RECOMMENDPACK = 8,
    MAP_STATE_FRIENDLIST = 9,
    MAP_STATE_CHALLENGE = 10,
    MAP_STATE_CHALLENGEPOPUP = 11,
    MAP_STATE_OPTION = 13,
    MAP_STATE_GIFTCODE = 14,
    MAP_STATE_MONKEYEVENT = 15,
    MAP_STATE_REMIND_SYNCDATA = 16,
    MAP_STATE_BATTLE_PASS = 17,
    MAP_STATE_BUY_BATTLE_PASS = 18,
};

// The cloud load/save sub-step while the splash menu is up (GAME_STATE_CHECK_SAVEGAME).
enum class SubCheckLoadDataState : int32_t
{
    CHECKLOADDATA_STATE_NONE = 0,
    CHECKLOADDATA_STATE_LOGIN = 1,
    CHECKLOADDATA_STATE_OPENCOMPAREDATA = 2,
    CHECKLOADDATA_STATE_LOADDATA = 3,
    CHECKLOADDATA_STATE_LOADSUCCESS = 4,
    CHECKLOADDATA_STATE_LOADFAILED = 5,
    CHECKLOADDATA_STATE_SAVEDATA = 6,
};

// The result of the cloud sync screen.
enum class CheckSaveLoadResult : int32_t
{
    SUCCESS = 1,
    FAILED = 2,
    CANCEL = 3,
};
