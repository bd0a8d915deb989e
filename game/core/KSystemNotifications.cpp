// The badge events of the world map's buttons and map points. They carry no data: a subscriber
// always looks the current state up itself, so raising one more often than needed is harmless.
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"

void KSystem::CallQuestComplete()
{
    QuestComplete.Invoke();
}

void KSystem::CallUnlockDailyQuest()
{
    UnlockDailyQuest.Invoke();
}

void KSystem::CallResetDailyQuest()
{
    ResetDailyQuest.Invoke();
}

void KSystem::CallResetEventQuest()
{
    ResetEventQuest.Invoke();
}

void KSystem::CallActivityNotifications()
{
    ActivityNotifications.Invoke();
}

void KSystem::CallNewFriendNotifications()
{
    NewFriendNotifications.Invoke();
}

void KSystem::CallAchievementComplete()
{
    AchievementComplete.Invoke();
}

void KSystem::CallFirstEndlessMissionComplete()
{
    CDebug::Log("call notify end new icon");
    FirstEndlessMission.Invoke();
}

void KSystem::CallMissionDownloadUpdateStatus()
{
    CDebug::Log("call update downloading status");
    DownloadingMission.Invoke();
}

void KSystem::CallFirstChallengeMissionComplete()
{
    FirstChallengeMission.Invoke();
}

void KSystem::CallCheckPromoNotification()
{
    CheckPromoNotification.Invoke();
}

void KSystem::CallDoneToLoadGameData()
{
    DoneToLoadGameData.Invoke();
}
