#pragma once

#include "app/CommandLine.h"
#include "app/ScreenCheck.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
struct Image;
class FontFace;
class FontTextMetrics;
class SceneRenderer;
class ScopedTextMetrics;
} // namespace engine

namespace platform {
class RenderedScreenCapture;
}

namespace app {

struct EngineContext;

// An atlas's or a texture's picture by resource path: a PNG under content/ or in a bundle, as
// RGBA (pictures without transparency are opaque); none when it is missing or unreadable.
std::shared_ptr<const engine::Image> LoadPicture(const std::string& path);

// What draws the game: the renderer and the screen capture that reads its pixels (the game's
// screenshot share reads them in every run), and, when the run shows or keeps pictures (a
// window, or screenshots), the UI font, whose metrics labels then measure with so that text
// stands where layout put it. Without a window or screenshots nothing is drawn unless the game
// reads the screen, and text is measured with the fixed-width measure, as headless runs are.
class Presentation
{
public:
    Presentation();
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    // Sets up what the options ask for; false (with `error`) when the screenshot folder cannot
    // be made. A missing font is no failure: glyphs are then drawn as boxes (with a warning).
    bool Open(const ProgramOptions& options, std::string& error);

    engine::SceneRenderer* renderer() { return renderer_.get(); }

    // After every frame, `time` seconds into the run: writes the screenshot that is due, and the
    // pictures of a battle that has just begun to be fought.
    void FrameEnded(double time, int64_t frame, const EngineContext& context);
    int screenshotsWritten() const { return written_; }
    int battlesPictured() const { return battles_; }
    // With --check-screens, what the screen check has looked at and found.
    const ScreenWatch* screenWatch() const { return watch_.get(); }

private:
    // With screenshots on, each battle is also kept once it is fought: on the first frame of the
    // battle state with no cut scene playing, the game running and a live zombie near enough
    // to be made out standing in the player's view, the folder gets battle-NN.png (the frame), battle-NN-scene.png (the
    // cameras' view of that frame without the zombies and the UI) and battle-NN.json (where the camera projects each
    // zombie, and the UI's draw list back to front), so that what the frame shows can be checked against where the game
    // put things.
    void WatchBattle(double time, int64_t frame, const EngineContext& context);
    bool WriteBattle(int number, const EngineContext& context);

    std::unique_ptr<engine::SceneRenderer> renderer_;
    std::shared_ptr<engine::FontFace> font_;
    std::unique_ptr<engine::FontTextMetrics> metrics_;
    std::unique_ptr<engine::ScopedTextMetrics> installedMetrics_;
    std::unique_ptr<platform::RenderedScreenCapture> capture_;
    struct InstalledCapture;
    std::unique_ptr<InstalledCapture> installedCapture_;

    double every_ = 0.0;
    std::unique_ptr<ScreenWatch> watch_;
    double next_ = 0.0;
    std::filesystem::path folder_;
    int written_ = 0;
    bool battlePictured_ = false; // the battle being fought has its pictures
    int battles_ = 0;
};

} // namespace app
