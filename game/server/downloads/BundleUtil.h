#pragma once

// The one place that holds the downloaded bundles once loaded and decides, for each asset, whether
// it comes from a bundle or from the built-in content:
// - meshes and 2D textures under "DataEvents": the event bundle, then the multi-event bundle
//   (each while loading from it is wanted), else the built-in file;
// - textures under "DataEvents": the same, then a finished skin bundle the event's skin-effect map
//   names, and never the built-in file;
// - templates (any path): the event bundle, the multi-event bundle over it, a skin bundle, then the
//   built-in file; materials by the flags the caller passes, else the downloaded skin materials;
// - data tables: the bundles in the table loader's order (game-constants, first, event, master).
// The engine's own look-ups (atlases' pictures, templates by path) see the same bundles through
// `BundleRouter`, installed with the first bundle.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceRouter.h"
#include "game/data/ConfigBundles.h"
#include "game/server/downloads/BundleFile.h"

namespace engine {
class Atlas;
class Texture2D;
class Material;
class Mesh;
class Template;
} // namespace engine

// Routes the engine's resource look-ups: "DataEvents" paths to the event bundles while loading
// from them is wanted; the data tables to the bundles of the table loader's order.
class BundleRouter : public engine::IResourceRouter, public IConfigBundleSource
{
public:
    std::optional<std::string> Route(std::string_view path) override;

    engine::IResourceProvider* binaryController() override;
    engine::IResourceProvider* firstBundle() override;
    std::vector<engine::IResourceProvider*> abBundles() override;
    bool requestLoadFromBundles() override;
    engine::IResourceProvider* masterConfigs() override;
};

struct BundleUtil
{
    static inline std::vector<std::string> listAssetBundleCurrentOnMem;
    static inline bool requestLoadFromBundles = false;
    static inline bool requestLoadFromMultiEventBundles = false;
    static inline std::map<std::string, std::shared_ptr<const engine::Atlas>, std::less<>> allSkinFromCDN;
    static inline std::map<std::string, std::shared_ptr<const engine::Atlas>, std::less<>> allSkinEffectFromCDN;
    // The downloaded skins' atlas textures by atlas name (what their atlases' texture paths name).
    static inline std::map<std::string, std::shared_ptr<engine::Texture2D>, std::less<>> allTextureFromCDN;
    // The downloaded skins' material descriptions by material name.
    static inline std::map<std::string, std::string, std::less<>> allMaterialFromCDN;
    static inline std::map<std::string, std::string, std::less<>>& allMaterialSkins = allMaterialFromCDN;

    static inline std::shared_ptr<ContentBundle> binaryController;
    static inline std::shared_ptr<ContentBundle> abBundles;
    static inline std::shared_ptr<ContentBundle> firstBundle;
    static inline std::shared_ptr<ContentBundle> masterConfigs;
    static inline std::shared_ptr<ContentBundle> multiEventBundles;

    // Each gun's materials that a skin of it replaces: gun name -> ";"-list of material names (a
    // skin's material is the name with "_" and the skin's own suffix).
    static const std::map<std::string, std::string, std::less<>>& gunMaterialDefine();

    // Installs the router (once) so that the engine's look-ups and the table loader see the bundles.
    static void InstallRouter();
    // Forgets every bundle and flag (tests).
    static void Clear();

    static bool IsLoadFromBundle() { return requestLoadFromBundles && abBundles != nullptr; }
    static bool IsLoadFromMonkeyEventBundle() { return requestLoadFromMultiEventBundles && multiEventBundles != nullptr; }
    static void MarkAssetBundleIsLoaded(std::string_view file);
    static bool IsAssetBundleLoaded(std::string_view file);

    // The atlas a downloaded bundle holds under `assetName`, with its texture taken from the same
    // bundle (kept in allTextureFromCDN under `assetName`), or null when the bundle has no atlas
    // of that name that reads. A texture missing from the bundle, or one that does not decode,
    // leaves the atlas's sprites without their picture.
    static std::shared_ptr<const engine::Atlas> AtlasFromBundle(ContentBundle& bundle, const std::string& assetName);

    static std::shared_ptr<const engine::Mesh> LoadMesh(std::string_view path);
    // The picture file's bytes.
    static std::optional<std::string> LoadTexture2D(std::string_view path);
    static std::optional<std::string> LoadTexture(std::string_view path);
    static std::shared_ptr<const engine::Template> LoadGameObject(std::string_view path);
    static std::shared_ptr<const engine::Material> LoadMaterial(std::string_view path, bool reqLoadFromABBundle,
                                                                bool reqLoadFromMultiEventBundles);

    static void LoadUIEventAtlas();
    static void LoadUIMonkeyEventAtlas();
    static void LoadGloveDefault();
    static void LoadEventPackConfig();
    static void LoadEventQuestConfig();
    static void LoadDecorConfig();
    static void LoadDefaultConfig();
    static void LoadSkinConfig(bool isReload);
    // The running event's zombie items and skins into the looks below, each row once
    // (game/events/items/EventZombieLooks.cpp).
    static void LoadZombieEventEquipData();
    static void LoadZombieSkinData();
    // The running event's zombie looks, loaded before its battles: the item meshes and materials
    // by equipment id, the skin textures (resource paths) by zombie id.
    static inline std::map<uint16_t, std::shared_ptr<const engine::Mesh>> zombieEventEquipMesh;
    static inline std::map<uint16_t, std::shared_ptr<const engine::Material>> zombieEventEquipMaterial;
    static inline std::map<uint16_t, std::string> zombieEventSkinTexture;
    static void LoadResourceString();
    static void LoadConfigForMiniEvent();
    static void LoadDataFromEventMasterConfigs();

    // What the boot loading ran (tests).
    static inline bool gloveDefaultLoaded = false;
    static inline bool defaultConfigLoaded = false;
};
