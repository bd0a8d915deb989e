#pragma once

// The item-collection event's screen lives with the event items.
#include "game/events/items/EventController.h"
