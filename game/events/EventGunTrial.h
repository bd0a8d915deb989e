#pragma once

#include <cstdint>

// The gun-trial event screen as the profile operations reach it: when it is open, a change of
// the mini-event tickets or tokens refreshes it. The screen sets HAS_INSTANCE while it exists.
class EventGunTrial
{
public:
    static inline bool HAS_INSTANCE = false;
    // Refreshes the tickets and score shown.
    static void UpdateCurrentScore() { ++scoreRefreshes; }
    // Reloads the screen's data (tokens).
    static void UpdateData() { ++dataReloads; }

    // The current event week of the crossbow mini event.
    static inline int32_t curEventWeek = 0;
    // The form of the current week's rule (curminieventinfo.form); 0 when no rule holds the week.
    static int32_t CurrentForm();

    static inline int scoreRefreshes = 0;
    static inline int dataReloads = 0;
};
