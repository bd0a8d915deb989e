/*
 * Drives a set of small battle effects that share no state: a lightning beam, a smoke trail, flash
 * and splash colours, a blur pass, a sorting-layer switch, a gun glow, a colour flicker and snow
 * gusts. The beam and the smoke trail are started by StartAction and Init, and their FrameUpdate
 * then fades or times them out. The snow cycles by itself in PhysicsUpdate: StartNow opens a gust,
 * IsRandom runs it, and TurnFrequence times the pause and raises StartNow again.
 */
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIFieldCodecs.h"
#include "game/battle/fx/ColorText.h"
#include "game/battle/fx/EnviromenSplashSetColor.h"
#include "game/battle/fx/Enviroment_Snow.h"
#include "game/battle/fx/FlashLightColor.h"
#include "game/battle/fx/GD_IE_RadialBlurFilter.h"
#include "game/battle/fx/LighttingEffect.h"
#include "game/battle/fx/RandomizeColor.h"
#include "game/battle/fx/SmokeTrail.h"
#include "game/battle/fx/SortingLayerName.h"
#include "game/battle/fx/StandardShaderControl.h"
#include "game/core/KUtil.h"
#include "game/player/GunController.h"

SP_REGISTER_COMPONENT(LighttingEffect, "LighttingEffect", engine::Field("LightingMesh", &LighttingEffect::LightingMesh),
                      engine::Field("SpaxParticles", &LighttingEffect::SpaxParticles),
                      engine::Field("RandomParSize", &LighttingEffect::RandomParSize),
                      engine::Field("Glow", &LighttingEffect::Glow),
                      engine::Field("GlowColor", &LighttingEffect::GlowColor),
                      engine::Field("TotalDisplace", &LighttingEffect::TotalDisplace),
                      engine::Field("RndX", &LighttingEffect::RndX), engine::Field("RndY", &LighttingEffect::RndY),
                      engine::Field("RndZ", &LighttingEffect::RndZ),
                      engine::Field("BeginColor", &LighttingEffect::BeginColor),
                      engine::Field("Endcolor", &LighttingEffect::Endcolor),
                      engine::Field("PosChain", &LighttingEffect::PosChain));
SP_REGISTER_COMPONENT(SmokeTrail, "SmokeTrail", engine::Field("speed", &SmokeTrail::speed));
SP_REGISTER_COMPONENT(FlashLightColor, "FlashLightColor", engine::Field("FlashLight", &FlashLightColor::FlashLight),
                      engine::Field("FlashColor", &FlashLightColor::FlashColor));
SP_REGISTER_COMPONENT(EnviromenSplashSetColor, "EnviromenSplashSetColor");
SP_REGISTER_COMPONENT(GD_IE_RadialBlurFilter, "GD_IE_RadialBlurFilter",
                      engine::Field("SampleDist", &GD_IE_RadialBlurFilter::SampleDist),
                      engine::Field("SampleStrength", &GD_IE_RadialBlurFilter::SampleStrength));
SP_REGISTER_COMPONENT(SortingLayerName, "SortingLayerName", engine::Field("name", &SortingLayerName::name));
SP_REGISTER_COMPONENT(StandardShaderControl, "StandardShaderControl",
                      engine::Field("meshGun", &StandardShaderControl::meshGun));
SP_REGISTER_COMPONENT(RandomizeColor, "RandomizeColor");
SP_REGISTER_COMPONENT(Enviroment_Snow, "Enviroment_Snow",
                      engine::Field("SnowParticles", &Enviroment_Snow::SnowParticles),
                      engine::Field("sleepTime", &Enviroment_Snow::sleepTime),
                      engine::Field("CurverParAnim", &Enviroment_Snow::CurverParAnim),
                      engine::Field("Duration", &Enviroment_Snow::Duration),
                      engine::Field("StrengtWind", &Enviroment_Snow::StrengtWind),
                      engine::Field("durationFrequence", &Enviroment_Snow::durationFrequence));

// --- Lightning beam

void LighttingEffect::StartAction(const engine::Vector3& begin, const engine::Vector3& end)
{
    playing = true;
    testBan = false;
    // The fade clock starts full and FrameUpdate counts it down, so calling StartAction during a
    // fade brings the beam back to full strength.
    alphaMesh = kFadeSeconds;
    BeginPos = begin;
    EndPos = end;
    BeginColor.a = 1.0f;
    Endcolor.a = 1.0f;
    Play();
}

// Rebuilds the point list, then draws it. The order matters with a PosChain: building from the
// chain can replace EndPos with the last link's position, and both the line's final point and the
// spark burst read EndPos afterwards.
void LighttingEffect::Play()
{
    TempVectorDic.clear();
    if (PosChain.empty())
        drawingLightning(BeginPos, EndPos, TotalDisplace);
    else
        drawingLightning(PosChain);
    RefreshLighting(LightingMesh.Get(), TempVectorDic, EndPos);
    if (engine::ParticleSystem* spark = SpaxParticles.Get()) {
        spark->transform()->position(EndPos);
        spark->Play();
    }
}

// Splits the segment at a randomly shifted midpoint and recurses into both halves with displace
// halved, so the shifts shrink with the pieces. Each finished piece stores only its start, because
// its end is the next one's start; RefreshLighting adds the final end. With displace 4 the
// midpoint moves by 4 times the random draw, the quarter points by 2 times, and four points are
// stored.
void LighttingEffect::drawingLightning(const engine::Vector3& start, const engine::Vector3& end, int32_t displace)
{
    if (displace < 2) {
        TempVectorDic.push_back(start);
        return;
    }
    const float d = static_cast<float>(displace);
    engine::Vector3 middle = (start + end) * 0.5f;
    middle.x += engine::Random::Range(RndX.x, RndX.y) * d;
    middle.y += engine::Random::Range(RndY.x, RndY.y) * d;
    middle.z += engine::Random::Range(RndZ.x, RndZ.y) * d;
    drawingLightning(start, middle, displace / 2);
    drawingLightning(middle, end, displace / 2);
}

void LighttingEffect::drawingLightning(const std::vector<engine::Ref<engine::Transform>>& chain)
{
    TempVectorDic.clear();
    // Testing i + 1 keeps an empty chain out of the loop, where size() - 1 would wrap round to a
    // huge unsigned value. A missing link drops both pairs that touch it.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        if (chain[i] && chain[i + 1])
            drawingLightning(chain[i]->localPosition(), chain[i + 1]->localPosition(), TotalDisplace);
    }
    if (!chain.empty() && chain.back())
        EndPos = chain.back()->localPosition();
}

void LighttingEffect::RefreshLighting(engine::LineRenderer* line, const std::vector<engine::Vector3>& points,
                                      const engine::Vector3& last)
{
    if (line) {
        line->positionCount(static_cast<int>(points.size()) + 1);
        for (size_t i = 0; i < points.size(); ++i)
            line->SetPosition(static_cast<int>(i), points[i]);
        line->SetPosition(static_cast<int>(points.size()), last);
    }
    if (engine::ParticleSystem* glow = Glow.Get()) {
        for (const engine::Vector3& point : points) {
            engine::EmitParams spot;
            spot.position = point;
            spot.velocity = engine::Vector3::zero();
            spot.startSize = engine::Random::Range(RandomParSize.x, RandomParSize.y);
            spot.startLifetime = 0.18f;
            spot.startColor = GlowColor;
            glow->Emit(spot, 1);
        }
    }
}

void LighttingEffect::FrameUpdate()
{
    if (!playing || alphaMesh < 0.0f)
        return;
    // Both alphas follow the remaining share of kFadeSeconds: halfway through they are 0.5. The
    // step that takes alphaMesh below zero still sets the colours, and the test above stops the
    // next one.
    alphaMesh -= engine::Time::deltaTime();
    BeginColor.a = alphaMesh / kFadeSeconds;
    Endcolor.a = alphaMesh / kFadeSeconds;
    if (engine::LineRenderer* line = LightingMesh.Get()) {
        line->startColor = BeginColor;
        line->endColor = Endcolor;
    }
}

// --- Smoke trail

void SmokeTrail::Init(GunController* gun, const engine::Vector3& target)
{
    currentState = eState::Start;
    gunController = gun;
    // A trail that is started again can still hold the tween of its last flight, and two tweens
    // would pull the same transform to different ends.
    if (tweener)
        tweener->Kill();
    const engine::Vector3 from = transform()->position();
    // For a target 12 units away the end lies 60 units out, and at speed 60 the flight takes one
    // second. A speed of zero or less gives a duration of 0 instead of a division by zero.
    const engine::Vector3 end = from + (target - from) * 5.0f;
    duration = speed > 0.0f ? engine::Vector3::Distance(from, end) / speed : 0.0f;
    auto move = engine::Tweens::DOMove(transform(), end, duration);
    move->SetEase(engine::Ease::OutSine);
    tweener = move;
}

void SmokeTrail::FinishMove()
{
    GunController* gun = gunController.Get();
    if (!gun)
        return;
    gun->Despawn(gameObject());
}

void SmokeTrail::FrameUpdate()
{
    // One state is handled per frame. Start only clears the clock, so that frame's time is not
    // counted, and TimeOut releases the trail on the frame after kLifeSeconds is reached. None
    // then idles until Init runs again.
    switch (currentState) {
    case eState::Start:
        currentState = eState::Moving;
        lifeTime = 0.0f;
        break;
    case eState::Moving:
        lifeTime += engine::Time::deltaTime();
        if (lifeTime >= kLifeSeconds)
            currentState = eState::TimeOut;
        break;
    case eState::TimeOut:
        FinishMove();
        currentState = eState::None;
        break;
    case eState::None:
        break;
    }
}

// --- Flash colours

void FlashLightColor::SetColor(uint8_t index)
{
    if (FlashLight && index < FlashColor.size())
        FlashLight->color = FlashColor[index];
}

void FlashLightColor::SetColor(const std::string& color, uint8_t index)
{
    // The text wins when it parses; the index is used only when it does not.
    if (std::optional<engine::Color> parsed = ParseColorText(color); parsed && FlashLight)
        FlashLight->color = *parsed;
    else if (!parsed)
        SetColor(index);
}

void EnviromenSplashSetColor::SetColor(int32_t index)
{
    for (const particleColor& entry : ParticlesColor) {
        if (entry.SplashParticle && index >= 0 && static_cast<size_t>(index) < entry.Color1.size())
            entry.SplashParticle->startColor = entry.Color1[static_cast<size_t>(index)];
    }
}

void EnviromenSplashSetColor::SetColor(const std::string& color, int32_t index)
{
    std::optional<engine::Color> parsed = ParseColorText(color);
    if (!parsed) {
        SetColor(index);
        return;
    }
    for (const particleColor& entry : ParticlesColor) {
        if (entry.SplashParticle)
            entry.SplashParticle->startColor = *parsed;
    }
}

// --- Radial blur

void GD_IE_RadialBlurFilter::OnFirstFrame()
{
    if (!supported) {
        enabled(false);
        return;
    }
    shader = kShader;
}

void GD_IE_RadialBlurFilter::OnRenderImage(const std::string& source)
{
    if (engine::Material* blur = material()) {
        blur->SetTexture("_MainTex", source);
        blur->SetFloat("_SampleDist", SampleDist);
        blur->SetFloat("_SampleStrength", SampleStrength);
    }
}

// --- Sorting layer

void SortingLayerName::Init()
{
    // lastSort also marks that the switch was made. Without this test a second Init would store
    // name as the previous layer and lose the original.
    if (lastSort)
        return;
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) {
        lastSort = renderer->sortingLayerName;
        renderer->sortingLayerName = name;
    }
}

void SortingLayerName::SetLastSort()
{
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (renderer && lastSort)
        renderer->sortingLayerName = *lastSort;
}

// --- Gun glow

void StandardShaderControl::FrameUpdate()
{
    const float t = engine::Time::time();
    // The remainder turns running time into a phase from 0 up to 1: 7.5 seconds gives 1.5 / 3 =
    // 0.5. The phase comes from the game clock and not from a start moment, so guns with this glow
    // pulse together.
    const float a = KUtil::easeInOutQuadPingPong(std::fmod(t, kPeriod) / kPeriod);
    const float k = 2.0f * a + 0.5f;
    props = engine::MaterialPropertyBlock();
    props.SetColor("_EmissionColor", engine::Color(1.0f * k, 0.88f * k, 0.35f * k, 1.0f * k));
    engine::Transform* mesh = meshGun.Get();
    if (engine::Renderer* renderer = mesh ? mesh->gameObject()->GetComponent<engine::Renderer>() : nullptr)
        renderer->SetPropertyBlock(props);
}

// --- Flicker

void RandomizeColor::OnFirstFrame()
{
    me = GetComponent<engine::UITexture>();
}

void RandomizeColor::FrameUpdate()
{
    engine::UITexture* texture = me.Get();
    if (!texture)
        return;
    count += engine::Time::deltaTime();
    // With frames of 0.03 seconds the colour changes on the fourth, at 0.12; the reset drops the
    // extra 0.02.
    if (count <= 0.1f)
        return;
    count = 0.0f;
    texture->color(engine::Color(engine::Random::Range(0.1f, 0.9f), engine::Random::Range(0.1f, 0.9f),
                                 engine::Random::Range(0.1f, 0.9f), 1.0f));
}

// --- Snow gusts

void Enviroment_Snow::PhysicsUpdate()
{
    engine::ParticleSystem* snow = SnowParticles.Get();
    if (!snow)
        return;
    const float dt = engine::Time::deltaTime();
    if (StartNow) {
        snow->rateOverTime = static_cast<float>(engine::Random::Range(30, 50));
        IsRandom = true;
        StartNow = false;
        timeCount = 0.0f;
        for (engine::Transform* child : snow->transform()->children())
            child->gameObject()->SetActive(true);
        directionPar = engine::Random::Range(0, 100) < 51 ? -1 : 1;
    }
    if (IsRandom) {
        // The curve is read at the gust's progress and divided by StrengtWind, so a larger
        // StrengtWind means a weaker push. One second into a 4 second gust it is read at 0.25; a
        // curve value of 0.6 with StrengtWind 2 and direction -1 gives a wind of -0.3.
        timeCount += dt;
        // The gust pushes every live flake sideways along the curve.
        const float wind =
            CurverParAnim.Evaluate(timeCount / Duration) / StrengtWind * static_cast<float>(directionPar);
        // Live particles are changed by copying them out, clearing the system and emitting them
        // anew. The copy must come before Clear, and the resize drops slots that GetParticles did
        // not fill.
        std::vector<engine::Particle> flakes(snow->particleCount());
        flakes.resize(snow->GetParticles(flakes.data(), flakes.size()));
        snow->Clear();
        for (const engine::Particle& flake : flakes) {
            engine::EmitParams again;
            again.position = flake.position;
            // The wind replaces the flake's velocity instead of adding to it, so repeated steps do
            // not pile up speed.
            again.velocity = engine::Vector3(wind, 0.0f, 0.0f);
            again.startSize = flake.startSize;
            // Passing on the remaining lifetime lets flakes age through the gust; a full lifetime
            // would start them afresh at each step.
            again.startLifetime = flake.remainingLifetime;
            again.startColor = flake.startColor;
            again.rotation = flake.rotation;
            snow->Emit(again, 1);
        }
        if (timeCount > Duration) {
            snow->rateOverTime = static_cast<float>(engine::Random::Range(10, 15));
            IsRandom = false;
            TurnFrequence = true;
            // The casts drop fractions, so sleepTime bounds of 3.7 and 8.2 are used as 3 and 8.
            durationFrequence =
                engine::Random::Range(static_cast<int32_t>(sleepTime.x), static_cast<int32_t>(sleepTime.y));
            timeCountFrequence = 0.0f;
        }
    }
    // The step that ends a gust falls through to here, so its time already counts towards the
    // pause. StartNow takes effect on the next step, because its test comes earlier in the method.
    if (TurnFrequence) {
        timeCountFrequence += dt;
        if (timeCountFrequence > static_cast<float>(durationFrequence)) {
            StartNow = true;
            TurnFrequence = false;
        }
    }
}
