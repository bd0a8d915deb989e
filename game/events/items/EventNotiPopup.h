#pragma once

// The server's notice popup on the world map: a banner from the popup bundle, texts and one
// action button, shown at most a few times a day.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/GuiController.h"

namespace engine {
class GameObject;
class TweenScale;
class UILabel;
class UISprite;
class UIToggle;
} // namespace engine

// Which server-given links the popup may open in the browser: absolute https links to one of the
// game's own hosts (an entry matches its host and the hosts under it). The hosts are a setting,
// content/Config/Event/PopupLinks.json ("allowedHosts"), read on first use.
struct PopupLinkPolicy
{
    static std::vector<std::string>& allowedHosts();
    // Nothing is opened for a link that is refused; the refusal is logged.
    static bool IsAllowed(std::string_view link);
};

class EventNotiPopup : public engine::Component
{
public:
    EventNotiPopup();
    EventNotiPopup(const EventNotiPopup&) = default;

    static inline int32_t BANNER_X = 0;
    static inline int32_t BANNER_Y = 27;
    static inline int32_t BANNER_WIDTH = 900;
    static inline int32_t BANNER_HEIGHT = 500;
    static inline int32_t MAX_SHOW_PER_DAY = 3;
    static inline std::string logCurrentDaySuffix = "specialpopupCrtDay";
    static inline std::string logLimittedTimeCounterSuffix = "specialpopupLimitTime";

    void Show();
    void PopupClickAction();
    void Hide();
    static bool IsLinkBanner(std::string_view link);
    // Counts a showing when fewer than `max` were shown, or when a whole day passed since the
    // last one (the count starts again at 1); false, with nothing stored, otherwise.
    static bool canOpenPerDay(int32_t max);
    void FrameUpdate() override;

    engine::Ref<engine::GameObject> goContent;
    engine::Ref<engine::UISprite> Banner;
    engine::Ref<engine::UIToggle> skip;
    engine::Ref<engine::UILabel> eventTitle, eventDesc, actionBtnText;
    bool isHide = true;
    engine::Ref<engine::TweenScale> tweenScale;

private:
    void SetBanner();
    void CheckRemainingTime();
    void Close();
};

class EventNotyPopupController : public GuiController
{
public:
    EventNotyPopupController() { PrefabName = "GuiManager/_UICamera/EventNotiPopup"; }

    // The controller beside the screen manager, made on first use.
    static EventNotyPopupController* Get();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { (void)params; }

    engine::Ref<EventNotiPopup> eventpopup;
};
