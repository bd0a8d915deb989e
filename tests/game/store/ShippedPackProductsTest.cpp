// The shipped pack tables name, for each pack, the store product that buys it: a pack of the
// special offers (of every schedule and user segment, of both forms) and of the event's tokens
// sells the product the game grants as that pack, not a neighbour of the catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/store/PaymentController.h"
#include "SourcePaths.h"

namespace {

// The purchaseId column of a shipped table, row by row.
std::vector<int32_t> PurchaseIds(const std::string& table)
{
    std::ifstream in(std::filesystem::path(SP_CONTENT_DIR) / table, std::ios::binary);
    std::vector<int32_t> ids;
    std::string line;
    int32_t column = -1;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');)
            cells.push_back(cell);
        if (column < 0) {
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i] == "purchaseId")
                    column = static_cast<int32_t>(i);
            if (column < 0)
                return ids;
            continue;
        }
        ids.push_back(std::stoi(cells.at(static_cast<size_t>(column))));
    }
    return ids;
}

std::string Product(int32_t purchaseId)
{
    const std::vector<std::string>& items = PaymentController::items();
    return purchaseId >= 0 && static_cast<size_t>(purchaseId) < items.size() ? items[static_cast<size_t>(purchaseId)]
                                                                            : std::string("none");
}

TEST(ShippedPackProducts, SpecialOfferPacksSellTheirSmallAndNormalProducts)
{
    const struct
    {
        const char* table;
        const char* small;
        const char* normal;
    } cases[] = {
        {"ConfigSpecialOfferPacks", "specialoffer.small", "specialoffer.normal"},
        {"Loop1_ConfigSpecialOfferPacks", "specialoffer.small.01", "specialoffer.normal.01"},
        {"Loop2_ConfigSpecialOfferPacks", "specialoffer.small.02", "specialoffer.normal.02"},
        {"Loop3_ConfigSpecialOfferPacks", "specialoffer.small.03", "specialoffer.normal.03"},
        {"Loop4_ConfigSpecialOfferPacks", "specialoffer.small.04", "specialoffer.normal.04"},
        {"Loop5_ConfigSpecialOfferPacks", "specialoffer.small.05.v2", "specialoffer.normal.05.v2"},
        {"FreeUser_ConfigSpecialOfferPacks", "specialoffer.freeuser.small", "specialoffer.freeuser.normal"},
        {"PaidUser_ConfigSpecialOfferPacks", "specialoffer.paiduser.small", "specialoffer.paiduser.normal"},
        {"Form2ConfigSpecialOfferPacks", "specialoffer.form2.small", "specialoffer.form2.normal"},
    };
    for (const auto& c : cases) {
        const std::vector<int32_t> ids = PurchaseIds(std::string("Config/Recommend/EventPack/") + c.table + ".txt");
        ASSERT_EQ(ids.size(), 2u) << c.table;
        EXPECT_EQ(Product(ids[0]), PaymentController::FullId(c.small)) << c.table;
        EXPECT_EQ(Product(ids[1]), PaymentController::FullId(c.normal)) << c.table;
    }
}

TEST(ShippedPackProducts, EventTokenPacksAreTheEventsOwnProductSlots)
{
    // The shipped event places its token pile and bag at 40 and 41 of the catalogue.
    const std::vector<int32_t> ids = PurchaseIds("DataEvents/ConfigEventPacks.txt");
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids[0], 40);
    EXPECT_EQ(ids[1], 41);
}

// A whole number written as a number or as text ("-1" for anything else).
int32_t Whole(const nlohmann::json& value)
{
    if (value.is_number_integer())
        return value.get<int32_t>();
    return value.is_string() ? std::stoi(value.get<std::string>()) : -1;
}

TEST(ShippedPackProducts, EveryEventsDefinitionPutsTheStaticProductsInTheStaticSellingsSlots)
{
    // The static selling's packs name slots of the catalogue that only an event's static products
    // fill: the server may run the selling window beside any event (the battle pass's period does),
    // so each definition it serves and the first bundle's carry them, each granting the pack of its
    // slot. Without them the slot kept the catalogue's own product, which nothing grants: the
    // player paid and got a notice that the purchase is kept for an update.
    const std::vector<int32_t> ids = PurchaseIds("Config/Recommend/StaticSelling/ConfigSellingPacks.txt");
    ASSERT_EQ(ids.size(), 2u);
    const char* definitions[] = {"Bundles/gameConst_v2/eventConfigs.json",
                                 "Server/EventDefinitions/spring2027/eventConfigs.json",
                                 "Server/EventDefinitions/stpatrick2027/eventConfigs.json"};
    for (const char* definition : definitions) {
        std::ifstream in(std::filesystem::path(SP_CONTENT_DIR) / definition);
        const nlohmann::json event = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(event.is_object()) << definition;
        ASSERT_TRUE(event.contains("IAP_STATICS")) << definition;
        for (int32_t id : ids) {
            bool found = false;
            for (const nlohmann::json& product : event["IAP_STATICS"]) {
                if (Whole(product.value("index", nlohmann::json())) != id)
                    continue;
                found = true;
                EXPECT_EQ(product.value("type", std::string()), "STATIC_SELLING") << definition << " " << id;
                EXPECT_EQ(Whole(product.value("value", nlohmann::json())), id) << definition;
            }
            EXPECT_TRUE(found) << definition << ": no static product in slot " << id;
        }
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(SP_CONTENT_DIR) /
                                                                "Server/EventDefinitions"),
                            std::filesystem::directory_iterator()),
              2)
        << "a new event definition belongs in the list above";
}

TEST(ShippedPackProducts, TheBattlePassPacksSellTheBattlePassEventsPassProducts)
{
    // The battle-pass event places its pass and its pass with five tiers at 42 and 43 of the
    // catalogue, the slots the pass's two packs name.
    std::ifstream in(std::filesystem::path(SP_CONTENT_DIR) / "Server/EventDefinitions/spring2027/eventConfigs.json");
    const nlohmann::json event = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(event.is_object());
    std::vector<int32_t> passSlots;
    for (const nlohmann::json& product : event.value("IAP_PRODUCTS", nlohmann::json::array()))
        if (product.value("type", std::string()) == "BATTLEPASS")
            passSlots.push_back(Whole(product.value("index", nlohmann::json())));
    EXPECT_EQ(passSlots, (std::vector<int32_t>{42, 43}));
    EXPECT_EQ(PurchaseIds("DataEvents/ConfigEventBattlePassPacks.txt"), passSlots);
}

} // namespace
