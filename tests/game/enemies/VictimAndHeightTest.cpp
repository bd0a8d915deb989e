// A sniper mission's victim losing its hit points once, and a zombie lifted by a height zone.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/nav/TestWorld.h"
#include "game/enemies/Victim.h"
#include "game/enemies/ZombieHieghtController.h"

// Checks the victim's hit point arithmetic without stepping a frame, and the zombie's tweened
// height by sending the zone messages and stepping the world between them.
TEST(Victim, ItsHitPointsFallWithoutAFloorAndOnlyUntilBelowOne)
{
    engine::TestWorld tw{10.0f};
    Victim* v = tw.world().CreateObject("Nurse")->AddComponent<Victim>();
    v->SetUp({1.0f, 0.0f, 2.0f}, "Nurse", 1.5f, 10);
    EXPECT_EQ(v->CurHP, 10);
    EXPECT_EQ(v->victimObj.Get(), v->gameObject());
    v->DecreaseHP(4);
    // 10 - 4 leaves 6 of 10.
    EXPECT_FLOAT_EQ(v->GetPercentHPRemain(), 0.6f);
    v->DecreaseHP(9); // more than is left: below 0
    // 6 - 9, with no clamp at 0.
    EXPECT_EQ(v->CurHP, -3);
    v->DecreaseHP(5); // the battle is lost already
    EXPECT_EQ(v->CurHP, -3);
}

TEST(ZombieHieghtController, AZoneLiftsTheZombieToItsHeightAndLeavingSetsItBackToZero)
{
    engine::TestWorld tw{10.0f};
    engine::GameObject* z = tw.world().CreateObject("Zombie");
    z->transform()->position({3.0f, 0.5f, -1.0f});
    z->AddComponent<ZombieHieghtController>();
    tw.Step(1.0 / 30.0, 1);

    z->SendMessage("ObjEnter", 2.0f, false);
    // Five frames, about 0.17 s, catch the tween midway; six more let it finish.
    tw.Step(1.0 / 30.0, 5);
    EXPECT_GT(z->transform()->position().y, 0.5f);
    EXPECT_LT(z->transform()->position().y, 2.0f);
    tw.Step(1.0 / 30.0, 6);
    EXPECT_FLOAT_EQ(z->transform()->position().y, 2.0f);
    EXPECT_FLOAT_EQ(z->transform()->position().x, 3.0f);

    auto* h = z->GetComponent<ZombieHieghtController>();
    // Emptied so that a tween started by ObjStay would show as a new pointer.
    h->tweener2.reset();
    z->SendMessage("ObjStay", 2.0f, false); // already there: no tween
    EXPECT_EQ(h->tweener2, nullptr);

    z->SendMessage("ObjExit", engine::MessageArg{}, false);
    tw.Step(1.0 / 30.0, 11);
    // Leaving goes to 0, not back to the 0.5 it started from.
    EXPECT_FLOAT_EQ(z->transform()->position().y, 0.0f);
    EXPECT_FLOAT_EQ(z->transform()->position().z, -1.0f);
}
