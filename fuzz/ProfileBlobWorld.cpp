// The game around the profile blob, as the fuzz build sees it: no central object, no data tables,
// no key-value store. The blob codec (game/profile/UserDataBlob.cpp) reaches the rest of the game
// only through these functions; the game links the real ones (ProfileBlobLinks.cpp, UserData.cpp,
// MisssionInfo.cpp, SkinData.cpp, KSystemSaveKeys.cpp), which need the central object and the
// tables. The stand-ins keep the profile's values as the blob gave them.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/profile/KSystemSaveKeys.h"
#include "game/profile/MisssionInfo.h"
#include "game/profile/ProfileBlobLinks.h"
#include "game/profile/UserData.h"
#include "game/shop/SkinData.h"

namespace ProfileBlobLinks {

int64_t LastPlayingTime(const UserData& profile)
{
    return profile.lastLocalTimePlaying;
}

int32_t PlayingSession()
{
    return 0;
}

void ResetToDefaultGunSkins(std::map<std::string, SkinData>& skins)
{
    skins.clear();
}

void Apply(UserData& profile, const ProfileBlobEffects& effects)
{
    // No offer tables: a new starter-offer cycle has no life times to restart.
    if (effects.curPromoRepeat)
        profile.curPromoRepeat_ = *effects.curPromoRepeat;
    if (effects.level)
        profile.level = *effects.level;
}

} // namespace ProfileBlobLinks

// No store to hold "dicMissionV2": the first read starts an empty map.
std::map<int32_t, MisssionInfo>& UserData::dicMission()
{
    if (!_dicMission)
        _dicMission.emplace();
    return *_dicMission;
}

// A starter-offer table long enough for any stored index.
int32_t UserData::curPromo() const
{
    return curPromo_;
}

// No battle table: every position stands as stored.
void MisssionInfo::RecheckID() {}

// Without the weapon-skin table the AK47's first skin never reads as complete, and the repair
// would add a piece at every read: it is left out.
void RepairFirstTrialSkin(UserData&) {}

// SkinData.cpp reads the weapon tables; the blob needs only the parts count and never the text
// forms of a skin.
SkinData::SkinData(int32_t gunid, int32_t currentIndex, PartMap partInfo)
    : GunID(gunid), CurrentIndex(currentIndex), PartInfo(std::move(partInfo))
{}

std::string SkinData::ToString() const
{
    return {};
}

std::optional<SkinData> SkinData::Parse(std::string_view)
{
    return std::nullopt;
}

// The A/B groups as the blob gives them, read by slot without asking or drawing anything.
void ABTestingManager::LoadFromRawData(std::string_view data)
{
    allTestingAB.fill(ABTestingType::NONE);
    std::size_t slot = 0;
    std::size_t start = 0;
    while (start < data.size() && slot < allTestingAB.size()) {
        std::size_t end = data.find(';', start);
        if (end == std::string_view::npos)
            end = data.size();
        const std::string_view part = data.substr(start, end - start);
        allTestingAB[slot++] = part == "A" ? ABTestingType::A : part == "B" ? ABTestingType::B : ABTestingType::NONE;
        start = end + 1;
    }
}

std::string ABTestingManager::GetContentData() const
{
    std::string text;
    for (ABTestingType group : allTestingAB)
        text += group == ABTestingType::A ? "A;" : group == ABTestingType::B ? "B;" : "NONE;";
    return text;
}
