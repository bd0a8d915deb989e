/*
 * Lists the player's achievements, one row per type at its current level, and pays the gold of
 * reached ones. Show puts reached, unclaimed levels first and the rest below, reusing pooled rows.
 * A claim makes the row signal the screen twice: first to slide the row out and lock scrolling,
 * then, once the row is refilled or about to go, to sort the list and unlock it. Rows and screen
 * both read progress and claimed ids from the profile in KSystem. FrameUpdate hides rows that lie
 * outside the visible strip.
 */
#include "game/quests/GuiAchievementEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/CDebug.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/dev/FastPlay.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/GuiSkipQuest.h"
#include "game/quests/SkullLevel.h"
#include "game/services/FacebookEventManager.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(AchievementItem, "AchievementItem", engine::Field("lbName", &AchievementItem::lbName),
                      engine::Field("lbDesc", &AchievementItem::lbDesc),
                      engine::Field("groupCompleted", &AchievementItem::groupCompleted),
                      engine::Field("lbRewardCompleted", &AchievementItem::lbRewardCompleted),
                      engine::Field("groupProcess", &AchievementItem::groupProcess),
                      engine::Field("progress", &AchievementItem::progress),
                      engine::Field("lbRewardProcess", &AchievementItem::lbRewardProcess),
                      engine::Field("skullLevel", &AchievementItem::skullLevel),
                      engine::Field("goGui", &AchievementItem::goGui));
SP_REGISTER_COMPONENT(GuiAchievementEvent, "GuiAchievementEvent",
                      engine::Field("gridContainer", &GuiAchievementEvent::gridContainer),
                      engine::Field("draggablePanel", &GuiAchievementEvent::draggablePanel),
                      engine::Field("completedCounter", &GuiAchievementEvent::completedCounter),
                      engine::Field("spMedal", &GuiAchievementEvent::spMedal),
                      engine::Field("itemTrans", &GuiAchievementEvent::itemTrans),
                      engine::Field("topOBY", &GuiAchievementEvent::topOBY),
                      engine::Field("botOBY", &GuiAchievementEvent::botOBY),
                      engine::Field("bttShare", &GuiAchievementEvent::bttShare),
                      engine::Field("bttLeaderboard", &GuiAchievementEvent::bttLeaderboard),
                      engine::Field("bttAchievement", &GuiAchievementEvent::bttAchievement),
                      engine::Field("btnExit", &GuiAchievementEvent::btnExit));
SP_REGISTER_COMPONENT(GuiAchievementEventController, "GuiAchievementEventController");

namespace {

// The height of one slot in the grid's own units: slot 0 lies at y 0, slot 3 at -339.
constexpr float kRowStep = 113.0f;

UserData* Profile()
{
    // Points into the live profile, not to a copy, and is null only while there is no KSystem.
    KSystem* system = KSystem::instance();
    return system ? &system->userData : nullptr;
}

const ConfigAchievement* Table()
{
    return KAchievementManager::configAchie();
}

bool Claimed(const UserData& u, int32_t id)
{
    return std::find(u.listAchievedId.begin(), u.listAchievedId.end(), id) != u.listAchievedId.end();
}

int32_t Target(const AchievementRecord& row)
{
    // The target is computed on each call because it takes the profile's loop counts into account,
    // and a claim can change those.
    const UserData* u = Profile();
    return row.counter(u ? &u->achievementLoopCount : nullptr);
}

// A missing profile, a missing progress map and a type without an entry all count as progress 0.
int32_t StoredProgress(AchievementType type)
{
    const UserData* u = Profile();
    if (!u || !u->currAchievementData)
        return 0;
    auto it = u->currAchievementData->find(static_cast<int32_t>(type));
    return it == u->currAchievementData->end() ? 0 : it->second;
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

bool Contains(const std::string& text, const char* mark)
{
    return text.find(mark) != std::string::npos;
}

} // namespace

// ---------------------------------------------------------------- rows

AchievementItem::AchievementItem()
{
    RegisterMessage<AchievementItem>("OnBtnRewardClick", &AchievementItem::OnBtnRewardClick);
}

// Fills the row with one level. The caller passes the stored progress, which is raised below where
// the live value is ahead of it. An id that the table does not know leaves the row's texts and
// record as they were.
void AchievementItem::Show(int32_t achievementId, int32_t p)
{
    if (auto* panel = gameObject()->GetComponent<engine::UIPanel>())
        panel->enabled(false);
    const ConfigAchievement* table = Table();
    const AchievementRecord* row = table ? table->GetAchievement(achievementId) : nullptr;
    if (!row)
        return;
    // The row keeps its own copy of the level. OnMoveOutFinished compares it with the type's
    // current level to see whether the claim moved the type on.
    achieRecord = *row;
    const auto type = static_cast<AchievementType>(row->objectiveType);
    KSystem* system = KSystem::instance();
    // For these types the progress is the present level of the item IdObject. It is handed to
    // CheckProperty, and the row shows the larger value: a stored 5 with the item at level 7 shows
    // 7. ReachRank does the same with the player's rank.
    if (row->objectiveType >= 101 && row->objectiveType <= 120) {
        const int32_t level = KUtil::GetLevelItem(row->IdObject);
        KAchievementManager::CheckProperty(type, level);
        p = std::max(p, level);
    } else if (type == AchievementType::ReachRank && system) {
        KAchievementManager::CheckProperty(type, system->level());
        p = std::max(p, system->level());
    }
    SetText(lbName, KUtil::GetNameAchievement(row->nameId, row->achievementId, row->skull));
    const int32_t target = Target(*row);
    const std::string text = KUtil::GetString(row->descId);
    // The test for both marks must come first, as a text with both would also pass the test for
    // {0} alone. A text without {0} is shown unchanged.
    if (Contains(text, "{0}") && Contains(text, "{1}"))
        SetText(lbDesc, KUtil::FormatComposite(text, {std::to_string(target), KUtil::GetString(row->IdObjectName)}));
    else if (Contains(text, "{0}"))
        SetText(lbDesc, KUtil::FormatComposite(text, {std::to_string(target)}));
    else
        SetText(lbDesc, text);
    if (SkullLevel* skulls = skullLevel.Get())
        skulls->Show(row->skull);
    const UserData* u = Profile();
    // A claimed level takes the other branch even when its target is reached, so the completed
    // group appears only while there is gold to collect.
    if (p >= target && u && !Claimed(*u, achievementId)) {
        SetActive(groupCompleted, true);
        SetActive(groupProcess, false);
        SetText(lbRewardCompleted, std::to_string(row->rewardGold));
    } else {
        SetActive(groupCompleted, false);
        SetActive(groupProcess, true);
        SetText(lbRewardProcess, std::to_string(row->rewardGold));
        // The casts keep the fraction: 30 of 40 gives 0.75 where integer division would give 0. A
        // target of 0 gives an empty bar instead of a division by zero.
        if (engine::UISlider* bar = progress.Get())
            bar->value(target != 0 ? static_cast<float>(p) / static_cast<float>(target) : 0.0f);
    }
}

void AchievementItem::Hide()
{
    // Destroys the whole game object, not just this component. The screen's rows_ may still hold a
    // reference to it, so each loop over them checks the reference first.
    engine::Component::Destroy(gameObject());
}

void AchievementItem::MoveOut()
{
    // An earlier slide is finished first, so two tweens do not pull at the row together and the
    // start position read below is a settled one.
    if (engine::UITweener* running = tweener.Get())
        running->Finish();
    engine::Vector3 to = transform()->localPosition();
    // Only x changes, so the row leaves sideways and keeps the height of its slot.
    to.x = 1000.0f;
    auto* move = engine::UITweener::Begin<engine::TweenPosition>(gameObject(), timeMove, 0.0f);
    move->from = transform()->localPosition();
    move->to = to;
    move->method = engine::UITweener::Method::EaseOut;
    // The callback holds a checked reference instead of this, because the row may be destroyed
    // before the tween ends.
    engine::Ref<AchievementItem> self(this);
    move->SetOnFinished([self] {
        if (AchievementItem* row = self.Get())
            row->OnMoveOutFinished();
    });
    tweener = engine::Ref<engine::UITweener>(move);
    move->PlayForward();
}

void AchievementItem::OnMoveOutFinished()
{
    // Dropped first, since MoveIn below would otherwise call Finish on the tween that has just
    // ended.
    tweener.Reset();
    // The claim already moved the type on (a looping last level counted its loop): its current
    // level is the next one.
    const AchievementRecord* next =
        achieRecord
            ? KAchievementManager::GetCurrAchievementByType(static_cast<AchievementType>(achieRecord->objectiveType))
            : nullptr;
    // A different id means that the type has a further level: the same row is refilled and returns
    // to its place. With no level, or the same one, the row reports 0 and is destroyed.
    if (next && next->achievementId != achieRecord->achievementId) {
        Show(next->achievementId, StoredProgress(static_cast<AchievementType>(next->objectiveType)));
        engine::Vector3 place = transform()->localPosition();
        place.x = -1000.0f;
        transform()->localPosition(place);
        MoveIn();
        return;
    }
    // Sent before Hide, while the row still exists. The value 0 tells the screen that no level
    // follows in this row, and makes it plan one more visibility check.
    onReceivedAchievement.Invoke(0);
    Hide();
}

void AchievementItem::MoveIn()
{
    // The row is put at x 0 in one step and the end is reported at once, so the screen has sorted
    // its list before MoveIn returns.
    if (engine::UITweener* running = tweener.Get())
        running->Finish();
    engine::Vector3 place = transform()->localPosition();
    place.x = 0.0f;
    transform()->localPosition(place);
    OnMoveInFinished();
}

void AchievementItem::OnMoveInFinished()
{
    // Reports the level the row now shows, not the one that was claimed.
    onReceivedAchievement.Invoke(achieRecord ? achieRecord->achievementId : 0);
}

void AchievementItem::OnBtnRewardClick()
{
    if (!achieRecord)
        return;
    const UserData* u = Profile();
    KSystem* system = KSystem::instance();
    // Ends a second click on the same level: its id is recorded by the claim while the row is
    // still sliding out.
    if (!u || !system || Claimed(*u, achieRecord->achievementId))
        return;
    // A copy, because the signal below starts the move out, which can lead to Show replacing
    // achieRecord. The lines after the claim must keep to the level that was paid.
    const AchievementRecord row = *achieRecord;
    // The claim pays the gold once, records the id and moves the type on; it refuses a level that
    // is not reached (the developer cheat only shows it reached).
    if (!KAchievementManager::ClaimAchievement(row.achievementId))
        return;
    // Sent only after a successful claim, as the screen's handler counts the skulls again from the
    // claimed ids.
    onRewardedAchievement.Invoke(row.achievementId);
    if (row.isFeedFB)
        if (GuiSkipQuestController* skip = GuiSkipQuestController::Get())
            if (GuiManager* gui = GuiManager::Existing())
                gui->ShowController(skip, {row.achievementId, true});
}

void AchievementItem::ShowForPerfomance()
{
    // SetActive is called only on a change of state, as RecheckShowHide runs through the rows at
    // each scroll step.
    if (engine::GameObject* g = goGui.Get(); g && !g->activeSelf())
        g->SetActive(true);
}

void AchievementItem::HideForPerfomance()
{
    if (engine::GameObject* g = goGui.Get(); g && g->activeSelf())
        g->SetActive(false);
}

// ---------------------------------------------------------------- the screen

GuiAchievementEvent::GuiAchievementEvent()
{
    RegisterMessage<GuiAchievementEvent>("OnBtnExitClick", &GuiAchievementEvent::OnBtnExitClick);
    RegisterMessage<GuiAchievementEvent>("OnChallengeFriend", &GuiAchievementEvent::OnChallengeFriend);
    RegisterMessage<GuiAchievementEvent>("OnLeaderboard", &GuiAchievementEvent::OnLeaderboard);
    RegisterMessage<GuiAchievementEvent>("OnAchievement", &GuiAchievementEvent::OnAchievement);
}

void GuiAchievementEvent::OnFirstFrame()
{
    // AutoScale34 adds offsets to the current positions, so a second run would shift the grid or
    // the buttons again.
    AutoScale34();
}

void GuiAchievementEvent::OnLeaderboard()
{
    if (KSystem* system = KSystem::instance())
        system->OpenLeaderBoard();
}

void GuiAchievementEvent::OnAchievement()
{
    if (KSystem* system = KSystem::instance())
        system->OpenAchievement();
}

void GuiAchievementEvent::AutoScale34()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return;
    // The two layouts exclude each other and isScale wins. The grid's scale also shrinks the row
    // spacing: 113 units at 0.76 appear as about 86.
    if (gui->isScale) {
        if (engine::GameObject* grid = gridContainer.Get()) {
            grid->transform()->localPosition(grid->transform()->localPosition() + engine::Vector3(3.0f, 0.0f, 0.0f));
            grid->transform()->localScale(engine::Vector3(0.76f, 0.76f, 0.8f));
        }
        // Unlike the grid, the button gets an absolute position, so its place in the prefab does
        // not matter here.
        if (engine::GameObject* exit = btnExit.Get()) {
            exit->transform()->localScale(engine::Vector3(0.8f, 0.8f, 1.0f));
            exit->transform()->localPosition(engine::Vector3(30.0f, 281.0f, 0.0f));
        }
    } else if (gui->isIphoneX) {
        for (engine::GameObject* go : {btnExit.Get(), bttLeaderboard.Get()})
            if (go)
                go->transform()->localPosition(go->transform()->localPosition() + engine::Vector3(50.0f, 0.0f, 0.0f));
    }
}

void GuiAchievementEvent::FrameUpdate()
{
    engine::UIScrollView* view = draggablePanel.Get();
    const float y = view ? view->transform()->localPosition().y : 0.0f;
    // Positions are compared as whole thousandths: 12.3456 becomes 12345, so jitter within the
    // same thousandth does not start a check.
    const auto now = static_cast<int32_t>(y * 1000.0f);
    // The second condition forces one check without scrolling, in exactly the frame after
    // needRefreshframe. Opened in frame 100, the screen stores 101 and checks in frame 102.
    if (now != saveY || engine::Time::frameCount() == needRefreshframe + 1) {
        saveY = now;
        RecheckShowHide();
    }
}

void GuiAchievementEvent::RecheckShowHide()
{
    // A missing marker is replaced by a limit far outside the list, so that side hides nothing.
    const float bottom = botOBY ? botOBY->localPosition().y : -1e9f;
    const float top = topOBY ? topOBY->localPosition().y : 1e9f;
    const float shift = draggablePanel ? draggablePanel->transform()->localPosition().y : 0.0f;
    for (const engine::Ref<AchievementItem>& ref : rows_)
        if (AchievementItem* row = ref.Get()) {
            // The list scrolls by moving the panel, so its offset is added to the row's fixed
            // place. Row 5 at -565 with the panel at 200 lies at -365 and is hidden if the bottom
            // marker is at -300.
            const float y = row->transform()->localPosition().y + shift;
            if (y < bottom || y > top)
                row->HideForPerfomance();
            else
                row->ShowForPerfomance();
        }
}

// Takes a row from the pool or makes one from the template, puts it in slot n and connects its
// signals. Returns null when there is no grid or no row can be made; the caller then leaves the
// slot number as it was.
AchievementItem* GuiAchievementEvent::PlaceRow(const AchievementRecord& level, int32_t progress,
                                               const std::string& name, int32_t n)
{
    engine::GameObject* grid = gridContainer.Get();
    if (!grid)
        return nullptr;
    AchievementItem* row = nullptr;
    // Pooled references can be dead, so they are taken off until one still resolves or the pool is
    // empty.
    while (!row && !poolAchi.empty()) {
        row = poolAchi.back().Get();
        poolAchi.pop_back();
    }
    if (!row) {
        auto source = engine::Template::Load(itemTrans);
        engine::GameObject* made = source ? engine::Instantiate(source, grid->transform()) : nullptr;
        row = made ? made->GetComponent<AchievementItem>() : nullptr;
    }
    if (!row)
        return nullptr;
    engine::GameObject* go = row->gameObject();
    go->transform()->SetParent(grid->transform(), false);
    go->SetActive(true);
    go->name(name);
    // A pooled row still has the place of its last use, so position and scale are set anew. Slot 2
    // gives y -226.
    go->transform()->localPosition(engine::Vector3(0.0f, -kRowStep * static_cast<float>(n), -50.0f));
    go->transform()->localScale(engine::Vector3::one());
    row->Show(level.achievementId, progress);
    // The handlers capture this, and the subscriptions live in rowSubs_. Hide clears them before
    // the rows are pooled; otherwise a reused row would call the screen twice per signal.
    rowSubs_.push_back(row->onRewardedAchievement.Subscribe([this](int32_t id) { OnRewardedAchievement(id); }));
    rowSubs_.push_back(row->onReceivedAchievement.Subscribe([this](int32_t id) { OnReceivedAchievement(id); }));
    rows_.emplace_back(row);
    return row;
}

void GuiAchievementEvent::Show()
{
    KSystem* system = KSystem::instance();
    UserData* u = Profile();
    if (!system || !u)
        return;
    // The map state is taken only when it is free, so a state set by another screen stays. Hide
    // gives back only the achievement state.
    if (system->subMapState() == SubMapState::MAP_STATE_NONE) {
        system->subMapState(SubMapState::MAP_STATE_ACHIEVEMENT);
        system->CheckForHidingAd();
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    RefreshSkull();
    listAdded.clear();
    // A copy, because Show on a row passes live values to CheckProperty while these loops run;
    // changes to the profile's map cannot disturb the iteration.
    const std::map<int32_t, int32_t> progress = u->currAchievementData.value_or(std::map<int32_t, int32_t>{});
    int32_t n = 0;
    // Under the cheat flag the shown progress equals the target, so each unclaimed level counts as
    // reached in the passes below.
    auto shown = [](const AchievementRecord& level, int32_t stored) {
        return FastPlay::isCheatAchievement() ? Target(level) : stored;
    };
    // First pass: only levels that are reached and not yet claimed, so the rows with gold to
    // collect stand at the top.
    for (const auto& [typeId, stored] : progress) {
        const auto type = static_cast<AchievementType>(typeId);
        const AchievementRecord* level = KAchievementManager::GetCurrAchievementByType(type);
        if (!level)
            continue;
        const int32_t p = shown(*level, stored);
        if (p < Target(*level) || Claimed(*u, level->achievementId))
            continue;
        // The slot number and listAdded advance only for a row that was really placed, so a
        // failure leaves no gap.
        if (PlaceRow(*level, p, std::to_string(n) + "AchievementItem" + std::to_string(level->achievementId), n)) {
            ++n;
            listAdded.push_back(type);
        }
    }
    // Second pass: the types not placed above, at the next free slot. After three reached rows the
    // first one here lies at -339.
    for (const auto& [typeId, stored] : progress) {
        const auto type = static_cast<AchievementType>(typeId);
        const AchievementRecord* level = KAchievementManager::GetCurrAchievementByType(type);
        if (!level || std::find(listAdded.begin(), listAdded.end(), type) != listAdded.end())
            continue;
        if (PlaceRow(*level, shown(*level, stored), "AchievementItem" + std::to_string(level->achievementId), n))
            ++n;
    }
    gameObject()->SetActive(true);
    // The screen's own tweens: a row's slide belongs to its claim and is never replayed.
    engine::Transform* grid = gridContainer ? gridContainer->transform() : nullptr;
    for (engine::UITweener* tween : gameObject()->GetComponentsInChildren<engine::UITweener>(true)) {
        bool inRow = false;
        // Climbs from the tween's transform towards the root and stops at the grid. Without a grid
        // no tween counts as part of a row.
        for (engine::Transform* t = tween->transform(); t && grid && !inRow; t = t->parent())
            inRow = t == grid;
        if (inRow)
            continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    needRefreshframe = static_cast<int32_t>(engine::Time::frameCount()) + 1;
    CDebug::Log("needRefreshframe");
    if (engine::UIScrollView* view = draggablePanel.Get())
        if (engine::UIProgressBar* bar = view->verticalScrollBar.Get())
            bar->value(0.0f);
    GuiManager::ReportLine("screen opened: Achievement");
}

void GuiAchievementEvent::RefreshSkull()
{
    const UserData* u = Profile();
    const ConfigAchievement* table = Table();
    if (!u || !table)
        return;
    int32_t claimed = 0;
    // A level is worth its skull value, not one point. Claimed ids that the table no longer knows
    // add nothing.
    for (int32_t id : u->listAchievedId)
        if (const AchievementRecord* row = table->GetAchievement(id))
            claimed += row->skull;
    int32_t total = 0;
    for (const AchievementRecord& row : table->Records())
        total += row.skull;
    SetText(completedCounter, std::to_string(claimed));
    // The skulls needed per medal grade, in whole numbers: 300 in total with numMedal 7 gives 50.
    // With numMedal 1 the step is 0, which RefreshMedal treats as the lowest grade. It must be set
    // before RefreshMedal reads it.
    numMedalChange = numMedal - 1 != 0 ? total / (numMedal - 1) : 0;
    RefreshMedal(claimed);
}

void GuiAchievementEvent::RefreshMedal(int32_t claimed)
{
    // With a step of 50, 120 claimed skulls give 120 / 50 + 1 = 3, so the sprite is KillZombies3.
    // The clamp keeps the number within 1 to 6 when the division has left a remainder or all
    // skulls are claimed.
    int32_t grade = (numMedalChange != 0 ? claimed / numMedalChange : 0) + 1;
    grade = std::clamp(grade, 1, 6);
    if (engine::UISprite* medal = spMedal.Get()) {
        medal->spriteName("KillZombies" + std::to_string(grade));
        medal->MakePixelPerfect();
    }
}

// Gives the rows new slots after a claim, reached ones first. Within each group the order of rows_
// is kept. Rows that are gone, already claimed or without stored progress are passed over and keep
// their position.
void GuiAchievementEvent::Resort()
{
    std::vector<AchievementItem*> reached, open;
    const UserData* u = Profile();
    if (!u)
        return;
    for (const engine::Ref<AchievementItem>& ref : rows_) {
        AchievementItem* row = ref.Get();
        if (!row || !row->achieRecord || Claimed(*u, row->achieRecord->achievementId))
            continue;
        if (!u->currAchievementData || !u->currAchievementData->count(row->achieRecord->objectiveType))
            continue;
        // The same rule as in Show, so the cheat flag sorts the rows as it placed them.
        const int32_t p = FastPlay::isCheatAchievement()
                              ? Target(*row->achieRecord)
                              : StoredProgress(static_cast<AchievementType>(row->achieRecord->objectiveType));
        (p >= Target(*row->achieRecord) ? reached : open).push_back(row);
    }
    int32_t n = 0;
    // One counter runs through both lists: with two reached rows and three open ones, the open
    // ones take slots 2 to 4.
    for (auto* list : {&reached, &open})
        for (AchievementItem* row : *list)
            row->transform()->localPosition(engine::Vector3(0.0f, -kRowStep * static_cast<float>(n++), -50.0f));
    // Called directly, because FrameUpdate watches the panel's position and would not notice that
    // rows have moved inside it.
    RecheckShowHide();
}

void GuiAchievementEvent::OnChallengeFriend()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The callback captures nothing and looks up the profile and the table itself, so it does not
    // depend on this screen and counts the skulls as they stand when it runs.
    system->ExecuteFunctionWithNetworkStatus([] {
        const UserData* u = Profile();
        const ConfigAchievement* table = Table();
        int32_t skulls = 0;
        if (u && table)
            for (int32_t id : u->listAchievedId)
                if (const AchievementRecord* row = table->GetAchievement(id))
                    skulls += row->skull;
        if (FacebookEventManager* social = FacebookEventManager::Existing())
            social->FeedScoreAchievement(skulls, true);
    });
}

void GuiAchievementEvent::OnRewardedAchievement(int32_t id)
{
    // The claimed row still holds the record with this id, as its refill comes only after the
    // slide.
    for (const engine::Ref<AchievementItem>& ref : rows_) {
        AchievementItem* row = ref.Get();
        if (row && row->achieRecord && row->achieRecord->achievementId == id) {
            row->MoveOut();
            break;
        }
    }
    gameObject()->SetActive(true);
    // Scrolling stays off while the row slides; OnReceivedAchievement turns it on again. Each path
    // out of MoveOut must therefore end in that signal.
    if (engine::UIScrollView* view = draggablePanel.Get())
        view->enabled(false);
    RefreshSkull();
}

void GuiAchievementEvent::OnReceivedAchievement(int32_t id)
{
    gameObject()->SetActive(true);
    if (engine::UIScrollView* view = draggablePanel.Get())
        view->enabled(true);
    Resort();
    if (id == 0) {
        // A row is about to be destroyed, so one more visibility check is planned: signalled in
        // frame 100, it runs in frame 103.
        needRefreshframe = static_cast<int32_t>(engine::Time::frameCount()) + 2;
        CDebug::Log("needRefreshframe");
    }
}

void GuiAchievementEvent::Hide()
{
    KSystem* system = KSystem::instance();
    if (system && system->subMapState() == SubMapState::MAP_STATE_ACHIEVEMENT) {
        system->subMapState(SubMapState::MAP_STATE_NONE);
        system->CheckForShowingAd();
    }
    // The signals are cut before the rows go into the pool, so a pooled row can no longer reach
    // this screen.
    rowSubs_.clear();
    for (const engine::Ref<AchievementItem>& ref : rows_)
        if (AchievementItem* row = ref.Get()) {
            row->gameObject()->SetActive(false);
            // Only rows that still exist are kept for the next Show; references to destroyed ones
            // are dropped with rows_.
            poolAchi.push_back(ref);
        }
    rows_.clear();
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    else
        gameObject()->SetActive(false);
    GuiManager::ReportLine("screen closed: Achievement");
}

void GuiAchievementEvent::OnBtnExitClick()
{
    // The profile is saved on the exit button only; Hide by itself does not save.
    if (KSystem* system = KSystem::instance())
        SaveGame(*system);
    Hide();
}

// ---------------------------------------------------------------- controller

GuiAchievementEventController* GuiAchievementEventController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    // The kept reference is used first, then an existing controller is searched for, and a new one
    // is made last. Storing the result spares later calls the search.
    if (GuiAchievementEventController* controller = gui->guiAchievementEventController.Get())
        return controller;
    GuiAchievementEventController* controller = engine::FindObjectOfType<GuiAchievementEventController>(true);
    if (!controller) {
        engine::GameObject* go = engine::GameObject::Create("GuiAchievementEventController");
        engine::DontDestroyOnLoad(go);
        controller = go->AddComponent<GuiAchievementEventController>();
        // Set only on a controller made here; one that was found keeps its own setting.
        controller->autoDeactiveOnLoadMap = false;
    }
    gui->guiAchievementEventController = engine::Ref<GuiAchievementEventController>(controller);
    return controller;
}

engine::GameObject* GuiAchievementEventController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    guiAchievementEvent = go->GetComponentInChildren<GuiAchievementEvent>(true);
    return GuiController::Init();
}

void GuiAchievementEventController::Show(const GuiParams& params)
{
    (void)params;
    // The view opens itself through GuiManager::ShowShow and fills its list from the profile, so
    // the parameters are not needed.
    if (GuiAchievementEvent* view = guiAchievementEvent.Get())
        view->Show();
}
