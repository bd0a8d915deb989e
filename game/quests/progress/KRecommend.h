#pragma once

// The world map's recommendation box: one unfinished daily task or one rank quest, opening the
// matching tab of the quest screen when tapped. A scene singleton; its widgets come from its
// object.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "game/core/SingletonMono.h"
#include "game/profile/DailyQuestData.h"
#include "game/profile/EventQuestData.h"
#include "game/profile/QuestData.h"

// The tabs of the quest screen.
enum class QuestSubTab : int32_t
{
    Main = 0,
    Daily = 1,
    Event = 2,
};

class KRecommend : public SingletonMono<KRecommend>
{
public:
    enum class RecommendTask : int32_t
    {
        Daily_Quest = 0,
        Main_Quest = 1,
        Event_Quest = 2,
        None = 3,
    };

    KRecommend();
    KRecommend(const KRecommend&) = default;

    void ShowDailyRecommend(const std::vector<DailyQuestData>& dailyQuest);
    void ShowMainReCommend(const std::map<int32_t, QuestData>& mainQuest);
    void ShowEventRecommend(const std::vector<EventQuestData>& eventQuest);
    void HideRecommend();
    // The box's tap.
    void RecomentBoxClick();
    // The fillers.
    void RefreshDailyQuest(const std::vector<DailyQuestData>& dailyQuest);
    void RefreshMainQuest(const std::map<int32_t, QuestData>& mainQuest);
    void RefreshEventQuest() {}
    void Refresh() {}

    // The map's rule: the daily tasks while fewer are finished than open the big reward, else
    // the rank quests.
    static void ShowForMap();

    engine::Ref<engine::GameObject> group;
    engine::Ref<engine::UILabel> lbTitle, lbDes;
    RecommendTask currentrecommend = RecommendTask::None;
    bool isShown = false;
    // What the box shows.
    std::string title, description;

private:
    void Show();
};
