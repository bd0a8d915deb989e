#pragma once

#include "engine/device/DeviceSettings.h"

namespace engine::testing {

// The device settings of a screen of that many pixels, for a ScopedDeviceOverride.
inline DeviceSettings Screen(int width, int height)
{
    DeviceSettings settings;
    settings.screenWidth = width;
    settings.screenHeight = height;
    return settings;
}

} // namespace engine::testing
