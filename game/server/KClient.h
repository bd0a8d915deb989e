#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// The game-server client of the profile's server copy, a component of the central object: command
// 102 asks whether a copy is kept (with its rank, gold and cash), 103 loads it into the running
// profile, 104 stores the running profile. Load and save answer 1 (SaveLoadResultCode::SUCCESS)
// or -3 (FAILED), exactly once; it keeps no state between requests.
//
// The server keeps a copy under the account that the games service's signed token names, so every
// request carries the signed-in player's token (key 3) beside the account (key 1): while signed
// out, or with no account or token, nothing is sent and the request fails at once.
class KClient : public engine::Component
{
public:
    using Answer = std::function<void(int result)>;
    // The transport's code (1, 901, 902) and the reply's bytes (none unless the code is 1).
    using Response = std::function<void(int32_t code, const std::vector<uint8_t>& reply)>;

    // The message keys of the three commands.
    static constexpr int kKeyResult = 0;
    static constexpr int kKeyAccount = 1;
    static constexpr int kKeyLoadBlob = 1;
    static constexpr int kKeySaveBlob = 2;
    static constexpr int kKeyToken = 3;
    static constexpr int kKeyLevel = 2;
    static constexpr int kKeyGold = 9;
    static constexpr int kKeyCash = 10;

    // Loads the server copy into the running profile. Refused at once without network or while
    // signed out. A copy that does not read whole is never applied; before one is, the local
    // store is asked to keep a dated copy of itself at its next save.
    void LoadUserData(Answer answer);
    // Stores the running profile; refused at once without network, while signed out or without
    // an account.
    void SaveUserData(Answer answer);
    // Command 102 for the profile's account; the callback gets only the transport code.
    void AskUserDataVisible(std::function<void(int32_t code)> answer);

    void DoAskUserDataVisible(const std::string& accountId, Response response);
    void DoLoadUserData(const std::string& accountId, Response response);
    void DoSaveUserData(const std::string& accountId, const std::vector<uint8_t>& blob, Response response);

    // Loads and saves that passed the client's own checks (sent, or tried with no transport).
    int requests = 0;

private:
    void Send(int32_t command, const std::string& accountId, const std::vector<uint8_t>* blob, Response response);
};
