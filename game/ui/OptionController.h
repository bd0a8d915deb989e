#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
class UISlider;
class UIEventListener;
} // namespace engine

// When damage numbers float over hit zombies.
enum class eShowDamage : int32_t
{
    IsCrit = 0,
    Never = 1,
    Alway = 2,
    Count = 3,
};

// The options dialog over the world map or a battle: sound, music, automatic ammunition, local
// notifications, aim sensitivity and the damage numbers apply to the profile at once; Close
// puts them back as they were at opening, Accept keeps them and saves when anything changed.
// It also signs in and out of the games service, starts the cloud save and load, opens the gift
// code and support dialogs, and deletes the account.
class OptionController : public engine::Component
{
public:
    OptionController();
    OptionController(const OptionController&) = default;

    engine::Ref<engine::UIGrid> grid;
    engine::Ref<engine::UILabel> musicLb, soundLb, autoLb, userId, notifyLb, playgameserviceLb;
    engine::Ref<engine::UISlider> sendSlider;
    engine::Ref<engine::UISprite> musicSP, soundSP, autoSP, notifySP, playgameserviceSP;
    engine::Ref<engine::GameObject> playgameserviceIcon, syncBtns;
    bool isEnableSoundEffectSAVE = false, isEnableSoundBGSAVE = false, isEnableAutoBuySAVE = false;
    float sendSliderValue = 0.0f;
    bool isUseNotificationSAVE = false;
    bool fistTimeSetValue = true;
    engine::Ref<engine::GameObject> goSyn, goGiftcode, goShowDamage, goGameService, goNotification, goSensitive,
        goCustomerSupport;
    engine::Ref<engine::UILabel> showDamageCurStt, showDamageNextStt;
    eShowDamage showDamageType = eShowDamage::IsCrit;
    engine::Color blue = engine::Color::blue();
    engine::Color red = engine::Color::red();
    bool isUseNotificationFull = false;
    engine::Ref<engine::GameObject> notiGuiEvent, btnOpenNotify, btnOnOffNotify, buildServerInfo;
    engine::Ref<engine::UIEventListener> uiEventListener;
    int32_t countPress = 0;

    void ShowMe();
    void HideMe();
    // The switches; the sender is the clicked button (its sprite shows on or off).
    void SoundClick(engine::GameObject* sender);
    void MusicClick(engine::GameObject* sender);
    void AutoBuyAmmoClick(engine::GameObject* sender);
    void NotificationOnOffClick(engine::GameObject* sender);
    void GameServcieClick(engine::GameObject* sender);
    void SenRelease();
    // The slider thumb's presses and releases while a tutorial runs: its slider step moves on from
    // the second.
    void OnPressThumb(engine::GameObject* sender, bool pressed);
    void SliderRelease() {}
    void OnShowDamageClick();
    void OnSyncSaveClick();
    void OnSyncLoadClick();
    void OnOpenGiftCodeClick();
    void OnOpenCustomerSupportClick();
    void DeleteAccountClick();
    void OnCloseClick();
    void OnAcceptClick();

    bool IsSynced() const;
    bool isOptionChanged() const;
    void ShowDamageStatus();
    // Wipes the local profile after an account deletion and quits once the player has read it.
    void DeleteAccountLocal(bool serverDeleted);

    static void SetOnColor(engine::GameObject* sender, const std::string& spriteName = {});
    static void SetOffColor(engine::GameObject* sender);
    static void SetOnOffGGIcon(engine::GameObject* sender, bool on);

    void OnFirstFrame() override;

private:
    void ShowSwitch(engine::UILabel* label, engine::GameObject* sprite, bool on);
    void ShowSyncButtons(bool showSave);
    void SendDeleteAccount();
    // Waits in real time: the final box must come while a battle's clock is stopped too.
    engine::Routine ShowPopupDelay(float seconds);
};
