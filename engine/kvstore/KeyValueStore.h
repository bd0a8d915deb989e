#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What a stored value is. The numbers are written to the settings file: never renumber them.
enum class KeyValueType
{
    Int = 0,
    Float = 1,
    String = 2,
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
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes every change made since the last successful save. False when the changes could
    // not be written; they stay pending, and `LastError` says why.
    virtual bool Save() = 0;
    virtual const std::string& LastError() const = 0;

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
