#include "app/Presentation.h"

#include "app/Program.h"

#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIDrawList.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/player/PlayerController.h"
#include "game/tutorial/KTutorialManager.h"
#include "platform/ads/AdMediation.h"
#include "platform/screen/Png.h"
#include "platform/screen/RenderedScreenCapture.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace app {

namespace {

// The camera the battle is seen through: the player's, else the scene's main camera.
const engine::Camera* BattleCamera()
{
    KSystem* system = KSystem::instance();
    if (PlayerController* player = system ? system->player.Get() : nullptr)
        if (const engine::Camera* camera = player->gameObject()->GetComponentInChildren<engine::Camera>())
            if (camera->isActiveAndEnabled())
                return camera;
    return engine::Camera::main();
}

// The zombies standing in the scene (alive or not), and whether one that is alive stands in the
// camera's view: its middle in front of the camera and inside the screen, a tenth of it in from
// the edges.
std::vector<ZombieBase*> ZombiesInScene()
{
    std::vector<ZombieBase*> zombies = engine::FindObjectsOfType<ZombieBase>();
    std::erase_if(zombies, [](const ZombieBase* z) { return !z->gameObject()->activeInHierarchy(); });
    return zombies;
}

constexpr float kBodyHeight = 0.9f; // a zombie's middle above its feet
constexpr float kHeadHeight = 1.8f;

bool InView(const engine::Camera& camera, const ZombieBase& zombie)
{
    const engine::Vector3 at =
        camera.WorldToScreenPoint(zombie.transform()->position() + engine::Vector3(0.0f, kBodyHeight, 0.0f));
    const float w = camera.pixelWidth(), h = camera.pixelHeight();
    return at.z > 0.0f && at.x > w * 0.1f && at.x < w * 0.9f && at.y > h * 0.1f && at.y < h * 0.9f;
}

// Near enough to be made out: a twentieth of the screen high or more.
bool Close(const engine::Camera& camera, const ZombieBase& zombie)
{
    const engine::Vector3 feet = camera.WorldToScreenPoint(zombie.transform()->position());
    const engine::Vector3 head =
        camera.WorldToScreenPoint(zombie.transform()->position() + engine::Vector3(0.0f, kHeadHeight, 0.0f));
    return head.y - feet.y >= camera.pixelHeight() * 0.05f;
}

bool Fighting()
{
    const KSystem* system = KSystem::instance();
    return system && system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE && !system->isGameEnded &&
           !CutSceneManager::isPlayingCutScene && engine::Time::timeScale() > 0.0f;
}

nlohmann::json Point(const engine::Vector3& screen)
{
    return nlohmann::json::array({screen.x, screen.y, screen.z});
}

} // namespace

std::shared_ptr<const engine::Image> LoadPicture(const std::string& path)
{
    static constexpr std::string_view kPngEndings[] = {".png"};
    const std::optional<std::string> bytes = engine::Resources::Load(path, kPngEndings);
    if (!bytes)
        return nullptr;
    platform::Image decoded;
    if (!platform::DecodePng(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), decoded)) {
        engine::Log::Warning("the picture {} is no readable PNG", path);
        return nullptr;
    }
    auto image = std::make_shared<engine::Image>(decoded.width, decoded.height);
    for (int y = 0; y < decoded.height; ++y)
        for (int x = 0; x < decoded.width; ++x) {
            const uint8_t* from = decoded.at(x, y);
            uint8_t* to = image->at(x, y);
            to[0] = from[0], to[1] = from[1], to[2] = from[2];
            to[3] = decoded.channels == 4 ? from[3] : 255;
        }
    return image;
}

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
    renderer_->textures(LoadPicture);
    // The game's own screenshot share reads the rendered screen in every run.
    capture_ = std::make_unique<platform::RenderedScreenCapture>(*renderer_);
    installedCapture_ = std::make_unique<InstalledCapture>(*capture_);
    // Screens are checked with the font's measure, so that text stands where the window shows it.
    if (options.checkScreens) {
        watch_ = std::make_unique<ScreenWatch>();
        // The back key presses the last back button enabled; a tutorial holds the key back, and an
        // ad in front of the game takes it.
        watch_->backKey([]() -> const engine::GameObject* {
            if (!KSystem::IsInstanceValid() || KTutorialManager::AnyActive() ||
                platform::AdMediation::Current().AdSecondsLeft())
                return nullptr;
            const auto& backs = KSystem::instance()->listBtnBack;
            for (auto it = backs.rbegin(); it != backs.rend(); ++it)
                if (const engine::GameObject* button = it->Get())
                    return button;
            return nullptr;
        });
    }
    if (!options.window && options.screenshotSeconds <= 0.0 && !options.checkScreens)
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
    if (watch_)
        watch_->FrameEnded(time, [&context](const std::string& line) { context.Report(line); });
    if (every_ <= 0.0)
        return;
    WatchBattle(time, frame, context);
    if (time + 1e-9 < next_)
        return;
    // One picture however many periods the frame spanned: the next is due a period after it.
    while (next_ <= time + 1e-9)
        next_ += every_;
    const engine::DeviceSettings& device = engine::Device::Current();
    platform::Image screen = capture_->ReadScreen(0, 0, device.screenWidth, device.screenHeight);
    // The picture is the screen the player sees: an ad that covers the game covers it here too,
    // with its count-down, as in the window.
    const platform::IAdMediation& ads = platform::AdMediation::Current();
    if (ads.AdSecondsLeft()) {
        engine::Image covered = capture_->lastFrame();
        platform::DrawAdCountdown(ads, covered);
        screen = platform::CopyRegion(covered, 0, 0, device.screenWidth, device.screenHeight);
    }
    ++written_;
    const std::filesystem::path path = folder_ / fmt::format("screenshot-{:04}.png", written_);
    if (platform::WritePng(path.string(), screen))
        context.Report(fmt::format("screenshot {} at {:.2f} s (frame {})", path.string(), time, frame));
    else
        context.Report(fmt::format("screenshot {} could not be written", path.string()));
}

void Presentation::WatchBattle(double time, int64_t frame, const EngineContext& context)
{
    if (!Fighting()) {
        // Off the battle state the next battle is a new one.
        const KSystem* system = KSystem::instance();
        if (!system || system->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE)
            battlePictured_ = false;
        return;
    }
    if (battlePictured_)
        return;
    const engine::Camera* camera = BattleCamera();
    if (!camera)
        return;
    const std::vector<ZombieBase*> zombies = ZombiesInScene();
    if (std::none_of(zombies.begin(), zombies.end(), [&](const ZombieBase* z) {
            return z->curTotalHP() > 0 && InView(*camera, *z) && Close(*camera, *z);
        }))
        return;
    battlePictured_ = true;
    ++battles_;
    const std::filesystem::path path = folder_ / fmt::format("battle-{:02}.png", battles_);
    if (WriteBattle(battles_, context))
        context.Report(
            fmt::format("screenshot {} of a battle being fought at {:.2f} s (frame {})", path.string(), time, frame));
    else
        context.Report(fmt::format("screenshot {} could not be written", path.string()));
}

bool Presentation::WriteBattle(int number, const EngineContext& context)
{
    (void)context;
    const engine::Camera* camera = BattleCamera();
    const engine::DeviceSettings& device = engine::Device::Current();
    const std::string stem = (folder_ / fmt::format("battle-{:02}", number)).string();
    const platform::Image frame = capture_->ReadScreen(0, 0, device.screenWidth, device.screenHeight);

    // What the frame shows, for the checks: the zombies where the camera projects them (their
    // feet, their middle, their head, and two metres to either side of their middle along the
    // camera's right, where the scene behind them shows)...
    nlohmann::json about;
    about["frame"] = stem + ".png";
    about["scene"] = stem + "-scene.png";
    about["screen"] = {device.screenWidth, device.screenHeight};
    about["zombies"] = nlohmann::json::array();
    const std::vector<ZombieBase*> zombies = ZombiesInScene();
    renderer_->hidden.clear();
    for (const ZombieBase* zombie : zombies) {
        renderer_->hidden.push_back(zombie->transform());
        const engine::Vector3 feet = zombie->transform()->position();
        const engine::Vector3 body = feet + engine::Vector3(0.0f, kBodyHeight, 0.0f);
        const engine::Vector3 side = camera->transform()->right() * 2.0f;
        about["zombies"].push_back(
            {{"name", zombie->gameObject()->name()},
             {"alive", zombie->curTotalHP() > 0},
             {"inView", InView(*camera, *zombie)},
             {"feet", Point(camera->WorldToScreenPoint(feet))},
             {"body", Point(camera->WorldToScreenPoint(body))},
             {"head", Point(camera->WorldToScreenPoint(feet + engine::Vector3(0.0f, kHeadHeight, 0.0f)))},
             {"left", Point(camera->WorldToScreenPoint(body - side))},
             {"right", Point(camera->WorldToScreenPoint(body + side))}});
    }
    // ...and every widget the UI drew, back to front, with the screen box it covers.
    about["ui"] = nlohmann::json::array();
    for (const engine::UIDrawCommand& command : engine::UIDrawList::BuildAll().commands) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        const auto grow = [&](const engine::Vector2& p) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        };
        for (const engine::UIDrawVertex& v : command.vertices)
            grow(v.position);
        for (const engine::UIGlyph& g : command.glyphs) {
            grow(g.pen);
            grow(g.pen + engine::Vector2(g.advance, static_cast<float>(g.pixelSize)));
        }
        if (x1 - x0 < 0.5f || y1 - y0 < 0.5f)
            continue; // nothing of it shows (a widget shrunk to nothing is hidden)
        about["ui"].push_back({{"widget", command.widgetName},
                               {"depth", command.depth},
                               {"kind", command.kind == engine::UIDrawCommand::Kind::Glyphs ? "glyphs" : "triangles"},
                               {"box", {x0, y0, x1, y1}}});
    }

    engine::Image scene(device.screenWidth, device.screenHeight);
    renderer_->RenderCameras(scene);
    renderer_->hidden.clear();
    if (!platform::WritePng(stem + ".png", frame) ||
        !platform::WritePng(stem + "-scene.png",
                            platform::CopyRegion(scene, 0, 0, device.screenWidth, device.screenHeight)))
        return false;
    std::ofstream out(stem + ".json");
    out << about.dump(1) << "\n";
    return static_cast<bool>(out);
}

} // namespace app
