/*
 * Looks everything up afresh on each call, Gun through Player and Player through KSystem, so a
 * null at one step comes back as null from the next.
 */
#include "game/core/Current.h"

#include "game/core/KSystem.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"

KSystem* System()
{
    return KSystem::instance();
}

UserData* Profile()
{
    KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

PlayerController* Player()
{
    KSystem* system = KSystem::instance();
    return system ? system->player.Get() : nullptr;
}

GunController* Gun()
{
    PlayerController* player = Player();
    return player ? player->gun.Get() : nullptr;
}
