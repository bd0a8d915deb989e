/*
 * Classifies the device from the engine's settings in the constructor, which instance() runs on
 * first use. The screen size gives the form factor, and the model, processor and memory give the
 * performance level. The constructor also writes back to the shared device settings, so the first
 * call to instance() has an effect beyond this object.
 */
#include "game/core/DeviceInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"

namespace {

// Holding a pointer in the static, not the object itself, lets ResetForTests drop the instance and
// the next call build a new one. References taken from instance() earlier are dangling after that.
std::unique_ptr<DeviceInfo>& Slot()
{
    static std::unique_ptr<DeviceInfo> slot;
    return slot;
}

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

DeviceInfo& DeviceInfo::instance()
{
    std::unique_ptr<DeviceInfo>& slot = Slot();
    if (!slot)
        slot = std::make_unique<DeviceInfo>();
    return *slot;
}

void DeviceInfo::ResetForTests()
{
    Slot().reset();
}

DeviceInfo::DeviceInfo()
{
    engine::DeviceSettings& device = engine::Device::Current();
    deviceModel = device.deviceModel;
    performanceLevel = PerformanceLevel::High;
    // Must be filled before isDeviceLowPerformance is called below, because that method searches
    // it.
    lowDeviceList = {"asus ASUS_T00I"};

    const int height = device.screenHeight;
    const int width = device.screenWidth;
    if (height < 500)
        formFactor = FormFactor::small;
    else if (height < 900)
        formFactor = FormFactor::medium;
    else
        formFactor = FormFactor::large;
    // Comes after the height classes because a large diagonal overrides them: a tablet 1200 pixels
    // high is not reported as large.
    if (isTablet())
        formFactor = FormFactor::tablet;
    isHighres = height >= 500 && width > 320;
    dpi = device.dpi > 0.0f ? device.dpi : 300.0f;

    if (isDeviceLowPerformance()) {
        performanceLevel = PerformanceLevel::Low;
        device.qualityLevel = 0;
        engine::Log::Info("Using low profile");
    }
    engine::Log::Info("Screen size: h = {} w = {}", height, width);
    if (height <= 480) {
        engine::Log::Info("Low resolution using half texture size");
        device.masterTextureLimit = 1;
    }
    engine::Log::Info("level {}", device.qualityLevel);
    engine::Log::Info("texture level {}", device.masterTextureLimit);
}

bool DeviceInfo::isTablet() const
{
    const engine::DeviceSettings& device = engine::Device::Current();
    double width = device.screenWidth;
    double height = device.screenHeight;
    // 1920 by 1200 pixels at 320 dpi is 6.0 by 3.75 inches, a diagonal of about 7.1, so a tablet.
    if (device.dpi > 0.0f) {
        width /= device.dpi;
        height /= device.dpi;
    }
    return std::sqrt(width * width + height * height) >= 6.0;
}

bool DeviceInfo::isDeviceLowPerformance() const
{
    const engine::DeviceSettings& device = engine::Device::Current();
    if (std::find(lowDeviceList.begin(), lowDeviceList.end(), device.deviceModel) != lowDeviceList.end())
        return true;
    // With four or more processors the revision and memory no longer matter; only the model list
    // above can still mark the device weak.
    if (device.processorCount > 3)
        return false;
    const std::string_view processor = device.processorType;
    // From here on, text that cannot be read counts as weak. "ARMv7 Processor rev 4 (v7l)" yields
    // "4", which is below the 6 required further down, so that device is weak too.
    const size_t rev = processor.find("rev");
    if (rev == std::string_view::npos)
        return true;
    const std::string_view after = Trim(processor.substr(rev + 3));
    const size_t space = after.find(' ');
    if (space == std::string_view::npos)
        return true;
    const std::string_view number = Trim(after.substr(0, space));
    int revision = 0;
    // The whole word has to be digits: "7" passes, while "7a" stops before the end and counts as
    // weak.
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), revision);
    if (ec != std::errc() || end != number.data() + number.size())
        return true;
    const bool capable = device.processorCount >= 2 && revision >= 6 && device.systemMemorySize >= 512 &&
                         device.graphicsMemorySize >= 250;
    return !capable;
}
