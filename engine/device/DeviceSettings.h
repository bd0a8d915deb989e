#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// How capable the device is; the game trims effects, pools and caps on the lower levels.
enum class PerformanceLevel
{
    Low = 0,
    Medium = 1,
    High = 2,
};

// What kind of internet connection the device reports right now (no check that a server
// actually answers).
enum class InternetReachability
{
    NotReachable = 0,
    ViaCarrier = 1,   // mobile data
    ViaLocalArea = 2, // Wi-Fi or cable
};

std::string_view PerformanceLevelName(PerformanceLevel level);
std::string_view InternetReachabilityName(InternetReachability reachability);
// Parses the names above ("Low", "ViaCarrier", ...); false (and `out` untouched) otherwise.
bool ParsePerformanceLevel(std::string_view text, PerformanceLevel& out);
bool ParseInternetReachability(std::string_view text, InternetReachability& out);

// What the engine knows about the device it runs on, and the quality settings the game may
// change. The defaults describe a headless run: a mid-size landscape phone screen, a capable
// device, English, and no internet (a headless run offers no network unless the program says
// so). The program and tests set whatever they need.
struct DeviceSettings
{
    PerformanceLevel performanceLevel = PerformanceLevel::High;

    int32_t screenWidth = 1280; // pixels
    int32_t screenHeight = 720; // pixels
    float dpi = 320.0f;         // 0 when unknown

    std::string systemLanguage = "English"; // the platform's language name: "English", "French", ...
    std::string deviceModel = "Headless";
    std::string deviceUniqueIdentifier = "headless-0000";
    std::string operatingSystem = "Linux (headless)";
    std::string processorType = "Headless CPU rev 8 (v8l)";
    int32_t processorCount = 4;
    int32_t systemMemorySize = 4096;   // MB
    int32_t graphicsMemorySize = 1024; // MB

    InternetReachability internetReachability = InternetReachability::NotReachable;

    // Where the game may keep files of its own (logs, screenshots); the program sets it to the
    // data folder. Empty before that.
    std::string persistentDataPath;
    // The application's own data folder (where a development build keeps its asset folders);
    // empty on a packaged build.
    std::string dataPath;

    // Quality settings the game changes at start on weak devices.
    int32_t qualityLevel = 2;
    int32_t masterTextureLimit = 0; // 0 full size, 1 half size, ...

    bool isInternetReachable() const { return internetReachability != InternetReachability::NotReachable; }
};

// The device the game runs on. One instance, read and changed from the main loop.
class Device
{
public:
    static DeviceSettings& Current();
};

// Replaces the device settings for the lifetime of the object (tests), then restores them.
class ScopedDeviceOverride
{
public:
    explicit ScopedDeviceOverride(DeviceSettings settings);
    ~ScopedDeviceOverride();
    ScopedDeviceOverride(const ScopedDeviceOverride&) = delete;
    ScopedDeviceOverride& operator=(const ScopedDeviceOverride&) = delete;

    DeviceSettings& settings() { return Device::Current(); }

private:
    DeviceSettings previous_;
};

} // namespace engine
