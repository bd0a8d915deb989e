// A battle scene of the content drawn as the player sees it from its first stand point: the
// scene's solid colliders (ground, walls, props) stand in for its meshes, and bodies standing at
// the spawn points are drawn where the camera's projection puts them.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "platform/screen/Png.h"
#include "platform/screen/RenderedScreenCapture.h"

#include <cstdlib>
#include <string>

namespace {

struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb AtScreen(const engine::Image& image, const engine::Vector3& screen)
{
    const uint8_t* p = image.at(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
    return {p[0], p[1], p[2]};
}

} // namespace

TEST(BattleView, TheHospitalSeenFromItsStandPointShowsItsWallsAndTheBodiesAtItsSpawnPoints)
{
    engine::DeviceSettings screen;
    screen.screenWidth = 640;
    screen.screenHeight = 360;
    engine::ScopedDeviceOverride device(screen);
    engine::World world;
    engine::SceneLoader scenes(world);
    ASSERT_TRUE(scenes.LoadScene("Hospital"));

    engine::GameObject* stand = world.FindObject("StandPoint1");
    ASSERT_NE(stand, nullptr);
    engine::GameObject* eye = world.CreateObject("Main Camera");
    eye->transform()->position(stand->transform()->position() + engine::Vector3(0.0f, 1.7f, 0.0f));
    eye->transform()->rotation(engine::Quaternion::Euler(10.0f, 0.0f, 0.0f));
    auto* camera = eye->AddComponent<engine::Camera>();

    std::vector<engine::Vector3> bodies;
    for (const char* name : {"SpawnPoint0", "SpawnPoint1", "SpawnPoint2"}) {
        engine::GameObject* spawn = world.FindObject(name);
        ASSERT_NE(spawn, nullptr) << name;
        engine::GameObject* body = world.CreateObject(std::string("Body at ") + name);
        body->layer(9);
        body->transform()->position(spawn->transform()->position() + engine::Vector3(0.0f, 0.9f, 0.0f));
        auto* capsule = body->AddComponent<engine::CapsuleCollider>();
        capsule->radius(0.4f);
        capsule->height(1.8f);
        bodies.push_back(body->transform()->position());
    }

    engine::SceneRenderer renderer;
    renderer.drawColliders = true;
    engine::Image image(640, 360);
    renderer.RenderFrame(image);

    // Each body is where the camera projects it, drawn over the far wall in its layer's shade.
    const Rgb wall = AtScreen(image, camera->WorldToScreenPoint(engine::Vector3(6.0f, 3.5f, 35.5f)));
    const Rgb sky = AtScreen(image, engine::Vector3(320, 355, 0));
    EXPECT_FALSE(wall == sky);
    for (const engine::Vector3& body : bodies) {
        const engine::Vector3 at = camera->WorldToScreenPoint(body);
        ASSERT_GT(at.z, 0.0f);
        EXPECT_FALSE(AtScreen(image, at) == wall) << at.x << "," << at.y;
        EXPECT_FALSE(AtScreen(image, at) == sky) << at.x << "," << at.y;
        // Beside it, wider than the body, the scene behind.
        const engine::Vector3 beside = camera->WorldToScreenPoint(body + engine::Vector3(1.2f, 0.0f, 0.0f));
        EXPECT_FALSE(AtScreen(image, beside) == AtScreen(image, at));
    }

    if (const char* keep = std::getenv("SP_KEEP_SCREENSHOTS"); keep && *keep)
        platform::WritePng(std::string(keep) + "/window-battle-scene.png", platform::CopyRegion(image, 0, 0, 640, 360));
}
