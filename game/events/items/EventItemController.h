#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/events/items/EventData.h"

namespace engine {
class ParticleSystem;
class UIButton;
class UILabel;
class UISlider;
class UISprite;
class UITexture;
} // namespace engine
class EventController;

// One exchange row of the item-collection event: what it pays, the items it needs, the bar of
// the items collected and the exchange button.
class EventItemController : public engine::Component
{
public:
    EventItemController();
    EventItemController(const EventItemController&) = default;

    void UpdateValue(EventController* controller, const EventItemData& row, const std::string& iconSprite);
    // Pays the row once: the button's state is a view, the grant checks the profile itself.
    void BtnChangeClick();

    // Whether the profile allows the exchange: enough items and the reward not taken yet.
    static bool CanExchange(const EventItemData& row);

    engine::Ref<engine::UISprite> iconReward;
    engine::Ref<engine::UILabel> numberReward, numberEventItem, buttonText;
    engine::Ref<engine::UITexture> iconEventItem;
    engine::Ref<engine::UISlider> progressBar;
    engine::Ref<engine::UIButton> buttonChange;
    EventItemData data;
    engine::Ref<EventController> eventController;

private:
    void EnableButton(bool enabled);
};

// The particle shown where an event item drops in battle: it takes the item's picture.
class EventItemDropController : public engine::Component
{
public:
    EventItemDropController() = default;
    EventItemDropController(const EventItemDropController&) = default;

    void Init(const std::string& texture);

    engine::Ref<engine::ParticleSystem> particle;
};
