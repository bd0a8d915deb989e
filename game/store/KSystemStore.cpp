// The central object's question after a store purchase: whether to keep the progress on the game
// server (asked once per device).
#include "game/server/ServerProfileCopy.h"
#include "game/server/SyncReminder.h"

void QuickRemindSyncDataWhenShoppingSuccessful(KSystem& system)
{
    AskToKeepProgressOnServer(system, 5618);
}
