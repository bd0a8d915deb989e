/*
 * Builds tab-separated text rows for offer, pack and item tables and loads them into the global
 * ConfigManager, so a test can state its own offers in a few arguments. Offer, Pack and Item each
 * make one row, Rows joins them under a header, and Family, called after SetUp, hands the three
 * texts to the tables of one offer type. The fixture's world holds the KSystem and
 * RecommendPackMng under test. ConfigManager and OfferWindows outlive a test, so TearDown clears
 * what was put there.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/data/ConfigRecommendPackItem.h"
#include "game/offers/OfferWindows.h"
#include "game/offers/RecommendPackMng.h"

// Rows of the three offer tables with every layout cell plain, and the central object with the
// offer manager over a clock the test moves. Tables a test loads are dropped again afterwards,
// so the shipped rows come back.
namespace offertest {

// Cells are read by position, so none may be added or dropped alone. Offer(2, 3600) gives 31
// cells: three leading ones, 4 x 5 title cells, then 0, 0, 0, 3600, 0, 60, 0 and an empty last
// cell. With no perRepeat the row still ends in a tab, which keeps that last column present.
inline std::string Offer(int id, long lifeTime = 86400, int repeat = 0, const std::string& perRepeat = "")
{
    std::string row = std::to_string(id) + "\t0\tOffer " + std::to_string(id);
    for (int n = 0; n < 4; ++n)
        row += "\ttitle\t0\t0\tFFFFFF\t30";
    return row + "\t0\t0\t0\t" + std::to_string(lifeTime) + "\t0\t60\t" + std::to_string(repeat) + "\t" + perRepeat;
}

// Pack(3, 1) begins 3, 1, 0, 0, 400, 500, 100, "Pack 3", 0, 1.990000: std::to_string prints the
// price with six decimals. buyTimes sits in the middle of the second group of cells.
inline std::string Pack(int index, int offer, float price = 1.99f, int buyTimes = 1, int purchase = 100)
{
    std::string row = std::to_string(index) + "\t" + std::to_string(offer) + "\t0\t0\t400\t500\t" +
                      std::to_string(purchase) + "\tPack " + std::to_string(index) + "\t0\t" + std::to_string(price) +
                      "\t\t0\t0\tFFFFFF\t20\tfalse\t0\t0\t1";
    row += "\t\t0:0\t0\t0\tFFFFFF\t20\t\t0:0\t0\t0\tFFFFFF\t20\tfalse\t\t" + std::to_string(buyTimes) +
           "\tbg1\tfalse\tfalse\t0\t0\tfalse\t\tfalse\t0\t0";
    return row + "\tFFE000\t0\t0\tFFFFFF\t30\tFF0000\t0\t0\t20";
}

// The row writes item before type, the reverse of the parameter order; both are strings, so
// swapped arguments would still compile.
inline std::string Item(int index, int pack, const std::string& type, const std::string& item,
                        const std::string& icon = "icon", int amount = 1)
{
    std::string row = std::to_string(index) + "\t" + std::to_string(pack) + "\t" + item + "\t" + type + "\t" + icon +
                      "\t" + std::to_string(amount) + "\t0\t1\t0\t0";
    row += "\t\t0\t0\tFFFFFF\t20\t0\t\t0\t0\tFFFFFF\t20\t0";      // the two labels
    row += "\tfalse\t\t1\t0\t0\t0\t0\t0";                          // the exclusive badge
    row += "\t\t1\t0\t0\t0\t0\t0\t0\tFFFFFF\t20\t0\t0";            // the description
    return row + "\tfalse\t\ttrue\t0\t0\t0\t0\t\t0\t0";             // event label ... font styles
}

// The first line stands for the column titles. An empty list gives just "header", a table text
// without data rows; no newline follows the last row.
inline std::string Rows(const std::vector<std::string>& rows)
{
    std::string text = "header";
    for (const std::string& row : rows)
        text += "\n" + row;
    return text;
}

class OfferFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        packs = world.CreateObject("Packs")->AddComponent<RecommendPackMng>();
        // One frame is run with both components in place before the test touches their state;
        // curPromo is set after it.
        world.Step(1.0 / 30.0);
        system->userData.curPromo(-1);
        OfferWindows::Reset();
    }

    void TearDown() override
    {
        OfferWindows::Reset();
        ConfigManager::instance().UnLoadConfigsInList(loaded);
        // The two special-offer types have their tables created by Family, so their slots are
        // emptied here as well. Resetting a slot that the test never filled does nothing.
        for (auto* slot : {&ConfigManager::instance().configRecommend_SpecialOffers,
                           &ConfigManager::instance().configRecommend_SpecialOffersForm2})
            slot->reset();
        ConfigManager::instance().configRecommendPack_SpecialOffers.reset();
        ConfigManager::instance().configRecommendPackItem_SpecialOffers.reset();
        ConfigManager::instance().configRecommendPack_SpecialOffersForm2.reset();
        ConfigManager::instance().configRecommendPackItem_SpecialOffersForm2.reset();
    }

    // Loads a family's three tables from rows; `fields` are their slot names, dropped afterwards.
    void Family(RecommendPackMng::TYPE type, const std::vector<std::string>& offers,
                const std::vector<std::string>& packRows, const std::vector<std::string>& items,
                const std::vector<std::string>& fields)
    {
        // Recorded before anything can fail, so TearDown unloads these names even if the assertion
        // below stops the load. The names are not derived from type: the caller must pass the ones
        // that match it.
        loaded.insert(loaded.end(), fields.begin(), fields.end());
        ConfigManager& config = ConfigManager::instance();
        // These two types get new table objects on each call, which replace those of an earlier
        // call; other types load into whatever GetConfigRecommendSet returns.
        if (type == RecommendPackMng::TYPE::SPECIALOFFERS) {
            config.configRecommend_SpecialOffers = std::make_unique<ConfigRecommend>();
            config.configRecommendPack_SpecialOffers = std::make_unique<ConfigRecommendPack>();
            config.configRecommendPackItem_SpecialOffers = std::make_unique<ConfigRecommendPackItem>();
        } else if (type == RecommendPackMng::TYPE::SPECIALOFFERSFORM2) {
            config.configRecommend_SpecialOffersForm2 = std::make_unique<ConfigRecommend>();
            config.configRecommendPack_SpecialOffersForm2 = std::make_unique<ConfigRecommendPack>();
            config.configRecommendPackItem_SpecialOffersForm2 = std::make_unique<ConfigRecommendPackItem>();
        }
        const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(type);
        // A failed ASSERT leaves only this function; the calling test carries on.
        ASSERT_NE(set.recommend, nullptr);
        set.recommend->LoadFromString(Rows(offers));
        set.pack->LoadFromString(Rows(packRows));
        set.item->LoadFromString(Rows(items));
    }

    // The permanent family emptied, so that a test of another family sees it alone.
    void NoPermanentOffers()
    {
        Family(RecommendPackMng::TYPE::PERMANENT, {}, {}, {},
               {"_configRecommend_Permanent", "_configRecommendPack_Permanent", "_configRecommendPackItem_Permanent"});
    }

    void Own(int gun) { system->userData.inventory[gun] = 0; }

    // Declaration order matters: members are destroyed in reverse, so the world goes first, while
    // the clock and store overrides still stand, and each override ends before the object it
    // refers to.
    engine::ManualClockSource clock{engine::DateTime::FromCivil(2026, 6, 1)};
    engine::ScopedClockSource clockScope{clock};
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    // Both pointers are set in SetUp and belong to the world's objects; the fixture never deletes
    // them.
    KSystem* system = nullptr;
    RecommendPackMng* packs = nullptr;
    std::vector<std::string> loaded;
};

// Ready-made `fields` arguments for Family, naming the offer, pack and item slots.
inline const std::vector<std::string> kStarterFields = {
    "_configRecommend_Starter_FUser", "_configRecommendPack_Starter_FUser", "_configRecommendPackItem_Starter_FUser"};
inline const std::vector<std::string> kTriggerFields = {"_configRecommend_Trigger", "_configRecommendPack_Trigger",
                                                        "_configRecommendPackItem_Trigger"};

} // namespace offertest
