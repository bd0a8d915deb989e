/*
 * Checks how a camera converts between world, viewport and screen coordinates, casts rays from
 * screen points, and is chosen as the main camera. The fixture fixes the screen at 200 by 100 and
 * the field of view at 90 degrees, so expected values can be worked out by hand. Viewport
 * coordinates run from 0 to 1 across the view, screen coordinates are in pixels, and z in both is
 * the distance ahead of the camera. The main camera tests use a world of their own, without that
 * fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace {

using engine::Vector3;

// Compares each component separately; the tolerance leaves room for float rounding in coordinates
// that reach the hundreds.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

engine::DeviceSettings Screen(int width, int height)
{
    engine::DeviceSettings settings;
    settings.screenWidth = width;
    settings.screenHeight = height;
    return settings;
}

struct CameraMaths : ::testing::Test
{
    // Members are built in this order, so the screen size is in force before the world and camera
    // exist, and it outlasts them on destruction.
    engine::ScopedDeviceOverride device{Screen(200, 100)};
    engine::World world;
    engine::Camera* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    // Half of 90 degrees has a tangent of 1, which makes the half height equal to the distance;
    // the aspect of 2 doubles that for the width.
    CameraMaths() { camera->fieldOfView = 90.0f; } // at distance d the view is 2d tall, 4d wide
};

TEST_F(CameraMaths, WorldPointsMapToTheViewportAndScreenAndBack)
{
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // At distance 10 the view reaches 20 to each side and 10 up and down, so (10, 5, 10) lands at
    // 0.5 + 10/40 = 0.75 across and 0.5 + 5/20 = 0.75 up, or pixel (150, 75). Behind the camera
    // the divisor turns negative: (4, 2, -2) gives 0.5 + 4/-8 = 0 in x.
    const struct
    {
        Vector3 world, viewport, screen;
        bool inView;
    } rows[] = {
        {{0, 0, 10}, {0.5f, 0.5f, 10}, {100, 50, 10}, true},
        {{10, 5, 10}, {0.75f, 0.75f, 10}, {150, 75, 10}, true},
        {{-20, -10, 10}, {0, 0, 10}, {0, 0, 10}, true},
        {{30, 0, 10}, {1.25f, 0.5f, 10}, {250, 50, 10}, false}, // off to the right
        {{0, 12, 4}, {0.5f, 2.0f, 4}, {100, 200, 4}, false},    // above
        {{4, 2, -2}, {0.0f, 0.0f, -2}, {0, 0, -2}, false},      // behind: mirrored, z below 0
    };
    for (const auto& row : rows) {
        const Vector3 viewport = camera->WorldToViewportPoint(row.world);
        ExpectNear(viewport, row.viewport);
        ExpectNear(camera->WorldToScreenPoint(row.world), row.screen);
        // The z test is needed: the point behind the camera lands on (0, 0), which would pass the
        // other four.
        const bool inView = viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
        EXPECT_EQ(inView, row.inView);
        ExpectNear(camera->ScreenToWorldPoint(row.screen), row.world);
        ExpectNear(camera->ViewportToWorldPoint(row.viewport), row.world);
    }

    // The projection matrix agrees: clip x / w is the viewport's x mapped to -1..1.
    const glm::vec4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix() * glm::vec4(10, 5, 10, 1);
    // The viewport's 0.75 becomes 2 * 0.75 - 1 = 0.5 on the -1 to 1 scale.
    EXPECT_NEAR(clip.x / clip.w, 0.5f, 1e-5f);
    EXPECT_NEAR(clip.y / clip.w, 0.5f, 1e-5f);
}

TEST_F(CameraMaths, ARayFromTheScreenPassesThroughThePointSeenThere)
{
    camera->transform()->position(Vector3(1, 2, 3));
    const Vector3 target(11, 7, 13); // right and up of the centre, 10 ahead
    const engine::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(ray.origin.z - 3.0f, camera->nearClipPlane, 1e-4f); // starts on the near plane
    // As the direction has length 1, this is the distance along the ray to the point nearest the
    // target. That point equals the target only if the ray passes through it.
    const float along = Vector3::Dot(target - ray.origin, ray.direction);
    ExpectNear(ray.origin + ray.direction * along, target);

    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    // In an orthographic view the size is half the height, so with aspect 2 the corner lies 10
    // right and 5 up of the camera, and rays run parallel to its forward axis.
    const engine::Ray straight = camera->ScreenPointToRay(Vector3(200, 100, 0)); // top right corner
    ExpectNear(straight.direction, Vector3(0, 0, 1));
    ExpectNear(straight.origin, Vector3(1 + 10, 2 + 5, 3 + camera->nearClipPlane));
    // Ten to the left is the left edge, hence 0; the depth is 50 - 3 = 47.
    ExpectNear(camera->WorldToViewportPoint(Vector3(1 - 10, 2, 50)), Vector3(0, 0.5f, 47));
}

TEST_F(CameraMaths, ACameraOnAMovingObjectFollowsIt)
{
    auto* head = world.CreateObject("Player");
    camera->transform()->SetParent(head->transform(), false);
    camera->transform()->localPosition(Vector3(0, 1.7f, 0));
    head->transform()->rotation(engine::Quaternion::Euler(0, 90, 0)); // now looking along +x
    const Vector3 target(10, 1.7f + 5, 0);
    // The target is 5 above the eye at distance 10, so 0.5 + 5/20 = 0.75. Once the parent has
    // moved 5 closer, the same height gives 0.5 + 5/10 = 1.
    ExpectNear(camera->WorldToViewportPoint(target), Vector3(0.5f, 0.75f, 10));
    head->transform()->position(Vector3(5, 0, 0));
    ExpectNear(camera->WorldToViewportPoint(target), Vector3(0.5f, 1.0f, 5));
    ExpectNear(camera->ViewportToWorldPoint(Vector3(0.5f, 1.0f, 5)), target);

    // A viewport rectangle: the left half of the screen.
    camera->rect = engine::Rect(0, 0, 0.5f, 1);
    // Half of the 200 pixels leaves a square of 100 by 100. A point straight ahead then falls in
    // the middle of that half, at x = 50, not at the screen's centre.
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    ExpectNear(camera->WorldToScreenPoint(Vector3(15, 1.7f, 0)), Vector3(50, 50, 10));
}

// The main camera is the first camera in the search order that is enabled on an active object
// and tagged "MainCamera"; it is asked for anew each time, so whatever takes a camera out (or
// puts one before it) changes the answer at once.
TEST(MainCamera, IsTheFirstEnabledTaggedCameraWhateverChanges)
{
    engine::World world;
    const auto tagged = [&world](const char* name) {
        engine::GameObject* go = world.CreateObject(name);
        go->tag("MainCamera");
        return go->AddComponent<engine::Camera>();
    };
    // Created first, so it comes ahead in the search order and would be the answer if the tag were
    // not checked.
    world.CreateObject("Untagged")->AddComponent<engine::Camera>();
    engine::Camera* first = tagged("First");
    engine::Camera* second = tagged("Second");
    EXPECT_EQ(engine::Camera::main(), first);

    // Lambdas without captures convert to these plain function pointers, which is why the cameras
    // are passed as arguments. Each undo has to restore the state fully, because all rows share
    // the same two cameras.
    const struct
    {
        const char* change;
        void (*apply)(engine::Camera& first, engine::Camera& second);
        void (*undo)(engine::Camera& first, engine::Camera& second);
        bool secondIsMain; // else none is
    } cases[] = {
        {"the first disabled", [](engine::Camera& a, engine::Camera&) { a.enabled(false); },
         [](engine::Camera& a, engine::Camera&) { a.enabled(true); }, true},
        {"the first's object deactivated", [](engine::Camera& a, engine::Camera&) { a.gameObject()->SetActive(false); },
         [](engine::Camera& a, engine::Camera&) { a.gameObject()->SetActive(true); }, true},
        {"the first untagged", [](engine::Camera& a, engine::Camera&) { a.gameObject()->tag("Untagged"); },
         [](engine::Camera& a, engine::Camera&) { a.gameObject()->tag("MainCamera"); }, true},
        {"the second put first", [](engine::Camera&, engine::Camera& b) { b.transform()->SetAsFirstSibling(); },
         [](engine::Camera&, engine::Camera& b) { b.transform()->SetAsLastSibling(); }, true},
        {"both disabled",
         [](engine::Camera& a, engine::Camera& b) {
             a.enabled(false);
             b.enabled(false);
         },
         [](engine::Camera& a, engine::Camera& b) {
             a.enabled(true);
             b.enabled(true);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply(*first, *second);
        EXPECT_EQ(engine::Camera::main(), c.secondIsMain ? second : nullptr);
        c.undo(*first, *second);
        // Confirms the undo worked before the next row starts from this state.
        EXPECT_EQ(engine::Camera::main(), first);
    }

    // A destroyed camera is no longer main: the next one is, then none.
    world.DestroyImmediate(first->gameObject());
    EXPECT_EQ(engine::Camera::main(), second);
    // This time just the component goes and its tagged object stays. The untagged camera still
    // exists too, yet neither gives a main camera.
    world.DestroyImmediate(second);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

} // namespace
