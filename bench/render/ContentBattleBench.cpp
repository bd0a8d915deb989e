// One frame of a battle of the content drawn into an image at 1280 x 720: the hospital from its
// first stand point with a zombie of the content at each spawn point and the battle HUD over it;
// and the same view crowded with twenty zombies, each posed by a clip of the content (walking,
// striking, recoiling, falling), with the HUD drawn from its atlases as the program draws it.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UICamera.h"
#include "game/enemies/body/SkinnedMeshPart.h"
#include "platform/screen/Png.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine;

// Builds the whole battle in its constructor, which stops at the first missing piece of content
// and leaves ready false, so a caller checks ready before it draws. Members are built from top to
// bottom and destroyed in reverse, and several depend on that order.
struct ContentBattle
{
    // First member, so the 1280 x 720 screen is in force before the world, the scene loader and
    // the renderer are built, and is lifted only after they are gone.
    ScopedDeviceOverride device{[] {
        DeviceSettings s;
        s.screenWidth = 1280;
        s.screenHeight = 720;
        return s;
    }()};
    World world;
    SceneLoader scenes{world};
    SceneRenderer renderer;
    std::shared_ptr<FontFace> font;
    std::unique_ptr<FontTextMetrics> metrics;
    // Holds the raw pointer taken from metrics, so it is declared after metrics and destroyed
    // before it.
    std::unique_ptr<ScopedTextMetrics> installed;
    bool ready = false;

    ContentBattle()
    {
        std::string error;
        font = FontFace::OpenDefault(error);
        // A missing font does not end the setup: the battle can still become ready, only without
        // this font and its text metrics.
        if (font) {
            renderer.font(font);
            metrics = std::make_unique<FontTextMetrics>(font);
            installed = std::make_unique<ScopedTextMetrics>(metrics.get());
        }
        renderer.drawColliders = true;
        if (!scenes.LoadScene("Hospital"))
            return;
        GameObject* stand = world.FindObject("StandPoint1");
        if (!stand)
            return;
        GameObject* eye = world.CreateObject("Main Camera");
        eye->transform()->position(stand->transform()->position() + Vector3(0.0f, 1.7f, 0.0f));
        eye->transform()->rotation(Quaternion::Euler(10.0f, 0.0f, 0.0f));
        eye->AddComponent<Camera>();
        // The two arrays are read by the same index: i = 1 puts MaleZombieHigh_NoMecanim at
        // SpawnPoint1. Keep them equally long and matched to the loop's bound of 3.
        const char* kinds[] = {"ZombiePoliceman_NoMecanim", "MaleZombieHigh_NoMecanim", "MaleZombieDog_NoMecanim"};
        const char* spawns[] = {"SpawnPoint0", "SpawnPoint1", "SpawnPoint2"};
        for (int i = 0; i < 3; ++i) {
            GameObject* spawn = world.FindObject(spawns[i]);
            GameObject* zombie =
                spawn ? Instantiate(Template::Load(std::string("Prefab/Zombie/") + kinds[i]),
                                    spawn->transform()->position(), Quaternion::Euler(0.0f, 180.0f, 0.0f))
                      : nullptr;
            // One missing spawn point or template ends the setup, so a ready battle holds all
            // three zombies. The crowded benchmark relies on this when it starts its count at 3.
            if (!zombie)
                return;
            // The nearest level of detail, as a zombie this close shows.
            for (Renderer* r : zombie->GetComponentsInChildren<Renderer>(true))
                if (r->gameObject()->name().ends_with("_H"))
                    r->gameObject()->SetActive(true);
        }
        if (GameObject* cutScene = world.FindObject("CutSceneUI"))
            cutScene->SetActive(false);
        GameObject* ui = world.CreateObject("_UICamera");
        // 360 is half of the 720 screen height set in device.
        ui->AddComponent<UICamera>()->orthographicSize = 360.0f;
        // The last step decides ready: every earlier return leaves it false, and so does a HUD
        // template that cannot be instantiated.
        ready = Instantiate(Template::Load("Prefab/UI/HUD/MainUI"), ui->transform()) != nullptr;
    }
};

void BM_RenderContentBattleFrame(benchmark::State& state)
{
    // Set up before the timed loop, so loading the content is not measured. No texture loader is
    // given to the renderer here, unlike in the crowded benchmark, so the two results differ by
    // more than the number of zombies.
    ContentBattle battle;
    if (!battle.ready) {
        state.SkipWithError("the hospital battle could not be set up from the content");
        return;
    }
    // One image serves every iteration, which keeps its allocation out of the measured time.
    Image image(1280, 720);
    for (auto _ : state) {
        battle.renderer.RenderFrame(image);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.counters["triangles"] = battle.renderer.stats().triangles;
    state.counters["ui"] = battle.renderer.stats().uiCommands;
}
BENCHMARK(BM_RenderContentBattleFrame)->Unit(benchmark::kMillisecond);

// An atlas's picture by resource path, as the program loads it.
std::shared_ptr<const Image> LoadPicture(const std::string& path)
{
    static constexpr std::string_view kPng[] = {".png"};
    const std::optional<std::string> bytes = Resources::Load(path, kPng);
    platform::Image decoded;
    // Bytes that cannot be found and bytes that do not decode both give a null picture.
    if (!bytes ||
        !platform::DecodePng(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), decoded))
        return nullptr;
    auto image = std::make_shared<Image>(decoded.width, decoded.height);
    for (int y = 0; y < decoded.height; ++y)
        for (int x = 0; x < decoded.width; ++x) {
            const uint8_t* from = decoded.at(x, y);
            uint8_t* to = image->at(x, y);
            to[0] = from[0], to[1] = from[1], to[2] = from[2];
            // A picture without an alpha channel becomes opaque: the three-channel pixel 10, 20,
            // 30 is stored as 10, 20, 30, 255.
            to[3] = decoded.channels == 4 ? from[3] : 255;
        }
    return image;
}

// Puts a zombie in the pose a clip gives it `time` seconds in.
void Pose(GameObject& zombie, const AnimationClip& clip, float time)
{
    // Track paths are looked up from the zombie's root. A path this body lacks is skipped, and the
    // other bones are still posed.
    for (const TransformTrack& track : clip.tracks) {
        Transform* bone = zombie.transform()->Find(track.path);
        if (!bone)
            continue;
        // Position and rotation are sampled separately, and an empty channel leaves the bone's
        // present local value alone.
        if (!track.position.empty())
            bone->localPosition(TransformTrack::Sample(track.position, time));
        if (!track.rotation.empty())
            bone->localRotation(TransformTrack::Sample(track.rotation, time));
    }
}

void BM_RenderBattleFrameTwentyZombies(benchmark::State& state)
{
    ContentBattle battle;
    if (!battle.ready) {
        state.SkipWithError("the hospital battle could not be set up from the content");
        return;
    }
    battle.renderer.textures(LoadPicture);
    const GameObject* stand = battle.world.FindObject("StandPoint1");
    // Indexed by placed % 4. MaleZombieHigh_NoMecanim is listed twice, so placed values 3 to 19
    // give eight of it, four policemen and five machinists.
    const char* kinds[] = {"MaleZombieHigh_NoMecanim", "ZombiePoliceman_NoMecanim", "MaleZombieHigh_NoMecanim",
                           "MaleZombieMachinist_NoMecanim"};
    const char* clips[] = {"Move_MoveWalk1", "Attack_RightHandDown", "BeHit_Head", "Dead_Head", "Move_MoveRun1"};
    std::vector<std::pair<GameObject*, int>> posed;
    int placed = 3; // the three at the spawn points
    // The grid has 20 cells but only 17 are filled, since placed starts at 3: rows 0 to 2 in full,
    // then two zombies in row 3.
    for (int row = 0; row < 4 && stand; ++row)
        for (int col = 0; col < 5 && placed < 20; ++col, ++placed) {
            // Columns are 2 apart and centred on the stand point, rows 3 apart starting 5 away,
            // and odd rows are shifted by 0.8. Row 3, column 1 lies at x = -4 + 2 + 0.8 = -1.2 and
            // z = 5 + 9 = 14 from the stand point.
            const Vector3 at =
                stand->transform()->position() + Vector3(-4.0f + 2.0f * static_cast<float>(col) + (row % 2) * 0.8f,
                                                         0.0f, 5.0f + 3.0f * static_cast<float>(row));
            GameObject* zombie = Instantiate(Template::Load(std::string("Prefab/Zombie/") + kinds[placed % 4]), at,
                                             Quaternion::Euler(0.0f, 180.0f, 0.0f));
            if (!zombie) {
                state.SkipWithError("a zombie template did not load");
                return;
            }
            for (Renderer* r : zombie->GetComponentsInChildren<Renderer>(true))
                if (r->gameObject()->name().ends_with("_H"))
                    r->gameObject()->SetActive(true);
            // Only the zombies added here are listed, so the three at the spawn points are neither
            // mapped nor posed below.
            posed.emplace_back(zombie, placed);
        }
    // Each body follows its zombie's bones (as the model loader binds them), posed by a clip.
    for (const auto& [zombie, index] : posed)
        for (SkinnedMeshPart* part : zombie->GetComponentsInChildren<SkinnedMeshPart>(true))
            part->MapMeshToParentBones(zombie->transform());
    // The index picks both clip and moment: 7 gives clips[2], BeHit_Head, at 0.7 of its length.
    // Indices ten apart, such as 3 and 13, share both. A clip that does not load leaves its zombie
    // unposed. Posing happens once, before the loop, so the timed frames do not include it.
    for (const auto& [zombie, index] : posed)
        if (const auto clip =
                AnimationClip::Load(std::string("Clips/Zombies/Animation/Zombie_0001_") + clips[index % 5]))
            Pose(*zombie, *clip, clip->length * 0.1f * static_cast<float>(index % 10));
    Image image(1280, 720);
    for (auto _ : state) {
        battle.renderer.RenderFrame(image);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    // Counts the three zombies from the setup too, so a full run reports 20.
    state.counters["zombies"] = placed;
    state.counters["triangles"] = battle.renderer.stats().triangles;
    state.counters["ui"] = battle.renderer.stats().uiCommands;
    // Saves the last frame drawn as a PNG at the path in SP_BENCH_FRAME, after the timed loop. An
    // unset or empty variable writes nothing.
    if (const char* keep = std::getenv("SP_BENCH_FRAME"); keep && *keep) {
        platform::Image out(image.width, image.height, 4);
        out.pixels = image.pixels;
        platform::WritePng(keep, out);
    }
}
BENCHMARK(BM_RenderBattleFrameTwentyZombies)->Unit(benchmark::kMillisecond);

} // namespace
