/*
 * Parses one segment rule, tests it against the running player and, when it passes, fills in the
 * matching week and starts loading that week's tables. The constructor does the parsing and sets
 * isParseValid last, so IsSegmentValid can refuse a half-read rule before looking at its fields.
 * CheckingValidEventSegment is the entry: it calls IsSegmentValid, copies the window and selling
 * type, then gives the bundle loader a callback that replaces tables in ConfigManager.
 * IsSegmentValid also writes the granted week into the profile, which IsValidTimelifeUser reads on
 * later checks, so testing a segment has a lasting effect.
 */
#include "game/events/MonkeyEventSegment.h"

#include <charconv>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigEventGunTrialItemRequired.h"
#include "game/data/ConfigEventGunTrialReward.h"
#include "game/data/ConfigForm3GachaBox.h"
#include "game/data/ConfigForm3GachaReward.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/CrossbowBullseyeRewardInfo.h"
#include "game/data/TableReader.h"
#include "game/server/downloads/BundleFile.h"
#include "game/server/downloads/Downloads.h"
#include "game/events/LazyEventController.h"
#include "game/profile/Unlocks.h"
#include "game/server/SafeName.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerConfigManager.h"

namespace {

// The parts are views into the caller's text, which must outlive them. Empty parts are kept so
// that field positions hold: "a;;b" gives three parts, and an empty text gives one empty part.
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

// The whole text must be a number. For "12a" this returns false although from_chars has already
// stored 12 in `into`, so a caller that goes on after a failure must reset the value itself.
bool Integer(std::string_view text, int32_t& into)
{
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
    return error == std::errc() && end == text.data() + text.size();
}

bool IsAll(std::string_view text)
{
    return text == "ALL" || text == "all";
}

// "dd/MM/yyyy" at 00:00 (the server's wall clock).
bool ReadDay(std::string_view text, engine::DateTime& into)
{
    const std::vector<std::string_view> parts = Split(text, '/');
    int32_t day = 0, month = 0, year = 0;
    if (parts.size() != 3 || !Integer(parts[0], day) || !Integer(parts[1], month) || !Integer(parts[2], year))
        return false;
    bool ok = false;
    into = engine::DateTime::FromCivil(year, month, day, 0, 0, 0, 0, engine::DateTimeKind::Local, &ok);
    return ok;
}

// The week's configuration bundle, fetched once per run.
// Replaces one table of the registry from a text asset of the week's bundle; a text that does not
// read leaves the table as it was.
template <class Table> void ReplaceFrom(ContentBundle& bundle, std::string_view asset, Table* table)
{
    std::optional<std::string> text = bundle.Find(asset);
    if (!text || !table)
        return;
    try {
        // The text is read into a scratch table first, because a failure halfway through loading
        // the registry's table could lose the rows in use. Only a text that gave at least one row
        // is read again into the real table.
        Table check;
        check.LoadFromString(*text);
        if (check.isFailed() || check.Records().empty()) {
            engine::Log::Warning("crossbow mini event: {} of the week bundle holds no rows; the table is kept", asset);
            return;
        }
        table->LoadFromString(*text);
    } catch (const ConfigDataError& error) {
        engine::Log::Warning("crossbow mini event: {} of the week bundle does not read ({}); the table is kept", asset,
                             error.what());
    }
}

// The week's tables from its configuration bundle.
void ApplyWeekBundle(int32_t formId, const std::shared_ptr<engine::IResourceProvider>& provider)
{
    ContentBundle* bundle = provider.get();
    if (!bundle)
        return;
    ConfigManager& tables = ConfigManager::instance();
    switch (formId) {
    case 1:
        ReplaceFrom(*bundle, "EventGunTrialRewardForm1", tables.configEventGunTrialRewardForm1());
        ReplaceFrom(*bundle, "EventGunTrialRandForm1", tables.configEventGunTrialItemRequiredForm1());
        break;
    case 2:
        ReplaceFrom(*bundle, "EventGunTrialRewardForm2", tables.configEventGunTrialRewardForm2());
        ReplaceFrom(*bundle, "EventGunTrialRandForm2", tables.configEventGunTrialItemRequiredForm2());
        break;
    case 3:
        ReplaceFrom(*bundle, "ConfigForm3GachaBox", tables.configForm3GachaBox());
        ReplaceFrom(*bundle, "ConfigForm3GachaReward", tables.configForm3GachaReward());
        // The new reward rows can name skins the previous table did not, so the pictures are asked
        // for again once the table is replaced.
        MonkeyEventSegment::ProcessDownloadSkinForm3IfNeeded();
        break;
    case 4:
        ReplaceFrom(*bundle, "CrossbowBullseyeRewardInfo", tables.configCrossbowBullseyeRewardInfo());
        break;
    default:
        break;
    }
    engine::Log::Info("crossbow mini event: week {} tables from its bundle", formId);
}

} // namespace

MonkeyEventSegment::MonkeyEventSegment(std::string_view text)
{
    const std::vector<std::string_view> fields = Split(text, ';');
    if (fields.size() < 10)
        return;
    if (!ReadDay(fields[0], timeStart) || !ReadDay(fields[1], timeEnd) || !Integer(fields[2], formId) ||
        !Integer(fields[3], sellingType))
        return;
    platform = std::string(fields[4]);
    const std::string_view countries = fields[5];
    // "ALL,AA,BB" means everywhere but the listed countries: countriesValid becomes "ALL" and
    // countriesIgnored "AA,BB,". A plain "ALL" or "AA,BB" has no exclusions and is stored as it
    // stands.
    const std::vector<std::string_view> list = Split(countries, ',');
    if (countries.find(',') != std::string_view::npos && list.front() == "ALL") {
        countriesValid = "ALL";
        for (size_t i = 1; i < list.size(); ++i)
            countriesIgnored += std::string(list[i]) + ",";
    } else {
        countriesValid = std::string(countries);
    }
    paymentSegment = std::string(fields[6]);
    isForNewRegisterUser = fields[7] == "YES" || fields[7] == "yes";
    const std::string_view days = fields[8];
    // The new-user rule takes precedence: when it is set, the return-days field has no effect.
    if (isForNewRegisterUser || days == "NONE" || days == "none") {
        returnAfterDay = 0;
        isForReturnUser = false;
    } else {
        // Integer may have stored leading digits before failing, hence the reset: "7d" counts as 0
        // days, not 7.
        if (!Integer(days, returnAfterDay))
            returnAfterDay = 0;
        isForReturnUser = true;
    }
    const std::string_view suffix = fields[9];
    // Matched by ending, so "week_none" counts as no suffix just as "none" does; suffix_bundle
    // then stays empty.
    if (!suffix.ends_with("default") && !suffix.ends_with("none"))
        suffix_bundle = std::string(suffix);
    // The suffix names the week's bundle file: one that could leave the bundle store is no rule.
    isParseValid = suffix_bundle.empty() || IsSafeNamePart(suffix_bundle);
}

bool MonkeyEventSegment::IsValidTime() const
{
    const int64_t now = ServerClock::ServerWallClockNow().Ticks();
    // timeEnd is midnight at the start of its day, so the end date itself is outside: a rule from
    // the 1st to the 8th is last valid on the 7th.
    return timeStart.Ticks() <= now && now < timeEnd.Ticks();
}

bool MonkeyEventSegment::IsValidPlatform() const
{
    if (IsAll(platform))
        return true;
    const std::string running = KUtil::CurrentPlatformToString();
    if (platform == "ANDROID")
        return running == "ANDROID";
    if (platform == "IOS")
        return running == "IOS";
    return false;
}

bool MonkeyEventSegment::IsValidCountries() const
{
    const KSystem* system = KSystem::instance();
    const std::string country = system ? system->countryAutoDetect : std::string();
    // An empty text would be "contained" in every list: a player whose country is not known is
    // in no region, neither in a list nor outside an ignore list.
    if (country.empty())
        return false;
    // Without exclusions countriesIgnored is empty, the search finds nothing and every detected
    // country passes.
    if (IsAll(countriesValid))
        return countriesIgnored.find(country) == std::string::npos;
    return countriesValid.find(country) != std::string::npos;
}

bool MonkeyEventSegment::IsValidPaymentSegment() const
{
    if (paymentSegment.empty() || IsAll(paymentSegment))
        return true;
    const KSystem* system = KSystem::instance();
    // With no KSystem the player counts as having spent nothing, so "FREE" passes and "PAID" does
    // not. An unknown word closes the rule.
    const float spent = system ? system->userData.purchasedMoney() : 0.0f;
    if (paymentSegment == "PAID")
        return spent > 0.0f;
    if (paymentSegment == "FREE")
        return spent <= 0.0f;
    return false;
}

bool MonkeyEventSegment::IsValidTimelifeUser() const
{
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    const UserData& u = system->userData;
    // The grant is looked up before the player rules because those change with play: someone who
    // came back after 7 days has an absence of hours the next day and would lose the week.
    if (u.crtMonkeyCode == EventStatics::currentMonkeyEventCodeNumer &&
        u.crtMonkeyFormIdAndSuffix.find(std::to_string(formId) + ",") != std::string::npos)
        return true;
    if (isForNewRegisterUser)
        return system->IsNewRegisterUser;
    // No recorded last play counts as 0 days away. Otherwise the fraction is kept: 6.5 days away
    // fails a rule of 7, and 7.2 passes. A rule without return days has returnAfterDay 0.
    if (system->lastplayinglocaltime < 1)
        system->dayToReturnGame = 0.0;
    else
        system->dayToReturnGame = static_cast<double>(engine::Clock::Now().Ticks() - system->lastplayinglocaltime) /
                                  static_cast<double>(engine::TimeSpan::TicksPerDay);
    return system->dayToReturnGame >= returnAfterDay;
}

bool MonkeyEventSegment::IsSegmentValid() const
{
    if (!isParseValid || !IsValidTime() || !IsValidPlatform() || !IsValidCountries() || !IsValidPaymentSegment() ||
        !IsValidTimelifeUser())
        return false;
    KSystem* system = KSystem::instance();
    if (!system)
        return false;
    UserData& u = system->userData;
    if (u.crtMonkeyCode != EventStatics::currentMonkeyEventCodeNumer)
        u.crtMonkeyCode = EventStatics::currentMonkeyEventCodeNumer;
    // Week 3 with suffix "b" is recorded as "3,b;", and with no suffix as "3,;". The search for
    // "3," keeps a repeated check from adding it twice.
    const std::string granted = std::to_string(formId) + ",";
    if (u.crtMonkeyFormIdAndSuffix.find(granted) == std::string::npos)
        u.crtMonkeyFormIdAndSuffix += granted + suffix_bundle + ";";
    return true;
}

void MonkeyEventSegment::CheckingValidEventSegment() const
{
    if (formId < 1 || formId > 4)
        return;
    ServerConfigManager::MiniGame game = ServerConfigManager::MiniGameAt(formId);
    // The first valid segment of a week in the reply's order wins.
    if (game.visible)
        return;
    game.visible = IsSegmentValid();
    if (!game.visible)
        return;
    game.timeToStartMinigame = timeStart;
    game.timeToEndMinigame = timeEnd;
    game.sellingType = sellingType;
    engine::Log::Info("crossbow mini event {}: week {} open, selling type {}", EventStatics::currentMonkeyEventCodeNumer,
                      formId, sellingType);
    // The callback copies formId instead of capturing this, so it does not depend on the segment
    // still existing when the bundle arrives.
    if (KSystem* system = KSystem::instance())
        ProcessLoadOrDownloadMonkeyConfig(
            *system, formId, suffix_bundle,
            [form = formId](std::shared_ptr<engine::IResourceProvider> bundle) { ApplyWeekBundle(form, bundle); });
    if (formId == 3)
        ProcessDownloadSkinForm3IfNeeded();
}

void MonkeyEventSegment::ProcessDownloadSkinForm3IfNeeded()
{
    KSystem* system = KSystem::instance();
    ConfigForm3GachaReward* rewards = ConfigManager::instance().configForm3GachaReward();
    if (!system || !rewards)
        return;
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
    for (const ConfigForm3GachaRewardRecord& row : rewards->Records()) {
        int32_t kind = 0, item = 0, skin = 0;
        // An id below 1000 is a kind without item or skin, so it has no picture. For 10203 the
        // detail is kind 100, item 2, skin 3.
        if (row.rewardid < 1000 || !LazyEventController::GetRewardDetail(row.rewardid, kind, item, skin))
            continue;
        std::string picture;
        if (kind == 100 || kind == 200) {
            // Gun pictures carry the skin number, so item 2 with skin 3 asks for weapon 2's name
            // followed by "_3"; a glove's picture is its name alone.
            if (const std::string* name = weapons ? weapons->GetPicNameFromID(item) : nullptr)
                picture = *name + "_" + std::to_string(skin);
        } else if (kind == 300) {
            if (const std::string* name = gloves ? gloves->GetHandSkinNameById(item) : nullptr)
                picture = *name;
        }
        // An empty name covers gun pieces, ids without a name and missing tables, none of which is
        // requested.
        if (!picture.empty() && !IsSkinInCache(picture))
            RequestDownloadSkinFromCDN(*system, picture, nullptr, nullptr, true);
    }
}
