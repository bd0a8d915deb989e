#pragma once

#include <array>
#include <string>

#include "game/core/SceneID.h"

// Game-wide limits, resource paths and switches. Never instantiated.
//
// Five values are not constant: the rank-system A/B test (ConfigManager::ResetRankingSystemConst)
// overwrites MAX_GUN_LEVEL, MAX_DAILY_MISSION_SHOW, MIN_MISSION_UNLOCK_ENLESS_MISSION,
// LEVEL_UNLOCK_CHALLENGE_MODE and SHOW_GUN_UPGRADING_SUGGESTION_POPUP from its table's first row
// once the player's group is applied; before that they hold the values below.
class KDefine
{
public:
    KDefine() = delete;

    // Resource folders and templates of zombie equipment.
    static inline const std::string Hat_Equip_Path = "Prefab/Equipment/Hat/";
    static inline const std::string Shield_Equip_Path = "Prefab/Equipment/Shield/";
    static inline const std::string Pumpkin_Equip_Path = "Prefab/Equipment/Pumpkin/Zombie_pumpkin_001";
    static inline const std::string Event_Equip_Template_Path = "Prefab/Equipment/Event/Event_Equip_Template";
    static inline const std::string Event_Head_Template_Path = "Prefab/Equipment/Event/Event_Head_Template";

    // A bonus battle draws its mission id from MIN up to but not including MAX.
    static inline int MIN_IDMISSION_DAILY_BONUS = 1000;
    static inline int MAX_IDMISSION_DAILY_BONUS = 1009;

    // Replaced by the rank-system A/B test.
    static inline int MAX_GUN_LEVEL = 2147483647;
    static inline int MAX_DAILY_MISSION_SHOW = 4;
    static inline int MIN_MISSION_UNLOCK_ENLESS_MISSION = 9;
    static inline int LEVEL_UNLOCK_CHALLENGE_MODE = 1;
    static inline bool SHOW_GUN_UPGRADING_SUGGESTION_POPUP = false;

    // Gun ids in the order challenge missions unlock them.
    static inline std::array<int, 15> GunChallengModeUnlocked = {2, 1, 9, 4, 3, 7, 10, 5, 15, 11, 14, 8, 13, 12, 16};

    // Daily tasks, free cash, difficulty.
    static constexpr int MAX_DAILY_MISSION_SHOW_DISABLE = 1;
    static constexpr int TIME_FREE_CASH_SECTION = 10;
    static constexpr float RATIO_FORCE_DIFF = 0.7f;

    // Ad limits.
    static constexpr int MAX_ADS_WORLDMAP_FREE_USER = 300;
    static constexpr int MAX_ADS_WORLDMAP_PAY_USER = 300;
    static constexpr int MAX_ADS_WORLDMAP_LIMIT_INTIME_PAY_USER = 2;
    static constexpr int MAX_ADS_WORLDMAP_LIMIT_INTIME_FREE_USER = 7;
    static constexpr int MAX_ADS_WORLDMAP_IN_TIME = 7;
    static constexpr int MAX_ADS_FREE_GOLD = 10;
    static constexpr int MAX_ADS_SPIN_FREE_USER = 300;
    static constexpr int MAX_ADS_SPIN_PAY_USER = 300;
    static constexpr int MAX_ADS_RESPAWN_FREE_USER = 300;
    static constexpr int MAX_ADS_RESPAWN_PAY_USER = 300;
    static constexpr int MAX_ADS_RESPAWN_NEW_USER = 0;
    static constexpr int MAX_ADS_VICTORY_FREE_USER = 300;
    static constexpr int MAX_ADS_VICTORY_PAY_USER = 300;

    // Ad pacing by missions passed.
    static constexpr int CUR_MISSION_PASS_VIDEO_ADS = 2;
    static constexpr int CUR_MISSION_PASS_INTERSTITIAL_ADS = 10;
    static constexpr int NUMBER_MISION_SHOW_ADS_1 = 2;
    static constexpr int NUMBER_MISION_SHOW_ADS_2 = 3;

    // Achievement ids of the games service (settings of the service account).
    static inline const std::string PATH_OF_GLORY_1 = "standpoint.achievement.path_of_glory_1";
    static inline const std::string PATH_OF_GLORY_2 = "standpoint.achievement.path_of_glory_2";
    static inline const std::string PATH_OF_GLORY_3 = "standpoint.achievement.path_of_glory_3";
    static inline const std::string PATH_OF_GLORY_4 = "standpoint.achievement.path_of_glory_4";
    static inline const std::string PATH_OF_GLORY_5 = "standpoint.achievement.path_of_glory_5";

    // Endless mode.
    static constexpr int MIN_LEVEL_UNLOCK_ENDLESS_MISSION_DISABLE = 1;
    static constexpr bool UNLIMIT_TIME_OF_PLAY_ENDLESS = true;
    static constexpr bool UNLIMIT_GOLD_REWARD = false;
    static constexpr bool REFRESH_REWARD_BY_NEW_DAY = true;
    static constexpr int NUM_OF_TIMES_PLAY_ENDLESS_PER_DAY = 1;
    static constexpr int NUM_OF_TIMES_REVIVE_ENDLESS = 1;
    static constexpr int NUM_OF_DAYS_REFRESH_ENDLESS_REWARD = 7;
    static constexpr int NUM_OF_HOURS_REFRESH_ENDLESS_REWARD_FOR_CHEAT = 1; // developer mode
    static constexpr int NUM_OF_ENDLESS_WAVE = 45;
    static constexpr float ENDLESS_WAVE_BIAS_HEALTH_MULTI = 0.5f;

    // Share of the shot range at which zombies pick their target.
    static constexpr float RATE_OF_RANGE_ZOMBIE_TARGET_NORMAL = 0.7f;
    static constexpr float RATE_OF_RANGE_ZOMBIE_TARGET_ENDLESS = 0.5f;
    static constexpr float RATE_OF_RANGE_ZOMBIE_TARGET_AR = 0.5f;

    // AR mode.
    static constexpr int MIN_LEVEL_UNLOCK_AR_MISSION = 6;
    static constexpr int MIN_LEVEL_UNLOCK_AR_MISSION_DISABLE = 1;
    static constexpr bool UNLIMIT_TIME_OF_PLAY_AR = true;
    static constexpr bool UNLIMIT_GOLD_REWARD_AR = false;
    static constexpr bool REFRESH_REWARD_BY_NEW_DAY_AR = true;
    static constexpr int NUM_OF_TIMES_PLAY_AR_PER_DAY = 1;
    static constexpr int NUM_OF_TIMES_REVIVE_AR = 1;
    static constexpr int NUM_OF_DAYS_REFRESH_AR_REWARD = 7;
    static constexpr int NUM_OF_HOURS_REFRESH_AR_REWARD_FOR_CHEAT = 1; // developer mode
    static constexpr int NUM_OF_AR_WAVE = 20;
    static constexpr float AR_WAVE_BIAS_HEALTH_MULTI = 0.5f;

    // Shot ray length.
    static constexpr int LENGHT_RAYCAST_NORMAL = 45;
    static constexpr int LENGHT_RAYCAST_ENDLESS = 55;
    static constexpr int LENGHT_RAYCAST_SNIPER = 250;

    // Scenes and player position.
    static constexpr SceneID MAX_SCENE_UNLOCK = SceneID::Slum;
    static constexpr bool USE_CUSTOM_PLAYER_POSITION = true;

    // Recommendation, tutorials, reminders.
    static constexpr int CUR_MISSION_PASS_RECOMMEND_MISSION = 85;
    static constexpr int NUM_MISSION_WIN_FOR_TRIGGER_RECOMMEND = 2;
    static constexpr int LEVEL_UNLOCK_TUTORIAL_INVITEFRIEND = -1;
    static constexpr int LEVEL_UNLOCK_TUTORIAL_SNIPER = 4;
    static constexpr int LEVEL_UNLOCK_POPUP_REMINDFB = 4;
    static constexpr int MAXIMUM_ASKING_POPUP_REMINDFB = 3;
    static constexpr int MIN_LEVEL_UNLOCK_SNIPER_MISSION_DISABLE = 7;
    static constexpr int MISSION_UNLOCK_PIGGY_BANK = 5;
};
