/*
 * Plays a particle effect in one of four preset placements. ParType picks a position for the
 * MainParO object and a start rotation for the particle system, and both are set before the effect
 * starts. Play(int32_t) stores the choice and hands over to Play(), which FrameUpdate also calls
 * once when testPar is set.
 */
#include "game/player/hud/SEF_PlayerBehit_01.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(
    SEF_PlayerBehit_01, "SEF_PlayerBehit_01", engine::Field("MainPar", &SEF_PlayerBehit_01::MainPar),
    engine::Field("MainParO", &SEF_PlayerBehit_01::MainParO), engine::Field("ParType", &SEF_PlayerBehit_01::ParType),
    engine::Field("ParSize", &SEF_PlayerBehit_01::ParSize), engine::Field("pos1", &SEF_PlayerBehit_01::pos1),
    engine::Field("pos2", &SEF_PlayerBehit_01::pos2), engine::Field("pos3", &SEF_PlayerBehit_01::pos3),
    engine::Field("pos4", &SEF_PlayerBehit_01::pos4), engine::Field("rot1", &SEF_PlayerBehit_01::rot1),
    engine::Field("rot2", &SEF_PlayerBehit_01::rot2), engine::Field("rot3", &SEF_PlayerBehit_01::rot3),
    engine::Field("rot4", &SEF_PlayerBehit_01::rot4), engine::Field("testPar", &SEF_PlayerBehit_01::testPar));

void SEF_PlayerBehit_01::FrameUpdate()
{
    if (!testPar)
        return;
    testPar = false;
    Play();
}

void SEF_PlayerBehit_01::Play(int32_t typePar)
{
    // The choice stays in the field, so a later Play() without an argument repeats this placement.
    ParType = typePar;
    Play();
}

void SEF_PlayerBehit_01::Play()
{
    engine::ParticleSystem* par = MainPar.Get();
    if (!par)
        return;
    const engine::Vector3 positions[4] = {pos1, pos2, pos3, pos4};
    const float turns[4] = {rot1, rot2, rot3, rot4};
    // Guards the array index: with ParType 4 or -1 the effect still plays at ParSize, but position
    // and rotation stay as they were.
    if (ParType >= 0 && ParType <= 3) {
        if (engine::GameObject* object = MainParO.Get())
            object->transform()->localPosition(positions[ParType]);
        // The particle system keeps its start rotation in degrees; the placement's turn is given
        // in degrees too.
        par->startRotation = turns[ParType];
    }
    par->startSize = ParSize;
    par->Play();
}
