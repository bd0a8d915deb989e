/*
 * Four independent scene helpers that keep their state in registered fields. TestGun redraws its
 * controls on each GUI pass and writes the slider values into the material; TestTimeScale and
 * ThuCaiviTri work from FrameUpdate, each gated by a flag it can clear itself; CopyTransform runs
 * once, at the first frame. A missing gun, material or box is skipped.
 */
#include "game/dev/scripts/TestScripts.h"

#include <charconv>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/ImmediateGui.h"
#include "game/battle/cutscene/SceneUtility.h"

SP_REGISTER_COMPONENT(TestGun, "TestGun", engine::Field("MainGun", &TestGun::MainGun),
                      engine::Field("hSliderValue", &TestGun::hSliderValue),
                      engine::Field("floatReflection", &TestGun::floatReflection),
                      engine::Field("floatShininess", &TestGun::floatShininess),
                      engine::Field("yPosition", &TestGun::yPosition));
SP_REGISTER_COMPONENT(TestTimeScale, "TestTimeScale", engine::Field("timeScale", &TestTimeScale::timeScale),
                      engine::Field("isScale", &TestTimeScale::isScale),
                      engine::Field("scaleNow", &TestTimeScale::scaleNow));
SP_REGISTER_COMPONENT(ThuCaiviTri, "ThuCaiviTri", engine::Field("cucBox", &ThuCaiviTri::cucBox),
                      engine::Field("isOneTime", &ThuCaiviTri::isOneTime),
                      engine::Field("oneTime", &ThuCaiviTri::oneTime),
                      engine::Field("limitTime", &ThuCaiviTri::limitTime));
SP_REGISTER_COMPONENT(CopyTransform, "CopyTransform",
                      engine::Field("ThongSoTransform", &CopyTransform::ThongSoTransform));

namespace {

engine::Color Grey(float value)
{
    return {value, value, value, 1.0f};
}

} // namespace

void TestGun::OnGuiDraw()
{
    constexpr float x = 10.0f;
    constexpr float width = 150.0f;
    engine::GameObject* gun = MainGun.Get();
    engine::Renderer* renderer = gun ? gun->GetComponent<engine::Renderer>() : nullptr;
    engine::Material* material = renderer ? renderer->material() : nullptr;
    // Reads yPosition at each call, so a control lands wherever the last step left it. From 10 the
    // steps put the labels at 45, 80 and 115 and the sliders at 70, 105 and 140.
    const auto y = [this] { return static_cast<float>(yPosition); };
    // 1.
    yPosition = 10;
    // The button is called before gun is tested so that it is drawn even when there is no gun; the
    // other order would make it vanish.
    if (engine::Gui::Button({x, 10.0f, width, 30.0f}, "Turn off rotation") && gun)
        if (MyRotation* rotation = gun->GetComponent<MyRotation>())
            rotation->enabled(!rotation->enabled());
    // 2.
    yPosition += 35;
    engine::Gui::Label({x, y(), width, 30.0f}, "Main color");
    yPosition += 25;
    hSliderValue = engine::Gui::HorizontalSlider({x, y(), width, 10.0f}, hSliderValue, 0.0f, 1.0f);
    if (material)
        material->color(Grey(hSliderValue));
    // 3.
    yPosition += 10;
    engine::Gui::Label({x, y(), width, 30.0f}, "Shininess");
    yPosition += 25;
    floatShininess = engine::Gui::HorizontalSlider({x, y(), width, 10.0f}, floatShininess, 0.0f, 1.0f);
    if (material)
        material->SetFloat("_Shininess", floatShininess);
    // 4.
    yPosition += 10;
    engine::Gui::Label({x, y(), width, 30.0f}, "Reflect color");
    yPosition += 25;
    floatReflection = engine::Gui::HorizontalSlider({x, y(), width, 10.0f}, floatReflection, 0.0f, 1.0f);
    if (material)
        material->SetColor("_ReflectColor", Grey(floatReflection));
    // 5.
    yPosition += 10;
}

void TestTimeScale::FrameUpdate()
{
    if (!isScale || !scaleNow)
        return;
    // Works as a one-shot trigger: setting scaleNow again applies timeScale, with its current
    // value, once more.
    scaleNow = false;
    engine::Time::timeScale(timeScale);
}

void ThuCaiviTri::FrameUpdate()
{
    if (!oneTime)
        return;
    limitTime += engine::Time::deltaTime();
    // The sum restarts from 0 and the excess is dropped: with frames of 0.04 s it goes 0.04, 0.08,
    // 0.12, so a repeating box is moved on every third frame.
    if (limitTime > 0.1f) {
        if (engine::GameObject* box = cucBox.Get()) {
            engine::Transform* t = box->transform();
            engine::Vector3 at = t->position();
            at.y = 0.1f;
            t->position(at);
        }
        limitTime = 0.0f;
    }
    if (isOneTime)
        oneTime = false;
}

void CopyTransform::OnFirstFrame()
{
    const engine::Transform* t = transform();
    const engine::Vector3 position = t->localPosition();
    const engine::Vector3 angles = t->localEulerAngles();
    const engine::Vector3 scale = t->localScale();
    for (float value : {position.x, position.y, position.z, angles.x, angles.y, angles.z, scale.x, scale.y, scale.z}) {
        char buffer[32];
        // The shortest text that reads back as the same float is written, with no terminator, so
        // the append goes by range. A failure would add no digits but still leave the tab, keeping
        // the nine columns in place.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        ThongSoTransform.append(buffer, ec == std::errc() ? end : buffer);
        ThongSoTransform += '\t';
    }
}
