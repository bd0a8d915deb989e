#pragma once

// The splash screen's content-download group: while the game is in its content-download state it
// shows the event bundle's byte progress on a bar with its "MB/" detail and a rotating loading
// text, and ends the state once the download has ended, with or without the bundle. A download
// that outlasts its time-out asks the player once whether to keep waiting; a later stall in the
// same run gives up at once, and the game goes on with its built-in event content.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
class UIProgressBar;
} // namespace engine

class DownloadCDNProgress : public engine::Component
{
public:
    engine::Ref<engine::UIProgressBar> bar;
    engine::Ref<engine::UILabel> lbTitle;
    engine::Ref<engine::UILabel> lbDetail;
    engine::Ref<engine::UILabel> lbDescription;

    void OnEnabled() override;
    void FrameUpdate() override;

    // Seconds the group has been showing.
    float shownTime = 0.0f;
    // The end of the download was handed on.
    bool completed = false;
    // The stall question is open; the stalls of this run.
    bool waitingStallAnswer = false;
    int32_t stallCount = 0;

    // Yes: the download gets another minute. No: the event bundle is not used and the state ends.
    void KeepWaiting();
    void GiveUp();

private:
    void OnStall();
};
