#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "engine/ui/UIBoxCollider.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/player/GunInfos.h"
#include "game/profile/Currencies.h"
#include "game/ui/DialogNotEnoughController.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {

using Money = DialogNotEnough::eTypeMoney;

// A pack table and its item table from (index, amount, label1) rows, laid out like the shipped
// gold packs.
struct PackFixture
{
    ConfigRecommendPack packs;
    ConfigRecommendPackItem items;

    struct Row
    {
        int index;
        int amount;
        const char* label1;
    };
    explicit PackFixture(const std::vector<Row>& rows)
    {
        const std::string packHeader = engine::Resources::LoadText("Config/Recommend/Payment/ConfigGoldPacks").value();
        const std::string itemHeader =
            engine::Resources::LoadText("Config/Recommend/Payment/ConfigGoldPacksItems").value();
        auto split = [](const std::string& text) {
            std::vector<std::string> lines;
            size_t at = 0;
            while (at < text.size()) {
                size_t end = text.find('\n', at);
                if (end == std::string::npos)
                    end = text.size();
                lines.push_back(text.substr(at, end - at));
                at = end + 1;
            }
            return lines;
        };
        auto cells = [](const std::string& line) {
            std::vector<std::string> out;
            size_t at = 0;
            while (true) {
                size_t end = line.find('\t', at);
                out.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
                if (end == std::string::npos)
                    break;
                at = end + 1;
            }
            return out;
        };
        auto join = [](const std::vector<std::string>& c) {
            std::string s;
            for (size_t i = 0; i < c.size(); ++i)
                s += (i ? "\t" : "") + c[i];
            return s;
        };
        const auto packLines = split(packHeader);
        const auto itemLines = split(itemHeader);
        std::string packText = packLines[0] + "\n";
        std::string itemText = itemLines[0] + "\n";
        for (const Row& r : rows) {
            auto p = cells(packLines[1]);
            p[0] = std::to_string(r.index);
            p[19] = r.label1; // label1
            packText += join(p) + "\n";
            auto it = cells(itemLines[1]);
            it[0] = std::to_string(r.index);
            it[1] = std::to_string(r.index);
            it[5] = std::to_string(r.amount);
            itemText += join(it) + "\n";
        }
        packs.LoadFromString(packText);
        items.LoadFromString(itemText);
    }

    std::vector<int> Chosen(int missing) const
    {
        std::vector<int> amounts;
        for (const RecommendPackRecord* p :
             DialogNotEnough::ChoosePacks(DialogNotEnough::Candidates(&packs), &items, missing))
            amounts.push_back(DialogNotEnough::PackAmount(*p, &items));
        return amounts;
    }
};

TEST(DialogNotEnoughPacks, TheSuggestionIsTheFirstPackThatCoversAndTheOneAfter)
{
    const PackFixture fixture({{1, 100, ""}, {2, 550, ""}, {3, 1200, ""}, {4, 5000, "BEST"}});
    struct Case
    {
        int missing;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {300, {550, 1200}}, {1500, {1200}}, {100, {100, 550}}, {1200, {1200}}, {-5, {100, 550}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixture.Chosen(c.missing), c.expected) << "missing " << c.missing;

    // Packs with a label are never suggested; with no candidate at all the dialog shows no card.
    const PackFixture labelled({{1, 100, "HOT"}, {2, 550, "SALE"}});
    EXPECT_TRUE(labelled.Chosen(300).empty());
    EXPECT_TRUE(DialogNotEnough::ChoosePacks({}, nullptr, 300).empty());
}

// The dialog set up as in the map scene: its controller beside the screen manager and the
// central object holding the profile.
class DialogNotEnoughScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DialogNotEnoughController::Close();
        DialogNotEnoughController::requests.clear();
        system = ui.world.CreateObject("KSystem")->AddComponent<KSystem>();
        system->enabled(false);
        controller = ui.world.CreateObject("DialogNotEnoughController")->AddComponent<DialogNotEnoughController>();
        controller->PrefabName = "DialogNotEnough";
        ui.Frame();
    }
    void TearDown() override
    {
        DialogNotEnoughController::isShowing = false;
        DialogNotEnoughController::requests.clear();
    }
    DialogNotEnough* Dialog() { return controller->dialog.Get(); }
    std::vector<std::string> CardNames()
    {
        std::vector<std::string> names;
        for (const auto& c : Dialog()->shownCards)
            names.push_back(c.pack.name);
        return names;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            ui.Frame();
    }

    engine::ManualClockSource clock{engine::DateTime::FromCivil(2026, 3, 1, 12, 0, 0)};
    engine::ScopedClockSource clockScope{clock};
    UiTestWorld ui;
    KSystem* system = nullptr;
    DialogNotEnoughController* controller = nullptr;
};

TEST_F(DialogNotEnoughScreen, AFailedGoldSpendShowsTheTwoPacksThatCoverTheShortfall)
{
    system->userData.payMoney = 50;
    AddPayMoney(*system, -400); // 350 missing: the 700 pack covers it, 1500 follows
    ASSERT_TRUE(DialogNotEnoughController::isShowing);
    DialogNotEnough* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentTypeMoney, Money::PayMoney);
    EXPECT_EQ(dialog->currentMoney, 350);
    EXPECT_TRUE(dialog->payMoney->activeSelf());
    EXPECT_TRUE(dialog->baseDialog_Big->activeSelf());
    EXPECT_FALSE(dialog->baseDialog->activeSelf());
    ASSERT_EQ(dialog->shownCards.size(), 2u);
    EXPECT_EQ(dialog->shownCards[0].pack.index, 3);
    EXPECT_EQ(dialog->shownCards[1].pack.index, 4);
    EXPECT_EQ(CardNames(), (std::vector<std::string>{KUtil::GetString(5204), KUtil::GetString(5205)}));
    EXPECT_FLOAT_EQ(dialog->shownCards[0].position.x, -165.0f);
    EXPECT_FLOAT_EQ(dialog->shownCards[1].position.x, 165.0f);
    ASSERT_TRUE(dialog->shownCards[0].card);
    EXPECT_EQ(dialog->shownCards[0].card->transform()->parent(), dialog->payMoneyItems.Get());

    // A second failed spend while it shows opens nothing more.
    AddPayMoney(*system, -5000);
    EXPECT_EQ(DialogNotEnoughController::requests.size(), 1u);

    // The bank button closes the dialog (the bank it opens is on the world map, which this screen
    // has not: the map's own test presses it there).
    dialog->BtnPayMoneyBuyMore();
    EXPECT_FALSE(DialogNotEnoughController::isShowing);
    Frames(20); // the scale-out ends with the dialog switched off
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

// Where a button takes taps on the screen: its collider's box, as its object's scale and place
// make it.
struct TapBox
{
    float x0, y0, x1, y1;
    bool Meets(const TapBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
TapBox TapBoxOf(const engine::GameObject& button)
{
    const auto* collider = button.GetComponent<engine::UIBoxCollider>();
    const engine::Vector3 at = button.transform()->position(), scale = button.transform()->lossyScale();
    const engine::Vector3 half = (collider ? collider->size : engine::Vector3::zero()) * 0.5f;
    return {at.x - half.x * scale.x, at.y - half.y * scale.y, at.x + half.x * scale.x, at.y + half.y * scale.y};
}

// The suggested packs' price buttons stand clear of the bank button under them, for gold and for
// cash alike: a tap on either goes where it says.
TEST_F(DialogNotEnoughScreen, ThePacksPriceButtonsStandClearOfTheBankButton)
{
    const auto check = [this](const char* what) {
        SCOPED_TRACE(what);
        DialogNotEnough* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        Frames(30); // the show's bounce is over
        ASSERT_EQ(dialog->shownCards.size(), 2u);
        engine::GameObject* panel =
            dialog->currentTypeMoney == Money::PayMoney ? dialog->payMoney.Get() : dialog->gameMoney.Get();
        ASSERT_NE(panel, nullptr);
        engine::Transform* more = panel->transform()->Find("BtnBuyMore");
        ASSERT_NE(more, nullptr);
        const TapBox bank = TapBoxOf(*more->gameObject());
        for (const auto& shown : dialog->shownCards) {
            engine::Transform* buy = shown.card ? shown.card->transform()->Find("BtnBuy") : nullptr;
            ASSERT_NE(buy, nullptr);
            const TapBox price = TapBoxOf(*buy->gameObject());
            EXPECT_FALSE(price.Meets(bank)) << shown.pack.name << ": [" << price.y0 << " .. " << price.y1
                                            << "] over the bank button's [" << bank.y0 << " .. " << bank.y1 << "]";
        }
        dialog->BtnCancel();
        Frames(20);
    };
    system->userData.payMoney = 50;
    AddPayMoney(*system, -400);
    check("gold");
    system->userData.gameMoney = 50;
    AddGameMoney(*system, -4000);
    check("cash");
}

TEST_F(DialogNotEnoughScreen, HidingDuringTheShowTweenEndsSwitchedOff)
{
    system->userData.diamond = 0;
    AddDiamond(*system, -3);
    DialogNotEnough* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->diamondMoney->activeSelf());
    ui.Frame();
    DialogNotEnoughController::Close();
    Frames(30);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->transform()->localScale(), engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(DialogNotEnoughScreen, TheSpecialCashOfferOpensOnceAndClosesWhenItExpires)
{
    // The strongest owned gun is the first of the strength order with a special cash offer: tier 1.
    const std::vector<int32_t>& order = GunInfos::mapGunIds();
    ASSERT_GT(order.size(), static_cast<size_t>(GunInfos::idGunBeginHaveSpecialCashOffer));
    system->userData.inventory[order[GunInfos::idGunBeginHaveSpecialCashOffer]] = 1;
    ConfigManager::instance().specialCashPackTimelife = 21600;
    system->userData.gameMoney = 0;
    AddGameMoney(*system, -5000, 0); // while upgrading a gun
    DialogNotEnough* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsSpecialCashOpenning);
    EXPECT_EQ(system->userData.curIdSpecialCashPackByGun, 1);
    const int64_t opened = system->userData.lastTimeOpenSpecialCashPack;
    EXPECT_EQ(opened, engine::Clock::Now().Ticks());
    // The shipped offer 1 (the CS5's): its small and its normal pack.
    ASSERT_EQ(dialog->shownCards.size(), 2u);
    EXPECT_EQ(dialog->shownCards[0].pack.index, 1);
    EXPECT_EQ(dialog->shownCards[1].pack.index, 2);
    EXPECT_EQ(dialog->shownCards[0].lifeTime, 21600LL * 10'000'000);

    // Reopened an hour later: the same offer with what is left of its time; no new open time.
    DialogNotEnoughController::Close();
    clock.AdvanceSeconds(3600);
    AddGameMoney(*system, -5000, 0);
    EXPECT_EQ(system->userData.lastTimeOpenSpecialCashPack, opened);
    ASSERT_EQ(Dialog()->shownCards.size(), 2u);
    EXPECT_EQ(Dialog()->shownCards[0].lifeTime, (21600LL - 3600) * 10'000'000);

    // Past its life time the dialog closes itself and forgets the offer.
    clock.AdvanceSeconds(21600);
    Frames(3);
    EXPECT_FALSE(DialogNotEnoughController::isShowing);
    EXPECT_FALSE(Dialog()->IsSpecialCashOpenning);
    EXPECT_EQ(system->userData.lastTimeOpenSpecialCashPack, 0);
    EXPECT_EQ(system->userData.curIdSpecialCashPackByGun, -1);
    ConfigManager::instance().specialCashPackTimelife = 0;
}

TEST_F(DialogNotEnoughScreen, CashFromTheLowestTierAndTicketsWithoutAPack)
{
    // Tier 0 (no strong gun): the cash packs of types 2 and 3, without a countdown or open time.
    system->userData.gameMoney = 0;
    AddGameMoney(*system, -5000, 0);
    DialogNotEnough* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsSpecialCashOpenning);
    EXPECT_EQ(system->userData.lastTimeOpenSpecialCashPack, 0);
    for (const auto& card : dialog->shownCards) {
        EXPECT_TRUE(card.pack.promoType == 2 || card.pack.promoType == 3);
        EXPECT_EQ(card.lifeTime, 0);
    }
    DialogNotEnoughController::Close();

    // A ticket kind: the ticket frame and the card of the first ticket pack of its promo type.
    DialogNotEnoughController::Open({Money::Ticket_CrossBow_F2, 1, -1});
    EXPECT_TRUE(dialog->ticket->activeSelf());
    EXPECT_TRUE(dialog->baseDialog_Big->activeSelf());
    ASSERT_EQ(dialog->shownCards.size(), 1u);
    EXPECT_EQ(dialog->shownCards.front().family, DialogNotEnough::kFamilyMonkeyEventToken);
    EXPECT_EQ(dialog->shownCards.front().pack.promoType, 2);
}

} // namespace
