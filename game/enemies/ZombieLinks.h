#pragma once

// Puts the zombies' hooks into the gun's neighbour table (done once when the game starts; a test
// that cleared them calls it again).
void InstallZombieLinks();
