/*
 * Fills the map's recommendation box with one randomly picked task and routes its tap. ShowForMap
 * chooses between daily and rank quests, the matching Show method records the kind in
 * currentrecommend, and the filler builds title and description before Show copies them to the
 * labels. RecomentBoxClick later reads the recorded kind to choose the tab, so the kind has to be
 * set along with the texts.
 */
#include "game/quests/progress/KRecommend.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigQuest.h"
#include "game/map/MapScreens.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/QuestManager.h"

#include <fmt/format.h>

SP_REGISTER_COMPONENT(KRecommend, "KRecommend", engine::Field("group", &KRecommend::group),
                      engine::Field("lbTitle", &KRecommend::lbTitle), engine::Field("lbDes", &KRecommend::lbDes));

namespace {

// For example, 3 of 10 gives "(3/10)". It is appended directly to the description, with no space
// between.
std::string Progress(int32_t current, int32_t objective)
{
    return fmt::format("({}/{})", current, objective);
}

void OpenQuestTab(QuestSubTab tab)
{
    MapScreens::Open("Quest", static_cast<int32_t>(tab));
}

void TrackClick(bool mainQuest)
{
    TrackingManager::LogFBUIQuestClick("Recommend", mainQuest);
}

} // namespace

KRecommend::KRecommend()
{
    RegisterMessage<KRecommend>("RecomentBoxClick", &KRecommend::RecomentBoxClick);
}

// Each widget is optional: a missing one is skipped, and isShown is set all the same.
void KRecommend::Show()
{
    if (engine::UILabel* label = lbTitle.Get())
        label->text(title);
    if (engine::UILabel* label = lbDes.Get())
        label->text(description);
    if (engine::GameObject* box = group.Get())
        box->SetActive(true);
    isShown = true;
}

void KRecommend::ShowDailyRecommend(const std::vector<DailyQuestData>& dailyQuest)
{
    currentrecommend = RecommendTask::Daily_Quest;
    RefreshDailyQuest(dailyQuest);
}

void KRecommend::RefreshDailyQuest(const std::vector<DailyQuestData>& dailyQuest)
{
    // An empty list leaves the box's texts as they were.
    if (dailyQuest.empty())
        return;
    KSystem* system = KSystem::instance();
    // The result is used as an index, so it has to stay below the size. Without a KSystem the
    // first task is taken.
    const int32_t n = system ? system->random.Range(0, static_cast<int32_t>(dailyQuest.size())) : 0;
    const DailyQuestData& task = dailyQuest[static_cast<size_t>(n)];
    title = KUtil::GetString("Daily quest", false) + ":";
    description = DailyQuestManager::Description(task) + Progress(task.curCounter, task.counterObjective);
    Show();
}

void KRecommend::ShowMainReCommend(const std::map<int32_t, QuestData>& mainQuest)
{
    currentrecommend = RecommendTask::Main_Quest;
    RefreshMainQuest(mainQuest);
}

void KRecommend::RefreshMainQuest(const std::map<int32_t, QuestData>& mainQuest)
{
    if (mainQuest.empty())
        return;
    KSystem* system = KSystem::instance();
    const int32_t n = system ? system->random.Range(0, static_cast<int32_t>(mainQuest.size())) : 0;
    auto it = mainQuest.begin();
    // The map is keyed by number and has no index access, so the iterator walks n steps in
    // ascending key order: n = 2 lands on the third lowest key.
    std::advance(it, n);
    const QuestData& quest = it->second;
    ConfigQuest* table = ConfigManager::instance().configQuest();
    const QuestRecord* row = table ? table->GetQuest(quest.questId) : nullptr;
    // A quest without a table row has no description to build, so the box stays as it was.
    if (!row)
        return;
    title = "Main:";
    description = QuestManager::QuestDescription(*row) + Progress(quest.currCounter, quest.counterObjective);
    Show();
}

void KRecommend::ShowEventRecommend(const std::vector<EventQuestData>& eventQuest)
{
    (void)eventQuest;
    currentrecommend = RecommendTask::Event_Quest;
    Show();
}

// Only the visibility changes; the texts and the recorded kind are kept.
void KRecommend::HideRecommend()
{
    if (engine::GameObject* box = group.Get())
        box->SetActive(false);
    isShown = false;
}

void KRecommend::RecomentBoxClick()
{
    switch (currentrecommend) {
    case RecommendTask::Daily_Quest:
        OpenQuestTab(QuestSubTab::Daily);
        TrackClick(false);
        break;
    case RecommendTask::Main_Quest:
        OpenQuestTab(QuestSubTab::Main);
        TrackClick(true);
        break;
    // Event taps open their tab without being logged.
    case RecommendTask::Event_Quest:
        OpenQuestTab(QuestSubTab::Event);
        break;
    case RecommendTask::None:
        break;
    }
}

void KRecommend::ShowForMap()
{
    KSystem* system = KSystem::instance();
    KRecommend* box = instance();
    if (!system || !box)
        return;
    // With a threshold of 5, for example, 4 finished tasks still give a daily one and 5 switch to
    // the rank quests. If the profile holds no rank quest data, the box is left untouched.
    if (DailyQuestManager::CountFinishedQuest() < DailyQuestManager::NUM_QUEST_TO_CLAIM_GOLD())
        box->ShowDailyRecommend(DailyQuestManager::GetIncompleteQuest());
    else if (system->userData.questMissionData)
        box->ShowMainReCommend(*system->userData.questMissionData);
}
