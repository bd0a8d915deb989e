// Smart invites: the server counts the friends who installed the game through the player's
// invitation (command 106 asks for the new ones) and registers who invited this player (107).
#include <cstdint>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/core/KSystem.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/server/HttpClient.h"
#include "game/server/KXCmd.h"
#include "game/server/SmartInvites.h"

namespace {

// Key 1 carries the id in both requests. In the replies key 0 holds the result, where 1 means
// success, and key 2 the number of new friends.
constexpr int32_t kKeyId = 1;
constexpr int32_t kKeyResult = 0;
constexpr int32_t kKeyNewFriends = 2;

// Both commands send the same message, an id alone. Without an HTTP client nothing is sent and
// `answer` is never called.
void SendWithId(int32_t command, const std::string& id, HttpClient::Answer answer)
{
    HttpClient* server = HttpClient::instance();
    if (!server)
        return;
    FBEncode message;
    message.addString(kKeyId, id);
    server->SendCmd(command, message.toByteArray(), std::move(answer));
}

} // namespace

void AskSmartInviteUser(KSystem& system, const std::string& id)
{
    DoAskSmartInviteUser(system, id, [](int32_t code, const std::vector<uint8_t>& reply) {
        if (code != HttpClient::CODE_SUCCESS)
            return;
        FBDecode decoded;
        if (!decoded.decode(std::span<const uint8_t>(reply)) || decoded.getInt(kKeyResult, 0) != 1)
            return;
        const int32_t added = decoded.getInt(kKeyNewFriends, 0);
        // Looked up again rather than captured, because the reply arrives later and the object may
        // be gone by then.
        KSystem* system = KSystem::instance();
        if (added < 1 || !system)
            return;
        system->CallNewFriendNotifications();
        // Comparing with the room left avoids computing an overflowing sum. With a total of
        // 2147483640 the room is 7, so 10 new friends set the total to INT32_MAX, while 5 give
        // 2147483645.
        UserData& u = system->userData;
        // A count the server may have run up must not wrap the player's total.
        u.numOfOtherFriend = added > INT32_MAX - u.numOfOtherFriend ? INT32_MAX : u.numOfOtherFriend + added;
        system->SaveGameLocal();
        engine::Log::Info("smart invites: {} new friends, {} in all", added, u.numOfOtherFriend);
    });
}

void DoAskSmartInviteUser(KSystem& /*system*/, const std::string& id,
                          std::function<void(int32_t, const std::vector<uint8_t>&)> answer)
{
    SendWithId(KXCmd::KX_CMD_ASK_SMART_INVITE, id, std::move(answer));
}

// Registration changes no profile data; its outcome is only logged.
void RegisterSmartInviteUser(KSystem& system, const std::string& id)
{
    DoRegisterSmartInviteUser(system, id, [](int32_t code, const std::vector<uint8_t>& reply) {
        FBDecode decoded;
        // The checks run left to right, so the reply is decoded only after a successful request
        // and the result is read only from a decoded message.
        const bool registered = code == HttpClient::CODE_SUCCESS && decoded.decode(std::span<const uint8_t>(reply)) &&
                                decoded.getInt(kKeyResult, 0) == 1;
        engine::Log::Info("smart invites: registration {}", registered ? "done" : fmt::format("failed ({})", code));
    });
}

void DoRegisterSmartInviteUser(KSystem& /*system*/, const std::string& id,
                               std::function<void(int32_t, const std::vector<uint8_t>&)> answer)
{
    SendWithId(KXCmd::KX_CMD_REGISTER_SMART_INVITE, id, std::move(answer));
}
