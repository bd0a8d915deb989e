/*
 * Runs the cut-scene overlay. The controller builds the screen, looks up the view on it and
 * initialises it; the view then works directly on its widget references. A fade uses one alpha
 * tween twice: its finish message starts the way back, and the second finish parks the panel at
 * zero scale. isforward carries the state between those two steps. An unset widget reference is
 * skipped, so an incomplete overlay loses just that part.
 */
#include "game/battle/cutscene/CutSceneUIEvent.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UICamera.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/core/CDebug.h"
#include "game/ui/GuiManager.h"
#include "game/ui/TextTyper.h"

// tweenalpha and isforward are not registered as fields: they are run-time state, set by
// OpenTransparent.
SP_REGISTER_COMPONENT(CutSceneUIEvent, "CutSceneUIEvent", engine::Field("Black", &CutSceneUIEvent::Black),
                      engine::Field("Skipbtn", &CutSceneUIEvent::Skipbtn),
                      engine::Field("Transparent", &CutSceneUIEvent::Transparent),
                      engine::Field("Discription", &CutSceneUIEvent::Discription),
                      engine::Field("txtSkip", &CutSceneUIEvent::txtSkip));
SP_REGISTER_COMPONENT(CutSceneUIController, "CutSceneUIController", engine::BaseFields<GuiController>());

namespace {
const engine::Vector3 kZero{0.0f, 0.0f, 0.0f};
const engine::Vector3 kOne{1.0f, 1.0f, 1.0f};
} // namespace

CutSceneUIEvent::CutSceneUIEvent()
{
    // Handlers are found by these strings. "TransparentDone" must stay the same as the name
    // OpenTransparent gives to SetOnFinished, or the fade stops after its first half.
    RegisterMessage<CutSceneUIEvent>("SkipCutScene", &CutSceneUIEvent::SkipCutScene);
    RegisterMessage<CutSceneUIEvent>("TransparentDone", &CutSceneUIEvent::TransparentDone);
}

void CutSceneUIEvent::Init()
{
    if (engine::GameObject* fade = Transparent.Get())
        fade->transform()->localScale(kZero);
    engine::UILabel* label = Discription.Get();
    // Without a GUI manager or its camera the label keeps the anchors it already has.
    GuiManager* gui = GuiManager::Existing();
    engine::UICamera* camera = gui ? gui->_UIcamera.Get() : nullptr;
    if (label && camera) {
        // The description spans the screen less 30 units on each side.
        label->leftAnchor.target = camera->transform();
        label->leftAnchor.relative = 0.0f;
        label->leftAnchor.absolute = 30;
        label->rightAnchor.target = camera->transform();
        label->rightAnchor.relative = 1.0f;
        label->rightAnchor.absolute = -30;
        label->UpdateAnchors();
    }
}

void CutSceneUIEvent::SetCutSceneDes(const std::string& text)
{
    engine::UILabel* label = Discription.Get();
    if (!label)
        return;
    // The full text is set before the typer is looked up, so a label without a TextTyper still
    // shows it.
    label->text(text);
    if (TextTyper* typer = label->gameObject()->GetComponent<TextTyper>())
        typer->StartTyper(text, 20);
}

void CutSceneUIEvent::StartTransparent()
{
    if (CutSceneManager::isPlayingCutScene)
        OpenTransparent(0.0f, 1.0f, true);
}

// With forward false the two ends are swapped: (0, 1, true) runs alpha 0 to 1, (0, 1, false) runs
// it 1 to 0.
void CutSceneUIEvent::OpenTransparent(float from, float to, bool forward)
{
    engine::GameObject* fade = Transparent.Get();
    if (!fade)
        return;
    // Both steps are needed: HideCutSceneUI deactivates the panel, while Init and TransparentDone
    // shrink it to nothing.
    fade->SetActive(true);
    fade->transform()->localScale(kOne);
    engine::TweenAlpha* tween = fade->GetComponent<engine::TweenAlpha>();
    if (!tween)
        tween = fade->AddComponent<engine::TweenAlpha>();
    tweenalpha = tween;
    tween->from = forward ? from : to;
    tween->to = forward ? to : from;
    tween->duration = 1.0f;
    tween->ignoreTimeScale = false;
    // Both halves share this tween, so the handler is set on the first run and kept afterwards.
    if (tween->onFinished.empty())
        tween->SetOnFinished(gameObject(), "TransparentDone");
    // The tween may stand at the end of its last run; without the rewind the second half would not
    // start from its own "from".
    tween->ResetToBeginning();
    tween->PlayForward();
    tween->enabled(true);
    isforward = forward;
}

void CutSceneUIEvent::TransparentDone()
{
    // The first half has ended: play the way back. That call clears isforward, so the next finish
    // falls through to the clean-up and the fade does not repeat.
    if (isforward) {
        OpenTransparent(0.0f, 1.0f, false);
        return;
    }
    if (engine::GameObject* fade = Transparent.Get())
        fade->transform()->localScale(kZero);
    if (engine::TweenAlpha* tween = tweenalpha.Get())
        tween->enabled(false);
}

void CutSceneUIEvent::HideCutSceneUI()
{
    if (engine::GameObject* fade = Transparent.Get())
        fade->SetActive(false);
    if (engine::GameObject* black = Black.Get())
        black->transform()->localScale(kZero);
    if (engine::GameObject* skip = Skipbtn.Get())
        skip->transform()->localScale(kZero);
    if (engine::UILabel* label = Discription.Get())
        label->gameObject()->SetActive(false);
    if (engine::UILabel* label = txtSkip.Get())
        label->gameObject()->SetActive(false);
}

void CutSceneUIEvent::SkipCutScene()
{
    if (CutSceneManager::IsInstanceValid() || CutSceneManager::isPlayingCutScene)
        if (CutSceneManager* manager = CutSceneManager::instance())
            manager->CutSceneDone();
}

engine::GameObject* CutSceneUIController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    cutsceneUIEvent = go->GetComponentInChildren<CutSceneUIEvent>(true);
    // A missing view is logged but does not stop the screen from opening, so users of
    // cutsceneUIEvent must expect it to be empty.
    if (CutSceneUIEvent* view = cutsceneUIEvent.Get())
        view->Init();
    else
        engine::Log::Warning("{}{}: the cut-scene overlay has no CutSceneUIEvent", PrefabPath, PrefabName);
    CDebug::Log("CutSceneUIController");
    return GuiController::Init();
}

void CutSceneUIController::Show(const GuiParams& params)
{
    GuiController::Show(params);
}

void CutSceneUIController::Hide(const GuiParams& params)
{
    GuiController::Hide(params);
}
