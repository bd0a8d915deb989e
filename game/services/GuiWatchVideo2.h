#pragma once

// The world map's video-ad offer.
class GuiWatchVideo2
{
public:
    // The offer's A/B switch: on at start; a player's A/B group may turn it off for the run.
    static inline bool isEnableGuiWatchVideoFromDeltaDNA = true;
};
