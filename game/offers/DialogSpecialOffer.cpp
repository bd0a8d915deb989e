/*
 * Drives two forms of a time-limited offer dialog through one shared base. OnFirstFrame picks the
 * offer and fills the titles, FrameUpdate builds the cards and watches the server's remaining
 * time, and a close passes through HideMe, MyScale and HideDone. The subclasses supply the flag,
 * the offer counter, the clock and the controller as accessors to state kept in
 * ServerConfigManager, KSystem and GuiManager, so this state outlives each dialog. The controllers
 * persist, build the screen in Init and forward Show and Hide to it.
 */
#include "game/offers/DialogSpecialOffer.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/OfferViews.h"
#include "game/offers/PromoPackObject.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/BackHWMine.h"
#include "game/ui/GuiManager.h"
#include "game/ui/PopupController.h"
#include "platform/store/Store.h"

// One list serves both registrations, so a field added here reaches both forms. Members set at run
// time, such as tweenscale and backHWMine, are not in it.
#define SP_SPECIAL_OFFER_FIELDS(T)                                                                                     \
    engine::Field("goScale", &T::goScale), engine::Field("lblTile1", &T::lblTile1),                                  \
        engine::Field("lblTile2", &T::lblTile2), engine::Field("lblTile3", &T::lblTile3),                            \
        engine::Field("lblTile4", &T::lblTile4), engine::Field("countDownTimeLbl", &T::countDownTimeLbl),            \
        engine::Field("packsPos", &T::packsPos), engine::Field("promostitletween", &T::promostitletween),            \
        engine::Field("timeendtween", &T::timeendtween), engine::Field("btnlatertween", &T::btnlatertween),          \
        engine::Field("packTemplate", &T::packTemplate)
SP_REGISTER_COMPONENT(DialogSpecialOffer, "DialogSpecialOffer", SP_SPECIAL_OFFER_FIELDS(DialogSpecialOffer));
SP_REGISTER_COMPONENT(DialogSpecialOfferForm2, "DialogSpecialOfferForm2",
                      SP_SPECIAL_OFFER_FIELDS(DialogSpecialOfferForm2));
SP_REGISTER_COMPONENT(DialogSpecialOfferController, "DialogSpecialOfferController");
SP_REGISTER_COMPONENT(DialogSpecialOfferForm2Controller, "DialogSpecialOfferForm2Controller");

namespace {

ControlMap2D* MapNow()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->bigMap.Get() : nullptr;
}

// Returns a reference so that callers can read and change a form's counter in place. Without a
// KSystem it refers to a static that starts at -1, which spares the callers a null test; values
// written there do not reach KSystem.
int32_t& Offer(int32_t KSystem::*slot)
{
    static int32_t none = -1;
    KSystem* system = KSystem::instance();
    return system ? system->*slot : none;
}

} // namespace

DialogSpecialOfferBase::DialogSpecialOfferBase()
{
    RegisterMessage<DialogSpecialOfferBase>("BtnLater", &DialogSpecialOfferBase::BtnLater);
    // MyScale passes this same name as text to the shrink; if the two differed, HideDone would not
    // run after the tween.
    RegisterMessage<DialogSpecialOfferBase>("HideDone", &DialogSpecialOfferBase::HideDone);
}

void DialogSpecialOfferBase::AutoScale34()
{
    if (!offerviews::NarrowScreen())
        return;
    if (engine::GameObject* packs = packsPos.Get())
        packs->transform()->localScale(engine::Vector3(0.85f, 0.85f, 1.0f));
    if (engine::UITweener* later = btnlatertween.Get())
        offerviews::PlaceX(later->transform(), -100.0f);
    for (const auto* line : {&lblTile1, &lblTile2, &lblTile3, &lblTile4})
        if (engine::UILabel* label = line->Get())
            label->transform()->localScale(engine::Vector3(0.8f, 0.8f, 1.0f));
    if (engine::UILabel* countdown = countDownTimeLbl.Get()) {
        countdown->SetDimensions(570, 50);
        if (engine::TweenScale* tween = countdown->gameObject()->GetComponent<engine::TweenScale>())
            tween->to = engine::Vector3(0.8f, 0.8f, 1.0f);
    }
}

void DialogSpecialOfferBase::ShowMe(const GuiParams&)
{
    calledClose = false;
    if (!lookedUpBack_) {
        lookedUpBack_ = true;
        if (BackHWMine* back = gameObject()->GetComponentInChildren<BackHWMine>(true))
            backHWMine = engine::Ref<engine::GameObject>(back->gameObject());
    }
    offerviews::SetActive(backHWMine, true);
    transform()->localPosition(engine::Vector3::zero());
    if (engine::GameObject* content = goScale.Get())
        content->transform()->localScale(engine::Vector3::one());
    // While this is false, OnFirstFrame still has to fill the titles and plays the entrance
    // itself.
    if (isStarted)
        DialogPromoEffect();
    if (ControlMap2D* map = MapNow())
        offerviews::SetActive(map->mainMenu, false);
}

// Prepares the titles and the card deadline. When the form is not announced or its counter is past
// the offers it can fill, it returns with isStarted false and the deadline at -1, so FrameUpdate
// builds no cards but still runs the countdown and the close.
void DialogSpecialOfferBase::OnFirstFrame()
{
    if (!Announced())
        return;
    int32_t& current = CurrentOffer();
    if (FillsNothingAbove(current))
        return;
    // current is a reference, so this writes the first offer back to the counter: -1 becomes 0,
    // offer 0 is shown, and the close leaves 1 for the next dialog.
    if (current == -1)
        current = 0;
    const ConfigRecommend* offers = RecommendPackMng::GetConfigRecommendSet(Family()).recommend;
    promosCof = offers ? offers->GetConfigById(current) : nullptr;
    if (promosCof)
        offerviews::FillTitles(*promosCof, {lblTile1, lblTile2, lblTile3, lblTile4});
    isStarted = true;
    bigmap = engine::Ref<ControlMap2D>(MapNow());
    DialogPromoEffect();
    delayInitPackCounter = engine::Time::time() + 1.5f;
}

// Makes a card for each row of the offer, placed by the row's own posX and posY. Without a table,
// holder or template it makes none, but the countdown label is still laid out.
void DialogSpecialOfferBase::InitAllPacks(int32_t offerId)
{
    const ConfigRecommendPack* packs = RecommendPackMng::GetConfigRecommendSet(Family()).pack;
    engine::GameObject* parent = packsPos.Get();
    auto source = packTemplate.path.empty() ? nullptr : engine::Template::Load(packTemplate.path);
    if (packs && parent && source) {
        for (const RecommendPackRecord* row : packs->GetListConfigByType(offerId)) {
            engine::GameObject* card = engine::Instantiate(source, parent->transform());
            if (!card)
                continue;
            card->transform()->localPosition(engine::Vector3(row->posX, row->posY, 0.0f));
            card->transform()->localRotation(engine::Quaternion::identity());
            card->transform()->localScale(engine::Vector3::one());
            if (PromoPackObject* object = card->GetComponent<PromoPackObject>())
                object->InitInfo(*row, Family(), 0, -1);
            if (engine::TweenScale* tween = card->GetComponent<engine::TweenScale>())
                tween->to = engine::Vector3(1.2f, 1.2f, 1.0f);
        }
    }
    if (engine::UILabel* countdown = countDownTimeLbl.Get()) {
        // Runs after AutoScale34, so on a narrow screen this size replaces the 570 by 50 set
        // there.
        countdown->SetDimensions(530, 30);
        offerviews::PlaceX(countdown, -8.0f);
    }
}

void DialogSpecialOfferBase::DialogPromoEffect()
{
    offerviews::PlayEntrance(promostitletween.Get(), packsPos.Get(), timeendtween.Get(), btnlatertween.Get());
}

void DialogSpecialOfferBase::FrameUpdate()
{
    if (delayInitPackCounter > 0.0f &&
        (platform::Store::Current().IsReady() || engine::Time::time() >= delayInitPackCounter)) {
        delayInitPackCounter = 0.0f;
        InitAllPacks(CurrentOffer());
    }
    const int64_t remaining = RemainingTicks();
    if (remaining > 0) {
        offerviews::SetText(countDownTimeLbl, KUtil::GetString(5106) + " " + KUtil::TimeToString(remaining));
        return;
    }
    offerviews::SetText(countDownTimeLbl, "");
    // Frames can go on while the dialog shrinks, and each HideMe adds one to the offer counter;
    // this flag keeps an expired window to a single step.
    if (!calledClose) {
        calledClose = true;
        // Withdrawn only when time runs out; a close by the later button leaves the form
        // announced, so a new dialog can go on to the next offer.
        Announced(false);
        HideMe();
    }
}

void DialogSpecialOfferBase::HideMe()
{
    CurrentOffer() += 1;
    // The dialog goes once: a second close while it shrinks moves the offer on but gives the
    // queue back only once.
    if (closed_)
        return;
    // Set before MyScale, which may reach HideDone and destroy the dialog within the same call.
    closed_ = true;
    transform()->localScale(engine::Vector3::one());
    MyScale(engine::Vector3::one(), engine::Vector3::zero());
    offerviews::SetActive(backHWMine, false);
    if (ControlMap2D* map = MapNow()) {
        map->isOpenningSpecialOffers = false;
        offerviews::SetActive(map->mainMenu, true);
    }
    if (PopupController* queue = PopupController::Instance())
        queue->Pop();
}

void DialogSpecialOfferBase::MyScale(const engine::Vector3& from, const engine::Vector3& to)
{
    tweenscale = engine::Ref<engine::TweenScale>(offerviews::Shrink(goScale.Get(), from, to, gameObject(), "HideDone"));
    // Without a tween no end message comes, so the dialog is taken down here.
    if (!tweenscale.Get())
        HideDone();
}

void DialogSpecialOfferBase::HideDone()
{
    if (engine::TweenScale* tween = tweenscale.Get())
        engine::Component::Destroy(tween);
    tweenscale = {};
    GuiController* controller = Controller();
    // The manager is told to drop the screen before the object is destroyed, so it is not left
    // with a dead one. The controller itself stays, and Controller creates one if none is held.
    if (GuiManager* gui = GuiManager::Existing(); gui && controller)
        gui->RemoveGuiObject(controller);
    engine::Component::Destroy(gameObject());
}

// ---------------------------------------------------------------- the two forms

bool DialogSpecialOffer::Announced() const
{
    return ServerConfigManager::hasSpecialOfferFromServer;
}
void DialogSpecialOffer::Announced(bool value) const
{
    ServerConfigManager::hasSpecialOfferFromServer = value;
}
// With a KSystem present each form counts in its own field, so closing one does not move the other
// on.
int32_t& DialogSpecialOffer::CurrentOffer() const
{
    return Offer(&KSystem::specialOfferCurrentId);
}
int64_t DialogSpecialOffer::RemainingTicks() const
{
    return ServerConfigManager::GetRemainTicksOfCurrentSpecialOffers();
}
GuiController* DialogSpecialOffer::Controller() const
{
    return DialogSpecialOfferController::Get();
}

bool DialogSpecialOfferForm2::Announced() const
{
    return ServerConfigManager::hasSpecialOfferForm2FromServer;
}
void DialogSpecialOfferForm2::Announced(bool value) const
{
    ServerConfigManager::hasSpecialOfferForm2FromServer = value;
}
int32_t& DialogSpecialOfferForm2::CurrentOffer() const
{
    return Offer(&KSystem::specialOfferForm2CurrentId);
}
int64_t DialogSpecialOfferForm2::RemainingTicks() const
{
    return ServerConfigManager::GetRemainTicksOfCurrentSpecialOffersForm2();
}
GuiController* DialogSpecialOfferForm2::Controller() const
{
    return DialogSpecialOfferForm2Controller::Get();
}

// ---------------------------------------------------------------- controllers

namespace {

// Returns the held controller or makes one on an object of its own. DontDestroyOnLoad keeps it
// across scene loads, and storing it in held makes later calls return the same one.
template <typename C> C* Made(engine::Ref<C>& held, const char* name)
{
    if (C* controller = held.Get())
        return controller;
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(go);
    C* controller = go->AddComponent<C>();
    held = engine::Ref<C>(controller);
    return controller;
}

// Builds the screen and finds the dialog component in it. When BuildScreen fails it returns null
// and leaves dialog as it was, and the Init methods then skip GuiController::Init.
template <typename D> engine::GameObject* Build(GuiController& controller, engine::Ref<D>& dialog)
{
    engine::GameObject* go = controller.BuildScreen();
    if (!go)
        return nullptr;
    dialog = engine::Ref<D>(go->GetComponentInChildren<D>(true));
    controller.autoDeactiveOnLoadMap = false;
    return go;
}

} // namespace

DialogSpecialOfferController* DialogSpecialOfferController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? Made(gui->dialogSpeicalOfferController, "DialogSpecialOfferController") : nullptr;
}

engine::GameObject* DialogSpecialOfferController::Init()
{
    return Build(*this, dialog) ? GuiController::Init() : nullptr;
}

void DialogSpecialOfferController::Show(const GuiParams& params)
{
    if (DialogSpecialOffer* view = dialog.Get())
        view->ShowMe(params);
    GuiController::Show(params);
}

// Hiding through the controller is a full close: HideMe moves the offer on and starts the shrink.
// With the dialog already gone only the base Hide runs.
void DialogSpecialOfferController::Hide(const GuiParams& params)
{
    if (DialogSpecialOffer* view = dialog.Get())
        view->HideMe();
    GuiController::Hide(params);
}

// Form 2 has its own slot in the manager, so both controllers can exist at once.
DialogSpecialOfferForm2Controller* DialogSpecialOfferForm2Controller::Get()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? Made(gui->dialogSpeicalOfferForm2Controller, "DialogSpecialOfferForm2Controller") : nullptr;
}

engine::GameObject* DialogSpecialOfferForm2Controller::Init()
{
    return Build(*this, dialog) ? GuiController::Init() : nullptr;
}

void DialogSpecialOfferForm2Controller::Show(const GuiParams& params)
{
    if (DialogSpecialOfferForm2* view = dialog.Get())
        view->ShowMe(params);
    GuiController::Show(params);
}

void DialogSpecialOfferForm2Controller::Hide(const GuiParams& params)
{
    if (DialogSpecialOfferForm2* view = dialog.Get())
        view->HideMe();
    GuiController::Hide(params);
}
