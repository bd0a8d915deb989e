/*
 * Settles which material a renderer draws with: its own instance first, else the shared one, which
 * a const look-up loads by path when the path has changed. Setting a shared material also empties
 * the path, so that no later look-up loads the old asset over it.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

SP_REGISTER_COMPONENT(Renderer, "Renderer", Field("material", &Renderer::materialPath),
                      Field("sortingLayerName", &Renderer::sortingLayerName),
                      Field("sortingOrder", &Renderer::sortingOrder));

// The path is marked as loaded along with the resolved material; otherwise the copy's first
// look-up would load the asset and replace an instance taken over from the original.
Renderer::Renderer(const Renderer& other)
    : Component(other), materialPath(other.materialPath), sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder), shadowCastingMode(other.shadowCastingMode),
      receiveShadows(other.receiveShadows), useLightProbes(other.useLightProbes), shared_(other.sharedMaterial()),
      loadedPath_(other.materialPath.path), propertyBlock_(other.propertyBlock_)
{}

std::shared_ptr<const Material> Renderer::sharedMaterial() const
{
    if (instance_)
        return instance_;
    // One load per path: a missing material is reported once, not on every look-up.
    if (!materialPath.empty() && loadedPath_ != materialPath.path) {
        shared_ = Material::Load(materialPath.path);
        loadedPath_ = materialPath.path;
    }
    return shared_;
}

void Renderer::sharedMaterial(std::shared_ptr<const Material> value)
{
    instance_.reset();
    shared_ = std::move(value);
    materialPath.path.clear();
    loadedPath_.clear();
}

Material* Renderer::material()
{
    if (!instance_) {
        if (std::shared_ptr<const Material> shared = sharedMaterial())
            instance_ = std::make_shared<Material>(*shared);
    }
    // Stays owned by this renderer: the pointer is not to be deleted.
    return instance_.get();
}

void Renderer::material(std::shared_ptr<Material> value)
{
    instance_ = std::move(value);
}

} // namespace engine
