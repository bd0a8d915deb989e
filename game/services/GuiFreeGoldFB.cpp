/*
 * Shows one dialog for offers and rewards, and switches the badges of the map's social buttons.
 * Show stores the mode and the payable amounts in fields, and the button handlers later act on
 * those fields: yes starts a social action, OK pays and saves. The static functions find the
 * dialog through KSystem on each call and do nothing when there is none. Closing also takes the
 * dialog off the popup controller.
 */
#include "game/services/GuiFreeGoldFB.h"

#include <algorithm>
#include <cctype>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigNotification.h"
#include "game/profile/Currencies.h"
#include "game/profile/ProfileSave.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/LabelText.h"
#include "game/ui/ManualScale.h"
#include "game/ui/PopupController.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* go = object.Get())
        go->SetActive(active);
}

void Place(const engine::Ref<engine::GameObject>& object, float x, float y)
{
    if (engine::GameObject* go = object.Get())
        go->transform()->localPosition(engine::Vector3(x, y, 0.0f));
}

// A badge faces the viewer when shown and turns edge-on when hidden.
void Badge(const engine::Ref<engine::GameObject>& icon, bool show)
{
    engine::GameObject* go = icon.Get();
    if (!go)
        return;
    go->transform()->localRotation(engine::Quaternion::Euler(0.0f, show ? 0.0f : 90.0f, 0.0f));
    go->SetActive(show);
    // The badge's group keeps to the side of the screen of the map's row its button stands in,
    // and shrinks with that row on a 4:3 screen (known once the map has measured the screen).
    if (engine::Transform* group = show ? go->transform()->parent() : nullptr) {
        // Done only when showing; a hidden badge leaves its group's scale as it was. Without a
        // GuiManager the full size is used.
        const GuiManager* gui = GuiManager::Existing();
        const float s = gui && gui->isScale ? ManualScale::kNarrowMenuScale : 1.0f;
        group->localScale(engine::Vector3(s, s, 1.0f));
    }
}

} // namespace

GuiFreeGoldFB::GuiFreeGoldFB()
{
    RegisterMessage<GuiFreeGoldFB>("OnBtnYes", &GuiFreeGoldFB::OnBtnYes);
    RegisterMessage<GuiFreeGoldFB>("OnBtnNo", &GuiFreeGoldFB::OnBtnNo);
    RegisterMessage<GuiFreeGoldFB>("OnBtnYesOnly", &GuiFreeGoldFB::OnBtnYesOnly);
}

GuiFreeGoldFB* GuiFreeGoldFB::Existing()
{
    // Looked up afresh each time and null if the system, the object or the component is missing,
    // so callers have to test the result.
    KSystem* system = KSystem::instance();
    engine::GameObject* dialog = system ? system->sr_GuiFreeGoldFB.Get() : nullptr;
    return dialog ? dialog->GetComponent<GuiFreeGoldFB>() : nullptr;
}

void GuiFreeGoldFB::OnFirstFrame()
{
    label_text::Translate(LabelYes);
    label_text::Translate(LabelNo);
    // The OK label gets a fixed text and does not pass through Translate.
    label_text::Set(LabelYesOnly, "Ok");
}

// Each call replaces the mode and amounts of the one before, so a reward not yet confirmed is lost
// when another request is shown.
void GuiFreeGoldFB::Show(bool isMesgYesNo, bool isLikeFB, const std::string& s_Title, const std::string& s_Desc,
                         int32_t NumOfGold, int32_t NumOfCash, bool GiveGift)
{
    // Null when the scene has fewer groups than the enum, so that group is skipped.
    const auto group = [this](GROUPBUTTON which) -> engine::Transform* {
        const auto index = static_cast<size_t>(which);
        return index < groupButton.size() ? groupButton[index].Get() : nullptr;
    };
    if (engine::Transform* yesNo = group(GROUPBUTTON::GROUPYESNO))
        yesNo->gameObject()->SetActive(isMesgYesNo);
    if (engine::Transform* okOnly = group(GROUPBUTTON::GROUPYESONLY))
        okOnly->gameObject()->SetActive(!isMesgYesNo);
    SetActive(_BaseDialog, true);
    GiveGiftWhenPressOK = GiveGift;
    // Only a paying request stores amounts, yet the labels show the numbers either way. A request
    // for 50 gold with GiveGift false displays 50 and keeps Gold at 0.
    Gold = GiveGift ? NumOfGold : 0;
    Cash = GiveGift ? NumOfCash : 0;
    m_isLikeFB = isLikeFB;
    label_text::Set(LabelTittle, label_text::Upper(s_Title));
    label_text::Set(LabelDesc, s_Desc);
    label_text::Set(LabelNumGold, std::to_string(NumOfGold));
    label_text::Set(LabelNumCash, std::to_string(NumOfCash));
    // Both pictures go off first, since the dialog may still show those of the last request; a
    // like offer stops here with neither.
    SetActive(GoldReward, false);
    SetActive(CashReward, false);
    if (isLikeFB)
        return;
    // A single reward is centred. 10 gold with 0 cash shows gold alone at (0, 0), while 10 gold
    // with 500 cash puts the two side by side. Two zero amounts also take the last branch.
    if (NumOfGold != 0 && NumOfCash == 0) {
        SetActive(GoldReward, true);
        Place(GoldReward, 0.0f, 0.0f);
    } else if (NumOfGold == 0 && NumOfCash != 0) {
        SetActive(CashReward, true);
        Place(CashReward, 0.0f, 0.0f);
    } else {
        SetActive(GoldReward, true);
        SetActive(CashReward, true);
        Place(GoldReward, 150.0f, 30.0f);
        Place(CashReward, -55.0f, 30.0f);
    }
}

bool GuiFreeGoldFB::IsShowing() const
{
    // Asks about the dialog's root object rather than the component's own, which stays separate
    // from it.
    const engine::GameObject* root = _BaseDialog.Get();
    return root && root->activeSelf();
}

void GuiFreeGoldFB::OnBtnYes()
{
    Hide();
    KSystem* system = KSystem::instance();
    if (m_isLikeFB) {
        FacebookEventManager* social = FacebookEventManager::Existing();
        // A player who already got the gold for liking is not sent to the page again. The pending
        // flag goes up before the call, so it is already set if the page's answer comes back
        // during it.
        if (system && social && !system->userData.isReceiveGoldLiked) {
            isChecking = true;
            social->OpenFanpage(true);
        }
        return;
    }
    // A yes to anything but the like offer is taken as an invitation of friends.
    if (FacebookEventManager* social = FacebookEventManager::Existing())
        social->AddFriend(true);
}

void GuiFreeGoldFB::OnBtnNo()
{
    Hide();
}

void GuiFreeGoldFB::OnBtnYesOnly()
{
    KSystem* system = KSystem::instance();
    // A box that only informs skips the payment and just closes.
    if (GiveGiftWhenPressOK && system) {
        // Cash and gold are tested separately, so one box can pay both; a single save follows the
        // two.
        if (Cash > 0) {
            AddGameMoney(*system, Cash, -1);
            system->isGameResourceChanged = true;
            TrackingManager::LogGA_SourceCash(Cash, TrackingManager::GAGameLocation::FREEGOLD);
        }
        if (Gold > 0) {
            AddPayMoney(*system, Gold);
            system->isGameResourceChanged = true;
            TrackingManager::LogGA_SourceGold(Gold, TrackingManager::GAGameLocation::FREEGOLD);
        }
        SaveGame(*system);
        // After a come-back reward the reminders are set up anew from the records for off times 3,
        // 7 and 14. Without a configuration null records are passed. The flag is then lowered so
        // that the next ordinary reward does not repeat this.
        if (isRewardsFromRecallNotification) {
            ConfigNotification* recall = ConfigManager::instance().configRecallNotification();
            if (LocalNotificationManager* notifications = LocalNotificationManager::Existing())
                notifications->InitNotificationRecallUser(recall ? recall->GetRecordByOffTime(3) : nullptr,
                                                          recall ? recall->GetRecordByOffTime(7) : nullptr,
                                                          recall ? recall->GetRecordByOffTime(14) : nullptr);
            isRewardsFromRecallNotification = false;
        }
        // Paid once: a second OK of the same box pays nothing.
        GiveGiftWhenPressOK = false;
    }
    Hide();
}

void GuiFreeGoldFB::Hide()
{
    // Read before the dialog is switched off, because afterwards the answer would be false every
    // time. Pop runs only for a dialog that was open, so hiding a closed one does not remove
    // another popup's entry.
    const bool wasShowing = IsShowing();
    SetActive(_BaseDialog, false);
    if (wasShowing)
        if (PopupController* popups = PopupController::Instance())
            popups->Pop();
}

void GuiFreeGoldFB::ShowIconLikedFB(bool isShow)
{
    Badge(iconLikeFB, isShow);
}

void GuiFreeGoldFB::ShowIconInviteFB(bool isShow)
{
    Badge(iconInviteFB, isShow);
}

void GuiFreeGoldFB::ShowIconAchivement(bool isShow)
{
    Badge(iconAchivement, isShow);
}

// Accepts the request without effect, as the dialog has no leaderboard badge.
void GuiFreeGoldFB::ShowIconLeaderBoard(bool isShow)
{
    (void)isShow;
}

void GuiFreeGoldFB::ShowIconActivities(bool isShow)
{
    (void)isShow;
    // Stays hidden whatever the caller asks.
    Badge(iconActivities, false);
}

void GuiFreeGoldFB::ShowIconNotifications(bool isShow)
{
    (void)isShow;
    // Hidden for any argument, like the activities badge.
    Badge(iconNotifications, false);
}

SP_REGISTER_COMPONENT(
    GuiFreeGoldFB, "GuiFreeGoldFB", engine::Field("_BaseDialog", &GuiFreeGoldFB::_BaseDialog),
    engine::Field("groupButton", &GuiFreeGoldFB::groupButton), engine::Field("iconLikeFB", &GuiFreeGoldFB::iconLikeFB),
    engine::Field("iconInviteFB", &GuiFreeGoldFB::iconInviteFB),
    engine::Field("iconAchivement", &GuiFreeGoldFB::iconAchivement),
    engine::Field("iconActivities", &GuiFreeGoldFB::iconActivities),
    engine::Field("iconNotifications", &GuiFreeGoldFB::iconNotifications),
    engine::Field("LabelYes", &GuiFreeGoldFB::LabelYes), engine::Field("LabelNo", &GuiFreeGoldFB::LabelNo),
    engine::Field("LabelYesOnly", &GuiFreeGoldFB::LabelYesOnly),
    engine::Field("LabelTittle", &GuiFreeGoldFB::LabelTittle), engine::Field("LabelDesc", &GuiFreeGoldFB::LabelDesc),
    engine::Field("LabelNumGold", &GuiFreeGoldFB::LabelNumGold),
    engine::Field("LabelNumCash", &GuiFreeGoldFB::LabelNumCash),
    engine::Field("GoldReward", &GuiFreeGoldFB::GoldReward), engine::Field("CashReward", &GuiFreeGoldFB::CashReward));

bool GuiFreeGoldFB::ShowRequest(const Request& request)
{
    GuiFreeGoldFB* dialog = Existing();
    if (!dialog)
        return false;
    // Raised here but not lowered: it stays up until OnBtnYesOnly has paid a reward.
    if (request.isRewardsFromRecallNotification)
        dialog->isRewardsFromRecallNotification = true;
    dialog->Show(request.isYesNo, request.isPageLike, request.title, request.text, request.gold, request.cash,
                 request.payOnOk);
    return true;
}

void GuiFreeGoldFB::SetSocialIcons(bool invite, bool like, bool services)
{
    GuiFreeGoldFB* dialog = Existing();
    if (!dialog)
        return;
    // Of the four service badges, only the achievement one follows the services argument.
    dialog->ShowIconLikedFB(like);
    dialog->ShowIconInviteFB(invite);
    dialog->ShowIconLeaderBoard(services);
    dialog->ShowIconAchivement(services);
    dialog->ShowIconActivities(services);
    dialog->ShowIconNotifications(services);
}

void GuiFreeGoldFB::SetServiceIcons(bool show)
{
    // Leaves the like and invite badges as they are, unlike SetSocialIcons.
    if (GuiFreeGoldFB* dialog = Existing()) {
        dialog->ShowIconLeaderBoard(show);
        dialog->ShowIconAchivement(show);
    }
}
