/*
 * Decides after a battle whether the piggy bank appears, then lays it out and animates it. Check
 * tests the conditions and calls Show, which activates the object and leaves the layout to Show_
 * at the end of the frame. Show_ advances the saved step and picks one of two faces: the popup, or
 * the icon with coins whose landings call DestroyGoldIcon and raise the count. PreGoldNum and
 * CurGoldNum carry the amounts from Show_ to the coin callbacks and click handlers. The controller
 * at the end forwards its own Show and Hide to the view.
 */
#include "game/offers/PiggyBankUI.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPiggyBankInfo.h"
#include "game/offers/Offers.h"
#include "game/store/PaymentController.h"

SP_REGISTER_COMPONENT(PiggyBankUI, "PiggyBankUI", engine::Field("PiggyIcon", &PiggyBankUI::PiggyIcon),
                      engine::Field("PiggyPopup", &PiggyBankUI::PiggyPopup),
                      engine::Field("PiggyIcon_GoldNum", &PiggyBankUI::PiggyIcon_GoldNum),
                      engine::Field("PiggyIcon_GoldTweenScale", &PiggyBankUI::PiggyIcon_GoldTweenScale),
                      engine::Field("PiggyIcon_TransBG", &PiggyBankUI::PiggyIcon_TransBG),
                      engine::Field("PiggyIcon_GoldIcon", &PiggyBankUI::PiggyIcon_GoldIcon),
                      engine::Field("PiggyIcon_PosSource", &PiggyBankUI::PiggyIcon_PosSource),
                      engine::Field("PiggyIcon_PosTarget", &PiggyBankUI::PiggyIcon_PosTarget),
                      engine::Field("PiggyPopup_GoldNum", &PiggyBankUI::PiggyPopup_GoldNum),
                      engine::Field("PiggyPopup_Text", &PiggyBankUI::PiggyPopup_Text),
                      engine::Field("PiggyPopup_TweenScale", &PiggyBankUI::PiggyPopup_TweenScale));
// No fields are listed: piggyBank is filled by the controller's Init, which searches the built
// screen for the view.
SP_REGISTER_COMPONENT(PiggyBankUIController, "PiggyBankUIController");

namespace {

constexpr float kCoinFlight = 0.75f;
constexpr float kCoinSpread = 1.5f;
constexpr float kCountPulse = 0.25f;

// Row of the player's present pig level; callers must expect null. It is looked up afresh on each
// call, so a changed level also applies to the next purchase.
const ConfigPiggyBankRecord* CurrentRow()
{
    const KSystem* system = KSystem::instance();
    const ConfigPiggyBankInfo* table = ConfigManager::instance().configPiggyBankInfo();
    return system && table ? table->GetPiggyBankInfoByLevel(system->userData.piggyBank_PigLevel) : nullptr;
}

void SetLabel(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

// A duration of zero or less, as the default is, keeps the tween's own one. Rewinding first lets a
// tween that is running or finished start over.
void Replay(const engine::Ref<engine::TweenScale>& tween, float duration = -1.0f)
{
    if (engine::TweenScale* t = tween.Get()) {
        if (duration > 0.0f)
            t->duration = duration;
        t->ResetToBeginning();
        t->PlayForward();
    }
}

} // namespace

// One mission at or past the threshold is enough; an empty map gives false.
bool IsPiggyBankUnlock(KSystem& system)
{
    // A copy: a caller may open missions while the answer is used.
    const std::map<int32_t, MisssionInfo> missions = system.userData.dicMission();
    return std::any_of(missions.begin(), missions.end(), [](const auto& entry) {
        return entry.second.battleInfoID >= KDefine::MISSION_UNLOCK_PIGGY_BANK;
    });
}

PiggyBankUI::PiggyBankUI()
{
    RegisterMessage<PiggyBankUI>("Init", &PiggyBankUI::Init);
    RegisterMessage<PiggyBankUI>("IconPiggy_OnClick", &PiggyBankUI::IconPiggy_OnClick);
    RegisterMessage<PiggyBankUI>("PopupPiggy_CloseButton_OnClick", &PiggyBankUI::PopupPiggy_CloseButton_OnClick);
    RegisterMessage<PiggyBankUI>("PopupPiggy_OpenButton_OnClick", &PiggyBankUI::PopupPiggy_OpenButton_OnClick);
}

void PiggyBankUI::Check(MissionType battleKind, bool won)
{
    KSystem* system = KSystem::instance();
    if (!system || !IsPiggyBankUnlock(*system) || battleKind != MissionType::Normal || !won)
        return;
    const ConfigPiggyBankRecord* row = CurrentRow();
    if (!row)
        return;
    const double days = static_cast<double>(engine::Clock::Now().Ticks() - system->userData.piggyBank_BuyingTime) /
                        static_cast<double>(engine::TimeSpan::TicksPerDay);
    // The quotient keeps its fraction and the test is strict: with a distance of 3, exactly 3.0
    // days shows nothing and 3.01 days shows the bank.
    if (days > row->ShowingDayDistance)
        Show();
}

void PiggyBankUI::Show()
{
    gameObject()->SetActive(true);
    StartRoutine(ShowOnEndOfFrame());
}

engine::Routine PiggyBankUI::ShowOnEndOfFrame()
{
    co_await engine::EndOfFrame();
    Show_();
}

void PiggyBankUI::Hide()
{
    gameObject()->SetActive(false);
    RemoveAllGoldIconClone();
}

void PiggyBankUI::Show_()
{
    KSystem* system = KSystem::instance();
    const ConfigPiggyBankRecord* row = CurrentRow();
    if (!system || !row)
        return;
    UserData& data = system->userData;
    // Both faces use up a step, and so does a repeated call. A missing row has already returned
    // above, leaving the step uncounted.
    data.piggyBank_CurStep += 1;
    const int32_t step = data.piggyBank_CurStep;
    const bool popup = row->CanShowPiggyBankPopup(step);
    // Gold of the steps before this one: at 10 per step, step 4 starts from 30 and step 1 from 0.
    // The product is taken in 64 bits because a 32-bit one could overflow before the clamp.
    PreGoldNum = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(row->GoldPerStep) * (step - 1), INT32_MIN, INT32_MAX));
    CurGoldNum = data.piggyBank_CurGoldAmount();

    // Must precede the copying below, since its name test would catch the new coins too.
    RemoveAllGoldIconClone();
    ShowIcon(!popup);
    if (!popup && PreGoldNum < CurGoldNum) {
        if (engine::GameObject* back = PiggyIcon_TransBG.Get())
            back->SetActive(true);
        engine::GameObject* coin = PiggyIcon_GoldIcon.Get();
        engine::Transform* parent = coin ? coin->transform()->parent() : nullptr;
        const engine::Vector3 from =
            PiggyIcon_PosSource ? PiggyIcon_PosSource->localPosition() : engine::Vector3::zero();
        const engine::Vector3 to = PiggyIcon_PosTarget ? PiggyIcon_PosTarget->localPosition() : engine::Vector3::zero();
        const int32_t count = row->GoldPerStep;
        // A GoldPerStep of zero or less makes no copies, which also keeps the delay's division off
        // zero.
        for (int32_t k = 1; coin && k <= count; ++k) {
            engine::GameObject* copy = engine::Instantiate(*coin, parent);
            if (!copy)
                break;
            // RemoveAllGoldIconClone finds copies by this suffix, so both places must build the
            // name alike.
            copy->name(coin->name() + "(Clone)");
            copy->transform()->localPosition(coin->transform()->localPosition());
            copy->transform()->localScale(coin->transform()->localScale());
            copy->SetActive(true);
            // Copies start in reverse order: with 5 coins, k = 1 waits 4/5 * 1.5 = 1.2 seconds and
            // k = 5 not at all. So k = 1 lands last and carries `done`.
            const float delay = (static_cast<float>(count - k) / static_cast<float>(count)) * kCoinSpread;
            if (auto* move = copy->GetComponent<engine::TweenPosition>()) {
                move->from = from;
                move->to = to;
                move->duration = kCoinFlight;
                move->delay = delay;
                // The callback fires after the delay and the flight, when the view or coin may be
                // gone, so both are looked up again through references then.
                engine::Ref<PiggyBankUI> self(this);
                engine::Ref<engine::GameObject> flying(copy);
                const bool done = k == 1;
                move->SetOnFinished([self, flying, done] {
                    if (PiggyBankUI* view = self.Get())
                        view->DestroyGoldIcon(flying.Get(), done);
                });
                move->ResetToBeginning();
                move->PlayForward();
            }
            if (auto* fade = copy->GetComponent<engine::TweenAlpha>()) {
                fade->duration = kCoinFlight;
                fade->delay = delay;
                fade->ResetToBeginning();
                fade->PlayForward();
            }
        }
    }
    ShowPopup(popup);
    if (popup)
        Replay(PiggyPopup_TweenScale);
    // The coins raise the icon from the old amount. Taking the smaller value keeps it within the
    // bank: 70 before and 50 now shows 50, and no coins fly.
    SetIconCount(std::min(PreGoldNum, CurGoldNum));
    SetLabel(PiggyPopup_GoldNum, KUtil::GetStringFormatNum(CurGoldNum));
    SetLabel(PiggyPopup_Text, KUtil::GetString(CurGoldNum < row->GoldMax ? "PIGGY BANK" : "PIGGY BANK IS FULL", false));
}

void PiggyBankUI::RemoveAllGoldIconClone()
{
    // The shade stands behind flying coins only: none fly once they are removed (a tap on the pig
    // takes them before they land, the last of them never hiding it).
    if (engine::GameObject* back = PiggyIcon_TransBG.Get())
        back->SetActive(false);
    engine::GameObject* icon = PiggyIcon.Get();
    engine::GameObject* coin = PiggyIcon_GoldIcon.Get();
    if (!icon || !coin)
        return;
    const std::string cloneName = coin->name() + "(Clone)";
    // Collected first, because detaching a child shortens the list being walked. The search covers
    // direct children of PiggyIcon, so the coin template must sit right under it.
    std::vector<engine::GameObject*> clones;
    engine::Transform* root = icon->transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (engine::Transform* child = root->GetChild(i); child && child->gameObject()->name().starts_with(cloneName))
            clones.push_back(child->gameObject());
    for (engine::GameObject* clone : clones) {
        // Out of the list at once, so a showing in the same frame counts only its own coins.
        clone->transform()->SetParent(nullptr, false);
        clone->SetActive(false);
        engine::Component::Destroy(clone);
    }
}

void PiggyBankUI::DestroyGoldIcon(engine::GameObject* coin, bool done)
{
    // One coin counts for one gold, held at the bank's amount: from 20 with 25 in the bank, ten
    // coins count 21 to 25 and then stay there.
    PreGoldNum = std::min(PreGoldNum + 1, CurGoldNum);
    SetIconCount(PreGoldNum);
    // Beyond 6 coins the landings are less than 1.5 / 6 = 0.25 seconds apart, so each new pulse
    // cuts off the one before.
    Replay(PiggyIcon_GoldTweenScale, kCountPulse);
    if (coin)
        engine::Component::Destroy(coin);
    if (done) {
        // Sets the exact amount, in case the bank rose by more than the number of coins.
        SetIconCount(CurGoldNum);
        if (engine::GameObject* back = PiggyIcon_TransBG.Get())
            back->SetActive(false);
    }
}

void PiggyBankUI::IconPiggy_OnClick()
{
    RemoveAllGoldIconClone();
    // The removed coins can no longer raise the count, so it jumps to the final amount.
    SetIconCount(CurGoldNum);
    ShowIcon(false);
    ShowPopup(true);
    Replay(PiggyPopup_TweenScale);
}

void PiggyBankUI::PopupPiggy_CloseButton_OnClick()
{
    RemoveAllGoldIconClone();
    SetIconCount(CurGoldNum);
    ShowIcon(true);
    ShowPopup(false);
}

void PiggyBankUI::PopupPiggy_OpenButton_OnClick()
{
    // The store answers later; its grant empties the bank and hides this view.
    const ConfigPiggyBankRecord* row = CurrentRow();
    PaymentController* store = PaymentController::instance();
    if (row && store)
        store->purchaseItemClick(row->PurchaseID);
}

void PiggyBankUI::ShowIcon(bool show)
{
    if (engine::GameObject* icon = PiggyIcon.Get())
        icon->SetActive(show);
}

void PiggyBankUI::ShowPopup(bool show)
{
    if (engine::GameObject* popup = PiggyPopup.Get())
        popup->SetActive(show);
}

void PiggyBankUI::SetIconCount(int32_t amount)
{
    SetLabel(PiggyIcon_GoldNum, KUtil::GetStringFormatNum(amount));
}

// ---------------------------------------------------------------- controller

engine::GameObject* PiggyBankUIController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    // `true` includes inactive children, which is needed because the view is hidden when first
    // built.
    piggyBank = engine::Ref<PiggyBankUI>(go->GetComponentInChildren<PiggyBankUI>(true));
    return GuiController::Init();
}

void PiggyBankUIController::Show(const GuiParams& params)
{
    // This path skips the tests in Check, yet the view's Show still spends a step.
    if (PiggyBankUI* view = piggyBank.Get())
        view->Show();
    GuiController::Show(params);
}

void PiggyBankUIController::Hide(const GuiParams& params)
{
    if (PiggyBankUI* view = piggyBank.Get())
        view->Hide();
    GuiController::Hide(params);
}
