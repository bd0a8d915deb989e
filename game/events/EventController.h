#pragma once

// The item-collection event's screen lives with the event items.
#include "game/event_items/EventController.h"
