#pragma once

#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"

class KSystem;

// The server clock's answers (KSystemServerTime.cpp).

// Command 100 on resume: only the server clock moves.
void GetServerTimeOnly(KSystem& system);
// The public time service, when the game server did not answer: the server's zone, 60 s of
// frame time at most; with `callInitFirstTimeWhenSuccess` it also runs the start-up steps.
engine::Routine GetDateTimeFrom3rdPartyWebService(KSystem& system, bool callInitFirstTimeWhenSuccess);
// The first answer of a start: the endless refresh waiting for a server date, the login days.
void InitWithServerTime(KSystem& system, const std::string& text);
// The server date of the first answer plus the real time since start-up, in local ticks.
int64_t RealServerTimeTicks(const KSystem& system);
// The developer load test of command 101 (nothing calls it).
void TestAskingTime(KSystem& system);
void UpdateAskingTime(KSystem& system);
