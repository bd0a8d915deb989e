#pragma once

#include "game/core/SceneID.h"
#include "game/core/SingletonMono.h"

// A developer build's jump straight into a battle scene at start-up, past the splash and the
// world map. KSystem reads sceneID once, when it is created: Map (0, also the value of a FastLogin
// made empty) and Splash (1) are a normal start. Built only into developer builds.
class KSystem;

class FastLogin : public SingletonMono<FastLogin>
{
public:
    FastLogin() = default;
    FastLogin(const FastLogin&) = delete;

    SceneID sceneID = SceneID::Map;

    // Whether sceneID asks for the jump.
    bool Requested() const { return sceneID != SceneID::Map && sceneID != SceneID::Splash; }
    // The battle scene the jump loads: the scenes a fast login knows, Hospital for any other.
    SceneID BattleScene() const;

    // The entry of GAME_STATE_FASTLOGIN: hides the splash menu, selects mission 1 and loads the
    // battle scene.
    static void Enter(KSystem& system);
};

// What the program's developer options ask of a developer build before the game starts: the
// developer tools switched on (KSystem.isUseCheat, otherwise a setting of the start-up scene).
struct DeveloperOptions
{
    static inline bool useCheat = false;
};
