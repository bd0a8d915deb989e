#pragma once

#include <string>
#include <vector>

// The device class, worked out once on first use: form factor, screen density, high resolution
// and the performance level that picks cheaper effects and model detail. On a weak device it
// also lowers the engine's quality level, and on a small screen the texture size, at that moment.
class DeviceInfo
{
public:
    enum class FormFactor
    {
        tablet = 0,
        small = 1,
        medium = 2,
        large = 3,
    };
    enum class PerformanceLevel
    {
        Low = 0,
        Medium = 1,
        High = 2,
    };

    static DeviceInfo& instance();
    // Forgets the instance so the next use classifies the device again (tests only: on a phone the
    // device never changes while the game runs).
    static void ResetForTests();

    DeviceInfo();

    // A screen diagonal of at least 6 inches.
    bool isTablet() const;
    bool isDeviceLowPerformance() const;

    std::string deviceModel;
    float dpi = 0.0f;
    FormFactor formFactor = FormFactor::medium;
    bool isHighres = false;
    // Medium is never given: a device is either weak or not.
    PerformanceLevel performanceLevel = PerformanceLevel::High;
    // Models that are weak whatever they report.
    std::vector<std::string> lowDeviceList;
};
