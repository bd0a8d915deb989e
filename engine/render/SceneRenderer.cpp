/*
 * Renders the world into an image on the CPU: the picture is cleared once, the active cameras draw
 * meshes, collider shapes and particles over it, and the UI comes last, with the figures of the UI
 * cameras' trees slotted between its commands. Meshes go from world corners to camera space, are
 * tested for facing, shaded flat and handed to the rasterizer as pixels with a depth key. The UI
 * roots must be found before a camera renders, since they decide what the scene leaves to the UI.
 * Scratch vectors are shared, so one object is drawn completely before the next is prepared.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelFilter.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIPanel.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

// A corner in the camera's space: x right, y up, z forward.
struct ViewPoint
{
    Vector3 p;
};

// The first colour found wins: _Color before _TintColor. The fallback serves both a renderer
// without a material and a material that has neither property.
Color MaterialColor(const Renderer& renderer, const Color& fallback)
{
    const std::shared_ptr<const Material> material = renderer.sharedMaterial();
    if (!material)
        return fallback;
    if (material->HasColor("_Color"))
        return material->GetColor("_Color");
    if (material->HasColor("_TintColor"))
        return material->GetColor("_TintColor");
    return fallback;
}

// Screen pixels (origin bottom left) to the image's pixels (rows from the top).
struct ImageMapping
{
    float sx = 1.0f, sy = 1.0f;
    float height = 0.0f;
    // The y axis is turned over here. With a screen 1000 high and an image 500 high, sy is 0.5 and
    // height 500: screen y 0 lands on 500, the bottom edge, and screen y 1000 on 0, the top.
    Vector2 operator()(float x, float y) const { return {x * sx, height - y * sy}; }
};

ImageMapping MappingFor(const Image& image)
{
    const DeviceSettings& device = Device::Current();
    ImageMapping m;
    // The image need not have the device's size, so both axes get their own scale. A screen size
    // of zero would divide by zero; the scale is 1 then.
    m.sx = device.screenWidth > 0 ? static_cast<float>(image.width) / static_cast<float>(device.screenWidth) : 1.0f;
    m.sy = device.screenHeight > 0 ? static_cast<float>(image.height) / static_cast<float>(device.screenHeight) : 1.0f;
    m.height = static_cast<float>(image.height);
    return m;
}

// A mid-dark shade picked from the sprite's name: the same sprite always looks the same.
Color PlaceholderShade(const std::string& name)
{
    uint32_t h = 2166136261u;
    // Every byte is mixed in and the unsigned product wraps around, so the result depends on the
    // characters alone and stays the same from run to run.
    for (const char c : name)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    // Each channel takes its own eight bits of the hash and maps 0..255 to 0.25..0.55, dark enough
    // for white text to stand out.
    const auto part = [h](int shift) { return 0.25f + 0.3f * static_cast<float>((h >> shift) & 255u) / 255.0f; };
    return Color(part(0), part(8), part(16), 1.0f);
}

// A unit box (-0.5..0.5) and a unit sphere (radius 1), as corners and clockwise triangles.
struct Shape
{
    // The triangles are index triples into the vertices. Their order matters: Cross(b - a, c - a)
    // has to point out of the shape, because the facing test and the lighting both go by it.
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;
};

const Shape& UnitBox()
{
    // The first triangle, 0 2 1, shows the winding: its edges (1, 1, 0) and (1, 0, 0) have the
    // cross product (0, 0, -1), which points out of the box's near side.
    static const Shape box{
        {{-0.5f, -0.5f, -0.5f},
         {0.5f, -0.5f, -0.5f},
         {0.5f, 0.5f, -0.5f},
         {-0.5f, 0.5f, -0.5f},
         {-0.5f, -0.5f, 0.5f},
         {0.5f, -0.5f, 0.5f},
         {0.5f, 0.5f, 0.5f},
         {-0.5f, 0.5f, 0.5f}},
        {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5}};
    return box;
}

const Shape& UnitSphere()
{
    // Built on the first call and kept for the rest of the run: 7 rings of 10 corners make 70
    // vertices, and the 6 bands between them 120 triangles.
    static const Shape sphere = [] {
        constexpr int rings = 6, sides = 10;
        Shape s;
        for (int r = 0; r <= rings; ++r) {
            const float polar = 3.14159265f * static_cast<float>(r) / rings;
            for (int k = 0; k < sides; ++k) {
                const float around = 6.2831853f * static_cast<float>(k) / sides;
                // The rings climb from y = -1 to y = 1. On the lowest one the ten corners fall on
                // one point, so one triangle of each quad there has no area and is dropped when
                // drawn.
                s.vertices.emplace_back(std::sin(polar) * std::cos(around), -std::cos(polar),
                                        std::sin(polar) * std::sin(around));
            }
        }
        for (int r = 0; r < rings; ++r)
            for (int k = 0; k < sides; ++k) {
                // The remainder closes the band: in ring 2 the last side has a = 29 and b = 20,
                // the ring's first corner, rather than 30, which belongs to the next ring.
                const int a = r * sides + k, b = r * sides + (k + 1) % sides;
                s.triangles.insert(s.triangles.end(), {a, a + sides, b, b, a + sides, b + sides});
            }
        return s;
    }();
    return sphere;
}

Color LayerShade(int layer)
{
    // Adding one keeps layer 0 from multiplying to zero, which would leave it at the darkest grey.
    // As it is, layer 0 comes out at about (0.66, 0.56, 0.45); every channel lies in 0.35..0.80.
    uint32_t h = (static_cast<uint32_t>(layer) + 1u) * 2654435761u;
    const auto part = [&h](int shift) { return 0.35f + 0.45f * static_cast<float>((h >> shift) & 255u) / 255.0f; };
    return Color(part(0), part(8), part(16), 1.0f);
}

// What a particle shows when its material names no picture: a round dot, solid in the middle
// and fading to nothing at its rim, so a burst reads as a puff rather than as squares.
const Image& SoftDot()
{
    static const Image dot = [] {
        constexpr int size = 32;
        Image image(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Measured at the pixel's centre, so the dot is symmetric: column 0 gives -0.96875
                // and column 31 gives +0.96875.
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
                const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                uint8_t* p = image.at(x, y);
                // White, so that multiplying by a particle's tint yields just the tint; the shape
                // is in the alpha alone.
                p[0] = p[1] = p[2] = 255;
                // The inner half fades linearly and the outer half falls off with the square.
                // Halfway out, fade is 0.5 and the alpha 128; at three quarters, fade is 0.25 and
                // the alpha 255 * 0.5 * 0.25, rounded to 32.
                p[3] = static_cast<uint8_t>(std::lround(255.0f * std::min(1.0f, fade * 2.0f) * fade));
            }
        return image;
    }();
    return dot;
}

// Particle shaders that add their light to what is behind them (glows, flames, flashes) rather
// than covering it.
bool IsAdditive(const Material& material)
{
    std::string shader = material.shader;
    // Works on a copy in lower case, so the spelling of the shader's name does not matter. The
    // unsigned char parameter is needed because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(shader.begin(), shader.end(), shader.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return shader.find("additive") != std::string::npos;
}

// The colour of a front face (its normal points at the viewer): its material's or first corner's
// colour, lit as much as the face turns to the light. False for a face without area.
bool FaceShade(const std::vector<Vector3>& world, int32_t ia, int32_t ib, int32_t ic, const Color& color,
               const std::vector<Color>* vertexColors, float ambient, const Vector3& light, Color& shade)
{
    const Vector3& wa = world[static_cast<size_t>(ia)];
    // Taken from the world positions, not the camera's, because the light direction is given in
    // world space. The indices are not checked here; both callers have done so before.
    const Vector3 normal = Vector3::Cross(world[static_cast<size_t>(ib)] - wa, world[static_cast<size_t>(ic)] - wa);
    const float length = normal.magnitude();
    if (length <= 0.0f)
        return false;
    // The light vector points the way the light travels, hence the minus. With ambient 0.3 and
    // light (0, -1, 0), a face looking up gets 0.3 + 0.7 * 1 = 1; one looking sideways or down
    // keeps 0.3.
    const float lit = ambient + (1.0f - ambient) * std::max(0.0f, -Vector3::Dot(normal / length, light));
    Color base = color;
    // One colour for the whole face: the first corner's multiplies the material's, and nothing is
    // interpolated.
    if (vertexColors)
        base = base * (*vertexColors)[static_cast<size_t>(ia)];
    // The alpha is fixed at 1, since these triangles replace what is behind them and are not
    // blended.
    shade = Color(base.r * lit, base.g * lit, base.b * lit, 1.0f);
    return true;
}

} // namespace

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::RenderFrame(Image& target)
{
    // The counters cover a single call, so they start from zero each time.
    stats_ = {};
    Rasterizer raster(target, depth_);
    // The only place in the frame where colours are wiped. The cameras that follow clear depth
    // alone and so draw over one another.
    raster.Clear(background);
    DrawCameras(raster);
    PaintUI(UIDrawList::BuildAll(), raster);
}

void SceneRenderer::RenderCameras(Image& target)
{
    stats_ = {};
    Rasterizer raster(target, depth_);
    raster.Clear(background);
    DrawCameras(raster);
}

bool SceneRenderer::IsHidden(const Transform* transform) const
{
    // Null entries in the list are passed over. The cost is one hierarchy test per root for each
    // object, which is why the callers first ask whether the list is empty.
    for (const Transform* root : hidden)
        if (root && transform->IsChildOf(root))
            return true;
    return false;
}

void SceneRenderer::DrawCameras(Rasterizer& raster)
{
    // Has to come before any camera is rendered: InUITree answers from this list, and a stale one
    // would show UI figures in the scene or leave them out of it.
    FindUIRoots();
    std::vector<Camera*> cameras = FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->isActiveAndEnabled(); });
    // A camera with a higher depth draws later and so on top. The stable sort lets cameras of
    // equal depth keep the order they were found in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : cameras) {
        // Distances from different cameras do not compare. Without this, an object near an earlier
        // camera would hide parts of a later camera's picture.
        raster.ClearDepth();
        RenderCamera(*camera, raster);
        // Works on the whole image as it stands, so it also changes what earlier cameras drew,
        // while later cameras and the UI stay unfiltered.
        ApplyFilters(*camera, raster.target());
        ++stats_.cameras;
    }
}

void SceneRenderer::ApplyFilters(const Camera& camera, Image& target)
{
    // The clamp comes before the conversion, so a filter may return values outside 0..1: 1.3
    // becomes 255 instead of wrapping. 0.5 gives 127.5, rounded to 128.
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const PixelFilter* filter : camera.gameObject()->GetComponents<PixelFilter>()) {
        if (!filter->FilterOn())
            continue;
        for (size_t at = 0; at + 3 < target.pixels.size(); at += 4) {
            uint8_t* p = target.pixels.data() + at;
            // Filters run one after another on the same pixels, so each gets the result of the one
            // before, already rounded to bytes. The alpha is passed in, but only red, green and
            // blue are written back.
            const Color out = filter->Filter(Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f));
            p[0] = byte(out.r);
            p[1] = byte(out.g);
            p[2] = byte(out.b);
        }
    }
}

void SceneRenderer::RenderCamera(const Camera& camera, Rasterizer& raster)
{
    // Nearest first: what lies behind then fails the depth test without being written.
    struct Item
    {
        // Squared, as only the order counts and the root can be spared. Of the next two pointers
        // exactly one is set, and it tells where the mesh comes from.
        float distance;
        const MeshFilter* filter;
        const SkinnedMeshRenderer* skinned;
        const Renderer* renderer;
    };
    std::vector<Item> items;
    // A camera without a transform sees from the origin, as DrawMesh assumes too.
    const Vector3 eye = camera.transform() ? camera.transform()->position() : Vector3::zero();
    for (const MeshFilter* filter : FindObjectsOfType<MeshFilter>()) {
        if (!filter->mesh || !camera.SeesLayer(filter->gameObject()->layer()))
            continue;
        const Renderer* renderer = filter->gameObject()->GetComponent<Renderer>();
        // Skinned renderers are collected by the second loop; letting them through here would draw
        // them twice.
        if (!renderer || !renderer->enabled() || dynamic_cast<const SkinnedMeshRenderer*>(renderer))
            continue;
        if ((!hidden.empty() && IsHidden(filter->transform())) || InUITree(*filter))
            continue; // the UI's own figures are drawn with the UI
        items.push_back({(filter->transform()->position() - eye).sqrMagnitude(), filter, nullptr, renderer});
    }
    for (const SkinnedMeshRenderer* skinned : FindObjectsOfType<SkinnedMeshRenderer>()) {
        if (!skinned->enabled() || !skinned->sharedMesh || !camera.SeesLayer(skinned->gameObject()->layer()))
            continue;
        if ((!hidden.empty() && IsHidden(skinned->transform())) || InUITree(*skinned))
            continue;
        items.push_back({(skinned->transform()->position() - eye).sqrMagnitude(), nullptr, skinned, skinned});
    }
    // The distance is measured to the object's position, not its surface, so the order is only
    // approximate. That costs some overdraw but no correctness, because the depth test decides
    // each pixel; only between equal keys does the first one drawn stay.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
    for (const Item& item : items) {
        const Mesh& mesh = item.filter ? *item.filter->mesh : *item.skinned->sharedMesh;
        // The corners land in a buffer that the next item overwrites, so the mesh must be drawn
        // before the loop goes on.
        WorldShape(item.filter, item.skinned, scratch_);
        DrawMesh(camera, raster, scratch_, mesh.triangles(), MaterialColor(*item.renderer, defaultColor), &mesh.colors);
    }
    // The collider shapes stand for the scenery (ground, walls): after the meshes in front of them,
    // so that what the meshes cover fails the depth test.
    if (drawColliders)
        DrawColliders(camera, raster);
    // Last, because particles test the depth without writing it: an opaque mesh drawn after them
    // would paint over those in front of it.
    DrawParticles(camera, raster);
}

// One of the two sources must be given, and the filter is taken when it is there. The output must
// not be the skinning buffer, which is still being read while the output is filled.
void SceneRenderer::WorldShape(const MeshFilter* filter, const SkinnedMeshRenderer* skinned, std::vector<Vector3>& out)
{
    const std::vector<Vector3>* local = nullptr;
    const Transform* transform = nullptr;
    if (filter) {
        local = &filter->mesh->vertices();
        transform = filter->transform();
    } else {
        // Skinned corners come out in the renderer's local space, so from here on they need the
        // same matrix as a plain mesh.
        skinned->Skin(skinned_, nullptr);
        local = &skinned_;
        transform = skinned->transform();
    }
    const glm::mat4 toWorld = transform->localToWorldMatrix();
    out.resize(local->size());
    for (size_t i = 0; i < local->size(); ++i) {
        const Vector3& v = (*local)[i];
        // The fourth component of 1 makes the matrix's translation count.
        const glm::vec4 w = toWorld * glm::vec4(v.x, v.y, v.z, 1.0f);
        out[i] = Vector3(w.x, w.y, w.z);
    }
}

bool SceneRenderer::ParticleLook(const ParticleSystem& system, Color& tint, const Image*& picture, bool& additive)
{
    // The defaults stand for a system without a renderer or material: a white soft dot, blended.
    // False comes back only for a disabled renderer, and then the system is not drawn at all.
    tint = Color::white();
    picture = &SoftDot();
    additive = false;
    if (const Renderer* renderer = system.renderer()) {
        if (!renderer->enabled())
            return false;
        tint = MaterialColor(*renderer, Color::white());
        if (const std::shared_ptr<const Material> material = renderer->sharedMaterial()) {
            additive = IsAdditive(*material);
            // A texture that is missing or does not load leaves the soft dot in place. The pointer
            // is borrowed from the texture caches, so it is for drawing this system and not for
            // keeping.
            if (const Image* own = Texture(material->mainTexture()))
                picture = own;
        }
    }
    return true;
}

bool SceneRenderer::InUITree(const Component& component) const
{
    // With no active UI camera there are no roots, and the objects of a UI tree are then treated
    // as part of the scene.
    if (uiRoots_.empty() || !component.transform())
        return false;
    // Comparing the topmost transforms is enough: whatever shares its root with a UI camera
    // belongs to that camera's UI.
    const Transform* root = component.transform()->root();
    return std::find(uiRoots_.begin(), uiRoots_.end(), root) != uiRoots_.end();
}

void SceneRenderer::FindUIRoots()
{
    uiRoots_.clear();
    // PaintUI picks its cameras by the same test. The two must agree, or an object could be drawn
    // twice or not at all.
    for (const UICamera* camera : FindObjectsOfType<UICamera>())
        if (camera->isActiveAndEnabled() && camera->transform())
            uiRoots_.push_back(camera->transform()->root());
}

void SceneRenderer::DrawUIParticles(const UICamera& camera, const ParticleSystem& system, Rasterizer& raster)
{
    Color tint;
    const Image* picture = nullptr;
    bool additive = false;
    if (!ParticleLook(system, tint, picture, additive))
        return;
    // Not checked for null: PaintUI lists only UI cameras that have a transform.
    const Transform* t = camera.transform();
    const Quaternion inverse = Quaternion::Inverse(t->rotation());
    const Vector3 eye = t->position();
    const ImageMapping toImage = MappingFor(raster.target());
    const Vector2 screen = UICamera::screenSize();
    const float viewHeight = camera.viewHeight();
    if (viewHeight <= 0.0f || screen.y <= 0.0f)
        return;
    const float viewWidth = viewHeight * screen.x / screen.y;
    // Sized through the hierarchy, as everything on a screen is: a particle of size 1 under the
    // UI root is one unit of the UI's layout.
    const Vector3 scale = system.transform()->lossyScale();
    // Screen pixels per view unit, brought to the image's scale and then to the system's. A screen
    // 1000 high with a view height of 2, sy 0.5 and scale 0.002 gives 0.5, so a particle of size
    // 40 is 20 pixels wide.
    const float pixelsPerUnit = screen.y / viewHeight * toImage.sy * std::abs(scale.y);
    particles_.resize(system.particleCount());
    // The buffer is first sized for all particles and then cut to the number actually written, so
    // that no leftovers of another system are drawn.
    particles_.resize(system.GetParticles(particles_.data(), particles_.size()));
    for (const Particle& particle : particles_) {
        const Vector3 local = inverse * (system.transform()->TransformPoint(particle.position) - eye);
        // The view's centre is at 0, so adding 0.5 moves -0.5..0.5 to 0..1 of the screen. The
        // depth along the view has no influence, as the UI's view is flat.
        const Vector2 centre = toImage((local.x / viewWidth + 0.5f) * screen.x, (local.y / viewHeight + 0.5f) * screen.y);
        const float half = 0.5f * particle.startSize * pixelsPerUnit;
        // Narrower than half a pixel, it would hardly cover a pixel's centre.
        if (half < 0.25f)
            continue;
        Color color = particle.startColor * tint;
        const float life = particle.startLifetime > 0.0f ? particle.remainingLifetime / particle.startLifetime : 1.0f;
        // Particles fade out evenly with the life they have left: 1 of 4 seconds remaining leaves
        // a quarter of the alpha. A start lifetime of zero counts as full life and avoids the
        // division.
        color.a *= std::clamp(life, 0.0f, 1.0f);
        // Key 1 is the upper end of what DrawUIMesh hands out, so the particle passes the depth
        // test over any figure whose key is below that.
        raster.BlendDepthPicture(centre.x - half, centre.y - half, centre.x + half, centre.y + half, 1.0f, *picture,
                                 color, additive);
    }
}

void SceneRenderer::DrawParticles(const Camera& camera, Rasterizer& raster)
{
    const Transform* t = camera.transform();
    if (!t)
        return;
    const Quaternion inverse = Quaternion::Inverse(t->rotation());
    const Vector3 eye = t->position();
    const ImageMapping toImage = MappingFor(raster.target());
    // Kept above zero because both the size and the depth key divide by the distance.
    const float nearPlane = std::max(camera.nearClipPlane, 1e-4f);
    // Screen pixels per world unit at distance 1 (perspective) or at any distance (orthographic).
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * 3.14159265358979f / 360.0f);
    // With a 60 degree view, halfHeight is tan(30) = 0.577; at 1000 pixels of height and sy 1 this
    // makes 866 pixels per unit at distance 1. A half height of zero gives 0, and every particle
    // is then too small to draw.
    const float pixelsPerUnit = halfHeight > 0.0f ? camera.pixelHeight() * 0.5f / halfHeight * toImage.sy : 0.0f;
    for (const ParticleSystem* system : FindObjectsOfType<ParticleSystem>()) {
        if (!system->enabled() || system->particleCount() == 0 || !camera.SeesLayer(system->gameObject()->layer()))
            continue;
        if (!hidden.empty() && IsHidden(system->transform()))
            continue;
        // Effects of the UI (a burst on a screen, a hit flash) are drawn with the UI.
        if (InUITree(*system))
            continue;
        Color tint;
        const Image* picture = nullptr;
        bool additive = false;
        if (!ParticleLook(*system, tint, picture, additive))
            continue;
        particles_.resize(system->particleCount());
        particles_.resize(system->GetParticles(particles_.data(), particles_.size()));
        const Transform* own = system->transform();
        for (const Particle& particle : particles_) {
            const Vector3 world = own->TransformPoint(particle.position);
            const Vector3 view = inverse * (world - eye);
            // Decided by the particle's centre: it is shown whole or not at all, never cut at a
            // plane.
            if (view.z < nearPlane || view.z > camera.farClipPlane)
                continue;
            const Vector3 screen = camera.WorldToScreenPoint(world);
            const Vector2 centre = toImage(screen.x, screen.y);
            // The perspective shrinking happens here. At 866 pixels per unit, a particle of size 1
            // at distance 10 gets a half width of 43.3 pixels.
            const float half = 0.5f * particle.startSize * pixelsPerUnit / (camera.orthographic ? 1.0f : view.z);
            if (half < 0.25f)
                continue;
            Color color = particle.startColor * tint;
            const float life =
                particle.startLifetime > 0.0f ? particle.remainingLifetime / particle.startLifetime : 1.0f;
            color.a *= std::clamp(life, 0.0f, 1.0f);
            // Must be the same formula as in DrawMesh, or particles could not be tested against
            // the meshes' depth. With a far plane of 100, an orthographic particle at 25 gets
            // 0.75; in perspective it gets 1 / 25 = 0.04.
            const float key = camera.orthographic
                                  ? (camera.farClipPlane - view.z) / std::max(camera.farClipPlane, 1e-3f)
                                  : 1.0f / view.z;
            raster.BlendDepthPicture(centre.x - half, centre.y - half, centre.x + half, centre.y + half, key,
                                     *picture, color, additive);
        }
    }
}

void SceneRenderer::DrawColliders(const Camera& camera, Rasterizer& raster)
{
    for (const Collider* collider : FindObjectsOfType<Collider>()) {
        const GameObject* go = collider->gameObject();
        if (!collider->enabled() || collider->isTrigger() || !camera.SeesLayer(go->layer()))
            continue;
        if (!hidden.empty() && IsHidden(collider->transform()))
            continue;
        if (const Renderer* r = go->GetComponent<Renderer>(); r && r->enabled())
            continue; // drawn as itself
        const Shape* shape = nullptr;
        Vector3 centre, size;
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            shape = &UnitBox();
            centre = box->center();
            // The full edge lengths fit because the unit box has edges of 1. The unit sphere has a
            // radius of 1, so the sphere below is scaled by its radius, not its diameter.
            size = box->size();
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
            shape = &UnitSphere();
            centre = sphere->center();
            size = Vector3(sphere->radius(), sphere->radius(), sphere->radius());
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
            shape = &UnitSphere();
            centre = capsule->center();
            // Half the capsule's length, caps included, but never less than the radius. Height 2
            // and radius 0.5 give 1, a stretched sphere; height 0.5 with the same radius gives
            // 0.5, a plain sphere.
            const float half = std::max(capsule->height() * 0.5f, capsule->radius());
            size = Vector3(capsule->radius(), capsule->radius(), capsule->radius());
            (capsule->direction() == 0 ? size.x : capsule->direction() == 2 ? size.z : size.y) = half;
        } else {
            // Other kinds of collider have no shape here and are left out.
            continue;
        }
        const glm::mat4 toWorld = collider->transform()->localToWorldMatrix();
        shape_.resize(shape->vertices.size());
        for (size_t i = 0; i < shape->vertices.size(); ++i) {
            const Vector3& v = shape->vertices[i];
            // Size and centre are applied in the collider's own space, before the matrix, so the
            // object's scale and rotation act on both.
            const glm::vec4 w =
                toWorld * glm::vec4(centre.x + v.x * size.x, centre.y + v.y * size.y, centre.z + v.z * size.z, 1.0f);
            shape_[i] = Vector3(w.x, w.y, w.z);
        }
        DrawMesh(camera, raster, shape_, shape->triangles, LayerShade(go->layer()));
    }
}

void SceneRenderer::DrawMesh(const Camera& camera, Rasterizer& raster, const std::vector<Vector3>& world,
                             const std::vector<int32_t>& triangles, const Color& color,
                             const std::vector<Color>* vertexColors)
{
    // Vertex colours are looked up with position indices, so a list of another length, an empty
    // one included, is ignored as a whole.
    if (vertexColors && vertexColors->size() != world.size())
        vertexColors = nullptr;
    ++stats_.meshes;
    const Transform* t = camera.transform();
    const Quaternion inverse = t ? Quaternion::Inverse(t->rotation()) : Quaternion::identity();
    const Vector3 eye = t ? t->position() : Vector3::zero();
    const float nearPlane = std::max(camera.nearClipPlane, 1e-4f);
    const float farPlane = camera.farClipPlane;
    const ImageMapping toImage = MappingFor(raster.target());
    // A zero vector cannot be normalised; the light then falls straight down.
    const Vector3 light = (lightDirection.sqrMagnitude() > 0 ? lightDirection : Vector3(0, -1, 0)).normalized();

    // The camera's own projection (Camera::WorldToViewportPoint, then ViewportToScreenPoint),
    // with what stays the same over the mesh worked out once.
    const DeviceSettings& device = Device::Current();
    const float screenW = static_cast<float>(device.screenWidth), screenH = static_cast<float>(device.screenHeight);
    const float pixelW = camera.pixelWidth(), pixelH = camera.pixelHeight();
    const float originX = camera.rect.x * screenW, originY = camera.rect.y * screenH;
    const float aspect = camera.aspect();
    // Degrees to radians and halving in one step: 60 * pi / 360 is 30 degrees, whose tangent is
    // 0.577.
    const float tanHalf = std::tan(camera.fieldOfView * 3.14159265358979f / 360.0f);
    // A camera-space point to the image, with its depth key (1 / z in perspective, which the
    // rasterizer may interpolate linearly; far minus z for an orthographic view).
    auto project = [&](const Vector3& view) {
        // The visible half height at the point's own distance. With a 90 degree view, tanHalf is
        // 1; at z = 10 the half height is 10, and a point at y = 5 gets vy = 0.5 + 0.5 * 5 / 10 =
        // 0.75. In perspective z must be above zero, so only points already cut at the near plane
        // may come here.
        const float halfHeight = camera.orthographic ? camera.orthographicSize : view.z * tanHalf;
        const float halfWidth = halfHeight * aspect;
        const float vx = 0.5f + 0.5f * view.x / halfWidth, vy = 0.5f + 0.5f * view.y / halfHeight;
        const Vector2 p = toImage(originX + vx * pixelW, originY + vy * pixelH);
        const float key = camera.orthographic ? (farPlane - view.z) / std::max(farPlane, 1e-3f) : 1.0f / view.z;
        return Vector3(p.x, p.y, key);
    };

    // Corners are shared between triangles, so each is moved into camera space once, ahead of the
    // loop.
    view_.resize(world.size());
    for (size_t i = 0; i < world.size(); ++i)
        view_[i] = inverse * (world[i] - eye);

    const size_t count = world.size();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int32_t ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
        // Triangles with an index outside the mesh are skipped one by one, and the rest is still
        // drawn. Negative values are tested first, as the cast to size_t would turn them into huge
        // ones.
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(ia) >= count || static_cast<size_t>(ib) >= count ||
            static_cast<size_t>(ic) >= count)
            continue;
        const Vector3 view[3] = {view_[static_cast<size_t>(ia)], view_[static_cast<size_t>(ib)],
                                 view_[static_cast<size_t>(ic)]};
        if (view[0].z < nearPlane && view[1].z < nearPlane && view[2].z < nearPlane)
            continue;
        // There is no cutting at the far plane: a triangle that only reaches past it is kept
        // whole. In an orthographic view the keys beyond it are negative and lose against the
        // cleared depth of 0.
        if (view[0].z > farPlane && view[1].z > farPlane && view[2].z > farPlane)
            continue;
        // Back faces are not drawn (left-handed: a triangle faces the viewer when its corners run
        // clockwise as seen, which is this sign of the cross product in camera space).
        if (Vector3::Dot(Vector3::Cross(view[1] - view[0], view[2] - view[0]), view[0]) >= 0.0f)
            continue;

        Color shade;
        if (!FaceShade(world, ia, ib, ic, color, vertexColors, ambient, light, shade))
            continue;

        // Cut away what lies before the near plane (a triangle becomes one or two).
        Vector3 polygon[4];
        int n = 0;
        for (int k = 0; k < 3; ++k) {
            const Vector3& a = view[k];
            const Vector3& b = view[(k + 1) % 3];
            const bool aIn = a.z >= nearPlane, bIn = b.z >= nearPlane;
            if (aIn)
                polygon[n++] = a;
            if (aIn != bIn) {
                // How far along the edge the near plane lies: from z = 0 to z = 4 with the plane
                // at 1, s is 0.25. The two ends lie on different sides, so the divisor is not
                // zero.
                const float s = (nearPlane - a.z) / (b.z - a.z);
                polygon[n++] = a + (b - a) * s;
            }
        }
        if (n < 3)
            continue;
        const Vector3 p0 = project(polygon[0]);
        // A fan around the first corner: three corners give one triangle, four give (0, 1, 2) and
        // (0, 2, 3). The cut keeps the corners in their order round the edge.
        for (int k = 1; k + 1 < n; ++k) {
            raster.DrawDepthTriangle(p0, project(polygon[k]), project(polygon[k + 1]), shade);
            ++stats_.triangles;
        }
    }
}

const Image* SceneRenderer::Texture(const std::string& path)
{
    // Runtime textures are asked every time: they come and go, and may take new pixels.
    if (Texture2D::IsRuntimePath(path)) {
        // A reference into the map, so the assignment below replaces the held picture. Holding it
        // keeps the returned pointer valid until this path is asked for again or the map is
        // cleared.
        std::shared_ptr<const Image>& held = runtime_[path];
        held = Texture2D::Find(path);
        if (held && !held->valid())
            held.reset();
        return held.get();
    }
    if (!textures_ || path.empty())
        return nullptr;
    // A changed generation drops all loaded pictures, and the failures remembered with them, so
    // that a path which was missing before gets another try.
    if (loadedGeneration_ != Resources::Generation()) {
        loaded_.clear();
        loadedGeneration_ = Resources::Generation();
    }
    auto it = loaded_.find(path);
    if (it == loaded_.end()) {
        std::shared_ptr<const Image> image = textures_(path);
        // An invalid picture is stored as null like a missing one. The entry exists either way, so
        // the loader is asked once per path and not on every frame.
        if (image && !image->valid())
            image.reset();
        it = loaded_.emplace(path, std::move(image)).first;
    }
    return it->second.get();
}

void SceneRenderer::DrawUIMesh(const UICamera& camera, Rasterizer& raster, const std::vector<Vector3>& world,
                               const std::vector<int32_t>& triangles, const Color& color,
                               const std::vector<Color>* vertexColors)
{
    if (vertexColors && vertexColors->size() != world.size())
        vertexColors = nullptr;
    ++stats_.meshes;
    const Transform* t = camera.transform();
    const Quaternion inverse = Quaternion::Inverse(t->rotation());
    const Vector3 eye = t->position();
    const ImageMapping toImage = MappingFor(raster.target());
    const Vector3 light = (lightDirection.sqrMagnitude() > 0 ? lightDirection : Vector3(0, -1, 0)).normalized();
    // The UI camera's flat view (UICamera::WorldToScreenPoint); the depth key falls with the
    // distance along its view, over a range far wider than any model on a screen.
    const Vector2 screen = UICamera::screenSize();
    const float viewHeight = camera.viewHeight();
    // Keeps the screen's proportions: a view height of 2 on a screen of 1920 x 1080 gives a width
    // of about 3.56.
    const float viewWidth = screen.y > 0.0f ? viewHeight * screen.x / screen.y : viewHeight;
    if (viewHeight <= 0.0f)
        return;
    constexpr float kReach = 1e4f;
    view_.resize(world.size());
    // Filled with image positions while the input is still being read, so neither this buffer nor
    // view_ may be passed in as the world corners.
    shape_.resize(world.size());
    for (size_t i = 0; i < world.size(); ++i) {
        view_[i] = inverse * (world[i] - eye);
        const Vector2 p = toImage((view_[i].x / viewWidth + 0.5f) * screen.x, (view_[i].y / viewHeight + 0.5f) * screen.y);
        // A corner level with the camera gets 0.5, one 100 units ahead 0.495. The lower limit
        // stays above the cleared depth of 0, so even a very distant corner can still be drawn.
        // Nothing is divided by z, so no cut at a near plane is needed.
        shape_[i] = Vector3(p.x, p.y, std::clamp((kReach - view_[i].z) / (2.0f * kReach), 1e-6f, 1.0f));
    }
    const size_t count = world.size();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int32_t ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(ia) >= count || static_cast<size_t>(ib) >= count ||
            static_cast<size_t>(ic) >= count)
            continue;
        const Vector3& va = view_[static_cast<size_t>(ia)];
        const Vector3& vb = view_[static_cast<size_t>(ib)];
        const Vector3& vc = view_[static_cast<size_t>(ic)];
        // Seen along the view's forward: the same facing rule as the scene's cameras.
        if (Vector3::Cross(vb - va, vc - va).z >= 0.0f)
            continue;
        Color shade;
        if (!FaceShade(world, ia, ib, ic, color, vertexColors, ambient, light, shade))
            continue;
        raster.DrawDepthTriangle(shape_[static_cast<size_t>(ia)], shape_[static_cast<size_t>(ib)],
                                 shape_[static_cast<size_t>(ic)], shade);
        ++stats_.triangles;
    }
}

void SceneRenderer::PaintUI(const UIDrawList& list, Rasterizer& raster)
{
    const ImageMapping toImage = MappingFor(raster.target());
    const PixelRect whole = raster.bounds();
    // Done before any drawing, as the pointers Texture returns for runtime paths rely on these
    // entries.
    runtime_.clear(); // only the runtime textures this list draws are held

    // The meshes in the UI cameras' trees, in the order of their panels.
    struct UIMesh
    {
        int order;
        const UIPanel* panel;
        const UICamera* camera;
        const MeshFilter* filter;
        const SkinnedMeshRenderer* skinned;
        const Renderer* renderer;
        const ParticleSystem* particles = nullptr;
    };
    std::vector<UIMesh> meshes;
    std::vector<std::pair<const Transform*, const UICamera*>> roots;
    for (const UICamera* camera : FindObjectsOfType<UICamera>())
        if (camera->isActiveAndEnabled() && camera->transform())
            roots.emplace_back(camera->transform()->root(), camera);
    // The first active camera found for a root serves its whole tree. Null means the object is not
    // part of any UI, and it is then not collected below.
    const auto cameraOf = [&roots](const Transform* t) -> const UICamera* {
        const Transform* root = t->root();
        for (const auto& [r, camera] : roots)
            if (r == root)
                return camera;
        return nullptr;
    };
    // The mesh's panel and the first widget order it would have.
    const auto orderOf = [](const Component& c) {
        // Every panel has a band of 1000 orders: depth 3 starts at 3000. Without a panel the order
        // is 0.
        const UIPanel* panel = c.GetComponentInParent<UIPanel>();
        return std::pair<int, const UIPanel*>((panel ? panel->depth() : 0) * 1000, panel);
    };
    if (!roots.empty()) {
        for (const MeshFilter* filter : FindObjectsOfType<MeshFilter>()) {
            if (!filter->mesh || filter->mesh->vertices().empty())
                continue;
            const Renderer* renderer = filter->gameObject()->GetComponent<Renderer>();
            if (!renderer || !renderer->enabled() || dynamic_cast<const SkinnedMeshRenderer*>(renderer))
                continue;
            if (const UICamera* camera = cameraOf(filter->transform());
                camera && (hidden.empty() || !IsHidden(filter->transform())))
                meshes.push_back({orderOf(*filter).first, orderOf(*filter).second, camera, filter, nullptr, renderer});
        }
        for (const SkinnedMeshRenderer* skinned : FindObjectsOfType<SkinnedMeshRenderer>()) {
            if (!skinned->enabled() || !skinned->sharedMesh)
                continue;
            if (const UICamera* camera = cameraOf(skinned->transform());
                camera && (hidden.empty() || !IsHidden(skinned->transform())))
                meshes.push_back({orderOf(*skinned).first, orderOf(*skinned).second, camera, nullptr, skinned, skinned});
        }
        for (const ParticleSystem* system : FindObjectsOfType<ParticleSystem>()) {
            if (!system->enabled() || system->particleCount() == 0)
                continue;
            if (const UICamera* camera = cameraOf(system->transform());
                camera && (hidden.empty() || !IsHidden(system->transform())))
                meshes.push_back({orderOf(*system).first, orderOf(*system).second, camera, nullptr, nullptr, nullptr, system});
        }
        // Must be done before the slots are made, because those refer to the meshes by index.
        std::stable_sort(meshes.begin(), meshes.end(), [](const UIMesh& a, const UIMesh& b) { return a.order < b.order; });
    }
    // A mesh goes over its panel's pictures and under its panel's text (a figure on a card, its
    // name and description readable over it): before the panel's first text, else after its
    // last picture; a panel that draws nothing puts it where its depth would.
    std::vector<std::pair<size_t, size_t>> slots; // (command index it goes before, mesh index)
    slots.reserve(meshes.size());
    for (size_t m = 0; m < meshes.size(); ++m) {
        // Starts as the place after the last command, which remains if neither the panel nor a
        // deeper command turns up.
        size_t at = list.commands.size();
        bool found = false;
        for (size_t i = 0; i < list.commands.size(); ++i) {
            const UIDrawCommand& c = list.commands[i];
            if (meshes[m].panel && c.panel == meshes[m].panel) {
                // Moves along behind each command of the panel until a text stops it. With
                // pictures at 2 and 4 and a text at 3, the mesh goes before 3; with pictures alone
                // at 2 and 3, it goes before 4.
                at = i + 1;
                found = true;
                if (c.kind == UIDrawCommand::Kind::Glyphs) {
                    at = i;
                    break;
                }
            }
        }
        if (!found)
            for (size_t i = 0; i < list.commands.size(); ++i)
                if (list.commands[i].depth >= meshes[m].order + 1000) {
                    at = i;
                    break;
                }
        slots.emplace_back(at, m);
    }
    // Stable, so meshes that share a place keep the panel order of the sort above.
    std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t nextSlot = 0;
    const auto meshesBefore = [&](size_t index) {
        // Cleared once for all meshes due at this place: they hide one another by depth, while a
        // later group lies over everything drawn before it.
        if (nextSlot < slots.size() && slots[nextSlot].first <= index)
            raster.ClearDepth(); // the scene's depth means nothing in the UI
        // The counter only moves forward, so this has to be called with rising indices; each mesh
        // is then drawn exactly once.
        for (; nextSlot < slots.size() && slots[nextSlot].first <= index; ++nextSlot) {
            const UIMesh& m = meshes[slots[nextSlot].second];
            if (m.particles) {
                DrawUIParticles(*m.camera, *m.particles, raster);
                continue;
            }
            const Mesh& mesh = m.filter ? *m.filter->mesh : *m.skinned->sharedMesh;
            WorldShape(m.filter, m.skinned, scratch_);
            DrawUIMesh(*m.camera, raster, scratch_, mesh.triangles(), MaterialColor(*m.renderer, defaultColor),
                       &mesh.colors);
        }
    };
    for (size_t index = 0; index < list.commands.size(); ++index) {
        const UIDrawCommand& command = list.commands[index];
        // Comes before the clip test, so a command that is clipped away entirely does not hold
        // back the meshes in front of it.
        meshesBefore(index);
        ++stats_.uiCommands;
        PixelRect clip = whole;
        if (command.clipped) {
            // The vertical axis turns over, so the clip's yMax gives the upper edge in the image.
            // On a screen 600 high at scale 1, a clip from y 100 to 200 becomes the rows 400 to
            // 500.
            const Vector2 a = toImage(command.clip.xMin(), command.clip.yMax());
            const Vector2 b = toImage(command.clip.xMax(), command.clip.yMin());
            clip = {std::max(whole.x0, static_cast<int>(std::lround(a.x))),
                    std::max(whole.y0, static_cast<int>(std::lround(a.y))),
                    std::min(whole.x1, static_cast<int>(std::lround(b.x))),
                    std::min(whole.y1, static_cast<int>(std::lround(b.y)))};
            if (clip.empty())
                continue;
        }
        if (command.kind == UIDrawCommand::Kind::Triangles) {
            if (const Image* picture = Texture(command.texture)) {
                // Three vertices in a row make a triangle, without indices; one or two left at the
                // end are ignored.
                for (size_t i = 0; i + 2 < command.vertices.size(); i += 3) {
                    const UIDrawVertex& a = command.vertices[i];
                    const UIDrawVertex& b = command.vertices[i + 1];
                    const UIDrawVertex& c = command.vertices[i + 2];
                    raster.FillTexturedTriangle(
                        toImage(a.position.x, a.position.y), toImage(b.position.x, b.position.y),
                        toImage(c.position.x, c.position.y), a.uv, b.uv, c.uv, *picture, command.color, clip);
                }
                continue;
            }
            // No picture: a sprite shows as its tint over a shade of its own name, so that
            // neighbouring sprites and the white text on them stay apart.
            const Color fill =
                command.sprite.empty() ? command.color : command.color * PlaceholderShade(command.sprite);
            for (size_t i = 0; i + 2 < command.vertices.size(); i += 3) {
                const Vector2& a = command.vertices[i].position;
                const Vector2& b = command.vertices[i + 1].position;
                const Vector2& c = command.vertices[i + 2].position;
                raster.FillTriangle(toImage(a.x, a.y), toImage(b.x, b.y), toImage(c.x, c.y),
                                    Color(fill.r, fill.g, fill.b, command.color.a), clip);
            }
            continue;
        }
        for (const UIGlyph& glyph : command.glyphs) {
            const Vector2 pen = toImage(glyph.pen.x, glyph.pen.y);
            // Scaled with the image's height, since the glyph size is in screen pixels, and kept
            // at 1 or more so that very small images still ask for a usable size.
            const int size =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(glyph.pixelSize) * toImage.sy)));
            if (font_) {
                const GlyphBitmap& bitmap = font_->Glyph(glyph.character, size);
                if (bitmap.width > 0 && bitmap.height > 0)
                    raster.BlendMask(static_cast<int>(std::lround(pen.x)) + bitmap.left,
                                     static_cast<int>(std::lround(pen.y)) - bitmap.top, bitmap.coverage.data(),
                                     bitmap.width, bitmap.height, glyph.color, clip);
                continue;
            }
            // No font: a box of the character's advance, from the baseline up to 70 % of the size.
            const float w = std::max(1.0f, glyph.advance * toImage.sx - 1.0f);
            const float h = static_cast<float>(size) * 0.7f;
            const Vector2 bl = pen, tr(pen.x + w, pen.y - h);
            // The two halves share the diagonal, and pixels on a shared edge are covered once, so
            // a translucent colour shows no seam.
            raster.FillTriangle(bl, Vector2(bl.x, tr.y), tr, glyph.color, clip);
            raster.FillTriangle(bl, tr, Vector2(tr.x, bl.y), glyph.color, clip);
        }
    }
    // Draws the meshes placed after the last command, and all of them when the list is empty; the
    // loop above never reaches that index.
    meshesBefore(list.commands.size());
}

} // namespace engine
