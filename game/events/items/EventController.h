#pragma once

// The item-collection event's screen: the collected count, the exchange rows and the reward
// dialog; it also owns the battle's drop roll of the event item.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/events/items/EventData.h"

namespace engine {
class Sprite;
class Texture2D;
class UILabel;
class UISprite;
class UITexture;
class TweenScale;
} // namespace engine
class EventItemController;

// The small dialog that shows a received reward.
class EventDialog : public engine::Component
{
public:
    EventDialog();
    EventDialog(const EventDialog&) = default;

    void Show(const std::string& spriteName, const std::string& text);
    void Hide();
    void BtnExit() { Hide(); }
    void FinishMove();

    engine::Ref<engine::UISprite> sprite;
    engine::Ref<engine::UILabel> number;
    engine::Ref<engine::TweenScale> tweenScale;
    bool isActive = false;

private:
    engine::TweenScale* Tween();
};

class EventController : public engine::Component
{
public:
    EventController();
    EventController(const EventController&) = default;

    // The screen, built by the screen manager on first use; nullptr without one.
    static EventController* Get();
    // The screen when it is built already (the battle asks without building it).
    static EventController* Existing();

    void SetData(EventData data);
    bool isActive() const { return eventData && eventData->isActive; }
    // A killed zombie's roll: an item counted under currentIdEventItem, or false.
    bool DropEventItem();
    void ShowEvent();
    void UpdateRequireList();
    // Whether the event item's picture is there to draw (fetched, or shipped).
    static bool ItemPictured();
    // The event item's picture fetched for this event: the screen's icon and the exchange rows'
    // icons show the texture, which is kept for every later reader of iconEventTex.
    void SetIconEvent(std::shared_ptr<const engine::Sprite> sprite, std::shared_ptr<engine::Texture2D> texture);
    void HideEvent();
    void FrameUpdate() override;

    std::vector<engine::Ref<EventItemController>> listEventItems;
    engine::Ref<engine::UITexture> iconItem;
    engine::Ref<engine::UILabel> numberItemsCollected;
    std::optional<EventData> eventData;
    int32_t numberEventItemCollected = 0;
    // The event item's pictures: one copy for every reader, the battle's drop effect and the
    // results' rows among them, whether or not the screen was built.
    static inline std::string iconEventSprite = "EventToken";
    static inline std::string iconEventTex = "DataEvents/EventToken";
    // The event pictures fetched from the addresses of the event data (their bytes): the world
    // map's event icon and the screen's item icon.
    static inline std::optional<std::string> eventMapIconPicture;
    static inline std::optional<std::string> iconItemPicture;
    // The fetched item picture made into a texture and sprite (kept alive while iconEventTex names it).
    static inline std::shared_ptr<engine::Texture2D> iconItemTexture;
    static inline std::shared_ptr<const engine::Sprite> iconItemSprite;
    engine::Ref<EventDialog> eventDialog;
    engine::Ref<engine::UILabel> dropItemIn;
};
