// One frame of a battle of the content drawn into an image at 1280 x 720: the hospital from its
// first stand point with a zombie of the content at each spawn point and the battle HUD over it.
#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UICamera.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

struct ContentBattle
{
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
    std::unique_ptr<ScopedTextMetrics> installed;
    bool ready = false;

    ContentBattle()
    {
        std::string error;
        font = FontFace::OpenDefault(error);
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
        const char* kinds[] = {"ZombiePoliceman_NoMecanim", "MaleZombieHigh_NoMecanim", "MaleZombieDog_NoMecanim"};
        const char* spawns[] = {"SpawnPoint0", "SpawnPoint1", "SpawnPoint2"};
        for (int i = 0; i < 3; ++i) {
            GameObject* spawn = world.FindObject(spawns[i]);
            GameObject* zombie =
                spawn ? Instantiate(Template::Load(std::string("Prefab/Zombie/") + kinds[i]),
                                    spawn->transform()->position(), Quaternion::Euler(0.0f, 180.0f, 0.0f))
                      : nullptr;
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
        ui->AddComponent<UICamera>()->orthographicSize = 360.0f;
        ready = Instantiate(Template::Load("Prefab/UI/HUD/MainUI"), ui->transform()) != nullptr;
    }
};

void BM_RenderContentBattleFrame(benchmark::State& state)
{
    ContentBattle battle;
    if (!battle.ready) {
        state.SkipWithError("the hospital battle could not be set up from the content");
        return;
    }
    Image image(1280, 720);
    for (auto _ : state) {
        battle.renderer.RenderFrame(image);
        benchmark::DoNotOptimize(image.pixels.data());
    }
    state.counters["triangles"] = battle.renderer.stats().triangles;
    state.counters["ui"] = battle.renderer.stats().uiCommands;
}
BENCHMARK(BM_RenderContentBattleFrame)->Unit(benchmark::kMillisecond);

} // namespace
