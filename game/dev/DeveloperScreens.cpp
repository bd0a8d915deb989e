/*
 * Backs two developer panels of the battle HUD: one writes typed numbers into the player and the
 * money, the other hides scene objects and switches sound. DeveloperScreenFor makes a panel's
 * controller when it is first asked for and keeps it in GuiManager; the controller's Init builds
 * the screen and finds the event component inside it. A click arrives there as an OnClick message,
 * which takes the touched object's name from UICamera::lastHit and passes it to OnClickObject. The
 * OK button of either panel brings the main HUD back and returns KSystem to the action state.
 */
#include "game/dev/DeveloperScreens.h"

#include "DeveloperBuild.h"

#if SP_DEVELOPER_TOOLS

#include <charconv>
#include <string_view>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/battle/SoundManager.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/GuiMovingSettingController.h"

SP_REGISTER_COMPONENT(GuiPlayerSettingEvent, "GuiPlayerSettingEvent",
                      engine::Field("maxHPLbl", &GuiPlayerSettingEvent::maxHPLbl),
                      engine::Field("maxMPLbl", &GuiPlayerSettingEvent::maxMPLbl),
                      engine::Field("regMPLbl", &GuiPlayerSettingEvent::regMPLbl),
                      engine::Field("payMoney", &GuiPlayerSettingEvent::payMoney),
                      engine::Field("gameMoney", &GuiPlayerSettingEvent::gameMoney),
                      engine::Field("cbGunType1", &GuiPlayerSettingEvent::cbGunType1),
                      engine::Field("cbGunType2", &GuiPlayerSettingEvent::cbGunType2),
                      engine::Field("cbGunType3", &GuiPlayerSettingEvent::cbGunType3));
SP_REGISTER_COMPONENT(GuiPlayerSettingController, "GuiPlayerSettingController", engine::BaseFields<GuiController>());
SP_REGISTER_COMPONENT(
    UIShowHideModel, "UIShowHideModel", engine::Field("btnzombie", &UIShowHideModel::btnzombie),
    engine::Field("btnfence", &UIShowHideModel::btnfence), engine::Field("btngun", &UIShowHideModel::btngun),
    engine::Field("btnwall", &UIShowHideModel::btnwall), engine::Field("btnsoundeff", &UIShowHideModel::btnsoundeff),
    engine::Field("btnsoundbkg", &UIShowHideModel::btnsoundbkg), engine::Field("goScene", &UIShowHideModel::goScene),
    engine::Field("goFence", &UIShowHideModel::goFence), engine::Field("goGun", &UIShowHideModel::goGun),
    engine::Field("goAllZombie", &UIShowHideModel::goAllZombie));
// The four scene references exist on this controller as well as on the panel, because they are
// found before the panel is built; Init copies them over.
SP_REGISTER_COMPONENT(UIShowHideModelControl, "UIShowHideModelControl", engine::BaseFields<GuiController>(),
                      engine::Field("goScene", &UIShowHideModelControl::goScene),
                      engine::Field("goFence", &UIShowHideModelControl::goFence),
                      engine::Field("goGun", &UIShowHideModelControl::goGun),
                      engine::Field("goAllZombie", &UIShowHideModelControl::goAllZombie));

namespace {

// A typed whole number; nothing when the text is not one.
bool ReadInt(const engine::Ref<engine::UILabel>& label, int32_t& out)
{
    const engine::UILabel* l = label.Get();
    if (!l)
        return false;
    const std::string& text = l->text();
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no digit, so the test of ptr against end is
    // what rejects "250x". In that case out already holds 250, so callers may use the value only
    // after a true result. A leading minus is accepted; a blank or a plus sign is not.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Shared ending of the player-setting panel's OK: the HUD goes up first, then the state changes.
// Either step is skipped by itself when its object is missing.
void BackToBattle()
{
    GuiManager* gui = GuiManager::Existing();
    if (gui && gui->mainUIController)
        gui->Show(gui->mainUIController.Get());
    if (KSystem* system = KSystem::instance())
        system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
}

// Gives an empty name when nothing was hit, which matches no control in either panel.
std::string TouchedName()
{
    engine::GameObject* touched = engine::UICamera::lastHit.Get();
    return touched ? touched->name() : std::string();
}

// A null button gives a null label, so callers need to test only the label.
engine::UILabel* LabelOf(const engine::UIButton* button)
{
    return button ? button->gameObject()->GetComponentInChildren<engine::UILabel>(true) : nullptr;
}

} // namespace

// ---- player-setting panel ---------------------------------------------------------------------

GuiPlayerSettingEvent::GuiPlayerSettingEvent()
{
    RegisterMessage("OnClick", &GuiPlayerSettingEvent::OnClick);
}

void GuiPlayerSettingEvent::OnClick()
{
    const std::string name = TouchedName();
    if (!name.empty())
        OnClickObject(name);
}

// BtnOK is handled first and returns; any other name falls through to the gun boxes, where a name
// that fits none of them changes nothing.
void GuiPlayerSettingEvent::OnClickObject(const std::string& name)
{
    if (name == "BtnOK") {
        // A box whose text is not a whole number leaves its value as it was.
        KSystem* system = KSystem::instance();
        PlayerController* p = system ? system->player.Get() : nullptr;
        // One variable serves all five boxes. That works because each use sits behind a ReadInt
        // that returned true, so a number left over from an earlier box is never applied.
        int32_t value = 0;
        if (p && ReadInt(maxHPLbl, value)) {
            // The typed number goes to the maximum and then to the current value, so 500 gives 500
            // of 500 instead of only raising the limit.
            p->maxHP(value);
            p->curHP(value);
        }
        if (p && ReadInt(maxMPLbl, value)) {
            p->maxMP(value);
            p->curMP(value);
        }
        if (p && ReadInt(regMPLbl, value))
            p->regMP(value);
        // The two money values belong to KSystem, so they are applied even when there is no
        // player.
        if (system && ReadInt(payMoney, value))
            system->payMoney(value);
        if (system && ReadInt(gameMoney, value))
            system->gameMoney(value);
        // The panel is hidden before BackToBattle shows the HUD and resumes the action state.
        if (GuiManager* gui = GuiManager::Existing(); gui && gui->uiPlayerSettingController)
            gui->Hide(gui->uiPlayerSettingController.Get());
        BackToBattle();
        return;
    }
    // The order matters: index i stands for the control named "Gun" plus i + 1.
    const engine::Ref<engine::UIToggle>* boxes[] = {&cbGunType1, &cbGunType2, &cbGunType3};
    for (int i = 0; i < 3; ++i) {
        if (name != "Gun" + std::to_string(i + 1))
            continue;
        // Touching "Gun2" gives i = 1, so boxes 0 and 2 are cleared. The touched box is not set
        // here, and a box that is already clear is left alone.
        for (int other = 0; other < 3; ++other)
            if (other != i)
                if (engine::UIToggle* box = boxes[other]->Get(); box && box->value())
                    box->value(false);
    }
}

// Returns nullptr without running the base Init when the screen cannot be built. The event
// component lives inside the built screen, so it can be looked up only after BuildScreen.
engine::GameObject* GuiPlayerSettingController::Init()
{
    CDebug::Log("GuiPlayerSettingController");
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    guiEvent = go->GetComponentInChildren<GuiPlayerSettingEvent>(true);
    return GuiController::Init();
}

// ---- show-hide panel -------------------------------------------------------------------------

UIShowHideModel::UIShowHideModel()
{
    RegisterMessage("OnClick", &UIShowHideModel::OnClick);
}

// Gives the two sound buttons their starting state from the saved settings. The other four get no
// entry, and ValueOf then reports them as on.
void UIShowHideModel::OnFirstFrame()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Keeps the label's colour and the stored choice in step: white for on, grey for off. A button
    // without a label still has its choice stored.
    const auto paint = [this](const engine::Ref<engine::UIButton>& button, bool on) {
        if (engine::UILabel* label = LabelOf(button.Get()))
            label->color(on ? engine::Color::white() : engine::Color::grey());
        if (button)
            dicMapValue[button.Get()] = on;
    };
    paint(btnsoundeff, system->userData.isEnableSoundEffect);
    paint(btnsoundbkg, system->userData.isEnableSoundBG);
}

// Turns the whole tree on again, since OptionOKBtn switches the panel's own object off.
void UIShowHideModel::Show()
{
    gameObject()->SetActiveRecursively(true);
}

// A null button has no entry either, because neither writer stores one, so a missing button also
// counts as on and its object stays visible.
bool UIShowHideModel::ValueOf(const engine::UIButton* button) const
{
    auto it = dicMapValue.find(button);
    return it == dicMapValue.end() || it->second;
}

void UIShowHideModel::OnClick()
{
    OnClickObject(TouchedName());
}

void UIShowHideModel::OnClickObject(const std::string& name)
{
    CDebug::Log("UIShowHideModel " + name);
    // Pairs each control name with its button. A reference that is not set gives a null button,
    // which SetViewAndData ignores.
    const std::pair<const char*, engine::UIButton*> buttons[] = {
        {"ZombieOKBtn", btnzombie.Get()}, {"FenceOKBtn", btnfence.Get()},       {"GunOKBtn", btngun.Get()},
        {"WallOKBtn", btnwall.Get()},     {"SoundEffOKBtn", btnsoundeff.Get()}, {"SoundBkgOKBtn", btnsoundbkg.Get()}};
    for (const auto& [control, button] : buttons)
        if (name == control) {
            SetViewAndData(button);
            return;
        }
    if (name == "OptionOKBtn") {
        // Clicks on the other buttons only record a choice; this call is what carries all of them
        // into the scene and the sound settings.
        RefreshGameBySetting();
        if (GuiManager* gui = GuiManager::Existing(); gui && gui->mainUIController)
            gui->Show(gui->mainUIController.Get());
        gameObject()->SetActive(false);
        if (KSystem* system = KSystem::instance())
            system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
    }
}

void UIShowHideModel::SetViewAndData(engine::UIButton* button)
{
    if (!button)
        return;
    // A first click inserts true and the next line flips it to false, so a button never touched
    // before goes from on to off. The second click finds false and turns it on again.
    auto [it, added] = dicMapValue.try_emplace(button, true);
    it->second = !it->second;
    CDebug::Log(button->gameObject()->name() + (it->second ? " on" : " off"));
    if (engine::UILabel* label = LabelOf(button))
        label->color(it->second ? engine::Color::white() : engine::Color::grey());
}

void UIShowHideModel::RefreshGameBySetting()
{
    // The wall button governs goScene. A null object is passed over below, so a scene lacking one
    // of them still has the others applied.
    const std::pair<engine::GameObject*, const engine::UIButton*> objects[] = {{goAllZombie.Get(), btnzombie.Get()},
                                                                               {goFence.Get(), btnfence.Get()},
                                                                               {goGun.Get(), btngun.Get()},
                                                                               {goScene.Get(), btnwall.Get()}};
    for (const auto& [object, button] : objects)
        if (object)
            object->SetActiveRecursively(ValueOf(button));
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The music flag is stored before SetEnableSoundBG, which takes no argument, so the new value
    // is in place when it runs. For sound effects storing the flag is all that happens here.
    system->userData.isEnableSoundBG = ValueOf(btnsoundbkg.Get());
    if (SoundManager* sound = SoundManager::instance())
        sound->SetEnableSoundBG();
    system->userData.isEnableSoundEffect = ValueOf(btnsoundeff.Get());
}

engine::GameObject* UIShowHideModelControl::Init()
{
    CDebug::Log("UIShowHideModelControl");
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    guiEvent = go->GetComponentInChildren<UIShowHideModel>(true);
    // The references are copied once, when the screen is built, so DeveloperScreenFor has to fill
    // the controller's fields before Init runs.
    if (UIShowHideModel* model = guiEvent.Get()) {
        model->goScene = goScene;
        model->goFence = goFence;
        model->goGun = goGun;
        model->goAllZombie = goAllZombie;
    }
    return GuiController::Init();
}

void UIShowHideModelControl::Show(const GuiParams& params)
{
    // The panel's tree is turned on first, then the base class does its own showing with the
    // parameters.
    if (UIShowHideModel* model = guiEvent.Get())
        model->Show();
    GuiController::Show(params);
}

// ---- made on first use -----------------------------------------------------------------------

namespace {

// Creates an empty object in the current world and adds the controller to it. The prefab path and
// name are filled in before the pointer is handed out, so they are ready for the Init that builds
// the screen. Returns nullptr without a world.
template <typename T> T* MakeController(const char* name, const char* prefab)
{
    engine::World* world = engine::World::Current();
    engine::GameObject* go = world ? world->CreateObject(name) : nullptr;
    if (!go)
        return nullptr;
    T* controller = go->AddComponent<T>();
    controller->PrefabPath = "Prefab/UI/HUD/";
    controller->PrefabName = prefab;
    controller->autoDestroyOnLoad = true;
    return controller;
}

} // namespace

GuiController* DeveloperScreenFor(const std::string& button)
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    // The controllers are objects of the battle scene: the next load takes them away with it.
    if (button == "BtnPlayerSetting") {
        // When creation fails, a null reference is stored, so the next request tries again.
        if (!gui->uiPlayerSettingController)
            gui->uiPlayerSettingController =
                MakeController<GuiPlayerSettingController>("GuiPlayerSettingController", "GuiPlayerSetting");
        return gui->uiPlayerSettingController.Get();
    }
    if (button == "BtnMovingSetting") {
        if (!gui->uiMovingSettingController)
            gui->uiMovingSettingController =
                MakeController<GuiMovingSettingController>("GuiMovingSettingController", "GuiMovingSetting");
        return gui->uiMovingSettingController.Get();
    }
    if (button == "BtnShowHideSetting") {
        if (!gui->uiShowHideModelControl) {
            // Held in a local until its scene references are filled, so GuiManager never stores a
            // half-prepared controller.
            UIShowHideModelControl* control =
                MakeController<UIShowHideModelControl>("UIShowHideModelControl", "UIShowHideModel");
            if (!control)
                return nullptr;
            // The battle scene's walls and fences, the zombies' pool and the held gun.
            control->goScene = engine::GameObject::Find("Walls");
            control->goFence = engine::GameObject::Find("Barriers");
            // A pool, player or gun that is not there leaves its reference empty, and
            // RefreshGameBySetting skips it. The lookups run only when the controller is made, not
            // at each opening.
            if (engine::SpawnPool* pool = engine::PoolManager::Get("Zombie"))
                control->goAllZombie = pool->gameObject();
            if (KSystem* system = KSystem::instance())
                if (PlayerController* p = system->player.Get())
                    if (GunController* gun = p->gameObject()->GetComponentInChildren<GunController>(true))
                        control->goGun = gun->gameObject();
            gui->uiShowHideModelControl = control;
        }
        return gui->uiShowHideModelControl.Get();
    }
    return nullptr;
}

#endif
