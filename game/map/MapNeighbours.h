#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Hook.h"

// What the world map reaches of screens and managers that live in other subsystems (the equip
// screen, the weapon shop, the screens it opens by name, the server's banner and clock, the skins
// and offers, the notifications). Each owner fills in its part; an empty hook does nothing and a
// question to it is answered with the neutral value, so the map runs on its own.
struct MapNeighbours
{
    // In place of BattleEquip.ShowMe on the screen manager's equip screen (tests stand in for it).
    Hook<std::function<void()>> battleEquipShowMe{"battleEquipShowMe"};
    // ControlShop.ShowShop on a gun (0: the shop's own choice).
    Hook<std::function<void(int32_t gunId)>> showShop{"showShop"};
    // Screens of subsystems the map opens by name ("Quest", "Achievement", "Bank", "Casino",
    // "GiftCode", "Leaderboard", "EventScreen" ...), with an argument such as a tab.
    Hook<std::function<void(const std::string& screen, int32_t argument)>> openScreen{"openScreen"};

    // ServerConfigManager.hasSpecialPopupFromServer with its picture loaded: a server banner.
    Hook<std::function<bool()>> hasSpecialPopupFromServer{"hasSpecialPopupFromServer"};

    // SkinData.IsEnable of the player's skin of a gun; KSystem.IsOfferSkinExistFromUserStock of
    // the form-2 special offer's row.
    Hook<std::function<bool(int32_t gunId, int32_t skinIndex)>> isSkinEnabled{"isSkinEnabled"};
    Hook<std::function<bool(int32_t row)>> isOfferSkinOwned{"isOfferSkinOwned"};

    // The server clock (game/server/ServerClock.h): the server date of the last answer (local
    // ticks; 0 while none), the seconds since start-up at that answer, and whether one came.
    Hook<std::function<int64_t()>> serverRealDateTime{"serverRealDateTime"};
    Hook<std::function<float()>> serverTimeCheck{"serverTimeCheck"};
    Hook<std::function<bool()>> isConnectingServer{"isConnectingServer"};

    static MapNeighbours& instance()
    {
        static MapNeighbours hooks;
        return hooks;
    }
};
