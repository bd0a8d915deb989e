#pragma once

// Fills the gun's and the zombies' ability-effect hooks with the game's own counters and effect
// holders. Runs once when the game library loads; a test
// that cleared the hooks runs it again.
void InstallAbilityLinks();
