#pragma once

// The achievement tracker; the boot loading sets it up once per start.
class KAchievementManager
{
public:
    static void Init() { isInit = true; }
    static inline bool isInit = false;
};
