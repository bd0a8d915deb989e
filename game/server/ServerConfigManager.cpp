// The live-operations settings of the start-up reply (command 101), the server clock's state and
// the windows measured on it.
#include "game/server/ServerConfigManager.h"

#include "DeveloperBuild.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/data/BuildConfig.h"
#include "game/data/ConfigManager.h"
#include "game/server/downloads/Downloads.h"
#include "game/offers/OfferWindows.h"
#include "game/profile/EventStatics.h"
#include "game/profile/FBDecode.h"
#include "game/server/DeveloperAccounts.h"
#include "game/server/NetworkInfos.h"
#include "game/server/ServerClock.h"
#include "game/server/ServerTime.h"
#include "game/services/AdsManager.h"
#include "game/services/GuiWatchVideo2.h"

// Applies the start-up reply to the live settings and measures the time left in the windows it
// opens. InitData sets the server clock first, because the windows that follow take their begin
// times from it, then goes through the reply section by section. A missing key mostly leaves a
// setting alone, while a date or price rule that does not read ends the work there, with the
// earlier sections kept. ResetSettings restores the defaults, and ResetServerTime separately
// forgets the clock.
SP_REGISTER_COMPONENT(ServerConfigManager, "ServerConfigManager");

namespace {

// Keys of the start-up reply.
namespace Key {
constexpr int kServerTime = 4;
constexpr int kNewestBuild = 16;
constexpr int kForcedUpdate = 17;
constexpr int kReviveVideo = 20;
constexpr int kAdsRule1 = 51;
constexpr int kAdsRule2 = 52;
constexpr int kCasinoRules = 54;
constexpr int kLostBattleCount = 55;
constexpr int kLostBattleMinutes = 56;
constexpr int kLostBattleGold = 57;
constexpr int kLostBattleCash = 58;
constexpr int kReviveWithGrenades = 59;
constexpr int kFreeGoldRule = 60;
constexpr int kReviveImmortal = 61;
constexpr int kWatchVideoOffer = 62;
constexpr int kWatchVideoMaxMission = 63;
constexpr int kWatchVideoGold = 64;
constexpr int kWatchVideoCash = 65;
constexpr int kAlienBlood = 66;
constexpr int kRevivePrice = 67;
constexpr int kReviveIncreaseAndCap = 68;
constexpr int kPlayerAlienBlood = 69;
// The current event's code number is added to this to find its message: code 12 is looked up under
// key 1012.
constexpr int kEventRoot = 1000;
constexpr int kEventWillStart = 36;
// A base like the event root, with the mini event's own code number added.
constexpr int kMiniEventRoot = 1510;
constexpr int kSpecialOffer = 9;
constexpr int kSpecialOfferForm2 = 21;
constexpr int kStaticSelling = 53;
constexpr int kSpecialPopup = 11;
constexpr int kDeveloperAccounts = 23;
} // namespace Key

// The one format name GetServerTimeOnly accepts.
constexpr std::string_view kServerDateFormat = "yyyy/MM/dd HH:mm:ss";

// Only 1 counts as set; a missing key or another number is false. Callers that must keep a default
// on a missing key test containsKey first.
bool Flag(const FBDecode& message, int key)
{
    return message.getInt(key, 0) == 1;
}

// Keeps a missing key (nothing) apart from a text that is present but empty.
std::optional<std::string> Text(const FBDecode& message, int key)
{
    if (!message.containsKey(key))
        return std::nullopt;
    return message.getString(key, "");
}

// Blanks around the number are allowed, anything else is not. On false the target may already hold
// the leading digits, as 12 for "12a", so it may be used only after true.
bool Integer(std::string_view text, int32_t& into)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
    return error == std::errc() && end == text.data() + text.size();
}

// Empty parts are kept: "10;" gives "10" and an empty part, and an empty text gives one empty
// part. The parts are views into the text, which must outlive them.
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

// The device's clock for the windows' begin times: the server clock in the device's zone, so a
// window runs on the same steady clock as everything else once the server answered.
engine::DateTime Now()
{
    return ServerClock::LocalNow();
}

// The device-clock end of a window that lasts `milliseconds` from now, as the offer chooser
// reads its windows.
int64_t WindowEnd(int64_t milliseconds)
{
    // This reads the device's clock, unlike Now(), so its result must not be compared with the
    // begin times kept here. A length of 60,000 ms adds 600,000,000 ticks.
    return engine::Clock::Now().Ticks() + milliseconds * engine::TimeSpan::TicksPerMillisecond;
}

// The result is in ticks and falls below zero once the window is over. A window of 3,600,000 ms
// begun at 10:00 has 15 minutes, or 9,000,000,000 ticks, left at 10:45.
int64_t Remaining(const engine::DateTime& begin, int64_t milliseconds)
{
    return begin.Ticks() + milliseconds * engine::TimeSpan::TicksPerMillisecond - Now().Ticks();
}

bool IsDeveloperBuild()
{
    // A release build is never one, whatever its build configuration file says.
    if constexpr (!kDeveloperTools)
        return false;
    BuildConfig build;
    build.LoadConfig();
    return build.currentConfigStore().isDebug;
}

// A build version that is not a plain number gives 0, so any positive newest build in a reply then
// counts as newer.
int32_t RunningBuildNumber()
{
    BuildConfig build;
    build.LoadConfig();
    int32_t number = 0;
    return Integer(build.currentConfigStore().buildVersion, number) ? number : 0;
}

// The bought flags of an offer's two packs kept under prefix + code, into the profile.
void ReadBoughtFlags(std::string_view prefix1, std::string_view prefix2, const std::string& code, bool& pack1,
                     bool& pack2)
{
    // The offer's code is part of the key, so each offer keeps its own record: prefix "SpOffer1"
    // and code "A7" read "SpOffer1A7". A key that was never stored leaves the profile's flag as it
    // was.
    const engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const std::string key1 = std::string(prefix1) + code;
    const std::string key2 = std::string(prefix2) + code;
    if (store.HasKey(key1))
        pack1 = store.GetInt(key1, 0) == 1;
    if (store.HasKey(key2))
        pack2 = store.GetInt(key2, 0) == 1;
}

} // namespace

// ---- the component -----------------------------------------------------------------------------

void ServerConfigManager::OnCreated()
{
    // Keeps the object alive across scene changes.
    engine::DontDestroyOnLoad(gameObject());
    // Until a server answers there is no server date: the clock reads the device's.
    if (!HaveServerTime)
        servertime.clear();
}

// ---- server time -------------------------------------------------------------------------------

int64_t ServerConfigManager::lServerTime()
{
    return ServerClock::FileTimeNow();
}

int64_t ServerConfigManager::ServerTicksNow()
{
    return ServerClock::UtcTicksNow();
}

// Sets the server clock from one text. With a format the text must be the server's own date form;
// without one it may also carry a UTC offset. Nothing is changed when it returns false, so an
// earlier server time stays in force.
bool ServerConfigManager::GetServerTimeOnly(std::string_view data, std::optional<std::string_view> format)
{
    std::optional<int64_t> utc;
    if (format) {
        if (*format != kServerDateFormat)
            return false;
        const std::optional<engine::DateTime> date = ServerClock::ParseServerDate(data);
        if (!date)
            return false;
        servertime = std::string(data);
        // The parsed date is the server's wall clock, so seven hours come off to give UTC: 10:00
        // becomes 03:00.
        utc = date->Ticks() - ServerClock::kServerUtcOffsetTicks;
    } else {
        utc = ServerClock::ParseUtcTicks(data);
        if (!utc)
            return false;
        // Whatever form came in, servertime is written in the server's zone and form:
        // "2024-05-01T03:00:00Z" is kept as "2024/05/01 10:00:00".
        const engine::DateTime wall(*utc + ServerClock::kServerUtcOffsetTicks, engine::DateTimeKind::Local);
        servertime = fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", wall.Year(), wall.Month(), wall.Day(),
                                 wall.Hour(), wall.Minute(), wall.Second());
    }
    // The base time and the real time belong together, since the clock adds the seconds passed
    // since the second to the first. Setting one without the other would make it jump.
    lServerTimeFromStartUp = *utc - ServerClock::kFileTimeEpochTicks;
    fTimeFromGetServerTime = engine::Time::realtimeSinceStartupAsDouble();
    HaveServerTime = true;
    return true;
}

// Returns to the state before any answer, in which ServerClock falls back to the device's clock.
// The settings and windows are left to ResetSettings.
void ServerConfigManager::ResetServerTime()
{
    servertime.clear();
    currentServerTime = {};
    HaveServerTime = false;
    lServerTimeFromStartUp = 0;
    fTimeFromGetServerTime = 0.0;
}

// ---- the start-up reply ------------------------------------------------------------------------

void ServerConfigManager::InitData(const FBDecode& reply)
{
    // 1. The server time; nothing of a reply without it applies.
    if (!reply.containsKey(Key::kServerTime))
        return;
    const std::string text = reply.getString(Key::kServerTime, "");
    // Checked before anything is stored, so a reply with a bad time leaves both the clock and the
    // settings untouched.
    const std::optional<engine::DateTime> date = ServerClock::ParseServerDate(text);
    if (!date) {
        engine::Log::Warning("live settings: the server time \"{}\" does not read; the reply is not applied", text);
        return;
    }
    currentServerTime = *date;
    // This must come before the sections below, because Now() would otherwise measure their begin
    // times on the old clock or the device's.
    GetServerTimeOnly(text, kServerDateFormat);
    servertime = text;
    // Without a KSystem the static settings are still applied; the steps that need the profile or
    // the game state are skipped.
    KSystem* system = KSystem::instance();
    // The reply's text names no zone, so the server's offset is added for the receiver.
    if (system)
        InitWithServerTime(*system, text + "+07:00");

    // 2. A newer build, perhaps forced.
    if (reply.containsKey(Key::kNewestBuild)) {
        const int32_t newest = reply.getInt(Key::kNewestBuild, 0);
        // An equal or older number does nothing. When the forced key is missing, the update is
        // announced as not forced.
        if (RunningBuildNumber() < newest && system)
            system->SetAndCheckUpdateNewVerion(Flag(reply, Key::kForcedUpdate));
    }
    // 3.-9. Ads, revive and blood.
    if (reply.containsKey(Key::kReviveVideo))
        IsShowReviveVideoAds = Flag(reply, Key::kReviveVideo);
    // Made here even when the reply holds no rule, so the list exists once a reply has been
    // accepted.
    if (!AdsManager::adsRewardRules)
        AdsManager::adsRewardRules.emplace();
    // Rules are added to those already in the list; ResetSettings is what empties it.
    for (int key : {Key::kAdsRule1, Key::kAdsRule2})
        if (reply.containsKey(key))
            AdsManager::adsRewardRules->emplace_back(reply.getString(key, ""));
    // A null result means there is no such array, and the current rules stay. A present one
    // replaces them whole.
    if (const std::vector<int32_t>* rules = reply.getArrayInt(Key::kCasinoRules))
        adsCasinoRules = *rules;
    if (const std::vector<int32_t>* rules = reply.getArrayInt(Key::kFreeGoldRule))
        freeGoldAdsRule = *rules;
    if (reply.containsKey(Key::kReviveImmortal))
        respawnTimeImmortal = static_cast<float>(reply.getInt(Key::kReviveImmortal, 8));
    // Overwrites a number only when its key is present, and offers the current value as the
    // fallback.
    const auto setInt = [&reply](int key, int32_t& into) {
        if (reply.containsKey(key))
            into = reply.getInt(key, into);
    };
    setInt(Key::kLostBattleCount, AdsManager::SHOW_ADS_FAILED_BATTLE_N_TIME);
    setInt(Key::kLostBattleMinutes, AdsManager::SHOW_ADS_FAILED_BATTLE_N_MINS);
    setInt(Key::kLostBattleGold, AdsManager::SHOW_ADS_FAILED_BATTLE_RATE_OF_GOLD);
    setInt(Key::kLostBattleCash, AdsManager::SHOW_ADS_FAILED_BATTLE_RATE_OF_CASH);
    if (reply.containsKey(Key::kReviveWithGrenades))
        isReSpawnUsingGrenades = Flag(reply, Key::kReviveWithGrenades);
    if (reply.containsKey(Key::kAlienBlood))
        IsAlienBlood = Flag(reply, Key::kAlienBlood);
    if (reply.containsKey(Key::kPlayerAlienBlood))
        IsPlayerBeHitAlienBlood = Flag(reply, Key::kPlayerAlienBlood);
    setInt(Key::kRevivePrice, battleRespawnPrice);
    if (reply.containsKey(Key::kReviveIncreaseAndCap)) {
        // Two numbers in one text: "10;100" makes each revive 10 dearer, up to 100. The string is
        // held in a local because the parts point into it.
        const std::string both = reply.getString(Key::kReviveIncreaseAndCap, "");
        const std::vector<std::string_view> parts = Split(both, ';');
        // With fewer than two parts the rule is passed over and the reply goes on; two parts of
        // which one is no number end it. Parts after the second are ignored.
        if (parts.size() >= 2) {
            int32_t increase = 0, cap = 0;
            // Both numbers are read before either is stored, so the step and the cap never come
            // from different replies.
            if (!Integer(parts[0], increase) || !Integer(parts[1], cap)) {
                engine::Log::Warning("live settings: the revive price rule \"{}\" does not read", both);
                return;
            }
            battleRespawnIncreaseDelta = increase;
            battleRespawnMax = cap;
        }
    }
    if (reply.containsKey(Key::kWatchVideoOffer))
        GuiWatchVideo2::isEnableGuiWatchVideoFromServer = Flag(reply, Key::kWatchVideoOffer);
    // Tested after the flag above was read, so a reply that turns the offer off leaves its numbers
    // alone. Without that key the earlier value decides.
    if (GuiWatchVideo2::isEnableGuiWatchVideoFromServer) {
        setInt(Key::kWatchVideoMaxMission, GuiWatchVideo2::maxMissionIDToShowOffer);
        setInt(Key::kWatchVideoGold, GuiWatchVideo2::goldValue);
        setInt(Key::kWatchVideoCash, GuiWatchVideo2::cashBaseValue);
    }

    // 10. The current event.
    if (const FBDecode* event = reply.getFBDecode(Key::kEventRoot + EventStatics::currentEventCodeNumer);
        event && IsValidPlatform(Text(*event, 37))) {
        // A missing date keeps the one already held. An unreadable one ends the reply before the
        // event is marked valid, though a start read just before it stays stored.
        for (auto [key, into] : {std::pair{5, &startSpecEvent}, std::pair{6, &endSpecEvent}}) {
            if (!event->containsKey(key))
                continue;
            const std::optional<engine::DateTime> when = ServerClock::ParseServerDate(event->getString(key, ""));
            if (!when) {
                engine::Log::Warning("live settings: the event window's date does not read");
                return;
            }
            *into = *when;
        }
        isSpecEventValid = true;
        // The event's bundle, when the reply comes after the boot loading asked for it.
        if (system && system->gameCurState() >= GameState::GAME_STATE_LOADING_MAP)
            LoadEventBundle(*system);
        // Falls back to -1, the same value ResetSettings uses, when the event names no equipment
        // pack.
        eventEquipmentPackId = event->getInt(22, -1);
        if (std::optional<std::string> countries = Text(*event, 38))
            lazyEventForCountries = *countries;
        const int32_t count = event->getInt(39, 0);
        // With no count the earlier rules stay; with one, a new list replaces them instead of
        // growing.
        if (count > 0) {
            lazyEventSegmentInfos.emplace();
            // Rules lie under consecutive keys from 40, so a count of 3 reads 40, 41 and 42.
            // Missing keys are skipped, which can make the list shorter than the count, and the
            // limit of 1000 bounds the loop whatever count arrives.
            for (int32_t i = 0; i < count && i < 1000; ++i)
                if (std::optional<std::string> rule = Text(*event, 40 + i))
                    lazyEventSegmentInfos->push_back(*rule);
        }
        if (const FBDecode* sale = event->getFBDecode(8)) {
            // The length and the begin time are set together, because the remaining time is worked
            // out from both.
            specEventSkinPackSaleOffRemainTimeInMilliseconds = sale->getLong(7);
            beginSpecEventSkinPackSaleOffTimer = Now();
        }
    }
    // 11. The next event's start.
    if (reply.containsKey(Key::kEventWillStart)) {
        const std::optional<engine::DateTime> when =
            ServerClock::ParseServerDate(reply.getString(Key::kEventWillStart, ""));
        // Returning here also skips the mini events, offers, popup and package check that follow.
        if (!when) {
            engine::Log::Warning("live settings: the next event's start does not read");
            return;
        }
        eventWillStart = *when;
    }
    // 12. The mini events' segments.
    if (const FBDecode* mini = reply.getFBDecode(Key::kMiniEventRoot + EventStatics::currentMonkeyEventCodeNumer)) {
        // Key 0 holds the count and the segments follow from key 1, so a count of 2 reads keys 1
        // and 2. They are added to the list already held.
        const int32_t count = mini->getInt(0, 0);
        for (int32_t i = 1; i <= count && i <= 1000; ++i)
            if (std::optional<std::string> segment = Text(*mini, i))
                listMonkeyEventSegments.emplace_back(*segment);
    }
    // 13. Special offer, form 1.
    if (const FBDecode* offer = reply.getFBDecode(Key::kSpecialOffer); offer && IsValidPlatform(Text(*offer, 2))) {
        // Set only for an offer whose platform passed the check; otherwise the whole earlier state
        // of this offer stays.
        hasSpecialOfferFromServer = true;
        specialOfferForm = 1;
        specialOfferPackId = offer->getInt(6, 0);
        currentSpecialOfferCode = offer->getString(0, "");
        if (offer->containsKey(1))
            currentSpecialOfferCodeNumber = offer->getInt(1, 0);
        // Nothing here means the offer carries no country rule, which is kept apart from an empty
        // one.
        countriesForOffer = Text(*offer, 3);
        specialOfferRemainTimeInMilliseconds = offer->getLong(4);
        if (offer->containsKey(10))
            isSplitUserSegment = Flag(*offer, 10);
        // The window is recorded twice: as a begin time on the server clock for Remaining, and
        // below as an end on the device's clock for OfferWindows. A change to one must be made to
        // the other.
        beginSpecialOfferTimer = Now();
        OfferWindows::specialOfferEnd = WindowEnd(specialOfferRemainTimeInMilliseconds);
        if (system) {
            UserData& u = system->userData;
            // Must run before the choice below, which depends on what this player has already
            // bought of the offer with this code.
            ReadBoughtFlags("SpOffer1", "SpOffer2", currentSpecialOfferCode, u.isBoughtCurrentSpeicalOfferPack1,
                            u.isBoughtCurrentSpeicalOfferPack2);
            const bool pack1 = u.isBoughtCurrentSpeicalOfferPack1;
            const bool pack2 = u.isBoughtCurrentSpeicalOfferPack2;
            // With one pack bought, the other is shown: only the second bought gives 0, only the
            // first gives 1. With both bought the current id is left as it is.
            if (pack1 || pack2) {
                if (!pack1)
                    system->specialOfferCurrentId = 0;
                else if (!pack2)
                    system->specialOfferCurrentId = 1;
            } else {
                // With nothing bought the reply picks the pack; a negative number such as -3
                // becomes 0.
                system->specialOfferCurrentId = std::max(0, offer->getInt(5, 0));
            }
        }
    }
    // 14. Special offer, form 2.
    if (const FBDecode* offer = reply.getFBDecode(Key::kSpecialOfferForm2);
        offer && IsValidPlatform(Text(*offer, 13))) {
        // Form 2 is kept apart from form 1 in its own fields and keys, so both offers can run at
        // once.
        hasSpecialOfferForm2FromServer = true;
        specialOfferForm2PackId = offer->getInt(16, 0);
        currentSpecialOfferForm2Code = offer->getString(11, "");
        if (offer->containsKey(12))
            currentSpecialOfferForm2CodeNumber = offer->getInt(12, 0);
        countriesForForm2Offer = Text(*offer, 14);
        specialOfferForm2RemainTimeInMilliseconds = offer->getLong(15);
        // Same pairing as in form 1: a begin time here and a device-clock end for OfferWindows.
        beginSpecialOfferForm2Timer = Now();
        OfferWindows::specialOfferForm2End = WindowEnd(specialOfferForm2RemainTimeInMilliseconds);
        if (system) {
            UserData& u = system->userData;
            ReadBoughtFlags("F2Offer1", "F2Offer2", currentSpecialOfferForm2Code,
                            u.isBoughtCurrentSpeicalOfferForm2Pack1, u.isBoughtCurrentSpeicalOfferForm2Pack2);
            const bool pack1 = u.isBoughtCurrentSpeicalOfferForm2Pack1;
            const bool pack2 = u.isBoughtCurrentSpeicalOfferForm2Pack2;
            // Same choice between the packs as in form 1, on form 2's own flags.
            if (pack1 || pack2) {
                if (!pack1)
                    system->specialOfferForm2CurrentId = 0;
                else if (!pack2)
                    system->specialOfferForm2CurrentId = 1;
            } else {
                // With nothing bought this form starts at the first pack; the reply has no say in
                // it here.
                system->specialOfferForm2CurrentId = 0;
            }
        }
    }
    // 15. The static selling window.
    if (const FBDecode* selling = reply.getFBDecode(Key::kStaticSelling);
        selling && IsValidPlatform(Text(*selling, 2))) {
        hasStaticSellingFromServer = true;
        beginStaticSellingTimer = Now();
        // Stored as plain text, so a missing country rule becomes an empty string here, unlike in
        // the two offers.
        countries4StaticSelling = selling->getString(3, "");
        staticSellingRemainTimeInMilliseconds = selling->getLong(4);
        // OfferWindows keeps its own copy of the flag and the end, so both are set here and
        // cleared together in ResetSettings.
        OfferWindows::hasStaticSellingFromServer = true;
        OfferWindows::staticSellingEnd = WindowEnd(staticSellingRemainTimeInMilliseconds);
    }
    // 16. The server popup.
    if (const FBDecode* popup = reply.getFBDecode(Key::kSpecialPopup); popup && IsValidPlatform(Text(*popup, 2))) {
        // The popup has no end in OfferWindows; its remaining time comes only from the begin time
        // and length stored below.
        hasSpecialPopupFromServer = true;
        popupActionLink = popup->getString(8, "");
        specialPopupRemainTimeInMilliseconds = popup->getLong(4);
        beginSpecialPopupTimer = Now();
        countriesForPopup = Text(*popup, 3);
        const std::string kind = popup->getString(9, "");
        // Only these two exact kinds make ConfigManager drop its permanent packs and then
        // initialise again, in that order. Any other kind, an empty one included, leaves the
        // configuration alone.
        if (kind == "saleoffnewyear" || kind == "saleoffblackfriday") {
            ConfigManager::instance().UnloadPermanentPackConfig();
            ConfigManager::instance().Init();
        }
        StartRoutine(DownloadPopupImage());
    }
    // 17. Developer accounts: honoured only by a developer build, for an exact entry.
    if (system && reply.containsKey(Key::kDeveloperAccounts) &&
        IsDeveloperAccount(reply.getString(Key::kDeveloperAccounts, ""), system->GetUserId(), IsDeveloperBuild()))
        system->isAccountAllowCheat = true;
    // A reply that lands once the player has entered the game missed the entry's check of the
    // segment and country rules (and the crossbow weeks it opens): the check runs now.
    if (system && system->gameCurState() >= GameState::GAME_STATE_LOADING_MAP &&
        system->gameCurState() != GameState::GAME_STATE_DOWNLOAD_CDN)
        ValidateAllPackages();
}

// ---- windows -----------------------------------------------------------------------------------

int64_t ServerConfigManager::GetRemainTicksOfCurrentSpecialOffers()
{
    // In ticks, and below zero once the window has ended. The offer's presence is not tested here;
    // that is told by hasSpecialOfferFromServer.
    return Remaining(beginSpecialOfferTimer, specialOfferRemainTimeInMilliseconds);
}

int64_t ServerConfigManager::GetRemainTicksOfCurrentSpecialOffersForm2()
{
    return Remaining(beginSpecialOfferForm2Timer, specialOfferForm2RemainTimeInMilliseconds);
}

int64_t ServerConfigManager::GetRemainTicksOfCurrentStaticSelling()
{
    return Remaining(beginStaticSellingTimer, staticSellingRemainTimeInMilliseconds);
}

int64_t ServerConfigManager::GetRemainTicksOfCurrentSpecialPopup()
{
    return Remaining(beginSpecialPopupTimer, specialPopupRemainTimeInMilliseconds);
}

// Answers -1 when no sale was received or its length is not positive. An expired sale is negative
// too, so a caller can treat everything below zero as no sale.
int64_t ServerConfigManager::GetRemainTicksOfCurrentEventSkinPackOffers()
{
    if (beginSpecEventSkinPackSaleOffTimer == engine::DateTime::MinValue() ||
        specEventSkinPackSaleOffRemainTimeInMilliseconds <= 0)
        return -1;
    return Remaining(beginSpecEventSkinPackSaleOffTimer, specEventSkinPackSaleOffRemainTimeInMilliseconds);
}

// Gathers the fields of one mini game so that callers can loop over them by number. Any number
// other than 1 to 3 gives the fourth, so callers keep to 1 to 4.
ServerConfigManager::MiniGame ServerConfigManager::MiniGameAt(int32_t n)
{
    switch (n) {
    case 1:
        return {isMiniGame1Visible, timeToStartMinigame1, timeToEndMinigame1, miniGame1SellingType};
    case 2:
        return {isMiniGame2Visible, timeToStartMinigame2, timeToEndMinigame2, miniGame2SellingType};
    case 3:
        return {isMiniGame3Visible, timeToStartMinigame3, timeToEndMinigame3, miniGame3SellingType};
    default:
        return {isMiniGame4Visible, timeToStartMinigame4, timeToEndMinigame4, miniGame4SellingType};
    }
}

// Lists the selling types of the visible mini games in number order, each closed by ";". If games
// 1 and 3 are visible with types 2 and 5, the result is "2;5;".
std::string ServerConfigManager::GetSellingTypeOfCurrentMinigame()
{
    // The event's own flag outranks the games' visible flags: without it the result is empty.
    if (!isMonkeyEventValid)
        return {};
    std::string types;
    for (int32_t n = 1; n <= 4; ++n) {
        const MiniGame game = MiniGameAt(n);
        if (game.visible)
            types += std::to_string(game.sellingType) + ";";
    }
    return types;
}

// Puts the live settings back to the values that hold without a reply. InitData mostly writes only
// what a reply contains, so without this step older offers and events would outlast a reply that
// no longer names them. The server clock and the profile's bought flags are not touched.
void ServerConfigManager::ResetSettings()
{
    IsShowReviveVideoAds = true;
    adsCasinoRules = {0, 0, 0, 60, 180, 1800};
    freeGoldAdsRule = {100, 1};
    isReSpawnUsingGrenades = false;
    battleRespawnPrice = 10;
    battleRespawnIncreaseDelta = 10;
    battleRespawnMax = 100;
    respawnTimeImmortal = 8.0f;
    IsAlienBlood = true;
    IsPlayerBeHitAlienBlood = false;
    isSpecEventValid = false;
    startSpecEvent = endSpecEvent = {};
    eventEquipmentPackId = -1;
    lazyEventForCountries.clear();
    // Reset instead of emptied, so that no rules received stays distinct from a list that exists
    // but is empty.
    lazyEventSegmentInfos.reset();
    // Together with the cleared begin time, this makes the skin pack's remaining time answer -1.
    specEventSkinPackSaleOffRemainTimeInMilliseconds = -1;
    beginSpecEventSkinPackSaleOffTimer = {};
    eventWillStart = {};
    listMonkeyEventSegments.clear();
    isMonkeyEventValid = false;
    for (int32_t n = 1; n <= 4; ++n) {
        MiniGame game = MiniGameAt(n);
        game.visible = false;
        game.timeToStartMinigame = game.timeToEndMinigame = {};
        game.sellingType = -1;
    }
    hasSpecialOfferFromServer = false;
    // -1 means no form is chosen; InitData sets 1 when the first form arrives.
    specialOfferForm = -1;
    specialOfferPackId = 0;
    currentSpecialOfferCode.clear();
    currentSpecialOfferCodeNumber = 0;
    countriesForOffer.reset();
    isSplitUserSegment = false;
    specialOfferRemainTimeInMilliseconds = 0;
    beginSpecialOfferTimer = {};
    hasSpecialOfferForm2FromServer = false;
    specialOfferForm2PackId = 0;
    currentSpecialOfferForm2Code.clear();
    currentSpecialOfferForm2CodeNumber = 0;
    countriesForForm2Offer.reset();
    specialOfferForm2RemainTimeInMilliseconds = 0;
    beginSpecialOfferForm2Timer = {};
    hasStaticSellingFromServer = false;
    countries4StaticSelling.clear();
    staticSellingRemainTimeInMilliseconds = 0;
    beginStaticSellingTimer = {};
    // These are the device-clock copies of the windows cleared above; left standing, they would
    // keep a dropped offer open for readers of OfferWindows.
    OfferWindows::specialOfferEnd = OfferWindows::specialOfferForm2End = OfferWindows::staticSellingEnd = 0;
    OfferWindows::hasStaticSellingFromServer = false;
    hasSpecialPopupFromServer = false;
    countriesForPopup.reset();
    specialPopupRemainTimeInMilliseconds = 0;
    beginSpecialPopupTimer = {};
    popupActionLink.clear();
    popupImageAtlas.reset();
    popupImageRules.reset();
    // The whole list goes, and the next accepted reply creates it again.
    AdsManager::adsRewardRules.reset();
    // These numbers stay in force for each key the next reply leaves out.
    AdsManager::SHOW_ADS_FAILED_BATTLE_N_TIME = 2;
    AdsManager::SHOW_ADS_FAILED_BATTLE_N_MINS = 3;
    AdsManager::SHOW_ADS_FAILED_BATTLE_RATE_OF_GOLD = 33;
    AdsManager::SHOW_ADS_FAILED_BATTLE_RATE_OF_CASH = 75;
    // On by default, so the next reply's mission, gold and cash values apply even when it does not
    // carry the switch itself.
    GuiWatchVideo2::isEnableGuiWatchVideoFromServer = true;
    GuiWatchVideo2::maxMissionIDToShowOffer = 11;
    GuiWatchVideo2::goldValue = 5;
    GuiWatchVideo2::cashBaseValue = 300;
}
