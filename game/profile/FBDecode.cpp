#include "game/profile/FBDecode.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <cmath>
#include <limits>

#include "game/core/CDebug.h"
#include "game/profile/FBType.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Messages this small are searched from the front: faster than any index.
constexpr std::size_t LINEAR_LOOKUP = 8;

// Truncation toward zero, with the range checked first: a double outside the 64-bit range gives
// the nearest end of the range, and a NaN `nanValue` (a plain cast of either is undefined).
int64_t TruncToLong(double d, int64_t nanValue)
{
    if (std::isnan(d))
        return nanValue;
    if (d >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    if (d < -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

// A reply cut by a bad connection fails now and then; the caller reports it as an error result,
// so the reason only goes to the debug log.
void LogFailure(std::string_view why)
{
    CDebug::LogR(why);
}

// An unused slot of the key index.
constexpr uint32_t EMPTY_SLOT = 0xFFFFFFFFu;
// Keys below this many times the entry count are indexed by the key itself.
constexpr std::size_t DIRECT_SPAN = 4;

// Where a key's probe starts in a hash index of mask + 1 slots (Fibonacci hashing: the high
// bits of the product mix every bit of the key, and keys are mostly small and dense).
std::size_t HashSlot(int32_t key, std::size_t mask)
{
    const uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32) & mask;
}

// Entries to make room for before decoding `bytes` bytes, so that the map is allocated once.
// An entry takes at least two bytes (tag and key): a small message, such as one element of a
// profile collection (two entries in ten bytes or so), gets room for all it can hold. A larger
// one averages about ten bytes an entry in a profile (a couple of hundred entries); the guess is
// bounded, so that a long reply of a few big entries does not reserve for nothing.
std::size_t ReserveFor(std::size_t bytes)
{
    if (bytes <= 64)
        return bytes / 2 + 1;
    return std::min<std::size_t>(bytes / 8 + 1, 1024);
}

// A byte string: a count m, then m bytes. A count below 1 is null (here: empty). Data that ends
// inside the bytes gives the shorter string; the message is at its end then, so nothing after it
// is lost.
bool ReadBytesView(FBReader& reader, std::string_view& out, bool& isNull)
{
    int32_t m;
    if (!reader.readCount(m))
        return false;
    isNull = m < 1;
    if (isNull)
        return true;
    out = reader.take(std::min(static_cast<std::size_t>(m), reader.remaining()));
    return true;
}

} // namespace

FBDecode::FBDecode() = default;
FBDecode::FBDecode(std::pmr::memory_resource* arena) : nestedArena_(arena), map(arena) {}
FBDecode::~FBDecode() = default;
FBDecode::FBDecode(FBDecode&&) noexcept = default;

FBDecode& FBDecode::operator=(FBDecode&& other) noexcept
{
    if (this == &other)
        return *this;
    map.clear(); // its nested entries may live in the arena that is replaced next
    index.clear();
    arena_ = std::move(other.arena_);
    nestedArena_ = other.nestedArena_;
    map = std::move(other.map);
    index = std::move(other.index);
    direct = other.direct;
    hashed = other.hashed;
    ascending = other.ascending;
    inPlace = other.inPlace;
    error = other.error;
    return *this;
}

std::pmr::memory_resource* FBDecode::NestedArena(const FBReader& reader)
{
    if (!nestedArena_) {
        // A nested message of a few keys takes a couple of hundred bytes of entries from the
        // arena and comes in a few dozen bytes of data; the arena's blocks grow as it fills.
        arena_ = std::make_unique<std::pmr::monotonic_buffer_resource>(
            std::clamp<std::size_t>(reader.remaining() * 2, 1024, 16384));
        nestedArena_ = arena_.get();
    }
    return nestedArena_;
}

bool FBDecode::decode(std::span<const uint8_t> data)
{
    inPlace = false;
    FBReader reader(data);
    map.reserve(map.size() + ReserveFor(data.size()));
    return decodeTop(reader);
}

bool FBDecode::decode(const std::vector<uint8_t>* data)
{
    if (!data) {
        error = "No data";
        LogFailure(error);
        return false;
    }
    return decode(std::span<const uint8_t>(*data));
}

bool FBDecode::decode(FBReader& reader)
{
    inPlace = false;
    return decodeTop(reader);
}

bool FBDecode::decodeInPlace(std::span<const uint8_t> data)
{
    inPlace = true;
    FBReader reader(data);
    map.reserve(map.size() + ReserveFor(data.size()));
    return decodeTop(reader);
}

bool FBDecode::decodeTop(FBReader& reader)
{
    error = {};
    if (decodeEntries(reader))
        return true;
    error = reader.error.empty() ? std::string_view("Malformed message") : reader.error;
    LogFailure(error);
    return false;
}

void FBDecode::Clear()
{
    map.clear();
    if (arena_)
        arena_->release(); // the nested entries that lived there went with `map`
    index.clear();
    direct = false;
    hashed = false;
    ascending = true;
    inPlace = false;
    error = {};
}

bool FBDecode::decodeEntries(FBReader& reader)
{
    while (!reader.atEnd()) {
        const uint8_t tag = *reader.pos++;
        if (tag == FBType::FBTYPE_OBJECT_END)
            break;
        int32_t key;
        if (!reader.readVarInt(key))
            return false;
        if (tag > FBType::FBTYPE_ARRAY_OBJECT)
            return reader.fail("Unknown type tag");
        // The entries a profile is made of (flags, ints, elements read in place) are taken here;
        // readEntry has the rest.
        bool ok = true;
        switch (tag) {
        case FBType::FBTYPE_BOOLEAN_TRUE:
        case FBType::FBTYPE_BOOLEAN_FALSE:
            add<bool>(key, tag == FBType::FBTYPE_BOOLEAN_TRUE);
            break;
        case FBType::FBTYPE_UINT32:
        case FBType::FBTYPE_SINT32: {
            int32_t v;
            ok = reader.readVarInt(v);
            if (ok)
                add<int32_t>(key, tag == FBType::FBTYPE_UINT32 ? v : decodeZigZag32(static_cast<uint32_t>(v)));
            break;
        }
        case FBType::FBTYPE_BINARY:
            if (inPlace) {
                std::string_view view;
                bool isNull = false;
                ok = ReadBytesView(reader, view, isNull);
                if (ok && isNull)
                    add<std::monostate>(key);
                else if (ok)
                    add<ByteView>(key, reinterpret_cast<const uint8_t*>(view.data()), view.size());
                break;
            }
            [[fallthrough]];
        default:
            ok = readEntry(reader, tag, key);
        }
        if (!ok)
            return false;
        if (ascending && map.size() >= 2 && map[map.size() - 2].key >= key)
            ascending = false;
    }
    return finish(reader);
}

bool FBDecode::finish(FBReader& reader)
{
    index.clear();
    direct = false;
    hashed = false;
    if (ascending)
        return true; // strictly ascending keys cannot repeat
    const std::size_t n = map.size();
    if (n <= LINEAR_LOOKUP) {
        for (std::size_t i = 1; i < n; ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (map[i].key == map[j].key)
                    return reader.fail("Duplicate key");
        return true;
    }
    // A profile's keys are the numbers 1 to a few hundred: a table by key, a few times the size
    // of the message at most, is built and read without hashing or probing.
    int32_t lowest = map[0].key, highest = map[0].key;
    for (const Entry& e : map) {
        lowest = std::min(lowest, e.key);
        highest = std::max(highest, e.key);
    }
    if (lowest >= 0 && static_cast<std::size_t>(highest) < DIRECT_SPAN * n) {
        index.assign(static_cast<std::size_t>(highest) + 1, {0, EMPTY_SLOT});
        for (std::size_t i = 0; i < n; ++i) {
            std::pair<int32_t, uint32_t>& slot = index[static_cast<std::size_t>(map[i].key)];
            if (slot.second != EMPTY_SLOT) {
                index.clear();
                return reader.fail("Duplicate key");
            }
            slot = {map[i].key, static_cast<uint32_t>(i)};
        }
        direct = true;
        return true;
    }
    // A hash table at most half full: built in one pass, it finds a duplicate on the way, and
    // answers a look-up in a probe or two (a profile blob is read by a few hundred look-ups).
    std::size_t slots = 16;
    while (slots < 2 * n)
        slots <<= 1;
    index.assign(slots, {0, EMPTY_SLOT});
    const std::size_t mask = slots - 1;
    // Keys made to collide would make the table quadratic: past this many probes the sorted
    // index takes over, which costs n log n whatever the keys.
    std::size_t probesLeft = 8 * n;
    bool collided = false;
    for (std::size_t i = 0; i < n && !collided; ++i) {
        const int32_t key = map[i].key;
        for (std::size_t s = HashSlot(key, mask);; s = (s + 1) & mask) {
            std::pair<int32_t, uint32_t>& slot = index[s];
            if (slot.second == EMPTY_SLOT) {
                slot = {key, static_cast<uint32_t>(i)};
                break;
            }
            if (slot.first == key) {
                index.clear();
                return reader.fail("Duplicate key");
            }
            if (probesLeft-- == 0) {
                collided = true;
                break;
            }
        }
    }
    if (!collided) {
        hashed = true;
        return true;
    }
    index.clear();
    index.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        index.emplace_back(map[i].key, static_cast<uint32_t>(i));
    std::sort(index.begin(), index.end());
    for (std::size_t i = 1; i < n; ++i)
        if (index[i].first == index[i - 1].first) {
            index.clear();
            return reader.fail("Duplicate key");
        }
    return true;
}

namespace {

// An array count below 1 means null; one above the bytes left (each element needs at least
// `minBytes`) cannot be real and fails before anything is allocated for it.
enum class CountResult
{
    Null,
    Ok,
    Fail
};

CountResult ReadArrayCount(FBReader& reader, std::size_t minBytes, std::size_t& count)
{
    int32_t n;
    if (!reader.readCount(n))
        return CountResult::Fail;
    if (n < 1)
        return CountResult::Null;
    if (static_cast<std::size_t>(n) > reader.remaining() / minBytes) {
        reader.fail("Array count past the end of data");
        return CountResult::Fail;
    }
    count = static_cast<std::size_t>(n);
    return CountResult::Ok;
}

// A byte string copied out of the data.
bool ReadBytes(FBReader& reader, Bytes& out, bool& isNull)
{
    std::string_view bytes;
    if (!ReadBytesView(reader, bytes, isNull))
        return false;
    if (!isNull)
        out.assign(reinterpret_cast<const uint8_t*>(bytes.data()),
                   reinterpret_cast<const uint8_t*>(bytes.data()) + bytes.size());
    return true;
}

// Reads an array into `items`; `isNull` for a count below 1.
template <class T, class Read>
bool ReadArray(FBReader& reader, std::vector<T>& items, bool& isNull, std::size_t minBytes, Read read)
{
    std::size_t count = 0;
    switch (ReadArrayCount(reader, minBytes, count)) {
    case CountResult::Null:
        isNull = true;
        return true;
    case CountResult::Fail:
        return false;
    case CountResult::Ok:
        break;
    }
    isNull = false;
    // Sized at once and read in place (the count was checked against the bytes left); after a
    // failure the array is dropped with the decode.
    items.resize(count);
    if constexpr (requires { read.ReadAll(reader, items); }) {
        return read.ReadAll(reader, items);
    } else if constexpr (std::is_floating_point_v<T> && std::endian::native == std::endian::little) {
        // Fixed-width little-endian values: the bytes are the elements (count * size is there).
        std::memcpy(items.data(), reader.pos, count * sizeof(T));
        reader.pos += count * sizeof(T);
        (void)read;
        return true;
    } else {
        for (T& item : items) {
            if (!read(item))
                return false;
        }
        return true;
    }
}

// The elements of an int or long array: zigzag varints of at most `MaxBytes` bytes, read as
// FBReader::readVarBits reads them, in one loop that holds the position while a whole varint fits.
template <class T, class U, int MaxBytes> struct ZigZagVarints
{
    const char* malformed;

    static T Decode(U n) { return static_cast<T>((n >> 1) ^ (U{0} - (n & 1u))); }

    bool ReadAll(FBReader& reader, std::vector<T>& items) const
    {
        const uint8_t* p = reader.pos;
        T* out = items.data();
        T* const last = out + items.size();
        while (out != last && reader.end - p >= MaxBytes) {
            U result = 0;
            int i = 0;
            for (;; ++i) {
                const uint8_t b = p[i];
                result |= static_cast<U>(b & 0x7F) << (7 * i);
                if (!(b & 0x80))
                    break;
                if (i + 1 == MaxBytes) {
                    reader.pos = p + MaxBytes;
                    return reader.fail(malformed);
                }
            }
            p += i + 1;
            *out++ = Decode(result);
        }
        reader.pos = p;
        for (; out != last; ++out) { // the last few, near the end of the data
            U result;
            if (!reader.readVarBits<U, MaxBytes>(result, malformed))
                return false;
            *out = Decode(result);
        }
        return true;
    }
};

// Entries a nested message starts with room for: enough for most records.
constexpr std::size_t NESTED_RESERVE = 8;
// Elements an array of nested messages starts with room for at most, before it has seen them.
constexpr std::size_t OBJECT_ARRAY_RESERVE = 256;

} // namespace

template <class T, class Read> bool FBDecode::addArray(FBReader& reader, int32_t key, std::size_t minBytes, Read read)
{
    // Read straight into the entry (a failure ends the decode, which drops the entry too).
    add<std::vector<T>>(key);
    Value& value = map.back().value;
    bool isNull = false;
    if (!ReadArray(reader, *std::get_if<std::vector<T>>(&value), isNull, minBytes, read))
        return false;
    if (isNull)
        value.emplace<std::monostate>();
    return true;
}

bool FBDecode::readEntry(FBReader& reader, int tag, int32_t key)
{
    switch (tag) {
    case FBType::FBTYPE_BOOLEAN_TRUE:
        add<bool>(key, true);
        return true;
    case FBType::FBTYPE_BOOLEAN_FALSE:
        add<bool>(key, false);
        return true;
    case FBType::FBTYPE_UINT32: {
        int32_t v;
        if (!reader.readVarInt(v))
            return false;
        add<int32_t>(key, v);
        return true;
    }
    case FBType::FBTYPE_SINT32: {
        int32_t v;
        if (!reader.readVarInt(v))
            return false;
        add<int32_t>(key, decodeZigZag32(static_cast<uint32_t>(v)));
        return true;
    }
    case FBType::FBTYPE_UINT64: {
        int64_t v;
        if (!reader.readVarLong(v))
            return false;
        add<int64_t>(key, v);
        return true;
    }
    case FBType::FBTYPE_SINT64: {
        int64_t v;
        if (!reader.readVarLong(v))
            return false;
        add<int64_t>(key, decodeZigZag64(static_cast<uint64_t>(v)));
        return true;
    }
    case FBType::FBTYPE_FLOAT: {
        float v;
        if (!reader.readFloat(v))
            return false;
        add<float>(key, v);
        return true;
    }
    case FBType::FBTYPE_DOUBLE: {
        double v;
        if (!reader.readDouble(v))
            return false;
        add<double>(key, v);
        return true;
    }
    case FBType::FBTYPE_STRING_UTF8: {
        // Read straight into the entry: a failure ends the decode, which drops the entry too.
        add<std::string>(key);
        return reader.readStringUTF8(*std::get_if<std::string>(&map.back().value));
    }
    case FBType::FBTYPE_BINARY: {
        // Read in place, a byte string never comes here (decodeEntries keeps it as a view).
        Bytes v;
        bool isNull = false;
        if (!ReadBytes(reader, v, isNull))
            return false;
        if (isNull)
            add<std::monostate>(key);
        else
            add<Bytes>(key, std::move(v));
        return true;
    }
    case FBType::FBTYPE_ARRAY_SHORT:
        return addArray<int16_t>(reader, key, 1, [&](int16_t& out) {
            int32_t v;
            if (!reader.readVarInt(v))
                return false;
            // Each element keeps only its low 16 bits, as the server's shorts do.
            out = static_cast<int16_t>(decodeZigZag32(static_cast<uint32_t>(v)));
            return true;
        });
    case FBType::FBTYPE_ARRAY_INT:
        return addArray<int32_t>(reader, key, 1, ZigZagVarints<int32_t, uint32_t, 5>{"Malformed VarInt"});
    case FBType::FBTYPE_ARRAY_LONG:
        return addArray<int64_t>(reader, key, 1, ZigZagVarints<int64_t, uint64_t, 10>{"Malformed VarLong"});
    case FBType::FBTYPE_ARRAY_FLOAT:
        return addArray<float>(reader, key, 4, [&](float& out) { return reader.readFloat(out); });
    case FBType::FBTYPE_ARRAY_DOUBLE:
        return addArray<double>(reader, key, 8, [&](double& out) { return reader.readDouble(out); });
    case FBType::FBTYPE_ARRAY_STRING_UTF8:
        return addArray<std::string>(reader, key, 1, [&](std::string& out) { return reader.readStringUTF8(out); });
    case FBType::FBTYPE_ARRAY_BINARY:
        return addArray<Bytes>(reader, key, 1, [&](Bytes& out) {
            bool isNull = false;
            return ReadBytes(reader, out, isNull);
        });
    case FBType::FBTYPE_OBJECT_START: {
        if (reader.depth >= FBReader::MAX_DEPTH)
            return reader.fail("Messages nested too deeply");
        auto nested = std::make_unique<FBDecode>(NestedArena(reader));
        nested->inPlace = inPlace;
        nested->map.reserve(NESTED_RESERVE);
        ++reader.depth;
        const bool ok = nested->decodeEntries(reader);
        --reader.depth;
        if (!ok)
            return false;
        add<std::unique_ptr<FBDecode>>(key, std::move(nested));
        return true;
    }
    case FBType::FBTYPE_ARRAY_OBJECT: {
        std::size_t count = 0;
        switch (ReadArrayCount(reader, 1, count)) {
        case CountResult::Null:
            add<std::monostate>(key);
            return true;
        case CountResult::Fail:
            return false;
        case CountResult::Ok:
            break;
        }
        if (reader.depth >= FBReader::MAX_DEPTH)
            return reader.fail("Messages nested too deeply");
        // Reserved only up to a bound: an element may end with the data and take no bytes, so
        // the count alone says little. Every element but the last needs at least its end byte.
        std::pmr::memory_resource* arena = NestedArena(reader);
        std::vector<FBDecode> items;
        items.reserve(std::min(count, OBJECT_ARRAY_RESERVE));
        ++reader.depth;
        bool ok = true;
        for (std::size_t i = 0; ok && i < count; ++i) {
            if (count - i - 1 > reader.remaining()) {
                ok = reader.fail("Array count past the end of data");
                break;
            }
            // The elements of one array are records of one kind: each is given the room the
            // one before it took.
            const std::size_t room = items.empty() ? NESTED_RESERVE : items.back().map.size();
            FBDecode& item = items.emplace_back(arena);
            item.inPlace = inPlace;
            item.map.reserve(room);
            ok = item.decodeEntries(reader);
        }
        --reader.depth;
        if (!ok)
            return false;
        add<std::vector<FBDecode>>(key, std::move(items));
        return true;
    }
    default:
        return reader.fail("Unknown type tag");
    }
}

const FBDecode::Entry* FBDecode::findEntry(int key) const
{
    const std::size_t n = map.size();
    if (n <= LINEAR_LOOKUP || (!ascending && index.empty())) {
        for (const Entry& e : map)
            if (e.key == key)
                return &e;
        return nullptr;
    }
    if (ascending) {
        auto it = std::lower_bound(map.begin(), map.end(), key, [](const Entry& e, int k) { return e.key < k; });
        return it != map.end() && it->key == key ? &*it : nullptr;
    }
    if (direct) {
        if (key < 0 || static_cast<std::size_t>(key) >= index.size())
            return nullptr;
        const uint32_t at = index[static_cast<std::size_t>(key)].second;
        return at == EMPTY_SLOT ? nullptr : &map[at];
    }
    if (hashed) {
        const std::size_t mask = index.size() - 1;
        for (std::size_t s = HashSlot(key, mask);; s = (s + 1) & mask) {
            const std::pair<int32_t, uint32_t>& slot = index[s];
            if (slot.second == EMPTY_SLOT)
                return nullptr;
            if (slot.first == key)
                return &map[slot.second];
        }
    }
    auto it = std::lower_bound(index.begin(), index.end(), key,
                               [](const std::pair<int32_t, uint32_t>& e, int k) { return e.first < k; });
    return it != index.end() && it->first == key ? &map[it->second] : nullptr;
}

const FBDecode::Value* FBDecode::find(int key) const
{
    const Entry* e = findEntry(key);
    return e ? &e->value : nullptr;
}

bool FBDecode::getBoolean(int key, bool defaultValue) const
{
    const bool* v = get<bool>(key);
    return v ? *v : defaultValue;
}

int32_t FBDecode::getInt(int key, int32_t defaultValue) const
{
    const int32_t* v = get<int32_t>(key);
    return v ? *v : defaultValue;
}

int64_t FBDecode::getLong(int key) const
{
    const Value* v = find(key);
    if (!v)
        return -1;
    if (const auto* l = std::get_if<int64_t>(v))
        return *l;
    if (const auto* i = std::get_if<int32_t>(v))
        return *i;
    if (const auto* d = std::get_if<double>(v))
        return TruncToLong(*d, -1);
    return -1;
}

int64_t FBDecode::getUnixTime(int key) const
{
    const Value* v = find(key);
    if (!v)
        return -1;
    if (const auto* l = std::get_if<int64_t>(v)) {
        if (*l == 0)
            return 0;
        // A relative time near the top of the range would pass it: keep the largest time instead.
        if (*l > std::numeric_limits<int64_t>::max() - FBType::FBTYPE_SHIFT_TIME)
            return std::numeric_limits<int64_t>::max();
        return *l + FBType::FBTYPE_SHIFT_TIME;
    }
    if (const auto* d = std::get_if<double>(v)) {
        if (*d == 0)
            return 0;
        return TruncToLong(*d + static_cast<double>(FBType::FBTYPE_SHIFT_TIME), -1);
    }
    return -1;
}

float FBDecode::getFloat(int key) const
{
    const float* v = get<float>(key);
    return v ? *v : -1.0f;
}

double FBDecode::getDouble(int key) const
{
    const double* v = get<double>(key);
    return v ? *v : -1.0;
}

std::string FBDecode::getString(int key, std::string_view defaultValue) const
{
    const std::string* v = get<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

const std::vector<uint8_t>* FBDecode::getBinary(int key) const
{
    const Bytes* v = get<Bytes>(key);
    return v && !v->empty() ? v : nullptr;
}

FBDecode::ByteView FBDecode::BinaryView(const Value* value)
{
    if (!value)
        return {};
    if (const ByteView* view = std::get_if<ByteView>(value))
        return *view;
    if (const Bytes* bytes = std::get_if<Bytes>(value))
        return *bytes;
    return {};
}

FBDecode::ByteView FBDecode::getBinaryView(int key) const
{
    return BinaryView(find(key));
}

const FBDecode* FBDecode::getFBDecode(int key) const
{
    const auto* v = get<std::unique_ptr<FBDecode>>(key);
    return v ? v->get() : nullptr;
}

const std::vector<FBDecode>* FBDecode::getArrayFBDecode(int key) const
{
    return get<std::vector<FBDecode>>(key);
}
const std::vector<int16_t>* FBDecode::getArrayShort(int key) const
{
    return get<std::vector<int16_t>>(key);
}
const std::vector<int32_t>* FBDecode::getArrayInt(int key) const
{
    return get<std::vector<int32_t>>(key);
}
const std::vector<float>* FBDecode::getArrayFloat(int key) const
{
    return get<std::vector<float>>(key);
}
const std::vector<double>* FBDecode::getArrayDouble(int key) const
{
    return get<std::vector<double>>(key);
}
const std::vector<std::string>* FBDecode::getArrayString(int key) const
{
    return get<std::vector<std::string>>(key);
}
const std::vector<std::vector<uint8_t>>* FBDecode::getArrayBinary(int key) const
{
    return get<std::vector<Bytes>>(key);
}

std::optional<std::vector<int64_t>> FBDecode::getArrayLong(int key) const
{
    const Value* v = find(key);
    if (!v)
        return std::nullopt;
    if (const auto* longs = std::get_if<std::vector<int64_t>>(v))
        return *longs;
    if (const auto* doubles = std::get_if<std::vector<double>>(v)) {
        std::vector<int64_t> out;
        out.reserve(doubles->size());
        for (double d : *doubles)
            out.push_back(TruncToLong(d, 0));
        return out;
    }
    return std::nullopt;
}
