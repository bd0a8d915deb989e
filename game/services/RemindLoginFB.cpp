/*
 * Decides whether the log-in reminder may appear, counts and saves its showings, and runs its
 * dialog. IsShowRemindFB is to be asked before Show, which repeats none of its conditions. Both
 * buttons end in hide, which also pops the PopupController.
 */
#include "game/services/RemindLoginFB.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/ui/UILabel.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"
#include "game/profile/PlayerDefaults.h"
#include "game/services/FacebookEventManager.h"
#include "game/ui/LabelText.h"
#include "game/ui/PopupController.h"

RemindLoginFB::RemindLoginFB()
{
    RegisterMessage<RemindLoginFB>("OnBtnYes", &RemindLoginFB::OnBtnYes);
    RegisterMessage<RemindLoginFB>("OnBtnNo", &RemindLoginFB::OnBtnNo);
}

void RemindLoginFB::OnFirstFrame()
{
    label_text::Translate(LabelYes);
    label_text::Translate(LabelNo);
    label_text::Set(LabelDesc1, KUtil::GetString(5460));
    label_text::Set(LabelDesc2, KUtil::GetString(5461));
    label_text::Set(LabelTittle, label_text::Upper(KUtil::GetString(5462)));
}

bool RemindLoginFB::IsShowRemindFB()
{
    KSystem* system = KSystem::instance();
    const FacebookEventManager* social = FacebookEventManager::Existing();
    const bool loggedIn = social && social->facebookManager && social->facebookManager->IsLoggedIn();
    // Logged ahead of the tests, so a refusal leaves its reason's figures too; without a system
    // the plays read 0.
    engine::Log::Info("log-in reminder: logged in {}, plays today {}", loggedIn,
                      system ? system->sessionPlayingGamePerDay : 0);
    // The counter holds the showings already made: 0 to 3 pass, and the fourth showing raises it
    // to 4, which refuses from then on.
    if (!system || loggedIn || system->userData.level < 4 || system->popupRequestLoginFacebookTimelifeCounter > 3)
        return false;
    // Both the game's and the device's word on the network, as every other online offer asks.
    if (!HasInternetStatus() || !system->isNetworkAvailable())
        return false;
    // An exact match: 0 plays refuse just as 2 do.
    if (system->sessionPlayingGamePerDay != 1)
        return false;
    // Reached only when every condition holds, so a refusal leaves the earlier stamp alone. Asking
    // is therefore not free of effects, and no save is requested here.
    system->userData.timePopupRemindFB = engine::Clock::Now().Ticks();
    return true;
}

void RemindLoginFB::Show()
{
    if (KSystem* system = KSystem::instance()) {
        const int32_t count = system->popupRequestLoginFacebookTimelifeCounter;
        // Stops at INT32_MAX: one more would overflow a signed number, and a negative count would
        // pass the limit in IsShowRemindFB again.
        system->popupRequestLoginFacebookTimelifeCounter = count < INT32_MAX ? count + 1 : count;
        system->isGameResourceChanged = true;
        system->SaveGameLocal();
        // Set at each showing, so the title's size follows the language in use at that moment.
        if (engine::UILabel* title = LabelTittle.Get())
            title->fontSize(system->langUseByCountry() == Country_Use_Lang::VN ? 30 : 40);
    }
    if (engine::GameObject* root = _BaseDialog.Get())
        root->SetActive(true);
}

bool RemindLoginFB::IsShowing() const
{
    const engine::GameObject* root = _BaseDialog.Get();
    return root && root->activeSelf();
}

void RemindLoginFB::hide()
{
    // Read before the root is switched off, since IsShowing would answer false afterwards and the
    // popup would never be popped. A second hide finds false here and so does not pop a popup that
    // belongs to something else.
    const bool wasShowing = IsShowing();
    if (engine::GameObject* root = _BaseDialog.Get())
        root->SetActive(false);
    if (wasShowing)
        if (PopupController* popups = PopupController::Instance())
            popups->Pop();
}

void RemindLoginFB::OnBtnYes()
{
    FacebookEventManager* social = FacebookEventManager::Existing();
    // The log-in state is tested again because it may have changed while the dialog was open. The
    // dialog then closes without waiting for the log-in's outcome.
    if (social && social->facebookManager && !social->facebookManager->IsLoggedIn())
        social->CallQuickLogin();
    hide();
}

void RemindLoginFB::OnBtnNo()
{
    hide();
}

SP_REGISTER_COMPONENT(RemindLoginFB, "RemindLoginFB", engine::Field("_BaseDialog", &RemindLoginFB::_BaseDialog),
                      engine::Field("LabelTittle", &RemindLoginFB::LabelTittle),
                      engine::Field("LabelYes", &RemindLoginFB::LabelYes),
                      engine::Field("LabelNo", &RemindLoginFB::LabelNo),
                      engine::Field("LabelDesc1", &RemindLoginFB::LabelDesc1),
                      engine::Field("LabelDesc2", &RemindLoginFB::LabelDesc2),
                      engine::Field("logoFB", &RemindLoginFB::logoFB), engine::Field("popup", &RemindLoginFB::popup),
                      engine::Field("npcGirl", &RemindLoginFB::npcGirl));
