#pragma once

#include <cstdint>
#include <functional>
#include <string>

// With the developer tools on, late in a session the player tries what a developer looks at: on
// the world map the developer panel's buttons that show things, in a battle the HUD's developer
// screens. Buttons that grant, take or wipe are left alone.
namespace app {

class SessionDeveloper
{
public:
    using Report = std::function<void(const std::string&)>;

    // On the world map between battles, after `fought` battles of the session: once, from the tenth
    // on, the developer panel unfolded and its showing buttons tapped one a frame, what each opens
    // closed, the panel folded again. True while the player is at it (the map is left alone
    // meanwhile). `settled`: no scene is loading.
    bool OnMap(int32_t fought, bool settled, const Report& report);
    // After the panel, the map's challenge screen (when the map shows its point): a skin's developer
    // button, its popup given the pieces the player holds, applied and closed, and the screen left.
    // True while the player is at it.
    bool ChallengePieces(const Report& report);

    // In the session's battle `battle`: once, from the tenth on, the HUD's player-setting screen
    // (typed with the values the player has), the moving-setting, show-hide and zombie quality
    // screens, each closed with its OK.
    void InBattle(int32_t battle, const Report& report);

private:
    bool mapDone_ = false;
    bool battleDone_ = false;
    bool packsLaidOut_ = false; // the recommended packs' developer button was tried
    size_t step_ = 0;
    int32_t taps_ = 0;     // taps of a button the step repeats (the language)
    int32_t language_ = 0; // the language before the panel changed it
    double since_ = -1.0;  // when the step's screen opened; when the battle was first seen
    int32_t battleStep_ = 0;
    int32_t challengeStep_ = 0;
    double challengeSince_ = 0.0;
};

} // namespace app
