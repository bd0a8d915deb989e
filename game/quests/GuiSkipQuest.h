#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigAchievement.h"
#include "game/data/ConfigQuest.h"
#include "game/ui/GuiController.h"

namespace engine {
class UILabel;
class GameObject;
} // namespace engine

// The skip dialog's view: in quest mode it offers to complete an unfinished rank quest for its
// gold price; in achievement mode it offers to share a claimed achievement on the social feed.
class GuiSkipQuestEvent : public engine::Component
{
public:
    GuiSkipQuestEvent();
    GuiSkipQuestEvent(const GuiSkipQuestEvent&) = default;

    void Init() {}
    void Show(int32_t Id, bool achievement);
    void OnBtnYes();
    void OnBtnNo();
    void LevelChange();

    void OnFirstFrame() override;
    void OnDestroyed() override;

    engine::Ref<engine::UILabel> questDesc, cost, achiDesc, achicost;
    engine::Ref<engine::GameObject> goQuest, goAchi;
    // The quest last shown in quest mode; cleared at every show, so the buttons never act on a
    // quest an earlier opening showed.
    std::optional<QuestRecord> questRecord;
    bool isAchievement = false;
    std::optional<AchievementRecord> achieRecord;
    std::string descAchi;

private:
    void Close();
    engine::Subscription levelSub_;
};

// The skip dialog's controller (GuiManager.guiSkipQuest). Show takes [id] for quest mode or
// [id, true] for achievement mode; Hide takes [id] and tells OnClosed.
class GuiSkipQuestController : public GuiController
{
public:
    GuiSkipQuestController() { PrefabName = "GuiManager/_UICamera/GuiSkipQuest"; }

    // The controller of the screen manager, made beside it on first use.
    static GuiSkipQuestController* Get();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    engine::Ref<GuiSkipQuestEvent> guiEvent;
    // The id the dialog closed with (0 when it showed no quest, -1 after a rank change).
    engine::Event<int32_t> OnClosed;
};
