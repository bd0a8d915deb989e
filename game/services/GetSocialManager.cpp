/*
 * Counts the battle screenshots offered for sharing on one shared object, created at first use.
 */
#include "game/services/GetSocialManager.h"

#include "engine/log/Log.h"

GetSocialManager& GetSocialManager::Instance()
{
    static GetSocialManager manager;
    return manager;
}

void GetSocialManager::TakeScreenshotAndShowReview()
{
    ++screenshotsShown;
    engine::Log::Info("social: battle screenshot offered for sharing");
}
