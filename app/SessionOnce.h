#pragma once

#include "game/core/KSystem.h"

#include <cstdint>

namespace app {

// Something the session's player does once a session (the first question turned down, the way to
// the bank followed). It is done for the game it was done in: a new game (a new central game
// object) is a new session, so a program that plays several games in one process (the tests)
// finds it undone in each.
class SessionOnce
{
public:
    // True the first time it is asked in this session, false after.
    bool Take()
    {
        const int64_t game = CurrentGame();
        if (game == doneIn_)
            return false;
        doneIn_ = game;
        return true;
    }
    bool done() const { return doneIn_ == CurrentGame(); }
    void Mark() { doneIn_ = CurrentGame(); }

private:
    static int64_t CurrentGame()
    {
        const KSystem* system = KSystem::instance();
        return system ? system->GetInstanceID() : 0;
    }
    int64_t doneIn_ = -1;
};

} // namespace app
