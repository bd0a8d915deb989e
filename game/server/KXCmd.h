#pragma once

#include <cstdint>

// Command ids of the game server that the game sends.
struct KXCmd
{
    static constexpr int32_t KX_CMD_DELETE_ACCOUNT = 114;
};
