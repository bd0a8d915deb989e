#pragma once

// The completion toast: a queue keyed by title, one toast at a time for 3 seconds, on the map and
// in battle. Tapping a daily-task toast on the map opens the daily tab of the quest screen. A
// scene singleton (found in the scene or made on first use); its widgets come from its object.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/core/SingletonMono.h"
#include <tsl/ordered_map.h>

enum class NotifycationType : int32_t
{
    Quest = 0,
    DailyQuest = 1,
    Achievement = 2,
    EventQuest = 3,
};

class KNofitication : public SingletonMono<KNofitication>
{
public:
    struct NotificationInfo
    {
        NotifycationType Type = NotifycationType::Quest;
        std::string Des;
    };

    KNofitication();
    KNofitication(const KNofitication&) = default;

    // Queue a toast of that kind under "E7701E|" + title (a newer one of the same title replaces
    // the one waiting).
    void ShowQuest(const std::string& title, const std::string& message);
    void ShowDailyQuest(const std::string& title, const std::string& message);
    void ShowAchi(const std::string& title, const std::string& message);
    void ShowEventQuest(const std::string& title, const std::string& message);

    void FrameUpdate() override;
    void ShowAuto(const std::string& title, const std::string& message);
    void MoveIn();
    void MoveOut();
    void SetSortingOrther(int32_t value);
    void SetFont();
    // The board's tap.
    void NotificationClick();
    void Init() {}

    // Drawing order of the toast's renderers.
    int32_t sortingOrther = 1;
    engine::Ref<engine::GameObject> group;
    engine::Vector3 positionIn{0.0f, 0.0f, 0.0f};
    engine::Vector3 positionOut{0.0f, 2000.0f, 0.0f};
    engine::Ref<engine::UISprite> backgroundTitle, backgroundText;
    // Every language but Korean, and Korean.
    engine::Ref<engine::UILabel> txtTitle, txtCaption, lblTitle, lblCaption;
    engine::Ref<engine::UIPanel> thisPanel;
    float timeToHide = 0.0f;
    engine::Ref<engine::GameObject> boardCollider;
    NotifycationType CurType = NotifycationType::Quest;
    tsl::ordered_map<std::string, NotificationInfo> dicMessage;
    bool isShow = false;
    // What the board shows (whichever label pair the language uses).
    std::string shownTitle, shownMessage;

private:
    void Queue(NotifycationType type, const std::string& title, const std::string& message);
};
