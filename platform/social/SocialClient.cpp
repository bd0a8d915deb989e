#include "platform/social/SocialClient.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace platform {

namespace {

bool OneOf(const std::string& value, std::initializer_list<const char*> allowed)
{
    return std::any_of(allowed.begin(), allowed.end(), [&value](const char* a) { return value == a; });
}

} // namespace

bool HeadlessSocialClient::LoadScenario(const std::string& jsonText, std::string* error)
{
    const nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
    auto fail = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };
    if (!j.is_object())
        return fail("the scenario is not a JSON object");
    HeadlessSocialClient next;
    for (const auto& [key, value] : j.items()) {
        if (key == "login" || key == "publish" || key == "appRequest" || key == "share" || key == "userId" ||
            key == "token" || key == "appId") {
            if (!value.is_string())
                return fail("\"" + key + "\" must be a text");
        } else if (key != "graph" && key != "pictures" && key != "installedApps") {
            return fail("unknown key \"" + key + "\"");
        }
    }
    next.login = j.value("login", login);
    next.publish = j.value("publish", publish);
    next.appRequest = j.value("appRequest", appRequest);
    next.share = j.value("share", share);
    next.userId = j.value("userId", userId);
    next.tokenText = j.value("token", tokenText);
    next.appId = j.value("appId", appId);
    if (!OneOf(next.login, {"accept", "refuse", "cancel", "error", "never"}))
        return fail("unknown login answer \"" + next.login + "\"");
    if (!OneOf(next.publish, {"accept", "cancel", "error"}))
        return fail("unknown publish answer \"" + next.publish + "\"");
    if (!OneOf(next.appRequest, {"send", "cancel", "error", "none"}))
        return fail("unknown appRequest answer \"" + next.appRequest + "\"");
    if (!OneOf(next.share, {"post", "cancel", "error"}))
        return fail("unknown share answer \"" + next.share + "\"");
    if (const auto graph = j.find("graph"); graph != j.end()) {
        if (!graph->is_object())
            return fail("\"graph\" must be an object of paths");
        for (const auto& [path, answer] : graph->items()) {
            if (answer.is_object() && answer.contains("reply"))
                next.graphReplies[path] = answer["reply"].dump();
            else if (answer.is_object() && answer.contains("error") && answer["error"].is_string())
                next.graphErrors[path] = answer["error"].get<std::string>();
            else
                return fail("graph path \"" + path + "\" needs a \"reply\" or an \"error\"");
        }
    }
    if (const auto pictures = j.find("pictures"); pictures != j.end() && pictures->is_object())
        for (const auto& [url, answer] : pictures->items())
            next.failingPictures[url] = answer == "fail";
    if (const auto apps = j.find("installedApps"); apps != j.end() && apps->is_array())
        for (const auto& app : *apps)
            if (app.is_string())
                next.installedApps.push_back(app.get<std::string>());
    login = next.login;
    publish = next.publish;
    appRequest = next.appRequest;
    share = next.share;
    userId = next.userId;
    tokenText = next.tokenText;
    appId = next.appId;
    graphReplies = std::move(next.graphReplies);
    graphErrors = std::move(next.graphErrors);
    failingPictures = std::move(next.failingPictures);
    installedApps = std::move(next.installedApps);
    return true;
}

bool HeadlessSocialClient::LoadScenarioFile(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot open " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadScenario(text.str(), error);
}

void HeadlessSocialClient::Reset()
{
    HeadlessSocialClient fresh;
    login = fresh.login;
    publish = fresh.publish;
    appRequest = fresh.appRequest;
    share = fresh.share;
    userId = fresh.userId;
    tokenText = fresh.tokenText;
    appId = fresh.appId;
    graphReplies.clear();
    graphErrors.clear();
    failingPictures.clear();
    installedApps.clear();
    activations = 0;
    logins.clear();
    graphRequests.clear();
    appRequests.clear();
    shares.clear();
    downloads.clear();
    events.clear();
    token_.reset();
    answers_.Clear();
}

void HeadlessSocialClient::Init(std::function<void()> onInitComplete)
{
    answers_.Post([done = std::move(onInitComplete)] {
        if (done)
            done();
    });
}

void HeadlessSocialClient::LogIn(const std::string& answer, const std::vector<std::string>& permissions,
                                 std::function<void(const SocialLoginResult&)> done)
{
    logins.push_back(permissions);
    if (answer == "never")
        return;
    answers_.Post([this, answer, permissions, done = std::move(done)] {
        SocialLoginResult result;
        if (answer == "accept") {
            if (!token_)
                token_ = SocialAccessToken{userId, tokenText, {}, {}};
            for (const std::string& p : permissions)
                if (std::find(token_->permissions.begin(), token_->permissions.end(), p) == token_->permissions.end())
                    token_->permissions.push_back(p);
            nlohmann::json raw = {{"user_id", userId},
                                  {"access_token", tokenText},
                                  {"granted_permissions", token_->permissions},
                                  {"declined_permissions", nlohmann::json::array()}};
            result.rawResult = raw.dump();
        } else if (answer == "refuse") {
            // The player declined what was asked: logged in (if before) without those permissions.
            nlohmann::json raw = {{"granted_permissions", nlohmann::json::array()},
                                  {"declined_permissions", permissions}};
            result.rawResult = raw.dump();
        } else if (answer == "cancel") {
            result.cancelled = true;
            result.rawResult = R"({"cancelled":true})";
        } else {
            result.error = "The social network could not be reached";
        }
        if (done)
            done(result);
    });
}

void HeadlessSocialClient::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    std::function<void(const SocialLoginResult&)> done)
{
    LogIn(login, permissions, std::move(done));
}

void HeadlessSocialClient::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                       std::function<void(const SocialLoginResult&)> done)
{
    LogIn(publish, permissions, std::move(done));
}

void HeadlessSocialClient::Graph(const std::string& method, const std::string& path,
                                 const std::map<std::string, std::string>& form, Answer done)
{
    (void)form;
    graphRequests.emplace_back(method, path);
    SocialResult result;
    if (!token_) {
        result.error = "Not logged in";
    } else if (const auto reply = graphReplies.find(path); reply != graphReplies.end()) {
        result.rawResult = reply->second;
    } else if (const auto error = graphErrors.find(path); error != graphErrors.end()) {
        result.error = error->second;
    } else {
        result.error = "Unknown path " + path;
    }
    answers_.Post([done = std::move(done), result] {
        if (done)
            done(result);
    });
}

void HeadlessSocialClient::AppRequest(const SocialAppRequest& request, Answer done)
{
    appRequests.push_back(request);
    SocialResult result;
    if (appRequest == "none") {
        result.hasResult = false;
    } else if (appRequest == "cancel") {
        result.cancelled = true;
        result.rawResult = R"({"cancelled":true})";
    } else if (appRequest == "error") {
        result.error = "The request dialog failed";
    } else {
        // Sent to whom the request named, or, from the selector, to two friends the player chose.
        std::vector<std::string> to = request.to;
        if (to.empty())
            to = {"20001", "20002"};
        result.rawResult = nlohmann::json{{"request", "req-" + std::to_string(appRequests.size())}, {"to", to}}.dump();
    }
    answers_.Post([done = std::move(done), result] {
        if (done)
            done(result);
    });
}

void HeadlessSocialClient::ShareLink(const SocialShareLink& link, Answer done)
{
    shares.push_back(link);
    SocialResult result;
    if (share == "cancel") {
        result.cancelled = true;
        result.rawResult = R"({"cancelled":true})";
    } else if (share == "error") {
        result.error = "The share dialog failed";
    } else {
        result.rawResult = nlohmann::json{{"postId", "post-" + std::to_string(shares.size())}}.dump();
    }
    answers_.Post([done = std::move(done), result] {
        if (done)
            done(result);
    });
}

void HeadlessSocialClient::DownloadPicture(
    const std::string& url, std::function<void(std::optional<SocialPicture>, const std::string& error)> done)
{
    downloads.push_back(url);
    const bool fails = url.empty() || failingPictures.count(url) != 0;
    answers_.Post([done = std::move(done), fails] {
        if (!done)
            return;
        if (fails)
            done(std::nullopt, "404 Not Found");
        else
            done(SocialPicture{1, 1, std::string("\xff\xff\xff\xff", 4)}, {});
    });
}

bool HeadlessSocialClient::IsAppInstalled(const std::string& package) const
{
    return std::find(installedApps.begin(), installedApps.end(), package) != installedApps.end();
}

void HeadlessSocialClient::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                       const std::map<std::string, std::string>& parameters)
{
    events.push_back({name, valueToSum, parameters});
}

void HeadlessSocialClient::LogPurchase(float amount, const std::string& currency,
                                       const std::map<std::string, std::string>& parameters)
{
    std::map<std::string, std::string> withCurrency = parameters;
    withCurrency["fb_currency"] = currency;
    events.push_back({"fb_mobile_purchase", amount, std::move(withCurrency)});
}

} // namespace platform
