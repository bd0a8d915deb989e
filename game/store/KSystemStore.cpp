// The central object's question after a store purchase: whether to keep the progress on the game
// server (asked once per device).
#include "game/core/KSystem.h"
#include "game/server/SyncReminder.h"

void KSystem::QuickRemindSyncDataWhenShoppingSuccessful()
{
    AskToKeepProgressOnServer(*this, 5618);
}
