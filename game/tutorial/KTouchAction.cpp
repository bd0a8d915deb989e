/*
 * Shows a prompt with a text and an action; the OnClick message hides it and then runs the action.
 */
#include "game/tutorial/KTouchAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"

KTouchAction::KTouchAction()
{
    RegisterMessage<KTouchAction>("OnClick", &KTouchAction::OnTouch);
}

// The copy keeps the label but not the action, so touches do nothing on it until Show is called.
KTouchAction::KTouchAction(const KTouchAction& other) : SingletonMono<KTouchAction>(other), txt(other.txt) {}

void KTouchAction::OnFirstFrame()
{
    Hide();
}

void KTouchAction::Show(const std::string& _txt, std::function<void()> _action)
{
    transform()->localPosition(kShownPosition);
    if (engine::UILabel* label = txt.Get())
        label->text(_txt);
    action = std::move(_action);
    gameObject()->SetActiveRecursively(true);
}

void KTouchAction::Hide()
{
    transform()->localPosition(kHiddenPosition);
    gameObject()->SetActiveRecursively(false);
}

void KTouchAction::OnTouch()
{
    engine::Log::Info("Here");
    // With an empty action the touch is ignored and the prompt stays up.
    if (!action)
        return;
    Hide();
    action();
}

SP_REGISTER_COMPONENT(KTouchAction, "KTouchAction", engine::Field("txt", &KTouchAction::txt));
