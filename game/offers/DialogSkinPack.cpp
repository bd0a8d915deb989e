/*
 * Runs a reusable panel of event skin packs from activation to close. Activate fills the titles
 * and either builds the cards at once or leaves a deadline that FrameUpdate watches. HideMe starts
 * a shrink of the content, and the shrink's end message, HideDone, clears the cards and switches
 * the object off, so the next activation starts from the same state. tweenscale links these steps:
 * while it is set a close is running, and further close requests are ignored.
 */
#include "game/offers/DialogSkinPack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/OfferViews.h"
#include "game/offers/PromoPackObject.h"
#include "game/quests/DialogLoginReward.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/BackHWMine.h"
#include "game/ui/GuiManager.h"
#include "platform/store/Store.h"

SP_REGISTER_COMPONENT(DialogSkinPack, "DialogSkinPack", engine::Field("goScale", &DialogSkinPack::goScale),
                      engine::Field("lblTile1", &DialogSkinPack::lblTile1),
                      engine::Field("lblTile2", &DialogSkinPack::lblTile2),
                      engine::Field("lblTile3", &DialogSkinPack::lblTile3),
                      engine::Field("lblTile4", &DialogSkinPack::lblTile4),
                      engine::Field("countDownTimeLbl", &DialogSkinPack::countDownTimeLbl),
                      engine::Field("packsPos", &DialogSkinPack::packsPos),
                      engine::Field("promostitletween", &DialogSkinPack::promostitletween),
                      engine::Field("timeendtween", &DialogSkinPack::timeendtween),
                      engine::Field("btnlatertween", &DialogSkinPack::btnlatertween),
                      engine::Field("packTemplate", &DialogSkinPack::packTemplate));

namespace {

ConfigRecommend* OfferTable(bool sale)
{
    ConfigManager& c = ConfigManager::instance();
    return sale ? c.configRecommend_EventSkinSaleOff() : c.configRecommend_EventSkin();
}

ConfigRecommendPack* PackTable(bool sale)
{
    ConfigManager& c = ConfigManager::instance();
    return sale ? c.configRecommendPack_EventSkinSaleOff() : c.configRecommendPack_EventSkin();
}

ControlMap2D* Map()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->bigMap.Get() : nullptr;
}

} // namespace

DialogSkinPack::DialogSkinPack()
{
    RegisterMessage<DialogSkinPack>("BtnLater", &DialogSkinPack::BtnLater);
    // MyScale hands this name to the shrink as text, so the two strings must stay equal or the
    // close would not finish.
    RegisterMessage<DialogSkinPack>("HideDone", &DialogSkinPack::HideDone);
    RegisterMessage<DialogSkinPack>("Init", &DialogSkinPack::Init);
    RegisterMessage<DialogSkinPack>("AutoScale34", &DialogSkinPack::AutoScale34);
}

void DialogSkinPack::AutoScale34()
{
    if (!offerviews::NarrowScreen())
        return;
    if (engine::GameObject* packs = packsPos.Get())
        packs->transform()->localScale(engine::Vector3(0.85f, 0.85f, 1.0f));
    if (engine::UITweener* later = btnlatertween.Get())
        offerviews::PlaceX(later, -100.0f);
    for (const auto* line : {&lblTile1, &lblTile2, &lblTile3, &lblTile4})
        if (engine::UILabel* label = line->Get())
            label->transform()->localScale(engine::Vector3(0.8f, 0.8f, 1.0f));
    if (engine::UILabel* countdown = countDownTimeLbl.Get()) {
        countdown->SetDimensions(570, 50);
        // The countdown has its own scale tween, so the smaller size goes in as the tween's end
        // value; a scale set on the label would be overwritten when the tween plays.
        if (engine::TweenScale* tween = countdown->gameObject()->GetComponent<engine::TweenScale>())
            tween->to = engine::Vector3(0.8f, 0.8f, 1.0f);
    }
}

void DialogSkinPack::Activate()
{
    // A close whose shrink could not play (the login-reward dialog closed around it) ends here.
    if (engine::TweenScale* leftover = tweenscale.Get()) {
        // Disabled as well as destroyed, so it cannot go on changing the scale that is set back to
        // one below.
        leftover->enabled(false);
        engine::Component::Destroy(leftover);
        offerviews::DestroyChildren(packsPos.Get());
    }
    tweenscale = {};
    if (engine::GameObject* content = goScale.Get())
        content->transform()->localScale(engine::Vector3::one());
    // The titles always come from offer 1, whichever offer's packs are shown.
    const ConfigRecommend* offers = OfferTable(ServerConfigManager::isSpecEventSkinPackSaleOff());
    // A missing table or offer leaves promosCof null and the title labels untouched; the cards are
    // still built.
    promosCof = offers ? offers->GetConfigById(1) : nullptr;
    curPackType = RecommendPackMng::TYPE::EVENT_SKIN;
    if (promosCof)
        offerviews::FillTitles(*promosCof, {lblTile1, lblTile2, lblTile3, lblTile4});
    // From here on ShowMe replays the entrance itself; before the first activation it leaves that
    // to this method.
    isStarted = true;
    bigmap = engine::Ref<ControlMap2D>(Map());
    // A store that can price the cards has them made at once, so that the dialog's first frame
    // shows them; otherwise the dialog stays out of sight until they are made.
    delayInitPackCounter = engine::Time::time() + 1.5f;
    if (platform::Store::Current().IsReady()) {
        delayInitPackCounter = 0.0f;
        InitAllPacks(PackId());
    } else if (engine::GameObject* content = goScale.Get()) {
        // Zero scale is also the mark FrameUpdate looks for when it decides whether the content
        // still has to be revealed.
        content->transform()->localScale(engine::Vector3::zero());
    }
    DialogPromoEffect();
    if (!activatedOnce_) {
        activatedOnce_ = true;
        offerviews::SetText(countDownTimeLbl, "");
    }
}

// Builds delayed cards as soon as the store is ready or the deadline passes, whichever is first.
// Activated at time 20.0 with no store, the deadline is 21.5: a store ready at 20.4 gets the cards
// made then, and without one they are made at 21.5 all the same.
void DialogSkinPack::FrameUpdate()
{
    if (delayInitPackCounter > 0.0f &&
        (platform::Store::Current().IsReady() || engine::Time::time() >= delayInitPackCounter)) {
        delayInitPackCounter = 0.0f;
        InitAllPacks(PackId());
        engine::GameObject* content = goScale.Get();
        // Reveals only content that Activate hid. If ShowMe has already restored the scale the
        // entrance is not played again, and during a close the tween is set, so the shrink is not
        // undone.
        if (content && !tweenscale.Get() && content->transform()->localScale() == engine::Vector3::zero()) {
            content->transform()->localScale(engine::Vector3::one());
            DialogPromoEffect();
        }
    }
}

// packId is used as the type by which rows are looked up. A negative id, a missing table or no
// matching rows returns before any card is cleared, so the cards already shown stay.
void DialogSkinPack::InitAllPacks(int32_t packId)
{
    const bool sale = ServerConfigManager::isSpecEventSkinPackSaleOff();
    std::vector<const RecommendPackRecord*> rows;
    if (packId >= 0) {
        if (const ConfigRecommendPack* packs = PackTable(sale))
            rows = packs->GetListConfigByType(packId);
        curPackType = RecommendPackMng::TYPE::EVENT_SKIN;
    }
    engine::GameObject* holder = packsPos.Get();
    if (rows.empty() || !holder)
        return;
    // A rebuild (a sale window that ran out) replaces the cards it made before.
    offerviews::DestroyChildren(holder);
    const auto model = packTemplate.Get();
    if (!model)
        return;
    // Read once before the loop, so that all cards of one build start from the same remaining
    // time; 0 stands for no sale window.
    const int64_t window = sale ? ServerConfigManager::GetRemainTicksOfCurrentEventSkinPackOffers() : 0;
    for (const RecommendPackRecord* row : rows) {
        if (!row)
            continue;
        engine::GameObject* card = engine::Instantiate(model, holder->transform());
        PromoPackObject* object = card ? card->GetComponent<PromoPackObject>() : nullptr;
        if (!object)
            continue;
        card->transform()->localPosition(engine::Vector3(0.0f, static_cast<float>(row->posY), 0.0f));
        card->transform()->localRotation(engine::Quaternion::identity());
        card->transform()->localScale(engine::Vector3::one());
        // The sale's struck-through price is the full-price product two places earlier in the
        // catalogue, never a place before its start.
        const int32_t fakePrice = sale && row->purchaseId >= 2 ? row->purchaseId - 2 : -1;
        // For a sale row purchaseId 7 gives 5 and 2 gives 0; 1 gives -1, as does every row outside
        // a sale.
        object->InitInfo(*row, RecommendPackMng::TYPE::EVENT_SKIN, window, fakePrice);
    }
}

void DialogSkinPack::DialogPromoEffect()
{
    offerviews::PlayEntrance(promostitletween.Get(), packsPos.Get(), timeendtween.Get(), btnlatertween.Get());
}

// The counterpart of HideMe: it switches the BackHWMine object on and the map's main menu off, and
// HideMe reverses both. It builds no cards; those come from Activate or FrameUpdate.
void DialogSkinPack::ShowMe(const GuiParams& params)
{
    (void)params;
    calledClose = false;
    if (!backHWMine)
        backHWMine = engine::Ref<BackHWMine>(gameObject()->GetComponentInChildren<BackHWMine>(true));
    if (BackHWMine* back = backHWMine.Get())
        back->gameObject()->SetActiveRecursively(true);
    transform()->localPosition(engine::Vector3::zero());
    if (engine::GameObject* content = goScale.Get())
        content->transform()->localScale(engine::Vector3::one());
    if (isStarted)
        DialogPromoEffect();
    if (ControlMap2D* map = Map())
        offerviews::SetActive(map->mainMenu, false);
}

void DialogSkinPack::HideMe()
{
    // A close asked again while the shrink runs would close the login-reward dialog twice.
    if (tweenscale.Get())
        return;
    transform()->localScale(engine::Vector3::one());
    MyScale(engine::Vector3::one(), engine::Vector3::zero());
    if (!backHWMine)
        backHWMine = engine::Ref<BackHWMine>(gameObject()->GetComponentInChildren<BackHWMine>(true));
    if (BackHWMine* back = backHWMine.Get())
        back->gameObject()->SetActiveRecursively(false);
    if (ControlMap2D* map = Map())
        offerviews::SetActive(map->mainMenu, true);
    GuiManager* gui = GuiManager::Existing();
    DialogLoginRewardController* controller = gui ? gui->dialogLoginRewardController.Get() : nullptr;
    DialogLoginReward* dialog = controller ? controller->dialog.Get() : nullptr;
    // When the manager holds no such controller or dialog, the login-reward dialog is looked for
    // among this panel's parents.
    if (!dialog)
        dialog = gameObject()->GetComponentInParent<DialogLoginReward>(true);
    if (dialog)
        dialog->HideMe();
}

void DialogSkinPack::MyScale(const engine::Vector3& from, const engine::Vector3& to)
{
    tweenscale = engine::Ref<engine::TweenScale>(offerviews::Shrink(goScale.Get(), from, to, gameObject(), "HideDone"));
    // With no tween there is no end message, so the close is finished directly.
    if (!tweenscale)
        HideDone();
}

void DialogSkinPack::HideDone()
{
    if (engine::TweenScale* tween = tweenscale.Get())
        engine::Component::Destroy(tween);
    // Clearing the reference lets HideMe accept a new close and lets FrameUpdate reveal hidden
    // content again.
    tweenscale = {};
    // The panel stays in the login-reward dialog for the event's next day: its cards go and it
    // is switched off, its content scale restored for the next activation.
    offerviews::DestroyChildren(packsPos.Get());
    if (engine::GameObject* content = goScale.Get())
        content->transform()->localScale(engine::Vector3::one());
    gameObject()->SetActive(false);
}
