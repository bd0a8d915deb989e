/*
 * Times how long the engine takes to draw one frame of a fixed battle scene with a HUD into a 1280
 * by 720 image in memory. The mesh helpers build the geometry, and a placing helper turns each
 * mesh into a coloured object in the world. The scene's constructor does the whole set-up and
 * steps the world once. The timed loop then renders that same world again and again without
 * stepping it, so each iteration draws from an unchanged scene.
 */
#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using namespace engine;

// A box of the given size about its centre, twelve triangles.
std::shared_ptr<Mesh> Box(Vector3 size)
{
    // Half extents put the origin at the box's centre, so a box of height 1 must be placed at y
    // 0.5 to stand on y 0.
    const float x = size.x * 0.5f, y = size.y * 0.5f, z = size.z * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices(
        {{-x, -y, -z}, {x, -y, -z}, {x, y, -z}, {-x, y, -z}, {-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}});
    mesh->triangles(
        {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
    return mesh;
}

// A body of about 300 triangles: a ring-segmented capsule, as a low-detail zombie.
std::shared_ptr<Mesh> Body()
{
    // Thirteen loops of 12 points give 156 vertices, and the 12 bands between them take two
    // triangles per side: 12 * 12 * 2 = 288. The ends stay open.
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v;
    std::vector<int32_t> t;
    const int rings = 12, sides = 12;
    for (int r = 0; r <= rings; ++r) {
        const float y = 1.8f * static_cast<float>(r) / rings;
        // The sine keeps the radius between 0.15 and 0.35, so the outline bulges and narrows with
        // height.
        const float radius = 0.25f + 0.1f * std::sin(static_cast<float>(r) * 0.7f);
        for (int s = 0; s < sides; ++s) {
            const float a = 6.2831853f * static_cast<float>(s) / sides;
            v.emplace_back(radius * std::cos(a), y, radius * std::sin(a));
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) {
            // The modulo joins a loop's last side to its first point. For r = 0 and s = 11, a is
            // 11 and b is 0, giving triangles 11, 23, 0 and 0, 23, 12; without it b would be 12, a
            // point of the next loop.
            const int a = r * sides + s, b = r * sides + (s + 1) % sides;
            t.insert(t.end(), {a, a + sides, b, b, a + sides, b + sides});
        }
    mesh->vertices(v);
    mesh->triangles(t);
    return mesh;
}

// The mesh may be shared between objects, but each call makes a material of its own, so a colour
// belongs to one object.
void Place(World& world, const std::string& name, std::shared_ptr<Mesh> mesh, Vector3 at, Color color)
{
    GameObject* go = world.CreateObject(name);
    go->transform()->position(at);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    auto material = std::make_shared<Material>("Diffuse");
    material->color(color);
    go->AddComponent<Renderer>()->sharedMaterial(material);
}

// A battle as the player sees it: ground, buildings, props, 24 zombies and the HUD.
struct Battle
{
    // Member order matters here. The screen size is overridden before the world and renderer are
    // built and restored after they are gone. The installed metrics hold a raw pointer to the
    // metrics object, so they are declared after it and destroyed first.
    ScopedDeviceOverride device{[] {
        DeviceSettings s;
        s.screenWidth = 1280;
        s.screenHeight = 720;
        return s;
    }()};
    World world;
    SceneRenderer renderer;
    std::shared_ptr<FontFace> font;
    std::unique_ptr<FontTextMetrics> metrics;
    std::unique_ptr<ScopedTextMetrics> installed;

    Battle()
    {
        std::string error;
        font = FontFace::OpenDefault(error);
        // Without a font the scene is still built, but the renderer is given none and no text
        // metrics are installed.
        if (font) {
            renderer.font(font);
            metrics = std::make_unique<FontTextMetrics>(font);
            installed = std::make_unique<ScopedTextMetrics>(metrics.get());
        }
        GameObject* eye = world.CreateObject("Main Camera");
        eye->tag("MainCamera");
        eye->transform()->position(Vector3(0.0f, 1.7f, 0.0f));
        eye->transform()->rotation(Quaternion::Euler(8.0f, 0.0f, 0.0f));
        eye->AddComponent<Camera>()->fieldOfView = 60.0f;

        // A thickness of 0.2 centred at y -0.1 puts the top surface at y 0, where the props and
        // bodies stand.
        Place(world, "Ground", Box({60, 0.2f, 80}), {0, -0.1f, 30}, Color(0.35f, 0.33f, 0.3f, 1));
        for (int i = 0; i < 8; ++i) {
            // Even numbers go left and odd ones right, and each pair moves 12 further away: i = 5
            // lands at x 12, z 8 + 2 * 12 = 32.
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            Place(world, "Building" + std::to_string(i), Box({6, 8 + static_cast<float>(i), 8}),
                  {side * 12.0f, 4.0f, 8.0f + static_cast<float>(i / 2) * 12.0f}, Color(0.5f, 0.45f, 0.4f, 1));
        }
        for (int i = 0; i < 20; ++i)
            Place(world, "Prop" + std::to_string(i), Box({1, 1, 1}),
                  {-8.0f + static_cast<float>(i % 5) * 4.0f, 0.5f, 6.0f + static_cast<float>(i / 5) * 6.0f},
                  Color(0.6f, 0.5f, 0.2f, 1));
        // One mesh serves the 24 zombies, which stand in four rows of six: i = 13 is at x -6 + 1 *
        // 2.4 = -3.6, z 5 + 2 * 3.5 = 12.
        const std::shared_ptr<Mesh> body = Body();
        for (int i = 0; i < 24; ++i)
            Place(world, "Zombie" + std::to_string(i), body,
                  {-6.0f + static_cast<float>(i % 6) * 2.4f, 0.0f, 5.0f + static_cast<float>(i / 6) * 3.5f},
                  Color(0.3f, 0.5f, 0.3f, 1));

        GameObject* root = world.CreateObject("UI Root");
        root->AddComponent<UIRoot>();
        world.CreateObject("UICamera", root->transform())->AddComponent<UICamera>();
        auto* panel = world.CreateObject("HUD", root->transform())->AddComponent<UIPanel>();
        // Positions are local to the panel. The fill amount is set whatever the type, and the
        // sprite is returned so that a caller can adjust its fill direction or alpha.
        auto sprite = [&](const std::string& name, float x, float y, int w, int h, UISprite::Type type) {
            GameObject* go = world.CreateObject(name, panel->transform());
            go->transform()->localPosition(Vector3(x, y, 0));
            auto* s = go->AddComponent<UISprite>();
            s->spriteName(name);
            s->SetDimensions(w, h);
            s->type = type;
            s->fillAmount(0.6f);
            return s;
        };
        sprite("HpBack", -440, 320, 360, 28, UISprite::Type::Sliced);
        sprite("HpFill", -440, 320, 350, 20, UISprite::Type::Filled)->fillDirection =
            UISprite::FillDirection::Horizontal;
        sprite("Crosshair", 0, 0, 64, 64, UISprite::Type::Simple)->alpha(0.8f);
        sprite("Fire", 520, -240, 180, 180, UISprite::Type::Simple);
        sprite("Reload", 360, -290, 100, 100, UISprite::Type::Simple);
        for (int i = 0; i < 4; ++i)
            sprite("Skill" + std::to_string(i), -560.0f + static_cast<float>(i) * 110.0f, -290, 96, 96,
                   UISprite::Type::Filled);
        sprite("GunIcon", 480, 300, 200, 80, UISprite::Type::Simple);
        sprite("Pause", 600, 320, 60, 60, UISprite::Type::Simple);
        sprite("WaveBar", 0, 320, 300, 16, UISprite::Type::Filled)->fillDirection = UISprite::FillDirection::Horizontal;
        auto label = [&](const std::string& name, const std::string& text, float x, float y, int size) {
            GameObject* go = world.CreateObject(name, panel->transform());
            go->transform()->localPosition(Vector3(x, y, 0));
            auto* l = go->AddComponent<UILabel>();
            l->overflowMethod(UILabel::Overflow::ResizeFreely);
            l->fontSize(size);
            l->depth(10);
            l->text(text);
        };
        label("Ammo", "30 / 120", 480, 250, 28);
        label("Gold", "[FFD700]12,450[-]", -560, 270, 24);
        label("Wave", "WAVE 3 / 5", 0, 290, 26);
        label("Kills", "Kills: 17", -560, 240, 22);
        label("Timer", "01:42", 600, 270, 22);
        // This is the scene's single step, run before any frame is drawn.
        world.Step(1.0 / 60.0);
    }
};

void BM_RenderBattleFrame(benchmark::State& state)
{
    // The scene and the image are built outside the loop, so their cost is not timed, and the
    // image's size matches the overridden screen.
    Battle battle;
    Image image(1280, 720);
    for (auto _ : state) {
        battle.renderer.RenderFrame(image);
        // Marks the pixels as used, so the compiler cannot drop the drawing as work without a
        // result.
        benchmark::DoNotOptimize(image.pixels.data());
    }
    // Set once after the loop as plain counters, so the figures are not divided by the number of
    // iterations.
    state.counters["triangles"] = battle.renderer.stats().triangles;
    state.counters["ui"] = battle.renderer.stats().uiCommands;
}
BENCHMARK(BM_RenderBattleFrame)->Unit(benchmark::kMillisecond);

} // namespace
