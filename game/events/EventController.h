#pragma once

#include <optional>
#include <string>

// The running timed event's screen as the battle and the results reach it: the pictures of its
// token, kept once for every reader.
class EventController
{
public:
    // The token's texture (the battle's token burst) and its sprite on the event's atlas (the
    // results' token rows).
    static inline std::string iconEventTex = "DataEvents/EventToken";
    static inline std::string iconEventSprite = "EventToken";

    // The event pictures fetched from the addresses of the event data (their bytes): the world
    // map's event icon and the screen's item icon.
    static inline std::optional<std::string> eventMapIconPicture;
    static inline std::optional<std::string> iconItemPicture;
    static void SetIconEvent(std::string picture) { iconItemPicture = std::move(picture); }
};
