/*
 * Declares one base component that carries the whole life of an offer dialog, and two thin
 * subclasses that point it at their own flag, counter, clock and controller. Each subclass is
 * paired with a controller that names its prefab and holds the built dialog. The base reaches the
 * subclasses through protected virtuals and reads their state afresh on each call, so both forms
 * follow the same order of steps.
 */
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "game/offers/RecommendPackMng.h"
#include "game/ui/GuiController.h"

namespace engine {
class UILabel;
class UITweener;
class TweenScale;
} // namespace engine

class GuiController;
class ControlMap2D;
struct RecommendRecord;

// The server's time-limited special offer of one form: every pack of the form's current offer
// side by side under its titles, above the countdown to the end of the server's window. Closing
// moves the form on to its next offer, gives the popup queue back and destroys the dialog, so the
// next opening builds it afresh. The two forms differ only in the points their subclasses give.
class DialogSpecialOfferBase : public engine::Component
{
public:
    DialogSpecialOfferBase();
    DialogSpecialOfferBase(const DialogSpecialOfferBase&) = default;

    engine::Ref<engine::GameObject> goScale;
    // Set while the closing shrink runs; empty otherwise.
    engine::Ref<engine::TweenScale> tweenscale;
    engine::Ref<ControlMap2D> bigmap;
    engine::Ref<engine::UILabel> lblTile1, lblTile2, lblTile3, lblTile4, countDownTimeLbl;
    engine::Ref<engine::GameObject> packsPos;
    engine::Ref<engine::UITweener> promostitletween, timeendtween, btnlatertween;
    engine::Ref<engine::GameObject> backHWMine;
    engine::TemplateRef packTemplate{"Prefab/UI/Offers/PromoPackCard"};
    const RecommendRecord* promosCof = nullptr;
    // Set when the offer's time has run out, so that the timed close is asked for once; ShowMe
    // clears it.
    bool calledClose = false;
    bool isStarted = false;
    // Game time by which the cards are made at the latest; -1 until OnFirstFrame sets it, 0 once
    // they are made.
    float delayInitPackCounter = -1.0f;

    void Init() {}
    void AutoScale34();
    void ShowMe(const GuiParams& params);
    void HideMe();
    void BtnLater() { HideMe(); }
    void InitAllPacks(int32_t offerId);
    void DialogPromoEffect();
    void MyScale(const engine::Vector3& from, const engine::Vector3& to);
    void HideDone();

    void OnCreated() override { AutoScale34(); }
    void OnFirstFrame() override;
    void FrameUpdate() override;

protected:
    virtual RecommendPackMng::TYPE Family() const = 0;
    virtual bool Announced() const = 0;
    virtual void Announced(bool value) const = 0;
    // A live reference, not a copy: OnFirstFrame and HideMe change the counter through it.
    virtual int32_t& CurrentOffer() const = 0;
    virtual int64_t RemainingTicks() const = 0;
    // True when the counter is past the offers this form can fill; OnFirstFrame then leaves the
    // titles and cards unmade.
    virtual bool FillsNothingAbove(int32_t current) const = 0;
    virtual GuiController* Controller() const = 0;

private:
    // Keeps the search for backHWMine to one try, even if it finds nothing.
    bool lookedUpBack_ = false;
    // Never set back to false: a closing dialog is destroyed, and a newly built one starts open.
    bool closed_ = false;
};

class DialogSpecialOffer : public DialogSpecialOfferBase
{
public:
    DialogSpecialOffer() = default;
    DialogSpecialOffer(const DialogSpecialOffer&) = default;

protected:
    RecommendPackMng::TYPE Family() const override { return RecommendPackMng::TYPE::SPECIALOFFERS; }
    bool Announced() const override;
    void Announced(bool value) const override;
    int32_t& CurrentOffer() const override;
    int64_t RemainingTicks() const override;
    bool FillsNothingAbove(int32_t) const override { return false; }
    GuiController* Controller() const override;
};

class DialogSpecialOfferForm2 : public DialogSpecialOfferBase
{
public:
    DialogSpecialOfferForm2() = default;
    DialogSpecialOfferForm2(const DialogSpecialOfferForm2&) = default;

protected:
    RecommendPackMng::TYPE Family() const override { return RecommendPackMng::TYPE::SPECIALOFFERSFORM2; }
    bool Announced() const override;
    void Announced(bool value) const override;
    int32_t& CurrentOffer() const override;
    int64_t RemainingTicks() const override;
    // Offers 0 and 1 pass, and so does the unset -1; 2 and above fill nothing.
    bool FillsNothingAbove(int32_t current) const override { return current > 1; }
    GuiController* Controller() const override;
};

class DialogSpecialOfferController : public GuiController
{
public:
    DialogSpecialOfferController() { PrefabName = "GuiManager/_UICamera/DialogSpecialOffer"; }
    static DialogSpecialOfferController* Get();
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;
    // Filled by Init and tested before use, since a close destroys the dialog while the controller
    // stays.
    engine::Ref<DialogSpecialOffer> dialog;
};

class DialogSpecialOfferForm2Controller : public GuiController
{
public:
    DialogSpecialOfferForm2Controller() { PrefabName = "GuiManager/_UICamera/DialogSpecialOfferForm2"; }
    static DialogSpecialOfferForm2Controller* Get();
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;
    engine::Ref<DialogSpecialOfferForm2> dialog;
};
