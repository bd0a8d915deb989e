/*
 * Connects the engine to SDL: events become touches and keys, rendered frames become a stretched
 * texture, and mixed sound goes into an audio queue. PollEvents drains SDL's events into
 * WindowInput::Feed, which converts positions and keeps track of the one finger. Present and Write
 * do nothing until the Open of their class has succeeded. Both classes release what they hold in
 * Close, which their destructors also call.
 */
#include "platform/screen/SdlWindow.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {

// SDL's video and audio are started once per use and stopped with the last user.
bool StartSubsystem(uint32_t flags, std::string& error)
{
    if (SDL_WasInit(flags) == flags)
        return true;
    if (SDL_InitSubSystem(flags) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

engine::KeyCode KeyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return engine::KeyCode::Escape;
    case SDLK_RETURN:
        return engine::KeyCode::Return;
    case SDLK_SPACE:
        return engine::KeyCode::Space;
    case SDLK_BACKSPACE:
        return engine::KeyCode::Backspace;
    case SDLK_TAB:
        return engine::KeyCode::Tab;
    default:
        return engine::KeyCode::None;
    }
}

} // namespace

engine::Vector2 WindowInput::ToScreen(int windowX, int windowY) const
{
    const float sx = window_.x > 0 ? screen_.x / window_.x : 1.0f;
    const float sy = window_.y > 0 ? screen_.y / window_.y : 1.0f;
    // The pixel's centre, so the middle of the window is the middle of the screen.
    const float x = (static_cast<float>(windowX) + 0.5f) * sx;
    // Rows are flipped because the window counts from the top. In a 360 x 640 window for a 720 x
    // 1280 screen, pixel (10, 20) becomes x = 10.5 * 2 = 21 and y = 619.5 * 2 = 1239.
    const float y = (window_.y - static_cast<float>(windowY) - 0.5f) * sy;
    return {std::clamp(x, 0.0f, screen_.x), std::clamp(y, 0.0f, screen_.y)};
}

// down_ pairs the touches: a press is taken only while it is false, and moves and releases only
// while it is true, so the queue gets no second TouchDown and no TouchUp without a start.
bool WindowInput::Feed(const SDL_Event& event, engine::InputQueue& queue)
{
    switch (event.type) {
    case SDL_QUIT:
        return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            return true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Resize({static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && down_) {
            // The finger cannot be lifted where nothing sees it: the touch is cancelled.
            queue.TouchCancel(0);
            // A release that arrives later is now ignored, so a cancelled touch does not end
            // twice.
            down_ = false;
        }
        return false;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !down_) {
            queue.TouchDown(0, ToScreen(event.button.x, event.button.y));
            down_ = true;
        }
        return false;
    case SDL_MOUSEMOTION:
        if (down_)
            queue.TouchMove(0, ToScreen(event.motion.x, event.motion.y));
        return false;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && down_) {
            queue.TouchUp(0, ToScreen(event.button.x, event.button.y));
            down_ = false;
        }
        return false;
    case SDL_KEYDOWN:
        // Holding a key makes SDL repeat the event; only the first one is a press.
        if (!event.key.repeat)
            if (const engine::KeyCode key = KeyOf(event.key.keysym.sym); key != engine::KeyCode::None)
                queue.KeyDown(key);
        return false;
    case SDL_KEYUP:
        if (const engine::KeyCode key = KeyOf(event.key.keysym.sym); key != engine::KeyCode::None)
            queue.KeyUp(key);
        return false;
    default:
        return false;
    }
}

SdlWindow::~SdlWindow()
{
    Close();
}

bool SdlWindow::Open(const std::string& title, int width, int height, std::string& error)
{
    if (!StartSubsystem(SDL_INIT_VIDEO, error))
        return false;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        error = SDL_GetError();
        Close();
        return false;
    }
    // SDL reads this hint when a texture is created, and Present creates it later, so setting it
    // after the renderer is early enough.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return true;
}

void SdlWindow::Close()
{
    // The texture belongs to the renderer and the renderer to the window, so they go in this
    // order. Clearing the pointers afterwards lets the destructor call Close again without effect.
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    textureWidth_ = textureHeight_ = 0;
}

engine::Vector2 SdlWindow::size() const
{
    int w = 0, h = 0;
    if (window_)
        SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlWindow::PollEvents(WindowInput& input, engine::InputQueue& queue)
{
    bool open = window_ != nullptr;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The loop goes on after a close request so that no waiting event is left behind. The
        // window itself stays until Close is called.
        if (input.Feed(event, queue))
            open = false;
    }
    return open;
}

void SdlWindow::Present(const engine::Image& frame)
{
    if (!renderer_ || !frame.valid())
        return;
    // The texture is kept while the frame size stays the same. If creating it fails, the null
    // pointer makes the next frame try again.
    if (!texture_ || textureWidth_ != frame.width || textureHeight_ != frame.height) {
        if (texture_)
            SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                     frame.height);
        textureWidth_ = frame.width;
        textureHeight_ = frame.height;
        if (!texture_)
            return;
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(), frame.width * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

SdlAudioSink::~SdlAudioSink()
{
    Close();
}

bool SdlAudioSink::Open(int32_t frequency, std::string& error)
{
    if (!StartSubsystem(SDL_INIT_AUDIO, error))
        return false;
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // Allowing no changes makes SDL convert to the device's own format, so the queue takes exactly
    // what was asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    frequency_ = frequency;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioSink::Close()
{
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

void SdlAudioSink::Write(std::span<const float> frames, int32_t frequency)
{
    const uint64_t count = frames.size() / 2;
    if (device_ == 0 || frequency != frequency_ || count == 0)
        return;
    const uint32_t bytesPerFrame = 2 * sizeof(float);
    // At 48000 Hz the limit is 12000 frames of 8 bytes, or 96000 bytes. The check comes before the
    // block is added, so a block is queued or dropped whole.
    const uint32_t limit = static_cast<uint32_t>(frequency_ / 4) * bytesPerFrame;
    if (SDL_GetQueuedAudioSize(device_) > limit) {
        framesDropped_ += count;
        return;
    }
    SDL_QueueAudio(device_, frames.data(), static_cast<uint32_t>(count * bytesPerFrame));
    framesQueued_ += count;
}

} // namespace platform
