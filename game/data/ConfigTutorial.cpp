#include "game/data/ConfigTutorial.h"

int ConfigTutorial::GetEndTutoPhaseONE()
{
    if (stepEndPhase1 != 0)
        return stepEndPhase1;
    for (const TutorialConfig& row : records) {
        if (row.des.find("EndPhaseONE") != std::string::npos) {
            stepEndPhase1 = row.step;
            return stepEndPhase1;
        }
    }
    return GetEndTuto();
}

TutorialConfig* ConfigTutorial::GetMutableConfigByStep(int step)
{
    // The index hands out the table's own rows; the runner may change its own copy of `delay`.
    return const_cast<TutorialConfig*>(GetConfigByStep(step));
}

void ConfigTutorial::OnDataLoaded()
{
    stepEndPhase1 = 0;
    RebuildIndexField("idControl");
    RebuildIndexField("step");
}

template class GConfigDataTable<TutorialConfig>;
