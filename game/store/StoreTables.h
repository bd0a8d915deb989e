/*
 * Defines the row shapes of the store's tables and one lookup by product id that works for each
 * shape with an id. The rows themselves come from the .inc, which is included inside the namespace
 * after the structs because it needs them declared. Text is held as string_view, so a row owns no
 * characters and whatever it points at must outlive it.
 */
#pragma once

// The store's fixed tables (StoreTables.inc): what each product id costs and what it grants.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/events/LazyEventRewardEnum.h"
#include "game/offers/RecommendPackMng.h"
#include "game/store/PurchaseItems.h"

namespace storetables {

struct CataloguePrice
{
    std::string_view id;
    int32_t cents;
};
struct PackGrant
{
    std::string_view id;
    RecommendPackMng::TYPE family;
    float dollars; // below 0 (the dynamic packs): nothing counts towards the money spent
};
struct SpecialOfferGrant
{
    std::string_view id;
    bool small;
    PurchaseItems member;
    RecommendPackMng::TYPE reviewFamily;
};
struct SpecialCashGrant
{
    std::string_view id;
    PurchaseItems member;
    float dollars;
};
enum class CurrencyKind
{
    Standard,
    Plain,
    OnceOnly,
    Daily,
};
struct CurrencyGrant
{
    std::string_view id;
    int32_t paymentIdx;
    bool gold;
    float dollars;
    CurrencyKind kind;
};
struct TokenGrant
{
    std::string_view id;
    std::string_view tokenName;
    int32_t tokens;
    float dollars;
    float reportedPrice;
    LazyEventPackage package;
};
struct GunSkin
{
    std::string_view gun;
    int32_t skin;
};
struct EventSkinPackGrant
{
    std::string_view id;
    std::array<GunSkin, 2> guns;
    int32_t gunCount;
    float dollars;
    float reportedPrice;
    LazyEventPackage package;
    int32_t listValue;
    std::array<std::string_view, 2> names;
};
struct PlainSkinGrant
{
    std::string_view id;
    std::string_view gun;
    int32_t skin;
};

#include "game/store/StoreTables.inc"

// Scans from the front and compares the whole id, case included, so the first of two equal ids
// wins. An unknown id gives nullptr, which callers must check. N is deduced from the array, so a
// plain pointer does not compile.
template <class Row, size_t N> const Row* Find(const Row (&rows)[N], std::string_view id)
{
    for (const Row& row : rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

} // namespace storetables
