/*
 * Samples a spline once into evenly spaced fractions and answers position and orientation queries
 * from those samples. Both getters go through Ensure, which fills the samples if OnCreated has
 * not, and then through Locate, which picks the pair to blend. The route lists below hand out
 * routes by index.
 */
#include "game/enemies/kinds/KRoute.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/spline/Spline.h"

void KRoute::OnCreated()
{
    CalculateSegments();
}

// Ensure only fills empty samples, so after a change of numSegments or of the spline this has to
// be called again.
void KRoute::CalculateSegments()
{
    positions_.clear();
    orientations_.clear();
    length_ = 0.0f;
    const int32_t segments = std::max(1, numSegments);
    const engine::Spline* spline = GetComponent<engine::Spline>();
    // Without a usable spline the route is one sample at the object's own place with length 0, so
    // a caller dividing by the length must check it first.
    if (!spline || spline->pointCount() == 0) {
        positions_.push_back(transform()->position());
        orientations_.push_back(transform()->rotation());
        return;
    }
    // The bound is inclusive so that fraction 1 has its own sample: 32 segments give 33 samples.
    for (int32_t i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        positions_.push_back(spline->GetPosition(t));
        orientations_.push_back(spline->GetOrientation(t));
    }
    length_ = spline->Length();
}

void KRoute::Ensure()
{
    if (positions_.empty())
        CalculateSegments();
}

// Needs at least one sample, as size() - 1 would wrap on an empty list. With 5 samples, fraction
// 0.3 gives 0.3 * 4 = 1.2, so index 1 and share 0.2; negative fractions count as 0.
void KRoute::Locate(float fraction, size_t& index, float& share) const
{
    const size_t last = positions_.size() - 1;
    if (last == 0 || fraction >= 1.0f) {
        index = last;
        share = 0.0f;
        return;
    }
    const float at = std::max(0.0f, fraction) * static_cast<float>(last);
    index = std::min(static_cast<size_t>(at), last);
    share = at - static_cast<float>(index);
}

engine::Vector3 KRoute::GetPositionOnRoute(float fraction)
{
    Ensure();
    size_t i = 0;
    float share = 0.0f;
    Locate(fraction, i, share);
    // Locate returns the last index from fraction 1 on and for a single sample; there is no
    // following sample to blend with then.
    if (i + 1 >= positions_.size())
        return positions_.back();
    return engine::Vector3::Lerp(positions_[i], positions_[i + 1], share);
}

engine::Quaternion KRoute::GetOrientationOnRoute(float fraction)
{
    Ensure();
    size_t i = 0;
    float share = 0.0f;
    Locate(fraction, i, share);
    if (i + 1 >= orientations_.size())
        return orientations_.back();
    return engine::Quaternion::Slerp(orientations_[i], orientations_[i + 1], share);
}

float KRoute::GetLength()
{
    Ensure();
    return length_;
}

KRoute* KRouteList::GetRoute(int32_t index) const
{
    if (routes.empty())
        return nullptr;
    // Negative indices fall back to route 0 too: with 3 routes, both -1 and 3 give route 0.
    if (index < 0 || index >= static_cast<int32_t>(routes.size()))
        index = 0;
    return routes[static_cast<size_t>(index)].Get();
}

CrawlRouteManager* CrawlRouteManager::instance()
{
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<CrawlRouteManager>() : nullptr;
}

FlyRouteManager* FlyRouteManager::instance()
{
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<FlyRouteManager>() : nullptr;
}

SP_REGISTER_COMPONENT(KRoute, "KRoute", engine::Field("numSegments", &KRoute::numSegments));
// KRouteList is not registered itself, so each derived manager lists the inherited routes field.
SP_REGISTER_COMPONENT(CrawlRouteManager, "CrawlRouteManager", engine::Field("routes", &CrawlRouteManager::routes));
SP_REGISTER_COMPONENT(FlyRouteManager, "FlyRouteManager", engine::Field("routes", &FlyRouteManager::routes));
