/*
 * Shows the server's picture popup and carries out its tap action. EventNotyPopupController builds
 * the screen and forwards Show to EventNotiPopup, which checks for a picture and the show limit,
 * fills in banner and texts and scales the content up. FrameUpdate closes it when the offer's time
 * runs out. Hide shrinks the content and, after the tween, stores the skip choice and calls Close,
 * which also pops the popup queue. Picture, rules and link come from ServerConfigManager, and a
 * web link opens only if PopupLinkPolicy accepts it.
 */
#include "game/events/items/EventNotiPopup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Atlas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/map/ControlMap2D.h"
#include "game/server/ServerConfigManager.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ManualScale.h"
#include "game/ui/PopupController.h"
#include "platform/browser/UrlOpener.h"

SP_REGISTER_COMPONENT(EventNotiPopup, "EventNotiPopup", engine::Field("goContent", &EventNotiPopup::goContent),
                      engine::Field("Banner", &EventNotiPopup::Banner), engine::Field("skip", &EventNotiPopup::skip),
                      engine::Field("eventTitle", &EventNotiPopup::eventTitle),
                      engine::Field("eventDesc", &EventNotiPopup::eventDesc),
                      engine::Field("actionBtnText", &EventNotiPopup::actionBtnText),
                      engine::Field("tweenScale", &EventNotiPopup::tweenScale));
SP_REGISTER_COMPONENT(EventNotyPopupController, "EventNotyPopupController");

namespace {

// 24 * 60 * 60 seconds times 10,000,000 ticks of 100 ns.
constexpr int64_t kTicksPerDay = 864000000000LL;

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 0x7F.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

void Place(engine::UILabel* label, const std::optional<SpecialPopupRules::XYWH>& info, const engine::Color& colour)
{
    if (!label)
        return;
    // Without a rectangle the label keeps the position and size it has; the colour is set either
    // way.
    if (info) {
        label->transform()->localPosition(
            engine::Vector3(static_cast<float>(info->x), static_cast<float>(info->y), 0.0f));
        label->width(info->width);
        label->height(info->height);
    }
    label->color(colour);
}

// Control bytes of outside text shown as \xNN in the log.
std::string Printable(std::string_view text)
{
    std::string out;
    for (const unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            // The high four bits give the first digit and the low four the second: byte 0x1F
            // becomes \x1F. A line break in the text therefore cannot split the log line.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void PopQueue()
{
    if (PopupController* popups = PopupController::Instance())
        popups->Pop();
}

} // namespace

// ---------------------------------------------------------------- links

std::vector<std::string>& PopupLinkPolicy::allowedHosts()
{
    // The list is read once, on the first call, and kept for the rest of the run. Entries are
    // stored in lower case because IsAllowed compares them with a lower-cased host.
    static std::vector<std::string> hosts = [] {
        std::vector<std::string> read;
        if (std::optional<std::string> text = engine::Resources::LoadText("Config/Event/PopupLinks")) {
            // Parsing runs without exceptions: malformed text gives a discarded value, which is
            // not an object, so the list stays empty.
            const nlohmann::json config = nlohmann::json::parse(*text, nullptr, false);
            if (config.is_object() && config.contains("allowedHosts") && config["allowedHosts"].is_array())
                for (const nlohmann::json& host : config["allowedHosts"])
                    if (host.is_string() && !host.get<std::string>().empty())
                        read.push_back(Lower(host.get<std::string>()));
        }
        if (read.empty())
            engine::Log::Warning("popup links: no allowed hosts set; every link is refused");
        return read;
    }();
    return hosts;
}

// Takes the link apart from left to right and refuses at the first part that does not fit. The
// pieces are views into the link, so it must outlive the call.
bool PopupLinkPolicy::IsAllowed(std::string_view link)
{
    const auto refuse = [link](const char* why) {
        engine::Log::Warning("popup link refused ({}): {}", why, Printable(engine::AddressForLog(std::string(link.substr(0, 200)))));
        return false;
    };
    // This runs over the whole link before it is split, because some URL readers drop such
    // characters or treat a back-slash as a slash and would then see another host than the one
    // checked here.
    if (std::any_of(link.begin(), link.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f || c == '\\'; }))
        return refuse("blank, control character or back-slash");
    constexpr std::string_view scheme = "https://";
    if (link.size() <= scheme.size() || Lower(link.substr(0, scheme.size())) != scheme)
        return refuse("not an absolute https link");
    std::string_view authority = link.substr(scheme.size());
    // The authority ends at the first slash, question mark or hash; with none of them it is all
    // the rest.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Text before an @ is user information, and the real host follows it. Refusing it here keeps
    // the split at the colon below from taking a user name for the host.
    if (authority.find('@') != std::string_view::npos)
        return refuse("user information in the address");
    std::string_view host = authority;
    if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        const std::string_view port = authority.substr(colon + 1);
        int value = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The whole port must be a number from 1 to 65535. "443" passes; an empty port, "80x" with
        // its unread rest, and 70000 are refused.
        if (port.empty() || error != std::errc() || end != port.data() + port.size() || value <= 0 || value > 65535)
            return refuse("bad port");
    }
    const std::string name = Lower(host);
    if (name.empty())
        return refuse("no host");
    for (const std::string& allowed : allowedHosts()) {
        if (name == allowed)
            return true;
        if (name.size() > allowed.size() + 1 && name.ends_with(allowed) && name[name.size() - allowed.size() - 1] == '.')
            return true;
    }
    return refuse("host not among the game's hosts");
}

// ---------------------------------------------------------------- popup

EventNotiPopup::EventNotiPopup()
{
    RegisterMessage<EventNotiPopup>("PopupClickAction", &EventNotiPopup::PopupClickAction);
    RegisterMessage<EventNotiPopup>("Hide", &EventNotiPopup::Hide);
}

bool EventNotiPopup::IsLinkBanner(std::string_view link)
{
    // Any scheme counts as a link here, so a plain http address goes on to IsAllowed and is
    // refused there instead of being read as a shop action.
    return !link.empty() && link.find("://") != std::string_view::npos;
}

// Checks the limit and, when the show is allowed, counts it at once, so call it only when the
// popup is about to open. A refusal writes nothing and so does not lengthen the wait.
bool EventNotiPopup::canOpenPerDay(int32_t max)
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const int64_t now = engine::Clock::Now().Ticks();
    // A missing or unreadable time counts as now, which makes the elapsed time 0: once the counter
    // is full, that refuses the show.
    int64_t last = now;
    if (store.HasKey(logCurrentDaySuffix)) {
        const std::string text = store.GetString(logCurrentDaySuffix);
        int64_t read = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
        if (error == std::errc() && end == text.data() + text.size())
            last = read;
    }
    int32_t count = store.GetInt(logLimittedTimeCounterSuffix, 0);
    // With max 2, two shows raise the counter to 1 and 2 whatever the time between them. The next
    // one needs a full 24 hours since the second and starts the counter again at 1.
    if (count < max)
        count += 1;
    else if (now - last >= kTicksPerDay)
        count = 1;
    else
        return false;
    store.SetInt(logLimittedTimeCounterSuffix, count);
    store.SetString(logCurrentDaySuffix, std::to_string(now));
    return true;
}

void EventNotiPopup::Close()
{
    if (engine::GameObject* content = goContent.Get())
        content->SetActive(false);
    // Existing is used and each pointer checked, so the queue below is popped even when there is
    // no GUI manager or controller to hide.
    if (GuiManager* gui = GuiManager::Existing())
        if (EventNotyPopupController* controller = gui->eventPopupController.Get())
            gui->Hide(controller);
    PopQueue();
}

void EventNotiPopup::Show()
{
    if (!ServerConfigManager::popupImageAtlas) {
        engine::Log::Info("server popup: no popup picture; nothing shown");
        // Both early exits go through Close, so the controller is hidden and the popup queue
        // popped just as after a normal hide.
        Close();
        return;
    }
    const std::optional<SpecialPopupRules>& rules = ServerConfigManager::popupImageRules;
    // Missing rules or a negative limit fall back to MAX_SHOW_PER_DAY; a limit of 0 is taken as
    // given.
    const int32_t max = rules && rules->maxTimeDisplayPerDay >= 0 ? rules->maxTimeDisplayPerDay : MAX_SHOW_PER_DAY;
    if (!canOpenPerDay(max)) {
        engine::Log::Info("server popup: shown {} times today already", max);
        Close();
        return;
    }
    // Cleared before the time check further down, which does nothing while isHide is set, as does
    // a tap.
    isHide = false;
    SetBanner();
    transform()->localPosition(engine::Vector3::zero());
    if (rules) {
        if (engine::UILabel* label = actionBtnText.Get())
            label->text(KUtil::GetString(rules->buttonStringID));
        if (engine::UILabel* label = eventTitle.Get())
            label->text(KUtil::GetString(rules->titleStringID));
        if (engine::UILabel* label = eventDesc.Get())
            label->text(KUtil::GetString(rules->desStringID));
        Place(eventTitle.Get(), rules->titleStringInfo, rules->titleStringColor);
        Place(eventDesc.Get(), rules->desStringInfo, rules->desStringColor);
    }
    engine::GameObject* content = goContent.Get();
    if (!content)
        content = gameObject();
    content->SetActive(true);
    engine::TweenScale* tween = tweenScale.Get();
    if (!tween)
        tween = content->GetComponent<engine::TweenScale>();
    if (!tween)
        tween = content->AddComponent<engine::TweenScale>();
    // The tween found or added is kept, because Hide plays the shrinking through tweenScale.
    tweenScale = engine::Ref<engine::TweenScale>(tween);
    tween->from = engine::Vector3::zero();
    tween->to = engine::Vector3::one();
    tween->duration = 0.25f;
    tween->ResetToBeginning();
    tween->PlayForward();
    // Comes after the opening tween is set up: if the offer is already over, Hide turns that same
    // tween round and the popup closes again.
    CheckRemainingTime();
    if (GuiManager* gui = GuiManager::Existing(); gui && gui->manualScale.Get())
        transform()->localScale(engine::Vector3(0.85f, 0.85f, 0.85f));
}

void EventNotiPopup::SetBanner()
{
    engine::UISprite* banner = Banner.Get();
    if (!banner)
        return;
    // The picture is the bundle's own texture: an atlas read without it would draw flat.
    if (const auto& bundle = ServerConfigManager::popupImageAtlas)
        if (std::shared_ptr<const engine::Atlas> atlas = BundleUtil::AtlasFromBundle(*bundle, "dynamicPopup"))
            banner->atlas(std::move(atlas));
    banner->spriteName("contentImg");
    const std::optional<SpecialPopupRules>& rules = ServerConfigManager::popupImageRules;
    SpecialPopupRules::XYWH place{BANNER_X, BANNER_Y, BANNER_WIDTH, BANNER_HEIGHT};
    // The rules' rectangle replaces all four default values together.
    if (rules && rules->bannerInfo)
        place = *rules->bannerInfo;
    banner->transform()->localPosition(engine::Vector3(static_cast<float>(place.x), static_cast<float>(place.y), 0.0f));
    banner->width(place.width);
    banner->height(place.height);
}

void EventNotiPopup::CheckRemainingTime()
{
    // Zero ticks left still counts as open. The isHide test keeps FrameUpdate from starting the
    // hide again on each frame while the content shrinks.
    if (!isHide && ServerConfigManager::GetRemainTicksOfCurrentSpecialPopup() < 0) {
        isHide = true;
        Hide();
    }
}

void EventNotiPopup::FrameUpdate()
{
    CheckRemainingTime();
}

void EventNotiPopup::Hide()
{
    isHide = true;
    engine::GameObject* content = goContent.Get();
    if (!content)
        content = gameObject();
    if (engine::TweenScale* tween = tweenScale.Get()) {
        tween->from = engine::Vector3::one();
        tween->to = engine::Vector3::zero();
        tween->duration = 0.25f;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    engine::Ref<EventNotiPopup> self(this);
    // The delay equals the tween's duration, so the content is switched off just as it reaches
    // zero size. Change both together.
    Invoke("HideDone", 0.25f, [self] {
        // The popup may be gone by the time the delay ends, so the callback holds a Ref and checks
        // it instead of using this.
        EventNotiPopup* popup = self.Get();
        if (!popup)
            return;
        if (GuiManager* gui = GuiManager::Existing())
            if (ControlMap2D* map = gui->bigMap.Get())
                map->isOpenningEventPopup = false;
        if (KSystem* system = KSystem::instance()) {
            // A missing toggle counts as not ticked. The choice is written both ways, so leaving
            // the toggle off clears an earlier 1 in the profile and in the key store.
            const bool skipToday = popup->skip.Get() && popup->skip.Get()->value();
            system->userData.skipEventPopupToday = skipToday;
            engine::KeyValueStore::Current().SetInt("skipEventPopupToday", skipToday ? 1 : 0);
        }
        // Close comes last: the map's flag and the skip choice are already updated when the queue
        // is popped.
        popup->Close();
    });
}

void EventNotiPopup::PopupClickAction()
{
    // Hide sets isHide at once, so a second tap during the 0.25 s of shrinking does not run the
    // action again.
    if (isHide)
        return;
    Hide();
    const std::string& link = ServerConfigManager::popupActionLink;
    // Three outcomes: a text with "://" is opened if its host is allowed, one containing GOTOSHOP
    // opens the map's sale, and anything else, an empty text included, just closes the popup.
    if (IsLinkBanner(link)) {
        if (PopupLinkPolicy::IsAllowed(link))
            platform::UrlOpener::OpenURL(link);
    } else if (link.find("GOTOSHOP") != std::string::npos) {
        if (GuiManager* gui = GuiManager::Existing())
            if (ControlMap2D* map = gui->bigMap.Get())
                map->OpenSale();
    }
}

// ---------------------------------------------------------------- controller

EventNotyPopupController* EventNotyPopupController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    if (EventNotyPopupController* controller = gui->eventPopupController.Get())
        return controller;
    // A controller already in the world is taken over before a new one is made. Either way it is
    // kept in GuiManager, so the next call returns it without searching.
    EventNotyPopupController* controller = engine::FindObjectOfType<EventNotyPopupController>(true);
    if (!controller) {
        engine::GameObject* go = engine::GameObject::Create("EventNotyPopupController");
        engine::DontDestroyOnLoad(go);
        controller = go->AddComponent<EventNotyPopupController>();
        // Set only on a controller made here; one that was found keeps its own setting.
        controller->autoDeactiveOnLoadMap = false;
    }
    gui->eventPopupController = engine::Ref<EventNotyPopupController>(controller);
    return controller;
}

engine::GameObject* EventNotyPopupController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    // Show forwards to this reference and does nothing while it is empty, so Init has to succeed
    // first. If no screen could be built, Init returns null before reaching this point.
    eventpopup = engine::Ref<EventNotiPopup>(go->GetComponentInChildren<EventNotiPopup>(true));
    return GuiController::Init();
}

void EventNotyPopupController::Show(const GuiParams& params)
{
    (void)params;
    if (EventNotiPopup* popup = eventpopup.Get())
        popup->Show();
}
