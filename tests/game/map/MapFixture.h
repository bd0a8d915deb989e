/*
 * Runs the world map without loading any scene: the central object and the map are bare components
 * in a private world, joined by hand. A test composes battle rows as tab-separated text and loads
 * them after setup, since loading also clears a table on the central object. The config registry
 * is a singleton that outlives the test, so teardown unloads the three tables.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigIconOnMapUI.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPosition.h"
#include "game/map/ControlMap2D.h"

// The central object and a world map of their own over small battle, position and icon tables
// loaded into the registry (the shipped rows come back after the test).
class MapFixture : public ::testing::Test
{
protected:
    // A battle row: id, difficulty, map position, reward kind; the other cells empty.
    static std::string Battle(int id, int difficulty, int position, int reward = 1)
    {
        // Cells count from 0: position is cell 5 and the id comes again in cell 13.
        std::string row = std::to_string(id) + "\t" + std::to_string(difficulty) + "\t1\t\t\t" +
                          std::to_string(position) + "\t100\t\t\t\t\t\t\t" + std::to_string(id) + "\t";
        for (int i = 0; i < 5; ++i)
            row += "\t";
        // The five tabs before put reward in cell 19; nine more after the 1 make 30 cells.
        row += std::to_string(reward) + "\t1";
        for (int i = 0; i < 9; ++i)
            row += "\t";
        return row + "\n";
    }

    // Positions 1 to 6 on anchors 11, 15 (area 1 twice), 21, 31, 41, 51.
    static constexpr const char* kPositions = "id\tPos\ttype\tscene\tname\tpic\thl\tx\ty\n"
                                              "1\t11\tbattle\t2\t7702\tp\t\t\t\n2\t15\tbattle\t2\t7702\tp\t\t\t\n"
                                              "3\t21\tbattle\t3\t7703\tp\t\t\t\n4\t31\tbattle\t4\t7704\tp\t\t\t\n"
                                              "5\t41\tbattle\t5\t7705\tp\t\t\t\n6\t51\tbattle\t6\t7706\tp\t\t\t\n";
    static constexpr const char* kIcons = "iconID\tfuncAction\ttype\ticonName\n1\tBattle\tE\te\n2\tBattle\tM\tm\n"
                                          "3\tBattle\tH\th\n";

    void LoadTables(const std::string& battles, const std::string& icons = kIcons)
    {
        ConfigManager& config = ConfigManager::instance();
        config.configPosition()->LoadFromString(kPositions);
        config.configIconOnMapUI()->LoadFromString(icons);
        // Rows from Battle() carry no header, so one is put in front here.
        config.configBattle()->LoadFromString("header\n" + battles);
        // Entries kept from previously loaded rows must not answer for the new ones.
        system->dicBattleConfig.clear();
    }

    void SetUp() override
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        map = world.CreateObject("Map")->AddComponent<ControlMap2D>();
        // The map shares the central object's list by pointer, so both see the same positions.
        map->listCurPos = &system->listCurPosMission;
        system->userData.dicMission().clear();
        // Static, so a count left by an earlier test would carry over.
        ControlMap2D::countFrameClick = 0;
    }

    void TearDown() override
    {
        ConfigManager::instance().UnLoadConfigsInList({"_configBattle", "_configPosition", "_configIconOnMapUI"});
    }

    std::vector<int32_t> Keys() const
    {
        std::vector<int32_t> keys;
        for (const auto& [key, mission] : system->userData.dicMission())
            keys.push_back(key);
        return keys;
    }

    engine::MemoryKeyValueStore store;
    // Declared after the store it refers to and before the world, so the world is destroyed while
    // the override still stands.
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    // Both pointers are owned by the world and null until SetUp.
    KSystem* system = nullptr;
    ControlMap2D* map = nullptr;
};
