#include "game/tutorial/TutorialNode.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigManager.h"

TutorialNode::TutorialNode()
{
    RegisterMessage<TutorialNode>("OnClick", &TutorialNode::OnClick);
}

void TutorialNode::OnFirstFrame()
{
    if (TutorialStep() < EndStep())
        InitNode();
}

void TutorialNode::InitNode()
{
    ConfigTutorial* table = ConfigManager::instance().configTutorial();
    const TutorialConfig* row = table ? table->GetConfigByIdControl(idControl) : nullptr;
    if (row)
        myconfig = *row;
}

int32_t TutorialNode::TutorialStep() const
{
    KSystem* system = KSystem::instance();
    return system ? system->userData.tutorialStep : 1;
}

int32_t TutorialNode::EndStep() const
{
    ConfigTutorial* table = ConfigManager::instance().configTutorial();
    return table ? table->GetEndTuto() : 1;
}

bool TutorialNode::StepReached() const
{
    return !myconfig || TutorialStep() >= myconfig->step;
}

void TutorialNode::OnClick()
{
    if (!StepReached())
        return;
    if (isShowing && idControl != DragControl())
        ++useCount;
}

SP_REGISTER_COMPONENT(TutorialNode, "TutorialNode", engine::Field("idControl", &TutorialNode::idControl));
