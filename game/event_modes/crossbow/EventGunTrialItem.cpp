/*
 * Shows the rewards of an event's ranks as rows of slots, pays them out when claimed and scrolls
 * the list to what can be claimed. EventGunTrial builds one row per rank record and SetData gives
 * it its record and reward rows, which are then placed in slots. A click or an auto claim passes
 * through ClaimReward, which marks the rank, hands the reward rows to GiveRewardEvent and saves.
 * The rows and the screen share the week's MiniEventStoreData: its token count decides what is
 * reached and its rankclaimed list what is taken. A list is built once and reused until
 * RemoveElemReward drops it.
 */
#include "game/event_modes/crossbow/EventGunTrialItem.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigEventGunTrialItemRequired.h"
#include "game/data/ConfigEventGunTrialReward.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/events/EventGunTrial.h"
#include "game/events/EventRewardCells.h"
#include "game/events/MiniEventInfo.h"
#include "game/profile/BoostItems.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"
#include "game/profile/MiniEventStoreData.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Unlocks.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/ItemGloveDetail.h"
#include "game/shop/ItemSkinDetail.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PriceType.h"

// The strings bind names to members, so renaming one breaks whatever refers to the field by that
// name. The entries of rewards must stand in the order of the REWARD_ slot numbers, because
// GetRewardIndex's result is used directly as an index into it.
SP_REGISTER_COMPONENT(EventGunTrialItem, "EventGunTrialItem",
                      engine::Field("lbTokenRequest", &EventGunTrialItem::lbTokenRequest),
                      engine::Field("rewards", &EventGunTrialItem::rewards),
                      engine::Field("btnClaim", &EventGunTrialItem::btnClaim),
                      engine::Field("btnClaim_Dis", &EventGunTrialItem::btnClaim_Dis),
                      engine::Field("claimed", &EventGunTrialItem::claimed),
                      engine::Field("waitingGunSkinObj", &EventGunTrialItem::waitingGunSkinObj),
                      engine::Field("lbGunSkinError", &EventGunTrialItem::lbGunSkinError),
                      engine::Field("waitingGlovesObj", &EventGunTrialItem::waitingGlovesObj),
                      engine::Field("lbGlovesError", &EventGunTrialItem::lbGlovesError));

namespace {

// Does nothing for an unset or dead reference, so callers can switch optional parts of a template
// without testing them first.
void Active(engine::Ref<engine::GameObject>& ref, bool on)
{
    if (engine::GameObject* go = ref.Get())
        go->SetActive(on);
}

// Form 2 has its own table and any other form falls back to that of form 1. RankTable chooses the
// same way, so a rank's RandId is looked up among the rewards of its own form.
const ConfigEventGunTrialReward* RewardTable(int32_t form)
{
    ConfigManager& config = ConfigManager::instance();
    return form == 2 ? config.configEventGunTrialRewardForm2() : config.configEventGunTrialRewardForm1();
}

const ConfigEventGunTrialItemRequired* RankTable(int32_t form)
{
    ConfigManager& config = ConfigManager::instance();
    return form == 2 ? config.configEventGunTrialItemRequiredForm2() : config.configEventGunTrialItemRequiredForm1();
}

// The result can be null when the template has no such child, so callers test it before use.
engine::Transform* Child(engine::GameObject& slot, const char* name)
{
    return slot.transform()->Find(name);
}

void BoostGrant(KSystem& system, BoostItems boost, const char* name, int32_t n)
{
    // The boost is credited first and then logged as an item bought for 0 in the event, so the
    // gift shows up in the item statistics without any spending.
    AddBoostItems(system, boost, n);
    TrackingManager::LogGA_BuyItem(TrackingManager::GAVirtualCurrency::OTHER, 0, name, n,
                                   TrackingManager::GAGameLocation::EVENT);
}

// Grants one row visibly; the gun skins and gloves of a manual claim are announced.
void GiveRewardEventElem(const ConfigEventGunTrialRewardsRecord& row, bool manual)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const int32_t n = row.Number;
    using G = TrackingManager::GAGameLocation;
    // Small ids are the reward kind itself and are paid out here. Ids not listed leave the switch
    // and are tried as packed gun skin or glove ids below.
    switch (static_cast<int32_t>(row.RewardId)) {
    case 0:
        AddGameMoney(*system, n, -1);
        TrackingManager::LogGA_SourceCash(n, G::GUNTRIAL);
        return;
    case 1:
        AddPayMoney(*system, n);
        TrackingManager::LogGA_SourceGold(n, G::GUNTRIAL);
        return;
    case 2:
        return BoostGrant(*system, BoostItems::IncreaseDamage50, "IncreaseDamage50", n);
    case 3:
        return BoostGrant(*system, BoostItems::IncreaseFireSpeed30, "IncreaseFireSpeed30", n);
    case 4:
        return BoostGrant(*system, BoostItems::DoubleFatalRate, "DoubleFatalRate", n);
    case 5:
        UpdateGrenades(*system, n);
        TrackingManager::LogGA_BuyItem(TrackingManager::GAVirtualCurrency::OTHER, 0, "Grenades", n, G::EVENT);
        return;
    case 6:
        UpdateAidKit(*system, n);
        TrackingManager::LogGA_BuyItem(TrackingManager::GAVirtualCurrency::OTHER, 0, "AidKit", n, G::EVENT);
        return;
    case 10:
        return BoostGrant(*system, BoostItems::NeverReload, "NeverReload", n);
    case 11:
        return BoostGrant(*system, BoostItems::NoLimitBullet, "NoLimitBullet", n);
    case 12:
        return BoostGrant(*system, BoostItems::DoubleGold, "DoubleGold", n);
    case 13:
        return BoostGrant(*system, BoostItems::NeverRepair, "NeverRepair", n);
    case 400:
        // The row carries just the number of pieces; the gun they belong to is the fixed crossbow
        // id.
        AddSkinPart(*system, EventGunTrial::GUNID_CROSSBOW_HARDCODE, 0, n);
        return;
    default:
        break;
    }
    int kind = 0, item = 0, value = 0;
    // An id below 10000 that the switch did not handle, or one that cannot be unpacked, grants
    // nothing.
    if (row.RewardId < 10000 || !KUtil::ConvertNumberToRewardDetail(row.RewardId, kind, item, value))
        return;
    ConfigManager& config = ConfigManager::instance();
    if (kind == 300) {
        const ConfigHandSkin* gloves = config.configHandSkin();
        const HandSkinRecord* glove = gloves ? gloves->GetIDSkinRecords(item) : nullptr;
        if (!glove)
            return;
        UnlockGlove(*system, glove->picName);
        // An auto claim can pay several ranks in one go, so the message box is kept for claims
        // made by hand.
        if (manual)
            KMessageBox::instance()->Show(
                KMessageType::GetReward, "CONGRATULATION!",
                KUtil::FormatComposite(KUtil::GetString(5323), {KUtil::GetString(glove->nameID)}),
                [] { KMessageBox::HideExisting(); }, [] { KMessageBox::HideExisting(); }, [] {}, {}, -1,
                PriceType::Unknown, -1, false, {}, {}, {}, {}, "OK", glove->picName, "glove", 1.0f, 1.0f, nullptr);
    } else if (kind == 200) {
        const ConfigWeapon* guns = config.configItem();
        const std::string* picName = guns ? guns->GetPicNameFromID(item) : nullptr;
        if (!picName)
            return;
        // For guns the unpacked value is the skin index: the unlock, the name in the message and
        // the picture name below all use it.
        UnlockGunByEvent(*system, *picName, value);
        if (manual) {
            // The button's callback runs after this function has returned, so it carries its own
            // copy of the gun id.
            const int32_t gunId = item;
            KMessageBox::instance()->Show(
                KMessageType::GetReward, "CONGRATULATION!",
                KUtil::FormatComposite(KUtil::GetString(5323),
                                       {KUtil::GetString(GunSkinManager::GetNameID(item, value))}),
                [gunId] {
                    // The shop is looked up at the moment of the click; if there is none, the
                    // message box still closes.
                    if (ControlShop* shop = ControlShop::Find())
                        shop->ShowShop(gunId);
                    KMessageBox::HideExisting();
                },
                [] { KMessageBox::HideExisting(); }, [] {}, {}, -1, PriceType::Unknown, -1, false, {}, {}, {}, {},
                "WEAPON SHOP", *picName + "_" + std::to_string(value), {}, 1.0f, 1.0f, nullptr);
        }
    }
}

MiniEventStoreData* Week()
{
    return EventGunTrial::curuserData();
}

} // namespace

// Gives the text used for a reward in the milestone report, so changing a string here changes the
// reported data. A kind not listed is written as its number, for example 7 as "7".
std::string CustomRewardName(int32_t kind)
{
    switch (kind) {
    case 0:
        return "CASH";
    case 1:
        return "GOLD";
    case 2:
        return "BOOST_50DAMAGE";
    case 3:
        return "BOOST_30FIRERATE";
    case 4:
        return "BOOST_X2CRITICAL";
    case 5:
        return "ITEM_GRENADE";
    case 6:
        return "ITEM_AIDKIT";
    case 10:
        return "NORELOAD";
    case 11:
        return "INFINITYBULLET";
    case 12:
        return "DOUBLECASH";
    case 13:
        return "UNBREAKABLE";
    case 200:
        return "GUN_SKIN";
    case 300:
        return "GLOVES";
    case 400:
        return "PIECE_SKIN_CROSSBOW";
    default:
        return std::to_string(kind);
    }
}

// ---- the row --------------------------------------------------------------------------------

EventGunTrialItem::EventGunTrialItem()
{
    // The click handler is reached through this string, so it has to stay equal to the message
    // name that the button sends.
    RegisterMessage<EventGunTrialItem>("OnClaimClick", &EventGunTrialItem::OnClaimClick);
}

// Binds the row to one rank and can be called again to rebind it. The record is kept by pointer,
// not copied, so it must outlive the row; InitRankReward passes an element of the config table.
// For forms other than 1 this also makes a new draw through UpdateReward.
void EventGunTrialItem::SetData(int32_t rowNumber, const ConfigEventGunTrialItemRequiredRecord& rank, int32_t form)
{
    form_ = form;
    curRewardID = -1;
    RankRecord = &rank;
    const ConfigEventGunTrialReward* table = RewardTable(form);
    // Without a table the list is empty, and UpdateReward then logs an error and shows no slot.
    RankReward = table ? table->GetRecordByRank(rank.RandId) : std::vector<const ConfigEventGunTrialRewardsRecord*>{};
    if (engine::UILabel* label = lbTokenRequest.Get())
        label->text(std::to_string(rank.ItemRequired));
    curRewardIndex = rowNumber;
    // Must come before UpdateBtnClaim, which sets the flag for a rank already claimed but does not
    // clear it.
    isClaimed = false;
    UpdateBtnClaim();
    UpdateReward(form);
    LayOutSlots();
}

void EventGunTrialItem::LayOutSlots()
{
    // A rank's rewards stand side by side in the row, each with its amount under it.
    for (const engine::Ref<engine::GameObject>& ref : rewards)
        if (engine::GameObject* slot = ref.Get()) {
            // One slot is enough to find the shared parent, so the loop ends at the first live
            // slot, whether or not its parent has a grid.
            if (engine::Transform* parent = slot->transform()->parent())
                if (engine::UIGrid* grid = parent->gameObject()->GetComponent<engine::UIGrid>())
                    grid->Reposition();
            return;
        }
}

// Puts the row in one of three states: claimed, ready to claim, or not reached yet. The claimed
// test comes first, because a claimed rank normally still has enough tokens and would otherwise
// show its claim button again.
void EventGunTrialItem::UpdateBtnClaim()
{
    if (!RankRecord)
        return;
    if (EventGunTrial::IsClaimRewardRank(RankRecord->RandId)) {
        Active(btnClaim, false);
        Active(btnClaim_Dis, false);
        Active(claimed, true);
        isClaimed = true;
        return;
    }
    Active(claimed, false);
    const bool reached = IsRewardAvailable();
    Active(btnClaim_Dis, !reached);
    Active(btnClaim, reached);
}

// Walks the rows and takes each percent off r until one covers the rest. With percents 30 and 70
// and r = 45, the first row fails (30 < 45), r becomes 15, and 70 covers it, so the result is 1.
// If no row covers r, the result is 0.
int32_t EventGunTrialItem::DrawIndex(const std::vector<const ConfigEventGunTrialRewardsRecord*>& rows, int32_t r)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->percent >= r)
            return static_cast<int32_t>(i);
        r -= rows[i]->percent;
    }
    return 0;
}

// Hides the slots and forgets the earlier placement before placing again. Form 1 shows the whole
// reward list of the rank, while another form shows a single drawn row.
void EventGunTrialItem::UpdateReward(int32_t form)
{
    for (engine::Ref<engine::GameObject>& slot : rewards)
        Active(slot, false);
    shownSlots.clear();
    int32_t sum = 0;
    for (const ConfigEventGunTrialRewardsRecord* row : RankReward)
        sum += row->percent;
    // The draw needs percents that add up to 100. The check also guarantees that RankReward is not
    // empty when it is indexed below, since an empty list sums to 0. Form 1 tables must meet it
    // too, although they are not drawn from.
    if (sum != 100) {
        engine::Log::Error("EventGunTrialItem::UpdateReward ERROR PERCENT ITEM REWARD::{}",
                           RankRecord ? RankRecord->RandId : 0);
        return;
    }
    if (form == 1) {
        for (const ConfigEventGunTrialRewardsRecord* row : RankReward)
            PlaceRow(*row);
        return;
    }
    // The drawn index is kept because ClaimReward hands it to GiveRewardEvent, so that the player
    // receives the row that was shown. Drawing again between showing and claiming would break that
    // match.
    elemRankRand = DrawIndex(RankReward, engine::Random::Range(0, 100));
    PlaceRow(*RankReward[static_cast<size_t>(elemRankRand)]);
}

// Maps a reward kind to its place in rewards and, as a side effect, stores it in curRewardID,
// which PlaceRow reads right after. A kind not listed gets the cash slot.
int32_t EventGunTrialItem::GetRewardIndex(int32_t kind)
{
    int32_t slot = REWARD_CASH;
    switch (kind) {
    case 0:
        slot = REWARD_CASH;
        break;
    case 1:
        slot = REWARD_GOLD;
        break;
    case 2:
        slot = REWARD_DAMAGE;
        break;
    case 3:
        slot = REWARD_FIRERATE;
        break;
    case 4:
        slot = REWARD_CRITICAL;
        break;
    case 5:
        slot = REWARD_GRENADE;
        break;
    case 6:
        slot = REWARD_AID;
        break;
    case 10:
        slot = REWARD_NORELOAD;
        break;
    case 11:
        slot = REWARD_INFINITYBULLET;
        break;
    case 12:
        slot = REWARD_DOUBLECASH;
        break;
    case 13:
        slot = REWARD_UNBREAKABLE;
        break;
    case 200:
        slot = REWARD_GUN_SKIN;
        break;
    case 300:
        slot = REWARD_GLOVES;
        break;
    case 400:
        slot = REWARD_PIECE_SKIN;
        break;
    default:
        break;
    }
    curRewardID = slot;
    return slot;
}

// Boosts 10 to 13 give an empty text, which clears the amount label of their slot instead of
// leaving the template's text there.
std::string EventGunTrialItem::GetRewardNumber(int32_t kind, int32_t number)
{
    switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 400:
        return std::to_string(number);
    default:
        return {};
    }
}

// Switches on the slot for one reward row and fills it. Ids up to 9999 are the kind itself; larger
// ones are unpacked into kind, item and value. Two rows of the same kind share one slot, so the
// amount of the later one is what remains visible.
void EventGunTrialItem::PlaceRow(const ConfigEventGunTrialRewardsRecord& row)
{
    // The slot number is checked against the size of rewards, so a template with fewer slots
    // leaves a reward unshown instead of reading past the end.
    auto slotObject = [this](int32_t slot) -> engine::GameObject* {
        return slot >= 0 && static_cast<size_t>(slot) < rewards.size() ? rewards[static_cast<size_t>(slot)].Get()
                                                                       : nullptr;
    };
    if (row.RewardId <= 9999) {
        engine::GameObject* slot = slotObject(GetRewardIndex(row.RewardId));
        if (!slot)
            return;
        slot->SetActive(true);
        // Recorded after the slot was found and switched on, so shownSlots holds just the slots
        // that UpdateRewardData has to bring back.
        shownSlots.push_back(curRewardID);
        if (engine::Transform* number = Child(*slot, "Number"))
            if (auto* label = number->gameObject()->GetComponent<engine::UILabel>())
                label->text(GetRewardNumber(row.RewardId, row.Number));
        return;
    }
    int kind = 0, item = 0, value = 0;
    // Gun skins (200) and gloves (300) are the packed kinds with a slot of their own; any other
    // unpacked kind is left out of the row.
    if (!KUtil::ConvertNumberToRewardDetail(row.RewardId, kind, item, value) || (kind != 200 && kind != 300))
        return;
    engine::GameObject* slot = slotObject(GetRewardIndex(kind));
    if (!slot)
        return;
    slot->SetActive(true);
    shownSlots.push_back(curRewardID);
    // A skin or a glove shows no amount, so its number label is hidden.
    if (engine::Transform* number = Child(*slot, "Number"))
        number->gameObject()->SetActive(false);
    if (kind == 300)
        UpdateRewardGlove(*slot, item);
    else
        UpdateRewardSkin(*slot, item, value);
}

// Shows a gun skin's picture, first from the atlas and otherwise after a download. The sprite name
// joins the gun's picture name and the skin index, so index 2 of a gun "abc" gives "abc_2".
void EventGunTrialItem::UpdateRewardSkin(engine::GameObject& slot, int32_t gunId, int32_t skinIndex)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const std::string* picName = guns ? guns->GetPicNameFromID(gunId) : nullptr;
    engine::Transform* iconAt = Child(slot, "Icon");
    engine::UISprite* icon = iconAt ? iconAt->gameObject()->GetComponent<engine::UISprite>() : nullptr;
    if (!picName || !icon)
        return;
    const std::string name = *picName + "_" + std::to_string(skinIndex);
    icon->spriteName(name);
    if (KUtil::CheckAtlatHaveSprite(*icon, false)) {
        Active(waitingGunSkinObj, false);
        Active(lbGunSkinError, false);
        icon->MakePixelPerfect();
    } else if (KSystem* system = KSystem::instance()) {
        Active(waitingGunSkinObj, true);
        // The download can finish after RemoveElemReward has destroyed the row. The callbacks
        // therefore hold references and ask again for the live objects instead of keeping raw
        // pointers.
        engine::Ref<engine::UISprite> held(icon);
        engine::Ref<EventGunTrialItem> self(this);
        RequestDownloadSkinFromCDN(
            *system, name,
            [held, self] {
                engine::UISprite* s = held.Get();
                EventGunTrialItem* row = self.Get();
                // A finished download does not prove that the sprite can be shown, so the atlas is
                // checked again before the waiting mark goes.
                if (s && row && KUtil::CheckAtlatHaveSprite(*s, false)) {
                    Active(row->waitingGunSkinObj, false);
                    Active(row->lbGunSkinError, false);
                    s->MakePixelPerfect();
                    // The scale is set after MakePixelPerfect here as well as in the path without
                    // a download; keep the two in this order so that the icon ends at a quarter of
                    // its size.
                    s->transform()->localScale(engine::Vector3{0.25f, 0.25f, 0.25f});
                }
            },
            [self](int) {
                if (EventGunTrialItem* row = self.Get()) {
                    Active(row->waitingGunSkinObj, false);
                    Active(row->lbGunSkinError, true);
                }
            });
    }
    icon->transform()->localScale(engine::Vector3{0.25f, 0.25f, 0.25f});
    if (engine::Transform* info = Child(slot, "SkinInfo"))
        if (auto* skin = info->gameObject()->GetComponent<EventSkinInfo>()) {
            // The slot's info component gets the ids of this skin, so that it refers to the reward
            // now shown and not to the template's values.
            skin->GunID = gunId;
            skin->SkinIndex = skinIndex;
        }
    // iconAt cannot be null here, since icon was found through it. The button holds a sprite name
    // of its own, so it is given the same picture as the icon.
    if (auto* button = iconAt->gameObject()->GetComponent<engine::UIButton>())
        button->normalSprite(name);
}

// Works like UpdateRewardSkin, but with the glove's own atlas check, a scale of 0.35 and the plain
// picture name without an index.
void EventGunTrialItem::UpdateRewardGlove(engine::GameObject& slot, int32_t gloveId)
{
    const ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
    const HandSkinRecord* glove = gloves ? gloves->GetIDSkinRecords(gloveId) : nullptr;
    engine::Transform* iconAt = Child(slot, "Icon");
    engine::UISprite* icon = iconAt ? iconAt->gameObject()->GetComponent<engine::UISprite>() : nullptr;
    if (!glove || !icon)
        return;
    icon->spriteName(glove->picName);
    if (KUtil::CheckAtlasGloveHaveSprite(*icon)) {
        Active(waitingGlovesObj, false);
        Active(lbGlovesError, false);
        icon->MakePixelPerfect();
    } else {
        Active(waitingGlovesObj, true);
        KSystem* system = KSystem::instance();
        // The bundle's file name is the picture name passed through AntiSpace plus the extension.
        // A cached bundle lets the request go ahead without a network.
        const bool cached = DownloadManager::Instance().IsBundleCached(KUtil::AntiSpace(glove->picName) + ".kxobj");
        if (system && (system->isNetworkAvailable() || cached)) {
            engine::Ref<engine::UISprite> held(icon);
            // As with the skins, the row may be gone when the download ends, so the callbacks look
            // it up again through the reference.
            engine::Ref<EventGunTrialItem> self(this);
            RequestDownloadSkinFromCDN(
                *system, glove->picName,
                [held, self] {
                    engine::UISprite* s = held.Get();
                    EventGunTrialItem* row = self.Get();
                    if (s && row && KUtil::CheckAtlasGloveHaveSprite(*s)) {
                        Active(row->waitingGlovesObj, false);
                        Active(row->lbGlovesError, false);
                        s->MakePixelPerfect();
                        s->transform()->localScale(engine::Vector3{0.35f, 0.35f, 0.35f});
                    }
                },
                [self](int) {
                    if (EventGunTrialItem* row = self.Get()) {
                        Active(row->waitingGlovesObj, false);
                        Active(row->lbGlovesError, true);
                    }
                });
        }
    }
    icon->transform()->localScale(engine::Vector3{0.35f, 0.35f, 0.35f});
    if (engine::Transform* info = Child(slot, "GlovesInfo"))
        if (auto* hand = info->gameObject()->GetComponent<EventGloveInfo>())
            hand->handId = gloveId;
    if (auto* button = iconAt->gameObject()->GetComponent<engine::UIButton>())
        button->normalSprite(glove->picName);
}

// Restores the row after the screen's opening has switched on everything under it. It works from
// shownSlots and makes no new draw, so a form 2 row keeps its reward.
void EventGunTrialItem::UpdateRewardData()
{
    UpdateBtnClaim();
    // Every slot the rank's rewards were placed in, not only the last one placed.
    const auto shown = [this](int32_t slot) {
        return std::find(shownSlots.begin(), shownSlots.end(), slot) != shownSlots.end();
    };
    for (size_t i = 0; i < rewards.size(); ++i)
        Active(rewards[i], shown(static_cast<int32_t>(i)));
    // The download marks go, the skin's and the glove's alike: also on a row that shows neither,
    // where the screen's opening (which puts everything under it up) switched them on.
    Active(waitingGunSkinObj, false);
    Active(lbGunSkinError, false);
    Active(waitingGlovesObj, false);
    Active(lbGlovesError, false);
    // Comes last because the grid has to place the slots as they are now switched on or off.
    LayOutSlots();
}

// Tells whether the token count reaches the rank, and equality is enough: 50 tokens open a rank
// that needs 50. It ignores earlier claims, so callers test isClaimed as well. Without a record or
// week data it is false.
bool EventGunTrialItem::IsRewardAvailable() const
{
    const MiniEventStoreData* data = Week();
    return RankRecord && data && data->token >= RankRecord->ItemRequired;
}

// Does not check tokens or earlier claims itself; OnAutoClaim and OnClaimClick do that before
// calling it. A call without those checks would pay the rank again.
void EventGunTrialItem::ClaimReward(bool manual)
{
    if (!RankRecord)
        return;
    // The rank is marked before the button is refreshed, because UpdateBtnClaim reads the claimed
    // list to choose what to show.
    EventGunTrial::SetClaimRewardRank(RankRecord->RandId);
    UpdateBtnClaim();
    EventGunTrial::GiveRewardEvent(manual, RankReward, RankRecord->RandId, elemRankRand);
    isClaimed = true;
    if (KSystem* system = KSystem::instance()) {
        system->isGameResourceChanged = true;
        // The save follows both the mark and the grant, so the stored profile holds the claim
        // together with its rewards.
        SaveGame(*system);
    }
}

// Claims without message boxes and tells the caller whether something was paid out.
bool EventGunTrialItem::OnAutoClaim()
{
    if (!IsRewardAvailable() || isClaimed)
        return false;
    ClaimReward(false);
    return true;
}

// A click on a rank not reached yet leads to the store for tokens, provided the screen exists. A
// claimed row ignores the click.
void EventGunTrialItem::OnClaimClick()
{
    if (isClaimed)
        return;
    if (IsRewardAvailable())
        ClaimReward(true);
    else if (EventGunTrial* screen = EventGunTrial::Existing())
        screen->GotoStoreForToken();
}

// ---- the lists on the screen ----------------------------------------------------------------

int32_t EventGunTrial::GetRewardForm(int32_t form)
{
    // Turns a form into the index of its reward list: 1 gives 0, 2 gives 1, and forms without a
    // list give -1, which callers must test before indexing.
    return form == 1 ? 0 : form == 2 ? 1 : -1;
}

bool EventGunTrial::IsClaimRewardRank(int32_t rankId)
{
    const MiniEventStoreData* data = curuserData();
    return data && std::find(data->rankclaimed.begin(), data->rankclaimed.end(), rankId) != data->rankclaimed.end();
}

// Appends without looking for duplicates, so the caller must make sure that the rank is not
// claimed yet. Without week data nothing is recorded.
void EventGunTrial::SetClaimRewardRank(int32_t rankId)
{
    if (MiniEventStoreData* data = curuserData())
        data->rankclaimed.push_back(rankId);
}

// Returns the rows still alive, so destroyed ones are skipped and the count can be lower than that
// of the stored list. An index other than 0 or 1 gives an empty result.
std::vector<EventGunTrialItem*> EventGunTrial::Rows(int32_t list) const
{
    std::vector<EventGunTrialItem*> rows;
    if (list < 0 || list > 1)
        return rows;
    for (const engine::Ref<EventGunTrialItem>& ref : lsEventGunTrialItem[list])
        if (EventGunTrialItem* row = ref.Get())
            rows.push_back(row);
    return rows;
}

// Prepares the screen for the current form. Form 3 just gets its score icon, form 4 hides the rank
// panels, and the remaining forms build their reward list the first time and refresh it
// afterwards. Without an event rule or week data nothing changes.
void EventGunTrial::InitRankReward()
{
    const MiniEventInfo* rule = curminieventinfo();
    if (!rule || !curuserData())
        return;
    const int32_t form = static_cast<int32_t>(rule->form);
    auto sprite = [](engine::Ref<engine::UISprite>& ref, const char* name) {
        if (engine::UISprite* s = ref.Get())
            s->spriteName(name);
    };
    if (form == 3) {
        sprite(iconScore, "monkeyToken_f3");
        return;
    }
    if (form == 4) {
        for (engine::Ref<engine::UIScrollView>& panel : rankPanel)
            if (engine::UIScrollView* view = panel.Get())
                view->gameObject()->SetActive(false);
        for (auto* ref : {&ticketPlayBtnSprite, &ticketBuyBtnSprite, &ticketGoToShopSprite})
            sprite(*ref, "monkeyTicket_f4");
        sprite(iconScore, "monkeyToken_f4");
    } else {
        // The same mapping as GetRewardForm: form 1 uses list 0 and form 2 list 1. The branch
        // relies on the form being one of these two.
        const int32_t k = form - 1;
        numberItemRank = 0;
        if (isInitReward[k]) {
            if (static_cast<size_t>(k) < rankPanel.size())
                if (engine::UIScrollView* view = rankPanel[static_cast<size_t>(k)].Get())
                    view->gameObject()->SetActive(true);
            // Refreshing instead of rebuilding keeps the rewards already drawn for form 2; calling
            // SetData again would draw new ones.
            UpdateRewardData(k);
        } else {
            const ConfigEventGunTrialItemRequired* ranks = RankTable(form);
            auto source = engine::Template::Load(objRewardItem);
            engine::UIGrid* grid =
                static_cast<size_t>(k) < rankGrid.size() ? rankGrid[static_cast<size_t>(k)].Get() : nullptr;
            if (ranks && source && grid) {
                const auto& rows = ranks->Records();
                // Goes from the last record to the first, so the last rank becomes the grid's
                // first child. The test runs before the decrement, which lets the unsigned index
                // stop at 0: three records give 2, 1, 0.
                for (size_t i = rows.size(); i-- > 0;) {
                    engine::GameObject* go = engine::Instantiate(source, grid->transform());
                    EventGunTrialItem* row = go ? go->GetComponent<EventGunTrialItem>() : nullptr;
                    if (!row)
                        continue;
                    go->SetActive(true);
                    go->transform()->localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
                    // Form 1 numbers rows by their place in the table, form 2 by the order of
                    // creation. With ten records, form 1 rows are created as 10 down to 1 and form
                    // 2 rows as 0 up to 9. GetMaxRewardIndexUnClaim compares these numbers.
                    const int32_t number = form == 1 ? static_cast<int32_t>(i) + 1 : numberItemRank;
                    row->SetData(number, rows[i], form);
                    lsEventGunTrialItem[k].emplace_back(row);
                    ++numberItemRank;
                }
            }
            if (static_cast<size_t>(k) < rankPanel.size())
                if (engine::UIScrollView* view = rankPanel[static_cast<size_t>(k)].Get()) {
                    view->gameObject()->SetActive(true);
                    engine::Vector3 at = view->transform()->localPosition();
                    // The list goes back to its start position. The clip offset of -7 belongs to y
                    // = 0, and UpdateScrollReward keeps the two in step from there.
                    view->transform()->localPosition(engine::Vector3{at.x, 0.0f, at.z});
                    if (auto* clip = view->gameObject()->GetComponent<engine::UIPanel>())
                        clip->clipOffset(engine::Vector2{0.0f, -7.0f});
                    // Dragging is turned on from six rows upwards; five or fewer leave it off.
                    view->enabled(numberItemRank > 5);
                }
            // Later calls take the refresh path until RemoveElemReward clears this flag.
            isInitReward[k] = true;
            if (grid)
                grid->Reposition();
        }
        const char* ticket = form == 1 ? "monkeyTicket_f1" : "monkeyTicket_f2";
        for (auto* ref : {&ticketPlayBtnSprite, &ticketLeftInfoF1_2Sprite, &ticketBuyBtnSprite, &ticketGoToShopSprite})
            sprite(*ref, ticket);
        sprite(iconScore, form == 1 ? "monkeyToken_f1" : "monkeyToken_f2");
    }
    UpdateProcessPiece();
    if (engine::UILabel* value = lbGetTicketValue.Get()) {
        value->text(std::to_string(rule->ticketperday));
        value->gameObject()->SetActive(false);
    }
}

// Takes down the list of form 1 or 2, so that the next InitRankReward builds it anew, with new
// draws for form 2. Other forms return at once and leave the panels as they are.
void EventGunTrial::RemoveElemReward(int32_t form, bool clearClaims)
{
    const int32_t k = GetRewardForm(form);
    if (k < 0)
        return;
    lsEventGunTrialItem[k].clear();
    if (static_cast<size_t>(k) < rankGrid.size())
        if (engine::UIGrid* grid = rankGrid[static_cast<size_t>(k)].Get()) {
            // The children are collected before any is destroyed, so the loop over child indices
            // does not depend on when Destroy takes them out of the grid.
            std::vector<engine::GameObject*> children;
            for (int i = 0; i < grid->transform()->childCount(); ++i)
                children.push_back(grid->transform()->GetChild(i)->gameObject());
            for (engine::GameObject* child : children)
                engine::Component::Destroy(child);
        }
    if (static_cast<size_t>(k) < rankPanel.size())
        if (engine::UIScrollView* view = rankPanel[static_cast<size_t>(k)].Get())
            view->enabled(false);
    // Clearing the claims opens the ranks of form 2 for claiming again, so it happens just on the
    // caller's request. Form 1 keeps its claims even when clearClaims is set.
    if (form == 2 && clearClaims)
        if (MiniEventStoreData* data = curuserData())
            data->rankclaimed.clear();
    isInitReward[k] = false;
    // Hides the panels of both lists, not just the one removed; InitRankReward switches the right
    // one back on.
    for (engine::Ref<engine::UIScrollView>& panel : rankPanel)
        if (engine::UIScrollView* view = panel.Get())
            view->gameObject()->SetActive(false);
}

void EventGunTrial::UpdateRewardData(int32_t list)
{
    for (EventGunTrialItem* row : Rows(list))
        row->UpdateRewardData();
}

// Claims what is open in list 1, the rows of form 2, and returns true if at least one rank was
// paid. Other forms are left to the player's click.
bool EventGunTrial::AutoClaimReward(int32_t form)
{
    if (form != 2)
        return false;
    bool any = false;
    // The call stands to the left of "|| any" on purpose: in the other order, the first successful
    // claim would short-circuit the rest and leave their rewards unclaimed.
    for (EventGunTrialItem* row : Rows(1))
        any = row->OnAutoClaim() || any;
    return any;
}

// Pays the rewards of one rank and sends one report for it. In form 2 just the drawn row counts;
// otherwise the whole list is paid.
void EventGunTrial::GiveRewardEvent(bool manual, const std::vector<const ConfigEventGunTrialRewardsRecord*>& rows,
                                    int32_t rankId, int32_t drawn)
{
    std::vector<const ConfigEventGunTrialRewardsRecord*> granted;
    if (CurrentForm() == 2) {
        // The empty test must come first, because clamp would otherwise get an upper bound of -1
        // below its lower bound of 0. With three rows, a drawn index of -1 becomes 0 and one of 7
        // becomes 2.
        if (!rows.empty())
            granted.push_back(
                rows[static_cast<size_t>(std::clamp<int32_t>(drawn, 0, static_cast<int32_t>(rows.size()) - 1))]);
    } else {
        granted = rows;
    }
    // Every row granted goes into the report, each kind and amount followed by ";".
    std::string names, amounts;
    // The two texts are built in step, so the nth name belongs to the nth amount: 500 cash and 10
    // gold give "CASH;GOLD;" and "500;10;".
    for (const ConfigEventGunTrialRewardsRecord* row : granted) {
        GiveRewardEventElem(*row, manual);
        names += CustomRewardName(row->RewardId) + ";";
        amounts += std::to_string(row->Number) + ";";
        if (EventGunTrial* screen = Existing())
            screen->UpdateProcessPiece();
    }
    TrackingManager::LazyEvent_ClaimMileStones(rankId, names, amounts, EventStatics::currentMonkeyEventLogName,
                                               EventStatics::currentMonkeyEventCodeNumer, CurrentForm(), curEventWeek);
}

// Returns the highest row number that is reached but unclaimed. A result of 0 stands for no such
// row, and AutoScrollReward then does not scroll; the form 2 row numbered 0 has the same effect.
int32_t EventGunTrial::GetMaxRewardIndexUnClaim(int32_t list) const
{
    int32_t highest = 0;
    for (EventGunTrialItem* row : Rows(list))
        if (row->IsRewardAvailable() && !row->isClaimed)
            highest = std::max(highest, row->curRewardIndex);
    return highest;
}

// Turns a row number into the panel's y position, at 76 units a row. With 20 rows and highest 5, n
// is 15 and the target (15 - 3) * 76 = 912; with highest 1, n is 19 and one more row is taken off,
// giving 15 * 76 = 1140. Below n = 6 the list stays at 0.
float EventGunTrial::ScrollTarget(int32_t rows, int32_t highest)
{
    const int32_t n = rows - highest;
    if (n < 6)
        return 0.0f;
    return static_cast<float>((n - 3 - (highest < 2 ? 1 : 0)) * 76);
}

engine::Routine EventGunTrial::AutoScrollReward()
{
    co_await engine::WaitSeconds(1.0);
    // The form is read after the wait, so a change during that second is taken into account.
    const int32_t k = GetRewardForm(CurrentForm());
    if (k < 0)
        co_return;
    engine::UIScrollView* view =
        static_cast<size_t>(k) < rankPanel.size() ? rankPanel[static_cast<size_t>(k)].Get() : nullptr;
    const int32_t highest = GetMaxRewardIndexUnClaim(k);
    if (view && highest > 0)
        co_await UpdateScrollReward(k, ScrollTarget(static_cast<int32_t>(Rows(k).size()), highest));
    // The panel is fetched again because it may have been destroyed during the scroll. Dragging is
    // enabled after the movement has ended, or straight away when there was nothing to scroll to.
    if (static_cast<size_t>(k) < rankPanel.size())
        if (engine::UIScrollView* v = rankPanel[static_cast<size_t>(k)].Get())
            v->enabled(true);
}

// Raises the panel's y a little per frame until it reaches the target. It moves in one direction:
// a target at or below the present position ends it at once, and the last step can pass the target
// by less than one frame's movement.
engine::Routine EventGunTrial::UpdateScrollReward(int32_t list, float target)
{
    if (list < 0 || static_cast<size_t>(list) >= rankPanel.size())
        co_return;
    const engine::Ref<engine::UIScrollView> held = rankPanel[static_cast<size_t>(list)];
    while (engine::UIScrollView* view = held.Get()) {
        if (view->transform()->localPosition().y >= target)
            break;
        co_await engine::EndOfFrame();
        // The coroutine was suspended until the end of the frame and the panel may be gone by now,
        // so the pointer is renewed before it is used.
        if (!(view = held.Get()))
            break;
        engine::Vector3 at = view->transform()->localPosition();
        at.y += engine::Time::deltaTime() * SPEED_REWARD_SCROLL;
        view->transform()->localPosition(at);
        // The clip window moves against the panel by the same distance, so the visible area stays
        // in place while the rows slide through it: y = 100 gives an offset of -107.
        if (auto* clip = view->gameObject()->GetComponent<engine::UIPanel>())
            clip->clipOffset(engine::Vector2{0.0f, -7.0f - at.y});
    }
}

// Opens the detail panel for a gun skin. An unknown gun or a missing panel leaves the screen
// unchanged, while a missing skin table passes a null skin record on to SetData.
void EventGunTrial::OnSkinClick(int32_t gunId, int32_t skinIndex)
{
    ConfigManager& config = ConfigManager::instance();
    const ConfigWeapon* guns = config.configItem();
    const ItemConfig* gun = guns ? guns->GetConfigByID(gunId) : nullptr;
    engine::GameObject* panel = goSkinDetail.Get();
    if (!gun || !panel)
        return;
    const ConfigWeaponSkin* skins = config.configItemSkin();
    // The search includes inactive children, since the panel may still be hidden. The data is set
    // before the panel is switched on, so it does not open with the previous skin.
    if (auto* detail = panel->GetComponentInChildren<ItemSkinDetail>(true))
        detail->SetData(*gun, skins ? skins->GetSkinRecord(gun->picName, skinIndex) : nullptr, true);
    panel->SetActive(true);
}

// The counterpart of OnSkinClick for gloves, with the same order: find the glove, fill the panel,
// then show it.
void EventGunTrial::OnGloveClick(int32_t gloveId)
{
    const ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
    const HandSkinRecord* glove = gloves ? gloves->GetIDSkinRecords(gloveId) : nullptr;
    engine::GameObject* panel = goGlovesDetail.Get();
    if (!glove || !panel)
        return;
    if (auto* detail = panel->GetComponentInChildren<ItemGloveDetail>(true))
        detail->SetData(*glove);
    panel->SetActive(true);
}

// Closes both panels without asking which one is open; hiding one that is already hidden or unset
// does no harm.
void EventGunTrial::HideDetails()
{
    Active(goSkinDetail, false);
    Active(goGlovesDetail, false);
}
