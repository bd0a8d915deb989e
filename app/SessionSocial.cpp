#include "app/SessionSocial.h"

#include "app/SessionNotices.h"
#include "app/SessionScreens.h"
#include "app/SessionSplash.h"

#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/quests/GuiAchievementEvent.h"
#include "game/server/ServerProfileCopy.h"
#include "game/server/SyncDialogs.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/FacebookManager.h"
#include "game/services/GPGSManager.h"
#include "game/services/GuiFBEvent.h"
#include "game/services/GuiFreeGoldFB.h"
#include "game/tutorial/AutoPlay.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/OptionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"

#include <fmt/format.h>

#include <array>
#include <random>

namespace app {

namespace {

std::string Wallet(const KSystem& system)
{
    return fmt::format("cash {} gold {} diamonds {}", system.userData.gameMoney, system.userData.payMoney,
                       system.userData.diamond);
}

uint64_t gSeed = 0;
// The wallet when the player chose to take the server's copy; the copy's notice tells what it moved.
std::optional<RestoredCopy> gRestoring;
int32_t gBattles = 0;  // the battles started, the tutorial's aside
int32_t gSyncedAt = 0; // the battles started when the sync dialog was first opened
bool gFriendsLooked = false;
// Under a server whose social network fails now and then: the friends screen again after a
// failed log-in, on a later visit, and the awards' challenge to friends shared a few times.
bool gPlanned = false;
int32_t gFriendsTries = 0;
int32_t gFriendsTriedAt = 0; // the battles started at the last try
int32_t gShares = 0;
int32_t gSharedAt = 0;
constexpr int32_t kFriendsTries = 3;
constexpr int32_t kShares = 3;
std::optional<RestoredCopy> gRestored;
// The game whose restart on a restored copy the player has set going: until it has gone, the player
// waits, as a player does before a game that said it restarts now.
engine::Ref<engine::Object> gRestarting;

bool SocialLoggedIn()
{
    const FacebookEventManager* social = FacebookEventManager::Existing();
    return social && social->facebookManager && social->facebookManager->IsLoggedIn();
}

// ---- The friends screen

struct FriendsLook
{
    bool loggingIn = false;
    bool claimed = false;
    bool failed = false;
} gFriends;

void OpenFriends(ControlMap2D& /*map*/)
{
    gFriends = {};
    ++gFriendsTries;
    gFriendsTriedAt = gBattles;
    if (KSystem* system = KSystem::instance())
        system->FBAddFriendBtnClick();
}

bool TendFriends(const MapLook::Report& report, double seconds)
{
    GuiFBEvent* screen = Shown<GuiFBEvent>();
    if (!screen)
        return seconds > 5.0;
    if (!gFriends.loggingIn) {
        gFriends.loggingIn = true;
        if (!SocialLoggedIn()) {
            // The friends board's log-in button: the social network's log-in, then both lists.
            report("session: the friends screen: logs in to the social network");
            if (FriendItemEvent* board = screen->myFriendBoard.Get())
                board->OnBtnLoginFBClick();
        }
        return false;
    }
    if (gFriends.failed)
        return seconds > 3.0;
    if (!SocialLoggedIn()) {
        // A log-in the social network cancelled or could not answer: the game's box says so.
        KMessageBox* box = ShownBox();
        if (box && box->shownCaption == FacebookEventManager::Notice::failConnectFB) {
            gFriends.failed = true;
            report(fmt::format("session: the friends screen: the social network's log-in fails: \"{}\"",
                               box->shownCaption));
            box->OnBtnOK();
            screen->OnBtnExitClick();
            return false;
        }
        return seconds > 20.0;
    }
    if (screen->isWaitToLoadList)
        return seconds > 20.0;
    if (!gFriends.claimed) {
        gFriends.claimed = true;
        const bool reached = screen->CheckCurrentFriendToClaimRewards();
        report(fmt::format("session: the friends screen: logged in, {} friends play, {}", screen->currentNumOfFriend(),
                           reached ? "claims the friends' reward reached" : "no friends' reward to claim"));
        if (reached)
            screen->OnBtnClaimClick();
        // The invite tab sends the social network's request to the friends to invite.
        screen->TabInvitableFriend_Click();
        return false;
    }
    // The invites' answer read, the player leaves by the screen's exit: its back button would
    // otherwise hand the bare map to the automatic player, which goes for a mission.
    if (KMessageBox* box = ShownBox()) {
        report(fmt::format("session: the friends screen answers \"{}\"", box->shownCaption));
        box->OnBtnOK();
        screen->OnBtnExitClick();
        return true;
    }
    if (seconds < 3.0)
        return false;
    screen->OnBtnExitClick();
    return true;
}

// ---- The awards' challenge to friends: the awards' points shared on the social network

struct ChallengeLook
{
    bool tapped = false;
    bool answered = false;
    double tappedAt = 0.0;
} gChallenge;

void OpenChallenge(ControlMap2D& map)
{
    gChallenge = {};
    ++gShares;
    gSharedAt = gBattles;
    map.OpenAchievement();
}

bool TendChallenge(const MapLook::Report& report, double seconds)
{
    GuiAchievementEvent* screen = Shown<GuiAchievementEvent>();
    if (!gChallenge.tapped) {
        if (!screen)
            return seconds > 5.0;
        // A screen that offers no challenge (its button stays away) is left by its own exit, as
        // the awards' look leaves it: the automatic player has no back button there.
        engine::GameObject* share = screen->bttShare.Get();
        if (!share || !share->activeInHierarchy()) {
            if (seconds <= 5.0)
                return false;
            report("session: the awards screen offers no challenge to friends; the player leaves it");
            screen->OnBtnExitClick();
            return true;
        }
        gChallenge.tapped = true;
        gChallenge.tappedAt = seconds;
        report(
            fmt::format("session: the awards screen: challenges friends with the awards' points (share {})", gShares));
        if (!FingerTap(share))
            screen->OnChallengeFriend();
        return false;
    }
    if (KMessageBox* box = ShownBox()) {
        // The share's answer (posted or failed); a cancelled share shows nothing.
        if (box->shownCaption != FacebookEventManager::Notice::pleaseWait) {
            report(fmt::format("session: the share answers \"{}\"", box->shownCaption));
            gChallenge.answered = true;
            box->OnBtnOK();
        }
        return false;
    }
    if (!gChallenge.answered && seconds - gChallenge.tappedAt < 4.0)
        return false;
    if (!gChallenge.answered)
        report("session: the share is left without a word (cancelled on the share sheet)");
    if (screen)
        screen->OnBtnExitClick();
    return true;
}

// ---- The sync dialog

// Whether the player takes another device's copy when the game asks after the tutorial; the sync
// dialog's first choice is then the other one, so that a session meets both.
bool TakesCopyAfterTutorial()
{
    return (std::mt19937_64(gSeed)() & 1) != 0;
}

struct SyncLook
{
    enum class Step
    {
        Opening,    // the options' save and load button: signing in, asking the server
        SigningOut, // a synchronised profile: signed out first, then the sync button
        Question,   // a side is chosen: its question is answered
        Answer,     // the outcome's box is answered
        Done,
    };
    Step step = Step::Opening;
    bool download = false;
    int32_t visits = 0;
} gSync;

void OpenSync(ControlMap2D& map)
{
    KSystem* system = KSystem::instance();
    const int32_t visits = gSync.visits + 1;
    gSync = {};
    gSync.visits = visits;
    if (!system)
        return;
    map.OptionBtnClick();
    OptionController* options = Shown<OptionController>();
    if (!options)
        return;
    if (system->userData.isSynchonized && system->gPGSManager && system->gPGSManager->IsSignedIn()) {
        // The profile is kept in step with the server's copy already: the player signs out of the
        // games service from the options, which ends the sync, and then asks for the dialog.
        gSync.step = SyncLook::Step::SigningOut;
        options->GameServcieClick(options->playgameserviceSP ? options->playgameserviceSP->gameObject() : nullptr);
        if (KMessageBox* box = ShownBox())
            box->PressYes();
    }
    options->OnSyncSaveClick();
}

bool TendSync(const MapLook::Report& report, double seconds)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return true;
    using Step = SyncLook::Step;
    // While the player waits for the server's answer, the automatic player takes no mission of
    // its own from the map behind the dialog.
    if (gSync.step == Step::Question || gSync.step == Step::Answer)
        system->autoPlay()->CheckNewAction();
    switch (gSync.step) {
    case Step::Opening:
    case Step::SigningOut: {
        SyncDataGui* dialog = Shown<SyncDataGui>();
        if (!dialog)
            return seconds > 10.0;
        const bool copy = system->crtLevelOnCloud != -1;
        report(fmt::format("session: the sync dialog{}: the phone holds rank {} gold {} cash {}, the server {}",
                           gSync.step == Step::SigningOut ? " after signing out and in again" : "",
                           system->userData.level, system->userData.payMoney, system->userData.gameMoney,
                           copy ? fmt::format("rank {} gold {} cash {}", system->crtLevelOnCloud,
                                              system->crtGoldOnCloud, system->crtCashOnCloud)
                                : std::string("nothing")));
        // Nothing on the server: the phone's goes up. A copy the player saved here comes back;
        // another device's is taken or written over as the seed says.
        if (!copy)
            gSync.download = false;
        else if (gSync.visits > 1)
            gSync.download = true;
        else
            gSync.download = !TakesCopyAfterTutorial();
        if (gSync.download)
            gRestoring = RestoredCopy{system->userData.gameMoney, system->userData.payMoney, system->userData.diamond};
        report(gSync.download ? "session: the sync dialog: takes the server's copy"
                              : "session: the sync dialog: keeps the phone's profile on the server");
        if (gSync.download)
            dialog->OnDownloadDataFromCloud_Click();
        else
            dialog->OnUploadDataToCloud_Click();
        gSync.step = Step::Question;
        return false;
    }
    case Step::Question:
        if (KMessageBox* box = ShownBox()) {
            box->PressYes();
            // A download's notice is the restored copy's (TendServerCopy).
            gSync.step = gSync.download ? Step::Done : Step::Answer;
        }
        return seconds > 20.0;
    case Step::Answer: {
        KMessageBox* box = ShownBox();
        if (!box) {
            // The outcome's box waits in the popup queue behind whatever the map shows first; the
            // profile counts as in step before it comes, and its OK closes the dialog.
            const SyncDataGui* dialog = Shown<SyncDataGui>();
            const bool waiting = dialog && dialog->currentSyncType != SyncDataGui::SyncType::None;
            if (seconds < 25.0 && (!system->userData.isSynchonized || waiting))
                return false;
            report(system->userData.isSynchonized
                       ? fmt::format("session: the server keeps the phone's profile (rank {} gold {} cash {})",
                                     system->crtLevelOnCloud, system->crtGoldOnCloud, system->crtCashOnCloud)
                       : std::string("session: the sync dialog came to no answer"));
            gSync.step = Step::Done;
            return true;
        }
        if (system->userData.isSynchonized)
            report(fmt::format("session: the server keeps the phone's profile (rank {} gold {} cash {})",
                               system->crtLevelOnCloud, system->crtGoldOnCloud, system->crtCashOnCloud));
        report(fmt::format("session: the sync dialog answers \"{}\"", box->shownCaption));
        gSync.step = Step::Done;
        box->OnBtnOK();
        return true;
    }
    case Step::Done:
        return true;
    }
    return true;
}

// ---- The map's like button: the game's page liked for its gold

// The like button's offer of gold for liking the game's page: the player says yes, the page opens
// in the phone's browser (the game in the background meanwhile), and back in the game the like is
// checked with the social network, which pays the gold once.
struct LikeLook
{
    enum class Step
    {
        Offer,  // the like button tapped: its offer's box is on its way
        Page,   // yes said: the page opens, the player goes over to the browser
        Back,   // the game comes back from the browser; the like is being checked
        Done,
    };
    Step step = Step::Offer;
    double at = 0.0; // when the step began
    bool tapped = false;
} gLike;
bool gLikeLooked = false;

void OpenLike(ControlMap2D& map)
{
    gLike = {};
    gLikeLooked = true;
    engine::Transform* button = map.transform()->Find("MainMenu/Top/BtnLike");
    gLike.tapped = button && FingerTap(button->gameObject());
}

bool TendLike(const MapLook::Report& report, double seconds)
{
    KSystem* system = KSystem::instance();
    engine::World* world = engine::World::Current();
    if (!system || !world)
        return true;
    using Step = LikeLook::Step;
    switch (gLike.step) {
    case Step::Offer: {
        if (!gLike.tapped) {
            report("session: the map shows no like button to tap");
            gLike.step = Step::Done;
            return true;
        }
        GuiFreeGoldFB* offer = GuiFreeGoldFB::Existing();
        if (!offer || !offer->IsShowing())
            return seconds > 5.0;
        report(fmt::format("session: the map's like button offers {} gold for liking the game's page; yes",
                           system->receiveGoldLiked));
        offer->OnBtnYes();
        gLike.step = Step::Page;
        gLike.at = seconds;
        return false;
    }
    case Step::Page:
        // The page is up in the browser a moment later; the player likes it there and comes back.
        if (seconds - gLike.at < 1.0)
            return false;
        report("session: the game's page opens in the browser; the game goes to the background");
        world->SendAppPause(true);
        gLike.step = Step::Back;
        gLike.at = seconds;
        return false;
    case Step::Back: {
        if (gLike.at >= 0.0) {
            report("session: the player comes back from the game's page");
            world->SendAppPause(false);
            gLike.at = -seconds;
            return false;
        }
        const GuiFreeGoldFB* offer = GuiFreeGoldFB::Existing();
        const bool checking = offer && offer->isChecking;
        if (checking && seconds + gLike.at < 20.0)
            return false;
        report(system->isReceiveGoldLiked()
                   ? fmt::format("session: the like is confirmed; {}", Wallet(*system))
                   : std::string("session: the like is not confirmed; the offer stays for another try"));
        gLike.step = Step::Done;
        return true;
    }
    case Step::Done:
        return true;
    }
    return true;
}

constexpr std::array<MapLook, 4> kSocialLooks = {{
    {"friends", &OpenFriends, nullptr, &TendFriends},
    {"save and load", &OpenSync, nullptr, &TendSync},
    {"awards' challenge", &OpenChallenge, nullptr, &TendChallenge},
    {"like", &OpenLike, nullptr, &TendLike},
}};

} // namespace

const MapLook* DueSocialLook()
{
    const KSystem* system = KSystem::instance();
    if (!system || gBattles == 0)
        return nullptr;
    if (!gFriendsLooked && !SocialLoggedIn()) {
        gFriendsLooked = true;
        return &kSocialLooks[0];
    }
    // A log-in that failed is tried again from the friends screen after the next battle.
    if (gPlanned && !SocialLoggedIn() && gFriendsTries < kFriendsTries && gBattles > gFriendsTriedAt)
        return &kSocialLooks[0];
    if (gPlanned && SocialLoggedIn() && gShares < kShares && gBattles > gSharedAt)
        return &kSocialLooks[2];
    const bool signedIn = system->gPGSManager && system->gPGSManager->IsSignedIn();
    if (gSync.visits == 0 && gBattles >= 2 && signedIn) {
        gSyncedAt = gBattles;
        return &kSocialLooks[1];
    }
    if (gSync.visits == 1 && gBattles >= gSyncedAt + 3)
        return &kSocialLooks[1];
    // Logged in to the social network, the player challenges its friends with the awards' points
    // once, and likes the game's page once for its gold.
    if (!gPlanned && SocialLoggedIn() && gShares == 0 && gBattles >= 5)
        return &kSocialLooks[2];
    // (Where the social network fails now and then, once its planned shares are out.)
    if (!gLikeLooked && gBattles >= 3 && SocialLoggedIn() && !system->isReceiveGoldLiked() &&
        (!gPlanned || gShares >= kShares))
        return &kSocialLooks[3];
    return nullptr;
}

void TendServerCopy(const MapLook::Report& report)
{
    KSystem* system = KSystem::instance();
    KMessageBox* box = ShownBox();
    if (!system || !box)
        return;
    // The game's own question about a copy on the server (after the tutorial, or the sync
    // dialog's), unless the sync look is answering it.
    if (gSync.step != SyncLook::Step::Question && !gRestoring && system->crtLevelOnCloud != -1 &&
        box->shownCaption == KUtil::ParseString(5214, GetTextSpecialRank(*system, system->crtLevelOnCloud))) {
        const bool take = TakesCopyAfterTutorial();
        report(fmt::format("session: the game asks to load the server's copy at rank {}: {}", system->crtLevelOnCloud,
                           take ? "yes" : "no"));
        if (take) {
            gRestoring = RestoredCopy{system->userData.gameMoney, system->userData.payMoney, system->userData.diamond};
            box->PressYes();
        } else {
            box->PressNo();
        }
        return;
    }
    if (gRestoring && (box->shownCaption == KUtil::GetString(5229) || box->shownCaption == KUtil::GetString(5228))) {
        // The server could not hand the copy over: the phone's profile plays on.
        gRestoring.reset();
        report(fmt::format("session: the server's copy cannot be loaded: \"{}\"; the phone's profile plays on: {}",
                           box->shownCaption, Wallet(*system)));
        box->OnBtnOK();
        return;
    }
    if (gRestoring && box->shownCaption == KUtil::GetString(5210)) {
        // The copy is the profile now; its OK restarts the game on it.
        const RestoredCopy moved{system->userData.gameMoney - gRestoring->cash,
                                 system->userData.payMoney - gRestoring->gold,
                                 system->userData.diamond - gRestoring->diamonds};
        gRestoring.reset();
        gRestored = moved;
        gRestarting = engine::Ref<engine::Object>(static_cast<engine::Object*>(system));
        report(fmt::format("session: the server's copy is restored (cash {:+} gold {:+} diamonds {:+}), the game "
                           "restarts on it: {}",
                           moved.cash, moved.gold, moved.diamonds, Wallet(*system)));
        box->OnBtnOK();
    }
}

void SocialWalletMoved(const WalletNotice::Move& move)
{
    if (!gRestoring)
        return;
    // A move the session prints itself is its own line: the copy's difference leaves it out.
    switch (move.currency) {
    case WalletNotice::Currency::Cash:
        gRestoring->cash += move.amount;
        break;
    case WalletNotice::Currency::Gold:
        gRestoring->gold += move.amount;
        break;
    case WalletNotice::Currency::Diamond:
        gRestoring->diamonds += move.amount;
        break;
    }
}

void SocialBattleStarts()
{
    ++gBattles;
}

void SeedSocialLooks(uint64_t seed)
{
    gSeed = seed;
    ResetMapNotices();
    ResetSplashCloud();
    gBattles = gSyncedAt = 0;
    gFriendsLooked = false;
    gFriendsTries = gFriendsTriedAt = gShares = gSharedAt = 0;
    gLikeLooked = false;
    gLike = {};
    gFriends = {};
    gChallenge = {};
    gSync = {};
    gRestored.reset();
    gRestoring.reset();
    gRestarting = {};
}

void PlanSocialLooks(std::string_view serverScenario, std::string_view services)
{
    gPlanned = serverScenario == "another-device" || services == "unreliable";
}

bool GameRestarting()
{
    return gRestarting.Get() != nullptr;
}

std::optional<RestoredCopy> TakeRestoredCopy()
{
    std::optional<RestoredCopy> restored = gRestored;
    gRestored.reset();
    return restored;
}

} // namespace app
