#pragma once

// What the screens and the central object ask of, or tell, the world map that is up; each does
// nothing (a question answers false) while no map is up.
namespace mapflags {

// The quest screen, opened after a battle; the scanner sweep started again.
void ShowQuest();
void ResetScanner();
// The flags the popup queue reads before it opens a world-map popup.
void SetWaitingBackFromQuest(bool waiting);
bool WaitingBackFromQuest();
bool WaitForPopupLoadData();
bool IsOpenningRateAppDialog();
void SetOpenningRateAppDialog(bool open);
// Map clicks are still guarded this frame (a few frames after a scene load ended).
bool ClickGuarded();

} // namespace mapflags
