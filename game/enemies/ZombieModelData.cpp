#include "game/enemies/ZombieModelData.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"

namespace {

const char* const kQuality[] = {"H", "M", "L"};

} // namespace

void ZombieModelData::Init()
{
    loadedLODs = KSystem::supportedLODs;
    isInit = true;
}

void ZombieModelData::InitMaterial()
{
    isMaterialInit = true;
}

const char* ZombieModelData::Prefix(ZombieModel model)
{
    switch (model) {
    case ZombieModel::Homeless:
        return "ZM_Cutoff";
    case ZombieModel::CrawlCeiling:
    case ZombieModel::Desmodus:
        return "Zombie_0006_Mesh";
    case ZombieModel::Rocky:
        return "Z_Boss";
    case ZombieModel::Dog:
        return "Z_Dog00_00_Idle";
    case ZombieModel::Machinist:
        return "ZM002_Cutoff";
    case ZombieModel::Venom:
        return "ZM003_Cutoff";
    case ZombieModel::Policeman:
        return "Z_M_04_Cutoff";
    case ZombieModel::Boomer:
        return "Z_Bombmer";
    case ZombieModel::Troll:
        return "Z_Troll";
    case ZombieModel::Toad:
        return "Z_Toad";
    case ZombieModel::Butcher:
        return "Z_Butcher";
    case ZombieModel::Scientist:
        return "Z_Scientist";
    case ZombieModel::Chief:
        return "z_chief";
    case ZombieModel::Queen:
        return "z_queen";
    case ZombieModel::GiantSnake:
        return "z_snake";
    case ZombieModel::Singer:
        return "z_singer";
    case ZombieModel::Sailor:
        return "z_sailor";
    default:
        return "";
    }
}

std::string ZombieModelData::GetMeshName(ZombieModel model, ModelLOD quality, ModelStatus status)
{
    const std::string prefix = Prefix(model);
    const int32_t q = static_cast<int32_t>(quality);
    if (prefix.empty() || q < 0 || q > 2)
        return {};
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(status));
    return prefix + "_" + digits + "_" + kQuality[q];
}

bool ZombieModelData::SupportLOD(ZombieModel /*model*/, ModelLOD quality)
{
    const std::vector<ModelLOD>& list = loadedLODs.empty() ? KSystem::supportedLODs : loadedLODs;
    if (list.empty())
        return quality == ModelLOD::Hi;
    return std::find(list.begin(), list.end(), quality) != list.end();
}

void ZombieModelData::ActivateModel(ZombieModel model, ModelStatus status, ZombieBase* zombie)
{
    if (!zombie)
        return;
    engine::Transform* root = zombie->transform();
    std::vector<engine::Ref<engine::GameObject>> shown;
    for (ModelLOD q : {ModelLOD::Hi, ModelLOD::Med, ModelLOD::Lo}) {
        if (!SupportLOD(model, q))
            continue;
        const std::string name = GetMeshName(model, q, status);
        engine::Transform* child = name.empty() ? nullptr : root->Find(name);
        if (!child)
            child = zombie->GenerateMissingMesh(static_cast<int32_t>(status));
        if (child)
            shown.push_back(child->gameObject());
    }
    if (shown.empty())
        return;
    for (const engine::Ref<engine::GameObject>& old : zombie->skinnedMesh) {
        if (engine::GameObject* go = old.Get())
            go->SetActive(false);
    }
    for (const engine::Ref<engine::GameObject>& go : shown) {
        go->transform()->localPosition(engine::Vector3{});
        go->SetActive(true);
    }
    zombie->skinnedMesh = std::move(shown);
}

void ZombiePartModelData::Add(const std::string& model)
{
    if (std::find(loadedModels.begin(), loadedModels.end(), model) == loadedModels.end())
        loadedModels.push_back(model);
}

const std::string& ZombieBone::GetNameByBonePartName(BonePartName name)
{
    static const std::map<BonePartName, std::string> ListBone = [] {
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
    static const std::string empty;
    auto it = ListBone.find(name);
    return it == ListBone.end() ? empty : it->second;
}
