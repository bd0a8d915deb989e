#pragma once

class GunController;
class KSystem;
class PlayerController;

// The running game's system, its player and the player's gun in hand; each is null while there is
// none (before the system is up, outside a battle, between guns).
KSystem* System();
PlayerController* Player();
GunController* Gun();
