/*
 * Turns the event's definition text into a map icon with a countdown. SetData, which the first
 * frame calls with the text kept in the profile, stores the text, parses it and shows the icon for
 * an active event, then starts the picture downloads and hands the data to the event screen.
 * FrameUpdate rewrites the time left and ends the event once it runs out. A tap opens the screen
 * only while the event is active.
 */
#include "game/events/items/EventIconOnMapController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/server/downloads/Downloads.h"
#include "game/events/items/EventController.h"
#include "game/server/ServerConfigManager.h"

SP_REGISTER_COMPONENT(EventIconOnMapController, "EventIconOnMapController",
                      engine::Field("spriteRenderer", &EventIconOnMapController::spriteRenderer),
                      engine::Field("text", &EventIconOnMapController::text),
                      engine::Field("labTime", &EventIconOnMapController::labTime));

namespace {

void ShowIcon(engine::UISprite* icon, bool show)
{
    if (icon)
        icon->gameObject()->SetActive(show);
}

} // namespace

EventIconOnMapController::EventIconOnMapController()
{
    RegisterMessage<EventIconOnMapController>("EventIconOnClick", &EventIconOnMapController::EventIconOnClick);
}

void EventIconOnMapController::OnFirstFrame()
{
    ShowIcon(spriteRenderer.Get(), false);
    if (KSystem* system = KSystem::instance(); system && !system->userData.dataEvent.empty())
        SetData(system->userData.dataEvent);
}

void EventIconOnMapController::SetData(const std::string& definition)
{
    data = definition;
    KSystem* system = KSystem::instance();
    // Only a text that differs is stored and raises isGameResourceChanged, so the first-frame call
    // with the profile's own text changes nothing there. It is stored before parsing, so a text
    // that gives an inactive event replaces an earlier active one too.
    if (system && system->userData.dataEvent != definition) {
        system->userData.dataEvent = definition;
        system->isGameResourceChanged = true;
    }
    eventData.emplace(std::optional<std::string>(definition));
    if (!eventData->isActive) {
        ShowIcon(spriteRenderer.Get(), false);
        return;
    }
    ShowIcon(spriteRenderer.Get(), true);
    engine::Log::Info("map: the item-collection event's icon is shown (item {})", eventData->currentIdEventItem);
    if (system)
        DownloadResourceForEvent(*system, eventData->mapIcon, eventData->eventItemIcon);
    if (EventController* screen = EventController::Get())
        screen->SetData(*eventData);
}

void EventIconOnMapController::SetSpriteIcon(std::shared_ptr<const engine::Sprite> sprite)
{
    if (!sprite)
        return;
    if (engine::UISprite* icon = spriteRenderer.Get()) {
        // The sprite goes in first: the pixel-perfect size has to come from the new picture.
        engine::ShowSprite(*icon, sprite);
        icon->MakePixelPerfect();
    }
}

void EventIconOnMapController::EventIconOnClick()
{
    if (!eventData || !eventData->isActive)
        return;
    if (EventController* screen = EventController::Get())
        screen->ShowEvent();
}

void EventIconOnMapController::FrameUpdate()
{
    // The map turns its whole tree on when it shows: the icon stays off without a running event.
    if (!eventData || !eventData->isActive) {
        if (engine::UISprite* icon = spriteRenderer.Get(); icon && icon->gameObject()->activeSelf())
            ShowIcon(icon, false);
        return;
    }
    // Both sides are file times in 100-ns ticks, so 36000000000 left is one hour. Zero still
    // counts as running; -1 ends the event.
    const int64_t left = eventData->endDateExchangingItem - ServerConfigManager::lServerTime();
    if (engine::UILabel* label = labTime.Get())
        label->text(KUtil::TimeToString(left));
    // The event screen has its own eventData, so its flag is cleared along with the icon's. The
    // text in the profile stays, and a later start goes through this check again.
    if (left < 0) {
        eventData->isActive = false;
        if (EventController* screen = EventController::Existing())
            if (screen->eventData)
                screen->eventData->isActive = false;
        ShowIcon(spriteRenderer.Get(), false);
    }
}
