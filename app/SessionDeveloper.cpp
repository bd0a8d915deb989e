#include "app/SessionDeveloper.h"
#include "app/SessionScreens.h"

#include "DeveloperBuild.h"

#include <array>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "game/battle/Gameplay.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/event_modes/GuiChallengeSkinItem.h"
#include "game/player/hud/GuiSpawnZombieController.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlPointMap2D.h"
#include "game/offers/GuiRecommendPackEvent.h"
#include "game/player/InputManager.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/GuiMovingSettingController.h"
#include "game/ui/KMessageBox.h"

#if SP_DEVELOPER_TOOLS
#include "game/dev/DeveloperScreens.h"
#include "game/dev/FastPlay.h"
#include "game/dev/GuiChallengeCheatPiecePopup.h"
#endif

namespace app {

namespace {

#if SP_DEVELOPER_TOOLS
// The session's tenth battle and later: the sessions that assert what a run meets are shorter.
constexpr int32_t kFromBattle = 10;

KMessageBox* Box()
{
    return KMessageBox::IsInstanceValid() ? KMessageBox::instance() : nullptr;
}

// A tap on the child of `parent` at `path` as a finger makes it; false where the child is missing,
// hidden or covered.
bool TapChild(engine::GameObject* parent, const char* path)
{
    engine::Transform* child = parent ? parent->transform()->Find(path) : nullptr;
    engine::GameObject* object = child ? child->gameObject() : nullptr;
    return FingerTap(object);
}

void Type(const engine::Ref<engine::UILabel>& box, int32_t value)
{
    if (engine::UILabel* label = box.Get())
        label->text(std::to_string(value));
}

// What one of the panel's buttons does to the map.
enum class Opens
{
    Nothing,  // it writes on the panel's labels
    Screen,   // a screen or a message box, closed by the player before the next button
    Language, // it goes to the next language: tapped until the player's own is back
    Twice,    // a switch: on, then off again
};

struct PanelButton
{
    const char* name;
    Opens opens;
};

// The panel's buttons that show things, in the order the player tries them. The switch of the
// automatic player comes last: its second tap folds the panel.
constexpr std::array kButtons{
    PanelButton{"ShowPaymentHistory", Opens::Twice},  PanelButton{"ShowUserABType", Opens::Nothing},
    PanelButton{"ChangeLanguage", Opens::Language},   PanelButton{"RequestInterstitialAds", Opens::Twice},
    PanelButton{"ShowAllAdsNetWork", Opens::Nothing}, PanelButton{"ShowRatingGame", Opens::Screen},
    PanelButton{"ShowRecommendPacks", Opens::Screen}, PanelButton{"BankAllPacks", Opens::Screen},
    PanelButton{"BankAllCash", Opens::Screen},        PanelButton{"AutoPlayClick", Opens::Twice},
};

bool Unfolded(const FastPlay& panel)
{
    const engine::UILabel* caption = panel.lbShowHide.Get();
    return caption && caption->text() == "Hide Cheats";
}

void Fold(FastPlay& panel, bool unfolded)
{
    if (Unfolded(panel) == unfolded)
        return;
    if (!TapChild(panel.gameObject(), "BtnShowHide"))
        panel.ShowHide();
}

// The button's tap; where something covers it, the message its button sends.
void Press(FastPlay& panel, const char* name)
{
    engine::GameObject* functions = panel.goFunctions.Get();
    if (!TapChild(functions, (std::string("Actions/") + name).c_str()))
        panel.gameObject()->SendMessage(name, {}, false);
}
#endif

} // namespace

bool SessionDeveloper::OnMap(int32_t fought, bool settled, const Report& report)
{
#if !SP_DEVELOPER_TOOLS
    (void)fought, (void)settled, (void)report;
    return false;
#else
    KSystem* system = KSystem::instance();
    if (mapDone_ || !system || !system->isUseCheat || fought + 1 < kFromBattle)
        return false;
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    FastPlay* panel = map && map->gameObject()->activeInHierarchy() ? FastPlay::Existing() : nullptr;
    const bool idle = MapIdle(*system);
    if (step_ == 0 && since_ < 0.0 && (!settled || !idle || !panel))
        return false;
    if (!panel) {
        report("session: the developer panel left the map; the player leaves it too");
        mapDone_ = true;
        return false;
    }
    const double now = Now();
    if (since_ >= 0.0) {
        // What the last button opened: the player closes it, a notice by its OK, a screen by its
        // back button.
        // The recommended packs have no back button: the player tries their developer button,
        // which lays out every pack, then leaves by their exit.
        GuiRecommendPackController* packs = gui ? gui->guiRecommendPackController.Get() : nullptr;
        GuiRecommendPackEvent* shown = packs ? packs->guiRecommendPackEvent.Get() : nullptr;
        if (shown && shown->gameObject()->activeInHierarchy() && now - since_ > 0.5) {
            engine::GameObject* cheat = shown->btnCheat.Get();
            if (!packsLaidOut_ && cheat && cheat->activeInHierarchy()) {
                packsLaidOut_ = true;
                if (!FingerTap(cheat))
                    shown->InitAllForCheat();
                report("session: the recommended packs' developer button lays out every pack");
                return true;
            }
            if (!TapChild(shown->gameObject(), "Container/BtnExit") && !TapChild(shown->gameObject(), "BtnExit"))
                shown->OnBtnExitClick();
            return true;
        }
        if (idle && !(shown && shown->gameObject()->activeInHierarchy())) {
            since_ = -1.0;
        } else if (now - since_ > 15.0) {
            report("session: what the developer panel opened stays up; the player leaves the panel");
            mapDone_ = true;
            return false;
        } else {
            if (now - since_ > 1.0) {
                if (KMessageBox* box = Box(); box && box->isShowing)
                    box->PressYes();
                else if (!system->listBtnBack.empty())
                    if (engine::GameObject* back = system->listBtnBack.front().Get()) {
                        engine::UICamera::hoveredObject = back;
                        back->SendMessage("OnClick", {}, false);
                        engine::UICamera::hoveredObject = {};
                    }
            }
            return true;
        }
    }
    if (step_ == kButtons.size()) {
        Fold(*panel, false);
        report(fmt::format("session: folds the developer panel again, the language {} as before",
                           system->userData.langUse));
        ++step_;
    }
    if (step_ > kButtons.size()) {
        if (ChallengePieces(report))
            return true;
        mapDone_ = true;
        return false;
    }
    if (step_ == 0 && taps_ == 0) {
        language_ = system->userData.langUse;
        report("session: unfolds the developer panel to look at what it shows");
    }
    const PanelButton& button = kButtons[step_];
    Fold(*panel, true);
    Press(*panel, button.name);
    ++taps_;
    bool next = true;
    switch (button.opens) {
    case Opens::Nothing:
        break;
    case Opens::Screen:
        since_ = now;
        break;
    case Opens::Twice:
        Fold(*panel, true);
        Press(*panel, button.name);
        since_ = now; // an advert or the automatic player's next move may come up
        break;
    case Opens::Language:
        // The languages go round: the player's own comes back after one turn.
        next = system->userData.langUse == language_ || taps_ >= 20;
        break;
    }
    report(fmt::format("session: taps the developer panel's {}{}", button.name,
                       button.opens == Opens::Twice ? " twice" : ""));
    if (next) {
        ++step_;
        taps_ = 0;
    }
    Fold(*panel, false);
    return true;
#endif
}

bool SessionDeveloper::ChallengePieces(const Report& report)
{
#if !SP_DEVELOPER_TOOLS
    (void)report;
    return false;
#else
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    if (!map)
        return false;
    const double now = Now();
    if (challengeStep_ == 0) {
        for (ControlPointMap2D* point : engine::FindObjectsOfType<ControlPointMap2D>(false))
            if (point->scriptToInvoke.Get() == map && point->funcName == "Challenge" &&
                point->gameObject()->activeInHierarchy()) {
                report("session: opens the map's challenge screen for its skins' developer buttons");
                if (!FingerTap(point->gameObject()))
                    map->Challenge(0);
                challengeStep_ = 1;
                challengeSince_ = now;
                return true;
            }
        report("session: the map shows no challenge point for the skins' developer buttons");
        return false;
    }
    if (challengeStep_ > 1)
        return false;
    GuiChallengeEvent* screen = GuiChallengeEvent::Existing();
    if (!screen || !screen->gameObject()->activeInHierarchy()) {
        // Without a connection the map says so first; its OK opens the screen all the same.
        if (KMessageBox* box = Box(); box && box->isShowing)
            box->PressYes();
        if (now - challengeSince_ < 5.0)
            return true;
        report("session: the challenge screen does not open");
        return false;
    }
    challengeStep_ = 2;
    for (GuiChallengeSkinItem* cell : screen->Cells()) {
        engine::GameObject* cheat = cell->btnCheatPiece.Get();
        if (!cheat || !cheat->activeInHierarchy())
            continue;
        if (!FingerTap(cheat))
            cell->OnBtnCheatClick();
        GuiChallengeCheatPiecePopup* popup =
            screen->gameObject()->GetComponentInChildren<GuiChallengeCheatPiecePopup>(false);
        if (!popup)
            break;
        // The pieces the player holds typed in: the count stays as it is.
        Type(popup->inputpiece, popup->curpiece);
        if (!TapChild(popup->gameObject(), "BtnApply"))
            popup->OnBtnApplyClick();
        report(fmt::format("session: the challenge's developer popup for {} skin {}: {} of {} pieces", popup->gunname,
                           popup->skinindex, popup->curpiece, popup->totalpiece));
        if (!TapChild(popup->gameObject(), "BtnExit"))
            popup->OnBtnExitClick();
        break;
    }
    engine::GameObject* exit = screen->BtnExit.Get();
    if (!FingerTap(exit))
        screen->OnBtnExitClick();
    since_ = now; // the map's back button closes what is left
    return true;
#endif
}

void SessionDeveloper::InBattle(int32_t battle, const Report& report)
{
#if !SP_DEVELOPER_TOOLS
    (void)battle, (void)report;
#else
    KSystem* system = KSystem::instance();
    if (battleDone_ || !system || !system->isUseCheat || battle < kFromBattle)
        return;
    const GameState state = system->gameCurState();
    if (system->isGameEnded || !Gameplay::IsInstanceValid()) {
        if (battleStep_ > 0) {
            report("session: the battle ended with a developer screen up");
            battleDone_ = true;
        }
        return;
    }
    GuiManager* gui = GuiManager::Existing();
    MainUIEvent* hud = engine::FindObjectOfType<MainUIEvent>(false);
    engine::GameObject* cheats = hud ? hud->cheatPanel.Get() : nullptr;
    const double now = Now();
    if (battleStep_ == 0) {
        // A few seconds into the fight, with the HUD and its developer buttons up.
        if (state != GameState::GAME_STATE_ACTION_PHRASE || !cheats || !cheats->activeInHierarchy())
            return;
        if (since_ < 0.0)
            since_ = now;
        if (now - since_ < 5.0)
            return;
        report(fmt::format("battle {}: the player opens the HUD's developer player settings", battle));
        if (!TapChild(cheats, "BtnPlayerSetting"))
            hud->OnClickObject("BtnPlayerSetting");
        battleStep_ = 1;
        return;
    }
    if (battleStep_ == 1) {
        GuiPlayerSettingController* screen = gui ? gui->uiPlayerSettingController.Get() : nullptr;
        GuiPlayerSettingEvent* panel = screen ? screen->guiEvent.Get() : nullptr;
        PlayerController* player = system->player.Get();
        if (!panel || !player || !panel->gameObject()->activeInHierarchy()) {
            report("session: the HUD's player settings do not show");
            battleDone_ = true;
            return;
        }
        // The boxes come up with a developer's own numbers: the player types what it has, so the
        // OK changes nothing but the gun-type choice.
        Type(panel->maxHPLbl, player->maxHP());
        Type(panel->maxMPLbl, player->maxMP());
        Type(panel->regMPLbl, player->regMP());
        Type(panel->payMoney, system->payMoney());
        Type(panel->gameMoney, system->gameMoney());
        if (!TapChild(panel->gameObject(), "Gun2"))
            panel->OnClickObject("Gun2");
        if (!TapChild(panel->gameObject(), "BtnOK"))
            panel->OnClickObject("BtnOK");
        report(fmt::format("battle {}: the player settings closed with health {} and mana {}", battle, player->maxHP(),
                           player->maxMP()));
        battleStep_ = 2;
        since_ = now;
        return;
    }
    const bool fighting = state == GameState::GAME_STATE_ACTION_PHRASE && cheats && cheats->activeInHierarchy();
    if (battleStep_ == 2) {
        if (!fighting || now - since_ < 2.0)
            return;
        report(fmt::format("battle {}: the player opens the HUD's developer moving settings", battle));
        if (!TapChild(cheats, "BtnMovingSetting"))
            hud->OnClickObject("BtnMovingSetting");
        battleStep_ = 3;
        return;
    }
    if (battleStep_ == 3) {
        GuiMovingSettingController* screen = gui ? gui->uiMovingSettingController.Get() : nullptr;
        GuiMovingSettingEvent* panel = screen ? screen->guiEvent.Get() : nullptr;
        if (!panel || !panel->gameObject()->activeInHierarchy()) {
            report("session: the HUD's moving settings do not show");
            battleDone_ = true;
            return;
        }
        // The player picks the second smoothing of the view's turning for its drags, and OKs.
        if (!TapChild(panel->gameObject(), "Type2"))
            report("session: the moving settings' second smoothing takes no tap");
        if (!TapChild(panel->gameObject(), "BtnOK")) {
            report("session: the moving settings' OK takes no tap");
            battleDone_ = true;
            return;
        }
        report(fmt::format("battle {}: the moving settings closed, the view's turning smoothed {}", battle,
                           static_cast<int>(InputManager::smoothType)));
        battleStep_ = 4;
        since_ = now;
        return;
    }
    if (battleStep_ == 4) {
        if (!fighting || now - since_ < 2.0)
            return;
        report(fmt::format("battle {}: the player opens the HUD's developer show-hide screen", battle));
        if (!TapChild(cheats, "BtnShowHideSetting"))
            hud->OnClickObject("BtnShowHideSetting");
        battleStep_ = 5;
        return;
    }
    if (battleStep_ == 6) {
        if (!fighting || now - since_ < 2.0)
            return;
        report(fmt::format("battle {}: the player opens the HUD's developer zombie quality screen", battle));
        if (!TapChild(cheats, "BtnSpawnZombie"))
            hud->OnClickObject("BtnSpawnZombie");
        battleStep_ = 7;
        return;
    }
    if (battleStep_ == 7) {
        battleDone_ = true;
        GuiSpawnZombieController* screen = gui ? gui->guiSpawnZombieController.Get() : nullptr;
        GuiSpawnZombieEvent* panel = screen ? screen->guiEvent.Get() : nullptr;
        if (!panel || !panel->gameObject()->activeInHierarchy()) {
            report("session: the HUD's zombie quality screen does not show");
            return;
        }
        // The quality the battle has, so that the OK goes straight back to the fight.
        if (!TapChild(panel->gameObject(), "BtnOK"))
            panel->OnClickObject("BtnOK");
        report(fmt::format("battle {}: the zombie quality screen closed", battle));
        return;
    }
    UIShowHideModelControl* control = gui ? gui->uiShowHideModelControl.Get() : nullptr;
    UIShowHideModel* model = control ? control->guiEvent.Get() : nullptr;
    if (!model || !model->gameObject()->activeInHierarchy()) {
        report("session: the HUD's show-hide screen does not show");
        battleDone_ = true;
        return;
    }
    // Sound and music turned off and on again: the battle keeps what it showed and played.
    for (const char* name : {"SoundEffOKBtn", "SoundEffOKBtn", "SoundBkgOKBtn", "SoundBkgOKBtn", "OptionOKBtn"})
        if (!TapChild(model->gameObject(), name))
            model->OnClickObject(name);
    report(fmt::format("battle {}: the show-hide screen closed, sound {} music {}", battle,
                       system->userData.isEnableSoundEffect ? "on" : "off",
                       system->userData.isEnableSoundBG ? "on" : "off"));
    battleStep_ = 6;
    since_ = now;
#endif
}

} // namespace app
