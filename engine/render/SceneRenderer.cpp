#include "engine/render/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/UIDrawList.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A corner in the camera's space: x right, y up, z forward.
struct ViewPoint
{
    Vector3 p;
};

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
    Vector2 operator()(float x, float y) const { return {x * sx, height - y * sy}; }
};

ImageMapping MappingFor(const Image& image)
{
    const DeviceSettings& device = Device::Current();
    ImageMapping m;
    m.sx = device.screenWidth > 0 ? static_cast<float>(image.width) / static_cast<float>(device.screenWidth) : 1.0f;
    m.sy = device.screenHeight > 0 ? static_cast<float>(image.height) / static_cast<float>(device.screenHeight) : 1.0f;
    m.height = static_cast<float>(image.height);
    return m;
}

} // namespace

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::RenderFrame(Image& target)
{
    stats_ = {};
    Rasterizer raster(target);
    raster.Clear(background);
    std::vector<Camera*> cameras = FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->isActiveAndEnabled(); });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : cameras) {
        raster.ClearDepth();
        RenderCamera(*camera, raster);
        ++stats_.cameras;
    }
    PaintUI(UIDrawList::BuildAll(), raster);
}

void SceneRenderer::RenderCamera(const Camera& camera, Rasterizer& raster)
{
    for (const MeshFilter* filter : FindObjectsOfType<MeshFilter>()) {
        if (!filter->mesh || !camera.SeesLayer(filter->gameObject()->layer()))
            continue;
        const Renderer* renderer = filter->gameObject()->GetComponent<Renderer>();
        if (!renderer || !renderer->enabled() || dynamic_cast<const SkinnedMeshRenderer*>(renderer))
            continue;
        const glm::mat4 toWorld = filter->transform()->localToWorldMatrix();
        const std::vector<Vector3>& vertices = filter->mesh->vertices();
        scratch_.resize(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const glm::vec4 w = toWorld * glm::vec4(vertices[i].x, vertices[i].y, vertices[i].z, 1.0f);
            scratch_[i] = Vector3(w.x, w.y, w.z);
        }
        DrawMesh(camera, raster, scratch_, filter->mesh->triangles(), MaterialColor(*renderer, defaultColor));
    }
    for (const SkinnedMeshRenderer* skinned : FindObjectsOfType<SkinnedMeshRenderer>()) {
        if (!skinned->enabled() || !skinned->sharedMesh || !camera.SeesLayer(skinned->gameObject()->layer()))
            continue;
        skinned->Skin(skinned_, nullptr);
        const glm::mat4 toWorld = skinned->transform()->localToWorldMatrix();
        scratch_.resize(skinned_.size());
        for (size_t i = 0; i < skinned_.size(); ++i) {
            const glm::vec4 w = toWorld * glm::vec4(skinned_[i].x, skinned_[i].y, skinned_[i].z, 1.0f);
            scratch_[i] = Vector3(w.x, w.y, w.z);
        }
        DrawMesh(camera, raster, scratch_, skinned->sharedMesh->triangles(), MaterialColor(*skinned, defaultColor));
    }
}

void SceneRenderer::DrawMesh(const Camera& camera, Rasterizer& raster, const std::vector<Vector3>& world,
                             const std::vector<int32_t>& triangles, const Color& color)
{
    ++stats_.meshes;
    const Transform* t = camera.transform();
    const Quaternion inverse = t ? Quaternion::Inverse(t->rotation()) : Quaternion::identity();
    const Vector3 eye = t ? t->position() : Vector3::zero();
    const float nearPlane = std::max(camera.nearClipPlane, 1e-4f);
    const float farPlane = camera.farClipPlane;
    const ImageMapping toImage = MappingFor(raster.target());
    const Vector3 light = (lightDirection.sqrMagnitude() > 0 ? lightDirection : Vector3(0, -1, 0)).normalized();

    // A camera-space point to the image, with its depth key (1 / z in perspective, which the
    // rasterizer may interpolate linearly; far minus z for an orthographic view).
    auto project = [&](const Vector3& view) {
        const Vector3 viewport = camera.WorldToViewportPoint(t ? eye + t->rotation() * view : view);
        const Vector3 screen = camera.ViewportToScreenPoint(viewport);
        const Vector2 p = toImage(screen.x, screen.y);
        const float key = camera.orthographic ? (farPlane - view.z) / std::max(farPlane, 1e-3f) : 1.0f / view.z;
        return Vector3(p.x, p.y, key);
    };

    const size_t count = world.size();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int32_t ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(ia) >= count || static_cast<size_t>(ib) >= count ||
            static_cast<size_t>(ic) >= count)
            continue;
        const Vector3& wa = world[static_cast<size_t>(ia)];
        const Vector3& wb = world[static_cast<size_t>(ib)];
        const Vector3& wc = world[static_cast<size_t>(ic)];
        Vector3 view[3] = {inverse * (wa - eye), inverse * (wb - eye), inverse * (wc - eye)};
        if (view[0].z < nearPlane && view[1].z < nearPlane && view[2].z < nearPlane)
            continue;
        if (view[0].z > farPlane && view[1].z > farPlane && view[2].z > farPlane)
            continue;

        const Vector3 normal = Vector3::Cross(wb - wa, wc - wa);
        const float length = normal.magnitude();
        if (length <= 0.0f)
            continue;
        const float lit = ambient + (1.0f - ambient) * std::abs(Vector3::Dot(normal / length, light));
        const Color shade(color.r * lit, color.g * lit, color.b * lit, 1.0f);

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
                const float s = (nearPlane - a.z) / (b.z - a.z);
                polygon[n++] = a + (b - a) * s;
            }
        }
        if (n < 3)
            continue;
        const Vector3 p0 = project(polygon[0]);
        for (int k = 1; k + 1 < n; ++k) {
            raster.DrawDepthTriangle(p0, project(polygon[k]), project(polygon[k + 1]), shade);
            ++stats_.triangles;
        }
    }
}

void SceneRenderer::PaintUI(const UIDrawList& list, Rasterizer& raster)
{
    const ImageMapping toImage = MappingFor(raster.target());
    const PixelRect whole = raster.bounds();
    for (const UIDrawCommand& command : list.commands) {
        ++stats_.uiCommands;
        PixelRect clip = whole;
        if (command.clipped) {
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
            for (size_t i = 0; i + 2 < command.vertices.size(); i += 3) {
                const Vector2& a = command.vertices[i].position;
                const Vector2& b = command.vertices[i + 1].position;
                const Vector2& c = command.vertices[i + 2].position;
                raster.FillTriangle(toImage(a.x, a.y), toImage(b.x, b.y), toImage(c.x, c.y), command.color, clip);
            }
            continue;
        }
        for (const UIGlyph& glyph : command.glyphs) {
            const Vector2 pen = toImage(glyph.pen.x, glyph.pen.y);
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
            raster.FillTriangle(bl, Vector2(bl.x, tr.y), tr, glyph.color, clip);
            raster.FillTriangle(bl, tr, Vector2(tr.x, bl.y), glyph.color, clip);
        }
    }
}

} // namespace engine
