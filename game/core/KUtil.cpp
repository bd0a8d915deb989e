/*
 * Turns ids, numbers, durations and country codes into the strings and values the game shows. Text
 * requests find a table row, pick the language column, and ParseString then sends the result
 * through FormatComposite. Large-number labels are scaled, rounded by RoundHalfEven and grouped by
 * FormatNumberWithComma. The epoch counters subtract Milestone() from a date or the clock and
 * divide the ticks, and the duration labels split ticks into padded fields. No state is kept here:
 * language, tables and time are read afresh from KSystem, ConfigManager and the clock.
 */
#include "game/core/KUtil.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/time/Clock.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigCurrency.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigResourceString.h"

namespace {

constexpr int64_t kTicksPerSecond = engine::TimeSpan::TicksPerSecond;

// The built-in table is asked first, so a downloaded row counts only for an id the built-in one
// lacks and cannot override an existing text. The result is null when neither table is loaded or
// has the id.
const ResourceStringConfig* FindResourceString(int id)
{
    ConfigManager& manager = ConfigManager::instance();
    if (const ConfigResourceString* strings = manager.configResourceString()) {
        if (const ResourceStringConfig* row = strings->GetConfigByID(id))
            return row;
    }
    if (const ConfigResourceString* downloaded = manager.configResourceString_CDN())
        return downloaded->GetConfigByID(id);
    return nullptr;
}

std::string MissingText(int id)
{
    return fmt::format("E:{}", id);
}

// Rounds to the nearest whole number, halves to the even neighbour, saturating at the int64 range.
int64_t RoundHalfEven(double value)
{
    // NaN has to leave first: each comparison below is false for it, so it would reach the integer
    // cast, which is undefined for NaN.
    if (std::isnan(value))
        return 0;
    double whole = std::floor(value);
    const double rest = value - whole;
    // After floor the rest is never negative, even below zero. So 2.5 stays 2 and 3.5 becomes 4,
    // while -2.5 floors to the odd -3 and moves up to -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    // The literal is 2^63, one above the largest int64, which a double cannot hold exactly. The
    // test needs >= because casting 2^63 itself would already overflow. Infinities are caught by
    // these two limits as well.
    if (whole >= 9.2233720368547758e18)
        return std::numeric_limits<int64_t>::max();
    if (whole <= -9.2233720368547758e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(whole);
}

// Two is a minimum width: 7 gives "07", but 123 stays "123", so large day or hour counts are not
// cut.
std::string TwoDigits(int64_t value)
{
    return fmt::format("{:02}", value);
}

} // namespace

Country_Use_Lang KUtil::CurrentLanguage()
{
    const KSystem* system = KSystem::instance();
    return system ? static_cast<Country_Use_Lang>(system->userData.langUse) : Country_Use_Lang::US;
}

bool KUtil::IsClickPlay()
{
    const KSystem* system = KSystem::instance();
    return system && system->isClickPlay;
}

std::string KUtil::GetString(int id)
{
    const ResourceStringConfig* row = FindResourceString(id);
    return row ? row->GetText(CurrentLanguage()) : MissingText(id);
}

std::string KUtil::GetString(const std::string& text, bool forceLang)
{
    // While the table is not loaded, the label comes back untranslated.
    if (const ConfigLocalizeStatic* table = ConfigManager::instance().configLocalizeStatic())
        return table->GetCurLocalizeText(text, forceLang, Country_Use_Lang::None);
    return text;
}

std::string KUtil::GetLogString(int id)
{
    // Reads the English column whatever the display language, so one id logs the same text for all
    // players.
    const ResourceStringConfig* row = FindResourceString(id);
    return row ? row->English : MissingText(id);
}

std::string KUtil::ParseString(int id, const std::vector<std::string>& values)
{
    return FormatComposite(GetString(id), values);
}

std::string KUtil::FormatComposite(std::string_view text, const std::vector<std::string>& values)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces are handled before placeholders, so "{{0}}" yields the literal "{0}" and
        // no value is inserted.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            result.push_back(c);
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = text.find('}', i);
            if (close != std::string_view::npos) {
                // "{index[,alignment][:format]}": the value's text replaces it.
                std::string_view inside = text.substr(i + 1, close - i - 1);
                // Only the part before "," or ":" selects the value. Alignment and format are
                // dropped, so "{0:N0}" with the value "5" gives plain "5".
                std::string_view digits = inside.substr(0, inside.find_first_of(",:"));
                std::size_t index = 0;
                auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                // The whole index must parse and have a value. "{}", "{1x}" or "{5}" with two
                // values fail here, and their characters are then copied as written.
                if (ec == std::errc() && ptr == digits.data() + digits.size() && !digits.empty() &&
                    index < values.size()) {
                    result.append(values[index]);
                    // The loop's own increment then steps past the closing brace. Inserted text
                    // goes straight to the result and is not scanned again, so braces inside a
                    // value stay literal.
                    i = close;
                    continue;
                }
            }
        }
        result.push_back(c);
    }
    return result;
}

bool KUtil::IsNumber(std::string_view text)
{
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        // The sign is taken off here because from_chars accepts none for an unsigned type. It is
        // remembered for the range check at the end.
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    // from_chars stops quietly at the first non-digit and would accept "12a", so every character
    // is checked beforehand. This also rejects a second sign, as in "+-5".
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    uint64_t magnitude = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc())
        return false;
    // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
    return magnitude <= (negative ? 2147483648ULL : 2147483647ULL);
}

std::string KUtil::GetStringFormatNum(int value)
{
    return FormatNumberWithComma(value);
}

std::string KUtil::FormatNumberWithComma(int64_t value)
{
    // Negating in unsigned arithmetic keeps the smallest int64 valid, whose magnitude does not fit
    // in a signed value.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string digits = fmt::format("{}", magnitude);
    std::string result;
    result.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0)
        result.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the number of digits left is a multiple of three: 1234567 gets
        // one with 6 and with 3 left. The i > 0 test stops "123456" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result.push_back(',');
        result.push_back(digits[i]);
    }
    return result;
}

std::string KUtil::FormatNumberWithUnit(double value)
{
    // The unit symbols of the currency table ("Config/ConfigCurrency").
    return FormatNumberWithUnit(value, [](int unit) -> std::optional<std::string> {
        // The unit index serves directly as the record id. A missing table and a missing row both
        // yield nothing, which makes the caller print the full number.
        const ConfigCurrency* currency = ConfigManager::instance().configCurrency();
        const CurrencyRecord* row = currency ? currency->GetRecordById(unit) : nullptr;
        return row ? std::optional<std::string>(row->Symboy) : std::nullopt;
    });
}

std::string KUtil::FormatNumberWithUnit(double value, const UnitSymbolSource& symbols)
{
    if (std::isnan(value))
        return "0";
    const double sign = value < 0 ? -1.0 : 1.0;
    double amount = std::fabs(value);
    // Infinity divided by 1000 stays infinite, so the loop below would never end without this
    // replacement.
    if (std::isinf(amount))
        amount = std::numeric_limits<double>::max();
    if (amount >= 1'000'000.0) {
        int unit = -1;
        do {
            // Division stops once the amount is below a million, not below a thousand. 1,234,567
            // becomes 1234.567 with unit 0, and 1,234,567,890 becomes 1234.56789 with unit 1; both
            // print as "1,235" plus their symbol.
            amount /= 1000.0;
            ++unit;
        } while (amount >= 1'000'000.0);
        // An empty function object counts as having no symbol, since calling it would throw.
        if (std::optional<std::string> symbol = symbols ? symbols(unit) : std::nullopt)
            return FormatNumberWithComma(RoundHalfEven(sign * amount)) + *symbol;
        // No symbol for this unit: a divided number without its unit would mislead, so the whole
        // number is shown instead.
        return FormatNumberWithComma(RoundHalfEven(value));
    }
    return FormatNumberWithComma(RoundHalfEven(sign * amount));
}

std::string KUtil::GetStringDamage(int damage)
{
    if (damage < 1000)
        return fmt::format("{}", damage);
    // Integer division cuts instead of rounding: 1999 shows "1.9 k" and 12999 shows "12 k".
    if (damage < 10000)
        return fmt::format("{}.{} k", damage / 1000, (damage % 1000) / 100);
    return FormatNumberWithComma(damage / 1000) + " k";
}

std::string KUtil::ConvertFloatToString(float value)
{
    return fmt::format("{:.2f}", value);
}

engine::DateTime KUtil::Milestone()
{
    return engine::DateTime::FromCivil(2011, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Local);
}

int64_t KUtil::GetNumberOfSecondsFromMilestone()
{
    return (engine::Clock::Now() - Milestone()).Ticks() / kTicksPerSecond;
}

int64_t KUtil::GetNumberOfMinutesFromMilestone()
{
    return (engine::Clock::Now() - Milestone()).Ticks() / engine::TimeSpan::TicksPerMinute;
}

int64_t KUtil::GetNumberOfMiliSecondsFromMilestone()
{
    return (engine::Clock::Now() - Milestone()).Ticks() / engine::TimeSpan::TicksPerMillisecond;
}

int KUtil::GetNumberOfDayFromMilestoneFMaster(engine::DateTime date)
{
    // MinValue marks "no date" and must be tested before the subtraction, which would otherwise
    // give a huge negative day count.
    if (date == engine::DateTime::MinValue())
        return -1;
    // Counts from 0, so 2011-01-01 gives 0, while GetNumberOfDayFromMilestone gives 1 for that
    // date. The two numberings are one apart and should not be compared directly.
    return static_cast<int>((date - Milestone()).Ticks() / engine::TimeSpan::TicksPerDay);
}

int KUtil::GetNumberOfDayFromMilestone()
{
    return GetNumberOfDayFromMilestone(engine::Clock::Now().DayOfYear());
}

int KUtil::GetNumberOfDayFromMilestone(int dayOfYear)
{
    const engine::DateTime yearStart =
        engine::DateTime::FromCivil(engine::Clock::Now().Year(), 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Local);
    // The year comes from the clock, so dayOfYear is taken as a day of the current year. 31
    // December 2011 is 0 + 365 = 365 and 1 January 2012 is 365 + 1 = 366.
    return static_cast<int>((yearStart - Milestone()).Ticks() / engine::TimeSpan::TicksPerDay) + dayOfYear;
}

std::string KUtil::TimeToDayString(int64_t ticks)
{
    if (ticks < 1)
        return "00 : 00 : 00 : 00";
    const engine::TimeSpan span(ticks);
    return fmt::format("{} : {} : {} : {}", TwoDigits(ticks / engine::TimeSpan::TicksPerDay), TwoDigits(span.Hours()),
                       TwoDigits(span.Minutes()), TwoDigits(span.Seconds()));
}

std::string KUtil::TimeToStringFull(int64_t ticks)
{
    if (ticks < 1)
        return "00 : 00 : 00";
    const engine::TimeSpan span(ticks);
    // Days are split off so that the hours field holds only the remainder: 90061 seconds gives "1d
    // 01:01:01". Without a full day, the spaced form below is used.
    const int64_t days = ticks / engine::TimeSpan::TicksPerDay;
    if (days >= 1)
        return fmt::format("{}d {}:{}:{}", days, TwoDigits(span.Hours()), TwoDigits(span.Minutes()),
                           TwoDigits(span.Seconds()));
    return fmt::format("{} : {} : {}", TwoDigits(span.Hours()), TwoDigits(span.Minutes()), TwoDigits(span.Seconds()));
}

// The argument type chooses the unit: an int means seconds, an int64_t means ticks. Seconds held
// in an int64_t would pick the other overload and be read as ticks.
std::string KUtil::TimeToStringFull(int seconds)
{
    if (seconds < 1)
        return "00 : 00 : 00";
    return TimeToStringFull(static_cast<int64_t>(seconds) * kTicksPerSecond);
}

std::string KUtil::TimeToString(int64_t ticks)
{
    if (ticks < 1)
        return "00 : 00 : 00";
    const engine::TimeSpan span(ticks);
    // Hours are the total and days are never shown, so 90061 seconds reads "25 : 01 : 01".
    const int64_t hours = ticks / engine::TimeSpan::TicksPerHour;
    if (hours == 0)
        return fmt::format("{} : {}", TwoDigits(span.Minutes()), TwoDigits(span.Seconds()));
    return fmt::format("{} : {} : {}", TwoDigits(hours), TwoDigits(span.Minutes()), TwoDigits(span.Seconds()));
}

std::string KUtil::TimeToString(int seconds)
{
    if (seconds < 1)
        return "00 : 00 : 00";
    return TimeToString(static_cast<int64_t>(seconds) * kTicksPerSecond);
}

std::string KUtil::SecondToShortString(int seconds)
{
    // Minutes are not carried into hours: 3725 seconds reads "62 : 05".
    return fmt::format("{} : {}", TwoDigits(seconds / 60), TwoDigits(seconds % 60));
}

int64_t KUtil::HourToMilliseconds(int hours)
{
    // Widening before the multiplication matters, because from 597 hours on the product no longer
    // fits in 32 bits.
    return static_cast<int64_t>(hours) * 3'600'000;
}

int64_t KUtil::TickToMilliseconds(int64_t ticks)
{
    return ticks / engine::TimeSpan::TicksPerMillisecond;
}

std::string KUtil::GetCountryCodeByPhoneLang(PermissionLanguage lang)
{
    // Each code returned by a case is a key of the country table further down. The default "US"
    // has no row there, and the look-ups turn it into English and the US language.
    switch (lang) {
    case PermissionLanguage::German:
        return "DE";
    case PermissionLanguage::Russian:
        return "RU";
    case PermissionLanguage::French:
        return "FR";
    case PermissionLanguage::Italian:
        return "IT";
    case PermissionLanguage::Japan:
        return "JP";
    case PermissionLanguage::TChinese:
        return "CNT";
    case PermissionLanguage::SChinese:
        return "CNS";
    case PermissionLanguage::Spanish:
        return "ES";
    case PermissionLanguage::Thai:
        return "TH";
    case PermissionLanguage::Korean:
        return "KR";
    case PermissionLanguage::Vietnam:
        return "VN";
    case PermissionLanguage::Brazil:
        return "PT";
    case PermissionLanguage::Turkish:
        return "TR";
    case PermissionLanguage::Indonesia:
        return "ID";
    default:
        return "US";
    }
}

namespace {

struct CountryRow
{
    std::string_view code;
    std::string_view name;
    Country_Use_Lang lang;
};

// The enum spellings "TUR" and "BRA_POR" have a name but no language of their own.
constexpr CountryRow kCountries[] = {
    {"TH", "Thai", Country_Use_Lang::TH},
    {"TR", "Turkish", Country_Use_Lang::TUR},
    {"TUR", "Turkish", Country_Use_Lang::US},
    {"ES", "Spanish", Country_Use_Lang::ES},
    {"BR", "Portuguese", Country_Use_Lang::BRA_POR},
    {"PT", "Portuguese", Country_Use_Lang::BRA_POR},
    {"BRA_POR", "Portuguese", Country_Use_Lang::US},
    {"KR", "Korean", Country_Use_Lang::KR},
    {"DE", "German", Country_Use_Lang::DE},
    {"JP", "Japanese", Country_Use_Lang::JP},
    {"ID", "Indonesian", Country_Use_Lang::ID},
    {"VN", "Vietnamese", Country_Use_Lang::VN},
    {"IT", "Italian", Country_Use_Lang::IT},
    {"RU", "Russian", Country_Use_Lang::RU},
    {"FR", "French", Country_Use_Lang::FR},
    {"CNT", "Chinese (T)", Country_Use_Lang::CNT},
    {"CNS", "Chinese (S)", Country_Use_Lang::CNS},
    {"CN", "Chinese (S)", Country_Use_Lang::CNS},
};

// The match is exact and case-sensitive, so "th" finds nothing. The pointer refers to the constant
// table and stays valid for the whole run.
const CountryRow* FindCountry(std::string_view code)
{
    for (const CountryRow& row : kCountries) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

} // namespace

std::string KUtil::GetNameCountryByCode(std::string_view code)
{
    const CountryRow* row = FindCountry(code);
    return std::string(row ? row->name : "English");
}

Country_Use_Lang KUtil::GetLangCountryByCode(std::string_view code)
{
    const CountryRow* row = FindCountry(code);
    // US is also the answer for an unknown code, so callers cannot tell a failed look-up from a
    // row that holds US.
    return row ? row->lang : Country_Use_Lang::US;
}
