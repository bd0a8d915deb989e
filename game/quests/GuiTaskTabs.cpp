/*
 * Fills the daily and event task tabs of the quest screen and handles their claim, go and refresh
 * buttons. Each tab builds a fixed pool of hidden rows in Init, and FillRows then binds sorted
 * tasks to those rows and hides the spare ones. Sorting, scrolling and the progress part of a row
 * are shared helpers. A row keeps an index into the profile's list, and its clicks go back through
 * that index, so the claim changes the profile and not the row's copy. After a claim the row has
 * its tab refill all rows. The daily tab sorts the profile's list itself, while the event tab
 * sorts a separate list of indices.
 */
#include "game/quests/GuiTaskTabs.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/core/CDebug.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigResourceString.h"
#include "game/map/MapScreens.h"
#include "game/profile/EventStatics.h"
#include "game/profile/GunWear.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/ui/GuiManager.h"

// Both row types bind the same scene fields through this list, so each of them must keep members
// with exactly these names.
#define SP_TASK_ROW_FIELDS(T)                                                                                          \
    engine::Field("lbDesc", &T::lbDesc), engine::Field("groupProcess", &T::groupProcess),                              \
        engine::Field("progress", &T::progress), engine::Field("groupCompleted", &T::groupCompleted),                  \
        engine::Field("groupReward", &T::groupReward), engine::Field("lbRewardNumber", &T::lbRewardNumber),            \
        engine::Field("goldIcon", &T::goldIcon), engine::Field("moneyIcon", &T::moneyIcon),                            \
        engine::Field("btnClaim", &T::btnClaim), engine::Field("lbClaim", &T::lbClaim),                                \
        engine::Field("btnGo", &T::btnGo)

SP_REGISTER_COMPONENT(GuiDailyTaskItem, "GuiDailyTaskItem", SP_TASK_ROW_FIELDS(GuiDailyTaskItem));
SP_REGISTER_COMPONENT(GuiEventTaskItem, "GuiEventTaskItem", SP_TASK_ROW_FIELDS(GuiEventTaskItem));
SP_REGISTER_COMPONENT(GuiDailyTaskEvent, "GuiDailyTaskEvent",
                      engine::Field("_TemplateItem", &GuiDailyTaskEvent::_TemplateItem),
                      engine::Field("_Count", &GuiDailyTaskEvent::_Count),
                      engine::Field("TaskGrid", &GuiDailyTaskEvent::TaskGrid),
                      engine::Field("lbAllReward", &GuiDailyTaskEvent::lbAllReward),
                      engine::Field("btnClaimAll", &GuiDailyTaskEvent::btnClaimAll),
                      engine::Field("lbbtnClaimText", &GuiDailyTaskEvent::lbbtnClaimText),
                      engine::Field("lbbtnClaimCount", &GuiDailyTaskEvent::lbbtnClaimCount),
                      engine::Field("lbComplete", &GuiDailyTaskEvent::lbComplete),
                      engine::Field("InProcess", &GuiDailyTaskEvent::InProcess),
                      engine::Field("btnRefresh", &GuiDailyTaskEvent::btnRefresh));
SP_REGISTER_COMPONENT(GuiEventTaskEvent, "GuiEventTaskEvent",
                      engine::Field("_TemplateItem", &GuiEventTaskEvent::_TemplateItem),
                      engine::Field("_Count", &GuiEventTaskEvent::_Count),
                      engine::Field("TaskGrid", &GuiEventTaskEvent::TaskGrid),
                      engine::Field("lbAllReward", &GuiEventTaskEvent::lbAllReward),
                      engine::Field("btnClaimAll", &GuiEventTaskEvent::btnClaimAll),
                      engine::Field("lbbtnClaimText", &GuiEventTaskEvent::lbbtnClaimText),
                      engine::Field("lbComplete", &GuiEventTaskEvent::lbComplete),
                      engine::Field("InProcess", &GuiEventTaskEvent::InProcess),
                      engine::Field("btnRefresh", &GuiEventTaskEvent::btnRefresh),
                      engine::Field("silverbox", &GuiEventTaskEvent::silverbox),
                      engine::Field("goldenbox", &GuiEventTaskEvent::goldenbox));

namespace {

// Vertical distance between neighbouring rows. Placement and scrolling both use it: row 3 sits at
// y -351, and scrolling by 3 * 117 = 351 brings it to the top.
constexpr float kRowStep = 117.0f;

// Gives null while there is no KSystem; callers treat that as having no tasks.
UserData* Profile()
{
    KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* g = go.Get())
        g->SetActive(active);
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

// Sort rank of a status: finished tasks waiting for their claim come first, then open ones, and
// claimed ones fall into the default at the end.
int32_t StatusRank(int32_t status)
{
    switch (static_cast<DailyQuestStatus>(status)) {
    case DailyQuestStatus::DONE:
        return 0;
    case DailyQuestStatus::NEW:
        return 1;
    default:
        return 2;
    }
}

// Whole percent of progress, cut off and not rounded: 2 of 3 gives 66. The product is taken in
// double, so a large counter times 100 cannot overflow an integer, and a zero objective returns
// before the division.
int32_t Percent(const DailyQuestData& q)
{
    if (q.counterObjective == 0)
        return 0;
    return static_cast<int32_t>(static_cast<double>(q.curCounter) * 100.0 / q.counterObjective);
}

// Orders by status rank, then higher percent, then lower difficulty, then lower quest type.
// Because percent is a whole number, 1 of 3 and 2 of 6 both count as 33 and difficulty decides
// between them. A full tie returns 0, and the callers' stable sorts then keep the existing order.
int32_t CompareTasks(const DailyQuestData& a, const DailyQuestData& b)
{
    if (StatusRank(a.status) != StatusRank(b.status))
        return StatusRank(a.status) < StatusRank(b.status) ? -1 : 1;
    if (Percent(a) != Percent(b))
        return Percent(a) > Percent(b) ? -1 : 1;
    if (a.difficulty != b.difficulty)
        return a.difficulty < b.difficulty ? -1 : 1;
    if (a.questType != b.questType)
        return a.questType < b.questType ? -1 : 1;
    return 0;
}

// The rows under the grid, built once from the row template.
template <typename Row>
void BuildRows(engine::GameObject* grid, const std::string& path, int32_t count, const char* name,
               std::vector<engine::Ref<Row>>& rows)
{
    rows.clear();
    auto source = engine::Template::Load(path);
    // Without a grid or template the list stays empty, and FillRows then has nothing to bind.
    if (!grid || !source)
        return;
    for (int32_t i = 0; i < count; ++i) {
        engine::GameObject* go = engine::Instantiate(source, grid->transform());
        Row* row = go ? go->GetComponent<Row>() : nullptr;
        // All rows come from the same template, so once one lacks the row component the loop stops
        // instead of trying the rest.
        if (!row)
            break;
        go->name(name + std::to_string(i + 1));
        go->transform()->localPosition(engine::Vector3(0.0f, -kRowStep * static_cast<float>(i), -50.0f));
        go->transform()->localScale(engine::Vector3::one());
        rows.emplace_back(row);
        // Rows start hidden; FillRows switches on those that have a task.
        go->SetActive(false);
    }
}

void ScrollTo(engine::GameObject* grid, float y)
{
    engine::Transform* parent = grid ? grid->transform()->parent() : nullptr;
    if (!parent)
        return;
    // The grid's parent moves up by y while its clip window shifts by the same amount the other
    // way, so the visible area stays in place and only the content travels. For y = 234 the parent
    // goes to 234 and the clip offset to -234.
    parent->localPosition(engine::Vector3(0.0f, y, 0.0f));
    if (auto* panel = parent->gameObject()->GetComponent<engine::UIPanel>())
        panel->clipOffset(engine::Vector2(0.0f, -y));
}

// The progress part of a row, the same for both tabs.
template <typename Row, typename Data> void ShowProgress(Row& row, const Data& q, bool hasAction)
{
    if (q.rewardGold == 0 && q.rewardMoney == 0) {
        SetActive(row.groupReward, false);
    } else {
        SetActive(row.groupReward, true);
        // A row shows one reward, the larger amount, and a tie goes to money. With 50 gold and 20
        // money it reads "50" beside the gold icon, and the 20 is not displayed.
        const bool gold = q.rewardMoney < q.rewardGold;
        SetText(row.lbRewardNumber, std::to_string(gold ? q.rewardGold : q.rewardMoney));
        SetActive(row.goldIcon, gold);
        // The two row types hold moneyIcon differently, one as a sprite and the other as a game
        // object. The choice is made at compile time, so each type compiles only the branch that
        // fits it.
        if constexpr (std::is_same_v<decltype(row.moneyIcon), engine::Ref<engine::UISprite>>) {
            if (engine::UISprite* money = row.moneyIcon.Get())
                money->gameObject()->SetActive(!gold);
        } else {
            SetActive(row.moneyIcon, !gold);
        }
    }
    if (q.curCounter < q.counterObjective) {
        SetActive(row.groupCompleted, false);
        SetActive(row.groupProcess, true);
        // The counter is turned into a float before dividing, so 3 of 12 gives 0.25 and not an
        // integer 0.
        const float value = q.counterObjective != 0 ? static_cast<float>(q.curCounter) / q.counterObjective : 0.0f;
        if (engine::UISlider* bar = row.progress.Get()) {
            bar->value(value);
            // At zero progress the fill is hidden completely. It is set on every call because the
            // same row is reused for other tasks and may have to show its fill again.
            if (engine::UIWidget* fg = bar->foregroundWidget.Get())
                fg->gameObject()->SetActive(value != 0.0f);
        }
        if (engine::UIButton* claim = row.btnClaim.Get())
            claim->gameObject()->SetActive(false);
        SetActive(row.btnGo, hasAction);
    } else {
        SetActive(row.groupCompleted, true);
        SetActive(row.groupProcess, false);
        SetActive(row.btnGo, false);
        if (engine::UIButton* claim = row.btnClaim.Get()) {
            claim->gameObject()->SetActive(true);
            // A reused row may have been disabled by SetToClaimed for an earlier task, so the
            // button is enabled again here.
            claim->isEnabled(true);
        }
        SetText(row.lbClaim, "CLAIM");
    }
    // This has to come last: a claimed task is normally complete too, so the branch above has just
    // enabled its button and written "CLAIM", which SetToClaimed now overrides.
    if (q.status == static_cast<int32_t>(DailyQuestStatus::CLAIMED))
        row.SetToClaimed();
}

std::string EnglishResource(int32_t id)
{
    // Reads the English column directly, whatever language the player uses, and gives an empty
    // text when the table or row is missing.
    ConfigResourceString* table = ConfigManager::instance().configResourceString();
    const ResourceStringConfig* row = table ? table->GetConfigByID(id) : nullptr;
    return row ? row->English : std::string();
}

} // namespace

// ---------------------------------------------------------------- daily rows

GuiDailyTaskItem::GuiDailyTaskItem()
{
    RegisterMessage<GuiDailyTaskItem>("ClaimRewardClick", &GuiDailyTaskItem::ClaimRewardClick);
    RegisterMessage<GuiDailyTaskItem>("GoClick", &GuiDailyTaskItem::GoClick);
}

void GuiDailyTaskItem::Show(int32_t index)
{
    UserData* u = Profile();
    // An index outside the list leaves the row and its dataIndex as they were.
    if (!u || index < 0 || index >= static_cast<int32_t>(u->dailyQuestData.size()))
        return;
    dataIndex = index;
    // This copy is for display only. Claiming and going use dataIndex to reach the live entry in
    // the profile.
    data = u->dailyQuestData[static_cast<size_t>(index)];
    SetText(lbDesc, DailyQuestManager::Description(data) + " (" + std::to_string(data.curCounter) + "/" +
                        std::to_string(data.counterObjective) + ")");
    const bool hasAction =
        DailyQuestManager::GetQuestAction(static_cast<DailyQuestType>(data.questType)).first != DailyQuestAction::NONE;
    ShowProgress(*this, data, hasAction);
}

void GuiDailyTaskItem::SetToClaimed()
{
    if (engine::UIButton* claim = btnClaim.Get())
        claim->isEnabled(false);
    SetText(lbClaim, "CLAIMED");
}

void GuiDailyTaskItem::ClaimRewardClick()
{
    // The button is switched off before the claim runs, so the row does not offer the same reward
    // twice while the rest is being updated.
    SetToClaimed();
    UserData* u = Profile();
    if (!u || dataIndex < 0 || dataIndex >= static_cast<int32_t>(u->dailyQuestData.size()))
        return;
    // The profile's own entry is passed, since a change to the row's copy would be lost at the
    // next refill.
    DailyQuestManager::Claim(u->dailyQuestData[static_cast<size_t>(dataIndex)]);
    GuiQuestEvent* screen = GuiQuestEvent::Built();
    if (screen)
        screen->UpdateDailyQuestNotify();
    GuiDailyTaskEvent* tab = screen ? screen->dailytask.Get() : nullptr;
    if (tab) {
        // The refill sorts the profile's list again and rebinds this row, so dataIndex may mean
        // another task from here on. Nothing below may rely on its old value.
        tab->RefreshTaskItem();
        // Looked up after the refill because sorting moves the tasks; an index taken earlier could
        // point at the wrong row. -1 means nothing is waiting for a claim.
        const int32_t done = DailyQuestManager::GetIndexQuestCompleteButNotClaimed();
        if (done != -1)
            tab->MoveToUnclaimedQuest(done);
    }
}

void GuiDailyTaskItem::GoClick()
{
    UserData* u = Profile();
    if (u && dataIndex >= 0 && dataIndex < static_cast<int32_t>(u->dailyQuestData.size()))
        DailyQuestManager::ExecuteQuest(u->dailyQuestData[static_cast<size_t>(dataIndex)]);
}

// ---------------------------------------------------------------- daily tab

GuiDailyTaskEvent::GuiDailyTaskEvent()
{
    RegisterMessage<GuiDailyTaskEvent>("ClaimAllClick", &GuiDailyTaskEvent::ClaimAllClick);
    RegisterMessage<GuiDailyTaskEvent>("RefreshClick", &GuiDailyTaskEvent::RefreshClick);
}

void GuiDailyTaskEvent::Init()
{
    BuildRows(TaskGrid.Get(), _TemplateItem, _Count, "DailyTask", listDailyTaskItem);
}

int32_t GuiDailyTaskEvent::CompareDailyQuestData(const DailyQuestData& a, const DailyQuestData& b)
{
    // The same order FillRows uses: a negative result puts a before b.
    return CompareTasks(a, b);
}

void GuiDailyTaskEvent::ScrollTop()
{
    ScrollTo(TaskGrid.Get(), 0.0f);
}

void GuiDailyTaskEvent::FillRows()
{
    UserData* u = Profile();
    if (!u)
        return;
    // Sorts the profile's list in place, so afterwards a row's number and its task's index are the
    // same. MoveToUnclaimedQuest depends on this when it turns an index into a scroll distance.
    std::stable_sort(u->dailyQuestData.begin(), u->dailyQuestData.end(),
                     [](const DailyQuestData& a, const DailyQuestData& b) { return CompareTasks(a, b) < 0; });
    const size_t n = u->dailyQuestData.size();
    for (size_t i = 0; i < listDailyTaskItem.size(); ++i) {
        GuiDailyTaskItem* row = listDailyTaskItem[i].Get();
        if (!row)
            continue;
        row->transform()->localPosition(engine::Vector3(0.0f, -kRowStep * static_cast<float>(i), -50.0f));
        // With 10 rows and 6 tasks, rows 0 to 5 are shown and 6 to 9 hidden. Tasks beyond the last
        // built row are not displayed.
        row->gameObject()->SetActive(i < n);
        if (i < n)
            row->Show(static_cast<int32_t>(i));
    }
}

void GuiDailyTaskEvent::Show()
{
    KSystem* system = KSystem::instance();
    UserData* u = Profile();
    if (!system || !u)
        return;
    // Despite its name the constant acts as a minimum level here: from that level on, an empty
    // task list is set up before the rows are filled.
    if (system->level() >= KDefine::MAX_DAILY_MISSION_SHOW && u->dailyQuestData.empty())
        if (DailyQuestManager* daily = system->dailyQuestManager.Get())
            daily->Init(true);
    if (u->level >= KDefine::MAX_DAILY_MISSION_SHOW)
        u->dailyQuestNewFeature = false;
    // Raised after the new-feature flag is settled, so listeners that read the flag see its
    // current value.
    system->QuestComplete.Invoke();
    ScrollTop();
    FillRows();
    // The count goes into the text's {0}. The bracketed code colours the number within the label,
    // and [-] ends the colour.
    SetText(lbAllReward, KUtil::FormatComposite(
                             KUtil::GetString(5162),
                             {"[E87117]" + std::to_string(DailyQuestManager::NUM_QUEST_TO_CLAIM_GOLD()) + "[-]"}));
    SetText(lbbtnClaimCount, std::to_string(DailyQuestManager::GOLD_FINISH_ALL_QUEST()));
    if (u->dailyQuestClaimedBigReward) {
        ShowClaimed();
    } else {
        // If five finished tasks are needed, the button is off at four and on at five.
        if (engine::UIButton* all = btnClaimAll.Get())
            all->isEnabled(DailyQuestManager::CountFinishedQuest() >= DailyQuestManager::NUM_QUEST_TO_CLAIM_GOLD());
        SetText(lbbtnClaimText, "CLAIM");
        // These parts are set back explicitly because an earlier ShowClaimed may have left them in
        // the claimed state.
        if (engine::UILabel* done = lbComplete.Get())
            done->gameObject()->SetActive(false);
        SetActive(InProcess, true);
    }
    SetActive(btnRefresh, system->isUseCheat);
    // This must follow FillRows, whose sorting decides the index. The jump replaces the scroll to
    // the top made above.
    const int32_t first = DailyQuestManager::GetIndexQuestCompleteButNotClaimed();
    if (first != -1)
        MoveToUnclaimedQuest(first);
}

void GuiDailyTaskEvent::ShowClaimed()
{
    KSystem* system = KSystem::instance();
    if (engine::UIButton* all = btnClaimAll.Get())
        all->isEnabled(false);
    SetText(lbbtnClaimText, "CLAIMED");
    if (engine::UILabel* done = lbComplete.Get()) {
        done->gameObject()->SetActive(true);
        // The message depends on whether the network is available; having no KSystem counts as
        // offline.
        done->text(EnglishResource(system && system->isNetworkAvailable() ? 5176 : 5175));
    }
    SetActive(InProcess, false);
}

void GuiDailyTaskEvent::RefreshTaskItem()
{
    FillRows();
}

// Scrolls so that the given task is at the top, but not past the point where the last four tasks
// fill the view. With 9 tasks, position 7 is cut to 5 and scrolls by 585; with 3 tasks the limit
// is -1, which is raised to 0.
void GuiDailyTaskEvent::MoveToUnclaimedQuest(int32_t position)
{
    const UserData* u = Profile();
    const int32_t n = u ? static_cast<int32_t>(u->dailyQuestData.size()) : 0;
    // A short list (fewer than four tasks) stays at the top.
    const int32_t k = std::max(0, std::min(position, n - 4));
    CDebug::Log("MoveToUnclaimedQuest");
    CDebug::Log("MoveToUnclaimedQuest index: " + std::to_string(k));
    ScrollTo(TaskGrid.Get(), kRowStep * static_cast<float>(k));
}

void GuiDailyTaskEvent::ClaimAllClick()
{
    // The condition is tested again at the click, so the reward does not depend on the button's
    // enabled state alone.
    if (!DailyQuestManager::CanClaimBigReward())
        return;
    DailyQuestManager::ClaimBigReward();
    // Only the footer is redrawn, so the list keeps its rows and scroll position.
    ShowClaimed();
    if (KSystem* system = KSystem::instance())
        IncreaseTrackingTotalCompletedDailyQuest(*system, 1);
}

void GuiDailyTaskEvent::RefreshClick()
{
    KSystem* system = KSystem::instance();
    // The handler repeats the check that hides the button, because the message can be sent by name
    // without the button being visible.
    if (!system || !system->isUseCheat)
        return;
    if (DailyQuestManager* daily = system->dailyQuestManager.Get())
        daily->Init(true);
    // A full Show, not just a refill, since the footer and the big reward's state may have changed
    // along with the tasks.
    Show();
}

// ---------------------------------------------------------------- event rows

GuiEventTaskItem::GuiEventTaskItem()
{
    RegisterMessage<GuiEventTaskItem>("ClaimRewardClick", &GuiEventTaskItem::ClaimRewardClick);
    RegisterMessage<GuiEventTaskItem>("GoClick", &GuiEventTaskItem::GoClick);
}

void GuiEventTaskItem::Show(int32_t index)
{
    UserData* u = Profile();
    if (!u || index < 0 || index >= static_cast<int32_t>(u->eventQuestData.size()))
        return;
    dataIndex = index;
    data = u->eventQuestData[static_cast<size_t>(index)];
    const std::string text = KUtil::GetString(data.descriptionId);
    std::string desc;
    // Texts with {0} alone are filled here; all others go through the shared description. The
    // number is normally the objective, so "Win {0} fights" at 4 of 30 reads "Win 30 fights
    // (4/30)". For the casino gold quest it is objectId instead.
    if (text.find("{0}") != std::string::npos && text.find("{1}") == std::string::npos)
        desc = KUtil::FormatComposite(
            text, {std::to_string(data.questType == static_cast<int32_t>(EventQuestType::GetGoldInCasino)
                                      ? data.objectId
                                      : data.counterObjective)});
    else
        desc = DailyQuestManager::Description(data);
    SetText(lbDesc, desc + " (" + std::to_string(data.curCounter) + "/" + std::to_string(data.counterObjective) + ")");
    ShowProgress(*this, data, EventQuestManager::HasQuestAction(data));
    // The same test by which ShowProgress picks money, with the no-reward case left out. It must
    // run after ShowProgress, which would otherwise overwrite the label and icon set here.
    if (data.rewardMoney >= data.rewardGold && (data.rewardMoney != 0 || data.rewardGold != 0)) {
        // This changes the label only: a reward of 25 reads "25x2" and data.rewardMoney stays 25.
        if (u->havex2Token)
            SetText(lbRewardNumber, std::to_string(data.rewardMoney) + "x2");
        GuiManager* gui = GuiManager::Existing();
        // Unless the full event UI is on and an event atlas is named, the row keeps the money icon
        // it already has.
        if (EventStatics::FULL_UI && gui && !gui->uiAtlasEventCDN.empty())
            if (engine::UISprite* money = moneyIcon.Get()) {
                money->atlas(gui->uiAtlasEventCDN);
                money->spriteName("EventToken");
            }
    }
}

void GuiEventTaskItem::SetToClaimed()
{
    if (engine::UIButton* claim = btnClaim.Get())
        claim->isEnabled(false);
    SetText(lbClaim, "CLAIMED");
}

void GuiEventTaskItem::ClaimRewardClick()
{
    SetToClaimed();
    UserData* u = Profile();
    if (!u || dataIndex < 0 || dataIndex >= static_cast<int32_t>(u->eventQuestData.size()))
        return;
    // The event list is not reordered by the tab, so dataIndex is the task's place in the profile
    // and not the row's place on the screen.
    EventQuestManager::Claim(u->eventQuestData[static_cast<size_t>(dataIndex)]);
    GuiQuestEvent* screen = GuiQuestEvent::Built();
    if (screen)
        screen->UpdateEventQuestNotify();
    // The refill moves the claimed task towards the end of the view; unlike the daily tab, no jump
    // to the next unclaimed task follows.
    if (GuiEventTaskEvent* tab = screen ? screen->eventtask.Get() : nullptr)
        tab->RefreshTaskItem();
}

void GuiEventTaskItem::GoClick()
{
    UserData* u = Profile();
    if (u && dataIndex >= 0 && dataIndex < static_cast<int32_t>(u->eventQuestData.size()))
        EventQuestManager::ExecuteQuest(u->eventQuestData[static_cast<size_t>(dataIndex)]);
}

// ---------------------------------------------------------------- event tab

GuiEventTaskEvent::GuiEventTaskEvent()
{
    RegisterMessage<GuiEventTaskEvent>("GOClick", &GuiEventTaskEvent::GOClick);
    RegisterMessage<GuiEventTaskEvent>("RefreshClick", &GuiEventTaskEvent::RefreshClick);
}

void GuiEventTaskEvent::Init()
{
    BuildRows(TaskGrid.Get(), _TemplateItem, _Count, "EventTask", listEventTaskItem);
}

int32_t GuiEventTaskEvent::CompareEventQuestData(const EventQuestData& a, const EventQuestData& b)
{
    return CompareTasks(a, b);
}

// Returns the profile indices in display order and leaves the profile's list untouched. Three open
// tasks at 10, 80 and 50 percent give {1, 2, 0}. Without a profile the result is empty, which
// hides every row.
std::vector<int32_t> GuiEventTaskEvent::SortedView()
{
    std::vector<int32_t> order;
    const UserData* u = Profile();
    if (!u)
        return order;
    order.resize(u->eventQuestData.size());
    std::iota(order.begin(), order.end(), 0);
    const auto& list = u->eventQuestData;
    // The comparator receives indices, so it looks up the tasks behind them. The list must not
    // change size while the sort runs.
    std::stable_sort(order.begin(), order.end(), [&list](int32_t a, int32_t b) {
        return CompareTasks(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]) < 0;
    });
    return order;
}

void GuiEventTaskEvent::ScrollTop()
{
    ScrollTo(TaskGrid.Get(), 0.0f);
}

void GuiEventTaskEvent::FillRows()
{
    const std::vector<int32_t> order = SortedView();
    for (size_t i = 0; i < listEventTaskItem.size(); ++i) {
        GuiEventTaskItem* row = listEventTaskItem[i].Get();
        if (!row)
            continue;
        row->transform()->localPosition(engine::Vector3(0.0f, -kRowStep * static_cast<float>(i), -50.0f));
        row->gameObject()->SetActive(i < order.size());
        // The row is given the profile index and not its own number i, since its clicks use that
        // index on the unsorted list.
        if (i < order.size())
            row->Show(order[i]);
    }
}

void GuiEventTaskEvent::Show()
{
    KSystem* system = KSystem::instance();
    UserData* u = Profile();
    if (!system || !u)
        return;
    u->eventQuestNewFeature = false;
    system->QuestComplete.Invoke();
    ScrollTop();
    FillRows();
    // Decides which of two footer labels is visible: the completion text once enough tasks are
    // finished, the reward text before that.
    const bool reached = EventQuestManager::CountFinishedQuest() >= EventQuestManager::NUM_QUEST_TO_CLAIM_GOLD();
    if (engine::UILabel* done = lbComplete.Get()) {
        done->gameObject()->SetActive(reached);
        if (reached)
            done->text(KUtil::GetString(100098));
    }
    if (engine::UILabel* all = lbAllReward.Get())
        all->gameObject()->SetActive(!reached);
    // The event's tasks have no big reward of their own: the footer's claim button and its gold,
    // which the screen's opening switches on with the rest, would take a tap and do nothing.
    if (engine::UIButton* all = btnClaimAll.Get())
        all->gameObject()->SetActive(false);
    SetActive(InProcess, false);
    SetActive(btnRefresh, system->isUseCheat);
    GuiManager* gui = GuiManager::Existing();
    // The boxes take their event pictures only when an event atlas is named; otherwise they keep
    // the sprites they have.
    if (gui && !gui->uiAtlasEventCDN.empty()) {
        if (engine::UISprite* box = silverbox.Get()) {
            // A sprite name refers to an entry of an atlas, so the atlas is set before the name.
            box->atlas(gui->uiAtlasEventCDN);
            box->spriteName("halloween_silver_trunk");
        }
        if (engine::UISprite* box = goldenbox.Get()) {
            box->atlas(gui->uiAtlasEventCDN);
            box->spriteName("halloween_gold_trunk");
        }
    }
}

void GuiEventTaskEvent::RefreshTaskItem()
{
    FillRows();
}

// Here position counts rows on the screen. An index into the profile's list has to be translated
// through SortedView first, because the two orders differ.
void GuiEventTaskEvent::MoveToUnclaimedQuest(int32_t position)
{
    const UserData* u = Profile();
    const int32_t n = u ? static_cast<int32_t>(u->eventQuestData.size()) : 0;
    const int32_t k = std::max(0, std::min(position, n - 4));
    CDebug::Log("MoveToUnclaimedQuest");
    CDebug::Log("MoveToUnclaimedQuest index: " + std::to_string(k));
    ScrollTo(TaskGrid.Get(), kRowStep * static_cast<float>(k));
}

void GuiEventTaskEvent::GOClick()
{
    // The quest screen is closed before the event screen opens, so the two do not lie on top of
    // each other.
    if (GuiQuestEvent* screen = GuiQuestEvent::Built())
        screen->Hide(true);
    // The box event's screen, opened by its owner.
    MapScreens::Open("EventScreen", 0);
}

void GuiEventTaskEvent::RefreshClick()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isUseCheat)
        return;
    // The tasks are set up again before Show, which sorts and binds whatever the profile holds at
    // that moment.
    EventQuestManager::Init(true);
    Show();
}
