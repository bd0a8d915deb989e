#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The payload hash of a game-server frame: SuperFastHash's structure with the seed and shifts the
// server uses, on signed 32-bit integers with wrapping additions and arithmetic right shifts (the
// sign bit comes in from the left), bytes read unsigned. It tells the server that a frame arrived
// whole; it proves nothing about who sent it (anyone with the game knows the key).
class Fhash
{
public:
    // Added into the seed; must equal the server's. A setting (content/Server/GameServer.json),
    // read at start-up; this is its value until then.
    static inline int32_t HASH_KEY_COMMAND = 0x4B584831;

    static int32_t hash(std::span<const uint8_t> data) { return hash(data, HASH_KEY_COMMAND); }
    static int32_t hash(std::span<const uint8_t> data, int32_t key);
    // The hash of the text's bytes (ASCII text in the game's use).
    static int32_t hashString(std::string_view text);
};
