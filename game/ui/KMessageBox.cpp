/*
 * Runs the game's one shared message box, which every kind of question, notice, reward, rating
 * prompt and purchase goes through. The short forms fill in defaults and call the full Show, which
 * opens the box, lays out the group for the type, stores the callbacks, writes the texts and
 * records what was shown. A later Show overwrites all of this, so the box holds one question at a
 * time and keeps no queue. Button messages run the stored callbacks, and closing the box is mostly
 * left to them. The rating layout also runs a repeating star animation through delayed calls and
 * routines until the player makes a choice.
 */
#include "game/ui/KMessageBox.h"

#include <cctype>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/profile/Guns.h"
#include "game/profile/Unlocks.h"
#include "game/services/AdsManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/LocalizeLabel.h"
#include "game/ui/PopupController.h"
#include "game/ui/PriceType.h"

namespace {

// Text id of the thank-you line that the rating layout prepares and a tap on the fifth star
// reveals.
constexpr int kThankYouText = 5340;

// This helper and the ones below skip an unset reference. The bare box made by instance() has no
// widgets at all, so the layouts depend on that.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* g = go.Get())
        g->SetActive(active);
}
void SetActiveTree(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* g = go.Get())
        g->SetActiveRecursively(active);
}
template <typename W> void SetWidgetActive(const engine::Ref<W>& w, bool active)
{
    if (W* widget = w.Get())
        widget->gameObject()->SetActive(active);
}
void SetText(const engine::Ref<engine::UILabel>& label, std::string text)
{
    // Through the label's translation at once: the data-policy box sets its texts inside the
    // window where it counts as after Play.
    LocalizeLabel::SetText(label.Get(), std::move(text));
}
void SetSprite(const engine::Ref<engine::UISprite>& sprite, std::string name)
{
    if (engine::UISprite* s = sprite.Get())
        s->spriteName(std::move(name));
}
// Upper case of the ASCII letters (other UTF-8 text is left as it is).
std::string Upper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// One step of the star demonstration: waits its delay, then lights a single star. The choice is
// tested after the wait because the player may tap a star during it, and a late step would then
// light stars over the player's rating.
engine::Routine AutoShowHighLightStar(KMessageBox* box, int index, float delay, bool last)
{
    co_await engine::WaitSeconds(delay);
    if (box->UserChoseRating()) {
        box->CancelInvoke("OnShowHighLightStar");
        co_return;
    }
    if (index >= 0 && static_cast<size_t>(index) < box->starList.size()) {
        box->SetHand(true);
        if (engine::UIToggle* star = box->starList[static_cast<size_t>(index)].Get())
            star->Set(true, false);
    }
    // The last star's routine ends the round for all of them. It leaves the full row lit for one
    // more timeTransition, drops any pending start, and lets a frame pass before the reset that
    // schedules the next round.
    if (last) {
        co_await engine::WaitSeconds(box->timeTransition);
        box->CancelInvoke("OnShowHighLightStar");
        co_await engine::NextFrame();
        box->OnHideHighLightStar();
    }
}

} // namespace

KMessageBox::KMessageBox()
{
    RegisterMessage<KMessageBox>("Init", &KMessageBox::Init);
    RegisterMessage<KMessageBox>("AutoScaleIphoneX", &KMessageBox::AutoScaleIphoneX);
    RegisterMessage<KMessageBox>("AutoScale34", &KMessageBox::AutoScale34);
    RegisterMessage<KMessageBox>("OnBtnBack", &KMessageBox::OnBtnBack);
    RegisterMessage<KMessageBox>("OnBtnBackOnly", &KMessageBox::OnBtnBackOnly);
    RegisterMessage<KMessageBox>("OnBtnOK", &KMessageBox::OnBtnOK);
    RegisterMessage<KMessageBox>("OnBtnYes", &KMessageBox::OnBtnYes);
    RegisterMessage<KMessageBox>("OnBtnNo", &KMessageBox::OnBtnNo);
    RegisterMessage<KMessageBox>("OnBtnTri", &KMessageBox::OnBtnTri);
    RegisterMessage<KMessageBox>("OnCloseRatingPopup", &KMessageBox::OnCloseRatingPopup);
    RegisterMessage<KMessageBox>("OnShowHighLightStar", &KMessageBox::OnShowHighLightStar);
    RegisterMessage<KMessageBox>("OnHideHighLightStar", &KMessageBox::OnHideHighLightStar);
    // A tap on a star: "OnStar0" .. "OnStar4" (the star's toggle has already flipped; the box
    // sets every star itself).
    for (int i = 0; i < 5; ++i) {
        // The index is captured by value, so each handler keeps its own star. It counts from zero:
        // "OnStar2" rates three stars.
        RegisterMessage("OnStar" + std::to_string(i), [this, i](const engine::MessageArg&) {
            if (KSystem* system = KSystem::instance())
                system->isUserChooseRating = true;
            // Recorded next to the system's flag, so that the choice is still known when there is
            // no KSystem.
            localChoseRating_ = true;
            RateStarBoxHandle(i, false);
        });
    }
}

KMessageBox::~KMessageBox() = default;

// Looks in order of cost: the cached reference, a box already in the scene, the manager's box, and
// at last a new bare one. The result can be null only when there is no current world or the object
// can't be created.
KMessageBox* KMessageBox::instance()
{
    if (KMessageBox* cached = singleton().Get())
        return cached;
    KMessageBox* found = engine::FindObjectOfType<KMessageBox>(true);
    if (!found) {
        if (GuiManager* gui = GuiManager::instance())
            found = gui->kMessageBox();
    }
    if (!found) {
        // No template: a bare box still records and answers what it is asked.
        engine::World* world = engine::World::Current();
        if (!world)
            return nullptr;
        engine::GameObject* go = world->CreateObject("[@KMessageBox]");
        if (!go)
            return nullptr;
        found = go->AddComponent<KMessageBox>();
        // The box created here is initialised by hand, which leaves it hidden and with its showing
        // flags cleared.
        found->Init();
    }
    singleton() = engine::Ref<KMessageBox>(found);
    return found;
}

// ---- The short forms ------------------------------------------------------------------------

void KMessageBox::Show(KMessageType type, std::string title, std::string caption, Action yesAction, Action noAction,
                       bool isShowLoading, std::string warningText)
{
    // The third button repeats the No action. The copy is made before the call because noAction is
    // moved inside the argument list, where the order of evaluation is not fixed.
    Action tri = noAction;
    Show(type, std::move(title), std::move(caption), std::move(yesAction), std::move(noAction), std::move(tri),
         ItemInfoShow(false), 0, PriceType::Unknown, 0, isShowLoading, std::move(warningText), {}, {}, {}, {}, {}, {},
         1.0f, 1.0f, nullptr);
}

void KMessageBox::ShowFreeGold(KMessageType type, std::string title, std::string caption, Action yesAction,
                               Action noAction, Action triAction, bool isShowLoading, std::string warningText)
{
    // Differs from the plain form in that the third button has an action of its own. Zoom 1.0
    // means the normal size, and the empty label strings give the default button words.
    Show(type, std::move(title), std::move(caption), std::move(yesAction), std::move(noAction), std::move(triAction),
         ItemInfoShow(false), 0, PriceType::Unknown, 0, isShowLoading, std::move(warningText), {}, {}, {}, {}, {}, {},
         1.0f, 1.0f, nullptr);
}

void KMessageBox::Show(KMessageType type, std::string title, std::string caption, Action yesAction, Action noAction,
                       Action triAction, const ItemInfoShow& itemInfoShow, bool isShowLoading, std::string warningText)
{
    Show(type, std::move(title), std::move(caption), std::move(yesAction), std::move(noAction), std::move(triAction),
         itemInfoShow, 0, PriceType::Unknown, 0, isShowLoading, std::move(warningText), {}, {}, {}, {}, {}, {}, 1.0f,
         1.0f, nullptr);
}

void KMessageBox::ShowCustom(KMessageType type, std::string title, std::string caption, Action yesAction,
                             Action noAction, std::string yesLabel, std::string noLabel)
{
    // As in the plain form, the No action is copied for the third button before it is moved away.
    Action tri = noAction;
    Show(type, std::move(title), std::move(caption), std::move(yesAction), std::move(noAction), std::move(tri),
         ItemInfoShow(false), 0, PriceType::Unknown, 0, false, {}, std::move(yesLabel), std::move(noLabel), {}, {}, {},
         {}, 1.0f, 1.0f, nullptr);
}

void KMessageBox::ShowGDPR(KMessageType type, std::string title, std::string caption, Action yesAction, Action noAction,
                           Action triAction, float zoomWidth, float zoomHeight)
{
    Show(type, std::move(title), std::move(caption), std::move(yesAction), std::move(noAction), std::move(triAction),
         ItemInfoShow(false), 0, PriceType::Unknown, 0, false, {}, {}, {}, {}, {}, {}, {}, zoomWidth, zoomHeight,
         nullptr);
}

void KMessageBox::ShowBuyGun(std::string title, std::string caption, Action yesAction, Action noAction,
                             const ItemConfig* itemConfig)
{
    // The third action is empty, so OnBtnTri does nothing for this type. The gun's data travels as
    // a pointer and is read during the layout.
    Show(KMessageType::BuyGun, std::move(title), std::move(caption), std::move(yesAction), std::move(noAction), {},
         ItemInfoShow(false), 0, PriceType::Unknown, 0, false, {}, {}, {}, {}, {}, {}, {}, 1.0f, 1.0f, itemConfig);
}

// ---- The full form --------------------------------------------------------------------------

void KMessageBox::ShowOnly(engine::GameObject* group)
{
    // These groups are switched together with their children. Passing nullptr turns all of them
    // off, which is how the Blank type gets a box without buttons.
    for (const auto* g :
         {&btnBack, &GroupYesNo, &GroupOK, &GroupCustomOfferWall, &GroupExitGame, &GroupCustomRateApp, &GroupGetReward})
        SetActiveTree(*g, g->Get() == group && group != nullptr);
    // These three are switched at the top only, so their children keep their own states.
    for (const auto* g : {&GroupGDPRQuestion, &GroupGDPROKOnly, &GroupBuyGun})
        SetActive(*g, g->Get() == group && group != nullptr);
}

void KMessageBox::ApplyZoom(float boxZoomWidth, float boxZoomHeight)
{
    // Every show starts from the unzoomed box: a zoom lasts for one show only.
    if (backgroundWidth != -1) {
        // A stored width other than -1 means that the last show was zoomed and its original
        // measures are waiting to be put back.
        if (engine::UISprite* bg = background.Get())
            bg->SetDimensions(backgroundWidth, backgroundHeight);
        if (engine::UISprite* b = border.Get())
            b->SetDimensions(borderWidth, borderHeight);
        if (engine::Transform* h = header.Get())
            h->localPosition(engine::Vector3(0.0f, headerPosY, 0.0f));
        if (engine::Transform* f = footer.Get())
            f->localPosition(engine::Vector3(0.0f, footerPosY, 0.0f));
        if (engine::UILabel* t = txtTitle.Get())
            t->transform()->localPosition(engine::Vector3(0.0f, txtTitlePosY, 0.0f));
        // Marks the saved measures as used up. Without it the next unzoomed show would write them
        // again, over any size the box had been given since.
        backgroundWidth = -1;
    }
    // Tested after the restore, so that a normal show following a zoomed one still gets its size
    // back.
    if (boxZoomWidth == 1.0f && boxZoomHeight == 1.0f)
        return;
    engine::UISprite* bg = background.Get();
    engine::UISprite* b = border.Get();
    // The originals are read only after the restore above, so zooms don't pile up: a width of 400
    // shown twice at 1.5 is 600 both times, not 900. A missing sprite stores 0, which still
    // differs from the -1 marker.
    backgroundWidth = bg ? bg->width() : 0;
    backgroundHeight = bg ? bg->height() : 0;
    borderWidth = b ? b->width() : 0;
    borderHeight = b ? b->height() : 0;
    headerPosY = header ? header->localPosition().y : 0.0f;
    footerPosY = footer ? footer->localPosition().y : 0.0f;
    txtTitlePosY = txtTitle ? txtTitle->transform()->localPosition().y : 0.0f;
    // The cast cuts off the fraction: a size of 333 at zoom 1.5 gives 499.5 and becomes 499.
    auto scaled = [](int size, float zoom) { return static_cast<int>(static_cast<float>(size) * zoom); };
    if (bg)
        bg->SetDimensions(scaled(backgroundWidth, boxZoomWidth), scaled(backgroundHeight, boxZoomHeight));
    if (b)
        b->SetDimensions(scaled(borderWidth, boxZoomWidth), scaled(borderHeight, boxZoomHeight));
    // The header, footer and title move with the height factor alone, to stay in line with the
    // stretched background. A header at y = 200 goes to 300 at zoom 1.5, and x and z are set to 0.
    if (engine::Transform* h = header.Get())
        h->localPosition(engine::Vector3(0.0f, headerPosY * boxZoomHeight, 0.0f));
    if (engine::Transform* f = footer.Get())
        f->localPosition(engine::Vector3(0.0f, footerPosY * boxZoomHeight, 0.0f));
    if (engine::UILabel* t = txtTitle.Get())
        t->transform()->localPosition(engine::Vector3(0.0f, txtTitlePosY * boxZoomHeight, 0.0f));
}

void KMessageBox::OpenBox(bool isShowLoading, float boxZoomWidth, float boxZoomHeight)
{
    if (engine::UIPanel* panel = GetComponent<engine::UIPanel>())
        panel->enabled(true);
    // Switches on everything under mainUI, including parts that the last show had turned off. The
    // lines that switch extras off must therefore come after it.
    SetActiveTree(mainUI, true);
    const engine::Vector3 p = transform()->localPosition();
    // Brings the box back from the far-off y where Hide parks it, keeping its depth z.
    transform()->localPosition(engine::Vector3(0.0f, 0.0f, p.z));
    // The extras of the last show are off until this show's layout turns them on.
    SetActiveTree(GroupPrice, false);
    SetActiveTree(GroupPrice_Simple, false);
    SetActive(goLoading, isShowLoading);
    SetWidgetActive(lbWarningText, false);
    SetWidgetActive(txtGDPRPolicy, false);
    ApplyZoom(boxZoomWidth, boxZoomHeight);
}

// The caption comes by reference because this layout takes it over: it goes to the label beside
// the price and is then cleared, so SetTexts writes an empty common caption and the question isn't
// shown twice.
void KMessageBox::LayoutPriceQuestion(std::string& caption, const ShowRequest& request)
{
    ShowOnly(GroupYesNo.Get());
    SetActiveTree(GroupPrice, true);
    SetText(priceLBQuestion, std::to_string(request.priceQuestion));
    std::string gunName;
    // An id that the item table doesn't know leaves the gun's name empty; the rest of the question
    // is still shown.
    if (const ItemConfig* gun = ConfigManager::instance().configItem()->GetConfigByID(request.idGun))
        gunName = KUtil::GetString(gun->idName);
    SetText(lbNameWithThe, "[ffffff]" + KUtil::GetString("The", false) + "  [ffbf3a]" + gunName + "[ffffff]");
    // Both currency icons were switched on with the group, so only the wrong one has to go off.
    // Any type other than PriceTypeGame, Unknown included, keeps the pay icon.
    if (request.priceTypeQuestion == PriceType::PriceTypeGame)
        SetActive(iconPayMoney, false);
    else
        SetActive(iconGameMoney, false);
    SetText(lbOHCaption, caption);
    caption.clear();
}

// The same exchange of captions as in LayoutPriceQuestion, with its own set of labels and without
// a gun name.
void KMessageBox::LayoutPriceQuestionSimple(std::string& caption, const ShowRequest& request)
{
    ShowOnly(GroupYesNo.Get());
    SetActiveTree(GroupPrice_Simple, true);
    SetText(priceLBQuestion_Simple, std::to_string(request.priceQuestion));
    if (request.priceTypeQuestion == PriceType::PriceTypeGame)
        SetActive(iconPayMoney_Simple, false);
    else
        SetActive(iconGameMoney_Simple, false);
    SetText(lbOHCaption_Simple, caption);
    caption.clear();
}

void KMessageBox::LayoutOfferWall()
{
    ShowOnly(GroupCustomOfferWall.Get());
    // Existing() may give null, and that counts as no video being available.
    AdsManager* ads = AdsManager::Existing();
    const bool video = ads && ads->IsVideoAdsAvailable(AdsManager::MEDIATION_TYPE::REWARDED_VIDEO,
                                                     AdsManager::MEDIATION_STATE::WORLDMAP);
    SetActive(iconGoldAds, video);
    SetActive(iconBGGoldAds, video);
    SetActive(lbVideoAvailble, video);
    SetActive(lbNoVideo, !video);
    // The collider goes off together with the grey sprite, so the button neither looks ready nor
    // takes a tap without a video.
    if (engine::UIBoxCollider* tri = btnTri.Get())
        tri->enabled(video);
    SetSprite(iconbtnAds, video ? "btn_green" : "btn_gray");
}

void KMessageBox::LayoutRateApp(const std::string& caption)
{
    ShowOnly(GroupCustomRateApp.Get());
    SetText(txtChildCaption, caption);
    // The caption has its own label in this layout. The common one is emptied here because
    // LayoutFor returns false and SetTexts will leave it alone.
    SetText(txtCaption, "");
    SetText(customRateThankyou, KUtil::GetString(kThankYouText));
    SetWidgetActive(customRateThankyou, false);
    SetHand(false);
    if (!starList.empty()) {
        if (handGObj && starList.front())
            handGObj->transform()->position(starList.front()->transform()->position());
        // No star is lit at the start, and the demonstration begins one timeTransition later. With
        // an empty star list there is neither a hand nor a demonstration.
        LightStars(-1);
        Invoke("OnShowHighLightStar", timeTransition);
    }
    // Must follow the clearing of the stars, since it counts the lit ones; with none lit the
    // button starts disabled.
    UpdateRatingButton();
}

void KMessageBox::LayoutReward(const std::string& caption, const ShowRequest& request)
{
    ShowOnly(GroupGetReward.Get());
    SetActiveTree(GroupPrice_Simple, false);
    SetText(txtCaption, "");
    SetText(skinCaption, caption);
    // Without the picture's sprite the reward is still shown with its caption.
    engine::UISprite* item = skinItem.Get();
    if (!item)
        return;
    item->spriteName(request.spriteNameItem);
    if (request.itemtype == "glove") {
        KUtil::CheckAtlasGloveHaveSprite(*item);
        item->MakePixelPerfect();
        // The scale comes after the pixel-perfect fit, so it shrinks the picture from its natural
        // size: gloves to three quarters, other skins to half.
        item->transform()->localScale(engine::Vector3(0.75f, 0.75f, 0.75f));
    } else if (!KUtil::CheckAtlatHaveSprite(*item, false)) {
        // A skin not in the shipped atlases comes from the CDN and is fitted when it arrives.
        if (KSystem* system = KSystem::instance()) {
            // The download may finish after the sprite is gone, so the callback keeps a Ref and
            // looks it up again instead of holding the raw pointer.
            engine::Ref<engine::UISprite> ref(item);
            RequestDownloadSkinFromCDN(
                *system, request.spriteNameItem,
                [ref] {
                    if (engine::UISprite* s = ref.Get()) {
                        // The atlas is asked again on arrival. If the picture still can't be found
                        // there, the sprite's size and scale are left as they are.
                        if (KUtil::CheckAtlatHaveSprite(*s, false) && s->isValid()) {
                            s->MakePixelPerfect();
                            s->transform()->localScale(engine::Vector3(0.5f, 0.5f, 1.0f));
                        }
                    }
                },
                nullptr);
        }
    } else if (item->isValid()) {
        item->MakePixelPerfect();
        item->transform()->localScale(engine::Vector3(0.5f, 0.5f, 1.0f));
    }
}

void KMessageBox::LayoutGDPR(KMessageType type, const std::string& caption)
{
    ShowOnly(type == KMessageType::GDPRQuestion ? GroupGDPRQuestion.Get() : GroupGDPROKOnly.Get());
    // The policy text has a label of its own, so the common caption is hidden, and LayoutFor
    // returns false to keep SetTexts from writing it.
    SetWidgetActive(txtCaption, false);
    SetWidgetActive(txtGDPRPolicy, true);
    SetText(txtGDPRPolicy, caption);
}

void KMessageBox::LayoutBuyGun(const std::string& caption, const ItemConfig* itemConfig)
{
    ShowOnly(GroupBuyGun.Get());
    SetWidgetActive(txtCaption, false);
    SetText(buyGunCaption, caption);
    // With no item the box shows the caption only; picture, prices and lock keep whatever they
    // had.
    if (!itemConfig)
        return;
    if (engine::UISprite* pic = gunPic.Get()) {
        pic->spriteName(itemConfig->picName);
        KUtil::CheckAtlatHaveSprite(*pic, false);
        pic->MakePixelPerfect();
    }
    // A gun without a cash price has no cash button, just as a gold price of 0 hides the gold
    // button below.
    SetActive(cashButton, itemConfig->price > 0);
    SetText(cashPrice, KUtil::GetStringFormatNum(itemConfig->price));
    KSystem* owner = KSystem::instance();
    // The sale price counts only while the gun is on sale and a KSystem is there to ask; otherwise
    // the regular unlock price is used.
    const int gold = (owner && IsGunSale(*owner, itemConfig->idItem)) ? itemConfig->priceSale : itemConfig->priceUnlock;
    SetActive(goldButton, gold != 0);
    SetText(goldPrice, KUtil::GetStringFormatNum(gold));
    // The grid is laid out after both buttons have got their state, so that it arranges them as
    // they will be seen.
    if (engine::UIGrid* grid = buttonGrid.Get())
        grid->Reposition();
    KSystem* system = KSystem::instance();
    // Without a KSystem the level counts as 0. The lock shows below the needed level: for a gun
    // unlocked at 5, a player at 4 sees it and a player at 5 doesn't.
    const int level = system ? system->userData.level : 0;
    SetActive(lockObj, level < itemConfig->levelUnlock);
    SetText(lockInfo, KUtil::FormatComposite(KUtil::GetString("UNLOCK AT RANK {0}", false),
                                             {std::to_string(itemConfig->levelUnlock)}));
}

// Chooses the layout and tells Show whether SetTexts may write the common caption. False means
// that the layout has put the caption elsewhere. The two price layouts return true but have
// emptied the caption, so the common label is written blank.
bool KMessageBox::LayoutFor(KMessageType type, std::string& caption, const ShowRequest& request)
{
    switch (type) {
    case KMessageType::Information:
        ShowOnly(btnBack.Get());
        return true;
    case KMessageType::Question:
        ShowOnly(GroupYesNo.Get());
        return true;
    case KMessageType::OKBtnOnly:
        ShowOnly(GroupOK.Get());
        return true;
    case KMessageType::Blank:
        ShowOnly(nullptr);
        return true;
    case KMessageType::QuestionBuyWithPrice:
        LayoutPriceQuestion(caption, request);
        return true;
    case KMessageType::CustomOfferWall:
        LayoutOfferWall();
        return true;
    case KMessageType::ExitGame:
        ShowOnly(GroupExitGame.Get());
        return true;
    case KMessageType::CustomRateApp:
        LayoutRateApp(caption);
        return false;
    case KMessageType::QuestionBuyWithPrice_Simple:
        LayoutPriceQuestionSimple(caption, request);
        return true;
    case KMessageType::GetReward:
        LayoutReward(caption, request);
        return false;
    case KMessageType::GDPRQuestion:
    case KMessageType::GDPROKOnly:
        LayoutGDPR(type, caption);
        return false;
    case KMessageType::BuyGun:
        LayoutBuyGun(caption, request.itemConfig);
        return false;
    }
    // A value outside the cases above changes no group and still gets its caption. A new type
    // needs a case here, or it shows whichever groups were on.
    return true;
}

void KMessageBox::SetTexts(const std::string& title, const std::string& caption, bool setCaption,
                           const std::string& warningLabel)
{
    SetText(txtTitle, title);
    // The title is read back from the label and not taken from the argument, so that the capitals
    // are made from the translated text.
    if (engine::UILabel* t = txtTitle.Get())
        LocalizeLabel::SetText(t, Upper(t->text()));
    SetText(lbInfo, "");
    SetText(lbInfo2, "");
    SetText(lbInfo3, "");
    // OpenBox has switched the warning off, so an empty text simply leaves it hidden.
    if (!warningLabel.empty()) {
        SetWidgetActive(lbWarningText, true);
        SetText(lbWarningText, warningLabel);
    }
    if (setCaption)
        SetText(txtCaption, caption);
}

void KMessageBox::SetButtonLabels(const std::string& txtYes, const std::string& txtNo, const std::string& txtBack,
                                  const std::string& txtOk)
{
    // All four lists are written on every show, with the default word for an empty label. A custom
    // label from ShowCustom therefore lasts for one show.
    for (const auto& l : yesLabels)
        SetText(l, txtYes.empty() ? "YES" : txtYes);
    for (const auto& l : noLabels)
        SetText(l, txtNo.empty() ? "NO" : txtNo);
    for (const auto& l : backLabels)
        SetText(l, txtBack.empty() ? "BACK" : txtBack);
    for (const auto& l : okLabels)
        SetText(l, txtOk.empty() ? "OK" : txtOk);
}

void KMessageBox::Show(KMessageType type, std::string title, std::string caption, Action yesAction, Action noAction,
                       Action triAction, const ItemInfoShow& itemInfoShow, int32_t priceQuestion,
                       PriceType priceTypeQuestion, int32_t idGun, bool isShowLoading, std::string warningLabel,
                       std::string txtYes, std::string txtNo, std::string txtBack, std::string txtOk,
                       std::string spriteNameItem, std::string itemtype, float boxZoomWidth, float boxZoomHeight,
                       const ItemConfig* itemConfig)
{
    isMessageBoxShowing = true;
    // While the box sets its texts it counts as after Play, so that its labels translate at once.
    KSystem* system = KSystem::instance();
    // The old value is kept because the flag belongs to the whole game and the box only borrows
    // it. Every path through Show has to reach the line that puts it back.
    const bool rememberedClickPlay = system ? system->isClickPlay : false;
    if (system)
        system->isClickPlay = true;

    OpenBox(isShowLoading, boxZoomWidth, boxZoomHeight);
    // The request takes over the sprite name and item type by move, so from here on they are read
    // through it. The caption stays separate because a layout may change it.
    const ShowRequest request{priceQuestion,       priceTypeQuestion, idGun, std::move(spriteNameItem),
                              std::move(itemtype), itemConfig};
    // The rating's caption sits beside the common one, outside the rating's group: a box shown
    // after a rating must not keep it.
    SetText(txtChildCaption, "");
    // The price layouts move the caption to their own label and leave the common one empty; the
    // report line says what the player reads either way.
    const std::string asked = caption;
    const bool setCaption = LayoutFor(type, caption, request);
    // All three callbacks are replaced on each show, including by empty ones, so a button can't
    // run the action of an earlier question.
    YesAction = std::move(yesAction);
    NoAction = std::move(noAction);
    TriAction = std::move(triAction);
    SetTexts(title, caption, setCaption, warningLabel);

    if (system)
        system->isClickPlay = rememberedClickPlay;
    // The item panel may still rewrite the caption (a two-line or highlighted form).
    ShowItemPanel(itemInfoShow, caption);
    // This runs after the flag is restored, so the button words are set outside the window in
    // which the texts count as after Play.
    SetButtonLabels(txtYes, txtNo, txtBack, txtOk);

    // From here on the show is recorded for whoever asks about it. The stored title is the
    // untranslated argument in capitals, and the stored caption is what the layout and the item
    // panel left of it.
    isShowing = true;
    ++showCount;
    shownType = type;
    shownTitle = Upper(std::move(title));
    shownCaption = std::move(caption);
    // The price layouts leave shownCaption empty, and the report then uses the copy taken before
    // the layout.
    GuiManager::ReportLine("message box: " + shownTitle + ": " + (shownCaption.empty() ? asked : shownCaption));
}

void KMessageBox::ShowItemPanel(const ItemInfoShow& info, std::string& caption)
{
    if (!info.isShow) {
        SetActive(goItemShow, false);
        return;
    }
    SetActive(goItemShow, true);
    // The panel's own labels carry the text from here, so the common caption is blanked.
    SetText(txtCaption, "");
    if (info.itemType == 1) {
        // Splits at the first colon: "Damage:50" gives "Damage" and "50". Without a colon, substr
        // with npos takes the whole caption as the first part and the second stays empty.
        const size_t colon = caption.find(':');
        SetText(lbInfo2, caption.substr(0, colon));
        SetText(lbInfo3, colon == std::string::npos ? std::string() : caption.substr(colon + 1));
    } else if (info.itemType == 0) {
        // A caption with its own colour tags gets the base colour wrapped around it, so that each
        // inner "[-]" returns to that colour: "Get [ff0000]10[-] now" becomes "[DFAE2E]Get
        // [ff0000]10[-] now[-]". The label is made white so as not to tint the tags. The change
        // goes back through the reference and ends up in shownCaption.
        if (caption.find("[-]") != std::string::npos) {
            if (engine::UILabel* l = lbInfo.Get())
                l->color(engine::Color::white());
            caption = "[DFAE2E]" + caption + "[-]";
        }
        SetText(lbInfo, caption);
    }
    if (engine::UISprite* icon = Icon.Get()) {
        icon->spriteName(info.nameIcon);
        // The item's picture is in the atlas of its kind (a boost's, a gun's, a pack's).
        KUtil::CheckAtlatHaveSprite(*icon, false);
        icon->MakePixelPerfect();
    }
    SetText(lbNameItem, info.nameItem);
    SetText(lbPrice, std::to_string(info.price));
    if (info.priceType == PriceType::PriceTypePay) {
        SetSprite(iconMoney, "Icon_Gold0");
    } else if (info.priceType == PriceType::PriceTypeGame) {
        SetSprite(iconMoney, "Icon_Money0");
    } else {
        // Price and amount widgets are switched off here and not on again in this method. For a
        // later show they must already be active when it starts, as OpenBox makes those under
        // mainUI.
        SetWidgetActive(lbPrice, false);
        SetWidgetActive(iconMoney, false);
        SetWidgetActive(lbAmount, false);
        SetWidgetActive(lbAmountX, false);
        SetWidgetActive(lbX, false);
    }
    // A price of 0 hides the number and the money icon whatever the price type, while the amount
    // may stay.
    if (info.price == 0) {
        SetWidgetActive(lbPrice, false);
        SetWidgetActive(iconMoney, false);
    }
    if (!info.isShowAmount) {
        SetWidgetActive(lbAmount, false);
        SetWidgetActive(lbAmountX, false);
        SetWidgetActive(lbX, false);
    }
    if (engine::UISprite* money = iconMoney.Get())
        money->MakePixelPerfect();
    // The amount has two places, and the unused one is emptied. Amount 5 with strX "x" gives an
    // empty lbAmount, "5" in lbAmountX and "x" in lbX; without strX only lbAmount is filled.
    if (info.strX.empty()) {
        SetText(lbAmount, std::to_string(info.amount));
        SetText(lbAmountX, "");
        SetText(lbX, "");
    } else {
        SetText(lbAmount, "");
        SetText(lbAmountX, std::to_string(info.amount));
        SetText(lbX, info.strX);
    }
}

void KMessageBox::Hide()
{
    isMessageBoxShowing = false;
    isShowing = false;
    const engine::Vector3 p = transform()->localPosition();
    // The box is moved far away as well as having its content switched off; OpenBox undoes both.
    transform()->localPosition(engine::Vector3(0.0f, 99999.0f, p.z));
    SetActiveTree(mainUI, false);
    if (PopupController* popups = PopupController::Instance()) {
        // The popup queue is popped only when its current entry is a message box. Hiding the box
        // must not remove another popup's entry.
        if (popups->CurPopup && popups->CurPopup->PopupType == PopupController::POPUP_TYPE::MESSAGEBOX)
            popups->Pop();
    }
}

void KMessageBox::Init()
{
    KSystem* system = KSystem::instance();
    // While the data is being loaded and isn't ready, the box stays as its template has it, so a
    // box visible at that time isn't closed. The flags are cleared in both cases.
    const bool keepTemplateState = system && system->isLoadData && !system->isDataLoadOK;
    if (!keepTemplateState)
        Hide();
    isMessageBoxShowing = false;
    isShowing = false;
}

// ---- Buttons --------------------------------------------------------------------------------

void KMessageBox::OnBtnBack()
{
    // The button runs a copy of the action, as the other buttons do. The action may itself call
    // Show, which assigns YesAction anew, and the copy keeps the running function alive. With no
    // action, Back closes the box.
    if (Action a = YesAction)
        a();
    else
        Hide();
}

void KMessageBox::OnBtnBackOnly()
{
    // Closes the box without running a callback, unlike OnBtnBack.
    Hide();
}

void KMessageBox::OnBtnOK()
{
    // The box isn't hidden here: an action that should close it has to call Hide. With no action
    // the tap does nothing and the box stays.
    if (Action a = YesAction)
        a();
}

void KMessageBox::OnBtnYes()
{
    if (Action a = YesAction)
        a();
}

void KMessageBox::OnBtnNo()
{
    if (Action a = NoAction)
        a();
}

void KMessageBox::OnBtnTri()
{
    // In the plain and custom forms this is a copy of the No action, so both buttons do the same
    // there.
    if (Action a = TriAction)
        a();
}

// ---- Rating ---------------------------------------------------------------------------------

bool KMessageBox::UserChoseRating() const
{
    KSystem* system = KSystem::instance();
    // The system's flag decides whenever there is a KSystem; the local one counts only without it.
    return system ? system->isUserChooseRating : localChoseRating_;
}

void KMessageBox::SetHand(bool show)
{
    engine::GameObject* hand = handGObj.Get();
    if (!hand || handShown_ == show)
        return;
    handShown_ = show;
    hand->SetActive(show);
}

void KMessageBox::LightStars(int upTo)
{
    for (size_t i = 0; i < starList.size(); ++i) {
        // The index is cast to int so that -1 turns every star off. In an unsigned comparison -1
        // would become the largest value and light them all. An upTo of 2 lights the first three.
        if (engine::UIToggle* star = starList[i].Get())
            star->Set(static_cast<int>(i) <= upTo, false);
    }
}

// Counts the toggles' current values, so the result follows taps and the demonstration alike.
// Unset entries count as unlit.
int KMessageBox::CountHilightStar() const
{
    int count = 0;
    for (const auto& s : starList)
        count += (s && s->value()) ? 1 : 0;
    return count;
}

void KMessageBox::UpdateRatingButton()
{
    if (engine::UIButton* button = btnRatingYes.Get())
        button->isEnabled(CountHilightStar() > 0);
}

void KMessageBox::OnShowHighLightStar()
{
    // A box that isn't active in the scene starts no round, and since the next round is scheduled
    // at the end of this one, the repetition ends there too.
    if (starList.empty() || !gameObject()->activeInHierarchy())
        return;
    // Starts one routine per star, each a step later than the one before: with timeTransition 0.5
    // and five stars they wait 0, 0.5, 1, 1.5 and 2 seconds. Only the last one gets the flag that
    // ends the round.
    for (size_t i = 0; i < starList.size(); ++i)
        StartRoutine(AutoShowHighLightStar(this, static_cast<int>(i), timeTransition * static_cast<float>(i),
                                           i + 1 == starList.size()));
    if (engine::GameObject* hand = handGObj.Get()) {
        if (engine::UIToggle* lastStar = starList.back().Get()) {
            engine::TweenPosition* tween =
                engine::TweenPosition::Begin(hand, goImgDuration, lastStar->transform()->localPosition());
            // Kept so that closing the popup can stop the hand in mid-move.
            handTweener = tween;
        }
    }
}

void KMessageBox::OnHideHighLightStar()
{
    // Without a choice the round is reset and a new one scheduled, so show and hide follow each
    // other until the player rates or closes the popup.
    if (UserChoseRating())
        CancelInvoke("OnHideHighLightStar");
    else
        OnResetHighLightStar(true);
}

// Puts the hand back on the first star and turns all stars off. True also schedules the next round
// after timeResetTransition; a tap passes false, because the player's own rating is about to be
// lit.
void KMessageBox::OnResetHighLightStar(bool isShowHighlightStar)
{
    SetHand(false);
    if (starList.empty())
        return;
    if (handGObj && starList.front())
        handGObj->transform()->position(starList.front()->transform()->position());
    LightStars(-1);
    if (isShowHighlightStar) {
        CancelInvoke("OnHideHighLightStar");
        Invoke("OnShowHighLightStar", timeResetTransition);
    }
}

void KMessageBox::RateStarBoxHandle(int starID, bool isGrayMode)
{
    (void)isGrayMode;
    // The reset comes first, since it turns every star off; done after LightStars it would erase
    // the rating. It also overrides the flip that the tapped toggle made by itself.
    OnResetHighLightStar(false);
    if (starID <= 3)
        SetWidgetActive(customRateThankyou, false);
    LightStars(starID);
    // Index 4 is the fifth star, the only rating that shows the thank-you line. A lower one hides
    // it again if the player changes from five stars.
    if (starID == 4)
        SetWidgetActive(customRateThankyou, true);
    // Counts the stars just lit, so it has to come last.
    UpdateRatingButton();
}

void KMessageBox::OnCloseRatingPopup()
{
    if (KSystem* system = KSystem::instance())
        system->isUserChooseRating = true;
    // Closing counts as a choice: routines still waiting see it after their delay and light
    // nothing more. The two delayed calls are cancelled as well, and the hand's tween is stopped.
    localChoseRating_ = true;
    CancelInvoke("OnShowHighLightStar");
    CancelInvoke("OnHideHighLightStar");
    if (engine::TweenPosition* tween = handTweener.Get())
        tween->enabled(false);
}

// Ties each field name to its member. The three animation times are registered along with the
// widget references, so the pace of the rating demonstration is data of the component and not a
// constant in the code.
SP_REGISTER_COMPONENT(
    KMessageBox, "KMessageBox", engine::Field("background", &KMessageBox::background),
    engine::Field("border", &KMessageBox::border), engine::Field("header", &KMessageBox::header),
    engine::Field("footer", &KMessageBox::footer), engine::Field("txtTitle", &KMessageBox::txtTitle),
    engine::Field("txtCaption", &KMessageBox::txtCaption),
    engine::Field("txtChildCaption", &KMessageBox::txtChildCaption),
    engine::Field("txtGDPRPolicy", &KMessageBox::txtGDPRPolicy), engine::Field("btnBack", &KMessageBox::btnBack),
    engine::Field("GroupYesNo", &KMessageBox::GroupYesNo), engine::Field("GroupOK", &KMessageBox::GroupOK),
    engine::Field("mainUI", &KMessageBox::mainUI),
    engine::Field("GroupCustomOfferWall", &KMessageBox::GroupCustomOfferWall),
    engine::Field("GroupExitGame", &KMessageBox::GroupExitGame),
    engine::Field("GroupCustomRateApp", &KMessageBox::GroupCustomRateApp),
    engine::Field("GroupGetReward", &KMessageBox::GroupGetReward),
    engine::Field("GroupGDPRQuestion", &KMessageBox::GroupGDPRQuestion),
    engine::Field("GroupGDPROKOnly", &KMessageBox::GroupGDPROKOnly),
    engine::Field("GroupBuyGun", &KMessageBox::GroupBuyGun), engine::Field("goItemShow", &KMessageBox::goItemShow),
    engine::Field("Icon", &KMessageBox::Icon), engine::Field("lbInfo", &KMessageBox::lbInfo),
    engine::Field("lbInfo2", &KMessageBox::lbInfo2), engine::Field("lbInfo3", &KMessageBox::lbInfo3),
    engine::Field("lbNameItem", &KMessageBox::lbNameItem), engine::Field("lbAmount", &KMessageBox::lbAmount),
    engine::Field("lbAmountX", &KMessageBox::lbAmountX), engine::Field("lbX", &KMessageBox::lbX),
    engine::Field("lbPrice", &KMessageBox::lbPrice), engine::Field("iconMoney", &KMessageBox::iconMoney),
    engine::Field("GroupPrice", &KMessageBox::GroupPrice), engine::Field("lbNameWithThe", &KMessageBox::lbNameWithThe),
    engine::Field("lbOHCaption", &KMessageBox::lbOHCaption),
    engine::Field("priceLBQuestion", &KMessageBox::priceLBQuestion),
    engine::Field("iconPayMoney", &KMessageBox::iconPayMoney),
    engine::Field("iconGameMoney", &KMessageBox::iconGameMoney),
    engine::Field("GroupPrice_Simple", &KMessageBox::GroupPrice_Simple),
    engine::Field("lbOHCaption_Simple", &KMessageBox::lbOHCaption_Simple),
    engine::Field("priceLBQuestion_Simple", &KMessageBox::priceLBQuestion_Simple),
    engine::Field("iconPayMoney_Simple", &KMessageBox::iconPayMoney_Simple),
    engine::Field("iconGameMoney_Simple", &KMessageBox::iconGameMoney_Simple),
    engine::Field("lbWarningText", &KMessageBox::lbWarningText), engine::Field("goLoading", &KMessageBox::goLoading),
    engine::Field("lbNoVideo", &KMessageBox::lbNoVideo),
    engine::Field("lbVideoAvailble", &KMessageBox::lbVideoAvailble),
    engine::Field("iconGoldAds", &KMessageBox::iconGoldAds),
    engine::Field("iconBGGoldAds", &KMessageBox::iconBGGoldAds), engine::Field("iconbtnAds", &KMessageBox::iconbtnAds),
    engine::Field("btnTri", &KMessageBox::btnTri), engine::Field("yesLabels", &KMessageBox::yesLabels),
    engine::Field("noLabels", &KMessageBox::noLabels), engine::Field("backLabels", &KMessageBox::backLabels),
    engine::Field("okLabels", &KMessageBox::okLabels), engine::Field("starList", &KMessageBox::starList),
    engine::Field("customRateThankyou", &KMessageBox::customRateThankyou),
    engine::Field("handGObj", &KMessageBox::handGObj), engine::Field("btnRatingYes", &KMessageBox::btnRatingYes),
    engine::Field("skinItem", &KMessageBox::skinItem), engine::Field("skinCaption", &KMessageBox::skinCaption),
    engine::Field("buyGunCaption", &KMessageBox::buyGunCaption), engine::Field("gunPic", &KMessageBox::gunPic),
    engine::Field("cashButton", &KMessageBox::cashButton), engine::Field("cashPrice", &KMessageBox::cashPrice),
    engine::Field("goldButton", &KMessageBox::goldButton), engine::Field("goldPrice", &KMessageBox::goldPrice),
    engine::Field("buttonGrid", &KMessageBox::buttonGrid), engine::Field("lockObj", &KMessageBox::lockObj),
    engine::Field("lockInfo", &KMessageBox::lockInfo), engine::Field("timeTransition", &KMessageBox::timeTransition),
    engine::Field("timeResetTransition", &KMessageBox::timeResetTransition),
    engine::Field("goImgDuration", &KMessageBox::goImgDuration));
