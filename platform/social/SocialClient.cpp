/*
 * Plays a social network from a scripted scenario. LoadScenario fills in the answers; requests
 * such as LogIn, Graph or ShareLink are recorded, get a result from the script and post it to
 * answers_ instead of calling back directly. For logins and dialogs, NextAnswer uses up queued
 * turns first and then gives the standing answer. An accepted login creates token_, without which
 * Graph refuses a request. The recorded requests and the token stay when a new scenario is loaded
 * and are cleared by Reset.
 */
#include "platform/social/SocialClient.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <fstream>
#include <optional>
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

// A profile picture as the network serves one: a person's head and shoulders in a light tone on a
// backdrop whose colour the picture's address picks, so that each friend has a picture of their own.
SocialPicture Portrait(const std::string& url)
{
    static constexpr uint8_t kBackdrops[][3] = {{0x3b, 0x6e, 0xa8}, {0x8a, 0x4b, 0x9c}, {0x2e, 0x8b, 0x6a},
                                                {0xb0, 0x5a, 0x3c}, {0x4a, 0x5a, 0x6e}, {0xa8, 0x8a, 0x2e}};
    // The hash gives an address the same one of the six backdrops throughout a run; two addresses
    // may share one.
    const size_t pick = std::hash<std::string>{}(url) % std::size(kBackdrops);
    constexpr int kSide = 64;
    SocialPicture picture{kSide, kSide, std::string(static_cast<size_t>(kSide * kSide * 4), '\0')};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Rows from the top: the head's circle, then the shoulders' half disc at the bottom.
            const float dx = static_cast<float>(x) + 0.5f - kSide * 0.5f;
            // With a side of 64 the head is a circle of radius 12.16 around row 24.32. The half
            // pixel added to each coordinate measures from pixel centres.
            const float head = std::hypot(dx, static_cast<float>(y) + 0.5f - kSide * 0.38f);
            // The shoulders' centre lies at row 67.2, just below the picture, with radius 26.88,
            // so only the upper part shows, from about row 40. Scaling dx by 0.8 widens the disc
            // to 33.6 on each side, enough to fill the bottom row.
            const float body = std::hypot(dx * 0.8f, static_cast<float>(y) + 0.5f - kSide * 1.05f);
            const bool person = head < kSide * 0.19f || body < kSide * 0.42f;
            const size_t at = static_cast<size_t>((y * kSide + x) * 4);
            for (int c = 0; c < 3; ++c)
                picture.bytes[at + static_cast<size_t>(c)] =
                    static_cast<char>(person ? 0xee - c * 0x08 : kBackdrops[pick][c]);
            picture.bytes[at + 3] = static_cast<char>(0xff);
        }
    return picture;
}

} // namespace

// Builds the whole scenario in a second client and moves it over at the end, so a false return
// leaves this client unchanged. Standing answers and account texts that the scenario leaves out
// keep their present values, while turns, graph answers, pictures and installed apps are replaced
// even when it names none.
bool HeadlessSocialClient::LoadScenario(const std::string& jsonText, std::string* error)
{
    // Parsing without exceptions gives a discarded value on bad syntax, which is no object and so
    // gets the same message below.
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
        if (key == "login" || key == "publish" || key == "appRequest" || key == "share") {
            // One answer, or a list of them in turn whose last one stays.
            if (value.is_array() && !value.empty() &&
                std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_string(); })) {
                // For login, ["error", "accept"] makes "accept" the standing answer and leaves
                // "error" as the one turn before it; a list of one leaves no turns.
                std::vector<std::string> list = value.get<std::vector<std::string>>();
                (key == "login"     ? next.login
                 : key == "publish" ? next.publish
                 : key == "share"   ? next.share
                                    : next.appRequest) = list.back();
                list.pop_back();
                if (!list.empty())
                    next.turns[key] = std::move(list);
            } else if (value.is_string()) {
                (key == "login"     ? next.login
                 : key == "publish" ? next.publish
                 : key == "share"   ? next.share
                                    : next.appRequest) = value.get<std::string>();
            } else {
                return fail("\"" + key + "\" must be a text or a list of texts");
            }
        } else if (key == "userId" || key == "token" || key == "appId") {
            // Checked here because value() below throws when the stored type does not fit.
            if (!value.is_string())
                return fail("\"" + key + "\" must be a text");
        } else if (key != "graph" && key != "pictures" && key != "installedApps") {
            return fail("unknown key \"" + key + "\"");
        }
    }
    // Missing answers are taken over before the checks below, so values carried over from this
    // client are checked as well.
    if (!j.contains("login"))
        next.login = login;
    if (!j.contains("publish"))
        next.publish = publish;
    if (!j.contains("appRequest"))
        next.appRequest = appRequest;
    if (!j.contains("share"))
        next.share = share;
    next.userId = j.value("userId", userId);
    next.tokenText = j.value("token", tokenText);
    next.appId = j.value("appId", appId);
    // Returns the first answer outside the allowed ones, looking at the standing answer before the
    // turns, or nothing when all are known. For ["later", "accept"] as login, the standing
    // "accept" passes and "later" is reported.
    const auto known = [&next](const std::string& kind, const std::string& last,
                               std::initializer_list<const char*> allowed) -> std::optional<std::string> {
        if (!OneOf(last, allowed))
            return last;
        if (const auto list = next.turns.find(kind); list != next.turns.end())
            for (const std::string& answer : list->second)
                if (!OneOf(answer, allowed))
                    return answer;
        return std::nullopt;
    };
    if (auto bad = known("login", next.login, {"accept", "refuse", "cancel", "error", "never"}))
        return fail("unknown login answer \"" + *bad + "\"");
    if (auto bad = known("publish", next.publish, {"accept", "cancel", "error"}))
        return fail("unknown publish answer \"" + *bad + "\"");
    if (auto bad = known("appRequest", next.appRequest, {"send", "cancel", "error", "none"}))
        return fail("unknown appRequest answer \"" + *bad + "\"");
    if (auto bad = known("share", next.share, {"post", "cancel", "error"}))
        return fail("unknown share answer \"" + *bad + "\"");
    if (const auto graph = j.find("graph"); graph != j.end()) {
        if (!graph->is_object())
            return fail("\"graph\" must be an object of paths");
        for (const auto& [path, answer] : graph->items()) {
            // The reply is kept as JSON text, so it may be of any JSON type; it wins if an error
            // stands beside it.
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
    // All checks have passed. The recorded calls, the counters and token_ are not touched, so the
    // scenario can change in the middle of a session.
    turns = std::move(next.turns);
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
    // A newly built client supplies the initial values, so they need not be repeated here.
    HeadlessSocialClient fresh;
    turns.clear();
    errorsGiven = 0;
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

// Takes and removes the next turn for the kind, or returns the standing answer once no turn is
// left. With the turn "error" and the standing answer "accept", the first call gives "error" and
// later ones "accept". errorsGiven counts errors taken from the turns, not standing ones.
std::string HeadlessSocialClient::NextAnswer(const std::string& kind, const std::string& otherwise)
{
    const auto list = turns.find(kind);
    if (list == turns.end() || list->second.empty())
        return otherwise;
    std::string answer = list->second.front();
    list->second.erase(list->second.begin());
    if (answer == "error")
        ++errorsGiven;
    return answer;
}

void HeadlessSocialClient::Init(std::function<void()> onInitComplete)
{
    answers_.Post([done = std::move(onInitComplete)] {
        if (done)
            done();
    });
}

// Both login methods end here with their answer already chosen. The attempt is recorded before the
// answer is looked at, so one that never ends is still in logins, but its callback is not called.
void HeadlessSocialClient::LogIn(const std::string& answer, const std::vector<std::string>& permissions,
                                 std::function<void(const SocialLoginResult&)> done)
{
    logins.push_back(permissions);
    if (answer == "never")
        return;
    // The token changes when the posted answer runs, not at the call, so a Graph request made in
    // between is still refused if there was no token before. The closure holds this, so the client
    // must still exist when it runs.
    answers_.Post([this, answer, permissions, done = std::move(done)] {
        SocialLoginResult result;
        if (answer == "accept") {
            // A later login adds to the existing token: after one for permissions a and b, one for
            // b and c leaves a, b and c.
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
            // An answer other than the three above ends here, and the token stays as it was.
            result.error = "The social network could not be reached";
        }
        if (done)
            done(result);
    });
}

void HeadlessSocialClient::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    std::function<void(const SocialLoginResult&)> done)
{
    LogIn(NextAnswer("login", login), permissions, std::move(done));
}

void HeadlessSocialClient::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                       std::function<void(const SocialLoginResult&)> done)
{
    LogIn(NextAnswer("publish", publish), permissions, std::move(done));
}

// Chooses the result at the call, from the token and the script as they are then; only the
// callback goes through answers_. The path must match a key exactly, a reply is looked for before
// an error, and the method is recorded but plays no part in the choice.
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
    const std::string answer = NextAnswer("appRequest", appRequest);
    SocialResult result;
    if (answer == "none") {
        result.hasResult = false;
    } else if (answer == "cancel") {
        result.cancelled = true;
        result.rawResult = R"({"cancelled":true})";
    } else if (answer == "error") {
        result.error = "The request dialog failed";
    } else {
        // Sent to whom the request named, or, from the selector, to two friends the player chose.
        std::vector<std::string> to = request.to;
        if (to.empty())
            to = {"20001", "20002"};
        // The request is already in appRequests, so ids start at req-1, and cancelled or failed
        // ones use up a number: after one cancel, the next one sent is req-2.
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
    const std::string answer = NextAnswer("share", share);
    SocialResult result;
    if (answer == "cancel") {
        result.cancelled = true;
        result.rawResult = R"({"cancelled":true})";
    } else if (answer == "error") {
        result.error = "The share dialog failed";
    } else {
        // The number is the share's position in shares, counted from 1 and including cancelled and
        // failed ones.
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
    // The picture is drawn when the answer runs, and only if there is a callback to receive it.
    answers_.Post([done = std::move(done), fails, url] {
        if (!done)
            return;
        if (fails)
            done(std::nullopt, "404 Not Found");
        else
            done(Portrait(url), {});
    });
}

bool HeadlessSocialClient::IsAppInstalled(const std::string& package) const
{
    return std::find(installedApps.begin(), installedApps.end(), package) != installedApps.end();
}

void HeadlessSocialClient::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                       const std::map<std::string, std::string>& parameters)
{
    // Events are only recorded; no answer is posted for them.
    events.push_back({name, valueToSum, parameters});
}

void HeadlessSocialClient::LogPurchase(float amount, const std::string& currency,
                                       const std::map<std::string, std::string>& parameters)
{
    // Working on a copy leaves the caller's map alone, and a currency already given under this key
    // is replaced by the argument.
    std::map<std::string, std::string> withCurrency = parameters;
    withCurrency["fb_currency"] = currency;
    events.push_back({"fb_mobile_purchase", amount, std::move(withCurrency)});
}

} // namespace platform
