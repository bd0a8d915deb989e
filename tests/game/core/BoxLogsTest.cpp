/*
 * Drives the log board in three ways: by direct calls that build its text, by saving to a
 * temporary folder, and as a component in a stepped world whose draw list is read back. The draw
 * list is shared by the whole program, so the drawing test resets it before and after.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/device/DeviceSettings.h"
#include "engine/core/Core.h"
#include "engine/ui/ImmediateGui.h"
#include "game/core/BoxLogs.h"

TEST(BoxLogs, CapturedLinesGoInFrontAndWarningsAreIgnored)
{
    BoxLogs board;
    board.HandleLog("first", "a.cpp:1", engine::LogLevel::Error);
    board.HandleLog("careful", "b.cpp:2", engine::LogLevel::Warning);
    board.ManualPushLog("pushed");
    board.HandleLog("second", "", engine::LogLevel::Info);
    // Newest comes first. A captured line is wrapped as arrow, message and source, and an empty
    // source leaves just the two spaces in the brackets; a pushed line goes in bare.
    EXPECT_EQ(board.strConsoleLogs, "--> second(  )\npushed\n--> first( a.cpp:1 )\n");

    EXPECT_EQ(board.ToggleLabel(), "Enable logs ");
    board.PressToggle();
    EXPECT_TRUE(board.isShowLogBoard);
    EXPECT_EQ(board.ToggleLabel(), "Disable logs ");
}

TEST(BoxLogs, SaveLogsReplacesTheFile)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "standpoint_boxlogs_test";
    std::filesystem::create_directories(folder);
    engine::DeviceSettings settings = engine::Device::Current();
    settings.persistentDataPath = folder.string();
    engine::ScopedDeviceOverride device(settings);

    // The longer text is saved first because a write that did not truncate would leave "new text
    // that is longer".
    ASSERT_TRUE(BoxLogs::SaveLogs("old text that is longer", "log"));
    ASSERT_TRUE(BoxLogs::SaveLogs("new", "log"));
    std::ifstream file(folder / "log");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "new");
    std::filesystem::remove_all(folder);
}

TEST(BoxLogs, TheBoardIsDrawnAndItsSwitchToggles)
{
    engine::Gui::Reset();
    engine::World world;
    auto* board = world.CreateObject("BoxLogs")->AddComponent<BoxLogs>();
    world.Step(1.0 / 60);
    ASSERT_EQ(engine::Gui::DrawList().size(), 2u); // switch and push id only while hidden
    EXPECT_EQ(engine::Gui::DrawList()[0].text, "Enable logs ");
    EXPECT_EQ(engine::Gui::DrawList()[1].text, ">>");

    const auto& screen = engine::Device::Current();
    world.inputQueue().Tap({static_cast<float>(screen.screenWidth) - 100.0f, static_cast<float>(screen.screenHeight) - 50.0f});
    world.Step(1.0 / 60);
    // The tap needs two steps to flip the switch, and the step after that draws the opened board.
    world.Step(1.0 / 60);
    EXPECT_TRUE(board->isShowLogBoard);
    world.Step(1.0 / 60);
    const auto& items = engine::Gui::DrawList();
    // Opening the board adds three items to the two drawn while hidden, starting with the scroll
    // view at index 2.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].text, "Disable logs ");
    EXPECT_EQ(items[2].kind, engine::Gui::Item::Kind::BeginScrollView);
    EXPECT_FLOAT_EQ(items[2].rect.width, static_cast<float>(screen.screenWidth) / 2.0f);
    EXPECT_FLOAT_EQ(items[2].rect.height, static_cast<float>(screen.screenHeight) - 30.0f);
    engine::Gui::Reset();
}
