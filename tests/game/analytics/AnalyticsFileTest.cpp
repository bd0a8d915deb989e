/*
 * Checks how analytics events reach disk: rotation of full files, behaviour when writing fails,
 * the JSON form of a line and the kinds of parameter values. AnalyticsFile is driven directly
 * through Append for rotation, and through AnalyticsLog::Send, with the file installed by
 * ScopedAnalyticsFile, for the rest of the file tests. The files written to disk live in a
 * temporary Folder declared first in its test, so it is destroyed last, after the objects using
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/log/Log.h"
#include "game/analytics/AnalyticsFile.h"
#include "game/analytics/AnalyticsLog.h"

namespace {

// Owns a fresh temporary directory and deletes it with its contents at the end of the scope. It
// cannot be copied, since two owners would both delete the same directory.
class Folder
{
public:
    Folder()
    {
        // mkdtemp replaces the six X in place and creates the directory, so it needs a writable
        // buffer, and pattern holds the final name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "sp-analytics-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Folder()
    {
        std::error_code ignored;
        // The overload with an error code reports failure without throwing for it, which matters
        // in a destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Reads a file as lines without their line breaks. A file that cannot be opened gives an empty
// list, so a missing file shows up as a failed comparison.
std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// "line 07" padded to 19 bytes, 20 with its line break.
std::string Numbered(int n)
{
    std::string text = "line " + std::string(n < 10 ? "0" : "") + std::to_string(n);
    return text + std::string(19 - text.size(), '.');
}

} // namespace

TEST(AnalyticsFile, FullFilesRotateKeepingTheNewestGenerationsInOrder)
{
    Folder folder;
    const auto path = folder / "analytics.jsonl";
    AnalyticsFile file(path, 60, 2); // three lines a file
    for (int n = 1; n <= 11; ++n)
        ASSERT_TRUE(file.Append(Numbered(n))) << n;

    EXPECT_EQ(Lines(path), (std::vector<std::string>{Numbered(10), Numbered(11)}));
    auto generation = [&](int g) {
        std::filesystem::path p = path;
        // += appends to the file name itself, giving "analytics.jsonl.1", where /= would start a
        // new path component.
        p += "." + std::to_string(g);
        return p;
    };
    EXPECT_EQ(Lines(generation(1)), (std::vector<std::string>{Numbered(7), Numbered(8), Numbered(9)}));
    EXPECT_EQ(Lines(generation(2)), (std::vector<std::string>{Numbered(4), Numbered(5), Numbered(6)}));
    EXPECT_FALSE(std::filesystem::exists(generation(3)));
    EXPECT_LE(std::filesystem::file_size(generation(1)), 60u);
    // Lines that leave with the oldest generation do not count as lost.
    EXPECT_EQ(file.linesLost(), 0);

    // A run that starts on a file already there appends to it and counts what it holds.
    AnalyticsFile again(path, 60, 2);
    ASSERT_TRUE(again.Append(Numbered(12)));
    ASSERT_TRUE(again.Append(Numbered(13)));
    EXPECT_EQ(Lines(path), (std::vector<std::string>{Numbered(13)}));
    EXPECT_EQ(Lines(generation(1)), (std::vector<std::string>{Numbered(10), Numbered(11), Numbered(12)}));
}

TEST(AnalyticsFile, AFileThatCannotBeWrittenIsReportedOnceAndTheEventsStayInMemory)
{
    Folder folder;
    const auto blocker = folder / "not-a-folder";
    // The temporary stream closes at the end of the statement, leaving a plain file where the
    // first case needs a folder.
    std::ofstream(blocker) << "x";
    struct Case
    {
        const char* what;
        std::filesystem::path path;
    };
    const Case cases[] = {
        {"a folder that is a file", blocker / "analytics.jsonl"},
        {"a full disk", "/dev/full"},
    };
    for (const Case& c : cases) {
        // On Linux this device opens normally and fails writes with "no space left", so it tests a
        // later failure than the first case does. Systems without it skip the case.
        if (c.path == "/dev/full" && !std::filesystem::exists(c.path))
            continue;
        SCOPED_TRACE(c.what);
        AnalyticsFile file(c.path);
        const ScopedAnalyticsFile installed(&file);
        // The log is shared by the whole process, so it is emptied for each case; otherwise the
        // count of 3 would include earlier events.
        AnalyticsLog::Clear();
        engine::ScopedLogCapture log;
        for (int i = 0; i < 3; ++i)
            AnalyticsLog::Send("social", "Start Battle", {{"UserRank", 3}});
        EXPECT_EQ(AnalyticsLog::Count("Start Battle"), 3);
        EXPECT_EQ(file.linesLost(), 3);
        EXPECT_TRUE(file.failureReported());
        EXPECT_FALSE(file.firstError().empty());
        int reports = 0;
        for (const auto& line : log.lines)
            reports += line.text.find("analytics: ") != std::string::npos ? 1 : 0;
        // Three failed writes give one report in the log, while linesLost still counts each of
        // them.
        EXPECT_EQ(reports, 1);
    }
}

TEST(AnalyticsFile, EachEventIsOneJsonLineWithItsTypedParametersInOrder)
{
    Folder folder;
    const auto path = folder / "events.jsonl";
    AnalyticsFile file(path);
    const ScopedAnalyticsFile installed(&file);
    // A fixed session makes this part of the line predictable. The time is not, so only its key is
    // checked.
    AnalyticsLog::SetSession("0123456789abcdef0123456789abcdef");
    AnalyticsLog::Send("social", "End Battle",
                       {{"UserRank", 3},
                        {"Playing Minutes", int64_t{90}},
                        {"BattleDiff", uint8_t{2}},
                        {"UserValue", 0.5f},
                        {"EstValue", 3000.0},
                        {"IsBoosterNoReloeadOnTrial", false},
                        {"GunName", "M\"16\"\n"}},
                       1.0f);
    AnalyticsLog::Send("social", "Stop game");
    const std::vector<std::string> lines = Lines(path);
    // The gun's name holds a line break; written raw it would split the first event and give three
    // lines.
    ASSERT_EQ(lines.size(), 2u);
    const std::string& line = lines[0];
    // rfind with position 0 matches only at the start of the line.
    EXPECT_EQ(line.rfind("{\"time\":\"", 0), 0u);
    EXPECT_NE(line.find("\"session\":\"0123456789abcdef0123456789abcdef\",\"service\":\"social\",\"name\":\"End "
                        "Battle\",\"value\":1,"),
              std::string::npos);
    EXPECT_NE(line.find("\"params\":{\"UserRank\":3,\"Playing Minutes\":90,\"BattleDiff\":2,\"UserValue\":0.5,"
                        "\"EstValue\":3000,\"IsBoosterNoReloeadOnTrial\":false,\"GunName\":\"M\\\"16\\\"\\n\"}"),
              std::string::npos)
        << line;
    // The types keep what the JSON numbers lose: 90 was an int64 and 3000 a double, though both
    // print as whole numbers.
    EXPECT_NE(line.find("\"types\":{\"UserRank\":\"int32\",\"Playing Minutes\":\"int64\",\"BattleDiff\":\"uint8\","
                        "\"UserValue\":\"float\",\"EstValue\":\"double\",\"IsBoosterNoReloeadOnTrial\":\"bool\","
                        "\"GunName\":\"text\"}}"),
              std::string::npos)
        << line;
    // An event sent without parameters or a value still has all the keys, with null and empty
    // objects.
    EXPECT_NE(lines[1].find("\"name\":\"Stop game\",\"value\":null,\"params\":{},\"types\":{}}"), std::string::npos);
}

TEST(AnalyticsValue, LiteralsTakeTheKindTheSendersMean)
{
    EXPECT_EQ(AnalyticsValue(1).kind(), AnalyticsValue::Kind::Int32);
    // In C++ a string literal converts to bool more readily than to std::string, so text needs a
    // constructor of its own or it would become true.
    EXPECT_EQ(AnalyticsValue("x").kind(), AnalyticsValue::Kind::Text);
    EXPECT_EQ(AnalyticsValue(true).kind(), AnalyticsValue::Kind::Bool);
    EXPECT_EQ(AnalyticsValue(int64_t{5}).kind(), AnalyticsValue::Kind::Int64);
    // The float nearest to 4.99 is slightly off it; the text has to be the short form and not the
    // digits of the widened double.
    EXPECT_EQ(AnalyticsValue(4.99f).Text(), "4.99");
    EXPECT_EQ(AnalyticsValue(100.0).Text(), "100");
    // uint8_t is a character type on common platforms, so it has to be printed as a number on
    // purpose.
    EXPECT_EQ(AnalyticsValue(uint8_t{200}).Text(), "200");
    EXPECT_EQ(AnalyticsValue(std::string("a\x01")).Json(), "\"a\\u0001\"");
}
