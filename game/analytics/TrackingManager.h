#pragma once

#include "engine/core/Component.h"

// Analytics events of the game core; sent by the analytics work.
class TrackingManager : public engine::Component
{
public:
    void StartSceneLoading() { ++sceneLoadsStarted; }
    void EndSceneLoading() { ++sceneLoadsEnded; }
    void EnterGameTrigger() { ++enterGames; }
    void NewRegisterUser() {}
    void LogStartGameplay() {}

    int sceneLoadsStarted = 0;
    int sceneLoadsEnded = 0;
    int enterGames = 0;
};
