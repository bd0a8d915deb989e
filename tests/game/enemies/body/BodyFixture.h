/*
 * Builds a zombie with a biped skeleton in code, so that tests have bones to look up without
 * loading assets. MakeBodyZombie turns the flat list from BipedBones into a tree of objects,
 * finding each parent by its name, so names must be unique and a parent must come before its
 * children. The world owns the objects; callers get a plain pointer to the zombie.
 */
#pragma once

// A zombie made in code for the body tests: a root object with a small zombie kind and the biped
// skeleton the game looks bones up by, standing with its hips 1 above the ground.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "game/enemies/ZombieBase.h"

class BodyZombie : public ZombieBase
{
public:
    // ZOMBIE_TYPE reads this at each call, so the kind can still be changed after the component
    // has been added.
    ZombieModel model = ZombieModel::Homeless;
    ZombieModel ZOMBIE_TYPE() const override { return model; }
    void CacheStateManager() override {}
};

struct Bone
{
    std::string name;
    std::string parent; // empty: the zombie's root
    // Relative to the parent, so positions add up along the chain.
    engine::Vector3 local;
};

inline std::vector<Bone> BipedBones()
{
    std::vector<Bone> bones = {
        {"Bip001", "", {0.0f, 1.0f, 0.0f}},
        {"Bip001 Pelvis", "Bip001", {0.0f, 0.0f, 0.0f}},
        {"Bip001 Spine", "Bip001 Pelvis", {0.0f, 0.1f, 0.0f}},
        {"Bip001 Spine1", "Bip001 Spine", {0.0f, 0.15f, 0.0f}},
        {"Bip001 Spine2", "Bip001 Spine1", {0.0f, 0.15f, 0.0f}},
        {"Bip001 Neck", "Bip001 Spine2", {0.0f, 0.2f, 0.0f}},
        {"Bip001 Head", "Bip001 Neck", {0.0f, 0.1f, 0.0f}},
        {"Bip001 HeadNub", "Bip001 Head", {0.0f, 0.22f, 0.0f}},
    };
    for (const std::string side : {"L", "R"}) {
        // The left side lies on negative x and the right side mirrors it.
        const float sign = side == "L" ? -1.0f : 1.0f;
        const std::string b = "Bip001 " + side + " ";
        bones.push_back({b + "Clavicle", "Bip001 Neck", {sign * 0.05f, 0.0f, 0.0f}});
        bones.push_back({b + "UpperArm", b + "Clavicle", {sign * 0.15f, -0.02f, 0.0f}});
        bones.push_back({b + "Forearm", b + "UpperArm", {sign * 0.28f, 0.0f, 0.0f}});
        bones.push_back({b + "Hand", b + "Forearm", {sign * 0.25f, 0.0f, 0.0f}});
        bones.push_back({b + "Finger1", b + "Hand", {sign * 0.08f, 0.0f, 0.0f}});
        bones.push_back({b + "Finger11", b + "Finger1", {sign * 0.03f, 0.0f, 0.0f}});
        bones.push_back({b + "Finger12", b + "Finger11", {sign * 0.02f, 0.0f, 0.0f}});
        // The legs hang from the spine, not the pelvis: 1.1 - 0.1 puts the thigh at height 1.0,
        // and two drops of 0.45 leave the foot at 0.1.
        bones.push_back({b + "Thigh", "Bip001 Spine", {sign * 0.1f, -0.1f, 0.0f}});
        bones.push_back({b + "Calf", b + "Thigh", {0.0f, -0.45f, 0.0f}});
        bones.push_back({b + "Foot", b + "Calf", {0.0f, -0.45f, 0.0f}});
    }
    return bones;
}

// The zombie's root object with its kind and skeleton.
inline BodyZombie* MakeBodyZombie(engine::World& world, ZombieModel model = ZombieModel::Homeless)
{
    engine::GameObject* root = world.CreateObject("Zombie");
    auto* zombie = root->AddComponent<BodyZombie>();
    zombie->model = model;
    std::map<std::string, engine::Transform*> made;
    for (const Bone& bone : BipedBones()) {
        engine::GameObject* go = world.CreateObject(bone.name);
        // A parent that has not been made yet makes at() throw, so a wrongly ordered list fails
        // here and does not build a broken skeleton.
        engine::Transform* parent = bone.parent.empty() ? root->transform() : made.at(bone.parent);
        go->transform()->SetParent(parent, false);
        go->transform()->localPosition(bone.local);
        made[bone.name] = go->transform();
    }
    return zombie;
}
