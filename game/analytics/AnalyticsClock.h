#pragma once

// The analytics clock: the time every event is stamped with. Once the game server has given its
// time, the stamps follow the server's clock (its time at the answer, moved on by the time passed
// since); before that, the device's local clock.

#include <string>

#include "engine/time/DateTime.h"

namespace analytics {

// The server clock when it is known, else the local clock.
engine::DateTime Now();
// The server has given a time.
bool IsTimeFromServer();
// "yyyy/MM/dd HH:mm:ss".
std::string FormatStamp(const engine::DateTime& time);

} // namespace analytics
