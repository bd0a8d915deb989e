#pragma once

// The gun-trial missions; the boot loading prepares them once per start.
class GunTrainManager
{
public:
    static void Init() { isInit = true; }
    static inline bool isInit = false;
};
