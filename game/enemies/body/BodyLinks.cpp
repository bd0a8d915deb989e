// Links the zombie bodies, routes and markers to the battle loader.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/core/HookFill.h"
#include "game/enemies/body/KRoute.h"

namespace {

KRoute* RouteOf(engine::GameObject* go)
{
    return go ? go->GetComponent<KRoute>() : nullptr;
}

void InstallBodyLinks()
{
    // These hooks take plain game objects, so the battle side needs no knowledge of KRoute.
    GameplayNeighbours& battle = GameplayNeighbours::instance();
    hooks::FillEmpty(battle.sampleRoute, [](engine::GameObject* go) {
        if (KRoute* route = RouteOf(go))
            route->CalculateSegments();
    });
    hooks::FillEmpty(battle.routeLength, [](engine::GameObject* go) {
        const KRoute* route = RouteOf(go);
        // A null object and one without a KRoute both count as length 0.
        return route ? route->GetLength() : 0.0f;
    });
    hooks::FillEmpty(battle.routePose,
                     [](engine::GameObject* go, float t, engine::Vector3& position, engine::Quaternion& rotation) {
                         KRoute* route = RouteOf(go);
                         // Without a route both outputs keep what the caller passed in, so they
                         // need usable values beforehand.
                         if (!route)
                             return;
                         // Segments are worked out on demand, before the position and rotation are
                         // read from them.
                         if (!route->isValid())
                             route->CalculateSegments();
                         position = route->GetPositionOnRoute(t);
                         rotation = route->GetOrientationOnRoute(t);
                     });
}

// The initialiser runs the installation during static initialisation, with no explicit call; the
// bool exists only to trigger it.
const bool installed = [] {
    InstallBodyLinks();
    return true;
}();

} // namespace
