#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/device/DeviceSettings.h"
#include "game/core/BoxLogs.h"

TEST(BoxLogs, CapturedLinesGoInFrontAndWarningsAreIgnored)
{
    BoxLogs board;
    board.HandleLog("first", "a.cpp:1", engine::LogLevel::Error);
    board.HandleLog("careful", "b.cpp:2", engine::LogLevel::Warning);
    board.ManualPushLog("pushed");
    board.HandleLog("second", "", engine::LogLevel::Info);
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

    ASSERT_TRUE(BoxLogs::SaveLogs("old text that is longer", "log"));
    ASSERT_TRUE(BoxLogs::SaveLogs("new", "log"));
    std::ifstream file(folder / "log");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "new");
    std::filesystem::remove_all(folder);
}
