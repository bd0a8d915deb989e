// The window's pictures against stored ones: a seeded session in the window under Xvfb takes its
// screenshots of the splash menu, the language chooser and the first tutorial talk over the loading screen, and each
// must match the picture kept in tests/app/fixtures/screens/ within a tolerance, so the window cannot go blank, lose
// its pictures or shift its layout without a test failing. After a change that is meant to change them,
// SP_UPDATE_SCREEN_PICTURES=1 writes the new pictures over the kept ones.
#include <gtest/gtest.h>

#include "platform/screen/Png.h"

#include "SourcePaths.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool HaveXvfb()
{
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

struct Difference
{
    double meanChannel = 0.0; // mean absolute difference of a channel, 0..255
    double farShare = 0.0;    // share of pixels with a channel more than 48 apart
};

Difference Compare(const platform::Image& a, const platform::Image& b)
{
    Difference d;
    const int64_t pixels = static_cast<int64_t>(a.width) * a.height;
    int64_t sum = 0, far = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const uint8_t* p = a.at(x, y);
            const uint8_t* q = b.at(x, y);
            int most = 0;
            for (int c = 0; c < 3; ++c) {
                const int delta = std::abs(static_cast<int>(p[c]) - static_cast<int>(q[c]));
                sum += delta;
                most = std::max(most, delta);
            }
            far += most > 48 ? 1 : 0;
        }
    d.meanChannel = static_cast<double>(sum) / static_cast<double>(pixels * 3);
    d.farShare = static_cast<double>(far) / static_cast<double>(pixels);
    return d;
}

// Colours in use, counted coarsely (16 levels a channel): a blank or one-colour picture has few.
size_t Colours(const platform::Image& image)
{
    std::set<int> seen;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.at(x, y);
            seen.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    return seen.size();
}

} // namespace

TEST(ScreenPictures, TheSplashMenuTheLanguageChooserAndTheFirstTutorialTalkLookAsKept)
{
    if (!HaveXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    // A folder of this run's own: other checkouts may run the same test at the same time.
    const fs::path folder = fs::temp_directory_path() / ("sp_screen_pictures_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "shots");
    {
        // The splash menu is up from 3.5 s; the chooser is opened at 4 s and closed at 5.5 s;
        // Play and the data-policy notice lead a new player into the loading of the tutorial battle,
        // whose new zombie's card is closed at 23 s: the battle shows with the first talk, all of it
        // typed out by 29 s.
        std::ofstream script(folder / "input.txt");
        script << "4.0 tap-name BtnLang\n5.5 tap-name Lang_None\n7.0 tap-name BtnPlay\n7.5 tap-name BtnYes\n"
                  "23.0 tap 240 135\n";
    }
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a " SP_STANDPOINT_PATH
                                " --window --size 480x270 --dt 0.05 --frames 600 --seed 7 --input " +
                                (folder / "input.txt").string() + " --data-dir " + (folder / "data").string() +
                                " --screenshot-every 0.5 " + (folder / "shots").string() + " > " +
                                (folder / "out.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (folder / "out.txt").string();

    const fs::path kept = fs::path(SP_CONTENT_DIR).parent_path() / "tests" / "app" / "fixtures" / "screens";
    const bool update = [] {
        const char* v = std::getenv("SP_UPDATE_SCREEN_PICTURES");
        return v && *v && std::string(v) != "0";
    }();
    // Picture N is taken at N / 2 seconds.
    const struct
    {
        const char* name;
        int picture;
    } screens[] = {{"splash", 7}, {"language-chooser", 10}, {"tutorial-start", 58}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        char file[32];
        std::snprintf(file, sizeof file, "screenshot-%04d.png", screen.picture);
        platform::Image taken, stored;
        ASSERT_TRUE(platform::ReadPng((folder / "shots" / file).string(), taken));
        ASSERT_EQ(taken.width, 480);
        ASSERT_EQ(taken.height, 270);
        const fs::path keptFile = kept / (std::string(screen.name) + ".png");
        if (update) {
            fs::create_directories(kept);
            ASSERT_TRUE(platform::WritePng(keptFile.string(), taken));
            continue;
        }
        ASSERT_TRUE(platform::ReadPng(keptFile.string(), stored)) << keptFile;
        ASSERT_EQ(stored.width, taken.width);
        ASSERT_EQ(stored.height, taken.height);
        // The kept picture shows a screen, not a blank: buttons, text and pictures in many colours.
        EXPECT_GT(Colours(stored), 20u);
        const Difference d = Compare(taken, stored);
        EXPECT_LT(d.meanChannel, 4.0) << "the picture " << file << " is not the kept " << keptFile;
        EXPECT_LT(d.farShare, 0.02) << "the picture " << file << " is not the kept " << keptFile;
    }
    if (!HasFailure())
        fs::remove_all(folder);
}
