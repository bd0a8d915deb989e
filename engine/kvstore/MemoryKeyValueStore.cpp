/*
 * Keeps typed settings in an ordered map and holds the pointer that decides which store the game
 * uses. Typed reads go through `Find` and fall back to the caller's default, while the setters
 * meet in `Put`, which reports real changes through `OnChanged` so that a derived store knows what
 * to write. `Current` reads `g_current`, which `SetCurrent` and the scoped override change without
 * taking ownership.
 */
#include "engine/kvstore/MemoryKeyValueStore.h"

#include <bit>

namespace engine {

namespace {

MemoryKeyValueStore& BuiltInStore()
{
    // Built on the first call, so `Current` has a store to return however early it is asked.
    static MemoryKeyValueStore store;
    return store;
}

// Null means the built-in store.
KeyValueStore* g_current = nullptr;

// Floats compare by their bits: a NaN equals itself, and -0 differs from 0.
bool SameValue(const MemoryKeyValueStore::Value& a, const MemoryKeyValueStore::Value& b)
{
    // Must come first: `std::get<float>(b)` below throws when `b` holds another type.
    if (a.index() != b.index())
        return false;
    if (const float* real = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*real) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

} // namespace

const char* StoreFailureName(StoreFailure failure)
{
    switch (failure) {
    case StoreFailure::None:
        return "none";
    case StoreFailure::NoSpace:
        return "no space";
    case StoreFailure::NoPermission:
        return "no permission";
    case StoreFailure::ReadOnlyFolder:
        return "read-only folder";
    case StoreFailure::Busy:
        return "locked by another program";
    case StoreFailure::NewerVersion:
        return "newer version";
    case StoreFailure::Damaged:
        return "damaged";
    case StoreFailure::Other:
        break;
    }
    return "other";
}

KeyValueStore& KeyValueStore::Current()
{
    return g_current ? *g_current : BuiltInStore();
}

void KeyValueStore::SetCurrent(KeyValueStore* store)
{
    g_current = store;
}

// Saves the raw pointer rather than `Current()`, so a null goes back as null. Nested overrides
// must end in reverse order, or an outer store comes back too late.
ScopedKeyValueStoreOverride::ScopedKeyValueStoreOverride(KeyValueStore& store) : previous_(g_current)
{
    g_current = &store;
}

ScopedKeyValueStoreOverride::~ScopedKeyValueStoreOverride()
{
    g_current = previous_;
}

const MemoryKeyValueStore::Value* MemoryKeyValueStore::Find(std::string_view key) const
{
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const
{
    return Find(key) != nullptr;
}

std::optional<KeyValueType> MemoryKeyValueStore::TypeOf(std::string_view key) const
{
    const Value* value = Find(key);
    if (!value)
        return std::nullopt;
    // Relies on the order of the variant's alternatives matching the enum: a float has index 1,
    // which is `KeyValueType::Float`.
    return static_cast<KeyValueType>(value->index());
}

int32_t MemoryKeyValueStore::GetInt(std::string_view key, int32_t defaultValue) const
{
    const Value* value = Find(key);
    const int32_t* stored = value ? std::get_if<int32_t>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float MemoryKeyValueStore::GetFloat(std::string_view key, float defaultValue) const
{
    const Value* value = Find(key);
    // No conversion between types: a key holding the int 3 gives `defaultValue` here, not 3.0.
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const Value* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

void MemoryKeyValueStore::Put(std::string_view key, Value value)
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // The game writes its whole profile at every save: a value set again to what it holds
        // is no change, so a save writes only what really changed.
        if (SameValue(it->second, value))
            return;
        it->second = std::move(value);
    }
    // Runs once the map holds the new value, so an override can already read it.
    OnChanged(key);
}

void MemoryKeyValueStore::SetInt(std::string_view key, int32_t value)
{
    Put(key, value);
}

void MemoryKeyValueStore::SetFloat(std::string_view key, float value)
{
    Put(key, value);
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value)
{
    Put(key, std::string(value));
}

void MemoryKeyValueStore::DeleteKey(std::string_view key)
{
    auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    OnChanged(key);
}

void MemoryKeyValueStore::DeleteAll()
{
    values_.clear();
    // Reported even when the map was empty, since a derived store may have rows in its file that
    // were never loaded here.
    OnDeletedAll();
}

bool MemoryKeyValueStore::Save()
{
    // `SavesAsked` returns this count and the inherited `SavesCommitted` repeats it, so after the
    // third call both give 3.
    ++saveCount_;
    lastError_.clear();
    return true;
}

} // namespace engine
