/*
 * Declares a component that pairs a particle system with the object that positions it, and picks
 * one of four position and turn presets by ParType, 0 to 3.
 */
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

// A player-hit particle effect with four preset placements and turns.
class SEF_PlayerBehit_01 : public engine::Component
{
public:
    void FrameUpdate() override;
    void Play(int32_t typePar);
    void Play();

    engine::Ref<engine::ParticleSystem> MainPar;
    engine::Ref<engine::GameObject> MainParO;
    int32_t ParType = 0;
    float ParSize = 1.2f;
    engine::Vector3 pos1, pos2, pos3, pos4;
    // Degrees, matched by number to pos1 to pos4.
    float rot1 = 0.0f, rot2 = -90.0f, rot3 = 180.0f, rot4 = 90.0f;
    bool testPar = false;
};
