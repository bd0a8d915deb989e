#pragma once

#include <cstdint>

// The game's scenes by build index. The world map is also the first scene of the application;
// the splash scene holds KSystem. Harbour has no loader.
enum class SceneID : int32_t
{
    Map = 0,
    Splash = 1,
    Hospital = 2,
    Bridge = 3,
    Prison = 4,
    Subway_Station = 5,
    City_Corner = 6,
    Slum = 7,
    ARMap01 = 8,
    RailRoad = 9,
    ChinaTown = 10,
    ChinaTownView_2 = 11,
    Biolab = 12,
    Harbour = 13,
    End = 14,
};

const char* SceneIDName(SceneID id);
