#pragma once

// The generic data table: the records of one record class, read from one or more table files,
// with value indices for look-ups by field.
//
//     class ConfigWeapon : public GConfigDataTable<ItemConfig>
//     {
//     public:
//         ConfigWeapon() : GConfigDataTable("ConfigWeapon") {}
//         const ItemConfig* GetItemById(int id) const { return FindRecordByIndex("id", id); }
//         std::span<const ItemConfig* const> GetItemsByKind(int kind) const { return FindRecordsByIndex("kind", kind);
//         }
//     protected:
//         void OnDataLoaded() override
//         {
//             for (ItemConfig& item : records)      // compute ignored fields here
//                 item.pos = ...;
//             RebuildIndexField("id");               // key type = the field's type
//             RebuildIndexField("kind");
//         }
//     };
//
// Life cycle: a single load (LoadFromString / LoadFromAsset / LoadFromAssetPath) of a loaded
// table replaces its records; BeginLoadAppend, several loads, EndLoadAppend fills one table from
// several files and runs OnDataLoaded once at the end. A failed load adds no records of its own,
// leaves the table not loaded and marks it failed (isFailed, lastError).
//
// Messages name the file a failure is in: its path under content/, or the bundle and file name
// it came from ("ConfigBattle (content/Config/Map/ConfigBattle.txt): line 4, column 2: ...");
// texts given to LoadFromString / LoadFromAsset are named by the table alone. Many files share
// one table class (the battle rows of every battle kind are ConfigBattle), so the class alone
// does not tell where to look.
//
// Keys: a layout that names its key column (RecordLayout::key) has its repeated keys reported
// as warnings, with the file and line of both rows, when the table builds that column's index;
// look-ups answer the first of them. The check costs one comparison when no key repeats.
//
// Indices: RebuildIndexField builds the index of one field (a column, or a field listed under
// `ignored` in the layout, or any field given by member pointer). An empty table has no index.
// Whenever records change (a load adds some, Clear) every index is dropped, so no look-up ever
// answers from records that are gone; OnDataLoaded builds them again. A look-up on a field
// without an index answers nothing. Keys: whole numbers and texts; a whole-number key is
// compared by value whatever its C++ type (`FindRecordByIndex("ID", 3)` works on a uint8_t
// field), a key of the wrong kind (text for a number field) answers nothing and is logged.
//
// Records and the lists handed out by look-ups belong to the table and are shared read-only;
// they stay valid until the table is cleared, reloaded or destroyed.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/CDebug.h"
#include "game/data/IConfigDataTable.h"
#include "game/data/RecordLayout.h"
#include "game/data/TableReader.h"

namespace table_detail {

struct TextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The readable name of a dynamic type (the default name of a table).
std::string DemangledName(const char* mangled);

// Where a table's text came from. Only a message needs its name (FileLabel), so a load keeps
// the path alone and the content lookup is not repeated unless something is reported.
struct TableFile
{
    std::string assetPath; // empty for a text handed over
    std::string bundle;    // the bundle that held it, or empty for the content
};

// Finds the text of a table file: the downloaded bundles first, then the content; nothing
// when no one holds it. `file` says where it was found.
std::optional<std::string> FindTableText(std::string_view assetPath, TableFile& file);

// "content/Config/Map/ConfigBattle.txt", "ConfigBattle of bundle firstBundle", or empty for a
// text handed over. Looks the file up again: for messages only.
std::string FileLabel(const TableFile& file);

// A failure of the reader, its message naming the file after the table ("ConfigBattle
// (content/Config/Map/ConfigBattle.txt): line 4, ..."); the reader's messages start with the
// table name alone.
ConfigDataError NameFileIn(const ConfigDataError& error, std::string_view table, const TableFile& file);

// A record's place for messages.
struct RowPlace
{
    std::string file;
    int line = 0;
};

// Logs one repeated key: the table, the key column and value, and the places of both rows.
void ReportRepeatedKey(std::string_view table, std::string_view field, std::string_view key, const RowPlace& first,
                       const RowPlace& again);
void ReportMoreRepeatedKeys(std::string_view table, std::string_view field, std::size_t more);

template <class T> inline constexpr bool kIsIntegerKey = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T> inline constexpr bool kIsTextKey = std::is_convertible_v<const T&, std::string_view>;

} // namespace table_detail

// One value index of a table: for each key, the first record holding it and, when the key occurs
// more than once, all of them in table order.
template <class R> class IndexField
{
public:
    struct Entry
    {
        const R* first = nullptr;
        std::vector<const R*> all; // empty while the key is unique

        std::span<const R* const> Records() const
        {
            if (all.empty())
                return std::span<const R* const>(&first, 1);
            return std::span<const R* const>(all);
        }
    };

    virtual ~IndexField() = default;
    virtual bool IsTextKey() const = 0;
    // The entry of a whole-number key, or nullptr (also when the key is outside the field's range).
    virtual const Entry* FindInteger(int64_t key) const = 0;
    virtual const Entry* FindText(std::string_view key) const = 0;
    virtual std::size_t KeyCount() const = 0;
};

template <class R, class K> class TypedIndexField final : public IndexField<R>
{
public:
    using Entry = typename IndexField<R>::Entry;

    void Add(const K& key, const R* record)
    {
        auto [it, inserted] = map_.try_emplace(key);
        Entry& entry = it->second;
        if (inserted) {
            entry.first = record;
        } else {
            if (entry.all.empty())
                entry.all.push_back(entry.first);
            entry.all.push_back(record);
        }
    }

    bool IsTextKey() const override { return std::is_same_v<K, std::string>; }

    const Entry* FindInteger(int64_t key) const override
    {
        if constexpr (table_detail::kIsIntegerKey<K>) {
            if constexpr (std::is_unsigned_v<K>) {
                if (key < 0 || static_cast<uint64_t>(key) > static_cast<uint64_t>(std::numeric_limits<K>::max()))
                    return nullptr;
            } else {
                if (key < static_cast<int64_t>(std::numeric_limits<K>::min()) ||
                    key > static_cast<int64_t>(std::numeric_limits<K>::max()))
                    return nullptr;
            }
            auto it = map_.find(static_cast<K>(key));
            return it == map_.end() ? nullptr : &it->second;
        } else {
            (void)key;
            return nullptr;
        }
    }

    const Entry* FindText(std::string_view key) const override
    {
        if constexpr (std::is_same_v<K, std::string>) {
            auto it = map_.find(key);
            return it == map_.end() ? nullptr : &it->second;
        } else {
            (void)key;
            return nullptr;
        }
    }

    std::size_t KeyCount() const override { return map_.size(); }

private:
    using Map = std::conditional_t<std::is_same_v<K, std::string>,
                                   std::unordered_map<std::string, Entry, table_detail::TextHash, std::equal_to<>>,
                                   std::unordered_map<K, Entry>>;
    Map map_;
};

template <class R> class GConfigDataTable : public IConfigDataTable
{
public:
    using Record = R;
    using Index = IndexField<R>;

    GConfigDataTable() = default;
    explicit GConfigDataTable(std::string tableName) : name(std::move(tableName)) {}
    GConfigDataTable(const GConfigDataTable&) = delete;
    GConfigDataTable& operator=(const GConfigDataTable&) = delete;
    ~GConfigDataTable() override = default;

    std::string GetName() const override
    {
        if (name.empty())
            name = table_detail::DemangledName(typeid(*this).name());
        return name;
    }

    void BeginLoadAppend() override { isAppendLoading_ = true; }

    void EndLoadAppend() override
    {
        if (!isAppendLoading_)
            return;
        isAppendLoading_ = false;
        isLoaded_ = true;
        RunOnDataLoaded();
    }

    void LoadFromString(std::string_view content) override { Load(content, {}); }

    void LoadFromAsset(const std::optional<std::string>& asset) override
    {
        if (!asset)
            Fail("Asset data is invalid");
        Load(*asset, {});
    }

    void LoadFromAssetPath(std::string_view assetPath) override
    {
        if (assetPath.empty())
            Fail("Asset path is null or empty");
        table_detail::TableFile file;
        const std::optional<std::string> text = table_detail::FindTableText(assetPath, file);
        if (!text)
            Fail("Asset data is invalid: " + table_detail::PrintableText(assetPath) +
                 " is in no bundle and not in the content");
        Load(*text, std::move(file));
    }

    // Removes every record and index; the table is no longer loaded and no longer failed.
    void Clear() override
    {
        records.clear();
        files_.clear();
        DropIndices();
        isLoaded_ = false;
        failed_ = false;
        lastError_.clear();
    }

    bool isLoaded() const override { return isLoaded_; }
    bool isAppendLoading() const override { return isAppendLoading_; }
    bool isFailed() const override { return failed_; }
    const std::string& lastError() const override { return lastError_; }
    int count() const override { return static_cast<int>(records.size()); }

    const std::vector<R>& Records() const { return records; }
    // The record at a position in file order, or nullptr outside the table.
    const R* GetRecordAt(int position) const
    {
        return position >= 0 && position < count() ? &records[static_cast<std::size_t>(position)] : nullptr;
    }
    auto begin() const { return records.cbegin(); }
    auto end() const { return records.cend(); }

    bool IsFieldIndexed(std::string_view fieldName) const { return indices.find(fieldName) != indices.end(); }

    // The index of a field, or nullptr.
    const Index* GetIndex(std::string_view indexName) const
    {
        auto it = indices.find(indexName);
        return it == indices.end() ? nullptr : it->second.get();
    }

    // The first record (in file order) whose indexed field holds `value`, or nullptr.
    template <class K> const R* FindRecordByIndex(std::string_view indexName, const K& value) const
    {
        return FindRecordByIndex(GetIndex(indexName), value, indexName);
    }
    template <class K>
    const R* FindRecordByIndex(const Index* index, const K& value, std::string_view indexName = {}) const
    {
        const typename Index::Entry* entry = FindEntry(index, value, indexName);
        return entry ? entry->first : nullptr;
    }

    // Every record whose indexed field holds `value`, in file order; empty when there is none.
    template <class K> std::span<const R* const> FindRecordsByIndex(std::string_view indexName, const K& value) const
    {
        return FindRecordsByIndex(GetIndex(indexName), value, indexName);
    }
    template <class K>
    std::span<const R* const> FindRecordsByIndex(const Index* index, const K& value,
                                                 std::string_view indexName = {}) const
    {
        const typename Index::Entry* entry = FindEntry(index, value, indexName);
        return entry ? entry->Records() : std::span<const R* const>();
    }

protected:
    // Called after a complete load (single load, or EndLoadAppend). Compute ignored fields and
    // build indices here. A ConfigDataError raised here fails the load.
    virtual void OnDataLoaded() {}

    // Builds (or replaces) the index of the field called `fieldName`: a column of the layout or
    // a field of its `ignored` list. Raises "Field [name] not found" for any other name.
    void RebuildIndexField(std::string_view fieldName);

    // Builds (or replaces) an index named `indexName` over any field of the record.
    template <class T> void RebuildIndexField(std::string_view indexName, T R::*member)
    {
        if (records.empty())
            return; // an empty table has no indices
        if constexpr (table_detail::kIsIntegerKey<T> || std::is_same_v<T, std::string>) {
            auto index = std::make_unique<TypedIndexField<R, T>>();
            for (const R& record : records)
                index->Add(record.*member, &record);
            auto it = indices.find(indexName);
            // Every record in the index under a key of its own, unless some key repeats.
            if constexpr (!table_detail::KeyName<R>().empty()) {
                if (index->KeyCount() != records.size() && indexName == table_detail::KeyName<R>())
                    ReportRepeatedKeys(member);
            }
            if (it != indices.end())
                it->second = std::move(index);
            else
                indices.emplace(std::string(indexName), std::move(index));
        } else {
            (void)member;
            Fail("Field [" + std::string(indexName) + "] cannot be indexed");
        }
    }

    [[noreturn]] void Fail(const std::string& message)
    {
        failed_ = true;
        lastError_ = message;
        throw ConfigDataError(message);
    }

    std::vector<R> records;
    std::unordered_map<std::string, std::unique_ptr<Index>, table_detail::TextHash, std::equal_to<>> indices;
    mutable std::string name;

private:
    // One file (or handed-over text) whose records are in the table, from `firstRecord` on.
    struct LoadedFile
    {
        table_detail::TableFile file;
        std::size_t firstRecord = 0;
        std::vector<int> commentLines; // "//" lines skipped, for layouts that skip them
    };

    void Load(std::string_view content, table_detail::TableFile file);

    // The file and line a record was read from.
    table_detail::RowPlace PlaceOf(std::size_t position) const
    {
        auto file = files_.end();
        for (auto it = files_.begin(); it != files_.end() && it->firstRecord <= position; ++it)
            file = it;
        if (file == files_.end())
            return {};
        int line = table_detail::HeaderLines<R>() + 1 + static_cast<int>(position - file->firstRecord);
        for (int comment : file->commentLines) {
            if (comment > line)
                break;
            ++line;
        }
        return {table_detail::FileLabel(file->file), line};
    }

    // The slow path of a key column whose index holds fewer keys than records.
    template <class T> void ReportRepeatedKeys(T R::*member) const
    {
        constexpr std::size_t kShown = 10;
        std::unordered_map<T, std::size_t> first;
        std::size_t repeats = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto [it, inserted] = first.try_emplace(records[i].*member, i);
            if (inserted || repeats++ >= kShown)
                continue;
            std::string key;
            if constexpr (std::is_same_v<T, std::string>)
                key = it->first;
            else
                key = std::to_string(it->first);
            table_detail::ReportRepeatedKey(GetName(), table_detail::KeyName<R>(), key, PlaceOf(it->second),
                                            PlaceOf(i));
        }
        if (repeats > kShown)
            table_detail::ReportMoreRepeatedKeys(GetName(), table_detail::KeyName<R>(), repeats - kShown);
    }

    template <class K>
    const typename Index::Entry* FindEntry(const Index* index, const K& value, std::string_view indexName) const
    {
        static_assert(table_detail::kIsIntegerKey<K> || table_detail::kIsTextKey<K>,
                      "index keys are whole numbers or texts");
        if (!index) {
            CDebug::Log(indexName, "Index not found 1: ");
            return nullptr;
        }
        if constexpr (table_detail::kIsIntegerKey<K>) {
            if (index->IsTextKey()) {
                ReportMismatch(indexName);
                return nullptr;
            }
            if constexpr (std::is_unsigned_v<K> && sizeof(K) == sizeof(int64_t)) {
                if (value > static_cast<K>(std::numeric_limits<int64_t>::max()))
                    return nullptr;
            }
            return index->FindInteger(static_cast<int64_t>(value));
        } else {
            if (!index->IsTextKey()) {
                ReportMismatch(indexName);
                return nullptr;
            }
            return index->FindText(std::string_view(value));
        }
    }

    void ReportMismatch(std::string_view indexName) const
    {
        engine::Log::Error("{}: Index type and search key mismatch ({})", GetName(), indexName);
    }

    void DropIndices() { indices.clear(); }

    void RunOnDataLoaded()
    {
        try {
            OnDataLoaded();
        } catch (const ConfigDataError& error) {
            isLoaded_ = false;
            failed_ = true;
            lastError_ = error.what();
            throw;
        }
    }

    std::vector<LoadedFile> files_;
    bool isLoaded_ = false;
    bool isAppendLoading_ = false;
    bool failed_ = false;
    std::string lastError_;
};

// Defined outside the class so that a table's `extern template` keeps them out of every source
// but the table's own: they instantiate the reader and the indices of every column.
template <class R> void GConfigDataTable<R>::RebuildIndexField(std::string_view fieldName)
{
    bool found = false;
    auto tryField = [&](const auto& field) {
        if (!found && field.name == fieldName) {
            found = true;
            RebuildIndexField(fieldName, field.member);
        }
    };
    std::apply([&](const auto&... field) { (tryField(field), ...); }, RecordLayout<R>::columns);
    if constexpr (requires { RecordLayout<R>::ignored; })
        std::apply([&](const auto&... field) { (tryField(field), ...); }, RecordLayout<R>::ignored);
    if (!found)
        Fail("Field [" + std::string(fieldName) + "] not found");
}

template <class R> void GConfigDataTable<R>::Load(std::string_view content, table_detail::TableFile file)
{
    if (content.empty())
        Fail(file.assetPath.empty() ? std::string("Content is null or empty")
                                    : "Content is null or empty: " + table_detail::FileLabel(file));
    if (!isAppendLoading_ && isLoaded_)
        Clear();
    LoadedFile loaded{std::move(file), records.size(), {}};
    const std::string tableName = GetName();
    try {
        ParseTable<R>(content, tableName, records, 0, table_detail::SkipComments<R>() ? &loaded.commentLines : nullptr);
    } catch (const ConfigDataError& error) {
        failed_ = true;
        if (loaded.file.assetPath.empty()) {
            lastError_ = error.what();
            throw;
        }
        ConfigDataError named = table_detail::NameFileIn(error, tableName, loaded.file);
        lastError_ = named.what();
        throw named;
    }
    if (records.size() != loaded.firstRecord)
        files_.push_back(std::move(loaded));
    // The new records are in no index yet (and a grown list may have moved the old ones).
    DropIndices();
    if (!isAppendLoading_) {
        isLoaded_ = true;
        RunOnDataLoaded();
    }
}
