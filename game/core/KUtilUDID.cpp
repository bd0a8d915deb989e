/*
 * Builds a short user id from the clock and a random number and keeps it in one static string.
 * deviceUniqueID fills that string through computeDeviceUniqueID and GenUserID while it is empty,
 * then hands it out unchanged. GenUserID mixes two sources: a hash of the milliseconds since 2014
 * and the tail of the hex text from GetUniqueID.
 */
#include "game/core/KUtilUDID.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

#include "engine/random/SystemRandom.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/core/BaseX.h"

namespace {

std::string& Cache()
{
    // Built on the first call, so it does not depend on the order in which other files' statics
    // are set up.
    static std::string id;
    return id;
}

} // namespace

const std::string& KUtil::UDID::deviceUniqueID()
{
    if (Cache().empty())
        computeDeviceUniqueID();
    // This refers to the cache itself: a later compute or reset changes the text a holder sees.
    return Cache();
}

void KUtil::UDID::computeDeviceUniqueID()
{
    Cache() = GenUserID();
}

void KUtil::UDID::ResetForTests()
{
    Cache().clear();
}

std::string KUtil::UDID::GetUniqueID()
{
    const engine::DateTime base = engine::DateTime::FromCivil(1970, 1, 1, 8, 0, 0);
    const double seconds = static_cast<double>(engine::Clock::UtcNow().Ticks() - base.Ticks()) /
                           static_cast<double>(engine::TimeSpan::TicksPerSecond);
    // Halves go to the even neighbour, as the platform's rounding does.
    const int64_t s = static_cast<int64_t>(std::nearbyint(seconds));
    const int32_t r = engine::SystemRandom::Shared().Next(0, 1000000000);
    return fmt::format("-{:X}-{:X}", s, r);
}

std::string KUtil::UDID::GenUserID()
{
    const engine::DateTime milestone = engine::DateTime::FromCivil(2014, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Local);
    const int64_t ms = (engine::Clock::Now().Ticks() - milestone.Ticks()) / engine::TimeSpan::TicksPerMillisecond;
    const uint64_t bits = static_cast<uint64_t>(ms);
    // Folds the high half into the low half: a high word of 5 and a low word of 3 give 6.
    const uint32_t hash = static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32);

    std::vector<uint8_t> bytes = {static_cast<uint8_t>(hash), static_cast<uint8_t>(hash >> 8),
                                  static_cast<uint8_t>(hash >> 16), static_cast<uint8_t>(hash >> 24)};
    std::string unique = GetUniqueID();
    std::erase(unique, '-');
    std::transform(unique.begin(), unique.end(), unique.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::vector<uint8_t> random = BaseX::EncodingExtensions::HexaStringToByteArray(unique);
    // Sixteen hex digits make 8 bytes and 8 / 5 = 1, so just the last byte joins the four hash
    // bytes.
    const size_t n = random.size() / 5;
    for (size_t i = 0; i < n; ++i)
        bytes.push_back(random[random.size() - 1 - i]);
    return BaseX::EncodingExtensions::ToBase36(std::move(bytes), false);
}
