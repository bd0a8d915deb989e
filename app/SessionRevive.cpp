#include "app/SessionRevive.h"

#include "game/player/ReviveUI.h"

#include <fmt/format.h>

namespace app {

namespace {

// The battle and revive the player last hesitated at, so that the line is printed once.
int32_t gHesitatedBattle = -1;
int32_t gHesitatedRevive = -1;
// Frames waited at this revive: a countdown that does not move (a paused game) is not waited for
// longer than its own length at the session's frames.
int32_t gFramesWaited = 0;
constexpr int32_t kMostFramesWaited = 200;

} // namespace

SecondRevive AtSecondRevive(const ReviveUI& revive, int32_t battle, const std::function<void(const std::string&)>& report)
{
    if (revive.reviveCounter < 2)
        return SecondRevive::NotSecond;
    if (gHesitatedBattle != battle || gHesitatedRevive != revive.reviveCounter) {
        gHesitatedBattle = battle;
        gHesitatedRevive = revive.reviveCounter;
        gFramesWaited = 0;
        report(fmt::format("session: battle {}: the player died again and looks at the revive's countdown ({:.1f} of "
                           "{:.1f} s) before answering",
                           battle, revive.currTime, revive.timeAlive));
    }
    if (revive.currTime > revive.timeAlive * 0.5f && ++gFramesWaited < kMostFramesWaited)
        return SecondRevive::Wait;
    return revive.HaveVideoForFreeRevive() ? SecondRevive::Video : SecondRevive::AsUsual;
}

} // namespace app
