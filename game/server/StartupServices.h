#pragma once

class KSystem;

// The services and data started once the splash logos begin (KSystemSdks.cpp): the version of the
// downloadable data, the game-constants bundle, the live-operations command and the start-up
// network check. The logos' init_sdks runs it once; sdksStarted tells it has.
void init_sdks(KSystem& system);
// The start-up command of the live-operations settings (command 101).
void AskServerAtBeginning(KSystem& system);
