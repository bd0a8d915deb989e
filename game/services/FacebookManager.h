#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/random/SystemRandom.h"
#include "engine/routine/Routine.h"
#include "platform/social/SocialClient.h"

namespace platform {
struct Image;
}

enum class FBLikeResult : int32_t
{
    FAILED = 0,
    SUCCESS = 1,
};

enum class FBInviteResult : int32_t
{
    FAILED = 0,
    SUCCESS = 1,
};

// One value of an app event's parameters.
using AppEventValue = std::variant<int32_t, int64_t, float, double, bool, std::string>;
using AppEventParameters = std::map<std::string, AppEventValue>;

// The game's only caller of the social network's SDK: start, log-in, the friends' lists,
// invitations and the record of who was invited, shares, the like check, the fan page and app
// events. Owned by the social features manager; every answer arrives later on the main loop.
class FacebookManager
{
public:
    using FBInitComplete = std::function<void()>;
    using LikePageCallback = std::function<void(FBLikeResult)>;
    using FBAppRequestComplete = std::function<void(FBInviteResult, int32_t)>;
    using LoginCallback = std::function<void(const platform::SocialLoginResult&)>;
    using ResultCallback = std::function<void(const platform::SocialResult&)>;

    FacebookManager();
    ~FacebookManager();
    FacebookManager(const FacebookManager&) = delete;
    FacebookManager& operator=(const FacebookManager&) = delete;

    void CallFBInit(FBInitComplete onComplete);
    void OnInitComplete();
    bool IsInit() const { return isInit; }
    bool IsLoggedIn() const;
    std::string GetFacebookAppID() const;
    void CallFBLogin(LoginCallback onLoginComplete);
    void RequestPublishActionsPermission(LoginCallback onLoginComplete);
    void CallFBLogout();

    void GetFriendList();
    void AskAllFriendsHaveNotSeenKorvax();
    void AskMyFriendsCallback(const platform::SocialResult& result);
    void AskInvitableFriendsCallback(const platform::SocialResult& result);

    void DoAppRequest(const std::string& senderid, const std::vector<std::string>& toUserIds);
    void appInviteRequestCallback(const platform::SocialResult& result);
    void OpenAppRequest();
    void appRequestCallback(const platform::SocialResult& result);
    void CallAppRequestAsFriendSelector(ResultCallback callback);
    void CallAppRequestAsFriendSelector(const std::string& title, const std::string& message, ResultCallback callback);
    // False (and nothing sent) for an empty recipient text; `error` names the fault.
    bool CallAppRequestAsDirectRequest(ResultCallback callback, std::string* error = nullptr);
    bool CallAppRequestAsDirectRequest(const std::string& title, const std::string& message,
                                       const std::string& requestTo, ResultCallback callback,
                                       std::string* error = nullptr);

    void CallFBFeedAchievement(bool isBossAchievement, const std::string& description, ResultCallback callback);
    void CallFBFeed(const std::string& description, const std::string& pictureName, ResultCallback callback);
    void CallFBShareImage(const platform::Image& texture, const std::string& caption, ResultCallback callback);
    engine::Routine TakeScreenshot(std::string mess);
    void PostPage(const std::string& mess, const std::string& link, ResultCallback callback);
    void isLikedPage(const std::string& IdPage, LikePageCallback callback);
    void OnGetFacebookLike(const platform::SocialResult& result);
    bool checkPackageAppIsPresent(const std::string& package) const;
    void OpenFanPage(const std::string& IDPage);
    void LogEvent(const std::string& logEvent, std::optional<float> valueToSum, const AppEventParameters* parameters);
    void LogPurchase(float purchaseValue, const AppEventParameters* parameters);

    // The photo's file name: "Korvax_" and the local time as M_d_yyyy_h_mm.
    static std::string PhotoFileName();

    std::vector<std::string> listToInvite;
    std::vector<std::string> listNameToInvite;
    bool isInit = false;
    engine::Event<> fBInitCompleteCallback;
    engine::SystemRandom rand;
    std::string FriendSelectorTitle = "Invite Friends";
    std::string FriendSelectorMessage = "Join me in Korvax and we will both get a big reward.";
    std::string FriendSelectorData = "{}";
    std::string FriendSelectorMax = "20";
    std::string DirectRequestTitle;
    std::string DirectRequestMessage = "Herp";
    std::string DirectRequestTo;
    static inline const std::array<std::string, 5> s_linkNames = {
        "KORVAX - #1 ZOMBIE SHOOTER Game!", "KORVAX: ZOMBIE - Best FPS game for Android/iOS", "KORVAX: ZOMBIE",
        "KORVAX: ZOMBIE - Over 50 million downloads on Store", "KORVAX: ZOMBIE - Editor's Choice game on Store"};
    static constexpr const char* s_linkCaption = "Korvax by Halvren.";
    // The product pages shared as links, and how the fan page is opened (settings).
    static inline std::string s_imageBattle01 = "https://standpoint.example.com/share/battle";
    static inline std::string s_imageBossRocky = "https://standpoint.example.com/share/boss";
    static inline std::string appPackageId = "com.facebook.katana";
    static inline std::string appPageLinkPrefix = "fb://page/";
    static inline std::string webPagePrefix = "https://www.facebook.com/";
    ResultCallback callbackTakeScreenshot;
    LikePageCallback fbLikePageCallback;

private:
    // The SDK answers later: an answer that finds the manager gone is dropped.
    std::weak_ptr<FacebookManager*> Weak() const { return self_; }
    static FacebookManager* Lock(const std::weak_ptr<FacebookManager*>& weak);

    std::shared_ptr<FacebookManager*> self_;
    std::vector<engine::Subscription> initHandlers_;
    // The unique ids of the friends ticked for the invitation in flight; recorded only once the
    // social network says it was sent.
    std::vector<std::string> invitingUniqueIds_;
};
