#include "peer/ProfileCopies.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/KXKeys.h"
#include "game/server/downloads/BundleTransfer.h"
#include "peer/PeerCommands.h"
#include "peer/PeerStore.h"
#include "peer/Scenario.h"
#include "platform/games/AccountToken.h"

namespace peer {

namespace {

constexpr int kKeyResult = 0;
constexpr int kKeyAccount = 1;
constexpr int kKeyBlob = 2;
constexpr int kKeyToken = 3;
// The save names the revision of the copy it was made from; the answers name the copy's.
constexpr int kKeyRevision = 11;
// A conflict's answer names the kept copy by its SHA-256: the device that sent that very copy and
// never heard back knows it for its own.
constexpr int kKeyCopyHash = 12;

constexpr int kResultSaved = 1;
constexpr int kResultRefused = 0;
constexpr int kResultConflict = 2;

// A save's comparison with the stored copy and its write are one step: two devices saving at
// once cannot both pass the comparison.
std::mutex& SaveMutex()
{
    static std::mutex mutex;
    return mutex;
}

void AddSummary(FBEncode& reply, const PeerStore::Profile& copy)
{
    reply.addInt(2, copy.level);
    reply.addInt(9, copy.gold);
    reply.addInt(10, copy.cash);
    reply.addInt(kKeyRevision, copy.revision);
}

// The account the request proves it speaks for; none (with the reason noted) otherwise.
std::optional<std::string> ProvenAccount(const FBDecode& request, CommandContext& context)
{
    const std::string token = request.getString(kKeyToken, "");
    if (token.empty()) {
        context.refusal = "no account token";
        return std::nullopt;
    }
    std::optional<std::string> account =
        platform::AccountToken::Verify(context.accountKey, token, platform::AccountToken::Now());
    if (!account) {
        context.refusal = "account token forged or expired";
        return std::nullopt;
    }
    if (request.getString(kKeyAccount, *account) != *account) {
        context.refusal = "account is not the token's";
        return std::nullopt;
    }
    return account;
}

// The account's own copy; else the scenario's copy from another device, summed up as a saved one
// would be.
std::optional<PeerStore::Profile> CopyOf(const std::string& account, CommandContext& context)
{
    std::optional<PeerStore::Profile> copy = context.store.LoadProfile(account);
    if (copy || context.scenario.profileCopy.empty())
        return copy;
    FBDecode profile;
    if (!profile.decode(std::span<const uint8_t>(context.scenario.profileCopy)))
        return std::nullopt;
    copy.emplace();
    copy->blob = context.scenario.profileCopy;
    copy->level = profile.getInt(KXKeys::KX_USERDATA_KEY_LEVEL, 0);
    copy->gold = profile.getInt(KXKeys::KX_USERDATA_KEY_PAYMONEY, 0);
    copy->cash = profile.getInt(KXKeys::KX_USERDATA_KEY_GAMEMONEY, 0);
    return copy;
}

} // namespace

bool AskUserDataVisible(const FBDecode& request, FBEncode& reply, CommandContext& context)
{
    const std::optional<std::string> account = ProvenAccount(request, context);
    if (!account)
        return false;
    const std::optional<PeerStore::Profile> copy = CopyOf(*account, context);
    reply.addInt(kKeyResult, copy ? 1 : 0);
    if (copy)
        AddSummary(reply, *copy);
    return true;
}

bool LoadUserData(const FBDecode& request, FBEncode& reply, CommandContext& context)
{
    const std::optional<std::string> account = ProvenAccount(request, context);
    if (!account)
        return false;
    const std::optional<PeerStore::Profile> copy = CopyOf(*account, context);
    reply.addInt(kKeyResult, copy ? 1 : 0);
    if (copy) {
        reply.addBinary(1, copy->blob);
        reply.addInt(kKeyRevision, copy->revision);
    }
    return true;
}

bool SaveUserData(const FBDecode& request, FBEncode& reply, CommandContext& context)
{
    const std::optional<std::string> account = ProvenAccount(request, context);
    if (!account)
        return false;
    const std::vector<uint8_t>* blob = request.getBinary(kKeyBlob);
    FBDecode profile;
    // A copy is only kept when it is a whole message: the game reads it back with the same reader.
    if (!blob || !profile.decode(std::span<const uint8_t>(*blob))) {
        reply.addInt(kKeyResult, kResultRefused);
        return true;
    }
    // A save that names no revision was made from none: it may start a copy, or replace one kept
    // before revisions were counted, but never a copy another device has stored since.
    const int32_t base = request.getInt(kKeyRevision, 0);
    std::lock_guard lock(SaveMutex());
    const std::optional<PeerStore::Profile> stored = context.store.LoadProfile(*account);
    const int32_t current = stored ? stored->revision : 0;
    if (stored && base < current) {
        reply.addInt(kKeyResult, kResultConflict);
        AddSummary(reply, *stored);
        reply.addString(kKeyCopyHash, Sha256Hex(std::string_view(reinterpret_cast<const char*>(stored->blob.data()),
                                                                 stored->blob.size())));
        return true;
    }
    PeerStore::Profile copy;
    copy.blob = *blob;
    copy.level = profile.getInt(KXKeys::KX_USERDATA_KEY_LEVEL, 0);
    copy.gold = profile.getInt(KXKeys::KX_USERDATA_KEY_PAYMONEY, 0);
    copy.cash = profile.getInt(KXKeys::KX_USERDATA_KEY_GAMEMONEY, 0);
    copy.revision = std::max(base, current) + 1;
    const bool saved = context.store.SaveProfile(*account, copy);
    reply.addInt(kKeyResult, saved ? kResultSaved : kResultRefused);
    if (saved)
        reply.addInt(kKeyRevision, copy.revision);
    return true;
}

std::string DefaultAccountKey()
{
    const std::optional<std::string> text = engine::Resources::LoadText("Social/GamesService");
    if (!text)
        return {};
    const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
    return settings.is_object() ? settings.value("signingKey", std::string()) : std::string();
}

bool DeleteAccount(const FBDecode& request, FBEncode& reply, CommandContext& context)
{
    const std::optional<std::string> account = ProvenAccount(request, context);
    if (!account)
        return false;
    context.store.DeleteProfile(*account);
    reply.addInt(kKeyResult, 1);
    return true;
}

} // namespace peer
