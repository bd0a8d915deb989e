// A cold start from the real scenes, frame by frame up to the splash menu: the world map, which
// the start-up scene holds from its first frame and puts away a few frames later, is never seen
// before the logos and the menu (it once flashed up between the empty screen and the first logo).
#include <algorithm>
#include <string>

#include "MapBoot.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIWidget.h"
#include "game/ui/GuiManager.h"

namespace {

class SplashStart : public MapBoot
{};

bool Under(const engine::Transform* t, const engine::GameObject& root)
{
    for (; t; t = t->parent())
        if (t->gameObject() == &root)
            return true;
    return false;
}

// An opaque picture over the whole screen.
bool CoversTheScreen(const engine::UIDrawCommand& c, const engine::Vector2& screen)
{
    if (c.kind != engine::UIDrawCommand::Kind::Triangles || c.color.a < 0.95f || c.vertices.empty())
        return false;
    float x0 = c.vertices[0].position.x, x1 = x0, y0 = c.vertices[0].position.y, y1 = y0;
    for (const engine::UIDrawVertex& v : c.vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return x0 <= 0.0f && y0 <= 0.0f && x1 >= screen.x && y1 >= screen.y;
}

} // namespace

TEST_F(SplashStart, TheMapIsNeverSeenBeforeTheSplashMenu)
{
    KSystem::after_initscene = false;
    ASSERT_TRUE(scenes.LoadScene(static_cast<int>(SceneID::Map)));
    int framesWithTheMap = 0;
    bool menu = false;
    for (int frame = 0; frame < 600 && !menu; ++frame) {
        Step();
        const KSystem* system = KSystem::IsInstanceValid() ? KSystem::instance() : nullptr;
        const GuiManager* gui = GuiManager::Existing();
        const engine::GameObject* map = gui ? gui->mapGO.Get() : nullptr;
        engine::GameObject* play = system ? system->splashScreenControlButtons[0].Get() : nullptr;
        menu = play && play->activeInHierarchy();
        if (!map)
            continue;
        const engine::UIDrawList list = engine::UIDrawList::BuildAll();
        const engine::Vector2 screen = engine::UICamera::screenSize();
        int lastOfTheMap = -1;
        for (size_t i = 0; i < list.commands.size(); ++i)
            if (list.commands[i].widget && Under(list.commands[i].widget->transform(), *map))
                lastOfTheMap = static_cast<int>(i);
        if (lastOfTheMap < 0)
            continue;
        ++framesWithTheMap;
        bool covered = false;
        for (size_t i = static_cast<size_t>(lastOfTheMap) + 1; i < list.commands.size() && !covered; ++i)
            covered = CoversTheScreen(list.commands[i], screen);
        EXPECT_TRUE(covered) << "frame " << frame << ": the map shows";
    }
    EXPECT_TRUE(menu) << "the splash menu never came up";
    EXPECT_GT(framesWithTheMap, 0) << "the start-up scene's map is drawn under the logos' backdrop";
}
