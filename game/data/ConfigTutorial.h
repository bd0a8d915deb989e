#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/GConfigDataTable.h"

// One step of a tutorial.
struct TutorialConfig
{
    uint8_t step = 0;
    uint8_t idControl = 0;     // the on-screen node of the step (a talk step: the talk's id)
    uint8_t useCount = 0;      // touches after which the step ends; 0: not counted
    uint8_t delay = 0;         // seconds before the node first shows (the runner clears it after use)
    uint8_t isPause = 0;       // 1: the game pauses while the node shows
    uint8_t isShowNext = 0;    // 1: a touch-to-continue label is shown
    std::string sideText;      // "B", "BL", "BR", "L", "R", "T", "TL", "TR"; anything else centres
    std::string sideFinger;    // same values
    std::string sideBtnNext;   // any of "T", "B", "R", "L"
    uint8_t showNextScene = 0; // 1: the step waits for the next scene
    uint8_t isWaitSignalNPC = 0;
    std::string stringTip;
    std::string image;
    std::string des; // "NPC talk" on talk steps, "EndPhaseONE" on the step that ends phase one
};

template <> struct RecordLayout<TutorialConfig>
{
    using R = TutorialConfig;
    static constexpr std::string_view name = "TutorialConfig";
    static constexpr auto columns = std::make_tuple(
        Column("step", &R::step), Column("idControl", &R::idControl), Column("useCount", &R::useCount),
        Column("delay", &R::delay), Column("isPause", &R::isPause), Column("isShowNext", &R::isShowNext),
        Column("sideText", &R::sideText), Column("sideFinger", &R::sideFinger), Column("sideBtnNext", &R::sideBtnNext),
        Column("showNextScene", &R::showNextScene), Column("isWaitSignalNPC", &R::isWaitSignalNPC),
        Column("stringTip", &R::stringTip), Column("image", &R::image), Column("des", &R::des));
};
extern template class GConfigDataTable<TutorialConfig>;

// A tutorial's steps ("Config/Tutorial/ConfigTutorial", "ConfigTutorial2", "ConfigTutorialSniper").
class ConfigTutorial : public GConfigDataTable<TutorialConfig>
{
public:
    ConfigTutorial() : GConfigDataTable("ConfigTutorial") {}

    const std::vector<TutorialConfig>& GetAllConfig() const { return records; }
    const TutorialConfig* GetConfigByIdControl(int idControl) const
    {
        return FindRecordByIndex("idControl", idControl);
    }
    const TutorialConfig* GetConfigByStep(int step) const { return FindRecordByIndex("step", step); }
    // The step the saved tutorial step reaches when the tutorial is over: rows + 1.
    int GetEndTuto() const { return count() + 1; }
    // The step of the first "EndPhaseONE" row (remembered), else GetEndTuto (not remembered).
    int GetEndTutoPhaseONE();

    // The tutorial runner clears a step's delay after its first use.
    TutorialConfig* GetMutableConfigByStep(int step);

    int32_t stepEndPhase1 = 0;

protected:
    void OnDataLoaded() override;
};
