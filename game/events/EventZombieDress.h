#pragma once

// How the timed event dresses the battle's zombies and scores their kills: the boss challenge's
// replacement looks (a head and a body per zombie id), loaded from the event data once a boss
// battle loads and put on each zombie the pool sets up for that battle, and the boss and crossbow
// scores a kill adds to the battle's rewards.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Material;
class Mesh;
struct Vector3;
} // namespace engine
class ZombieBase;
class ZombieEquipment;

// One boss-challenge zombie's look; each part may be missing.
struct FrankensteinSkinData
{
    int32_t zombieid = 0;
    std::shared_ptr<const engine::Mesh> headmesh;
    std::shared_ptr<const engine::Mesh> skinmesh;
    std::shared_ptr<const engine::Material> headmaterial;
    std::shared_ptr<const engine::Material> skinmaterial;
};

class EventZombieDress
{
public:
    // The boss challenge's looks by zombie id (KSystem.frankensteinskindata).
    static inline std::map<int32_t, FrankensteinSkinData> frankensteinskindata;
    // The name of the head object a dressed zombie carries on its head point.
    static constexpr const char* kFrankensteinHeadName = "FrankensteinHead";

    // One look per row of the boss skin table, from the meshes and materials the rows name in the
    // event data (BundleUtil.LoadFrankensteinSkinData); rows already loaded are kept.
    static void LoadFrankensteinSkinData();
    // The zombie's boss-challenge look, in a boss battle when its id has one: the head on the
    // equipment's head point, the body's material and mesh on its skinned parts. False when the
    // zombie is not dressed.
    static bool DressFrankensteinZombie(ZombieBase& zombie, ZombieEquipment& equipment);
    // Whether the boss skin table (when it is loaded) has a look for the zombie id: such a zombie
    // never takes the event's head item.
    static bool HasFrankensteinSkin(int32_t zombieId);
    // The event-mode score of a kill ("Frankenstein": the boss score of a valid, loaded boss
    // challenge; "CrossbowTrialZombie": the crossbow trial's score of the zombie's model): a reward
    // row of the battle with its copy among the drops, and the score floating at textPos.
    static void AddKillScore(const std::string& mode, ZombieBase& zombie, const engine::Vector3& textPos);
};
