/*
 * Runs the timed offer dialog: it picks one pack of an offer, makes its card, keeps the countdown
 * and closes when the offer is over or bought. ShowMe looks up the offer and builds the card at
 * once if the store is ready; otherwise the content waits at scale zero and FrameUpdate builds it
 * later. The scale of goScale thus tells whether the dialog is in view, and a live tweenscale
 * tells that a close is running. Closing shrinks the content, frees the map and the popup queue,
 * and HideDone removes the cards at the end.
 */
#include "game/offers/DialogPromoPack.h"

#include <algorithm>
#include <any>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/OfferViews.h"
#include "game/offers/Offers.h"
#include "game/offers/PromoPackObject.h"
#include "game/server/ServerConfigManager.h"
#include "platform/store/Store.h"
#include "game/ui/GuiManager.h"
#include "game/ui/PopupController.h"

using DPP = DialogPromoPack;
SP_REGISTER_COMPONENT(DialogPromoPack, "DialogPromoPack", engine::Field("goScale", &DPP::goScale),
                      engine::Field("lblTile1", &DPP::lblTile1), engine::Field("lblTile2", &DPP::lblTile2),
                      engine::Field("lblTile3", &DPP::lblTile3), engine::Field("lblTile4", &DPP::lblTile4),
                      engine::Field("countDownTimeLbl", &DPP::countDownTimeLbl),
                      engine::Field("packsPos", &DPP::packsPos),
                      engine::Field("promostitletween", &DPP::promostitletween),
                      engine::Field("timeendtween", &DPP::timeendtween),
                      engine::Field("btnlatertween", &DPP::btnlatertween),
                      engine::Field("packTemplate", &DPP::packTemplate));
SP_REGISTER_COMPONENT(DialogPromoPackController, "DialogPromoPackController");

namespace {

// Clock ticks are 100 nanoseconds, and offer lifetimes are in seconds: a lifetime of 3600 is
// 36,000,000,000 ticks.
constexpr int64_t kTicksPerSecond = 10'000'000;

// Reads one parameter, giving the fallback when the list is too short or the value is not exactly
// an int32_t.
int32_t IntParam(const GuiParams& params, size_t at, int32_t fallback)
{
    if (at < params.size())
        if (const int32_t* value = std::any_cast<int32_t>(&params[at]))
            return *value;
    return fallback;
}

bool StoreReady()
{
    return platform::Store::Current().IsReady();
}

} // namespace

DialogPromoPack::DialogPromoPack()
{
    RegisterMessage<DialogPromoPack>("BtnLater", &DialogPromoPack::BtnLater);
    // HideDone is called by this name when the shrink started in MyScale ends, so the string must
    // match the one given there.
    RegisterMessage<DialogPromoPack>("HideDone", &DialogPromoPack::HideDone);
}

// Prefers the map remembered at opening and asks the GuiManager only when that reference is empty.
// May return null, so callers test it.
ControlMap2D* DialogPromoPack::Map() const
{
    if (ControlMap2D* map = bigmap.Get())
        return map;
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->bigMap.Get() : nullptr;
}

// The button has no field of its own; it is the object its entrance tween sits on.
engine::GameObject* DialogPromoPack::LaterButton() const
{
    engine::UITweener* tween = btnlatertween.Get();
    return tween ? tween->gameObject() : nullptr;
}

// Fits the layout to a narrow screen by shrinking the cards and titles and moving the later
// button. Other screens are left untouched.
void DialogPromoPack::AutoScale34()
{
    if (!offerviews::NarrowScreen())
        return;
    if (engine::GameObject* packs = packsPos.Get())
        packs->transform()->localScale(engine::Vector3(0.85f, 0.85f, 1.0f));
    if (engine::GameObject* later = LaterButton())
        offerviews::PlaceX(later->transform(), -100.0f);
    for (const auto* line : {&lblTile1, &lblTile2, &lblTile3, &lblTile4})
        if (engine::UILabel* label = line->Get())
            label->transform()->localScale(engine::Vector3(0.8f, 0.8f, 1.0f));
    if (engine::UILabel* countdown = countDownTimeLbl.Get()) {
        countdown->SetDimensions(570, 50);
        // The countdown label has a scale tween of its own, which would end at its old size, so
        // the smaller scale is set as the tween's end.
        if (engine::TweenScale* tween = countdown->gameObject()->GetComponent<engine::TweenScale>())
            tween->to = engine::Vector3(0.8f, 0.8f, 1.0f);
    }
}

void DialogPromoPack::ShowMe(const GuiParams& params)
{
    bigmap = engine::Ref<ControlMap2D>(Map());
    // Without parameters this is type 0 and pack -1. It comes first because the build further down
    // uses the offer it finds.
    SetPackInfo(static_cast<RecommendPackMng::TYPE>(IntParam(params, 0, 0)), IntParam(params, 1, -1));
    // Re-armed for this opening; otherwise CloseSelf would do nothing after the first time it
    // closed the dialog.
    calledClose = false;
    if (engine::GameObject* later = LaterButton())
        later->SetActive(true);
    transform()->localPosition(engine::Vector3::zero());
    // While the store cannot price the cards yet, the dialog stays out of sight: its frame is
    // never drawn without them. It comes in, whole, once they are made.
    const bool priced = StoreReady();
    if (engine::GameObject* content = goScale.Get())
        content->transform()->localScale(priced ? engine::Vector3::one() : engine::Vector3::zero());
    if (isStarted)
        DialogPromoEffect();
    // The map is told that an offer is open and its main menu is put away. HideMe undoes all
    // three.
    if (ControlMap2D* map = Map()) {
        map->isOpenningPromoPack = true;
        map->isOpenningRecommendPack = true;
        offerviews::SetActive(map->mainMenu, false);
    }
    // A store that can price the cards has them made now, in the frame the dialog opens, once the
    // dialog is set up: an offer with nothing left to sell closes it again from here.
    if (priced) {
        // Zero means no build is pending, so FrameUpdate does not make a second card.
        delayInitPackCounter = 0.0f;
        InitPack();
        // InitPack may have begun to close the dialog; the entrance must not play over a running
        // shrink.
        if (!tweenscale.Get())
            DialogPromoEffect();
    }
}

// Finds the offer's config in the set of its type and fills the titles. The config stays null for
// an unknown pack id, which makes FrameUpdate close a dialog that is in view.
void DialogPromoPack::SetPackInfo(RecommendPackMng::TYPE type, int32_t packId)
{
    const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(type);
    configRecommend = set.recommend;
    curPackType = type;
    promosCof = configRecommend ? configRecommend->GetConfigById(packId) : nullptr;
    if (promosCof) {
        currDisplayPackID = packId;
        offerviews::FillTitles(*promosCof, {lblTile1, lblTile2, lblTile3, lblTile4});
        isStarted = true;
        DialogPromoEffect();
    }
    // The latest moment to build the cards if the store stays unready: opened at 20.0 seconds, the
    // dialog waits until 21.5 and then goes ahead without it.
    delayInitPackCounter = engine::Time::time() + 1.5f;
}

// Chooses the pack to sell, makes its card under packsPos and records it as shown. Does nothing
// when the offer has no config.
void DialogPromoPack::InitPack()
{
    promosCof = configRecommend ? configRecommend->GetConfigById(currDisplayPackID) : nullptr;
    if (!promosCof)
        return;
    currDisplayPackIndex = -1;
    KSystem* system = KSystem::instance();
    const std::vector<const RecommendPackRecord*> packs =
        system ? GetPromoRecommend(*system, currDisplayPackID, curPackType) : std::vector<const RecommendPackRecord*>{};
    // Nothing left to sell in this offer, so it asks to close before a card is made.
    if (packs.empty()) {
        HideMe();
        return;
    }
    // A forced index is obeyed once and then reset to -1. Outside the list it gives way to the
    // cheapest pack: with 3 packs, a forced 2 is taken, while 5 or -1 is not.
    int32_t chosen = KSystem::forcePackIndex;
    if (chosen < 0 || chosen >= static_cast<int32_t>(packs.size()))
        chosen = RecommendPackMng::GetPackIndexWithLowestPrice(packs);
    KSystem::forcePackIndex = -1;
    // The cheapest-pack search may also give an index outside the list; the clamp keeps the access
    // below in range.
    chosen = std::clamp(chosen, 0, static_cast<int32_t>(packs.size()) - 1);
    const RecommendPackRecord& row = *packs[static_cast<size_t>(chosen)];
    // The row's own index, not its position in the list, is what the bought check in FrameUpdate
    // uses.
    currDisplayPackIndex = row.index;

    engine::GameObject* parent = packsPos.Get();
    // The card is made only if the parent, the template path and the template are all there. The
    // steps after the card block run either way.
    auto source = packTemplate.path.empty() ? nullptr : engine::Template::Load(packTemplate.path);
    engine::GameObject* card = parent && source ? engine::Instantiate(source, parent->transform()) : nullptr;
    if (card) {
        card->transform()->localPosition(engine::Vector3(0.0f, row.posY, 0.0f));
        card->transform()->localRotation(engine::Quaternion::identity());
        card->transform()->localScale(engine::Vector3::one());
        if (engine::UIBoxCollider* box = card->GetComponent<engine::UIBoxCollider>()) {
            // rfind from position 0 tests for a prefix. The background's name decides the touch
            // area: event_bg takes the row's size, bg1 and names such as bg12 take 300 by 400,
            // others 600 by 400.
            if (row.bgExt.rfind("event_bg", 0) == 0)
                box->size = engine::Vector3(static_cast<float>(row.sizeX), static_cast<float>(row.sizeY), 0.0f);
            else if (row.bgExt.rfind("bg1", 0) == 0)
                box->size = engine::Vector3(300.0f, 400.0f, 0.0f);
            else
                box->size = engine::Vector3(600.0f, 400.0f, 0.0f);
        }
        // Stays 0 unless this is a starter offer with a lifetime and its row gives the timer a
        // colour and a nonzero x and y. With a lifetime of 3600 seconds and an opening 600 seconds
        // ago, 36,000,000,000 - 6,000,000,000 ticks remain, or 3000 seconds.
        int64_t remaining = 0;
        const int64_t life = promosCof->lifeTime(system ? system->userData.curPromoRepeat() : 0);
        if (curPackType == RecommendPackMng::TYPE::STARTER && life >= 1 && !row.timerColor.empty() &&
            row.timerX != 0.0f && row.timerY != 0.0f && system)
            remaining = life * kTicksPerSecond + system->userData.lastTimeOpenPromoPack - engine::Clock::Now().Ticks();
        if (PromoPackObject* object = card->GetComponent<PromoPackObject>())
            object->InitInfo(row, curPackType, remaining, -1);
    }
    const std::string key = RecommendPackMng::GetUniqueID(curPackType, currDisplayPackID, chosen);
    // The list is static and so shared between openings; the search keeps a key from being entered
    // twice.
    auto& blacklist = ControlMap2D::packBlacklist;
    if (std::find(blacklist.begin(), blacklist.end(), key) == blacklist.end())
        blacklist.push_back(key);
}

void DialogPromoPack::DialogPromoEffect()
{
    offerviews::PlayEntrance(promostitletween.Get(), packsPos.Get(), timeendtween.Get(), btnlatertween.Get());
}

void DialogPromoPack::FrameUpdate()
{
    // A positive counter means cards are still to be made. They are made as soon as the store is
    // ready, or at the deadline; clearing the counter first makes it happen once.
    if (delayInitPackCounter > 0.0f && (StoreReady() || engine::Time::time() >= delayInitPackCounter)) {
        delayInitPackCounter = 0.0f;
        InitPack();
        // The dialog held out of sight for its cards comes in now, unless it is being closed.
        engine::GameObject* held = goScale.Get();
        if (held && !tweenscale.Get() && held->transform()->localScale() == engine::Vector3::zero()) {
            held->transform()->localScale(engine::Vector3::one());
            DialogPromoEffect();
        }
    }
    // Content at scale zero is out of sight, either waiting for its cards or closed, so no
    // countdown or close check is made for it.
    engine::GameObject* content = goScale.Get();
    if (!content || content->transform()->localScale() == engine::Vector3::zero())
        return;
    if (!promosCof) {
        CloseSelf();
        return;
    }
    KSystem* system = KSystem::instance();
    const int64_t life = promosCof->lifeTime(system ? system->userData.curPromoRepeat() : 0);
    // An offer with a lifetime counts from the moment it was opened. Those without one are handled
    // at the end.
    if (life >= 1) {
        const int64_t opened = system ? system->userData.lastTimeOpenPromoPack : 0;
        const int64_t remaining = opened + life * kTicksPerSecond - engine::Clock::Now().Ticks();
        if (remaining >= 1) {
            offerviews::SetText(countDownTimeLbl, KUtil::GetString(5106) + " " + KUtil::TimeToString(remaining));
        } else {
            ControlMap2D* map = Map();
            const int32_t curPromo = system ? system->userData.curPromo() : 0;
            // The time is up, and the recommend type decides what follows. TYPE1 with repeats left
            // asks the map for the next promo and leaves the dialog open.
            if (KSystem::recommendSystemType == RecommendSytem::TYPE1 && system &&
                system->userData.curPromoRepeat() < promosCof->repeat) {
                if (map)
                    map->FindNextPromo(false, 0);
            } else if (KSystem::recommendSystemType != RecommendSytem::TYPE2 || curPromo != 0 ||
                       (map && map->nextPromo_Temp != -1)) {
                // Reached by other types, by TYPE1 without repeats, and by TYPE2 when a promo is
                // current or one is already waiting in nextPromo_Temp.
                offerviews::SetText(countDownTimeLbl, "");
                CloseSelf();
                return;
            } else if (map) {
                // Left for TYPE2 with no current promo and none waiting: the map's trigger promo
                // is switched on and the dialog stays.
                map->ActiveTriggerPromo(true);
            }
        }
        // Checked on each frame in view, so buying the displayed pack closes the dialog without a
        // call from the purchase code.
        if (currDisplayPackID >= 0 && system &&
            IsBoughtPackInPromoType(*system, currDisplayPackID, currDisplayPackIndex, curPackType))
            CloseSelf();
        return;
    }
    // Without a lifetime only special offers have an end. The rest show no countdown and stay
    // until something closes them.
    if (curPackType != RecommendPackMng::TYPE::SPECIALOFFERS) {
        offerviews::SetText(countDownTimeLbl, "");
        return;
    }
    // The end of a special offer comes from the server config, so it is the same window whenever
    // the player opened the dialog.
    const int64_t window = ServerConfigManager::GetRemainTicksOfCurrentSpecialOffers();
    if (window >= 1)
        offerviews::SetText(countDownTimeLbl, KUtil::GetString(5106) + " " + KUtil::TimeToString(window));
    else
        CloseSelf();
}

// The dialog's own way to close when its offer has ended. FrameUpdate can ask for it on several
// frames in a row, so calledClose lets it through once per opening. Unlike a plain HideMe it also
// removes the offer's button from the map.
void DialogPromoPack::CloseSelf()
{
    if (calledClose)
        return;
    calledClose = true;
    if (ControlMap2D* map = Map())
        map->HidePromoPackBtn();
    HideMe();
}

void DialogPromoPack::HideMe()
{
    // Content already at zero has nothing to shrink; returning here also keeps the queue from
    // being popped for it.
    engine::GameObject* content = goScale.Get();
    if (!content || content->transform()->localScale() == engine::Vector3::zero())
        return;
    // A close asked again while the shrink runs would give the queue back a second time, and
    // with it the next popup's turn.
    if (tweenscale.Get())
        return;
    transform()->localScale(engine::Vector3::one());
    MyScale(engine::Vector3::one(), engine::Vector3::zero());
    // Taken away at once so it cannot be pressed during the shrink; ShowMe brings it back.
    if (engine::GameObject* later = LaterButton())
        later->SetActive(false);
    // The map is released when the shrink starts, not when it ends.
    if (ControlMap2D* map = Map()) {
        map->isOpenningPromoPack = false;
        map->isOpenningRecommendPack = false;
        offerviews::SetActive(map->mainMenu, true);
    }
    if (PopupController* queue = PopupController::Instance())
        queue->Pop();
}

// Keeps the tween it starts: until HideDone clears it, tweenscale marks the close as running for
// HideMe, ShowMe and FrameUpdate.
void DialogPromoPack::MyScale(const engine::Vector3& from, const engine::Vector3& to)
{
    tweenscale = engine::Ref<engine::TweenScale>(offerviews::Shrink(goScale.Get(), from, to, gameObject(), "HideDone"));
}

void DialogPromoPack::HideDone()
{
    if (engine::TweenScale* tween = tweenscale.Get())
        engine::Component::Destroy(tween);
    // Cleared by hand, so the next opening does not take the finished shrink for one still
    // running.
    tweenscale = {};
    // The cards go only now, so they stay visible while the dialog shrinks, and the next opening
    // starts with an empty packsPos.
    offerviews::DestroyChildren(packsPos.Get());
}

// ---------------------------------------------------------------- controller

DialogPromoPackController* DialogPromoPackController::Get()
{
    // One controller is made on demand and remembered by the GuiManager. Callers get null while
    // there is no GuiManager.
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    if (DialogPromoPackController* controller = gui->dialogPromoPackController.Get())
        return controller;
    engine::GameObject* go = engine::GameObject::Create("DialogPromoPackController");
    engine::DontDestroyOnLoad(go);
    DialogPromoPackController* controller = go->AddComponent<DialogPromoPackController>();
    gui->dialogPromoPackController = engine::Ref<DialogPromoPackController>(controller);
    return controller;
}

engine::GameObject* DialogPromoPackController::Init()
{
    // If the screen cannot be built, dialog stays empty, and Show and Hide then run only their
    // base class part.
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    dialog = engine::Ref<DialogPromoPack>(go->GetComponentInChildren<DialogPromoPack>(true));
    autoDeactiveOnLoadMap = false;
    return GuiController::Init();
}

void DialogPromoPackController::Show(const GuiParams& params)
{
    // The view goes first, so the content's scale is already set, at zero if the store is not
    // ready, when the base class shows the screen.
    if (DialogPromoPack* view = dialog.Get())
        view->ShowMe(params);
    GuiController::Show(params);
}

void DialogPromoPackController::Hide(const GuiParams& params)
{
    // HideMe returns early when a close is already running, so hiding through the controller after
    // the dialog closed itself does not pop the queue twice.
    if (DialogPromoPack* view = dialog.Get())
        view->HideMe();
    GuiController::Hide(params);
}
