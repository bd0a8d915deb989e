#pragma once

// The live-operations settings; validated on entering the game.
class ServerConfigManager
{
public:
    static void ValidateAllPackages() {}
};
