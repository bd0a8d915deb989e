#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/enemies/ZombieEnums.h"

enum class ModelLOD : int32_t;
class ZombieBase;

namespace engine {
class GameObject;
class Material;
class Renderer;
class Template;
} // namespace engine

// The single place that knows the quality levels of each zombie model, how a variant mesh object
// is named, and how to switch a zombie to the meshes of a body state while keeping one
// level-of-detail group over the qualities. A template carries one mesh object per quality and
// body state beside one shared skeleton; body states are switched by activating its own objects.
// All state is class-wide: the singleton is made on first use and lives for the run.
struct ZombieModelData
{
    // The name letter of each quality, the screen-relative transition height of each position in
    // a level-of-detail group (the last is 0, never culled), the mesh-name prefix of each model
    // and its asset folder per quality (empty for models without meshes).
    static const std::array<const char*, 3> ZOMBIE_QUALITY;
    static const std::array<float, 3> LOD_SIZE;
    static const std::array<const char*, static_cast<size_t>(ZombieModel::Count)> PREFIX;
    static const std::array<std::array<const char*, 3>, static_cast<size_t>(ZombieModel::Count)> FOLDER_NAMES;

    // The start-up loader: a new, empty map of set-up models, and the dissolve material.
    static void Init();
    static void InitMaterial();

    // Records the quality list of a model once (battle loader).
    static void InitZombieModel(ZombieModel model);
    // The battle loader sets up the qualities of a model the battle may spawn.
    static void InitBattleModel(ZombieModel model);
    static void InitZombie_Spider() { Record(ZombieModel::CrawlCeiling); }
    static void InitZombie_Desmodus() { Record(ZombieModel::Desmodus); }
    static void InitZombie_Dog() { Record(ZombieModel::Dog); }
    static void InitZombie_Boomer() { Record(ZombieModel::Boomer); }
    static void InitZombie_Troll() { Record(ZombieModel::Troll); }
    static void InitZombie_Toad() { Record(ZombieModel::Toad); }
    static void InitZombieScientist() { Record(ZombieModel::Scientist); }
    static void InitZombie_Butcher() { Record(ZombieModel::Butcher); }
    static void InitZombie_Chief() { Record(ZombieModel::Chief); }
    static void InitZombie_Queen() { Record(ZombieModel::Queen); }
    static void InitZombie_Sailor() { Record(ZombieModel::Sailor); }
    static void IniteZombie_Singer() { Record(ZombieModel::Singer); }
    static void InitZombie_GiantSnake() { Record(ZombieModel::GiantSnake); }
    // The Rocky boss shows its high-quality meshes only, without looking for folders.
    static void InitZombie_Rocky();

    // The qualities of KSystem.supportedLODs when the project's asset folder of every one of them
    // exists under the application's data path, else KSystem.defaultLODs.
    static std::vector<ModelLOD> CheckAvailableLODs(ZombieModel model);
    static bool SupportLOD(ZombieModel model, ModelLOD quality);
    // The mesh object's name: prefix, body state as four digits, quality letter
    // ("ZM_Cutoff_0004_H"); empty for a model without meshes. Each name is made once and kept.
    static const std::string& GetMeshName(ZombieModel model, ModelLOD quality, ModelStatus status);
    static const char* Prefix(ZombieModel model);
    // Shows the zombie's meshes of that body state, one per quality of the model's list, binds
    // them to its skeleton and rebuilds its level-of-detail group. A model that no loader set up
    // (the Queen, Singer and Sailor kinds) uses KSystem.defaultLODs.
    static void ActivateModel(ZombieModel model, ModelStatus status, ZombieBase* zombie);
    // The older form of ActivateModel: copies of the variant meshes from KSystem.meshPool.
    static void LoadModel(ZombieModel model, ModelStatus status, ZombieBase* zombie);
    // Gives the first skinned renderer below the object the dissolve material.
    static void ApplyDissolveMaterial(engine::GameObject* go);
    // The dissolve material, loaded on first need.
    static std::shared_ptr<const engine::Material> _materialDissolve();

    // The model's list, or KSystem.defaultLODs for a model that has none.
    static const std::vector<ModelLOD>& LODsOf(ZombieModel model);

    static inline std::map<ZombieModel, std::vector<ModelLOD>> availableLODs;
    static inline std::shared_ptr<const engine::Material> matDissolve;
    // Scratch lists reused by every ActivateModel call.
    static inline std::vector<engine::Ref<engine::Renderer>> lods;
    static inline std::vector<engine::Ref<engine::GameObject>> skinnedMeshes;

    static inline bool isInit = false;
    static inline bool isMaterialInit = false;
    // The device's list when the models were set up.
    static inline std::vector<ModelLOD> loadedLODs;

    static constexpr const char* kDissolvePath = "Materials/Dissolve_TexturCoords";

private:
    static void Record(ZombieModel model);
};

// A loose limb of the dismemberable models.
enum class Zombie5Part : int32_t
{
    Head = 1,
    HandL = 2,
    HandR = 3,
    LegL = 4,
    LegR = 5,
    End = 6,
};

const char* Zombie5PartName(Zombie5Part part);

// The limb meshes that fall off the models that lose limbs: "Zombies/ZombiePartAsset/" + folder
// + "/Zombie_" + number + "_" + limb + "_Mesh_01".
struct ZombiePartModelData
{
    static void InitHomeless() { Add(ZombieModel::Homeless, "Homeless", "0001"); }
    static void InitMachinist() { Add(ZombieModel::Machinist, "Machinist", "0002"); }
    static void InitPoliceman() { Add(ZombieModel::Policeman, "Policeman", "0002"); }

    // The limb's loaded template, or nullptr (a model without a table among them).
    static const engine::Template* GetMesh(ZombieModel model, Zombie5Part part);
    // A loose limb posed like the zombie's body, at its position on layer 17, into `out`; none
    // when the limb did not load ("Mesh null") or there is no zombie. Limbs are pooled: one given
    // back earlier is taken again before a new copy is made.
    static void LoadModel(ZombieModel model, Zombie5Part part, ZombieBase* zombie, engine::GameObject*& out);
    // Gives back every limb thrown off the zombie (every limb out for nullptr): each is put to
    // sleep, deactivated and kept for the next throw. A zombie's limbs go when it leaves the
    // battle, so that they lie as long as its body does.
    static void ReturnLimbs(const ZombieBase* zombie);
    // Makes copies of each of the model's limbs until the pool holds `copies` of it (out or
    // waiting), so that the battle's first throws take a copy made while it loaded; nothing for
    // a model without limbs.
    static void WarmLimbs(ZombieModel model, size_t copies);
    // Gives every limb back and destroys the pool's copies: the battle is over.
    static void ClearLimbs();
    // Limbs thrown and not given back; copies waiting in the pool.
    static size_t LimbsOut();
    static size_t LimbsIdle();
    static std::string ResourcePath(const std::string& folder, const std::string& number, Zombie5Part part);

    static inline std::map<ZombieModel, std::map<Zombie5Part, std::shared_ptr<const engine::Template>>> modelData;
    // Models whose limbs are loaded, in loading order.
    static inline std::vector<std::string> loadedModels;

private:
    static void Add(ZombieModel model, const std::string& folder, const std::string& number);
    static void Return(engine::GameObject& limb);

    static inline std::vector<engine::Ref<engine::GameObject>> limbsOut;
    // Inactive copies by pool key (model * 8 + limb).
    static inline std::map<int32_t, std::vector<engine::Ref<engine::GameObject>>> limbsIdle;
};

// The bones of the biped skeleton by body-part name.
enum class BonePartName : int32_t
{
    AbdominalCenter = 0,
    BackCenter = 1,
    StockCenter = 2,
    HeadTop = 3,
    Head = 4,
    UpperArmRight = 5,
    UpperArmLeft = 6,
    ForeArmRight = 7,
    ForeArmLeft = 8,
    FingerthumbRightHand = 9,
    FingerthumbLeftHand = 10,
    FingerthumbCenterRightHand = 11,
    FingerthumbCenterLeftHand = 12,
    FingerthumbTopRightHand = 13,
    FingerthumbTopLeftHand = 14,
    PalmRightHand = 15,
    PalmLeftHand = 16,
    PalmCenterRightHand = 17,
    PalmCenterLeftHand = 18,
    PalmTopRightHand = 19,
    PalmTopLeftHand = 20,
    RightHand = 21,
    LeftHand = 22,
    ThighRight = 23,
    ThighLeft = 24,
    KneeRight = 25,
    KneeLeft = 26,
    AnkleRight = 27,
    AnkleLeft = 28,
    ToeRight = 29,
    ToeLeft = 30,
    ToeTopRight = 31,
    ToeTopLeft = 32,
    Root = 33,
    Pelvis = 34,
    AbdominalLowCenter = 35,
};

struct ZombieBone
{
    // The bone's path below the zombie's root ("Bip001/Bip001 Pelvis/..."); empty for a value
    // without a row.
    static const std::string& GetNameByBonePartName(BonePartName name);
    static const std::map<BonePartName, std::string>& ListBone();
};
