#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Hook.h"

namespace engine {
class GameObject;
}

// What the common dialogs and widgets reach of other subsystems through hooks (the world map's
// mission entries, the quest screen, the gun shop, sound, the effect pool and the battle popups,
// gun skins); each owner fills in its part. An empty hook does nothing, and a question to it is
// answered with the neutral value.
struct DialogNeighbours
{
    // --- World map (ControlMap2D)
    Hook<std::function<void()>> gotoEndlessMission{"gotoEndlessMission"};
    Hook<std::function<void()>> gotoGunTrialMission{"gotoGunTrialMission"};
    Hook<std::function<void()>> openARMission{"openARMission"};

    // --- Quest screen: opened on its rank tab (GuiQuestEvent.ShowQuest 0)
    Hook<std::function<void()>> showQuestRankTab{"showQuestRankTab"};

    // --- Gun shop (ControlShop.ShowShop)
    Hook<std::function<void(int32_t gunId)>> showShop{"showShop"};

    // --- Sound, effects, battle popups, skins
    // SoundManager.PlayAudio2D of an EffectID.
    Hook<std::function<void(int32_t effectId)>> playAudio2D{"playAudio2D"};
    // EffectPoolManager.SpawnEff of a template path; nullptr when none comes.
    Hook<std::function<engine::GameObject*(const std::string& path)>> spawnEff{"spawnEff"};
    // ParNumControler.Play: a battle popup kind with an amount.
    Hook<std::function<void(int32_t popup, int32_t amount)>> playBattlePopup{"playBattlePopup"};
    // GunSkinManager.GetNameID: the text id of a gun skin's name; 0 when unknown.
    Hook<std::function<int32_t(int32_t gunId, int32_t skinId)>> gunSkinNameId{"gunSkinNameId"};

    static DialogNeighbours& instance()
    {
        static DialogNeighbours hooks;
        return hooks;
    }
};
