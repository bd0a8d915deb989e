#include "app/SessionNotices.h"

#include "app/SessionOvernight.h"
#include "app/SessionScreens.h"

#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/events/items/EventNotiPopup.h"
#include "game/profile/WalletNotice.h"
#include "game/quests/DailyBonusGui.h"
#include "game/services/GuiFreeGoldFB.h"
#include "game/services/GuiWatchVideo2.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PopupController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

#include <fmt/format.h>

namespace app {

namespace {

int32_t gPopupsSeen = 0;
int32_t gVideoOffersAnswered = 0;
// Frames on a quiet world map so far, and whether the player has stepped away from the game.
int32_t gQuietFrames = 0;
enum class Away
{
    NotYet,
    Away,
    Back,
} gAway = Away::NotYet;
// The quiet frames on the map (half a minute at the session's frames) before the player answers a
// call: the phone puts the game in the background, and brings it back on the next frame.
constexpr int32_t kQuietFramesBeforeCall = 300;

bool Up(const engine::GameObject* object)
{
    return object && object->activeInHierarchy();
}

std::string TextOf(const engine::Ref<engine::UILabel>& label)
{
    const engine::UILabel* shown = label.Get();
    return shown ? shown->text() : std::string();
}

// The comeback reward's box: the reward read off it, then its OK, which pays it.
void TakeComebackReward(const MapLook::Report& report)
{
    GuiFreeGoldFB* dialog = GuiFreeGoldFB::Existing();
    if (!dialog || !dialog->IsShowing() || !dialog->isRewardsFromRecallNotification)
        return;
    report(fmt::format("session: the game welcomes the player back: \"{}\" pays gold {} and cash {}; takes it",
                       TextOf(dialog->LabelTittle), dialog->Gold, dialog->Cash));
    WalletNotice::Paying paying("the comeback reward");
    const size_t okOnly = static_cast<size_t>(GuiFreeGoldFB::GROUPBUTTON::GROUPYESONLY);
    engine::Transform* group = okOnly < dialog->groupButton.size() ? dialog->groupButton[okOnly].Get() : nullptr;
    engine::Transform* ok = group ? group->Find("BtnOk") : nullptr;
    if (!ok || !FingerTap(ok->gameObject()))
        dialog->OnBtnYesOnly();
}

// The server's picture popup once its opening is over: its button the first time, its close
// button after that.
void AnswerServerPopup(const MapLook::Report& report)
{
    EventNotiPopup* popup = Shown<EventNotiPopup>();
    if (!popup || popup->isHide || !Up(popup->goContent.Get()))
        return;
    const engine::TweenScale* opening = popup->tweenScale.Get();
    if (opening && opening->enabled())
        return;
    const bool act = gPopupsSeen++ == 0;
    report(fmt::format("session: the server's popup \"{}\" ({}): {}", TextOf(popup->eventTitle),
                       TextOf(popup->eventDesc), act ? "taps its button" : "closes it"));
    engine::Transform* content = popup->goContent->transform();
    engine::Transform* button = content->Find(act ? "BtnAction" : "BtnClose");
    if (button && FingerTap(button->gameObject()))
        return;
    if (act)
        popup->PopupClickAction();
    else
        popup->Hide();
}

// The day's login bonus: accepted with its button, then the box of what it paid closed with its OK.
void TakeDailyBonus(const MapLook::Report& report)
{
    DailyBonusGui* bonus = Shown<DailyBonusGui>();
    if (!bonus)
        return;
    engine::Transform* root = bonus->transform();
    if (Up(bonus->goDialogInfo.Get()) && bonus->isGiveGift) {
        report(fmt::format("session: the daily login bonus offers day {}'s gift; accepts it", bonus->curGiftIndex));
        WalletNotice::Paying paying("the daily login bonus");
        engine::Transform* accept = root->Find("Info/BtnAccept");
        if (!accept || !FingerTap(accept->gameObject()))
            bonus->BtnAcceptClick();
        return;
    }
    if (Up(bonus->goDialogOk.Get())) {
        report(fmt::format("session: the daily login bonus paid {}{}{}", TextOf(bonus->nameItemGot),
                           TextOf(bonus->num2), TextOf(bonus->num3)));
        engine::Transform* ok = root->Find("Ok/BtnOk");
        if (!ok || !FingerTap(ok->gameObject()))
            bonus->BtnBackClick();
    }
}

// The map's offer of a video for gold and cash, which takes the map's taps until it is answered:
// the first such offer is taken and its video watched, later ones turned down, so that the queue
// moves on.
void AnswerVideoOffer(const MapLook::Report& report)
{
    GuiWatchVideo2* offer = GuiWatchVideo2::Existing();
    const PopupController* popups = PopupController::Instance();
    if (!offer || !offer->IsShowing() || !Up(offer->gameObject()) || !popups || popups->PopupList.empty())
        return;
    const bool watch = gVideoOffersAnswered++ == 0;
    report(fmt::format("session: the map offers a video for gold {} and cash, with {} more popup(s) waiting; {}",
                       GuiWatchVideo2::goldValue, popups->PopupList.size() - 1,
                       watch ? "watches it" : "turns it down"));
    engine::Transform* button = offer->transform()->Find(watch ? "BaseDialog/BtnYes" : "BaseDialog/BtnNo");
    if (button && FingerTap(button->gameObject()))
        return;
    if (watch)
        offer->OnBtnYes();
    else
        offer->OnBtnNo();
}

// The game asks for a rating: the player taps a star and the box's YES. A player who has paid
// real money gives five stars (the store page opens), any other four (the feedback mail opens).
void AnswerRating(const MapLook::Report& report)
{
    KMessageBox* box = ShownBox();
    const KSystem* system = KSystem::instance();
    if (!box || box->shownType != KMessageType::CustomRateApp || !system)
        return;
    const bool paid = system->userData.userType == 1;
    const std::string star = fmt::format("mainUI/GroupCustomRateApp/Star{}", paid ? 4 : 3);
    engine::Transform* tapped = box->transform()->Find(star);
    engine::Transform* yes = box->transform()->Find("mainUI/GroupCustomRateApp/BtnRatingYes");
    if (!tapped || !yes || !FingerTap(tapped->gameObject()))
        return;
    const int stars = box->CountHilightStar();
    if (!FingerTap(yes->gameObject()))
        return;
    report(fmt::format("session: the game asks for a rating; the player gives {} stars{}", stars,
                       ShownBox() ? ", and the box stays up" : ""));
}

// Once a session, after a while on the world map with nothing showing, the game goes to the
// background for a frame and comes back, as for a phone call.
void StepAway(const MapLook::Report& report)
{
    KSystem* system = KSystem::instance();
    engine::World* world = engine::World::Current();
    if (gAway != Away::NotYet || !system || !world)
        return;
    if (system->gameCurState() != GameState::GAME_STATE_MAP || ShownBox() || ++gQuietFrames < kQuietFramesBeforeCall)
        return;
    gAway = Away::Away;
    report("session: the player answers a call; the game goes to the background");
    world->SendAppPause(true);
}

} // namespace

bool PutOffUpdate(const MapLook::Report& report)
{
    KMessageBox* box = ShownBox();
    // The question of a newer build the player may skip (5519); the forced one has no "later".
    if (!box || box->shownType != KMessageType::Question || box->shownCaption != KUtil::GetString(5519))
        return false;
    report(fmt::format("put off the update the game offers (\"{}\")", box->shownCaption));
    box->PressNo();
    return true;
}

void TendMapNotices(const MapLook::Report& report)
{
    if (PutOffUpdate([&report](const std::string& line) { report("session: " + line); }))
        return;
    TakeComebackReward(report);
    TakeDailyBonus(report);
    AnswerServerPopup(report);
    AnswerVideoOffer(report);
    AnswerRating(report);
    StepAway(report);
}

bool AwayOnACall()
{
    return gAway == Away::Away;
}

void ComeBackFromACall(const MapLook::Report& report)
{
    engine::World* world = engine::World::Current();
    if (gAway != Away::Away || !world)
        return;
    gAway = Away::Back;
    report("session: the player comes back to the game");
    world->SendAppPause(false);
}

void ResetMapNotices()
{
    ResetOvernight();
    gPopupsSeen = 0;
    gVideoOffersAnswered = 0;
    gQuietFrames = 0;
    gAway = Away::NotYet;
}

} // namespace app
