#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/fx/KHole.h"
#include "game/core/SingletonMono.h"

// The hole markers of a battle scene, in floor and ceiling lists (collected while it loads).
class HoleManager : public SingletonMono<HoleManager>
{
public:
    std::vector<engine::Ref<KHole>> holesDown;
    std::vector<engine::Ref<KHole>> holesUp;

    void Init();
    // A marker of the list drawn at random; nullptr for an empty list.
    KHole* getHoleDown();
    KHole* getHoleUp();
};
