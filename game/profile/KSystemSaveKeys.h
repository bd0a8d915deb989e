#pragma once

// The profile's key pass over the key-value store, shared by the save, the load and the reset.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kvstore/MemoryKeyValueStore.h"

class KSystem;
class UserData;

// The profile keys whose stored values did not read at the last load, with what the writer gave
// each right after that load (nothing: it wrote none). While the writer would write that same
// value, the game has not changed the field: the save leaves the stored row as it is, so a value
// this version cannot read is never replaced by a default.
using KeptProfileKeys = std::map<std::string, std::optional<engine::MemoryKeyValueStore::Value>, std::less<>>;

struct ProfileSaveState
{
    KeptProfileKeys kept;
    // The store file was asked to be copied aside before the first save that overwrites a kept key.
    bool backedUp = false;
    // A failed save was told to the player in this run.
    bool saveFailureTold = false;
    // What the start-up load has to tell the player. The load runs while the start-up scene is
    // still being built, before its screens exist: the box waits for the central object's first
    // frame (ShowProfileLoadNotice).
    enum class LoadNotice
    {
        None,
        SomeKeysUnread, // play goes on with defaults for them
        Failed,         // the box's OK ends the game
    };
    LoadNotice loadNotice = LoadNotice::None;
};

// Shows, once, the box the start-up load left to tell; nothing when it left none.
void ShowProfileLoadNotice(KSystem& system);

// Writes the profile's keys in their forms; when given a list, notes the name of every profile
// key written (not the keys of the current event or special offer, which a reset keeps).
class ProfileKeyWriter
{
public:
    explicit ProfileKeyWriter(engine::KeyValueStore& store, std::vector<std::string>* written = nullptr);

    void Int(std::string_view key, int32_t value);
    void Bool(std::string_view key, bool value);
    void Float(std::string_view key, float value);
    void Text(std::string_view key, std::string_view value);
    void IntText(std::string_view key, int32_t value);
    void LongText(std::string_view key, int64_t value);
    void Note(std::string_view key);

    engine::KeyValueStore& store;
    std::vector<std::string>* written;
    bool eventPart = false;
    // When set, keys kept as stored are written only when their value differs from the one they
    // were kept with; those are listed in `overwritten`.
    const KeptProfileKeys* kept = nullptr;
    std::vector<std::string> overwritten;

private:
    // True when `key` is kept and `value` is what it was kept with: nothing is written.
    bool Keep(std::string_view key, const engine::MemoryKeyValueStore::Value& value);
};

// Reads keys one by one; a key that does not read (stored as another type, text that is not a
// number, a collection in a form the reader does not parse, a row the store cannot read) is
// logged, counted and leaves its field.
class ProfileKeyReader
{
public:
    explicit ProfileKeyReader(const engine::KeyValueStore& store);

    // Runs `read` when the store holds the key; true when it ran without error.
    bool Read(std::string_view key, const std::function<void()>& read);
    void Int(std::string_view key, int32_t& field);
    void Bool(std::string_view key, bool& field);
    void Float(std::string_view key, float& field);
    void Text(std::string_view key, std::string& field);
    void IntText(std::string_view key, int32_t& field);
    void LongText(std::string_view key, int64_t& field);
    // The stored text or int of `key`; throws (inside `Read`) when it holds another type.
    std::string String(std::string_view key) const;
    int32_t IntOf(std::string_view key) const;

    const engine::KeyValueStore& store;
    int failures = 0;
    std::vector<std::string> failedKeys;
};

// Every profile key in its place; the changes are pending in the store until it is saved.
void WriteProfileKeys(KSystem& system, ProfileKeyWriter& writer);
// Reads every profile key into the profile; the number of keys that did not read, and their
// names in `unread` when given (also those of the event and mini-event keys).
int ReadProfileKeys(KSystem& system, std::vector<std::string>* unread = nullptr);
// What the writer gives each of `keys` now, for keys kept as stored (see KeptProfileKeys).
KeptProfileKeys WrittenNow(KSystem& system, const std::vector<std::string>& keys);
// The AK47's first skin, owed to every player who had the first gun trial.
void RepairFirstTrialSkin(UserData& profile);
