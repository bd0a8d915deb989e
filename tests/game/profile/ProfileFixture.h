/*
 * Extends the filled record to a whole KSystem: the player data goes in first, then the counters,
 * times and purchase values that KSystem holds outside userData.
 */
#pragma once

// A deliberately non-default profile (the record of ProfileFill.h) and the central object's own
// stored values.

#include "game/core/KSystem.h"
#include "game/profile/PlayerDefaults.h"
#include "tests/game/profile/ProfileFill.h"

namespace profile_fixture {

inline void Fill(KSystem& k)
{
    // The default skins come from the same KSystem that will do the loading, so the expected skins
    // and the loaded ones start from one set.
    FillRecord(k.userData, InitDefaultGunSkin(k));

    k.lastplayinglocaltime = 638400000000003333;
    k.playingTimeInMin = 600;
    k.playingTimeInDay = 3;
    k.serverTimeStartPlayingGame = 1700000002;
    k.playingSession = 17;
    k.playingFailed = 2;
    k.isPurchasedGold = true;
    k.purchasedCount = 3;
    k.prevPurchased = "gold_100";
    k.enterGiftCodeFailed = 2;
    // The trk_ values run from 1 to 14 in order, so a counter read from its neighbour's key is off
    // by one and shows.
    k.trk_totalGolds = 1;
    k.trk_totalCashes = 2;
    k.trk_totalGrenades = 3;
    k.trk_totalAidKits = 4;
    k.trk_totalEndlessPlayedCounter = 5;
    k.trk_totalChallengePlayedCounter = 6;
    k.trk_totalMainMissionPlayedCounter = 7;
    k.trk_totalSessionPerDay = 8;
    k.trk_totalGrenadesUsed = 9;
    k.trk_totalAidKitUsed = 10;
    k.trk_totalSkipQuest = 11;
    k.trk_totalCompletedDailyQuest = 12;
    k.trk_totalRebornCounter = 13;
    k.trk_timeSpanToEnterGame = 14;
    k.playedChallengeModeCounterPerday = 2;
    k.boughtChallengeTurnCounterPerday = 1;
    k.isUsedRestoreNonConsumablePurchaseInThisDevice = true;
    k.popupRequestLoginFacebookTimelifeCounter = 3;
    k.timeToPlayingGameRecordOnceAtBeginning = 638400000000004444;
    k.sessionPlayingGamePerDay = 4;
}

} // namespace profile_fixture
