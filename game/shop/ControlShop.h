#pragma once

#include "engine/core/Component.h"

// The world map's weapon shop. The screen manager builds it from its template, then sends Init
// and the scroll-panel refresh; the shop starts closed.
class ControlShop : public engine::Component
{
public:
    ControlShop();
    ControlShop(const ControlShop&) = default;

    // The shop closes back to the screen that opened it.
    static inline bool needToCloseShop = false;
    bool doneInit = false;

    void Init();
    void HideShop();
    // The gun list's clip follows the map's width; an empty list has nothing to clip.
    void RefreshScrollPanel() {}
};
