/*
 * Connects a profile record to the running game: it supplies the central object's values for the
 * blob, resets gun skins to the weapon table's defaults and applies what a finished read
 * collected. The central object may be absent, so each function has a fallback. Its level, time
 * and session change only when the record is its own profile, compared by address.
 */
#include "game/profile/ProfileBlobLinks.h"

#include "engine/kvstore/KeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/profile/ProfileSave.h"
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

void ResetToDefaultGunSkins(std::map<std::string, SkinData>& skins)
{
    // The same entries as InitDefaultGunSkin: one per row of the weapon table under its picture
    // name (a later row of a name replaces an earlier one), with the gun's id, skin 0 in use and
    // no piece of any of the gun's skins.
    const ConfigWeapon* guns = KSystem::instance() ? ConfigManager::instance().configItem() : nullptr;
    if (!guns) {
        skins.clear();
        return;
    }
    const ConfigWeaponSkin* gunSkins = ConfigManager::instance().configItemSkin();
    std::map<std::string, SkinData> old;
    old.swap(skins);
    for (const auto* row : guns->GetAllConfig()) {
        SkinData* data = nullptr;
        // Extracting moves the existing map node across without a new allocation. If a picture
        // name comes twice, the first row has used up the old node, so the second takes the other
        // branch and replaces the entry. Guns no longer in the table go away with the old map.
        if (auto node = old.extract(row->picName)) {
            SkinData& kept = node.mapped();
            kept.GunID = row->idItem;
            kept.CurrentIndex = 0;
            kept.PartInfo.clear();
            data = &skins.insert(std::move(node)).position->second;
        } else {
            data = &skins.insert_or_assign(row->picName, SkinData(row->idItem)).first->second;
        }
        if (gunSkins)
            for (const auto& entry : gunSkins->GetSkinRecords(row->picName))
                data->SetPart(entry.first, 0);
    }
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
        // The session number only rises: a blob with 12 leaves a running 15 alone.
        if (effects.playingSession && *effects.playingSession > system->playingSession)
            system->playingSession = *effects.playingSession;
        LoadBoostItemToTracker(*system, "Cloud");
    } else if (effects.level) {
        profile.level = *effects.level;
    }
}

} // namespace ProfileBlobLinks
