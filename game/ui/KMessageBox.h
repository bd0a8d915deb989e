#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonMono.h"
#include "game/ui/PriceType.h"

namespace engine {
class UILabel;
class UISprite;
class UIToggle;
class UIButton;
class UIGrid;
class UIPanel;
class UIBoxCollider;
class TweenPosition;
} // namespace engine
struct ItemConfig;

// The kinds of the modal message box: which buttons and extras it shows.
enum class KMessageType : int32_t
{
    Information = 1,
    Question = 2,
    OKBtnOnly = 3,
    Blank = 4,
    QuestionBuyWithPrice = 5,
    CustomOfferWall = 6,
    ExitGame = 7,
    CustomRateApp = 8,
    QuestionBuyWithPrice_Simple = 9,
    GetReward = 10,
    GDPRQuestion = 11,
    GDPROKOnly = 12,
    BuyGun = 13,
};

// The optional item panel of a box (a value passed by copy).
struct ItemInfoShow
{
    bool isShow = false;
    std::string nameIcon;
    std::string nameItem;
    int32_t amount = 0;
    // A multiplier text such as a count suffix; empty for none.
    std::string strX;
    int32_t price = 0;
    PriceType priceType = PriceType::Unknown;
    bool isShowAmount = false;
    // 0: one caption line; 1: the caption split in two lines at ':'.
    int32_t itemType = 0;

    ItemInfoShow() = default;
    explicit ItemInfoShow(bool show) : isShow(show) {}
    ItemInfoShow(bool show, std::string icon, std::string name, int32_t count, std::string x, int32_t cost,
                 PriceType type, bool showAmount)
        : isShow(show), nameIcon(std::move(icon)), nameItem(std::move(name)), amount(count), strX(std::move(x)),
          price(cost), priceType(type), isShowAmount(showAmount)
    {}
};

// The one modal message box: a title, a caption and a layout of buttons chosen by the type,
// with optional extras. Its buttons only run the caller's actions (the close button always
// closes it, and the back button closes it when there is no yes action): the caller's action
// closes it with Hide. Built on first use from "Prefab/UI/GuiManager/_UICamera/220KMessageBox"
// through the screen manager; a box without its template (a bare component) still records what
// it was asked to show, so that the front-end can print it and press its buttons.
class KMessageBox : public SingletonMono<KMessageBox>
{
public:
    using Action = std::function<void()>;

    KMessageBox();
    KMessageBox(const KMessageBox&) = delete;
    ~KMessageBox() override;

    // The box: the one already built, else built through GuiManager::kMessageBox, else (no
    // template) a bare one.
    static KMessageBox* instance();
    // Hides the box when there is one; never builds one.
    static void HideExisting()
    {
        if (IsInstanceValid())
            instance()->Hide();
    }

    // The common form: the no action is also the third action; no item panel.
    void Show(KMessageType type, std::string title, std::string caption, Action yesAction = {}, Action noAction = {},
              bool isShowLoading = false, std::string warningText = {});
    void ShowFreeGold(KMessageType type, std::string title, std::string caption, Action yesAction, Action noAction,
                      Action triAction, bool isShowLoading = false, std::string warningText = {});
    void Show(KMessageType type, std::string title, std::string caption, Action yesAction, Action noAction,
              Action triAction, const ItemInfoShow& itemInfoShow, bool isShowLoading = false,
              std::string warningText = {});
    void ShowCustom(KMessageType type, std::string title, std::string caption, Action yesAction, Action noAction,
                    std::string yesLabel, std::string noLabel);
    void ShowGDPR(KMessageType type, std::string title, std::string caption, Action yesAction, Action noAction,
                  Action triAction, float zoomWidth, float zoomHeight);
    void ShowBuyGun(std::string title, std::string caption, Action yesAction, Action noAction,
                    const ItemConfig* itemConfig);
    // The full form that all the others call.
    void Show(KMessageType type, std::string title, std::string caption, Action yesAction, Action noAction,
              Action triAction, const ItemInfoShow& itemInfoShow, int32_t priceQuestion, PriceType priceTypeQuestion,
              int32_t idGun, bool isShowLoading, std::string warningLabel, std::string txtYes, std::string txtNo,
              std::string txtBack, std::string txtOk, std::string spriteNameItem, std::string itemtype,
              float boxZoomWidth, float boxZoomHeight, const ItemConfig* itemConfig);
    void Hide();
    void Init();
    // The screen-shape adaptations: nothing to adapt for this box.
    void AutoScaleIphoneX() {}
    void AutoScale34() {}

    // --- Buttons (bound by name in the template)
    void OnBtnBack();
    void OnBtnBackOnly();
    void OnBtnOK();
    void OnBtnYes();
    void OnBtnNo();
    void OnBtnTri();
    void OnCloseRatingPopup();
    // A star toggle: starID 0..4.
    void RateStarBoxHandle(int starID, bool isGrayMode);
    // The yes (OK) and no buttons, as the front-end presses them.
    void PressYes() { OnBtnYes(); }
    void PressNo() { OnBtnNo(); }

    // --- Rating sweep
    void OnShowHighLightStar();
    void OnHideHighLightStar();
    void OnResetHighLightStar(bool isShowHighlightStar);
    int CountHilightStar() const;
    // The pointing hand, shown or hidden only when its state changes.
    void SetHand(bool show);
    // KSystem.isUserChooseRating (the box's own record when there is no central object).
    bool UserChoseRating() const;

    // --- Frame
    engine::Ref<engine::UISprite> background, border;
    engine::Ref<engine::Transform> header, footer;
    engine::Ref<engine::UILabel> txtTitle, txtCaption, txtChildCaption, txtGDPRPolicy;
    // --- Button groups
    engine::Ref<engine::GameObject> btnBack, GroupYesNo, GroupOK, mainUI, GroupCustomOfferWall, GroupExitGame,
        GroupCustomRateApp, GroupGetReward, GroupGDPRQuestion, GroupGDPROKOnly, GroupBuyGun;
    // --- Item panel
    engine::Ref<engine::GameObject> goItemShow;
    engine::Ref<engine::UISprite> Icon;
    engine::Ref<engine::UILabel> lbInfo, lbInfo2, lbInfo3, lbNameItem, lbAmount, lbAmountX, lbX, lbPrice;
    engine::Ref<engine::UISprite> iconMoney;
    // --- Price panels
    engine::Ref<engine::GameObject> GroupPrice;
    engine::Ref<engine::UILabel> lbNameWithThe, lbOHCaption, priceLBQuestion;
    engine::Ref<engine::GameObject> iconPayMoney, iconGameMoney;
    engine::Ref<engine::GameObject> GroupPrice_Simple;
    engine::Ref<engine::UILabel> lbOHCaption_Simple, priceLBQuestion_Simple;
    engine::Ref<engine::GameObject> iconPayMoney_Simple, iconGameMoney_Simple;
    engine::Ref<engine::UILabel> lbWarningText;
    engine::Ref<engine::GameObject> goLoading;
    // --- Offer wall
    engine::Ref<engine::GameObject> lbNoVideo, lbVideoAvailble, iconGoldAds, iconBGGoldAds;
    engine::Ref<engine::UISprite> iconbtnAds;
    engine::Ref<engine::UIBoxCollider> btnTri;
    // --- Button captions, one label per button face
    std::vector<engine::Ref<engine::UILabel>> yesLabels, noLabels, backLabels, okLabels;
    // --- Actions (replaced on every show)
    Action YesAction, NoAction, TriAction;
    // --- Rating
    std::vector<engine::Ref<engine::UIToggle>> starList;
    engine::Ref<engine::UILabel> customRateThankyou;
    engine::Ref<engine::GameObject> handGObj;
    engine::Ref<engine::UIButton> btnRatingYes;
    engine::Ref<engine::TweenPosition> handTweener;
    // --- Reward
    engine::Ref<engine::UISprite> skinItem;
    engine::Ref<engine::UILabel> skinCaption;
    // --- Buy gun
    engine::Ref<engine::UILabel> buyGunCaption;
    engine::Ref<engine::UISprite> gunPic;
    engine::Ref<engine::GameObject> cashButton, goldButton;
    engine::Ref<engine::UILabel> cashPrice, goldPrice;
    engine::Ref<engine::UIGrid> buttonGrid;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::UILabel> lockInfo;
    // --- State
    bool isMessageBoxShowing = false;
    int backgroundWidth = -1, backgroundHeight = -1, borderWidth = -1, borderHeight = -1;
    float headerPosY = -1.0f, footerPosY = -1.0f, txtTitlePosY = -1.0f;
    float timeTransition = 0.2f;
    float timeResetTransition = 0.5f;
    float goImgDuration = 0.25f;

    // What the box was last asked to show (the front-end prints it; kept with a bare box too).
    bool isShowing = false;
    int showCount = 0;
    KMessageType shownType = KMessageType::Information;
    std::string shownTitle;
    std::string shownCaption;
    // The yes and no actions under their short names (the same as YesAction and NoAction).
    Action& yes = YesAction;
    Action& no = NoAction;

private:
    // What the layouts of some types need beyond the texts.
    struct ShowRequest
    {
        int32_t priceQuestion = 0;
        PriceType priceTypeQuestion = PriceType::Unknown;
        int32_t idGun = 0;
        std::string spriteNameItem; // the reward's sprite
        std::string itemtype;       // "glove" for a glove reward
        const ItemConfig* itemConfig = nullptr;
    };

    // Shows the box centred on the screen with the extras of the last show off, at this zoom.
    void OpenBox(bool isShowLoading, float boxZoomWidth, float boxZoomHeight);
    // Shows the button group and extras of `type`; false when the type writes the caption to a
    // label of its own (the common caption label is then left alone).
    bool LayoutFor(KMessageType type, std::string& caption, const ShowRequest& request);
    void LayoutPriceQuestion(std::string& caption, const ShowRequest& request);
    void LayoutPriceQuestionSimple(std::string& caption, const ShowRequest& request);
    void LayoutOfferWall();
    void LayoutRateApp(const std::string& caption);
    void LayoutReward(const std::string& caption, const ShowRequest& request);
    void LayoutGDPR(KMessageType type, const std::string& caption);
    void LayoutBuyGun(const std::string& caption, const ItemConfig* itemConfig);
    // The title (upper case), the cleared item lines, the warning and the common caption.
    void SetTexts(const std::string& title, const std::string& caption, bool setCaption,
                  const std::string& warningLabel);
    // Each button face's caption; an empty text keeps the face's default (YES, NO, BACK, OK).
    void SetButtonLabels(const std::string& txtYes, const std::string& txtNo, const std::string& txtBack,
                         const std::string& txtOk);
    void ShowOnly(engine::GameObject* group);
    void ApplyZoom(float boxZoomWidth, float boxZoomHeight);
    void ShowItemPanel(const ItemInfoShow& info, std::string& caption);
    void UpdateRatingButton();
    void LightStars(int upTo);

    bool handShown_ = false;
    bool localChoseRating_ = false;
};
