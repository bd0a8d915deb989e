#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/enemies/ZombieEnums.h"

enum class ModelLOD : int32_t;
class ZombieBase;

// The zombie models and their materials, loaded once by the boot loading at the detail levels
// the device supports (KSystem::supportedLODs). A template carries one mesh object per quality
// and body state beside one shared skeleton; ActivateModel shows the meshes of a body state.
struct ZombieModelData
{
    static void Init();
    static void InitMaterial();

    // The mesh object's name: prefix, body state as four digits, quality letter
    // ("ZM_Cutoff_0004_H"); empty for a model without meshes.
    static std::string GetMeshName(ZombieModel model, ModelLOD quality, ModelStatus status);
    static const char* Prefix(ZombieModel model);
    static bool SupportLOD(ZombieModel model, ModelLOD quality);
    // Shows the zombie's meshes of that body state (one per quality of the device) and hides the
    // ones shown before; nothing when the template has none of them.
    static void ActivateModel(ZombieModel model, ModelStatus status, ZombieBase* zombie);

    static inline bool isInit = false;
    static inline bool isMaterialInit = false;
    // The detail levels the models were loaded at.
    static inline std::vector<ModelLOD> loadedLODs;
};

// The dismemberable part meshes of the models that can lose limbs.
struct ZombiePartModelData
{
    static void InitHomeless() { Add("Homeless"); }
    static void InitMachinist() { Add("Machinist"); }
    static void InitPoliceman() { Add("Policeman"); }

    // Models whose parts are loaded, in loading order.
    static inline std::vector<std::string> loadedModels;

private:
    static void Add(const std::string& model);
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
};
