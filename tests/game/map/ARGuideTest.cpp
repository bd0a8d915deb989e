#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/ui/GuiManager.h"
#include "tests/game/map/MapBoot.h"

namespace {

// The AR portal of the real map shows the AR guide, whose speech bubble leads to the AR mission.
class ARGuideTest : public MapBoot
{
protected:
    engine::GameObject* Guide() const { return gui->goNpc_AR.Get(); }
    std::string Speech() const
    {
        engine::Transform* speech = Guide()->transform()->Find("Speech");
        auto* label = speech ? speech->gameObject()->GetComponent<engine::UILabel>() : nullptr;
        return label ? label->text() : std::string("(no label)");
    }
    void EnterThePortal()
    {
        gui->bigMap->OpenARPortal();
        Step(2); // the guide comes on the frame after the portal is entered
    }
};

TEST_F(ARGuideTest, TheGuideIntroducesTheModeThreeTimesAndEachTapOpensTheARMission)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    ASSERT_NE(Guide(), nullptr);
    EXPECT_FALSE(Guide()->activeSelf());
    Step(20); // past the map's tap guard after the load
    const int introductions[] = {5555, 5567, 5568};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        system->missiontype = MissionType::Normal;
        EnterThePortal();
        ASSERT_TRUE(Guide()->activeInHierarchy());
        EXPECT_EQ(Speech(), KUtil::GetString(introductions[i]));
        EXPECT_EQ(system->missiontype, MissionType::Normal) << "the introduction waits for its tap";
        ASSERT_TRUE(engine::UICamera::Tap(Guide()->transform()->Find("Back")->gameObject()));
        EXPECT_FALSE(Guide()->activeSelf());
        EXPECT_EQ(system->userData.countClickAR, i + 1);
        EXPECT_EQ(system->missiontype, MissionType::AR);
        BattleEquip* equip = gui->lazyScreen<BattleEquip>(LazyScreen::battleEquip);
        ASSERT_NE(equip, nullptr);
        EXPECT_TRUE(equip->gameObject()->activeInHierarchy()) << "the equip screen of the AR mission";
        Step(2);
    }
}

} // namespace
