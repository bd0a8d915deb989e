/*
 * Runs the dialog that offers one more arrow in the bullseye battle; the capture screen and the
 * screenshot scoring sit beside it. The controller builds the screen in Init, keeps a reference to
 * the view and forwards Show and Hide to it. The view pauses the game in Show and reads the ticket
 * count there, and BtnClick_OK decides from that count whether a ticket or gold pays for the
 * arrow. Closing has to go through Hide, which resumes the game and the background music that Show
 * stopped.
 */
#include "game/battle/BuyArrowUI.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/battle/Gameplay.h"
#include "game/battle/SoundManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/events/MiniEventInfo.h"
#include "game/player/GunController.h"
#include "game/player/PlayerController.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"
#include "game/profile/MiniEventStoreData.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

SP_REGISTER_COMPONENT(BuyArrowUI, "BuyArrowUI", engine::Field("go_convertTicket", &BuyArrowUI::go_convertTicket),
                      engine::Field("go_buyTicket", &BuyArrowUI::go_buyTicket),
                      engine::Field("lbl_title", &BuyArrowUI::lbl_title),
                      engine::Field("lbl_content", &BuyArrowUI::lbl_content),
                      engine::Field("lbl_ticketInfo", &BuyArrowUI::lbl_ticketInfo),
                      engine::Field("lbl_price", &BuyArrowUI::lbl_price),
                      engine::Field("lbl_amount", &BuyArrowUI::lbl_amount));
SP_REGISTER_COMPONENT(BuyArrowUIController, "BuyArrowUIController", engine::BaseFields<GuiController>());
SP_REGISTER_COMPONENT(CaptureUI, "CaptureUI", engine::Field("title", &CaptureUI::title),
                      engine::Field("caption", &CaptureUI::caption));
SP_REGISTER_COMPONENT(CaptureUIController, "CaptureUIController", engine::BaseFields<GuiController>());

namespace {

// The bullseye mini-game's form.
constexpr int32_t kBullseyeForm = 4;

void Text(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* o = go.Get())
        o->SetActive(active);
}

// One arrow to shoot: no loaded bullet and one in reserve, so the gun reloads it.
void OneArrow()
{
    KSystem* system = KSystem::instance();
    PlayerController* player = system ? system->player.Get() : nullptr;
    if (GunController* gun = player ? player->gun.Get() : nullptr)
        gun->LoadOneArrow();
}

// The bullseye week's tickets: the entry of the running crossbow mini-event of that form.
int32_t BullseyeTickets()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return 0;
    // The two lists run in parallel: entry i of the player's data belongs to event i. They can
    // differ in length, so the loop stops at the shorter one; with 3 events and 2 entries it looks
    // at 0 and 1. The first event of the form wins.
    const std::vector<MiniEventInfo>& infos = EventStatics::miniEventInfos;
    const std::vector<MiniEventStoreData>& entries = system->userData.crossbowminieventdata;
    for (size_t i = 0; i < std::min(infos.size(), entries.size()); ++i)
        if (static_cast<int32_t>(infos[i].form) == kBullseyeForm)
            return entries[i].ticket;
    return 0;
}

} // namespace

void BuyArrowUI::Show()
{
    // The count is taken once per opening, and BtnClick_OK relies on this copy. With 2 tickets the
    // convert side shows with "2/1"; with 0 the buy side shows with "0/1".
    ticket = BullseyeTickets();
    SetActive(go_convertTicket, ticket > 0);
    SetActive(go_buyTicket, ticket < 1);
    Text(lbl_ticketInfo, std::to_string(ticket) + "/1");
    Text(lbl_price, std::to_string(PRICE));
    Text(lbl_amount, std::to_string(AMOUNT));
    SoundManager::PauseBackground();
    if (KSystem* system = KSystem::instance())
        system->PauseGame();
    gameObject()->SetActive(true);
    Text(lbl_title, KUtil::GetString(ticket < 1 ? "BUY AND USE NOW" : "NOTICE", false));
    Text(lbl_content, KUtil::GetString(ticket < 1 ? 5614 : 5613));
}

void BuyArrowUI::Hide()
{
    isShowing = false;
    SoundManager::ResumeBackgroundDelayed();
    if (KSystem* system = KSystem::instance())
        system->ResumeGame();
    gameObject()->SetActive(false);
}

void BuyArrowUI::BtnClick_OK()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Both paths that give an arrow keep the same order: load the arrow, book the tickets, then
    // Hide to let the game run on.
    if (ticket > 0) {
        OneArrow();
        AddMonkeyEventTicketFromIAP(*system, -1, kBullseyeForm);
        Hide();
        return;
    }
    // With 299 gold against a price of 300 the message appears and the dialog stays open behind
    // it, the game still paused; 300 is enough.
    if (system->payMoney() < PRICE) {
        KMessageBox::instance()->Show(KMessageType::Information, KUtil::GetString(5262), KUtil::GetString(3012),
                                      [] { KMessageBox::HideExisting(); });
        return;
    }
    // Cleared first, so that a success left over from an earlier payment can't hand out an arrow
    // for this one.
    system->isSpentGoldSuccess = false;
    AddPayMoney(*system, -PRICE);
    if (system->isSpentGoldSuccess) {
        OneArrow();
        // One of the bought tickets pays for the arrow just loaded, so with AMOUNT at 3 the
        // player's tickets grow by 2.
        AddMonkeyEventTicketFromIAP(*system, AMOUNT - 1, kBullseyeForm);
    }
    Hide();
}

void BuyArrowUI::BtnClick_Cancel()
{
    if (Gameplay* battle = Gameplay::Find())
        battle->DisableAllObject();
    // Runs whether or not a battle was found, so that declining never leaves the game paused.
    Hide();
}

engine::GameObject* CaptureUIController::Init()
{
    if (!BuildScreen())
        return nullptr;
    return GuiController::Init();
}

engine::GameObject* BuyArrowUIController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    buyArrowUI = go->GetComponentInChildren<BuyArrowUI>(true);
    // A missing view is logged but doesn't stop the screen from opening; Show and Hide then skip
    // the empty reference.
    if (!buyArrowUI)
        engine::Log::Warning("{}{}: the arrow dialog has no BuyArrowUI", PrefabPath, PrefabName);
    go->transform()->position(engine::Vector3{0.0f, 1000.0f, -0.2436011f});
    return GuiController::Init();
}

void BuyArrowUIController::Show(const GuiParams& params)
{
    GuiController::Show(params);
    if (BuyArrowUI* view = buyArrowUI.Get())
        view->Show();
}

void BuyArrowUIController::Hide(const GuiParams& params)
{
    GuiController::Hide(params);
    if (BuyArrowUI* view = buyArrowUI.Get())
        view->Hide();
}

bool CaptureTrigger::CheckCapture(int32_t score, const std::string& name)
{
    // A tie is refused. After Init a score of 10 is taken, a second 10 isn't, and a 20 replaces
    // it; a score of 0 never passes.
    if (captureScore >= score)
        return false;
    captureScore = score;
    captureName = name;
    return true;
}

BuyArrowUI::BuyArrowUI()
{
    // The names are the contract with whatever sends the messages: a handler renamed here without
    // its sender is no longer reached.
    RegisterMessage<BuyArrowUI>("BtnClick_OK", &BuyArrowUI::BtnClick_OK);
    RegisterMessage<BuyArrowUI>("BtnClick_Cancel", &BuyArrowUI::BtnClick_Cancel);
}
