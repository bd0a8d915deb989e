#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class ModelLOD : int32_t;

// The zombie models and their materials, loaded once by the boot loading at the detail levels
// the device supports (KSystem::supportedLODs).
struct ZombieModelData
{
    static void Init();
    static void InitMaterial();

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
