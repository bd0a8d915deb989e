#pragma once

// The battle's environment objects: despawned when the world map is entered.
class KEnvironment
{
public:
    static void DespawnAll() {}
};
