/*
 * Picks and names the meshes a zombie shows, and pools the limbs thrown from it. Record finds once
 * per model which detail levels its folders support; GetMeshName turns model, level and status
 * into a child's name, and ActivateModel and LoadModel put the meshes so named on the zombie and
 * into its LODGroup. For limbs, Add loads the templates, LoadModel hands out copies and
 * ReturnLimbs takes them back, all through limbsIdle and limbsOut, so Add must come before the
 * other two can do anything for a model. ZombieBone maps body parts to transform paths.
 */
#include "game/enemies/ZombieModelData.h"

#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/body/DropPart.h"
#include "game/enemies/body/SkinnedMeshPart.h"

namespace {

// The tables are indexed by the enum's value, so Count has to stay above all the models and the
// values have to start at 0.
constexpr size_t kModels = static_cast<size_t>(ZombieModel::Count);

using Prefixes = std::array<const char*, kModels>;
using Folders = std::array<std::array<const char*, 3>, kModels>;

Prefixes MakePrefixes()
{
    Prefixes p{};
    // Models not set below keep an empty text instead of a null pointer, because GetMeshName makes
    // a string_view from the entry and that must not be null.
    p.fill("");
    auto set = [&p](ZombieModel m, const char* v) { p[static_cast<size_t>(m)] = v; };
    set(ZombieModel::Homeless, "ZM_Cutoff");
    set(ZombieModel::CrawlCeiling, "Zombie_0006_Mesh");
    set(ZombieModel::Rocky, "Z_Boss");
    set(ZombieModel::Dog, "Z_Dog00_00_Idle");
    set(ZombieModel::Machinist, "ZM002_Cutoff");
    set(ZombieModel::Desmodus, "Zombie_0006_Mesh");
    set(ZombieModel::Venom, "ZM003_Cutoff");
    set(ZombieModel::Policeman, "Z_M_04_Cutoff");
    set(ZombieModel::Boomer, "Z_Bombmer");
    set(ZombieModel::Troll, "Z_Troll");
    set(ZombieModel::Toad, "Z_Toad");
    set(ZombieModel::Butcher, "Z_Butcher");
    set(ZombieModel::Scientist, "Z_Scientist");
    set(ZombieModel::Chief, "z_chief");
    set(ZombieModel::Queen, "z_queen");
    set(ZombieModel::GiantSnake, "z_snake");
    set(ZombieModel::Singer, "z_singer");
    set(ZombieModel::Sailor, "z_sailor");
    return p;
}

// One folder per level in the order H, M, L; an empty entry means the model has no folder for that
// level. The folder cannot be taken from ModelName: CrawlCeiling's are named Spider and Venom's
// FatDaddy.
Folders MakeFolders()
{
    Folders f{};
    // Value-initialized rows hold null pointers, and CheckAvailableLODs reads the first character
    // of an entry, so each must point at a text.
    for (auto& row : f)
        row.fill("");
    auto set = [&f](ZombieModel m, const char* h, const char* md, const char* l) {
        f[static_cast<size_t>(m)] = {h, md, l};
    };
    set(ZombieModel::Homeless, "Homeless", "Homeless_M", "Homeless_L");
    set(ZombieModel::CrawlCeiling, "Spider", "Spider_M", "Spider_L");
    set(ZombieModel::Rocky, "Rocky", "", "");
    set(ZombieModel::Dog, "Dog", "Dog_M", "Dog_L");
    set(ZombieModel::Machinist, "Machinist", "Machinist_M", "Machinist_L");
    set(ZombieModel::Desmodus, "Desmodus", "Desmodus_M", "Desmodus_L");
    set(ZombieModel::Venom, "FatDaddy", "FatDaddy_M", "FatDaddy_L");
    set(ZombieModel::Policeman, "Policeman", "Policeman_M", "Policeman_L");
    set(ZombieModel::Boomer, "Boomer", "Boomer_M", "Boomer_L");
    set(ZombieModel::Troll, "Troll", "", "");
    set(ZombieModel::Toad, "Toad", "Toad_M", "Toad_L");
    set(ZombieModel::Butcher, "Butcher", "", "");
    set(ZombieModel::Scientist, "Scientist", "Scientist_M", "Scientist_L");
    set(ZombieModel::Chief, "Chief", "", "");
    set(ZombieModel::Queen, "Queen", "", "");
    set(ZombieModel::GiantSnake, "GiantSnake", "", "");
    set(ZombieModel::Singer, "Singer", "", "");
    set(ZombieModel::Sailor, "Sailor", "", "");
    return f;
}

// Guards the array lookups by model. Count itself fails the test, as does a negative value.
bool ValidModel(ZombieModel model)
{
    const auto i = static_cast<int32_t>(model);
    return i >= 0 && i < static_cast<int32_t>(kModels);
}

const char* ModelName(ZombieModel model)
{
    // Indexed by the enum's value, so the names must stay in the enum's order, and a new model
    // needs its name at the same place.
    static const char* const names[] = {"None",
                                        "Homeless",
                                        "FatDaddy",
                                        "FatMommy",
                                        "Thief",
                                        "Plumber",
                                        "CrawlCeiling",
                                        "FlyHead",
                                        "Nurse",
                                        "Rocky",
                                        "Devil",
                                        "HomelessJump",
                                        "HomelessFastAppear",
                                        "Dog",
                                        "Machinist",
                                        "Desmodus",
                                        "Venom",
                                        "Policeman",
                                        "Boomer",
                                        "Troll",
                                        "Toad",
                                        "Butcher",
                                        "Scientist",
                                        "Chief",
                                        "Queen",
                                        "GiantSnake",
                                        "Singer",
                                        "Sailor"};
    return ValidModel(model) ? names[static_cast<size_t>(model)] : "Count";
}

// The group's size: the largest side of the shown meshes' boxes.
float GroupSize(const std::vector<engine::Ref<engine::Renderer>>& renderers)
{
    float size = 0.0f;
    for (const auto& ref : renderers) {
        const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(ref.Get());
        // Entries that are gone, are not skinned or have no mesh are passed over; if none is left
        // the size is 0 and BuildLODGroup leaves the group's own size alone.
        if (!skinned || !skinned->sharedMesh)
            continue;
        const engine::Vector3 s = skinned->sharedMesh->bounds().size();
        size = std::max({size, s.x, s.y, s.z});
    }
    return size;
}

// Expects the renderers from the finest level to the coarsest, since the position in the list
// picks the switching height.
void BuildLODGroup(ZombieBase& zombie, const std::vector<engine::Ref<engine::Renderer>>& renderers)
{
    engine::GameObject* go = zombie.gameObject();
    auto* group = go->GetComponent<engine::LODGroup>();
    // A single mesh has nothing to switch to, so a group left from an earlier model is removed.
    if (renderers.size() < 2) {
        if (group)
            engine::Component::DestroyImmediate(group);
        return;
    }
    if (!group)
        group = go->AddComponent<engine::LODGroup>();
    std::vector<engine::LOD> levels;
    levels.reserve(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        // Renderers past the third share the last height. With two, the heights are first 0.18 and
        // 0.15, and the second is then set to 0, so the coarse mesh is shown at any size below
        // 0.18.
        const size_t slot = std::min(i, ZombieModelData::LOD_SIZE.size() - 1);
        levels.push_back({ZombieModelData::LOD_SIZE[slot], {renderers[i]}});
    }
    // The farthest level is never culled.
    levels.back().screenRelativeTransitionHeight = ZombieModelData::LOD_SIZE.back();
    group->SetLODs(std::move(levels));
    if (const float size = GroupSize(renderers); size > 0.0f)
        group->size = size;
}

} // namespace

const std::array<const char*, 3> ZombieModelData::ZOMBIE_QUALITY = {"H", "M", "L"};
// Fractions of the screen's height at which a level gives way to the next. They must fall from
// entry to entry, and the last one is 0 so that it is never passed.
const std::array<float, 3> ZombieModelData::LOD_SIZE = {0.18f, 0.15f, 0.0f};
const std::array<const char*, kModels> ZombieModelData::PREFIX = MakePrefixes();
const std::array<std::array<const char*, 3>, kModels> ZombieModelData::FOLDER_NAMES = MakeFolders();

// Forgets what was recorded, so the next Record of each model checks its folders again.
void ZombieModelData::Init()
{
    availableLODs.clear();
    loadedLODs = KSystem::supportedLODs;
    isInit = true;
}

void ZombieModelData::InitMaterial()
{
    matDissolve = engine::Material::Load(kDissolvePath);
    isMaterialInit = true;
}

std::shared_ptr<const engine::Material> ZombieModelData::_materialDissolve()
{
    // Covers use before InitMaterial. The test is on the pointer and not on isMaterialInit, so a
    // load that gave null is tried again at the next call.
    if (!matDissolve)
        matDissolve = engine::Material::Load(kDissolvePath);
    return matDissolve;
}

void ZombieModelData::Record(ZombieModel model)
{
    // The check goes to the file system, so its answer is kept and repeated calls for the same
    // model cost only a lookup.
    if (!availableLODs.contains(model))
        availableLODs[model] = CheckAvailableLODs(model);
}

void ZombieModelData::InitZombieModel(ZombieModel model)
{
    CDebug::Log(std::string("InitZombieModel ") + ModelName(model));
    Record(model);
}

// Takes the default levels without looking at any folder, and leaves an entry that is already
// there as it is.
void ZombieModelData::InitZombie_Rocky()
{
    if (!availableLODs.contains(ZombieModel::Rocky))
        availableLODs[ZombieModel::Rocky] = KSystem::defaultLODs;
}

// All or nothing: one supported level without a folder gives the default list, not the levels that
// were found. Rocky, for example, has a folder for H but an empty entry for M, so as soon as M is
// among the supported levels it gets the defaults.
std::vector<ModelLOD> ZombieModelData::CheckAvailableLODs(ZombieModel model)
{
    if (!ValidModel(model))
        return KSystem::defaultLODs;
    const std::string& dataPath = engine::Device::Current().dataPath;
    for (ModelLOD q : KSystem::supportedLODs) {
        const auto qi = static_cast<size_t>(q);
        const char* folder = qi < 3 ? FOLDER_NAMES[static_cast<size_t>(model)][qi] : "";
        if (dataPath.empty() || folder[0] == '\0')
            return KSystem::defaultLODs;
        std::error_code ec;
        const std::filesystem::path path =
            std::filesystem::path(dataPath) / "Resources" / "Zombies" / "ZombieAsset" / folder;
        // The overload with an error code does not throw; a path that cannot be read counts as a
        // missing folder.
        if (!std::filesystem::is_directory(path, ec))
            return KSystem::defaultLODs;
    }
    return KSystem::supportedLODs;
}

// A model that was never recorded gets the defaults and is not added to the map. The reference may
// point into availableLODs, so it must not be kept across Init.
const std::vector<ModelLOD>& ZombieModelData::LODsOf(ZombieModel model)
{
    auto it = availableLODs.find(model);
    return it == availableLODs.end() ? KSystem::defaultLODs : it->second;
}

bool ZombieModelData::SupportLOD(ZombieModel model, ModelLOD quality)
{
    const std::vector<ModelLOD>& list = LODsOf(model);
    return std::find(list.begin(), list.end(), quality) != list.end();
}

const char* ZombieModelData::Prefix(ZombieModel model)
{
    return ValidModel(model) ? PREFIX[static_cast<size_t>(model)] : "";
}

// Builds prefix, four-digit status and quality letter: Homeless with status 1 and quality 0 gives
// "ZM_Cutoff_0001_H". A model without a prefix or a quality outside 0 to 2 gives an empty name,
// which callers have to expect.
const std::string& ZombieModelData::GetMeshName(ZombieModel model, ModelLOD quality, ModelStatus status)
{
    static const std::string none;
    const std::string_view prefix = Prefix(model);
    const auto q = static_cast<int32_t>(quality);
    if (prefix.empty() || q < 0 || q > 2)
        return none;
    // A zombie coming in looks its meshes up by these names each time: they are made once.
    thread_local std::unordered_map<uint64_t, std::string> names;
    // The status takes the low 32 bits, the quality the bits from 32 and the model those from 40;
    // model 1, quality 2, status 3 is (1 << 40) | (2 << 32) | 3. The casts to uint32_t keep a
    // negative status from spreading its sign over the upper fields.
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(model)) << 40) |
                         (static_cast<uint64_t>(static_cast<uint32_t>(q)) << 32) |
                         static_cast<uint32_t>(status);
    auto [it, made] = names.try_emplace(key);
    if (made) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(status));
        it->second.append(prefix).append("_").append(digits).append("_").append(ZOMBIE_QUALITY[static_cast<size_t>(q)]);
    }
    // The reference stays good while the calling thread lives: entries are never erased, and an
    // unordered_map does not move its elements when it grows.
    return it->second;
}

// Shows meshes that are already children of the zombie, where LoadModel makes copies. The members
// lods and skinnedMeshes are working lists that each call starts afresh, so they describe the last
// zombie activated.
void ZombieModelData::ActivateModel(ZombieModel model, ModelStatus status, ZombieBase* zombie)
{
    if (!zombie)
        return;
    const std::vector<ModelLOD>& list = LODsOf(model);
    lods.clear();
    skinnedMeshes.clear();

    // The old meshes are hidden before the new ones are looked up, so one that belongs to both
    // sets is switched on again below and stays visible.
    for (const engine::Ref<engine::GameObject>& old : zombie->skinnedMesh) {
        if (engine::GameObject* go = old.Get())
            go->SetActive(false);
    }
    zombie->skinnedMesh.clear();

    engine::Transform* root = zombie->transform();
    for (ModelLOD q : list) {
        const std::string& name = GetMeshName(model, q, status);
        engine::Transform* child = nullptr;
        if (!name.empty()) {
            // Looks at direct children only, inactive ones included, and stops at the first with
            // the name.
            for (int i = 0; i < root->childCount() && !child; ++i) {
                if (root->GetChild(i)->gameObject()->name() == name)
                    child = root->GetChild(i);
            }
        }
        // The zombie is asked to make a mesh it lacks; if it gives none, the level is left out and
        // the others still go into the group.
        if (!child)
            child = zombie->GenerateMissingMesh(static_cast<int32_t>(status));
        if (!child)
            continue;
        child->localPosition(engine::Vector3{});
        if (auto* part = child->gameObject()->GetComponent<SkinnedMeshPart>())
            part->MapMeshToParentBones(root);
        skinnedMeshes.push_back(child->gameObject());
        lods.emplace_back(child->gameObject()->GetComponent<engine::SkinnedMeshRenderer>());
        child->gameObject()->SetActive(true);
    }
    if (skinnedMeshes.empty())
        return;
    zombie->skinnedMesh = skinnedMeshes;
    BuildLODGroup(*zombie, lods);
}

// Copies the zombie's source meshes and shows the copies, leaving the sources in place. A level
// whose source is not found is skipped.
void ZombieModelData::LoadModel(ZombieModel model, ModelStatus status, ZombieBase* zombie)
{
    if (!zombie)
        return;
    engine::Transform* root = zombie->transform();
    std::vector<engine::Ref<engine::GameObject>> copies;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    for (ModelLOD q : LODsOf(model)) {
        engine::Transform* source = root->Find(GetMeshName(model, q, status));
        if (!source)
            continue;
        engine::GameObject* copy = engine::Instantiate(*source->gameObject(), root, false);
        // Layer 12 marks the copies made here; the clean-up below relies on it to tell them from
        // the zombie's own children.
        copy->layer(12);
        copy->transform()->localPosition(engine::Vector3{});
        if (auto* part = copy->GetComponent<SkinnedMeshPart>())
            part->MapMeshToParentBones(root);
        copy->SetActive(true);
        copies.push_back(copy);
        renderers.emplace_back(copy->GetComponent<engine::SkinnedMeshRenderer>());
    }
    // This must run before skinnedMesh is overwritten, as that list is the way to the former
    // copies. Meshes on other layers are not destroyed.
    for (const engine::Ref<engine::GameObject>& old : zombie->skinnedMesh) {
        if (engine::GameObject* go = old.Get(); go && go->layer() == 12)
            engine::Component::Destroy(go);
    }
    zombie->skinnedMesh = std::move(copies);
    BuildLODGroup(*zombie, renderers);
}

void ZombieModelData::ApplyDissolveMaterial(engine::GameObject* go)
{
    if (!go)
        return;
    // The argument true takes in inactive children, so a mesh that is hidden at the moment gets
    // the material too. One renderer is changed, the first found.
    if (auto* renderer = go->GetComponentInChildren<engine::SkinnedMeshRenderer>(true))
        renderer->sharedMaterial(_materialDissolve());
}

// --- Loose limbs

namespace {

// By pool key: the bone layout of the first copy of the key's template, for the copies made
// after it; a key whose template was replaced starts again.
struct LimbLayout
{
    // Holding the template keeps it alive, so a later template cannot get the same address and be
    // taken for this one when LoadModel compares the pointers.
    std::shared_ptr<const engine::Template> from;
    std::shared_ptr<DropPart::Layout> layout;
};

std::map<int32_t, LimbLayout>& LimbLayouts()
{
    static std::map<int32_t, LimbLayout> layouts;
    return layouts;
}

} // namespace

// The texts are part of the resource paths, so they have to match the asset names.
const char* Zombie5PartName(Zombie5Part part)
{
    switch (part) {
    case Zombie5Part::Head:
        return "Head";
    case Zombie5Part::HandL:
        return "HandL";
    case Zombie5Part::HandR:
        return "HandR";
    case Zombie5Part::LegL:
        return "LegL";
    case Zombie5Part::LegR:
        return "LegR";
    default:
        return "End";
    }
}

// Folder "Dog", number "05" and Head, for example, give
// "Zombies/ZombiePartAsset/Dog/Zombie_05_Head_Mesh_01".
std::string ZombiePartModelData::ResourcePath(const std::string& folder, const std::string& number, Zombie5Part part)
{
    return "Zombies/ZombiePartAsset/" + folder + "/Zombie_" + number + "_" + Zombie5PartName(part) + "_Mesh_01";
}

// Replaces the model's whole set of templates. The loop counts through the enum, so the limbs must
// have consecutive values from Head to LegR.
void ZombiePartModelData::Add(ZombieModel model, const std::string& folder, const std::string& number)
{
    std::map<Zombie5Part, std::shared_ptr<const engine::Template>> limbs;
    for (int32_t i = static_cast<int32_t>(Zombie5Part::Head); i <= static_cast<int32_t>(Zombie5Part::LegR); ++i) {
        const auto part = static_cast<Zombie5Part>(i);
        limbs[part] = engine::Template::Load(ResourcePath(folder, number, part));
    }
    modelData[model] = std::move(limbs);
    // Several models may share a folder, and adding a model twice is allowed; the folder is listed
    // once.
    if (std::find(loadedModels.begin(), loadedModels.end(), folder) == loadedModels.end())
        loadedModels.push_back(folder);
}

// Null stands alike for a model not added, a part not in its set and a part stored without a
// template. The set in modelData owns the result, so it should not be kept across Add.
const engine::Template* ZombiePartModelData::GetMesh(ZombieModel model, Zombie5Part part)
{
    auto m = modelData.find(model);
    if (m == modelData.end())
        return nullptr;
    auto l = m->second.find(part);
    return l == m->second.end() ? nullptr : l->second.get();
}

// Takes an idle limb or makes a new one, puts it at the zombie's position and enters it in
// limbsOut. The caller gets null in out when there is no template, no zombie or no copy.
void ZombiePartModelData::LoadModel(ZombieModel model, Zombie5Part part, ZombieBase* zombie, engine::GameObject*& out)
{
    out = nullptr;
    const engine::Template* mesh = GetMesh(model, part);
    if (!mesh) {
        CDebug::Log("Mesh null");
        return;
    }
    if (!zombie)
        return;
    // Unique as long as part values stay within 0 to 7: model 1 with part 2 is 10, model 2 with
    // part 2 is 18. WarmLimbs uses the same formula, and the two must change together.
    const int32_t key = static_cast<int32_t>(model) * 8 + static_cast<int32_t>(part);
    engine::GameObject* limb = nullptr;
    std::vector<engine::Ref<engine::GameObject>>& idle = limbsIdle[key];
    // The limb returned last is taken first. References to limbs destroyed in the meantime are
    // empty and are thrown away on the way to a live one.
    while (!limb && !idle.empty()) {
        limb = idle.back().Get();
        idle.pop_back();
    }
    // Noted before a new copy fills limb, because afterwards the two cases look the same.
    const bool made = !limb;
    if (limb) {
        // Turned as a new copy comes, not as it lay when it went back: its box is above its
        // origin, which is put at the zombie's feet.
        limb->transform()->localRotation(mesh->root().rotation);
        limb->transform()->localScale(mesh->root().scale);
        limb->SetActive(true);
    } else
        limb = engine::Instantiate(*mesh, nullptr);
    if (!limb)
        return;
    limb->layer(17);
    limb->transform()->position(zombie->transform()->position());
    if (auto* drop = limb->GetComponent<DropPart>()) {
        // ReturnLimbs uses thrownBy to find a zombie's limbs, and Return uses poolKey to choose
        // the idle list.
        drop->thrownBy = zombie;
        drop->poolKey = key;
        // A copy not thrown before (new, or made while the battle loaded) takes the layout the
        // first copy of its template worked out.
        LimbLayout* known = nullptr;
        if (made || !drop->layout()) {
            known = &LimbLayouts()[key];
            // GetMesh found this entry above, so the brackets add nothing to the maps.
            const std::shared_ptr<const engine::Template>& from = modelData[model][part];
            // A layout from another template is dropped, so this copy works out a new one.
            if (known->from != from)
                *known = {from, nullptr};
            // The layout has to be given before MapToParentBones. For the first copy it is still
            // null; the one that copy ends up with is stored afterwards for the next.
            drop->UseLayout(known->layout);
        }
        drop->MapToParentBones(zombie->gameObject());
        if (known && !known->layout)
            known->layout = drop->layout();
    }
    limbsOut.emplace_back(limb);
    out = limb;
}

// Puts the limb on its idle list but does not take it out of limbsOut; ReturnLimbs does that as it
// goes through the list.
void ZombiePartModelData::Return(engine::GameObject& limb)
{
    auto* drop = limb.GetComponent<DropPart>();
    if (auto* body = limb.GetComponent<engine::Rigidbody>()) {
        // A pooled limb would otherwise start its next throw with the speed and spin of the last
        // one.
        body->velocity(engine::Vector3{});
        body->angularVelocity(engine::Vector3{});
    }
    limb.SetActive(false);
    // Without a DropPart there is no pool key, so the limb cannot be kept.
    if (!drop) {
        engine::Component::Destroy(&limb);
        return;
    }
    drop->thrownBy = {};
    limbsIdle[drop->poolKey].emplace_back(&limb);
}

// Returns the limbs of one zombie, or all of them for null. Limbs that stay out are moved to the
// front: with limbs of A, B and A, a call for A moves B's to index 0 and cuts the list to one.
void ZombiePartModelData::ReturnLimbs(const ZombieBase* zombie)
{
    size_t kept = 0;
    for (size_t i = 0; i < limbsOut.size(); ++i) {
        engine::GameObject* limb = limbsOut[i].Get();
        // A limb destroyed elsewhere simply drops out of the list.
        if (!limb)
            continue;
        const DropPart* drop = limb->GetComponent<DropPart>();
        const engine::Component* from = drop ? drop->thrownBy.Get() : nullptr;
        // A limb whose zombie is gone goes back with the next zombie's.
        if (zombie && from && from != zombie) {
            limbsOut[kept++] = limbsOut[i];
            continue;
        }
        Return(*limb);
    }
    limbsOut.resize(kept);
}

// Makes copies ahead of use, for each limb of the model, until idle and thrown ones together reach
// the number asked for. With 3 wanted, one idle and one out, a single copy is made; a second call
// then makes none.
void ZombiePartModelData::WarmLimbs(ZombieModel model, size_t copies)
{
    const auto limbs = modelData.find(model);
    if (limbs == modelData.end())
        return;
    for (const auto& [part, mesh] : limbs->second) {
        if (!mesh)
            continue;
        const int32_t key = static_cast<int32_t>(model) * 8 + static_cast<int32_t>(part);
        std::vector<engine::Ref<engine::GameObject>>& idle = limbsIdle[key];
        size_t held = 0;
        // Empty references to destroyed limbs do not count as stock.
        for (const engine::Ref<engine::GameObject>& limb : idle)
            held += limb ? 1 : 0;
        for (const engine::Ref<engine::GameObject>& limb : limbsOut) {
            const DropPart* drop = limb ? limb->GetComponent<DropPart>() : nullptr;
            held += drop && drop->poolKey == key ? 1 : 0;
        }
        for (; held < copies; ++held) {
            engine::GameObject* limb = engine::Instantiate(*mesh, nullptr);
            if (!limb)
                break;
            auto* drop = limb->GetComponent<DropPart>();
            if (!drop) {
                // Return would not keep it either.
                engine::Component::DestroyImmediate(limb);
                break;
            }
            // LoadModel sets the key only when it hands a limb out, but the count above and Return
            // depend on it, so a warmed copy gets it here.
            drop->poolKey = key;
            limb->SetActive(false);
            idle.emplace_back(limb);
        }
    }
}

void ZombiePartModelData::ClearLimbs()
{
    // Thrown limbs go to the idle lists first, so that the loop below destroys them together with
    // the resting ones.
    ReturnLimbs(nullptr);
    for (auto& [key, idle] : limbsIdle) {
        for (const engine::Ref<engine::GameObject>& limb : idle) {
            if (engine::GameObject* go = limb.Get())
                engine::Component::DestroyImmediate(go);
        }
        idle.clear();
    }
    // This also lets go of the templates that the layouts were holding.
    LimbLayouts().clear();
}

// Counts live limbs; limbsOut may still hold empty references until the next ReturnLimbs.
size_t ZombiePartModelData::LimbsOut()
{
    size_t n = 0;
    for (const engine::Ref<engine::GameObject>& limb : limbsOut)
        n += limb ? 1 : 0;
    return n;
}

size_t ZombiePartModelData::LimbsIdle()
{
    size_t n = 0;
    for (const auto& [key, idle] : limbsIdle) {
        for (const engine::Ref<engine::GameObject>& limb : idle)
            n += limb ? 1 : 0;
    }
    return n;
}

// --- Bones

const std::map<BonePartName, std::string>& ZombieBone::ListBone()
{
    // Built at the first call and shared from then on. Each path extends that of the bone above
    // it, so renaming a bone in one of the strings below changes all the paths under it.
    static const std::map<BonePartName, std::string> list = [] {
        using B = BonePartName;
        const std::string spine = "Bip001/Bip001 Pelvis/Bip001 Spine";
        const std::string neck = spine + "/Bip001 Spine1/Bip001 Spine2/Bip001 Neck";
        const std::string upperR = neck + "/Bip001 R Clavicle/Bip001 R UpperArm";
        const std::string upperL = neck + "/Bip001 L Clavicle/Bip001 L UpperArm";
        const std::string foreR = upperR + "/Bip001 R Forearm";
        const std::string foreL = upperL + "/Bip001 L Forearm";
        const std::string handR = foreR + "/Bip001 R Hand";
        const std::string handL = foreL + "/Bip001 L Hand";
        const std::string thumbR = handR + "/Bip001 R Finger0/Bip001 R Finger01";
        const std::string thumbL = handL + "/Bip001 L Finger0/Bip001 L Finger01";
        const std::string palmR = handR + "/Bip001 R Finger1";
        const std::string palmL = handL + "/Bip001 L Finger1";
        // In this skeleton the thighs hang from the spine and not from the pelvis, so KneeRight is
        // "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh/Bip001 R Calf".
        const std::string thighR = spine + "/Bip001 R Thigh";
        const std::string thighL = spine + "/Bip001 L Thigh";
        const std::string kneeR = thighR + "/Bip001 R Calf";
        const std::string kneeL = thighL + "/Bip001 L Calf";
        const std::string ankleR = kneeR + "/Bip001 R Foot";
        const std::string ankleL = kneeL + "/Bip001 L Foot";
        return std::map<BonePartName, std::string>{
            {B::AbdominalLowCenter, spine},
            {B::AbdominalCenter, spine + "/Bip001 Spine1"},
            {B::BackCenter, spine + "/Bip001 Spine1/Bip001 Spine2"},
            {B::StockCenter, neck},
            {B::HeadTop, neck + "/Bip001 Head/Bip001 HeadNub"},
            {B::Head, neck + "/Bip001 Head"},
            {B::UpperArmRight, upperR},
            {B::UpperArmLeft, upperL},
            {B::ForeArmRight, foreR},
            {B::ForeArmLeft, foreL},
            {B::RightHand, handR},
            {B::LeftHand, handL},
            {B::FingerthumbRightHand, thumbR},
            {B::FingerthumbLeftHand, thumbL},
            {B::FingerthumbCenterRightHand, thumbR + "/Bip001 R Finger02"},
            {B::FingerthumbCenterLeftHand, thumbL + "/Bip001 L Finger02"},
            {B::FingerthumbTopRightHand, thumbR + "/Bip001 R Finger02/Bip001 R Finger0Nub"},
            {B::FingerthumbTopLeftHand, thumbL + "/Bip001 L Finger02/Bip001 L Finger0Nub"},
            {B::PalmRightHand, palmR},
            {B::PalmLeftHand, palmL},
            {B::PalmCenterRightHand, palmR + "/Bip001 R Finger11"},
            {B::PalmCenterLeftHand, palmL + "/Bip001 L Finger11"},
            {B::PalmTopRightHand, palmR + "/Bip001 R Finger11/Bip001 R Finger12"},
            {B::PalmTopLeftHand, palmL + "/Bip001 L Finger11/Bip001 L Finger12"},
            {B::ThighRight, thighR},
            {B::ThighLeft, thighL},
            {B::KneeRight, kneeR},
            {B::KneeLeft, kneeL},
            {B::AnkleRight, ankleR},
            {B::AnkleLeft, ankleL},
            {B::ToeRight, ankleR + "/Bip001 R Toe0"},
            {B::ToeLeft, ankleL + "/Bip001 L Toe0"},
            {B::ToeTopRight, ankleR + "/Bip001 R Toe0/Bip001 R Toe0Nub"},
            {B::ToeTopLeft, ankleL + "/Bip001 L Toe0/Bip001 L Toe0Nub"},
            {B::Root, "Bip001"},
            {B::Pelvis, "Bip001/Bip001 Pelvis"},
        };
    }();
    return list;
}

// A name without an entry gives an empty string; it is static so that the returned reference stays
// valid.
const std::string& ZombieBone::GetNameByBonePartName(BonePartName name)
{
    static const std::string empty;
    const auto& list = ListBone();
    auto it = list.find(name);
    return it == list.end() ? empty : it->second;
}

// Sends each model to its own preparation. Models not listed are left unrecorded by this call, and
// LODsOf answers with the default levels for a model that has no record.
void ZombieModelData::InitBattleModel(ZombieModel model)
{
    switch (model) {
    case ZombieModel::Homeless:
    case ZombieModel::Machinist:
    case ZombieModel::Venom:
    case ZombieModel::Policeman:
        InitZombieModel(model);
        break;
    case ZombieModel::CrawlCeiling:
        InitZombie_Spider();
        break;
    case ZombieModel::Desmodus:
        InitZombie_Desmodus();
        break;
    case ZombieModel::Dog:
        InitZombie_Dog();
        break;
    case ZombieModel::Boomer:
        InitZombie_Boomer();
        break;
    case ZombieModel::Troll:
        InitZombie_Troll();
        break;
    case ZombieModel::Toad:
        InitZombie_Toad();
        break;
    case ZombieModel::Scientist:
        InitZombieScientist();
        break;
    case ZombieModel::Butcher:
        InitZombie_Butcher();
        break;
    case ZombieModel::Chief:
        InitZombie_Chief();
        break;
    case ZombieModel::Rocky:
        InitZombie_Rocky();
        break;
    default:
        break;
    }
}
