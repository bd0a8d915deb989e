#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Hook.h"

namespace engine {
class GameObject;
}
struct RecommendPackRecord;
struct RecommendPackItemRecord;

// What the common dialogs and widgets reach of other subsystems through hooks (the offer cards
// and the special cash offer, the bank and the offer wall, the world map's shortcuts, the quest
// screen, the gun shop, the progress counters, sound, the effect pool and the battle popups, gun
// skins); each owner fills in its part. An empty hook does nothing, and a question to it is
// answered with the neutral value.
struct DialogNeighbours
{
    // --- Offers (RecommendPackMng, PromoPackObject.InitInfo)
    // Fills an offer card: the pack, its items, the offer family (RecommendPackMng.TYPE), the
    // card's life time in ticks (0: no countdown) and -1.
    Hook<std::function<void(engine::GameObject* card, const RecommendPackRecord& pack,
                            const std::vector<const RecommendPackItemRecord*>& items, int32_t family, int64_t lifeTime,
                            int32_t index)>>
        initPromoCard{"initPromoCard"};
    // KSystem.GetCashOfferTypeForStrongestGunInStock: the cash-offer tier of the strongest owned
    // gun (0 when low).
    Hook<std::function<int32_t()>> cashOfferTypeForStrongestGun{"cashOfferTypeForStrongestGun"};
    // KSystem.IsSpecialCashPackVisible / ResetHistorySpecialCashPack (the dialog has its own
    // reading of the profile when these are empty).
    Hook<std::function<bool()>> isSpecialCashPackVisible{"isSpecialCashPackVisible"};
    Hook<std::function<void()>> resetHistorySpecialCashPack{"resetHistorySpecialCashPack"};

    // --- Bank, offer wall, free gold (ControlMap2D.AddMoreClickCash / AddMoreClickGold,
    // TapjoyManager.ShowOffers, FreeGoldController.SetDisplay)
    Hook<std::function<void()>> addMoreClickCash{"addMoreClickCash"};
    Hook<std::function<void()>> addMoreClickGold{"addMoreClickGold"};
    Hook<std::function<void()>> showOffers{"showOffers"};
    Hook<std::function<void(engine::GameObject* freeGold)>> freeGoldSetDisplay{"freeGoldSetDisplay"};

    // --- World map (ControlMap2D)
    // BtnFreeCash_Effect: shown or hidden; false when the map has no such effect.
    Hook<std::function<bool(bool show)>> setFreeCashEffect{"setFreeCashEffect"};
    Hook<std::function<void()>> gotoEndlessMission{"gotoEndlessMission"};
    Hook<std::function<void()>> gotoGunTrialMission{"gotoGunTrialMission"};
    Hook<std::function<void()>> openARMission{"openARMission"};
    Hook<std::function<void()>> removeSniperIcon{"removeSniperIcon"};

    // --- Quest screen: opened on its rank tab (GuiQuestEvent.ShowQuest 0)
    Hook<std::function<void()>> showQuestRankTab{"showQuestRankTab"};

    // --- Gun shop (ControlShop.ShowShop)
    Hook<std::function<void(int32_t gunId)>> showShop{"showShop"};

    // --- Progress counters (KAchievementManager.CheckProperty ReachRank, DailyQuestManager UpRank)
    Hook<std::function<void(int32_t rank)>> achievementReachRank{"achievementReachRank"};
    Hook<std::function<void(int32_t rank)>> dailyQuestUpRank{"dailyQuestUpRank"};

    // --- Sound, effects, battle popups, skins
    // SoundManager.PlayAudio2D of an EffectID.
    Hook<std::function<void(int32_t effectId)>> playAudio2D{"playAudio2D"};
    // EffectPoolManager.SpawnEff of a template path; nullptr when none comes.
    Hook<std::function<engine::GameObject*(const std::string& path)>> spawnEff{"spawnEff"};
    // ParNumControler.Play: a battle popup kind with an amount.
    Hook<std::function<void(int32_t popup, int32_t amount)>> playBattlePopup{"playBattlePopup"};
    // GunSkinManager.GetNameID: the text id of a gun skin's name; 0 when unknown.
    Hook<std::function<int32_t(int32_t gunId, int32_t skinId)>> gunSkinNameId{"gunSkinNameId"};
    // SoundManager.SetEnableSoundBG.
    Hook<std::function<void(bool enable)>> setEnableSoundBG{"setEnableSoundBG"};

    static DialogNeighbours& instance()
    {
        static DialogNeighbours hooks;
        return hooks;
    }
};
