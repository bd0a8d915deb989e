/*
 * Checks how a device is classified and how a user id is built, each under a faked environment:
 * overridden device settings for the first, a fixed clock and seeded random numbers for the
 * second. Both results are kept after the first request, so each test resets the kept value once
 * its fake is in place and again at the end, so that later tests do not inherit it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/device/DeviceSettings.h"
#include "engine/random/SystemRandom.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/core/BaseX.h"
#include "game/core/DeviceInfo.h"
#include "game/core/KUtilUDID.h"

TEST(DeviceInfoTest, ClassifiesTheDeviceOnce)
{
    struct Case
    {
        const char* what;
        int width, height;
        float dpi;
        int cores;
        const char* processor;
        int memory, video;
        const char* model;
        DeviceInfo::FormFactor form;
        bool highres;
        DeviceInfo::PerformanceLevel level;
    };
    using F = DeviceInfo::FormFactor;
    using P = DeviceInfo::PerformanceLevel;
    // The three screens measure about 4.6, 9.7 and 3.6 inches across the diagonal. The dual-core
    // rows change one thing at a time from the "rev 10" row: revision 3, 256 of memory, or no
    // revision at all each turn High into Low. Revision 10 passing shows that the whole number is
    // read, not its first digit. The listed model is Low in spite of eight cores and 4096 of
    // memory.
    const Case cases[] = {
        {"1280x720 phone", 1280, 720, 320, 4, "x", 2048, 512, "Phone", F::medium, true, P::High},
        {"tablet", 2048, 1536, 264, 4, "x", 2048, 512, "Pad", F::tablet, true, P::High},
        {"small screen", 480, 320, 160, 4, "x", 2048, 512, "Old", F::small, false, P::High},
        {"rev 3 is weak", 1280, 720, 320, 2, "ARMv7 Processor rev 3 (v7l)", 1024, 256, "A", F::medium, true, P::Low},
        {"rev 10 is not", 1280, 720, 320, 2, "ARMv7 Processor rev 10 (v7l)", 1024, 256, "A", F::medium, true, P::High},
        {"too little memory", 1280, 720, 320, 2, "ARMv7 Processor rev 10 (v7l)", 256, 256, "A", F::medium, true,
         P::Low},
        {"no revision", 1280, 720, 320, 2, "ARMv7 Processor", 1024, 256, "A", F::medium, true, P::Low},
        {"listed model", 1280, 720, 320, 8, "x", 4096, 1024, "asus ASUS_T00I", F::medium, true, P::Low},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::DeviceSettings device;
        device.screenWidth = c.width;
        device.screenHeight = c.height;
        device.dpi = c.dpi;
        device.processorCount = c.cores;
        device.processorType = c.processor;
        device.systemMemorySize = c.memory;
        device.graphicsMemorySize = c.video;
        device.deviceModel = c.model;
        engine::ScopedDeviceOverride scoped(device);
        // Must follow the override and precede instance(), or the row would be judged by the
        // previous row's classification.
        DeviceInfo::ResetForTests();
        const DeviceInfo& info = DeviceInfo::instance();
        EXPECT_EQ(info.formFactor, c.form);
        EXPECT_EQ(info.isHighres, c.highres);
        EXPECT_EQ(info.performanceLevel, c.level);
        // A weak device runs at the lowest quality; a small screen at half the texture size.
        EXPECT_EQ(engine::Device::Current().qualityLevel, c.level == P::Low ? 0 : 2);
        EXPECT_EQ(engine::Device::Current().masterTextureLimit, c.height <= 480 ? 1 : 0);
        // A second request returns the same object, so the device is not classified again.
        EXPECT_EQ(&DeviceInfo::instance(), &info);
    }
    // An unknown density reads as 300 dpi.
    engine::DeviceSettings unknown;
    unknown.dpi = 0.0f;
    engine::ScopedDeviceOverride scoped(unknown);
    DeviceInfo::ResetForTests();
    EXPECT_FLOAT_EQ(DeviceInfo::instance().dpi, 300.0f);
    DeviceInfo::ResetForTests();
}

TEST(UserIdTest, ABase36IdOfFiveBytesFromTheTimeAndARandomPart)
{
    const engine::ManualClockSource clock(engine::DateTime::FromCivil(2026, 12, 27, 10, 0, 0),
                                          engine::TimeSpan::FromHours(1));
    engine::ScopedClockSource scopedClock(clock);
    // Makes the random part repeatable; the checks below do not depend on its value.
    engine::SystemRandom::Shared().Seed(7);
    const std::string unique = KUtil::UDID::GetUniqueID();
    ASSERT_EQ(unique[0], '-');
    const size_t second = unique.find('-', 1);
    ASSERT_NE(second, std::string::npos);
    // Seconds since 1970-01-01 08:00 UTC, in upper-case hexadecimal.
    const int64_t seconds = engine::DateTime::FromCivil(2026, 12, 27, 2, 0, 0).ToUnixSeconds();
    // The clock stands at 10:00 UTC, and counting from 08:00 takes eight hours off, which leaves
    // 02:00. The clock's one-hour local offset plays no part here. The four bytes go most
    // significant first.
    EXPECT_EQ(unique.substr(1, second - 1),
              BaseX::EncodingExtensions::ByteArrayToHexaString(
                  {static_cast<uint8_t>(seconds >> 24), static_cast<uint8_t>(seconds >> 16),
                   static_cast<uint8_t>(seconds >> 8), static_cast<uint8_t>(seconds)}));

    KUtil::UDID::ResetForTests();
    const std::string id = KUtil::UDID::deviceUniqueID();
    EXPECT_FALSE(id.empty());
    // Five bytes stay below 2^40, about 1.1e12, and 36^8 is about 2.8e12, so eight digits are
    // enough.
    EXPECT_LE(id.size(), 8u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    EXPECT_EQ(KUtil::UDID::deviceUniqueID(), id); // once per run
    // Its low four bytes are the hash of the milliseconds since 2014-01-01 local, least
    // significant byte first: the id's number divided by 256 ends in them, reversed.
    const int64_t ms =
        (clock.UtcNowTicks() + clock.LocalUtcOffsetTicks() - engine::DateTime::FromCivil(2014, 1, 1).Ticks()) /
        engine::TimeSpan::TicksPerMillisecond;
    // The count is about 4.1e11 ms, beyond 32 bits, so the upper half is not zero (95) and folding
    // it in changes the hash.
    const uint32_t hash = static_cast<uint32_t>(ms) ^ static_cast<uint32_t>(static_cast<uint64_t>(ms) >> 32);
    const int64_t number = BaseX::EncodingExtensions::Base36ToLong(id);
    // A hash of 0x11223344 makes the number 0x44332211 followed by one more byte: shifting by 8
    // finds 0x11, the hash's top byte, and shifting by 32 finds 0x44, its lowest. The number's own
    // lowest byte is not compared.
    EXPECT_EQ(static_cast<uint32_t>((number >> 8) & 0xFF), hash >> 24);
    EXPECT_EQ(static_cast<uint32_t>(number >> 32), hash & 0xFF);
    KUtil::UDID::ResetForTests();
}
