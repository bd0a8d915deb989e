#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class KSystem;

// Smart invites (KSystemInvites.cpp): the server counts the friends who installed the game through
// the player's invitation (command 106 asks for the new ones) and registers who invited this
// player (107).
void AskSmartInviteUser(KSystem& system, const std::string& id);
void DoAskSmartInviteUser(KSystem& system, const std::string& id,
                          std::function<void(int32_t, const std::vector<uint8_t>&)> answer);
void RegisterSmartInviteUser(KSystem& system, const std::string& id);
void DoRegisterSmartInviteUser(KSystem& system, const std::string& id,
                               std::function<void(int32_t, const std::vector<uint8_t>&)> answer);
