#include "app/SessionSplash.h"

#include "app/SessionNotices.h"
#include "app/SessionScreens.h"

#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/server/ServerProfileCopy.h"
#include "game/server/SyncDialogs.h"
#include "game/ui/KMessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"

#include <fmt/format.h>

namespace app {

namespace {

enum class Step
{
    Waiting,  // for a splash menu with the cloud's buttons
    Asked,    // the save button tapped: its question comes
    Checking, // yes said: the server's copy is fetched and put beside the phone's
    Outcome,  // the save asked for: its outcome's box comes
    Done,
};
Step gStep = Step::Waiting;
int32_t gFrames = 0;
// Frames the player waits on the splash menu for the cloud's buttons.
constexpr int32_t kWaitFrames = 100;

bool Up(const engine::GameObject* object)
{
    return object && object->activeInHierarchy();
}

// A tap as the player's finger makes it; where nothing takes it, the handler.
template <typename Handler> void Press(engine::GameObject* object, Handler handler)
{
    if (!FingerTap(object))
        handler();
}

std::string Row(const std::vector<engine::Ref<engine::UILabel>>& labels)
{
    std::string text;
    for (const engine::Ref<engine::UILabel>& label : labels)
        text += fmt::format("{}{}", text.empty() ? "" : " ", label ? label->text() : std::string("-"));
    return text;
}

} // namespace

bool TendSplashCloud(const std::function<void(const std::string&)>& report)
{
    KSystem* system = KSystem::instance();
    if (PutOffUpdate(report))
        return true;
    if (gStep == Step::Done || !system)
        return false;
    const bool splash = system->gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME && !system->isClickPlay;
    KMessageBox* box = ShownBox();
    switch (gStep) {
    case Step::Waiting: {
        engine::GameObject* save = system->btnSave.Get();
        if (!splash || !Up(system->goSuperMenu.Get()) || box)
            return false;
        if (!Up(save)) {
            // A profile kept in step with the server's copy: the player waits a moment on the
            // splash menu for the games service's sign-in, which shows the cloud's buttons.
            if (!system->userData.isSynchonized)
                return false;
            if (++gFrames <= kWaitFrames)
                return true;
            report("the splash menu shows no cloud buttons; the player goes on");
            gStep = Step::Done;
            return false;
        }
        report(fmt::format("tap {} (save the phone's profile to the server, rank {} cash {} gold {})", save->name(),
                           system->userData.level, system->userData.gameMoney, system->userData.payMoney));
        gStep = Step::Asked;
        gFrames = 0;
        Press(save, [system] { SaveToCloud(*system); });
        return true;
    }
    case Step::Asked:
        if (box && box->shownType == KMessageType::Question) {
            report(fmt::format("press yes on \"{}\"", box->shownCaption));
            gStep = Step::Checking;
            gFrames = 0;
            box->PressYes();
            return true;
        }
        // No question came: the splash goes on as it would.
        if (++gFrames > 100)
            gStep = Step::Done;
        return gStep != Step::Done;
    case Step::Checking: {
        CompareDataEvent* compare = Shown<CompareDataEvent>();
        if (compare && Up(compare->btnGroup.Get())) {
            report(fmt::format("the comparison shows the phone's {} beside the server's {}; tap save",
                               Row(compare->dataLocal), Row(compare->dataCloud)));
            gStep = Step::Outcome;
            gFrames = 0;
            engine::Transform* button = compare->btnGroup->transform()->Find("BtnSaveLoad");
            Press(button ? button->gameObject() : nullptr, [compare] { compare->BtnSaveLoadClick(); });
            return true;
        }
        // Both sides the same: the outcome comes without the comparison.
        if (box && box->shownType == KMessageType::OKBtnOnly) {
            gStep = Step::Outcome;
            return true;
        }
        if (++gFrames > 600) {
            report("the comparison did not come; the player goes on");
            gStep = Step::Done;
        }
        return gStep != Step::Done;
    }
    case Step::Outcome:
        if (box && box->shownType == KMessageType::OKBtnOnly) {
            report(fmt::format("press OK on \"{}\"", box->shownCaption));
            gStep = Step::Done;
            box->OnBtnOK();
            return true;
        }
        if (++gFrames > 600) {
            report("the save's outcome did not come; the player goes on");
            gStep = Step::Done;
        }
        return gStep != Step::Done;
    case Step::Done:
        return false;
    }
    return false;
}

void ResetSplashCloud()
{
    gStep = Step::Waiting;
    gFrames = 0;
}

} // namespace app
