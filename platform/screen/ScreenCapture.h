#pragma once

#include "platform/CurrentService.h"
#include "platform/screen/Png.h"

namespace platform {

// Reading back what is on the screen (the game's screenshot share).
class IScreenCapture
{
public:
    virtual ~IScreenCapture() = default;
    // The pixels of the screen rectangle (from the top left corner) as 8-bit RGB; an invalid
    // image when nothing can be read.
    virtual Image ReadScreen(int x, int y, int width, int height) = 0;
};

// The headless screen: a frame held in memory (black of the device's screen size until a
// front-end or a test puts a picture there). Parts of the rectangle outside the frame read black.
class HeadlessScreenCapture final : public IScreenCapture
{
public:
    Image ReadScreen(int x, int y, int width, int height) override;

    // The frame that is "on the screen"; an invalid image means black of the device's size.
    void SetFrame(Image frame) { frame_ = std::move(frame); }
    const Image& frame() const { return frame_; }
    int readCount() const { return readCount_; }

private:
    Image frame_;
    int readCount_ = 0;
};

// The screen reader the game uses.
class ScreenCapture : public CurrentService<IScreenCapture, HeadlessScreenCapture>
{};

using ScopedScreenCapture = ScopedCurrentService<ScreenCapture>;

} // namespace platform
