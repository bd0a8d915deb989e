#pragma once

#include "game/core/KSystem.h"

#include <cstdint>

namespace app {

// A flag of the session's player, for what it does once a session (the first question turned
// down, the way to the bank followed). It is set for the game it was set in: a new game (a new
// central game object) is a new session, so a program that plays several games in one process
// (the tests) finds it clear in each. Reads and is set like a bool.
class SessionOnce
{
public:
    operator bool() const { return setIn_ != 0 && setIn_ == CurrentGame(); }
    SessionOnce& operator=(bool set)
    {
        setIn_ = set ? CurrentGame() : 0;
        return *this;
    }

private:
    static int64_t CurrentGame()
    {
        const KSystem* system = KSystem::instance();
        return system ? system->GetInstanceID() : 0;
    }
    int64_t setIn_ = 0;
};

} // namespace app
