#pragma once

#include "app/InputScript.h"

#include "engine/input/Input.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Where a front-end puts the input of one frame.
struct FrameInput
{
    // Touches, keys and the mouse, as the engine's input takes them at the start of the frame.
    engine::InputQueue& queue;
    struct NamedTap
    {
        std::string name;        // object name or path
        std::string description; // the script line, for the output
    };
    // Objects to tap by name or path (scripted runs), routed through the UI as real touches.
    std::vector<NamedTap> tapsByName;
    // One line per touch or key played, for the program's output.
    std::vector<std::string> played;
};

// What drives the frame loop from outside: how long each frame lasts, where the input comes
// from, and where a finished frame goes. The headless front-end runs fixed frames from a
// script as fast as it can; a windowed one would take real frame times and the OS's input and
// draw each frame, on the same loop.
class FrontEnd
{
public:
    virtual ~FrontEnd() = default;

    virtual const char* name() const = 0;
    // Called once before the first frame. False (with `error`) ends the program.
    virtual bool Open(std::string& error)
    {
        (void)error;
        return true;
    }
    // The real length of the next frame in seconds, or nothing to stop the loop (frame count
    // reached, window closed). `timeSoFar` is the real time run so far.
    virtual std::optional<double> NextFrame(double timeSoFar) = 0;
    // The input of the frame that starts at `frameStartTime` (real time run so far).
    virtual void CollectInput(double frameStartTime, FrameInput& input) = 0;
    // The frame is finished (a window presents it).
    virtual void EndFrame() {}
    virtual void Close() {}
};

// Runs `frames` frames of `frameSeconds` each and plays a script of input events.
class HeadlessFrontEnd final : public FrontEnd
{
public:
    HeadlessFrontEnd(int64_t frames, double frameSeconds, std::vector<ScriptEvent> script)
        : frames_(frames), frameSeconds_(frameSeconds), script_(std::move(script))
    {}

    const char* name() const override { return "headless"; }
    std::optional<double> NextFrame(double timeSoFar) override;
    void CollectInput(double frameStartTime, FrameInput& input) override;

    int64_t framesRun() const { return framesRun_; }
    // Script events not yet played (they lie after the last frame).
    std::size_t pendingEvents() const { return script_.size() - next_; }

private:
    int64_t frames_;
    double frameSeconds_;
    std::vector<ScriptEvent> script_;
    std::size_t next_ = 0;
    int64_t framesRun_ = 0;
};

} // namespace app
