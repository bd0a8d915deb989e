#pragma once

#include <cstdint>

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
