/*
 * Runs the item-collection event's screen and reward dialog, and rolls the battle's item drops.
 * SetData comes first: until it has supplied an active event, drops fail, the countdown is not
 * updated and ShowEvent only hides the dialog. The item counts live in the profile's eventItems,
 * where DropEventItem adds to them and ShowEvent reads them. ShowEvent gathers the rows once and
 * UpdateRequireList fills them; SetIconEvent repeats that filling when a fetched picture arrives.
 * ShowEvent and HideEvent form a pair around the map's sub-state and the ad.
 */
#include "game/events/items/EventController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/events/items/EventItemController.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(EventDialog, "EventDialog", engine::Field("sprite", &EventDialog::sprite),
                      engine::Field("number", &EventDialog::number),
                      engine::Field("tweenScale", &EventDialog::tweenScale));
SP_REGISTER_COMPONENT(EventController, "EventController", engine::Field("iconItem", &EventController::iconItem),
                      engine::Field("numberItemsCollected", &EventController::numberItemsCollected),
                      engine::Field("numberEventItemCollected", &EventController::numberEventItemCollected),
                      engine::Field("eventDialog", &EventController::eventDialog),
                      engine::Field("dropItemIn", &EventController::dropItemIn));

namespace {

void Scale(engine::TweenScale* tween, engine::GameObject* go, const engine::Vector3& from, const engine::Vector3& to,
           float duration)
{
    // Without a tween the end scale is set at once, so the dialog still appears and disappears.
    if (!tween) {
        go->transform()->localScale(to);
        return;
    }
    // The ends are set before ResetToBeginning so that the replay starts from the new `from`.
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->ResetToBeginning();
    tween->PlayForward();
}

} // namespace

// ---------------------------------------------------------------- reward dialog

EventDialog::EventDialog()
{
    RegisterMessage<EventDialog>("BtnExit", &EventDialog::BtnExit);
    RegisterMessage<EventDialog>("FinishMove", &EventDialog::FinishMove);
}

void EventDialog::Show(const std::string& spriteName, const std::string& text)
{
    if (engine::UISprite* s = sprite.Get()) {
        s->spriteName(spriteName);
        if (s->isValid())
            s->MakePixelPerfect();
    }
    if (engine::UILabel* label = number.Get())
        label->text(text);
    gameObject()->SetActive(true);
    // Set before the tween starts: if the shrinking of an earlier Hide is still running, a finish
    // call now finds the dialog active and leaves it on.
    isActive = true;
    Scale(Tween(), gameObject(), engine::Vector3::zero(), engine::Vector3::one(), 0.3f);
}

void EventDialog::Hide()
{
    // A dialog not showing stays out of sight: the screen hides it each time it opens, and it
    // would flash up empty over the rows, holding their taps while it shrank away.
    if (!isActive) {
        gameObject()->transform()->localScale(engine::Vector3::zero());
        gameObject()->SetActive(false);
        return;
    }
    isActive = false;
    engine::TweenScale* tween = Tween();
    Scale(tween, gameObject(), engine::Vector3::one(), engine::Vector3::zero(), 0.3f);
    // No finish callback comes without a tween, and an object inactive in the hierarchy would not
    // run one, so the last step is made here.
    if (!tween || !gameObject()->activeInHierarchy())
        FinishMove();
}

engine::TweenScale* EventDialog::Tween()
{
    engine::TweenScale* tween = tweenScale.Get();
    if (tween) {
        // The callback holds a Ref instead of this, so that a dialog destroyed during the tween is
        // found missing rather than called. The same callback serves growing and shrinking;
        // FinishMove tells them apart by isActive.
        engine::Ref<EventDialog> self(this);
        tween->SetOnFinished([self] {
            if (EventDialog* dialog = self.Get())
                dialog->FinishMove();
        });
    }
    return tween;
}

void EventDialog::FinishMove()
{
    if (!isActive)
        gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- the screen

EventController::EventController()
{
    RegisterMessage<EventController>("HideEvent", &EventController::HideEvent);
    RegisterMessage<EventController>("ShowEvent", &EventController::ShowEvent);
}

EventController* EventController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->lazyScreen<EventController>(LazyScreen::eventController) : nullptr;
}

EventController* EventController::Existing()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui || !gui->IsLazyScreenBuilt(LazyScreen::eventController))
        return nullptr;
    return gui->lazyScreen<EventController>(LazyScreen::eventController);
}

void EventController::SetData(EventData data)
{
    eventData = std::move(data);
}

bool EventController::DropEventItem()
{
    if (!isActive())
        return false;
    // Drops can end while the event is still active, since isActive follows the exchange end date;
    // the screen then stays available while no more items drop.
    if (eventData->endDateItemDropping < ServerConfigManager::lServerTime())
        return false;
    // The rate is a percentage: at 25 a draw of 10 gives an item and a draw of 40 does not.
    const float draw = engine::Random::Range(0.0f, 100.0f);
    if (draw > eventData->droppingRate)
        return false;
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    system->userData.eventItems[eventData->currentIdEventItem] += 1;
    system->isGameResourceChanged = true;
    return true;
}

void EventController::ShowEvent()
{
    if (!isActive()) {
        if (EventDialog* dialog = eventDialog.Get())
            dialog->Hide();
        return;
    }
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Only a map without a sub-state enters the event state; another sub-state stays as it is, and
    // HideEvent then leaves it alone too.
    if (system->subMapState() == SubMapState::MAP_STATE_NONE) {
        system->subMapState(SubMapState::MAP_STATE_EVENT);
        system->CheckForHidingAd();
    }
    std::map<std::string, int32_t>& items = system->userData.eventItems;
    const std::string& key = eventData->currentIdEventItem;
    // A non-zero numberEventItemCollected replaces the profile's count before it is shown; 0 keeps
    // the count.
    if (numberEventItemCollected != 0)
        items[key] = numberEventItemCollected;
    if (const auto found = items.find(key); found != items.end()) {
        if (engine::UILabel* label = numberItemsCollected.Get())
            label->text(std::to_string(found->second));
    } else {
        if (engine::UILabel* label = numberItemsCollected.Get())
            label->text("0");
        // First opening for this item: its count is created together with one counter per exchange
        // row. For item "X" with two rows these are "X", "XA" and "XB", the letters EventData uses
        // for each row's received key.
        items[key] = 0;
        for (size_t i = 0; i < eventData->requireList.size(); ++i)
            items[key + static_cast<char>('A' + static_cast<int>(i % 26))] = 0;
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    // Rows are gathered once, inactive ones included, because the loop below switches them off and
    // a search for active rows alone would miss them.
    if (listEventItems.empty())
        for (EventItemController* row : gameObject()->GetComponentsInChildren<EventItemController>(true))
            listEventItems.emplace_back(row);
    for (const engine::Ref<EventItemController>& row : listEventItems)
        if (EventItemController* r = row.Get())
            r->gameObject()->SetActive(false);
    UpdateRequireList();
    if (EventDialog* dialog = eventDialog.Get())
        dialog->Hide();
}

bool EventController::ItemPictured()
{
    static constexpr std::string_view kPng[] = {".png"};
    // A fetched picture lives while it is held; anything else is a shipped picture.
    if (engine::Texture2D::IsRuntimePath(iconEventTex))
        return engine::Texture2D::Find(iconEventTex) != nullptr;
    return !iconEventTex.empty() && engine::Resources::Exists(iconEventTex, kPng);
}

void EventController::UpdateRequireList()
{
    // The item's picture comes from the content server: until it is there its places stay empty
    // rather than blank squares.
    if (engine::UITexture* icon = iconItem.Get())
        icon->gameObject()->SetActive(ItemPictured());
    // SetIconEvent can come before SetData; the icon is then handled but there are no requirements
    // to show.
    if (!eventData)
        return;
    // Bounded by both lists: five requirements with three rows fill three, and before the first
    // ShowEvent gathers rows nothing is filled.
    const size_t rows = std::min(eventData->requireList.size(), listEventItems.size());
    for (size_t i = 0; i < rows; ++i)
        if (EventItemController* row = listEventItems[i].Get())
            row->UpdateValue(this, eventData->requireList[i], iconEventSprite);
}

void EventController::SetIconEvent(std::shared_ptr<const engine::Sprite> sprite,
                                   std::shared_ptr<engine::Texture2D> texture)
{
    if (!texture || texture->width() <= 0)
        return;
    // The statics take hold of the texture before its path is published in iconEventTex, since a
    // fetched picture lives only while it is held. UpdateRequireList comes last so that it tests
    // the new path.
    iconItemSprite = std::move(sprite);
    iconItemTexture = std::move(texture);
    iconEventTex = iconItemTexture->path();
    if (engine::UITexture* icon = iconItem.Get()) {
        icon->mainTexture.path = iconEventTex;
        icon->textureWidth = iconItemTexture->width();
        icon->textureHeight = iconItemTexture->height();
    }
    UpdateRequireList();
}

void EventController::HideEvent()
{
    // The state is given back only if the one ShowEvent set is still in place; the screen itself
    // is hidden in either case.
    if (KSystem* system = KSystem::instance(); system && system->subMapState() == SubMapState::MAP_STATE_EVENT) {
        system->subMapState(SubMapState::MAP_STATE_NONE);
        system->CheckForShowingAd();
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
}

void EventController::FrameUpdate()
{
    if (!isActive())
        return;
    if (engine::UILabel* label = dropItemIn.Get())
        label->text(KUtil::TimeToString(eventData->endDateItemDropping - ServerConfigManager::lServerTime()));
}
