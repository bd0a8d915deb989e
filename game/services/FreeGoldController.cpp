/*
 * Answers taps on the free-gold panel through handlers the constructor registers by name. The two
 * browser buttons open the same address and then run SetDisplay, which leaves the offer wall's
 * button as the one enabled. Closing hides the dialog that GuiManager holds, and is skipped when
 * either of them does not exist.
 */
#include "game/services/FreeGoldController.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIButton.h"
#include "game/services/TapjoyManager.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/GuiManager.h"
#include "platform/browser/UrlOpener.h"

namespace {

// An empty reference, or an object without a UIButton, is skipped, so a missing button does not
// stop SetDisplay from setting the others.
void Enable(const engine::Ref<engine::GameObject>& button, bool enabled)
{
    if (engine::GameObject* go = button.Get())
        if (engine::UIButton* b = go->GetComponent<engine::UIButton>())
            b->isEnabled(enabled);
}

} // namespace

FreeGoldController::FreeGoldController()
{
    RegisterMessage<FreeGoldController>("BtnExit", &FreeGoldController::BtnExit);
    RegisterMessage<FreeGoldController>("BtnFacebook", &FreeGoldController::BtnFacebook);
    RegisterMessage<FreeGoldController>("BtnGooglePlay", &FreeGoldController::BtnGooglePlay);
    RegisterMessage<FreeGoldController>("BtnTapjoy", &FreeGoldController::BtnTapjoy);
}

void FreeGoldController::SetDisplay()
{
    Enable(facebook, false);
    Enable(googlePlay, false);
    Enable(tapjoy, true);
}

void FreeGoldController::BtnExit()
{
    if (GuiManager* gui = GuiManager::Existing())
        if (DialogNotEnoughController* dialog = gui->dialogNotEnoughController.Get())
            gui->Hide(dialog);
}

void FreeGoldController::BtnFacebook()
{
    platform::UrlOpener::OpenURL(freeGoldPageAddress);
    // Run after the page opens, this leaves the tapped button disabled along with the store
    // button.
    SetDisplay();
}

void FreeGoldController::BtnGooglePlay()
{
    platform::UrlOpener::OpenURL(freeGoldPageAddress);
    SetDisplay();
}

void FreeGoldController::BtnTapjoy()
{
    engine::Log::Error("TAPJOY");
    if (TapjoyManager* wall = TapjoyManager::instance())
        wall->ShowOffers();
}

SP_REGISTER_COMPONENT(FreeGoldController, "FreeGoldController",
                      engine::Field("facebook", &FreeGoldController::facebook),
                      engine::Field("tapjoy", &FreeGoldController::tapjoy),
                      engine::Field("googlePlay", &FreeGoldController::googlePlay));
