// Writes the seed blobs of fuzz_profile_blob: a new player's profile and a profile with every
// collection of the blob filled, as the game sends them to the server.
//
//     build/fuzz/profile_blob_seeds fuzz/seeds/blob
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/game/profile/ProfileFill.h"
#include "game/profile/EventStatics.h"
#include "game/profile/UserData.h"

namespace {

bool Write(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = Write(folder + "/default.blob", UserData().ToBinayData());
    UserData filled;
    profile_fixture::FillRecord(filled);
    ok = Write(folder + "/filled.blob", filled.ToBinayData()) && ok;
    // The same profile under an event of form 4 with its boss challenge on.
    EventStatics::Form = 4;
    EventStatics::EVENT_BOSS_CHALLENGE = true;
    filled.battlePassTier = 6;
    filled.claimFreePass = {1, 2};
    filled.lazyEventFrankensteinScore = 900;
    ok = Write(folder + "/filled-form4.blob", filled.ToBinayData()) && ok;
    return ok ? 0 : 1;
}
