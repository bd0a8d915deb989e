/*
 * Draws one exchange row from the profile's item counts and pays its reward. UpdateValue keeps the
 * row and sets the texts, bar and button; BtnChangeClick later works from that kept row but asks
 * the profile again through CanExchange. The shared state is UserData.eventItems, which holds both
 * the collected counts and the received marks under different keys. Payment runs in a fixed order:
 * mark, grant, save, then dialog. The drop particle's component at the end only puts the item's
 * picture on a material.
 */
#include "game/events/items/EventItemController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/events/items/EventController.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/ProfileSave.h"

SP_REGISTER_COMPONENT(EventItemController, "EventItemController",
                      engine::Field("iconReward", &EventItemController::iconReward),
                      engine::Field("numberReward", &EventItemController::numberReward),
                      engine::Field("numberEventItem", &EventItemController::numberEventItem),
                      engine::Field("buttonText", &EventItemController::buttonText),
                      engine::Field("iconEventItem", &EventItemController::iconEventItem),
                      engine::Field("progressBar", &EventItemController::progressBar),
                      engine::Field("buttonChange", &EventItemController::buttonChange));
SP_REGISTER_COMPONENT(EventItemDropController, "EventItemDropController",
                      engine::Field("particle", &EventItemDropController::particle));

namespace {

int32_t Entry(const std::string& key)
{
    // A key that is not in the profile reads as 0, the same as an item never collected or a reward
    // not taken. The lookup uses find, so drawing a row does not add empty entries to the profile.
    const KSystem* system = KSystem::instance();
    if (!system)
        return 0;
    const auto found = system->userData.eventItems.find(key);
    return found == system->userData.eventItems.end() ? 0 : found->second;
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

} // namespace

EventItemController::EventItemController()
{
    RegisterMessage<EventItemController>("BtnChangeClick", &EventItemController::BtnChangeClick);
}

bool EventItemController::CanExchange(const EventItemData& row)
{
    // The mark is compared with exactly 1, the value BtnChangeClick writes.
    if (Entry(row.vitualIDEventItem) == 1)
        return false;
    // At least one item is needed even when the row asks for 0: with 0 collected and 0 needed the
    // exchange is refused, with 1 collected it is allowed. UpdateValue follows the same rule for
    // the button.
    const int32_t have = Entry(row.idEventItem);
    return have > 0 && have >= row.numberEventItem;
}

void EventItemController::EnableButton(bool enabled)
{
    if (engine::UIButton* button = buttonChange.Get()) {
        button->isEnabled(enabled);
        button->SetState(enabled ? engine::UIButtonColor::State::Normal : engine::UIButtonColor::State::Disabled, true);
    }
}

void EventItemController::UpdateValue(EventController* controller, const EventItemData& row,
                                      const std::string& iconSprite)
{
    eventController = engine::Ref<EventController>(controller);
    // The row is copied, so a later tap does not depend on the list the caller passed it from.
    data = row;
    gameObject()->SetActive(true);
    if (engine::UISprite* icon = iconReward.Get()) {
        // A reward kind outside the known ones has no info; the sprite name is then empty, and the
        // icon is resized only when it is valid.
        const std::optional<EventRewardInfo> info = EventRewardInfoOf(row.rewardType);
        icon->spriteName(info ? std::string(info->icon) : std::string());
        if (icon->isValid())
            icon->MakePixelPerfect();
    }
    SetText(numberEventItem, std::to_string(row.numberEventItem));
    SetText(numberReward, std::to_string(row.numberReward));
    const int32_t have = Entry(row.idEventItem);
    engine::UISlider* bar = progressBar.Get();
    engine::UIWidget* foreground = bar ? bar->foregroundWidget.Get() : nullptr;
    // With nothing collected the bar's foreground is hidden and its value is left alone. Otherwise
    // the value is the collected share: 3 of 10 gives 0.3 and a disabled button, 10 of 10 gives
    // 1.0 and an enabled one.
    if (have == 0) {
        if (foreground)
            foreground->gameObject()->SetActive(false);
        EnableButton(false);
    } else {
        if (foreground)
            foreground->gameObject()->SetActive(true);
        // A row that needs nothing is full as soon as one item is there.
        const float value =
            row.numberEventItem > 0 ? static_cast<float>(have) / static_cast<float>(row.numberEventItem) : 1.0f;
        if (bar)
            bar->value(value);
        EnableButton(value >= 1.0f);
    }
    // This must come after the count check, which may just have enabled the button: a received row
    // stays disabled however many items there are.
    if (Entry(row.vitualIDEventItem) == 1) {
        EnableButton(false);
        SetText(buttonText, KUtil::GetString("received", false));
    }
    if (engine::UITexture* texture = iconEventItem.Get()) {
        // iconSprite only tells whether there is a picture to set; the path itself comes from the
        // event screen's shared iconEventTex.
        if (!iconSprite.empty())
            texture->mainTexture.path = EventController::iconEventTex;
        texture->gameObject()->SetActive(EventController::ItemPictured());
    }
}

void EventItemController::BtnChangeClick()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // A second tap, or a row whose count fell short since it was drawn, pays nothing.
    if (!CanExchange(data)) {
        EnableButton(false);
        return;
    }
    // The mark is set before anything is granted, so a further call fails in CanExchange. The
    // collected count is not lowered; the mark alone closes the row.
    system->userData.eventItems[data.vitualIDEventItem] = 1;
    EnableButton(false);
    using TM = TrackingManager;
    const std::optional<EventRewardInfo> info = EventRewardInfoOf(data.rewardType);
    const int32_t amount = data.numberReward;
    if (info) {
        switch (data.rewardType) {
        case eEventReward::PayMoney:
            AddPayMoney(*system, amount);
            TM::LogGA_SourceGold(amount, TM::GAGameLocation::EVENT);
            break;
        case eEventReward::AidKit:
            UpdateAidKit(*system, amount, true);
            break;
        case eEventReward::Grenades:
            UpdateGrenades(*system, amount, true);
            break;
        // The remaining kinds are boosts, told apart only by info->boost. A new reward kind that
        // is not a boost needs its own case above, or it would be granted as one.
        default:
            AddBoostItems(*system, info->boost, amount, true);
            break;
        }
        // Gold was already reported as a source in its own case; everything else is reported as an
        // item bought at price 0.
        if (data.rewardType != eEventReward::PayMoney)
            TM::LogGA_BuyItem(TM::GAVirtualCurrency::OTHER, 0, std::string(info->itemName), amount,
                              TM::GAGameLocation::EVENT);
    } else {
        engine::Log::Warning("item-collection event: reward kind {} pays nothing",
                             static_cast<int32_t>(data.rewardType));
    }
    // The flag and the save come after the grant, so the received mark and the reward go into the
    // same save.
    system->isGameResourceChanged = true;
    SaveGame(*system);
    if (EventController* controller = eventController.Get())
        if (EventDialog* dialog = controller->eventDialog.Get())
            dialog->Show(info ? std::string(info->icon) : std::string(), info ? std::to_string(amount) : std::string());
    SetText(buttonText, KUtil::GetString("received", false));
}

void EventItemDropController::Init(const std::string& texture)
{
    // Without a particle set, the renderer is looked up on this component's own object.
    engine::ParticleSystem* system = particle.Get();
    engine::GameObject* host = system ? system->gameObject() : gameObject();
    if (engine::Renderer* renderer = host->GetComponent<engine::Renderer>())
        if (engine::Material* material = renderer->material())
            material->mainTexture(texture);
}
