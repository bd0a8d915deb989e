#include "tests/game/player/GunTestWorld.h"

#include "engine/core/Transform.h"
#include "engine/audio/AudioSource.h"
#include "game/battle/SoundManager.h"
#include "game/battle/fx/EffectID.h"
#include "game/core/LoadingManager.h"
#include "tests/game/SoundSources.h"
#include "SourcePaths.h"

namespace {

constexpr int32_t kHead = 1;
constexpr int32_t kBodyUpper = 2;

} // namespace

void GunTestWorld::SetUp()
{
    root = std::make_unique<engine::ScopedContentRoot>(SP_FIXTURES_DIR "/player");
    ConfigManager::instance().UnloadAllSlots();
    gunNeighbours() = GunNeighbours{};
    engine::LayerMask::SetLayerName(kZombieLayer, "Zombie");
    engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
    system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    system->userData = UserData{};
    system->missiontype = MissionType::Normal;
    system->userData.equipedItems = {{0, 10}, {1, 1}};
    system->userData.inventory = {{10, 1}, {1, 1}};
    system->userData.ammoInventory = {{10, 100}, {1, 20}};
    system->random.Seed(7);
    // The battle scene has finished loading.
    LoadingManager::instance()->loadScene = SceneID::End;
    InstallZombieHooks();
}

void GunTestWorld::TearDown()
{
    gunNeighbours() = GunNeighbours{};
    ConfigManager::instance().UnloadAllSlots();
}

int GunTestWorld::EmptyReloadSounds() const
{
    SoundManager* sound = SoundManager::instance();
    return sound ? PlayingSources(*sound, EffectID::GunEmptyReload) : 0;
}

void GunTestWorld::Frames(int count, double seconds)
{
    for (int i = 0; i < count; ++i)
        world.Step(seconds);
}

void GunTestWorld::StartBattle()
{
    battle = world.CreateObject("Gameplay")->AddComponent<Gameplay>();
    engine::GameObject* playerObject = world.CreateObject("Player");
    player = playerObject->AddComponent<PlayerController>();
    system->player = engine::Ref<PlayerController>(player);
    engine::GameObject* rig = world.CreateObject("Rig");
    rig->transform()->SetParent(playerObject->transform(), false);
    engine::GameObject* hand = world.CreateObject("Hand");
    hand->transform()->SetParent(rig->transform(), false);
    hand->AddComponent<HandAnimEvent>();
    engine::GameObject* holder = world.CreateObject("GunHolder");
    holder->transform()->SetParent(hand->transform(), false);
    engine::GameObject* grenade = world.CreateObject("Grenade");
    grenade->transform()->SetParent(hand->transform(), false);
    engine::GameObject* fire = world.CreateObject("Fire");
    fire->transform()->SetParent(rig->transform(), false);
    gun = rig->AddComponent<GunController>();
    gun->handModel = engine::Ref<engine::GameObject>(hand);
    gun->gunModel = engine::Ref<engine::GameObject>(holder);
    gun->grenadeModel = engine::Ref<engine::GameObject>(grenade);
    gun->obFire = engine::Ref<engine::GameObject>(fire);
    player->gun = engine::Ref<GunController>(gun);
    hud = world.CreateObject("MainUI")->AddComponent<MainUIEvent>();
    gun->mainUIEvent = engine::Ref<MainUIEvent>(hud);
    Frames(1); // the gun's first frame loads its guns
    player->Init();
    Frames(20); // the change-up clip ends and the hands idle
}

GunTestWorld::FakeZombie& GunTestWorld::AddZombie(float x, float z)
{
    auto zombie = std::make_unique<FakeZombie>();
    engine::GameObject* go = world.CreateObject("Zombie");
    go->layer(kZombieLayer);
    go->transform()->position(engine::Vector3(x, 0, z));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->center(engine::Vector3(0, 1, 0));
    box->size(engine::Vector3(1, 2, 1));
    const auto bone = [&](const char* name, int32_t part, engine::Vector3 first, engine::Vector3 last) {
        engine::GameObject* b = world.CreateObject(name);
        b->transform()->SetParent(go->transform(), false);
        auto* set = b->AddComponent<FastCollider>();
        FastColliderNode node;
        node.Init("Node 0", b->transform());
        node.firstPt = first;
        node.lastPt = last;
        node.radius = 0.15f;
        set->colliderNodes.push_back(node);
        parts[b->transform()] = part;
    };
    bone("Head", kHead, {0, 1.7f, 0}, {0, 1.7f, 0});
    bone("Body", kBodyUpper, {0, 0.5f, 0}, {0, 1.4f, 0});
    zombie->root = go;
    zombies.push_back(std::move(zombie));
    engine::Physics::SyncTransforms();
    return *zombies.back();
}

engine::GameObject* GunTestWorld::AddWall(float z)
{
    engine::GameObject* go = world.CreateObject("Wall");
    go->layer(kGroundLayer);
    go->transform()->position(engine::Vector3(0, 1, z));
    go->AddComponent<engine::BoxCollider>()->size(engine::Vector3(4, 4, 0.2f));
    engine::Physics::SyncTransforms();
    return go;
}

void GunTestWorld::InstallZombieHooks()
{
    GunNeighbours& hooks = gunNeighbours();
    const auto find = [this](engine::GameObject* root) -> FakeZombie* {
        for (auto& z : zombies)
            if (z->root == root)
                return z.get();
        return nullptr;
    };
    hooks.zombieIsBulletHit = [this, find](engine::GameObject& object, const engine::Vector3& s,
                                           const engine::Vector3& e, float radius, std::vector<BulletHit>& hits,
                                           int32_t limit, bool, int32_t& count) {
        if (!find(&object))
            return false;
        for (FastCollider* set : object.GetComponentsInChildren<FastCollider>(false)) {
            engine::Vector3 point, onAxis;
            if (count < limit && set->IsCylindricalIntersect(s, e, radius, point, onAxis)) {
                KUtil::AddBulletHit(BulletHit{set->transform(), point, glm::length(glm::vec3(point - s))}, hits);
                ++count;
            }
        }
        if (hits.size() > static_cast<size_t>(limit))
            hits.resize(static_cast<size_t>(limit));
        return true;
    };
    hooks.partOf = [this](engine::Transform& bone) {
        auto it = parts.find(&bone);
        return it == parts.end() ? 0 : it->second;
    };
    hooks.zombieRootOf = [](engine::Transform& bone) { return bone.parent() ? bone.parent()->gameObject() : nullptr; };
    hooks.partBeHit = [this, find](engine::Transform& bone, const engine::Vector3&, const engine::Vector3&, bool) {
        FakeZombie* z = find(bone.parent()->gameObject());
        if (!z || z->immune)
            return false;
        z->partsHit.push_back(parts[&bone]);
        z->hp -= 60;
        return true;
    };
    hooks.zombieState = [find](engine::GameObject& root) {
        GunNeighbours::ZombieState state;
        if (FakeZombie* z = find(&root)) {
            state.exists = true;
            state.isDead = z->hp <= 0;
            state.isTroll = z->troll;
        }
        return state;
    };
    hooks.isExplore = [find](engine::GameObject& root, int32_t part) {
        FakeZombie* z = find(&root);
        return z && (z->explodedParts & part) != 0;
    };
    hooks.removeAllArrowOnPart = [find](engine::GameObject& root, int32_t part) {
        find(&root)->arrowsRemoved.push_back(part);
    };
    hooks.createArrow = [find](engine::GameObject& root, int32_t part, engine::Transform&, const BulletHit&) {
        find(&root)->arrowsStuck.push_back(part);
    };
}
