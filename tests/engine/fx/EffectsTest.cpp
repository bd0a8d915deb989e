/*
 * Exercises the visual components on small worlds built in each test: lines and trails, fog
 * visibility, and camera image effects. Most checks compare computed numbers; the last test
 * renders frames into an image and reads a pixel back. Trails age only through world.Step, so the
 * order of moves and steps decides which points exist. ImageEffect::supported is shared by all
 * effects and has to be true again after a test changes it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/core/Core.h"
#include "engine/fx/ImageEffects.h"
#include "engine/fx/Light.h"
#include "engine/fx/LineRenderer.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"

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
    // Width and colour are blended linearly: halfway from 0.2 to 0 is 0.1, and a quarter of the
    // way from alpha 1 to 0 is 0.75.
    EXPECT_FLOAT_EQ(aim->WidthAt(0.5f), 0.1f);
    EXPECT_FLOAT_EQ(aim->ColorAt(0.25f).a, 0.75f);

    aim->useWorldSpace = false; // points follow the object
    aim->transform()->position(Vector3(1, 0, 0));
    // The stored point (0, 0, 5) is taken as local and shifted by the object's (1, 0, 0).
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
    // Each move of one unit exceeds the 0.5 minimum, so each of the three steps lays a point, 0.1
    // s apart.
    for (int i = 0; i < 3; ++i) {
        bullet->transform()->position(Vector3(0, 0, static_cast<float>(i)));
        world.Step(0.1);
    }
    EXPECT_EQ(trail->positionCount(), 3);
    bullet->transform()->position(Vector3(0, 0, 2.2f)); // closer than the minimum: no point
    world.Step(0.1);
    EXPECT_EQ(trail->positionCount(), 2); // the first point is 0.3 s old
    // With no new points laid, the two left can run out, which is what lets autodestruct take the
    // object.
    trail->emitting = false;
    trail->autodestruct = true;
    // The Ref turns false when the object is destroyed, so it can be tested after the last step,
    // when the raw trail pointer must no longer be used.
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
    // Density times distance is 0.05 * 20 = 1, and 1 squared is still 1, so both exponential modes
    // agree here. At 40 the product is 2: the plain mode gives exp(-2), where the squared one
    // would give exp(-4).
    EXPECT_NEAR(fog.Visibility(20.0f), std::exp(-1.0f), 1e-6f);
    fog.fogMode = engine::FogMode::Exponential;
    EXPECT_NEAR(fog.Visibility(20.0f), std::exp(-1.0f), 1e-6f);
    EXPECT_NEAR(fog.Visibility(40.0f), std::exp(-2.0f), 1e-6f);
    fog.fogMode = engine::FogMode::Linear;
    fog.fogStartDistance = 0.0f;
    fog.fogEndDistance = 100.0f;
    // Linear fog gives (100 - 25) / (100 - 0) = 0.75, and past the end distance the result is held
    // at 0 rather than going negative.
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
    // The second call returns the same pointer, so a material is not built per call.
    EXPECT_EQ(grey->material(), material);
    const Color red = grey->Apply(Color(1, 0, 0, 1));
    EXPECT_NEAR(red.r, 0.299f, 1e-6f);
    EXPECT_NEAR(red.g, 0.299f, 1e-6f);
    grey->amount = 0.0f;
    EXPECT_FLOAT_EQ(grey->Apply(Color(1, 0, 0, 1)).g, 0.0f);

    engine::ImageEffect::supported = false; // a device without image effects switches them off
    auto* blur = camera->AddComponent<engine::MotionBlurEffect>();
    EXPECT_FALSE(blur->enabled());
    // Put back before the next effect is added; left false, it would also switch off the effects
    // of later tests.
    engine::ImageEffect::supported = true;
    auto* outline = camera->AddComponent<engine::OutlineEffect>();
    outline->color = Color(0, 1, 0, 1);
    EXPECT_TRUE(outline->enabled());
}

// The rage's grey view over what the main camera drew: the lit red of a wall straight ahead
// becomes the grey of red's luminance (0.299 of it), and red again once the effect is off.
TEST(ImageEffects, TheGreyViewIsDrawnOverWhatItsCameraDrew)
{
    engine::World world;
    auto* camera = world.CreateObject("Main Camera");
    camera->AddComponent<engine::Camera>();
    engine::GameObject* wall = world.CreateObject("Wall");
    wall->transform()->position(Vector3(0.0f, 0.0f, 5.0f));
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices({{-50, -50, 0}, {50, -50, 0}, {50, 50, 0}, {-50, 50, 0}});
    // The quad's two triangles are listed in both windings, so the wall shows whichever side the
    // renderer culls.
    mesh->triangles({0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3});
    wall->AddComponent<engine::MeshFilter>()->mesh = mesh;
    auto material = std::make_shared<engine::Material>("Unlit");
    material->color(Color(1, 0, 0, 1));
    wall->AddComponent<engine::Renderer>()->sharedMaterial(material);
    auto* grey = camera->AddComponent<engine::GrayscaleEffect>();
    engine::SceneRenderer renderer;
    engine::Image image{64, 36};
    const auto middle = [&] {
        const uint8_t* p = image.at(32, 18);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The first frame, with the effect off, measures the red that is really drawn. The expected
    // grey is derived from it: a red of 255 would give 0.299 * 255 = 76.2, so 76 in all three
    // channels, give or take 1 for rounding.
    grey->enabled(false);
    renderer.RenderFrame(image);
    const std::array<int, 3> red = middle();
    // A dark or missing wall would make the grey check pass on almost nothing, so the test stops
    // here.
    ASSERT_GT(red[0], 100);
    EXPECT_EQ(red[1], 0);
    EXPECT_EQ(red[2], 0);
    grey->enabled(true);
    renderer.RenderFrame(image);
    const int expected = static_cast<int>(std::lround(0.299 * red[0]));
    for (int channel : middle())
        EXPECT_NEAR(channel, expected, 1);
    grey->enabled(false);
    renderer.RenderFrame(image);
    // Exact equality with the first frame shows that the effect leaves nothing behind.
    EXPECT_EQ(middle(), red);
}

} // namespace
