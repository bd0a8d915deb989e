// The floating change text of the real start-up scene: on the world map a gain of the wallet rises
// as a text of its own from the header's anchor; in a battle gold and cash changes play the
// battle's number popups instead.
#include "MapBattle.h"

#include <algorithm>

#include "engine/ui/UILabel.h"
#include "game/battle/ShotPopup.h"
#include "game/player/hud/ShotPopupController.h"
#include "game/profile/Currencies.h"
#include "game/ui/TextChangeEff.h"

namespace {

class ChangeTextInPlayTest : public MapBattle
{
protected:
    // The spawned change texts now showing, by their text.
    static std::vector<std::string> ShownTexts()
    {
        std::vector<std::string> shown;
        for (TextChangeEff* effect : engine::FindObjectsOfType<TextChangeEff>(false))
            if (engine::GameObject* group = effect->GOEff.Get(); group && group->activeInHierarchy())
                if (engine::UILabel* text = effect->textlb.Get())
                    shown.push_back(text->text());
        std::sort(shown.begin(), shown.end());
        return shown;
    }
};

TEST_F(ChangeTextInPlayTest, AWalletGainOnTheMapRisesAsATextAndInABattleAsTheNumberPopup)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    Step(30); // what the boot itself changed has shown and gone
    AddGameMoney(*system, 1250);
    AddPayMoney(*system, 7);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 45; ++frame) {
        Step();
        for (std::string& text : ShownTexts())
            if (std::find(seen.begin(), seen.end(), text) == seen.end())
                seen.push_back(std::move(text));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"+1,250", "+7"}));
    // Each change is shown once: the class-wide amounts are taken.
    EXPECT_EQ(TextChangeEff::gamemoney, 0);
    EXPECT_EQ(TextChangeEff::paymoney, 0);
    // Their copies go back to the effect pool after the show, and the next changes take them again.
    Step(120);
    EXPECT_TRUE(ShownTexts().empty());
    const size_t copies = engine::FindObjectsOfType<TextChangeEff>(true).size();
    AddGameMoney(*system, 40);
    AddGameMoney(*system, -15);
    Step(30);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"+40", "-15"}));
    EXPECT_EQ(engine::FindObjectsOfType<TextChangeEff>(true).size(), copies);

    ASSERT_NO_FATAL_FAILURE(StartFirstMission());
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    ASSERT_TRUE(PlayUntil([&] { return system->isGameStarted; }, 600));
    ShotPopup* popups = ShotPopupController::Running();
    ASSERT_NE(popups, nullptr);
    ParNumControler* numbers = popups->parNumControler.Get();
    ASSERT_NE(numbers, nullptr);
    numbers->Value = 0;
    AddPayMoney(*system, 3);
    ASSERT_TRUE(PlayUntil([&] { return numbers->Value == 3; }, 30)) << "the battle's gold popup never played";
}

} // namespace
