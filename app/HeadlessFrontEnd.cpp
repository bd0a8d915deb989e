#include "app/FrontEnd.h"

namespace app {

std::optional<double> HeadlessFrontEnd::NextFrame(double timeSoFar)
{
    (void)timeSoFar;
    if (framesRun_ >= frames_)
        return std::nullopt;
    ++framesRun_;
    return frameSeconds_;
}

void HeadlessFrontEnd::CollectInput(double frameStartTime, FrameInput& input)
{
    // A frame starting at t takes every event due by then. Frame start times are sums of frame
    // lengths, so a millionth of a second is allowed for their rounding: an event at 0.5 s
    // comes in the frame that starts at 30 x 1/60 s.
    while (next_ < script_.size() && script_[next_].time <= frameStartTime + 1e-6) {
        const ScriptEvent& event = script_[next_++];
        switch (event.kind) {
        case ScriptEvent::Kind::Tap:
            input.queue.Tap(engine::Vector2(event.x, event.y));
            break;
        case ScriptEvent::Kind::Key:
            input.queue.KeyPress(event.key);
            break;
        case ScriptEvent::Kind::TapName:
            input.tapsByName.push_back({event.name, DescribeScriptEvent(event)});
            continue;
        }
        input.played.push_back(DescribeScriptEvent(event));
    }
}

} // namespace app
