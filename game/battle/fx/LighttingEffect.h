/*
 * Holds the state of a lightning beam: its ends or its chain of transforms, the random range for
 * each axis, the colours and the running values of the fade. A beam can be drawn from a chain or
 * from two points with a displacement count, and a separate step hands a list of points to a line
 * renderer.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"

// A lightning beam: a jagged line between two points (or through a chain of points) drawn by
// midpoint displacement, a glow on each of its points, and a fade over 0.2 s.
class LighttingEffect : public engine::Component
{
public:
    static constexpr float kFadeSeconds = 0.2f;

    engine::Ref<engine::LineRenderer> LightingMesh;
    engine::Ref<engine::ParticleSystem> SpaxParticles;
    engine::Vector2 RandomParSize{0.7f, 1.0f};
    engine::Ref<engine::ParticleSystem> Glow;
    engine::Color GlowColor = engine::Color::white();
    engine::Vector3 BeginPos;
    engine::Vector3 EndPos;
    int32_t TotalDisplace = 8;
    // Each default range is symmetric about zero, so an offset drawn evenly from it favours no
    // side and stays within 0.12 on its axis.
    engine::Vector2 RndX{-0.12f, 0.12f};
    engine::Vector2 RndY{-0.12f, 0.12f};
    engine::Vector2 RndZ{-0.12f, 0.12f};
    engine::Color BeginColor = engine::Color::white();
    engine::Color Endcolor = engine::Color::white();
    std::vector<engine::Vector3> TempVectorDic;
    // These are references to transforms, not stored points, so positions can be read afresh while
    // the objects move.
    std::vector<engine::Ref<engine::Transform>> PosChain;
    float speed = 0.0f;
    float alphaMesh = 0.0f;
    bool playing = false;
    bool testBan = false;

    void StartAction(const engine::Vector3& begin, const engine::Vector3& end);
    void Play();
    void drawingLightning(const std::vector<engine::Ref<engine::Transform>>& chain);
    void drawingLightning(const engine::Vector3& start, const engine::Vector3& end, int32_t displace);
    void RefreshLighting(engine::LineRenderer* line, const std::vector<engine::Vector3>& points,
                         const engine::Vector3& last);

    void FrameUpdate() override;
};
