#include "app/FirstTimePlayer.h"

#include "app/SessionSplash.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "game/core/KSystem.h"
#include "game/ui/KMessageBox.h"

namespace app {

namespace {

// The first enabled button under the group, if it is on screen.
engine::GameObject* FirstButton(engine::GameObject* group)
{
    if (!group || !group->activeInHierarchy())
        return nullptr;
    for (engine::UIButton* button : group->GetComponentsInChildren<engine::UIButton>())
        return button->gameObject();
    return nullptr;
}

} // namespace

bool FirstTimePlayer::Act(const Report& report)
{
    // A splash menu that offers the cloud's buttons: the profile is saved to the server first.
    if (TendSplashCloud(report))
        return true;
    if (KMessageBox::IsInstanceValid()) {
        KMessageBox* box = KMessageBox::instance();
        if (box->isShowing) {
            const bool question = box->shownType == KMessageType::GDPRQuestion;
            if (!question && box->shownType != KMessageType::GDPROKOnly)
                return false; // not a box on the first player's road: left alone
            engine::GameObject* accept =
                FirstButton(question ? box->GroupGDPRQuestion.Get() : box->GroupGDPROKOnly.Get());
            if (accept) {
                report("tap " + accept->name() + " (accept the data-policy notice)");
                if (engine::UICamera::Tap(accept))
                    return true;
            }
            report("press accept on the data-policy notice");
            box->PressYes();
            return true;
        }
    }
    KSystem* system = KSystem::instance();
    if (!system || pressedPlay_.Get() == static_cast<engine::Object*>(system) || system->isClickPlay ||
        system->gameCurState() != GameState::GAME_STATE_CHECK_SAVEGAME)
        return false;
    const size_t play = static_cast<size_t>(SplashScreenButtonControl::PLAY);
    engine::GameObject* button =
        play < system->splashScreenControlButtons.size() ? system->splashScreenControlButtons[play].Get() : nullptr;
    if (!button || !button->activeInHierarchy())
        return false; // the splash menu is not up yet (the logos are still running)
    pressedPlay_ = engine::Ref<engine::Object>(static_cast<engine::Object*>(system));
    report("tap " + button->name() + " (Play)");
    if (engine::UICamera::Tap(button))
        return true;
    report("press Play");
    system->SuperMenuPlay();
    return true;
}

} // namespace app
