// What the table registry reads of the player: whether he pays (the paying players' variants of
// the offer tables) and how much he spent, and where the starter-offer campaign's reset leaves the
// offer system's kind.
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/events/GunTrainManager.h"

namespace {

[[maybe_unused]] const bool linked = [] {
    ConfigManagerHooks& hooks = ConfigManager::instance().hooks;
    if (!hooks.userType)
        hooks.userType = [] {
            KSystem* system = KSystem::instance();
            return system ? system->userData.userType : 0;
        };
    if (!hooks.purchasedMoney)
        hooks.purchasedMoney = [] {
            KSystem* system = KSystem::instance();
            return system ? system->userData.purchasedMoney() : 0.0f;
        };
    if (!hooks.setRecommendSystemType)
        hooks.setRecommendSystemType = [](int32_t kind) {
            KSystem::recommendSystemType = kind == 1 ? RecommendSytem::TYPE2 : RecommendSytem::TYPE1;
        };
    // The starter offer's reset names the gun (or skin) its trial lends.
    if (!hooks.getGunTrialInStarterPack)
        hooks.getGunTrialInStarterPack = [] { GunTrainManager::GetGunTrialInStarterPack(); };
    return true;
}();

} // namespace
