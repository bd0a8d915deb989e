/*
 * Appends lines to a file on disk and moves it aside when it grows too large. Append drives the
 * rest: it opens the file on demand, rotates if the line would not fit, then writes and flushes.
 * After a failure the handle is closed, so the next Append opens the file afresh. The installed
 * pointer is shared by the whole program and does not own its file.
 */
#include "game/analytics/AnalyticsFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/log/Log.h"

namespace {

AnalyticsFile*& Installed()
{
    static AnalyticsFile* file = nullptr;
    return file;
}

// += adds text to the file name, giving "analytics.jsonl.1" for n = 1; /= would add a folder
// level.
std::filesystem::path Generation(const std::filesystem::path& path, int n)
{
    std::filesystem::path rotated = path;
    rotated += fmt::format(".{}", n);
    return rotated;
}

} // namespace

AnalyticsFile::AnalyticsFile(std::filesystem::path path, uint64_t maxBytes, int keep)
    : path_(std::move(path)), maxBytes_(maxBytes), keep_(keep < 0 ? 0 : keep)
{}

// Clears the installed pointer if it is still this object, so Current never returns a destroyed
// file.
AnalyticsFile::~AnalyticsFile()
{
    if (file_)
        std::fclose(file_);
    if (Installed() == this)
        Installed() = nullptr;
}

AnalyticsFile* AnalyticsFile::Current()
{
    return Installed();
}

AnalyticsFile* AnalyticsFile::Install(AnalyticsFile* file)
{
    AnalyticsFile* previous = Installed();
    Installed() = file;
    return previous;
}

bool AnalyticsFile::OpenForAppend()
{
    if (file_)
        return true;
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) {
        Fail("cannot be opened", errno);
        return false;
    }
    // Bytes left by earlier runs count towards the limit.
    std::error_code ec;
    const auto existing = std::filesystem::is_regular_file(path_, ec) ? std::filesystem::file_size(path_, ec) : 0;
    size_ = ec ? 0 : existing;
    return true;
}

// The file is closed before it is renamed, and the oldest goes first. With keep_ 3: .3 is removed,
// .2 becomes .3, .1 becomes .2, and the file becomes .1. The other order would overwrite copies
// not yet moved.
void AnalyticsFile::Rotate()
{
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    if (keep_ == 0) {
        std::filesystem::remove(path_, ec);
    } else {
        std::filesystem::remove(Generation(path_, keep_), ec);
        for (int n = keep_ - 1; n >= 1; --n) {
            if (std::filesystem::exists(Generation(path_, n), ec))
                std::filesystem::rename(Generation(path_, n), Generation(path_, n + 1), ec);
        }
        std::filesystem::rename(path_, Generation(path_, 1), ec);
    }
    size_ = 0;
}

bool AnalyticsFile::Append(std::string_view line)
{
    if (!OpenForAppend()) {
        ++linesLost_;
        return false;
    }
    const uint64_t bytes = line.size() + 1;
    // A rotation only happens to a plain file that holds something: a device or a pipe named as
    // the file is written as it is.
    std::error_code ec;
    // With size_ 0 a line longer than the limit is still written, rather than rotating for
    // nothing.
    if (size_ > 0 && size_ + bytes > maxBytes_ && std::filesystem::is_regular_file(path_, ec)) {
        Rotate();
        if (!OpenForAppend()) {
            ++linesLost_;
            return false;
        }
    }
    errno = 0;
    // After a failed write part of a line may stand at the end: the next line starts on its own.
    if (brokenLine_ && size_ > 0 && std::fputc('\n', file_) != EOF)
        ++size_;
    // Flushing each line makes a full disk show up here, for the line it concerns.
    const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                         std::fputc('\n', file_) != EOF && std::fflush(file_) == 0;
    if (!written) {
        // Saved before fclose, which may change errno.
        const int error = errno;
        // The size is read from the disk again at the next open.
        brokenLine_ = true;
        std::fclose(file_);
        file_ = nullptr;
        Fail("cannot be written", error);
        ++linesLost_;
        return false;
    }
    size_ += bytes;
    brokenLine_ = false;
    return true;
}

void AnalyticsFile::Fail(std::string_view what, int error)
{
    const std::string cause = error ? std::strerror(error) : "unknown error";
    if (firstError_.empty())
        firstError_ = cause;
    if (failureReported_)
        return;
    failureReported_ = true;
    engine::Log::Warning("analytics: {} {} ({}); events are kept in memory only until it can be written",
                         path_.string(), what, cause);
}
