#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/fx/ImageEffects.h"
#include "engine/fx/Light.h"
#include "engine/fx/LineRenderer.h"

namespace {

using engine::Color;
using engine::Vector3;

TEST(LineRenderer, KeepsPointsAndRunsWidthAndColourAlongThem)
{
    engine::World world;
    auto* aim = world.CreateObject("AimLine")->AddComponent<engine::LineRenderer>();
    aim->positionCount(3);
    aim->SetPosition(1, Vector3(0, 0, 5));
    aim->SetPosition(2, Vector3(0, 1, 10));
    aim->SetPosition(7, Vector3(9, 9, 9)); // out of range: ignored
    EXPECT_EQ(aim->positionCount(), 3);
    EXPECT_EQ(aim->GetPosition(2), Vector3(0, 1, 10));
    aim->startWidth = 0.2f;
    aim->endWidth = 0.0f;
    aim->startColor = Color(1, 0, 0, 1);
    aim->endColor = Color(1, 0, 0, 0);
    EXPECT_FLOAT_EQ(aim->WidthAt(0.5f), 0.1f);
    EXPECT_FLOAT_EQ(aim->ColorAt(0.25f).a, 0.75f);

    aim->useWorldSpace = false; // points follow the object
    aim->transform()->position(Vector3(1, 0, 0));
    EXPECT_EQ(aim->WorldPositions()[1], Vector3(1, 0, 5));
    aim->positionCount(1);
    EXPECT_EQ(aim->positions().size(), 1u);
}

TEST(TrailRenderer, LaysPointsAsItMovesAndTheyFadeAfterItsTime)
{
    engine::World world;
    auto* bullet = world.CreateObject("Bullet");
    auto* trail = bullet->AddComponent<engine::TrailRenderer>();
    trail->time = 0.3f;
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 3; ++i) {
        bullet->transform()->position(Vector3(0, 0, static_cast<float>(i)));
        world.Step(0.1);
    }
    EXPECT_EQ(trail->positionCount(), 3);
    bullet->transform()->position(Vector3(0, 0, 2.2f)); // closer than the minimum: no point
    world.Step(0.1);
    EXPECT_EQ(trail->positionCount(), 2); // the first point is 0.3 s old
    trail->emitting = false;
    trail->autodestruct = true;
    const engine::Ref<engine::TrailRenderer> kept(trail);
    world.Step(0.1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(trail->positionCount(), 1);
    world.Step(0.1); // the last point fades: the object goes at the end of the frame
    EXPECT_FALSE(kept);
}

TEST(RenderSettings, FogHidesWithDistanceByItsMode)
{
    engine::RenderSettings fog;
    EXPECT_FLOAT_EQ(fog.Visibility(1000.0f), 1.0f); // off
    fog.fog = true;
    fog.fogMode = engine::FogMode::ExponentialSquared;
    fog.fogDensity = 0.05f;
    EXPECT_NEAR(fog.Visibility(20.0f), std::exp(-1.0f), 1e-6f);
    fog.fogMode = engine::FogMode::Exponential;
    EXPECT_NEAR(fog.Visibility(20.0f), std::exp(-1.0f), 1e-6f);
    EXPECT_NEAR(fog.Visibility(40.0f), std::exp(-2.0f), 1e-6f);
    fog.fogMode = engine::FogMode::Linear;
    fog.fogStartDistance = 0.0f;
    fog.fogEndDistance = 100.0f;
    EXPECT_FLOAT_EQ(fog.Visibility(25.0f), 0.75f);
    EXPECT_FLOAT_EQ(fog.Visibility(150.0f), 0.0f);
}

TEST(ImageEffects, AreFlagsWithSettingsAndMakeTheirMaterialOnce)
{
    engine::World world;
    auto* camera = world.CreateObject("Main Camera");
    auto* grey = camera->AddComponent<engine::GrayscaleEffect>();
    EXPECT_TRUE(grey->enabled());
    engine::Material* material = grey->material();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader, "Hidden/Grayscale Effect");
    EXPECT_EQ(grey->material(), material);
    const Color red = grey->Apply(Color(1, 0, 0, 1));
    EXPECT_NEAR(red.r, 0.299f, 1e-6f);
    EXPECT_NEAR(red.g, 0.299f, 1e-6f);
    grey->amount = 0.0f;
    EXPECT_FLOAT_EQ(grey->Apply(Color(1, 0, 0, 1)).g, 0.0f);

    engine::ImageEffect::supported = false; // a device without image effects switches them off
    auto* blur = camera->AddComponent<engine::MotionBlurEffect>();
    EXPECT_FALSE(blur->enabled());
    engine::ImageEffect::supported = true;
    auto* outline = camera->AddComponent<engine::OutlineEffect>();
    outline->color = Color(0, 1, 0, 1);
    EXPECT_TRUE(outline->enabled());
}

} // namespace
