#pragma once

#include "engine/core/Component.h"

// The world map's rank-quest screen. The screen manager builds it from its template, then sends
// Init and the event-quest title refresh; the screen starts closed.
class GuiQuest : public engine::Component
{
public:
    GuiQuest();
    GuiQuest(const GuiQuest&) = default;

    void Init();
    // The title names the running event's tasks; without a running event there is nothing to name.
    void RefreshEventQuestTitle() {}
};
