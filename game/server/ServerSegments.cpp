// Who the live settings are for: platform lists while the reply is read, country lists and the
// event's user segments when the player enters the game; the mini-event segments; the server
// popup's bundle and its layout rules.
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileSave.h"
#include "game/server/NetworkInfos.h"
#include "game/server/SafeName.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"

namespace {

// Only these two spellings count; "All" is treated as an ordinary name.
bool IsAll(std::string_view text)
{
    return text == "ALL" || text == "all";
}

// Keeps empty fields, so n separators give n + 1 parts: "a;;b" gives "a", "" and "b", and an empty
// text gives one empty part. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string WithoutQuotes(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (c != '"')
            out += c;
    return out;
}

// The whole text must be a number: a leading space or plus sign, trailing characters or a value
// outside 32 bits give false. `into` may still be written on failure ("12px" leaves 12), so
// callers use it only after true.
bool Integer(std::string_view text, int32_t& into)
{
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
    return error == std::errc() && end == text.data() + text.size();
}

// "#rrggbb" or "#rrggbbaa".
std::optional<engine::Color> HtmlColour(std::string_view text)
{
    // The length check keeps the pair reads below inside the text: 7 characters give three pairs,
    // 9 give four.
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    // The fourth entry is alpha; it stays 1 (opaque) when the text has only three pairs.
    float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* first = text.data() + 1 + i * 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // Both digits must be consumed; "1g" would otherwise pass as 1.
        if (error != std::errc() || end != first + 2)
            return std::nullopt;
        // "#ff0080" gives 255, 0 and 128, stored as 1.0, 0.0 and about 0.502.
        parts[i] = static_cast<float>(value) / 255.0f;
    }
    return engine::Color{parts[0], parts[1], parts[2], parts[3]};
}

} // namespace

// ---- platform, country and user segments -------------------------------------------------------

bool ServerConfigManager::isWPPlatform()
{
    return KUtil::CurrentPlatformToString() == "WP8";
}

// Despite the parameter's name, the value is one word compared whole: "ANDROID;IOS" matches no
// platform. A missing or unknown value refuses.
bool ServerConfigManager::IsValidPlatform(const std::optional<std::string>& list)
{
    if (!list)
        return false;
    if (IsAll(*list))
        return true;
    const std::string platform = KUtil::CurrentPlatformToString();
    if (*list == "ANDROID")
        return platform == "ANDROID";
    if (*list == "IOS")
        return platform == "IOS";
    if (*list == "WP")
        return isWPPlatform();
    return false;
}

// A missing or empty list refuses everyone, the opposite of the payment and register segments
// below, where empty means no restriction.
bool ServerConfigManager::IsValidCountries(const std::optional<std::string>& list)
{
    if (!list || list->empty())
        return false;
    if (IsAll(*list))
        return true;
    const KSystem* system = KSystem::instance();
    const std::string country = system ? system->countryAutoDetect : std::string();
    // "ALL" has already passed, so an unknown country fails only lists of named countries. Without
    // this check the empty part of a list such as "US;" would equal the empty country and match.
    if (country.empty())
        return false;
    for (std::string_view part : Split(*list, ';'))
        if (part == country)
            return true;
    return false;
}

bool ServerConfigManager::IsValidPaymentSegment(const std::optional<std::string>& segment)
{
    if (!segment || segment->empty() || IsAll(*segment))
        return true;
    const KSystem* system = KSystem::instance();
    // Without a system the player counts as having spent nothing, and so as "FREE".
    const float spent = system ? system->userData.purchasedMoney() : 0.0f;
    if (*segment == "PAID")
        return spent > 0.0f;
    if (*segment == "FREE")
        return spent <= 0.0f;
    return false;
}

bool ServerConfigManager::IsValidRegisterUser(const std::optional<std::string>& segment)
{
    if (!segment || segment->empty() || IsAll(*segment))
        return true;
    const KSystem* system = KSystem::instance();
    // Without a system the player counts as "OLD".
    const bool isNew = system && system->IsNewRegisterUser;
    if (*segment == "NEW")
        return isNew;
    if (*segment == "OLD")
        return !isNew;
    return false;
}

// For example "US;CA*FREE**b" splits into "US;CA", "FREE", "" and "b": a player from one of the
// two countries who has paid nothing, new or old, gets the suffix "b". The country field may not
// be empty, since an empty country list refuses.
bool ServerConfigManager::IsValidSegment(std::string_view rule, std::string& suffix)
{
    // Cleared first, so that no refusal below leaves the caller with an older suffix.
    suffix.clear();
    const std::vector<std::string_view> fields = Split(rule, '*');
    if (fields.size() != 4)
        return false;
    if (!IsValidCountries(std::string(fields[0])) || !IsValidPaymentSegment(std::string(fields[1])) ||
        !IsValidRegisterUser(std::string(fields[2])))
        return false;
    // The suffix names the event bundle's files: a name that could leave their folder is no rule.
    if (!fields[3].empty() && !IsSafeNamePart(fields[3]))
        return false;
    suffix = std::string(fields[3]);
    return true;
}

// ---- entering the game ---------------------------------------------------------------------------

void ServerConfigManager::ValidateEventFinalRound()
{
    if (!isSpecEventValid)
        return;
    if (!IsValidCountries(lazyEventForCountries)) {
        isSpecEventValid = false;
        return;
    }
    KSystem* system = KSystem::instance();
    // The profile keeps the suffix once it is chosen; it is not chosen again.
    if (!system || !system->userData.lazyEventCDNSuffix.empty() || !lazyEventSegmentInfos)
        return;
    // The loop does not stop at a match: when several rules fit the player, the suffix of the last
    // one is kept.
    for (const std::string& rule : *lazyEventSegmentInfos) {
        std::string suffix;
        if (IsValidSegment(rule, suffix))
            system->userData.lazyEventCDNSuffix = suffix;
    }
}

// The two offers are judged independently. An offer's tables are reloaded only once its country
// list passes; otherwise its flag is dropped and the tables are left alone.
void ServerConfigManager::ValidateSpecialOfferFinalRound()
{
    if (hasSpecialOfferFromServer) {
        if (IsValidCountries(countriesForOffer))
            ConfigManager::instance().ReloadSpecialOfferConfigBySchedule();
        else
            hasSpecialOfferFromServer = false;
    }
    if (hasSpecialOfferForm2FromServer) {
        if (IsValidCountries(countriesForForm2Offer))
            ConfigManager::instance().ReloadSpecialOfferConfigForm2();
        else
            hasSpecialOfferForm2FromServer = false;
    }
}

// The list is empty by default, and an empty list refuses, so the window stays open only if a list
// was given. The flag is only ever cleared here.
void ServerConfigManager::ValidateStaticSellingFinalRound()
{
    if (!IsValidCountries(countries4StaticSelling))
        hasStaticSellingFromServer = false;
}

void ServerConfigManager::ValidateSpecialPopupFinalRound()
{
    if (hasSpecialPopupFromServer && !IsValidCountries(countriesForPopup))
        hasSpecialPopupFromServer = false;
}

// Drops the saved form and suffix when they belong to a different event code than the current one.
// The saved code itself is not updated here.
void ServerConfigManager::CheckingHistorySavePoint()
{
    KSystem* system = KSystem::instance();
    if (system && system->userData.crtMonkeyCode != EventStatics::currentMonkeyEventCodeNumer)
        system->userData.crtMonkeyFormIdAndSuffix.clear();
}

void ServerConfigManager::ValidateAllPackages()
{
    ValidateEventFinalRound();
    CheckingHistorySavePoint();
    for (const MonkeyEventSegment& segment : listMonkeyEventSegments)
        segment.CheckingValidEventSegment();
    // Combined only after the segments have been checked; one visible mini game is enough.
    isMonkeyEventValid = isMiniGame1Visible || isMiniGame2Visible || isMiniGame3Visible || isMiniGame4Visible;
    // The profile is saved here only while a mini event is open.
    if (isMonkeyEventValid)
        if (KSystem* system = KSystem::instance()) {
            system->isGameResourceChanged = true;
            SaveGame(*system);
        }
    ValidateSpecialOfferFinalRound();
    ValidateSpecialPopupFinalRound();
    engine::Log::Info("live settings for this player: event {}, mini event {}, offers {}/{}, popup {}",
                      isSpecEventValid, isMonkeyEventValid, hasSpecialOfferFromServer, hasSpecialOfferForm2FromServer,
                      hasSpecialPopupFromServer);
}

// ---- mini-event segments: game/events/MonkeyEventSegment.cpp

// ---- the server popup's bundle -------------------------------------------------------------------

std::optional<SpecialPopupRules::XYWH> SpecialPopupRules::getXYWH(std::string_view text)
{
    // Held in a local because the parts below are views into it.
    const std::string plain = WithoutQuotes(text);
    if (plain.empty() || plain.find(';') == std::string::npos)
        return std::nullopt;
    const std::vector<std::string_view> parts = Split(plain, ';');
    if (parts.size() != 4)
        return std::nullopt;
    // "10;20;300;150" gives x 10, y 20, width 300, height 150. Negative numbers are accepted; a
    // space after a semicolon makes the whole box unreadable.
    XYWH box;
    if (!Integer(parts[0], box.x) || !Integer(parts[1], box.y) || !Integer(parts[2], box.width) ||
        !Integer(parts[3], box.height))
        return std::nullopt;
    return box;
}

SpecialPopupRules SpecialPopupRules::FromText(std::string_view text)
{
    SpecialPopupRules rules;
    // With exceptions turned off, a malformed text gives a discarded value, which is not an
    // object, so the defaults are returned with isInited false.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object())
        return rules;
    // A value that is not a string is turned into its JSON text instead of throwing; a bare number
    // then has no semicolon and gives no box.
    const auto box = [&root](const char* key) -> std::optional<XYWH> {
        auto it = root.find(key);
        return it == root.end() ? std::nullopt : getXYWH(it->is_string() ? it->get<std::string>() : it->dump());
    };
    // Takes 12 as well as "12"; a missing key, a fraction or other text gives -1, the same as the
    // field's default.
    const auto id = [&root](const char* key) {
        auto it = root.find(key);
        if (it == root.end())
            return -1;
        if (it->is_number_integer())
            return it->get<int32_t>();
        int32_t value = -1;
        return it->is_string() && Integer(WithoutQuotes(it->get<std::string>()), value) ? value : -1;
    };
    // A missing or unreadable colour falls back to white.
    const auto colour = [&root](const char* key) {
        auto it = root.find(key);
        std::optional<engine::Color> read;
        if (it != root.end() && it->is_string())
            read = HtmlColour(WithoutQuotes(it->get<std::string>()));
        return read.value_or(engine::Color::white());
    };
    rules.bannerInfo = box("BANNER_XYWH");
    rules.titleStringID = id("TITLE_STRING_ID");
    rules.titleStringInfo = box("TITLE_STRING_XYWH");
    rules.titleStringColor = colour("TITLE_STRING_COLOR");
    rules.desStringID = id("DES_STRING_ID");
    rules.desStringInfo = box("DES_STRING_XYWH");
    rules.desStringColor = colour("DES_STRING_COLOR");
    rules.buttonStringID = id("BUTTON_STRING_ID");
    rules.maxTimeDisplayPerDay = id("MAX_TIME_DISPLAY_PER_DAY");
    // Means that the text was a JSON object, not that any key was found: "{}" also gets here, with
    // every field at its default.
    rules.isInited = true;
    return rules;
}

// Without a bundle or without the text, the members keep their defaults and isInited stays false,
// which DownloadPopupImage tests.
SpecialPopupRules::SpecialPopupRules(const std::shared_ptr<ContentBundle>& bundle)
{
    if (!bundle)
        return;
    if (std::optional<std::string> text = bundle->Find("staticconfigs"))
        *this = FromText(*text);
}

// The popup counts as ready only once popupImageAtlas is set, so hasSpecialPopupAndReadyToShow
// stays false until a first download succeeds. The request is shared, and its result is read only
// after the wait.
engine::Routine ServerConfigManager::DownloadPopupImage()
{
    auto request = std::make_shared<BundleRequest>();
    request->fileName = std::string(NetworkInfos::CDN_FILE_POPUP_IMAGE);
    co_await DownloadManager::Instance().Download(request);
    // A failed download returns before anything is assigned, so a bundle and rules from an earlier
    // call remain.
    if (!request->isDone || !request->bundle) {
        engine::Log::Info("server popup: no popup bundle");
        co_return;
    }
    // A bundle without this entry leaves the previous atlas in place, while the rules below are
    // still taken from the new bundle.
    if (request->bundle->Has("dynamicPopup"))
        popupImageAtlas = request->bundle;
    SpecialPopupRules rules(request->bundle);
    // Unreadable rules clear the old ones, so that a layout from an earlier bundle is not applied
    // to this one.
    if (rules.isInited)
        popupImageRules = rules;
    else
        popupImageRules.reset();
}
