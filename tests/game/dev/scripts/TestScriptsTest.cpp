// The scene utilities, each on the objects a small scene of the test gives it.
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/fx/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"
#include "engine/ui/ImmediateGui.h"
#include "game/battle/cutscene/SceneUtility.h"
#include "game/dev/scripts/TestScripts.h"
#include "game/dev/scripts/TestSpline.h"

namespace {

// Runs each script as a component in a fresh world: a test sets the script's fields, steps the
// world by fixed frame times, then reads the fields and the objects the script acts on. The GUI
// and the time scale are reached through static calls and so outlive the world, which is why the
// fixture resets them around the tests. Where the first frame matters, a test steps it by itself
// and leaves the rest to Frames.
struct Scripts : ::testing::Test
{
    engine::World world;
    void SetUp() override { engine::Gui::Reset(); }
    void TearDown() override
    {
        engine::Gui::Reset();
        // TestTimeScale writes this static value; without the reset it would carry over into the
        // next test.
        engine::Time::timeScale(1.0f);
    }
    // Steps the world in equal frames; a count of 0 does nothing, which the one-frame case of the
    // box test relies on.
    void Frames(int count, double seconds)
    {
        for (int i = 0; i < count; ++i)
            world.Step(seconds);
    }
};

float Distance(const engine::Vector3& a, const engine::Vector3& b)
{
    return (a - b).magnitude();
}

} // namespace

TEST_F(Scripts, TestSplineRunsTheWholeSplineInItsDurationThenStopsAtTheStartWithItsTrailCleared)
{
    engine::GameObject* holder = world.CreateObject("Spline");
    auto* spline = holder->AddComponent<engine::Spline>();
    spline->SetPoints({{{0, 0, 0}, {}}, {{5, 0, 0}, {}}, {{10, 0, 0}, {}}});
    engine::GameObject* fx = world.CreateObject("Particles");
    auto* particles = fx->AddComponent<engine::ParticleSystem>();
    auto* trail = world.CreateObject("Trail")->AddComponent<engine::TrailRenderer>();
    auto* run = world.CreateObject("Run")->AddComponent<TestSpline>();
    run->TestThuNe = spline;
    run->ParTest = particles;
    run->TrailUan = trail;
    run->sortingLayer = 4;

    world.Step(0.1); // the first frame: sorting orders, then the first step of the run
    EXPECT_EQ(trail->sortingOrder, 4);
    EXPECT_TRUE(particles->isPlaying());
    Frames(4, 0.1); // half a second in
    // Five steps of 0.1 s have run, counting the first, and nothing called PlayEF: the run starts
    // by itself.
    EXPECT_NEAR(run->TempRun, 0.5f, 1e-4f);
    EXPECT_LT(Distance(fx->transform()->position(), spline->GetPosition(0.5f)), 1e-3f);

    // Eleven steps make 1.1 s. Stopping at ten would leave it to float rounding whether the sum
    // has reached 1.
    Frames(6, 0.1); // past one second
    EXPECT_FALSE(run->Play);
    // Exact comparison works because the end of the run sets the value back instead of counting it
    // down.
    EXPECT_EQ(run->TempRun, 0.0f);
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_EQ(trail->time, 0.0f);
    EXPECT_LT(Distance(fx->transform()->position(), spline->GetPosition(0.0f)), 1e-3f);
    Frames(3, 0.1);
    EXPECT_EQ(run->TempRun, 0.0f); // it stays stopped

    // The restart begins from zero, so a single step must give 0.1.
    run->PlayEF();
    world.Step(0.1);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_NEAR(run->TempRun, 0.1f, 1e-4f);
    run->StopEF();
    EXPECT_FALSE(particles->isPlaying());
    // StopEF also removes the particles already alive, and does so at once: no frame runs between
    // the call and this check.
    EXPECT_EQ(particles->particleCount(), 0u);
}

TEST_F(Scripts, TestTimeScaleSetsTheScaleOnceAndOnlyWhenSwitchedOn)
{
    auto* off = world.CreateObject("Off")->AddComponent<TestTimeScale>();
    off->isScale = false;
    Frames(3, 0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // This one leaves isScale at its default, so the default has to be on for the scale to be
    // applied.
    auto* on = world.CreateObject("On")->AddComponent<TestTimeScale>();
    on->timeScale = 0.25f;
    Frames(2, 0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_FALSE(on->scaleNow);
    // Setting the scale back by hand exposes a script that writes it every frame: it would return
    // to 0.25.
    engine::Time::timeScale(1.0f);
    Frames(2, 0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f); // once per run
}

TEST_F(Scripts, ThuCaiviTriDropsTheBoxOnceMoreThanATenthOfASecondHasGathered)
{
    const struct
    {
        bool oneTime;
        // Length in seconds of the first step; the later ones last 0.04 s.
        double firstFrame;
        // Total number of frames, the first included.
        int frames;
        bool moved;
    } cases[] = {
        {true, 0.04, 5, false}, // a one-time box is handled in its first frame only
        {true, 0.2, 1, true},
        {false, 0.04, 3, true}, // 0.12 s gathered
        {false, 0.04, 2, false},
    };
    // The first case gathers 0.2 s in all, yet its box stays because only the first 0.04 s
    // counted. The last gathers 0.08 s, still under the limit of 0.1 s.
    for (const auto& c : cases) {
        engine::GameObject* box = world.CreateObject("Box");
        box->transform()->position({2, 5, 3});
        auto* drop = world.CreateObject("Drop")->AddComponent<ThuCaiviTri>();
        drop->cucBox = box;
        drop->isOneTime = c.oneTime;
        world.Step(c.firstFrame);
        Frames(c.frames - 1, 0.04);
        const engine::Vector3 at = box->transform()->position();
        // The height becomes 0.1 outright, not 5 less some amount, while x and z keep their
        // values.
        EXPECT_FLOAT_EQ(at.y, c.moved ? 0.1f : 5.0f) << c.oneTime << " " << c.firstFrame << " " << c.frames;
        EXPECT_FLOAT_EQ(at.x, 2.0f);
        EXPECT_FLOAT_EQ(at.z, 3.0f);
        // The cases share one world, so both objects go before the next case; no frame runs
        // between the two calls, so the script never steps with its box gone.
        engine::Component::DestroyImmediate(box);
        engine::Component::DestroyImmediate(drop->gameObject());
    }
}

TEST_F(Scripts, CopyTransformWritesNineTabEndedNumbersOfItsLocalPose)
{
    engine::GameObject* go = world.CreateObject("Posed");
    // All nine numbers of the pose differ, so a swapped pair or a wrong order of position, angles
    // and scale shows up.
    go->transform()->localPosition({1.5f, -2.0f, 3.25f});
    go->transform()->localEulerAngles({10.0f, 20.0f, 30.0f});
    go->transform()->localScale({1.0f, 2.0f, 0.5f});
    auto* copy = go->AddComponent<CopyTransform>();
    world.Step(0.1);
    std::vector<float> numbers;
    size_t begin = 0;
    // Each pass reads the cell that ends at the found tab and moves begin past it. Text after the
    // last tab would be left unread, which the check on begin catches.
    for (size_t tab = copy->ThongSoTransform.find('\t'); tab != std::string::npos;
         begin = tab + 1, tab = copy->ThongSoTransform.find('\t', begin)) {
        float value = 0.0f;
        const std::string cell = copy->ThongSoTransform.substr(begin, tab - begin);
        // A cell that does not parse leaves value at 0, and no expected number is 0, so it fails
        // below.
        std::from_chars(cell.data(), cell.data() + cell.size(), value);
        numbers.push_back(value);
    }
    EXPECT_EQ(begin, copy->ThongSoTransform.size()); // the last number ends with its tab too
    ASSERT_EQ(numbers.size(), 9u);
    const float expected[] = {1.5f, -2.0f, 3.25f, 10.0f, 20.0f, 30.0f, 1.0f, 2.0f, 0.5f};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_NEAR(numbers[i], expected[i], 1e-3f) << i;
    // Eleven characters: 3 + tab + 2 + tab + 4. Whole numbers carry no decimal point and no
    // padding.
    EXPECT_EQ(copy->ThongSoTransform.substr(0, 11), "1.5\t-2\t3.25");
}

TEST_F(Scripts, TestGunDrawsItsColumnAndAppliesTheSlidersToTheGunsMaterial)
{
    engine::GameObject* gun = world.CreateObject("Gun");
    auto* renderer = gun->AddComponent<engine::Renderer>();
    renderer->material(std::make_shared<engine::Material>());
    auto* rotation = gun->AddComponent<MyRotation>();
    auto* test = world.CreateObject("TestGun")->AddComponent<TestGun>();
    test->MainGun = gun;
    test->hSliderValue = 0.4f;
    world.Step(1.0 / 60);
    const auto& items = engine::Gui::DrawList();
    // Has to stop the test on a mismatch, because the loop below indexes the seven rows of column
    // by the size of items.
    ASSERT_EQ(items.size(), 7u);
    const struct
    {
        engine::Gui::Item::Kind kind;
        // A label advances the column by 25 although it is 30 high, so its slider overlaps it by
        // 5: 45 + 25 = 70, then 70 + 10 = 80 for the next label.
        float y, height;
        const char* text;
    } column[] = {{engine::Gui::Item::Kind::Button, 10, 30, "Turn off rotation"},
                  {engine::Gui::Item::Kind::Label, 45, 30, "Main color"},
                  {engine::Gui::Item::Kind::HorizontalSlider, 70, 10, ""},
                  {engine::Gui::Item::Kind::Label, 80, 30, "Shininess"},
                  {engine::Gui::Item::Kind::HorizontalSlider, 105, 10, ""},
                  {engine::Gui::Item::Kind::Label, 115, 30, "Reflect color"},
                  {engine::Gui::Item::Kind::HorizontalSlider, 140, 10, ""}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].kind, column[i].kind) << i;
        EXPECT_FLOAT_EQ(items[i].rect.x, 10.0f) << i;
        EXPECT_FLOAT_EQ(items[i].rect.width, 150.0f) << i;
        EXPECT_FLOAT_EQ(items[i].rect.y, column[i].y) << i;
        EXPECT_FLOAT_EQ(items[i].rect.height, column[i].height) << i;
        EXPECT_EQ(items[i].text, column[i].text) << i;
    }
    // The end of the last slider: 140 + 10.
    EXPECT_EQ(test->yPosition, 150);
    engine::Material* material = renderer->material();
    ASSERT_NE(material, nullptr);
    // One slider value fills red, green and blue alike; alpha stays 1.
    EXPECT_EQ(material->color(), engine::Color(0.4f, 0.4f, 0.4f, 1.0f));
    EXPECT_FLOAT_EQ(material->GetFloat("_Shininess"), 0.3f);
    EXPECT_EQ(material->GetColor("_ReflectColor"), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));

    // A touch on the main colour's slider at three quarters of its width; the button's tap turns
    // the rotation off.
    world.inputQueue().TouchDown(0, {10.0f + 0.75f * 150.0f, 720.0f - 75.0f});
    world.Step(1.0 / 60);
    // Touches count y up from the bottom of a 720 high screen and the GUI counts down from the
    // top, so 720 - 75 is GUI y 75, the middle of the slider that spans 70 to 80.
    world.inputQueue().TouchUp(0, {10.0f + 0.75f * 150.0f, 720.0f - 75.0f});
    world.Step(1.0 / 60);
    EXPECT_NEAR(test->hSliderValue, 0.75f, 1e-4f);
    EXPECT_NEAR(material->color().r, 0.75f, 1e-4f);
    // GUI point (50, 20), inside the button's 10 to 160 by 10 to 40.
    world.inputQueue().Tap({50.0f, 720.0f - 20.0f});
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_FALSE(rotation->enabled());
}
