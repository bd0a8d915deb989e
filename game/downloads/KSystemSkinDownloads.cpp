// The golden skins' cache check and the current event's two pictures (the map icon and the event
// screen's item icon), fetched from the addresses the event data gives.
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/routine/Routine.h"
#include "game/core/KSystem.h"
#include "game/downloads/DownloadManager.h"
#include "game/events/EventController.h"

const std::vector<std::string>& KSystem::GoldenSkins()
{
    static const std::vector<std::string> skins = {"M1911_1",  "AK47_4",        "FlameThrower_5", "Laser_2",
                                                   "M3S90_1", "M249_1",        "McMilanCS5_1",   "MP5_1"};
    return skins;
}

bool KSystem::IsLoadAllGoldenSkins()
{
    DownloadManager& manager = DownloadManager::Instance();
    for (const std::string& skin : GoldenSkins())
        if (!manager.IsBundleCached(skin))
            return false;
    return true;
}

void KSystem::DownloadResourceForEvent(std::string mapIcon, std::string eventItemIcon)
{
    StartRoutine(DownloadSprite(std::move(mapIcon), std::move(eventItemIcon)));
}

engine::Routine KSystem::DownloadSprite(std::string strEventIconMap, std::string strEventIcon)
{
    engine::HttpClient* http = engine::HttpClient::Current();
    if (!http)
        co_return;
    // Each picture is optional: a failed one is skipped, nothing is tried again.
    engine::HttpHandle map = http->Send(engine::HttpRequest::Get(strEventIconMap));
    co_await engine::WaitFor(map);
    if (!map->isNetworkError() && !map->isHttpError())
        EventController::eventMapIconPicture = std::string(map->text());
    else
        engine::Log::Info("event map icon not fetched: {}", engine::AddressForLog(strEventIconMap));
    engine::HttpHandle item = http->Send(engine::HttpRequest::Get(strEventIcon));
    co_await engine::WaitFor(item);
    if (!item->isNetworkError() && !item->isHttpError())
        EventController::iconItemPicture = std::string(item->text());
    else
        engine::Log::Info("event item icon not fetched: {}", engine::AddressForLog(strEventIcon));
}
