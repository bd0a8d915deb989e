/*
 * Answers asset look-ups by trying sources in turn: free helpers fetch raw text or bytes from an
 * event bundle, a finished skin download or the built-in content, and `MeshOf`, `MaterialOf` and
 * `TemplateOf` turn that text into objects. The shared state is the static bundle holders and
 * request flags of `BundleUtil`; the loaders and the router read them afresh at each call, so
 * setting or clearing a holder takes effect at the next look-up. The config functions near the end
 * load no table themselves: they hand table names to `ConfigManager` for unloading. A missing or
 * unreadable asset comes back as null or an empty optional.
 */
#include "game/server/downloads/BundleUtil.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Atlas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/data/ConfigManager.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/profile/EventStatics.h"
#include "game/ui/GuiManager.h"

namespace {

constexpr std::string_view kEventFolder = "DataEvents";

// A plain prefix test with no separator after the folder name: "DataEvents/Gun" passes, and so
// would "DataEventsOld/Gun".
bool IsEventPath(std::string_view path)
{
    return path.starts_with(kEventFolder);
}

std::string_view AssetName(std::string_view path)
{
    return engine::Resources::FileName(path);
}

// The event bundle is asked first, and the multi-event bundle also when the first is in use but
// lacks the name. The IsLoadFrom... checks cover both the flag and the null holder, so the
// pointers may be dereferenced here.
std::optional<std::string> FromEventBundles(std::string_view name)
{
    if (BundleUtil::IsLoadFromBundle())
        if (auto text = BundleUtil::abBundles->Find(name))
            return text;
    if (BundleUtil::IsLoadFromMonkeyEventBundle())
        if (auto text = BundleUtil::multiEventBundles->Find(name))
            return text;
    return std::nullopt;
}

// An invalid path ends here, before the engine is asked. The path carries no ending; the
// candidates are listed below.
std::optional<std::string> BuiltIn(std::string_view path)
{
    if (!engine::Resources::IsValidPath(path))
        return std::nullopt;
    static constexpr std::string_view kEndings[] = {".json", ".png", ".txt", ".bytes"};
    return engine::LoadBuiltInResource(path, kEndings);
}

// A finished skin bundle that the event's skin-effect map names for the asset.
std::optional<std::string> FromSkinBundle(std::string_view name)
{
    // The map is keyed by asset name and gives the bundle's name without its ending.
    const auto entry = EventStatics::skinEffectDataInfo.find(name);
    if (entry == EventStatics::skinEffectDataInfo.end())
        return std::nullopt;
    std::string file = entry->second;
    // White space inside the mapped name is dropped before the ending is added: "AK47 Gold"
    // becomes "AK47Gold.kxobj". The lambda takes unsigned char because isspace is undefined for
    // negative values.
    file.erase(std::remove_if(file.begin(), file.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
               file.end());
    file += ".kxobj";
    // GetWWW starts no download: a bundle that was not requested, is still on its way or has
    // failed gives null, and the look-up simply misses.
    std::shared_ptr<BundleTransfer> www = DownloadManager::Instance().GetWWW(file);
    if (!www || !www->isDone() || !www->error().empty() || !www->assetBundle())
        return std::nullopt;
    return www->assetBundle()->Find(name);
}

// Null for an absent text, for broken JSON and for JSON that is no mesh, so callers can pass a
// failed look-up straight in.
std::shared_ptr<const engine::Mesh> MeshOf(const std::optional<std::string>& text, std::string_view path)
{
    if (!text)
        return nullptr;
    // The last argument turns exceptions off; a syntax error gives a discarded value, which the
    // next check catches.
    const nlohmann::json node = nlohmann::json::parse(*text, nullptr, false);
    if (node.is_discarded())
        return nullptr;
    std::string error;
    std::optional<engine::Mesh> mesh = engine::Mesh::FromJson(node, path, error);
    return mesh ? std::make_shared<const engine::Mesh>(std::move(*mesh)) : nullptr;
}

std::shared_ptr<const engine::Material> MaterialOf(const std::optional<std::string>& text, std::string_view path)
{
    if (!text)
        return nullptr;
    const nlohmann::json node = nlohmann::json::parse(*text, nullptr, false);
    if (node.is_discarded())
        return nullptr;
    // The reason for a refusal lands in this local string and is dropped; the caller sees just the
    // null.
    std::string error;
    std::optional<engine::Material> material = engine::Material::FromJson(node, path, error);
    return material ? std::make_shared<const engine::Material>(std::move(*material)) : nullptr;
}

std::shared_ptr<const engine::Template> TemplateOf(const std::optional<std::string>& text, std::string_view path)
{
    if (!text)
        return nullptr;
    std::string error;
    return engine::Template::Parse(*text, path, error);
}

// One holder for the whole process. It keeps the router alive for the raw pointer that
// InstallRouter gives to ConfigBundles, which holds no share in it there.
std::shared_ptr<BundleRouter>& Router()
{
    static std::shared_ptr<BundleRouter> router;
    return router;
}

} // namespace

// ---- the router ---------------------------------------------------------------------------------

std::optional<std::string> BundleRouter::Route(std::string_view path)
{
    // An empty answer for other paths means that this router has no say in them. Event paths are
    // looked up by file name, so the folders below "DataEvents" play no part in the search.
    if (!IsEventPath(path))
        return std::nullopt;
    return FromEventBundles(AssetName(path));
}

engine::IResourceProvider* BundleRouter::binaryController()
{
    return BundleUtil::binaryController.get();
}

engine::IResourceProvider* BundleRouter::firstBundle()
{
    return BundleUtil::firstBundle.get();
}

// The list has one entry or none, so a caller walking it meets no null pointer. The request flag
// is not applied here; it is reported separately by requestLoadFromBundles().
std::vector<engine::IResourceProvider*> BundleRouter::abBundles()
{
    if (!BundleUtil::abBundles)
        return {};
    return {BundleUtil::abBundles.get()};
}

bool BundleRouter::requestLoadFromBundles()
{
    return BundleUtil::requestLoadFromBundles;
}

engine::IResourceProvider* BundleRouter::masterConfigs()
{
    return BundleUtil::masterConfigs.get();
}

// ---- BundleUtil ---------------------------------------------------------------------------------

const std::map<std::string, std::string, std::less<>>& BundleUtil::gunMaterialDefine()
{
    // A gun with several replaceable materials lists them in one string: "AC12" stands for the two
    // names "AS50_Diff" and "Mat_EF_AC13".
    static const std::map<std::string, std::string, std::less<>> materials = {
        {"M1911", "Guns_M1911_Tex00"},     {"AC12", "AS50_Diff;Mat_EF_AC13"},
        {"AK47", "AK47_Diff"},             {"FlameThrower", "Texture"},
        {"Laser", "M73A2_Diff"},           {"M249", "Guns_009_Tex00"},
        {"M3S90", "Guns_012_Tex00"},       {"Magnum", "Guns_002_Tex00"},
        {"McMilanCS5", "McMilanCS5_Diff"}, {"MGL", "MGL_Diff"},
        {"Minigun", "MiniGuns_0001"},      {"MP5", "MP5_Diff"},
        {"P90", "P90_Diff"},               {"SoundBreaker", "SoundBreaker_Diff"},
        {"XM1014", "Guns_011_Tex00"},
    };
    return materials;
}

// Can be called again at any time: the router object is made once and then handed over again, and
// the table source is set just when it is not this router already.
void BundleUtil::InstallRouter()
{
    std::shared_ptr<BundleRouter>& router = Router();
    if (!router)
        router = std::make_shared<BundleRouter>();
    engine::SetResourceRouter(router);
    if (ConfigBundles::Source() != router.get())
        ConfigBundles::SetSource(router.get());
}

// The router stays installed. It reads the holders at each call, so after this it answers with
// nulls and empty lists instead of pointing at freed bundles.
void BundleUtil::Clear()
{
    listAssetBundleCurrentOnMem.clear();
    requestLoadFromBundles = requestLoadFromMultiEventBundles = false;
    allSkinFromCDN.clear();
    allSkinEffectFromCDN.clear();
    allTextureFromCDN.clear();
    allMaterialFromCDN.clear();
    binaryController.reset();
    abBundles.reset();
    firstBundle.reset();
    masterConfigs.reset();
    multiEventBundles.reset();
}

// The list is a vector, so the check keeps a file marked twice from standing in it twice.
void BundleUtil::MarkAssetBundleIsLoaded(std::string_view file)
{
    if (!IsAssetBundleLoaded(file))
        listAssetBundleCurrentOnMem.emplace_back(file);
}

bool BundleUtil::IsAssetBundleLoaded(std::string_view file)
{
    return std::find(listAssetBundleCurrentOnMem.begin(), listAssetBundleCurrentOnMem.end(), file) !=
           listAssetBundleCurrentOnMem.end();
}

// Works on a copy of the manifest, because the texture entry may be replaced before the atlas is
// built. Everything about the texture is optional; the atlas itself must be present and parse, or
// the result is null.
std::shared_ptr<const engine::Atlas> BundleUtil::AtlasFromBundle(ContentBundle& bundle, const std::string& assetName)
{
    const std::optional<std::string> text = bundle.Find(assetName);
    if (!text)
        return nullptr;
    const nlohmann::json manifest = nlohmann::json::parse(*text, nullptr, false);
    if (manifest.is_discarded())
        return nullptr;
    // The atlas's texture travels in the same bundle, under the name the atlas gives it.
    nlohmann::json named = manifest;
    if (auto texture = manifest.find("texture"); texture != manifest.end() && texture->is_string()) {
        const std::string textureName = texture->get<std::string>();
        if (std::optional<std::string> bytes = bundle.Find(textureName)) {
            std::shared_ptr<engine::Texture2D> picture = engine::Texture2D::Create(textureName);
            if (picture->LoadImage(*bytes)) {
                // The atlas must name the picture made here, not the name used inside the bundle.
                // If decoding fails, this line is not reached and the manifest's own name stays.
                named["texture"] = picture->path();
                // Filed under the atlas name, not the texture name; loading the same atlas again
                // replaces the earlier picture. The move comes last because path() is read from
                // the picture just above.
                allTextureFromCDN.insert_or_assign(assetName, std::move(picture));
            } else {
                engine::Log::Warning("the texture {} of the downloaded atlas {} is no readable picture", textureName,
                                     assetName);
            }
        }
    }
    std::string error;
    std::optional<engine::Atlas> atlas = engine::Atlas::FromJson(named, assetName, error);
    if (!atlas)
        return nullptr;
    return std::make_shared<const engine::Atlas>(std::move(*atlas));
}

// The first text found decides. If an event bundle holds the name but its text is no valid mesh,
// the result is null and the built-in mesh is not tried.
std::shared_ptr<const engine::Mesh> BundleUtil::LoadMesh(std::string_view path)
{
    if (IsEventPath(path))
        if (auto text = FromEventBundles(AssetName(path)))
            return MeshOf(text, path);
    return MeshOf(BuiltIn(path), path);
}

// Unlike LoadTexture, this falls back to the built-in file for event paths too, and it does not
// look into skin bundles.
std::optional<std::string> BundleUtil::LoadTexture2D(std::string_view path)
{
    if (IsEventPath(path))
        if (auto bytes = FromEventBundles(AssetName(path)))
            return bytes;
    return BuiltIn(path);
}

std::optional<std::string> BundleUtil::LoadTexture(std::string_view path)
{
    if (!IsEventPath(path))
        return BuiltIn(path);
    if (auto bytes = FromEventBundles(AssetName(path)))
        return bytes;
    // An event texture never falls back to the built-in picture.
    return FromSkinBundle(AssetName(path));
}

// Sources are tried by name for any path, not just event paths. A text that fails to parse leaves
// the result null, so the later steps go on searching, which LoadMesh does not do.
std::shared_ptr<const engine::Template> BundleUtil::LoadGameObject(std::string_view path)
{
    const std::string_view name = AssetName(path);
    std::shared_ptr<const engine::Template> result;
    if (IsLoadFromBundle())
        if (auto text = abBundles->Find(name))
            result = TemplateOf(text, path);
    // Runs even when the event bundle had the template, so with both bundles in use the
    // multi-event one replaces it.
    if (IsLoadFromMonkeyEventBundle())
        if (auto text = multiEventBundles->Find(name))
            result = TemplateOf(text, path);
    if (!result)
        if (auto text = FromSkinBundle(name))
            result = TemplateOf(text, path);
    if (!result)
        result = TemplateOf(BuiltIn(path), path);
    return result;
}

// With both flags set the event bundle is the one consulted. A flag whose bundle is not usable, or
// a path outside the event folder, leads to the built-in file; a usable bundle that lacks the name
// gives null.
std::shared_ptr<const engine::Material> BundleUtil::LoadMaterial(std::string_view path, bool reqLoadFromABBundle,
                                                                 bool reqLoadFromMultiEventBundles)
{
    const std::string_view name = AssetName(path);
    if (reqLoadFromABBundle || reqLoadFromMultiEventBundles) {
        const bool usable = reqLoadFromABBundle ? IsLoadFromBundle() : IsLoadFromMonkeyEventBundle();
        if (IsEventPath(path) && usable)
            return MaterialOf((reqLoadFromABBundle ? abBundles : multiEventBundles)->Find(name), path);
        return MaterialOf(BuiltIn(path), path);
    }
    if (!IsEventPath(path))
        return MaterialOf(BuiltIn(path), path);
    std::string key(name);
    // For these two guns a short name gets "_Diff" put in to match the stored key: "AK47_Gold" is
    // cut at position 4 and becomes "AK47_Diff_Gold". A name with a second underscore, such as
    // "AK47_Diff_Gold", is taken as complete.
    if (key.starts_with("P90_") || key.starts_with("AK47_")) {
        const size_t cut = key.find('_');
        if (key.find('_', cut + 1) == std::string::npos)
            key = key.substr(0, cut) + "_Diff_" + key.substr(cut + 1);
    }
    // allMaterialSkins is a reference to allMaterialFromCDN, so this sees each material
    // description filed under either name.
    auto it = allMaterialSkins.find(key);
    if (it == allMaterialSkins.end())
        return nullptr;
    return MaterialOf(it->second, path);
}

void BundleUtil::LoadUIEventAtlas()
{
    // Validity is asked first, so instance() is called just when there is one to return.
    GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
    if (!gui)
        return;
    // With the event bundle usable the router answers the same path from it. An event bundle
    // without the atlas leaves the screens on the shipped pictures rather than on a missing atlas.
    constexpr const char* kEventAtlas = "DataEvents/UI_Event_CDN";
    if (!engine::Resources::Exists(kEventAtlas) || !engine::Atlas::Load(kEventAtlas)) {
        engine::Log::Warning("the event bundle has no atlas {}: the event's screens keep the shipped pictures",
                             kEventAtlas);
        // Emptied rather than left alone, so that a name set by an earlier successful call does
        // not linger.
        gui->uiAtlasEventCDN.clear();
        return;
    }
    gui->uiAtlasEventCDN = kEventAtlas;
}

// Sets the two names without checking that the atlases exist, unlike LoadUIEventAtlas.
void BundleUtil::LoadUIMonkeyEventAtlas()
{
    GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
    if (!gui)
        return;
    gui->uiAtlasMonkeyEvent = "DataEvents/SpecialWeaponTrial1";
    gui->uiAtlasMonkeyEventStatics = "DataEvents/SpecialWeaponTrial_NonAlpha";
}

void BundleUtil::LoadGloveDefault()
{
    // Set before the GUI is looked for, so it records that the step ran even when there was no
    // GUI. A glove atlas chosen earlier is kept.
    gloveDefaultLoaded = true;
    GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
    if (gui && gui->uiAtlasGloveDefault.empty())
        gui->uiAtlasGloveDefault = "Hands/HandDefault";
}

// Without a usable event bundle nothing is unloaded, and the tables already held stay as they are.
void BundleUtil::LoadEventPackConfig()
{
    if (IsLoadFromBundle())
        ConfigManager::instance().UnLoadConfigsInList(
            {"_configRecommendPack_Event", "_configRecommendPackItem_Event", "_configRecommend_Event",
             "_configRecommendPack_EventSkin", "_configRecommendPackItem_EventSkin", "_configRecommend_EventSkin",
             "_configRecommendPack_EventSkinSaleOff", "_configRecommendPackItem_EventSkinSaleOff",
             "_configRecommend_EventSkinSaleOff", "_configEventEquipmentPack", "_configEventEquipmentPackItems",
             "_configEventEquipments"});
}

void BundleUtil::LoadEventQuestConfig()
{
    if (IsLoadFromBundle())
        ConfigManager::instance().UnLoadConfigsInList({"_configEventQuest"});
}

void BundleUtil::LoadDecorConfig()
{
    // Only an event that decorates the map has a decoration table (none on this build's tables).
    if (!EventStatics::EVENT_DECOR_FOR_MAP)
        return;
    if (IsLoadFromBundle())
        ConfigManager::instance().UnLoadConfigsInList({"_configDecor"});
}

// Each of the three steps checks its own conditions, so this can be called with no bundle loaded;
// the flag is set all the same.
void BundleUtil::LoadDefaultConfig()
{
    defaultConfigLoaded = true;
    LoadEventPackConfig();
    LoadEventQuestConfig();
    LoadDecorConfig();
}

void BundleUtil::LoadSkinConfig(bool isReload)
{
    if (isReload)
        ConfigManager::instance().UnLoadConfigsInList({"_configItemSkin", "_configItemSkinConvert", "_configHandSkin"});
}

// Depends on the first bundle alone being held; the event bundle's request flag plays no part here
// or in LoadConfigForMiniEvent.
void BundleUtil::LoadResourceString()
{
    if (firstBundle)
        ConfigManager::instance().UnLoadConfigsInList({"_configResourceString_CDN"});
}

void BundleUtil::LoadConfigForMiniEvent()
{
    if (masterConfigs)
        ConfigManager::instance().UnLoadConfigsInList(
            {"_configMissionCrossbowTrialTarget", "_configBattleCrossbowTrialTarget", "_configCrossbowObject",
             "_configMissionCrossbowTrialZombie", "_configBattleCrossbowTrialZombie", "_configCrossbowZombieScore",
             "_configBattleCrossbowTrialBullseye", "_configMissionCrossbowTrialBullseye"});
}

void BundleUtil::LoadDataFromEventMasterConfigs()
{
    LoadConfigForMiniEvent();
}
