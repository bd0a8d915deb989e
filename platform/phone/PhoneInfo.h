#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The activity manager's memory information, in bytes.
struct MemoryInfo
{
    int64_t availMem = 2LL * 1024 * 1024 * 1024;
    int64_t totalMem = 4LL * 1024 * 1024 * 1024;
    int64_t threshold = 256LL * 1024 * 1024; // below this much free memory the phone is "low"
    bool lowMemory = false;
};

// What the phone reports about itself beyond the engine's device settings: its memory and the
// packages installed on it. On the headless phone these are settings that the program and the
// tests fill; by default no other app is installed.
struct PhoneSettings
{
    MemoryInfo memory;
    std::vector<std::string> installedPackages;
};

class Phone
{
public:
    static PhoneSettings& Current();
    static const MemoryInfo& GetMemoryInfo() { return Current().memory; }
    // The installed-package list (queried with flags 0: every package).
    static const std::vector<std::string>& GetInstalledPackages() { return Current().installedPackages; }
    // Whether a package has exactly this id.
    static bool IsPackageInstalled(std::string_view packageId);
};

// Replaces the phone settings for the lifetime of the object (tests), then restores them.
class ScopedPhoneOverride
{
public:
    explicit ScopedPhoneOverride(PhoneSettings settings);
    ~ScopedPhoneOverride();
    ScopedPhoneOverride(const ScopedPhoneOverride&) = delete;
    ScopedPhoneOverride& operator=(const ScopedPhoneOverride&) = delete;

private:
    PhoneSettings previous_;
};

} // namespace platform
