#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Fields.h"

namespace engine {

enum class ShadowCastingMode : int32_t
{
    Off = 0,
    On = 1,
    TwoSided = 2,
    ShadowsOnly = 3,
};

// Draws its object with a material. Headless nothing is drawn; what the game reads and sets is
// kept: the material, and the sorting layer and order that put 2D and UI renderers in front of
// or behind each other (a higher order draws later, in front).
//
// As in a phone 3D engine, the material is shared until code asks for the renderer's own:
// `sharedMaterial` is the one every renderer naming the same asset draws with (read-only), and
// the first `material()` clones it into an instance of this renderer alone, which is used from
// then on (and is what `sharedMaterial` answers). Setting `material` gives the renderer an
// instance made elsewhere, for example one that several effects of one screen share.
class Renderer : public Component
{
public:
    Renderer() = default;
    // A copy (Instantiate) draws with what the original draws with, as a shared material: an
    // instance stays the original's own.
    Renderer(const Renderer& other);

    // The shared material by resource path ("Materials/UIParticleAdd"), as templates name it;
    // loaded (and cached) on first use.
    AssetRef materialPath;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The material it draws with: its own instance when it has one, else the shared material;
    // nullptr when it has none (or the asset does not load).
    std::shared_ptr<const Material> sharedMaterial() const;
    // Draws with this shared material from now on, dropping any instance.
    void sharedMaterial(std::shared_ptr<const Material> value);

    // Its own instance, cloned from the shared material on the first call; nullptr when there
    // is nothing to clone.
    Material* material();
    // Draws with this instance from now on; nullptr drops the instance (back to the shared one).
    void material(std::shared_ptr<Material> value);
    bool hasOwnMaterial() const { return instance_ != nullptr; }

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    bool useLightProbes = true;

    // Overrides of the material's properties for this renderer alone (the material is not
    // cloned). GetPropertyBlock copies them out; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }

private:
    mutable std::shared_ptr<const Material> shared_;
    mutable std::string loadedPath_;
    std::shared_ptr<Material> instance_;
    MaterialPropertyBlock propertyBlock_;
};

} // namespace engine
