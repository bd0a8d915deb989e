#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/AnswerQueue.h"
#include "platform/CurrentService.h"

namespace platform {

struct SocialAccessToken
{
    std::string userId;
    std::string tokenString;
    std::vector<std::string> permissions;
    std::vector<std::string> declinedPermissions;
};

// The SDK's answer to a log-in: an error text, a cancelled flag and the raw reply (JSON text).
struct SocialLoginResult
{
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};

// The answer to a graph request, a request dialog or a share: an error text, a cancelled flag
// and the raw reply (JSON text); `hasResult` is false when the SDK gave no result at all.
struct SocialResult
{
    bool hasResult = true;
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};

// The fields of the SDK's request dialog.
struct SocialAppRequest
{
    std::string message;
    std::vector<std::string> to;
    std::vector<std::string> filters;
    std::vector<std::string> excludeIds;
    std::optional<int32_t> maxRecipients;
    std::string data;
    std::string title;
};

struct SocialShareLink
{
    std::string contentUrl;
    std::string contentTitle;
    std::string contentDescription;
    std::string photoUrl;
};

// A downloaded picture: its size and the bytes as the server sent them.
struct SocialPicture
{
    int32_t width = 0;
    int32_t height = 0;
    std::string bytes;
};

// The social network's SDK as the game uses it. Every answer comes on a later frame.
class ISocialClient
{
public:
    using Answer = std::function<void(const SocialResult&)>;
    virtual ~ISocialClient() = default;

    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual std::string AppId() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                             std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void LogOut() = 0;
    // A graph request: "GET" or "POST", the path with its query, form fields for a post.
    virtual void Graph(const std::string& method, const std::string& path,
                       const std::map<std::string, std::string>& form, Answer done) = 0;
    virtual void AppRequest(const SocialAppRequest& request, Answer done) = 0;
    virtual void ShareLink(const SocialShareLink& link, Answer done) = 0;
    // A web download of a picture; nothing when it failed.
    virtual void DownloadPicture(const std::string& url,
                                 std::function<void(std::optional<SocialPicture>, const std::string& error)> done) = 0;
    virtual bool IsAppInstalled(const std::string& package) const = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::map<std::string, std::string>& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency,
                             const std::map<std::string, std::string>& parameters) = 0;
};

// The social network on this machine, answering from a scenario (JSON, content/Social/Scenarios/
// or a test's fixture):
//
//   {"login": "accept" | "refuse" | "cancel" | "error" | "never",
//    "publish": "accept" | "cancel" | "error",
//    "userId": "10001", "token": "...",
//    "graph": {"/me/friends?...": {"reply": {...}} | {"error": "text"}},
//    "appRequest": "send" | "cancel" | "error" | "none",
//    "share": "post" | "cancel" | "error",
//    "pictures": {"https://...": "fail"},          // others download as a 64x64 portrait
//    "installedApps": ["com.example"]}
//
// Each of "login", "publish", "appRequest" and "share" may also be a list of those answers, given
// to the asks in turn, its last one to every ask after them (["cancel", "accept"]: the first
// log-in is cancelled, every later one accepted), as a network that fails now and then.
// A graph path the scenario does not name answers with the error "Unknown path". What the game
// sent (requests, shares, app events) is recorded for tests.
class HeadlessSocialClient : public ISocialClient
{
public:
    struct Event
    {
        std::string name;
        std::optional<float> valueToSum;
        std::map<std::string, std::string> parameters;
    };

    // Reads a scenario; false (and the scenario left as it was) when the text does not read.
    bool LoadScenario(const std::string& jsonText, std::string* error = nullptr);
    bool LoadScenarioFile(const std::string& path, std::string* error = nullptr);
    void Reset();
    size_t Step() { return answers_.Step(); }
    // Seconds every answer takes from now on (a slow network); 0: the next frame.
    void SetAnswerDelay(double seconds) { answers_.SetDelay(seconds); }

    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override { ++activations; }
    std::string AppId() const override { return appId; }
    bool IsLoggedIn() const override { return token_.has_value(); }
    std::optional<SocialAccessToken> CurrentAccessToken() const override { return token_; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     std::function<void(const SocialLoginResult&)> done) override;
    void LogOut() override { token_.reset(); }
    void Graph(const std::string& method, const std::string& path, const std::map<std::string, std::string>& form,
               Answer done) override;
    void AppRequest(const SocialAppRequest& request, Answer done) override;
    void ShareLink(const SocialShareLink& link, Answer done) override;
    void DownloadPicture(const std::string& url,
                         std::function<void(std::optional<SocialPicture>, const std::string& error)> done) override;
    bool IsAppInstalled(const std::string& package) const override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::map<std::string, std::string>& parameters) override;
    void LogPurchase(float amount, const std::string& currency,
                     const std::map<std::string, std::string>& parameters) override;

    // The scenario's answers: the next ones of `turns` (by "login", "publish", "appRequest" and
    // "share") first, then these.
    std::map<std::string, std::vector<std::string>> turns;
    std::string login = "accept";
    std::string publish = "accept";
    std::string appRequest = "send";
    std::string share = "post";
    std::string userId = "10001";
    std::string tokenText = "local-social-token";
    std::string appId = "standpoint-local";
    std::map<std::string, std::string> graphReplies; // path -> reply JSON text
    std::map<std::string, std::string> graphErrors;  // path -> error text
    std::map<std::string, bool> failingPictures;
    std::vector<std::string> installedApps;

    // What the game asked.
    int32_t activations = 0;
    std::vector<std::vector<std::string>> logins;
    std::vector<std::pair<std::string, std::string>> graphRequests; // method, path
    std::vector<SocialAppRequest> appRequests;
    std::vector<SocialShareLink> shares;
    std::vector<std::string> downloads;
    std::vector<Event> events;
    int32_t errorsGiven = 0; // asks the turns answered with "error"

private:
    // The answer of the next ask of that kind: the next of its turns, else `otherwise`.
    std::string NextAnswer(const std::string& kind, const std::string& otherwise);
    void LogIn(const std::string& answer, const std::vector<std::string>& permissions,
               std::function<void(const SocialLoginResult&)> done);

    std::optional<SocialAccessToken> token_;
    AnswerQueue answers_;
};

class SocialClient : public CurrentService<ISocialClient, HeadlessSocialClient>
{};

} // namespace platform
