#pragma once

#include <functional>
#include <vector>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel
{
    Debug = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
    Off = 4,
};

// Parses "debug", "info", "warning", "error" or "off"; false (and `out` untouched) otherwise.
bool ParseLogLevel(std::string_view text, LogLevel& out);
std::string_view LogLevelName(LogLevel level);

// The engine log: what must always be visible goes here. Lines below the threshold are dropped.
// The sink defaults to standard error; tests and the program can replace it.
class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void SetThreshold(LogLevel level);
    static LogLevel Threshold();
    static bool Enabled(LogLevel level) { return level >= Threshold(); }

    // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);

    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args)
    {
        if (Enabled(LogLevel::Debug))
            Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        if (Enabled(LogLevel::Info))
            Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        if (Enabled(LogLevel::Warning))
            Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        if (Enabled(LogLevel::Error))
            Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

// Captures the log for the lifetime of the object (tests): every line that passes the
// threshold is appended to `lines`, and the previous sink comes back on destruction.
class ScopedLogCapture
{
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    struct Line
    {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

    bool Contains(std::string_view fragment) const;

private:
    Log::Sink previous_;
};

} // namespace engine
