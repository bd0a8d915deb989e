// The program in a window under a virtual display (Xvfb): a session from the splash menu to the
// world map, and a returning player's battle, with the screenshots it writes checked against what
// must be on them.
#include <gtest/gtest.h>

#include "app/Boot.h"
#include "app/Program.h"

#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/tutorial/KTutorialManager.h"
#include "platform/screen/Png.h"

#include <nlohmann/json.hpp>

#include "SourcePaths.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool HaveXvfb()
{
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

struct Rgb
{
    int r, g, b;
};

Rgb At(const platform::Image& image, int x, int y)
{
    const uint8_t* p = image.at(x, y);
    return {p[0], p[1], p[2]};
}

bool operator==(const Rgb& a, const Rgb& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

bool IsBackground(const Rgb& c)
{
    return c.r < 40 && c.g < 40 && c.b < 40;
}

// The Play button of the splash menu as the scene lays it out: its position and size under the
// menu's UI camera, whose orthographic size says how many virtual pixels the screen is high.
struct Button
{
    float x = 0, y = 0, width = 0, height = 0, orthographicSize = 0;
};

Button PlayButtonLayout()
{
    std::ifstream in(fs::path(SP_CONTENT_DIR) / "Scenes" / "Splash.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    Button button;
    for (const auto& object : scene["objects"]) {
        if (object["name"] != "SuperMenu")
            continue;
        button.orthographicSize = object["components"][0]["fields"]["orthographicSize"].get<float>();
        for (const auto& child : object["children"]) {
            if (child["name"] != "BtnPlay")
                continue;
            button.x = child["transform"]["position"][0].get<float>();
            button.y = child["transform"]["position"][1].get<float>();
            const auto& sprite = child["components"][0]["fields"];
            button.width = sprite["width"].get<float>();
            button.height = sprite["height"].get<float>();
        }
    }
    return button;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A player who has played before: a first start on the folder, headless, in which the player has
// finished the tutorial; the game saves the profile when the run ends, as it does when the app
// goes to the background.
void PrepareReturningPlayer(const fs::path& data)
{
    app::ProgramOptions options;
    options.frames = 2000;
    options.seed = 7;
    options.frameSeconds = 0.05;
    options.dataDir = data.string();
    std::FILE* out = std::tmpfile();
    app::Program program(std::move(options), out, out);
    bool onTheMap = false;
    program.SetBoot([&onTheMap](app::EngineContext& context) {
        app::BootGame(context);
        context.frameEnded.push_back([&context, &onTheMap] {
            KSystem* system = KSystem::instance();
            if (!system)
                return;
            if (system->gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME)
                system->userData.tutorialStep = KTutorialManager::EndStep(KTutorialManager::TUTORIALDATA::FRISTGAME);
            if (system->gameCurState() == GameState::GAME_STATE_MAP) {
                onTheMap = true;
                context.endRun = true;
            }
        });
    });
    ASSERT_EQ(program.Run(), 0);
    std::fclose(out);
    ASSERT_TRUE(onTheMap);
}

// A pixel by screen point (origin at the bottom left, as the camera's projection gives it).
Rgb AtScreen(const platform::Image& image, float x, float y)
{
    const int px = std::clamp(static_cast<int>(x), 0, image.width - 1);
    const int py = std::clamp(image.height - 1 - static_cast<int>(y), 0, image.height - 1);
    return At(image, px, py);
}

// Whether the frame differs from the bare scene within two pixels of a point: a thin figure
// striding shows the scene between its legs at its very middle.
bool DrawnAround(const platform::Image& frame, const platform::Image& scene, float x, float y)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (!(AtScreen(frame, x + dx, y + dy) == AtScreen(scene, x + dx, y + dy)))
                return true;
    return false;
}

struct Box
{
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Contains(float x, float y) const { return x >= x0 - 1 && x <= x1 + 1 && y >= y0 - 1 && y <= y1 + 1; }
};

Box BoxOf(const nlohmann::json& command)
{
    const auto& b = command["box"];
    return {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
}

struct Zombie
{
    std::string name;
    bool alive = false, inView = false;
    float feet[3], body[3], head[3], left[3], right[3];
};

} // namespace

TEST(WindowSession, TheSplashMenuAndTheWorldMapAreDrawnWhereTheLayoutPutsThem)
{
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    const fs::path folder = fs::temp_directory_path() / ("sp_window_session_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "shots");
    {
        // Play at 4 s, the data-policy notice accepted at 4.5 s: the splash menu is up at 3.5 s,
        // the world map from about 7 s.
        std::ofstream script(folder / "input.txt");
        script << "4.0 tap-name BtnPlay\n4.5 tap-name BtnYes\n";
    }
    const int width = 640, height = 360;
    // Leaks in the display's own libraries are not the game's: the sanitizer's leak check is off.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a " SP_STANDPOINT_PATH
                                " --window --size 640x360 --dt 0.05 --frames 240 --seed 7 --input " +
                                (folder / "input.txt").string() + " --data-dir " + (folder / "data").string() +
                                " --screenshot-every 3.5 " + (folder / "shots").string() + " > " +
                                (folder / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (folder / "out.txt").string();

    platform::Image splash, map;
    ASSERT_TRUE(platform::ReadPng((folder / "shots" / "screenshot-0001.png").string(), splash));
    ASSERT_TRUE(platform::ReadPng((folder / "shots" / "screenshot-0003.png").string(), map));
    ASSERT_EQ(splash.width, width);
    ASSERT_EQ(splash.height, height);

    // The Play button's rectangle in the picture's pixels (rows from the top).
    const Button b = PlayButtonLayout();
    ASSERT_GT(b.orthographicSize, 0.0f);
    const float scale = static_cast<float>(height) / (2.0f * b.orthographicSize);
    const float left = width * 0.5f + (b.x - b.width * 0.5f) * scale;
    const float right = width * 0.5f + (b.x + b.width * 0.5f) * scale;
    const float top = height * 0.5f - (b.y + b.height * 0.5f) * scale;
    const float bottom = height * 0.5f - (b.y - b.height * 0.5f) * scale;
    const int midY = static_cast<int>((top + bottom) * 0.5f);
    // Inside its edges the button's colour (its corners are rounded: each edge is looked at in
    // its middle), just outside them the background.
    const int midX = static_cast<int>((left + right) * 0.5f);
    EXPECT_FALSE(IsBackground(At(splash, static_cast<int>(left) + 3, midY)));
    EXPECT_FALSE(IsBackground(At(splash, static_cast<int>(right) - 4, midY)));
    EXPECT_FALSE(IsBackground(At(splash, midX, static_cast<int>(top) + 3)));
    EXPECT_FALSE(IsBackground(At(splash, midX, static_cast<int>(bottom) - 4)));
    EXPECT_TRUE(IsBackground(At(splash, static_cast<int>(left) - 3, midY)));
    EXPECT_TRUE(IsBackground(At(splash, static_cast<int>(right) + 3, midY)));
    EXPECT_TRUE(IsBackground(At(splash, static_cast<int>((left + right) * 0.5f), static_cast<int>(top) - 3)));
    // Its label "Play" in white glyphs in the middle of it.
    int white = 0;
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
            const Rgb c = At(splash, x, y);
            white += c.r > 200 && c.g > 200 && c.b > 200;
        }
    EXPECT_GT(white, 20);

    // On the world map the splash menu is gone: the button's rectangle shows something else.
    int changed = 0;
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
            const Rgb a = At(splash, x, y);
            const Rgb m = At(map, x, y);
            changed += a.r != m.r || a.g != m.g || a.b != m.b;
        }
    EXPECT_GT(changed, static_cast<int>((right - left) * (bottom - top)) / 2);

    // The run said so too.
    std::ifstream out(folder / "out.txt");
    const std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("window run"), std::string::npos);
    EXPECT_NE(text.find("state GAME_STATE_MAP"), std::string::npos);
    if (!HasFailure())
        fs::remove_all(folder); // a failed run's pictures and output stay to be looked at
}

// A returning player's session in the window, the automatic player fighting: the picture of the
// battle once it is fought shows the battle HUD over the view, drawn back to front by depth, and
// each zombie where the camera projects it.
TEST(WindowSession, AReturningPlayersBattleShowsTheHudAndTheZombiesWhereTheCameraPutsThem)
{
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    const fs::path folder = fs::temp_directory_path() / ("sp_window_battle_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "shots");
    PrepareReturningPlayer(folder / "data");
    if (HasFatalFailure())
        return;

    // Frames of a twentieth of a second: the battle is fought from about 26 s of the run. The
    // frames end the run while it is fought; no count of battles is asked, so that is no failure.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a " SP_STANDPOINT_PATH
                                " --window --size 640x360 --dt 0.05 --frames 800 --seed 7 --data-dir " +
                                (folder / "data").string() + " --screenshot-every 100 " + (folder / "shots").string() +
                                " > " + (folder / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (folder / "out.txt").string();
    const std::string out = ReadAll(folder / "out.txt");
    EXPECT_EQ(out.find("DATA POLICY"), std::string::npos) << out; // a returning player is not asked again
    ASSERT_NE(out.find("battle-01.png of a battle being fought"), std::string::npos) << out;
    if (const char* keep = std::getenv("SP_KEEP_SCREENSHOTS"); keep && *keep)
        fs::copy_file(folder / "shots" / "battle-01.png", fs::path(keep) / "window-battle.png",
                      fs::copy_options::overwrite_existing);

    platform::Image frame, scene;
    ASSERT_TRUE(platform::ReadPng((folder / "shots" / "battle-01.png").string(), frame));
    ASSERT_TRUE(platform::ReadPng((folder / "shots" / "battle-01-scene.png").string(), scene));
    std::ifstream in(folder / "shots" / "battle-01.json");
    const nlohmann::json about = nlohmann::json::parse(in);
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 360);
    ASSERT_EQ(scene.width, frame.width);
    ASSERT_EQ(scene.height, frame.height);

    // The HUD: back to front by depth, the fire button's face after its background, and the view
    // covered where the face is.
    const nlohmann::json& ui = about["ui"];
    ASSERT_GT(ui.size(), 10u);
    std::vector<Box> covered;
    int back = -1, face = -1;
    for (size_t i = 0; i < ui.size(); ++i) {
        if (i > 0) {
            EXPECT_LE(ui[i - 1]["depth"].get<int>(), ui[i]["depth"].get<int>()) << ui[i]["widget"];
        }
        covered.push_back(BoxOf(ui[i]));
        if (ui[i]["widget"] == "FireBtnBG")
            back = static_cast<int>(i);
        if (ui[i]["widget"] == "FireBtn")
            face = static_cast<int>(i);
    }
    ASSERT_GE(back, 0);
    ASSERT_GT(face, back);
    const Box button = BoxOf(ui[static_cast<size_t>(face)]);
    ASSERT_GT(button.x1 - button.x0, 6.0f);
    const float bx = (button.x0 + button.x1) * 0.5f, by = (button.y0 + button.y1) * 0.5f;
    EXPECT_FALSE(AtScreen(frame, bx, by) == AtScreen(scene, bx, by));

    // The zombies: each in view is drawn at its projection, and two metres beside it the scene
    // behind shows as it does without the zombies.
    std::vector<Zombie> zombies;
    for (const auto& z : about["zombies"]) {
        Zombie zombie;
        zombie.name = z["name"].get<std::string>();
        zombie.alive = z["alive"].get<bool>();
        zombie.inView = z["inView"].get<bool>();
        for (int k = 0; k < 3; ++k) {
            zombie.feet[k] = z["feet"][k].get<float>();
            zombie.body[k] = z["body"][k].get<float>();
            zombie.head[k] = z["head"][k].get<float>();
            zombie.left[k] = z["left"][k].get<float>();
            zombie.right[k] = z["right"][k].get<float>();
        }
        zombies.push_back(zombie);
    }
    const auto underUi = [&](float x, float y) {
        return std::any_of(covered.begin(), covered.end(), [&](const Box& b) { return b.Contains(x, y); });
    };
    const auto onScreen = [&](const float* p) {
        return p[2] > 0 && p[0] >= 0 && p[0] < 640 && p[1] >= 0 && p[1] < 360;
    };
    // About a zombie's projection: from a third of its height below its feet to a third above
    // its head, as wide as it is tall.
    const auto near = [&](float x, float y, const Zombie* except) {
        return std::any_of(zombies.begin(), zombies.end(), [&](const Zombie& z) {
            if (&z == except || z.feet[2] <= 0)
                return false;
            const float tall = std::max(z.head[1] - z.feet[1], 4.0f);
            return std::abs(x - z.feet[0]) < tall && y > z.feet[1] - tall * 0.3f && y < z.head[1] + tall * 0.3f;
        });
    };
    // A zombie behind a barrier or a prop of the scene is rightly not drawn at its projection (a
    // wave's first zombie often stands behind its spawn area's door), so one may be hidden and
    // at least half of the rest must show there.
    int seen = 0, drawn = 0;
    for (const Zombie& zombie : zombies) {
        if (!zombie.alive || !zombie.inView || underUi(zombie.body[0], zombie.body[1]))
            continue;
        ++seen;
        drawn += DrawnAround(frame, scene, zombie.body[0], zombie.body[1]) ? 1 : 0;
        for (const float* side : {zombie.left, zombie.right}) {
            if (!onScreen(side) || underUi(side[0], side[1]) || near(side[0], side[1], &zombie))
                continue;
            EXPECT_TRUE(AtScreen(frame, side[0], side[1]) == AtScreen(scene, side[0], side[1])) << zombie.name;
        }
    }
    EXPECT_GE(seen, 1);
    EXPECT_GE(drawn * 2, seen - 1);

    // Everything else of the frame is the view without the zombies: what differs lies under the
    // UI or about a zombie's projection.
    int stray = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            if (At(frame, x, y) == At(scene, x, y))
                continue;
            const float sx = static_cast<float>(x) + 0.5f;
            const float sy = static_cast<float>(frame.height - 1 - y) + 0.5f;
            stray += !underUi(sx, sy) && !near(sx, sy, nullptr);
        }
    EXPECT_EQ(stray, 0);
    if (!HasFailure())
        fs::remove_all(folder);
}
