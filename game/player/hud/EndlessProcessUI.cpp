/*
 * Fills the endless-mode panel for a wave. UpdateWave rounds the wave up to its milestone, looks
 * up that milestone's reward, and compares it with the profile's CurrentBonusEndlessWave to choose
 * between the currency icons and the box.
 */
#include "game/player/hud/EndlessProcessUI.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/core/Current.h"
#include "game/profile/UserData.h"
#include "game/data/ConfigEndlessReward.h"
#include "game/data/ConfigManager.h"

SP_REGISTER_COMPONENT(EndlessProcessUI, "EndlessProcessUI", engine::Field("lbWave", &EndlessProcessUI::lbWave),
                      engine::Field("lbNumOfGold", &EndlessProcessUI::lbNumOfGold),
                      engine::Field("lbNumOfCash", &EndlessProcessUI::lbNumOfCash),
                      engine::Field("grRewardFirst", &EndlessProcessUI::grRewardFirst),
                      engine::Field("goRewardGold", &EndlessProcessUI::goRewardGold),
                      engine::Field("goRewardCash", &EndlessProcessUI::goRewardCash),
                      engine::Field("goRewardBox", &EndlessProcessUI::goRewardBox));

int32_t EndlessProcessUI::Milestone(int32_t wave)
{
    // Wave 7 leaves a rest of 2 and gives 7 + 3 = 10; wave 10 leaves 0 and stays 10.
    const int32_t rest = wave % 5;
    return rest == 0 ? wave : wave + (5 - rest);
}

void EndlessProcessUI::UpdateWave(int32_t wave)
{
    if (engine::UILabel* label = lbWave.Get())
        label->text("WAVE: " + std::to_string(wave));
    const int32_t m = Milestone(wave);
    int32_t gold = 0;
    int32_t cash = 0;
    const ConfigEndlessReward* table = ConfigManager::instance().configEndlessReward();
    // With no reward row the wave label is already updated, but the icons and amounts keep their
    // last state.
    if (!table || !table->GetRewardByWave(m, gold, cash))
        return;
    const UserData* profile = Profile();
    // Without a profile this is false, so the box is shown.
    const bool first = profile && profile->CurrentBonusEndlessWave < m;
    if (engine::GameObject* icon = goRewardGold.Get())
        icon->SetActive(first && m < 46 && gold > 0);
    if (engine::GameObject* icon = goRewardCash.Get())
        icon->SetActive(first && m < 46 && cash > 0);
    // Milestones are multiples of 5, so 45 is the last that can show gold or cash: wave 46 gives
    // 50 and the box.
    if (engine::GameObject* icon = goRewardBox.Get())
        icon->SetActive(!first || m > 45);
    if (engine::UILabel* label = lbNumOfGold.Get())
        label->text(std::to_string(gold));
    if (engine::UILabel* label = lbNumOfCash.Get())
        label->text(std::to_string(cash));
    // Laid out last, once the icons' active states are settled.
    if (engine::UIGrid* grid = grRewardFirst.Get())
        grid->Reposition();
}
