// The developer sources compiled as a release build has them: none of the developer screens or
// switches may be registered, so no scene, template or reply can bring one into a release game.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeveloperBuild.h"
#include "engine/scene/ComponentRegistry.h"

static_assert(!kDeveloperTools, "this check is compiled as a release build");

TEST(ReleaseBuild, RegistersNoDeveloperScreen)
{
    const std::vector<std::string> names = engine::ComponentRegistry::Global().Names();
    // The engine's own components are there: the registry itself was filled.
    EXPECT_NE(std::find(names.begin(), names.end(), "UILabel"), names.end());
    for (const char* developerOnly : {"FastPlay", "FastLogin", "GuiPlayerSettingController", "GuiPlayerSettingEvent",
                                      "UIShowHideModelControl", "UIShowHideModel", "GuiChallengeCheatPiecePopup"})
        EXPECT_EQ(std::find(names.begin(), names.end(), developerOnly), names.end()) << developerOnly;
}
