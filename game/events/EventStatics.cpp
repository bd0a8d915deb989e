// Reading the timed event's definition ("eventConfigs") into EventStatics. The definition is
// read leniently: a key that is absent or does not read sets its field to 0, false or the empty
// text, except the keys read only when present. The window dates and the effect colours are the
// exception: one that does not read is logged and keeps the value it had, so a broken date never
// opens an event by accident and never stops the start-up; the rest of the definition applies.
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Unlocks.h"
#include "game/store/PaymentController.h"

namespace {

using Json = nlohmann::json;

// The value's text: strings as they are, other values as the JSON writer gives them.
std::string TextOf(const Json* value)
{
    // An absent key and a JSON null end up the same here: both give the empty text, which the
    // readers below turn into 0, false or an empty string.
    if (!value || value->is_null())
        return {};
    if (value->is_string())
        return value->get<std::string>();
    // Numbers, booleans and nested values become their JSON spelling, so 5 gives "5" and true
    // gives "true". The readers below therefore accept a value whether the definition quotes it or
    // not.
    return value->dump();
}

// Returns a pointer into the given object, or nullptr when the key is absent; the pointer is good
// only while that document lives. A key that is present with a null value still gives a non-null
// pointer, so the callers that test for presence count it as present.
const Json* Member(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Succeeds only when the whole text is one number in range: "12a", " 12", "" and "2147483648" all
// fail. On trailing text such as "12a" the 12 has already been written to out, so a caller has to
// go by the result and not by out.
bool ParseInt(std::string_view text, int32_t& out)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars accepts a leading minus but no plus, so the plus is stepped over by hand.
    if (first != last && *first == '+')
        ++first;
    auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last && first != last;
}

// The same whole-text rule as ParseInt, for decimals: "0.25" and "1e3" read, "0.25f" does not.
bool ParseDouble(std::string_view text, double& out)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last && first != last;
}

int32_t IntOf(const Json* value)
{
    int32_t out = 0;
    // The result decides, because a failed parse can leave a partial number in out. A decimal does
    // not read as an integer: 1.5 stops at the point and gives 0.
    return ParseInt(EventStatics::StringReplace(TextOf(value)), out) ? out : 0;
}

// Absent, null and empty values are false, and so is "false" in any letter case; other text counts
// as true.
bool FlagOf(const Json* value)
{
    std::string text = EventStatics::StringReplace(TextOf(value));
    if (text.empty())
        return false;
    // The cast to unsigned char is needed because tolower is undefined for negative char values,
    // which bytes outside ASCII can be.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text != "false";
}

std::string StringOf(const Json* value)
{
    return EventStatics::StringReplace(TextOf(value));
}

float FloatOf(const Json* value)
{
    double out = 0.0;
    return ParseDouble(EventStatics::StringReplace(TextOf(value)), out) ? static_cast<float>(out) : 0.0f;
}

// Reads up to three components by position; missing ones stay 0 and extra ones are ignored. [0.5,
// 2] gives (0.5, 2, 0), and a value that is not an array gives the zero vector.
engine::Vector3 VectorOf(const Json* value)
{
    engine::Vector3 v{0.0f, 0.0f, 0.0f};
    if (!value || !value->is_array())
        return v;
    if (value->size() > 0)
        v.x = FloatOf(&(*value)[0]);
    if (value->size() > 1)
        v.y = FloatOf(&(*value)[1]);
    if (value->size() > 2)
        v.z = FloatOf(&(*value)[2]);
    return v;
}

// An element that does not read is kept as 0 and not dropped, so the later elements keep their
// positions: ["3", "x", 5] gives 3, 0, 5.
std::vector<int32_t> IntListOf(const Json* value)
{
    std::vector<int32_t> list;
    if (value && value->is_array())
        for (const Json& element : *value)
            list.push_back(IntOf(&element));
    return list;
}

// Anything but an array gives an empty list. Entries that are not objects are skipped, so a
// product's place in the list can differ from its place in the definition; the index field holds
// the number the entry itself states.
std::vector<EventBundleIAPInfo> ProductsOf(const Json* value)
{
    std::vector<EventBundleIAPInfo> list;
    if (!value || !value->is_array())
        return list;
    for (const Json& entry : *value) {
        if (!entry.is_object())
            continue;
        EventBundleIAPInfo info;
        info.index = IntOf(Member(entry, "index"));
        info.iap = StringOf(Member(entry, "iap"));
        info.price = FloatOf(Member(entry, "price"));
        info.rewardType = StringOf(Member(entry, "type"));
        info.rewardValue = IntOf(Member(entry, "value"));
        list.push_back(std::move(info));
    }
    return list;
}

std::vector<EventBundleIAPInfoLite> SlotReplacementsOf(const Json* value)
{
    std::vector<EventBundleIAPInfoLite> list;
    if (!value || !value->is_array())
        return list;
    for (const Json& entry : *value) {
        if (!entry.is_object())
            continue;
        EventBundleIAPInfoLite info;
        info.index = IntOf(Member(entry, "index"));
        // An index of -1 leaves the entry out of the list. An entry without an index reads as 0
        // and is kept, so -1 has to be written out to have this effect.
        if (info.index == -1)
            continue;
        info.iap = StringOf(Member(entry, "newiap"));
        // The entry's key goes to the log and nowhere else; the record holds the index and the new
        // product.
        engine::Log::Info("Key {} : ", StringOf(Member(entry, "key")));
        list.push_back(std::move(info));
    }
    return list;
}

// Follows the same rules as the product list: no array gives no weeks, entries that are not
// objects are skipped, and a field that does not read is 0.
std::vector<MiniEventInfo> WeeksOf(const Json* value)
{
    std::vector<MiniEventInfo> list;
    if (!value || !value->is_array())
        return list;
    for (const Json& entry : *value) {
        if (!entry.is_object())
            continue;
        MiniEventInfo info;
        info.form = static_cast<MiniEventForm>(IntOf(Member(entry, "form")));
        info.week = IntOf(Member(entry, "week"));
        info.gameplay = IntOf(Member(entry, "gameplay"));
        info.ticketperday = IntOf(Member(entry, "ticketperday"));
        info.maxtimebuy = IntOf(Member(entry, "maxtimebuy"));
        info.price = IntOf(Member(entry, "price"));
        info.ticketonetimebuy = IntOf(Member(entry, "ticketonetimebuy"));
        list.push_back(info);
    }
    return list;
}

// An absent key arrives here as the empty text, fails the length check in ParseEventDate and so
// takes the warning path like a misspelt date. The field is written only after a full parse, never
// in part.
void ReadDate(const Json& config, const char* key, engine::DateTime& field)
{
    const std::string text = StringOf(Member(config, key));
    if (std::optional<engine::DateTime> date = EventStatics::ParseEventDate(text))
        field = *date;
    else
        engine::Log::Warning("event definition: {} \"{}\" does not read as a date (dd/MM/yyyy HH:mm:ss); the "
                             "window keeps {:04}-{:02}-{:02} {:02}:{:02}",
                             key, text, field.Year(), field.Month(), field.Day(), field.Hour(), field.Minute());
}

void ReadFractionColour(const Json& config, const char* key, engine::Color& field)
{
    const Json* value = Member(config, key);
    std::optional<engine::Color> colour;
    // The size is checked before indexing because reading past the end of a constant JSON array is
    // undefined. Elements after the third are ignored, and the alpha is set to 1 by
    // GetColorFromComplexStr.
    if (value && value->is_array() && value->size() >= 3)
        colour = EventStatics::GetColorFromComplexStr(TextOf(&(*value)[0]), TextOf(&(*value)[1]), TextOf(&(*value)[2]));
    if (colour)
        field = *colour;
    else
        engine::Log::Warning("event definition: {} does not read as a colour; kept", key);
}

} // namespace

// Reads the mini-event's keys from the same object as the main event. The product and week lists
// are replaced only when their key is present; the other fields are overwritten on each call, so
// an absent key clears them.
void EventStatics::LoadMonkeyEventConfig(const Json& c)
{
    EventStatics::currentMonkeyEventLogName = StringOf(Member(c, "MONKEY_EVENT_LOG_NAME"));
    EventStatics::currentMonkeyEventCodeNumer = IntOf(Member(c, "MONKEY_EVENT_CODE_NUMBER"));
    EventStatics::monkeyEventGunName = StringOf(Member(c, "MONKEY_EVENT_GUN_NAME"));
    EventStatics::monkeyEventSkinId = IntOf(Member(c, "MONKEY_EVENT_SKIN_ID"));
    EventStatics::monkeyEventSkinScale = VectorOf(Member(c, "MONKEY_EVENT_SKIN_SCALE"));
    if (const Json* products = Member(c, "MONKEY_EVENT_IAP_PRODUCTS"))
        EventStatics::monkeyEvtIapInfos = ProductsOf(products);
    if (const Json* weeks = Member(c, "MINI_EVENT_INFO"))
        EventStatics::miniEventInfos = WeeksOf(weeks);
    engine::Log::Info("LOAD CONFIG MONKEY CODE NUMBER : {}", EventStatics::currentMonkeyEventCodeNumer);
}

namespace {

// Writes straight into the static settings, key by key, with nothing to roll back, so the caller
// must have checked that the definition is an object first. Fields read without a presence test
// lose their previous value when the key is absent.
void ReadEvent(const Json& c)
{
    using S = EventStatics;
    S::Form = IntOf(Member(c, "FORM"));
    ReadDate(c, "TIME_START", S::s_mStartEventTime);
    ReadDate(c, "TIME_END", S::s_mEndEventTime);
    S::FULL_UI = FlagOf(Member(c, "FULL_UI"));
    S::EVENT_BOSS_CHALLENGE = FlagOf(Member(c, "BOSS_CHALLENGE"));
    S::EVENT_EQUIP_FOR_ZOMBIE = FlagOf(Member(c, "EQUIP_FOR_ZOMBIES"));
    S::EVENT_SKIN_FOR_ZOMBIE = FlagOf(Member(c, "SKIN_FOR_ZOMBIES"));
    S::EVENT_DECOR_FOR_MAP = FlagOf(Member(c, "DECOR_FOR_MAP"));
    S::currentEventCodeName = StringOf(Member(c, "CRT_EVT_CODENAME"));
    S::currentEventLogName = StringOf(Member(c, "CRT_EVT_LOGNAME"));
    S::currentEventCodeNumer = IntOf(Member(c, "CRT_EVT_CODENUMBER"));
    // An absent key empties this list, unlike the two lists after it, which keep their earlier
    // content. For those two, a key that is present but null or not an array still empties the
    // list.
    S::iapInfos = ProductsOf(Member(c, "IAP_PRODUCTS"));
    if (const Json* dynamics = Member(c, "IAP_DYNAMICS"))
        S::dynamicIapInfos = SlotReplacementsOf(dynamics);
    if (const Json* statics = Member(c, "IAP_STATICS"))
        S::staticSellingIapInfos = ProductsOf(statics);
    S::eventNameForNotificaion = StringOf(Member(c, "EVT_NAME_FOR_NOTIFICATION"));
    S::eventTokenName = StringOf(Member(c, "EVT_TOKEN_NAME"));
    S::currentFileNameDataEvent_Controller = StringOf(Member(c, "DATAEVT_CONTROLLER"));
    S::currentFileNameDataEvent_PercentRewardsNormal = StringOf(Member(c, "DATAEVT_PERCENT_REWARD_NORMAL"));
    S::currentFileNameDataEvent_PercentRewardsEpic = StringOf(Member(c, "DATAEVT_PERCENT_REWARD_EPIC"));
    S::currentFileNameDataEvent_PercentRewardsValueNormal = StringOf(Member(c, "DATAEVT_PERCENT_VALUE_NORMAL"));
    S::currentFileNameDataEvent_PercentRewardsValueEpic = StringOf(Member(c, "DATAEVT_PERCENT_VALUE_EPIC"));
    S::currentFileNameDataEvent2_Rank = StringOf(Member(c, "DATAEVT_EVENT2_RANK"));
    S::currentFileNameDataEvent2_Rewards = StringOf(Member(c, "DATAEVT_EVENT2_REWARDS"));
    S::currentFileNameDataEvent4_Board = StringOf(Member(c, "DATAEVT_EVENT4_BOARD"));
    S::currentFileNameDataEvent4_Packs = StringOf(Member(c, "DATAEVT_EVENT4_PACKS"));
    S::currentFileNameDataEvent4_Gachas = StringOf(Member(c, "DATAEVT_EVENT4_GACHAS"));
    S::currentFileNameDataEvent_ZombieEquip = StringOf(Member(c, "DATAEVT_ZOMBIES_EQUIP"));
    S::currentFileNameDataEvent_ZombieEquipDetail = StringOf(Member(c, "DATAEVT_ZOMBIES_EQUIP_DETAIL"));
    S::currentFileNameDataEvent_ZombieSkin = StringOf(Member(c, "DATAEVT_ZOMBIES_SKIN"));
    S::zombieHaveEquip = IntListOf(Member(c, "ZOMBIES_HAVE_EQUIPS"));
    S::PERCENT_PUMPKIN = IntOf(Member(c, "PERCENT_PUMPKIN"));
    S::eventHatEquip = FlagOf(Member(c, "EVENT_HAT_EQUIP"));
    // Without the key the earlier token count stays; a key that is present but does not read sets
    // it to 0.
    if (const Json* bossTokens = Member(c, "KILL_BOSS_TOKEN"))
        S::KILL_BOSS_TOKEN = IntOf(bossTokens);
    if (const Json* rates = Member(c, "KILL_ZOMBIE_TOKEN_DROP_RATE"))
        S::KILL_ZOMBIE_TOKEN_DROP_RATE = IntListOf(rates);
    // Keeps the low 16 bits of the number. Going through the unsigned type makes negatives well
    // defined: -1 becomes 65535, and 70000 becomes 4464.
    S::currentEventSkinID = static_cast<uint16_t>(static_cast<uint32_t>(IntOf(Member(c, "CRT_EVT_SKIN_ID"))) & 0xFFFFu);
    S::eventFarmGun = StringOf(Member(c, "EVENT_FARM_GUN"));
    S::eventFarmSkinId = IntOf(Member(c, "EVENT_FARM_SKIN_ID"));
    // The colour names do not follow the zero default: an absent or unknown name gives white.
    S::eventFarmSkinColorName = S::GetColorFromName(StringOf(Member(c, "EVENT_FARM_SKIN_COLOR_NAME")));
    S::eventFarmSkinName = StringOf(Member(c, "EVENT_FARM_SKIN_NAME"));
    S::eventFarmSkinScale = VectorOf(Member(c, "EVENT_FARM_SKIN_SCALE"));
    S::eventFarmSkinNameSize = IntOf(Member(c, "EVENT_FARM_SKIN_NAME_SIZE"));
    S::eventFarmSkinNamePos = IntOf(Member(c, "EVENT_FARM_SKIN_NAME_POS"));
    S::eventPayGun = StringOf(Member(c, "EVENT_PAY_GUN"));
    S::eventPaySkinId = IntOf(Member(c, "EVENT_PAY_SKIN_ID"));
    S::eventPaySkinColorName = S::GetColorFromName(StringOf(Member(c, "EVENT_PAY_SKIN_COLOR_NAME")));
    S::eventPaySkinName = StringOf(Member(c, "EVENT_PAY_SKIN_NAME"));
    S::eventPaySkinScale = VectorOf(Member(c, "EVENT_PAY_SKIN_SCALE"));
    S::eventPaySkinNameSize = IntOf(Member(c, "EVENT_PAY_SKIN_NAME_SIZE"));
    S::eventPaySkinNamePos = IntOf(Member(c, "EVENT_PAY_SKIN_NAME_POS"));
    S::eventFarmGun2 = StringOf(Member(c, "EVENT_FARM_GUN2"));
    S::eventPayGun2 = StringOf(Member(c, "EVENT_PAY_GUN2"));
    S::eventGlove = StringOf(Member(c, "EVENT_GLOVE"));
    S::loginRewardMoney = IntOf(Member(c, "EVENT_LOGIN_REWARD_MONEY"));
    // The list is optional, and without the key it stays as it was, so a list from an earlier
    // definition remains in force.
    if (const Json* extra = Member(c, "EXTRA_SKIN_LIST"))
        S::extra_skin_list = IntListOf(extra);
    ReadFractionColour(c, "EVENT_ITEM_EFFECT_COLOR1", S::eventItemEffectColor1);
    ReadFractionColour(c, "EVENT_ITEM_EFFECT_COLOR2", S::eventItemEffectColor2);
    ReadFractionColour(c, "EVENT_ITEM_EFFECT_COLOR3", S::eventItemEffectColor3);
    S::purchaseIdSaleOffSkinPack1 = IntOf(Member(c, "PURCHASE_ID_SALEOFF_SKINPACK1"));
    S::purchaseIdSaleOffSkinPack2 = IntOf(Member(c, "PURCHASE_ID_SALEOFF_SKINPACK2"));
}

// Requests the silent download of a skin picture that is not downloaded yet.
void FetchSkinPicture(const std::string& picture)
{
    if (IsSkinInCache(picture))
        return;
    if (KSystem* system = KSystem::instance())
        RequestDownloadSkinFromCDN(*system, picture, nullptr, nullptr, true);
}

} // namespace

// Removes every double quote, inside the text as well as around it, so a value quoted twice in the
// definition, such as "\"5\"", still reads as 5. The integer, decimal, flag and string readers all
// pass through here.
std::string EventStatics::StringReplace(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"')
            out.push_back(c);
    return out;
}

// Matches the upper-case names exactly, so "red" gives white just as an unknown or empty name
// does.
engine::Color EventStatics::GetColorFromName(std::string_view name)
{
    if (name == "BLACK")
        return engine::Color::black();
    if (name == "BLUE")
        return engine::Color::blue();
    if (name == "CYAN")
        return engine::Color::cyan();
    if (name == "GRAY" || name == "GREY")
        return {0.5f, 0.5f, 0.5f, 1.0f};
    if (name == "GREEN")
        return engine::Color::green();
    if (name == "MAGENTA")
        return {1.0f, 0.0f, 1.0f, 1.0f};
    if (name == "RED")
        return engine::Color::red();
    if (name == "YELLOW")
        return engine::Color::yellow();
    return engine::Color::white();
}

// Reads a fraction, not a plain decimal: "128/255" gives about 0.502, while "0.5" gives nothing
// for want of a slash. Quotes are stripped here because the colour reader passes its texts
// unstripped.
std::optional<float> EventStatics::GetFloat(std::string_view text)
{
    const std::string clean = StringReplace(text);
    const size_t slash = clean.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    double numerator = 0.0;
    double denominator = 0.0;
    // The split is at the first slash, so "1/2/3" fails on its second half, "2/3". A zero
    // denominator is refused before the division.
    if (!ParseDouble(std::string_view(clean).substr(0, slash), numerator) ||
        !ParseDouble(std::string_view(clean).substr(slash + 1), denominator) || denominator == 0.0)
        return std::nullopt;
    return static_cast<float>(numerator / denominator);
}

std::optional<engine::Color> EventStatics::GetColorFromComplexStr(std::string_view r, std::string_view g,
                                                                  std::string_view b)
{
    const std::optional<float> red = GetFloat(r);
    const std::optional<float> green = GetFloat(g);
    const std::optional<float> blue = GetFloat(b);
    // One component that does not read rejects the whole colour, so a caller never gets a mix of
    // new and default channels.
    if (!red || !green || !blue)
        return std::nullopt;
    return engine::Color{*red, *green, *blue, 1.0f};
}

std::optional<engine::DateTime> EventStatics::ParseEventDate(std::string_view text)
{
    // dd/MM/yyyy hh:mm:ss, every part with exactly its digits.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // The digits are checked before ParseInt because that accepts a sign, and "+1" or "-1" would
    // otherwise pass as a two-character day. For "15/11/2026 18:00:00" the parts start at 0, 3, 6,
    // 11, 14 and 17.
    const auto part = [text](size_t at, size_t length, int32_t& out) {
        std::string_view digits = text.substr(at, length);
        for (char c : digits)
            if (c < '0' || c > '9')
                return false;
        return ParseInt(digits, out);
    };
    int32_t day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!part(0, 2, day) || !part(3, 2, month) || !part(6, 4, year) || !part(11, 2, hour) || !part(14, 2, minute) ||
        !part(17, 2, second))
        return std::nullopt;
    // The 24-hour clock: a definition's "15/11/2026 18:00:00" is six in the evening.
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    bool ok = false;
    // Day, month and year have had no range check up to here; FromCivil reports through ok whether
    // they form a date. The text carries no time zone and is taken as local time.
    const engine::DateTime date =
        engine::DateTime::FromCivil(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Local, &ok);
    if (!ok)
        return std::nullopt;
    return date;
}

// Applies a whole definition: settings first, then the names and data that depend on them, then
// the downloads and products. True means that the text was a JSON object, not that each key in it
// read; the empty object is accepted too and resets the fields that have no presence test.
bool EventStatics::LoadConfigText(std::string_view json)
{
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    // It is tested before anything is written, which is how a broken definition leaves the
    // settings untouched.
    const Json config = Json::parse(json, nullptr, false);
    if (config.is_discarded() || !config.is_object()) {
        engine::Log::Warning("event definition: not a JSON object; the settings stay");
        return false;
    }
    ReadEvent(config);
    // The mini-event is read before the keys are built, so that its week records are kept under
    // its own number rather than under the number the previous definition had.
    const std::string weekKey = LazyEventController::crtUserDataMiniEventStoreData;
    LoadMonkeyEventConfig(config);
    // Runs after both reads because it works from the settings they fill in, and before the
    // comparison below, which needs the new key.
    LazyEventController::ReInitAllStaticVariables();
    if (KSystem* system = KSystem::instance()) {
        LoadEventDataInfos(*system);
        // The key copied before the rebuild tells whether the definition moved to another
        // mini-event. A changed key reloads the mini-event data; an unchanged one only has the
        // data in memory checked.
        if (weekKey != LazyEventController::crtUserDataMiniEventStoreData)
            LazyEventController::ReloadMiniEventData();
        else
            LazyEventController::CheckMiniEventUserData();
    }
    // A skin picture is named by gun, underscore and skin number, so skin 3 of a gun called "AB"
    // is "AB_3". CheckDownloadExtraSkin builds the same names to recognise these two.
    FetchSkinPicture(eventPayGun + "_" + std::to_string(eventPaySkinId));
    FetchSkinPicture(eventFarmGun + "_" + std::to_string(eventFarmSkinId));
    if (extra_skin_list)
        CheckDownloadExtraSkin();
    // The event's products take their catalogue positions.
    PaymentController::InsertEventProducts();
    return true;
}

// Takes the bare array, not a whole definition. Malformed text becomes a null pointer and so an
// empty list, the same result as JSON that is not an array.
std::vector<EventBundleIAPInfo> EventStatics::ConvertStringToListEventIAPInfo(std::string_view json)
{
    const Json list = Json::parse(json, nullptr, false);
    return ProductsOf(list.is_discarded() ? nullptr : &list);
}

std::vector<EventBundleIAPInfoLite> EventStatics::ConvertStringToListEventIAPInfoLite(std::string_view json)
{
    const Json list = Json::parse(json, nullptr, false);
    return SlotReplacementsOf(list.is_discarded() ? nullptr : &list);
}

std::vector<MiniEventInfo> EventStatics::ConvertStringToListEventTicketInfo(std::string_view json)
{
    const Json list = Json::parse(json, nullptr, false);
    return WeeksOf(list.is_discarded() ? nullptr : &list);
}

// Without a bundle, or without an "eventConfigs" entry in it, the settings stay as they are. The
// result of the load is not passed on; a rejected text shows only in the log.
void EventStatics::LoadConfig(engine::IResourceProvider* bundle)
{
    if (!bundle)
        return;
    if (std::optional<std::string> text = bundle->Find("eventConfigs"))
        LoadConfigText(*text);
}

// Turns each extra reward id into a picture name and requests the ones not yet in the cache. It
// compares against the pay and farm skins, so it must run after those settings are read.
void EventStatics::CheckDownloadExtraSkin()
{
    if (!extra_skin_list)
        return;
    ConfigManager& configs = ConfigManager::instance();
    const std::string paid = eventPayGun + "_" + std::to_string(eventPaySkinId);
    const std::string earned = eventFarmGun + "_" + std::to_string(eventFarmSkinId);
    for (int32_t id : *extra_skin_list) {
        int32_t kind = 0, item = 0, skin = 0;
        // An id that does not resolve is skipped, and the rest of the list still goes on.
        if (!LazyEventController::GetRewardDetail(id, kind, item, skin))
            continue;
        // Kinds 100 and 200 are both looked up as weapons and 300 as gloves; an id of another kind
        // requests nothing.
        if (kind == 100 || kind == 200) {
            ConfigWeapon* weapons = configs.configItem();
            const auto* gun = weapons ? weapons->GetConfigByID(item) : nullptr;
            if (!gun)
                continue;
            const std::string picture = gun->picName + "_" + std::to_string(skin);
            // LoadConfigText has already requested these two pictures. They may still be on their
            // way and so not yet in the cache, and the cache test alone would let a second request
            // through.
            if (picture == paid || picture == earned)
                continue;
            FetchSkinPicture(picture);
        } else if (kind == 300) {
            ConfigHandSkin* gloves = configs.configHandSkin();
            // A glove's picture name is used as it stands, without the skin number that a gun's
            // picture takes.
            if (const auto* glove = gloves ? gloves->GetIDSkinRecords(item) : nullptr)
                FetchSkinPicture(glove->picName);
        }
    }
}
