#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
struct RecommendPackRecord;
struct RecommendPackItemRecord;

// What the common dialogs and widgets reach of other subsystems through hooks (the offer cards
// and the special cash offer, the bank and the offer wall, the world map's shortcuts, the quest
// screen and rank icon, the gun shop, the progress counters, sound, the effect pool and the battle
// popups, gun skins); each owner fills in its part. An empty hook does nothing, and a question to
// it is answered with the neutral value.
struct DialogNeighbours
{
    // --- Offers (RecommendPackMng, PromoPackObject.InitInfo)
    // Fills an offer card: the pack, its items, the offer family (RecommendPackMng.TYPE), the
    // card's life time in ticks (0: no countdown) and -1.
    std::function<void(engine::GameObject* card, const RecommendPackRecord& pack,
                       const std::vector<const RecommendPackItemRecord*>& items, int32_t family, int64_t lifeTime,
                       int32_t index)>
        initPromoCard;
    // KSystem.GetCashOfferTypeForStrongestGunInStock: the cash-offer tier of the strongest owned
    // gun (0 when low).
    std::function<int32_t()> cashOfferTypeForStrongestGun;
    // KSystem.IsSpecialCashPackVisible / ResetHistorySpecialCashPack (the dialog has its own
    // reading of the profile when these are empty).
    std::function<bool()> isSpecialCashPackVisible;
    std::function<void()> resetHistorySpecialCashPack;

    // --- Bank, offer wall, free gold (ControlMap2D.AddMoreClickCash / AddMoreClickGold,
    // TapjoyManager.ShowOffers, FreeGoldController.SetDisplay)
    std::function<void()> addMoreClickCash;
    std::function<void()> addMoreClickGold;
    std::function<void()> showOffers;
    std::function<void(engine::GameObject* freeGold)> freeGoldSetDisplay;

    // --- World map (ControlMap2D)
    // BtnFreeCash_Effect: shown or hidden; false when the map has no such effect.
    std::function<bool(bool show)> setFreeCashEffect;
    std::function<void()> gotoEndlessMission;
    std::function<void()> gotoGunTrialMission;
    std::function<void()> openARMission;
    std::function<void()> removeSniperIcon;

    // --- Quest screen and rank icon (GuiQuestEvent, RankIconControl)
    std::function<void()> questMoveAllOut;
    std::function<void()> showQuestRankTab;
    std::function<void(int32_t rank)> rankIconInit;

    // --- Gun shop (ControlShop.ShowShop)
    std::function<void(int32_t gunId)> showShop;

    // --- Progress counters (KAchievementManager.CheckProperty ReachRank, DailyQuestManager UpRank)
    std::function<void(int32_t rank)> achievementReachRank;
    std::function<void(int32_t rank)> dailyQuestUpRank;

    // --- Sound, effects, battle popups, skins
    // SoundManager.PlayAudio2D of an EffectID.
    std::function<void(int32_t effectId)> playAudio2D;
    // EffectPoolManager.SpawnEff of a template path; nullptr when none comes.
    std::function<engine::GameObject*(const std::string& path)> spawnEff;
    // ParNumControler.Play: a battle popup kind with an amount.
    std::function<void(int32_t popup, int32_t amount)> playBattlePopup;
    // GunSkinManager.GetNameID: the text id of a gun skin's name; 0 when unknown.
    std::function<int32_t(int32_t gunId, int32_t skinId)> gunSkinNameId;
    // SoundManager.SetEnableSoundBG.
    std::function<void(bool enable)> setEnableSoundBG;

    static DialogNeighbours& instance()
    {
        static DialogNeighbours hooks;
        return hooks;
    }
};
