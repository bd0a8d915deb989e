#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"

// The game-server client: the cloud load and save of the profile. The answer code is 1 for
// success and -3 for a failure; other codes are in-between answers that change nothing. Headless,
// the answer is the scripted one (none: no answer).
class KClient : public engine::Component
{
public:
    using Answer = std::function<void(int code)>;

    void LoadUserData(Answer answer) { Reply(std::move(answer)); }
    void SaveUserData(Answer answer) { Reply(std::move(answer)); }

    std::optional<int> scriptedAnswer;
    int requests = 0;

    // --- options dialog: the cloud save and load buttons ask whether a server copy exists and
    // open the sync dialog (KSystem.QuickRemindUserSyncData), here counted.
    void QuickRemindUserSyncData() { ++syncReminders; }
    int syncReminders = 0;
    // --- end options dialog

private:
    void Reply(Answer answer)
    {
        ++requests;
        if (scriptedAnswer && answer)
            answer(*scriptedAnswer);
    }
};
