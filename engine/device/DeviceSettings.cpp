/*
 * Holds the single set of device settings and turns two enums into text and back. Each enum has
 * one table of name and value pairs, searched by both NameOf and Parse, so a name that is written
 * can be read again. ScopedDeviceOverride works on the same shared settings that Device::Current()
 * hands out.
 */
#include "engine/device/DeviceSettings.h"

#include <utility>

namespace engine {

namespace {

constexpr std::pair<std::string_view, PerformanceLevel> kLevels[] = {
    {"Low", PerformanceLevel::Low}, {"Medium", PerformanceLevel::Medium}, {"High", PerformanceLevel::High}};

constexpr std::pair<std::string_view, InternetReachability> kReachability[] = {
    {"NotReachable", InternetReachability::NotReachable},
    {"ViaCarrier", InternetReachability::ViaCarrier},
    {"ViaLocalArea", InternetReachability::ViaLocalArea}};

template <typename Enum, std::size_t N>
std::string_view NameOf(const std::pair<std::string_view, Enum> (&table)[N], Enum value)
{
    for (const auto& [name, entry] : table) {
        if (entry == value)
            return name;
    }
    // Reached by a value with no table entry, such as an out-of-range integer cast to the enum;
    // "?" does not parse back.
    return "?";
}

template <typename Enum, std::size_t N>
bool Parse(const std::pair<std::string_view, Enum> (&table)[N], std::string_view text, Enum& out)
{
    for (const auto& [name, entry] : table) {
        // The match is exact, case included: "low" finds nothing.
        if (name == text) {
            out = entry;
            return true;
        }
    }
    return false;
}

} // namespace

std::string_view PerformanceLevelName(PerformanceLevel level)
{
    return NameOf(kLevels, level);
}

std::string_view InternetReachabilityName(InternetReachability reachability)
{
    return NameOf(kReachability, reachability);
}

bool ParsePerformanceLevel(std::string_view text, PerformanceLevel& out)
{
    return Parse(kLevels, text, out);
}

bool ParseInternetReachability(std::string_view text, InternetReachability& out)
{
    return Parse(kReachability, text, out);
}

DeviceSettings& Device::Current()
{
    static DeviceSettings settings;
    return settings;
}

// Each override puts back what it found, so nested ones must end in reverse order of creation.
ScopedDeviceOverride::ScopedDeviceOverride(DeviceSettings settings) : previous_(std::move(Device::Current()))
{
    Device::Current() = std::move(settings);
}

ScopedDeviceOverride::~ScopedDeviceOverride()
{
    Device::Current() = std::move(previous_);
}

} // namespace engine
