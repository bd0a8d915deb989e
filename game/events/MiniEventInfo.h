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
};
