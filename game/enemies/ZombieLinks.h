#pragma once

// Puts the zombies' hooks into the gun's and the battle flow's neighbour tables (done once when the
// game starts; a test that cleared them calls it again).
void InstallZombieLinks();
