#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The queue of dialogs that open on their own (rewards, ratings, offers, sync questions ...).
// One popup is open at a time, the head of the queue, in priority order, and only while the
// player is not busy; closing it (Pop) lets the next one open 0.5 s later. World-map popups wait
// for the idle map; "anywhere" popups also open during a battle. Offer popups that meet in the
// queue are merged, keeping the cheapest.
class PopupController : public engine::Component
{
public:
    // Lower value = higher priority.
    enum class POPUP_NAME : int32_t
    {
        ASKTOSYNCDATA = 0,
        ASKTOLOGINGAME = 1,
        ASKTOUPLOADDATA = 2,
        UPLOADSUCCESS = 3,
        UPLOADFAIL = 4,
        LOGINFAIL = 5,
        GAMERATING = 6,
        GAMEFEEDBACK = 7,
        INVITEREWARD = 8,
        RECALLREWARD = 9,
        DAILYREWARD = 10,
        DAILYPACK = 11,
        EVENTBANNER = 12,
        EVENTLOGINREWARD = 13,
        WATCHVIDEOADS = 14,
        UPGRADEGUN = 15,
        STARTERPACK = 16,
        SPECIALOFFER = 17,
        EVENTPACK = 18,
        PROMOTIONPACK = 19,
        FREEBOOSTFROMENDLESS = 20,
        FREENORELOADDAILY = 21,
        NEWFEATURE = 22,
        SALEOFFBOOST = 23,
        SALEOFFGUN = 24,
        FEEDBACKSNIPER = 25,
        REMINDFB = 26,
        RESTART_WHEN_COMPLETE_CDN = 27,
        DOWNLOAD_CDN_FAILED = 28,
        UNKNOWN = 29,
    };
    // How the popup is closed: its own screen calls Pop, or the message box's Hide pops it.
    enum class POPUP_TYPE : int32_t
    {
        CONTROLLER = 0,
        MESSAGEBOX = 1,
    };
    enum class DISPLAY_TYPE : int32_t
    {
        WORLDMAP = 0,
        ANYWHERE = 1,
    };
    // The queue's names of the kinds and the places: a world-map popup waits until the map is idle,
    // one shown anywhere opens at once.
    static constexpr POPUP_TYPE POPUP_TYPE_CONTROLLER = POPUP_TYPE::CONTROLLER;
    static constexpr POPUP_TYPE POPUP_TYPE_MESSAGEBOX = POPUP_TYPE::MESSAGEBOX;
    static constexpr DISPLAY_TYPE DISPLAY_TYPE_WORLDMAP = DISPLAY_TYPE::WORLDMAP;
    static constexpr DISPLAY_TYPE DISPLAY_TYPE_ANYWHERE = DISPLAY_TYPE::ANYWHERE;

    using Parameters = std::vector<std::any>;
    using CallPopup = std::function<void(const Parameters&)>;

    struct PopupObject
    {
        CallPopup callPopup;
        POPUP_NAME PopupName = POPUP_NAME::UNKNOWN;
        POPUP_TYPE PopupType = POPUP_TYPE::CONTROLLER;
        DISPLAY_TYPE DisplayType = DISPLAY_TYPE::WORLDMAP;
        // For offer popups: [3] the offer family, [4] the pack group type, [5] the pack index
        // (ints).
        Parameters parameters;
        // Seconds the popup waits at the head of the queue, counted only on frames where it
        // could open.
        float Delay = 0.0f;
    };
    using PopupPtr = std::shared_ptr<PopupObject>;

    PopupController() = default;
    PopupController(const PopupController&) = delete;
    ~PopupController() override;

    // Set on the component's first frame.
    static PopupController* Instance();

    void Push(CallPopup callPopup, POPUP_NAME popupName, POPUP_TYPE popupType, DISPLAY_TYPE displayType,
              Parameters parameters = {}, float delay = 0.0f);
    // Closes the open popup 0.5 s later.
    void Pop();
    bool HavePopup(POPUP_NAME name) const;
    void OpenPopup();
    void RemovePopup();
    // The queue order: by name, lower first; a missing popup sorts first.
    static bool PopupComparer(const PopupPtr& a, const PopupPtr& b);
    static bool IsOfferPopup(POPUP_NAME name);
    // The price of an offer popup, or nothing when its parameters do not name a pack.
    static std::optional<float> OfferPrice(const PopupObject& popup);

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnDestroyed() override;

    // Index 0 is the next or the open popup.
    std::vector<PopupPtr> PopupList;
    PopupPtr CurPopup;

private:
    bool MayOpen(const PopupObject& head) const;
    void MergeOffers();
};
