// The program in a window under a virtual display (Xvfb): a session from the splash menu to the
// world map, with the screenshots it writes checked against what must be on them.
#include <gtest/gtest.h>

#include "platform/screen/Png.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

} // namespace

TEST(WindowSession, TheSplashMenuAndTheWorldMapAreDrawnWhereTheLayoutPutsThem)
{
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    const fs::path folder = fs::temp_directory_path() / "sp_window_session";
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
    // Inside its edges the button's colour, just outside them the background.
    EXPECT_FALSE(IsBackground(At(splash, static_cast<int>(left) + 2, static_cast<int>(top) + 2)));
    EXPECT_FALSE(IsBackground(At(splash, static_cast<int>(right) - 3, static_cast<int>(bottom) - 3)));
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
}
