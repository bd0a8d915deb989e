/*
 * Chooses, each time the bubble is enabled, between showing a text and going straight to the AR
 * mission. The profile's countClickAR selects the introductions; after them the static countStep,
 * shared by all instances, counts down the direct leads.
 */
#include "game/ui/NPCTextController.h"

#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "game/core/Current.h"
#include "game/profile/UserData.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/ui/LocalizeLabel.h"

namespace {
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        LocalizeLabel::SetText(l, text);
}
} // namespace

NPCTextController::NPCTextController()
{
    RegisterMessage<NPCTextController>("NPC_OnClick", &NPCTextController::NPC_OnClick);
}

void NPCTextController::OnFirstFrame()
{
    countStep = engine::Random::Range(STEP_MIN, STEP_MAX);
}

void NPCTextController::OnEnabled()
{
    const UserData* profile = Profile();
    if (!profile)
        return;
    const int32_t clicks = profile->countClickAR;
    if (clicks >= 0 && clicks < BEGIN_RANDOM_TEXTID) {
        SetText(uiLabel, KUtil::GetString(textIDs[clicks]));
    } else if (countStep > 0) {
        // With countStep at 2, the next two openings lead straight on and the third shows a tip
        // and draws a new count. NPC_OnClick also hides this object and raises countClickAR.
        --countStep;
        NPC_OnClick();
    } else {
        countStep = engine::Random::Range(STEP_MIN, STEP_MAX);
        // The table has 8 entries, so Range must exclude its upper bound here.
        SetText(uiLabel, KUtil::GetString(textIDs[engine::Random::Range(BEGIN_RANDOM_TEXTID, 8)]));
    }
}

void NPCTextController::NPC_OnClick()
{
    gameObject()->SetActive(false);
    if (UserData* profile = Profile())
        ++profile->countClickAR;
    if (ControlMap2D* map = ControlMap2D::Running())
        map->OpenARMission();
}

SP_REGISTER_COMPONENT(NPCTextController, "NPCTextController", engine::Field("uiLabel", &NPCTextController::uiLabel));
