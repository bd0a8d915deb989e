/*
 * Fills and runs one pack card from a table row. The short InitInfo looks up the pack's item rows
 * and hands them to the long one, which keeps them with the purchase id and lays the card out.
 * From then on FrameUpdate takes time off backupLifeTime until Expire hides the card and ends the
 * offer, while a tap reaches BtnBuyPack, which works from what InitInfo kept; so the fill has to
 * come before both. PromoPackPumpkinItem is a smaller row for event-token packs, filled by
 * UpdateInfo and bought in the same way through the store.
 */
#include "game/offers/PromoPackObject.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/store/bank/GuiPayment.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/offers/DialogSkinPack.h"
#include "game/offers/GuiRecommendPackEvent.h"
#include "game/offers/OfferViews.h"
#include "game/offers/Offers.h"
#include "game/offers/PromoPackItem.h"
#include "game/profile/EventStatics.h"
#include "game/quests/DialogLoginReward.h"
#include "game/server/ServerConfigManager.h"
#include "game/store/PaymentController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/PriceType.h"

using PPO = PromoPackObject;
// Only the widget references and the tile template are registered by name. The running state, such
// as purchaseIdOfBtn, backupLifeTime and look_, is not in this list and has its default value
// until InitInfo sets it.
SP_REGISTER_COMPONENT(PromoPackObject, "PromoPackObject", engine::Field("promoPackTitle", &PPO::promoPackTitle),
                      engine::Field("btnBuy", &PPO::btnBuy), engine::Field("promoPackPrice", &PPO::promoPackPrice),
                      engine::Field("promoPackPriceIcon", &PPO::promoPackPriceIcon),
                      engine::Field("promoPackFakePrice", &PPO::promoPackFakePrice),
                      engine::Field("arrowFakePrice", &PPO::arrowFakePrice), engine::Field("itemsPos", &PPO::itemsPos),
                      engine::Field("prefabItem", &PPO::prefabItem), engine::Field("borderSprite", &PPO::borderSprite),
                      engine::Field("bgTopSprite", &PPO::bgTopSprite), engine::Field("bgBotSprite", &PPO::bgBotSprite),
                      engine::Field("bgSprite", &PPO::bgSprite), engine::Field("extraText1", &PPO::extraText1),
                      engine::Field("extraText2", &PPO::extraText2), engine::Field("lifeTimeObj", &PPO::lifeTimeObj),
                      engine::Field("lifeTimeText", &PPO::lifeTimeText), engine::Field("bgBonus", &PPO::bgBonus),
                      engine::Field("bgBonusDes", &PPO::bgBonusDes), engine::Field("bandRoll", &PPO::bandRoll),
                      engine::Field("bandRollText", &PPO::bandRollText),
                      engine::Field("highlightText", &PPO::highlightText),
                      engine::Field("highlightItem", &PPO::highlightItem),
                      engine::Field("highlightItem2", &PPO::highlightItem2));

namespace {

using offerviews::Place;
using offerviews::PlaceX;
using offerviews::SetColour;

// Seven days less one tick: a daily pack cannot be bought again before its week is over.
constexpr int64_t kDailyPackWeek = 6'047'999'999'999;
// Ticks are 100 ns long, so a day is 24 * 3600 * 10,000,000 = 864,000,000,000 of them. BtnBuyPack
// divides by this to count whole days.
constexpr int64_t kTicksPerDay = 864'000'000'000;
constexpr int64_t kTicksPerSecond = 10'000'000;

// fmt writes the shortest digits that read back as the same float, so 4.99f gives "4.99", where
// std::to_string would give "4.990000".
std::string Plain(float value)
{
    return fmt::format("{}", value);
}

void Show(engine::Component* widget, bool on)
{
    offerviews::SetActive(widget, on);
}

// Gives 0 for an empty list or a null first row, so the texts built from it need no test of their
// own.
int32_t FirstAmount(const std::vector<const RecommendPackItemRecord*>& items)
{
    return items.empty() || !items.front() ? 0 : items.front()->amount;
}

} // namespace

// Makes BtnBuyPack callable as a message by this name, so the string has to stay equal to the one
// the sender uses.
PromoPackObject::PromoPackObject()
{
    RegisterMessage<PromoPackObject>("BtnBuyPack", &PromoPackObject::BtnBuyPack);
}

// Drops the dollar signs and reads the rest as a number: "$9.99" against 4.99 gives 100 - 49.95 =
// 50.05, so 50. It works on the row's own values, not on the localized prices that the card may
// show.
int32_t PromoPackObject::DiscountPercent(const std::string& fakePrice, float price)
{
    std::string digits;
    for (char c : fakePrice)
        if (c != '$')
            digits += c;
    // Stays at -1 for an empty or unreadable text, which the comparison below then answers with -1
    // for a price of zero or more.
    double before = -1.0;
    if (!digits.empty()) {
        char* end = nullptr;
        const double read = std::strtod(digits.c_str(), &end);
        // The whole text must be a number: "9.99 USD" stops at the space and counts as unreadable.
        // isfinite turns away "inf" and "nan", which strtod accepts.
        if (end && *end == '\0' && std::isfinite(read))
            before = read;
        else
            engine::Log::Debug("Error Data Config Pack");
    }
    // Written as a negated > so that a NaN price ends here too. With a price of zero or more it
    // also leaves the divisor below above zero.
    if (!(before > static_cast<double>(price)))
        return -1;
    const double percent = 100.0 - static_cast<double>(price) * 100.0 / before;
    // nearbyint follows the current rounding mode, by default halves to even: "$10" against 8.75
    // gives 12.5 and so 12.
    return static_cast<int32_t>(std::nearbyint(percent));
}

// The item rows are looked up by the pack's index in the tables of this type. A type without an
// item table leaves the list empty, and the card is then filled without tiles.
void PromoPackObject::InitInfo(const RecommendPackRecord& cofPack, RecommendPackMng::TYPE type, int64_t lifeTime,
                               int32_t purchaseId_fakePrice)
{
    std::vector<const RecommendPackItemRecord*> items;
    if (const ConfigRecommendPackItem* table = RecommendPackMng::GetConfigRecommendSet(type).item)
        items = table->GetListItemByPackID(cofPack.index);
    InitInfo(cofPack, items, type, lifeTime, purchaseId_fakePrice);
}

// dim is "width:height"; a text with another number of parts, such as "300", leaves the label's
// size alone. A 0 asks for the background's size instead: with a background 600 wide under a
// parent scaled 0.5, "0:120" gives 600 / 0.5 - 50 = 1150 by 120.
void PromoPackObject::SizeText(engine::UILabel* text, const std::string& dim)
{
    if (!text || dim.empty())
        return;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= dim.size()) {
        const size_t at = dim.find(':', start);
        const std::string part = dim.substr(start, at == std::string::npos ? std::string::npos : at - start);
        // Empty pieces are dropped, so "300:100:" still counts as two parts.
        if (!part.empty())
            parts.push_back(part);
        if (at == std::string::npos)
            break;
        start = at + 1;
    }
    if (parts.size() != 2 || !KUtil::IsNumber(parts[0]) || !KUtil::IsNumber(parts[1]))
        return;
    int w = std::atoi(parts[0].c_str());
    int h = std::atoi(parts[1].c_str());
    engine::Transform* parent = text->transform()->parent();
    const engine::Vector3 scale = parent ? parent->localScale() : engine::Vector3::one();
    const engine::UISprite* bg = bgSprite.Get();
    // Dividing by the parent's local scale turns the background's width into the label's units,
    // and the test on the scale keeps zero from being the divisor. Without a background the width
    // becomes 0.
    if (w == 0)
        w = scale.x > 0.0f && bg ? static_cast<int>(static_cast<float>(bg->width()) / scale.x) - 50 : 0;
    if (h == 0)
        h = scale.y > 0.0f && bg ? static_cast<int>(static_cast<float>(bg->height()) / scale.y) - 50 : 0;
    text->SetDimensions(w, h);
}

// The order of the steps matters. The background comes first, because SizeText reads its size and
// the title, ribbons and strip depend on look_. The former price comes before the extra texts,
// because a missing discount hides it again.
void PromoPackObject::InitInfo(const RecommendPackRecord& cofPack,
                               const std::vector<const RecommendPackItemRecord*>& cofItemPack,
                               RecommendPackMng::TYPE type, int64_t lifeTime, int32_t purchaseId_fakePrice)
{
    crtType = type;
    // cofPack_temp is a copy of the row, but cofItemPack_temp copies only pointers, so the item
    // rows must live as long as the card: BtnBuyPack reads the first of them at a tap.
    cofPack_temp = cofPack;
    cofItemPack_temp = cofItemPack;
    expired_ = false;
    const RecommendPackRecord& p = cofPack;

    // Background and its look.
    engine::UIWidget* own = gameObject()->GetComponent<engine::UIWidget>();
    if (engine::UISprite* bg = bgSprite.Get()) {
        bg->spriteName(p.bgExt);
        // rfind with position 0 can match only at the start, so this is a prefix test. An event
        // background takes its size from the row, while the bg1 and bg2 ones have fixed sizes and
        // other names keep the size they have.
        if (p.bgExt.rfind("event_bg", 0) == 0) {
            look_ = Look::EventBg;
            if (GuiManager* gui = GuiManager::Existing(); gui && !gui->uiAtlasEventCDN.empty())
                bg->atlas(gui->uiAtlasEventCDN);
            bg->SetDimensions(p.sizeX, p.sizeY);
            if (own)
                own->SetDimensions(p.sizeX, p.sizeY);
        } else if (p.bgExt.rfind("bg1", 0) == 0) {
            look_ = Look::Bg1;
            bg->SetDimensions(300, 400);
            if (own)
                own->SetDimensions(300, 400);
        } else {
            look_ = Look::Other;
            if (p.bgExt.rfind("bg2", 0) == 0) {
                bg->SetDimensions(600, 400);
                if (own)
                    own->SetDimensions(600, 400);
            }
        }
    }
    // A starting size, which SizeText replaces below when the row has a usable dim1 or dim2.
    for (engine::UILabel* text : {extraText1.Get(), extraText2.Get()})
        if (text)
            text->SetDimensions(p.sizeX + 250, 150);

    purchaseIdOfBtn = p.purchaseId;
    if (engine::GameObject* button = btnBuy.Get()) {
        // The old place is read before the button moves, as the icon is shifted by the same step:
        // a button going from (0, -150) to (40, -170) takes an icon at (-60, -150) to (-20, -170).
        const engine::Vector3 from = button->transform()->localPosition();
        button->transform()->localPosition(engine::Vector3(p.priceX, p.priceY, 0.0f));
        // The in-game price's icon goes with the button, beside the price written on it.
        engine::UISprite* icon = promoPackPriceIcon.Get();
        // Both positions are local, so the step fits the icon only if it has the same parent as
        // the button.
        if (icon && icon->transform()->parent() == button->transform()->parent()) {
            const engine::Vector3 at = icon->transform()->localPosition();
            icon->transform()->localPosition(engine::Vector3(at.x + p.priceX - from.x, at.y + p.priceY - from.y, at.z));
        }
    }
    // The price is written on the button.
    Place(promoPackPrice.Get(), p.priceX, p.priceY);

    if (engine::UILabel* title = promoPackTitle.Get()) {
        title->text(p.name);
        // The same condition that shows the bonus ribbon below: a Bg1 card with a ribbon gives its
        // title a size and place of its own.
        if (p.hasOffer && !p.offerStr.empty() && look_ == Look::Bg1) {
            title->SetDimensions(200, 45);
            PlaceX(title, 36.0f);
        }
        std::string upper = p.name;
        // toupper needs a value in the unsigned char range. The lambda's parameter type keeps
        // bytes of 128 and up, as in UTF-8 text, from arriving as negative numbers, which would be
        // undefined.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        title->text(upper);
        SetColour(title, p.nameColor);
    }

    if (engine::UILabel* price = promoPackPrice.Get()) {
        // Restore is tested before the sign, so that it gets an empty price and not an in-game
        // one. Other negative ids show the plain number beside the icon; the rest are store
        // products with a localized price, or "$ " and the number when there is no store.
        if (purchaseIdOfBtn == static_cast<int32_t>(PurchaseItems::RestorePurchase)) {
            price->text("");
        } else if (purchaseIdOfBtn < 0) {
            price->text(Plain(p.price));
            price->alignment = engine::UILabel::Alignment::Right;
            PlaceX(price, 0.0f);
        } else {
            const PaymentController* store = PaymentController::instance();
            price->text(store ? store->GetLocalizedPrice(purchaseIdOfBtn, Plain(p.price)) : "$ " + Plain(p.price));
        }
        SetColour(price, p.priceColor);
        if (p.priceSize > 0)
            price->fontSize(p.priceSize);
    }
    Show(promoPackPriceIcon.Get(),
         purchaseIdOfBtn < 0 && purchaseIdOfBtn != static_cast<int32_t>(PurchaseItems::RestorePurchase));

    if (engine::UILabel* fake = promoPackFakePrice.Get()) {
        if (!p.fakePrice.empty()) {
            fake->gameObject()->SetActive(true);
            // An id inside the catalogue localizes the former price through that product, while -1
            // and ids outside it search by the price text itself. Without a store the row's text
            // is shown as written.
            const PaymentController* store = PaymentController::instance();
            if (!store)
                fake->text(p.fakePrice);
            else if (purchaseId_fakePrice == -1)
                fake->text(store->GetLocalizedPriceBySearchingTemplate(p.fakePrice));
            else if (purchaseId_fakePrice >= 0 &&
                     purchaseId_fakePrice < static_cast<int32_t>(PaymentController::items().size()))
                fake->text(store->GetLocalizedPrice(purchaseId_fakePrice, p.fakePrice));
            else // a product position before the catalogue's start names no product
                fake->text(store->GetLocalizedPriceBySearchingTemplate(p.fakePrice));
        } else {
            fake->gameObject()->SetActive(false);
        }
        Place(fake, p.fPosX, p.fPosY);
        SetColour(fake, p.fColor);
        // The font size has to be set before the strike is measured, since the printed width
        // depends on it. A text printed 61.2 wide gets a strike of 62 + 8 = 70.
        if (p.fSize > 0)
            fake->fontSize(p.fSize);
        // The strike runs across the former price as far as it is printed.
        if (engine::Transform* line = fake->transform()->Find("Line"))
            if (engine::UISprite* strike = line->GetComponent<engine::UISprite>())
                strike->SetDimensions(static_cast<int>(std::ceil(fake->printedSize().x)) + 8, strike->height());
    }

    if (engine::GameObject* arrow = arrowFakePrice.Get()) {
        arrow->SetActive(p.hasArrow);
        if (p.hasArrow) {
            arrow->transform()->localPosition(engine::Vector3(p.aPosX, p.aPosY, 0.0f));
            arrow->transform()->localScale(engine::Vector3(p.aScale, p.aScale, p.aScale));
        }
    }

    const int32_t discount = DiscountPercent(p.fakePrice, p.price);
    // Writes the discount, or with none hides both this text and the former price, and returns
    // whether the text stays. It must run after the former price block, which would otherwise
    // switch that label on again.
    auto discountText = [&](engine::UILabel* text) {
        if (discount < 0) {
            Show(promoPackFakePrice.Get(), false);
            Show(text, false);
            return false;
        }
        text->text(KUtil::ParseString(5650, discount));
        return true;
    };
    // Carries down to the highlight strip whether extraText1 ends up visible.
    bool firstShown = false;
    if (engine::UILabel* text = extraText1.Get()) {
        if (!p.label1.empty()) {
            text->gameObject()->SetActive(true);
            firstShown = true;
            // label1 is only tested for being empty; the words come from here. Ids 37 and 38 show
            // the first item's amount times 7, so 50 gives 350. Ids 35 and 36 show 3 less the
            // number bought, so 2 after one purchase. Other ids show the discount.
            if (purchaseIdOfBtn == 37 || purchaseIdOfBtn == 38) {
                text->text(KUtil::FormatComposite(KUtil::GetString(5166),
                                                  {KUtil::GetStringFormatNum(FirstAmount(cofItemPack) * 7), "7"}));
            } else if (purchaseIdOfBtn == 35 || purchaseIdOfBtn == 36) {
                int32_t bought = 0;
                if (const KSystem* system = KSystem::instance()) {
                    const auto& limited = system->userData.boughtLimitedPacks;
                    if (auto it = limited.find(p.purchaseId); it != limited.end())
                        bought = it->second;
                }
                text->text(KUtil::FormatComposite(KUtil::GetString(5165), {std::to_string(3 - bought)}));
            } else {
                firstShown = discountText(text);
            }
        } else {
            text->gameObject()->SetActive(false);
        }
        SizeText(text, p.dim1);
        Place(text, p.posX1, p.posY1);
        SetColour(text, p.color1);
        if (p.size1 > 0)
            text->fontSize(p.size1);
    }
    if (engine::UILabel* text = extraText2.Get()) {
        if (!p.label2.empty()) {
            text->gameObject()->SetActive(true);
            // Id 88 shows the first item's amount plus 1400, so 200 gives 1600. For other ids the
            // discount is written as part of the next condition, and only an EventBg card then
            // aligns it to the left.
            if (purchaseIdOfBtn == 88) {
                text->text(KUtil::FormatComposite(KUtil::GetString(5166),
                                                  {KUtil::GetStringFormatNum(FirstAmount(cofItemPack) + 1400), "8"}));
            } else if (discountText(text) && look_ == Look::EventBg) {
                text->alignment = engine::UILabel::Alignment::Left;
            }
        } else {
            text->gameObject()->SetActive(false);
        }
        SizeText(text, p.dim2);
        Place(text, p.posX2, p.posY2);
        SetColour(text, p.color2);
        if (p.size2 > 0)
            text->fontSize(p.size2);
    }

    // Tiles.
    if (engine::GameObject* parent = itemsPos.Get()) {
        // Lower case without white space, so that "Starter Pack" and "STARTERPACK" both become
        // "starterpack". Each tile is told whether the name matched.
        std::string key;
        for (char c : p.name)
            if (!std::isspace(static_cast<unsigned char>(c)))
                key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool starter = key == "starterpack";
        // Loaded once for all tiles; without a path or a template the loop makes none.
        auto source = prefabItem.path.empty() ? nullptr : engine::Template::Load(prefabItem.path);
        for (const RecommendPackItemRecord* item : cofItemPack) {
            if (!item || !item->isShow || !source)
                continue;
            // A piggy bank holds the player's present gold, not the table's amount. It is written
            // into the row behind the pointer, so later readers of that row see it too, and it has
            // to happen before the tile's InitInfo reads the row.
            if (type == RecommendPackMng::TYPE::PIGGYBANK) {
                if (const KSystem* system = KSystem::instance()) {
                    const int32_t gold = system->userData.piggyBank_CurGoldAmount();
                    item->amount = gold;
                    const_cast<RecommendPackItemRecord*>(item)->label1 = KUtil::GetStringFormatNum(gold);
                }
            }
            engine::GameObject* tile = engine::Instantiate(source, parent->transform());
            if (!tile)
                continue;
            tile->transform()->localPosition(engine::Vector3(item->posX, item->posY, 0.0f));
            tile->transform()->localScale(engine::Vector3::one());
            if (PromoPackItem* view = tile->GetComponent<PromoPackItem>())
                view->InitInfo(*item, starter);
        }
    }

    // An event card measures x from the left edge of a centred background: with sizeX 800, an
    // offset of 30 gives -400 + 30 = -370. The other looks pass ready values for widths of 300 and
    // 600, such as -150 + 30 = -120 and -300 + 30 = -270 for the band roll.
    auto ribbonX = [&](float eventBg, float bg1, float other) {
        if (look_ == Look::EventBg)
            return static_cast<float>(-(p.sizeX / 2)) + eventBg;
        return look_ == Look::Bg1 ? bg1 : other;
    };
    if (engine::GameObject* bonus = bgBonus.Get()) {
        const bool on = p.hasOffer && !p.offerStr.empty();
        bonus->SetActive(on);
        if (on) {
            engine::Vector3 at = bonus->transform()->localPosition();
            at.x = ribbonX(70.0f, -82.0f, -228.0f);
            bonus->transform()->localPosition(at);
            offerviews::SetText(bgBonusDes, p.offerStr);
        }
    }
    if (engine::GameObject* roll = bandRoll.Get()) {
        const bool on = p.hasBandroll && !p.bandrollText.empty();
        roll->SetActive(on);
        if (on) {
            engine::Vector3 at = roll->transform()->localPosition();
            at.x = ribbonX(30.0f, -120.0f, -270.0f);
            roll->transform()->localPosition(at);
            // bandrollText is used as a sprite name, so it goes to the picture and the label is
            // emptied.
            if (engine::UISprite* picture = roll->GetComponent<engine::UISprite>())
                picture->spriteName(p.bandrollText);
            offerviews::SetText(bandRollText, "");
        }
    }
    // Needs the first text to be showing, so the strip also goes away when there is no discount to
    // write there.
    if (engine::UISprite* strip = highlightText.Get()) {
        const bool on = p.highlightText && firstShown;
        strip->gameObject()->SetActive(on);
        if (on)
            strip->width(look_ == Look::EventBg ? p.sizeX / 2 : look_ == Look::Bg1 ? 300 : 600);
    }
    if (engine::GameObject* mark = highlightItem.Get()) {
        mark->SetActive(p.highlightItem);
        if (p.highlightItem)
            mark->transform()->localPosition(engine::Vector3(p.highlightItemX, p.highlightItemY, 0.0f));
    }
    if (engine::GameObject* mark = highlightItem2.Get()) {
        mark->SetActive(p.highlightItem2);
        if (p.highlightItem2)
            mark->transform()->localPosition(engine::Vector3(p.highlightItem2X, p.highlightItem2Y, 0.0f));
    }

    if (engine::GameObject* holder = lifeTimeObj.Get())
        holder->transform()->localPosition(engine::Vector3(p.timerX, p.timerY, 0.0f));
    // lifeTime is in ticks and is cut to whole seconds: 25,000,000 ticks give 2. Zero or less
    // leaves the timer label as the template has it. Such a card counts on that label being
    // inactive, since FrameUpdate expires a card whose label is active with no time left.
    if (lifeTime > 0) {
        backupLifeTime = static_cast<float>(lifeTime / kTicksPerSecond);
        if (engine::UILabel* timer = lifeTimeText.Get()) {
            timer->gameObject()->SetActive(true);
            timer->text(KUtil::TimeToString(static_cast<int64_t>(backupLifeTime) * kTicksPerSecond));
            SetColour(timer, p.timerColor);
            if (p.timerSize > 0)
                timer->fontSize(p.timerSize);
        }
    }
    // Has to be last, because it overwrites the price, former price, strip and extra texts set
    // above.
    CheckSaleOffNoReload(p);
}

// Compares the row's name exactly, not the upper-case title. The price on the button and the price
// passed on in BtnBuyPack both hang on this test.
bool PromoPackObject::IsSaleOffNoreload(const RecommendPackRecord& cofPack)
{
    const KSystem* system = KSystem::instance();
    return cofPack.name == "No reload" && system && system->userData.idBoostSale == 1;
}

// The row's own price moves to the former price, and 1400 takes its place. BtnBuyPack has the same
// 1400, so both must change together. The fixed "30%" fits a row price of 2000, as 2000 * 0.7 =
// 1400.
void PromoPackObject::CheckSaleOffNoReload(const RecommendPackRecord& cofPack)
{
    if (!IsSaleOffNoreload(cofPack))
        return;
    offerviews::SetText(promoPackPrice, "1400");
    if (engine::UILabel* fake = promoPackFakePrice.Get()) {
        fake->gameObject()->SetActive(true);
        fake->text(Plain(cofPack.price));
        Place(fake, cofPack.fPosX, cofPack.fPosY);
        SetColour(fake, cofPack.fColor);
        if (cofPack.fSize > 0)
            fake->fontSize(cofPack.fSize);
    }
    if (engine::UISprite* strip = highlightText.Get()) {
        strip->gameObject()->SetActive(true);
        strip->width(look_ == Look::Bg1 ? 300 : 600);
    }
    Place(extraText1.Get(), 0.0f, -275.0f);
    if (engine::UILabel* text = extraText2.Get()) {
        text->gameObject()->SetActive(true);
        text->text("SALE 30% OFF");
        engine::Transform* parent = text->transform()->parent();
        const float sx = parent ? parent->localScale().x : 1.0f;
        const engine::UISprite* bg = bgSprite.Get();
        // The same sum as in SizeText: a background 300 wide under a parent scale of 1 gives 250.
        const int w = sx > 0.0f && bg ? static_cast<int>(static_cast<float>(bg->width()) / sx) - 50 : 0;
        text->SetDimensions(w, 50);
        Place(text, 0.0f, -350.0f);
        SetColour(text, "FFFFFF");
        text->fontSize(50);
    }
}

// Passes one running delay through the tiles in child order, each handing its result to the next,
// and returns the last value so that the caller can go on from there. Children without a
// PromoPackItem take no part, and a card without tiles returns the delay unchanged.
float PromoPackObject::UpdateTweenDelay(float currentdelay, float delayoffset)
{
    engine::GameObject* parent = itemsPos.Get();
    if (!parent)
        return currentdelay;
    for (engine::Transform* child : parent->transform()->children())
        if (PromoPackItem* tile = child->gameObject()->GetComponent<PromoPackItem>())
            currentdelay = tile->UpdateTweenDelay(currentdelay, delayoffset);
    return currentdelay;
}

void PromoPackObject::FrameUpdate()
{
    engine::UILabel* timer = lifeTimeText.Get();
    // The timer label doubles as the switch: no time is taken off while it is not active in the
    // hierarchy. expired_ keeps Expire from being called again.
    if (!timer || !timer->gameObject()->activeInHierarchy() || expired_)
        return;
    if (backupLifeTime > 0.0f) {
        backupLifeTime -= engine::Time::deltaTime();
        // Seconds are cut, not rounded, so 2.9 shows as 2. A step may take the time below zero;
        // max shows that as 0, and Expire follows on the next call.
        const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(backupLifeTime));
        timer->text(KUtil::TimeToString(seconds * kTicksPerSecond));
        return;
    }
    Expire();
}

void PromoPackObject::Expire()
{
    // The card is marked and hidden first, and then the offer is ended. The tests on crtType and
    // on the purchase id are separate, so one card can meet both.
    expired_ = true;
    offerviews::SetActive(lifeTimeText.Get(), false);
    gameObject()->SetActive(false);
    using T = RecommendPackMng::TYPE;
    if (crtType == T::SPECIALOFFERSFORM2)
        ServerConfigManager::hasSpecialOfferForm2FromServer = false;
    else if (crtType == T::SPEICAL_CASH) {
        if (KSystem* system = KSystem::instance())
            ResetHistorySpecialCashPack(*system);
    } else if (crtType == T::SPECIALOFFERS)
        ServerConfigManager::hasSpecialOfferFromServer = false;
    if (purchaseIdOfBtn == -11)
        if (KSystem* system = KSystem::instance())
            system->idBoostSale(-1);
    // An event skin sale card whose window ran out: its screen builds its cards again from the
    // tables that apply now.
    if (purchaseIdOfBtn == EventStatics::purchaseIdSaleOffSkinPack1 ||
        purchaseIdOfBtn == EventStatics::purchaseIdSaleOffSkinPack2) {
        // An open event screen is preferred; otherwise the skin dialog is reached link by link,
        // and a null link ends the search quietly. This stands last so that nothing in this method
        // touches the card after the rebuild.
        if (GuiRecommendPackEvent* screen = GuiRecommendPackEvent::OpenNow()) {
            screen->Init();
        } else if (GuiManager* gui = GuiManager::Existing()) {
            DialogLoginRewardController* controller = gui->dialogLoginRewardController.Get();
            DialogLoginReward* dialog = controller ? controller->dialog.Get() : nullptr;
            engine::GameObject* panel = dialog ? dialog->Dialog_SkinPack.Get() : nullptr;
            if (DialogSkinPack* packs = panel ? panel->GetComponent<DialogSkinPack>() : nullptr)
                packs->Activate();
        }
    }
}

void PromoPackObject::BtnBuyPack()
{
    const int32_t id = purchaseIdOfBtn;
    // The sign of the id picks the way to pay: negative ids are paid in the game, except for
    // restore, which goes to the store with the positive ones.
    if (id < 0 && id != static_cast<int32_t>(PurchaseItems::RestorePurchase)) {
        // Bought with gold in the bank, which confirms, pays and grants.
        GuiPayment* bank = GuiPayment::Find();
        // The first item row supplies the icon, amount and text of the purchase, so without one
        // nothing is bought.
        if (!bank || cofItemPack_temp.empty() || !cofItemPack_temp.front())
            return;
        const RecommendPackItemRecord& first = *cofItemPack_temp.front();
        const int32_t price = IsSaleOffNoreload(cofPack_temp) ? 1400 : static_cast<int32_t>(cofPack_temp.price);
        // The bank is given the id as a positive number, so -11 goes in as 11. The cast above cuts
        // a fraction off the price.
        bank->BuyItemInGame(-id, first.icon, first.amount, price, PriceType::PriceTypePay, {},
                            KUtil::GetString(first.totalGold));
        return;
    }
    // A store purchase is asked once per frame, however often the button is tapped in it.
    const int64_t frame = engine::Time::frameCount();
    // purchaseFrame_ starts at -1, so the first tap passes. The frame is marked before the checks
    // below, so a tap that they refuse uses up its frame as well.
    if (purchaseFrame_ == frame)
        return;
    purchaseFrame_ = frame;
    KSystem* system = KSystem::instance();
    // These two ids have a week's wait, counted from a start time stored under the purchase id.
    // Without such an entry, or without a KSystem, the purchase goes on to the store.
    if ((id == 37 || id == 38) && system) {
        if (!system->isNetworkAvailable())
            return;
        const auto& starts = system->userData.serverTimeStartDailyPacks;
        if (auto it = starts.find(id); it != starts.end()) {
            // The message counts the days left: 2.5 days after the start the division gives 2 and
            // the text shows 7 - 2 = 5. Just short of the week it is 7 - 6 = 1, so it does not
            // reach 0 while the wait lasts.
            const int64_t elapsed = ServerConfigManager::ServerTicksNow() - it->second;
            if (elapsed <= kDailyPackWeek) {
                if (KMessageBox* box = KMessageBox::instance())
                    box->Show(KMessageType::Information, KUtil::GetString(3009),
                              KUtil::ParseString(5170, std::to_string(7 - elapsed / kTicksPerDay)));
                return;
            }
        }
    }
    if (PaymentController* store = PaymentController::instance())
        store->purchaseItemClick(id);
}

// purchaseIdOfBtn is not registered here and is 0 until UpdateInfo runs, so the fill has to come
// before a tap.
SP_REGISTER_COMPONENT(PromoPackPumpkinItem, "PromoPackPumpkinItem",
                      engine::Field("packid", &PromoPackPumpkinItem::packid),
                      engine::Field("packName", &PromoPackPumpkinItem::packName),
                      engine::Field("price", &PromoPackPumpkinItem::price),
                      engine::Field("number", &PromoPackPumpkinItem::number),
                      engine::Field("icon", &PromoPackPumpkinItem::icon));

PromoPackPumpkinItem::PromoPackPumpkinItem()
{
    RegisterMessage<PromoPackPumpkinItem>("BtnBuyPack", &PromoPackPumpkinItem::BtnBuyPack);
}

// Reads the EVENT_TOKEN tables whatever family the row came from, so the row should be one of
// theirs. The number shown is the first item's amount alone, 0 when the pack has no items. Without
// a store the price label is left as it was.
void PromoPackPumpkinItem::UpdateInfo(const RecommendPackRecord& cofPack)
{
    std::vector<const RecommendPackItemRecord*> items;
    if (const ConfigRecommendPackItem* table =
            RecommendPackMng::GetConfigRecommendSet(RecommendPackMng::TYPE::EVENT_TOKEN).item)
        items = table->GetListItemByPackID(cofPack.index);
    purchaseIdOfBtn = cofPack.purchaseId;
    offerviews::SetText(packName, cofPack.name);
    if (const PaymentController* store = PaymentController::instance())
        offerviews::SetText(price, store->GetLocalizedPrice(purchaseIdOfBtn, Plain(cofPack.price)));
    offerviews::SetText(number, std::to_string(FirstAmount(items)));
}

// Goes to the store with the id as it is; the in-game payment, the once-a-frame test and the
// week's wait of PromoPackObject do not apply here.
void PromoPackPumpkinItem::BtnBuyPack()
{
    if (PaymentController* store = PaymentController::instance())
        store->purchaseItemClick(purchaseIdOfBtn);
}
