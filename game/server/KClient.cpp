#include "game/server/KClient.h"

#include <optional>
#include <span>
#include <utility>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/KSystem.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/KXKeys.h"
#include "game/server/HttpClient.h"
#include "game/server/KXCmd.h"
#include "game/services/GPGSManager.h"

namespace {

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
    transport->SendCmd(command, message.toByteArray(),
                       [response = std::move(response)](int32_t code, const std::vector<uint8_t>& reply) {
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
                    result = kSuccess;
                } else {
                    engine::Log::Warning("server copy: the copy does not read; the local profile is kept");
                }
            }
            if (answer)
                answer(result);
        });
}

void KClient::SaveUserData(Answer answer)
{
    KSystem* system = KSystem::instance();
    if (!system || !HttpClient::isInternetReachable() || !SignedIn() || system->userData.ggid.empty()) {
        if (answer)
            answer(kFailed);
        return;
    }
    ++requests;
    // What the copy holds, for the sync dialog's summary of the server's side once it is kept.
    const int32_t level = system->userData.level, gold = system->userData.payMoney, cash = system->userData.gameMoney;
    DoSaveUserData(system->userData.ggid, system->userData.ToBinayData(),
                   [answer = std::move(answer), level, gold, cash](int32_t code, const std::vector<uint8_t>& reply) {
                       int result = kFailed;
                       const std::optional<FBDecode> message = Decoded(code, reply);
                       KSystem* k = KSystem::instance();
                       if (k && message && message->getInt(kKeyResult, 0) == 1) {
                           k->userData.isSynchonized = true;
                           k->crtLevelOnCloud = level;
                           k->crtGoldOnCloud = gold;
                           k->crtCashOnCloud = cash;
                           result = kSuccess;
                       }
                       if (answer)
                           answer(result);
                   });
}

SP_REGISTER_COMPONENT(KClient, "KClient");
