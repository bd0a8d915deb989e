/*
 * Runs the feedback dialog from localized labels to sending the text. OnBtnYes checks the input,
 * has KSystem build the record, hands it to HttpClient and closes the dialog without waiting for
 * the reply. A successful reply later queues a message box through PopupController.
 */
#include "game/ui/GuiFeedBack.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigManager.h"
#include "game/server/HttpClient.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/LocalizeLabel.h"
#include "game/ui/PopupController.h"

namespace {

constexpr int kTextNotice = 5178;
constexpr int kTextUploaded = 5415;

// The unsigned char parameter matters: std::toupper is undefined for negative values, which bytes
// above 127 become where char is signed.
std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The label's present text serves as the lookup key and is then overwritten, so a second call
// would look up the translated text instead.
void Translate(const engine::Ref<engine::UILabel>& label)
{
    engine::UILabel* l = label.Get();
    const ConfigLocalizeStatic* table = ConfigManager::instance().configLocalizeStatic();
    if (l && table)
        l->text(table->GetCurLocalizeText(l->text(), false, Country_Use_Lang::None));
}

} // namespace

GuiFeedBack::GuiFeedBack()
{
    // Messages are matched by these strings, so a sender must use exactly the same names.
    RegisterMessage<GuiFeedBack>("OnBtnYes", &GuiFeedBack::OnBtnYes);
    RegisterMessage<GuiFeedBack>("OnBtnNo", &GuiFeedBack::OnBtnNo);
}

void GuiFeedBack::OnFirstFrame()
{
    Translate(sYes);
    Translate(sNo);
    if (engine::UILabel* t = title.Get())
        LocalizeLabel::SetText(t, Upper("Feedback"));
}

void GuiFeedBack::ShowFeedbackPopup()
{
    if (engine::GameObject* dialog = _BaseDialog.Get())
        dialog->SetActive(true);
}

void GuiFeedBack::OnBtnYes()
{
    const engine::UILabel* feedback = fbInput.Get();
    // Empty or untouched input is ignored and the dialog stays open. The placeholder comparison is
    // exact, so a label showing it in other words would count as feedback.
    if (!feedback || feedback->text().empty() || feedback->text() == kPlaceholder)
        return;
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const std::string email = emailInput ? emailInput->text() : std::string();
    // RawStrToServerStr takes "#" and ";" out of the player's words, so the record the server
    // splits keeps its fields.
    const std::string text = system->RawStrToServerStr(feedback->text(), email);
    HttpClient* server = HttpClient::instance();
    // Without a client the dialog closes and the text is not sent, whereas a missing KSystem above
    // leaves it open.
    if (!server) {
        Hide();
        return;
    }
    // The callback captures nothing of this dialog, which is already hidden and may be gone when
    // the reply comes. A code other than 1 ends without a message to the player.
    server->RequestSentEmail(text, [](int32_t code, const nlohmann::json*) {
        if (code != 1)
            return;
        PopupController* popups = PopupController::Instance();
        if (!popups)
            return;
        // The message box is looked up when the queued popup runs, not when the reply arrives.
        popups->Push(
            [](const PopupController::Parameters&) {
                if (KMessageBox* box = KMessageBox::instance())
                    box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kTextNotice), KUtil::GetString(kTextUploaded),
                              [box] { box->Hide(); });
            },
            PopupController::POPUP_NAME::UPLOADSUCCESS, PopupController::POPUP_TYPE::MESSAGEBOX,
            PopupController::DISPLAY_TYPE::WORLDMAP);
    });
    Hide();
}

void GuiFeedBack::Hide()
{
    if (engine::GameObject* dialog = _BaseDialog.Get())
        dialog->SetActive(false);
    // Pop runs on every call, even when no dialog object is set, so each Hide should match one
    // popup entry.
    if (PopupController* popups = PopupController::Instance())
        popups->Pop();
}

SP_REGISTER_COMPONENT(GuiFeedBack, "GuiFeedBack", engine::Field("_BaseDialog", &GuiFeedBack::_BaseDialog),
                      engine::Field("title", &GuiFeedBack::title), engine::Field("sEmail", &GuiFeedBack::sEmail),
                      engine::Field("sFeedback", &GuiFeedBack::sFeedback), engine::Field("sYes", &GuiFeedBack::sYes),
                      engine::Field("sNo", &GuiFeedBack::sNo), engine::Field("emailInput", &GuiFeedBack::emailInput),
                      engine::Field("fbInput", &GuiFeedBack::fbInput));
