// Taps on the event's dialogs over the real world map while the local peer runs the shipped event:
// the login reward that opens on its own, and its skin packs after it. Each takes every tap on it,
// and its buttons take theirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/DialogSkinPack.h"
#include "game/quests/DailyBonusGui.h"
#include "game/quests/DialogLoginReward.h"
#include "game/ui/KMessageBox.h"
#include "tests/game/events/screens/LiveEventMap.h"
#include "tests/game/map/TapsPast.h"

namespace {

class EventDialogTaps : public LiveEventMap
{
protected:
    DialogLoginReward* Reward() const
    {
        DialogLoginRewardController* controller = DialogLoginRewardController::Get();
        DialogLoginReward* dialog = controller ? controller->dialog.Get() : nullptr;
        return dialog && dialog->gameObject()->activeInHierarchy() ? dialog : nullptr;
    }

    // Boots with the event and takes the popups before the login reward (the day's bonus, the first
    // map's offer) until the reward stands over the map.
    DialogLoginReward* BootToTheLoginReward()
    {
        BootToMap();
        for (int i = 0; i < 300 && !Reward(); ++i) {
            Step();
            transport_.WaitForActivityForTesting(5);
            if (DailyBonusGui* bonus = engine::FindObjectOfType<DailyBonusGui>();
                bonus && bonus->gameObject()->activeInHierarchy())
                bonus->HideMe();
            DialogPromoPackController* offers = gui->dialogPromoPackController.Get();
            if (DialogPromoPack* offer = offers ? offers->dialog.Get() : nullptr;
                offer && offer->gameObject()->activeInHierarchy())
                offer->BtnLater();
            KMessageBox::HideExisting();
        }
        Step(20); // its opening ends
        return Reward();
    }
};

} // namespace

TEST_F(EventDialogTaps, TheLoginRewardAndItsSkinPacksTakeEveryTapAndLaterClosesThem)
{
    DialogLoginReward* reward = BootToTheLoginReward();
    ASSERT_NE(reward, nullptr) << "the event's login reward opens on the first map";
    ASSERT_EQ(EventStatics::Form, 1);
    EXPECT_EQ(TapsPast(*reward->gameObject()), std::vector<std::string>{});

    // OK pays the reward; a skin of the event is not owned, so its packs come in.
    engine::Transform* ok = reward->transform()->Find("Reward/BtnOK");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(ok->gameObject()));
    engine::GameObject* packs = reward->Dialog_SkinPack.Get();
    ASSERT_TRUE(packs && packs->activeInHierarchy());
    Step(80); // the cards come, then the titles, the countdown and the later button scale in
    EXPECT_EQ(TapsPast(*reward->gameObject()), std::vector<std::string>{});

    engine::Transform* later = packs->transform()->Find("Content/BtnLater");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(engine::UICamera::RaycastAll(engine::UICamera::ScreenPointOf(*later->gameObject())),
              later->gameObject());
    // The first map's offer, put off, keeps its own LATER button, shrunk to nothing: a tap by name
    // (as the window's input scripts give) reaches the one on the screen.
    ASSERT_TRUE(engine::UICamera::TapObject("BtnLater"));
    Step(20);
    EXPECT_FALSE(reward->gameObject()->activeInHierarchy());
}
