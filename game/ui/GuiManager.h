#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/SingletonMono.h"
#include "game/ui/GuiController.h"
#include "game/ui/KMessageBox.h"

class AutoEnableUIPanel;
class ControlMap2D;
class BoostSaleUIController;
class BuyArrowUIController;
class CaptureUIController;
class ComboController;
class CompareDataController;
class CutSceneUIController;
class DailyBonusGuiController;
class DialogDailyPackController;
class DialogFirstPurchaseController;
class DialogLoginRewardController;
class DialogPromoPackController;
class DialogSpecialOfferController;
class DialogSpecialOfferForm2Controller;
class EventNotyPopupController;
class GiftCodeController;
class GiftController;
class GuiAchievementEventController;
class GuiChallengeEventController;
class GuiChallengePopupEventController;
class GuiMovingSettingController;
class GuiPlayerSettingController;
class GuiRecommendPackController;
class GuiSkipQuestController;
class GuiSpawnZombieController;
class GuiWaveCompletedController;
class MainUIController;
class PauseGameUIController;
class PlayerBehitController;
class RadaController;
class ReviveUIController;
class SaleUIController;
class ShotPopupController;
class SyncDataController;
class TimingGiftController;
class UIShowHideModelControl;
class UiZombie3DController;
class GuiFeedBack;
class GuiFeedBackSniper;
class KTutorialManager;
class NoticeControl;
class ShowDamageController;
class DialogNotEnoughController;
class ManualScale;
class NewFeaturePopupController;
class OptionControllerController;
class UIReplayControl;
class UIResultControl;
namespace engine {
class UICamera;
}

// The screens built on first read of their property (world-map dialogs and a few others). They
// are never registered and never destroyed by the manager: once built they live as long as it.
enum class LazyScreen : int32_t
{
    piggyBankUI,
    unlockItemUI,
    guiQuest,
    kMessageBox,
    battleEquip,
    controlMission,
    guiPayment,
    guiFriendListEvent,
    eventController,
    halloweenEvent,
    battlePassEvent,
    battlePassBuyMoreTier,
    battlePassUpgrade,
    battlePassPopupSuccess,
    eventGunTrial,
    openBoxScreen,
    eventSaleoff,
    controlShop,
    customerSupport,
    guiWebview,
    guiFeedback,
    Count,
};

// How a lazily built screen is set up once instantiated. The screen's component answers the
// messages it needs: "Init", the shape adaptations "AutoScaleIphoneX", "AutoScale34",
// "AutoScale85", and the extra step named in `extraMessage` ("RefreshEventQuestTitle",
// "RefreshScrollPanel", "InitEventData", "SetHasInstance").
struct LazyScreenInfo
{
    enum class Shape
    {
        None,
        Full,              // iPhone X adaptation, else 4:3 when isScale
        Scale34,           // 4:3 when isScale
        Scale34NotIphoneX, // 4:3 when isScale and not iPhone X
        Scale34Or85,       // not iPhone X: 4:3 when isScale, else 8:5 when is8x5
    };
    std::string_view property;
    std::string_view path;
    // The registered component type taken from the instance (the screen's view).
    std::string_view component;
    bool init = true;
    Shape shape = Shape::None;
    std::string_view extraMessage;
    // The extra step runs in place of Init (the sale-off screen's event-data set-up).
    bool extraBeforeShape = true;
};

// The one screen manager, kept across scene loads: the registry of controller screens by the
// name of the controller's object, the lazily built screens, the world-map dialog stack, the
// touch lock during scene loads, the screens opened a few frames after a battle, and the
// floating damage numbers. Hidden screens stay active and alive: they are shrunk to a thousandth
// (the battle HUD is turned edge-on), so reopening costs nothing.
class GuiManager : public SingletonMono<GuiManager>
{
public:
    GuiManager() = default;
    GuiManager(const GuiManager&) = delete;

    // The manager when one exists; never makes one.
    static GuiManager* Existing();
    // The running screens are laid out for 4:3 (the map's ManualScale's measure, else the flag it
    // left on the manager); false without a manager.
    static bool ScaledLayout();

    // --- Controller screens
    template <typename T> void Show(T* controller, const GuiParams& params = {}) { ShowController(controller, params); }
    template <typename T> void Hide(T* controller, const GuiParams& params = {}) { HideController(controller, params); }
    // Where the screens' own placements put the UI's origin: a dialog that places itself at
    // world (0, 1000, z) means the middle of the UI, z in front of the others. The UI camera here
    // stands at the scene's origin, so a screen standing in that band is put under the camera
    // at its place relative to this point.
    static constexpr float kPlacedScreenHeight = 1000.0f;
    // False when the screen could not be built (its Init gave nothing).
    bool ShowController(GuiController* controller, const GuiParams& params);
    void HideController(GuiController* controller, const GuiParams& params);
    void RemoveGuiObject(GuiController* controller);
    bool IsRegistered(std::string_view name) const { return _dicGui.find(std::string(name)) != _dicGui.end(); }

    // --- Lazily built screens
    static const LazyScreenInfo& LazyInfo(LazyScreen screen);
    // The screen's component, built on first use; nullptr when the template does not load or
    // holds no component of the named type.
    engine::Component* GetLazyScreen(LazyScreen screen);
    // Whether it is built (without building it).
    bool IsLazyScreenBuilt(LazyScreen screen) const;
    // The typed properties: the screen classes belong to their subsystems, so each property is
    // a template instantiated by a caller that knows the class.
    template <typename T> T* lazyScreen(LazyScreen screen) { return dynamic_cast<T*>(GetLazyScreen(screen)); }
    KMessageBox* kMessageBox();

    // --- World-map dialog stack
    void ShowShow(engine::GameObject* goShow);
    void HideHide(engine::GameObject* goHide);

    // --- Floating damage numbers, by the player's setting (eShowDamage).
    void ShowDamage(int damage, bool crit, const engine::Vector3& pos);

    // Deactivates obj and all its descendants after 1 second.
    void DeactiveObject(engine::GameObject* obj);

    void LoadingSceneStart();
    void LoadingSceneEnd();

    void OnCreated() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;

    // Every screen opened and closed and every message box shown, one line each, for the
    // program to print ("screen opened: X", "screen closed: X", "message box: title: text").
    static engine::Event<const std::string&>& Report();
    static void ReportLine(const std::string& line);

    // The first component under `root` (inactive objects too) whose registered type has that
    // name: screens whose view class belongs to another subsystem find it this way.
    static engine::Component* FindRegisteredComponent(engine::GameObject& root, std::string_view typeName);

    // Shows the notice banner ("Prefab/UI/Notice"), built and put under the UI root on first use;
    // the arguments are not read.
    void ShowNotice(const GuiParams& params = {});

    // --- Fields
    // The notice banner, shared by every screen manager once built.
    static inline engine::Ref<NoticeControl> noticeControl;
    engine::Ref<engine::UICamera> _UIcamera;
    // Name of a controller's object -> the controller.
    std::map<std::string, engine::Ref<GuiController>, std::less<>> _dicGui;
    // Controllers set up beside the manager in the scene.
    engine::Ref<UIReplayControl> uiReplayControl;
    engine::Ref<UIResultControl> uiResultControl;
    // The common dialogs' controllers; the scene may name them, else the manager takes the ones
    // placed under it when it is created.
    engine::Ref<DialogNotEnoughController> dialogNotEnoughController;
    engine::Ref<NewFeaturePopupController> newFeaturePopupController;
    engine::Ref<OptionControllerController> optionControllerController;
    engine::Ref<ManualScale> manualScale;
    // The screens of the other subsystems, linked in the scene (none when the scene has none).
    engine::Ref<MainUIController> mainUIController;
    engine::Ref<PauseGameUIController> pauseGameUIController;
    engine::Ref<ReviveUIController> reviveUIController;
    engine::Ref<UiZombie3DController> uiZombie3DController;
    engine::Ref<GuiSpawnZombieController> guiSpawnZombieController;
    engine::Ref<UIShowHideModelControl> uiShowHideModelControl;
    engine::Ref<GuiMovingSettingController> uiMovingSettingController;
    engine::Ref<GuiPlayerSettingController> uiPlayerSettingController;
    engine::Ref<GuiWaveCompletedController> guiWaveCompleted;
    engine::Ref<PlayerBehitController> playerBehitController;
    engine::Ref<ShotPopupController> shotPopupController;
    engine::Ref<ComboController> comboController;
    engine::Ref<GiftController> giftController;
    engine::Ref<RadaController> radaController;
    engine::Ref<DialogPromoPackController> dialogPromoPackController;
    engine::Ref<DialogSpecialOfferController> dialogSpeicalOfferController;
    engine::Ref<DialogSpecialOfferForm2Controller> dialogSpeicalOfferForm2Controller;
    engine::Ref<BuyArrowUIController> buyArrowUIController;
    engine::Ref<DialogFirstPurchaseController> dialogFirstPurchaseController;
    engine::Ref<DialogLoginRewardController> dialogLoginRewardController;
    engine::Ref<GuiSkipQuestController> guiSkipQuest;
    engine::Ref<SyncDataController> guiSyncDataController;
    engine::Ref<CutSceneUIController> cutsceneUIController;
    engine::Ref<SaleUIController> saleUIController;
    engine::Ref<BoostSaleUIController> boostSaleUIController;
    engine::Ref<GuiAchievementEventController> guiAchievementEventController;
    engine::Ref<TimingGiftController> timingGiftController;
    engine::Ref<DailyBonusGuiController> dailyBonusGuiController;
    engine::Ref<GiftCodeController> giftCodeGuiController;
    engine::Ref<CompareDataController> compareDataGuiController;
    engine::Ref<GuiRecommendPackController> guiRecommendPackController;
    engine::Ref<DialogDailyPackController> dialogDailyPackController;
    engine::Ref<GuiChallengeEventController> guiChallengeEventController;
    engine::Ref<GuiChallengePopupEventController> guiChallengePopupEventController;
    engine::Ref<EventNotyPopupController> eventPopupController;
    engine::Ref<CaptureUIController> captureUIController;
    // Other screens and components linked in the scene.
    engine::Ref<GuiFeedBack> guiFeedback;
    engine::Ref<GuiFeedBackSniper> feedBackSniper;
    engine::Ref<engine::GameObject> textChangeEff;
    engine::Ref<engine::GameObject> guiWatchVideo2;
    engine::Ref<engine::GameObject> stpatrickEvent;
    engine::Ref<engine::GameObject> frankensteinEvent;
    engine::Ref<ShowDamageController> showDamageController;
    engine::Ref<AutoEnableUIPanel> autoEnableUIPanel;
    engine::Ref<engine::GameObject> remindLoginFB;
    engine::Ref<engine::GameObject> guiHandSkinInfo;
    engine::Ref<engine::GameObject> goNpc;
    // The tutorial manager of the user interface (it lives as long as the screens do).
    engine::Ref<KTutorialManager> kTutorialManager;
    engine::Ref<engine::GameObject> goNpc_AR;
    // Shared art other screens read, by resource path.
    std::string uiAtlas1, uiAtlas5, uiAtlasGun1, uiAtlasGun2, uiAtlasGun3, uiAtlasEventCDN, uiAtlasGloveDefault,
        uiAtlasLoading1, uiAtlasZBInfoBattle, uiAtlasMonkeyEvent, uiAtlasMonkeyEventStatics;
    // The fonts the labels take by language (Thai has its own); empty leaves a label's font.
    std::string trueTypFont;
    std::string trueTypFontNonLatinh;
    std::string trueTypFontThai;
    // The screen-shape flags the map's ManualScale measures on its first frame; the lazily
    // built screens read them when they are built.
    bool isIphoneX = false;
    bool isScale = false;
    bool is8x5 = false;

    engine::Ref<engine::GameObject> curDialogShow;
    engine::Ref<engine::GameObject> mapGO;
    engine::Ref<ControlMap2D> bigMap;
    std::unordered_map<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>> dicHistoryGOShow;
    std::unordered_map<engine::Ref<engine::GameObject>, std::vector<engine::Ref<engine::Transform>>>
        dicHistoryArrayGOShow;

    engine::Ref<engine::GameObject> lockAllControl;
    bool autoShowQ = false;
    bool delayShowQ = false;
    bool autoShowMonkeyEvent = false;
    bool delayShowMonkeyEvent = false;
    int32_t curCountFrame = 0;

private:
    void SetLock(bool active);
    bool ShapeIphoneX() const;
    bool ShapeScale() const;
    bool Shape8x5() const;

    std::array<engine::Ref<engine::Component>, static_cast<size_t>(LazyScreen::Count)> lazy_{};
    engine::Subscription loadStartSub_;
    engine::Subscription loadEndSub_;
};
