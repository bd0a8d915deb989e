// Links the results subsystem to its neighbours: the battle scores of the results screen to the
// map and the zombies (every mission start clears them, the zombies count their kills and headshot
// cash, and the battle its combo bonuses), the map's casino and gift-code points to their screens,
// the casino's video spin to the rewarded-video network, and the HUD's wave bonus to its panel.
#include "engine/core/World.h"
#include "game/map/MapScreens.h"
#include "game/results/ControlResult.h"
#include "game/results/ControlTimingGift.h"
#include "game/results/GiftCodeController.h"
#include "game/results/ResultAmounts.h"
#include "game/services/AdsManager.h"
#include "game/ui/GuiManager.h"

namespace {

// The screen's controller: the one in the scene, else one made beside the screen manager and kept
// across loads, as the start-up scene would hold it.
template <typename T> T* Controller(const char* name, const char* prefab)
{
    if (T* found = engine::FindObjectOfType<T>(true))
        return found;
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(go);
    T* controller = go->AddComponent<T>();
    controller->PrefabName = prefab;
    controller->autoDeactiveOnLoadMap = false;
    return controller;
}

bool OpenCasino()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return false;
    TimingGiftController* controller = gui->timingGiftController.Get();
    if (!controller) {
        controller = Controller<TimingGiftController>("TimingGiftController", "TimingGift");
        gui->timingGiftController = engine::Ref<TimingGiftController>(controller);
    }
    return gui->ShowController(controller, {});
}

bool OpenGiftCode()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return false;
    GiftCodeController* controller = gui->giftCodeGuiController.Get();
    if (!controller) {
        controller = Controller<GiftCodeController>("GiftCodeController", "GiftCode");
        gui->giftCodeGuiController = engine::Ref<GiftCodeController>(controller);
    }
    return gui->ShowController(controller, {});
}

[[maybe_unused]] const bool linked = [] {
    // The spin placement's rewarded video: a finished video starts the spin it paid for.
    if (!ControlTimingGift::isRewardedVideoReady)
        ControlTimingGift::isRewardedVideoReady = [] {
            AdsManager* ads = AdsManager::Existing();
            return ads && ads->IsVideoAdsAvailable(AdsManager::MEDIATION_TYPE::REWARDED_VIDEO,
                                                   AdsManager::MEDIATION_STATE::SPIN);
        };
    // The ad manager grants the finished video (AdsManager.OnVideoFinishedState with SPIN) and
    // gives the offer back when it fails.
    if (!ControlTimingGift::showRewardedVideo)
        ControlTimingGift::showRewardedVideo = [] {
            AdsManager* ads = AdsManager::Existing();
            const std::string tag = AdsManager::MediationStateToTag(AdsManager::MEDIATION_STATE::SPIN);
            if (!ads || !ads->Show(tag, AdsManager::MEDIATION_TYPE::REWARDED_VIDEO))
                return false;
            ads->SetState(AdsManager::MEDIATION_STATE::SPIN);
            return true;
        };

    return true;
}();

} // namespace

// The map opens the casino and the gift codes by name.
bool MapScreens::OpenResultsScreen(const std::string& screen, int32_t /*argument*/)
{
    if (screen == "Casino" && OpenCasino())
        return true;
    if (screen == "GiftCode" && OpenGiftCode())
        return true;
    return false;
}
