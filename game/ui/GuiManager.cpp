/*
 * Opens and closes the game's screens and keeps track of them. Controller screens are built once
 * through their controller's Init, filed in _dicGui by object name, and afterwards hidden by scale
 * or rotation; lazy screens are instantiated from a table row on first request and kept in lazy_.
 * World-map dialogs form a separate stack, in which opening one switches off the one it covers and
 * closing it restores what was active. Scene-load events drive the touch lock and set the flags
 * that FrameUpdate counts down before it opens the quest or gun trial screen.
 */
#include "game/ui/GuiManager.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/events/EventGunTrial.h"
#include "game/map/ControlMap2D.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/GuiMovingSettingController.h"
#include "game/map/MapFlags.h"
#include "game/tutorial/AutoPlay.h"
#include "game/player/hud/ShowDamageController.h"
#include "game/core/AutoEnableUIPanel.h"
#include "game/ui/LocalizeLabel.h"
#include "game/ui/ManualScale.h"
#include "game/ui/NewFeaturePopupController.h"
#include "game/ui/NoticeControl.h"
#include "game/ui/OptionControllerController.h"
#include "game/ui/UIReplayControl.h"
#include "game/ui/UIResultControl.h"

namespace {

using Shape = LazyScreenInfo::Shape;

constexpr std::string_view kDialogs = "Prefab/UI/GuiManager/_UICamera/";

// Rows are found by position, so they must stay in the order of the LazyScreen enum; a row added
// or moved in one place alone makes LazyInfo return another screen's set-up. The values follow the
// field order of LazyScreenInfo: property, path, component, init, shape, extra message,
// extraBeforeShape.
const std::array<LazyScreenInfo, static_cast<size_t>(LazyScreen::Count)>& LazyTable()
{
    static const std::array<LazyScreenInfo, static_cast<size_t>(LazyScreen::Count)> table = {{
        {"piggyBankUI", "Prefab/UI/PiggyBank/PiggyBankUI", "PiggyBankUI", true, Shape::None, {}, true},
        {"unlockItemUI",
         "Prefab/UI/GuiManager/_UICamera/3UnlockItemUI",
         "UnlockItemUI",
         true,
         Shape::Scale34,
         {},
         true},
        {"guiQuest", "Prefab/UI/GuiManager/_UICamera/0GuiQuest", "GuiQuestEvent", true, Shape::None,
         "RefreshEventQuestTitle", true},
        {"kMessageBox", "Prefab/UI/GuiManager/_UICamera/220KMessageBox", "KMessageBox", true, Shape::Full, {}, true},
        {"battleEquip", "Prefab/UI/GuiManager/_UICamera/0BigInventory", "BattleEquip", true, Shape::Full, {}, true},
        {"controlMission",
         "Prefab/UI/GuiManager/_UICamera/0StartBattleUI",
         "ControlMission",
         true,
         Shape::Full,
         {},
         true},
        {"guiPayment", "Prefab/UI/GuiManager/_UICamera/90BigBank", "GuiPayment", true, Shape::Full,
         "RefreshScrollPanel", true},
        {"guiFriendListEvent",
         "Prefab/UI/GuiManager/_UICamera/21FriendList",
         "GuiFBEvent",
         true,
         Shape::Full,
         {},
         true},
        {"eventController",
         "Prefab/UI/GuiManager/_UICamera/EventController",
         "EventController",
         false,
         Shape::None,
         {},
         true},
        {"halloweenEvent",
         "Prefab/UI/GuiManager/_UICamera/Halloween",
         "HalloweenEvent",
         true,
         Shape::Scale34NotIphoneX,
         {},
         true},
        {"battlePassEvent",
         "Prefab/UI/GuiManager/_UICamera/BattlePassEvent",
         "BattlePassEvent",
         true,
         Shape::Scale34Or85,
         {},
         true},
        {"battlePassBuyMoreTier",
         "Prefab/UI/GuiManager/_UICamera/BattlePassBuyMoreTier",
         "BattlePassBuyMoreTier",
         true,
         Shape::Scale34,
         {},
         true},
        {"battlePassUpgrade",
         "Prefab/UI/GuiManager/_UICamera/BattlePassUpgrade",
         "BattlePassUpgrade",
         false,
         Shape::Scale34,
         {},
         true},
        {"battlePassPopupSuccess",
         "Prefab/UI/GuiManager/_UICamera/PopupPurchaseBattlePassSuccess",
         "BattlePassPopupSuccess",
         false,
         Shape::None,
         {},
         true},
        {"eventGunTrial", "Prefab/UI/GuiManager/_UICamera/EventGunTrial", "EventGunTrial", true, Shape::None,
         "SetHasInstance", true},
        {"openBoxScreen", "Prefab/UI/Event/OpenBoxScreen", "OpenBoxScreen", false, Shape::None, {}, true},
        {"eventSaleoff", "Prefab/UI/GuiManager/_UICamera/221KEventDialogs", "EventSaleoff", false, Shape::None,
         "InitEventData", true},
        {"controlShop", "Prefab/UI/GuiManager/_UICamera/0BigShop", "ControlShop", true, Shape::None,
         "RefreshScrollPanel", true},
        {"customerSupport", "Prefab/UI/CustomerSupport", "CustomerSupport", false, Shape::None, {}, true},
        {"guiWebview", "Prefab/UI/GuiManager/_UICamera/GuiWebview", "GuiWebview", true, Shape::Full, {}, true},
        {"guiFeedback", "Prefab/UI/GuiFeedBack", "GuiFeedBack", false, Shape::None, {}, true},
    }};
    return table;
}

// The Ref is taken by value so that the coroutine keeps its own copy across the wait. It is
// resolved after the second has passed, because the object may be gone by then.
engine::Routine DeactivateLater(engine::Ref<engine::GameObject> obj)
{
    co_await engine::WaitSeconds(1.0);
    if (engine::GameObject* go = obj.Get())
        go->SetActiveRecursively(false);
}

} // namespace

// Tries the singleton first and then searches the scene. A manager found by the search is stored
// as the singleton, so later calls take the first branch.
GuiManager* GuiManager::Existing()
{
    if (IsInstanceValid())
        return instance();
    if (GuiManager* found = engine::FindObjectOfType<GuiManager>(true)) {
        singleton() = engine::Ref<GuiManager>(found);
        return found;
    }
    return nullptr;
}

bool GuiManager::ScaledLayout()
{
    const GuiManager* gui = Existing();
    const ManualScale* manual = gui ? gui->manualScale.Get() : nullptr;
    // Reads as: the ManualScale's measure when there is one, otherwise the manager's own flag, and
    // false when there is no manager at all. A ManualScale that says false wins over a manager
    // flag that says true.
    return manual ? manual->isScale : gui && gui->isScale;
}

// Matches on the registered name rather than the C++ type, so the caller need not include the
// class. Components the registry does not know are passed over, and nullptr means no match.
engine::Component* GuiManager::FindRegisteredComponent(engine::GameObject& root, std::string_view typeName)
{
    const engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true)) {
        const engine::ComponentType* type = registry.TypeOf(*c);
        if (type && type->name == typeName)
            return c;
    }
    return nullptr;
}

engine::Event<const std::string&>& GuiManager::Report()
{
    // A function-local static, made on first use and shared by the whole program, so lines can be
    // reported and watched before any manager exists.
    static engine::Event<const std::string&> event;
    return event;
}

void GuiManager::ReportLine(const std::string& line)
{
    // A watcher that prints the line (the program) makes the log's copy a second print of it.
    if (Report().HandlerCount() > 0)
        engine::Log::Debug("{}", line);
    else
        engine::Log::Info("{}", line);
    Report().Invoke(line);
}

void GuiManager::ShowNotice(const GuiParams& params)
{
    (void)params;
    // The banner is built just while the shared reference is empty; later calls go straight to
    // ShowMe. If the template does not load, the call shows nothing and the next one tries again.
    if (!noticeControl) {
        if (auto source = engine::Template::Load("Prefab/UI/Notice")) {
            if (engine::GameObject* go = engine::Instantiate(source)) {
                noticeControl = go->GetComponent<NoticeControl>();
                if (engine::UIRoot* root = engine::FindObjectOfType<engine::UIRoot>()) {
                    go->transform()->SetParent(root->transform(), true);
                    // Set after the re-parenting, so that the banner takes the UI root's scale
                    // unchanged.
                    go->transform()->localScale(engine::Vector3::one());
                }
            }
        }
    }
    if (NoticeControl* notice = noticeControl.Get())
        notice->ShowMe();
}

// ---- Controller screens ---------------------------------------------------------------------

bool GuiManager::ShowController(GuiController* controller, const GuiParams& params)
{
    if (!controller)
        return false;
    const std::string& key = controller->gameObject()->name();
    // An entry whose reference is empty counts as not built, so the screen goes through Init again
    // and the entry is overwritten below.
    if (auto it = _dicGui.find(key); it != _dicGui.end() && it->second) {
        if (engine::GameObject* go = controller->guiObject.Get()) {
            if (controller->HidesByRotation())
                go->transform()->localRotation(engine::Quaternion::identity());
            else
                go->transform()->localScale(engine::Vector3::one());
        }
    } else {
        engine::GameObject* go = controller->Init();
        if (!go)
            return false; // the template did not load: the screen stays unbuilt
        engine::Transform* screen = go->transform();
        if (engine::UICamera* camera = _UIcamera.Get()) {
            // Screens come from templates laid out round the camera, and keep that place; one
            // that its controller placed in the UI's band far above the scene stands where that
            // placement means relative to the UI's origin.
            engine::Vector3 place = screen->position();
            // The band is 500 to 1500, both ends excluded. A screen at (0, 1000, z) ends up at (0,
            // 0, z) under the camera and one at y 1200 ends up at 200, while one at y 20 lies
            // outside the band and keeps its local position. The place is worked out before
            // SetParent, while the position still refers to the old parent.
            if (std::abs(place.y - kPlacedScreenHeight) < kPlacedScreenHeight * 0.5f)
                place.y -= kPlacedScreenHeight;
            else
                place = screen->localPosition();
            screen->SetParent(camera->transform(), false);
            screen->localPosition(place);
        }
        // Done for screens hidden by rotation as well, since a freshly built screen has no hidden
        // state to undo.
        screen->localScale(engine::Vector3::one());
        _dicGui[key] = engine::Ref<GuiController>(controller);
    }
    ReportLine("screen opened: " + key);
    controller->Show(params);
    return true;
}

// Hides without destroying: the entry stays in _dicGui, so the next ShowController just restores
// scale or rotation. A controller that was never registered is ignored, and its Hide is not
// called.
void GuiManager::HideController(GuiController* controller, const GuiParams& params)
{
    if (!controller)
        return;
    const std::string& key = controller->gameObject()->name();
    if (_dicGui.find(key) == _dicGui.end())
        return;
    if (engine::GameObject* go = controller->guiObject.Get()) {
        // Must mirror the test in ShowController. A screen turned by 90 degrees here is brought
        // back there by the identity rotation, and one shrunk to 0.001 by a scale of one.
        if (controller->HidesByRotation())
            go->transform()->localEulerAngles(engine::Vector3(0.0f, 90.0f, 0.0f));
        else
            go->transform()->localScale(engine::Vector3(0.001f, 0.001f, 0.001f));
    }
    ReportLine("screen closed: " + key);
    controller->Hide(params);
}

// Forgets the registration and leaves the screen's object alone. The next ShowController for that
// name calls Init again.
void GuiManager::RemoveGuiObject(GuiController* controller)
{
    if (!controller)
        return;
    if (auto it = _dicGui.find(controller->gameObject()->name()); it != _dicGui.end())
        _dicGui.erase(it);
}

// ---- Lazily built screens -------------------------------------------------------------------

const LazyScreenInfo& GuiManager::LazyInfo(LazyScreen screen)
{
    // No range check here: the value must be below LazyScreen::Count. GetLazyScreen tests the
    // index before it calls this.
    return LazyTable()[static_cast<size_t>(screen)];
}

// The map's ManualScale when the scene sets it, else the flags it copied here.
bool GuiManager::ShapeIphoneX() const
{
    const ManualScale* scale = manualScale.Get();
    return scale ? scale->isIphoneX : isIphoneX;
}
bool GuiManager::ShapeScale() const
{
    const ManualScale* scale = manualScale.Get();
    return scale ? scale->isScale : isScale;
}
bool GuiManager::Shape8x5() const
{
    const ManualScale* scale = manualScale.Get();
    return scale ? scale->is8x5 : is8x5;
}

bool GuiManager::IsLazyScreenBuilt(LazyScreen screen) const
{
    const auto index = static_cast<size_t>(screen);
    return index < lazy_.size() && static_cast<bool>(lazy_[index]);
}

// Returns the stored component if there is one, otherwise loads, instantiates and sets up the
// screen. A failed attempt stores nothing, so a later call tries again from the start.
engine::Component* GuiManager::GetLazyScreen(LazyScreen screen)
{
    const auto index = static_cast<size_t>(screen);
    if (index >= lazy_.size())
        return nullptr;
    if (engine::Component* built = lazy_[index].Get())
        return built;
    const LazyScreenInfo& info = LazyInfo(screen);
    auto source = engine::Template::Load(info.path);
    if (!source)
        return nullptr;
    engine::Transform* parent = _UIcamera ? _UIcamera->transform() : nullptr;
    engine::GameObject* go = engine::Instantiate(source, parent);
    if (!go)
        return nullptr;
    engine::Component* component = FindRegisteredComponent(*go, info.component);
    if (!component) {
        engine::Log::Error("{}: no {} in the screen's template", info.path, info.component);
        // The instance is already in the scene at this point, so it is removed; otherwise each
        // failed request would leave another copy behind.
        engine::Component::DestroyImmediate(go);
        return nullptr;
    }
    // Stored before the messages go out, so a handler that asks for this same screen gets this
    // instance instead of building a second one.
    lazy_[index] = engine::Ref<engine::Component>(component);
    LocalizeLabel::AttachAll(go);

    // The messages go out in a fixed order: Init, then the extra message, then at most one shape
    // message. A screen's shape handler can therefore count on the earlier steps having been sent.
    if (info.init)
        component->ReceiveMessage("Init");
    if (!info.extraMessage.empty())
        component->ReceiveMessage(info.extraMessage);
    // When several shape flags are set, the order of the tests decides. With iPhone X and scale
    // both true, Full sends AutoScaleIphoneX, Scale34 still sends AutoScale34, and the last two
    // shapes send nothing. With scale and 8x5 true but not iPhone X, Scale34Or85 sends
    // AutoScale34.
    switch (info.shape) {
    case Shape::None:
        break;
    case Shape::Full:
        if (ShapeIphoneX())
            component->ReceiveMessage("AutoScaleIphoneX");
        else if (ShapeScale())
            component->ReceiveMessage("AutoScale34");
        break;
    case Shape::Scale34:
        if (ShapeScale())
            component->ReceiveMessage("AutoScale34");
        break;
    case Shape::Scale34NotIphoneX:
        if (!ShapeIphoneX() && ShapeScale())
            component->ReceiveMessage("AutoScale34");
        break;
    case Shape::Scale34Or85:
        if (!ShapeIphoneX()) {
            if (ShapeScale())
                component->ReceiveMessage("AutoScale34");
            else if (Shape8x5())
                component->ReceiveMessage("AutoScale85");
        }
        break;
    }
    return lazy_[index].Get();
}

KMessageBox* GuiManager::kMessageBox()
{
    return lazyScreen<KMessageBox>(LazyScreen::kMessageBox);
}

// ---- World-map dialog stack -----------------------------------------------------------------

void GuiManager::ShowShow(engine::GameObject* goShow)
{
    if (!goShow || curDialogShow == goShow)
        return;
    goShow->SetActiveRecursively(true);
    if (engine::GameObject* covered = curDialogShow.Get()) {
        const engine::Ref<engine::GameObject> key(goShow);
        dicHistoryGOShow[key] = curDialogShow;
        std::vector<engine::Ref<engine::Transform>> active;
        // Collected before the covered dialog is switched off, because the search takes active
        // objects only and would find none afterwards.
        for (engine::Transform* t : covered->GetComponentsInChildren<engine::Transform>(false))
            active.emplace_back(t);
        dicHistoryArrayGOShow[key] = std::move(active);
        covered->SetActive(false);
    }
    curDialogShow = goShow;
}

// Undoes ShowShow: the covered dialog comes back with the children that were active when it was
// covered, and becomes current again. A dialog that covered nothing has no entry and is simply
// switched off.
void GuiManager::HideHide(engine::GameObject* goHide)
{
    if (!goHide)
        return;
    const engine::Ref<engine::GameObject> key(goHide);
    if (auto it = dicHistoryGOShow.find(key); it != dicHistoryGOShow.end()) {
        // A copy, not a reference into the map, since the entry is erased further down.
        engine::Ref<engine::GameObject> covered = it->second;
        if (engine::GameObject* c = covered.Get())
            c->SetActive(true);
        if (auto arr = dicHistoryArrayGOShow.find(key); arr != dicHistoryArrayGOShow.end()) {
            for (const engine::Ref<engine::Transform>& t : arr->second) {
                if (engine::Transform* tr = t.Get())
                    tr->gameObject()->SetActive(true);
            }
            dicHistoryArrayGOShow.erase(arr);
        }
        curDialogShow = covered;
        dicHistoryGOShow.erase(it);
    }
    goHide->SetActiveRecursively(false);
    // The last screen over the map gives the map back, unless the game has left for a battle
    // meanwhile (a screen closed while the battle loads): the map stays hidden until it is back.
    const KSystem* system = KSystem::instance();
    // Without a KSystem there is no scene to check, and the map is treated as the current one.
    const bool onTheMap = !system || system->curSceneID == SceneID::Map;
    if (dicHistoryGOShow.empty() && onTheMap) {
        if (engine::GameObject* map = mapGO.Get()) {
            map->SetActiveRecursively(true);
            // Everything under the map came on with it, what the map's state keeps off too.
            if (ControlMap2D* control = map->GetComponent<ControlMap2D>())
                control->HideWhatItsStateKeepsOff();
        }
        mapflags::ResetScanner();
    }
}

// ---- Damage numbers -------------------------------------------------------------------------

void GuiManager::ShowDamage(int damage, bool crit, const engine::Vector3& pos)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    ShowDamageController* numbers = showDamageController.Get();
    switch (system->userData.showDamageType) {
    case 2: // Alway
        if (damage >= 1 && numbers)
            numbers->ShowDamage(damage, crit, pos);
        break;
    case 0: // IsCrit
        if (damage >= 1 && crit && numbers)
            numbers->ShowDamage(damage, true, pos);
        break;
    default:
        break; // Never, and any unknown setting
    }
}

void GuiManager::DeactiveObject(engine::GameObject* obj)
{
    // The routine is started on the manager, so nothing is scheduled while the manager is
    // inactive, and obj then keeps its state.
    if (gameObject()->activeInHierarchy())
        StartRoutine(DeactivateLater(engine::Ref<engine::GameObject>(obj)));
}

// ---- Load lock and the screens after a battle -----------------------------------------------

void GuiManager::SetLock(bool active)
{
    if (engine::GameObject* lock = lockAllControl.Get())
        lock->SetActiveRecursively(active);
}

// Fills in just the references that are still empty, so links made in the scene win. The search
// includes inactive children, as a dialog may start switched off.
void GuiManager::OnCreated()
{
    engine::GameObject* self = gameObject();
    if (!dialogNotEnoughController)
        dialogNotEnoughController = self->GetComponentInChildren<DialogNotEnoughController>(true);
    if (!newFeaturePopupController)
        newFeaturePopupController = self->GetComponentInChildren<NewFeaturePopupController>(true);
    if (!optionControllerController)
        optionControllerController = self->GetComponentInChildren<OptionControllerController>(true);
}

void GuiManager::OnFirstFrame()
{
    if (LoadingManager* loading = LoadingManager::instance()) {
        // The subscriptions are kept in members because the handlers are needed for every later
        // scene load, not just the next one. Without a LoadingManager at this moment neither
        // handler is connected.
        loadStartSub_ = loading->LoadingSceneStart.Subscribe([this] { LoadingSceneStart(); });
        loadEndSub_ = loading->LoadingSceneEnd.Subscribe([this] { LoadingSceneEnd(); });
    }
}

// Blocks touch for the length of the load; LoadingSceneEnd releases it. When the map is the scene
// being loaded, the panel switch-off made for other scenes is undone here, before the map appears.
void GuiManager::LoadingSceneStart()
{
    SetLock(true);
    if (GuiController::SceneOfLoad() == SceneID::Map) {
        if (AutoEnableUIPanel* panels = autoEnableUIPanel.Get())
            panels->Undo();
    }
}

void GuiManager::LoadingSceneEnd()
{
    SetLock(false);
    if (GuiController::SceneOfLoad() != SceneID::Map) {
        if (AutoEnableUIPanel* panels = autoEnableUIPanel.Get())
            panels->DisableAllUIPanel();
        // Leaves autoShowQ and autoShowMonkeyEvent untouched, so a screen requested during a
        // battle waits until a load of the map ends.
        return;
    }
    // The lock released above is taken again, so the player cannot touch the map in the frames
    // before the screen opens. The quest has priority: if both flags are set, the event's flag
    // stays set for the next load of the map.
    if (autoShowQ) {
        SetLock(true);
        autoShowQ = false;
        delayShowQ = true;
        mapflags::SetWaitingBackFromQuest(true);
        curCountFrame = 0;
    } else if (autoShowMonkeyEvent) {
        mapflags::SetWaitingBackFromQuest(true);
        SetLock(true);
        autoShowMonkeyEvent = false;
        delayShowMonkeyEvent = true;
        curCountFrame = 0;
    }
}

void GuiManager::FrameUpdate()
{
    if (delayShowQ) {
        // Counting starts at 0 and the test comes before the increment, so five frames pass with
        // the values 0 to 4 and the screen opens on the sixth. The lock is released just before
        // the screen is shown, or it would stay on over the new screen.
        if (curCountFrame > 4) {
            delayShowQ = false;
            SetLock(false);
            mapflags::ShowQuest();
        }
        ++curCountFrame;
    } else if (delayShowMonkeyEvent) {
        if (curCountFrame > 4) {
            delayShowMonkeyEvent = false;
            SetLock(false);
            EventGunTrial::ShowEventWeek(EventGunTrial::curEventWeek);
        }
        ++curCountFrame;
    }
    // Runs every frame, whether or not a delayed screen is waiting.
    AutoPlay::ScreenFrame();
}

// State the manager builds up itself, such as _dicGui, lazy_ and the dialog histories, is not
// listed. The three common dialog controllers are listed and may still come up empty, in which
// case OnCreated looks for them among the children.
SP_REGISTER_COMPONENT(
    GuiManager, "GuiManager", engine::Field("_UIcamera", &GuiManager::_UIcamera),
    engine::Field("mapGO", &GuiManager::mapGO), engine::Field("bigMap", &GuiManager::bigMap),
    engine::Field("lockAllControl", &GuiManager::lockAllControl), engine::Field("goNpc", &GuiManager::goNpc),
    engine::Field("goNpc_AR", &GuiManager::goNpc_AR),
    engine::Field("guiWatchVideo2", &GuiManager::guiWatchVideo2),
    engine::Field("remindLoginFB", &GuiManager::remindLoginFB),
    engine::Field("stpatrickEvent", &GuiManager::stpatrickEvent),
    engine::Field("frankensteinEvent", &GuiManager::frankensteinEvent),
    engine::Field("kTutorialManager", &GuiManager::kTutorialManager),
    engine::Field("autoEnableUIPanel", &GuiManager::autoEnableUIPanel),
    engine::Field("uiReplayControl", &GuiManager::uiReplayControl),
    engine::Field("uiMovingSettingController", &GuiManager::uiMovingSettingController),
    engine::Field("uiResultControl", &GuiManager::uiResultControl),
    engine::Field("dialogNotEnoughController", &GuiManager::dialogNotEnoughController),
    engine::Field("newFeaturePopupController", &GuiManager::newFeaturePopupController),
    engine::Field("optionControllerController", &GuiManager::optionControllerController),
    engine::Field("manualScale", &GuiManager::manualScale), engine::Field("trueTypFont", &GuiManager::trueTypFont),
    engine::Field("trueTypFontNonLatinh", &GuiManager::trueTypFontNonLatinh),
    engine::Field("trueTypFontThai", &GuiManager::trueTypFontThai), engine::Field("uiAtlas1", &GuiManager::uiAtlas1),
    engine::Field("uiAtlas5", &GuiManager::uiAtlas5), engine::Field("uiAtlasGun1", &GuiManager::uiAtlasGun1),
    engine::Field("uiAtlasGun2", &GuiManager::uiAtlasGun2), engine::Field("uiAtlasGun3", &GuiManager::uiAtlasGun3),
    engine::Field("uiAtlasEventCDN", &GuiManager::uiAtlasEventCDN),
    engine::Field("uiAtlasGloveDefault", &GuiManager::uiAtlasGloveDefault),
    engine::Field("uiAtlasLoading1", &GuiManager::uiAtlasLoading1),
    engine::Field("uiAtlasZBInfoBattle", &GuiManager::uiAtlasZBInfoBattle),
    engine::Field("uiAtlasMonkeyEvent", &GuiManager::uiAtlasMonkeyEvent),
    engine::Field("uiAtlasMonkeyEventStatics", &GuiManager::uiAtlasMonkeyEventStatics));
