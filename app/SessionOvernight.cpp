#include "app/SessionOvernight.h"

#include "app/SessionNotices.h"
#include "app/SessionScreens.h"

#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/DailyBonusGui.h"
#include "game/quests/QuestClock.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/server/ServerConfigManager.h"
#include "game/services/GuiWatchVideo2.h"
#include "game/tutorial/AutoPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UICamera.h"

#include <fmt/format.h>

#include <string>

namespace app {

namespace {

// A whole day: whatever the zone a rule counts its days in, its date moves on by one.
constexpr double kNightSeconds = 24.0 * 3600.0;
// A longer life comes back to the game every this many battles, and after its first night it
// stays away this many days each time: the server's calendar has moved on to its next period
// (a timed event of its own, other crossbow weeks) when the player is back.
constexpr int32_t kBattlesADay = 10;
constexpr int32_t kDaysAwayLater = 10;
// Quiet frames on the map before the phone goes away (the map's own popups come first).
constexpr int32_t kQuietFramesBeforeNight = 5;

// What a process holds in memory only and a new one starts without: the content bundles taken
// into use (their tables and the event read from them), the download manager's index and
// finished downloads, and the live settings the server's last answer gave (the crossbow weeks
// open, the offers, the timed event's window). The start-up fetches them again, from the
// download cache or the server, for the day it starts on; the game's own restart keeps them, as
// the running app does.
void EndTheProcess()
{
    BundleUtil::Clear();
    DownloadManager::Instance().Reset();
    ServerConfigManager::ResetSettings();
}

enum class Night
{
    NotYet,
    Away,    // the game is in the background; the day passes before the next frame
    Morning, // back: the new day's notices come, now or after the next battle
    Over,
} gNight = Night::NotYet;
int32_t gQuietFrames = 0;
int32_t gNights = 0; // the nights over so far
int32_t gFoughtAtNight = 0;
double gTimeAway = 0.0;
int32_t gDayBefore = 0;
int32_t gTaskDayBefore = 0;
bool gBonusShown = false;
bool gBotWasOn = false;

bool Up(const engine::GameObject* object)
{
    return object && object->activeInHierarchy();
}

std::string Date(const engine::DateTime& when)
{
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", when.Year(), when.Month(), when.Day(), when.Hour(),
                       when.Minute());
}

std::string TasksOf(const KSystem& system)
{
    std::string text;
    for (const DailyQuestData& quest : system.userData.dailyQuestData)
        text += fmt::format("{}{}:{}/{}", text.empty() ? "" : " ", quest.questType, quest.curCounter,
                            quest.counterObjective);
    return text.empty() ? "none" : text;
}

} // namespace

bool PutThePhoneAwayOvernight(int32_t fought, int32_t wanted, bool choiceMade, const MapLook::Report& report)
{
    KSystem* system = KSystem::instance();
    engine::World* world = engine::World::Current();
    if (gNight == Night::Over || !system || !world)
        return false;
    switch (gNight) {
    case Night::NotYet: {
        // On the map between battles, before the next mission is chosen: the session waits for a
        // quiet map (the map's own notices and boxes answered first).
        // A short life (fewer than three days' battles) sleeps once, half-way; a longer one after
        // each day's battles but its last day's.
        const bool due = wanted < 3 * kBattlesADay ? gNights == 0 && fought >= 1 && fought * 2 >= wanted
                                                   : fought >= (gNights + 1) * kBattlesADay;
        if (!due || fought >= wanted || choiceMade || system->gameCurState() != GameState::GAME_STATE_MAP)
            return false;
        if (ShownBox() || Shown<DailyBonusGui>() || AwayOnACall()) {
            gQuietFrames = 0;
            return false;
        }
        if (++gQuietFrames < kQuietFramesBeforeNight)
            return true;
        gNight = Night::Away;
        gFoughtAtNight = fought;
        gDayBefore = QuestClock::Today();
        gTaskDayBefore = DailyQuestManager::Today();
        const int32_t days = gNights == 0 ? 1 : kDaysAwayLater;
        report(fmt::format("session: after {} of {} battles the player puts the phone away for {} at {} "
                           "(day {}, tasks {}); the game goes to the background",
                           fought, wanted, days == 1 ? std::string("the night") : fmt::format("{} days", days),
                           Date(engine::Clock::Now()), gDayBefore, TasksOf(*system)));
        world->SendAppPause(true);
        gTimeAway = kNightSeconds * days;
        // The automatic player waits while the phone is away, and takes its time in the morning.
        gBotWasOn = system->autoPlay()->isAutoProcessMission;
        system->autoPlay()->isAutoProcessMission = false;
        return true;
    }
    case Night::Away:
        gNight = Night::Morning;
        world->SendAppPause(false);
        if (gNights > 0) {
            // Days in the background: the phone has ended the game meanwhile, and the player
            // starts it again, which asks the server for the live settings of the day.
            report(fmt::format("session: {}, the player comes back; the phone had closed the game, which starts "
                               "again",
                               Date(engine::Clock::Now())));
            EndTheProcess();
            system->RestartGame(0.1f);
            return true;
        }
        report(fmt::format("session: the next morning, {}, the player comes back to the game",
                           Date(engine::Clock::Now())));
        if (gBotWasOn) {
            system->autoPlay()->isAutoProcessMission = true;
            system->autoPlay()->CheckNewAction();
        }
        return true;
    case Night::Morning: {
        // What the day brings comes up on the map when it is free (now, or after the next battle),
        // where the map's notices answer it; the session goes on meanwhile.
        if (Shown<DailyBonusGui>())
            gBonusShown = true;
        // The map's offer of a video for gold and cash stands in front of the day's notices: the
        // player turns it down.
        if (GuiWatchVideo2* offer = GuiWatchVideo2::Existing(); offer && offer->IsShowing() && Up(offer->gameObject())) {
            report("session: the morning's map offers a video for gold and cash; turns it down");
            engine::Transform* no = offer->transform()->Find("BaseDialog/BtnNo");
            if (!no || !FingerTap(no->gameObject()))
                offer->OnBtnNo();
        }
        const bool bonusTaken = gBonusShown && !Shown<DailyBonusGui>();
        if (!bonusTaken && fought <= gFoughtAtNight + 1)
            return false;
        ++gNights;
        // The next day's battles end with another night, unless this was the last day.
        gNight = wanted >= 3 * kBattlesADay && (gNights + 1) * kBattlesADay < wanted ? Night::NotYet : Night::Over;
        gQuietFrames = 0;
        report(fmt::format("session: the new day {} ({} after the night, tasks day {}): {}; the day's tasks {}",
                           QuestClock::Today(), QuestClock::Today() - gDayBefore,
                           DailyQuestManager::Today() - gTaskDayBefore,
                           gBonusShown ? "the login bonus came" : "no login bonus came", TasksOf(*system)));
        gBonusShown = false;
        return false;
    }
    case Night::Over:
        break;
    }
    return false;
}

double TakeTimeAway()
{
    const double away = gTimeAway;
    gTimeAway = 0.0;
    return away;
}

void ResetOvernight()
{
    gNight = Night::NotYet;
    gQuietFrames = gFoughtAtNight = gNights = 0;
    gTimeAway = 0.0;
    gDayBefore = gTaskDayBefore = 0;
    gBonusShown = false;
    gBotWasOn = false;
}

} // namespace app
