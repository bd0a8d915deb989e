#include "game/profile/ProfileBlobLinks.h"

#include "engine/kvstore/KeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/profile/UserData.h"

namespace ProfileBlobLinks {

int64_t LastPlayingTime(const UserData& profile)
{
    const KSystem* system = KSystem::instance();
    return system ? system->lastplayinglocaltime : profile.lastLocalTimePlaying;
}

int32_t PlayingSession()
{
    const KSystem* system = KSystem::instance();
    return system ? system->playingSession : 0;
}

std::map<std::string, SkinData> DefaultGunSkins()
{
    const KSystem* system = KSystem::instance();
    return system ? system->InitDefaultGunSkin() : std::map<std::string, SkinData>{};
}

void Apply(UserData& profile, const ProfileBlobEffects& effects)
{
    KSystem* system = KSystem::instance();
    const bool isCentral = system && &system->userData == &profile;
    if (effects.curPromoRepeat)
        profile.curPromoRepeat(*effects.curPromoRepeat);
    if (effects.firstPurchaseSignal)
        engine::KeyValueStore::Current().SetInt("alreadyFirstSignalPurchase", 1);
    if (isCentral) {
        if (effects.level)
            system->level(*effects.level);
        system->lastplayinglocaltime = effects.lastplayinglocaltime;
        if (effects.playingSession && *effects.playingSession > system->playingSession)
            system->playingSession = *effects.playingSession;
        system->LoadBoostItemToTracker("Cloud");
    } else if (effects.level) {
        profile.level = *effects.level;
    }
}

} // namespace ProfileBlobLinks
