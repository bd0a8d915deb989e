// Links the event items to the battle that asks them: the battle loading's event zombie looks,
// the zombies' skin textures and the floating reward text's event picture.
#include "game/downloads/BundleUtil.h"
#include "game/enemies/body/MeshDynamicCutting.h"
#include "game/event_items/EventController.h"
#include "game/profile/EventStatics.h"

namespace {

[[maybe_unused]] const bool linked = [] {
    if (!MeshDynamicCutting::eventSkinTexture)
        MeshDynamicCutting::eventSkinTexture = [](uint16_t model) {
            if (!EventStatics::EVENT_SKIN_FOR_ZOMBIE)
                return std::string();
            const auto found = BundleUtil::zombieEventSkinTexture.find(model);
            return found == BundleUtil::zombieEventSkinTexture.end() ? std::string() : found->second;
        };
    return true;
}();

} // namespace
