#pragma once

// A record's plain saved fields described once. Each entry names one field and its keys in the
// key-value store, in the blob and in the JSON form of earlier versions, with what the blob
// reader takes for an absent key. The save, the local load, the blob writer and reader and the
// JSON reader walk a table of such entries; a field whose encoding is its own (a collection, a
// computed key, a repair after the read) stays hand-written next to the walk.
//
// A table is one ordered list. A writer walks it in runs (`Run`) between its hand-written steps,
// so each key keeps its place in the store and in the blob; the readers walk it whole. The
// walkers are a loop over member pointers: no call-backs and nothing built per call.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/KSystemSaveKeys.h"

namespace ProfileFields {

enum class Kind : uint8_t
{
    Int,   // int32_t
    Long,  // int64_t
    Bool,  // bool
    Float, // float
    Text   // std::string
};

// The paths that leave a field of the table to their own hand-written code.
enum ByHand : uint8_t
{
    kStoreWrite = 1,
    kStoreRead = 2,
    kBlobWrite = 4,
    kBlobRead = 8,
};

// No blob key: the field is not in the blob.
inline constexpr int32_t kNoBlobKey = std::numeric_limits<int32_t>::min();

template <class Rec> struct Field
{
    Kind kind;
    union
    {
        int32_t Rec::*i32;
        int64_t Rec::*i64;
        bool Rec::*flag;
        float Rec::*real;
        std::string Rec::*text;
    };
    // The store: an int in its own kind or, with `storeAsText`, as decimal text; a long always as
    // decimal text. Empty: not in the store.
    std::string_view storeKey;
    bool storeAsText = false;
    int32_t blobKey = kNoBlobKey;
    // An absent blob key keeps the field; else an int or a flag takes `blobAbsent`, a long or a
    // float the reader's -1 and a text the empty text.
    bool blobKeep = false;
    int32_t blobAbsent = 0;
    // The JSON member; null: not read from JSON. `jsonDecimal`: a decimal text that does not read
    // leaves the field, where a plain read gives 0.
    const char* jsonName = nullptr;
    bool jsonDecimal = false;
    uint8_t byHand = 0;

    constexpr explicit Field(int32_t Rec::*member) : kind(Kind::Int), i32(member) {}
    constexpr explicit Field(int64_t Rec::*member) : kind(Kind::Long), i64(member) {}
    constexpr explicit Field(bool Rec::*member) : kind(Kind::Bool), flag(member) {}
    constexpr explicit Field(float Rec::*member) : kind(Kind::Float), real(member) {}
    constexpr explicit Field(std::string Rec::*member) : kind(Kind::Text), text(member) {}

    constexpr Field Store(std::string_view key) const
    {
        Field f = *this;
        f.storeKey = key;
        return f;
    }
    // An int kept as decimal text (the currencies: a text survives a store that narrows numbers).
    constexpr Field StoreText(std::string_view key) const
    {
        Field f = Store(key);
        f.storeAsText = true;
        return f;
    }
    constexpr Field Blob(int32_t key, int32_t absent = 0) const
    {
        Field f = *this;
        f.blobKey = key;
        f.blobAbsent = absent;
        return f;
    }
    constexpr Field BlobKeep(int32_t key) const
    {
        Field f = Blob(key);
        f.blobKeep = true;
        return f;
    }
    constexpr Field Json(const char* name) const
    {
        Field f = *this;
        f.jsonName = name;
        return f;
    }
    constexpr Field JsonDecimal(const char* name) const
    {
        Field f = Json(name);
        f.jsonDecimal = true;
        return f;
    }
    constexpr Field Hand(uint8_t paths) const
    {
        Field f = *this;
        f.byHand = static_cast<uint8_t>(f.byHand | paths);
        return f;
    }

    template <class T> constexpr bool Is(T Rec::*member) const
    {
        if constexpr (std::is_same_v<T, int32_t>)
            return kind == Kind::Int && i32 == member;
        else if constexpr (std::is_same_v<T, int64_t>)
            return kind == Kind::Long && i64 == member;
        else if constexpr (std::is_same_v<T, bool>)
            return kind == Kind::Bool && flag == member;
        else if constexpr (std::is_same_v<T, float>)
            return kind == Kind::Float && real == member;
        else
            return kind == Kind::Text && text == member;
    }
};

template <class Rec> using Fields = std::span<const Field<Rec>>;

// The entries from `first` to `last`, both included, found when the program is compiled: a
// member not in the table, or a `last` before `first`, does not compile.
template <class Rec, class A, class B> consteval Fields<Rec> Run(Fields<Rec> table, A Rec::*first, B Rec::*last)
{
    std::size_t from = table.size();
    std::size_t to = table.size();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].Is(first))
            from = i;
        if (table[i].Is(last))
            to = i;
    }
    if (from == table.size() || to == table.size() || to < from)
        throw "a run names a member the table does not hold, or ends before it starts";
    return table.subspan(from, to - from + 1);
}

// The entries from `first` to the end of the table: a writer's last run, so that an entry added
// at the end of the table is written with no other change.
template <class Rec, class A> consteval Fields<Rec> RunToEnd(Fields<Rec> table, A Rec::*first)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].Is(first))
            return table.subspan(i);
    throw "a run names a member the table does not hold";
}

template <class Rec> bool InStore(const Field<Rec>& f, uint8_t path)
{
    return !f.storeKey.empty() && !(f.byHand & path);
}

template <class Rec> bool InBlob(const Field<Rec>& f, uint8_t path)
{
    return f.blobKey != kNoBlobKey && !(f.byHand & path);
}

// ---- the key-value store

template <class Rec> void Write(Fields<Rec> fields, const Rec& rec, ProfileKeyWriter& w)
{
    for (const Field<Rec>& f : fields) {
        if (!InStore(f, kStoreWrite))
            continue;
        switch (f.kind) {
        case Kind::Int:
            if (f.storeAsText)
                w.IntText(f.storeKey, rec.*f.i32);
            else
                w.Int(f.storeKey, rec.*f.i32);
            break;
        case Kind::Long:
            w.LongText(f.storeKey, rec.*f.i64);
            break;
        case Kind::Bool:
            w.Bool(f.storeKey, rec.*f.flag);
            break;
        case Kind::Float:
            w.Float(f.storeKey, rec.*f.real);
            break;
        case Kind::Text:
            w.Text(f.storeKey, rec.*f.text);
            break;
        }
    }
}

// A key the store does not hold leaves its field; one that does not read is counted by `r`.
template <class Rec> void Read(Fields<Rec> fields, Rec& rec, ProfileKeyReader& r)
{
    for (const Field<Rec>& f : fields) {
        if (!InStore(f, kStoreRead))
            continue;
        switch (f.kind) {
        case Kind::Int:
            if (f.storeAsText)
                r.IntText(f.storeKey, rec.*f.i32);
            else
                r.Int(f.storeKey, rec.*f.i32);
            break;
        case Kind::Long:
            r.LongText(f.storeKey, rec.*f.i64);
            break;
        case Kind::Bool:
            r.Bool(f.storeKey, rec.*f.flag);
            break;
        case Kind::Float:
            r.Float(f.storeKey, rec.*f.real);
            break;
        case Kind::Text:
            r.Text(f.storeKey, rec.*f.text);
            break;
        }
    }
}

// ---- the blob

template <class Rec> void Put(Fields<Rec> fields, const Rec& rec, FBEncode& en)
{
    for (const Field<Rec>& f : fields) {
        if (!InBlob(f, kBlobWrite))
            continue;
        switch (f.kind) {
        case Kind::Int:
            en.addInt(f.blobKey, rec.*f.i32);
            break;
        case Kind::Long:
            en.addLong(f.blobKey, rec.*f.i64);
            break;
        case Kind::Bool:
            en.addBoolean(f.blobKey, rec.*f.flag);
            break;
        case Kind::Float:
            en.addFloat(f.blobKey, rec.*f.real);
            break;
        case Kind::Text:
            en.addString(f.blobKey, std::string_view(rec.*f.text));
            break;
        }
    }
}

template <class Rec> void Get(Fields<Rec> fields, Rec& rec, const FBDecode& de)
{
    for (const Field<Rec>& f : fields) {
        if (!InBlob(f, kBlobRead))
            continue;
        switch (f.kind) {
        case Kind::Int:
            rec.*f.i32 = de.getInt(f.blobKey, f.blobKeep ? rec.*f.i32 : f.blobAbsent);
            break;
        case Kind::Long:
            if (!f.blobKeep || de.containsKey(f.blobKey))
                rec.*f.i64 = de.getLong(f.blobKey);
            break;
        case Kind::Bool:
            rec.*f.flag = de.getBoolean(f.blobKey, f.blobKeep ? rec.*f.flag : f.blobAbsent != 0);
            break;
        case Kind::Float:
            if (!f.blobKeep || de.containsKey(f.blobKey))
                rec.*f.real = de.getFloat(f.blobKey);
            break;
        case Kind::Text:
            if (!f.blobKeep)
                rec.*f.text = de.getString(f.blobKey, "");
            else if (de.containsKey(f.blobKey))
                rec.*f.text = de.getString(f.blobKey, rec.*f.text);
            break;
        }
    }
}

// ---- the JSON form of earlier versions (UserData.cpp reads the members)

// A member present overwrites its field; an absent one leaves it.
void ReadMember(const nlohmann::json& node, const char* name, int32_t& field, bool decimal);
void ReadMember(const nlohmann::json& node, const char* name, int64_t& field, bool decimal);
void ReadMember(const nlohmann::json& node, const char* name, bool& field);
void ReadMember(const nlohmann::json& node, const char* name, float& field);
void ReadMember(const nlohmann::json& node, const char* name, std::string& field);

template <class Rec> void ReadJson(Fields<Rec> fields, Rec& rec, const nlohmann::json& node)
{
    for (const Field<Rec>& f : fields) {
        if (!f.jsonName)
            continue;
        switch (f.kind) {
        case Kind::Int:
            ReadMember(node, f.jsonName, rec.*f.i32, f.jsonDecimal);
            break;
        case Kind::Long:
            ReadMember(node, f.jsonName, rec.*f.i64, f.jsonDecimal);
            break;
        case Kind::Bool:
            ReadMember(node, f.jsonName, rec.*f.flag);
            break;
        case Kind::Float:
            ReadMember(node, f.jsonName, rec.*f.real);
            break;
        case Kind::Text:
            ReadMember(node, f.jsonName, rec.*f.text);
            break;
        }
    }
}

} // namespace ProfileFields
