#pragma once

#include "game/profile/UserData.h"
#include "game/ui/DialogNotEnoughController.h"
#include "tests/game/core/KSystemFixture.h"

// The central object with a blank profile record (not the new player's starting profile), and no
// not-enough dialog or request left over from another test, before or after.
class BlankProfileFixture : public KSystemFixture
{
protected:
    void SetUp() override
    {
        ResetNotEnoughDialog();
        KSystemFixture::SetUp();
        system->userData = UserData{};
    }
    void TearDown() override { ResetNotEnoughDialog(); }

    static void ResetNotEnoughDialog()
    {
        DialogNotEnoughController::Close();
        DialogNotEnoughController::requests.clear();
    }
};
