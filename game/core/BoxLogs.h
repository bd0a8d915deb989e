#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"

// The developer log board: captured log lines, newest first, and the switch that shows the
// board. It captures nothing by itself: lines arrive through whoever routes the log to
// HandleLog, or through ManualPushLog.
class BoxLogs : public engine::Component
{
public:
    bool isShowLogBoard = false;
    std::string strConsoleLogs; // newest first
    engine::Vector2 scrollPosition{0.0f, 0.0f};

    // Warnings are ignored; any other entry goes in front as "--> text( stack trace )".
    void HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogLevel type);
    void ManualPushLog(std::string_view text);
    // Writes the text to a file of that name (no ending added) in the app's persistent data
    // folder, replacing an existing file. False when it cannot be written.
    static bool SaveLogs(std::string_view logs, std::string_view fileName);

    // The board's switch: its label, and what pressing it does.
    std::string ToggleLabel() const { return std::string(isShowLogBoard ? "Disable" : "Enable") + " logs "; }
    void PressToggle() { isShowLogBoard = !isShowLogBoard; }

    // The board: the switch at the top right, the player's push id, and while shown a scroll
    // view over half the screen holding KSystem.logExample.
    void OnGuiDraw() override;
};
