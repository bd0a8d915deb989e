#pragma once

// The tasks of the running timed event; the boot loading sets them up (without a reset).
class EventQuestManager
{
public:
    static void Init(bool reset)
    {
        isInit = true;
        lastInitReset = reset;
    }
    static inline bool isInit = false;
    static inline bool lastInitReset = false;
};
