/*
 * Turns reward ids into pictures, captions and taps in the event screens, and pays out rank
 * milestones. A single reward cell decodes its id, picks sprite and scale, and polls until a
 * picture still being downloaded is there; a rank row lays its rewards out side by side and
 * refreshes them from download callbacks instead. A claim goes from the token check through
 * recording the rank to the grant, the reports and the save. Cells hold no link to their screen:
 * they look it up through their parents at the moment of the tap, with a shared stand-by object
 * when there is none.
 */
#include "game/events/EventRewardCells.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/TrackingManager.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/events/EventGunTrial.h"
#include "game/events/LazyEventController.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Unlocks.h"
#include "game/shop/ItemGloveDetail.h"
#include "game/shop/ItemSkinDetail.h"

SP_REGISTER_COMPONENT(EventSkinInfo, "EventSkinInfo", engine::Field("GunID", &EventSkinInfo::GunID),
                      engine::Field("SkinIndex", &EventSkinInfo::SkinIndex));
SP_REGISTER_COMPONENT(EventGloveInfo, "EventGloveInfo", engine::Field("handId", &EventGloveInfo::handId));
SP_REGISTER_COMPONENT(EventTierRewardItem, "EventTierRewardItem",
                      engine::Field("goWaiting", &EventTierRewardItem::goWaiting),
                      engine::Field("goDownloadFailed", &EventTierRewardItem::goDownloadFailed),
                      engine::Field("rewardIcon", &EventTierRewardItem::rewardIcon),
                      engine::Field("rewardNum", &EventTierRewardItem::rewardNum),
                      engine::Field("displayName", &EventTierRewardItem::displayName));
SP_REGISTER_COMPONENT(EventRewardItem, "EventRewardItem", engine::Field("goWaiting", &EventRewardItem::goWaiting),
                      engine::Field("goDownloadFailed", &EventRewardItem::goDownloadFailed),
                      engine::Field("rewardIcon", &EventRewardItem::rewardIcon),
                      engine::Field("rewardNum", &EventRewardItem::rewardNum),
                      engine::Field("displayName", &EventRewardItem::displayName),
                      engine::Field("btnItem", &EventRewardItem::btnItem));
SP_REGISTER_COMPONENT(EventRankItem, "EventRankItem", engine::Field("lbRankName", &EventRankItem::lbRankName),
                      engine::Field("lbItemRequired", &EventRankItem::lbItemRequired),
                      engine::Field("rewards", &EventRankItem::rewards),
                      engine::Field("btnClaim", &EventRankItem::btnClaim),
                      engine::Field("claimed", &EventRankItem::claimed),
                      engine::Field("goGlovesWaiting", &EventRankItem::goGlovesWaiting),
                      engine::Field("lbGlovesDownloadWarning", &EventRankItem::lbGlovesDownloadWarning));

namespace {

// An empty reference is skipped, so a template may leave a mark out without a check at each call.
void Show(const engine::Ref<engine::GameObject>& object, bool show)
{
    if (engine::GameObject* go = object.Get())
        go->SetActive(show);
}

void SetText(engine::UILabel* label, const std::string& text)
{
    if (label)
        label->text(text);
}

// Sets the scale outright instead of multiplying it, so refreshing a cell repeatedly doesn't
// shrink its icon further.
void Scale(engine::Component* widget, float scale)
{
    if (widget)
        widget->transform()->localScale(engine::Vector3(scale, scale, scale));
}

// The name is also the stem of the gun's skin sprites, as in name_3 for skin 3. Null while the
// weapon table is missing, so callers test it before use.
const std::string* GunPicture(int32_t gunId)
{
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    return weapons ? weapons->GetPicNameFromID(gunId) : nullptr;
}

// The cells' skin scales are of a gun's full-size picture, kSkinPictureWidth pixels wide; the
// gun atlas and the skin bundles hold the pictures smaller (a quarter and a half of that), so a
// skin's picture is brought to the full width, its shape kept, before the cell scales it.
constexpr int32_t kSkinPictureWidth = 512;

// Expects the widget to be at its sprite's pixel size already. A picture of 128 by 64 becomes 512
// by 256: the height is 64 * 512 / 128, in whole numbers and never below 1. A second call changes
// nothing, since the width is then 512 already.
void SizeAsFullGunPicture(engine::UISprite& icon)
{
    const int32_t width = icon.width();
    if (width < 1)
        return;
    icon.height(std::max(1, icon.height() * kSkinPictureWidth / width));
    icon.width(kSkinPictureWidth);
}

// The rank rows' slots are narrow and one row high: a skin's, a glove's or a gun's picture, whatever
// size its atlas or bundle holds it at, is sized to its pixels and then brought, its shape kept, to
// the largest size that still fits the slot's box once the row's scale is applied.
constexpr float kRankRowPictureHeight = 80.0f;
constexpr float kRankGunPieceHeight = 44.0f; // the amount shows under it

// The size is worked out before scaling, so the scale is divided out of the box. A 200 by 100
// picture at scale 0.4 in a box of 100 by 80 gives ratios 100/80 = 1.25 and 80/40 = 2; the smaller
// wins, the widget becomes 250 by 125 and shows as 100 by 50. Small pictures are enlarged the same
// way. The caller still has to apply the scale itself.
void FitRankPicture(engine::UISprite& icon, float boxWidth, float boxHeight, float scale)
{
    // Starts again from the sprite's own pixels, so a repeated call doesn't build on the result of
    // an earlier fit.
    icon.MakePixelPerfect();
    const int32_t width = icon.width(), height = icon.height();
    // An empty picture or a scale of zero would make the divisions below meaningless; the widget
    // then keeps its pixel size.
    if (width < 1 || height < 1 || scale <= 0.0f)
        return;
    const float fit = std::min(boxWidth / (static_cast<float>(width) * scale),
                               boxHeight / (static_cast<float>(height) * scale));
    icon.width(std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(width) * fit))));
    icon.height(std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(height) * fit))));
}

const HandSkinRecord* Glove(int32_t gloveId)
{
    ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
    return gloves ? gloves->GetIDSkinRecords(gloveId) : nullptr;
}

} // namespace

// ---- one reward -----------------------------------------------------------------------------

EventReward::EventReward(int32_t rewardId, int32_t amount) : id(rewardId), number(amount)
{
    if (rewardId < 1000) {
        type = rewardId;
        return;
    }
    // Decoded into locals, so a failed decode changes none of the fields; the id and amount stay
    // as passed in.
    int32_t kind = 0, item = 0, skin = 0;
    if (LazyEventController::GetRewardDetail(rewardId, kind, item, skin)) {
        type = kind;
        itemId = item;
        itemValue = skin;
    }
}

// The type is tested first because itemId is a gun only for the two skin kinds; for a glove reward
// the same number would look up an unrelated gun. A missing table or skin row counts as not
// golden.
bool EventReward::IsGodenSkin() const
{
    if (type != static_cast<int32_t>(LazyEventRewardEnum::FARM_SKIN) &&
        type != static_cast<int32_t>(LazyEventRewardEnum::PAY_SKIN))
        return false;
    const std::string* picture = GunPicture(itemId);
    ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    const WeaponSkinRecord* row = picture && skins ? skins->GetSkinRecord(*picture, itemValue) : nullptr;
    return row && row->inChallengeMode == 1;
}

// Clears what an earlier reward left in the cell before showing the new one. The order matters:
// UpdateReward may switch the polling and the button on again, and clearing them after it would
// undo that.
void EventTierRewardItem::SetReward(int32_t id, int32_t amount)
{
    needUpdateSprite = false;
    HideButton();
    rewardid = id;
    num = amount;
    UpdateReward();
}

// Ids up to 9999 are plain kinds with a fixed icon; larger ones are decoded into a kind with a
// gun, skin or glove. A plain id without a case, such as 7, shows its amount and leaves the icon
// as it was.
void EventTierRewardItem::UpdateReward()
{
    Show(goWaiting, false);
    Show(goDownloadFailed, false);
    engine::UISprite* icon = rewardIcon.Get();
    engine::UILabel* label = rewardNum.Get();
    if (rewardid <= 9999) {
        // The amount is the default caption, and cases below replace it where needed. That is the
        // difference between 10 to 13 and 16 to 19: the pictures are the same, but the first group
        // shows a name and the second keeps the amount.
        SetText(label, std::to_string(num));
        const auto iconOf = [&](const char* sprite, float scale) {
            if (icon) {
                // Money and boosts are drawn in the tables' atlas, the aid kit and grenade in the
                // main one: the icon takes the atlas that holds its picture.
                icon->spriteName(sprite);
                KUtil::CheckAtlatHaveSprite(*icon, true);
                // Comes after the atlas is settled, because the pixel size is that of the sprite
                // found there.
                icon->MakePixelPerfect();
            }
            Scale(icon, scale);
        };
        switch (rewardid) {
        case 0:
            iconOf("Icon_Money2", 0.5f);
            SetText(label, KUtil::FormatNumberWithUnit(num));
            break;
        case 1:
            iconOf("Icon_Gold2", 0.5f);
            break;
        case 2:
            iconOf("50Dam", 0.65f);
            break;
        case 3:
            iconOf("30Firerate", 0.65f);
            break;
        case 4:
            iconOf("DoubleFatal", 0.65f);
            break;
        case 5:
            iconOf("ItemGra", 0.65f);
            break;
        case 6:
            iconOf("ItemAID", 0.65f);
            break;
        case 10:
            iconOf("NoReload", 0.65f);
            SetText(label, "No Reload");
            break;
        case 11:
            iconOf("InfiBullet", 0.65f);
            SetText(label, "Infinite Bullets");
            break;
        case 12:
            iconOf("DoubleCash", 0.65f);
            SetText(label, "Double Cash");
            break;
        case 13:
            iconOf("NeverRepair", 0.65f);
            SetText(label, "Unbreakable");
            break;
        case 14:
        case 15:
            iconOf(rewardid == 14 ? "halloween_silver_trunk" : "halloween_gold_trunk", 0.325f);
            // The two boxes are the only plain rewards here that get a button; OnItemClick has the
            // matching case for ids 14 and 15.
            ShowButton(rewardid == 14 ? "halloween_silver_trunk" : "halloween_gold_trunk");
            break;
        case 16:
            iconOf("NoReload", 0.65f);
            break;
        case 17:
            iconOf("InfiBullet", 0.65f);
            break;
        case 18:
            iconOf("DoubleCash", 0.65f);
            break;
        case 19:
            iconOf("NeverRepair", 0.65f);
            break;
        default:
            break;
        }
        return;
    }
    int32_t kind = 0, item = 0, skin = 0;
    if (!LazyEventController::GetRewardDetail(rewardid, kind, item, skin))
        return;
    if (kind == 100 || kind == 200) {
        // Emptied first because UpdateRewardSkin writes a caption only when displayName is set;
        // otherwise an amount from an earlier reward would remain beside the skin.
        SetText(label, "");
        UpdateRewardSkin(item, skin, true);
    } else if (kind == 300) {
        SetText(label, "");
        UpdateRewardGlove(item, true);
    } else if (kind == 400) {
        UpdateRewardGunPiece(item, num);
    }
}

// With download set, a missing picture raises the waiting mark, starts the request and switches
// the polling on. PhysicsUpdate passes false, which only looks again, so the request isn't
// repeated on each poll. The scale, button and caption are set whether or not the picture is
// there.
void EventTierRewardItem::UpdateRewardSkin(int32_t gunId, int32_t skinIndex, bool download)
{
    const std::string* picture = GunPicture(gunId);
    engine::UISprite* icon = rewardIcon.Get();
    if (!picture || !icon)
        return;
    const std::string sprite = *picture + "_" + std::to_string(skinIndex);
    icon->spriteName(sprite);
    if (KUtil::CheckAtlatHaveSprite(*icon, false)) {
        icon->MakePixelPerfect();
        // Needs the pixel size from the line above, and has to precede the cell's scale, which is
        // meant for a picture of full width.
        SizeAsFullGunPicture(*icon);
        Show(goWaiting, false);
        needUpdateSprite = false;
    } else if (download) {
        Show(goWaiting, true);
        needUpdateSprite = true;
        if (KSystem* system = KSystem::instance())
            RequestDownloadSkinFromCDN(*system, sprite, nullptr, nullptr, false);
    }
    Scale(icon, SkinScale());
    ShowButton(sprite);
    if (displayName)
        if (ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin())
            SetText(rewardNum.Get(), KUtil::GetString(skins->GetSkinNameResourceId(*picture, skinIndex)));
}

// Works like the skin version, except that request and polling start only when the network is up
// or the glove's bundle is already cached: without either, no picture would arrive to look for.
// Gloves have their own atlas check and keep their pixel size.
void EventTierRewardItem::UpdateRewardGlove(int32_t gloveId, bool download)
{
    const HandSkinRecord* glove = Glove(gloveId);
    engine::UISprite* icon = rewardIcon.Get();
    if (!glove || !icon)
        return;
    icon->spriteName(glove->picName);
    if (KUtil::CheckAtlasGloveHaveSprite(*icon)) {
        icon->MakePixelPerfect();
        Show(goWaiting, false);
        needUpdateSprite = false;
    } else if (download) {
        Show(goWaiting, true);
        KSystem* system = KSystem::instance();
        const std::string bundle = KUtil::AntiSpace(glove->picName) + ".kxobj";
        if (system && (system->isNetworkAvailable() || DownloadManager::Instance().IsBundleCached(bundle))) {
            needUpdateSprite = true;
            RequestDownloadSkinFromCDN(*system, glove->picName, nullptr, nullptr, false);
        }
    }
    Scale(icon, GloveScale());
    ShowButton(glove->picName);
    if (displayName)
        SetText(rewardNum.Get(), KUtil::GetString(glove->nameID));
}

// Uses the gun's plain picture and asks for no download, so the waiting mark and the polling stay
// off. The caption is the number of pieces, even in a cell that shows names for skins and gloves.
void EventTierRewardItem::UpdateRewardGunPiece(int32_t gunId, int32_t amount)
{
    const std::string* picture = GunPicture(gunId);
    engine::UISprite* icon = rewardIcon.Get();
    if (picture && icon) {
        icon->spriteName(*picture);
        KUtil::CheckAtlatHaveSprite(*icon, false);
    }
    Scale(icon, 0.3f);
    SetText(rewardNum.Get(), std::to_string(amount));
}

// Looks for an awaited picture at most every half second: after a check at 12.0 the next comes at
// 12.5 or later. The polling ends when UpdateRewardSkin or UpdateRewardGlove finds the sprite and
// clears needUpdateSprite.
void EventTierRewardItem::PhysicsUpdate()
{
    if (!needUpdateSprite || engine::Time::time() < timechecksprite)
        return;
    timechecksprite = engine::Time::time() + 0.5f;
    int32_t kind = 0, item = 0, skin = 0;
    if (!LazyEventController::GetRewardDetail(rewardid, kind, item, skin))
        return;
    if (kind == 100 || kind == 200) {
        SetText(rewardNum.Get(), "");
        UpdateRewardSkin(item, skin, false);
    } else if (kind == 300) {
        SetText(rewardNum.Get(), "");
        UpdateRewardGlove(item, false);
    }
}

// The button gets the same sprite as the icon, so both name one picture.
void EventRewardItem::ShowButton(const std::string& sprite)
{
    if (engine::UIButton* button = btnItem.Get()) {
        button->isEnabled(true);
        button->normalSprite(sprite);
    }
}

// The button is disabled, not deactivated, so its object stays active.
void EventRewardItem::HideButton()
{
    if (engine::UIButton* button = btnItem.Get())
        button->isEnabled(false);
}

void EventRewardItem::OnItemClick()
{
    // The boxes' and the skins' details belong to the screen the cell sits in; it shows them.
    EventRewardScreen& screen = EventRewardScreen::Of(*this);
    // Has to stand before the test for ids below 1000, which would otherwise turn the boxes away.
    // Id 14 is passed on as box 0 and 15 as box 1.
    if (rewardid == 14 || rewardid == 15) {
        screen.ShowBoxInfo(rewardid == 14 ? 0 : 1);
        return;
    }
    int32_t kind = 0, item = 0, skin = 0;
    // Plain rewards have no details to show. Gun pieces decode as kind 400 and fall through both
    // cases below, so a tap on them does nothing.
    if (rewardid < 1000 || !LazyEventController::GetRewardDetail(rewardid, kind, item, skin))
        return;
    if (kind == 100 || kind == 200)
        screen.ShowSkinInfo(item, skin);
    else if (kind == 300)
        screen.ShowGloveInfo(item);
}

// ---- one rank milestone -----------------------------------------------------------------------

int32_t EventRankItem::GetRewardIndex(int32_t rewardId)
{
    // Folds a compound id to its kind by whole-number division: 20305 / 10000 is 2, times 100
    // gives 200. Ids below 10000 are taken as they are, so a bare 200 and every id from 20000 to
    // 29999 share one slot.
    const int32_t kind = rewardId >= 10000 ? rewardId / 10000 * 100 : rewardId;
    switch (kind) {
    case 0:
        return REWARD_CASH;
    case 1:
        return REWARD_GOLD;
    case 2:
        return REWARD_DAMAGE;
    case 3:
        return REWARD_FIRERATE;
    case 4:
        return REWARD_CRITICAL;
    case 5:
        return REWARD_GRENADE;
    case 6:
        return REWARD_AID;
    case 10:
        return REWARD_NORELOAD;
    case 11:
        return REWARD_INFINITYBULLET;
    case 12:
        return REWARD_DOUBLECASH;
    case 13:
        return REWARD_UNBREAKABLE;
    case 14:
        return REWARD_BATTLE_PASS_NORMAL_BOX;
    case 15:
        return REWARD_BATTLE_PASS_VIP_BOX;
    case 100:
        return REWARD_P90_PATRICK;
    case 200:
        return REWARD_AS50_PATRICK;
    case 300:
        return REWARD_GLOVE;
    case 400:
        return REWARD_GUNPEICE;
    default:
        // An unlisted kind, such as 16, goes to the cash slot; GetRewardSize falls back to the
        // cash width in the same way.
        return REWARD_CASH;
    }
}

// Gives the width UpdateReward reserves for a slot, folding ids exactly as GetRewardIndex does.
// The two must agree on the folding, or a reward would get another kind's width. Kinds 14 and 15
// have no case here and take the cash width.
int32_t EventRankItem::GetRewardSize(int32_t rewardId)
{
    const int32_t kind = rewardId >= 10000 ? rewardId / 10000 * 100 : rewardId;
    switch (kind) {
    case 0:
        return SIZE_CASH;
    case 1:
        return SIZE_GOLD;
    case 2:
        return SIZE_DAMAGE;
    case 3:
        return SIZE_FIRERATE;
    case 4:
        return SIZE_CRITICAL;
    case 5:
        return SIZE_GRENADE;
    case 6:
        return SIZE_AID;
    case 10:
    case 11:
    case 12:
    case 13:
        return SIZE_UNBREAKABLE;
    case 100:
        return SIZE_P90_PATRICK;
    case 200:
        return SIZE_AS50_PATRICK;
    case 300:
        return SIZE_GLOVE;
    case 400:
        return SIZE_GUNPEICE;
    default:
        return SIZE_CASH;
    }
}

void EventRankItem::SetData(const ConfigLazyEvent2ItemRequiredRecord& record)
{
    // The record and its rewards are stored before anything is drawn, because UpdateBtnClaim and
    // UpdateReward read them from the row and not from parameters.
    RankRecord = record;
    RankReward = LazyEventController::GetRewardRank(record.RandId);
    if (engine::UILabel* name = lbRankName.Get()) {
        name->text(record.RandName);
        if (record.RandId <= 3)
            name->color(engine::Color{254.0f / 255.0f, 122.0f / 255.0f, 64.0f / 255.0f, 1.0f});
        else if (record.RandId <= 6)
            name->color(engine::Color::yellow());
        else
            name->color(engine::Color::white());
    }
    SetText(lbItemRequired.Get(), std::to_string(record.ItemRequired));
    UpdateBtnClaim();
    UpdateReward();
    // The top three ranks show only to a paying event player who has claimed rank 4.
    if (record.RandId <= 3) {
        const KSystem* system = KSystem::instance();
        const bool reveal = system && system->userData.isLazyEventPaidUser && LazyEventController::IsClaimRewardRank(4);
        gameObject()->SetActive(reveal);
    }
}

// Three states: a claimed rank hides the button and shows the mark, a reachable one is green, one
// short of tokens is black. The black button stays active on purpose, since OnClaimClick answers
// it by opening the token store. Having exactly the required number is enough: 50 of 50 is green.
void EventRankItem::UpdateBtnClaim()
{
    engine::UIButton* button = btnClaim.Get();
    if (LazyEventController::IsClaimRewardRank(RankRecord.RandId)) {
        if (button)
            button->gameObject()->SetActive(false);
        Show(claimed, true);
        return;
    }
    Show(claimed, false);
    if (!button)
        return;
    button->gameObject()->SetActive(true);
    const KSystem* system = KSystem::instance();
    // Without the game system no tokens can be counted, so the rank shows as out of reach.
    const bool short_ = !system || system->userData.lazyEventTokens < RankRecord.ItemRequired;
    const std::string sprite = short_ ? "btn_black" : "btn_green";
    button->normalSprite(sprite);
    // Hover and press get the same sprite, or the button would change back to another colour under
    // the finger.
    button->hoverSprite = sprite;
    button->pressedSprite = sprite;
}

// The row has one slot for each reward kind, not for each reward. All are hidden first, since the
// row may have shown another rank, and those needed are then placed from left to right. As a slot
// can stand in one place only, a rank's rewards need kinds with different slots.
void EventRankItem::UpdateReward()
{
    for (engine::Ref<engine::GameObject>& slot : rewards)
        Show(slot, false);
    ConfigWeapon* weapons = ConfigManager::instance().configItem();
    int32_t x = 0;
    const auto place = [&](engine::GameObject& slot, int32_t width) {
        slot.SetActive(true);
        // x is the left edge of the free space and slots are placed by their centre. Widths of 100
        // and 60 put the first at 50 and the second at 130, and leave x at 160.
        slot.transform()->localPosition(engine::Vector3(static_cast<float>(x) + width / 2.0f, 0.0f, 0.0f));
        x += width;
    };
    const auto child = [](engine::GameObject& slot, const char* name) -> engine::GameObject* {
        engine::Transform* found = slot.transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    };
    for (const ConfigLazyEvent2RewardsRecord& row : RankReward) {
        const int32_t id = row.RewardId;
        const auto index = static_cast<size_t>(GetRewardIndex(id));
        // A kind beyond the template's list, or an unfilled slot, is skipped before placing, so it
        // leaves no gap in the row.
        engine::GameObject* slot = index < rewards.size() ? rewards[index].Get() : nullptr;
        if (!slot)
            continue;
        engine::GameObject* number = child(*slot, "Number");
        engine::GameObject* name = child(*slot, "Name");
        if (id >= 10000) {
            int32_t kind = 0, item = 0, skin = 0;
            // Leaving here, before place, keeps the slot hidden and takes no room.
            if (!LazyEventController::GetRewardDetail(id, kind, item, skin))
                continue;
            if (number)
                number->SetActive(false);
            if (name)
                name->SetActive(false);
            place(*slot, GetRewardSize(id));
            if (kind == 100 || kind == 200) {
                ShowSkinSlot(*slot, item, skin, EventStatics::eventFarmSkinScale.x);
            } else if (kind == 300) {
                ShowGloveSlot(*slot, item);
            } else if (kind == 400) {
                const std::string* picture = weapons ? weapons->GetPicNameFromID(item) : nullptr;
                if (engine::GameObject* icon = child(*slot, "Icon"))
                    if (engine::UISprite* sprite = icon->GetComponent<engine::UISprite>(); sprite && picture) {
                        // A gun's picture is in the guns' atlas.
                        sprite->spriteName(*picture);
                        // The fit needs the atlas's picture size, so it runs only once the sprite
                        // is found. The 0.3 given to it must equal the scale applied after it, or
                        // the picture would miss the slot's box.
                        if (KUtil::CheckAtlatHaveSprite(*sprite, false))
                            FitRankPicture(*sprite, SIZE_GUNPEICE - 20.0f, kRankGunPieceHeight, 0.3f);
                        Scale(sprite, 0.3f);
                    }
                if (number) {
                    // The number was switched off above for all compound ids; gun pieces are the
                    // one compound kind here that shows an amount.
                    number->SetActive(true);
                    if (engine::UILabel* label = number->GetComponent<engine::UILabel>())
                        label->text(std::to_string(row.Number));
                }
            }
            continue;
        }
        // Only ids 0 to 6 show an amount. For the rest the text is emptied, so no number from an
        // earlier rank stays behind.
        if (number)
            if (engine::UILabel* label = number->GetComponent<engine::UILabel>())
                label->text(id >= 0 && id <= 6 ? std::to_string(row.Number) : std::string());
        place(*slot, GetRewardSize(id));
        // The extra 10 is added after the cash slot is placed, so it moves only the rewards that
        // follow.
        if (id == 0)
            x += 10;
        // A bare 100 or 200 carries no gun or skin in the id, so both come from the event's farm
        // or pay settings, the gun being looked up by name. If the table lacks that gun, the slot
        // keeps its place but its picture isn't set.
        if (id == 100 || id == 200) {
            if (name)
                name->SetActive(false);
            const bool farm = id == 100;
            const ItemConfig* gun =
                weapons ? weapons->GetConfigByName(farm ? EventStatics::eventFarmGun : EventStatics::eventPayGun)
                        : nullptr;
            if (gun)
                ShowSkinSlot(*slot, gun->idItem, farm ? EventStatics::eventFarmSkinId : EventStatics::eventPaySkinId,
                             farm ? EventStatics::eventFarmSkinScale.x : EventStatics::eventPaySkinScale.x);
        }
    }
}

// Shows the skin at once if an atlas holds it, otherwise requests it and finishes in the callback;
// rows don't poll as the single cells do. The scale, the ids for the tap and the button's sprite
// are set without waiting for the download.
void EventRankItem::ShowSkinSlot(engine::GameObject& slot, int32_t gunId, int32_t skinIndex, float scale)
{
    const std::string* picture = GunPicture(gunId);
    engine::Transform* iconAt = slot.transform()->Find("Icon");
    engine::UISprite* icon = iconAt ? iconAt->gameObject()->GetComponent<engine::UISprite>() : nullptr;
    if (!picture || !icon)
        return;
    const std::string sprite = *picture + "_" + std::to_string(skinIndex);
    icon->spriteName(sprite);
    // The narrower of the two skin slots' widths, less a margin.
    constexpr float boxWidth = std::min(SIZE_P90_PATRICK, SIZE_AS50_PATRICK) - 10.0f;
    if (KUtil::CheckAtlatHaveSprite(*icon, false)) {
        FitRankPicture(*icon, boxWidth, kRankRowPictureHeight, scale);
    } else if (KSystem* system = KSystem::instance()) {
        // The download can end after the row is gone, so the callback holds a reference it can
        // test instead of a bare pointer.
        engine::Ref<engine::UISprite> held(icon);
        RequestDownloadSkinFromCDN(
            *system, sprite,
            [held, scale] {
                if (engine::UISprite* s = held.Get(); s && KUtil::CheckAtlatHaveSprite(*s, false)) {
                    // The fit is repeated here because the picture's pixel size is known only once
                    // its sprite has arrived.
                    FitRankPicture(*s, boxWidth, kRankRowPictureHeight, scale);
                    Scale(s, scale);
                }
            },
            nullptr, false);
    }
    Scale(icon, scale);
    if (engine::Transform* infoAt = slot.transform()->Find("SkinInfo"))
        if (EventSkinInfo* info = infoAt->gameObject()->GetComponent<EventSkinInfo>()) {
            // EventSkinInfo hands these two values on when its object is clicked; without them a
            // tap would open the details of the slot's previous skin.
            info->GunID = gunId;
            info->SkinIndex = skinIndex;
        }
    if (engine::UIButton* button = iconAt->gameObject()->GetComponent<engine::UIButton>())
        button->normalSprite(sprite);
}

// The glove counterpart of ShowSkinSlot, with a waiting mark and a download warning. Both marks
// are reset first, so the state of a glove shown earlier doesn't carry over.
void EventRankItem::ShowGloveSlot(engine::GameObject& slot, int32_t gloveId)
{
    ActiveGlovesWaiting(false);
    ActiveGlovesDownloadWarning(false);
    const HandSkinRecord* glove = Glove(gloveId);
    engine::Transform* iconAt = slot.transform()->Find("Icon");
    engine::UISprite* icon = iconAt ? iconAt->gameObject()->GetComponent<engine::UISprite>() : nullptr;
    if (!glove || !icon)
        return;
    icon->spriteName(glove->picName);
    constexpr float boxWidth = SIZE_GLOVE - 10.0f;
    if (KUtil::CheckAtlasGloveHaveSprite(*icon)) {
        FitRankPicture(*icon, boxWidth, kRankRowPictureHeight, 0.4f);
    } else {
        ActiveGlovesWaiting(true);
        KSystem* system = KSystem::instance();
        const std::string bundle = KUtil::AntiSpace(glove->picName) + ".kxobj";
        // A request is made only if it can be met from the network or from the cached bundle.
        if (system && (system->isNetworkAvailable() || DownloadManager::Instance().IsBundleCached(bundle))) {
            engine::Ref<engine::UISprite> held(icon);
            engine::Ref<EventRankItem> self(this);
            RequestDownloadSkinFromCDN(
                *system, glove->picName,
                [held, self] {
                    // The row and the icon are tested separately. The waiting mark goes as soon as
                    // the download ends, while the picture is fitted only if its sprite is really
                    // found.
                    if (EventRankItem* row = self.Get())
                        row->ActiveGlovesWaiting(false);
                    if (engine::UISprite* s = held.Get(); s && KUtil::CheckAtlasGloveHaveSprite(*s)) {
                        FitRankPicture(*s, boxWidth, kRankRowPictureHeight, 0.4f);
                        Scale(s, 0.4f);
                    }
                },
                [self](int32_t code) {
                    // Only code -1 replaces the waiting mark with the warning; after another code
                    // the waiting mark stays.
                    if (EventRankItem* row = self.Get(); row && code == -1) {
                        row->ActiveGlovesWaiting(false);
                        row->ActiveGlovesDownloadWarning(true);
                    }
                });
        }
    }
    Scale(icon, 0.4f);
    if (engine::Transform* infoAt = slot.transform()->Find("GloveInfo"))
        if (EventGloveInfo* info = infoAt->gameObject()->GetComponent<EventGloveInfo>())
            info->handId = gloveId;
    if (engine::UIButton* button = iconAt->gameObject()->GetComponent<engine::UIButton>())
        button->normalSprite(glove->picName);
}

// Shown and hidden by scaling to one or zero, so the object itself stays active. The warning below
// works the same way, and code that reads the active flag would not see the difference.
void EventRankItem::ActiveGlovesWaiting(bool active)
{
    if (engine::GameObject* mark = goGlovesWaiting.Get())
        mark->transform()->localScale(active ? engine::Vector3::one() : engine::Vector3::zero());
}

void EventRankItem::ActiveGlovesDownloadWarning(bool active)
{
    if (engine::GameObject* mark = lbGlovesDownloadWarning.Get())
        mark->transform()->localScale(active ? engine::Vector3::one() : engine::Vector3::zero());
}

EventRankItem::EventRankItem()
{
    RegisterMessage<EventRankItem>("OnClaimClick", &EventRankItem::OnClaimClick);
}

// The checks run before anything changes, and the rank is recorded before its rewards are granted,
// so a second tap finds it claimed and is not paid twice.
void EventRankItem::OnClaimClick()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (system->userData.lazyEventTokens < RankRecord.ItemRequired) {
        // Tokens are compared, not spent: a player short of them is sent to the token packs.
        engine::Log::Info("rank event: {} tokens of {} for rank {}; the token store", system->userData.lazyEventTokens,
                          RankRecord.ItemRequired, RankRecord.RandId);
        EventRewardScreen::Of(*this).GotoStoreForToken();
        return;
    }
    // The top three pay only once they are open, whatever a row left on screen shows.
    if (RankRecord.RandId <= 3 && !LazyEventController::IsUnlockTop3Rank()) {
        // Redraws the button and leaves without recording or granting, so the rank can still be
        // claimed once the top three are open.
        UpdateBtnClaim();
        return;
    }
    // A rank already recorded pays nothing again (a second tap, a row shown twice).
    if (!LazyEventController::SetClaimRewardRank(RankRecord.RandId)) {
        UpdateBtnClaim();
        return;
    }
    // Run again now that the rank is recorded: it hides the button and shows the claimed mark.
    UpdateBtnClaim();
    LazyEventController::GiveRewardEvent(RankReward, RankRecord.RandId);
    EventRewardScreen& screen = EventRewardScreen::Of(*this);
    // Claiming rank 4 is what reveals the top three to a paying player, by the same condition as
    // in SetData. Rows already on screen were set up before this claim, so the screen is told to
    // show them now.
    if (RankRecord.RandId == 4 && system->userData.isLazyEventPaidUser)
        screen.ShowTop3Rank();
    screen.CheckRollToReward();
    system->isGameResourceChanged = true;
    AppsflyerEventTracking::TrackEventClaimEvent(EventStatics::currentEventCodeName, RankRecord.RandId);
    TrackingManager::LogFirebase_ClaimEvent(RankRecord.RandId, EventStatics::currentEventCodeName);
    // Saved last, so that the claimed rank and its rewards are written together.
    SaveGame(*system);
}

// An id the weapon table has no picture for is ignored and opens no details.
void EventRankItem::OnSkinClick(int32_t gunId, int32_t skinIndex)
{
    if (GunPicture(gunId))
        EventRewardScreen::Of(*this).ShowSkinInfo(gunId, skinIndex);
}

void EventRankItem::OnGloveClick(int32_t gloveId)
{
    if (Glove(gloveId))
        EventRewardScreen::Of(*this).ShowGloveInfo(gloveId);
}

EventSkinInfo::EventSkinInfo()
{
    RegisterMessage("OnClick", &EventSkinInfo::OnClick);
}

void EventSkinInfo::OnClick()
{
    // A rank row's slot, or a crossbow milestone row's, whose screen shows the details itself.
    if (EventRankItem* row = GetComponentInParent<EventRankItem>(true))
        row->OnSkinClick(GunID, SkinIndex);
    else if (EventGunTrial* crossbow = GetComponentInParent<EventGunTrial>(true))
        crossbow->OnSkinClick(GunID, SkinIndex);
}

EventGloveInfo::EventGloveInfo()
{
    RegisterMessage("OnClick", &EventGloveInfo::OnClick);
}

// Routed like a skin tap: the enclosing rank row first, then the crossbow screen; with neither
// above it the tap does nothing.
void EventGloveInfo::OnClick()
{
    if (EventRankItem* row = GetComponentInParent<EventRankItem>(true))
        row->OnGloveClick(handId);
    else if (EventGunTrial* crossbow = GetComponentInParent<EventGunTrial>(true))
        crossbow->OnGloveClick(handId);
}

EventRewardItem::EventRewardItem()
{
    RegisterMessage("OnItemClick", &EventRewardItem::OnItemClick);
}

// ---- the screen a cell sits in ------------------------------------------------------------------------

void EventRewardScreen::ShowBoxInfo(int32_t box)
{
    // The box details need a screen of their own, so here the tap only leaves a log line.
    engine::Log::Info("event reward: {} box details outside the battle-pass screen", box == 0 ? "normal" : "VIP");
}

void EventRewardScreen::ShowSkinInfo(int32_t gunId, int32_t skinIndex)
{
    engine::Log::Info("event reward: skin details of gun {} skin {} outside an event screen", gunId, skinIndex);
}

void EventRewardScreen::ShowGloveInfo(int32_t gloveId)
{
    engine::Log::Info("event reward: glove details of glove {} outside an event screen", gloveId);
}

// Unlike the details above, this works without an event screen: it opens the bank on its pack tab,
// or does nothing when no bank is found.
void EventRewardScreen::GotoStoreForToken()
{
    if (GuiPayment* bank = GuiPayment::Find())
        bank->ShowPayment(BankShopTab::Pack);
}

// OnClaimClick calls this and CheckRollToReward without asking what kind of screen it got, so both
// have to exist here even though there is nothing to reveal or scroll.
void EventRewardScreen::ShowTop3Rank() {}

void EventRewardScreen::CheckRollToReward() {}

// Climbs from the cell's own object through its parents and returns the first component that is an
// event screen, so the nearest one wins. The result is always usable: without a screen it is one
// static object shared by all such cells, which should therefore hold nothing that belongs to a
// single cell.
EventRewardScreen& EventRewardScreen::Of(const engine::Component& cell)
{
    static EventRewardScreen outside;
    for (const engine::Transform* t = cell.gameObject()->transform(); t; t = t->parent())
        for (engine::Component* component : t->gameObject()->GetAllComponents())
            if (auto* screen = dynamic_cast<EventRewardScreen*>(component))
                return *screen;
    return outside;
}
