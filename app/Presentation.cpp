#include "app/Presentation.h"

#include "app/Program.h"

#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/TextMetrics.h"
#include "platform/screen/Png.h"
#include "platform/screen/RenderedScreenCapture.h"

#include <fmt/format.h>

#include <system_error>

namespace app {

struct Presentation::InstalledCapture
{
    explicit InstalledCapture(platform::RenderedScreenCapture& capture) : scoped(capture) {}
    platform::ScopedScreenCapture scoped;
};

Presentation::Presentation() = default;

Presentation::~Presentation()
{
    // The capture and the metrics go before what they point at.
    installedCapture_.reset();
    installedMetrics_.reset();
}

bool Presentation::Open(const ProgramOptions& options, std::string& error)
{
    if (options.screenshotSeconds > 0.0) {
        folder_ = options.screenshotDir;
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        if (ec || !std::filesystem::is_directory(folder_)) {
            error = fmt::format("--screenshot-every: the folder {} cannot be made ({})", folder_.string(),
                                ec ? ec.message() : "not a folder");
            return false;
        }
        every_ = options.screenshotSeconds;
        next_ = every_;
    }
    renderer_ = std::make_unique<engine::SceneRenderer>();
    // Scenes are laid out with colliders where they have no meshes: show those shapes.
    renderer_->drawColliders = true;
    // The game's own screenshot share reads the rendered screen in every run.
    capture_ = std::make_unique<platform::RenderedScreenCapture>(*renderer_);
    installedCapture_ = std::make_unique<InstalledCapture>(*capture_);
    if (!options.window && options.screenshotSeconds <= 0.0)
        return true;
    std::string fontError;
    font_ = engine::FontFace::OpenDefault(fontError);
    if (font_) {
        renderer_->font(font_);
        metrics_ = std::make_unique<engine::FontTextMetrics>(font_);
        installedMetrics_ = std::make_unique<engine::ScopedTextMetrics>(metrics_.get());
    } else {
        engine::Log::Warning("{}; text is drawn as boxes", fontError);
    }
    return true;
}

void Presentation::FrameEnded(double time, int64_t frame, const EngineContext& context)
{
    if (every_ <= 0.0 || time + 1e-9 < next_)
        return;
    // One picture however many periods the frame spanned: the next is due a period after it.
    while (next_ <= time + 1e-9)
        next_ += every_;
    const engine::DeviceSettings& device = engine::Device::Current();
    const platform::Image screen = capture_->ReadScreen(0, 0, device.screenWidth, device.screenHeight);
    ++written_;
    const std::filesystem::path path = folder_ / fmt::format("screenshot-{:04}.png", written_);
    if (platform::WritePng(path.string(), screen))
        context.Report(fmt::format("screenshot {} at {:.2f} s (frame {})", path.string(), time, frame));
    else
        context.Report(fmt::format("screenshot {} could not be written", path.string()));
}

} // namespace app
