#pragma once

#include <cstdint>

// Command ids of the game server. The server work adds the rest as it builds them.
struct KXCmd
{
    static constexpr int32_t KX_CMD_DELETE_ACCOUNT = 114;
};
