/*
 * Swaps the heads, body meshes and materials of battle zombies for event looks, and turns event
 * kills into score rewards. LoadFrankensteinSkinData fills the static map of looks and has to run
 * before DressFrankensteinZombie, which leaves a zombie undressed when its id is not in that map.
 * A dressing call first takes off the previous look, then saves the body's own state in a
 * component on the zombie before changing it, and the next call restores from that record. Scoring
 * uses none of this state: AddKillScore picks its rule by the mode string and passes the result to
 * the battle through BookScore.
 */
#include "game/events/EventZombieDress.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "game/battle/Gameplay.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigCrossbowZombieScore.h"
#include "game/data/ConfigLazyEventFrankensteinSkin.h"
#include "game/data/ConfigLuckyMissionGift.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/body/SkinnedMeshPart.h"
#include "game/events/LazyEventController.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/MainUIEvent.h"
#include "game/results/Gift.h"
#include "game/ui/GuiManager.h"

namespace {

// Names from the event data are looked up only as plain names inside it ("DataEvents/" + name).
std::shared_ptr<const engine::Mesh> EventMesh(const std::string& name)
{
    // An empty table cell means this look has no such part. The null result is what the dressing
    // code later tests to leave that part of the zombie alone.
    if (name.empty())
        return nullptr;
    const std::optional<std::string> path = SkinnedMeshPart::BundleObjectPath(name);
    return path ? engine::Mesh::Load(*path) : nullptr;
}

std::shared_ptr<const engine::Material> EventMaterial(const std::string& name)
{
    if (name.empty())
        return nullptr;
    const std::optional<std::string> path = SkinnedMeshPart::BundleObjectPath(name);
    return path ? engine::Material::Load(*path) : nullptr;
}

// The bone names of an event-data object (the bone list of its skinned part), read once per name.
const std::vector<std::string>* BoneNames(const std::string& name)
{
    // The returned pointer stays valid after later calls, because map nodes do not move on
    // insertion and nothing is erased here.
    static std::map<std::string, std::vector<std::string>, std::less<>> cache;
    if (auto found = cache.find(name); found != cache.end())
        return &found->second;
    const std::optional<std::string> path = SkinnedMeshPart::BundleObjectPath(name);
    std::shared_ptr<const engine::Template> source = path ? engine::Template::Load(*path) : nullptr;
    // A failed load is not cached, so the next call for the same name tries again. An object that
    // loads but has no SkinnedMeshPart is cached with an empty list.
    if (!source)
        return nullptr;
    std::vector<std::string> names;
    // The bone list is read from a component, so a temporary instance is needed. The names are
    // copied out before the instance is destroyed.
    if (engine::GameObject* probe = engine::Instantiate(source)) {
        if (const SkinnedMeshPart* part = probe->GetComponentInChildren<SkinnedMeshPart>(true))
            names = part->bonesName;
        engine::Component::DestroyImmediate(probe);
    }
    return &cache.emplace(name, std::move(names)).first->second;
}

// The direct children that draw the body.
std::vector<engine::SkinnedMeshRenderer*> BodyParts(engine::Transform& root)
{
    // Grandchildren are not searched, so skinned renderers deeper in the hierarchy are neither
    // saved nor changed.
    std::vector<engine::SkinnedMeshRenderer*> parts;
    for (int i = 0; i < root.childCount(); ++i)
        if (engine::Transform* child = root.GetChild(i))
            if (auto* renderer = child->gameObject()->GetComponent<engine::SkinnedMeshRenderer>())
                parts.push_back(renderer);
    return parts;
}

// What a dressed zombie wore before, so that a later spawn of the pooled object that is not
// dressed (or dressed otherwise) starts from its own look.
class FrankensteinLookMemory : public engine::Component
{
public:
    // One renderer's state before dressing. The shared pointers keep the original mesh and
    // material alive while the event's ones are in use.
    struct Part
    {
        engine::Ref<engine::SkinnedMeshRenderer> renderer;
        std::shared_ptr<engine::Mesh> mesh;
        std::shared_ptr<const engine::Material> material;
        std::vector<std::string> bonesName;
        std::vector<engine::Ref<engine::Transform>> bones;
    };
    std::vector<Part> parts;
};

// Takes off the look of an earlier life: the head, and the body parts' own mesh, material and bones.
void Undress(ZombieBase& zombie, ZombieEquipment& equipment)
{
    // The head is found by the name PutOnHead gave it, so it needs no entry in the memory. It must
    // go before a new one is added under the same name, or the zombie would carry two.
    if (engine::Transform* point = equipment.Head.Get())
        if (engine::Transform* old = point->Find(EventZombieDress::kFrankensteinHeadName))
            engine::Component::DestroyImmediate(old->gameObject());
    auto* memory = zombie.GetComponent<FrankensteinLookMemory>();
    if (!memory)
        return;
    for (FrankensteinLookMemory::Part& part : memory->parts) {
        // The renderer may be gone since it was recorded; its entry is then skipped and the others
        // are still restored.
        engine::SkinnedMeshRenderer* renderer = part.renderer.Get();
        if (!renderer)
            continue;
        renderer->sharedMesh = part.mesh;
        renderer->sharedMaterial(part.material);
        // Bones and bone names go back together: dressing can replace the names and then remaps
        // the bones from the part's mapping.
        renderer->bones = part.bones;
        if (auto* mapping = renderer->gameObject()->GetComponent<SkinnedMeshPart>())
            mapping->bonesName = part.bonesName;
    }
    // Emptying the list makes a second Undress leave the body alone, and lets the next Remember
    // start without stale entries.
    memory->parts.clear();
}

// Must run after Undress and before any body change. Entries are appended and restored in order,
// so a second recording of an already dressed part would win and bring back the event look.
void Remember(ZombieBase& zombie, const std::vector<engine::SkinnedMeshRenderer*>& parts)
{
    auto* memory = zombie.GetComponent<FrankensteinLookMemory>();
    if (!memory)
        memory = zombie.gameObject()->AddComponent<FrankensteinLookMemory>();
    for (engine::SkinnedMeshRenderer* renderer : parts) {
        FrankensteinLookMemory::Part part;
        part.renderer = renderer;
        part.mesh = renderer->sharedMesh;
        part.material = renderer->sharedMaterial();
        part.bones = renderer->bones;
        if (const auto* mapping = renderer->gameObject()->GetComponent<SkinnedMeshPart>())
            part.bonesName = mapping->bonesName;
        memory->parts.push_back(std::move(part));
    }
}

// Needs a non-null look.headmesh, which is dereferenced below; the caller checks it. Without a
// head point or a head template the zombie simply gets no new head.
void PutOnHead(const FrankensteinSkinData& look, const ConfigLazyEventFrankensteinSkinRecord& place,
               engine::Transform* headPoint)
{
    if (!headPoint)
        return;
    std::shared_ptr<const engine::Template> source = engine::Template::Load(KDefine::Event_Head_Template_Path);
    engine::GameObject* head = source ? engine::Instantiate(source) : nullptr;
    if (!head) {
        engine::Log::Warning("boss challenge: no event head template at {}", KDefine::Event_Head_Template_Path);
        return;
    }
    head->name(EventZombieDress::kFrankensteinHeadName);
    engine::Transform* first = head->transform()->GetChild(0);
    if (first) {
        auto* filter = first->gameObject()->GetComponent<engine::MeshFilter>();
        if (!filter)
            filter = first->gameObject()->AddComponent<engine::MeshFilter>();
        // Each head gets its own copy of the mesh, so a change to one zombie's head cannot reach
        // the loaded mesh in the shared look.
        filter->mesh = std::make_shared<engine::Mesh>(*look.headmesh);
        if (look.headmaterial)
            if (auto* renderer = first->gameObject()->GetComponent<engine::Renderer>())
                renderer->sharedMaterial(look.headmaterial);
    }
    // The head root sits exactly on the head point, and the row's offset goes on its first child
    // instead. With a row scale of 2 on each axis, the root stays at 1 and the child is drawn at
    // twice its size.
    head->transform()->SetParent(headPoint, false);
    head->transform()->localPosition(engine::Vector3{});
    head->transform()->localRotation(engine::Quaternion::identity());
    head->transform()->localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    if (first) {
        first->localPosition(engine::Vector3{place.PosX, place.PosY, place.PosZ});
        first->localRotation(engine::Quaternion::Euler(place.RotX, place.RotY, place.RotZ));
        first->localScale(engine::Vector3{place.ScaleX, place.ScaleY, place.ScaleZ});
    }
}

} // namespace

void EventZombieDress::LoadFrankensteinSkinData()
{
    const ConfigLazyEventFrankensteinSkin* table = LazyEventController::configFrankensteinSkin();
    if (!table)
        return;
    for (const ConfigLazyEventFrankensteinSkinRecord& row : table->Records()) {
        // The first row for an id wins, both within the table and across repeated calls, and its
        // meshes and materials are not loaded again.
        if (frankensteinskindata.count(row.ZombieId))
            continue;
        FrankensteinSkinData look;
        look.zombieid = row.ZombieId;
        look.headmesh = EventMesh(row.HeadMesh);
        look.headmaterial = EventMaterial(row.HeadMaterial);
        look.skinmesh = EventMesh(row.SkinMesh);
        look.skinmaterial = EventMaterial(row.SkinMaterial);
        frankensteinskindata.emplace(row.ZombieId, std::move(look));
    }
}

bool EventZombieDress::HasFrankensteinSkin(int32_t zombieId)
{
    const ConfigLazyEventFrankensteinSkin* table = LazyEventController::configFrankensteinSkin();
    // This asks the table and not the loaded looks, so it can be true before
    // LoadFrankensteinSkinData has run and outside a boss battle.
    return table && table->GetConfigById(zombieId) != nullptr;
}

bool EventZombieDress::DressFrankensteinZombie(ZombieBase& zombie, ZombieEquipment& equipment)
{
    // A pooled zombie keeps its objects between spawns: it starts from its own look every time.
    Undress(zombie, equipment);
    const KSystem* system = KSystem::instance();
    // This check comes after Undress on purpose: a zombie reused in another kind of battle still
    // loses its old look before the early return.
    if (!system || system->missiontype != MissionType::Frankenstein)
        return false;
    const int32_t id = zombie.zombieConfig.zombieId;
    const auto found = frankensteinskindata.find(id);
    const ConfigLazyEventFrankensteinSkin* table = LazyEventController::configFrankensteinSkin();
    const ConfigLazyEventFrankensteinSkinRecord* place = table ? table->GetConfigById(id) : nullptr;
    // Both sources are needed: the map holds the loaded assets, while the table row holds the head
    // placement, the material count and the bone source.
    if (found == frankensteinskindata.end() || !place)
        return false;
    const FrankensteinSkinData& look = found->second;
    if (look.headmesh) {
        zombie.isInitPumpkin = false;
        PutOnHead(look, *place, equipment.Head.Get());
    }
    engine::Transform& root = *zombie.transform();
    // Saved once, before both the material and the mesh steps, so the record holds the undressed
    // state. A look with only a head skips this, since Undress removes the head by name.
    if (look.skinmaterial || look.skinmesh)
        Remember(zombie, BodyParts(root));
    if (look.skinmaterial)
        for (engine::SkinnedMeshRenderer* part : BodyParts(root)) {
            // The engine's renderers draw with one material: several slots share one own copy.
            if (place->SkinMeshNumOfMaterial > 1)
                part->material(std::make_shared<engine::Material>(*look.skinmaterial));
            else
                part->sharedMaterial(look.skinmaterial);
        }
    if (look.skinmesh) {
        const std::vector<std::string>* bones = BoneNames(place->SkinMeshBone);
        for (engine::SkinnedMeshRenderer* part : BodyParts(root)) {
            part->sharedMesh = std::make_shared<engine::Mesh>(*look.skinmesh);
            if (auto* mapping = part->gameObject()->GetComponent<SkinnedMeshPart>()) {
                // The names must be in place before the mapping call below. If no list was found,
                // the part keeps its own names and is still mapped for the new mesh.
                if (bones && !bones->empty())
                    mapping->bonesName = *bones;
                mapping->MapMeshToParentBones(&root);
            }
        }
    }
    // True means a look was found for the id, even if some of its parts were missing.
    return true;
}

namespace {

// A kill's event score as a reward row of the battle, with its copy among the picked-up drops.
void BookScore(eTypeLuckyGift kind, int32_t score)
{
    // With no battle running the score is dropped. A score of 0 is booked like any other.
    if (Gameplay* battle = Gameplay::Find()) {
        const ConfigLuckyMissionGiftRecord row(kind, 0, score);
        battle->AddTotalReward(row);
        battle->AddItemDrop(row);
    }
}

} // namespace

void EventZombieDress::AddKillScore(const std::string& mode, ZombieBase& zombie, const engine::Vector3& textPos)
{
    // The two modes are exact, case-sensitive matches; any other string adds no score and shows no
    // text.
    if (mode == "Frankenstein") {
        // Only a boss-challenge event that is on and loaded counts boss scores.
        if (!EventStatics::EVENT_BOSS_CHALLENGE || !LazyEventController::isValidEventTimeAndDownloadDone())
            return;
        const int32_t score = LazyEventController::GetFrankensteinScoreByKillZombie(zombie.zombieConfig.zombieId);
        BookScore(eTypeLuckyGift::FrankScore, score);
        if (Gift* gifts = GiftController::Layer())
            gifts->ShowTextFrankensteinScore(textPos, score);
    } else if (mode == "CrossbowTrialZombie") {
        const ConfigCrossbowZombieScore* table = ConfigManager::instance().configCrossbowZombieScore();
        // The lookup key here is the zombie's type, unlike the boss branch, which uses the
        // configured zombie id. Without a table the score is 0, and the steps below still run with
        // it.
        const int32_t score = table ? table->GetScoreByZombieId(static_cast<int32_t>(zombie.ZOMBIE_TYPE())) : 0;
        // The same score goes to three places: a kill worth 5 adds 5 to the HUD, books a row of 5
        // and floats a 5. A missing HUD or gift layer skips only its own step.
        if (MainUIEvent* hud = MainUIController::RunningHud())
            hud->AddSpecialWeaponTrialScore(score);
        BookScore(eTypeLuckyGift::SpecialWeaponEventScore, score);
        if (Gift* gifts = GiftController::Layer())
            gifts->ShowTextCrossbowScore(textPos, score);
    }
}
