// The golden skins' cache check and the current event's two pictures (the map icon and the event
// screen's item icon), fetched from the addresses the event data gives.
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "game/core/KSystem.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/server/downloads/Downloads.h"
#include "game/events/items/EventIconOnMapController.h"
#include "game/events/EventController.h"

const std::vector<std::string>& GoldenSkins()
{
    static const std::vector<std::string> skins = {"M1911_1",  "AK47_4",        "FlameThrower_5", "Laser_2",
                                                   "M3S90_1", "M249_1",        "McMilanCS5_1",   "MP5_1"};
    return skins;
}

bool IsLoadAllGoldenSkins()
{
    DownloadManager& manager = DownloadManager::Instance();
    for (const std::string& skin : GoldenSkins())
        if (!manager.IsBundleCached(skin))
            return false;
    return true;
}

void DownloadResourceForEvent(KSystem& system, std::string mapIcon, std::string eventItemIcon)
{
    system.StartRoutine(DownloadSprite(std::move(mapIcon), std::move(eventItemIcon)));
}

namespace {

// A whole-texture sprite of a fetched picture (pivot in its middle, a unit a pixel), or nullptr
// (logged) when the bytes are no picture: the shipped one stays.
std::shared_ptr<engine::Sprite> PictureOf(const std::string& bytes, const std::string& address, const char* what)
{
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::Create(what);
    if (!texture->LoadImage(bytes)) {
        engine::Log::Warning("the {} from {} is no readable picture ({} bytes); the shipped one stays", what,
                             engine::AddressForLog(address), bytes.size());
        return nullptr;
    }
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return engine::Sprite::Create(std::move(texture), whole, engine::Vector2(0.5f, 0.5f), 1.0f);
}

} // namespace

engine::Routine DownloadSprite(std::string strEventIconMap, std::string strEventIcon)
{
    engine::HttpClient* http = engine::HttpClient::Current();
    if (!http)
        co_return;
    // Each picture is optional: a failed one is skipped, nothing is tried again.
    engine::HttpHandle map = http->Send(engine::HttpRequest::Get(strEventIconMap));
    co_await engine::WaitFor(map);
    if (!map->isNetworkError() && !map->isHttpError()) {
        EventController::eventMapIconPicture = std::string(map->text());
        if (std::shared_ptr<engine::Sprite> sprite =
                PictureOf(*EventController::eventMapIconPicture, strEventIconMap, "event map icon"))
            if (EventIconOnMapController* icon = EventIconOnMapController::eventIconOnMapController.Get())
                icon->SetSpriteIcon(sprite);
    } else {
        engine::Log::Info("event map icon not fetched: {}", engine::AddressForLog(strEventIconMap));
    }
    engine::HttpHandle item = http->Send(engine::HttpRequest::Get(strEventIcon));
    co_await engine::WaitFor(item);
    if (!item->isNetworkError() && !item->isHttpError()) {
        EventController::iconItemPicture = std::string(item->text());
        if (std::shared_ptr<engine::Sprite> sprite =
                PictureOf(*EventController::iconItemPicture, strEventIcon, "event item icon"))
            if (EventController* screen = EventController::Get())
                screen->SetIconEvent(sprite, sprite->texture());
    } else {
        engine::Log::Info("event item icon not fetched: {}", engine::AddressForLog(strEventIcon));
    }
}
