/*
 * Keeps the text of the social-network events in compile-time constants, so senders in different
 * source files share one spelling and a mistyped constant fails to compile instead of opening a
 * new event. A sender picks a constant, builds its parameter list and hands both on; nothing in
 * the senders alters the text on the way. The struct holds no state and has no per-object data, so
 * the constants are used through the type name and their order has no effect. What varies between
 * two reports of one event, such as a battle's result, travels in the parameters and not in the
 * name.
 */
#pragma once

// The names under which the game reports its social-network app events, exactly as the
// social network's analytics shows them (capitals, spaces and misspellings included). Every
// social-network sender takes its name from here.

struct FBEvent
{
    // As static constexpr members these are implicitly inline in C++17, so every source file can
    // include the header without a separate definition. Each is a pointer to a literal that lives
    // as long as the program; compare two names by their text, since == on the pointers compares
    // addresses.
    static constexpr const char* ENTER_GAME = "Enter Game";
    static constexpr const char* REGISTERUSER_STARTSESSION = "RegisterUserStartSession";
    static constexpr const char* START_EVENT = "Start game";
    static constexpr const char* STOP_EVENT = "Stop game";
    static constexpr const char* FIRST_PAYMENT_EVENT = "First payment";
    static constexpr const char* PAYMENT_EVENT = "Payment";
    static constexpr const char* SHOW_PROMOPACK = "PromoPack showed";
    static constexpr const char* SPENT_GOLD = "Spent gold";
    static constexpr const char* PAYMENT_RAW_DATA = "Payment raw";
    static constexpr const char* GAME_ADS = "Game Ads";
    // Sent by LogFBTrackingInterstitialAds, whose TriggerType parameter tells what led to the ad.
    static constexpr const char* INTERSTITIAL_ADS = "Interstitial Ads";
    // One name covers won, lost and cancelled battles; the BattleResult parameter tells them
    // apart.
    static constexpr const char* END_BATTLE_INFOS = "End Battle";
    // LogStartBattle and LogStartGameplay send this and START_GAMEPLAY with the same parameter
    // set, so only the name separates the two reports.
    static constexpr const char* START_BATTLE_INFOS = "Start Battle";
    static constexpr const char* START_GAMEPLAY = "Start Gameplay";
    static constexpr const char* SECOND_PAYMENT = "Second payment";
    static constexpr const char* THIRD_PAYMENT = "Third payment";
    // The senders of this event and of END_GUNTRIAL also switch the hub's isGunTrainMission on and
    // off, so the two belong in pairs.
    static constexpr const char* ENTER_GUNTRIAL = "Enter gun trial";
    static constexpr const char* END_GUNTRIAL = "End gun trial";
    // Carries the sale price as its value to sum, counted as 0 when the price is outside 0 to
    // 6000.
    static constexpr const char* BUY_GUNTRIAL = "Buy gun trial";
    static constexpr const char* DAILY_QUEST_COMPLETE = "DailyQuest Complete";
    static constexpr const char* DAILY_QUEST_GET_BIG_REWARD = "DailyQuest BigReward";
    // Shared by both kinds of quest button: the Action parameter is either MainQuest or
    // DailyQuest.
    static constexpr const char* UI_QUEST_CLICK = "UI Quest Click";
    static constexpr const char* PAYMENT_STAT = "Payment Status";
    // In the endless group the text can't be worked out from the constant: MISSION_ENDLESS_START
    // reads "Start Endless" and MISSION_ENDLESS_PROGRESS reads "Progress Mission Endless".
    static constexpr const char* MISSION_ENDLESS = "Mission Endless";
    static constexpr const char* MISSION_ENDLESS_START = "Start Endless";
    static constexpr const char* MISSION_ENDLESS_PROGRESS = "Progress Mission Endless";
    static constexpr const char* MISSION_ENDLESS_ENDWAVE_REWARDS = "Rewards Mission Endless";
    static constexpr const char* MISSION_ENDLESS_LUCKYGIFT = "LuckyGift Mission Endless";
    static constexpr const char* MISSION_ENDLESS_REBORN = "Endless Reborn";
    static constexpr const char* CREATE_ROLE_ABTESTING_PROMOPACK = "ABTesting PromoPack CreateRole";
    static constexpr const char* BUY_PROMO_PACK = "Buy PromoPack";
    static constexpr const char* USER_BUY_STARTER_1_USD = "User Buy Starter 1USD";
    static constexpr const char* USER_BUY_STARTER_5_USD = "User Buy Starter 5USD";
    static constexpr const char* RECEIVE_GOLD = "Receive gold";
    static constexpr const char* FORCE_KILL_ZOMBIE = "Force kill zombie";
    static constexpr const char* INVITE_FB_FRIENDS = "Invite FB friends";
    static constexpr const char* BOOSTITEM_DEBUGGING = "BoostItem Debugging";
    static constexpr const char* BOOSTITEM_MONITOR = "BoostItem Monitor";
    // The texts of the LAZY_EVENT_ constants all begin with "LazyEvent ", so a filter on that
    // prefix finds the whole group; a new member needs the same start to be found with them.
    static constexpr const char* LAZY_EVENT_OPEN_CRATE = "LazyEvent Open Crate";
    static constexpr const char* LAZY_EVENT_OPEN_BOX = "LazyEvent Open Box";
    static constexpr const char* LAZY_EVENT_CLAIM_MILESTONE = "LazyEvent Claim Milestones";
    static constexpr const char* LAZY_EVENT_PURCHASE = "LazyEvent Purchases";
    static constexpr const char* LAZY_EVENT_QUESTCOMPLETED = "LazyEvent QuestCompleted";
    static constexpr const char* LAZY_EVENT_QUEST_BIG_REWARDS = "LazyEvent QuestBigRewards";
    static constexpr const char* LAZY_EVENT_VIEW_UI = "LazyEvent ViewUI";
    static constexpr const char* LAZY_EVENT_GOTO_MINIGAME = "LazyEvent GotoMiniGame";
    static constexpr const char* LAZY_EVENT_START_MINIGAME_BATTLE = "LazyEvent StartBattleMiniGame";
    static constexpr const char* LAZY_EVENT_END_MINIGAME_BATTLE = "LazyEvent EndBattleMiniGame";
    static constexpr const char* LAZY_EVENT_OPEN_LOOT_BOX = "LazyEvent OpenLootbox";
    static constexpr const char* LAZY_EVENT_SHOT_TARGET = "LazyEvent ShotTarget";
    static constexpr const char* LAZY_EVENT_BUY_TICKET = "LazyEvent BuyTickets";
    static constexpr const char* LAZY_EVENT_RECEIVE_TOKENS = "LazyEvent ReceiveTokens";
    static constexpr const char* BUY_GUN = "Buy Gun All";
    static constexpr const char* UPGRADE_GUN = "Upgrade Gun All";
    static constexpr const char* EVENT_CHALLENGE_START_BATTLE = "Challenge Battle Start";
    static constexpr const char* EVENT_CHALLENGE_END_BATTLE = "Challenge Battle End";
    static constexpr const char* EVENT_CHALLENGE_CLAIM_GUN = "Challenge Claim Guns";
    static constexpr const char* EVENT_CHALLENGE_BUY_TURN = "Challenge Buy Turn";
    static constexpr const char* EVENT_GETSOCIAL_INVITEFRIENDS = "GetSocial InviteFriends";
    static constexpr const char* EVENT_GETSOCIAL_OPENGAMEWITHINVITED = "GetSocial OpenAppBecauseInvited";
    static constexpr const char* EVENT_GETSOCIAL_MANUAL_CAPTURE_CLICK = "GetSocial ManualCaptureClick";
    static constexpr const char* EVENT_GETSOCIAL_MANUAL_CAPTURE_SAVE = "GetSocial ManualCaptureSave";
    static constexpr const char* EVENT_GETSOCIAL_AUTO_CAPTURE_AT_THE_END = "GetSocial AutoCaptureAtTheEnd";
    static constexpr const char* EVENT_GETSOCIAL_AUTO_CAPTURE_SAVE = "GetSocial AutoCaptureSave";
    static constexpr const char* EVENT_SURVEY_SNIPER = "Sniper Survey Form01";
    static constexpr const char* EVENT_FRANK_CLAIM_REWARD = "Event Frankenstein Claim Rewards";
    static constexpr const char* EVENT_DELETE_ACCOUNT = "Delete Account";
    static constexpr const char* EVENT_SELLING_SKIN = "Selling Skin";
    // The three video-offer events carry the same player fields, so the name is the only record of
    // whether the offer was shown, clicked or ignored.
    static constexpr const char* EVENT_WM_VIDEO_SHOWING = "WMVideoOffer_Showing";
    static constexpr const char* EVENT_WM_VIDEO_CLICKED = "WMVideoOffer_Clicked";
    static constexpr const char* EVENT_WM_VIDEO_IGNORED = "WMVideoOffer_Ignored";
    // None of the texts from here on starts with the GAMETIME_ prefix, so search the analytics for
    // the text and not for the constant.
    static constexpr const char* GAMETIME_FIRST_TIME_WORLDMAP = "First Time WorldMap";
    static constexpr const char* GAMETIME_BEGIN_DOWNLOAD_GAMEDATA = "Begin Download GameData";
    static constexpr const char* GAMETIME_END_DOWNLOAD_GAMEDATA = "End Download GameData";
    static constexpr const char* GAMETIME_BEGIN_DOWNLOAD_CDN = "Begin Download CDN";
    static constexpr const char* GAMETIME_END_DOWNLOAD_CDN = "End Download CDN";
    static constexpr const char* GAMETIME_ASK_TIME_FROM_3RD_SERVICE = "Ask Game Time From 3rd";
};
