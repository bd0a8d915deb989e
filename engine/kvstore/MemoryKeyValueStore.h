#pragma once

#include "engine/kvstore/KeyValueStore.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

// A store that lives in memory only: for tests, and the base of the stores that write to disk.
// `Save` always succeeds and only counts how often it was asked for.
class MemoryKeyValueStore : public KeyValueStore
{
public:
    using Value = std::variant<int32_t, float, std::string>;

    bool HasKey(std::string_view key) const override;
    std::optional<KeyValueType> TypeOf(std::string_view key) const override;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool Save() override;
    const std::string& LastError() const override { return lastError_; }
    uint64_t SavesAsked() const override { return static_cast<uint64_t>(saveCount_); }

    int saveCount() const { return saveCount_; }
    std::size_t size() const { return values_.size(); }
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

protected:
    // Called after every change to `key`, so a store that writes to disk can remember what to
    // write. Setting the value a key holds is no change; DeleteAll reports through
    // OnDeletedAll instead.
    virtual void OnChanged(std::string_view key) { (void)key; }
    virtual void OnDeletedAll() {}

    // Replaces a value without reporting a change (loading what is already saved).
    void Load(std::string key, Value value) { values_.insert_or_assign(std::move(key), std::move(value)); }
    const Value* Find(std::string_view key) const;

    std::string lastError_;

private:
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    int saveCount_ = 0;
};

} // namespace engine
