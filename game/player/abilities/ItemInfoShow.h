/*
 * Plain data for one item popup, filled through the long constructor or field by field from the
 * defaults.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/ui/PriceType.h"

// An item as the info and purchase popups describe it.
struct ItemInfoShow
{
    ItemInfoShow() = default;
    // The strings are taken by value and moved into place. itemType isn't a parameter and starts
    // at 0, so a caller needing another value assigns it afterwards.
    ItemInfoShow(bool isShow, std::string nameIcon, std::string nameItem, int32_t amount, std::string strX,
                 int32_t price, PriceType priceType, bool showAmount)
        : isShow(isShow), nameIcon(std::move(nameIcon)), nameItem(std::move(nameItem)), amount(amount),
          strX(std::move(strX)), price(price), priceType(priceType), isShowAmount(showAmount), itemType(0)
    {}

    bool isShow = false;
    std::string nameIcon;
    std::string nameItem;
    int32_t amount = 0;
    std::string strX;
    int32_t price = 0;
    PriceType priceType{};
    bool isShowAmount = false;
    int32_t itemType = 0;
};
