#pragma once

#include "app/SessionLooks.h"

class GuiChallengeEvent;

namespace app {

// The rank event's screen (a timed event of form 2): every rank whose tokens are in hand claimed
// from its cell, the ranks short of tokens left alone (their button opens the token store).
void ClaimEventRanks(const MapLook::Report& report);

// The boss challenge's screen: every row of its ladder that the score reaches claimed from its
// cell (the glove's row then shows the glove's info, closed again).
void ClaimBossLadder(const MapLook::Report& report);

// The battle pass (a timed event of form 4), after its play: the tier dialog's counter and reward
// pages tried and the dialog closed unbought, then the pass's offers read and closed.
void BrowseBattlePassOffers(const MapLook::Report& report);

// The crossbow event's screen: in each open week that ranks its tokens (forms 1 and 2) the reached
// milestone rows claimed from their buttons; in a gacha week (form 3) every box card whose open
// button shows opened (free after its wait, free for the week's kills, for gold or for tickets).
void PlayCrossbowWeeks(const MapLook::Report& report);
// The challenge mode's difficulty screen: the other difficulties' buttons tapped in turn, then
// the one it offered again, on which the player fights.
void TryChallengeDifficulties(GuiChallengeEvent& screen, const MapLook::Report& report);
// Until a box's opening is over (a gacha or battle-pass box's show, the box event's crate reveal):
// its rewards taken one by one with the claim button as they come out.
bool TakeBoxRewards(const MapLook::Report& report, double seconds);

} // namespace app
