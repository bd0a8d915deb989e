#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// The boot component of scene 0 (the world map). On a cold start or a restart it shows the boot
// logo and loads the splash scene, which holds KSystem; when a loader brings the map up later
// it keeps the map's frame-rate display instead.
class InitGame : public engine::Component
{
public:
    void OnCreated() override;

    engine::Ref<engine::GameObject> logo;

    // The splash load: one frame's wait, then an asynchronous load held before activation,
    // checked at once and every half second; the logo shows when the load holds at 0.9.
    engine::Routine LoadSplashScene();
};
