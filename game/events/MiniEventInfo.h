#pragma once

#include <cstdint>

// The weeks of the crossbow mini-event (0: none).
enum class MiniEventWeek : int32_t
{
    None = 0,
    Week1 = 1,
    Week2 = 2,
    Week3 = 3,
    Week4 = 4,
};

// "Week1" to "Week4" (the analytics names of the weeks); empty for None.
inline const char* MiniEventWeekName(MiniEventWeek week)
{
    switch (week) {
    case MiniEventWeek::Week1: return "Week1";
    case MiniEventWeek::Week2: return "Week2";
    case MiniEventWeek::Week3: return "Week3";
    case MiniEventWeek::Week4: return "Week4";
    default: return "";
    }
}

// Which crossbow battle a week starts.
enum class MiniEventGameplay : int32_t
{
    ShotTarget = 1,
    KillZombie = 2,
    KillBalloon = 3,
    ShotBullEye = 4,
};

// The state a week's cell shows.
enum class MiniEventStatus : int32_t
{
    Incoming = 0,
    Active = 1,
    Finished = 2,
};

// The kind of a crossbow mini-event of the current timed event.
enum class MiniEventForm : int32_t
{
    Form1 = 1,
    Form2 = 2,
    Form3 = 3, // counts zombie kills as its tokens
    Form4 = 4,
};

// One mini-event of the current timed event. The event's list of these runs in step with the
// profile's crossbowminieventdata: entry i of one belongs to entry i of the other.
struct MiniEventInfo
{
    MiniEventForm form = MiniEventForm::Form1;
    int32_t week = 0;
    // Which crossbow battle the week starts.
    int32_t gameplay = 0;
    // Tickets given per day; gold purchases allowed per day, their price and tickets per purchase.
    int32_t ticketperday = 0;
    int32_t maxtimebuy = 0;
    int32_t price = 0;
    int32_t ticketonetimebuy = 0;
};
