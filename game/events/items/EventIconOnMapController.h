#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/events/items/EventData.h"

namespace engine {
class Sprite;
class UILabel;
class UISprite;
} // namespace engine

// The item-collection event's icon on the world map with the time left to exchange; a tap opens
// the event screen. The definition is kept in the profile (UserData.dataEvent), so the icon comes
// back at the next start while the event is still on.
class EventIconOnMapController : public engine::Component
{
public:
    EventIconOnMapController();
    EventIconOnMapController(const EventIconOnMapController&) = default;

    // The icon's template, put under the map's main menu by the map on its first frame; the map's
    // icon (ControlMap2D.eventIconOnMapController).
    static constexpr const char* kTemplate = "Prefab/UI/Event/EventIconOnMap";
    static inline engine::Ref<EventIconOnMapController> eventIconOnMapController;

    void SetData(const std::string& definition);
    // The event's own map icon, fetched from its data's address, in place of the shipped one.
    void SetSpriteIcon(std::shared_ptr<const engine::Sprite> sprite);
    void EventIconOnClick();
    void OnFirstFrame() override;
    void FrameUpdate() override;

    engine::Ref<engine::UISprite> spriteRenderer;
    engine::Ref<engine::UILabel> text, labTime;
    std::string data;
    std::optional<EventData> eventData;
};
