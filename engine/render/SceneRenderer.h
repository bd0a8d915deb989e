#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Component;
class FontFace;
class MeshFilter;
class SkinnedMeshRenderer;
class UICamera;
class Rasterizer;
class Transform;
class UIDrawList;

// Draws the current world into an image on the CPU, the same picture whether a window shows it
// or a screenshot keeps it: every enabled camera from low to high depth renders the meshes on
// the layers it sees (mesh filters with a renderer, and skinned meshes in their current pose)
// in their materials' colours (times their vertex colours where a mesh has them), flat-shaded by one light and an
// ambient share (faces turned from the light get the ambient alone), depth-tested and with back faces culled (a
// triangle faces the viewer when its corners run clockwise as seen), and the live particles of particle systems as
// pictures facing the camera (their material's _MainTex, or a soft round dot), fading with their
// remaining life, blended by their alpha or added where the material's shader is additive, behind
// what is nearer; then the UI's draw list goes on
// top. Where things land is the camera's own projection maths (Camera's WorldToViewportPoint), so a point drawn is
// where the game computes it to be.
//
// The image may be any size: the device's screen is stretched over it.
class SceneRenderer
{
public:
    SceneRenderer();
    ~SceneRenderer();

    // Behind everything (what the phone shows where no camera draws).
    Color background = Color(0.08f, 0.09f, 0.11f, 1.0f);
    // The light, as a world direction it shines along, and the share of colour that is lit
    // whatever the direction.
    Vector3 lightDirection = Vector3(0.3f, -0.8f, 0.5f);
    float ambient = 0.45f;
    // The colour of meshes whose renderer has no material.
    Color defaultColor = Color(0.7f, 0.7f, 0.7f, 1.0f);
    // Objects that have solid colliders (box, sphere, capsule) but nothing drawn of their own
    // are shown as their colliders' shapes - boxes and, for spheres and capsules, ellipsoids -
    // each layer in a shade of its own, so a scene laid out with colliders alone can be seen.
    bool drawColliders = false;
    // Subtrees not drawn (meshes, collider shapes and particles of these objects and their
    // children): the same view without some of what stands in it.
    std::vector<const Transform*> hidden;

    // The font glyphs are drawn with; without one, each character is a box of its advance.
    void font(std::shared_ptr<const FontFace> face) { font_ = std::move(face); }

    // Where the UI's pictures come from: the RGBA image of a resource path (an atlas's texture,
    // a texture widget's picture), or nullptr when there is none. Each path is asked once (until
    // the resources change); sprites whose picture is missing are drawn as their tint over a
    // shade of their sprite name, so that neighbouring sprites stay apart.
    using TextureSource = std::function<std::shared_ptr<const Image>(const std::string& path)>;
    void textures(TextureSource source)
    {
        textures_ = std::move(source);
        loaded_.clear();
    }
    // The picture of a resource path through the source (cached), or nullptr. Paths of runtime
    // textures (engine::Texture2D) are drawn from the live texture, with or without a source.
    const Image* Texture(const std::string& path);

    // The whole frame of the current world: cameras, then the UI.
    void RenderFrame(Image& target);
    // The cameras' view alone, without the UI.
    void RenderCameras(Image& target);
    // One camera's meshes into what the rasterizer holds (depth is kept, so call ClearDepth
    // between cameras).
    void RenderCamera(const Camera& camera, Rasterizer& raster);
    // The full-screen filters on the camera's object, over the picture as it stands.
    static void ApplyFilters(const Camera& camera, Image& target);
    // A UI draw list over what the rasterizer holds, with the meshes that stand in the UI cameras'
    // trees (a zombie on a preview card, a model in a shop): each drawn through its UI camera's
    // view, lit as the scene is, over its panel's pictures and under its panel's text and every
    // panel in front of it.
    void PaintUI(const UIDrawList& list, Rasterizer& raster);

    // What the last frame drew.
    struct Stats
    {
        int cameras = 0;
        int meshes = 0;
        int triangles = 0;
        int uiCommands = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    void DrawCameras(Rasterizer& raster);
    bool IsHidden(const Transform* transform) const;
    void DrawColliders(const Camera& camera, Rasterizer& raster);
    void DrawParticles(const Camera& camera, Rasterizer& raster);
    // `vertexColors`, when it has a colour for every vertex, tints each triangle by its first
    // corner's colour (meshes painted per piece, as the zombies' bodies are).
    void DrawMesh(const Camera& camera, Rasterizer& raster, const std::vector<Vector3>& worldVertices,
                  const std::vector<int32_t>& triangles, const Color& color,
                  const std::vector<Color>* vertexColors = nullptr);
    // A mesh in a UI camera's tree through that camera's flat view.
    void DrawUIMesh(const UICamera& camera, Rasterizer& raster, const std::vector<Vector3>& worldVertices,
                    const std::vector<int32_t>& triangles, const Color& color, const std::vector<Color>* vertexColors);
    // How a particle system's particles look: its material's tint, picture and blending (a soft
    // dot in white, blended, without one); false when its renderer is switched off.
    bool ParticleLook(const ParticleSystem& system, Color& tint, const Image*& picture, bool& additive);
    // The particles of a system in a UI camera's tree, over the UI.
    void DrawUIParticles(const UICamera& camera, const ParticleSystem& system, Rasterizer& raster);
    // Whether a component stands in a UI camera's tree (of the roots FindUIRoots last found).
    bool InUITree(const Component& component) const;
    void FindUIRoots();
    // The world vertices of a mesh filter's or a skinned mesh's current shape, into `out`.
    void WorldShape(const MeshFilter* filter, const SkinnedMeshRenderer* skinned, std::vector<Vector3>& out);

    std::shared_ptr<const FontFace> font_;
    TextureSource textures_;
    std::unordered_map<std::string, std::shared_ptr<const Image>> loaded_;
    uint64_t loadedGeneration_ = 0;
    std::unordered_map<std::string, std::shared_ptr<const Image>> runtime_; // what the frame draws of them
    Stats stats_;
    std::vector<float> depth_; // the depth buffer, kept from frame to frame
    std::vector<Vector3> scratch_;
    std::vector<Vector3> skinned_;
    std::vector<Vector3> view_;
    std::vector<Vector3> shape_;
    std::vector<Particle> particles_;
    std::vector<const Transform*> uiRoots_;
};

} // namespace engine
