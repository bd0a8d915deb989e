#pragma once

// The game's debug log. Callers build their messages even though a release build drops them,
// so hot per-frame paths do not call it. In a development build (NDEBUG not defined) the
// messages go to the engine log at the debug level, which is below its default threshold, so
// they show only when the program asks for debug output. What must always be visible goes to
// engine::Log directly.
//
//     CDebug::Log(count, "Zombies: ");        // any value fmt can format, with a prefix
//     CDebug::LogR("table reloaded");         // one method per colour letter; the colour is dropped

#include <string_view>

#include <fmt/format.h>

#include "engine/log/Log.h"

class CDebug
{
public:
#ifdef NDEBUG
    static constexpr bool kEnabled = false;
#else
    static constexpr bool kEnabled = true;
#endif

    template <class T> static void Log(const T& message, std::string_view prefix = {})
    {
        if constexpr (kEnabled) {
            if (engine::Log::Enabled(engine::LogLevel::Debug))
                engine::Log::Write(engine::LogLevel::Debug, fmt::format("{}{}", prefix, message));
        }
    }
    template <class T> static void LogWarning(const T& message)
    {
        Log(message, "warning: ");
    }
    static void LogError(std::string_view message)
    {
        Log(message, "error: ");
    }

    static void LogR(std::string_view message, std::string_view prefix = {})
    {
        Log(message, prefix);
    }
    static void LogY(std::string_view message, std::string_view prefix = {})
    {
        Log(message, prefix);
    }
    static void LogG(std::string_view message, std::string_view prefix = {})
    {
        Log(message, prefix);
    }
    static void LogC(std::string_view message, std::string_view prefix = {})
    {
        Log(message, prefix);
    }
    static void LogM(std::string_view message, std::string_view prefix = {})
    {
        Log(message, prefix);
    }
    static void LogL(std::string_view message, std::string_view prefix = {})
    {
        Log(message, prefix);
    }
    static void LogW(std::string_view message, std::string_view prefix = {})
    {
        Log(message, prefix);
    }
    static void LogB(std::string_view message, std::string_view prefix = {})
    {
        Log(message, prefix);
    }
    static void LogO(std::string_view message, std::string_view prefix = {})
    {
        Log(message, prefix);
    }
    static void MLog(std::string_view message, std::string_view prefix = {})
    {
        Log(message, prefix);
    }
};
