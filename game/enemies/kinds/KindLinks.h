#pragma once

#include <cstdint>

class ZombieBase;

// The scene route of a crawler or a flyer by the spawn index (nothing for other kinds).
void SetZombieRoute(ZombieBase& zombie, int32_t index);
