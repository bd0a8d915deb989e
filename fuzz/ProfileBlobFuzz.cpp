// Fuzz target: any bytes given to UserData::ToThisByBinaryData, the reader of the server's copy of
// the profile, must give true or false, never a crash, a read past the data, a leak or an
// allocation out of proportion to the input. A blob that does not read must leave the record
// exactly as it was. A blob that reads must leave cash, the hand skin and the sniper mission in
// range, and is written back through ToBinayData; that blob must read into another copy of the
// starting record and write back byte for byte the same.
//
// The input's last byte also picks the starting record (a new or a filled profile) and the event
// and offers the blob is read under, so that every keyed part of the reader is reached.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/log/Log.h"
#include "tests/game/profile/ProfileFill.h"
#include "game/profile/EventStatics.h"
#include "game/profile/UserData.h"
#include "game/server/ServerConfigManager.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Bits of the pick: 0-1 the event form, 2 the boss challenge, 3 event and mini-event codes above
// 0, 4 and 5 the two special offers, 6 the filled profile as the starting record, 7 codes outside
// their key bands (the blob must leave those parts out).
bool PickSettings(uint8_t pick)
{
    static constexpr int32_t kForms[] = {1, 2, 4, 3};
    const bool outOfBand = (pick & 128) != 0;
    EventStatics::Form = kForms[pick & 3];
    EventStatics::EVENT_BOSS_CHALLENGE = (pick & 4) != 0;
    EventStatics::currentEventCodeNumer = outOfBand ? INT32_MAX / 2 : (pick & 8) ? 3 : 0;
    EventStatics::currentMonkeyEventCodeNumer = outOfBand ? -1 : (pick & 8) ? 2 : 0;
    ServerConfigManager::hasSpecialOfferFromServer = (pick & 16) != 0;
    ServerConfigManager::currentSpecialOfferCodeNumber = outOfBand ? 1000 : 5;
    ServerConfigManager::hasSpecialOfferForm2FromServer = (pick & 32) != 0;
    ServerConfigManager::currentSpecialOfferForm2CodeNumber = outOfBand ? 500 : 4;
    return (pick & 64) != 0;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_profile_blob: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every rejected blob logs why; millions of runs would drown the fuzzer's own output.
    engine::Log::SetThreshold(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    UserData start;
    if (PickSettings(size ? data[size - 1] : 0))
        profile_fixture::FillRecord(start);

    UserData profile = start;
    const Bytes before = profile.ToBinayData();
    if (!profile.ToThisByBinaryData(std::span<const uint8_t>(data, size))) {
        if (profile.ToBinayData() != before)
            Fail("a blob that did not read changed the profile");
        return 0;
    }
    // What the game takes for granted of every profile read.
    if (profile.gameMoney < 0 || profile.curHandSkin < 0 || profile.CurMissionSniper < 1)
        Fail("a read profile holds negative cash, a negative hand skin or a sniper mission below 1");
    const Bytes written = profile.ToBinayData();
    UserData again = start;
    if (!again.ToThisByBinaryData(written))
        Fail("the blob written from an accepted one does not read");
    if (again.ToBinayData() != written)
        Fail("the blob written from an accepted one does not read back the same");
    return 0;
}
