/*
 * Collects log text into one string, with new entries in front, and draws an on-screen board with
 * a switch. HandleLog and ManualPushLog only add to that string, while OnGuiDraw works from the
 * shown flag and the running KSystem, both read anew on each call. SaveLogs keeps no state and
 * writes whatever text its caller hands it.
 */
#include "game/core/BoxLogs.h"

#include <filesystem>
#include <fstream>

#include "engine/device/DeviceSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/ImmediateGui.h"
#include "game/core/KSystem.h"

SP_REGISTER_COMPONENT(BoxLogs, "BoxLogs", engine::Field("isShowLogBoard", &BoxLogs::isShowLogBoard));

void BoxLogs::HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogLevel type)
{
    if (type == engine::LogLevel::Warning)
        return;
    std::string entry = "--> ";
    entry.append(logString).append("( ").append(stackTrace).append(" )\n");
    strConsoleLogs.insert(0, entry);
}

void BoxLogs::ManualPushLog(std::string_view text)
{
    std::string entry(text);
    entry.push_back('\n');
    strConsoleLogs.insert(0, entry);
}

bool BoxLogs::SaveLogs(std::string_view logs, std::string_view fileName)
{
    const std::filesystem::path path =
        std::filesystem::path(engine::Device::Current().persistentDataPath) / std::string(fileName);
    // Binary mode keeps the line breaks exactly as they are in the text on every platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(logs.data(), static_cast<std::streamsize>(logs.size()));
    return static_cast<bool>(file);
}

void BoxLogs::OnGuiDraw()
{
    const engine::DeviceSettings& device = engine::Device::Current();
    const float width = static_cast<float>(device.screenWidth);
    const float height = static_cast<float>(device.screenHeight);
    if (engine::Gui::Button({width - 250.0f, 5.0f, 250.0f, 100.0f}, ToggleLabel()))
        PressToggle();
    KSystem* system = KSystem::instance();
    engine::Gui::Label(">>" + (system ? system->oneSignalId : std::string()));
    // Returning before BeginScrollView keeps the Begin and End calls paired; the switch and the id
    // are already drawn by then.
    if (!isShowLogBoard)
        return;
    scrollPosition = engine::Gui::BeginScrollView(scrollPosition, width / 2.0f, height - 30.0f);
    engine::Gui::TextArea(system ? system->logExample : std::string());
    engine::Gui::EndScrollView();
}
