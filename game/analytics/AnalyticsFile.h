#pragma once

// The analytics file: every event the senders send, one JSON object a line, appended to a file
// of the data folder (analytics.jsonl by default, `--analytics FILE|off` on the command line).
// When the next line would take the file past its size limit, it is rotated: FILE.1 becomes
// FILE.2 and so on up to the kept count, FILE becomes FILE.1, and a fresh FILE is started. A file
// that cannot be opened or written is reported once in the log; the events stay in memory
// (AnalyticsLog) and each later event tries the file again.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

class AnalyticsFile
{
public:
    static constexpr uint64_t kDefaultMaxBytes = 4u << 20;
    static constexpr int kDefaultKeep = 3;
    static constexpr std::string_view kDefaultName = "analytics.jsonl";

    explicit AnalyticsFile(std::filesystem::path path, uint64_t maxBytes = kDefaultMaxBytes,
                           int keep = kDefaultKeep);
    ~AnalyticsFile();
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    // Appends one line (the line break is added). False when it did not reach the file.
    bool Append(std::string_view line);

    const std::filesystem::path& path() const { return path_; }
    // Lines that did not reach the file, and whether the failure has been reported.
    int64_t linesLost() const { return linesLost_; }
    bool failureReported() const { return failureReported_; }
    // The first failure's cause ("No such file or directory"...); empty while none happened.
    const std::string& firstError() const { return firstError_; }

    // The file events go to; null: memory only. The caller keeps the file alive while installed.
    static AnalyticsFile* Current();
    static AnalyticsFile* Install(AnalyticsFile* file);

private:
    bool OpenForAppend();
    void Rotate();
    void Fail(std::string_view what, int error);

    std::filesystem::path path_;
    uint64_t maxBytes_;
    int keep_;
    std::FILE* file_ = nullptr;
    uint64_t size_ = 0;
    int64_t linesLost_ = 0;
    bool failureReported_ = false;
    bool brokenLine_ = false;
    std::string firstError_;
};

// Installs a file for the lifetime of the object and restores the previous one.
class ScopedAnalyticsFile
{
public:
    // Null: events stay in memory only while the object lives.
    explicit ScopedAnalyticsFile(AnalyticsFile* file) : previous_(AnalyticsFile::Install(file)) {}
    ~ScopedAnalyticsFile() { AnalyticsFile::Install(previous_); }
    ScopedAnalyticsFile(const ScopedAnalyticsFile&) = delete;
    ScopedAnalyticsFile& operator=(const ScopedAnalyticsFile&) = delete;

private:
    AnalyticsFile* previous_;
};
