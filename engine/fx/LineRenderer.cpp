/*
 * Keeps the points of lines and trails. A line holds the points the game gives it and works out
 * width, colour and world positions when asked, while a trail lays and drops its own points in
 * FrameUpdate as its object moves.
 */
#include "engine/fx/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

SP_REGISTER_COMPONENT(LineRenderer, "LineRenderer", Field("material", &Renderer::materialPath),
                      Field("useWorldSpace", &LineRenderer::useWorldSpace), Field("loop", &LineRenderer::loop),
                      Field("startWidth", &LineRenderer::startWidth), Field("endWidth", &LineRenderer::endWidth),
                      Field("startColor", &LineRenderer::startColor), Field("endColor", &LineRenderer::endColor));

SP_REGISTER_COMPONENT(TrailRenderer, "TrailRenderer", Field("material", &Renderer::materialPath),
                      Field("time", &TrailRenderer::time),
                      Field("minVertexDistance", &TrailRenderer::minVertexDistance),
                      Field("startWidth", &TrailRenderer::startWidth), Field("endWidth", &TrailRenderer::endWidth),
                      Field("startColor", &TrailRenderer::startColor), Field("endColor", &TrailRenderer::endColor),
                      Field("emitting", &TrailRenderer::emitting), Field("autodestruct", &TrailRenderer::autodestruct));

void LineRenderer::positionCount(int count)
{
    // A negative count is treated as 0, since the cast to size_t would turn it into a huge size.
    positions_.resize(static_cast<size_t>(std::max(count, 0)), Vector3::zero());
}

void LineRenderer::SetPosition(int index, const Vector3& position)
{
    if (index >= 0 && index < positionCount())
        positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3::zero();
}

float LineRenderer::WidthAt(float t) const
{
    // Fractions outside 0..1 take the width of the nearer end; widths 1 and 3 at 0.25 give 1.5.
    t = std::clamp(t, 0.0f, 1.0f);
    return startWidth + (endWidth - startWidth) * t;
}

Color LineRenderer::ColorAt(float t) const
{
    return Color::Lerp(startColor, endColor, t);
}

std::vector<Vector3> LineRenderer::WorldPositions() const
{
    // Without a transform there is nothing to convert by, so the points come back as stored even
    // when they are local.
    if (useWorldSpace || !transform())
        return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const Vector3& p : positions_)
        out.push_back(transform()->TransformPoint(p));
    return out;
}

void TrailRenderer::FrameUpdate()
{
    const float dt = Time::deltaTime();
    for (Point& p : points_)
        p.age += dt;
    // Old points go before a new one is laid, so a fresh point starts at age 0 and lasts at least
    // until the next update, even with `time` 0. If they have all expired, an emitting object that
    // stands still lays a point again.
    std::erase_if(points_, [this](const Point& p) { return p.age >= time; });
    if (emitting && transform()) {
        const Vector3 here = transform()->position();
        if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
            points_.push_back({here, 0.0f});
    }
    // Remembers that the trail once had points, so one that has not started yet is not destroyed
    // for being empty. Clear() leaves this set, so clearing a stopped trail with `autodestruct`
    // destroys its whole object on the next update.
    hadPoints_ = hadPoints_ || !points_.empty();
    if (autodestruct && !emitting && hadPoints_ && points_.empty())
        Destroy(gameObject());
}

} // namespace engine
