/*
 * Runs the support panel and builds its two ways out: a mailto link handed to the platform and a
 * help-centre address opened in the web view. Gather collects the player and device details for
 * both; MailLink keeps its formatted body in the static mailbody, while HelpCentreLink gathers
 * them anew on each press. Show may claim the map's sub-screen state, which holdsSubScreen_
 * records, and OnDisabled uses that flag to decide whether there is anything to give back.
 */
#include "game/ui/CustomerSupport.h"

#include "engine/device/DeviceSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIGrid.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/ui/GuiManager.h"
#include "game/ui/GuiWebview.h"
#include "game/ui/KMessageBox.h"
#include "platform/browser/UrlOpener.h"

namespace {
// Text ids of the two strings in the box that appears when the help centre is pressed without a
// network.
constexpr int kTextNotice = 5178;
constexpr int kTextNoNetwork = 5230;
} // namespace

CustomerSupport::CustomerSupport()
{
    RegisterMessage<CustomerSupport>("Show", &CustomerSupport::Show);
    RegisterMessage<CustomerSupport>("Hide", &CustomerSupport::Hide);
    RegisterMessage<CustomerSupport>("ExitClick", &CustomerSupport::ExitClick);
    RegisterMessage<CustomerSupport>("ContactUsOnclick", &CustomerSupport::ContactUsOnclick);
    RegisterMessage<CustomerSupport>("HelpCentreOnclick", &CustomerSupport::HelpCentreOnclick);
}

bool CustomerSupport::IsPayingPlayer()
{
    KSystem* system = KSystem::instance();
    // A missing KSystem or adsManager counts as not paying, which hides the contact button in Show
    // and selects the help-centre subject in HelpCentreLink.
    return system && system->adsManager && !system->IsFreeUser();
}

void CustomerSupport::Show()
{
    if (engine::GameObject* b = btnContactUs.Get())
        b->SetActive(IsPayingPlayer());
    if (engine::GameObject* b = btnHelpCentre.Get())
        b->SetActive(true);
    // Comes after both buttons are switched, so the layout works from their final visibility.
    if (engine::UIGrid* grid = uiGridProblem.Get())
        grid->Reposition();
    // The state is claimed only from MAP_STATE_NONE, so a sub-screen held by another screen is
    // left alone, and a second Show while holding does not claim again.
    if (KSystem* system = KSystem::instance();
        system && !holdsSubScreen_ && system->subMapState() == SubMapState::MAP_STATE_NONE) {
        system->subMapState(SubMapState::MAP_STATE_OPTION);
        holdsSubScreen_ = true;
    }
    gameObject()->SetActive(true);
}

void CustomerSupport::Hide()
{
    gameObject()->SetActive(false);
}

void CustomerSupport::OnDisabled()
{
    if (!holdsSubScreen_)
        return;
    holdsSubScreen_ = false;
    // The state is reset only if it is still MAP_STATE_OPTION; a screen that has changed it since
    // Show keeps its own value. IsInstanceValid comes first because the panel can also be disabled
    // during shutdown.
    if (KSystem::IsInstanceValid() && KSystem::instance()->subMapState() == SubMapState::MAP_STATE_OPTION)
        KSystem::instance()->subMapState(SubMapState::MAP_STATE_NONE);
}

std::string CustomerSupport::MyEscapeURL(const std::string& text)
{
    return KUtil::MyEscapeURL(text);
}

CustomerSupport::Info CustomerSupport::Gather()
{
    Info info;
    const engine::DeviceSettings& device = engine::Device::Current();
    info.device = device.deviceModel;
    info.os = device.operatingSystem;
    info.lang = device.systemLanguage;
    // Without a KSystem the id, game language, country and version stay empty, and the device
    // details are still returned.
    if (KSystem* system = KSystem::instance()) {
        info.id = system->GetUserId();
        info.gameLang = std::string(KSystem::LangMemberName(system->userData.langUse));
        info.country = system->countryAutoDetect;
        info.version = system->buildVersionStr;
    }
    return info;
}

std::string CustomerSupport::CreateMailBody()
{
    const Info info = Gather();
    // The line breaks at the front leave space above the dashed rule for the player's own text.
    std::string body = crlf + crlf + crlf;
    body += "---------------------------------" + crlf;
    body += "Id :" + info.id + crlf;
    body += "Device: " + info.device + crlf;
    body += "OS Version: " + info.os + crlf;
    body += "Lang :" + info.lang + crlf;
    body += "Game Lang :" + info.gameLang + crlf;
    body += "Country :" + info.country + crlf;
    body += "Version: " + info.version + crlf;
    body += "----------DO NOT DELETE----------" + crlf;
    return body;
}

std::string CustomerSupport::MailLink(const std::string& subject)
{
    if (mailbody.empty())
        mailbody = CreateMailBody();
    // Subject and body are escaped so that their spaces, line breaks and any "&" stay inside their
    // own values; the address fills {0}, before the query begins, and goes in as it is.
    return KUtil::FormatComposite(mailurl, {supportemail, MyEscapeURL(subject), MyEscapeURL(mailbody)});
}

void CustomerSupport::SendMailToCS(const std::string& subject)
{
    platform::UrlOpener::OpenURL(MailLink(subject));
}

void CustomerSupport::ContactUsOnclick()
{
    SendMailToCS(subject_contact_us);
}

std::string CustomerSupport::HelpCentreLink()
{
    // Every value is percent-encoded: the country comes from a public look-up and the device
    // strings from the phone, and an "&" or "=" in any of them would split the query.
    const Info info = Gather();
    const std::string& subject = IsPayingPlayer() ? subject_contact_us : subject_help_centre;
    std::string link = url_help_centre;
    // This "?" starts the query, so url_help_centre must not carry a query of its own.
    link += "?to=" + MyEscapeURL(supportemail);
    link += "&subject=" + MyEscapeURL(subject);
    link += "&id=" + MyEscapeURL("Id : " + info.id);
    link += "&device=" + MyEscapeURL("Device: " + info.device);
    link += "&osVersion=" + MyEscapeURL("OS Version: " + info.os);
    link += "&lang=" + MyEscapeURL("Lang :" + info.lang);
    link += "&gameLang=" + MyEscapeURL("Game Lang :" + info.gameLang);
    link += "&country=" + MyEscapeURL("Country :" + info.country);
    link += "&version=" + MyEscapeURL("Version: " + info.version);
    return link;
}

void CustomerSupport::HelpCentreOnclick()
{
    KSystem* system = KSystem::instance();
    // A missing KSystem is handled like a missing network: the box is shown and the web view is
    // not opened.
    if (!system || !system->isNetworkAvailable()) {
        KMessageBox* box = KMessageBox::instance();
        if (box)
            box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kTextNotice), KUtil::GetString(kTextNoNetwork),
                      [box] { box->Hide(); });
        return;
    }
    GuiManager* gui = GuiManager::Existing();
    GuiWebview* web = gui ? gui->lazyScreen<GuiWebview>(LazyScreen::guiWebview) : nullptr;
    if (web)
        web->Show(HelpCentreLink(), 5, 70, 5, 5);
}

SP_REGISTER_COMPONENT(CustomerSupport, "CustomerSupport", engine::Field("btnContactUs", &CustomerSupport::btnContactUs),
                      engine::Field("btnHelpCentre", &CustomerSupport::btnHelpCentre),
                      engine::Field("uiGridProblem", &CustomerSupport::uiGridProblem));
