#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a stored value is. The numbers are written to the settings file: never renumber them.
enum class KeyValueType
{
    Int = 0,
    Float = 1,
    String = 2,
    // Never written: a row the file holds that this version cannot read (a type it does not
    // know, a value out of range). Typed reads give the default, HasKey is false, and the row
    // stays in the file as it was until its key is written.
    Unreadable = -1,
};

// Why a store could not be opened or a save could not be written, for the player's message
// and the program's exit status.
enum class StoreFailure
{
    None = 0,
    NoSpace,        // the disk (or the process's file-size limit) is full
    NoPermission,   // the file or its folder may not be written by this user
    ReadOnlyFolder, // the folder is on a read-only file system
    Busy,           // another process holds the file locked
    NewerVersion,   // the file comes from a newer version of the game: it is never written
    Damaged,        // the file is not a readable settings store
    Other,
};

// A short English name of the cause ("no space", "no permission"...), for logs and messages.
const char* StoreFailureName(StoreFailure failure);

// How a save ended. `error` is the full text for the log (it names the file).
struct SaveResult
{
    bool ok = true;
    StoreFailure cause = StoreFailure::None;
    std::string error;
    // The number of the newest save this write held (see `SavesAsked`); 0 when it is not known.
    uint64_t save = 0;
};

// The player's stored settings: int (32-bit), float and text values by key.
//
// A typed read of a key that holds another type (or none) gives the caller's default, so a
// key that changed type between versions of the game reads as missing rather than as garbage.
// Changes are visible to reads at once; `Save` makes them durable. Stores are used from the
// main loop only.
class KeyValueStore
{
public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // The type of the value stored under `key`, nothing when there is none: a reader can tell
    // a key stored as another type (or unreadable) from a missing one.
    virtual std::optional<KeyValueType> TypeOf(std::string_view key) const = 0;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes every change made since the last successful save. False when the changes could
    // not be written; they stay pending, and `LastError` says why. A store that writes in the
    // background returns once it has taken the changes; the outcome comes from `PollSave`.
    virtual bool Save() = 0;
    virtual const std::string& LastError() const = 0;

    // The outcome of the newest save that ended since the last call, once; nothing when no save
    // ended. A store that writes in the background starts the saves asked for since the last
    // call here, so the game calls it once per frame: every save of a frame is one write.
    virtual std::optional<SaveResult> PollSave() { return std::nullopt; }
    // Starts what is asked for and blocks until every save asked for so far has ended; the
    // outcome of the last one. Quitting calls it.
    virtual SaveResult WaitForSaves() { return {}; }
    // Saves are numbered 1, 2, ... in the order they are asked for. `SavesAsked` is the number of
    // the newest; `SavesCommitted` is the newest whose changes, and every earlier save's, are on
    // disk. A step that must follow a save (finishing a paid transaction) keeps the number of its
    // save and waits until it is committed. A store that writes nothing treats every save as
    // committed.
    virtual uint64_t SavesAsked() const { return 0; }
    virtual uint64_t SavesCommitted() const { return SavesAsked(); }
    // The outcome of the newest write that ended, with the save it held (polled or not).
    virtual SaveResult LastSaveEnded() const { return SaveResult{true, StoreFailure::None, {}, SavesCommitted()}; }
    // True when the store is never written (its file comes from a newer version of the game);
    // `Save` then fails with StoreFailure::NewerVersion and the values live in memory only.
    virtual bool IsReadOnly() const { return false; }
    // Makes the next save that writes anything copy the file aside first (a dated name beside
    // it), once per store: for a game about to overwrite values it could not read. The save
    // fails, writing nothing, when the copy cannot be made. The copy's path, or nothing for a
    // store without a file.
    virtual std::optional<std::string> BackUpBeforeNextSave() { return std::nullopt; }

    // The store the game reads and writes. The program installs its own at start; before that
    // (and in tests that do not install one) it is an empty in-memory store.
    static KeyValueStore& Current();
    // Installs `store` (not owned; it must outlive its use). Null restores the built-in one.
    static void SetCurrent(KeyValueStore* store);
};

// Installs a store as the current one for the lifetime of the object (tests), then restores
// the previous one.
class ScopedKeyValueStoreOverride
{
public:
    explicit ScopedKeyValueStoreOverride(KeyValueStore& store);
    ~ScopedKeyValueStoreOverride();
    ScopedKeyValueStoreOverride(const ScopedKeyValueStoreOverride&) = delete;
    ScopedKeyValueStoreOverride& operator=(const ScopedKeyValueStoreOverride&) = delete;

private:
    KeyValueStore* previous_;
};

} // namespace engine
