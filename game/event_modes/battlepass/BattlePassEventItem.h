#pragma once

// The battle-pass board's pieces: a tier's light holder, the column that shows a tier (its number,
// free and pass reward slots and their claim buttons), one reward slot, and the box info panel.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/events/EventReward.h"
#include "game/events/EventRewardCells.h"

namespace engine {
class GameObject;
class UIBoxCollider;
class UIButton;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

enum class BattlePassRewardSlotEnum : int32_t
{
    Free = 0,
    Pass1 = 1,
    Pass2 = 2,
};

// One tier's place on the board; a column sits in it while the tier is in the shown window.
class BattlePassContainer : public engine::Component
{
public:
    ConfigLazyEvent4BattlePassRecord record;
    // The tier lays out twice as wide while it holds a big reward.
    bool isBig() const { return record.HasBigReward(); }
};

// The box info panel: a box's name, description and picture.
class BoxInfoDetail : public engine::Component
{
public:
    void ShowBoxInfo(const std::string& name, const std::string& des, const std::string& atlas,
                     const std::string& spriteName);
    void Hide();

    engine::Ref<engine::UILabel> lbname, lbdes;
    engine::Ref<engine::UISprite> icon;
};

// One reward of a tier: its picture and amount (the big reward cell's display), with the lock of
// an unreached tier, the claimed mark, the current tier's backgrounds and a glow.
class BattlePassRewardSlot : public EventRewardItem
{
public:
    BattlePassRewardSlot();
    BattlePassRewardSlot(const BattlePassRewardSlot&) = default;

    void SetData(int32_t tier, BattlePassRewardSlotEnum slot, int32_t id, int32_t amount, bool big);
    void LoadReward();
    void UpdateStatus(int32_t tier, BattlePassRewardSlotEnum slot);
    void SetBGDisableWidth(int32_t width);
    void SetActiveEffect(bool on);
    // Details of a box, a skin or a glove on the battle-pass screen.
    void OnItemClick();
    bool HasReward() const { return hasReward_; }

    engine::Ref<engine::GameObject> goLock, goClaimed, effect;
    engine::Ref<engine::UISprite> itemBG, itemDisableBG, itemClaimBG1, itemClaimBG2;
    EventReward reward;

private:
    bool hasReward_ = false;
};

// A tier's column (also the preview of the next big reward).
class BattlePassEventItem : public engine::Component
{
public:
    BattlePassEventItem();
    BattlePassEventItem(const BattlePassEventItem&) = default;

    void SetData(const ConfigLazyEvent4BattlePassRecord& row, bool selected);
    void SetDataBig(const ConfigLazyEvent4BattlePassRecord& row);
    void UpdateReward();
    void UpdateRewardStatus();
    void UpdateClaimButtonStatus();
    void SetSelect(bool selected);
    void SetActiveEffect(bool on);
    void Refresh();
    void SetShowHide(bool show);
    void LoadRewards();
    void OnSkinClick(int32_t gunId, int32_t skinIndex);
    void OnGloveClick(int32_t gloveId);
    // The claims: each looks again at the tier reached and the claims saved, so a second tap or a
    // column left over from before pays nothing.
    void OnClaimFreePass();
    void OnClaimBattlePass();

    int32_t tier() const { return record.RandId; }

    engine::Ref<engine::GameObject> goContent;
    engine::Ref<engine::UILabel> lbTier;
    engine::Ref<BattlePassRewardSlot> slotFree, slotPass1, slotPass2;
    engine::Ref<engine::UIWidget> itemWidget;
    engine::Ref<engine::UIBoxCollider> itemColider, FreePassCollider, BattlePassCollider;
    engine::Ref<engine::UIButton> btnClaimFreePass, btnClaimBattlePass;
    engine::Ref<engine::UISprite> TierBG, TierBGOutline, PassFreeBG, PassFreeBGOutline, BattlePassBG,
        BattlePassBGOutline, highlight1, highlight2, highlight3, highlight4;
    engine::Ref<engine::GameObject> Select;
    ConfigLazyEvent4BattlePassRecord record;
    bool isBigReward = false;
    bool isLoadRewards = false;
};
