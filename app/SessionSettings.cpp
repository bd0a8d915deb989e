#include "app/SessionSettings.h"

#include "app/SessionLooks.h"
#include "app/SessionScreens.h"

#include "game/core/KSystem.h"
#include "game/map/ControlMap2D.h"
#include "game/quests/GuiAchievementEvent.h"
#include "game/services/GPGSManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/OptionController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace app {

namespace {

bool gPlanned = false; // the session's server is the one whose player tries the settings
bool gTried = false;
int32_t gBattles = 0; // the battles started

bool GamesSignedIn()
{
    const KSystem* system = KSystem::instance();
    return system && system->gPGSManager && system->gPGSManager->IsSignedIn();
}

// A tap on the screen's button at that path, as the player's finger makes it.
bool TapAt(engine::Component* screen, const char* path)
{
    engine::Transform* child = screen ? screen->gameObject()->transform()->Find(path) : nullptr;
    engine::GameObject* object = child ? child->gameObject() : nullptr;
    return FingerTap(object);
}

const char* OnOff(bool on)
{
    return on ? "on" : "off";
}

struct SettingsLook
{
    enum class Step
    {
        Switches,      // the first opening: music and sound turned over, accepted
        Reopening,     // the options again once the map takes the tap
        SwitchesBack,  // turned back, the account deletion declined, the games service signed out of
        Awards,        // the awards screen's leaderboard (signing in again behind a waiting box)
        Sharing,       // its achievements and share, and the social network's answer
        ReopeningSign, // the options a third time: signed out of and in again from there
        SigningIn,     // the games service's answer (on a later frame)
        GiftCode,      // the options' gift code screen
        Done,
    };
    Step step = Step::Switches;
    double since = 0.0; // the look's seconds when the step began
    bool shared = false; // the awards screen's share is sent
} gLook;

void Next(SettingsLook::Step step, double seconds)
{
    gLook.step = step;
    gLook.since = seconds;
}

void OpenOptions(ControlMap2D& map)
{
    gLook = {};
    map.OptionBtnClick();
}

// The map's button again, once its guard against taps too close together lets it through.
template <typename Screen> bool Reopen(void (ControlMap2D::*open)(), double waited)
{
    if (Shown<Screen>())
        return true;
    if (ControlMap2D* map = ControlMap2D::Running(); map && waited > 1.0 && !ControlMap2D::ClickGuarded())
        (map->*open)();
    return false;
}

// The question a tap on the games service's row asks while signed in: signing out.
void SignOut(OptionController& options, const MapLook::Report& report)
{
    TapAt(&options, "Rows/5GameService/Btn");
    if (KMessageBox* box = ShownBox()) {
        report(fmt::format("session: the options ask \"{}\": yes", box->shownCaption));
        box->PressYes();
    }
    report(fmt::format("session: the options: the games service {}",
                       GamesSignedIn() ? "stays signed in" : "is signed out of"));
}

bool TendSettings(const MapLook::Report& report, double seconds)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return true;
    using Step = SettingsLook::Step;
    OptionController* options = Shown<OptionController>();
    const double waited = seconds - gLook.since;
    switch (gLook.step) {
    case Step::Switches: {
        // A frame with the dialog up first, as a finger needs.
        if (!options || waited < 0.3)
            return waited > 10.0;
        const UserData& data = system->userData;
        const bool music = data.isEnableSoundBG, sound = data.isEnableSoundEffect;
        TapAt(options, "Rows/0Music/Btn");
        TapAt(options, "Rows/1Sound/Btn");
        report(fmt::format("session: the options: music {} -> {}, sound {} -> {}", OnOff(music),
                           OnOff(data.isEnableSoundBG), OnOff(sound), OnOff(data.isEnableSoundEffect)));
        // Kept with the dialog's accept button.
        if (TapAt(options, "BtnAccept"))
            report("session: the options: accepted");
        Next(Step::Reopening, seconds);
        return false;
    }
    case Step::Reopening:
        if (!Reopen<OptionController>(&ControlMap2D::OptionBtnClick, waited))
            return waited > 10.0;
        if (waited >= 1.3)
            Next(Step::SwitchesBack, seconds);
        return false;
    case Step::SwitchesBack: {
        if (!options)
            return true;
        TapAt(options, "Rows/0Music/Btn");
        TapAt(options, "Rows/1Sound/Btn");
        report(fmt::format("session: the options: music {}, sound {} again", OnOff(system->userData.isEnableSoundBG),
                           OnOff(system->userData.isEnableSoundEffect)));
        // The account's deletion asked for, and declined at its question.
        TapAt(options, "Rows/10DeleteAccount/Btn");
        if (KMessageBox* box = ShownBox()) {
            report(fmt::format("session: the options ask \"{}\": no", box->shownCaption));
            box->PressNo();
        }
        if (GamesSignedIn())
            SignOut(*options, report);
        if (TapAt(options, "BtnAccept"))
            report("session: the options: accepted");
        if (ControlMap2D* map = ControlMap2D::Running())
            map->OpenAchievement();
        Next(Step::Awards, seconds);
        return false;
    }
    case Step::Awards: {
        GuiAchievementEvent* awards = Shown<GuiAchievementEvent>();
        if (!awards && !Reopen<GuiAchievementEvent>(&ControlMap2D::OpenAchievement, waited))
            return waited > 10.0;
        if (waited < 0.3)
            return false;
        report(fmt::format("session: the awards screen: looks at the leaderboard{}",
                           GamesSignedIn() ? "" : ", which signs in to the games service first"));
        if (!TapAt(awards, "BtnLeaderboard"))
            awards->OnLeaderboard();
        Next(Step::Sharing, seconds);
        return false;
    }
    case Step::Sharing: {
        GuiAchievementEvent* awards = Shown<GuiAchievementEvent>();
        KMessageBox* box = ShownBox();
        if (!gLook.shared) {
            if (box && box->shownType == KMessageType::OKBtnOnly) {
                // The games service would not sign in: its notice is read.
                report(fmt::format("session: the awards screen answers \"{}\"", box->shownCaption));
                box->OnBtnOK();
            }
            // The leaderboard's waiting box, while the games service signs in.
            if (!GamesSignedIn() || (box && box->shownType == KMessageType::Blank)) {
                if (waited > 10.0)
                    Next(Step::ReopeningSign, seconds);
                return false;
            }
            if (!awards) {
                Next(Step::ReopeningSign, seconds);
                return false;
            }
            if (!TapAt(awards, "BtnAchievement"))
                awards->OnAchievement();
            report("session: the awards screen: looks at the achievements, shares the achievement points");
            if (!TapAt(awards, "BtnShare"))
                awards->OnChallengeFriend();
            gLook.shared = true;
            gLook.since = seconds;
            return false;
        }
        // The social network's answer to the share.
        if (!box || box->shownType == KMessageType::Blank) {
            if (waited > 10.0)
                Next(Step::ReopeningSign, seconds);
            return false;
        }
        report(fmt::format("session: the awards screen answers \"{}\"", box->shownCaption));
        if (box->shownType == KMessageType::Question)
            box->PressNo();
        else
            box->OnBtnOK();
        // The screen's own exit button closes it.
        if (awards && !TapAt(awards, "ExitHolder/BtnExit"))
            awards->OnBtnExitClick();
        Next(Step::ReopeningSign, seconds);
        return false;
    }
    case Step::ReopeningSign:
        if (!Reopen<OptionController>(&ControlMap2D::OptionBtnClick, waited))
            return waited > 10.0;
        if (waited < 1.3)
            return false;
        if (GamesSignedIn())
            SignOut(*options, report);
        report("session: the options: signs in to the games service");
        TapAt(options, "Rows/5GameService/Btn");
        Next(Step::SigningIn, seconds);
        return false;
    case Step::SigningIn: {
        KMessageBox* box = ShownBox();
        if (box && box->shownType == KMessageType::Question) {
            // A profile kept in step with the server's copy: it stays so.
            report(fmt::format("session: the options ask \"{}\": yes", box->shownCaption));
            box->PressYes();
        } else if (box && box->shownType == KMessageType::OKBtnOnly) {
            report(fmt::format("session: the options answer \"{}\"", box->shownCaption));
            box->OnBtnOK();
        }
        if (!GamesSignedIn() && waited < 10.0)
            return false;
        report(fmt::format("session: the options: the games service {}",
                           GamesSignedIn() ? "is signed in again" : "did not sign in"));
        // The gift code's row leaves the options for its screen.
        if (!options || !TapAt(options, "Rows/7GiftCode/Btn")) {
            if (options)
                TapAt(options, "BtnClose");
            return true;
        }
        Next(Step::GiftCode, seconds);
        return false;
    }
    case Step::GiftCode:
        if (waited < 0.3)
            return false;
        EnterGiftCode(report);
        Next(Step::Done, seconds);
        return true;
    case Step::Done:
        return true;
    }
    return true;
}

constexpr std::array<MapLook, 1> kSettingsLooks = {{
    {"options' settings", &OpenOptions, nullptr, &TendSettings},
}};

} // namespace

const MapLook* DueSettingsLook()
{
    // After two battles: the map's first visits belong to its popup queue's offers and rewards.
    if (!gPlanned || gTried || gBattles < 2 || !KSystem::instance())
        return nullptr;
    gTried = true;
    return &kSettingsLooks[0];
}

void PlanSettingsLooks(std::string_view serverScenario, std::string_view services)
{
    gPlanned = serverScenario == "rank-event" || services == "unreliable";
    gTried = false;
    gBattles = 0;
    gLook = {};
}

void SettingsBattleStarts()
{
    ++gBattles;
}

} // namespace app
