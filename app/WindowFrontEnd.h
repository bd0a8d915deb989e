#pragma once

#include "app/FrontEnd.h"

#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/time/Clock.h"
#include "platform/screen/SdlWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneRenderer;
}

namespace app {

// Plays the game in an SDL2 window on the same frame loop: frames last the real time between
// them (at most 60 a second, and never more than a tenth of a second however slow a frame
// was, so a stall does not turn into a jump), the window's mouse and keys are the input, each
// finished frame is drawn and shown, and the mixer's sound goes to the speakers. Closing the
// window ends the loop; the program then sends the game to the background and quits it, as a
// phone's home-and-kill does, so the game saves first.
//
// With a fixed frame time every frame lasts exactly that and follows the last without waiting,
// so that a windowed run repeats exactly; a script of input events plays as it does headless.
class WindowFrontEnd final : public FrontEnd
{
public:
    WindowFrontEnd(engine::SceneRenderer& renderer, int width, int height, int64_t frames,
                   std::optional<double> fixedSeconds = std::nullopt, std::vector<ScriptEvent> script = {});
    ~WindowFrontEnd() override;

    const char* name() const override { return "window"; }
    bool Open(std::string& error) override;
    std::optional<double> NextFrame(double timeSoFar) override;
    void CollectInput(double frameStartTime, FrameInput& input) override;
    void EndFrame() override;
    void Close() override;

    static constexpr double kMinFrameSeconds = 1.0 / 60.0;
    static constexpr double kMaxFrameSeconds = 0.1;

private:
    engine::SceneRenderer& renderer_;
    int width_;
    int height_;
    int64_t frames_;
    int64_t framesRun_ = 0;
    std::optional<double> fixedSeconds_;
    HeadlessFrontEnd script_;
    platform::SdlWindow window_;
    std::unique_ptr<platform::WindowInput> input_;
    engine::InputQueue pending_;
    platform::SdlAudioSink audio_;
    engine::Image frame_;
    engine::SystemClockSource clock_;
    double last_ = 0.0;
    bool started_ = false;
    bool closed_ = false;
};

} // namespace app
