/*
 * Checks what config tables say when their data is wrong: the text of load errors, the warnings
 * about rows that share a key, and the escaping of unreadable bytes in quoted cells. The tests
 * write small tab-separated files into a temporary content folder, or pass the text directly, and
 * compare whole messages or captured log lines. Line numbers in those messages start at 1 and
 * include header and comment lines. The last test checks that the numbers of comment lines do not
 * depend on how many pieces the parser is asked to use.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/ConfigBundles.h"
#include "game/data/GConfigDataTable.h"

namespace {

struct WaveRow
{
    int32_t id = 0;
    int32_t zombies = 0;
    float speed = 0;
    std::string name;
    int32_t reward = 0;
};

// The same rows with "//" comment lines skipped and two header lines.
struct NoteRow
{
    int32_t id = 0;
    std::string text;
};

} // namespace

template <> struct RecordLayout<WaveRow>
{
    using R = WaveRow;
    static constexpr std::string_view name = "WaveRow";
    // The key field is the one whose repeats are reported, and its name appears in the warning, as
    // in: id "1" is the key of two rows.
    static constexpr std::string_view key = "id";
    // The order of this list gives the column numbers in messages: speed is third, so a bad speed
    // is reported at column 3, and a row of two cells is missing from speed on.
    static constexpr auto columns =
        std::make_tuple(Column("id", &R::id), Column("zombies", &R::zombies), Column("speed", &R::speed),
                        Column("name", &R::name), Column("reward", &R::reward));
};

template <> struct RecordLayout<NoteRow>
{
    using R = NoteRow;
    static constexpr std::string_view name = "NoteRow";
    static constexpr std::string_view key = "text";
    static constexpr int headerLines = 2;
    static constexpr bool skipComments = true;
    static constexpr auto columns = std::make_tuple(Column("id", &R::id), Column("text", &R::text));
};

namespace {

// One class for many files, as the battle table is.
class WaveTable : public GConfigDataTable<WaveRow>
{
public:
    WaveTable() : GConfigDataTable("WaveTable") {}
    // Answers the first row with this id, or null when there is none; it needs the index that
    // OnDataLoaded builds.
    const WaveRow* Get(int id) const { return FindRecordByIndex("id", id); }

protected:
    void OnDataLoaded() override { RebuildIndexField("id"); }
};

class NoteTable : public GConfigDataTable<NoteRow>
{
public:
    NoteTable() : GConfigDataTable("NoteTable") {}
    const NoteRow* Get(std::string_view text) const { return FindRecordByIndex("text", text); }

protected:
    void OnDataLoaded() override { RebuildIndexField("text"); }
};

// Provider and source in one object: firstBundle hands out the object itself and the other places
// are null or empty, so files is all that the bundles offer.
class OneBundle : public engine::IResourceProvider, public IConfigBundleSource
{
public:
    std::map<std::string, std::string, std::less<>> files;
    // The lookup name has neither folder nor extension: Config/Map/Waves1 is asked for as Waves1.
    // The transparent comparator of the map lets a string_view be searched without making a
    // string.
    std::optional<std::string> Find(std::string_view fileName) override
    {
        auto it = files.find(fileName);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    engine::IResourceProvider* binaryController() override { return nullptr; }
    engine::IResourceProvider* firstBundle() override { return this; }
    std::vector<engine::IResourceProvider*> abBundles() override { return {}; }
    bool requestLoadFromBundles() override { return false; }
    engine::IResourceProvider* masterConfigs() override { return nullptr; }
};

// A content folder of its own, written by the test.
class TableErrors : public ::testing::Test
{
protected:
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    TableErrors()
        : folder_(std::filesystem::temp_directory_path() /
                  ("table_errors_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          root_(folder_)
    {
        // Write needs these folders first, because an ofstream creates a file but not its
        // directories.
        std::filesystem::create_directories(folder_ / "Config" / "Map");
    }
    ~TableErrors() override
    {
        // The overload with an error code does not throw on a failed removal, which would end the
        // program if it happened in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void Write(const std::string& path, const std::string& text)
    {
        // Binary mode keeps each line end as written, and the temporary stream is closed at the
        // end of the statement, so the file is complete before a load reads it.
        std::ofstream(folder_ / path, std::ios::binary) << text;
    }

    // Gives the error text of a load, or "loaded" if nothing was thrown, and checks on the way
    // that lastError holds the same text as the exception.
    template <class Table> static std::string ErrorOf(Table& table, std::string_view path)
    {
        try {
            table.LoadFromAssetPath(path);
        } catch (const ConfigDataError& error) {
            EXPECT_EQ(table.lastError(), error.what());
            return error.what();
        }
        return "loaded";
    }

    // Must stay declared before root_, which is initialised from it.
    std::filesystem::path folder_;
    engine::ScopedContentRoot root_;
};

// A plain array, so it has to be wrapped in std::string before a literal can be added with +.
const char kWaveHeader[] = "id\tzombies\tspeed\tname\treward\n";

} // namespace

TEST_F(TableErrors, MessagesNameTheFileAndTheLine)
{
    Write("Config/Map/Waves1.txt", std::string(kWaveHeader) + "1\t10\t1.5\tfirst\t5\n2\t12\n3\t9\t1\tthird\t7\n");
    Write("Config/Map/Waves2.txt", std::string(kWaveHeader) + "1\t10\t1.5\tfirst\t5\n2\t12\tfast\tsecond\t5\n");
    Write("Config/Map/Empty.txt", "");
    struct Case
    {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        // A short row is told as such, not as a bad value in the cells after it.
        {"Config/Map/Waves1",
         "WaveTable (content/Config/Map/Waves1.txt): line 3: row has 2 of 5 cells of WaveRow (missing from field "
         "speed on)"},
        {"Config/Map/Waves2",
         "WaveTable (content/Config/Map/Waves2.txt): line 3, column 3: cannot read \"fast\" as float for field speed "
         "of WaveRow"},
        {"Config/Map/Empty", "Content is null or empty: content/Config/Map/Empty.txt"},
        {"Config/Map/Waves3", "Asset data is invalid: Config/Map/Waves3 is in no bundle and not in the content"},
    };
    for (const Case& c : cases) {
        // A new table for each case, so the failed state cannot be left over from the case before.
        WaveTable table;
        EXPECT_EQ(ErrorOf(table, c.path), c.expected);
        EXPECT_TRUE(table.isFailed());
        EXPECT_FALSE(table.isLoaded());
    }

    // A file from a bundle is named by the bundle and its file name.
    OneBundle bundle;
    bundle.files["Waves1"] = std::string(kWaveHeader) + "1\t10\t1.5\tfirst\n";
    ScopedConfigBundles installed(bundle);
    WaveTable table;
    EXPECT_EQ(ErrorOf(table, "Config/Map/Waves1"),
              "WaveTable (Waves1 of bundle firstBundle): line 2: row has 4 of 5 cells of WaveRow (missing from field "
              "reward on)");
}

TEST_F(TableErrors, RepeatedKeysAreReportedWithBothRowsAndTheFirstIsUsed)
{
    // Both files together give the ids 1, 2, 1, 3, 2: id 1 repeats within one file, id 2 across
    // the two.
    Write("Config/Map/WavesA.txt", std::string(kWaveHeader) + "1\t10\t1\ta\t1\n2\t10\t1\tb\t2\n1\t10\t1\tc\t3\n");
    Write("Config/Map/WavesB.txt", std::string(kWaveHeader) + "3\t10\t1\td\t4\n2\t10\t1\te\t5\n");
    engine::ScopedLogCapture log;
    WaveTable table;
    table.BeginLoadAppend();
    table.LoadFromAssetPath("Config/Map/WavesA");
    table.LoadFromAssetPath("Config/Map/WavesB");
    table.EndLoadAppend();
    ASSERT_TRUE(table.isLoaded());
    // Repeated keys are only a warning; the load still succeeds.
    EXPECT_FALSE(table.isFailed());
    EXPECT_EQ(table.Get(1)->name, "a");
    EXPECT_EQ(table.Get(2)->name, "b");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines[0].text, "WaveTable: id \"1\" is the key of two rows, content/Config/Map/WavesA.txt line 2 and "
                                 "content/Config/Map/WavesA.txt line 4; the first of them is used");
    EXPECT_EQ(log.lines[1].text, "WaveTable: id \"2\" is the key of two rows, content/Config/Map/WavesA.txt line 3 and "
                                 "content/Config/Map/WavesB.txt line 3; the first of them is used");

    // Lines are counted with the header and comment lines, and text keys are shown escaped.
    log.lines.clear();
    NoteTable notes;
    notes.LoadFromString("id\ttext\nheader 2\n1\tbad\xff\n// note\n  // note\n2\tok\n3\tbad\xff\n");
    ASSERT_TRUE(notes.isLoaded());
    // The look-up takes the raw bytes; only the message shows them escaped.
    EXPECT_EQ(notes.Get("bad\xff")->id, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text,
              "NoteTable: text \"bad\\xff\" is the key of two rows, line 3 and line 7; the first of them is used");

    // A table without repeats says nothing.
    log.lines.clear();
    WaveTable clean;
    // Ids 3 and 2 are unique in this file; id 2 was a repeat only next to WavesA.
    clean.LoadFromAssetPath("Config/Map/WavesB");
    EXPECT_TRUE(clean.isLoaded());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TableErrors, RepeatsPastTheFirstTenAreCounted)
{
    std::string text = kWaveHeader;
    for (int i = 0; i < 14; ++i)
        text += "7\t1\t1\tx\t" + std::to_string(i) + "\n";
    engine::ScopedLogCapture log;
    WaveTable table;
    table.LoadFromString(text);
    EXPECT_EQ(table.Get(7)->reward, 0);
    ASSERT_EQ(log.lines.size(), 11u);
    EXPECT_EQ(log.lines[9].text,
              "WaveTable: id \"7\" is the key of two rows, line 2 and line 12; the first of them is used");
    EXPECT_EQ(log.lines[10].text, "WaveTable: 3 more rows repeat the id of an earlier row");
}

TEST(TableCells, BadBytesInAReportedCellAreEscaped)
{
    struct Case
    {
        std::string cell;
        std::string shown;
    };
    // With the three-byte character after it, the text is 81 bytes long before the y. A cut after
    // 79 or 80 bytes would split that character, so it is dropped whole.
    const std::string longText(78, 'x');
    const Case cases[] = {
        {"\xff", "\\xff"},
        {"a\x01\x7f", "a\\x01\\x7f"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},          // UTF-8 stays as it is
        {"\xc3(", "\\xc3("},                                 // a lead byte without its follower
        {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},                 // an overlong form
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                 // a UTF-16 surrogate
        {"say \"hi\"\\", "say \\\"hi\\\"\\\\"},              // quotes and backslashes
        {"\r\n", "\\x0d\\x0a"},                              // line ends cannot break the message
        {longText + "\xe2\x82\xac" + "y", longText + "..."}, // the cut leaves no half character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table_detail::PrintableText(c.cell), c.shown) << c.cell;
    }

    // In a message: a bad whole number with bytes that are no UTF-8.
    WaveTable table;
    try {
        // Only the two unprintable bytes are escaped in the message; the "[2J" after them is
        // ordinary text and stays.
        table.LoadFromString(std::string(kWaveHeader) + "1\t\xfe\x1b[2J\t1\tn\t1\n");
        FAIL() << "loaded";
    } catch (const ConfigDataError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "WaveTable: line 2, column 2: cannot read \"\\xfe\\x1b[2J\" as int for field zombies of WaveRow");
    }
}

TEST(TableCells, CommentLinesAreTheSameReadInOneOrManyPieces)
{
    std::string text = "id\ttext\nsecond header\n";
    std::vector<int> expected;
    int line = 2;
    for (int i = 0; i < 60000; ++i) {
        if (i % 997 == 0) {
            text += "// group " + std::to_string(i) + "\n";
            expected.push_back(++line);
        }
        text += std::to_string(i) + "\tnote " + std::to_string(i) + "\n";
        ++line;
    }
    // A piece that starts in the middle of the text must still number its lines from the top of
    // the whole text, and the comparison also requires the numbers in ascending order.
    for (std::size_t pieces : {1u, 3u, 8u}) {
        std::vector<NoteRow> rows;
        std::vector<int> comments;
        ParseTable<NoteRow>(text, "T", rows, pieces, &comments);
        EXPECT_EQ(rows.size(), 60000u) << pieces;
        EXPECT_EQ(comments, expected) << pieces;
    }
}
