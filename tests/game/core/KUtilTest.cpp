/*
 * Pins down the text, number, time and language helpers of KUtil. The number, duration and country
 * tests are plain tables of input and expected output. The epoch tests install a manual clock, so
 * the day counts don't depend on the real date. The text tests share a fixture that points the
 * content root at test data, creates a KSystem to hold the display language, and unloads the
 * ConfigManager tables around each test, since that manager is shared by the whole process.
 */
#include <climits>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"
#include "SourcePaths.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

constexpr int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;

// Takes the place of the currency table: unit 0 is M, unit 1 is B, and any other unit gives
// nullopt, which makes FormatNumberWithUnit fall back to the full number.
KUtil::UnitSymbolSource Symbols()
{
    return [](int unit) -> std::optional<std::string> {
        static const std::map<int, std::string> symbols = {{0, "M"}, {1, "B"}};
        auto it = symbols.find(unit);
        return it == symbols.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

} // namespace

TEST(KUtilNumbers, ThousandsSeparators)
{
    // -123 checks that no comma follows the sign. INT_MIN has no positive counterpart in int, so
    // formatting it by negating the int would overflow; INT64_MIN below is the same edge in 64
    // bits.
    const std::pair<int, const char*> ints[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {-123, "-123"},
        {-1234567, "-1,234,567"},
        {999999, "999,999"},
        {INT_MIN, "-2,147,483,648"},
        {INT_MAX, "2,147,483,647"},
    };
    for (const auto& [value, expected] : ints)
        EXPECT_EQ(KUtil::GetStringFormatNum(value), expected);
    EXPECT_EQ(KUtil::FormatNumberWithComma(INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(KUtil::FormatNumberWithComma(100000), "100,000");
}

TEST(KUtilNumbers, NumbersWithAUnit)
{
    // Units start at a million, yet the number shown is in thousands of the step below: unit 0
    // divides by 1,000 and unit 1 by 1,000,000. So 1,234,567 becomes 1234.567, rounds to 1,235 and
    // gets an M, and 1e9 becomes 1,000B.
    const std::pair<double, const char*> cases[] = {
        {999'999, "999,999"},
        {999'999.5, "1,000,000"}, // below a million: rounded, halves to even
        {-999'999, "-999,999"},
        {1'000'000, "1,000M"},
        {-1'500'000, "-1,500M"},
        {1'234'567, "1,235M"},
        {2'500'500, "2,500M"},       // 2500.5 rounds to the even 2500
        {999'999'500, "1,000,000M"}, // 999999.5 thousands stays in unit 0; the half rounds to even
        {1e9, "1,000B"},
        {1e12, "1,000,000,000,000"}, // no row for unit 2: the full number
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(KUtil::FormatNumberWithUnit(value, Symbols()), expected) << value;
    // Without any currency rows the full number is shown, never a divided one.
    EXPECT_EQ(KUtil::FormatNumberWithUnit(-1'500'000, KUtil::UnitSymbolSource()), "-1,500,000");
    // 1e300 is far beyond 64 bits, so the result stops at the largest int64_t.
    EXPECT_EQ(KUtil::FormatNumberWithUnit(1e300, Symbols()), "9,223,372,036,854,775,807");
}

TEST(KUtilNumbers, DamageLabels)
{
    // Damage is cut, not rounded: 1999 gives 1.9 k, not 2.0 k. One decimal is shown from 1000 up
    // to 9999; from 10000 on only whole thousands remain, so 12345 gives 12 k.
    const std::pair<int, const char*> cases[] = {
        {-5, "-5"},
        {0, "0"},
        {999, "999"},
        {1000, "1.0 k"},
        {1234, "1.2 k"},
        {1999, "1.9 k"},
        {9999, "9.9 k"},
        {10000, "10 k"},
        {12345, "12 k"},
        {1234567, "1,234 k"},
        {INT_MAX, "2,147,483 k"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(KUtil::GetStringDamage(value), expected) << value;
    EXPECT_EQ(KUtil::ConvertFloatToString(3.14159f), "3.14");
    EXPECT_EQ(KUtil::ConvertFloatToString(-2.0f), "-2.00");
}

// Accepts what fits a 32-bit int, with an optional sign and blanks around it. 2147483648 is one
// past the maximum; decimals, separators, an empty text and a lone sign are refused.
TEST(KUtilNumbers, IsNumber)
{
    EXPECT_TRUE(KUtil::IsNumber("42"));
    EXPECT_TRUE(KUtil::IsNumber(" -12 "));
    EXPECT_TRUE(KUtil::IsNumber("+5"));
    EXPECT_TRUE(KUtil::IsNumber("-2147483648"));
    EXPECT_FALSE(KUtil::IsNumber("2147483648"));
    EXPECT_FALSE(KUtil::IsNumber("1.0"));
    EXPECT_FALSE(KUtil::IsNumber("1,000"));
    EXPECT_FALSE(KUtil::IsNumber(""));
    EXPECT_FALSE(KUtil::IsNumber("-"));
}

TEST(KUtilDurations, EveryFormAtTheBoundaries)
{
    struct Case
    {
        int seconds;
        const char* day;   // TimeToDayString
        const char* full;  // TimeToStringFull
        const char* plain; // TimeToString
        const char* shortForm;
    };
    // 90061 is 86400 + 3600 + 60 + 1, so each field shows a 1. The plain form drops the hours
    // below one hour, except for zero and negative input, and never rolls hours into days. The
    // short form has minutes and seconds only, so an hour reads 60 : 00.
    const Case cases[] = {
        {0, "00 : 00 : 00 : 00", "00 : 00 : 00", "00 : 00 : 00", "00 : 00"},
        {59, "00 : 00 : 00 : 59", "00 : 00 : 59", "00 : 59", "00 : 59"},
        {599, "00 : 00 : 09 : 59", "00 : 09 : 59", "09 : 59", "09 : 59"},
        {3599, "00 : 00 : 59 : 59", "00 : 59 : 59", "59 : 59", "59 : 59"},
        {3600, "00 : 01 : 00 : 00", "01 : 00 : 00", "01 : 00 : 00", "60 : 00"},
        {86399, "00 : 23 : 59 : 59", "23 : 59 : 59", "23 : 59 : 59", "1439 : 59"},
        {86400, "01 : 00 : 00 : 00", "1d 00:00:00", "24 : 00 : 00", "1440 : 00"},
        {90061, "01 : 01 : 01 : 01", "1d 01:01:01", "25 : 01 : 01", "1501 : 01"},
        {360000, "04 : 04 : 00 : 00", "4d 04:00:00", "100 : 00 : 00", "6000 : 00"},
        {-5, "00 : 00 : 00 : 00", "00 : 00 : 00", "00 : 00 : 00", "00 : -5"},
    };
    for (const Case& c : cases) {
        // Adds the seconds value to any failure message in this round, as the expectations
        // themselves don't name the row.
        SCOPED_TRACE(c.seconds);
        const int64_t ticks = static_cast<int64_t>(c.seconds) * kTicksPerSecond;
        EXPECT_EQ(KUtil::TimeToDayString(ticks), c.day);
        // The argument type picks the overload: an int is read as seconds, an int64_t as ticks.
        // Passing the wrong width would change the meaning without a compile error.
        EXPECT_EQ(KUtil::TimeToStringFull(c.seconds), c.full);
        EXPECT_EQ(KUtil::TimeToStringFull(ticks), c.full);
        EXPECT_EQ(KUtil::TimeToString(c.seconds), c.plain);
        EXPECT_EQ(KUtil::TimeToString(ticks), c.plain);
        EXPECT_EQ(KUtil::SecondToShortString(c.seconds), c.shortForm);
    }
}

TEST(KUtilDurations, MillisecondConversionsDoNotWrap)
{
    EXPECT_EQ(KUtil::HourToMilliseconds(1), 3'600'000);
    EXPECT_EQ(KUtil::HourToMilliseconds(596), 2'145'600'000);
    // 597 * 3,600,000 = 2,149,200,000 exceeds INT_MAX (2,147,483,647), while 596 hours still fit;
    // the product must therefore be formed in 64 bits.
    EXPECT_EQ(KUtil::HourToMilliseconds(597), 2'149'200'000); // past the 32-bit range
    EXPECT_EQ(KUtil::HourToMilliseconds(24 * 365), 31'536'000'000);
    EXPECT_EQ(KUtil::HourToMilliseconds(-2), -7'200'000);
    // A millisecond is 10,000 ticks, and the fraction is cut toward zero: 12.3456 gives 12 and
    // -12.3456 gives -12.
    EXPECT_EQ(KUtil::TickToMilliseconds(123'456), 12);
    EXPECT_EQ(KUtil::TickToMilliseconds(-123'456), -12);
}

TEST(KUtilEpoch, CountsFromTheLocalMilestone)
{
    // Local time is UTC + 7 h: the local clock decides the counts.
    engine::ManualClockSource clock(DateTime::FromCivil(2011, 1, 1, 17, 0, 30), TimeSpan::FromParts(0, 7, 0, 0));
    engine::ScopedClockSource install(clock);
    EXPECT_EQ(KUtil::GetNumberOfSecondsFromMilestone(), 86'430); // local 2011-01-02 00:00:30
    // 86,430 / 60 = 1440.5, cut to whole minutes.
    EXPECT_EQ(KUtil::GetNumberOfMinutesFromMilestone(), 1'440);
    EXPECT_EQ(KUtil::GetNumberOfMiliSecondsFromMilestone(), 86'430'000);
    // Days are numbered from 1, so 2011-01-01 is day 1 and this local date is day 2. Counting in
    // UTC would still give day 1.
    EXPECT_EQ(KUtil::GetNumberOfDayFromMilestone(), 2);

    // This variant counts elapsed days from 0 instead: 2013-01-01 gives 365 + 366 = 731, one less
    // than the day number of the same date in the next test. MinValue gives -1, not a huge
    // negative count.
    EXPECT_EQ(KUtil::GetNumberOfDayFromMilestoneFMaster(DateTime::MinValue()), -1);
    EXPECT_EQ(KUtil::GetNumberOfDayFromMilestoneFMaster(DateTime::FromCivil(2011, 1, 1, 12, 0, 0)), 0);
    EXPECT_EQ(KUtil::GetNumberOfDayFromMilestoneFMaster(DateTime::FromCivil(2013, 1, 1)), 731);
}

TEST(KUtilEpoch, DayNumbersOfConsecutiveDatesAreConsecutive)
{
    struct Case
    {
        int year, month, day;
        int expected;
    };
    // Pairs around New Year show leap years being counted: 2012 has 366 days, so it ends on 365 +
    // 366 = 731. By the end of 2024 there are 14 * 365 + 4 leap days = 5114.
    const Case cases[] = {
        {2011, 1, 1, 1},   {2011, 12, 31, 365},  {2012, 1, 1, 366},  {2012, 12, 31, 731},
        {2013, 1, 1, 732}, {2024, 12, 31, 5114}, {2025, 1, 1, 5115}, {2025, 3, 1, 5174},
    };
    engine::ManualClockSource clock;
    engine::ScopedClockSource install(clock);
    for (const Case& c : cases) {
        // The last second of a date must still belong to that date.
        clock.SetUtcNow(DateTime::FromCivil(c.year, c.month, c.day, 23, 59, 59));
        EXPECT_EQ(KUtil::GetNumberOfDayFromMilestone(), c.expected) << c.year << "-" << c.month << "-" << c.day;
    }
    // Walking every day from 2011 to 2030 always adds exactly one.
    clock.SetUtcNow(DateTime::FromCivil(2011, 1, 1, 12, 0, 0));
    int previous = KUtil::GetNumberOfDayFromMilestone();
    for (int i = 0; i < 20 * 366; ++i) {
        clock.Advance(TimeSpan::FromParts(1, 0, 0, 0));
        const int today = KUtil::GetNumberOfDayFromMilestone();
        // ASSERT stops the walk at the first gap, and the tick count in the message tells the
        // date.
        ASSERT_EQ(today, previous + 1) << clock.UtcNowTicks();
        previous = today;
    }
}

TEST(KUtilCountries, CodesNamesAndLanguages)
{
    EXPECT_EQ(KUtil::GetCountryCodeByPhoneLang(PermissionLanguage::Brazil), "PT");
    EXPECT_EQ(KUtil::GetCountryCodeByPhoneLang(PermissionLanguage::Turkish), "TR");
    EXPECT_EQ(KUtil::GetCountryCodeByPhoneLang(PermissionLanguage::English), "US");
    // A value outside the enum falls back to US.
    EXPECT_EQ(KUtil::GetCountryCodeByPhoneLang(static_cast<PermissionLanguage>(99)), "US");

    EXPECT_EQ(KUtil::GetNameCountryByCode("TUR"), "Turkish");
    // The two lookups don't share one set of codes: "TUR" yields the Turkish name above, but here
    // it is unknown and falls back to US, while "TR" is the code that gives the language.
    EXPECT_EQ(KUtil::GetLangCountryByCode("TUR"), Country_Use_Lang::US);
    EXPECT_EQ(KUtil::GetLangCountryByCode("TR"), Country_Use_Lang::TUR);
    EXPECT_EQ(KUtil::GetLangCountryByCode("BR"), Country_Use_Lang::BRA_POR);
    EXPECT_EQ(KUtil::GetNameCountryByCode("CN"), "Chinese (S)");
    EXPECT_EQ(KUtil::GetNameCountryByCode("jp"), "English"); // codes are case-sensitive
    EXPECT_EQ(KUtil::GetLangCountryByCode(""), Country_Use_Lang::US);
}

namespace {

// Member order matters: members are destroyed in reverse, so the world goes first, then the store
// override, then the store it refers to, and the content root last.
class KUtilTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Drops tables an earlier test may have loaded from another content root, so the texts are
        // read from this fixture's data.
        ConfigManager::instance().UnloadAllSlots();
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        // The tests use this component just for its state, the language and the play flag, so it
        // is kept disabled.
        system->enabled(false);
        SetLanguage(Country_Use_Lang::US);
        system->isClickPlay = false;
    }
    void TearDown() override { ConfigManager::instance().UnloadAllSlots(); }
    // The player's display language, as the running system holds it.
    void SetLanguage(Country_Use_Lang language) { system->userData.langUse = static_cast<int32_t>(language); }

    engine::ScopedContentRoot root{SP_FIXTURES_DIR "/data/texts"};
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    // Owned by its object in the world; the fixture must not delete it.
    KSystem* system = nullptr;
};

} // namespace

TEST_F(KUtilTexts, TextsByIdInTheDisplayLanguage)
{
    struct Case
    {
        Country_Use_Lang lang;
        const char* expected;
    };
    // None and the undefined value 77 both fall back to English. The French text keeps a backslash
    // and an n as two characters, while the Korean and Japanese ones hold real line breaks.
    const Case cases[] = {
        {Country_Use_Lang::None, "Hello-English"},       {Country_Use_Lang::US, "Hello-English"},
        {Country_Use_Lang::DE, "Hello-German"},          {Country_Use_Lang::FR, "Bon\\njour"},
        {Country_Use_Lang::KR, "Line1\nLine2"},          {Country_Use_Lang::JP, "A\nB\n"},
        {Country_Use_Lang::CNS, "Hello-SChinese"},       {Country_Use_Lang::CNT, "Hello-TChinese"},
        {Country_Use_Lang::BRA_POR, "Hello-Portuguese"}, {Country_Use_Lang::TUR, "Hello-Turkish"},
        {Country_Use_Lang::ID, "Hello-Indonesia"},       {static_cast<Country_Use_Lang>(77), "Hello-English"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.lang);
        EXPECT_EQ(KUtil::GetString(1), c.expected) << static_cast<int>(c.lang);
    }
    SetLanguage(Country_Use_Lang::DE);
    EXPECT_EQ(KUtil::GetString(3), ""); // an empty cell stays empty
    EXPECT_EQ(KUtil::GetString(1234), "E:1234");
    // The display language is German here, yet the log text stays English.
    EXPECT_EQ(KUtil::GetLogString(1), "Hello-English");
    EXPECT_EQ(KUtil::GetLogString(-7), "E:-7");
    // The downloaded twin answers what the built-in table lacks, never what it has.
    EXPECT_EQ(KUtil::GetString(9), "Downloaded {0} of {1}");
    EXPECT_EQ(KUtil::ParseString(9, 3, "7"), "Downloaded 3 of 7");
    // Doubled braces become single ones, the N0 format has no effect on a text argument, and {2}
    // stays as written because just two arguments are given.
    EXPECT_EQ(KUtil::FormatComposite("{{x}} {1} {0:N0} {2}", {"a", "b"}), "{x} b a {2}");
}

TEST_F(KUtilTexts, FixedLabelTranslation)
{
    SetLanguage(Country_Use_Lang::KR);
    // Before the player touched play the label stays English unless the language is forced.
    EXPECT_EQ(KUtil::GetString("Loading", false), "Loading");
    EXPECT_EQ(KUtil::GetString("Loading", true), "Load\ning");
    // From here the label is translated without being forced, and upper case finds the same row.
    system->isClickPlay = true;
    EXPECT_EQ(KUtil::GetString("LOADING", false), "Load\ning");
    SetLanguage(Country_Use_Lang::DE);
    // Rows of the resource strings serve too, found by their English text in any letter case.
    EXPECT_EQ(KUtil::GetString("Play", false), "Play-German");
    EXPECT_EQ(KUtil::GetString("Unknown label", false), "Unknown label");
    SetLanguage(Country_Use_Lang::US);
    EXPECT_EQ(KUtil::GetString("play", false), "play"); // US gives the label exactly as passed
    ConfigLocalizeStatic* table = ConfigManager::instance().configLocalizeStatic();
    // The language is passed in, so French comes back although the display language is US.
    EXPECT_EQ(table->GetCurLocalizeText("Loading", true, Country_Use_Lang::FR), "Loading-French");
    EXPECT_EQ(table->GetConfigByTextE(""), nullptr);
}

TEST_F(KUtilTexts, UnitSymbolsComeFromTheCurrencyTable)
{
    // This root replaces the fixture's for the rest of the test. It has to be in place before the
    // first lookup, because the one-argument FormatNumberWithUnit takes its symbols from the
    // loaded currency table.
    engine::ScopedContentRoot currencies(SP_FIXTURES_DIR "/data/currency");
    EXPECT_EQ(KUtil::FormatNumberWithUnit(1'234'567), "1,235M");
    EXPECT_EQ(KUtil::FormatNumberWithUnit(2e9), "2,000B");
    // 3e12 would need unit 2, which has no symbol, so the full number is shown.
    EXPECT_EQ(KUtil::FormatNumberWithUnit(3e12), "3,000,000,000,000");
}
