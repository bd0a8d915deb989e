// Taps on the dialogs that open on their own over the world map, from the real boot against the
// local game server: the dialog takes every tap, on its buttons or beside them, and the map's
// points and bars under it get none.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/offers/DialogPromoPack.h"
#include "game/quests/DailyBonusGui.h"
#include "tests/game/map/PeerMapBoot.h"
#include "tests/game/map/TapsPast.h"

namespace {

class DialogTapsTest : public PeerMapBoot
{
protected:
    void SetUp() override
    {
        StartPeer();
        ASSERT_NO_FATAL_FAILURE(BootToMap());
        map = gui->bigMap.Get();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(StepUntil([this] { return Bonus() != nullptr; }, 120));
        Step(20); // the dialog's opening tween ends
    }

    DailyBonusGui* Bonus() const
    {
        DailyBonusGui* bonus = engine::FindObjectOfType<DailyBonusGui>();
        return bonus && bonus->gameObject()->activeInHierarchy() ? bonus : nullptr;
    }

    DialogPromoPack* Offer() const
    {
        DialogPromoPackController* controller = gui->dialogPromoPackController.Get();
        DialogPromoPack* dialog = controller ? controller->dialog.Get() : nullptr;
        return dialog && dialog->gameObject()->activeInHierarchy() ? dialog : nullptr;
    }

    static bool MissionPanelShown(const ControlMap2D& map)
    {
        const ControlMission* mission = map.controlMission();
        return mission != nullptr && mission->gameObject()->activeInHierarchy();
    }

    ControlMap2D* map = nullptr;
};

} // namespace

TEST_F(DialogTapsTest, TheLoginBonusAndTheStarterOfferTakeEveryTapOverTheMap)
{
    DailyBonusGui* bonus = Bonus();
    EXPECT_EQ(TapsPast(*bonus->gameObject()), std::vector<std::string>{});
    engine::Transform* accept = bonus->transform()->Find("Info/BtnAccept");
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*accept->gameObject())),
              accept->gameObject());

    ASSERT_TRUE(engine::UICamera::Tap(accept->gameObject()));
    Step(2);
    EXPECT_FALSE(MissionPanelShown(*map));

    // The "YOU GOT" closes, and the first map's offer comes in over the map.
    if (engine::Transform* ok = bonus->transform()->Find("Ok/BtnOk"); ok && ok->gameObject()->activeInHierarchy()) {
        ASSERT_TRUE(engine::UICamera::Tap(ok->gameObject()));
    }
    ASSERT_TRUE(StepUntil([this] { return Offer() != nullptr; }, 150));
    Step(20);
    EXPECT_EQ(TapsPast(*Offer()->gameObject()), std::vector<std::string>{});
    EXPECT_FALSE(MissionPanelShown(*map));
}
