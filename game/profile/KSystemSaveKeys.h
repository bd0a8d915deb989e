#pragma once

// The profile's key pass over the key-value store, shared by the save, the load and the reset.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class KeyValueStore;
}
class KSystem;
class UserData;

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
};

// Reads keys one by one; a key that does not read is logged, counted and leaves its field.
class ProfileKeyReader
{
public:
    explicit ProfileKeyReader(const engine::KeyValueStore& store);

    // Runs `read` when the store has the key; true when it ran without error.
    bool Read(std::string_view key, const std::function<void()>& read);
    void Int(std::string_view key, int32_t& field);
    void Bool(std::string_view key, bool& field);
    void Float(std::string_view key, float& field);
    void Text(std::string_view key, std::string& field);
    void IntText(std::string_view key, int32_t& field);
    void LongText(std::string_view key, int64_t& field);
    std::string String(std::string_view key) const;

    const engine::KeyValueStore& store;
    int failures = 0;
    std::vector<std::string> failedKeys;
};

// Every profile key in its place; the changes are pending in the store until it is saved.
void WriteProfileKeys(KSystem& system, ProfileKeyWriter& writer);
// Reads every profile key into the profile; the number of keys that did not read.
int ReadProfileKeys(KSystem& system);
// The AK47's first skin, owed to every player who had the first gun trial.
void RepairFirstTrialSkin(UserData& profile);
