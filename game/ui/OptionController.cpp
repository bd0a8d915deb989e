/*
 * Runs the settings dialog, where each change goes into the live profile at once and closing
 * decides whether it stays. ShowMe fills the rows and takes copies of the settings; OnCloseClick
 * writes those copies back, while OnAcceptClick saves the profile if it differs from them. ShowMe
 * therefore has to run before either of the two. The account actions ask through the shared
 * message box, and their callbacks hold a Ref to the dialog because they can arrive after it is
 * gone.
 */
#include "game/ui/OptionController.h"

#include "engine/kvstore/KeyValueStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/SoundManager.h"
#include "game/core/Current.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/KUtilUDID.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/Guns.h"
#include "game/results/GiftCodeController.h"
#include "game/server/HttpClient.h"
#include "game/server/KClient.h"
#include "game/server/KXCmd.h"
#include "game/server/ServerProfileCopy.h"
#include "game/services/GPGSManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/NotificationGuiEvent.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/tutorial/TutorialNode.h"
#include "game/ui/CustomerSupport.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/LocalizeLabel.h"
#include "game/ui/UnlockItemUI.h"

namespace {

constexpr int kTextNotice = 5178;
constexpr int kTextSignedIn = 5220;
constexpr int kTextNotSignedIn = 5221;
constexpr int kTextSignInFailed = 5222;
constexpr int kTextKeepSync = 5576;
constexpr int kTextDeleteAsk = 5627;
constexpr int kTextDeleteNotSignedIn = 5628;
constexpr int kTextDeleteFailed = 5629;
constexpr int kTextDeleted1 = 5630;
// The numbers do not follow the reading order: ShowPopupDelay joins 5630, 5632 and 5631.
constexpr int kTextDeleted3 = 5631;
constexpr int kTextDeleted2 = 5632;
constexpr int kTextSignOutAsk = 5657;

// Messages carry no sender here, so the clicked button is read from UIButton::current. A null
// result costs just the recolouring, as SetOnColor and SetOffColor test for it.
engine::GameObject* Sender()
{
    engine::UIButton* button = engine::UIButton::current;
    return button ? button->gameObject() : nullptr;
}

GPGSManager* Games()
{
    KSystem* system = System();
    return system ? system->gPGSManager.get() : nullptr;
}

// A missing system or games manager counts as signed out, so callers need no test of their own.
bool SignedIn()
{
    GPGSManager* games = Games();
    return games && games->IsSignedIn();
}

void SetLabel(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        LocalizeLabel::SetText(l, text);
}

KMessageBox* Box()
{
    return KMessageBox::instance();
}

bool OnMap()
{
    KSystem* system = System();
    // Without a central object the dialog is treated as being on the map.
    return !system || system->curSceneID == SceneID::Map;
}

// A row hidden where the dialog opens is turned edge-on; one shown there faces the player. The
// dialog built on the map is the one a battle started from there opens, so each opening turns
// every row for its own place (a row left edge-on from the map hid the battle's damage numbers).
void Face(const engine::Ref<engine::GameObject>& go, bool shown)
{
    // The row is turned, not deactivated; a row that must also be inactive needs a SetActive call
    // of its own, as goShowDamage gets in ShowMe.
    if (engine::GameObject* g = go.Get())
        g->transform()->localEulerAngles(engine::Vector3(0.0f, shown ? 0.0f : 90.0f, 0.0f));
}

} // namespace

OptionController::OptionController()
{
    // These handlers take the clicked object, which a message does not supply, so a lambda fetches
    // it at the moment of the click. Handlers without a parameter are bound directly further down.
    RegisterMessage("SoundClick", [this](const engine::MessageArg&) { SoundClick(Sender()); });
    RegisterMessage("MusicClick", [this](const engine::MessageArg&) { MusicClick(Sender()); });
    RegisterMessage("AutoBuyAmmoClick", [this](const engine::MessageArg&) { AutoBuyAmmoClick(Sender()); });
    RegisterMessage("NotificationOnOffClick", [this](const engine::MessageArg&) { NotificationOnOffClick(Sender()); });
    // The notification settings screen (when the dialog offers it in place of the single switch).
    RegisterMessage("OpenNotificationSettings", [this](const engine::MessageArg&) {
        if (engine::GameObject* settings = notiGuiEvent.Get())
            if (NotificationGuiEvent* screen = settings->GetComponent<NotificationGuiEvent>())
                screen->Show();
    });
    RegisterMessage("GameServcieClick", [this](const engine::MessageArg&) { GameServcieClick(Sender()); });
    RegisterMessage<OptionController>("SenRelease", &OptionController::SenRelease);
    RegisterMessage<OptionController>("SliderRelease", &OptionController::SliderRelease);
    RegisterMessage<OptionController>("OnShowDamageClick", &OptionController::OnShowDamageClick);
    RegisterMessage<OptionController>("OnSyncSaveClick", &OptionController::OnSyncSaveClick);
    RegisterMessage<OptionController>("OnSyncLoadClick", &OptionController::OnSyncLoadClick);
    RegisterMessage<OptionController>("OnOpenGiftCodeClick", &OptionController::OnOpenGiftCodeClick);
    RegisterMessage<OptionController>("OnOpenCustomerSupportClick", &OptionController::OnOpenCustomerSupportClick);
    RegisterMessage<OptionController>("DeleteAccountClick", &OptionController::DeleteAccountClick);
    RegisterMessage<OptionController>("OnCloseClick", &OptionController::OnCloseClick);
    RegisterMessage<OptionController>("OnAcceptClick", &OptionController::OnAcceptClick);
}

void OptionController::SetOnColor(engine::GameObject* sender, const std::string& spriteName)
{
    // An empty name stands for the usual blue, so callers pass a name only for a different sprite.
    if (engine::UISprite* sp = sender ? sender->GetComponent<engine::UISprite>() : nullptr)
        sp->spriteName(spriteName.empty() ? "btn_blue" : spriteName);
}

void OptionController::SetOffColor(engine::GameObject* sender)
{
    if (engine::UISprite* sp = sender ? sender->GetComponent<engine::UISprite>() : nullptr)
        sp->spriteName("btn_black");
}

void OptionController::SetOnOffGGIcon(engine::GameObject* sender, bool on)
{
    if (engine::UISprite* sp = sender ? sender->GetComponent<engine::UISprite>() : nullptr)
        sp->spriteName(on ? "games_controller" : "games_controller_grey");
}

void OptionController::OnFirstFrame()
{
    if (engine::GameObject* info = buildServerInfo.Get())
        info->SetActive(false);
    // The thumb is watched during the tutorial alone, and the test of uiEventListener keeps a
    // second run from setting it up again.
    if (KTutorialManager::isTutorialPlay && !uiEventListener) {
        engine::UISlider* slider = sendSlider.Get();
        engine::Transform* thumb = slider ? slider->thumb.Get() : nullptr;
        engine::UIEventListener* listener =
            thumb ? thumb->gameObject()->GetComponent<engine::UIEventListener>() : nullptr;
        // An existing listener is reused; one is added just when the thumb has none.
        if (!listener && thumb)
            listener = thumb->gameObject()->AddComponent<engine::UIEventListener>();
        uiEventListener = listener;
        if (listener) {
            // The callback holds a Ref instead of the bare pointer, so an event after the dialog's
            // destruction finds null and does nothing.
            engine::Ref<OptionController> self(this);
            listener->onPress = [self](engine::GameObject* sender, bool pressed) {
                if (OptionController* o = self.Get())
                    o->OnPressThumb(sender, pressed);
            };
        }
    }
}

void OptionController::OnPressThumb(engine::GameObject*, bool)
{
    // Presses and releases both count.
    if (++countPress < 2)
        return;
    if (engine::UISlider* s = sendSlider.Get())
        if (TutorialNode* node = s->GetComponent<TutorialNode>())
            node->OnClick();
}

// Label and sprite are tested separately, so a row with just one of them still shows its state.
void OptionController::ShowSwitch(engine::UILabel* label, engine::GameObject* sprite, bool on)
{
    if (label)
        LocalizeLabel::SetText(label, on ? "ON" : "OFF");
    if (on)
        SetOnColor(sprite);
    else
        SetOffColor(sprite);
}

void OptionController::ShowSyncButtons(bool showSave)
{
    engine::GameObject* sync = syncBtns.Get();
    if (!sync)
        return;
    // The container is switched on first, since its buttons cannot be seen while it is off.
    sync->SetActive(true);
    if (engine::Transform* save = sync->transform()->Find("btnSyncSave"))
        save->gameObject()->SetActive(showSave);
    if (engine::Transform* load = sync->transform()->Find("btnSyncLoad"))
        load->gameObject()->SetActive(false);
}

bool OptionController::IsSynced() const
{
    KSystem* system = System();
    // The profile's flag is not enough by itself: it can still be set when the player is no longer
    // signed in.
    return system && system->userData.isSynchonized && SignedIn();
}

// Compares the live profile and slider with the copies from ShowMe. Turning the sound off and on
// again counts as no change, so accepting then writes nothing. The slider is compared exactly,
// which relies on it returning the value it was given.
bool OptionController::isOptionChanged() const
{
    KSystem* system = System();
    if (!system)
        return false;
    const UserData& data = system->userData;
    const engine::UISlider* slider = sendSlider.Get();
    return (slider && slider->value() != sendSliderValue) || data.isEnableSoundEffect != isEnableSoundEffectSAVE ||
           data.isEnableSoundBG != isEnableSoundBGSAVE || data.isAutoBuyAmmo != isEnableAutoBuySAVE ||
           data.showDamageType != static_cast<int32_t>(showDamageType) ||
           data.isUseNotification != isUseNotificationSAVE;
}

void OptionController::ShowMe()
{
    KSystem* system = System();
    if (!system)
        return;
    UserData& data = system->userData;
    // The option state is taken only when no other sub-map state is active, and HideMe clears only
    // that state, so a screen that already holds another one keeps it.
    if (system->subMapState() == SubMapState::MAP_STATE_NONE)
        system->subMapState(SubMapState::MAP_STATE_OPTION);
    if (engine::GameObject* noti = notiGuiEvent.Get())
        noti->SetActive(false);
    // isUseNotificationFull chooses between two buttons: one opens the settings screen, the other
    // is the plain switch. One of them is on, never both.
    if (engine::GameObject* b = btnOpenNotify.Get())
        b->SetActive(isUseNotificationFull);
    if (engine::GameObject* b = btnOnOffNotify.Get())
        b->SetActive(!isUseNotificationFull);

    ShowSwitch(musicLb.Get(), musicSP ? musicSP->gameObject() : nullptr, data.isEnableSoundBG);
    ShowSwitch(soundLb.Get(), soundSP ? soundSP->gameObject() : nullptr, data.isEnableSoundEffect);
    ShowSwitch(autoLb.Get(), autoSP ? autoSP->gameObject() : nullptr, data.isAutoBuyAmmo);
    // The notifications switch reads its flag as the rows above do: it kept the prefab's "ON" in the
    // black of a switch turned off, whatever the flag held.
    ShowSwitch(notifyLb.Get(), notifySP ? notifySP->gameObject() : nullptr, data.isUseNotification);
    // Read once, so the text, the colour and the icon of the row agree.
    const bool signedIn = SignedIn();
    SetLabel(playgameserviceLb, KUtil::GetString(signedIn ? kTextSignedIn : kTextNotSignedIn));
    if (signedIn)
        SetOnColor(playgameserviceSP ? playgameserviceSP->gameObject() : nullptr);
    else
        SetOffColor(playgameserviceSP ? playgameserviceSP->gameObject() : nullptr);
    SetOnOffGGIcon(playgameserviceIcon.Get(), signedIn);
    SetLabel(userId, "ID: " + system->GetUserId());

    // From here the settings are copied for OnCloseClick and isOptionChanged. A new setting needs
    // a copy here, a comparison there and a line that restores it, or closing would keep the
    // change.
    sendSliderValue = GetValueSliderSen(*system);
    if (engine::UISlider* slider = sendSlider.Get())
        slider->Set(sendSliderValue, false);
    isEnableSoundEffectSAVE = data.isEnableSoundEffect;
    isEnableSoundBGSAVE = data.isEnableSoundBG;
    isEnableAutoBuySAVE = data.isAutoBuyAmmo;
    showDamageType = static_cast<eShowDamage>(data.showDamageType);
    isUseNotificationSAVE = data.isUseNotification;
    ShowDamageStatus();
    // Activated after the rows are filled, so the dialog does not appear with the texts of its
    // last showing.
    gameObject()->SetActive(true);

    // A profile that is synchronised and signed in has nothing to offer here, so the whole button
    // group goes away.
    if (IsSynced()) {
        if (engine::GameObject* sync = syncBtns.Get())
            sync->SetActive(false);
    } else {
        ShowSyncButtons(true);
    }

    const bool onMap = system->curSceneID == SceneID::Map;
    for (const engine::Ref<engine::GameObject>* row : {&goSyn, &goGiftcode, &goNotification, &goCustomerSupport,
                                                        &goGameService})
        Face(*row, onMap);
    // The sensitivity row is hidden in one case, a battle of an AR mission. In that battle the
    // damage row is still shown.
    Face(goSensitive, onMap || system->missiontype != MissionType::AR);
    Face(goShowDamage, !onMap);
    if (engine::GameObject* dmg = goShowDamage.Get())
        dmg->SetActive(!onMap);
    // The grid is laid out last, after the damage row's active state is settled.
    if (engine::UIGrid* g = grid.Get())
        g->Reposition();
    // The effect is kept off while the dialog is open; HideMe turns it on again.
    ControlMap2D::ShowFreeCashEffect(false);
}

void OptionController::HideMe()
{
    KSystem* system = System();
    if (system && system->subMapState() == SubMapState::MAP_STATE_OPTION)
        system->subMapState(SubMapState::MAP_STATE_NONE);
    gameObject()->SetActive(false);
    if (ControlMap2D::Running()) {
        bool rankUpOpen = false;
        if (GuiManager* gui = GuiManager::Existing()) {
            // The effect stays off if the unlock screen is still open, because it would then show
            // over that screen.
            if (UnlockItemUI* unlock = gui->lazyScreen<UnlockItemUI>(LazyScreen::unlockItemUI))
                rankUpOpen = unlock->allGo && unlock->allGo->activeSelf();
        }
        if (!rankUpOpen)
            ControlMap2D::ShowFreeCashEffect(true);
    }
}

void OptionController::SoundClick(engine::GameObject* sender)
{
    if (KSystem* system = System()) {
        // The reference writes into the profile itself, so the switch works at once. Nothing is
        // saved to storage until OnAcceptClick.
        bool& flag = system->userData.isEnableSoundEffect;
        flag = !flag;
        ShowSwitch(soundLb.Get(), sender, flag);
    }
}

void OptionController::MusicClick(engine::GameObject* sender)
{
    if (KSystem* system = System()) {
        bool& flag = system->userData.isEnableSoundBG;
        // Only the flag and the row change here; SoundManager is told in OnAcceptClick.
        flag = !flag;
        ShowSwitch(musicLb.Get(), sender, flag);
    }
}

void OptionController::AutoBuyAmmoClick(engine::GameObject* sender)
{
    if (KSystem* system = System()) {
        bool& flag = system->userData.isAutoBuyAmmo;
        flag = !flag;
        ShowSwitch(autoLb.Get(), sender, flag);
    }
}

void OptionController::NotificationOnOffClick(engine::GameObject* sender)
{
    KSystem* system = System();
    if (!system)
        return;
    bool& flag = system->userData.isUseNotification;
    // The flag is flipped before InitAllNotifications is called, so the plan is rebuilt with the
    // new value in the profile.
    flag = !flag;
    ShowSwitch(notifyLb.Get(), sender, flag);
    if (LocalNotificationManager* notifications = system->notificationManager.Get())
        notifications->InitAllNotifications();
}

void OptionController::SenRelease()
{
    if (fistTimeSetValue) {
        fistTimeSetValue = false; // the slider reports once when it is set up
        return;
    }
    KSystem* system = System();
    engine::UISlider* slider = sendSlider.Get();
    // Applied on release, before the player accepts; OnCloseClick sets the value from ShowMe
    // again.
    if (system && slider)
        SetSensitivity(*system, slider->value());
}

void OptionController::ShowDamageStatus()
{
    KSystem* system = System();
    if (!system)
        return;
    switch (static_cast<eShowDamage>(system->userData.showDamageType)) {
    case eShowDamage::IsCrit:
        SetLabel(showDamageCurStt, "SHOW DAMAGE : WHEN CRITICAL");
        SetLabel(showDamageNextStt, "CRITICAL");
        break;
    case eShowDamage::Never:
        SetLabel(showDamageCurStt, "SHOW DAMAGE : NEVER");
        SetLabel(showDamageNextStt, "NEVER");
        break;
    case eShowDamage::Alway:
        SetLabel(showDamageCurStt, "SHOW DAMAGE : ALWAYS");
        SetLabel(showDamageNextStt, "ALWAYS");
        break;
    // A value outside the three modes leaves both labels as they are until the next click brings
    // it into range.
    default:
        break;
    }
}

void OptionController::OnShowDamageClick()
{
    if (KSystem* system = System()) {
        int32_t& mode = system->userData.showDamageType;
        // The inner remainder lies between -2 and 2, so adding 4 keeps the sum positive. Mode 0
        // gives 1, 1 gives 2 and 2 gives 0; a stored -1 gives 0 and a stored 7 gives 2.
        mode = ((mode % 3) + 4) % 3; // one step on; an out-of-range value comes back into range
        ShowDamageStatus();
    }
}

// Discards the changes: each setting gets the value copied by ShowMe, and nothing is saved because
// the profile is then as it was.
void OptionController::OnCloseClick()
{
    if (KSystem* system = System()) {
        UserData& data = system->userData;
        SetSensitivity(*system, sendSliderValue);
        data.isEnableSoundEffect = isEnableSoundEffectSAVE;
        data.isEnableSoundBG = isEnableSoundBGSAVE;
        data.isAutoBuyAmmo = isEnableAutoBuySAVE;
        data.showDamageType = static_cast<int32_t>(showDamageType);
        // A restored notification switch must also restore the planned notifications.
        const bool notificationChanged = data.isUseNotification != isUseNotificationSAVE;
        data.isUseNotification = isUseNotificationSAVE;
        // Runs after the flag is restored, and only if it differed, so an unchanged dialog does
        // not plan the notifications anew.
        if (notificationChanged) {
            if (LocalNotificationManager* notifications = system->notificationManager.Get())
                notifications->InitAllNotifications();
        }
    }
    HideMe();
}

void OptionController::OnAcceptClick()
{
    KSystem* system = System();
    // The comparison needs the slider and the live profile, and an unchanged dialog skips the
    // save.
    if (system && isOptionChanged())
        system->SaveGameLocal();
    HideMe();
    if (system && system->curSceneID == SceneID::Map) {
        // The switch is in the profile already; the manager reads it there.
        if (SoundManager* sound = SoundManager::instance())
            sound->SetEnableSoundBG();
    }
}

// One button for both directions. Signed out, it signs in and updates the row from the answer;
// signed in, it asks first and signs out when the player agrees.
void OptionController::GameServcieClick(engine::GameObject* sender)
{
    KSystem* system = System();
    GPGSManager* games = Games();
    KMessageBox* box = Box();
    if (!system || !games)
        return;
    engine::Ref<OptionController> self(this);
    engine::Ref<engine::GameObject> button(sender);
    if (!games->IsSignedIn()) {
        games->SignIn([self, box](int result) {
            OptionController* o = self.Get();
            KSystem* sys = System();
            // The answer can come after the dialog or the central object is gone, and there is
            // then nothing to update.
            if (!o || !sys)
                return;
            if (result == 1) {
                SetLabel(o->userId, "ID: " + sys->GetUserId());
                SetLabel(o->playgameserviceLb, KUtil::GetString(kTextSignedIn));
                SetOnColor(o->playgameserviceSP ? o->playgameserviceSP->gameObject() : nullptr);
                SetOnOffGGIcon(o->playgameserviceIcon.Get(), true);
                // A profile already marked as synchronised needs a decision after signing in.
                // Agreeing keeps the mark and hides the sync buttons; refusing clears the mark and
                // offers the save button again.
                if (o->syncBtns && sys->userData.isSynchonized && box) {
                    box->Show(
                        KMessageType::Question, KUtil::GetString(kTextNotice), KUtil::GetString(kTextKeepSync),
                        [self, box] {
                            if (OptionController* c = self.Get(); c && c->syncBtns)
                                c->syncBtns->SetActive(false);
                            box->Hide();
                        },
                        [self, box] {
                            if (KSystem* s = System())
                                s->userData.isSynchonized = false;
                            if (OptionController* c = self.Get())
                                c->ShowSyncButtons(true);
                            box->Hide();
                        });
                }
            } else if (OnMap() && box) {
                // A failed sign-in is reported on the map alone; in a battle no box interrupts the
                // play.
                box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kTextNotice), KUtil::GetString(kTextSignInFailed),
                          [box] { box->Hide(); });
            }
        });
        return;
    }
    // Signing out needs the player's answer, so without a message box it does not happen.
    if (!box)
        return;
    box->Show(
        KMessageType::Question, "Warning", KUtil::GetString(kTextSignOutAsk),
        [self, button, box] {
            KSystem* sys = System();
            OptionController* o = self.Get();
            if (sys && o) {
                if (GPGSManager* g = Games())
                    g->SignOut();
                sys->userData.isLoginGoogle = false;
                // With this mark cleared IsSynced is false, so the next ShowMe offers the save
                // button again, as ShowSyncButtons does now.
                sys->userData.isSynchonized = false;
                // After signing out the row shows the profile's udid directly, where the signed-in
                // row uses GetUserId.
                SetLabel(o->userId, "ID: " + sys->userData.udid);
                SetLabel(o->playgameserviceLb, KUtil::GetString(kTextNotSignedIn));
                o->ShowSyncButtons(true);
                SetOffColor(button.Get());
                SetOnOffGGIcon(o->playgameserviceIcon.Get(), false);
            }
            // Outside the test, so the box closes even if the dialog has gone in the meantime.
            box->Hide();
        },
        [box] { box->Hide(); });
}

void OptionController::OnSyncSaveClick()
{
    if (KSystem* system = System())
        QuickRemindUserSyncData(*system);
    HideMe();
}

void OptionController::OnSyncLoadClick()
{
    // Both sync buttons lead to the same QuickRemindUserSyncData call.
    OnSyncSaveClick();
}

void OptionController::OnOpenGiftCodeClick()
{
    // Closed first, so the option state is released before the next screen opens. If the gift code
    // screen is not found, the dialog just closes.
    HideMe();
    GuiManager* gui = GuiManager::Existing();
    GiftCodeController* giftCode = engine::FindObjectOfType<GiftCodeController>(true);
    if (gui && giftCode)
        gui->ShowController(giftCode, {});
}

void OptionController::OnOpenCustomerSupportClick()
{
    HideMe();
    if (GuiManager* gui = GuiManager::Existing()) {
        if (CustomerSupport* support = gui->lazyScreen<CustomerSupport>(LazyScreen::customerSupport))
            support->Show();
    }
}

// Asks once when the player is signed in and then sends the request to the server. Signed out, a
// second question explains the situation, and agreeing to it deletes the data on this device
// alone.
void OptionController::DeleteAccountClick()
{
    KMessageBox* box = Box();
    if (!box)
        return;
    engine::Ref<OptionController> self(this);
    box->Show(
        KMessageType::Question, "Warning", KUtil::GetString(kTextDeleteAsk),
        [self, box] {
            OptionController* o = self.Get();
            if (!o)
                return;
            if (SignedIn()) {
                o->SendDeleteAccount();
                return;
            }
            box->Show(
                KMessageType::Question, "Warning", KUtil::ParseString(kTextDeleteNotSignedIn, std::string("Google")),
                [self, box] {
                    // The box is replaced by one without buttons, so the player cannot start
                    // anything else while the data is deleted. ShowPopupDelay later replaces it
                    // with the closing message.
                    box->Show(KMessageType::Blank, "Notice", "Please wait");
                    if (OptionController* c = self.Get())
                        c->DeleteAccountLocal(false);
                },
                [box] { box->Hide(); });
        },
        [box] { box->Hide(); });
}

void OptionController::SendDeleteAccount()
{
    KSystem* system = System();
    KMessageBox* box = Box();
    if (!system || !box)
        return;
    box->Show(KMessageType::Blank, "Notice", "Please wait");
    // The game server deletes only the account that the games service's token on this device
    // proves; without a signed-in account the request does not go out.
    const std::optional<std::string> token =
        system->gPGSManager ? system->gPGSManager->GetUserToken() : std::nullopt;
    FBEncode message;
    message.addString(1, system->GetUserId());
    if (token)
        message.addString(3, *token);
    engine::Ref<OptionController> self(this);
    // One handler serves the server's reply and the case where no request is sent, so a failure
    // looks the same to the player either way.
    HttpClient::Answer answer = [self, box](int32_t code, const std::vector<uint8_t>& reply) {
        OptionController* o = self.Get();
        if (!o)
            return;
        // The local data stays untouched on this path, so the player can try again.
        if (code != 1) {
            box->Show(KMessageType::OKBtnOnly, "Notice", KUtil::GetString(kTextDeleteFailed), [box] { box->Hide(); });
            return;
        }
        FBDecode decoded;
        // A reply that cannot be read, or has no field 0, gives false through the default of -1.
        // The local deletion follows in both cases; the value is what the tracking event records.
        const bool read = decoded.decode(std::span<const uint8_t>(reply));
        o->DeleteAccountLocal(read && decoded.getInt(0, -1) == 1);
    };
    // A missing token selects null, so the else branch covers both no token and no client. The
    // handler is moved in the first branch only and is still whole in the second.
    if (HttpClient* server = token ? HttpClient::instance() : nullptr)
        server->SendCmd(KXCmd::KX_CMD_DELETE_ACCOUNT, message.toByteArray(), std::move(answer));
    else
        answer(HttpClient::CODE_ERROR, {});
}

// Wipes this device's stored values and leads to the end of the game. The sign-out comes first,
// then the tracking event, then the wipe.
void OptionController::DeleteAccountLocal(bool serverDeleted)
{
    KSystem* system = System();
    if (GPGSManager* games = Games())
        games->SignOut();
    if (system) {
        if (TrackingManager* tracking = system->trackingManager.Get())
            tracking->LogFBDeleteAccount(serverDeleted);
    }
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    // Clears the whole store, not just the account's keys; Save then makes the wipe permanent
    // before the game quits.
    store.DeleteAll();
    store.Save();
    // The central object is preferred because the wait must outlast the dialog, which may be
    // closed meanwhile. An inactive host cannot run the routine, and the closing message is then
    // left out.
    engine::GameObject* host = system ? system->gameObject() : gameObject();
    if (host && host->activeInHierarchy()) {
        if (system)
            system->StartRoutine_Temp(ShowPopupDelay(2.0f));
        else
            StartRoutine(ShowPopupDelay(2.0f));
    }
}

engine::Routine OptionController::ShowPopupDelay(float seconds)
{
    // Counted in real time, so a paused or slowed game does not hold the message back.
    co_await engine::WaitRealSeconds(seconds);
    KMessageBox* box = Box();
    if (!box)
        co_return;
    const std::string text = KUtil::GetString(kTextDeleted1) + "\n" + KUtil::GetString(kTextDeleted2) + "\n\n" +
                             KUtil::GetString(kTextDeleted3);
    // The game quits without saving, because a normal save would write the profile still in memory
    // back to the device. The callback looks the system up again, as it runs when the player
    // presses OK.
    box->Show(KMessageType::OKBtnOnly, "Notice", text, [] {
        if (KSystem* sys = System())
            sys->ApplicationQuitWithoutSaveData(0.2f);
    });
}

// Registers what scene data may set, under the names used there. The saved copies, the press count
// and the thumb's listener belong to a running dialog and are not listed.
SP_REGISTER_COMPONENT(
    OptionController, "OptionController", engine::Field("grid", &OptionController::grid),
    engine::Field("musicLb", &OptionController::musicLb), engine::Field("soundLb", &OptionController::soundLb),
    engine::Field("autoLb", &OptionController::autoLb), engine::Field("userId", &OptionController::userId),
    engine::Field("notifyLb", &OptionController::notifyLb),
    engine::Field("playgameserviceLb", &OptionController::playgameserviceLb),
    engine::Field("sendSlider", &OptionController::sendSlider), engine::Field("musicSP", &OptionController::musicSP),
    engine::Field("soundSP", &OptionController::soundSP), engine::Field("autoSP", &OptionController::autoSP),
    engine::Field("notifySP", &OptionController::notifySP),
    engine::Field("playgameserviceSP", &OptionController::playgameserviceSP),
    engine::Field("playgameserviceIcon", &OptionController::playgameserviceIcon),
    engine::Field("syncBtns", &OptionController::syncBtns), engine::Field("goSyn", &OptionController::goSyn),
    engine::Field("goGiftcode", &OptionController::goGiftcode),
    engine::Field("goShowDamage", &OptionController::goShowDamage),
    engine::Field("goGameService", &OptionController::goGameService),
    engine::Field("goNotification", &OptionController::goNotification),
    engine::Field("goSensitive", &OptionController::goSensitive),
    engine::Field("goCustomerSupport", &OptionController::goCustomerSupport),
    engine::Field("showDamageCurStt", &OptionController::showDamageCurStt),
    engine::Field("showDamageNextStt", &OptionController::showDamageNextStt),
    engine::Field("isUseNotificationFull", &OptionController::isUseNotificationFull),
    engine::Field("notiGuiEvent", &OptionController::notiGuiEvent),
    engine::Field("btnOpenNotify", &OptionController::btnOpenNotify),
    engine::Field("btnOnOffNotify", &OptionController::btnOnOffNotify),
    engine::Field("buildServerInfo", &OptionController::buildServerInfo));
