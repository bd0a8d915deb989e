#pragma once

class GunController;
class KSystem;
class PlayerController;
class UserData;

// The running game's system, its player profile, its player and the player's gun in hand; each is
// null while there is none (before the system is up, outside a battle, between guns).
KSystem* System();
UserData* Profile();
PlayerController* Player();
GunController* Gun();
