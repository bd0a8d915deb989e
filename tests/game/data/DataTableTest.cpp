/*
 * Runs GConfigDataTable through a small derived table whose OnDataLoaded fills a computed field
 * and builds the indices. Fixture texts reach the table as a string or by asset path, and the
 * tests then look records up by field name and key. They pin down when a table counts as loaded or
 * failed, what a look-up answers when nothing matches, and how single loads replace the contents
 * while append loads gather them until EndLoadAppend. The fixture class holds the content root
 * that these files are read from.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/GConfigDataTable.h"
#include "SourcePaths.h"

namespace {

struct KeyedRow
{
    // The eight bits matter to the out-of-range look-ups: a plain cast would turn 257 into 1, a
    // key that exists, and -1 into 255.
    uint8_t key = 0;
    int32_t value = 0;
    std::string label; // computed: not a column
};

} // namespace

// A specialization must be declared in a namespace that encloses its template, so the unnamed
// namespace is closed before it and reopened after it.
template <> struct RecordLayout<KeyedRow>
{
    static constexpr std::string_view name = "KeyedRow";
    static constexpr auto columns = std::make_tuple(Column("key", &KeyedRow::key), Column("value", &KeyedRow::value));
    // Naming label here lets RebuildIndexField find it although the file has no such column.
    static constexpr auto ignored = std::make_tuple(Field("label", &KeyedRow::label));
};

namespace {

class KeyedTable : public GConfigDataTable<KeyedRow>
{
public:
    int loadedCalls = 0;
    bool indexLabel = true;

protected:
    void OnDataLoaded() override
    {
        ++loadedCalls;
        // The labels must be written before the label index is built, since that index is made
        // from their contents: value 4 becomes the key "v4".
        for (KeyedRow& row : records)
            row.label = "v" + std::to_string(row.value);
        RebuildIndexField("key");
        if (indexLabel)
            RebuildIndexField("label");
    }
};

// A fixture that cannot be read becomes an empty text, which LoadFromString rejects with an
// exception, so a missing file cannot pass for an empty table.
std::string Fixture(const std::string& name)
{
    return engine::Resources::Load("format/" + name, engine::Resources::kTextEndings).value_or("");
}

class DataTable : public ::testing::Test
{
protected:
    engine::ScopedContentRoot root{SP_FIXTURES_DIR "/data"};
};

} // namespace

TEST_F(DataTable, DuplicateKeysSingleAndListLookUps)
{
    KeyedTable table;
    table.LoadFromString(Fixture("duplicates")); // keys 1,1,2,1 with values 2,3,4,5
    ASSERT_TRUE(table.isLoaded());
    // KeyedTable hands no name to its base, so the name comes from the class itself, with its
    // namespace.
    EXPECT_EQ(table.GetName(), "(anonymous namespace)::KeyedTable");

    const KeyedRow* first = table.FindRecordByIndex("key", 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value, 2);

    // The list keeps file order: rows 1, 2 and 4 hold key 1, and the single look-up above answers
    // with the first of them.
    auto all = table.FindRecordsByIndex("key", 1);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->value, 2);
    EXPECT_EQ(all[1]->value, 3);
    EXPECT_EQ(all[2]->value, 5);

    auto single = table.FindRecordsByIndex("key", 2);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0]->value, 4);

    EXPECT_TRUE(table.FindRecordsByIndex("key", 9).empty());
    EXPECT_EQ(table.FindRecordByIndex("key", 9), nullptr);
    // A whole-number key outside the field's range is simply absent.
    EXPECT_EQ(table.FindRecordByIndex("key", 257), nullptr);
    EXPECT_EQ(table.FindRecordByIndex("key", -1), nullptr);

    // The index object itself serves look-ups too; ignored fields can be indexed.
    const auto* labels = table.GetIndex("label");
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(table.FindRecordByIndex(labels, std::string("v4"))->key, 2);
    EXPECT_EQ(table.FindRecordByIndex("label", "v5")->value, 5);
}

TEST_F(DataTable, LookUpsWithoutIndexOrWithTheWrongKeyAnswerNothing)
{
    KeyedTable table;
    table.LoadFromString(Fixture("header_only"));
    EXPECT_TRUE(table.isLoaded());
    EXPECT_TRUE(table.isEmpty());
    EXPECT_FALSE(table.IsFieldIndexed("key")); // an empty table has no index
    EXPECT_EQ(table.FindRecordByIndex("key", 1), nullptr);
    EXPECT_TRUE(table.FindRecordsByIndex("key", 1).empty());

    table.LoadFromString(Fixture("duplicates"));
    EXPECT_EQ(table.FindRecordByIndex("nosuch", 1), nullptr);
    // Capturing starts after the unknown field was tried, so the message can only come from the
    // two calls below: text for a numeric field, then a number for a text field.
    engine::ScopedLogCapture log;
    EXPECT_EQ(table.FindRecordByIndex("key", "1"), nullptr);
    EXPECT_EQ(table.FindRecordByIndex("label", 4), nullptr);
    EXPECT_TRUE(log.Contains("Index type and search key mismatch"));
}

TEST_F(DataTable, IndexOfAnUnknownFieldFailsTheLoad)
{
    struct BadIndexTable : GConfigDataTable<KeyedRow>
    {
        BadIndexTable() : GConfigDataTable("BadIndex") {}
        void OnDataLoaded() override { RebuildIndexField("Key"); } // names are case-sensitive
    } table;
    try {
        // The exception thrown inside OnDataLoaded leaves through this call, and the table ends up
        // failed even though its rows could be read.
        table.LoadFromString(Fixture("duplicates"));
        FAIL() << "the load should fail";
    } catch (const ConfigDataError& error) {
        EXPECT_STREQ(error.what(), "Field [Key] not found");
    }
    EXPECT_FALSE(table.isLoaded());
    EXPECT_TRUE(table.isFailed());
}

TEST_F(DataTable, ClearDropsIndicesSoAnEmptyReloadAnswersNothing)
{
    KeyedTable table;
    table.LoadFromString(Fixture("duplicates"));
    ASSERT_NE(table.FindRecordByIndex("key", 2), nullptr);

    table.Clear();
    EXPECT_FALSE(table.isLoaded());
    EXPECT_FALSE(table.IsFieldIndexed("key"));
    EXPECT_EQ(table.FindRecordByIndex("key", 2), nullptr);

    table.LoadFromString(Fixture("header_only"));
    EXPECT_TRUE(table.isLoaded());
    EXPECT_EQ(table.FindRecordByIndex("key", 2), nullptr);
    EXPECT_TRUE(table.FindRecordsByIndex("key", 1).empty());

    // A second single load of a loaded table replaces its records and indices as well.
    table.LoadFromString(Fixture("duplicates"));
    table.LoadFromString(Fixture("header_only"));
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.FindRecordByIndex("key", 2), nullptr);
}

TEST_F(DataTable, AppendLoadsFillOneTableAndRunOnDataLoadedOnce)
{
    KeyedTable table;
    // From here on, each load only adds rows; the indices and the loaded state wait for
    // EndLoadAppend.
    table.BeginLoadAppend();
    table.LoadFromAssetPath("format/duplicates");
    table.LoadFromAssetPath("format/append_second");
    EXPECT_FALSE(table.isLoaded());
    EXPECT_EQ(table.loadedCalls, 0);
    EXPECT_EQ(table.FindRecordByIndex("key", 1), nullptr); // no index before the end
    table.EndLoadAppend();
    EXPECT_TRUE(table.isLoaded());
    EXPECT_FALSE(table.isAppendLoading());
    EXPECT_EQ(table.loadedCalls, 1);
    // Four rows of duplicates and one of append_second, in the order of loading.
    ASSERT_EQ(table.count(), 5);
    EXPECT_EQ(table.Records().back().value, 20);
    EXPECT_EQ(table.FindRecordByIndex("key", 10)->value, 20);

    // EndLoadAppend without BeginLoadAppend changes nothing.
    table.EndLoadAppend();
    EXPECT_EQ(table.loadedCalls, 1);
    EXPECT_EQ(table.count(), 5);
}

TEST_F(DataTable, AFailedAppendKeepsEarlierFilesAndAddsNothingOfItsOwn)
{
    KeyedTable table;
    table.BeginLoadAppend();
    table.LoadFromAssetPath("format/duplicates");
    EXPECT_THROW(table.LoadFromAssetPath("format/bad_cell"), ConfigDataError);
    EXPECT_EQ(table.count(), 4);
    EXPECT_TRUE(table.isFailed());
    EXPECT_NE(table.lastError().find("line 3, column 2"), std::string::npos);
    EXPECT_FALSE(table.isLoaded());
}

TEST_F(DataTable, LoadErrorsOfTheFrameworkCarryTheirMessages)
{
    KeyedTable table;
    // Turns a load into its error text. The same table serves all the calls, so a failed load does
    // not block the next attempt.
    auto message = [&](auto&& load) -> std::string {
        try {
            load();
        } catch (const ConfigDataError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([&] { table.LoadFromString(""); }), "Content is null or empty");
    EXPECT_EQ(message([&] { table.LoadFromAsset(std::nullopt); }), "Asset data is invalid");
    EXPECT_EQ(message([&] { table.LoadFromAssetPath(""); }), "Asset path is null or empty");
    EXPECT_EQ(message([&] { table.LoadFromAssetPath("format/no_such_file"); }),
              "Asset data is invalid: format/no_such_file is in no bundle and not in the content");
    EXPECT_TRUE(table.isFailed());
}
