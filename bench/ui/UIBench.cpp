/*
 * Measures the per-item cost of UI work: a camera raycast through many button colliders, a tween
 * manager updating many float tweens, and a world step over many tween components. Each benchmark
 * builds its objects before the timed loop, so that setup stays out of the figure. The item count
 * comes from the benchmark argument and also divides the time, which makes runs of different sizes
 * comparable.
 */
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

// A UI root with N buttons spread over the screen, most of them away from the touch.
struct Screen
{
    World world;
    UICamera* camera = nullptr;

    explicit Screen(int buttons)
    {
        GameObject* root = world.CreateObject("UI Root");
        root->AddComponent<UIRoot>();
        camera = world.CreateObject("Camera", root->transform())->AddComponent<UICamera>();
        // The grid has 40 columns and 20 rows at a spacing of 30, so 28-wide buttons leave a gap
        // of 2. Rows wrap after 800 buttons: with 1000, button 800 lies exactly on button 0.
        for (int i = 0; i < buttons; ++i) {
            GameObject* go = world.CreateObject("Button" + std::to_string(i), root->transform());
            go->transform()->localPosition(Vector3(static_cast<float>(i % 40) * 30.0f - 600.0f,
                                                   static_cast<float>(i / 40 % 20) * 30.0f - 300.0f, 0.0f));
            auto* widget = go->AddComponent<UIWidget>();
            widget->SetDimensions(28, 28);
            widget->depth(i % 7);
            go->AddComponent<UIBoxCollider>()->size = Vector3(28.0f, 28.0f, 0.0f);
        }
        world.Step(1.0 / 60.0);
    }
};

void BM_RaycastThroughColliders(benchmark::State& state)
{
    Screen screen(static_cast<int>(state.range(0)));
    const Vector2 point(641.0f, 361.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.camera->Raycast(point));
    // An inverted rate gives seconds per item: 2000 raycasts over 1000 colliders in one second
    // give 1 / 2,000,000 s, shown as 500n.
    state.counters["ns_per_collider"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastThroughColliders)->Arg(100)->Arg(1000);

void BM_ValueTweensStep(benchmark::State& state)
{
    TweenManager manager;
    // Sized once up front: the getters and setters below hold references to the elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    for (float& v : values) {
        manager.To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1e9f)
            ->SetEase(Ease::OutQuad)
            .SetLoops(-1);
    }
    for (auto _ : state)
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ValueTweensStep)->Arg(100)->Arg(10000);

void BM_ToolkitTweensFrame(benchmark::State& state)
{
    World world;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* go = world.CreateObject("Tweened" + std::to_string(i));
        auto* tween = go->AddComponent<TweenScale>();
        tween->from = Vector3(0.5f, 0.5f, 0.5f);
        // Ping-pong keeps the tweens running back and forth, so that later steps still have work
        // to do.
        tween->style = UITweener::Style::PingPong;
    }
    for (auto _ : state)
        world.Step(1.0 / 60.0);
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ToolkitTweensFrame)->Arg(100)->Arg(1000);

} // namespace
