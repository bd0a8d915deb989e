#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class KSystem;

// The game-server client of the profile's server copy, a component of the central object: command
// 102 asks whether a copy is kept (with its rank, gold and cash), 103 loads it into the running
// profile, 104 stores the running profile. Load and save answer 1 (SaveLoadResultCode::SUCCESS)
// or -3 (FAILED), exactly once; it keeps no state between requests.
//
// The server keeps a copy under the account that the games service's signed token names, so every
// request carries the signed-in player's token (key 3) beside the account (key 1): while signed
// out, or with no account or token, nothing is sent and the request fails at once.
//
// The server counts the copies it keeps per account (the revision, key 11 of the answers to 102,
// 103 and 104). A save names the revision it was made from: the one this profile last loaded or
// saved, or, when the player chose this profile over the server's copy shown beside it, the
// revision of the copy shown. The save's answer (key 0) is 1 (kept, with the new revision), 0
// (refused) or 2 (conflict: another device saved since; the answer sums that copy up as 102
// does). Anything but 1 is a failed save; a conflict also makes the profile not synchronised and
// opens the sync dialog with both copies side by side.
//
// One save is on its way at a time: a save asked for meanwhile waits for that answer (saves asked
// for while one waits join it), and then goes with the revision the answer names, so a device never
// takes its own earlier save for another device's. A waiting save goes after a kept save, and when
// it is the player's choice of this profile; otherwise it gets the first one's answer.
//
// Before a save goes, the profile is saved on the phone and, in a later commit, the SHA-256 of the
// copy sent is added to the copies sent from that revision (kSentCopySetting); the copy goes once
// that commit is on disk (or failed, or after kCommitPatienceSeconds): a phone that the
// system ends before the answer comes (in the background, just after its save) finds at its next
// start that the server's copy, a revision on, is one it sent, which its own profile holds. The
// conflict's answer names the hash of the server's copy (key 12); when it is one of the phone's,
// the client takes that copy's revision and saves again, with no dialog. A load that replaces the
// profile drops a copy still waiting for its record, and keeps the record: a copy of the profile
// put aside that the server kept after the load is replaced by the next save.
//
// A save that got no answer while the profile is synchronised leaves the copy owed: it is sent
// again while the game runs, after a delay that doubles from kRetryFirstSeconds up to
// kRetryMaxSeconds, until one is answered.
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
    static constexpr int kKeyRevision = 11;
    // A conflict's answer: the SHA-256 (hex) of the copy the server keeps.
    static constexpr int kKeyCopyHash = 12;

    // The save's answers (key 0).
    static constexpr int kSaveRefused = 0;
    static constexpr int kSaveKept = 1;
    static constexpr int kSaveConflict = 2;

    static constexpr float kRetryFirstSeconds = 5.0f;
    static constexpr float kRetryMaxSeconds = 300.0f;
    // The settings keys of the revision this profile was last loaded or saved as, and its account.
    static constexpr std::string_view kRevisionSetting = "serverCopyRevision";
    static constexpr std::string_view kRevisionAccountSetting = "serverCopyRevisionAccount";
    // The copies sent from one revision and not yet acknowledged: "<account>|<base>|<sha256>,...".
    static constexpr std::string_view kSentCopySetting = "serverCopySent";

    // Loads the server copy into the running profile. Refused at once without network or while
    // signed out. A copy that does not read whole is never applied; before one is, the local
    // store is asked to keep a dated copy of itself at its next save.
    void LoadUserData(Answer answer);
    // Stores the running profile; refused at once without network, while signed out or without
    // an account. `playerChoseThisCopy`: the player was shown the server's copy and chose this
    // profile over it, so the save may replace the copy shown (and no later one).
    void SaveUserData(Answer answer, bool playerChoseThisCopy = false);
    // Command 102 for the profile's account; the callback gets only the transport code.
    void AskUserDataVisible(std::function<void(int32_t code)> answer);

    void DoAskUserDataVisible(const std::string& accountId, Response response);
    void DoLoadUserData(const std::string& accountId, Response response);
    void DoSaveUserData(const std::string& accountId, const std::vector<uint8_t>& blob, Response response);

    // The revision of the server copy this profile was last loaded or saved as (0: none).
    int32_t BaseRevision() const;
    // The profile was found to be the very copy last seen on the server: it descends from it.
    void KeepSeenRevision();
    void FrameUpdate() override;

    // Loads and saves that passed the client's own checks (sent, or tried with no transport).
    int requests = 0;
    // The revision of the server copy the game was last shown (102, 103 or a conflict); -1: none.
    int32_t seenRevision = -1;
    // The latest save was refused as a conflict.
    bool lastSaveConflicted = false;
    // A synchronised profile's save got no answer: it is sent again at `retryAt` (unscaled time).
    bool copyOwed = false;
    float retryAt = -1.0f;
    float retryDelay = 0.0f;

private:
    void SetBaseRevision(int32_t revision);
    // Saves the profile on the phone, then records the copy about to be sent from `base`: the
    // number of the save holding the record (0: none was asked for).
    static uint64_t NoteCopySent(KSystem& system, const std::vector<uint8_t>& blob, int32_t base);
    // Sends the copy; its answer is read as the Answers above say.
    void Transmit(std::vector<uint8_t> blob, Answer answer, int32_t level, int32_t gold, int32_t cash);
    // The copy that waits for the commit of its record before it goes.
    struct AwaitingCommit
    {
        uint64_t save = 0;
        float deadline = 0.0f;
        std::vector<uint8_t> blob;
        Answer answer;
        int32_t level = 0, gold = 0, cash = 0;
    };
    std::unique_ptr<AwaitingCommit> awaitingCommit_;
    static constexpr float kCommitPatienceSeconds = 5.0f;
    // The server copy of that hash is the last one this phone sent for its account.
    bool IsCopySent(const std::string& hash) const;
    // Sends the running profile now (the checks passed).
    void SendSave(Answer answer, bool playerChoseThisCopy);
    // After the answer `result` of the save on its way: the waiting save goes, or gets that answer.
    void SendWaitingSave(int result);
    // The save that waits for the one on its way: the answers of every ask it stands for.
    bool saving_ = false;
    bool saveWaiting_ = false;
    bool waitingChoseThisCopy_ = false;
    std::vector<Answer> waitingAnswers_;
    int32_t saveRevision_ = 0; // named by the save being sent
    void OweCopy();
    void Send(int32_t command, const std::string& accountId, const std::vector<uint8_t>* blob, Response response);
};
