// The event's dress for zombies (equipment, skins) as the battle looks it up, the box event's
// shootable object, and the crossbow mini-event's weekly rotation with the names and icons its
// screen shows.
#include "game/core/Current.h"
#include "game/profile/UserData.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigEventQuest.h"
#include "game/data/ConfigLazyEventZombieEquip.h"
#include "game/data/ConfigLazyEventZombieEquipDetail.h"
#include "game/data/ConfigLazyEventZombieSkin.h"
#include "game/data/ConfigManager.h"
#include "game/events/LazyEventController.h"
#include "game/profile/MiniEventStoreData.h"
#include "game/server/ServerClock.h"

bool LazyEventController::HaveQuestShotEventObject()
{
    // The quest table is consulted only while the event runs in form 1, so under other forms the
    // answer is false whatever the quests contain.
    if (EventStatics::Form != 1)
        return false;
    const ConfigEventQuest* quests = ConfigManager::instance().configEventQuest();
    // A Destroy task (3) of the event object (3).
    return quests && quests->HaveQuestType(3, 3);
}

// ---- zombie dress ---------------------------------------------------------------------------

const ConfigLazyEventZombieEquipRecord* LazyEventController::GetZombieEventEquipById(int32_t id)
{
    const ConfigLazyEventZombieEquip* table = zombieEquip();
    return table ? table->GetConfigById(id) : nullptr;
}

const ConfigLazyEventZombieEquipDetailRecord* LazyEventController::GetZombieEventEquipDetail(uint16_t equipId,
                                                                                            uint16_t zombieId)
{
    const ConfigLazyEventZombieEquipDetail* table = zombieEquipDetail();
    return table ? table->GetConfigById(equipId, zombieId) : nullptr;
}

int32_t LazyEventController::GetNumberOfZombieSkin()
{
    // A missing table counts as zero skins, so a loop over the indexes simply does not run.
    const ConfigLazyEventZombieSkin* table = zombieSkin();
    return table ? static_cast<int32_t>(table->Records().size()) : 0;
}

// Takes a position in the table, which fits a pick below GetNumberOfZombieSkin.
// GetZombieEventSkinById takes the record's own id instead, and the two numbers must not be
// swapped.
const ConfigLazyEventZombieSkinRecord* LazyEventController::GetZombieEventSkinByIndex(int32_t index)
{
    const ConfigLazyEventZombieSkin* table = zombieSkin();
    return table ? table->GetRecordAt(index) : nullptr;
}

const ConfigLazyEventZombieSkinRecord* LazyEventController::GetZombieEventSkinById(int32_t id)
{
    const ConfigLazyEventZombieSkin* table = zombieSkin();
    return table ? table->GetConfigById(id) : nullptr;
}

// ---- the crossbow weeks ---------------------------------------------------------------------

MiniEventWeek LazyEventController::GetCurMainMiniGame()
{
    // The lowest visible week wins. With weeks 2 and 3 both visible this gives week 2, where
    // GetOnly1WeekActive gives None.
    for (int32_t n = 1; n <= 4; ++n)
        if (ServerConfigManager::MiniGameAt(n).visible)
            return static_cast<MiniEventWeek>(n);
    return MiniEventWeek::None;
}

void LazyEventController::ActiveNextMiniEvent()
{
    // The week windows are the server's wall clock, as its segment texts are.
    const int64_t now = ServerClock::ServerWallClockNow().Ticks();
    bool running = false;
    for (int32_t n = 1; n <= 4; ++n) {
        ServerConfigManager::MiniGame game = ServerConfigManager::MiniGameAt(n);
        // Both ends are exclusive. For a window from 100 to 200, the times 100 and 200 lie outside
        // and 150 lies inside.
        game.visible = game.timeToStartMinigame.Ticks() < now && now < game.timeToEndMinigame.Ticks();
        // A week that has not started yet also keeps the event running, since only its end is
        // compared. At time 50 a window from 100 to 200 is not visible, yet running becomes true.
        running = running || game.visible || now < game.timeToEndMinigame.Ticks();
    }
    // Every week over: the event is over until the server names new weeks, and the map's crossbow
    // button goes with it (it opened a screen without a week to play).
    ServerConfigManager::isMonkeyEventValid = running;
}

MiniEventWeek LazyEventController::GetOnly1WeekActive()
{
    MiniEventWeek open = MiniEventWeek::None;
    for (int32_t n = 1; n <= 4; ++n) {
        if (!ServerConfigManager::MiniGameAt(n).visible)
            continue;
        // A second visible week makes the answer ambiguous, so the search stops with None, the
        // same result as for no visible week.
        if (open != MiniEventWeek::None)
            return MiniEventWeek::None;
        open = static_cast<MiniEventWeek>(n);
    }
    return open;
}

MiniEventStatus LazyEventController::GetMiniEventStatus(MiniEventWeek week)
{
    const int32_t n = static_cast<int32_t>(week);
    // Keeps None and other values outside 1 to 4 away from MiniGameAt. They report Finished, as
    // does a week that is merely not visible, so Finished does not prove that a week has been
    // played out.
    if (n < 1 || n > 4)
        return MiniEventStatus::Finished;
    return ServerConfigManager::MiniGameAt(n).visible ? MiniEventStatus::Active : MiniEventStatus::Finished;
}

const MiniEventInfo* LazyEventController::GetMiniEventInfo(MiniEventWeek week)
{
    // Matched by the week stored in each entry, not by position, so the order of the entries
    // matters only if two share a week; then the first one wins.
    for (const MiniEventInfo& info : EventStatics::miniEventInfos)
        if (info.week == static_cast<int32_t>(week))
            return &info;
    return nullptr;
}

MiniEventStoreData* LazyEventController::GetMiniEventUserData(MiniEventWeek week)
{
    UserData* profile = Profile();
    const int32_t n = static_cast<int32_t>(week);
    // Weeks count from 1 and the stored entries from 0, so week 3 needs at least three entries and
    // reads index 2. None and weeks beyond the stored data give nullptr.
    if (!profile || n < 1 || static_cast<size_t>(n) > profile->crossbowminieventdata.size())
        return nullptr;
    // This is the profile's own entry, so writes through the pointer change the profile. Do not
    // hold it across a change in the number of entries.
    return &profile->crossbowminieventdata[static_cast<size_t>(n - 1)];
}

std::string LazyEventController::GetMiniEventSpriteName(int32_t gameplay)
{
    switch (static_cast<MiniEventGameplay>(gameplay)) {
    case MiniEventGameplay::KillZombie:
        return "MiniEvent2";
    case MiniEventGameplay::KillBalloon:
        return "MiniEvent3";
    case MiniEventGameplay::ShotBullEye:
        return "MiniEvent4";
    // Covers gameplay 1 as well as unknown values, so there is always a sprite name to show.
    default:
        return "MiniEvent1";
    }
}

std::string LazyEventController::GetMiniGameName(int32_t gameplay)
{
    // Gameplays 1 to 4 map to texts 100116 to 100119, and any other value falls back to the first
    // of them.
    return KUtil::GetString(gameplay >= 1 && gameplay <= 4 ? 100115 + gameplay : 100116);
}

std::string LazyEventController::GetMiniGameDes(int32_t gameplay)
{
    // The descriptions follow directly after the names: 1 to 4 give 100120 to 100123, again with
    // the first as fallback. The two ranges touch, so a fifth gameplay cannot be added by widening
    // the check alone.
    return KUtil::GetString(gameplay >= 1 && gameplay <= 4 ? 100119 + gameplay : 100120);
}

std::string LazyEventController::GetScoreDesByForm(int32_t form)
{
    switch (static_cast<MiniEventForm>(form)) {
    case MiniEventForm::Form1:
        return KUtil::GetString(5592);
    case MiniEventForm::Form2:
        return KUtil::GetString(5593);
    case MiniEventForm::Form3:
        return KUtil::GetString(5610);
    // A form outside the three known ones still gets a text, so callers need no check of their
    // own.
    default:
        return KUtil::GetString(100128);
    }
}
