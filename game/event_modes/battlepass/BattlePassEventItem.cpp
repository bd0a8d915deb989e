/*
 * Draws the battle pass's tier columns and handles the claims made on them. A column copies its
 * board row and hands each of its three slots a reward; the slots derive locks, claimed marks and
 * backgrounds from the reached tier and claim lists in KSystem's userData. A claim records the
 * tier in that profile, redraws, grants the reward and saves last. SetData or SetDataBig must come
 * first, since later refreshes work from the stored row. A preview column, marked by isBigReward,
 * shows rewards without their status and cannot claim.
 */
#include "game/event_modes/battlepass/BattlePassEventItem.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/event_modes/BattlePassEvent.h"
#include "game/events/LazyEventController.h"
#include "game/events/LazyEventRewardEnum.h"
#include "game/profile/ProfileSave.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

namespace {

// This and the helpers below skip references that resolve to nothing, so a template may leave out
// any decoration it does not need.
void Show(const engine::Ref<engine::GameObject>& object, bool show)
{
    if (engine::GameObject* go = object.Get())
        go->SetActive(show);
}

template <typename W> void ShowWidget(const engine::Ref<W>& widget, bool show)
{
    if (W* w = widget.Get())
        w->gameObject()->SetActive(show);
}

template <typename W> void Width(const engine::Ref<W>& widget, int32_t width)
{
    if (W* w = widget.Get())
        w->width(width);
}

void MoveTo(const engine::Ref<engine::GameObject>& object, float x, float y)
{
    if (engine::GameObject* go = object.Get())
        go->transform()->localPosition(engine::Vector3{x, y, 0.0f});
}

// The cast keeps std::toupper within its defined range, as a plain char may be negative for bytes
// above 127.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool Contains(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Points into the live profile rather than at a copy, so callers see the current tier and claims.
// Null while there is no KSystem, and callers have to check for it.
const UserData* Profile()
{
    const KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

// The kind a reward id stands for: the id itself below 10000, else its compound kind.
int32_t KindOf(int32_t id)
{
    // Integer division drops the last four digits: 30502 / 10000 is 3, and 3 * 100 gives kind 300,
    // which can be compared with LazyEventRewardEnum. An id such as 250 is already a kind and
    // passes unchanged.
    return id >= 10000 ? id / 10000 * 100 : id;
}

// Tells a player without the pass why the claim did nothing; the box's button just closes it.
void NoticeNoPass()
{
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, "Notice", KUtil::GetString(5661), [] { KMessageBox::HideExisting(); });
}

} // namespace

SP_REGISTER_COMPONENT(BattlePassContainer, "BattlePassContainer");
SP_REGISTER_COMPONENT(BoxInfoDetail, "BoxInfoDetail", engine::Field("lbname", &BoxInfoDetail::lbname),
                      engine::Field("lbdes", &BoxInfoDetail::lbdes), engine::Field("icon", &BoxInfoDetail::icon));
// Binds template names to the slot's widgets. The reward and hasReward_ are not bound, as SetData
// supplies them.
SP_REGISTER_COMPONENT(BattlePassRewardSlot, "BattlePassRewardSlot",
                      engine::Field("goWaiting", &BattlePassRewardSlot::goWaiting),
                      engine::Field("goDownloadFailed", &BattlePassRewardSlot::goDownloadFailed),
                      engine::Field("rewardIcon", &BattlePassRewardSlot::rewardIcon),
                      engine::Field("rewardNum", &BattlePassRewardSlot::rewardNum),
                      engine::Field("btnItem", &BattlePassRewardSlot::btnItem),
                      engine::Field("goLock", &BattlePassRewardSlot::goLock),
                      engine::Field("goClaimed", &BattlePassRewardSlot::goClaimed),
                      engine::Field("effect", &BattlePassRewardSlot::effect),
                      engine::Field("itemBG", &BattlePassRewardSlot::itemBG),
                      engine::Field("itemDisableBG", &BattlePassRewardSlot::itemDisableBG),
                      engine::Field("itemClaimBG1", &BattlePassRewardSlot::itemClaimBG1),
                      engine::Field("itemClaimBG2", &BattlePassRewardSlot::itemClaimBG2));
SP_REGISTER_COMPONENT(BattlePassEventItem, "BattlePassEventItem",
                      engine::Field("goContent", &BattlePassEventItem::goContent),
                      engine::Field("lbTier", &BattlePassEventItem::lbTier),
                      engine::Field("slotFree", &BattlePassEventItem::slotFree),
                      engine::Field("slotPass1", &BattlePassEventItem::slotPass1),
                      engine::Field("slotPass2", &BattlePassEventItem::slotPass2),
                      engine::Field("itemWidget", &BattlePassEventItem::itemWidget),
                      engine::Field("itemColider", &BattlePassEventItem::itemColider),
                      engine::Field("FreePassCollider", &BattlePassEventItem::FreePassCollider),
                      engine::Field("BattlePassCollider", &BattlePassEventItem::BattlePassCollider),
                      engine::Field("btnClaimFreePass", &BattlePassEventItem::btnClaimFreePass),
                      engine::Field("btnClaimBattlePass", &BattlePassEventItem::btnClaimBattlePass),
                      engine::Field("TierBG", &BattlePassEventItem::TierBG),
                      engine::Field("TierBGOutline", &BattlePassEventItem::TierBGOutline),
                      engine::Field("PassFreeBG", &BattlePassEventItem::PassFreeBG),
                      engine::Field("PassFreeBGOutline", &BattlePassEventItem::PassFreeBGOutline),
                      engine::Field("BattlePassBG", &BattlePassEventItem::BattlePassBG),
                      engine::Field("BattlePassBGOutline", &BattlePassEventItem::BattlePassBGOutline),
                      engine::Field("highlight1", &BattlePassEventItem::highlight1),
                      engine::Field("highlight2", &BattlePassEventItem::highlight2),
                      engine::Field("highlight3", &BattlePassEventItem::highlight3),
                      engine::Field("highlight4", &BattlePassEventItem::highlight4),
                      engine::Field("Select", &BattlePassEventItem::Select));

// ---- box info ---------------------------------------------------------------------------------

void BoxInfoDetail::ShowBoxInfo(const std::string& name, const std::string& des, const std::string& atlas,
                                const std::string& spriteName)
{
    // Opens the panel and fills it in one call; a missing label or icon leaves the others working.
    gameObject()->SetActive(true);
    if (engine::UILabel* label = lbname.Get())
        label->text(Upper(name));
    if (engine::UILabel* label = lbdes.Get())
        label->text(des);
    if (engine::UISprite* sprite = icon.Get()) {
        // An empty atlas name means keep the one the icon already has; only the sprite changes
        // then.
        if (!atlas.empty())
            sprite->atlas(atlas);
        sprite->spriteName(spriteName);
        // Has to follow the sprite name, because the pixel-perfect size is taken from the sprite
        // currently set.
        sprite->MakePixelPerfect();
    }
}

void BoxInfoDetail::Hide()
{
    gameObject()->SetActive(false);
}

// ---- one reward slot --------------------------------------------------------------------------

BattlePassRewardSlot::BattlePassRewardSlot()
{
    RegisterMessage<BattlePassRewardSlot>("OnItemClick", &BattlePassRewardSlot::OnItemClick);
}

// Sets a slot up completely and may be called again for another row, so everything a former reward
// could have changed is set anew. With big, the slot shows the bare reward without lock, claimed
// mark or claim backgrounds.
void BattlePassRewardSlot::SetData(int32_t tier, BattlePassRewardSlotEnum slot, int32_t id, int32_t amount, bool big)
{
    // An id of -1 means the row has no reward here. Clearing hasReward_ also turns later
    // LoadReward, UpdateStatus and OnItemClick calls into no-ops, so the hidden slot stays hidden.
    if (id == -1) {
        hasReward_ = false;
        gameObject()->SetActive(false);
        return;
    }
    // Must be set before UpdateStatus and LoadReward below, which both return at once without it.
    hasReward_ = true;
    gameObject()->SetActive(true);
    Show(effect, false);
    // Compound ids from 10000 up get a double-width picture: backgrounds 160 instead of 80, with
    // the lock and the claimed mark moved out to match (39 to 78, 41 to 82).
    const bool wide = id >= 10000;
    Width(itemBG, wide ? 160 : 80);
    Width(itemClaimBG1, wide ? 160 : 80);
    Width(itemClaimBG2, wide ? 160 : 80);
    MoveTo(goLock, wide ? 78.0f : 39.0f, -20.0f);
    MoveTo(goClaimed, wide ? 82.0f : 41.0f, -20.0f);
    reward = EventReward(id, amount);
    needUpdateSprite = false;
    if (big) {
        Show(goLock, false);
        Show(goClaimed, false);
        ShowWidget(itemBG, true);
        ShowWidget(itemDisableBG, false);
        ShowWidget(itemClaimBG1, false);
        ShowWidget(itemClaimBG2, false);
    } else {
        UpdateStatus(tier, slot);
    }
    Show(goWaiting, false);
    Show(goDownloadFailed, false);
    // Disabled before LoadReward, which switches it on again for the box rewards. In the opposite
    // order no box could be tapped.
    if (engine::UIButton* button = btnItem.Get())
        button->isEnabled(false);
    LoadReward();
}

// Draws the stored reward. The two box rewards also get their button and glow here, since a tap on
// them opens the box's contents.
void BattlePassRewardSlot::LoadReward()
{
    if (!hasReward_)
        return;
    SetReward(reward.id, reward.number);
    if (reward.id == static_cast<int32_t>(LazyEventRewardEnum::BATTLE_PASS_NORMAL_BOX) ||
        reward.id == static_cast<int32_t>(LazyEventRewardEnum::BATTLE_PASS_VIP_BOX)) {
        if (engine::UIButton* button = btnItem.Get())
            button->isEnabled(true);
        Show(effect, true);
    }
}

// Derives the look from the reached tier alone; whether the pass is owned plays no part. With tier
// 5 reached, tier 6 is locked and greyed, tier 5 gets the claim backgrounds, and tier 4 shows the
// plain background, plus the claimed mark if it is in the list.
void BattlePassRewardSlot::UpdateStatus(int32_t tier, BattlePassRewardSlotEnum slot)
{
    const UserData* u = Profile();
    if (!hasReward_ || !u)
        return;
    const int32_t reached = u->battlePassTier;
    Show(goLock, reached < tier);
    ShowWidget(itemDisableBG, reached < tier);
    Show(goClaimed, false);
    ShowWidget(itemBG, true);
    ShowWidget(itemClaimBG1, tier == reached);
    ShowWidget(itemClaimBG2, tier == reached);
    // Pass1 and Pass2 share one list, because both pass rewards of a tier are claimed together.
    const std::vector<int32_t>& claimed =
        slot == BattlePassRewardSlotEnum::Free ? u->claimFreePass : u->claimBattlePass;
    if (reached >= tier && Contains(claimed, tier))
        Show(goClaimed, true);
}

// Set by the column, as the grey cover spans the column's width and not that of the slot's own
// picture.
void BattlePassRewardSlot::SetBGDisableWidth(int32_t width)
{
    Width(itemDisableBG, width);
}

void BattlePassRewardSlot::SetActiveEffect(bool on)
{
    engine::GameObject* glow = effect.Get();
    if (!glow)
        return;
    // Glove and skin ids may be compound, so they are reduced to their kind before the comparison.
    const int32_t kind = KindOf(reward.id);
    const bool glows = hasReward_ && (kind == static_cast<int32_t>(LazyEventRewardEnum::FARM_SKIN) ||
                                      kind == static_cast<int32_t>(LazyEventRewardEnum::PAY_SKIN) ||
                                      kind == static_cast<int32_t>(LazyEventRewardEnum::GLOVE) ||
                                      kind == static_cast<int32_t>(LazyEventRewardEnum::BATTLE_PASS_NORMAL_BOX) ||
                                      kind == static_cast<int32_t>(LazyEventRewardEnum::BATTLE_PASS_VIP_BOX));
    if (on && glows) {
        // While the waiting sign is up the glow is not switched on, as it would shine around a
        // picture that is not there yet. Other rewards, or on = false, switch it off.
        const engine::GameObject* waiting = goWaiting.Get();
        if (!waiting || !waiting->activeSelf())
            glow->SetActive(true);
    } else {
        glow->SetActive(false);
    }
}

// Opens the info panel that fits the reward. It uses Find, so a tap without an existing pass
// screen does nothing.
void BattlePassRewardSlot::OnItemClick()
{
    BattlePassEvent* screen = BattlePassEvent::Find();
    if (!screen || !hasReward_)
        return;
    int32_t kind = 0, item = 0, skin = 0;
    // Compound ids are split into kind, item and skin, which the skin and glove panels need; a
    // plain id is the kind itself and leaves item and skin at 0.
    if (reward.id >= 10000)
        LazyEventController::GetRewardDetail(reward.id, kind, item, skin);
    else
        kind = reward.id;
    switch (static_cast<LazyEventRewardEnum>(kind)) {
    // The two boxes are told apart by index: 0 for the normal box, 1 for the VIP box.
    case LazyEventRewardEnum::BATTLE_PASS_NORMAL_BOX:
        screen->ShowBoxInfo(0);
        break;
    case LazyEventRewardEnum::BATTLE_PASS_VIP_BOX:
        screen->ShowBoxInfo(1);
        break;
    case LazyEventRewardEnum::FARM_SKIN:
    case LazyEventRewardEnum::PAY_SKIN:
        screen->ShowSkinInfo(item, skin);
        break;
    case LazyEventRewardEnum::GLOVE:
        screen->ShowGloveInfo(item);
        break;
    default:
        break;
    }
}

// ---- one tier's column ------------------------------------------------------------------------

BattlePassEventItem::BattlePassEventItem()
{
    // Only the two claim taps are reached by message name; everything else here is called from
    // code.
    RegisterMessage<BattlePassEventItem>("OnClaimFreePass", &BattlePassEventItem::OnClaimFreePass);
    RegisterMessage<BattlePassEventItem>("OnClaimBattlePass", &BattlePassEventItem::OnClaimBattlePass);
}

// Fills an ordinary column. The row is copied, so the column keeps showing it independently of the
// board, and RandId serves as its tier number throughout.
void BattlePassEventItem::SetData(const ConfigLazyEvent4BattlePassRecord& row, bool selected)
{
    isBigReward = false;
    record = row;
    if (engine::UILabel* label = lbTier.Get())
        label->text(std::to_string(row.RandId));
    // A row with a big reward makes the whole column twice as wide. Widget, backgrounds,
    // highlights and colliders all take this one width, so what is seen and what can be tapped
    // stay aligned.
    const int32_t w = row.HasBigReward() ? 200 : 100;
    if (engine::UIWidget* widget = itemWidget.Get())
        widget->width(w);
    for (const engine::Ref<engine::UISprite>* sprite :
         {&TierBG, &TierBGOutline, &PassFreeBG, &PassFreeBGOutline, &BattlePassBG, &BattlePassBGOutline, &highlight1,
          &highlight2, &highlight3, &highlight4})
        Width(*sprite, w);
    const auto size = [w](const engine::Ref<engine::UIBoxCollider>& collider, float h) {
        if (engine::UIBoxCollider* c = collider.Get())
            c->size = engine::Vector3{static_cast<float>(w), h, 1.0f};
    };
    size(itemColider, 350.0f);
    size(FreePassCollider, 126.0f);
    size(BattlePassCollider, 222.0f);
    SetSelect(selected);
    UpdateReward();
}

// Fills the preview column. It keeps the size its template gave it and has no selection;
// isBigReward is set before UpdateReward, which passes it on to the slots.
void BattlePassEventItem::SetDataBig(const ConfigLazyEvent4BattlePassRecord& row)
{
    isBigReward = true;
    record = row;
    if (engine::UILabel* label = lbTier.Get())
        label->text(KUtil::FormatComposite(KUtil::GetString(5664), {std::to_string(row.RandId)}));
    UpdateReward();
}

// Hands all three rewards of the stored row to the slots again, pictures included.
// UpdateRewardStatus is the lighter choice when only the tier or the claims changed.
void BattlePassEventItem::UpdateReward()
{
    const int32_t t = record.RandId;
    if (BattlePassRewardSlot* slot = slotFree.Get())
        slot->SetData(t, BattlePassRewardSlotEnum::Free, record.GetRewardFreeId(), record.RewardFreeNum, isBigReward);
    if (BattlePassRewardSlot* slot = slotPass1.Get())
        slot->SetData(t, BattlePassRewardSlotEnum::Pass1, record.GetRewardPass1Id(), record.RewardPass1Num,
                      isBigReward);
    if (BattlePassRewardSlot* slot = slotPass2.Get())
        slot->SetData(t, BattlePassRewardSlotEnum::Pass2, record.GetRewardPass2Id(), record.RewardPass2Num,
                      isBigReward);
    UpdateClaimButtonStatus();
    // SetData sizes a slot by its reward and leaves the grey cover alone, so the cover gets the
    // column's width here: 200 for a row with a big reward, even over an 80-wide picture.
    const int32_t w = record.HasBigReward() ? 200 : 100;
    for (const engine::Ref<BattlePassRewardSlot>* slot : {&slotFree, &slotPass1, &slotPass2})
        if (BattlePassRewardSlot* s = slot->Get())
            s->SetBGDisableWidth(w);
}

// Repaints selection, locks, marks and claim buttons without loading pictures again. The preview's
// slots are left out, as UpdateStatus would give them the locks that SetData keeps off.
void BattlePassEventItem::UpdateRewardStatus()
{
    const UserData* u = Profile();
    if (!u)
        return;
    SetSelect(!isBigReward && record.RandId == u->battlePassTier);
    if (!isBigReward) {
        if (BattlePassRewardSlot* slot = slotFree.Get())
            slot->UpdateStatus(record.RandId, BattlePassRewardSlotEnum::Free);
        if (BattlePassRewardSlot* slot = slotPass1.Get())
            slot->UpdateStatus(record.RandId, BattlePassRewardSlotEnum::Pass1);
        if (BattlePassRewardSlot* slot = slotPass2.Get())
            slot->UpdateStatus(record.RandId, BattlePassRewardSlotEnum::Pass2);
    }
    UpdateClaimButtonStatus();
}

void BattlePassEventItem::UpdateClaimButtonStatus()
{
    const UserData* u = Profile();
    if (!u)
        return;
    const int32_t t = record.RandId;
    // The preview column claims nothing.
    const bool reached = !isBigReward && u->battlePassTier >= t;
    // Shown for a reached, unclaimed tier even without the pass; the tap then brings up the notice
    // instead of a reward.
    ShowWidget(btnClaimBattlePass, reached && !Contains(u->claimBattlePass, t));
    ShowWidget(btnClaimFreePass, reached && !Contains(u->claimFreePass, t));
}

void BattlePassEventItem::SetSelect(bool selected)
{
    Show(Select, selected);
}

void BattlePassEventItem::SetActiveEffect(bool on)
{
    for (const engine::Ref<BattlePassRewardSlot>* slot : {&slotFree, &slotPass1, &slotPass2})
        if (BattlePassRewardSlot* s = slot->Get())
            s->SetActiveEffect(on);
}

// Full redraw after the profile changed: the selection moves to the reached tier and the slots are
// filled again.
void BattlePassEventItem::Refresh()
{
    if (const UserData* u = Profile())
        SetSelect(!isBigReward && record.RandId == u->battlePassTier);
    UpdateReward();
}

// Hiding switches only goContent, so the column object itself stays active and keeps its place
// while its content is off.
void BattlePassEventItem::SetShowHide(bool show)
{
    Show(goContent, show);
    if (show)
        LoadRewards();
}

// Runs once per column, at its first showing; repeated showing and hiding while scrolling does not
// draw the pictures again. SetData loads its rewards itself and does not depend on this flag.
void BattlePassEventItem::LoadRewards()
{
    if (isLoadRewards)
        return;
    isLoadRewards = true;
    for (const engine::Ref<BattlePassRewardSlot>* slot : {&slotFree, &slotPass1, &slotPass2})
        if (BattlePassRewardSlot* s = slot->Get())
            s->LoadReward();
}

void BattlePassEventItem::OnSkinClick(int32_t gunId, int32_t skinIndex)
{
    if (BattlePassEvent* screen = BattlePassEvent::Find())
        screen->ShowSkinInfo(gunId, skinIndex);
}

void BattlePassEventItem::OnGloveClick(int32_t gloveId)
{
    if (BattlePassEvent* screen = BattlePassEvent::Find())
        screen->ShowGloveInfo(gloveId);
}

void BattlePassEventItem::OnClaimFreePass()
{
    KSystem* system = KSystem::instance();
    if (!system || isBigReward)
        return;
    UserData& u = system->userData;
    const int32_t t = record.RandId;
    // Any reached tier can still be claimed, not just the current one: at tier 5, tiers 1 to 5
    // qualify. The list check makes a second tap harmless, even if the button is still on screen.
    if (u.battlePassTier < t || Contains(u.claimFreePass, t))
        return;
    // The row is read again from the board: a column left from an older board grants nothing.
    const ConfigLazyEvent4BattlePassRecord* row = LazyEventController::GetForm4Tier(t);
    if (!row)
        return;
    // Recorded before the redraw, so UpdateReward already shows the claimed mark and hides the
    // button, and before the grant, so the tier counts as claimed while rewards are handed out.
    u.claimFreePass.push_back(t);
    UpdateReward();
    LazyEventController::GiveBattlePassReward(*row, static_cast<int32_t>(BattlePassRewardSlotEnum::Free));
    system->isGameResourceChanged = true;
    system->CallLazyEventTokensChange();
    TrackingManager::LogFirebase_ClaimFreePass(t);
    // Written after both the claim and its reward are in the profile, so a save made here holds
    // the two together.
    SaveGame(*system);
}

// Works like the free claim, with its own list and the paid flag as a further condition.
void BattlePassEventItem::OnClaimBattlePass()
{
    KSystem* system = KSystem::instance();
    if (!system || isBigReward)
        return;
    UserData& u = system->userData;
    const int32_t t = record.RandId;
    if (u.battlePassTier < t || Contains(u.claimBattlePass, t))
        return;
    // Checked after the tier and the list, so the notice appears only where owning the pass would
    // have allowed the claim.
    if (!u.isLazyEventPaidUser) {
        NoticeNoPass();
        return;
    }
    const ConfigLazyEvent4BattlePassRecord* row = LazyEventController::GetForm4Tier(t);
    if (!row)
        return;
    // One entry stands for both pass rewards of the tier, so both have to be granted in this same
    // call; there is no later chance to claim the second one.
    u.claimBattlePass.push_back(t);
    UpdateReward();
    LazyEventController::GiveBattlePassReward(*row, static_cast<int32_t>(BattlePassRewardSlotEnum::Pass1));
    LazyEventController::GiveBattlePassReward(*row, static_cast<int32_t>(BattlePassRewardSlotEnum::Pass2));
    system->isGameResourceChanged = true;
    system->CallLazyEventTokensChange();
    TrackingManager::LogFirebase_ClaimBattlePass(t);
    SaveGame(*system);
}
