#include <gtest/gtest.h>

#include "PngBytes.h"
#include "../device/ScreenSettings.h"

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Atlas.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace engine {

namespace {

using testing::Screen;

// A cube of side `size` about its object's origin, twelve triangles.
std::shared_ptr<Mesh> Cube(float size)
{
    const float h = size * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices(
        {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}});
    mesh->triangles(
        {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
    return mesh;
}

GameObject* CubeObject(World& world, const std::string& name, const Vector3& position, float size, const Color& color)
{
    GameObject* go = world.CreateObject(name);
    go->transform()->position(position);
    go->AddComponent<MeshFilter>()->mesh = Cube(size);
    auto material = std::make_shared<Material>("Unlit");
    material->color(color);
    go->AddComponent<Renderer>()->sharedMaterial(material);
    return go;
}

struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb At(const Image& image, int x, int y)
{
    const uint8_t* p = image.at(x, y);
    return {p[0], p[1], p[2]};
}

// Where a screen point (origin bottom left) falls in an image of the screen's size.
Rgb AtScreen(const Image& image, float x, float y)
{
    return At(image, static_cast<int>(x), image.height - 1 - static_cast<int>(y));
}

bool Reddish(const Rgb& c)
{
    return c.r > 80 && c.g < 20 && c.b < 20;
}

bool Greenish(const Rgb& c)
{
    return c.g > 40 && c.r < 20 && c.b < 20;
}

struct Scene3D : ::testing::Test
{
    ScopedDeviceOverride device{Screen(320, 180)};
    World world;
    Camera* camera = world.CreateObject("Main Camera")->AddComponent<Camera>();
    SceneRenderer renderer;
    Image image{320, 180};
};

} // namespace

TEST_F(Scene3D, ACubeLandsWhereTheCameraProjectsIt)
{
    CubeObject(world, "Cube", Vector3(1.0f, 0.5f, 6.0f), 1.0f, Color(1, 0, 0, 1));
    renderer.RenderFrame(image);
    EXPECT_EQ(renderer.stats().meshes, 1);
    // Back faces are culled: of the twelve triangles only the front and left faces are drawn
    // (the bottom lies edge-on at the camera's height).
    EXPECT_EQ(renderer.stats().triangles, 4);

    // The front face (z 5.5) spans these screen points by the camera's maths.
    const Vector3 low = camera->WorldToScreenPoint(Vector3(0.5f, 0.0f, 5.5f));
    const Vector3 high = camera->WorldToScreenPoint(Vector3(1.5f, 1.0f, 5.5f));
    const Vector3 centre = camera->WorldToScreenPoint(Vector3(1.0f, 0.5f, 5.5f));
    EXPECT_TRUE(Reddish(AtScreen(image, centre.x, centre.y)));
    EXPECT_TRUE(Reddish(AtScreen(image, low.x + 2, low.y + 2)));
    EXPECT_TRUE(Reddish(AtScreen(image, high.x - 2, high.y - 2)));
    // Just outside: background. The camera sees the cube's left side too (it stands left of
    // it), which ends at the back edge.
    const Vector3 backLeft = camera->WorldToScreenPoint(Vector3(0.5f, 0.5f, 6.5f));
    EXPECT_TRUE(Reddish(AtScreen(image, low.x - 1, centre.y)));
    EXPECT_FALSE(Reddish(AtScreen(image, backLeft.x - 2, centre.y)));
    EXPECT_FALSE(Reddish(AtScreen(image, high.x + 2, centre.y)));
    EXPECT_FALSE(Reddish(AtScreen(image, centre.x, high.y + 2)));
    EXPECT_FALSE(Reddish(AtScreen(image, centre.x, low.y - 2)));
    // The middle of the screen, where nothing is.
    EXPECT_FALSE(Reddish(AtScreen(image, 160, 90)));

    // Turning the camera away leaves the picture empty; a cube half behind it is cut at the near
    // plane, not drawn mirrored.
    camera->transform()->rotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    renderer.RenderFrame(image);
    EXPECT_EQ(renderer.stats().triangles, 0);
}

TEST_F(Scene3D, TheNearerSurfaceWinsWhateverTheDrawingOrder)
{
    CubeObject(world, "Near", Vector3(0.0f, 0.0f, 4.0f), 1.0f, Color(0, 1, 0, 1));
    CubeObject(world, "Far", Vector3(0.0f, 0.0f, 8.0f), 4.0f, Color(1, 0, 0, 1)); // bigger, drawn after
    renderer.RenderFrame(image);
    EXPECT_TRUE(Greenish(AtScreen(image, 160, 90)));
    const Vector3 beside = camera->WorldToScreenPoint(Vector3(1.0f, 0.0f, 6.0f));
    EXPECT_TRUE(Reddish(AtScreen(image, beside.x, beside.y)));

    // A camera that does not see the near cube's layer shows the far one there.
    world.FindObject("Near")->layer(8);
    camera->cullingMask = ~(1u << 8);
    renderer.RenderFrame(image);
    EXPECT_TRUE(Reddish(AtScreen(image, 160, 90)));
}

TEST_F(Scene3D, TheUIIsDrawnOverTheScene)
{
    CubeObject(world, "Cube", Vector3(0.0f, 0.0f, 4.0f), 1.0f, Color(1, 0, 0, 1));
    GameObject* root = world.CreateObject("UI Root");
    root->AddComponent<UIRoot>()->manualHeight = 180;
    world.CreateObject("UICamera", root->transform())->AddComponent<UICamera>();
    GameObject* icon = world.CreateObject("Icon", root->transform());
    auto* sprite = icon->AddComponent<UISprite>();
    sprite->spriteName("icon");
    sprite->SetDimensions(20, 20);
    sprite->color(Color(0, 1, 0, 1));
    world.Step(0.02);

    renderer.RenderFrame(image);
    EXPECT_TRUE(Greenish(AtScreen(image, 160, 90)));     // the sprite over the cube's middle
    EXPECT_TRUE(Reddish(AtScreen(image, 160, 90 + 15))); // the cube around it
}

// The same view without some of what stands in it, and the view without the UI: pictures to
// compare a frame with.
TEST_F(Scene3D, HiddenSubtreesAndTheUIAreLeftOutOnRequest)
{
    GameObject* near = CubeObject(world, "Near", Vector3(0.0f, 0.0f, 4.0f), 1.0f, Color(0, 1, 0, 1));
    CubeObject(world, "Child", Vector3(1.5f, 0.0f, 6.0f), 1.0f, Color(0, 1, 0, 1))
        ->transform()
        ->SetParent(near->transform(), true);
    CubeObject(world, "Far", Vector3(0.0f, 0.0f, 8.0f), 4.0f, Color(1, 0, 0, 1));
    GameObject* capsule = world.CreateObject("Capsule", near->transform());
    capsule->transform()->position(Vector3(-1.5f, 0.0f, 6.0f));
    capsule->AddComponent<CapsuleCollider>()->radius(0.4f);
    renderer.drawColliders = true;
    const Vector3 child = camera->WorldToScreenPoint(Vector3(1.5f, 0.0f, 5.5f));
    const Vector3 shape = camera->WorldToScreenPoint(Vector3(-1.5f, 0.0f, 5.6f));

    renderer.RenderFrame(image);
    EXPECT_TRUE(Greenish(AtScreen(image, 160, 90)));
    EXPECT_TRUE(Greenish(AtScreen(image, child.x, child.y)));
    const Rgb shapeShown = AtScreen(image, shape.x, shape.y);
    EXPECT_FALSE(Reddish(shapeShown));

    // The near cube with its children left out: the far cube shows where they stood.
    renderer.hidden = {near->transform()};
    renderer.RenderFrame(image);
    EXPECT_TRUE(Reddish(AtScreen(image, 160, 90)));
    EXPECT_TRUE(Reddish(AtScreen(image, child.x, child.y)));
    EXPECT_TRUE(Reddish(AtScreen(image, shape.x, shape.y)));
    renderer.hidden.clear();

    // A sprite over the middle: drawn by the frame, left out of the cameras' view.
    GameObject* root = world.CreateObject("UI Root");
    root->AddComponent<UIRoot>()->manualHeight = 180;
    world.CreateObject("UICamera", root->transform())->AddComponent<UICamera>();
    auto* sprite = world.CreateObject("Icon", root->transform())->AddComponent<UISprite>();
    sprite->spriteName("icon");
    sprite->SetDimensions(20, 20);
    sprite->color(Color(1, 0, 0, 1));
    world.Step(0.02);
    renderer.RenderFrame(image);
    EXPECT_TRUE(Reddish(AtScreen(image, 160, 90)));
    renderer.RenderCameras(image);
    EXPECT_TRUE(Greenish(AtScreen(image, 160, 90)));
}

TEST_F(Scene3D, CollidersWithoutAMeshCanStandInForIt)
{
    GameObject* wall = world.CreateObject("Wall");
    wall->transform()->position(Vector3(-1.5f, 0.0f, 6.0f));
    wall->AddComponent<BoxCollider>()->size(Vector3(1, 2, 1));
    GameObject* zombie = world.CreateObject("Zombie");
    zombie->transform()->position(Vector3(1.5f, 0.0f, 6.0f));
    auto* body = zombie->AddComponent<CapsuleCollider>();
    body->radius(0.4f);
    body->height(1.8f);
    GameObject* trigger = world.CreateObject("Trigger");
    trigger->transform()->position(Vector3(0.0f, 0.0f, 6.0f));
    auto* zone = trigger->AddComponent<BoxCollider>();
    zone->isTrigger(true);

    renderer.RenderFrame(image);
    const Rgb background = At(image, 0, 0);
    const auto drawnAt = [&](const Vector3& world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return !(AtScreen(image, p.x, p.y) == background);
    };
    EXPECT_FALSE(drawnAt(Vector3(-1.5f, 0.0f, 5.5f))); // off by default

    renderer.drawColliders = true;
    renderer.RenderFrame(image);
    EXPECT_TRUE(drawnAt(Vector3(-1.5f, 0.5f, 5.5f)));
    EXPECT_TRUE(drawnAt(Vector3(1.5f, 0.5f, 5.6f)));
    EXPECT_TRUE(drawnAt(Vector3(1.5f, -0.6f, 5.8f))); // the capsule is tall along y
    EXPECT_FALSE(drawnAt(Vector3(1.5f, 1.2f, 5.6f)));
    EXPECT_FALSE(drawnAt(Vector3(0.0f, 0.0f, 6.0f))); // triggers are not drawn
}

TEST_F(Scene3D, ParticlesShowWhereTheyAreBehindWhatIsNearer)
{
    GameObject* fx = world.CreateObject("Blood");
    fx->transform()->position(Vector3(0.0f, 0.0f, 5.0f));
    auto* particles = fx->AddComponent<ParticleSystem>();
    particles->playOnEnable = false;
    particles->startLifetime = 10.0f;
    EmitParams left, right;
    left.position = Vector3(-1.0f, 0.0f, 0.0f);
    left.startColor = Color(0, 1, 0, 1);
    left.startSize = 0.5f;
    right = left;
    right.position = Vector3(1.0f, 0.0f, 0.0f);
    particles->Emit(left, 1);
    particles->Emit(right, 1);
    CubeObject(world, "Crate", Vector3(0.6f, 0.0f, 3.0f), 0.6f, Color(1, 0, 0, 1)); // before the right one

    renderer.RenderFrame(image);
    const Vector3 a = camera->WorldToScreenPoint(Vector3(-1.0f, 0.0f, 5.0f));
    const Vector3 b = camera->WorldToScreenPoint(Vector3(1.0f, 0.0f, 5.0f));
    EXPECT_TRUE(Greenish(AtScreen(image, a.x, a.y)));
    EXPECT_TRUE(Reddish(AtScreen(image, b.x, b.y))); // the crate hides it
    // Half a unit wide at 5 units: beyond its half width the background.
    const Vector3 edge = camera->WorldToScreenPoint(Vector3(-1.0f + 0.4f, 0.0f, 5.0f));
    EXPECT_FALSE(Greenish(AtScreen(image, edge.x, edge.y)));
}

// A sliced sprite's slices meet on a row: where that row runs through pixel centres, far down a
// tall, wide slice, the row is drawn once, by one of the two, never by neither (a line of what is
// behind across the sprite) nor by both.
TEST(Rasterizer, QuadsMeetingOnARowOfPixelCentresCoverItOnceFarDownATallSlice)
{
    Image image(400, 300);
    Rasterizer raster(image);
    const PixelRect all = raster.bounds();
    const auto quad = [&](float x0, float y0, float x1, float y1) {
        raster.FillTriangle({x0, y0}, {x1, y0}, {x1, y1}, Color(1, 1, 1, 0.5f), all);
        raster.FillTriangle({x0, y0}, {x1, y1}, {x0, y1}, Color(1, 1, 1, 0.5f), all);
    };
    // Tops a fraction of a pixel off the grid, the seam on a row of pixel centres below them.
    for (const float top : {0.3f, 2.7f, 11.1f, 40.45f})
        for (int seam = 60; seam < 290; seam += 23) {
            SCOPED_TRACE(::testing::Message() << "top " << top << ", seam row " << seam);
            raster.Clear(Color(0, 0, 0, 1));
            const float at = static_cast<float>(seam) + 0.5f;
            quad(-37.25f, top, 391.6f, at);
            quad(-37.25f, at, 391.6f, 299.0f);
            for (int x = 0; x < 391; ++x)
                ASSERT_EQ(image.at(x, seam)[0], 128) << "at x " << x;
        }
}

TEST(Rasterizer, SharedEdgesCoverEachPixelOnceAndDepthKeysDecide)
{
    Image image(8, 8);
    Rasterizer raster(image);
    raster.Clear(Color(0, 0, 0, 1));
    // Two half-transparent triangles making a square: no pixel on the diagonal is blended twice.
    const PixelRect all = raster.bounds();
    raster.FillTriangle({0, 0}, {8, 0}, {8, 8}, Color(1, 1, 1, 0.5f), all);
    raster.FillTriangle({0, 0}, {8, 8}, {0, 8}, Color(1, 1, 1, 0.5f), all);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(image.at(x, y)[0], 128) << x << "," << y;

    // A clip rectangle keeps the fill inside it.
    raster.Clear(Color(0, 0, 0, 1));
    raster.FillTriangle({0, 0}, {8, 0}, {8, 8}, Color(1, 1, 1, 1), {4, 0, 8, 2});
    EXPECT_EQ(image.at(6, 1)[0], 255);
    EXPECT_EQ(image.at(6, 3)[0], 0);
    EXPECT_EQ(image.at(3, 1)[0], 0);

    // Depth: the far triangle drawn second does not cover the near one.
    raster.Clear(Color(0, 0, 0, 1));
    raster.DrawDepthTriangle({0, 0, 0.5f}, {8, 0, 0.5f}, {0, 8, 0.5f}, Color(0, 1, 0, 1));
    raster.DrawDepthTriangle({0, 0, 0.1f}, {8, 0, 0.1f}, {8, 8, 0.1f}, Color(1, 0, 0, 1));
    EXPECT_EQ(image.at(1, 0)[1], 255);
    EXPECT_EQ(image.at(1, 0)[0], 0);
    EXPECT_EQ(image.at(7, 6)[0], 255); // only the far one there
    EXPECT_FLOAT_EQ(raster.DepthAt(1, 0), 0.5f);

    // Cleared depth, twice over (the second has nothing to clear), lets the far one through.
    raster.ClearDepth();
    raster.ClearDepth();
    EXPECT_FLOAT_EQ(raster.DepthAt(1, 0), 0.0f);
    raster.DrawDepthTriangle({0, 0, 0.1f}, {8, 0, 0.1f}, {8, 8, 0.1f}, Color(1, 0, 0, 1));
    EXPECT_EQ(image.at(1, 0)[0], 255);
    EXPECT_FLOAT_EQ(raster.DepthAt(1, 0), 0.1f);
    // And a cleared picture after that clears its depth too.
    raster.Clear(Color(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(raster.DepthAt(1, 0), 0.0f);
}

// Triangles of every shape and size, corners on an eighth of a pixel (so a pixel centre's side of
// each edge is known exactly), some through pixel centres, some past the picture's sides: a
// depth-tested triangle draws the pixels whose centres lie inside it or on a top or left edge,
// and leaves every other pixel and its depth as they were.
TEST(Rasterizer, ADepthTriangleCoversThePixelCentresInsideItAndNoOthers)
{
    constexpr int W = 45, H = 23;
    Image image(W, H);
    Rasterizer raster(image);
    std::mt19937 random(7);
    // A corner in sixteenths of a pixel (even: an eighth); every fourth corner on a pixel centre.
    const auto corner = [&](int n, int size) {
        std::uniform_int_distribution<int> eighths(-8 * 8, (size + 8) * 8);
        std::uniform_int_distribution<int> pixels(-4, size + 4);
        return n % 4 == 3 ? pixels(random) * 16 + 8 : eighths(random) * 2;
    };
    const auto edge = [](int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const auto topLeft = [](int64_t ax, int64_t ay, int64_t bx, int64_t by) {
        return (ay == by && bx < ax) || by < ay;
    };
    for (int n = 0; n < 600; ++n) {
        int64_t x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            x[k] = corner(n + k, n % 3 == 0 ? 6 : W);
            y[k] = corner(n + 2 * k, n % 3 == 0 ? 6 : H);
        }
        if (edge(x[0], y[0], x[1], y[1], x[2], y[2]) < 0) {
            std::swap(x[1], x[2]);
            std::swap(y[1], y[2]);
        }
        raster.Clear(Color(0, 0, 0, 1));
        const auto at = [](int64_t v) { return static_cast<float>(v) / 16.0f; };
        raster.DrawDepthTriangle({at(x[0]), at(y[0]), 0.5f}, {at(x[1]), at(y[1]), 0.5f}, {at(x[2]), at(y[2]), 0.5f},
                                 Color(1, 1, 1, 1));
        const bool degenerate = edge(x[0], y[0], x[1], y[1], x[2], y[2]) == 0;
        for (int py = 0; py < H; ++py)
            for (int px = 0; px < W; ++px) {
                const int64_t cx = px * 16 + 8, cy = py * 16 + 8;
                bool inside = !degenerate;
                for (int k = 0; k < 3 && inside; ++k) {
                    const int a = (k + 1) % 3, b = (k + 2) % 3;
                    const int64_t e = edge(x[a], y[a], x[b], y[b], cx, cy);
                    inside = e > 0 || (e == 0 && topLeft(x[a], y[a], x[b], y[b]));
                }
                ASSERT_EQ(image.at(px, py)[0], inside ? 255 : 0) << "triangle " << n << " at " << px << "," << py;
                ASSERT_NEAR(raster.DepthAt(px, py), inside ? 0.5f : 0.0f, 1e-4f) << "triangle " << n;
            }
    }
}

// An upright sprite magnified twice shows each texel on two by two pixels, and mirrored (its
// picture read right to left) the same texels the other way round; one reaching past the
// picture's side repeats the side's texels.
TEST(Rasterizer, AnUprightTexturedQuadShowsItsTexelsInOrderEitherWayAcross)
{
    Image picture(7, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            uint8_t* t = picture.at(x, y);
            t[0] = static_cast<uint8_t>(10 + x * 30), t[1] = static_cast<uint8_t>(50 + y * 60), t[2] = 7, t[3] = 255;
        }
    Image image(20, 8);
    Rasterizer raster(image);
    const auto quad = [&](float u0, float u1) {
        raster.Clear(Color(0, 0, 0, 1));
        const Vector2 p00(2, 1), p10(16, 1), p11(16, 7), p01(2, 7);
        raster.FillTexturedTriangle(p00, p10, p11, {u0, 0}, {u1, 0}, {u1, 1}, picture, Color::white(), raster.bounds());
        raster.FillTexturedTriangle(p00, p11, p01, {u0, 0}, {u1, 1}, {u0, 1}, picture, Color::white(), raster.bounds());
    };
    quad(0.0f, 1.0f);
    for (int y = 1; y < 7; ++y)
        for (int x = 2; x < 16; ++x) {
            ASSERT_EQ(image.at(x, y)[0], 10 + (x - 2) / 2 * 30) << x << "," << y;
            ASSERT_EQ(image.at(x, y)[1], 50 + (y - 1) / 2 * 60) << x << "," << y;
        }
    EXPECT_EQ(image.at(1, 3)[0], 0);
    EXPECT_EQ(image.at(16, 3)[0], 0);
    quad(1.0f, 0.0f);
    for (int y = 1; y < 7; ++y)
        for (int x = 2; x < 16; ++x)
            ASSERT_EQ(image.at(x, y)[0], 10 + (6 - (x - 2) / 2) * 30) << x << "," << y;
    // Twice the picture's width across: the right half shows its last column.
    quad(0.0f, 2.0f);
    for (int x = 2; x < 16; ++x)
        ASSERT_EQ(image.at(x, 3)[0], 10 + std::min(6, (x - 2)) * 30) << x;
}

// A sprite's slice of an atlas shrunk so that pixel centres fall on texel edges (20 texels over
// 14 pixels: the fourth pixel's centre maps onto the edge of texel 25): every row of the quad reads
// the same texels, the one after such an edge, in both of the quad's triangles, so a stretched
// border stays one unbroken line.
TEST(Rasterizer, AShrunkSliceReadsTheSameTexelsOnEveryRowOfBothTriangles)
{
    Image picture(1024, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 1024; ++x) {
            uint8_t* t = picture.at(x, y);
            t[0] = static_cast<uint8_t>(x % 256), t[1] = 0, t[2] = 0, t[3] = 255;
        }
    Image image(40, 200);
    Rasterizer raster(image);
    raster.Clear(Color(0, 0, 0, 1));
    const float u0 = 330.0f / 1024.0f, u1 = 350.0f / 1024.0f, v0 = 10.0f / 64.0f, v1 = 30.0f / 64.0f;
    const Vector2 p00(3, 7), p10(17, 7), p11(17, 187), p01(3, 187);
    raster.FillTexturedTriangle(p00, p10, p11, {u0, v0}, {u1, v0}, {u1, v1}, picture, Color::white(), raster.bounds());
    raster.FillTexturedTriangle(p00, p11, p01, {u0, v0}, {u1, v1}, {u0, v1}, picture, Color::white(), raster.bounds());
    for (int x = 3; x < 17; ++x) {
        // The pixel's centre, in texels from the slice's start, read by its whole part.
        const int texel = 330 + static_cast<int>((static_cast<float>(x - 3) + 0.5f) * 20.0f / 14.0f + 1e-3f);
        for (int y = 7; y < 187; ++y)
            ASSERT_EQ(image.at(x, y)[0], texel % 256) << x << "," << y;
    }
}

} // namespace engine

namespace engine {

namespace {

// A 2 x 2 picture: red, green / blue, and a see-through corner, as an atlas's texture.
std::shared_ptr<const Image> FourCorners()
{
    auto image = std::make_shared<Image>(2, 2);
    const uint8_t texels[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}};
    for (int i = 0; i < 4; ++i)
        std::copy(texels[i], texels[i] + 4, image->at(i % 2, i / 2));
    return image;
}

} // namespace

// A sprite shows its part of the atlas's picture, each corner where the picture has it, the
// see-through corner leaving what lies behind and the tint multiplying the rest; without the
// picture it falls back to a flat shade.
TEST_F(Scene3D, ASpriteIsDrawnFromItsAtlasPicture)
{
    CubeObject(world, "Cube", Vector3(0.0f, 0.0f, 4.0f), 3.0f, Color(1, 0, 0, 1));
    GameObject* root = world.CreateObject("UI Root");
    root->AddComponent<UIRoot>()->manualHeight = 180;
    world.CreateObject("UICamera", root->transform())->AddComponent<UICamera>();
    std::string error;
    auto atlas = Atlas::FromJson(nlohmann::json::parse(R"({"texture": "Atlas/Corners", "width": 2, "height": 2,
        "sprites": [{"name": "corners", "x": 0, "y": 0, "width": 2, "height": 2}]})"),
                                 "Atlas/Corners", error);
    ASSERT_TRUE(atlas) << error;
    auto* sprite = world.CreateObject("Icon", root->transform())->AddComponent<UISprite>();
    sprite->atlas(std::make_shared<const Atlas>(*atlas));
    sprite->spriteName("corners");
    sprite->SetDimensions(40, 40);
    world.Step(0.02);

    int asked = 0;
    renderer.textures([&asked](const std::string& path) -> std::shared_ptr<const Image> {
        ++asked;
        return path == "Atlas/Corners" ? FourCorners() : nullptr;
    });
    renderer.RenderFrame(image);
    renderer.RenderFrame(image);
    EXPECT_EQ(asked, 1); // the picture is kept once read
    // The widget covers the screen's middle 40 x 40: rows of the picture run down the screen.
    const Rgb topLeft = AtScreen(image, 150, 100), topRight = AtScreen(image, 170, 100);
    const Rgb bottomLeft = AtScreen(image, 150, 80), bottomRight = AtScreen(image, 170, 80);
    EXPECT_EQ(topLeft, (Rgb{255, 0, 0}));
    EXPECT_EQ(topRight, (Rgb{0, 255, 0}));
    EXPECT_EQ(bottomLeft, (Rgb{0, 0, 255}));
    EXPECT_TRUE(Reddish(bottomRight)) << "the cube behind the see-through corner";
    EXPECT_NE(bottomRight, (Rgb{255, 0, 0}));

    sprite->color(Color(1.0f, 1.0f, 1.0f, 0.5f)); // half see-through: half the picture over the cube
    world.Step(0.02);
    renderer.RenderFrame(image);
    const Rgb half = AtScreen(image, 170, 100);
    EXPECT_NEAR(half.g, 128, 2);

    renderer.textures(nullptr);
    sprite->color(Color(1, 1, 1, 1));
    world.Step(0.02);
    renderer.RenderFrame(image);
    EXPECT_EQ(AtScreen(image, 150, 100), AtScreen(image, 170, 80)) << "one flat shade without the picture";
}

// A sprite made at run time from a PNG's bytes is drawn from its texture's pixels, with no
// picture source at all (downloaded pictures are not content); naming an atlas sprite again
// takes it away.
TEST_F(Scene3D, ASpriteFromDownloadedBytesIsDrawnFromItsTexture)
{
    GameObject* root = world.CreateObject("UI Root");
    root->AddComponent<UIRoot>()->manualHeight = 180;
    world.CreateObject("UICamera", root->transform())->AddComponent<UICamera>();
    auto* widget = world.CreateObject("Icon", root->transform())->AddComponent<UISprite>();

    // Red, green / blue, white: the widget shows the right column only.
    std::shared_ptr<Texture2D> texture = Texture2D::Create("downloaded");
    ASSERT_TRUE(
        texture->LoadImage(PngBytes(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255})));
    ShowSprite(*widget, Sprite::Create(texture, Rect(1, 0, 1, 2), Vector2(0.5f, 0.5f), 1.0f));
    texture.reset();
    widget->MakePixelPerfect();
    EXPECT_EQ(widget->width(), 1);
    EXPECT_EQ(widget->height(), 2);
    widget->SetDimensions(40, 40);
    world.Step(0.02);
    renderer.RenderFrame(image);
    EXPECT_EQ(AtScreen(image, 160, 100), (Rgb{0, 255, 0}));
    EXPECT_EQ(AtScreen(image, 160, 80), (Rgb{255, 255, 255}));

    widget->spriteName("corners");
    EXPECT_EQ(widget->picture(), nullptr);
    world.Step(0.02);
    renderer.RenderFrame(image);
    EXPECT_NE(AtScreen(image, 160, 100), (Rgb{0, 255, 0}));
}

// A mesh with a colour for each vertex is painted in them (times its material's colour); one
// whose colours do not match its vertices keeps the material's colour alone.
TEST_F(Scene3D, VertexColoursPaintAMeshPieceByPiece)
{
    GameObject* cube = CubeObject(world, "Cube", Vector3(0.0f, 0.0f, 4.0f), 1.0f, Color(1, 1, 1, 1));
    std::shared_ptr<Mesh> mesh = cube->GetComponent<MeshFilter>()->mesh;
    mesh->colors.assign(mesh->vertices().size(), Color(0, 1, 0, 1));
    renderer.RenderFrame(image);
    EXPECT_TRUE(Greenish(AtScreen(image, 160, 90)));
    mesh->colors.resize(3);
    renderer.RenderFrame(image);
    const Rgb c = AtScreen(image, 160, 90);
    EXPECT_TRUE(c.r > 40 && c.r == c.g && c.g == c.b) << "white, as its material";
}

// A particle is its material's picture over what is behind it: blended by the texels' alpha, or
// added to the background where the shader is additive; without a picture it is a round dot
// whose square's corners stay background.
TEST_F(Scene3D, ParticlesShowTheirPictureBlendedOrAdded)
{
    renderer.background = Color(0.4f, 0.4f, 0.4f, 1.0f); // 102 in each channel
    // Left half opaque red, right half blue at half alpha.
    auto picture = std::make_shared<Image>(2, 1);
    const uint8_t texels[] = {255, 0, 0, 255, 0, 0, 255, 128};
    std::copy(std::begin(texels), std::end(texels), picture->pixels.begin());
    renderer.textures([picture](const std::string& path) -> std::shared_ptr<const Image> {
        return path == "Effect/Pictures/Test" ? picture : nullptr;
    });
    const auto burst = [&](const char* name, float x, const char* shader, bool textured) {
        GameObject* fx = world.CreateObject(name);
        fx->transform()->position(Vector3(x, 0.0f, 5.0f));
        auto* particles = fx->AddComponent<ParticleSystem>();
        particles->Stop();
        particles->Clear(); // the burst it played on being added
        particles->startLifetime = 10.0f;
        EmitParams one;
        one.startSize = 1.2f;
        particles->Emit(one, 1);
        if (shader) {
            auto material = std::make_shared<Material>(shader);
            if (textured)
                material->mainTexture("Effect/Pictures/Test");
            fx->AddComponent<Renderer>()->sharedMaterial(material);
        }
    };
    burst("Blended", -2.0f, "Particles/Alpha Blended", true);
    burst("Added", 0.0f, "Particles/Additive", true);
    burst("Plain", 2.0f, nullptr, false);

    renderer.RenderFrame(image);
    const auto at = [&](float x) {
        const Vector3 s = camera->WorldToScreenPoint(Vector3(x, 0.0f, 5.0f));
        return AtScreen(image, s.x, s.y);
    };
    const Rgb background{102, 102, 102};
    EXPECT_EQ(at(-2.3f), (Rgb{255, 0, 0}));
    const Rgb blue = at(-1.7f);
    EXPECT_NEAR(blue.r, 51, 2); // half of the background
    EXPECT_NEAR(blue.b, 178, 2); // half blue, half background
    // Added: the background shows through, brightened by the texel.
    EXPECT_EQ(at(-0.3f), (Rgb{255, 102, 102}));
    const Rgb addedBlue = at(0.3f);
    EXPECT_EQ(addedBlue.r, 102);
    EXPECT_NEAR(addedBlue.b, 102 + 128, 2);
    // No picture: white in the middle, the square's corner untouched.
    const Rgb middle = at(2.0f);
    EXPECT_GT(middle.r, 230);
    const Vector3 corner = camera->WorldToScreenPoint(Vector3(2.0f + 0.55f, 0.55f, 5.0f));
    EXPECT_EQ(AtScreen(image, corner.x, corner.y), background);
}

// A mesh in the UI's tree (a zombie on a preview card) is drawn through the UI camera, over the
// pictures of its own panel and under a panel in front of it.
TEST_F(Scene3D, AMeshInTheUIsTreeIsDrawnBetweenItsPanelAndThePanelsInFront)
{
    GameObject* root = world.CreateObject("UI Root");
    root->AddComponent<UIRoot>()->manualHeight = 180;
    world.CreateObject("UICamera", root->transform())->AddComponent<UICamera>();
    std::string error;
    auto atlas = Atlas::FromJson(nlohmann::json::parse(R"({"texture": "Atlas/Flat", "width": 2, "height": 2,
        "sprites": [{"name": "flat", "x": 0, "y": 0, "width": 2, "height": 2}]})"),
                                 "Atlas/Flat", error);
    ASSERT_TRUE(atlas) << error;
    const auto shared = std::make_shared<const Atlas>(*atlas);
    const auto card = [&](const char* name, int depth, int size) {
        GameObject* panel = world.CreateObject(name, root->transform());
        panel->AddComponent<UIPanel>()->depth(depth);
        auto* sprite = world.CreateObject(std::string(name) + " picture", panel->transform())->AddComponent<UISprite>();
        sprite->atlas(shared);
        sprite->spriteName("flat");
        sprite->SetDimensions(size, size);
        return panel;
    };
    GameObject* back = card("Card", 1, 300);
    GameObject* figure = CubeObject(world, "Figure", Vector3::zero(), 1.0f, Color(1, 0, 0, 1));
    figure->transform()->SetParent(back->transform(), false);
    figure->transform()->localScale(Vector3(60.0f, 60.0f, 60.0f));
    world.Step(0.02);

    renderer.RenderFrame(image);
    EXPECT_TRUE(Reddish(AtScreen(image, 160, 90))) << "over its card";
    EXPECT_FALSE(Reddish(AtScreen(image, 160 + 40, 90))) << "no wider than itself";
    const Rgb cardShade = AtScreen(image, 160 + 40, 90);

    GameObject* front = card("Dialog", 2, 40);
    world.Step(0.02);
    renderer.RenderFrame(image);
    EXPECT_FALSE(Reddish(AtScreen(image, 160, 90))) << "under the dialog in front";
    EXPECT_TRUE(Reddish(AtScreen(image, 160 + 25, 90))) << "beside the dialog";
    front->SetActive(false);
    figure->SetActive(false);
    world.Step(0.02);
    renderer.RenderFrame(image);
    EXPECT_EQ(AtScreen(image, 160, 90), cardShade);
}

// Particles in the UI's tree (a burst on a screen, the hit flash) are drawn with the UI, sized
// through its hierarchy: a particle of size 1 is one unit of the layout, not a metre in front of
// the scene's camera.
TEST_F(Scene3D, ParticlesInTheUIsTreeAreSizedInItsUnits)
{
    GameObject* root = world.CreateObject("UI Root");
    root->transform()->position(Vector3(0.0f, 0.0f, 3.0f)); // in the scene camera's view
    root->AddComponent<UIRoot>()->manualHeight = 180;
    world.CreateObject("UICamera", root->transform())->AddComponent<UICamera>();
    GameObject* panel = world.CreateObject("Flash", root->transform());
    panel->AddComponent<UIPanel>();
    auto* burst = world.CreateObject("Burst", panel->transform())->AddComponent<ParticleSystem>();
    burst->startLifetime = 10.0f;
    world.Step(0.02);
    ASSERT_GT(burst->particleCount(), 0u);

    const auto changed = [&] {
        int n = 0;
        for (size_t i = 0; i < image.pixels.size(); i += 4)
            n += image.pixels[i] > 100; // the background is dark
        return n;
    };
    renderer.RenderFrame(image);
    EXPECT_LE(changed(), 4) << "a unit of the layout, not a square over the view";

    burst->Clear();
    EmitParams big;
    big.startSize = 40.0f;
    burst->Emit(big, 1);
    renderer.RenderFrame(image);
    EXPECT_GT(AtScreen(image, 160, 90).r, 200);
    EXPECT_LT(AtScreen(image, 160 + 25, 90).r, 100); // a dot 40 units across
}

} // namespace engine
