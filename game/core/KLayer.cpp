#include "game/core/KLayer.h"

#include "engine/physics/Physics.h"

namespace {

// The project's layer table: process-wide, named once before any scene loads. The engine names
// layer 5 "UI" itself; a name given twice answers its lower layer.
const bool kLayersNamed = [] {
    constexpr struct
    {
        KLayer layer;
        const char* name;
    } kNames[] = {{KLayer::UI, "UI"},
                  {KLayer::StaticObject, "StaticObject"},
                  {KLayer::DynamicObject, "DynamicObject"},
                  {KLayer::Fence, "Fence"},
                  {KLayer::Zombie, "Zombie"},
                  {KLayer::Bullet, "Bullet"},
                  {KLayer::Ground, "Ground"},
                  {KLayer::Equipment, "Equipment"},
                  {KLayer::Bip, "Bip"},
                  {KLayer::ZombiePart, "ZombiePart"},
                  {KLayer::UILoading, "UILoading"}};
    for (const auto& entry : kNames)
        engine::LayerMask::SetLayerName(LayerOf(entry.layer), entry.name);
    return true;
}();

} // namespace
