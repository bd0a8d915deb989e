// The catalogue, its prices and price texts, against the headless store's answers.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "game/profile/EventStatics.h"
#include "game/store/PaymentController.h"
#include "platform/store/Store.h"

namespace {

// Checks PaymentController's product id list, its prices in cents, its price texts and the placing
// of event products into the list. The fixture runs one controller in its own world with a
// scripted headless store, and a test calls Ready() only when it needs the store's answers. The id
// list and the EventStatics lists are static and outlive a test, so the tests that change them put
// them back at the end. Those tests use only EXPECT checks, so a failed check still reaches the
// clean-up.
std::string Full(const std::string& suffix)
{
    return PaymentController::FullId(suffix);
}

// A controller on its own world, with a store of its own that the test makes ready.
class Catalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.script.answerSeconds = 0.0f;
        controller = world.CreateObject("Payment")->AddComponent<PaymentController>();
        world.Step(0.1);
    }
    void Ready()
    {
        // Three steps are the limit, so a store that does not become ready fails the test instead
        // of hanging it.
        for (int i = 0; i < 3 && !store.IsReady(); ++i)
            world.Step(0.1);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(store.IsReady());
    }
    engine::World world;
    platform::HeadlessStore store;
    // Declared after the store it refers to, so it is built later and destroyed first.
    platform::ScopedStore scoped{store};
    PaymentController* controller = nullptr;
};

TEST_F(Catalogue, PositionsAreThePurchaseIdsWithTheTemplatesAfterTheFixedList)
{
    const std::vector<std::string>& items = PaymentController::items();
    ASSERT_EQ(items.size(), 343u);
    EXPECT_EQ(static_cast<int32_t>(PurchaseItems::Diamond20), 327);
    EXPECT_EQ(items[327], "kx.event.form4.diamondroyale");
    EXPECT_EQ(items[0], Full("001item"));
    EXPECT_EQ(items[static_cast<size_t>(PurchaseItems::PermanentPackNoReload)], Full("pack.noreload"));
    // The 15 templates fill positions 328 to 342, which makes 343 ids in all.
    EXPECT_EQ(items[328], Full("template.1usd"));
    EXPECT_EQ(items[342], Full("template.100usd"));
    // A second controller while the store is not ready adds nothing.
    world.CreateObject("Payment2")->AddComponent<PaymentController>();
    world.Step(0.1);
    EXPECT_EQ(PaymentController::items().size(), 343u);
    EXPECT_EQ(store.productIds.size(), 343u) << "the store is given the whole list";
}

TEST_F(Catalogue, CataloguePricesInCents)
{
    // Ids that look alike are separate entries: compopack0 costs 499 and combopack0 costs 299.
    const std::pair<const char*, int32_t> cases[] = {
        {"001item", 99},      {"100paymoney", 9999}, {"permanentpack5_k.245", 245}, {"specialcashpack.beforecs5.p1", 0},
        {"compopack0", 499},  {"combopack0", 299},   {"weaponpack1m56.2", 99},      {"weaponpack1m56.v2", 99},
        {"template.1usd", 0},
    };
    for (const auto& [suffix, cents] : cases)
        EXPECT_EQ(PaymentController::GetRealCurrencies(Full(suffix)), cents) << suffix;
    EXPECT_EQ(PaymentController::GetRealCurrencies("kx.event.form4.diamond"), 0);
    // The catalogue lookup does not strip the Apple ending, unlike the minor-unit lookup tested
    // further down.
    EXPECT_EQ(PaymentController::GetRealCurrencies(Full("promopack28") + ".appleappstore"), 0);

    // Event prices are floats in dollars. 4.99f times 100 is about 498.99998, so the expected 499
    // needs rounding; truncation would give 498.
    EventStatics::iapInfos = {{181, "event.x.pack", 9.99f, "TOKEN", 100}, {182, "event.x.small", 4.99f, "TOKEN", 5}};
    EXPECT_EQ(PaymentController::GetRealCurrencies("event.x.pack"), 999);
    EXPECT_EQ(PaymentController::GetRealCurrencies("event.x.small"), 499);
    EventStatics::iapInfos.clear();

    EXPECT_EQ(PaymentController::GetRealCurrenciesPromoPack(PurchaseItems::WeaponPack5m56), 499);
    EXPECT_EQ(PaymentController::GetRealCurrenciesPromoPack(PurchaseItems::WeaponPack2r11), 199);
    EXPECT_EQ(PaymentController::GetRealCurrenciesPromoPack(PurchaseItems::PermanentPack20), 1999);
    EXPECT_EQ(PaymentController::GetRealCurrenciesPromoPack(PurchaseItems::GoldenSkinPack1), 4999);
    EXPECT_EQ(PaymentController::GetRealCurrenciesPromoPack(PurchaseItems::PayMoney002USD), 0);
}

TEST_F(Catalogue, PriceTextsFallBackToDollarsUntilTheStoreKnowsThem)
{
    // Before the store is ready, the first two calls put "$ " before the default, dropping a
    // dollar sign it already has, while the last two return the default unchanged.
    EXPECT_EQ(controller->GetLocalizedPrice(1, "1.99"), "$ 1.99");
    EXPECT_EQ(controller->GetLocalizedPriceBySearchingTemplate("$9.99"), "$ 9.99");
    EXPECT_EQ(controller->GetLocalizedRealPrice(Full("002paymoney"), "1.99"), "1.99");
    EXPECT_EQ(controller->GetLocalizedCurrency(Full("002paymoney"), "USD"), "USD");

    // Each entry carries the shown text, the numeric price and the currency code; the last product
    // has neither number nor code.
    store.script.products[Full("002paymoney")] = {"", "2,29 €", 2.29, "EUR"};
    store.script.products[Full("template.10usd")] = {"", "11,49 €", 11.49, "EUR"};
    store.script.products[Full("005paymoney")] = {"", "25.000 ₫", 25000.0, "VND"};
    store.script.products[Full("020paymoney")] = {"", "KWD 1.500", 1.5, "KWD"};
    store.script.products[Full("050paymoney")] = {"", "", std::nullopt, std::nullopt};
    Ready();
    EXPECT_EQ(controller->GetLocalizedPrice(1, "1.99"), "2,29 €");
    EXPECT_EQ(controller->GetLocalizedPrice(4, "49.99"), "") << "an empty store text is the store's text";
    // 9.99 finds the 10 dollar template. 12.5 and 10 find none and fall back to dollars, the
    // latter with its spaces trimmed.
    EXPECT_EQ(controller->GetLocalizedPriceBySearchingTemplate("$9.99"), "11,49 €");
    EXPECT_EQ(controller->GetLocalizedPriceBySearchingTemplate("12.5"), "$ 12.5");
    EXPECT_EQ(controller->GetLocalizedPriceBySearchingTemplate(" 10 "), "$ 10");
    // The text comes from the number 2.29, not from the shown "2,29 €".
    EXPECT_EQ(controller->GetLocalizedRealPrice(Full("002paymoney"), "1.99"), "2.29");
    // The price is scaled by the currency's decimals: 2.29 EUR gives 229, 25000 VND stays 25000,
    // and 1.5 KWD with three decimals gives 1500.
    EXPECT_EQ(controller->GetLocalPricingWithMinorUnit(Full("002paymoney"), 199), 229);
    EXPECT_EQ(controller->GetLocalPricingWithMinorUnit(Full("005paymoney"), 499), 25000);
    EXPECT_EQ(controller->GetLocalPricingWithMinorUnit(Full("020paymoney"), 1999), 1500);
    EXPECT_EQ(controller->GetLocalPricingWithMinorUnit(Full("050paymoney"), 4999), 4999) << "no price: the default";
    // The Apple form of an id: the price is found without its ending, the currency code is not.
    EXPECT_EQ(controller->GetLocalPricingWithMinorUnit(Full("002paymoney") + ".appleappstore", 199), 229);
    EXPECT_EQ(controller->GetLocalizedCurrency(Full("002paymoney") + ".appleappstore", "USD"), "USD");
    EXPECT_EQ(controller->GetLocalizedCurrency(Full("002paymoney"), "USD"), "EUR");
}

TEST(CatalogueMinorUnits, ExceptionsToTwoDecimals)
{
    // Codes are matched by case, so "jpy" gets the default of 2 that an empty code also gets.
    const std::pair<const char*, int32_t> cases[] = {{"JPY", 0}, {"XAU", 0}, {"KWD", 3}, {"CLF", 4},
                                                     {"USD", 2}, {"jpy", 2}, {"VND", 0}, {"", 2}};
    for (const auto& [code, unit] : cases)
        EXPECT_EQ(PaymentController::GetMinorUnit(code), unit) << code;
}

TEST_F(Catalogue, EventProductsTakeTheirPositionsWithinTheList)
{
    std::vector<std::string>& items = PaymentController::items();
    // A copy, not a reference, because the insertion writes into the list itself.
    const std::vector<std::string> before = items;
    EventStatics::iapInfos = {{200, "event.a", 1.99f, "TOKEN", 1}, {201, Full("001item"), 0.99f, "TOKEN", 1}};
    // 343 equals the list's size, one past the last position, so reading stops there and the valid
    // index 202 after it is not placed.
    EventStatics::monkeyEvtIapInfos = {{343, "event.far", 1.0f, "TOKEN", 1}, {202, "event.never", 1.0f, "TOKEN", 1}};
    EventStatics::dynamicIapInfos = {{203, Full("001item")}};
    EventStatics::staticSellingIapInfos = {{204, "event.static", 1.0f, "STATIC_SELLING", 1}};
    PaymentController::InsertEventProducts();
    EXPECT_EQ(items[200], "event.a");
    EXPECT_EQ(items[201], before[201]) << "an id already in the list is not placed from the event list";
    EXPECT_EQ(items[202], before[202]) << "an index past the end ends its list";
    EXPECT_EQ(items[203], Full("001item")) << "the dynamic list writes it a second time";
    EXPECT_EQ(items[204], "event.static");
    // Event ids overwrite the entries at their positions, so nothing shifts and the enum values
    // still match.
    EXPECT_EQ(items.size(), before.size());
    EventStatics::iapInfos.clear();
    EventStatics::monkeyEvtIapInfos.clear();
    EventStatics::dynamicIapInfos.clear();
    EventStatics::staticSellingIapInfos.clear();
    // Without this, later tests in the same process would find event ids at positions 200, 203 and
    // 204.
    items = before;
}

} // namespace
