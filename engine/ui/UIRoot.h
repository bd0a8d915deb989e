#pragma once

#include "engine/core/Component.h"

namespace engine {

// The top of a UI tree: scales its object so that the UI is laid out in virtual pixels of a
// fixed height (e.g. 720) whatever the screen's size. Its UI camera (a child, orthographic
// size 1) then sees `activeHeight` virtual pixels from bottom to top.
class UIRoot : public Component
{
public:
    enum class Scaling
    {
        Flexible,             // one virtual pixel per screen pixel, height kept in min..max
        Constrained,          // the manual size fits the screen
        ConstrainedOnMobiles, // as Constrained (the game runs on phones)
    };

    Scaling scalingStyle = Scaling::Constrained;
    int manualWidth = 1280;
    int manualHeight = 720;
    int minimumHeight = 320;
    int maximumHeight = 1536;
    // Constrained: which of the manual sides must fit the screen. Both: the tighter one.
    bool fitWidth = false;
    bool fitHeight = true;

    // Virtual pixels from the bottom of the screen to the top.
    int activeHeight() const;
    // Virtual pixels per screen pixel.
    float pixelSizeAdjustment() const;
    // Sets the object's scale to 2 / activeHeight.
    void UpdateScale();

    void OnEnabled() override { UpdateScale(); }
    void FrameUpdate() override { UpdateScale(); }
};

} // namespace engine
