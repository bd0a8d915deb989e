/*
 * Gives each part of the saved profile a fixed integer; there is no state and nothing runs, so
 * whatever encodes or decodes the blob must agree on these numbers alone. The keys work on two
 * levels. At the top level single values and collection blocks share one number space, and the
 * distance between count keys keeps the blocks apart. Inside a nested message the small element
 * keys start again from 0, so a number such as 1 has a meaning only together with the message it
 * was found in.
 */
#pragma once

// Keys of the profile blob (the server copy of the profile). The numbers are the blob's format,
// shared with the game server and every stored copy: never renumber them.
//
// Single values use 0 to 182. A collection has a count key (a multiple of 1000) and its
// elements at count key + 1 + i, each a complete nested message with the small element keys
// below. The timed event's entries start at 1000001 (34001 in older blobs).

#include <cstdint>

// Only a scope for compile-time constants. Two constants with the same number compile without
// complaint, so before adding a key compare it with every group below, the unused one included,
// and with the ranges that collections fill with their elements, which appear here only as a count
// key.
struct KXKeys
{
    // ---- single values
    static constexpr int32_t KX_USERDATA_KEY_UDID = 0;
    static constexpr int32_t KX_USERDATA_KEY_FBID = 1;
    static constexpr int32_t KX_USERDATA_KEY_TWID = 2;
    static constexpr int32_t KX_USERDATA_KEY_GGID = 3;
    static constexpr int32_t KX_USERDATA_KEY_PURCHASEMONEY = 4;
    static constexpr int32_t KX_USERDATA_KEY_USERTYPE = 5; // not used
    static constexpr int32_t KX_USERDATA_KEY_GAMEMONEY = 6;
    static constexpr int32_t KX_USERDATA_KEY_PAYMONEY = 7;
    static constexpr int32_t KX_USERDATA_KEY_TAPJOYMONEY = 8;
    // A decoded level does not go straight into the game: ProfileBlobEffects holds it until the
    // whole blob has read, and ProfileBlobLinks::Apply then passes it on. A blob that fails
    // halfway must not leave a new level beside old data.
    static constexpr int32_t KX_USERDATA_KEY_LEVEL = 9;
    static constexpr int32_t KX_USERDATA_KEY_XP = 10;
    static constexpr int32_t KX_USERDATA_KEY_GRENADESCOUNT = 11;
    static constexpr int32_t KX_USERDATA_KEY_AIDKITCOUNT = 12;
    static constexpr int32_t KX_USERDATA_KEY_CUR_LEVEL_BOSSMISSION = 13;
    static constexpr int32_t KX_USERDATA_KEY_CUR_INDEXMISSION = 14;
    static constexpr int32_t KX_USERDATA_KEY_COUNT_BATTLE_INIT = 15;
    static constexpr int32_t KX_USERDATA_KEY_FREE_CASINO_SPIN = 16;
    static constexpr int32_t KX_USERDATA_KEY_LASTTIME_CASINO_FREE_SPIN = 17;
    static constexpr int32_t KX_USERDATA_KEY_REMAIN_FREE_CASINO_SPINTIME = 18;
    static constexpr int32_t KX_USERDATA_KEY_LASTTIME_OPEN_PROMOPACK = 19;
    static constexpr int32_t KX_USERDATA_KEY_LASTTIME_WAIT_PROMOPACK = 20;
    static constexpr int32_t KX_USERDATA_KEY_CUR_ARMOR = 21;
    static constexpr int32_t KX_USERDATA_KEY_SEENSITIVITY = 22;
    static constexpr int32_t KX_USERDATA_KEY_IS_ENABLE_SOUND_BACKGROUND = 23;
    static constexpr int32_t KX_USERDATA_KEY_IS_ENABLE_SOUND_EFFECT = 24;
    static constexpr int32_t KX_USERDATA_KEY_IS_AUTO_BUY_ARMOR = 25;
    static constexpr int32_t KX_USERDATA_KEY_SHOW_DAMAGE_TYPE = 26;
    static constexpr int32_t KX_USERDATA_KEY_IS_NOTIFY_DAILY = 27;
    static constexpr int32_t KX_USERDATA_KEY_IS_NOTIFY_DAILY_QUEST = 28;
    static constexpr int32_t KX_USERDATA_KEY_IS_NOTIFY_EVENT = 29;
    static constexpr int32_t KX_USERDATA_KEY_IS_NOTIFY_GUN_REPAIRED = 30;
    static constexpr int32_t KX_USERDATA_KEY_IS_NOTIFY_PROMO_PACK = 31;
    static constexpr int32_t KX_USERDATA_KEY_IS_USE_NOTIFICATION = 32;
    static constexpr int32_t KX_USERDATA_KEY_DAILY_RECALL_REWARD_LEVEL = 33;
    static constexpr int32_t KX_USERDATA_KEY_IS_GET_3DAYS_REWARD = 34;
    static constexpr int32_t KX_USERDATA_KEY_IS_GET_7DAYS_REWARD = 35;
    static constexpr int32_t KX_USERDATA_KEY_IS_GET_14DAYS_REWARD = 36;
    // This time can live in two places. ProfileBlobLinks::LastPlayingTime takes the central
    // object's value when that object exists and the profile's own field otherwise, so the two
    // need not be equal while the game runs.
    static constexpr int32_t KX_USERDATA_KEY_LAST_LOCAL_TIME_PLAYING = 37;
    static constexpr int32_t KX_USERDATA_KEY_LIST_INT_ACHIEVEDID = 38;
    static constexpr int32_t KX_USERDATA_KEY_LEVEL_QUEST_MISSION = 39;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_SKULL = 40;
    static constexpr int32_t KX_USERDATA_KEY_DAILYQUEST_CLAIM_BIG_REWARD = 41;
    static constexpr int32_t KX_USERDATA_KEY_DAILYQUEST_NEW_FEATURE = 42;
    // The step from 42 to 53 is not free space: 43 to 52 are the ten CURRENT_EVENT keys in the
    // unused group further down.
    static constexpr int32_t KX_USERDATA_KEY_TUTORIAL_STEP = 53;
    static constexpr int32_t KX_USERDATA_KEY_HAVE_BONUS_MISSION = 54;
    static constexpr int32_t KX_USERDATA_KEY_GUN_SALE_ID = 55;
    static constexpr int32_t KX_USERDATA_KEY_BOOST_SALE_ID = 56;
    static constexpr int32_t KX_USERDATA_KEY_FIRST_TIME_GUN_TRIAL = 57;
    static constexpr int32_t KX_USERDATA_KEY_HAVE_TRIAL_MISSION_IN_DAY = 58;
    static constexpr int32_t KX_USERDATA_KEY_MISSIONTRIGGER_TRIAL_LIST = 59;
    static constexpr int32_t KX_USERDATA_KEY_MISSIONTRIAL_ID = 60;
    static constexpr int32_t KX_USERDATA_KEY_DATE_TRIGGER_MISSION = 61;
    static constexpr int32_t KX_USERDATA_KEY_FIRST_TIME_ENDLESSMISSION = 62;
    static constexpr int32_t KX_USERDATA_KEY_FIRST_TIME_CHALLENGEMISSION = 63;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_ENDLESS_WAVE = 64;
    static constexpr int32_t KX_USERDATA_KEY_REMAIN_TIME_OF_PLAY_ENDLESS = 65;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_ENDLESS_ZOMBIE_KILLED = 66;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_BONUS_ENDLESS_WAVE = 67;
    static constexpr int32_t KX_USERDATA_KEY_TIME_REFRESH_REWARD_ENDLESS = 68;
    static constexpr int32_t KX_USERDATA_KEY_TIME_SERVER_REFRESH_REWARD_ENDLESS = 69;
    static constexpr int32_t KX_USERDATA_KEY_TIME_SALE_END = 70;
    static constexpr int32_t KX_USERDATA_KEY_TIME_SALE_BOOST_END = 71;
    static constexpr int32_t KX_USERDATA_KEY_PLAY_BATTLE_TIME = 72;
    static constexpr int32_t KX_USERDATA_KEY_PLAY_FREE_SPIN_TIME = 73;
    static constexpr int32_t KX_USERDATA_KEY_PLAY_GOLD_SPIN_TIME = 74;
    static constexpr int32_t KX_USERDATA_KEY_IS_SHOWING_PROMO_PACK = 75;
    // 76 is left out here because KX_USERDATA_KEY_CURRENT_PROMO in the unused group still holds
    // it.
    static constexpr int32_t KX_USERDATA_KEY_WATCH_VIDEO_COUNT = 77;
    static constexpr int32_t KX_USERDATA_KEY_BOUGHT_PROMOPACK_LIST = 78;
    static constexpr int32_t KX_USERDATA_KEY_BOUGHT_MONEY_COUNTER_LIST = 79;
    // No constant covers 80 to 107, and 135 and 139 are absent as well. A hole in the list does
    // not prove that no stored copy has a value there, so do not fill one without knowing that.
    static constexpr int32_t KX_USERDATA_KEY_IS_FIRST_PURCHASE = 108;
    static constexpr int32_t KX_USERDATA_KEY_LANG_USE_2 = 109;
    static constexpr int32_t KX_USERDATA_KEY_COUNTRY_CODE_2 = 110;
    static constexpr int32_t KX_USERDATA_KEY_DAY_FIRST_GET_GIFT = 111;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_GIFT_GOT = 112;
    static constexpr int32_t KX_USERDATA_KEY_IS_RATE_50K = 113;
    static constexpr int32_t KX_USERDATA_KEY_IS_RECEIVE_GOLD_LIKE = 114;
    static constexpr int32_t KX_USERDATA_KEY_IS_FIRST_INVITED = 115;
    static constexpr int32_t KX_USERDATA_KEY_IS_RECEIVE_GOLD_INVITE = 116;
    static constexpr int32_t KX_USERDATA_KEY_NUM_PEOPLE_INVITED = 117;
    static constexpr int32_t KX_USERDATA_KEY_DAY_GET_FREE_FB = 118;
    static constexpr int32_t KX_USERDATA_KEY_USE_GIFT_CODE_LIST = 119;
    static constexpr int32_t KX_USERDATA_KEY_DATA_REVIEW_ZOMBIE = 120;
    static constexpr int32_t KX_USERDATA_KEY_MONEY_GAME_REWARD_LIMMIT = 121;
    static constexpr int32_t KX_USERDATA_KEY_NEW_USER_VERSION = 122;
    static constexpr int32_t KX_USERDATA_KEY_FIRST_START_TIME = 123;
    static constexpr int32_t KX_USERDATA_KEY_AB_TESTING_TYPE = 124;
    static constexpr int32_t KX_USERDATA_KEY_IS_BADS_START = 125;
    static constexpr int32_t KX_USERDATA_KEY_FRIEND_INVITED = 126;
    static constexpr int32_t KX_USERDATA_KEY_IS_G5_FRIEND_FB = 127;
    static constexpr int32_t KX_USERDATA_KEY_IS_G10_FRIEND_FB = 128;
    static constexpr int32_t KX_USERDATA_KEY_REWARDS_FRIENDINFO_LIST = 129;
    static constexpr int32_t KX_USERDATA_KEY_NUM_OF_OTHER_FRIENDS = 130;
    static constexpr int32_t KX_USERDATA_KEY_OTHER_INVITED_LIST = 131;
    static constexpr int32_t KX_USERDATA_KEY_IS_NEW_ADS_WORLDMAP = 132;
    static constexpr int32_t KX_USERDATA_KEY_CM_PLAYABLE_COUNTER = 133;
    static constexpr int32_t KX_USERDATA_KEY_CM_TIME_RECHARGE_MARKER = 134;
    static constexpr int32_t KX_USERDATA_KEY_IS_REQ_LOGIN_FB = 136;
    static constexpr int32_t KX_USERDATA_KEY_TRIAL_AK47 = 137;
    static constexpr int32_t KX_USERDATA_KEY_TRIAL_SKIN = 138;
    static constexpr int32_t KX_USERDATA_KEY_FIRST_TIME_SHOW_UNLOCK_ENDLESS = 140;
    static constexpr int32_t KX_USERDATA_KEY_FIRST_TIME_SHOW_UNLOCK_GUN_TRIAL = 141;
    static constexpr int32_t KX_USERDATA_KEY_LIFE_IAP_COUNTER = 142;
    // Read into ProfileBlobEffects first and set through the profile's curPromoRepeat function
    // once the read is complete, for any profile record and not just the central object's.
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_PROMO_REPEAT = 143;
    static constexpr int32_t KX_USERDATA_KEY_TUTORIAL2_STEP = 144;
    static constexpr int32_t KX_USERDATA_KEY_TUTORIAL2_ACTIVE_STEP = 145;
    static constexpr int32_t KX_USERDATA_KEY_LASTTIME_OPEN_SPECIALCASHPACK = 147;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_ID_SPECIAL_CASHPACK = 148;
    static constexpr int32_t KX_USERDATA_KEY_PLAY_FREE_SPIN_COUNTER = 149;
    static constexpr int32_t KX_USERDATA_KEY_PLAY_GOLD_SPIN_COUNTER = 150;
    // Separate from KX_USERDATA_KEY_CURRENT_PROMO, which is 76: a value that an older version left
    // at 76 can't be mistaken for this one.
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_PROMO_V2 = 151;
    // Has its own number beside the unused 5, for the same reason as the promo key above: what an
    // old blob holds at 5 never reads as this value.
    static constexpr int32_t KX_USERDATA_KEY_USERTYPE_V2 = 152;
    static constexpr int32_t KX_USERDATA_KEY_IS_FEEDBACK_SNIPER = 153;
    static constexpr int32_t KX_USERDATA_KEY_CUR_MISSION_SNIPER = 154;
    static constexpr int32_t KX_USERDATA_KEY_TUTORIAL3_STEP = 155;
    static constexpr int32_t KX_USERDATA_KEY_TUTORIAL3_ACTIVE_STEP = 156;
    static constexpr int32_t KX_USERDATA_KEY_LIST_HAND_SKIN = 157;
    static constexpr int32_t KX_USERDATA_KEY_CUR_HAND_SKIN = 158;
    static constexpr int32_t KX_USERDATA_KEY_HIGHSCORE_AR = 159;
    static constexpr int32_t KX_USERDATA_KEY_FIRSTTIME_PLAY_AR = 160;
    static constexpr int32_t KX_USERDATA_KEY_COUNT_CLICK_AR = 161;
    static constexpr int32_t KX_USERDATA_KEY_CM_CUR_BATTLE_COUNTER = 162;
    static constexpr int32_t KX_USERDATA_KEY_CM_CUR_GUN_NAME = 163;
    // 164 to 166, and 168 just after this key, are taken by the AB_TESTING entries of the unused
    // group.
    static constexpr int32_t KX_USERDATA_KEY_FIRST_TIME_USER_ENTER_THE_GAME = 167;
    static constexpr int32_t KX_USERDATA_KEY_AB_TESTING_DDSDK_USER_ID = 169;
    static constexpr int32_t KX_USERDATA_KEY_INTERSTITIAL_AMOUNT_OF_DAY = 170;
    static constexpr int32_t KX_USERDATA_KEY_MONKEY_EVENT_SAVE_POINT_CODE = 171;
    static constexpr int32_t KX_USERDATA_KEY_MONKEY_EVENT_SAVE_POINT_SUFFIX_INFO = 172;
    static constexpr int32_t KX_USERDATA_KEY_IS_GET_GOLD_FOR_1ST_LOGIN_FB = 173;
    static constexpr int32_t KX_USERDATA_KEY_PIGGYBANK_PIGLEVEL = 174;
    static constexpr int32_t KX_USERDATA_KEY_PIGGYBANK_CURSTEP = 175;
    static constexpr int32_t KX_USERDATA_KEY_PIGGYBANK_BUYINGTIME = 176;
    static constexpr int32_t KX_USERDATA_KEY_CASINO_REWARD_CUR_SPIN = 177;
    static constexpr int32_t KX_USERDATA_KEY_CASINO_REWARD_RECEIVE_MS_01 = 178;
    static constexpr int32_t KX_USERDATA_KEY_CASINO_REWARD_RECEIVE_MS_02 = 179;
    static constexpr int32_t KX_USERDATA_KEY_CASINO_REWARD_RECEIVE_MS_03 = 180;
    // The number belongs to the central object and not to the profile record;
    // ProfileBlobLinks::PlayingSession supplies it and gives 0 when that object does not exist.
    static constexpr int32_t KX_USERDATA_KEY_PLAYING_SESSION = 181;
    // The highest single value. The next ones can go on from 183 but must stay below 1000, where
    // the armor count key begins the collection blocks.
    static constexpr int32_t KX_USERDATA_KEY_DIAMOND = 182;

    // ---- defined for the profile and used by neither the writer nor the reader: older versions
    // wrote them, so their numbers stay taken
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_EVENT_CODE = 43;
    // The event keys from 43 to 52 are all retired together; the timed event's data now sits under
    // the event roots among the collections.
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_EVENTQUEST_CLAIM_BIG_REWARD = 44;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_EVENTQUEST_NEW_FEATURE = 45;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_EVENT_TOKENS = 46;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_EVENT_IS_PAID_USER = 47;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_EVENT_SILVERBOX_OPENED = 48;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_EVENT_GOLDBOX_OPENED = 49;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_EVENT_HAS_GET_LOGIN_REWARD = 50;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_EVENT_DATA_SKINPACK_LIST = 51;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_EVENT_CLAIM_RANK_REWARD_LIST = 52;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_PROMO = 76;
    static constexpr int32_t KX_USERDATA_KEY_TIME_REMINDFB = 146;
    static constexpr int32_t KX_USERDATA_KEY_AB_TESTING_STARTERPACK_TYPE = 164;
    static constexpr int32_t KX_USERDATA_KEY_AB_TESTING_ITEMPRICE_TYPE = 165;
    static constexpr int32_t KX_USERDATA_KEY_AB_TESTING_CHALLENGE_STATUS = 166;
    static constexpr int32_t KX_USERDATA_KEY_AB_TESTING_RANKINGSYSTEM_TYPE = 168;
    // A count key, so more than one number stays taken: its elements began at 6001, and the whole
    // range up to 6999 belongs to it.
    static constexpr int32_t KX_USERDATA_KEY_LIST_BATTLE_WAIT_INIT_LENGTH = 6000;
    // The same holds here: 50000 is the count and 50001 the first element, so the block reaches
    // towards 51000. The V2 block at 55000 lies clear of it.
    static constexpr int32_t KX_USERDATA_KEY_AB_TESTING_INFOS_LENGTH = 50000;
    static constexpr int32_t KX_USERDATA_KEY_AB_TESTING_INFOS_ROOT = 50001;

    // ---- collections: count key; elements from count key + 1
    static constexpr int32_t KX_USERDATA_KEY_ARMOR_LENGTH = 1000;
    // A worked case of the layout: an inventory of three elements has the count 3 at 2000 and its
    // elements at 2001, 2002 and 2003. The next block starts at 3000, so an element key that ran
    // that far would be taken for the unlock count.
    static constexpr int32_t KX_USERDATA_KEY_INVENTORY_LENGTH = 2000;
    static constexpr int32_t KX_USERDATA_KEY_UNLOCK_INVENTORY_LENGTH = 3000;
    static constexpr int32_t KX_USERDATA_KEY_ARMOR_INVENTORY_LENGTH = 4000;
    static constexpr int32_t KX_USERDATA_KEY_EQUIPITEMS_LENGTH = 5000;
    // The first element key of the block whose count key, 6000, is in the unused group: 6000 + 1 +
    // 0.
    static constexpr int32_t KX_USERDATA_KEY_LIST_BATTLE_WAIT_INIT_ROOT = 6001;
    static constexpr int32_t KX_USERDATA_KEY_DIC_MISSIONS_LENGTH = 7000;
    static constexpr int32_t KX_USERDATA_KEY_INVENTORY_BOOST_ITEMS_LENGTH = 8000;
    static constexpr int32_t KX_USERDATA_KEY_INVENTORY_BOOST_ITEM_TRIAL_REASON_LENGTH = 9000;
    static constexpr int32_t KX_USERDATA_KEY_INVENTORY_BOOST_ITEM_TIME_OF_PLAY_LENGTH = 10000;
    // Takes the place where a count key would normally be, which pushes the item count to 11001
    // and the items to 11002. This block sets the limit at the end of the struct: 998 items fill
    // 11002 to 11999, and one more would land on 12000, the achievement count.
    static constexpr int32_t KX_USERDATA_KEY_DATA_EVENT = 11000;
    static constexpr int32_t KX_USERDATA_KEY_EVENT_ITEMS_LENGTH = 11001; // elements from 11002
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_ACHIEVEMENT_DATA_LENGTH = 12000;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_ACHIEVEMENT_ACTIVE_LENGTH = 13000;
    static constexpr int32_t KX_USERDATA_KEY_QUEST_MISSION_DATA_LENGTH = 14000;
    static constexpr int32_t KX_USERDATA_KEY_DAILYQUEST_DATA_LENGTH = 15000;
    static constexpr int32_t KX_USERDATA_KEY_CURRENT_EVENT_QUEST_DATA_LENGTH = 16000;
    static constexpr int32_t KX_USERDATA_KEY_QUEST_RECEIVE_STATUS_LENGTH = 17000;
    static constexpr int32_t KX_USERDATA_KEY_QUEST_LOOP_COUNT_LENGTH = 18000;
    static constexpr int32_t KX_USERDATA_KEY_ACHIEVEMENT_LOOP_COUNT_LENGTH = 19000;
    static constexpr int32_t KX_USERDATA_KEY_ENDLESS_GUN_USED_LENGTH = 20000;
    static constexpr int32_t KX_USERDATA_KEY_ENDLESS_GUN_USED_V2_LENGTH = 21000;
    static constexpr int32_t KX_USERDATA_KEY_CHALLENGE_MODE_MISSION_LENGTH = 22000;
    static constexpr int32_t KX_USERDATA_KEY_BOUGHT_LIMMIT_PACK_LENGTH = 23000;
    static constexpr int32_t KX_USERDATA_KEY_SERVERTIME_START_DAILYPACK_LENGTH = 24000;
    static constexpr int32_t KX_USERDATA_KEY_LOCALTIME_START_DAILYPACK_LENGTH = 25000;
    static constexpr int32_t KX_USERDATA_KEY_LOCALTIME_LAST_DAILYPACK_LENGTH = 26000;
    static constexpr int32_t KX_USERDATA_KEY_INVENTORY_BOOST_ITEM_TRIAL_TIME_LENGTH = 27000;
    static constexpr int32_t KX_USERDATA_KEY_GUN_SKIN_INFO_LENGTH = 28000;
    static constexpr int32_t KX_USERDATA_KEY_GUN_SKIN_DATA_LENGTH = 29000;
    // Lives in the key space of one gun's nested message, so each gun can use 30000 again for its
    // own count without touching the top level.
    static constexpr int32_t KX_USERDATA_KEY_GUN_SKIN_DATA_ELEMENT_LENGTH = 30000; // inside a gun-skin element
    static constexpr int32_t KX_USERDATA_KEY_INVENTORY_OVER_HEAT_LENGTH = 31000;
    // Offer elements start one key later than those of a plain collection, at 32002, so 998 of
    // them end at 32999, just below the second pack.
    static constexpr int32_t KX_USERDATA_KEY_SPECIAL_OFFER_PACK1 = 32000;
    static constexpr int32_t KX_USERDATA_KEY_SPECIAL_OFFER_PACK2 = 33000;
    // Only 999 keys lie between this root and the next block at 35000, while the V2 root has no
    // such neighbour. Entries at 34001 and up still occur in older blobs, so this range can't be
    // given to anything else.
    static constexpr int32_t KX_USERDATA_KEY_EVENT_ROOT = 34000;
    static constexpr int32_t KX_USERDATA_KEY_BOUGHT_RECOMMEND_PACK_LENGTH = 35000;
    // Inner element i is at 36002 + i, one key later than the usual rule gives: three elements
    // take 36002, 36003 and 36004. The ignored packs repeat this pattern at 41000.
    static constexpr int32_t KX_USERDATA_KEY_BOUGHT_RECOMMEND_SUBPACK_LENGTH = 36000; // inner elements from 36002
    static constexpr int32_t KX_USERDATA_KEY_SPECIAL_OFFER_FORM2_PACK1 = 37000;
    // Only 500 above the first pack instead of the usual 1000. The first pack's keys must
    // therefore stay below 37500, a tighter bound than kMaxCollectionElements sets.
    static constexpr int32_t KX_USERDATA_KEY_SPECIAL_OFFER_FORM2_PACK2 = 37500;
    static constexpr int32_t KX_USERDATA_KEY_LOOTBOX_LENGTH = 38000;
    static constexpr int32_t KX_USERDATA_KEY_MONKEY_EVENT_ROOT = 39000;
    static constexpr int32_t KX_USERDATA_KEY_IGNORED_RECOMMEND_PACK_LENGTH = 40000;
    static constexpr int32_t KX_USERDATA_KEY_IGNORED_RECOMMEND_SUBPACK_LENGTH = 41000; // inner elements from 41002
    static constexpr int32_t KX_USERDATA_KEY_AB_TESTING_INFOS_V2_LENGTH = 55000;
    // The largest key of all, so entries counted up from 1000001 can't run into another block.
    static constexpr int32_t KX_USERDATA_KEY_EVENT_ROOT_V2 = 1000000;

    // ---- element keys
    static constexpr int32_t KX_KEY_ARMOR_KEY = 0, KX_KEY_ARMOR_LEVEL = 1, KX_KEY_ARMOR_DURABILITY = 2;
    // The plain pair for collections that need just a key and a value. The unlock and armor
    // inventories have their own names for the same numbers, 0 and 1, and each name has to keep
    // its number even if another pair changes.
    static constexpr int32_t KX_KEY_GENERAL_KEY = 0, KX_KEY_GENERAL_VALUE = 1;
    static constexpr int32_t KX_KEY_GENERAL_INDEX = 2; // not used
    static constexpr int32_t KX_KEY_UNLOCK_INVENTORY_KEY = 0, KX_KEY_UNLOCK_INVENTORY_VALUE = 1;
    static constexpr int32_t KX_KEY_ARMOR_INVENTORY_KEY = 0, KX_KEY_ARMOR_INVENTORY_VALUE = 1;
    // MisssionInfo keeps the icon and the map position in 8 bits, so only 0 to 255 survives a
    // round trip. The battle id is a full 32-bit value.
    static constexpr int32_t KX_KEY_DICMISSION_KEY = 0, KX_KEY_DICMISSION_BATTLE_INFO_ID = 1,
                             KX_KEY_DICMISSION_ICON_ID = 2, KX_KEY_DICMISSION_POSITION_ID = 3;
    // These match the three fields of LootBox. The opening time is an int64_t there, so key 1
    // needs 64 bits, while type and status fit in 32.
    static constexpr int32_t KX_KEY_LOOTBOX_TYPE = 0, KX_KEY_LOOTBOX_TIME_OPEN = 1, KX_KEY_LOOTBOX_STATUS = 2;
    static constexpr int32_t KX_KEY_QUESTMISSION_KEY = 0, KX_KEY_QUESTMISSION_ID = 1, KX_KEY_QUESTMISSION_TYPE = 2,
                             KX_KEY_QUESTMISSION_COUNTER_OBJ = 3, KX_KEY_QUESTMISSION_CURRENT_COUNTER = 4,
                             KX_KEY_QUESTMISSION_OLD_COUNTER = 5, KX_KEY_QUESTMISSION_OBJ_ID = 6,
                             KX_KEY_QUESTMISSION_REWARD_PAYMENT_MONEY = 7, KX_KEY_QUESTMISSION_REWARDED = 8,
                             KX_KEY_QUESTMISSION_ONCETIME_OFFER = 9;
    // Not interchangeable with the quest mission keys above. The three counters agree at 3, 4 and
    // 5, which can hide a mix-up, but the object id is 2 here and 6 there, and the type is 0 here
    // and 2 there.
    static constexpr int32_t KX_KEY_DAILYQUEST_QUEST_TYPE = 0, KX_KEY_DAILYQUEST_DESC_ID = 1,
                             KX_KEY_DAILYQUEST_OBJ_ID = 2, KX_KEY_DAILYQUEST_COUNTER_OBJ = 3,
                             KX_KEY_DAILYQUEST_CURRENT_COUNTER = 4, KX_KEY_DAILYQUEST_OLD_COUNTER = 5,
                             KX_KEY_DAILYQUEST_MONEY = 6, KX_KEY_DAILYQUEST_GOLD = 7, KX_KEY_DAILYQUEST_DIFFICULTY = 8,
                             KX_KEY_DAILYQUEST_STATUS = 9;

    // The most elements a collection may hold: its element keys must stay below the next
    // count key (and the event items and offers start one key later).
    static constexpr int32_t kMaxCollectionElements = 998;
};
