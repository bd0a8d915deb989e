#pragma once

#include <memory>
#include <string>

#include "game/core/LoadingBattle.h"

// What a battle scene's loader does beyond the common battle steps.
struct BattleSceneSteps
{
    const char* loadCaption = "";
    int sceneIndex = 0;                    // engine scene index loaded at step 50
    const char* lowDeviceObject = nullptr; // deactivated at step 51 on a low-performance device
    bool trollRoutes = false;              // step 94
    int cutSceneStep = 97;                 // 97 after the crawl routes, 98 after the fly routes
};

// The steps of a battle scene's loader after the base's: the scene load (50), the heavy effect
// on weak devices (51), the scene's routes, walls and holes (94 to 98) with its cut scene, and
// the switch to the battle state (99).
void RunBattleSceneStep(BattleLoading& loader, const BattleSceneSteps& steps, int step, const std::string& sceneName);

#define SP_BATTLE_LOADER(Name)                                                                                         \
    class Name : public BattleLoading                                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(LoadingManager* owner, SceneID id = SceneID::Hospital, std::string name = {});                   \
        void FrameUpdate(int step) override;                                                                           \
        static const BattleSceneSteps steps;                                                                           \
    };

SP_BATTLE_LOADER(HospitalLoading)
SP_BATTLE_LOADER(BridgeLoading)
SP_BATTLE_LOADER(PrisonLoading)
SP_BATTLE_LOADER(TrainStationLoading)
SP_BATTLE_LOADER(CityCornerLoading)
SP_BATTLE_LOADER(SlumLoading)
SP_BATTLE_LOADER(ARLoading)
SP_BATTLE_LOADER(BiolabLoading)
#undef SP_BATTLE_LOADER

// The railroad loader loads the scene of its name when it has one, else scene 9.
class RailRoadLoading : public BattleLoading
{
public:
    RailRoadLoading(LoadingManager* owner, std::string name = {});
    void FrameUpdate(int step) override;
};

// The China Town loader loads the scene of its name when it has one, else its scene id (10 or 11).
class ChinaTownLoading : public BattleLoading
{
public:
    ChinaTownLoading(LoadingManager* owner, int id = 10, std::string name = {});
    void FrameUpdate(int step) override;
    int sceneID = 10;
};

// The loader of a battle scene; nullptr for a scene that is not a battle scene.
std::unique_ptr<Loading> CreateBattleLoader(LoadingManager* owner, SceneID scene, const std::string& sceneName);
