// The profile blob: the whole profile as one tagged binary message, the server copy.
#include <algorithm>
#include <exception>
#include <span>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "game/profile/EventStatics.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/FBReader.h"
#include "game/profile/FBType.h"
#include "game/profile/KSystemSaveKeys.h"
#include "game/profile/KXKeys.h"
#include "game/profile/ProfileBlobLinks.h"
#include "game/profile/ProfileText.h"
#include "game/profile/UserData.h"
#include "game/profile/UserDataFields.h"
#include "game/server/ServerConfigManager.h"

namespace {

using K = KXKeys;
using Bytes = std::vector<uint8_t>;
using L = LazyEventController;
using ProfileFields::UserDataRun;
using ProfileFields::UserDataRunToEnd;

// ---- writing -------------------------------------------------------------------------------

// A collection: its count, then one nested message per element from `firstKey`, which
// `fill(en, element)` writes in place. More elements than fit below the next collection's keys
// would collide with it: those are left out.
template <class Range, class Fill>
void PutCollection(FBEncode& en, int32_t countKey, int32_t firstKey, const Range& items, const char* name, Fill fill)
{
    // Taken once, before the walk, because the count entry is written ahead of the elements it
    // announces.
    std::size_t count = std::ranges::size(items);
    const auto max = static_cast<std::size_t>(K::kMaxCollectionElements);
    if (count > max) {
        engine::Log::Error("profile blob: {} has {} elements, only {} are sent", name, count, max);
        count = max;
    }
    // This is the count after capping, so it matches the messages that follow. EachElement treats
    // an announced element that is missing as damage, so the full size here would make a capped
    // collection fail on reading.
    en.addInt(countKey, static_cast<int32_t>(count));
    int32_t key = firstKey;
    for (const auto& item : items) {
        // The test runs before the decrement: with a count of 2 and five items it sees 2, then 1,
        // then 0 and stops, having written two. When nothing was cut, the range runs out first and
        // this break is not reached.
        if (count-- == 0)
            break;
        // Consecutive keys are part of the format: element i sits at firstKey + i, which is how
        // EachElement looks for it. The mark ties endBinary to the message opened here, so
        // whatever `fill` opens inside has to be closed before it returns.
        const std::size_t mark = en.beginBinary(key++);
        fill(en, item);
        en.endBinary(mark);
    }
}

// An absent collection is written as an empty one.
template <class T> const T& OrEmpty(const std::optional<T>& value)
{
    // One shared empty value per type, static because the function returns a reference that must
    // stay valid after the call. The collection itself is not copied in either case.
    static const T empty;
    return value ? *value : empty;
}

// A map of ints to ints, longs or flags, one pair an element.
void PutIntPairs(FBEncode& en, int32_t countKey, const auto& map, const char* name)
{
    // The elements start right after the count: for a count key N and three pairs, the count is at
    // N and the pairs are at N + 1, N + 2 and N + 3. intMap and longMap in ReadBlob rely on the
    // same spacing.
    PutCollection(en, countKey, countKey + 1, map, name, [](FBEncode& e, const auto& pair) {
        // Keys 0 and 1 belong to the nested message, so they cannot clash with the profile's own
        // keys or with those of the neighbouring pairs.
        e.addInt(0, static_cast<int32_t>(pair.first));
        using V = std::decay_t<decltype(pair.second)>;
        // The mapped type picks the entry's kind, and the kind has to suit the getter on the
        // reading side: getLong for the time maps, getBoolean for the flag maps, getInt for the
        // rest. An int entry could not hold a 64-bit time.
        if constexpr (std::is_same_v<V, int64_t>)
            e.addLong(1, pair.second);
        else if constexpr (std::is_same_v<V, bool>)
            e.addBoolean(1, pair.second);
        else
            e.addInt(1, pair.second);
    });
}

// Serves both the daily and the event quests. The lambda takes each element as a DailyQuestData
// reference, so for an EventQuestData only the ten members of that base are written.
void PutTasks(FBEncode& en, int32_t countKey, const auto& tasks, const char* name)
{
    PutCollection(en, countKey, countKey + 1, tasks, name, [](FBEncode& e, const DailyQuestData& q) {
        // The position in this array is the entry's key, from questType at 0 to status at 9, and
        // `task` in ReadBlob reads by the same numbers. Reordering the array would put values
        // under the wrong fields when an already stored blob is read.
        const int32_t fields[] = {q.questType,  q.descriptionId, q.objectId,   q.counterObjective, q.curCounter,
                                  q.oldCounter, q.rewardMoney,   q.rewardGold, q.difficulty,       q.status};
        for (int i = 0; i < 10; ++i)
            e.addInt(i, fields[i]);
    });
}

// Each family is an element holding its offers as a collection of their own, inside a byte string.
void PutRecommend(FBEncode& en, int32_t countKey, int32_t innerCountKey, const ProfileText::RecommendInfo& map,
                  const char* name)
{
    // An outer element has the family under key 0 and the byte string under key 1. The lambda may
    // capture by reference because PutCollection calls it before returning.
    PutCollection(en, countKey, countKey + 1, map, name, [&](FBEncode& e, const auto& family) {
        e.addInt(0, family.first);
        // The byte string is a message with a key space of its own, so the inner count key need
        // not stay clear of the keys 0 and 1 around it.
        const std::size_t inner = e.beginBinary(1);
        // The offers start two keys after their count, not one as in the other collections.
        // OffersWhole and ReadBlob use the same + 2; changing it on one side alone would make the
        // first offer look missing and the blob damaged.
        PutCollection(e, innerCountKey, innerCountKey + 2, family.second, name, [](FBEncode& m, const auto& offer) {
            m.addInt(0, offer.first);
            m.addArrayInt(1, offer.second);
        });
        // Closed before PutCollection closes the family's own message, so that the two nested
        // messages end in the reverse order of their opening.
        e.endBinary(inner);
    });
}

// A code keeps its keys inside their band only between 0 and `max`.
bool CodeInBand(int32_t code, int32_t max, const char* what)
{
    // Both ends are included: with a `max` of 999, the codes 0 and 999 pass while -1 and 1000 are
    // logged and refused. Writer and reader ask the same question, so entries left out on one side
    // are not looked for on the other.
    if (code >= 0 && code <= max)
        return true;
    engine::Log::Error("profile blob: {} code {} is outside its key band; left out", what, code);
    return false;
}

// The current event's entries stay clear of int overflow.
bool EventCodeInBand()
{
    // The limit is solved for the code: when it passes, root + code × maxFieldToSave +
    // maxFieldToSave is still at most INT32_MAX. The subtraction is done on the limit, so that the
    // check itself does not overflow.
    return CodeInBand(EventStatics::currentEventCodeNumer,
                      (INT32_MAX - L::KX_USERDATA_KEY_EVENT_ROOT_V2 - L::maxFieldToSave) / L::maxFieldToSave, "event");
}

// The writing half of LoadDataLazyEvent: the field numbers, the choice by form and the boss
// condition have to be the same in both. A field added here without its line there would be sent
// but not restored.
void WriteEventPart(const UserData& u, FBEncode& en)
{
    if (!EventCodeInBand())
        return;
    // The form decides which fields go out beyond the common ones. A form other than 1, 2 or 4
    // sends just the tokens, the three flags and, where they apply, the boss entries and the
    // suffix.
    const int32_t form = EventStatics::Form;
    const auto key = [](int32_t n) { return L::CodeNumber(n); };
    // Tokens are field 20 in form 4 and field 1 in the others. The entry is written whatever the
    // form because NeedReadFromOldDataVersion looks for this very key to tell which numbering a
    // blob uses.
    en.addInt(key(form == 4 ? 20 : 1), u.lazyEventTokens);
    en.addBoolean(key(4), u.isLazyEventPaidUser);
    en.addBoolean(key(5), u.hadGetLoginReward);
    en.addBoolean(key(14), u.havex2Token);
    if (form == 1) {
        en.addInt(key(2), u.SilverBoxOpened);
        en.addInt(key(3), u.GoldenBoxOpened);
        en.addArrayInt(key(6), u.skinPackListPurchased);
    } else if (form == 2) {
        en.addArrayInt(key(10), u.claimRankRewardEvent2);
    } else if (form == 4) {
        en.addInt(key(16), u.battlePassTier);
        en.addArrayInt(key(17), u.claimFreePass);
        en.addArrayInt(key(18), u.claimBattlePass);
        en.addInt(key(2), u.SilverBoxOpened);
        en.addInt(key(3), u.GoldenBoxOpened);
        en.addArrayInt(key(19), u.goldenSkinClaimInEvent);
    }
    // The boss challenge is switched on its own and can accompany any form, so its fields 11 to 13
    // are not used by the form branches above.
    if (EventStatics::EVENT_BOSS_CHALLENGE) {
        en.addInt(key(11), u.lazyEventFrankensteinScore);
        en.addArrayInt(key(12), u.claimRewardFrankensteinEvent);
        en.addInt(key(13), u.frankensteinBattelId);
    }
    // An empty suffix needs no entry, since the reader takes an absent one as an empty text.
    if (!u.lazyEventCDNSuffix.empty())
        en.addString(key(15), u.lazyEventCDNSuffix);
}

// ---- reading -------------------------------------------------------------------------------

// Calls `each` with every element of a collection. False when the blob is damaged: an element
// missing or not a whole message. The count is bounded by the entries the blob holds. One reader
// takes every element in turn, so that its entries are allocated once per collection.
// What `quick(bytes)` made of an element's bytes: taken, found no whole message, or left to `each`.
enum class Quick
{
    kLeft,
    kTaken,
    kDamaged
};

// Returns at the first damaged element, by which time `each` or `quick` has already seen the ones
// before it. A caller that writes into live data as it goes therefore needs the collection checked
// beforehand, as BlobWhole does for ReadBlob.
template <class QuickFn, class Each>
bool EachElement(const FBDecode& de, int32_t countKey, int32_t firstKey, QuickFn&& quick, Each&& each)
{
    // An absent count reads as 0, so a collection the blob lacks is an empty one and not damage. A
    // negative count is treated the same way.
    int32_t count = de.getInt(countKey, 0);
    if (count <= 0)
        return true;
    // Keeps a damaged count from driving a huge loop, yet does not let a short collection pass.
    // With 50 entries in the message and a count of 1000, the loop is limited to 50 elements; the
    // count entry takes one of the 50, so at least one element key is missing and the result is
    // false.
    count = static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(count), de.size()));
    FBDecode element;
    // The elements follow one another in the message as the writer puts them: each is looked for
    // right after the one before first.
    const FBDecode::Entry* const end = de.entries().data() + de.entries().size();
    // Null until the first element is found, which sends that one through findEntry. Afterwards it
    // points at the element just handled.
    const FBDecode::Entry* at = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t key = firstKey + i;
        // The end is tested before at[1] is read, so the last entry is not stepped over. Elements
        // stored in another order are still found, only through the slower lookup by key.
        at = at && at + 1 != end && at[1].key == key ? at + 1 : de.findEntry(key);
        if (!at)
            return false;
        const FBDecode::Value* value = &at->value;
        // A byte string may be held as a view or as an owned vector, and both count. `quick` is
        // offered only real byte strings, so it need not deal with an entry of another kind.
        const bool isBytes =
            std::holds_alternative<FBDecode::ByteView>(*value) || std::holds_alternative<Bytes>(*value);
        const FBDecode::ByteView bytes = FBDecode::BinaryView(value);
        if (isBytes) {
            // The hook gets the first look. An element it takes does not reach `each`, so a caller
            // that passes a storing hook must store the same thing in both.
            const Quick taken = quick(bytes);
            if (taken == Quick::kDamaged)
                return false;
            if (taken == Quick::kTaken)
                continue;
        }
        // Needed because an empty byte string skips the decode below: without the clear, `each`
        // would see the entries of the previous element.
        element.Clear();
        // An empty byte string is accepted as a message with no entries, so `each` then reads its
        // defaults, such as -1 for a missing int.
        if (!bytes.empty() && !element.decodeInPlace(bytes))
            return false;
        // The decoder is used again for the next element, so `each` must copy what it wants to
        // keep and hold no pointer into it.
        each(std::as_const(element));
    }
    return true;
}

// For callers with no shortcut of their own: the hook leaves each element alone, so all of them go
// through the decoder to `each`.
template <class Each> bool EachElement(const FBDecode& de, int32_t countKey, int32_t firstKey, Each&& each)
{
    return EachElement(
        de, countKey, firstKey, [](std::span<const uint8_t>) { return Quick::kLeft; }, each);
}

// The element of a map of ints as the writer lays it out: an int under key 0, then an int or a
// long under key 1, and nothing else. Read here with the decoder's own varint reads, it gives what
// FBDecode would; any other layout is left to FBDecode.
struct Pair
{
    int32_t key = 0;
    int64_t value = 0;
    // Kept apart from the value because the two map kinds differ on it: a long map takes either
    // width, while an int map stores -1 for an entry written as a long.
    bool isLong = false;
};

// False is not a verdict of damage; it only means that this shortcut does not apply, and `out` may
// then be partly filled. Callers ignore `out` in that case and hand the same bytes to the full
// decoder.
bool ReadPair(std::span<const uint8_t> bytes, Pair& out)
{
    FBReader r(bytes);
    uint8_t tag = 0;
    int32_t key = 0;
    int32_t v32 = 0;
    // The conditions do the reading, left to right: tag, entry key, value. Their order is the byte
    // order of an entry, so they cannot be rearranged.
    if (!r.readByte(tag) || (tag != FBType::FBTYPE_UINT32 && tag != FBType::FBTYPE_SINT32) || !r.readVarInt(key) ||
        key != 0 || !r.readVarInt(v32))
        return false;
    // A signed entry is zigzag coded: a raw 3 stands for -2 and a raw 4 for 2. The unsigned tag
    // means that the raw number is the value itself.
    out.key = tag == FBType::FBTYPE_UINT32 ? v32 : FBDecode::decodeZigZag32(static_cast<uint32_t>(v32));
    if (!r.readByte(tag) || !r.readVarInt(key) || key != 1)
        return false;
    if (tag == FBType::FBTYPE_UINT32 || tag == FBType::FBTYPE_SINT32) {
        if (!r.readVarInt(v32))
            return false;
        // An int is widened to 64 bits here, which lets longMap use the value whichever width it
        // was stored in.
        out.value = tag == FBType::FBTYPE_UINT32 ? v32 : FBDecode::decodeZigZag32(static_cast<uint32_t>(v32));
        out.isLong = false;
    } else if (tag == FBType::FBTYPE_UINT64 || tag == FBType::FBTYPE_SINT64) {
        int64_t v64 = 0;
        if (!r.readVarLong(v64))
            return false;
        out.value = tag == FBType::FBTYPE_UINT64 ? v64 : FBDecode::decodeZigZag64(static_cast<uint64_t>(v64));
        out.isLong = true;
    } else {
        return false;
    }
    // Bytes left over mean a third entry or an end byte. The pair may still be valid, but it is up
    // to the decoder to say so.
    return r.atEnd();
}

// A null from getArrayInt becomes an empty list, so a caller that assigns the result replaces its
// old list even when the blob has none. The copy is needed because the array belongs to the
// decoder.
std::vector<int32_t> IntList(const FBDecode& de, int32_t key)
{
    const std::vector<int32_t>* values = de.getArrayInt(key);
    return values ? *values : std::vector<int32_t>{};
}

std::vector<std::string> TextList(const FBDecode& de, int32_t key)
{
    const std::vector<std::string>* values = de.getArrayString(key);
    return values ? *values : std::vector<std::string>{};
}

// Refills a map from a collection in place. A read mostly finds the keys it replaces, and in the
// map's own order (the writer walks the map in order): while it does, each value is overwritten
// where it stands, with no node freed or allocated and the tree left as it is. From the first key
// out of step on, the entries not read again are taken out and their nodes reused for the keys
// that follow. Until `Finish` (or the end of the refill) the map may still hold entries the read
// has not reached: nothing may look at it before.
template <class Map> class Refill
{
public:
    // Starts at the map's first entry, the one expected to be read first. The map must outlive
    // this object, and nothing else should insert or erase in it meanwhile, since `next` points
    // into it.
    explicit Refill(Map& map) : target(map), next(map.begin()) {}
    // Lets intMap and longMap go without an explicit Finish: their Refill ends with the call and
    // the stale entries go with it.
    ~Refill() { Finish(); }
    // A copy would hold the same map and position, and its destructor would erase entries a second
    // time through an iterator that may no longer be valid.
    Refill(const Refill&) = delete;
    Refill& operator=(const Refill&) = delete;

    // The value under `key`, to be assigned: a reused node holds a stale one.
    typename Map::mapped_type& operator[](const typename Map::key_type& key)
    {
        // Example: the map holds 1, 2, 5 and the read brings 1, 3, 5. Key 1 is overwritten in
        // place; 3 does not match 2, so the nodes of 2 and 5 are taken out; 3 then uses the node
        // of 5, and 5 the node of 2. The map ends as 1, 3, 5 with no allocation for a node.
        if (inStep) {
            if (next != target.end() && next->first == key)
                return (next++)->second;
            inStep = false;
            // The iterator moves on before its node leaves the tree; advancing it after the
            // extraction would start from a node that is no longer in the map.
            while (next != target.end())
                spare.push_back(target.extract(next++));
        }
        // More keys were read than the map had nodes left, so an ordinary entry is created, with a
        // value-initialised value.
        if (spare.empty())
            return target[key];
        auto node = std::move(spare.back());
        spare.pop_back();
        // A map key can be changed only while its node is outside the tree. The end is passed as a
        // hint because keys normally arrive in ascending order; another order still lands in the
        // right place, only with a longer search.
        node.key() = key;
        // A key read twice keeps its first node; the other one is freed with `node`.
        return target.insert(target.end(), std::move(node))->second;
    }

    // Drops the entries the read did not reach.
    void Finish()
    {
        // Still in step means that the keys read were exactly the first ones of the map, so all
        // from `next` on are stale. With no element read, `next` is still the first entry and the
        // whole map is emptied.
        if (inStep) {
            target.erase(next, target.end());
            inStep = false;
        }
        // Frees the nodes that found no new key. A second Finish, as when the destructor follows
        // an explicit call, finds nothing left to do.
        spare.clear();
    }

private:
    Map& target;
    // Meaningful only while `inStep` holds: it is the entry whose key the next read is expected to
    // bring.
    typename Map::iterator next;
    bool inStep = true;
    // Entries taken out of the map and waiting for a new key. They still own their old values,
    // which is why a caller must assign the whole value.
    std::vector<typename Map::node_type> spare;
};
// The element of a map of texts to ints as the writer lays it out: a text under key 0, then an
// int under key 1, and nothing else; read as FBDecode reads them, else left to FBDecode.
bool ReadNamedInt(std::span<const uint8_t> bytes, std::string& name, int32_t& value)
{
    // As with ReadPair, false only means that the layout is not the usual one. `name` and `value`
    // may have been changed by then, so they are to be used only after a true result.
    FBReader r(bytes);
    uint8_t tag = 0;
    int32_t key = 0;
    if (!r.readByte(tag) || tag != FBType::FBTYPE_STRING_UTF8 || !r.readVarInt(key) || key != 0 ||
        !r.readStringUTF8(name) || !r.readByte(tag) || (tag != FBType::FBTYPE_UINT32 && tag != FBType::FBTYPE_SINT32) ||
        !r.readVarInt(key) || key != 1 || !r.readVarInt(value))
        return false;
    if (tag == FBType::FBTYPE_SINT32)
        value = FBDecode::decodeZigZag32(static_cast<uint32_t>(value));
    return r.atEnd();
}

// Whether bytes of plain entries only (flags, numbers, texts, int arrays) decode, told without a decoder by the
// decoder's own rules: a read past the end, an unknown tag or a key seen twice fails, and an end
// byte ends the message. False, leaving `whole` unset, when an entry of another kind needs
// FBDecode to tell.
bool PlainMessageWhole(std::span<const uint8_t> bytes, bool& whole)
{
    // The plain elements written in this code have ten keys at most, so the array on the stack is
    // enough and no allocation is needed for the check.
    constexpr std::size_t kMaxKeys = 16;
    int32_t keys[kMaxKeys];
    std::size_t n = 0;
    FBReader r(bytes);
    while (!r.atEnd()) {
        // Reading the byte directly is allowed because the loop condition has just established
        // that one is left.
        const uint8_t tag = *r.pos++;
        // What follows an end byte is not looked at, so it does not count as damage.
        if (tag == FBType::FBTYPE_OBJECT_END)
            break;
        int32_t key = 0;
        if (!r.readVarInt(key)) {
            // The return value and `whole` answer different questions: true says that the matter
            // is settled, and `whole` says how. Every detected fault therefore sets `whole` to
            // false and still returns true.
            whole = false;
            return true;
        }
        bool ok = true;
        switch (tag) {
        case FBType::FBTYPE_BOOLEAN_TRUE:
        case FBType::FBTYPE_BOOLEAN_FALSE:
            // A flag's value is in its tag, so there are no further bytes to pass over.
            break;
        case FBType::FBTYPE_UINT32:
        case FBType::FBTYPE_SINT32: {
            int32_t v = 0;
            // The number itself is of no interest; it is read to move past it and to notice when
            // it is cut short.
            ok = r.readVarInt(v);
            break;
        }
        case FBType::FBTYPE_UINT64:
        case FBType::FBTYPE_SINT64: {
            int64_t v = 0;
            ok = r.readVarLong(v);
            break;
        }
        case FBType::FBTYPE_FLOAT:
        case FBType::FBTYPE_DOUBLE: {
            const std::size_t size = tag == FBType::FBTYPE_FLOAT ? 4 : 8;
            // Tested before the position moves, so that it does not go beyond the end of the
            // bytes.
            ok = r.remaining() >= size;
            if (ok)
                r.pos += size;
            break;
        }
        case FBType::FBTYPE_STRING_UTF8: {
            int32_t count = 0;
            // The length is in bytes. It is checked for a negative value before the cast, which
            // would turn such a value into a very large unsigned one.
            ok = r.readCount(count) && count >= 0 && static_cast<std::size_t>(count) <= r.remaining();
            if (ok)
                r.pos += count;
            break;
        }
        case FBType::FBTYPE_ARRAY_INT: {
            // A count below 1 is null; one past the bytes left fails, as does a cut element.
            int32_t count = 0;
            // An int takes at least one byte, so a count above the bytes left cannot be satisfied.
            // Refusing it here also spares a long loop over a damaged count.
            ok = r.readCount(count) && (count < 1 || static_cast<std::size_t>(count) <= r.remaining());
            for (int32_t i = 0; ok && i < count; ++i) {
                int32_t v = 0;
                ok = r.readVarInt(v);
            }
            break;
        }
        default:
            // Relies on the numbering of the tags: one above FBTYPE_ARRAY_OBJECT is unknown and
            // settles the message as damaged, while a lower one reaching this case is a known kind
            // left to the decoder. A tag added above that value would need this line changed too.
            if (tag > FBType::FBTYPE_ARRAY_OBJECT) {
                whole = false;
                return true;
            }
            return false;
        }
        if (!ok) {
            whole = false;
            return true;
        }
        // A seventeenth entry ends the shortcut, even if its key is a repeat; the decoder then
        // judges the whole message from the start.
        if (n == kMaxKeys)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            if (keys[i] == key) {
                whole = false;
                return true;
            }
        keys[n++] = key;
    }
    // Reached at the end of the bytes or at an end byte with all entries sound. A message of no
    // bytes at all gets here too and counts as whole.
    whole = true;
    return true;
}

// Serves as a marker: `coll` in BlobWhole compares against its address and, finding it, uses
// PlainWhole in place of a check on decoded elements.
bool NoElementCheck(const FBDecode&)
{
    return true;
}

// An element of plain entries is checked without a decoder.
Quick PlainWhole(std::span<const uint8_t> bytes)
{
    // The pair of a map of ints, the most usual element, is whole when it reads.
    if (Pair p; ReadPair(bytes, p))
        return Quick::kTaken;
    // Has a meaning only when PlainMessageWhole returns true; otherwise the element goes to the
    // decoder, whose result decides.
    bool ok = false;
    if (!PlainMessageWhole(bytes, ok))
        return Quick::kLeft;
    return ok ? Quick::kTaken : Quick::kDamaged;
}

// A family's offers: a collection inside a byte string of the element.
bool OffersWhole(int32_t innerCountKey, const FBDecode& e)
{
    // Stays empty when the family has no bytes for its offers. Its count then reads as 0 and the
    // family passes as one without offers.
    FBDecode innerMessage;
    if (const FBDecode::ByteView bytes = e.getBinaryView(1); !bytes.empty() && !innerMessage.decodeInPlace(bytes))
        return false;
    // The callback does nothing because only the verdict matters here: PlainWhole judges an offer
    // from its bytes, or leaves it to be decoded by EachElement.
    return EachElement(innerMessage, innerCountKey, innerCountKey + 2, PlainWhole, [](const FBDecode&) {});
}

// True when every collection ReadBlob reads is whole, nested ones included: the check ReadBlob
// makes on its way, made first, so that a blob that passes is read straight into the profile.
bool BlobWhole(const FBDecode& de)
{
    bool whole = true;
    // A collection with no inner check has its plain elements checked without a decoder.
    const auto coll = [&](int32_t countKey, int32_t firstKey = 0, bool (*inner)(const FBDecode&) = NoElementCheck) {
        // After the first failure the remaining collections are skipped. A `firstKey` of 0 stands
        // for the key right after the count. With an inner check, the callback records its result
        // in `whole`, which is read again only after EachElement has returned; otherwise a fault
        // inside an element would be lost.
        if (whole)
            whole = inner == NoElementCheck ? EachElement(de, countKey, firstKey ? firstKey : countKey + 1, PlainWhole,
                                                          [](const FBDecode&) {})
                                            : EachElement(de, countKey, firstKey ? firstKey : countKey + 1,
                                                          [&](const FBDecode& e) { whole = inner(e) && whole; }) &&
                                                  whole;
    };
    // A collection that ReadBlob reads has to be in this list or in one of the calls after it.
    // Left out, its damage would show only during the read, when the profile has already been
    // changed.
    for (int32_t countKey : {
             K::KX_USERDATA_KEY_ARMOR_LENGTH,
             K::KX_USERDATA_KEY_INVENTORY_LENGTH,
             K::KX_USERDATA_KEY_UNLOCK_INVENTORY_LENGTH,
             K::KX_USERDATA_KEY_ARMOR_INVENTORY_LENGTH,
             K::KX_USERDATA_KEY_EQUIPITEMS_LENGTH,
             K::KX_USERDATA_KEY_DIC_MISSIONS_LENGTH,
             K::KX_USERDATA_KEY_INVENTORY_BOOST_ITEMS_LENGTH,
             K::KX_USERDATA_KEY_INVENTORY_BOOST_ITEM_TRIAL_REASON_LENGTH,
             K::KX_USERDATA_KEY_INVENTORY_BOOST_ITEM_TIME_OF_PLAY_LENGTH,
             K::KX_USERDATA_KEY_EVENT_ITEMS_LENGTH,
             K::KX_USERDATA_KEY_CURRENT_ACHIEVEMENT_DATA_LENGTH,
             K::KX_USERDATA_KEY_CURRENT_ACHIEVEMENT_ACTIVE_LENGTH,
             K::KX_USERDATA_KEY_QUEST_MISSION_DATA_LENGTH,
             K::KX_USERDATA_KEY_DAILYQUEST_DATA_LENGTH,
             K::KX_USERDATA_KEY_LOOTBOX_LENGTH,
             K::KX_USERDATA_KEY_QUEST_RECEIVE_STATUS_LENGTH,
             K::KX_USERDATA_KEY_QUEST_LOOP_COUNT_LENGTH,
             K::KX_USERDATA_KEY_ACHIEVEMENT_LOOP_COUNT_LENGTH,
             K::KX_USERDATA_KEY_ENDLESS_GUN_USED_LENGTH,
             // Read only when present or when the first form carried nothing over: absent, it
             // counts 0 elements and is whole either way.
             K::KX_USERDATA_KEY_ENDLESS_GUN_USED_V2_LENGTH,
             K::KX_USERDATA_KEY_CHALLENGE_MODE_MISSION_LENGTH,
             K::KX_USERDATA_KEY_BOUGHT_LIMMIT_PACK_LENGTH,
             K::KX_USERDATA_KEY_SERVERTIME_START_DAILYPACK_LENGTH,
             K::KX_USERDATA_KEY_LOCALTIME_START_DAILYPACK_LENGTH,
             K::KX_USERDATA_KEY_LOCALTIME_LAST_DAILYPACK_LENGTH,
             K::KX_USERDATA_KEY_INVENTORY_BOOST_ITEM_TRIAL_TIME_LENGTH,
             K::KX_USERDATA_KEY_GUN_SKIN_INFO_LENGTH,
             K::KX_USERDATA_KEY_INVENTORY_OVER_HEAT_LENGTH,
             K::KX_USERDATA_KEY_AB_TESTING_INFOS_V2_LENGTH,
         })
        coll(countKey);
    // The same condition as in ReadBlob: event quests that will not be read must not cause the
    // blob to be refused.
    if (EventStatics::Form == 1 && EventCodeInBand())
        coll(K::KX_USERDATA_KEY_CURRENT_EVENT_QUEST_DATA_LENGTH);
    // The two offer maps need the nested check, because a sound outer element says nothing about
    // the message inside its byte string.
    coll(K::KX_USERDATA_KEY_BOUGHT_RECOMMEND_PACK_LENGTH, 0,
         [](const FBDecode& e) { return OffersWhole(K::KX_USERDATA_KEY_BOUGHT_RECOMMEND_SUBPACK_LENGTH, e); });
    coll(K::KX_USERDATA_KEY_IGNORED_RECOMMEND_PACK_LENGTH, 0,
         [](const FBDecode& e) { return OffersWhole(K::KX_USERDATA_KEY_IGNORED_RECOMMEND_SUBPACK_LENGTH, e); });
    coll(K::KX_USERDATA_KEY_GUN_SKIN_DATA_LENGTH, 0, [](const FBDecode& e) {
        // The parts are entries of the skin's element itself, with no byte string around them, so
        // the count is looked up in `e` directly.
        const int32_t partsKey = K::KX_USERDATA_KEY_GUN_SKIN_DATA_ELEMENT_LENGTH;
        return EachElement(e, partsKey, partsKey + 1, PlainWhole, [](const FBDecode&) {});
    });
    return whole;
}

// Writes straight into `u` and cannot take anything back, so it expects a blob that BlobWhole has
// passed. What concerns the central object is only collected in `central`, for the caller to apply
// once the record is complete.
bool ReadBlob(UserData& u, const FBDecode& de, ProfileBlobEffects& central)
{
    bool whole = true;
    // EachElement stands on the left so that a collection is read even after an earlier one
    // failed. `whole` is evaluated after it, which preserves a false that a nested read set from
    // inside `each`.
    const auto coll = [&](int32_t countKey, int32_t firstKey, auto&& each) {
        whole = EachElement(de, countKey, firstKey, each) && whole;
    };
    // The maps of ints take their usual elements straight from the bytes.
    const auto intMap = [&](int32_t countKey, std::map<int32_t, int32_t>& field) {
        // Lives for this call only; its destructor drops the entries that the blob no longer has.
        Refill refill(field);
        const auto quick = [&](std::span<const uint8_t> bytes) {
            Pair p;
            if (!ReadPair(bytes, p))
                return Quick::kLeft;
            refill[p.key] = p.isLong ? -1 : static_cast<int32_t>(p.value); // getInt does not narrow a long
            return Quick::kTaken;
        };
        // Elements in another layout arrive here decoded. A missing key or value becomes -1.
        whole = EachElement(de, countKey, countKey + 1, quick,
                            [&](const FBDecode& e) { refill[e.getInt(0, -1)] = e.getInt(1, -1); }) &&
                whole;
    };
    const auto longMap = [&](int32_t countKey, std::map<int32_t, int64_t>& field) {
        Refill refill(field);
        const auto quick = [&](std::span<const uint8_t> bytes) {
            Pair p;
            if (!ReadPair(bytes, p))
                return Quick::kLeft;
            refill[p.key] = p.value;
            return Quick::kTaken;
        };
        whole = EachElement(de, countKey, countKey + 1, quick,
                            [&](const FBDecode& e) { refill[e.getInt(0, -1)] = e.getLong(1); }) &&
                whole;
    };

    // The plain fields come first because the steps below build on them: cash, hand skin and
    // sniper mission are corrected after this call, and a correction made before it would be
    // overwritten.
    ProfileFields::Get(ProfileFields::kUserData, u, de);
    // The signal is set only from a figure that the blob really carries; without the entry,
    // `central` keeps its initial state for it.
    if (de.containsKey(K::KX_USERDATA_KEY_PURCHASEMONEY))
        central.firstPurchaseSignal = u.purchasedmoney > 0.0f;
    u.gameMoney = std::max(u.gameMoney, 0);
    if (de.containsKey(K::KX_USERDATA_KEY_LEVEL))
        central.level = de.getInt(K::KX_USERDATA_KEY_LEVEL, u.level);
    u.numOfFreeSpin = IntList(de, K::KX_USERDATA_KEY_FREE_CASINO_SPIN);
    u.lastTimeFreeSpin = de.getArrayLong(K::KX_USERDATA_KEY_LASTTIME_CASINO_FREE_SPIN).value_or(std::vector<int64_t>{});
    const std::vector<float>* remain = de.getArrayFloat(K::KX_USERDATA_KEY_REMAIN_FREE_CASINO_SPINTIME);
    u.remainFreeSpinTime = remain ? *remain : std::vector<float>{};

    Refill armor(u.armor);
    coll(K::KX_USERDATA_KEY_ARMOR_LENGTH, K::KX_USERDATA_KEY_ARMOR_LENGTH + 1, [&](const FBDecode& e) {
        // Built whole and then assigned, because the node may be a reused one whose old level and
        // durability would otherwise show through.
        InfoArmor a;
        a.level = e.getInt(K::KX_KEY_ARMOR_LEVEL, -1);
        a.durability = e.getInt(K::KX_KEY_ARMOR_DURABILITY, -1);
        armor[e.getInt(K::KX_KEY_ARMOR_KEY, -1)] = a;
    });
    // This object lasts until ReadBlob returns, unlike the ones inside intMap. Finishing it now
    // means that the calls further down which take the whole record do not meet stale armour.
    armor.Finish();
    intMap(K::KX_USERDATA_KEY_INVENTORY_LENGTH, u.inventory);
    intMap(K::KX_USERDATA_KEY_UNLOCK_INVENTORY_LENGTH, u.unlockinventory);
    intMap(K::KX_USERDATA_KEY_ARMOR_INVENTORY_LENGTH, u.ammoInventory);
    intMap(K::KX_USERDATA_KEY_EQUIPITEMS_LENGTH, u.equipedItems);
    u.listBattleWaitInit = IntList(de, K::KX_USERDATA_KEY_LIST_BATTLE_WAIT_INIT_ROOT);

    // Collected in a map of its own, since the final key is known only after the position has been
    // rechecked and need not follow the order of the elements.
    std::map<int32_t, MisssionInfo> missions;
    coll(K::KX_USERDATA_KEY_DIC_MISSIONS_LENGTH, K::KX_USERDATA_KEY_DIC_MISSIONS_LENGTH + 1, [&](const FBDecode& e) {
        const int32_t battle = e.getInt(K::KX_KEY_DICMISSION_BATTLE_INFO_ID, -1);
        // Drops this mission only, including one without an id, which reads as -1. It is not
        // damage, so the rest of the blob is still accepted.
        if (battle < 2)
            return;
        // Icon and position are kept in one byte each: a missing entry, read as -1, becomes 255,
        // and a stored 300 would become 44.
        MisssionInfo info{battle, static_cast<uint8_t>(e.getInt(K::KX_KEY_DICMISSION_ICON_ID, -1) & 0xFF),
                          static_cast<uint8_t>(e.getInt(K::KX_KEY_DICMISSION_POSITION_ID, -1) & 0xFF)};
        // Has to run before the next line, which uses the position as the map key. The map key
        // that the writer stored is not read back, and of two missions at one position the later
        // one stays.
        info.RecheckID();
        missions[info.idPosition] = info;
    });
    // Setting the map, even an empty one, also means that dicMission() returns it from now on and
    // does not go to the store.
    u.dicMission(std::move(missions));

    central.lastplayinglocaltime = de.getLong(K::KX_USERDATA_KEY_LAST_LOCAL_TIME_PLAYING);

    intMap(K::KX_USERDATA_KEY_INVENTORY_BOOST_ITEMS_LENGTH, u.inventoryBoostItem);
    intMap(K::KX_USERDATA_KEY_INVENTORY_BOOST_ITEM_TRIAL_REASON_LENGTH, u.inventoryBoostItemTrialReason);
    intMap(K::KX_USERDATA_KEY_INVENTORY_BOOST_ITEM_TIME_OF_PLAY_LENGTH, u.inventoryBoostItemTimeOfPlay);
    Refill eventItems(u.eventItems);
    // Shared by all elements of this collection, so that one text buffer serves for each name in
    // turn.
    std::string itemName;
    const auto namedCount = [&](std::span<const uint8_t> bytes) {
        int32_t count = 0;
        if (!ReadNamedInt(bytes, itemName, count))
            return Quick::kLeft;
        eventItems[itemName] = count;
        return Quick::kTaken;
    };
    whole = EachElement(de, K::KX_USERDATA_KEY_EVENT_ITEMS_LENGTH, K::KX_USERDATA_KEY_EVENT_ITEMS_LENGTH + 1,
                        namedCount, [&](const FBDecode& e) { eventItems[e.getString(0, "")] = e.getInt(1, -1); }) &&
            whole;
    eventItems.Finish();
    u.listAchievedId = IntList(de, K::KX_USERDATA_KEY_LIST_INT_ACHIEVEDID);
    // Creates the map when there is none, so both achievement maps exist after a read even if the
    // blob has no elements for them. An absent map that was written as empty therefore comes back
    // as an empty one.
    Refill achievementData(u.currAchievementData ? *u.currAchievementData : u.currAchievementData.emplace());
    coll(K::KX_USERDATA_KEY_CURRENT_ACHIEVEMENT_DATA_LENGTH, K::KX_USERDATA_KEY_CURRENT_ACHIEVEMENT_DATA_LENGTH + 1,
         [&](const FBDecode& e) { achievementData[e.getInt(0, -1)] = e.getInt(1, -1); });
    achievementData.Finish();
    Refill achievementActive(u.currAchievementActive ? *u.currAchievementActive : u.currAchievementActive.emplace());
    coll(K::KX_USERDATA_KEY_CURRENT_ACHIEVEMENT_ACTIVE_LENGTH, K::KX_USERDATA_KEY_CURRENT_ACHIEVEMENT_ACTIVE_LENGTH + 1,
         [&](const FBDecode& e) { achievementActive[e.getInt(0, -1)] = e.getBoolean(1, false); });
    achievementActive.Finish();

    Refill questMissions(u.questMissionData ? *u.questMissionData : u.questMissionData.emplace());
    coll(K::KX_USERDATA_KEY_QUEST_MISSION_DATA_LENGTH, K::KX_USERDATA_KEY_QUEST_MISSION_DATA_LENGTH + 1,
         [&](const FBDecode& e) {
             // Key 0 is the key in the map, so the quest's own fields begin at 1, one higher than
             // in the task elements below.
             QuestData q;
             q.questId = e.getInt(1, -1);
             q.questType = e.getInt(2, -1);
             q.counterObjective = e.getInt(3, -1);
             q.currCounter = e.getInt(4, -1);
             q.oldCounter = e.getInt(5, -1);
             q.idObject = e.getInt(6, -1);
             q.rewardPaymentMoney = e.getInt(7, -1);
             q.rewarded = e.getBoolean(8, false);
             q.oneTimeOffer = e.getInt(9, -1);
             questMissions[e.getInt(0, -1)] = q;
         });
    questMissions.Finish();
    // Shared by the daily and the event quests. Its numbers are the positions in the `fields`
    // array of PutTasks, and a field missing from the element becomes -1, which is not the default
    // of a new record.
    const auto task = [](const FBDecode& e) {
        DailyQuestData q;
        q.questType = e.getInt(0, -1);
        q.descriptionId = e.getInt(1, -1);
        q.objectId = e.getInt(2, -1);
        q.counterObjective = e.getInt(3, -1);
        q.curCounter = e.getInt(4, -1);
        q.oldCounter = e.getInt(5, -1);
        q.rewardMoney = e.getInt(6, -1);
        q.rewardGold = e.getInt(7, -1);
        q.difficulty = e.getInt(8, -1);
        q.status = e.getInt(9, -1);
        return q;
    };
    // The elements are appended, so the old list has to go first or the quests would pile up with
    // each read.
    u.dailyQuestData.clear();
    coll(K::KX_USERDATA_KEY_DAILYQUEST_DATA_LENGTH, K::KX_USERDATA_KEY_DAILYQUEST_DATA_LENGTH + 1,
         [&](const FBDecode& e) { u.dailyQuestData.push_back(task(e)); });

    u.lootboxs.clear();
    coll(K::KX_USERDATA_KEY_LOOTBOX_LENGTH, K::KX_USERDATA_KEY_LOOTBOX_LENGTH + 1, [&](const FBDecode& e) {
        const int32_t status = e.getInt(K::KX_KEY_LOOTBOX_STATUS, -1);
        // 1000 is the status that the writer gives to an empty slot. The slot is put back as an
        // absent element and not skipped, so that a box, an empty slot and a box come back as
        // three slots with the second box still in the third.
        if (status == 1000) {
            u.lootboxs.emplace_back();
            return;
        }
        u.lootboxs.emplace_back(
            LootBox{e.getInt(K::KX_KEY_LOOTBOX_TYPE, -1), e.getLong(K::KX_KEY_LOOTBOX_TIME_OPEN), status});
    });

    // In other forms, or with a code outside the band, the event quests already in the record stay
    // as they are.
    if (EventStatics::Form == 1 && EventCodeInBand()) {
        u.eventQuestData.clear();
        coll(K::KX_USERDATA_KEY_CURRENT_EVENT_QUEST_DATA_LENGTH, K::KX_USERDATA_KEY_CURRENT_EVENT_QUEST_DATA_LENGTH + 1,
             [&](const FBDecode& e) {
                 EventQuestData q;
                 // Only the part shared with the daily quests is in the blob; whatever else an
                 // EventQuestData holds keeps its initial value.
                 static_cast<DailyQuestData&>(q) = task(e);
                 u.eventQuestData.push_back(q);
             });
        u.eventQuestClaimedBigReward = de.getBoolean(L::CodeNumber(8), false);
        u.eventQuestNewFeature = de.getBoolean(L::CodeNumber(9), false);
    }

    Refill questReceived(u.questReceivedStatus);
    coll(K::KX_USERDATA_KEY_QUEST_RECEIVE_STATUS_LENGTH, K::KX_USERDATA_KEY_QUEST_RECEIVE_STATUS_LENGTH + 1,
         [&](const FBDecode& e) { questReceived[e.getInt(0, -1)] = e.getBoolean(1, false); });
    questReceived.Finish();
    intMap(K::KX_USERDATA_KEY_QUEST_LOOP_COUNT_LENGTH, u.questLoopCount);
    intMap(K::KX_USERDATA_KEY_ACHIEVEMENT_LOOP_COUNT_LENGTH, u.achievementLoopCount);

    u.MissionTriggerTrial = IntList(de, K::KX_USERDATA_KEY_MISSIONTRIGGER_TRIAL_LIST);
    u.listHandSkin = IntList(de, K::KX_USERDATA_KEY_LIST_HAND_SKIN);
    // Negative values from the blob are raised to 0.
    u.curHandSkin = std::max(u.curHandSkin, 0);

    intMap(K::KX_USERDATA_KEY_ENDLESS_GUN_USED_LENGTH, u.EndlessGunUsed);
    bool carried = false;
    // Carries the older form over: a gun 5 with a count of 12 becomes the list 12, 0 under gun 5
    // in the second map.
    if (!u.EndlessGunUsed.empty()) {
        u.EndlessGunUsed_v2.clear();
        for (const auto& [gun, count] : u.EndlessGunUsed)
            u.EndlessGunUsed_v2[gun] = {count, 0};
        // Emptied once carried, so that the next blob written from this record has no elements in
        // the older form and the counts are not carried a second time.
        u.EndlessGunUsed.clear();
        carried = true;
    }
    // With counts carried over and no second form in the blob, the carried ones stay. If the blob
    // has the second form, it replaces them. With nothing carried, the map is read anew and an
    // absent collection leaves it empty.
    if (!carried || de.containsKey(K::KX_USERDATA_KEY_ENDLESS_GUN_USED_V2_LENGTH)) {
        u.EndlessGunUsed_v2.clear();
        coll(K::KX_USERDATA_KEY_ENDLESS_GUN_USED_V2_LENGTH, K::KX_USERDATA_KEY_ENDLESS_GUN_USED_V2_LENGTH + 1,
             [&](const FBDecode& e) { u.EndlessGunUsed_v2[e.getInt(0, -1)] = IntList(e, 1); });
    }
    intMap(K::KX_USERDATA_KEY_CHALLENGE_MODE_MISSION_LENGTH, u.challengeMode_missions);
    // 0 and negative numbers become 1, the first mission; 1 is merely assigned again.
    if (u.CurMissionSniper < 2)
        u.CurMissionSniper = 1;
    // A missing counter array becomes three zeros, one per wheel, and not an empty list, so it
    // keeps its fixed length.
    const std::vector<int32_t>* freeCounter = de.getArrayInt(K::KX_USERDATA_KEY_PLAY_FREE_SPIN_COUNTER);
    u.playFreeSpinCounter = freeCounter ? *freeCounter : std::vector<int32_t>(3, 0);
    const std::vector<int32_t>* goldCounter = de.getArrayInt(K::KX_USERDATA_KEY_PLAY_GOLD_SPIN_COUNTER);
    u.playGoldSpinCounter = goldCounter ? *goldCounter : std::vector<int32_t>(3, 0);

    // Passed on through `central`, with -1 when the blob does not have it.
    central.curPromoRepeat = de.getInt(K::KX_USERDATA_KEY_CURRENT_PROMO_REPEAT, -1);
    u.boughtPromoPack = IntList(de, K::KX_USERDATA_KEY_BOUGHT_PROMOPACK_LIST);
    u.boughtMoneyCount = IntList(de, K::KX_USERDATA_KEY_BOUGHT_MONEY_COUNTER_LIST);

    const auto recommend = [&](int32_t countKey, int32_t innerCountKey, ProfileText::RecommendInfo& field) {
        field.clear();
        coll(countKey, countKey + 1, [&](const FBDecode& e) {
            // The inner map is cleared because two elements could name the same family; the later
            // one then replaces the earlier one. The reference stays good while the offers are
            // filled in, since nothing else is added to `field` meanwhile.
            auto& inner = field[e.getInt(0, -1)];
            inner.clear();
            FBDecode innerMessage;
            if (const FBDecode::ByteView bytes = e.getBinaryView(1);
                !bytes.empty() && !innerMessage.decodeInPlace(bytes)) {
                // Gives up on this family only. The false survives in `whole` because `coll` reads
                // it after the loop has ended.
                whole = false;
                return;
            }
            whole = EachElement(innerMessage, innerCountKey, innerCountKey + 2,
                                [&](const FBDecode& packs) { inner[packs.getInt(0, -1)] = IntList(packs, 1); }) &&
                    whole;
        });
    };
    recommend(K::KX_USERDATA_KEY_BOUGHT_RECOMMEND_PACK_LENGTH, K::KX_USERDATA_KEY_BOUGHT_RECOMMEND_SUBPACK_LENGTH,
              u.boughtRecommendPack);
    recommend(K::KX_USERDATA_KEY_IGNORED_RECOMMEND_PACK_LENGTH, K::KX_USERDATA_KEY_IGNORED_RECOMMEND_SUBPACK_LENGTH,
              u.ignoredRecommendPack);
    intMap(K::KX_USERDATA_KEY_BOUGHT_LIMMIT_PACK_LENGTH, u.boughtLimitedPacks);
    longMap(K::KX_USERDATA_KEY_SERVERTIME_START_DAILYPACK_LENGTH, u.serverTimeStartDailyPacks);
    longMap(K::KX_USERDATA_KEY_LOCALTIME_START_DAILYPACK_LENGTH, u.localTimeStartDailyPacks);
    longMap(K::KX_USERDATA_KEY_LOCALTIME_LAST_DAILYPACK_LENGTH, u.localTimeLastDailyPacks);
    longMap(K::KX_USERDATA_KEY_INVENTORY_BOOST_ITEM_TRIAL_TIME_LENGTH, u.inventoryBoostItemTrialTime);

    Refill gunSkinInfo(u.gunSkinInfo);
    coll(K::KX_USERDATA_KEY_GUN_SKIN_INFO_LENGTH, K::KX_USERDATA_KEY_GUN_SKIN_INFO_LENGTH + 1, [&](const FBDecode& e) {
        int32_t value = e.getInt(1, -1);
        // The writer stores this value as a long although the field is an int, and getInt would
        // return the default for it: a stored 3 would come out as -1. The raw entry is therefore
        // looked at, which accepts both widths.
        if (const FBDecode::Value* v = e.find(1); v && std::holds_alternative<int64_t>(*v))
            value = static_cast<int32_t>(std::get<int64_t>(*v));
        gunSkinInfo[e.getString(0, "")] = value;
    });
    gunSkinInfo.Finish();
    // Comes before the skins of the blob are laid over the map; done afterwards, it would undo
    // them.
    ProfileBlobLinks::ResetToDefaultGunSkins(u.gunSkinData);
    coll(K::KX_USERDATA_KEY_GUN_SKIN_DATA_LENGTH, K::KX_USERDATA_KEY_GUN_SKIN_DATA_LENGTH + 1, [&](const FBDecode& e) {
        // The element replaces the entry under its name: one already there (a default skin, mostly)
        // is cleared and filled where it stands, which keeps its part map's storage.
        const int32_t gunId = e.getInt(1, -1);
        // The gun id is used to construct the skin only if the name is new. For an existing entry
        // try_emplace changes nothing, which is why the id is set by hand below.
        auto [entry, added] = u.gunSkinData.try_emplace(e.getString(0, ""), gunId);
        SkinData& skin = entry->second;
        if (!added) {
            skin.GunID = gunId;
            // AddPart puts parts into the existing map, so parts that the blob no longer has would
            // remain without this.
            skin.PartInfo.clear();
        }
        skin.CurrentIndex = e.getInt(2, -1);
        // Must do the same as the decoded path below it, because an element goes through only one
        // of the two.
        const auto part = [&](std::span<const uint8_t> bytes) {
            Pair p;
            if (!ReadPair(bytes, p))
                return Quick::kLeft;
            skin.AddPart(p.key, p.isLong ? -1 : static_cast<int32_t>(p.value)); // getInt does not narrow a long
            return Quick::kTaken;
        };
        const int32_t partsKey = K::KX_USERDATA_KEY_GUN_SKIN_DATA_ELEMENT_LENGTH;
        // Runs inside the outer `coll`, for each skin. A damaged part marks the whole read as
        // failed but does not stop the remaining skins.
        whole = EachElement(e, partsKey, partsKey + 1, part,
                            [&](const FBDecode& p) { skin.AddPart(p.getInt(0, -1), p.getInt(1, -1)); }) &&
                whole;
    });
    RepairFirstTrialSkin(u);
    u.LoadDataLazyEvent(de);

    u.usedGiftCode = TextList(de, K::KX_USERDATA_KEY_USE_GIFT_CODE_LIST);
    Refill overHeat(u.inventoryOverHeat);
    coll(K::KX_USERDATA_KEY_INVENTORY_OVER_HEAT_LENGTH, K::KX_USERDATA_KEY_INVENTORY_OVER_HEAT_LENGTH + 1,
         [&](const FBDecode& e) { overHeat[e.getInt(0, -1)] = e.getString(1, ""); });
    overHeat.Finish();
    // The start time is sent as decimal text, so it has to be parsed. An absent or unreadable one
    // leaves the time already in the record.
    if (de.containsKey(K::KX_USERDATA_KEY_FIRST_START_TIME)) {
        const std::string first = de.getString(K::KX_USERDATA_KEY_FIRST_START_TIME, "");
        if (auto ticks = ProfileText::TryLong(first))
            u.firstStartTime = *ticks;
        else
            engine::Log::Warning("profile blob: first start time \"{}\" is not a number; kept", first);
    }
    // The session count is not a field of the record: the writer gets it from ProfileBlobLinks,
    // and here it goes back by way of `central`.
    if (de.containsKey(K::KX_USERDATA_KEY_PLAYING_SESSION))
        central.playingSession = de.getInt(K::KX_USERDATA_KEY_PLAYING_SESSION, 0);
    if (de.containsKey(K::KX_USERDATA_KEY_AB_TESTING_TYPE))
        u.abTestingManager.LoadFromRawData(de.getString(K::KX_USERDATA_KEY_AB_TESTING_TYPE, ""));
    Refill abTests(u.firebaseAbTestingInfo);
    coll(K::KX_USERDATA_KEY_AB_TESTING_INFOS_V2_LENGTH, K::KX_USERDATA_KEY_AB_TESTING_INFOS_V2_LENGTH + 1,
         [&](const FBDecode& e) { abTests[e.getString(0, "")] = e.getString(1, ""); });
    abTests.Finish();
    // Only the invited text comes from the blob. An existing friend list is kept and just has that
    // text replaced; the record has a list after this point in any case.
    if (!u.friendlist)
        u.friendlist.emplace();
    u.friendlist->strInvitedList = de.getString(K::KX_USERDATA_KEY_FRIEND_INVITED, "");
    u.getRewardsFriendsInfo = IntList(de, K::KX_USERDATA_KEY_REWARDS_FRIENDINFO_LIST);
    u.otherInviterList = TextList(de, K::KX_USERDATA_KEY_OTHER_INVITED_LIST);

    using S = ServerConfigManager;
    // The flag's key is the base plus the offer's code, so code 12 uses base + 12. A new code
    // points at entries the blob does not have yet, and both packs then read as not bought.
    // Without a current offer the flags are left alone.
    if (S::hasSpecialOfferFromServer && CodeInBand(S::currentSpecialOfferCodeNumber, 999, "special offer")) {
        u.isBoughtCurrentSpeicalOfferPack1 =
            de.getBoolean(K::KX_USERDATA_KEY_SPECIAL_OFFER_PACK1 + S::currentSpecialOfferCodeNumber, false);
        u.isBoughtCurrentSpeicalOfferPack2 =
            de.getBoolean(K::KX_USERDATA_KEY_SPECIAL_OFFER_PACK2 + S::currentSpecialOfferCodeNumber, false);
    }
    // The second form has a band half as wide, codes 0 to 499, and its own pair of base keys.
    if (S::hasSpecialOfferForm2FromServer && CodeInBand(S::currentSpecialOfferForm2CodeNumber, 499, "special offer")) {
        u.isBoughtCurrentSpeicalOfferForm2Pack1 =
            de.getBoolean(K::KX_USERDATA_KEY_SPECIAL_OFFER_FORM2_PACK1 + S::currentSpecialOfferForm2CodeNumber, false);
        u.isBoughtCurrentSpeicalOfferForm2Pack2 =
            de.getBoolean(K::KX_USERDATA_KEY_SPECIAL_OFFER_FORM2_PACK2 + S::currentSpecialOfferForm2CodeNumber, false);
    }
    // When the entry is absent an empty text is passed on, which MiniEventDataFromString takes as
    // a reason to change nothing.
    if (CodeInBand(EventStatics::currentMonkeyEventCodeNumer, 999, "mini-event"))
        u.MiniEventDataFromString(de.getString(L::MiniEventBlobKey(), ""));
    return whole;
}

} // namespace

// The reader finds entries by key, so their order here is mostly free, except that elements
// written in sequence are found faster. The method is not const because dicMission() may load or
// create the mission map on the way.
std::vector<uint8_t> UserData::ToBinayData()
{
    FBEncode en;
    // The plain fields go in runs of the field table, between the entries written by hand.
    const auto put = [&](ProfileFields::Fields<UserData> run) { ProfileFields::Put(run, *this, en); };
    // A run covers the table's lines from the first field named to the last, so the order of the
    // table decides what is sent. Runs must not overlap or include a key written by hand: the
    // decoder refuses a message that has the same key twice.
    put(UserDataRun(&UserData::udid, &UserData::countBattleInit));
    en.addArrayInt(K::KX_USERDATA_KEY_FREE_CASINO_SPIN, numOfFreeSpin);
    en.addArrayLong(K::KX_USERDATA_KEY_LASTTIME_CASINO_FREE_SPIN, lastTimeFreeSpin);
    en.addArrayFloat(K::KX_USERDATA_KEY_REMAIN_FREE_CASINO_SPINTIME, remainFreeSpinTime);
    put(UserDataRun(&UserData::lastTimeOpenPromoPack));
    put(UserDataRun(&UserData::lastTimeOpenSpecialCashPack, &UserData::curIdSpecialCashPackByGun));
    put(UserDataRun(&UserData::lastTimeWaitPromoPack));
    put(UserDataRun(&UserData::curArmor));
    PutCollection(en, K::KX_USERDATA_KEY_ARMOR_LENGTH, K::KX_USERDATA_KEY_ARMOR_LENGTH + 1, armor, "armor",
                  [](FBEncode& e, const auto& a) {
                      e.addInt(K::KX_KEY_ARMOR_KEY, a.first);
                      e.addInt(K::KX_KEY_ARMOR_LEVEL, a.second.level);
                      e.addInt(K::KX_KEY_ARMOR_DURABILITY, a.second.durability);
                  });
    PutIntPairs(en, K::KX_USERDATA_KEY_INVENTORY_LENGTH, inventory, "inventory");
    PutIntPairs(en, K::KX_USERDATA_KEY_UNLOCK_INVENTORY_LENGTH, unlockinventory, "unlockinventory");
    PutIntPairs(en, K::KX_USERDATA_KEY_ARMOR_INVENTORY_LENGTH, ammoInventory, "ammoInventory");
    PutIntPairs(en, K::KX_USERDATA_KEY_EQUIPITEMS_LENGTH, equipedItems, "equipedItems");
    en.addArrayInt(K::KX_USERDATA_KEY_LIST_BATTLE_WAIT_INIT_ROOT, listBattleWaitInit);
    // Goes through the accessor and not the stored optional, so missions not yet loaded are
    // fetched from the store before they are sent.
    PutCollection(en, K::KX_USERDATA_KEY_DIC_MISSIONS_LENGTH, K::KX_USERDATA_KEY_DIC_MISSIONS_LENGTH + 1, dicMission(),
                  "dicMission", [](FBEncode& e, const auto& mission) {
                      const MisssionInfo& info = mission.second;
                      e.addInt(K::KX_KEY_DICMISSION_KEY, mission.first);
                      e.addInt(K::KX_KEY_DICMISSION_BATTLE_INFO_ID, info.battleInfoID);
                      e.addInt(K::KX_KEY_DICMISSION_ICON_ID, info.iconID);
                      e.addInt(K::KX_KEY_DICMISSION_POSITION_ID, info.idPosition);
                  });
    put(UserDataRun(&UserData::sensitivity, &UserData::isGet14DayOffReward));
    // The time comes from ProfileBlobLinks, not straight from the field of this record; on
    // reading, it likewise goes to `central`.
    en.addLong(K::KX_USERDATA_KEY_LAST_LOCAL_TIME_PLAYING, ProfileBlobLinks::LastPlayingTime(*this));
    PutIntPairs(en, K::KX_USERDATA_KEY_INVENTORY_BOOST_ITEMS_LENGTH, inventoryBoostItem, "inventoryBoostItem");
    PutIntPairs(en, K::KX_USERDATA_KEY_INVENTORY_BOOST_ITEM_TRIAL_REASON_LENGTH, inventoryBoostItemTrialReason,
                "inventoryBoostItemTrialReason");
    PutIntPairs(en, K::KX_USERDATA_KEY_INVENTORY_BOOST_ITEM_TIME_OF_PLAY_LENGTH, inventoryBoostItemTimeOfPlay,
                "inventoryBoostItemTimeOfPlay");
    put(UserDataRun(&UserData::dataEvent));
    PutCollection(en, K::KX_USERDATA_KEY_EVENT_ITEMS_LENGTH, K::KX_USERDATA_KEY_EVENT_ITEMS_LENGTH + 1, eventItems,
                  "eventItems", [](FBEncode& e, const auto& item) {
                      e.addString(0, item.first);
                      e.addInt(1, item.second);
                  });
    en.addArrayInt(K::KX_USERDATA_KEY_LIST_INT_ACHIEVEDID, listAchievedId);
    PutIntPairs(en, K::KX_USERDATA_KEY_CURRENT_ACHIEVEMENT_DATA_LENGTH, OrEmpty(currAchievementData),
                "currAchievementData");
    PutIntPairs(en, K::KX_USERDATA_KEY_CURRENT_ACHIEVEMENT_ACTIVE_LENGTH, OrEmpty(currAchievementActive),
                "currAchievementActive");
    put(UserDataRun(&UserData::levelQuestMission, &UserData::currSkull));
    PutCollection(en, K::KX_USERDATA_KEY_QUEST_MISSION_DATA_LENGTH, K::KX_USERDATA_KEY_QUEST_MISSION_DATA_LENGTH + 1,
                  OrEmpty(questMissionData), "questMissionData", [](FBEncode& e, const auto& quest) {
                      const QuestData& q = quest.second;
                      e.addInt(0, quest.first);
                      e.addInt(1, q.questId);
                      e.addInt(2, q.questType);
                      e.addInt(3, q.counterObjective);
                      e.addInt(4, q.currCounter);
                      e.addInt(5, q.oldCounter);
                      e.addInt(6, q.idObject);
                      e.addInt(7, q.rewardPaymentMoney);
                      e.addBoolean(8, q.rewarded);
                      e.addInt(9, q.oneTimeOffer);
                  });
    PutCollection(en, K::KX_USERDATA_KEY_LOOTBOX_LENGTH, K::KX_USERDATA_KEY_LOOTBOX_LENGTH + 1, lootboxs, "lootboxs",
                  [](FBEncode& e, const auto& box) {
                      // An empty slot still takes an element, so that the slots behind it keep
                      // their positions. The reader recognises it by the status 1000 alone; the
                      // type and time written for it are fillers.
                      e.addInt(K::KX_KEY_LOOTBOX_TYPE, box ? box->Type_ : 2);
                      e.addLong(K::KX_KEY_LOOTBOX_TIME_OPEN, box ? box->TimeOpen : 0);
                      e.addInt(K::KX_KEY_LOOTBOX_STATUS, box ? box->Status : 1000);
                  });
    PutTasks(en, K::KX_USERDATA_KEY_DAILYQUEST_DATA_LENGTH, dailyQuestData, "dailyQuestData");
    put(UserDataRun(&UserData::dailyQuestClaimedBigReward, &UserData::dailyQuestNewFeature));
    // The quest collection and its two flags go out under the condition that ReadBlob and
    // BlobWhole test as well.
    if (EventStatics::Form == 1 && EventCodeInBand()) {
        PutTasks(en, K::KX_USERDATA_KEY_CURRENT_EVENT_QUEST_DATA_LENGTH, eventQuestData, "eventQuestData");
        en.addBoolean(L::CodeNumber(8), eventQuestClaimedBigReward);
        en.addBoolean(L::CodeNumber(9), eventQuestNewFeature);
    }
    PutIntPairs(en, K::KX_USERDATA_KEY_QUEST_RECEIVE_STATUS_LENGTH, questReceivedStatus, "questReceivedStatus");
    PutIntPairs(en, K::KX_USERDATA_KEY_QUEST_LOOP_COUNT_LENGTH, questLoopCount, "questLoopCount");
    PutIntPairs(en, K::KX_USERDATA_KEY_ACHIEVEMENT_LOOP_COUNT_LENGTH, achievementLoopCount, "achievementLoopCount");
    put(UserDataRun(&UserData::tutorialStep, &UserData::idGunSale));
    put(UserDataRun(&UserData::idBoostSale));
    put(UserDataRun(&UserData::FirstTimeGunTrial, &UserData::HaveTrialMissionInDay));
    en.addArrayInt(K::KX_USERDATA_KEY_MISSIONTRIGGER_TRIAL_LIST, MissionTriggerTrial);
    put(UserDataRun(&UserData::MissionTrialId, &UserData::TimeDetectUserViewAds));
    en.addArrayInt(K::KX_USERDATA_KEY_LIST_HAND_SKIN, listHandSkin);
    put(UserDataRun(&UserData::curHandSkin));
    // The older form is still sent along with the second one. After a read it is empty, because
    // ReadBlob moves its counts into the second map.
    PutIntPairs(en, K::KX_USERDATA_KEY_ENDLESS_GUN_USED_LENGTH, EndlessGunUsed, "EndlessGunUsed");
    PutCollection(en, K::KX_USERDATA_KEY_ENDLESS_GUN_USED_V2_LENGTH, K::KX_USERDATA_KEY_ENDLESS_GUN_USED_V2_LENGTH + 1,
                  EndlessGunUsed_v2, "EndlessGunUsed_v2", [](FBEncode& e, const auto& gun) {
                      e.addInt(0, gun.first);
                      e.addArrayInt(1, gun.second);
                  });
    PutIntPairs(en, K::KX_USERDATA_KEY_CHALLENGE_MODE_MISSION_LENGTH, challengeMode_missions, "challengeMode_missions");
    put(UserDataRun(&UserData::CurMissionSniper, &UserData::timeSaleEnd));
    put(UserDataRun(&UserData::timeSaleBoostEnd));
    put(UserDataRun(&UserData::playBatleTime));
    put(UserDataRun(&UserData::playFreeSpinTime, &UserData::playGoldSpinTime));
    en.addArrayInt(K::KX_USERDATA_KEY_PLAY_FREE_SPIN_COUNTER, playFreeSpinCounter);
    en.addArrayInt(K::KX_USERDATA_KEY_PLAY_GOLD_SPIN_COUNTER, playGoldSpinCounter);
    put(UserDataRun(&UserData::totalSpinCount, &UserData::receiveMilestone03));
    put(UserDataRun(&UserData::isShowingPromoPack));
    // Written by hand so that the capped index is sent, not the raw curPromo_, which may lie
    // beyond the end of a shorter offer table.
    en.addInt(K::KX_USERDATA_KEY_CURRENT_PROMO_V2, curPromo());
    put(UserDataRun(&UserData::curPromoRepeat_, &UserData::watchedVideoCount));
    en.addArrayInt(K::KX_USERDATA_KEY_BOUGHT_PROMOPACK_LIST, boughtPromoPack);
    en.addArrayInt(K::KX_USERDATA_KEY_BOUGHT_MONEY_COUNTER_LIST, boughtMoneyCount);
    PutRecommend(en, K::KX_USERDATA_KEY_BOUGHT_RECOMMEND_PACK_LENGTH,
                 K::KX_USERDATA_KEY_BOUGHT_RECOMMEND_SUBPACK_LENGTH, boughtRecommendPack, "boughtRecommendPack");
    PutRecommend(en, K::KX_USERDATA_KEY_IGNORED_RECOMMEND_PACK_LENGTH,
                 K::KX_USERDATA_KEY_IGNORED_RECOMMEND_SUBPACK_LENGTH, ignoredRecommendPack, "ignoredRecommendPack");
    PutIntPairs(en, K::KX_USERDATA_KEY_BOUGHT_LIMMIT_PACK_LENGTH, boughtLimitedPacks, "boughtLimitedPacks");
    PutIntPairs(en, K::KX_USERDATA_KEY_SERVERTIME_START_DAILYPACK_LENGTH, serverTimeStartDailyPacks,
                "serverTimeStartDailyPacks");
    PutIntPairs(en, K::KX_USERDATA_KEY_LOCALTIME_START_DAILYPACK_LENGTH, localTimeStartDailyPacks,
                "localTimeStartDailyPacks");
    PutIntPairs(en, K::KX_USERDATA_KEY_LOCALTIME_LAST_DAILYPACK_LENGTH, localTimeLastDailyPacks,
                "localTimeLastDailyPacks");
    PutIntPairs(en, K::KX_USERDATA_KEY_INVENTORY_BOOST_ITEM_TRIAL_TIME_LENGTH, inventoryBoostItemTrialTime,
                "inventoryBoostItemTrialTime");
    PutCollection(en, K::KX_USERDATA_KEY_GUN_SKIN_INFO_LENGTH, K::KX_USERDATA_KEY_GUN_SKIN_INFO_LENGTH + 1, gunSkinInfo,
                  "gunSkinInfo", [](FBEncode& e, const auto& info) {
                      e.addString(0, info.first);
                      // Stored as a long, for which ReadBlob has a special case; other int maps
                      // here store ints.
                      e.addLong(1, info.second);
                  });
    PutCollection(en, K::KX_USERDATA_KEY_GUN_SKIN_DATA_LENGTH, K::KX_USERDATA_KEY_GUN_SKIN_DATA_LENGTH + 1, gunSkinData,
                  "gunSkinData", [](FBEncode& e, const auto& gun) {
                      const SkinData& skin = gun.second;
                      e.addString(0, gun.first);
                      e.addInt(1, skin.GunID);
                      e.addInt(2, skin.CurrentIndex);
                      // The parts go into the same message as the entries 0 to 2 above, so their
                      // count key and the keys after it have to stay clear of those three.
                      PutCollection(e, K::KX_USERDATA_KEY_GUN_SKIN_DATA_ELEMENT_LENGTH,
                                    K::KX_USERDATA_KEY_GUN_SKIN_DATA_ELEMENT_LENGTH + 1, skin.PartInfo,
                                    "gun skin parts", [](FBEncode& p, const auto& part) {
                                        p.addInt(0, part.first);
                                        p.addInt(1, part.second);
                                    });
                  });
    WriteEventPart(*this, en);
    put(UserDataRun(&UserData::isFirstPurchase));
    put(UserDataRun(&UserData::langUse, &UserData::dayGetFreeFB));
    en.addArrayString(K::KX_USERDATA_KEY_USE_GIFT_CODE_LIST, usedGiftCode);
    put(UserDataRun(&UserData::dataPreviewZombie));
    PutCollection(en, K::KX_USERDATA_KEY_INVENTORY_OVER_HEAT_LENGTH, K::KX_USERDATA_KEY_INVENTORY_OVER_HEAT_LENGTH + 1,
                  inventoryOverHeat, "inventoryOverHeat", [](FBEncode& e, const auto& gun) {
                      e.addInt(0, gun.first);
                      e.addString(1, gun.second);
                  });
    put(UserDataRun(&UserData::moneyGameRewardLimit));
    put(UserDataRun(&UserData::newUserVersion));
    // Sent as text, which is what ReadBlob parses; a long entry under this key would not be read
    // as a text.
    en.addString(K::KX_USERDATA_KEY_FIRST_START_TIME, std::to_string(firstStartTime));
    en.addInt(K::KX_USERDATA_KEY_PLAYING_SESSION, ProfileBlobLinks::PlayingSession());
    en.addString(K::KX_USERDATA_KEY_AB_TESTING_TYPE, abTestingManager.GetContentData());
    put(UserDataRun(&UserData::abTesting_ddsdk_user_id));
    PutCollection(en, K::KX_USERDATA_KEY_AB_TESTING_INFOS_V2_LENGTH, K::KX_USERDATA_KEY_AB_TESTING_INFOS_V2_LENGTH + 1,
                  firebaseAbTestingInfo, "firebaseAbTestingInfo", [](FBEncode& e, const auto& test) {
                      e.addString(0, test.first);
                      e.addString(1, test.second);
                  });
    put(UserDataRun(&UserData::isTriggerBannerAdsStart));
    en.addString(K::KX_USERDATA_KEY_FRIEND_INVITED, friendlist ? friendlist->strInvitedList : std::string());
    put(UserDataRun(&UserData::IsGetRewards5FriendsFB, &UserData::IsGetRewards10FriendsFB));
    en.addArrayInt(K::KX_USERDATA_KEY_REWARDS_FRIENDINFO_LIST, getRewardsFriendsInfo);
    put(UserDataRun(&UserData::numOfOtherFriend));
    en.addArrayString(K::KX_USERDATA_KEY_OTHER_INVITED_LIST, otherInviterList);
    put(UserDataRun(&UserData::isNewAdsWordMap, &UserData::intersAmountOfDay));
    put(UserDataRun(&UserData::IsGetGoldFor1stLoginFB, &UserData::isReqLoginFacebook));
    using S = ServerConfigManager;
    // A code outside the band would move these keys into those of other entries, so the flags are
    // then left out, with a line in the log.
    if (S::hasSpecialOfferFromServer && CodeInBand(S::currentSpecialOfferCodeNumber, 999, "special offer")) {
        en.addBoolean(K::KX_USERDATA_KEY_SPECIAL_OFFER_PACK1 + S::currentSpecialOfferCodeNumber,
                      isBoughtCurrentSpeicalOfferPack1);
        en.addBoolean(K::KX_USERDATA_KEY_SPECIAL_OFFER_PACK2 + S::currentSpecialOfferCodeNumber,
                      isBoughtCurrentSpeicalOfferPack2);
    }
    if (S::hasSpecialOfferForm2FromServer && CodeInBand(S::currentSpecialOfferForm2CodeNumber, 499, "special offer")) {
        en.addBoolean(K::KX_USERDATA_KEY_SPECIAL_OFFER_FORM2_PACK1 + S::currentSpecialOfferForm2CodeNumber,
                      isBoughtCurrentSpeicalOfferForm2Pack1);
        en.addBoolean(K::KX_USERDATA_KEY_SPECIAL_OFFER_FORM2_PACK2 + S::currentSpecialOfferForm2CodeNumber,
                      isBoughtCurrentSpeicalOfferForm2Pack2);
    }
    put(UserDataRun(&UserData::lifeIAPCounter));
    put(UserDataRun(&UserData::isFeedBackSniper));
    put(UserDataRun(&UserData::highScoreAR, &UserData::countClickAR));
    if (CodeInBand(EventStatics::currentMonkeyEventCodeNumer, 999, "mini-event"))
        en.addString(L::MiniEventBlobKey(), MiniEventDataToString());
    // Takes the rest of the table from this field on, so a plain field added at the table's end is
    // sent without a change here.
    put(UserDataRunToEnd(&UserData::crtMonkeyCode));
    return en.toByteArray();
}

// Works in four steps: decode, check each collection, read into the record, then update the
// central object. The record is untouched until the first two have passed, which is what lets a
// false result mean that nothing changed.
bool UserData::ToThisByBinaryData(std::span<const uint8_t> data)
{
    FBDecode de;
    if (!de.decodeInPlace(data)) {
        engine::Log::Error("profile blob: the server copy does not decode ({}); the profile is kept", de.lastError());
        return false;
    }
    // A damaged reply must not empty the player's only other copy of their progress: the blob is
    // read only once every collection in it is known to be whole.
    if (!BlobWhole(de)) {
        engine::Log::Error("profile blob: the server copy has missing or damaged elements; the profile is kept");
        return false;
    }
    ProfileBlobEffects central;
    // A false here means that ReadBlob reads a collection which BlobWhole does not check. The
    // record has already been changed by then, so the update is completed and the call still
    // reports success.
    if (!ReadBlob(*this, de, central))
        engine::Log::Error("profile blob: a collection of the server copy went unchecked before the read");
    // Comes last, so that the central object is brought in line with a record that is completely
    // read.
    ProfileBlobLinks::Apply(*this, central);
    return true;
}

bool UserData::NeedReadFromOldDataVersion(const FBDecode& de) const
{
    const int32_t n = EventStatics::Form == 4 ? 20 : 1;
    // The older numbering is used only if the token entry is missing under the current key and
    // present under the older one. With neither, the answer is false, and the current keys then
    // give the defaults.
    return !de.containsKey(L::CodeNumber(n)) && de.containsKey(L::CodeNumber_Obsolete(n));
}

void UserData::LoadDataLazyEvent(const FBDecode& de)
{
    // With no usable code there are no keys to look under, so the event fields keep their values
    // and are not reset.
    if (!EventCodeInBand())
        return;
    // Decided once for the whole part, so that the fields of one event are not gathered from two
    // numberings.
    const bool legacy = NeedReadFromOldDataVersion(de);
    const auto key = [legacy](int32_t n) { return legacy ? L::CodeNumber_Obsolete(n) : L::CodeNumber(n); };
    const int32_t form = EventStatics::Form;
    // From here on an absent entry resets its field to 0, false or empty. A player with no entries
    // for the current event code therefore starts it from nothing, and progress from the previous
    // event does not remain in these fields.
    lazyEventTokens = de.getInt(key(form == 4 ? 20 : 1), 0);
    isLazyEventPaidUser = de.getBoolean(key(4), false);
    hadGetLoginReward = de.getBoolean(key(5), false);
    havex2Token = de.getBoolean(key(14), false);
    // Only the fields of the current form are touched; those that belong to other forms keep what
    // they had.
    if (form == 1) {
        SilverBoxOpened = de.getInt(key(2), 0);
        GoldenBoxOpened = de.getInt(key(3), 0);
        skinPackListPurchased = IntList(de, key(6));
    } else if (form == 2) {
        claimRankRewardEvent2 = IntList(de, key(10));
    } else if (form == 4) {
        battlePassTier = de.getInt(key(16), 0);
        claimFreePass = IntList(de, key(17));
        claimBattlePass = IntList(de, key(18));
        SilverBoxOpened = de.getInt(key(2), 0);
        GoldenBoxOpened = de.getInt(key(3), 0);
        goldenSkinClaimInEvent = IntList(de, key(19));
    }
    if (EventStatics::EVENT_BOSS_CHALLENGE) {
        lazyEventFrankensteinScore = de.getInt(key(11), 0);
        claimRewardFrankensteinEvent = IntList(de, key(12));
        frankensteinBattelId = de.getInt(key(13), 0);
    }
    lazyEventCDNSuffix = de.getString(key(15), "");
}

std::string UserData::MiniEventDataToString() const
{
    // The word stands for an empty list, so the entry has a text even when there are no weeks.
    return crossbowminieventdata.empty() ? std::string("null") : ProfileText::MiniEvents(crossbowminieventdata);
}

void UserData::MiniEventDataFromString(std::string_view data)
{
    // Neither an absent entry nor the word for an empty list clears the weeks already in the
    // record.
    if (data.empty() || data == "null")
        return;
    try {
        // The weeks are assigned only after the whole text has been parsed; if parsing throws, the
        // old ones are still in place. Only ProfileTextError is handled here, and any other
        // exception goes on to the caller.
        crossbowminieventdata = ProfileText::ParseMiniEvents(data);
    } catch (const ProfileTextError& e) {
        engine::Log::Error("profile blob: the mini-event text does not read ({}); the weeks are kept", e.what());
    }
}
