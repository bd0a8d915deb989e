#pragma once

#include <cstdint>

// The player's video-ad counters; kept on the device only.
struct VideoAdsInfo
{
    int32_t viewAdsWorldMapCount = 0;
};
