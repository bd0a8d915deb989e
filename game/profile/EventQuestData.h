#pragma once

#include "game/profile/DailyQuestData.h"

// One task of the timed event; it has the daily task's fields and is stored the same way.
struct EventQuestData : DailyQuestData
{};
