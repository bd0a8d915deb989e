#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
class Spline;
} // namespace engine

// A route of the scene that zombies slide or fly along: the spline on its object sampled into
// numSegments + 1 positions and orientations; the getters interpolate between the two samples
// around a fraction and give the last sample from 1 on.
class KRoute : public engine::Component
{
public:
    int32_t numSegments = 32;

    void OnCreated() override;
    void CalculateSegments();
    engine::Vector3 GetPositionOnRoute(float fraction);
    engine::Quaternion GetOrientationOnRoute(float fraction);
    float GetLength();

private:
    void Ensure();
    // The sample pair around a fraction and the share of the second one.
    void Locate(float fraction, size_t& index, float& share) const;

    std::vector<engine::Vector3> positions_;
    std::vector<engine::Quaternion> orientations_;
    float length_ = 0.0f;
};

// The scene's list of routes by index (the crawl routes of the ceiling crawlers, the fly routes
// of the Desmodus); an index past the end gives route 0.
class KRouteList : public engine::Component
{
public:
    std::vector<engine::Ref<KRoute>> routes;

    KRoute* GetRoute(int32_t index) const;
};

class CrawlRouteManager : public KRouteList
{
public:
    // The scene's manager; nullptr in scenes without one.
    static CrawlRouteManager* instance();
};

class FlyRouteManager : public KRouteList
{
public:
    static FlyRouteManager* instance();
};
