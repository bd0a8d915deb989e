// A battle as the window draws it: the hospital seen from its first stand point with zombies of
// the content standing at its spawn points and the battle HUD over them, rendered into an image
// as the window and the screenshots render it, and checked against what must be on it: each
// zombie where the camera projects it, and the HUD's widgets painted in their depth order.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIWidget.h"
#include "game/enemies/body/SkinnedMeshPart.h"
#include "platform/screen/Png.h"
#include "platform/screen/RenderedScreenCapture.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// A pixel by screen point (origin at the bottom left, as the camera's projection gives it).
Rgb AtScreen(const engine::Image& image, float x, float y)
{
    const int px = std::clamp(static_cast<int>(x), 0, image.width - 1);
    const int py = std::clamp(image.height - 1 - static_cast<int>(y), 0, image.height - 1);
    const uint8_t* p = image.at(px, py);
    return {p[0], p[1], p[2]};
}

struct ScreenBox
{
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool Contains(float x, float y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

ScreenBox BoxOf(const engine::UIDrawCommand& command)
{
    ScreenBox box;
    for (const engine::UIDrawVertex& v : command.vertices) {
        box.x0 = std::min(box.x0, v.position.x);
        box.y0 = std::min(box.y0, v.position.y);
        box.x1 = std::max(box.x1, v.position.x);
        box.y1 = std::max(box.y1, v.position.y);
    }
    return box;
}

int IndexOf(const engine::UIDrawList& list, const std::string& widget)
{
    for (size_t i = 0; i < list.commands.size(); ++i)
        if (list.commands[i].widgetName == widget)
            return static_cast<int>(i);
    return -1;
}

// The draw list painted alone over a plain background, without the command at `skip` (-1: all).
engine::Image PaintWithout(engine::SceneRenderer& renderer, const engine::UIDrawList& list, int skip)
{
    engine::UIDrawList kept;
    for (int i = 0; i < static_cast<int>(list.commands.size()); ++i)
        if (i != skip)
            kept.commands.push_back(list.commands[static_cast<size_t>(i)]);
    engine::Image image(kWidth, kHeight);
    engine::Rasterizer raster(image);
    raster.Clear(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    renderer.PaintUI(kept, raster);
    return image;
}

class WindowBattle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        screen.screenWidth = kWidth;
        screen.screenHeight = kHeight;
        device = std::make_unique<engine::ScopedDeviceOverride>(screen);
        ASSERT_TRUE(scenes.LoadScene("Hospital"));

        engine::GameObject* stand = world.FindObject("StandPoint1");
        ASSERT_NE(stand, nullptr);
        engine::GameObject* eye = world.CreateObject("Main Camera");
        eye->transform()->position(stand->transform()->position() + engine::Vector3(0.0f, 1.7f, 0.0f));
        eye->transform()->rotation(engine::Quaternion::Euler(10.0f, 0.0f, 0.0f));
        camera = eye->AddComponent<engine::Camera>();

        // A zombie of a kind of its own at each spawn point, turned towards the player.
        const char* kinds[] = {"ZombiePoliceman_NoMecanim", "MaleZombieHigh_NoMecanim", "MaleZombieDog_NoMecanim"};
        const char* spawns[] = {"SpawnPoint0", "SpawnPoint1", "SpawnPoint2"};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* spawn = world.FindObject(spawns[i]);
            ASSERT_NE(spawn, nullptr) << spawns[i];
            const auto source = engine::Template::Load(std::string("Prefab/Zombie/") + kinds[i]);
            ASSERT_NE(source, nullptr) << kinds[i];
            engine::GameObject* zombie = engine::Instantiate(source, spawn->transform()->position(),
                                                             engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
            ASSERT_NE(zombie, nullptr) << kinds[i];
            for (engine::Renderer* r : zombie->GetComponentsInChildren<engine::Renderer>(true))
                if (r->gameObject()->name().ends_with("_H"))
                    r->gameObject()->SetActive(true);
            zombies.push_back(zombie);
        }

        // The scene's cut-scene screen is closed while the battle is fought.
        if (engine::GameObject* cutScene = world.FindObject("CutSceneUI"))
            cutScene->SetActive(false);
        // The battle HUD under the screen manager's UI camera, as the battle opens it.
        engine::GameObject* ui = world.CreateObject("_UICamera");
        auto* uiCamera = ui->AddComponent<engine::UICamera>();
        uiCamera->orthographicSize = 360.0f;
        const auto hud = engine::Template::Load("Prefab/UI/HUD/MainUI");
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(engine::Instantiate(hud, ui->transform()), nullptr);

        std::string error;
        font = engine::FontFace::OpenDefault(error);
        renderer.drawColliders = true;
        renderer.font(font);
    }

    engine::Image Frame()
    {
        engine::Image image(kWidth, kHeight);
        renderer.RenderFrame(image);
        return image;
    }

    engine::DeviceSettings screen;
    std::unique_ptr<engine::ScopedDeviceOverride> device;
    engine::World world;
    engine::SceneLoader scenes{world};
    engine::Camera* camera = nullptr;
    std::vector<engine::GameObject*> zombies;
    std::shared_ptr<engine::FontFace> font;
    engine::SceneRenderer renderer;
};

TEST_F(WindowBattle, ZombiesAreDrawnWhereTheCameraProjectsThemUnderTheHud)
{
    const engine::Image battle = Frame();
    if (const char* keep = std::getenv("SP_KEEP_SCREENSHOTS"); keep && *keep)
        platform::WritePng(std::string(keep) + "/window-battle-staged.png",
                           platform::CopyRegion(battle, 0, 0, kWidth, kHeight));
    const engine::UIDrawList hud = engine::UIDrawList::BuildAll();
    ASSERT_GT(hud.commands.size(), 10u);

    for (engine::GameObject* zombie : zombies)
        zombie->SetActive(false);
    const engine::Image empty = Frame();
    for (engine::GameObject* zombie : zombies)
        zombie->SetActive(true);

    int seen = 0;
    for (engine::GameObject* zombie : zombies) {
        const engine::Vector3 body = zombie->transform()->position() + engine::Vector3(0.0f, 0.9f, 0.0f);
        const engine::Vector3 at = camera->WorldToScreenPoint(body);
        ASSERT_GT(at.z, 0.0f) << zombie->name();
        ASSERT_TRUE(at.x >= 0 && at.x < kWidth && at.y >= 0 && at.y < kHeight) << zombie->name();
        const bool underHud = std::any_of(hud.commands.begin(), hud.commands.end(), [&](const auto& c) {
            return c.kind == engine::UIDrawCommand::Kind::Triangles && BoxOf(c).Contains(at.x, at.y);
        });
        if (underHud)
            continue;
        ++seen;
        // The zombie is drawn at its projection...
        EXPECT_FALSE(AtScreen(battle, at.x, at.y) == AtScreen(empty, at.x, at.y)) << zombie->name();
        // ...and not beside it, two metres to its side, where the scene behind shows as it does
        // without the zombies.
        for (float side : {-2.0f, 2.0f}) {
            const engine::Vector3 off = camera->WorldToScreenPoint(body + engine::Vector3(side, 0.0f, 0.0f));
            EXPECT_TRUE(AtScreen(battle, off.x, off.y) == AtScreen(empty, off.x, off.y)) << zombie->name() << side;
        }
    }
    EXPECT_GE(seen, 2);

    // Everything that changed lies about one of the zombies' projections.
    int stray = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* a = battle.at(x, y);
            const uint8_t* b = empty.at(x, y);
            if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2])
                continue;
            const float sx = static_cast<float>(x) + 0.5f;
            const float sy = static_cast<float>(kHeight - 1 - y) + 0.5f;
            const bool near = std::any_of(zombies.begin(), zombies.end(), [&](engine::GameObject* z) {
                const engine::Vector3 feet = camera->WorldToScreenPoint(z->transform()->position());
                const engine::Vector3 head =
                    camera->WorldToScreenPoint(z->transform()->position() + engine::Vector3(0.0f, 2.2f, 0.0f));
                const float tall = std::max(head.y - feet.y, 4.0f);
                return std::abs(sx - feet.x) < tall && sy > feet.y - tall * 0.3f && sy < head.y + tall * 0.3f;
            });
            stray += !near;
        }
    EXPECT_EQ(stray, 0);
}

TEST_F(WindowBattle, TheHudIsPaintedInItsDepthOrder)
{
    // The draw list goes back to front: panel depth * 1000 + widget depth, never decreasing.
    const engine::UIDrawList hud = engine::UIDrawList::BuildAll();
    for (size_t i = 1; i < hud.commands.size(); ++i)
        EXPECT_LE(hud.commands[i - 1].depth, hud.commands[i].depth) << hud.commands[i].widgetName;

    // The fire button's face lies over its background, in the same panel: what shows in the
    // middle is the face's; raised over the face, the background shows there instead.
    engine::GameObject* back = world.FindObject("FireBtnBG");
    engine::GameObject* face = world.FindObject("FireBtn");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(face, nullptr);
    auto* backWidget = back->GetComponent<engine::UIWidget>();
    auto* faceWidget = face->GetComponent<engine::UIWidget>();
    ASSERT_NE(backWidget, nullptr);
    ASSERT_NE(faceWidget, nullptr);
    ScreenBox middle;
    for (const engine::UIDrawCommand& c : hud.commands)
        if (c.widgetName == "FireBtn")
            middle = BoxOf(c);
    ASSERT_GT(middle.Width(), 6.0f);
    const float x = (middle.x0 + middle.x1) * 0.5f, y = (middle.y0 + middle.y1) * 0.5f;
    const int backIndex = IndexOf(hud, "FireBtnBG"), faceIndex = IndexOf(hud, "FireBtn");
    ASSERT_GE(backIndex, 0);
    ASSERT_GT(faceIndex, backIndex);
    const Rgb shown = AtScreen(Frame(), x, y);
    EXPECT_TRUE(AtScreen(PaintWithout(renderer, hud, backIndex), x, y) == shown);
    const Rgb backOnly = AtScreen(PaintWithout(renderer, hud, faceIndex), x, y);
    ASSERT_FALSE(backOnly == shown) << "the background and the face look alike";

    backWidget->depth(faceWidget->depth() + 1);
    const engine::UIDrawList raised = engine::UIDrawList::BuildAll();
    EXPECT_GT(IndexOf(raised, "FireBtnBG"), IndexOf(raised, "FireBtn"));
    EXPECT_TRUE(AtScreen(PaintWithout(renderer, raised, -1), x, y) == backOnly);
}

// A zombie striking the player stands so close that the near plane cuts through it: what lies
// before the plane is left out, and what is drawn is the zombie as it stands, within its own
// outline on the screen; so close that its head is cut away, all of it lies below the horizon,
// and nothing hangs from the screen's top.
TEST_F(WindowBattle, AZombieAtThePlayersFaceIsDrawnAsItStands)
{
    engine::Transform* eye = camera->transform();
    eye->rotation(engine::Quaternion::identity()); // level: the horizon is the screen's middle row
    engine::GameObject* zombie = zombies[0];
    for (engine::GameObject* other : zombies)
        if (other != zombie)
            other->SetActive(false);
    const engine::Vector3 feetAt(eye->position().x, eye->position().y - 1.7f, 0.0f);
    // Bound to its bones as the model loader binds it, in a pose of its strike.
    for (SkinnedMeshPart* part : zombie->GetComponentsInChildren<SkinnedMeshPart>(true))
        part->MapMeshToParentBones(zombie->transform());
    const auto strike = engine::AnimationClip::Load("Clips/Zombies/Animation/Zombie_0001_Attack_RightHandDown");
    ASSERT_NE(strike, nullptr);
    for (const engine::TransformTrack& track : strike->tracks) {
        engine::Transform* bone = zombie->transform()->Find(track.path);
        if (!bone)
            continue;
        if (!track.position.empty())
            bone->localPosition(engine::TransformTrack::Sample(track.position, strike->length * 0.5f));
        if (!track.rotation.empty())
            bone->localRotation(engine::TransformTrack::Sample(track.rotation, strike->length * 0.5f));
    }
    renderer.hidden = {};
    for (float distance : {0.6f, 0.35f}) {
        zombie->transform()->position(feetAt + engine::Vector3(0.0f, 0.0f, eye->position().z + distance));
        renderer.hidden = {zombie->transform()};
        engine::Image empty(kWidth, kHeight), seen(kWidth, kHeight);
        renderer.RenderCameras(empty);
        renderer.hidden = {};
        renderer.RenderCameras(seen);
        if (const char* keep = std::getenv("SP_KEEP_SCREENSHOTS"); keep && *keep)
            platform::WritePng(std::string(keep) + "/near-zombie-" + std::to_string(distance) + ".png",
                               platform::CopyRegion(seen, 0, 0, kWidth, kHeight));

        // The body's box in the camera's space, cut at the near plane; what lies beyond the cut
        // projects inside the box its corners make on the screen.
        engine::Vector3 low(1e9f, 1e9f, 1e9f), high(-1e9f, -1e9f, -1e9f);
        std::vector<engine::Vector3> local;
        for (engine::SkinnedMeshRenderer* body : zombie->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
            if (!body->enabled() || !body->sharedMesh)
                continue;
            body->Skin(local, nullptr);
            for (const engine::Vector3& v : local) {
                const engine::Vector3 view = eye->InverseTransformPoint(body->transform()->TransformPoint(v));
                low = engine::Vector3::Min(low, view);
                high = engine::Vector3::Max(high, view);
            }
        }
        const float cut = camera->nearClipPlane;
        ASSERT_LT(low.z, cut) << distance; // the near plane cuts through it
        ASSERT_GT(high.z, cut) << distance;
        ScreenBox outline;
        for (float x : {low.x, high.x})
            for (float y : {low.y, high.y})
                for (float z : {std::max(low.z, cut), high.z}) {
                    const engine::Vector3 at = camera->WorldToScreenPoint(eye->TransformPoint({x, y, z}));
                    outline.x0 = std::min(outline.x0, at.x);
                    outline.y0 = std::min(outline.y0, at.y);
                    outline.x1 = std::max(outline.x1, at.x);
                    outline.y1 = std::max(outline.y1, at.y);
                }
        int drawn = 0, outside = 0, above = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* a = seen.at(x, y);
                const uint8_t* b = empty.at(x, y);
                if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2])
                    continue;
                ++drawn;
                const float sx = static_cast<float>(x) + 0.5f, sy = static_cast<float>(kHeight - 1 - y) + 0.5f;
                outside += !(sx > outline.x0 - 1.0f && sx < outline.x1 + 1.0f && sy > outline.y0 - 1.0f &&
                             sy < outline.y1 + 1.0f);
                above += sy > kHeight * 0.5f;
            }
        EXPECT_GT(drawn, kWidth * kHeight / 20) << distance; // a body this close fills much of the view
        EXPECT_EQ(outside, 0) << distance;
        if (distance < 0.4f) {
            // Its head and arms are cut away: the chest and legs beyond the cut lie below the eye.
            EXPECT_EQ(above, 0) << distance;
        }
    }
}


// Effects are drawn as their templates make them: a grenade's explosion is a ball of fire's colour
// fading into the scene towards its rim (the scene itself at its square's corners), and the
// grenade in flight a small body of its own that covers a small part of the view even close to
// the eye.
TEST_F(WindowBattle, AnExplosionGlowsAndAThrownGrenadeIsSmall)
{
    engine::Transform* eye = camera->transform();
    eye->rotation(engine::Quaternion::identity());
    for (engine::GameObject* zombie : zombies)
        zombie->SetActive(false);
    engine::Image empty(kWidth, kHeight), seen(kWidth, kHeight);
    renderer.RenderCameras(empty);

    const auto blast = engine::Template::Load("Effect/Explosion/Grenade");
    ASSERT_NE(blast, nullptr);
    const engine::Vector3 at = eye->position() + engine::Vector3(0.0f, 0.0f, 5.0f);
    engine::GameObject* fx = engine::Instantiate(blast, at, engine::Quaternion::identity());
    ASSERT_NE(fx, nullptr);
    renderer.RenderCameras(seen);
    if (const char* keep = std::getenv("SP_KEEP_SCREENSHOTS"); keep && *keep)
        platform::WritePng(std::string(keep) + "/explosion.png", platform::CopyRegion(seen, 0, 0, kWidth, kHeight));
    const engine::Vector3 centre = camera->WorldToScreenPoint(at);
    const Rgb lit = AtScreen(seen, centre.x, centre.y), plain = AtScreen(empty, centre.x, centre.y);
    EXPECT_FALSE(lit == plain);
    EXPECT_GT(lit.r, lit.b + 80) << "the fire's colour, not a white square";
    // Towards its rim it fades into the scene: less of the fire, more of what is behind.
    const engine::Vector3 rim = camera->WorldToScreenPoint(at + engine::Vector3(0.8f, 0.0f, 0.0f));
    const Rgb glow = AtScreen(seen, rim.x, rim.y), behind = AtScreen(empty, rim.x, rim.y);
    EXPECT_LT(std::abs(glow.b - behind.b), std::abs(lit.b - plain.b));
    // The corner of its square (two metres across at five) keeps the scene as it was.
    const engine::Vector3 corner = camera->WorldToScreenPoint(at + engine::Vector3(0.95f, 0.95f, 0.0f));
    EXPECT_TRUE(AtScreen(seen, corner.x, corner.y) == AtScreen(empty, corner.x, corner.y));
    world.DestroyImmediate(fx);

    const auto thrown = engine::Template::Load("Prefab/Consumable/Grenade");
    ASSERT_NE(thrown, nullptr);
    engine::GameObject* grenade =
        engine::Instantiate(thrown, eye->position() + engine::Vector3(0.1f, -0.1f, 0.5f), engine::Quaternion::identity());
    ASSERT_NE(grenade, nullptr);
    renderer.RenderCameras(seen);
    if (const char* keep = std::getenv("SP_KEEP_SCREENSHOTS"); keep && *keep)
        platform::WritePng(std::string(keep) + "/grenade.png", platform::CopyRegion(seen, 0, 0, kWidth, kHeight));
    int covered = 0;
    for (size_t i = 0; i < seen.pixels.size(); i += 4)
        covered += seen.pixels[i] != empty.pixels[i] || seen.pixels[i + 1] != empty.pixels[i + 1] ||
                   seen.pixels[i + 2] != empty.pixels[i + 2];
    EXPECT_GT(covered, 0);
    // Half a metre away, a grenade 6 cm across and 8.5 cm tall covers under 1 % of the view
    // (its 16 cm collider ball would cover 3 %).
    EXPECT_LT(covered, kWidth * kHeight / 60);
}

} // namespace
