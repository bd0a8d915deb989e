/*
 * Fills and shows one popup for two offers, and passes the player's answer on. The two Show
 * methods activate the object and write the same labels, so each replaces the title left by the
 * other and sets the visibility of the gold and cash objects. Both click handlers hide the popup;
 * only the watch button goes on to the ControlResult found among its parents.
 */
#include "game/results/EndBattleVideoAdsPopup.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "game/core/KUtil.h"
#include "game/results/ControlResult.h"

#include "game/ui/LabelText.h"

namespace {

// Text `id` with its first "{0}" replaced by the value.
std::string Formatted(int32_t id, int32_t value)
{
    // A text without the placeholder is returned unchanged. Only the first "{0}" is filled, and 3
    // is the length of that placeholder.
    std::string text = KUtil::GetString(id);
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(value));
    return text;
}

} // namespace

EndBattleVideoAdsPopup::EndBattleVideoAdsPopup()
{
    // The handlers are registered under these exact strings, so renaming a method means checking
    // whatever sends the message by name.
    RegisterMessage<EndBattleVideoAdsPopup>("OnCloseClick", &EndBattleVideoAdsPopup::OnCloseClick);
    RegisterMessage<EndBattleVideoAdsPopup>("OnWatchVideoClick", &EndBattleVideoAdsPopup::OnWatchVideoClick);
}

void EndBattleVideoAdsPopup::OnCloseClick()
{
    gameObject()->SetActive(false);
}

void EndBattleVideoAdsPopup::OnWatchVideoClick()
{
    // The popup is hidden first, so it closes even when no ControlResult is found above it and no
    // video is requested.
    gameObject()->SetActive(false);
    if (ControlResult* screen = gameObject()->GetComponentInParent<ControlResult>(true))
        screen->DoubleRewardClick();
}

void EndBattleVideoAdsPopup::ShowLostVideoAdsPopup(int32_t gold, int32_t cash)
{
    gameObject()->SetActive(true);
    label_text::Set(lbGold, std::to_string(gold));
    label_text::Set(lbCash, std::to_string(cash));
    // Gold and cash side by side; the cash alone a little right of the middle.
    if (engine::GameObject* g = goGold.Get()) {
        // A consolation without gold hides this object, and the cash below then moves from x 75 to
        // x 25.
        g->SetActive(gold != 0);
        g->transform()->localPosition(engine::Vector3(-25.0f, 0.0f, 0.0f));
    }
    if (engine::GameObject* c = goCash.Get()) {
        c->SetActive(true);
        c->transform()->localPosition(engine::Vector3(gold != 0 ? 75.0f : 25.0f, 0.0f, 0.0f));
    }
    label_text::Set(lbButton, "YEAH!");
    label_text::Set(lbDescription, KUtil::GetString(5640));
    label_text::Set(lbTitle, label_text::Upper(KUtil::GetString("Bonus", false) + "!"));
}

void EndBattleVideoAdsPopup::ShowWinVideoAdsPopup(int32_t coefficient)
{
    gameObject()->SetActive(true);
    // The number is inserted before the text is upper-cased, so the whole title goes through one
    // conversion.
    label_text::Set(lbTitle, label_text::Upper(Formatted(5643, coefficient)));
    if (engine::GameObject* g = goGold.Get())
        g->SetActive(false);
    if (engine::GameObject* c = goCash.Get())
        c->SetActive(false);
    static constexpr const char* kButtons[] = {"YEAH!", "WOW!", "AWESOME!"};
    // The bounds keep the index inside the three button words. A coefficient of 3 picks "WOW!" and
    // text 5645; any value outside 2 to 4 changes the title but leaves the button and description
    // as they were.
    if (coefficient >= 2 && coefficient <= 4) {
        label_text::Set(lbButton, kButtons[coefficient - 2]);
        label_text::Set(lbDescription, KUtil::GetString(5644 + coefficient - 2));
    }
}

SP_REGISTER_COMPONENT(EndBattleVideoAdsPopup, "EndBattleVideoAdsPopup",
                      engine::Field("lbTitle", &EndBattleVideoAdsPopup::lbTitle),
                      engine::Field("lbDescription", &EndBattleVideoAdsPopup::lbDescription),
                      engine::Field("lbButton", &EndBattleVideoAdsPopup::lbButton),
                      engine::Field("lbGold", &EndBattleVideoAdsPopup::lbGold),
                      engine::Field("lbCash", &EndBattleVideoAdsPopup::lbCash),
                      engine::Field("goGold", &EndBattleVideoAdsPopup::goGold),
                      engine::Field("goCash", &EndBattleVideoAdsPopup::goCash));
