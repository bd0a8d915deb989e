/*
 * Checks that a ScopedDeviceOverride replaces what Device::Current() reports until its scope ends,
 * and that the names of the enum values parse back to them. The first test reads the plain
 * settings after the override is gone, so it must not run under another one.
 */
#include "engine/device/DeviceSettings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Device, OverrideReplacesEverySettingAndRestoresThem)
{
    const std::string modelBefore = Device::Current().deviceModel;
    DeviceSettings weak;
    weak.performanceLevel = PerformanceLevel::Low;
    weak.deviceModel = "asus ASUS_T00I";
    weak.internetReachability = InternetReachability::ViaCarrier;
    {
        ScopedDeviceOverride use(weak);
        EXPECT_EQ(Device::Current().performanceLevel, PerformanceLevel::Low);
        EXPECT_EQ(Device::Current().deviceModel, "asus ASUS_T00I");
        EXPECT_TRUE(Device::Current().isInternetReachable());
        // Changing the override's own settings shows through Device::Current() at once, with no
        // second override.
        use.settings().screenHeight = 480;
        EXPECT_EQ(Device::Current().screenHeight, 480);
    }
    EXPECT_EQ(Device::Current().deviceModel, modelBefore);
    EXPECT_EQ(Device::Current().screenHeight, 720);
    EXPECT_FALSE(Device::Current().isInternetReachable());
}

TEST(Device, NamesParseBackToTheirValues)
{
    for (auto level : {PerformanceLevel::Low, PerformanceLevel::Medium, PerformanceLevel::High}) {
        // A parser that returned true without writing would fail for Low and Medium, which differ
        // from this start value.
        PerformanceLevel parsed = PerformanceLevel::High;
        ASSERT_TRUE(ParsePerformanceLevel(PerformanceLevelName(level), parsed));
        EXPECT_EQ(parsed, level);
    }
    for (auto reach :
         {InternetReachability::NotReachable, InternetReachability::ViaCarrier, InternetReachability::ViaLocalArea}) {
        InternetReachability parsed = InternetReachability::ViaLocalArea;
        ASSERT_TRUE(ParseInternetReachability(InternetReachabilityName(reach), parsed));
        EXPECT_EQ(parsed, reach);
    }
    PerformanceLevel untouched = PerformanceLevel::Medium;
    // Names are case-sensitive, and a failed parse leaves the output argument alone.
    EXPECT_FALSE(ParsePerformanceLevel("high", untouched));
    EXPECT_EQ(untouched, PerformanceLevel::Medium);
}

} // namespace
} // namespace engine
