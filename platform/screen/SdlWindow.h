#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <span>
#include <string>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class InputQueue;
}

namespace platform {

// Turns the window's events into the engine's input, as a phone's touch screen and back key
// would give them: the left mouse button is finger 0 (press, drag while held, release),
// Escape is the back key (the hardware back key is Escape in the engine). Window pixels (rows
// from the top, the window's size) become screen pixels (origin at the bottom left, the
// device's screen size), so the window may be any size.
class WindowInput
{
public:
    WindowInput(engine::Vector2 windowSize, engine::Vector2 screenSize) : window_(windowSize), screen_(screenSize) {}

    void Resize(engine::Vector2 windowSize) { window_ = windowSize; }
    engine::Vector2 ToScreen(int windowX, int windowY) const;

    // Feeds one event into the queue; true when the window asks to close.
    bool Feed(const SDL_Event& event, engine::InputQueue& queue);
    bool fingerDown() const { return down_; }

private:
    engine::Vector2 window_;
    engine::Vector2 screen_;
    bool down_ = false;
};

// An SDL2 window that shows rendered frames, scaled to the window.
class SdlWindow
{
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens a window of the given size; false (with `error`) when there is no display.
    bool Open(const std::string& title, int width, int height, std::string& error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    // Feeds the waiting events into the input; false once the window was closed.
    bool PollEvents(WindowInput& input, engine::InputQueue& queue);
    // Shows a frame (any size: it is stretched over the window).
    void Present(const engine::Image& frame);
    engine::Vector2 size() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};

// Plays the engine mixer's sound through SDL2 audio. At most a quarter of a second waits in the
// queue: when the game runs ahead of the speaker, the excess is dropped rather than played late.
class SdlAudioSink final : public engine::IAudioSink
{
public:
    SdlAudioSink() = default;
    ~SdlAudioSink() override;
    SdlAudioSink(const SdlAudioSink&) = delete;
    SdlAudioSink& operator=(const SdlAudioSink&) = delete;

    // Opens the default output at the mixer's frequency, stereo; false (with `error`) without one.
    bool Open(int32_t frequency, std::string& error);
    void Close();
    bool isOpen() const { return device_ != 0; }

    void Write(std::span<const float> frames, int32_t frequency) override;
    uint64_t framesQueued() const { return framesQueued_; }
    uint64_t framesDropped() const { return framesDropped_; }

private:
    uint32_t device_ = 0;
    int32_t frequency_ = 0;
    uint64_t framesQueued_ = 0;
    uint64_t framesDropped_ = 0;
};

} // namespace platform
