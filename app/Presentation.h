#pragma once

#include "app/CommandLine.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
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

// What draws the game when the run shows or keeps pictures (a window, or screenshots): the
// renderer, the UI font (whose metrics labels then measure with, so text stands where layout
// put it) and the screen capture that reads the rendered frame. A plain headless run draws
// nothing and measures text with the fixed-width measure, as before.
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
    bool active() const { return renderer_ != nullptr; }

    engine::SceneRenderer* renderer() { return renderer_.get(); }

    // After every frame, `time` seconds into the run: writes the screenshot that is due.
    void FrameEnded(double time, int64_t frame, const EngineContext& context);
    int screenshotsWritten() const { return written_; }

private:
    std::unique_ptr<engine::SceneRenderer> renderer_;
    std::shared_ptr<engine::FontFace> font_;
    std::unique_ptr<engine::FontTextMetrics> metrics_;
    std::unique_ptr<engine::ScopedTextMetrics> installedMetrics_;
    std::unique_ptr<platform::RenderedScreenCapture> capture_;
    struct InstalledCapture;
    std::unique_ptr<InstalledCapture> installedCapture_;

    double every_ = 0.0;
    double next_ = 0.0;
    std::filesystem::path folder_;
    int written_ = 0;
};

} // namespace app
