#pragma once

#include "engine/device/DeviceSettings.h"
#include "game/services/AdsManager.h"
#include "game/services/HeyzapManager.h"
#include "game/services/IRSShowInterstitial.h"
#include "game/services/IRSShowRewardVideo.h"
#include "game/services/IronSourceManager.h"
#include "platform/ads/AdMediation.h"
#include "tests/game/core/KSystemTestWorld.h"

// The central object with the ad manager and its mediation adapter, as the splash scene links
// them, on a scripted network that the world's frames step; online, past the early missions.
class AdsWorld
{
public:
    AdsWorld()
    {
        engine::GameObject* go = t.world.CreateObject("Ads");
        ads = go->AddComponent<AdsManager>();
        irs = go->AddComponent<IronSourceManager>();
        videos = go->AddComponent<IRSShowRewardVideo>();
        interstitials = go->AddComponent<IRSShowInterstitial>();
        irs->irsShowRewardVideo = engine::Ref<IRSShowRewardVideo>(videos);
        irs->irsShowInterstitial = engine::Ref<IRSShowInterstitial>(interstitials);
        ads->irsManager = engine::Ref<IronSourceManager>(irs);
        ads->hzManager = engine::Ref<HeyzapManager>(go->AddComponent<HeyzapManager>());
        t.system->adsManager = engine::Ref<AdsManager>(ads);
        engine::Device::Current().internetReachability = engine::InternetReachability::ViaLocalArea;
        t.system->isNetworkAvailable(true);
        t.system->userData.curIndexMission = 5;
        AdsManager::adsRewardRules.reset();
    }
    ~AdsWorld() { AdsManager::adsRewardRules.reset(); }

    // Starts the ads and waits until the network has a video.
    void Start()
    {
        ads->Init();
        for (int i = 0; i < 300 && !network.IsRewardedVideoAvailable(); ++i)
            t.Frame();
    }
    // Shows a video for the placement as its screen does; false when none started.
    bool Watch(AdsManager::MEDIATION_STATE placement)
    {
        if (!ads->Show(AdsManager::MediationStateToTag(placement), AdsManager::MEDIATION_TYPE::REWARDED_VIDEO))
            return false;
        ads->SetState(placement);
        return true;
    }
    void Seconds(double seconds) { t.Run(seconds); }

    KSystemTestWorld t;
    platform::HeadlessAdMediation network;
    platform::ScopedAdMediation scoped{network};
    AdsManager* ads = nullptr;
    IronSourceManager* irs = nullptr;
    IRSShowRewardVideo* videos = nullptr;
    IRSShowInterstitial* interstitials = nullptr;
};
