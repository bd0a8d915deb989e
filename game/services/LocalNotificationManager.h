#pragma once

#include "engine/core/Component.h"

// Local notifications: set up on entering the game.
class LocalNotificationManager : public engine::Component
{
public:
    void InitAllNotifications() { ++inits; }
    int inits = 0;
};
