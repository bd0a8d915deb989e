#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UIToggle;
} // namespace engine

// The battle HUD's developer screens, built only into developer builds. Each opens from its
// developer button ("BtnPlayerSetting", "BtnShowHideSetting"), pauses the battle while it is up
// and resumes it with its OK.

// The player-setting panel: the player's health, mana and mana regeneration, gold and cash typed
// in the middle of a battle.
class GuiPlayerSettingEvent : public engine::Component
{
public:
    GuiPlayerSettingEvent();
    GuiPlayerSettingEvent(const GuiPlayerSettingEvent&) = default;

    engine::Ref<engine::UILabel> maxHPLbl;
    engine::Ref<engine::UILabel> maxMPLbl;
    engine::Ref<engine::UILabel> regMPLbl;
    engine::Ref<engine::UILabel> payMoney;
    engine::Ref<engine::UILabel> gameMoney;
    engine::Ref<engine::UIToggle> cbGunType1;
    engine::Ref<engine::UIToggle> cbGunType2;
    engine::Ref<engine::UIToggle> cbGunType3;

    void Init() {}
    void Show() {}
    void Hide() {}
    // By the touched control's name: "BtnOK" applies the typed values, "Gun1".."Gun3" keep one
    // gun-type box ticked.
    void OnClick();
    void OnClickObject(const std::string& name);
};

class GuiPlayerSettingController : public GuiController
{
public:
    GuiPlayerSettingController() = default;
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override { GuiController::Show(params); }
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }

    engine::Ref<GuiPlayerSettingEvent> guiEvent;
};

// The show-hide panel: hides or shows the zombies, the fence, the gun and the walls of the battle
// scene, and switches music and sound effects.
class UIShowHideModel : public engine::Component
{
public:
    UIShowHideModel();
    UIShowHideModel(const UIShowHideModel&) = default;

    engine::Ref<engine::UIButton> btnzombie;
    engine::Ref<engine::UIButton> btnfence;
    engine::Ref<engine::UIButton> btngun;
    engine::Ref<engine::UIButton> btnwall;
    engine::Ref<engine::UIButton> btnsoundeff;
    engine::Ref<engine::UIButton> btnsoundbkg;
    engine::Ref<engine::GameObject> goScene;
    engine::Ref<engine::GameObject> goFence;
    engine::Ref<engine::GameObject> goGun;
    engine::Ref<engine::GameObject> goAllZombie;
    // Each button's choice; a button without an entry counts as on.
    std::map<const engine::UIButton*, bool> dicMapValue;

    void OnFirstFrame() override;
    void Show();
    void Init() {}
    void OnClick();
    void OnClickObject(const std::string& name);
    void SetViewAndData(engine::UIButton* button);
    void RefreshGameBySetting();
    // The button's choice (on without an entry).
    bool ValueOf(const engine::UIButton* button) const;
};

class UIShowHideModelControl : public GuiController
{
public:
    UIShowHideModelControl() = default;
    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }

    engine::Ref<UIShowHideModel> guiEvent;
    engine::Ref<engine::GameObject> goScene;
    engine::Ref<engine::GameObject> goFence;
    engine::Ref<engine::GameObject> goGun;
    engine::Ref<engine::GameObject> goAllZombie;
};

// The HUD's developer button: the screen manager's controller for it, made on first use in the
// battle scene (its scene objects found there), then kept like every screen. nullptr for another
// button or without a screen manager.
GuiController* DeveloperScreenFor(const std::string& button);
