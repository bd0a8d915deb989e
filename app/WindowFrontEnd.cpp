#include "app/WindowFrontEnd.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/SceneRenderer.h"
#include "platform/ads/AdMediation.h"

#include <SDL.h>

#include <algorithm>

namespace app {

WindowFrontEnd::WindowFrontEnd(engine::SceneRenderer& renderer, int width, int height, int64_t frames,
                               std::optional<double> fixedSeconds, std::vector<ScriptEvent> script)
    : renderer_(renderer), width_(width), height_(height), frames_(frames), fixedSeconds_(fixedSeconds),
      script_(INT64_MAX, fixedSeconds.value_or(kMinFrameSeconds), std::move(script)), frame_(width, height)
{}

WindowFrontEnd::~WindowFrontEnd()
{
    Close();
}

bool WindowFrontEnd::Open(std::string& error)
{
    if (!window_.Open("Standpoint", width_, height_, error))
        return false;
    input_ = std::make_unique<platform::WindowInput>(
        window_.size(), engine::Vector2(static_cast<float>(width_), static_cast<float>(height_)));
    std::string audioError;
    if (audio_.Open(engine::AudioMixer::Current().frequency, audioError))
        engine::AudioMixer::Current().SetSink(&audio_);
    else
        engine::Log::Warning("no sound: {}", audioError);
    return true;
}

std::optional<double> WindowFrontEnd::NextFrame(double timeSoFar)
{
    (void)timeSoFar;
    // The window's events are taken before the frame is granted, so a close ends the run
    // without another frame; the rest wait for the frame's input.
    if (!closed_ && !window_.PollEvents(*input_, pending_))
        closed_ = true;
    if (closed_ || framesRun_ >= frames_)
        return std::nullopt;
    if (fixedSeconds_) {
        ++framesRun_;
        return *fixedSeconds_;
    }
    double now = clock_.MonotonicSeconds();
    if (!started_) {
        started_ = true;
        last_ = now - kMinFrameSeconds;
    }
    // At most 60 frames a second: wait out the rest of the frame.
    if (now - last_ < kMinFrameSeconds) {
        SDL_Delay(static_cast<uint32_t>((kMinFrameSeconds - (now - last_)) * 1000.0));
        now = clock_.MonotonicSeconds();
    }
    const double seconds = std::clamp(now - last_, 1e-4, kMaxFrameSeconds);
    last_ = now;
    ++framesRun_;
    return seconds;
}

void WindowFrontEnd::CollectInput(double frameStartTime, FrameInput& input)
{
    script_.CollectInput(frameStartTime, input);
    platform::IAdMediation& ads = platform::AdMediation::Current();
    for (const engine::InputEvent& event : pending_.TakeAll()) {
        // An ad covers the game: a press does not reach it, and the back key leaves the ad as its
        // skip rule allows. Releases and moves still go through, so no touch stays held.
        if (ads.AdSecondsLeft()) {
            using Type = engine::InputEvent::Type;
            if (event.type == Type::KeyDown && event.key == engine::KeyCode::Escape) {
                ads.SkipAd();
                continue;
            }
            if (event.type == Type::TouchDown || event.type == Type::MouseDown || event.type == Type::KeyDown)
                continue;
        }
        input.queue.Push(event);
    }
}

void WindowFrontEnd::EndFrame()
{
    renderer_.RenderFrame(frame_);
    // A video or interstitial covers the game for its length, as the phone's ad player does.
    platform::DrawAdCountdown(platform::AdMediation::Current(), frame_);
    window_.Present(frame_);
}

void WindowFrontEnd::Close()
{
    if (audio_.isOpen()) {
        engine::AudioMixer::Current().SetSink(nullptr);
        audio_.Close();
    }
    window_.Close();
}

} // namespace app
