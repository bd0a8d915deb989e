/*
 * Turns the game's social requests into calls on the platform's social client and turns the raw
 * JSON replies into saved friend data, quest counts, tracking events and message boxes. Requests
 * return at once and their results arrive in callbacks; those that come back into the manager go
 * through a weak handle, so a reply that outlives the manager is dropped. Friend and invitation
 * data lives in the user data of KSystem, not here, so most reply handlers look it up again and
 * cope with its absence. Finished friend lists set a cache flag that stops further requests and
 * then start the picture loading in FacebookEventManager.
 */
#include "game/services/FacebookManager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/device/DeviceSettings.h"
#include "engine/time/Clock.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/GuiFBEvent.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "platform/browser/UrlOpener.h"
#include "platform/screen/Png.h"
#include "platform/screen/ScreenCapture.h"

namespace {

platform::ISocialClient& Sdk()
{
    return platform::SocialClient::Current();
}

// Gives a pointer into the optional list held by the user data, so it is good only while that
// optional keeps its value. Readers pass false and must handle null; that way a mere check does
// not put an empty list into the user data. With true, null can only mean that there is no
// KSystem.
FacebookFriendList* FriendList(bool create)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return nullptr;
    if (!system->userData.friendlist && create)
        system->userData.friendlist.emplace();
    return system->userData.friendlist ? &*system->userData.friendlist : nullptr;
}

// FacebookEventManager holds this manager, so the way back to it leads through KSystem. Without
// either object the call does nothing.
void LoadAllAvatars()
{
    if (KSystem* system = KSystem::instance())
        if (FacebookEventManager* social = system->facebookEventManager.Get())
            social->LoadAllAvatars();
}

// The false argument switches exceptions off: malformed text yields a discarded value, for which
// is_object() is false. Callers therefore test is_object() before they look up a key.
nlohmann::json Parse(const std::string& raw)
{
    return nlohmann::json::parse(raw, nullptr, false);
}

// The client takes parameters as text only, so each variant value is converted by its type: the
// integer 3 becomes "3" and true becomes "true". A null pointer gives an empty map, which lets
// callers pass on their optional parameters unchecked.
std::map<std::string, std::string> TextsOf(const AppEventParameters* parameters)
{
    std::map<std::string, std::string> texts;
    if (!parameters)
        return texts;
    for (const auto& [key, value] : *parameters)
        texts[key] = std::visit(
            [](const auto& v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                // if constexpr is needed here because every branch returns the same std::string
                // from a different type; only the branch that fits T is compiled.
                if constexpr (std::is_same_v<T, std::string>)
                    return v;
                else if constexpr (std::is_same_v<T, bool>)
                    return v ? "true" : "false";
                else
                    return fmt::format("{}", v);
            },
            value);
    return texts;
}

void NoticeBox(const std::string& caption)
{
    // The button handler goes through the static HideExisting() and captures nothing, so it does
    // not depend on the box pointer found here.
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, "notice", caption, [] { KMessageBox::HideExisting(); });
}

} // namespace

// The mask keeps the low 31 bits of the tick count, so the seed fits an int32_t and is never
// negative. self_ is a shared cell holding this object's address; callbacks keep a weak reference
// to it instead of a plain this.
FacebookManager::FacebookManager()
    : rand(static_cast<int32_t>(engine::Clock::UtcNow().Ticks() & 0x7FFFFFFF)),
      self_(std::make_shared<FacebookManager*>(this))
{}

// Emptying the cell first makes Lock() return null even if something still holds a shared
// reference to it while the members are being destroyed.
FacebookManager::~FacebookManager()
{
    *self_ = nullptr;
}

// Null means the manager is gone, either because the cell itself was released or because the
// destructor emptied it. Callbacks must call this before they touch a member.
FacebookManager* FacebookManager::Lock(const std::weak_ptr<FacebookManager*>& weak)
{
    const std::shared_ptr<FacebookManager*> self = weak.lock();
    return self ? *self : nullptr;
}

void FacebookManager::CallFBInit(FBInitComplete onComplete)
{
    // The handler is subscribed before Init() is called, so it is in place even if the client
    // completes at once. What Subscribe() returns is kept in initHandlers_ for as long as the
    // manager needs the handler.
    if (onComplete)
        initHandlers_.push_back(fBInitCompleteCallback.Subscribe(std::move(onComplete)));
    Sdk().Init([self = Weak()] {
        if (FacebookManager* m = Lock(self))
            m->OnInitComplete();
    });
}

void FacebookManager::OnInitComplete()
{
    // The flag is set and the app activated before the handlers run, so a handler that checks
    // isInit or uses the client finds both done.
    isInit = true;
    Sdk().ActivateApp();
    fBInitCompleteCallback.Invoke();
}

bool FacebookManager::IsLoggedIn() const
{
    return Sdk().IsLoggedIn();
}

std::string FacebookManager::GetFacebookAppID() const
{
    return Sdk().AppId();
}

// The callback goes straight to the client without the weak-handle guard, so whatever it captures
// must outlive the log-in or be guarded by the caller.
void FacebookManager::CallFBLogin(LoginCallback onLoginComplete)
{
    Sdk().LogInWithReadPermissions({"public_profile", "email", "user_friends"}, std::move(onLoginComplete));
}

// Publishing rights are asked for separately from the read rights of CallFBLogin(), as the
// Facebook SDK keeps the two kinds of log-in apart.
void FacebookManager::RequestPublishActionsPermission(LoginCallback onLoginComplete)
{
    Sdk().LogInWithPublishPermissions({"publish_to_groups"}, std::move(onLoginComplete));
}

void FacebookManager::CallFBLogout()
{
    Sdk().LogOut();
}

// A cached list ends the call silently: no request is sent and no reply handler runs. Otherwise
// one page of up to 100 friends is requested, and no further page is followed.
void FacebookManager::GetFriendList()
{
    const FacebookFriendList* list = FriendList(false);
    if (list && list->fbMyFriends.isCache)
        return;
    Sdk().Graph("GET", "/me/friends?fields=id,first_name,last_name&limit=100", {},
                [self = Weak()](const platform::SocialResult& result) {
                    if (FacebookManager* m = Lock(self))
                        m->AskMyFriendsCallback(result);
                });
}

void FacebookManager::AskAllFriendsHaveNotSeenKorvax()
{
    const FacebookFriendList* list = FriendList(false);
    if (list && list->fbInvitableList.isCache)
        return;
    Sdk().Graph("GET", "/me/invitable_friends?limit=100", {}, [self = Weak()](const platform::SocialResult& result) {
        if (FacebookManager* m = Lock(self))
            m->AskInvitableFriendsCallback(result);
    });
}

void FacebookManager::AskMyFriendsCallback(const platform::SocialResult& result)
{
    // An error or a reply without a data array returns before the cache flag is set, so this reply
    // does not block a later attempt.
    if (!result.error.empty()) {
        CDebug::Log("friends: " + result.error);
        return;
    }
    const nlohmann::json reply = Parse(result.rawResult);
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_array())
        return;
    FacebookFriendList* list = FriendList(true);
    if (!list)
        return;
    for (const nlohmann::json& entry : reply["data"]) {
        if (!entry.is_object())
            continue;
        FBUserInfo info;
        info.fbId = entry.value("id", "");
        info.fbName = entry.value("first_name", "") + " " + entry.value("last_name", "");
        list->AddInfoToMyFriends(std::move(info));
    }
    list->fbMyFriends.isCache = true;
    list->fbInvitableList.isCache = true;
    // The pictures are requested only after the entries are in the list, since the loader works
    // from the stored friends.
    LoadAllAvatars();
}

void FacebookManager::AskInvitableFriendsCallback(const platform::SocialResult& result)
{
    const nlohmann::json reply = Parse(result.rawResult);
    FacebookFriendList* list = FriendList(true);
    if (!list)
        return;
    if (reply.is_object() && reply.contains("data") && reply["data"].is_array())
        for (const nlohmann::json& entry : reply["data"]) {
            if (!entry.is_object())
                continue;
            FBUserInfo info;
            info.fbId = entry.value("id", "");
            info.fbName = entry.value("name", "");
            // The address sits at picture.data.url. Each level is checked, and a friend without it
            // keeps an empty fbAvatarUrl, from which DoAppRequest() later tries to read the unique
            // id.
            const nlohmann::json picture = entry.value("picture", nlohmann::json::object());
            if (picture.is_object() && picture.contains("data") && picture["data"].is_object())
                info.fbAvatarUrl = picture["data"].value("url", "");
            list->AddInfoToInvitableList(std::move(info));
        }
    // Set whatever the reply held, unlike in AskMyFriendsCallback(): an empty answer also counts
    // as loaded, and the pictures are started in either case.
    list->fbInvitableList.isCache = true;
    LoadAllAvatars();
}

void FacebookManager::DoAppRequest(const std::string& senderid, const std::vector<std::string>& toUserIds)
{
    (void)senderid;
    // The invited record changes only once the social network says the invitation went out: the
    // unique ids of the rows ticked now are kept until that answer.
    invitingUniqueIds_.clear();
    // The lookup only prepares the invite record. With no friend list, or for an id that is not in
    // it, nothing is kept but the request still goes to every id in toUserIds.
    if (const FacebookFriendList* list = FriendList(false))
        for (const std::string& id : toUserIds)
            for (const FBUserInfo& info : list->fbInvitableList.flist)
                if (info.fbId == id) {
                    // A friend whose picture address carries no id leaves no invite record.
                    std::string unique = KUtil::ParseUniqueIdFromAvatarUrlFB(info.fbAvatarUrl);
                    if (!unique.empty())
                        invitingUniqueIds_.push_back(std::move(unique));
                    // Leaves only the inner loop: the first row with this id decides, and the
                    // search goes on with the next id.
                    break;
                }
    platform::SocialAppRequest request;
    request.message = "Play with me, in this awesome game!";
    request.to = toUserIds;
    request.maxRecipients = 100;
    request.title = "Invite friends";
    Sdk().AppRequest(request, [self = Weak()](const platform::SocialResult& result) {
        if (FacebookManager* m = Lock(self))
            m->appInviteRequestCallback(result);
    });
}

// Answers both DoAppRequest() and the friend selector. Nothing is recorded, counted or tracked
// until the reply is known to be neither cancelled nor failed and carries a "request" key.
void FacebookManager::appInviteRequestCallback(const platform::SocialResult& result)
{
    if (!result.hasResult) {
        CDebug::Log("Result null!");
        return;
    }
    const nlohmann::json reply = Parse(result.rawResult);
    if (result.cancelled || (reply.is_object() && reply.contains("cancelled"))) {
        listNameToInvite.clear();
        invitingUniqueIds_.clear();
        CDebug::Log("Request cancelled");
        return;
    }
    if (!result.error.empty() || !reply.is_object() || !reply.contains("request")) {
        invitingUniqueIds_.clear();
        return;
    }
    std::vector<std::string> to;
    // Ids may come as strings or as numbers. dump() on a string would keep its quotes, so strings
    // are read with get() and only other values are dumped: "12" and 12 both become 12.
    if (const auto list = reply.find("to"); list != reply.end() && list->is_array())
        for (const nlohmann::json& id : *list)
            to.push_back(id.is_string() ? id.get<std::string>() : id.dump());
    const auto sent = static_cast<int32_t>(to.size());
    if (KSystem* system = KSystem::instance()) {
        // Needs no null check: KSystem exists in this branch and true creates a missing list.
        FacebookFriendList* record = FriendList(true);
        // A union of what was kept and who was invited now: nothing recorded before is lost.
        std::vector<std::string> invited = invitingUniqueIds_;
        invited.insert(invited.end(), to.begin(), to.end());
        record->MergeIntoInvitedList(invited);
        // The linear search keeps the list free of duplicates when a friend is invited again.
        for (const std::string& id : invitingUniqueIds_)
            if (std::find(system->listToInviteByUniqueId.begin(), system->listToInviteByUniqueId.end(), id) ==
                system->listToInviteByUniqueId.end())
                system->listToInviteByUniqueId.push_back(id);
        // The invite records are complete by now, so the save that follows includes them.
        system->isGameResourceChanged = true;
        system->SaveGameLocal();
    }
    invitingUniqueIds_.clear();
    // The board is refreshed only if its screen has been built already; otherwise there is nothing
    // on display to update.
    if (GuiManager* gui = GuiManager::Existing())
        if (gui->IsLazyScreenBuilt(LazyScreen::guiFriendListEvent))
            if (GuiFBEvent* screen = gui->lazyScreen<GuiFBEvent>(LazyScreen::guiFriendListEvent))
                if (FriendItemEvent* board = screen->invitableFriendBoard.Get())
                    board->RefreshListInvitable();
    DailyQuestManager::Counter(DailyQuestType::InviteFriend, sent);
    TrackingManager::LogFBInviteFBFriends(sent);
    AppsflyerEventTracking::TrackEventInvite(sent);
    listToInvite.clear();
}

// No recipients are named: the player picks up to 20 in the client's own dialog, which is filtered
// to people without the app. The answer goes to appRequestCallback(), which reports a number but
// writes no invite record.
void FacebookManager::OpenAppRequest()
{
    platform::SocialAppRequest request;
    request.message = "GRAAHH! HELP! Join this free game and shoot those zombie up NOW!";
    request.filters = {"app_non_users"};
    request.maxRecipients = 20;
    request.data = FriendSelectorData;
    request.title = "Korvax";
    Sdk().AppRequest(request, [self = Weak()](const platform::SocialResult& result) {
        if (FacebookManager* m = Lock(self))
            m->appRequestCallback(result);
    });
}

void FacebookManager::appRequestCallback(const platform::SocialResult& result)
{
    if (!result.hasResult)
        return;
    const nlohmann::json reply = Parse(result.rawResult);
    // Cancelled means the client's own flag or a JSON value that is really true; "cancelled":
    // false goes on as a sent request.
    const bool cancelled = result.cancelled || (reply.is_object() && reply.contains("cancelled") &&
                                                reply["cancelled"].is_boolean() && reply["cancelled"].get<bool>());
    if (cancelled) {
        NoticeBox(KUtil::GetString(5652));
        return;
    }
    int32_t n = 0;
    if (reply.is_object() && reply.contains("to")) {
        const std::string text = reply["to"].dump();
        // Counts commas in the dumped text, which works for an array as well as for one
        // comma-separated string: ["1","2","3"] has two commas and gives 3, and "1,2" has one and
        // gives 2. A reply without "to" leaves n at 0.
        n = 1 + static_cast<int32_t>(std::count(text.begin(), text.end(), ','));
    }
    NoticeBox(KUtil::ParseString(5653, n));
    DailyQuestManager::Counter(DailyQuestType::InviteFriend);
    TrackingManager::LogFBInviteFBFriends(n);
}

void FacebookManager::CallAppRequestAsFriendSelector(ResultCallback callback)
{
    CallAppRequestAsFriendSelector(FriendSelectorTitle, FriendSelectorMessage, std::move(callback));
}

void FacebookManager::CallAppRequestAsFriendSelector(const std::string& title, const std::string& message,
                                                     ResultCallback callback)
{
    (void)callback;
    platform::SocialAppRequest request;
    if (!FriendSelectorMax.empty()) {
        int32_t maximum = 0;
        const char* end = FriendSelectorMax.data() + FriendSelectorMax.size();
        const auto [ptr, ec] = std::from_chars(FriendSelectorMax.data(), end, maximum);
        // The whole text must be a number. "20" sets the limit to 20, while "20x" stops at the x,
        // so ptr differs from end and the request keeps its default limit after a warning.
        if (ec == std::errc() && ptr == end)
            request.maxRecipients = maximum;
        else
            CDebug::LogWarning("FriendSelectorMax \"" + FriendSelectorMax + "\" is not a number");
    }
    // Friends already on the stored invited list are left out of the selector, so the player is
    // not offered them again.
    if (const FacebookFriendList* list = FriendList(false); list && !list->strInvitedList.empty())
        request.excludeIds = KUtil::String2List(list->strInvitedList);
    request.message = message;
    request.title = title;
    request.filters = {"app_non_users"};
    request.data = FriendSelectorData;
    Sdk().AppRequest(request, [self = Weak()](const platform::SocialResult& result) {
        if (FacebookManager* m = Lock(self))
            m->appInviteRequestCallback(result);
    });
}

bool FacebookManager::CallAppRequestAsDirectRequest(ResultCallback callback, std::string* error)
{
    return CallAppRequestAsDirectRequest(DirectRequestTitle, DirectRequestMessage, DirectRequestTo, std::move(callback),
                                         error);
}

// False means that no recipients were given: nothing is sent, the callback is not called, and the
// reason is written to error if that is not null. True only means the request was handed over; its
// outcome comes through the callback.
bool FacebookManager::CallAppRequestAsDirectRequest(const std::string& title, const std::string& message,
                                                    const std::string& requestTo, ResultCallback callback,
                                                    std::string* error)
{
    if (requestTo.empty()) {
        if (error)
            *error = "to: \"To Comma Ids\" must be specificed";
        return false;
    }
    platform::SocialAppRequest request;
    request.message = message;
    request.title = title;
    size_t from = 0;
    // The loop has no condition because the last piece has no comma after it: it is added first
    // and the break follows. For "12,34" the comma at 2 gives "12" and from becomes 3; the next
    // search finds none and the rest, "34", is added. Text without a comma is one recipient.
    for (size_t at = requestTo.find(',');; at = requestTo.find(',', from)) {
        request.to.push_back(requestTo.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 1;
    }
    Sdk().AppRequest(request, std::move(callback));
    return true;
}

void FacebookManager::CallFBFeedAchievement(bool isBossAchievement, const std::string& description,
                                            ResultCallback callback)
{
    CallFBFeed(description, isBossAchievement ? s_imageBossRocky : s_imageBattle01, std::move(callback));
}

void FacebookManager::CallFBFeed(const std::string& description, const std::string& pictureName,
                                 ResultCallback callback)
{
    (void)description;
    platform::SocialShareLink link;
    link.contentUrl = pictureName;
    // The title is drawn at random from s_linkNames, so repeated posts can differ, while the
    // caption is the same each time.
    link.contentTitle = s_linkNames[static_cast<size_t>(rand.Next(0, static_cast<int32_t>(s_linkNames.size())))];
    link.contentDescription = s_linkCaption;
    Sdk().ShareLink(link, std::move(callback));
}

std::string FacebookManager::PhotoFileName()
{
    const engine::DateTime now = engine::Clock::Now();
    // Twelve-hour clock: hour 0 and hour 12 both give 12, and hour 13 gives 1. Only the minute is
    // padded, so 13:07 ends the name in _1_07.png.
    const int hour12 = now.Hour() % 12 == 0 ? 12 : now.Hour() % 12;
    return fmt::format("Korvax_{}_{}_{}_{}_{:02}.png", now.Month(), now.Day(), now.Year(), hour12, now.Minute());
}

void FacebookManager::CallFBShareImage(const platform::Image& texture, const std::string& caption,
                                       ResultCallback callback)
{
    const std::vector<uint8_t> png = platform::EncodePng(texture);
    std::map<std::string, std::string> form = {
        {"image", PhotoFileName()}, {"image.bytes", std::to_string(png.size())}, {"message", caption}};
    Sdk().Graph("POST", "me/photos", form, std::move(callback));
}

// The message is taken by value because the routine is suspended before using it, and a reference
// could have died by then.
engine::Routine FacebookManager::TakeScreenshot(std::string mess)
{
    // Waiting for the end of the frame lets the drawing finish, so the picture read below shows a
    // complete frame.
    co_await engine::EndOfFrame{};
    const engine::DeviceSettings& device = engine::Device::Current();
    const platform::Image screen =
        platform::ScreenCapture::Current().ReadScreen(0, 0, device.screenWidth, device.screenHeight);
    CallFBShareImage(screen, mess, callbackTakeScreenshot);
}

void FacebookManager::PostPage(const std::string& mess, const std::string& link, ResultCallback callback)
{
    Sdk().Graph("POST", "/me/feed", {{"message", mess}, {"link", link}}, std::move(callback));
}

void FacebookManager::isLikedPage(const std::string& IdPage, LikePageCallback callback)
{
    // Stored before the request is sent, so the callback is there even if the reply comes at once.
    // There is one slot, and a new check replaces its callback.
    fbLikePageCallback = std::move(callback);
    Sdk().Graph("GET", "me/likes/" + IdPage, {}, [self = Weak()](const platform::SocialResult& result) {
        if (FacebookManager* m = Lock(self))
            m->OnGetFacebookLike(result);
    });
}

// FAILED covers both a request error and a page that is not liked, so the receiver cannot tell
// them apart. A reply of {"data":[]} gives FAILED; one entry in the array gives SUCCESS.
void FacebookManager::OnGetFacebookLike(const platform::SocialResult& result)
{
    if (!fbLikePageCallback)
        return;
    if (!result.error.empty()) {
        fbLikePageCallback(FBLikeResult::FAILED);
        return;
    }
    const nlohmann::json reply = Parse(result.rawResult);
    const bool liked =
        reply.is_object() && reply.contains("data") && reply["data"].is_array() && !reply["data"].empty();
    fbLikePageCallback(liked ? FBLikeResult::SUCCESS : FBLikeResult::FAILED);
}

bool FacebookManager::checkPackageAppIsPresent(const std::string& package) const
{
    return Sdk().IsAppInstalled(package);
}

void FacebookManager::OpenFanPage(const std::string& IDPage)
{
    CDebug::Log("Opening Fan Page");
    // The app link is used only where the app is installed, since nothing else can be counted on
    // to open it; the web address works in a browser.
    if (checkPackageAppIsPresent(appPackageId))
        platform::UrlOpener::OpenURL(appPageLinkPrefix + IDPage);
    else
        platform::UrlOpener::OpenURL(webPagePrefix + IDPage);
}

void FacebookManager::LogEvent(const std::string& logEvent, std::optional<float> valueToSum,
                               const AppEventParameters* parameters)
{
    Sdk().LogAppEvent(logEvent, valueToSum, TextsOf(parameters));
}

// The currency is fixed, so purchaseValue must already be an amount in US dollars.
void FacebookManager::LogPurchase(float purchaseValue, const AppEventParameters* parameters)
{
    Sdk().LogPurchase(purchaseValue, "USD", TextsOf(parameters));
}
