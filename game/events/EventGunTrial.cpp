#include "game/events/EventGunTrial.h"

#include "game/profile/EventStatics.h"

int32_t EventGunTrial::CurrentForm()
{
    for (const MiniEventInfo& week : EventStatics::miniEventInfos)
        if (week.week == curEventWeek)
            return static_cast<int32_t>(week.form);
    return 0;
}
