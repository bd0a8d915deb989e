/*
 * Filters log lines by a process-wide threshold and hands those that pass to one shared sink, or
 * to standard error when that sink is empty. The threshold is atomic, so level checks take no
 * lock, while a mutex guards the sink. A capture object swaps its own sink in and puts the
 * previous one back when destroyed.
 */
#include "engine/log/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::atomic<LogLevel> g_threshold{LogLevel::Info};
std::mutex g_sinkMutex;
Log::Sink g_sink;

void WriteStderr(LogLevel level, std::string_view message)
{
    std::string line;
    line.reserve(message.size() + 12);
    line.append("[").append(LogLevelName(level)).append("] ").append(message).append("\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

bool ParseLogLevel(std::string_view text, LogLevel& out)
{
    static constexpr std::pair<std::string_view, LogLevel> names[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
        {"error", LogLevel::Error}, {"off", LogLevel::Off},
    };
    for (const auto& [name, level] : names) {
        if (name == text) {
            out = level;
            return true;
        }
    }
    return false;
}

std::string_view LogLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Off:
        return "off";
    }
    return "?";
}

void Log::SetThreshold(LogLevel level) { g_threshold.store(level); }

LogLevel Log::Threshold() { return g_threshold.load(std::memory_order_relaxed); }

Log::Sink Log::SetSink(Sink sink)
{
    std::lock_guard lock(g_sinkMutex);
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

void Log::Write(LogLevel level, std::string_view message)
{
    // Off ranks above the other levels, so Enabled(Off) holds at any threshold; the second test
    // keeps it from being written as a line.
    if (!Enabled(level) || level == LogLevel::Off)
        return;
    // Held while the sink runs, so lines arrive one at a time. A sink must not call Write or
    // SetSink itself, because this mutex is not recursive.
    std::lock_guard lock(g_sinkMutex);
    if (g_sink)
        g_sink(level, message);
    else
        WriteStderr(level, message);
}

ScopedLogCapture::ScopedLogCapture()
{
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
    });
}

// Runs while `lines` still exists, so the sink never outlives its storage. Nested captures must
// end in reverse order of creation.
ScopedLogCapture::~ScopedLogCapture() { Log::SetSink(std::move(previous_)); }

bool ScopedLogCapture::Contains(std::string_view fragment) const
{
    for (const auto& line : lines) {
        if (line.text.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace engine
