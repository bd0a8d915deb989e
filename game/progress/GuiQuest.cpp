/*
 * Registers the screen as a component that answers two messages by name; Init switches the
 * screen's own object off.
 */
#include "game/progress/GuiQuest.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(GuiQuest, "GuiQuest");

GuiQuest::GuiQuest()
{
    RegisterMessage<GuiQuest>("Init", &GuiQuest::Init);
    RegisterMessage<GuiQuest>("RefreshEventQuestTitle", &GuiQuest::RefreshEventQuestTitle);
}

void GuiQuest::Init()
{
    gameObject()->SetActive(false);
}
