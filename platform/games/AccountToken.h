#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The games service's signed account token, which the game server keeps the profile's copy
// under: "<account id>.<expiry>.<signature>", the expiry in whole seconds since 1970 (UTC) and
// the signature the hex HMAC-SHA256 of "<account id>.<expiry>" under the service's signing key.
// An account id may itself hold dots: the last two fields are read from the right.
struct AccountToken
{
    static std::string Sign(std::string_view key, std::string_view accountId, int64_t expiresAt);
    // The account a token names, when its signature is the key's and it has not expired by
    // `now`; none for an empty key or account, a forged, altered or expired token.
    static std::optional<std::string> Verify(std::string_view key, std::string_view token, int64_t now);
    // Seconds since 1970 by the system's clock.
    static int64_t Now();
};

} // namespace platform
