/*
 * Fills one item tile of a pack card from its config row. InitInfo does the work in order: picture
 * and first text by item type, then placement and style of both texts, then badge, bubble and
 * former amount, and last the special layout of skins, which overrides earlier values. Pictures
 * that are not at hand are requested for download and fitted when they arrive. UpdateTweenDelay
 * relies on InitInfo having decided whether the bubble shows, and lets a caller chain the fades of
 * several tiles.
 */
#include "game/offers/PromoPackItem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/Country_Use_Lang.h"
#include "game/core/GFrameworkUtils.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/data/ConfigWeapon.h"
#include "game/offers/OfferViews.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/SpecialCondition.h"
#include "game/profile/EventStatics.h"
#include "game/profile/Unlocks.h"
#include "game/shop/GunSkinManager.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(PromoPackItem, "PromoPackItem", engine::Field("promoItemImg", &PromoPackItem::promoItemImg),
                      engine::Field("promoItemLablel1", &PromoPackItem::promoItemLablel1),
                      engine::Field("promoItemLablel2", &PromoPackItem::promoItemLablel2),
                      engine::Field("promoItemFakeAmount", &PromoPackItem::promoItemFakeAmount),
                      engine::Field("promoItemFakeAmount_Label", &PromoPackItem::promoItemFakeAmount_Label),
                      engine::Field("promoItemFakeAmount_RedLine", &PromoPackItem::promoItemFakeAmount_RedLine),
                      engine::Field("exclusiveImg", &PromoPackItem::exclusiveImg),
                      engine::Field("extraPic", &PromoPackItem::extraPic), engine::Field("goDes", &PromoPackItem::goDes),
                      engine::Field("lbDes", &PromoPackItem::lbDes),
                      engine::Field("goDesArrow", &PromoPackItem::goDesArrow));

namespace {

using offerviews::Place;
using offerviews::SetColour;

// Formats a text that is a plain number and returns other text as it is. Digits beyond the int
// range, such as 3000000000, make stoi throw and also come back unformatted.
std::string Numbered(const std::string& text)
{
    if (!KUtil::IsNumber(text))
        return text;
    try {
        return KUtil::GetStringFormatNum(std::stoi(text));
    } catch (...) {
        return text;
    }
}

Country_Use_Lang Language()
{
    const KSystem* system = KSystem::instance();
    return system ? system->langUseByCountry() : Country_Use_Lang::US;
}

// The table's lines are separated by a typed backslash and n.
std::vector<std::string> Lines(const std::string& text)
{
    // The result has at least one part, an empty one for empty text. For A\nB the mark is found at
    // 1, giving "A"; the search goes on at 3, past both characters, giving "B".
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find("\\n", start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 2;
    }
}

} // namespace

// Returns -1 when the weapon table is missing or has no such name; InitInfo then leaves the
// picture unfitted and the first text unset.
int32_t PromoPackItem::GetGunID(const std::string& sitem)
{
    const ConfigWeapon* weapons = ConfigManager::instance().configItem();
    const auto* row = weapons ? weapons->GetConfigByName(sitem) : nullptr;
    return row ? static_cast<int32_t>(row->idItem) : -1;
}

bool PromoPackItem::IsScaleFontSize(const RecommendPackItemRecord& cof)
{
    if (cof.type != "BOOST" || Language() != Country_Use_Lang::DE)
        return false;
    return cof.item == "NOLIMITBULLET" || cof.item == "NEVERRELOAD" || cof.item == "NEVERREPAIR" ||
           cof.item == "DOUBLECASH";
}

// The item name plays no part in the choice. SKIN_ONLY rows are not scaled, although InitInfo
// otherwise handles them like guns.
bool PromoPackItem::IsScaleFontSize(const RecommendPackItemRecord& cof, const std::string&)
{
    if (cof.type != "GUN" && cof.type != "SKIN")
        return false;
    const Country_Use_Lang lang = Language();
    return lang == Country_Use_Lang::BRA_POR || lang == Country_Use_Lang::IT || lang == Country_Use_Lang::ES;
}

// Gives the sprite its native size and puts the row's scale on its parent, so anything else under
// that parent is scaled too. The sprite must already be found in its atlas for the size to be
// right.
void PromoPackItem::Fit(float scale)
{
    if (engine::UISprite* img = promoItemImg.Get()) {
        img->MakePixelPerfect();
        if (engine::Transform* parent = img->transform()->parent())
            parent->localScale(engine::Vector3(scale, scale, scale));
    }
}

void PromoPackItem::InitInfo(const RecommendPackItemRecord& cof, bool isStarterPack)
{
    // Switched off first, since just the SKIN_PIECE branch turns it on and a tile may be filled
    // again with another row.
    offerviews::SetActive(extraPic.Get(), false);
    engine::UISprite* img = promoItemImg.Get();
    engine::UILabel* label1 = promoItemLablel1.Get();
    engine::UILabel* label2 = promoItemLablel2.Get();
    if (img)
        img->spriteName(cof.extraIcon.empty() ? cof.icon : cof.extraIcon);
    const float scale = cof.scale;
    engine::Ref<PromoPackItem> self(this);
    // Runs when a download ends, perhaps after the tile or the row is gone: hence the reference to
    // the tile and the scale copied by value. The atlas is checked again, and the picture is
    // fitted if the sprite is now there.
    auto fitLater = [self, scale] {
        if (PromoPackItem* tile = self.Get())
            if (engine::UISprite* sprite = tile->promoItemImg.Get(); sprite && KUtil::CheckAtlatHaveSprite(*sprite, false))
                tile->Fit(scale);
    };
    const bool gunLike = cof.type == "GUN" || cof.type == "SKIN" || cof.type == "SKIN_ONLY";
    if (gunLike) {
        const int32_t gunId = GetGunID(cof.item);
        if (gunId != -1) {
            if (img && KUtil::CheckAtlatHaveSprite(*img, false))
                Fit(scale);
            else if (KSystem* system = KSystem::instance(); system && img)
                RequestDownloadSkinFromCDN(*system, img->spriteName(), fitLater, nullptr);
            if (label1) {
                // The row's own text wins; the weapon's name is the fallback.
                if (!cof.label1.empty()) {
                    label1->text(Numbered(cof.label1));
                } else {
                    const ConfigWeapon* weapons = ConfigManager::instance().configItem();
                    if (const auto* row = weapons ? weapons->GetConfigByID(gunId) : nullptr)
                        label1->text(KUtil::GetString(row->idName));
                }
            }
            if (cof.type == "SKIN" && label2) {
                // The skin number is what follows the last underscore of the icon name: an icon
                // ending in "_12" asks for the details of skin 12. An icon without such a number
                // leaves the text alone.
                const size_t under = cof.icon.rfind('_');
                const std::string tail = under == std::string::npos ? std::string() : cof.icon.substr(under + 1);
                if (!tail.empty() && KUtil::IsNumber(tail))
                    label2->text(GunSkinManager::GetSkinDetail(cof.item, std::stoi(tail)));
            }
        }
    } else {
        bool fit = true;
        // Called for its effect on the sprite, the result being unused. It comes before the event
        // atlases below so that those have the last word.
        if (img)
            KUtil::CheckAtlatHaveSprite(*img, false);
        GuiManager* gui = GuiManager::Existing();
        if ((cof.type == "EVENT" || cof.type == "X2TOKEN") && EventStatics::FULL_UI && gui &&
            !gui->uiAtlasEventCDN.empty() && img)
            img->atlas(gui->uiAtlasEventCDN);
        if ((cof.type == "MONKEYEVENT" || cof.type == "GACHATICKET" || cof.type == "BULSEYETICKET") && gui && img &&
            !gui->uiAtlasMonkeyEvent.empty())
            img->atlas(gui->uiAtlasMonkeyEvent);
        if (cof.type == "EQUIPMENT" && img) {
            if (!KUtil::CheckAtlasGloveHaveSprite(*img)) {
                // A glove picture that is not there yet must not be fitted now; the download's
                // callback does it instead.
                fit = false;
                if (KSystem* system = KSystem::instance())
                    RequestDownloadSkinFromCDN(
                        *system, img->spriteName(),
                        [self, scale] {
                            if (PromoPackItem* tile = self.Get())
                                if (engine::UISprite* sprite = tile->promoItemImg.Get();
                                    sprite && KUtil::CheckAtlasGloveHaveSprite(*sprite))
                                    tile->Fit(scale);
                        },
                        [](int32_t) {}, true);
            }
        }
        if (fit)
            Fit(scale);
        if (cof.type == "SKIN_PIECE")
            offerviews::SetActive(extraPic.Get(), true);
        if (label1) {
            if (!cof.label1.empty()) {
                // Here the label is a marker compared as a whole: the words shown come from text
                // 5164, with the row's amount put in.
                if (cof.label1 == "+{0} Daily") {
                    label1->width(530);
                    label1->text(KUtil::FormatComposite(KUtil::GetString(5164), {KUtil::GetStringFormatNum(cof.amount)}));
                } else if (cof.icon.find("none_large_size") != std::string::npos) {
                    label1->text(cof.label1);
                    label1->SetDimensions(780, 70);
                } else if (cof.icon.find("none_medium_size") != std::string::npos) {
                    label1->text(cof.label1);
                    label1->SetDimensions(540, 70);
                } else {
                    label1->text(Numbered(cof.label1));
                }
            } else {
                // Without a label the bare amount is shown, with no number formatting, except for
                // two boosts that get words instead.
                std::string text = std::to_string(cof.amount);
                if (cof.type == "BOOST" && cof.item == "NOLIMITBULLET")
                    text = "INFINITE BULLETS";
                else if (cof.type == "BOOST" && cof.item == "NEVERRELOAD")
                    text = "NO RELOAD";
                label1->text(text);
            }
        }
    }
    if (label1) {
        Place(label1, cof.posX1, cof.posY1);
        SetColour(label1, cof.color1);
        // The reduction is a fifth, cut to a whole number: size 33 loses 6 (from 6.6) and becomes
        // 27.
        label1->fontSize(IsScaleFontSize(cof) ? cof.size1 - static_cast<int32_t>(cof.size1 * 0.2f) : cof.size1);
        // A depth of 0 in the row means keep the label's present depth; the same holds for the
        // second text and the badge.
        if (cof.depth1 != 0)
            label1->depth(cof.depth1);
    }
    if (label2) {
        if (!cof.label2.empty()) {
            std::string text;
            bool first = true;
            for (const std::string& part : Lines(cof.label2)) {
                // Each line is looked up on its own. The first gets a leading space and later ones
                // a line break, so two lines give " A", a break, then "B".
                text.append(first ? " " : "\n").append(KUtil::GetString(part, false));
                first = false;
            }
            label2->text(text);
        } else if (cof.type != "SKIN") {
            label2->gameObject()->SetActive(false);
        }
        if (IsScaleFontSize(cof, cof.item)) {
            // The smaller text is also moved 20 left and 10 up. For a skin, the block at the end
            // replaces this size.
            Place(label2, cof.posX2 - 20.0f, cof.posY2 + 10.0f);
            label2->fontSize(cof.size2 - static_cast<int32_t>(cof.size2 * 0.2f));
        } else {
            Place(label2, cof.posX2, cof.posY2);
            label2->fontSize(cof.size2);
        }
        SetColour(label2, cof.color2);
        if (cof.depth2 != 0)
            label2->depth(cof.depth2);
    }
    if (engine::UISprite* badge = exclusiveImg.Get()) {
        // The exclusive mark counts at any time, the event mark just while sale labels are on.
        if (cof.hasExclusive || (StoreSaleoffController::IsShowLabelSaleoff() && cof.hasEventLabel)) {
            badge->gameObject()->SetActive(true);
            Place(badge, cof.exPosX, cof.exPosY);
            badge->transform()->localScale(engine::Vector3(cof.exScale, cof.exScale, cof.exScale));
            if (!cof.exImage.empty()) {
                badge->spriteName(cof.exImage);
                KUtil::CheckAtlatHaveSprite(*badge, false);
            }
            // A -1 in either dimension keeps the badge's present size.
            if (cof.exDimW != -1 && cof.exDimH != -1)
                badge->SetDimensions(cof.exDimW, cof.exDimH);
        } else {
            badge->gameObject()->SetActive(false);
        }
        if (cof.exDepth != 0)
            badge->depth(cof.exDepth);
    }
    if (engine::GameObject* bubble = goDes.Get()) {
        const bool saleLabel = StoreSaleoffController::IsShowLabelSaleoff() && !cof.eventName.empty();
        if (!cof.labelDes.empty() || saleLabel) {
            bubble->SetActive(true);
            if (engine::UILabel* des = lbDes.Get()) {
                // The event name fills in for a missing description; this branch is reached
                // without one just during a sale.
                des->text(cof.labelDes.empty() ? cof.eventName : cof.labelDes);
                des->fontSize(cof.desSize);
                des->transform()->localScale(engine::Vector3(cof.desScale, cof.desScale, 1.0f));
                Place(des, cof.desPosX, cof.desPosY);
                des->transform()->localEulerAngles(engine::Vector3(cof.desRotX, cof.desRotY, cof.desRotZ));
                des->alignment = static_cast<engine::UILabel::Alignment>(cof.desAlign);
            }
            if (engine::GameObject* arrow = goDesArrow.Get()) {
                // 10000 in either coordinate is the row's way to ask for no arrow.
                if (cof.desArrowPosX == 10000.0f || cof.desArrowPosY == 10000.0f) {
                    arrow->SetActive(false);
                } else {
                    arrow->SetActive(true);
                    arrow->transform()->localPosition(engine::Vector3(cof.desArrowPosX, cof.desArrowPosY, 0.0f));
                    // An arrow left of the middle is mirrored by half a turn around y: x = -40
                    // turns it by 180, x = 0 leaves it.
                    arrow->transform()->localEulerAngles(
                        engine::Vector3(0.0f, cof.desArrowPosX >= 0.0f ? 0.0f : 180.0f, 0.0f));
                }
            }
        } else {
            bubble->SetActive(false);
        }
    }
    if (engine::GameObject* fake = promoItemFakeAmount.Get()) {
        // A former amount equal to the present one has nothing to cross out: with amount 100, a
        // fake 100 is hidden and a fake 80 is shown.
        if (cof.fakeAmount < 1 || cof.fakeAmount == cof.amount) {
            fake->SetActive(false);
        } else {
            fake->SetActive(true);
            fake->transform()->localPosition(engine::Vector3(cof.fakeAmountX, cof.fakeAmountY, 0.0f));
            offerviews::SetText(promoItemFakeAmount_Label, KUtil::GetStringFormatNum(cof.fakeAmount));
            if (engine::UISprite* line = promoItemFakeAmount_RedLine.Get())
                line->width(cof.redLineSize);
        }
    }
    // Unlike the depths, 0 is a real style here; a negative value keeps the present one.
    if (label1 && cof.label1FontStyle >= 0)
        label1->fontStyle(static_cast<engine::UILabel::FontStyle>(cof.label1FontStyle));
    if (label2 && cof.label2FontStyle >= 0)
        label2->fontStyle(static_cast<engine::UILabel::FontStyle>(cof.label2FontStyle));
    // Has to stay after both labels are filled and placed, because the fitting measures the name's
    // position and replaces the size and place given to the gains.
    if (cof.type == "SKIN" && label2) {
        label2->fontSize(35);
        // On the big card, or when the small one has too little room, fixed heights are used.
        if (!FitGainsInASmallCard()) {
            offerviews::PlaceY(label2, -125.0f);
            if (label1)
                offerviews::PlaceY(label1, 220.0f);
        }
        // A starter pack shows no gains, but its name is still placed as for other skins.
        if (isStarterPack)
            label2->text("");
        label2->gameObject()->SetActive(true);
    }
}

// Measures the free strip between picture or name above and the card's lower parts below, and fits
// the gains into it. All tests come before the first change, so a false answer leaves the label
// for the caller to place.
bool PromoPackItem::FitGainsInASmallCard()
{
    engine::UILabel* gains = promoItemLablel2.Get();
    const PromoPackObject* card = gameObject()->GetComponentInParent<PromoPackObject>(true);
    const engine::UIWidget* cardBox = card ? card->bgSprite.Get() : nullptr;
    if (!gains || !cardBox || static_cast<float>(cardBox->height()) >= kEventCardHeight)
        return false;
    engine::Transform* here = transform();
    // Where a widget's edge lies in this item's space.
    const auto edge = [here](const engine::UIWidget& widget, float side) {
        const engine::Vector3 at = widget.transform()->TransformPoint(
            engine::Vector3(0.0f, side * static_cast<float>(widget.height()) * 0.5f, 0.0f));
        return here->InverseTransformPoint(at).y;
    };
    // Under the picture, and under the name where it shows.
    float top = 0.0f;
    if (const engine::UISprite* picture = promoItemImg.Get())
        top = edge(*picture, -1.0f);
    if (const engine::UILabel* name = promoItemLablel1.Get(); name && name->gameObject()->activeSelf())
        top = std::min(top, edge(*name, -1.0f));
    // y grows upward: the room ends at the highest of the lower parts, hence max here and min for
    // the top.
    float bottom = edge(*cardBox, -1.0f);
    if (const engine::UISprite* strip = card->bgBotSprite.Get(); strip && strip->gameObject()->activeInHierarchy())
        bottom = std::max(bottom, edge(*strip, 1.0f));
    if (const engine::GameObject* buy = card->btnBuy.Get())
        if (const auto* button = buy->GetComponent<engine::UIWidget>())
            bottom = std::max(bottom, edge(*button, 1.0f));
    if (const engine::UILabel* struck = card->promoPackFakePrice.Get(); struck && struck->gameObject()->activeSelf())
        bottom = std::max(bottom, edge(*struck, 1.0f));
    const float margin = 6.0f;
    // With top -60 and bottom -200 this gives 140 - 12 = 128, centred at -130. With bottom -90 it
    // gives 18, under the minimum of 20, and the fit is refused.
    const float height = top - bottom - 2.0f * margin;
    if (height < 20.0f)
        return false;
    // Makes the text give way to the box set next, instead of the box growing with the text.
    gains->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    gains->SetDimensions(cardBox->width() - 20, static_cast<int>(height));
    offerviews::PlaceY(gains, (top + bottom) * 0.5f);
    return true;
}

float PromoPackItem::UpdateTweenDelay(float currentdelay, float delayoffet)
{
    engine::GameObject* bubble = goDes.Get();
    // A tile with no visible bubble, or one without a fade, takes no time in the chain and hands
    // the delay on unchanged.
    if (!bubble || !bubble->activeSelf())
        return currentdelay;
    engine::TweenAlpha* fade = bubble->GetComponent<engine::TweenAlpha>();
    if (!fade)
        return currentdelay;
    GFramework::Utils::UpdateTweenerDelay(*fade, currentdelay, 0.0f, false);
    // Start of the next fade: a delay of 0.5, a duration of 0.3 and an offset of 0.1 give 0.9.
    return fade->duration + currentdelay + delayoffet;
}
