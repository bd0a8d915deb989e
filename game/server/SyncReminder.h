#pragma once

#include <cstdint>

class KSystem;

// The one-time question whether to keep the progress on the game server, asked after a battle or a
// store purchase (the question's text differs): yes sends the reminder command, no shows the
// manual-sync guide; either answer is counted so the question comes once per device.
void AskToKeepProgressOnServer(KSystem& system, int32_t questionText);
