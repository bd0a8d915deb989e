#include "game/server/KClient.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Ref.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/KXKeys.h"
#include "game/server/HttpClient.h"
#include "game/server/KXCmd.h"
#include "game/server/SyncDialogs.h"
#include "game/server/downloads/BundleTransfer.h"
#include "game/services/GPGSManager.h"

namespace {

// The hashes of the copies sent, the comma-separated list of a sent-copies record from `at`.
std::vector<std::string> SentHashes(const std::string& record, size_t at)
{
    std::vector<std::string> hashes;
    while (at < record.size()) {
        const size_t comma = std::min(record.find(',', at), record.size());
        hashes.push_back(record.substr(at, comma - at));
        at = comma + 1;
    }
    return hashes;
}

constexpr int kSuccess = 1;
constexpr int kFailed = -3;

bool SignedIn()
{
    KSystem* system = KSystem::instance();
    return system && system->gPGSManager && system->gPGSManager->IsSignedIn();
}

std::optional<std::string> Token()
{
    KSystem* system = KSystem::instance();
    return system && system->gPGSManager ? system->gPGSManager->GetUserToken() : std::nullopt;
}

// Every profile this game saves holds its identity, rank and balances. A copy without them (an
// empty or cut message decodes as a message too) would read as a new player's profile and replace
// the player's own: it is refused.
bool HoldsWholeProfile(const std::vector<uint8_t>& blob)
{
    FBDecode copy;
    if (!copy.decode(std::span<const uint8_t>(blob)))
        return true; // the profile's reader refuses it and says why
    for (int32_t key : {KXKeys::KX_USERDATA_KEY_UDID, KXKeys::KX_USERDATA_KEY_LEVEL, KXKeys::KX_USERDATA_KEY_GAMEMONEY,
                        KXKeys::KX_USERDATA_KEY_PAYMONEY}) {
        if (!copy.containsKey(key)) {
            engine::Log::Warning("server copy: no whole profile (key {} missing); the local profile is kept", key);
            return false;
        }
    }
    return true;
}

// The decoded reply of a command that answered, or none.
std::optional<FBDecode> Decoded(int32_t code, const std::vector<uint8_t>& reply)
{
    if (code != HttpClient::CODE_SUCCESS || reply.empty())
        return std::nullopt;
    FBDecode message;
    if (!message.decode(std::span<const uint8_t>(reply)))
        return std::nullopt;
    return message;
}

} // namespace

void KClient::Send(int32_t command, const std::string& accountId, const std::vector<uint8_t>* blob, Response response)
{
    const std::optional<std::string> token = Token();
    HttpClient* transport = HttpClient::instance();
    if (accountId.empty() || !token || !transport) {
        engine::Log::Warning("server copy: command {} not sent ({})", command,
                             !transport ? "no game-server client" : "not signed in to the games service");
        if (response)
            response(HttpClient::CODE_ERROR, {});
        return;
    }
    FBEncode message;
    message.addString(kKeyAccount, accountId);
    if (blob)
        message.addBinary(kKeySaveBlob, *blob);
    message.addString(kKeyToken, *token);
    if (blob)
        message.addInt(kKeyRevision, saveRevision_);
    engine::Ref<KClient> self(this);
    transport->SendCmd(
        command, message.toByteArray(),
        [self, command, response = std::move(response)](int32_t code, const std::vector<uint8_t>& reply) {
            // What the server's copy is now, as the answers to the ask and the load tell it.
            KClient* client = self.Get();
            if (client &&
                (command == KXCmd::KX_CMD_ASK_USER_DATA_IS_VISIBLE || command == KXCmd::KX_CMD_LOAD_USER_DATA)) {
                if (const std::optional<FBDecode> message = Decoded(code, reply))
                    client->seenRevision = message->getInt(kKeyResult, 0) == 1 ? message->getInt(kKeyRevision, 0) : 0;
            }
            if (response)
                response(code, code == HttpClient::CODE_SUCCESS ? reply : std::vector<uint8_t>{});
        });
}

void KClient::DoAskUserDataVisible(const std::string& accountId, Response response)
{
    Send(KXCmd::KX_CMD_ASK_USER_DATA_IS_VISIBLE, accountId, nullptr, std::move(response));
}

void KClient::DoLoadUserData(const std::string& accountId, Response response)
{
    Send(KXCmd::KX_CMD_LOAD_USER_DATA, accountId, nullptr, std::move(response));
}

int32_t KClient::BaseRevision() const
{
    const engine::KeyValueStore& store = engine::KeyValueStore::Current();
    KSystem* system = KSystem::instance();
    // A revision of another account's copy says nothing about this one's.
    if (!system || store.GetString(kRevisionAccountSetting) != system->userData.ggid)
        return 0;
    return store.GetInt(kRevisionSetting, 0);
}

void KClient::SetBaseRevision(int32_t revision)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    store.SetString(kRevisionAccountSetting, system->userData.ggid);
    store.SetInt(kRevisionSetting, revision);
    seenRevision = revision;
}

uint64_t KClient::NoteCopySent(KSystem& system, const std::vector<uint8_t>& blob, int32_t base)
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (store.IsReadOnly())
        return 0;
    // The profile is on the phone before the copy's record, so the record never stands for a copy
    // the phone's own profile lacks.
    if (!system.SaveGameLocal())
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(blob.data()), blob.size());
    const std::string hash = Sha256Hex(bytes);
    // The copies sent from one revision that no answer has acknowledged: a save whose answer was
    // lost is sent again, and the server may keep either.
    const std::string head = fmt::format("{}|{}|", system.userData.ggid, base);
    std::string record = store.GetString(kSentCopySetting);
    std::vector<std::string> hashes =
        record.starts_with(head) ? SentHashes(record, head.size()) : std::vector<std::string>{};
    hashes.push_back(hash);
    constexpr size_t kKept = 8;
    if (hashes.size() > kKept)
        hashes.erase(hashes.begin(), hashes.end() - kKept);
    record = head;
    for (size_t i = 0; i < hashes.size(); ++i)
        record += (i ? "," : "") + hashes[i];
    store.SetString(kSentCopySetting, record);
    if (!store.Save())
        return 0;
    return store.SavesAsked();
}

bool KClient::IsCopySent(const std::string& hash) const
{
    KSystem* system = KSystem::instance();
    if (!system || hash.empty())
        return false;
    const std::string record = engine::KeyValueStore::Current().GetString(kSentCopySetting);
    const std::string account = system->userData.ggid + "|";
    if (!record.starts_with(account))
        return false;
    const size_t list = record.find('|', account.size());
    if (list == std::string::npos)
        return false;
    const std::vector<std::string> hashes = SentHashes(record, list + 1);
    return std::find(hashes.begin(), hashes.end(), hash) != hashes.end();
}

void KClient::KeepSeenRevision()
{
    if (seenRevision >= 0)
        SetBaseRevision(seenRevision);
}

void KClient::OweCopy()
{
    retryDelay = copyOwed ? std::min(retryDelay * 2.0f, kRetryMaxSeconds) : kRetryFirstSeconds;
    copyOwed = true;
    retryAt = engine::Time::unscaledTime() + retryDelay;
}

void KClient::FrameUpdate()
{
    if (awaitingCommit_) {
        const engine::KeyValueStore& store = engine::KeyValueStore::Current();
        const engine::SaveResult ended = store.LastSaveEnded();
        // Sent once the record is on disk; also when its write failed or the store takes too
        // long (the record then only fails to spare a dialog).
        if (store.SavesCommitted() >= awaitingCommit_->save || (!ended.ok && ended.save >= awaitingCommit_->save) ||
            engine::Time::unscaledTime() >= awaitingCommit_->deadline) {
            std::unique_ptr<AwaitingCommit> waiting = std::move(awaitingCommit_);
            Transmit(std::move(waiting->blob), std::move(waiting->answer), waiting->level, waiting->gold,
                     waiting->cash);
        }
    }
    if (!copyOwed || engine::Time::unscaledTime() < retryAt)
        return;
    KSystem* system = KSystem::instance();
    if (!system || !system->userData.isSynchonized) {
        copyOwed = false; // the player is choosing between the copies, or chose: nothing is owed
        return;
    }
    retryAt = std::numeric_limits<float>::infinity(); // until this one is answered
    engine::Log::Info("server copy: sending the copy the server has not got yet");
    SaveUserData({});
}

void KClient::DoSaveUserData(const std::string& accountId, const std::vector<uint8_t>& blob, Response response)
{
    Send(KXCmd::KX_CMD_SAVE_USER_DATA, accountId, &blob, std::move(response));
}

void KClient::AskUserDataVisible(std::function<void(int32_t code)> answer)
{
    KSystem* system = KSystem::instance();
    DoAskUserDataVisible(system ? system->userData.ggid : std::string(),
                         [answer = std::move(answer)](int32_t code, const std::vector<uint8_t>&) {
                             if (answer)
                                 answer(code);
                         });
}

void KClient::LoadUserData(Answer answer)
{
    KSystem* system = KSystem::instance();
    if (!system || !HttpClient::isInternetReachable() || !SignedIn() || system->userData.ggid.empty()) {
        if (answer)
            answer(kFailed);
        return;
    }
    ++requests;
    DoLoadUserData(
        system->userData.ggid, [answer = std::move(answer)](int32_t code, const std::vector<uint8_t>& reply) {
            int result = kFailed;
            KSystem* k = KSystem::instance();
            const std::optional<FBDecode> message = Decoded(code, reply);
            const std::vector<uint8_t>* blob = message ? message->getBinary(kKeyLoadBlob) : nullptr;
            KClient* self = k ? k->client.Get() : nullptr;
            if (k && message && message->getInt(kKeyResult, 0) == 1 && blob && HoldsWholeProfile(*blob)) {
                // The local profile about to be replaced is kept aside, dated, by the next save.
                if (std::optional<std::string> aside = engine::KeyValueStore::Current().BackUpBeforeNextSave())
                    engine::Log::Info("server copy: the local profile is kept as {} before it is replaced", *aside);
                // The copy is the account's the phone is signed in to, whatever id it states.
                const std::string account = k->userData.ggid;
                if (k->userData.ToThisByBinaryData(std::span<const uint8_t>(*blob))) {
                    k->userData.ggid = account;
                    k->userData.isSynchonized = true;
                    k->IsNewRegisterUser = false;
                    if (self)
                        self->SetBaseRevision(message->getInt(kKeyRevision, 0));
                    // The copy that waited to go with the profile replaced stays here. The copies
                    // this phone sent stay its own: one still on its way when the player took
                    // this copy, kept by the server after it, is the profile the player put aside,
                    // which the next save replaces without asking again.
                    if (self && self->awaitingCommit_) {
                        std::unique_ptr<AwaitingCommit> dropped = std::move(self->awaitingCommit_);
                        self->saving_ = false;
                        if (dropped->answer)
                            dropped->answer(kFailed);
                        self->SendWaitingSave(kFailed);
                    }
                    result = kSuccess;
                } else {
                    engine::Log::Warning("server copy: the copy does not read; the local profile is kept");
                }
            }
            if (answer)
                answer(result);
        });
}

void KClient::SaveUserData(Answer answer, bool playerChoseThisCopy)
{
    KSystem* system = KSystem::instance();
    if (!system || !HttpClient::isInternetReachable() || !SignedIn() || system->userData.ggid.empty()) {
        if (system && system->userData.isSynchonized && !system->userData.ggid.empty())
            OweCopy(); // sent once the device is back online (and signed in)
        if (answer)
            answer(kFailed);
        return;
    }
    if (saving_) {
        saveWaiting_ = true;
        waitingChoseThisCopy_ = waitingChoseThisCopy_ || playerChoseThisCopy;
        if (answer)
            waitingAnswers_.push_back(std::move(answer));
        return;
    }
    ++requests;
    SendSave(std::move(answer), playerChoseThisCopy);
}

void KClient::SendSave(Answer answer, bool playerChoseThisCopy)
{
    KSystem* system = KSystem::instance();
    saving_ = true;
    saveRevision_ = playerChoseThisCopy && seenRevision >= 0 ? seenRevision : BaseRevision();
    // What the copy holds, for the sync dialog's summary of the server's side once it is kept.
    const int32_t level = system->userData.level, gold = system->userData.payMoney, cash = system->userData.gameMoney;
    std::vector<uint8_t> blob = system->userData.ToBinayData();
    // The copy goes once the record of it is on disk: a phone ended after the server kept it
    // then knows it for its own.
    const uint64_t recorded = NoteCopySent(*system, blob, saveRevision_);
    if (recorded != 0 && engine::KeyValueStore::Current().SavesCommitted() < recorded) {
        awaitingCommit_ = std::make_unique<AwaitingCommit>(
            AwaitingCommit{recorded, engine::Time::unscaledTime() + kCommitPatienceSeconds, std::move(blob),
                           std::move(answer), level, gold, cash});
        return;
    }
    Transmit(std::move(blob), std::move(answer), level, gold, cash);
}

void KClient::Transmit(std::vector<uint8_t> blob, Answer answer, int32_t level, int32_t gold, int32_t cash)
{
    KSystem* system = KSystem::instance();
    engine::Ref<KClient> self(this);
    DoSaveUserData(
        system ? system->userData.ggid : std::string(), std::move(blob),
        [self, answer = std::move(answer), level, gold, cash](int32_t code, const std::vector<uint8_t>& reply) {
            int result = kFailed;
            const std::optional<FBDecode> message = Decoded(code, reply);
            KSystem* k = KSystem::instance();
            KClient* client = self.Get();
            const int32_t answered = message ? message->getInt(kKeyResult, kSaveRefused) : kSaveRefused;
            if (client)
                client->lastSaveConflicted = false;
            if (k && message && answered == kSaveKept) {
                k->userData.isSynchonized = true;
                k->crtLevelOnCloud = level;
                k->crtGoldOnCloud = gold;
                k->crtCashOnCloud = cash;
                if (client) {
                    client->copyOwed = false;
                    // An older server names no revision: the profile keeps the one it had. The
                    // revision goes to disk at once (the profile there holds the copy, saved before
                    // it went): a phone ended now still knows the server's copy for its own.
                    if (message->containsKey(kKeyRevision)) {
                        client->SetBaseRevision(message->getInt(kKeyRevision, 0));
                        engine::KeyValueStore::Current().Save();
                    }
                }
                result = kSuccess;
            } else if (k && client && message && answered == kSaveConflict && message->containsKey(kKeyRevision) &&
                       client->IsCopySent(message->getString(kKeyCopyHash, ""))) {
                // The server's copy is the one this phone sent last, whose answer never came (the
                // phone ended the game first): the profile holds it, and saves over it.
                const int32_t revision = message->getInt(kKeyRevision, 0);
                engine::Log::Info("server copy: the server's copy (revision {}) is the one this phone sent last; "
                                  "the profile is saved over it",
                                  revision);
                client->SetBaseRevision(revision);
                client->saveWaiting_ = true;
                if (answer)
                    client->waitingAnswers_.push_back(answer);
                client->saving_ = false;
                client->SendWaitingSave(kSuccess);
                return;
            } else if (k && message && answered == kSaveConflict) {
                // Another device saved since this profile's copy: neither overwrites the other.
                engine::Log::Warning(
                    "server copy: the server's copy was saved from another device; the player chooses");
                k->userData.isSynchonized = false;
                k->isGameResourceChanged = true;
                k->isAlreadyAskUserDataOnCloud = true;
                k->crtLevelOnCloud = message->getInt(kKeyLevel, -1);
                k->crtGoldOnCloud = message->getInt(kKeyGold, -1);
                k->crtCashOnCloud = message->getInt(kKeyCash, -1);
                if (client) {
                    client->seenRevision = message->getInt(kKeyRevision, 0);
                    client->lastSaveConflicted = true;
                    client->copyOwed = false;
                }
            } else if (k && client && k->userData.isSynchonized) {
                engine::Log::Warning("server copy: the save was {}; it is sent again later",
                                     message ? "refused" : "not answered");
                client->OweCopy();
            }
            if (answer)
                answer(result);
            if (client) {
                client->saving_ = false;
                client->SendWaitingSave(result);
            }
            if (client && client->lastSaveConflicted)
                SyncDataController::Open();
        });
}

void KClient::SendWaitingSave(int result)
{
    if (!saveWaiting_)
        return;
    std::vector<Answer> answers = std::move(waitingAnswers_);
    const bool chose = waitingChoseThisCopy_;
    waitingAnswers_.clear();
    saveWaiting_ = waitingChoseThisCopy_ = false;
    Answer all = [answers = std::move(answers)](int r) {
        for (const Answer& one : answers)
            one(r);
    };
    // The player's own choice of this profile goes whatever the first was told: it names the copy
    // the player was shown.
    if (result != kSuccess && !chose) {
        all(result);
        return;
    }
    // The profile as it is now, from the revision just kept; the checks again, as things may
    // have changed while the first was on its way.
    SaveUserData(std::move(all), chose);
}

SP_REGISTER_COMPONENT(KClient, "KClient");
