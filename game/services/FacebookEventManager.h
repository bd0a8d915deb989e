#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/services/FacebookManager.h"

// The social-network features: it starts the SDK once per run, is the one sink of the game's app
// events, runs the actions that need a logged-in player (logging in first behind a "Please wait"
// box where the caller allows it), drives the like check, the shares and the invitations, and
// loads the player's own name and picture and the friends' pictures in the background.
enum class DNASocialAction : int32_t;
enum class DNASocialActionReason : int32_t;

class FacebookEventManager : public engine::Component
{
public:
    struct Notice
    {
        static constexpr const char* failConnectFB = "Failed to connect to Facebook.";
        static constexpr const char* pleaseWait = "Please wait";
        static constexpr const char* iScored = "I scored ";
        static constexpr const char* achivePointsInKorvax = " achievement points in Korvax. Can you beat it?";
    };
    using LoadPictureCallback =
        std::function<void(std::shared_ptr<const platform::SocialPicture> picture, const std::string& id)>;

    FacebookEventManager();
    FacebookEventManager(const FacebookEventManager& other);

    // The manager beside the central game object, when there is one.
    static FacebookEventManager* Existing();

    void OnCreated() override;
    void PhysicsUpdate() override;
    // Back in the game (after the fan page): a pending like check of a logged-in player runs now.
    static void RecheckLikeOnResume();

    void LogEvent(const std::string& logEvent, std::optional<float> valueToSum = std::nullopt,
                  const AppEventParameters* parameters = nullptr);
    void LogPurchase(float purchaseValue, const AppEventParameters* parameters);

    void CheckLoginFaceBookAndDoAction(std::function<void()> onComplete, bool autoLogin);
    void CallQuickLogin();
    void AddFriend(bool autoLogin);
    void AddFriendRefactor(bool autoLogin);
    void OpenFanpage(bool autoLogin);
    void OpenFanpageRefactor(bool autoLogin);
    void CheckLikedPage(bool autoLogin);
    void CheckLikedPageExc();
    void OpenAppRequest(bool autoLogin);
    void OpenAppRequestRefactor(bool autoLogin);
    void FeedScoreAchievement(int32_t totalScore, bool autoLogin);
    void FeedScoreAchievementRefactor(int32_t totalScore, bool autoLogin);
    void FeedAchievement(int32_t achiId, const std::string& achiName, const std::string& desciption, int32_t goldReward,
                         bool autoLogin);
    void FeedAchivementRefactor(int32_t achiId, const std::string& achiName, const std::string& desciption,
                                int32_t goldReward, bool autoLogin);
    void DoActionFeedAchievement(int32_t achiId, int32_t goldReward, bool isBossAchievement,
                                 const std::string& description);
    // Posts an endless battle's result (the wave reached and the zombies killed) to the feed.
    void FeedBattleEndlessResults(bool autoLogin, int32_t wave, int32_t zombieKilled);
    void FeedBattkeEndessResultsRefactor(bool autoLogin, int32_t wave, int32_t zombieKilled);
    void GetGoldInvitedFB();
    void DoPublishAction(std::function<void()> onComplete);
    bool isPublishPermissionGranted() const;
    void UpdatePublishPermission(bool val);
    // The publish permission is held when the log-in reply lists it as granted.
    void checkPublishPermissionGranted(const std::string& loginJsonData);
    static bool isDeclinedPublishActionsPermission(const std::string& jsonData);
    void OnLoginFacebookFail();
    void OnPermissionFail();
    void LoadAllAvatars();
    void LoadPictureWithUrl(const std::string& url, const std::string& id, LoadPictureCallback callback);
    bool isCompleteGetUserInfos() const { return IsCompletedGetUserAvatar && IsCompletedLoadMyDisplayName; }
    void TakeScreenShot(const std::string& mess) { (void)mess; }

    void UpdateLoadMyInfos();
    void UpdateLoadFriendAvatar();
    void LoadMyAvatarUrl();
    void LoadFriendAvatarIdx();
    void LoadInvitableAvatarIdx();
    void LoadPictureAPI(const std::string& path, const std::string& id, LoadPictureCallback callback);
    void LoadPictureUrlAPI(const std::string& url, std::function<void(const std::string& url)> callback);
    engine::Routine LoadPictureEnumerator(std::string url, std::string id, LoadPictureCallback callback);
    void GetMeCallBack(const platform::SocialResult& result);

    static inline bool isFBLogin = false;
    std::unique_ptr<FacebookManager> facebookManager;
    static inline bool USE_PERMISSION_FACEBOOK = false;
    bool requestLoadAvatar = false;
    bool isAllFriendlistAvatarLoaded = false;
    int32_t indexToLoad = -1;
    bool waitForCurrentLoad = false;
    std::string myFBAvatarUrl;
    std::string myDisplayName;
    bool IsCompletedGetUserAvatar = false;
    bool IsCompletedLoadMyDisplayName = false;
    bool IsReqLoadMyInfo = true;
    bool IsReqLoadMyAvatarUrl = true;

private:
    void AfterPromptLogin(const platform::SocialLoginResult& result);
    void OnLikeAnswer(FBLikeResult result);
    void ShareHandler(const platform::SocialResult& result);
    void ReportSocialAction(DNASocialAction action, DNASocialActionReason reason);
    // A picture of the list entry `index` arrived (or failed): the next one may load.
    void PictureDone(bool invitable, int32_t index, std::shared_ptr<const platform::SocialPicture> picture);
};
