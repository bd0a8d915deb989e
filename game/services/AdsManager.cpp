#include "game/services/AdsManager.h"

#include "engine/core/World.h"
#include "game/core/KSystem.h"
#include "game/player/ReviveUI.h"
#include "game/player/ReviveUIController.h"
#include "game/server/ServerConfigManager.h"
#include "game/ui/GuiManager.h"
#include "platform/ads/RewardedVideo.h"

namespace {

ReviveUI* ReviveDialog()
{
    GuiManager* gui = GuiManager::Existing();
    ReviveUIController* controller = gui ? gui->reviveUIController.Get() : nullptr;
    return controller ? controller->reviveUI.Get() : nullptr;
}

} // namespace

AdsManager* AdsManager::Existing()
{
    if (KSystem* system = KSystem::instance())
        if (AdsManager* ads = system->adsManager.Get())
            return ads;
    return engine::FindObjectOfType<AdsManager>();
}

std::string AdsManager::MediationStateToTag(MEDIATION_STATE value)
{
    KSystem* system = KSystem::instance();
    const std::string user = !system || system->IsFreeUser() ? "-FREE-USER" : "-PAY-USER";
    switch (value) {
    case MEDIATION_STATE::RESPAWN:
        return "POST-RESPAWN" + user;
    case MEDIATION_STATE::WORLDMAP:
        return "WORLDMAP" + user;
    case MEDIATION_STATE::DOUBLE_REWARD:
        return "DOUBLE-REWARD" + user;
    case MEDIATION_STATE::SPIN:
        return "SPIN" + user;
    case MEDIATION_STATE::FAILED_BATTLE:
        return "FAILED-BATTLE" + user;
    case MEDIATION_STATE::NONE:
        break;
    }
    return "NONE" + user;
}

bool AdsManager::IsVideoAdsAvailable(MEDIATION_TYPE type, MEDIATION_STATE placement) const
{
    if (type != MEDIATION_TYPE::REWARDED_VIDEO)
        return false;
    KSystem* system = KSystem::instance();
    if (!system || system->userData.curIndexMission <= 2)
        return false;
    if (placement == MEDIATION_STATE::RESPAWN) {
        if (!ServerConfigManager::IsShowReviveVideoAds)
            return false;
        const int32_t limit = system->IsFreeUser() ? ServerConfigManager::limitReviveVideoFreeUser
                                                   : ServerConfigManager::limitReviveVideoPayUser;
        if (system->userData.dicVideoAdsInfo.adsReSpawn >= limit)
            return false;
    }
    return platform::RewardedVideo::Current().IsAvailable(MediationStateToTag(placement));
}

void AdsManager::Fetch(MEDIATION_TYPE type, MEDIATION_STATE placement)
{
    if (type == MEDIATION_TYPE::REWARDED_VIDEO)
        platform::RewardedVideo::Current().Fetch(MediationStateToTag(placement));
}

bool AdsManager::Show(const std::string& tag, MEDIATION_TYPE type)
{
    if (type != MEDIATION_TYPE::REWARDED_VIDEO)
        return false;
    engine::Ref<AdsManager> self(this);
    return platform::RewardedVideo::Current().Show(tag, [self](platform::RewardedVideoResult result) {
        if (AdsManager* ads = self.Get())
            ads->OnRewardedVideoDone(result == platform::RewardedVideoResult::Completed);
    });
}

void AdsManager::FrameUpdate()
{
    platform::RewardedVideo::Current().Step();
}

void AdsManager::OnRewardedVideoDone(bool completed)
{
    const MEDIATION_STATE placement = state;
    state = MEDIATION_STATE::NONE;
    KSystem* system = KSystem::instance();
    if (completed && system)
        ++system->userData.dicVideoAdsInfo.viewAdsCount;
    if (placement != MEDIATION_STATE::RESPAWN)
        return;
    ReviveUI* dialog = ReviveDialog();
    if (!completed) {
        if (dialog)
            dialog->VideoFailed();
        return;
    }
    if (system)
        ++system->userData.dicVideoAdsInfo.adsReSpawn;
    if (dialog)
        dialog->ReSpawn(ServerConfigManager::isReSpawnUsingGrenades, true);
}
