/*
 * Derives the height of the UI in virtual pixels from the device's screen size and turns it into a
 * pixel ratio and an object scale. activeHeight reads the device afresh on every call, so
 * UpdateScale, run each frame, follows a changed screen size.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

int UIRoot::activeHeight() const
{
    const DeviceSettings& device = Device::Current();
    const int screenHeight = std::max(device.screenHeight, 1);
    const int screenWidth = std::max(device.screenWidth, 1);
    if (scalingStyle == Scaling::Flexible)
        return std::clamp(screenHeight, std::max(minimumHeight, 1), std::max(maximumHeight, minimumHeight));
    const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    const float manualAspect =
        static_cast<float>(std::max(manualWidth, 1)) / static_cast<float>(std::max(manualHeight, 1));
    // A 1080x1920 screen has an aspect of 0.5625, so a manual width of 1280 gives 1280 / 0.5625,
    // rounded to 2276.
    auto fromWidth = [&] { return static_cast<int>(std::lround(static_cast<float>(manualWidth) / screenAspect)); };
    if (fitWidth && fitHeight)
        return screenAspect < manualAspect ? fromWidth() : std::max(manualHeight, 1);
    if (fitWidth)
        return std::max(fromWidth(), 1);
    return std::max(manualHeight, 1);
}

float UIRoot::pixelSizeAdjustment() const
{
    const int screenHeight = std::max(Device::Current().screenHeight, 1);
    return static_cast<float>(activeHeight()) / static_cast<float>(screenHeight);
}

void UIRoot::UpdateScale()
{
    const float s = 2.0f / static_cast<float>(activeHeight());
    transform()->localScale(Vector3(s, s, s));
}

} // namespace engine
