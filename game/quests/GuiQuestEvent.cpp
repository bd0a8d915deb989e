/*
 * Runs the quest screen: three tabs (quests, daily tasks, event tasks), the rank panel with its
 * skull bar and next rewards, and the rank-up flight of skull icons. ShowQuest opens it, fills
 * rows and rank data and then picks a tab; Hide gives the map state back. Skull changes arrive by
 * subscription and pass through UpdateNumSkullDelay to CurrSkullChange and CheckLevelUp, which may
 * start StartLevelUp; its last icon ends in DestroyIcon1, where the rank is finished and saved.
 * The shared flag runningEffect, read through RunningEffect, holds back tab taps and the exit
 * meanwhile. Init must run first, since it makes the subscriptions.
 */
#include "game/quests/GuiQuestEvent.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/Current.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/GameState.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigLevelUp.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigQuest.h"
#include "game/data/ConfigQuestMission.h"
#include "game/data/ConfigQuestType.h"
#include "game/data/ConfigWeapon.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/events/LazyEventController.h"
#include "game/map/ControlMap2D.h"
#include "game/player/ReviveUI.h"
#include "game/profile/EventStatics.h"
#include "game/profile/Guns.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/EventQuestManager.h"
#include "game/quests/GuiQuestItem.h"
#include "game/quests/GuiSkipQuest.h"
#include "game/quests/GuiTaskTabs.h"
#include "game/quests/QuestManager.h"
#include "game/quests/RankIconControl.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ManualScale.h"
#include "game/ui/UnlockItemControl.h"
#include "game/ui/UnlockItemUI.h"

// The strings are separate from the C++ member names, so renaming a member leaves its binding
// alone while changing a string does not. uiItems and rankIcon may stay unbound: _LoadItem builds
// missing rows and RankIcon falls back to the map's icon.
SP_REGISTER_COMPONENT(
    GuiQuestEvent, "GuiQuestEvent", engine::Field("gridContainer", &GuiQuestEvent::gridContainer),
    engine::Field("uiItems", &GuiQuestEvent::uiItems), engine::Field("lbNumRank", &GuiQuestEvent::lbNumRank),
    engine::Field("lbNameRank", &GuiQuestEvent::lbNameRank), engine::Field("lbNumNeed", &GuiQuestEvent::lbNumNeed),
    engine::Field("lbNumCollected", &GuiQuestEvent::lbNumCollected),
    engine::Field("lbTotalSkull", &GuiQuestEvent::lbTotalSkull),
    engine::Field("progressBarSkull", &GuiQuestEvent::progressBarSkull),
    engine::Field("overReward", &GuiQuestEvent::overReward),
    engine::Field("goLockNextRank", &GuiQuestEvent::goLockNextRank),
    engine::Field("listUnlockItemControl", &GuiQuestEvent::listUnlockItemControl),
    engine::Field("tipGO", &GuiQuestEvent::tipGO), engine::Field("lbNameZBTip", &GuiQuestEvent::lbNameZBTip),
    engine::Field("lbTip", &GuiQuestEvent::lbTip), engine::Field("spPic", &GuiQuestEvent::spPic),
    engine::Field("btnBackGO", &GuiQuestEvent::btnBackGO), engine::Field("goQuestTabs", &GuiQuestEvent::goQuestTabs),
    engine::Field("goInfoPanel", &GuiQuestEvent::goInfoPanel),
    engine::Field("goQuestPanel", &GuiQuestEvent::goQuestPanel),
    engine::Field("goDailyPanel", &GuiQuestEvent::goDailyPanel),
    engine::Field("goEventPanel", &GuiQuestEvent::goEventPanel), engine::Field("dailytask", &GuiQuestEvent::dailytask),
    engine::Field("eventtask", &GuiQuestEvent::eventtask),
    engine::Field("lbNotify_Daily", &GuiQuestEvent::lbNotify_Daily),
    engine::Field("lbNotify_Event", &GuiQuestEvent::lbNotify_Event), engine::Field("step3", &GuiQuestEvent::step3),
    engine::Field("goCheatRank", &GuiQuestEvent::goCheatRank),
    engine::Field("lockDailyQuest", &GuiQuestEvent::lockDailyQuest),
    engine::Field("lockDailyQuestTxt1", &GuiQuestEvent::lockDailyQuestTxt1),
    engine::Field("lockDailyQuestTxt2", &GuiQuestEvent::lockDailyQuestTxt2),
    engine::Field("dailyQuestReward", &GuiQuestEvent::dailyQuestReward),
    engine::Field("dailyQuestTemp", &GuiQuestEvent::dailyQuestTemp),
    engine::Field("eventQuestReward", &GuiQuestEvent::eventQuestReward),
    engine::Field("eventQuestTemp", &GuiQuestEvent::eventQuestTemp),
    engine::Field("rankIcon", &GuiQuestEvent::rankIcon));

namespace {

// Does nothing for an unset label, so callers can pass optional parts without checking them first.
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active)
{
    if (engine::GameObject* g = go.Get())
        g->SetActive(active);
}

std::string Upper(std::string text)
{
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Null means either that the mission table is absent or that the rank has no record. RefreshInfo
// relies on the second case: no record for the following rank marks the last rank.
const QuestMissionRecord* MissionOfRank(int32_t rank)
{
    ConfigQuestMission* missions = ConfigManager::instance().configQuestMission();
    return missions ? missions->GetMissionRecord(rank) : nullptr;
}

// Both conditions must hold: the event is running with its download finished, and its form is 1.
// The tab's visibility and its button's enabled state both come from here, so they agree.
bool EventTabOpen()
{
    return LazyEventController::isValidEventTimeAndDownloadDone() && EventStatics::Form == 1;
}

// The button of a tab object: under its child "Tab".
engine::UIButton* TabButton(const engine::Ref<engine::GameObject>& tab)
{
    engine::GameObject* go = tab.Get();
    if (!go)
        return nullptr;
    engine::Transform* child = go->transform()->Find("Tab");
    return child ? child->gameObject()->GetComponent<engine::UIButton>() : nullptr;
}

// An index past the end, an unset tab or a tab without a button is skipped quietly. The tab
// methods disable the button of the tab being shown, so the selected tab can't be tapped again.
void EnableTab(const std::vector<engine::Ref<engine::GameObject>>& tabs, size_t i, bool enabled)
{
    if (i < tabs.size())
        if (engine::UIButton* button = TabButton(tabs[i]))
            button->isEnabled(enabled);
}

// Replays a tween group from its start. Each tween is stopped and rewound before it plays, so a
// group caught halfway by an earlier run doesn't continue from the middle.
void PlayGroup(engine::GameObject* root, int group)
{
    if (!root)
        return;
    for (engine::UITweener* tween : engine::UITweener::FindGroup(*root, group)) {
        tween->enabled(false);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

} // namespace

GuiQuestEvent::GuiQuestEvent()
{
    // These strings are the names by which the methods are reached, and they need not match the
    // method: "RefreshEventQuestTitle" leads to UpdateTitleEventQuest. A changed string cuts off
    // whoever sends the old one.
    RegisterMessage<GuiQuestEvent>("Init", &GuiQuestEvent::Init);
    RegisterMessage<GuiQuestEvent>("RefreshEventQuestTitle", &GuiQuestEvent::UpdateTitleEventQuest);
    RegisterMessage<GuiQuestEvent>("QuestClick", &GuiQuestEvent::QuestClick);
    RegisterMessage<GuiQuestEvent>("DailyClick", &GuiQuestEvent::DailyClick);
    RegisterMessage<GuiQuestEvent>("EventClick", &GuiQuestEvent::EventClick);
    RegisterMessage<GuiQuestEvent>("OnBtnExitClick", &GuiQuestEvent::OnBtnExitClick);
    RegisterMessage<GuiQuestEvent>("OnBtnCheatRankClick", &GuiQuestEvent::OnBtnCheatRankClick);
    RegisterMessage<GuiQuestEvent>("ShowUnlockArmor", &GuiQuestEvent::ShowUnlockArmor);
    RegisterMessage<GuiQuestEvent>("HideTip", &GuiQuestEvent::HideTip);
}

// Asks whether the screen is built before fetching it, so this returns null for a screen not yet
// built. Get makes no such check and leaves that case to the manager; use Built where merely
// looking must not request the screen.
GuiQuestEvent* GuiQuestEvent::Built()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui || !gui->IsLazyScreenBuilt(LazyScreen::guiQuest))
        return nullptr;
    return gui->lazyScreen<GuiQuestEvent>(LazyScreen::guiQuest);
}

GuiQuestEvent* GuiQuestEvent::Get()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->lazyScreen<GuiQuestEvent>(LazyScreen::guiQuest) : nullptr;
}

// Looks the icon up on the big map when none is bound and keeps it for later calls. Null is
// possible while the manager or the map is missing, and the next call then tries again. The icon
// may lie outside this screen's own hierarchy, which is why its tweens are played separately from
// the screen's.
engine::GameObject* GuiQuestEvent::RankIcon()
{
    if (!rankIcon) {
        GuiManager* gui = GuiManager::Existing();
        ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
        if (RankIconControl* icon = map ? map->rankIconController.Get() : nullptr)
            rankIcon = engine::Ref<engine::GameObject>(icon->gameObject());
    }
    return rankIcon.Get();
}

// One-time setup that leaves the screen switched off. Running it again would move the back button
// another 50 units on an iPhone X layout and shrink a 4:3 layout twice.
void GuiQuestEvent::Init()
{
    KSystem* system = System();
    if (engine::GameObject* icon = RankIcon())
        if (RankIconControl* control = icon->GetComponent<RankIconControl>(); control && system)
            control->InitIcon(system->level());
    gameObject()->SetActive(false);
    if (GuiSkipQuestController* skip = GuiSkipQuestController::Get())
        skipSub_ = skip->OnClosed.Subscribe([this](int32_t id) { guiSkipQuest_OnClosed(id); });
    // The subscription also works while the screen is hidden, so the map's level bar can follow
    // skull changes without the screen being open.
    if (system)
        skullSub_ = system->CurrSkullChange.Subscribe([this] { UpdateNumSkullDelay(); });
    if (GuiDailyTaskEvent* daily = dailytask.Get())
        daily->Init();
    if (GuiEventTaskEvent* events = eventtask.Get())
        events->Init();
    UpdateTitleEventQuest();
    GuiManager* gui = GuiManager::Existing();
    if (gui && gui->isIphoneX)
        if (engine::GameObject* back = btnBackGO.Get())
            back->transform()->localPosition(back->transform()->localPosition() + engine::Vector3(50.0f, 0.0f, 0.0f));
    AutoScale34();
}

// Scales position and size together, so the gaps between parts shrink as much as the parts do: a
// part at x = 500 moves to 390, and the 1150 unit layout becomes 897 wide, inside 960. It
// multiplies the current values, so a second run would give 0.78 * 0.78, about 0.61.
void GuiQuestEvent::AutoScale34()
{
    if (!GuiManager::ScaledLayout())
        return;
    // The screen is laid out 1150 units across, wider than a 4:3 screen's 960: everything over
    // the backdrop shrinks towards the middle as one, and the backdrop stays as it is, covering
    // the map's bars and menus behind the screen as on a wider one.
    constexpr float kShrink = 0.78f;
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* part = transform()->GetChild(i);
        if (!part || part->gameObject()->name() == "Background")
            continue;
        const engine::Vector3 at = part->localPosition();
        const engine::Vector3 scale = part->localScale();
        part->localPosition(engine::Vector3(at.x * kShrink, at.y * kShrink, at.z));
        part->localScale(engine::Vector3(scale.x * kShrink, scale.y * kShrink, scale.z));
    }
}

// The subscribed lambdas hold a bare this pointer, so both subscriptions must be dropped before
// the object goes away, or a later skull change or dialog close would call into a destroyed
// screen.
void GuiQuestEvent::OnDestroyed()
{
    skullSub_ = {};
    skipSub_ = {};
}

void GuiQuestEvent::UpdateTitleEventQuest()
{
    // Index 2 is the event tab, the same position the other methods use for it. A shorter list, a
    // missing label child or a missing component leaves the title as it was.
    if (goQuestTabs.size() > 2)
        if (engine::GameObject* tab = goQuestTabs[2].Get())
            if (engine::Transform* label = tab->transform()->Find("Label"))
                if (auto* text = label->gameObject()->GetComponent<engine::UILabel>())
                    text->text(KUtil::GetString(100007));
}

// The order matters here: the screen is activated first, then rows and rank data are filled, then
// the tab is picked, and the tab buttons and flight originals are switched last, because
// activation may have turned on parts that must stay hidden.
void GuiQuestEvent::ShowQuest(int32_t type)
{
    KSystem* system = System();
    if (!system)
        return;
    // The map state is claimed only when it is free, so a state set by another screen isn't
    // overwritten. Hide mirrors this and frees the state only while it is still the quest state.
    if (system->subMapState() == SubMapState::MAP_STATE_NONE) {
        system->subMapState(SubMapState::MAP_STATE_QUEST);
        system->CheckForHidingAd();
    }
    if (GuiManager* gui = GuiManager::Existing()) {
        // Opened on an empty dialog stack, the screen stays the stack's top after it closes, so
        // showing it again is refused there; its close switched every part off, so it switches
        // them on itself, as a first show does.
        if (gui->curDialogShow.Get() == gameObject())
            gameObject()->SetActiveRecursively(true);
        gui->ShowShow(gameObject());
    }
    gameObject()->SetActive(true);
    GuiManager::ReportLine("screen opened: Quest");
    UpdateDailyQuestNotify();
    UpdateEventQuestNotify();
    if (engine::GameObject* icon = RankIcon())
        if (RankIconControl* control = icon->GetComponent<RankIconControl>())
            control->InitPos();
    SetActive(goCheatRank, system->isUseCheat);
    // Moves each bar off its value and back, inactive ones included, so that a bar whose value
    // hasn't changed is still given a different number before its own one again.
    for (engine::UIProgressBar* bar : gameObject()->GetComponentsInChildren<engine::UIProgressBar>(true)) {
        const float v = bar->value();
        bar->value(v + 1.0f);
        bar->value(v);
    }

    // The one-time skip offer of a quest that has waited its battles.
    bool offered = false;
    if (system->userData.questMissionData) {
        ConfigQuest* table = ConfigManager::instance().configQuest();
        for (auto& [id, quest] : *system->userData.questMissionData) {
            const QuestRecord* row = table ? table->GetQuest(quest.questId) : nullptr;
            // A quest qualifies when its counter has reached battleSkip and its objective is still
            // open. With battleSkip 3, a counter of 2 is passed over and 3 brings the offer.
            if (!row || quest.oneTimeOffer < row->battleSkip || quest.currCounter >= quest.counterObjective)
                continue;
            // Resetting the counter makes this quest wait its full number of battles again. The
            // loop stops after one offer, so other waiting quests keep their counters for a later
            // opening.
            quest.oneTimeOffer = 0;
            if (GuiSkipQuestController* skip = GuiSkipQuestController::Get())
                if (GuiManager* gui = GuiManager::Existing())
                    gui->ShowController(skip, {quest.questId});
            offered = true;
            break;
        }
    }
    // With an offer on screen the rows are not reloaded here; guiSkipQuest_OnClosed refreshes the
    // row of the offered quest once the dialog closes.
    if (!offered)
        _LoadItem();
    RefreshInfo(system->level());
    PlayGroup(gameObject(), 0);
    PlayGroup(gameObject(), 1);
    PlayGroup(gameObject(), 12);
    if (engine::GameObject* icon = RankIcon()) {
        for (int group : {0, 1})
            for (engine::UITweener* tween : engine::UITweener::FindGroup(*icon, group)) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
    }
    // During the tutorial at level 1 or below the back button is hidden, so the player can't leave
    // the screen by it before the tutorial has moved on.
    SetActiveBtnBack(!(KTutorialManager::isTutorialPlay && system->level() <= 1));
    // Any number other than the daily or event tab's falls to the quest tab in SelectTab, so an
    // unexpected type still opens a usable screen.
    SelectTab(static_cast<QuestSubTab>(type));
    DailyQuestShow();
    EventQuestShow();
    // These two are the originals for the rank-up flight: StartLevelUp copies Icon1 and flies the
    // copies to the place of back1. They stay hidden themselves, so the copies have to be
    // activated explicitly there.
    if (engine::GameObject* holder = step3.Get()) {
        for (const char* name : {"back1", "Icon1"})
            if (engine::Transform* child = holder->transform()->Find(name))
                child->gameObject()->SetActive(false);
    }
}

// Passes false for a tap, so opening the screen logs no click and isn't refused by a running
// effect.
void GuiQuestEvent::SelectTab(QuestSubTab tab)
{
    switch (tab) {
    case QuestSubTab::Daily:
        DailyClickDetail(false);
        break;
    case QuestSubTab::Event:
        EventClickDetail(false);
        break;
    default:
        QuestClickDetail(false);
        break;
    }
}

// Fills at most three rows, creating a row the first time its slot is empty and reusing it
// afterwards. Returns false when there is no mission for the current rank or no quest data; a row
// that can't be built ends the loop but still gives true.
bool GuiQuestEvent::_LoadItem()
{
    KSystem* system = System();
    if (!system || !MissionOfRank(system->levelQuestMission()) || !system->userData.questMissionData)
        return false;
    size_t i = 0;
    for (const auto& [id, quest] : *system->userData.questMissionData) {
        if (i >= 3)
            break;
        if (uiItems.size() <= i)
            uiItems.resize(i + 1);
        GuiQuestItem* row = uiItems[i].Get();
        if (!row) {
            auto source = engine::Template::Load("Prefab/UI/Quest/QuestItem");
            engine::GameObject* parent = gridContainer ? gridContainer.Get() : gameObject();
            engine::GameObject* go = source ? engine::Instantiate(source, parent->transform()) : nullptr;
            row = go ? go->GetComponent<GuiQuestItem>() : nullptr;
            if (!row)
                break;
            go->name("QuestItem" + std::to_string(i + 1));
            // Rows are stacked downwards 140 units apart: the three slots sit at y = 0, -140 and
            // -280.
            go->transform()->localPosition(engine::Vector3(0.0f, -140.0f * static_cast<float>(i), 0.0f));
            uiItems[i] = engine::Ref<GuiQuestItem>(row);
        }
        // The delay has to be set before ItemQShow. The refresh after a skip dialog uses the
        // second delay instead of this one.
        row->useDelay = row->outTimeDelay1;
        row->ItemQShow(this, quest.questId);
        ++i;
    }
    return true;
}

// Shows the rank given and the rewards waiting at level + 1. The skull target comes from
// levelQuestMission rather than from the argument, and curLevelShow remembers the rank shown so
// that CurrSkullChange can tell whether its numbers belong on the panel.
void GuiQuestEvent::RefreshInfo(int32_t level)
{
    KSystem* system = System();
    if (!system)
        return;
    curLevelShow = level;
    SetText(lbNumRank, std::to_string(level));
    SetActive(overReward, true);
    SetActive(goLockNextRank, false);
    SetActive(tipGO, false);
    if (engine::GameObject* icon = RankIcon())
        if (RankIconControl* control = icon->GetComponent<RankIconControl>())
            control->InitIcon(level);
    SetText(lbNameRank, "");
    if (const QuestMissionRecord* mission = MissionOfRank(system->levelQuestMission()))
        SetText(lbNumNeed, std::to_string(mission->numberOfSkull));
    // The absence of a mission for the following rank is what defines the last rank; the lock is
    // shown and isMaxRank set from that alone.
    if (!MissionOfRank(system->levelQuestMission() + 1)) {
        SetActive(goLockNextRank, true);
        system->isMaxRank = true;
    }
    CurrSkullChange();

    // The next rank's rewards.
    indexRewardControl = 0;
    // Hands out the reward cells in list order and counts those used. When the list is used up it
    // returns null and the remaining rewards are not shown: with two cells, and a gun, a boost and
    // gold to show, the gold is left out. The order of the blocks below is therefore also the
    // order of priority.
    auto next = [this]() -> UnlockItemControl* {
        if (indexRewardControl >= static_cast<int32_t>(listUnlockItemControl.size()))
            return nullptr;
        UnlockItemControl* cell = listUnlockItemControl[static_cast<size_t>(indexRewardControl)].Get();
        if (cell) {
            cell->gameObject()->SetActive(true);
            ++indexRewardControl;
        }
        return cell;
    };
    // Cells used by an earlier rank are switched off first; next() turns on just the ones this
    // rank needs.
    for (const engine::Ref<UnlockItemControl>& cell : listUnlockItemControl)
        if (UnlockItemControl* c = cell.Get())
            c->gameObject()->SetActive(false);
    ConfigManager& config = ConfigManager::instance();
    if (ConfigWeapon* weapons = config.configItem()) {
        int32_t idGun = 0;
        const std::string pic = weapons->GetNextNameGunpicGunUnlock(level, idGun);
        const ItemConfig* gun = weapons->GetConfigByID(idGun);
        // A gun that is unlocked with cash is not a reward for reaching the rank, so it takes no
        // cell.
        if (!pic.empty() && !(gun && IsItemUnlockWithCash(*system, gun)))
            if (UnlockItemControl* cell = next())
                cell->ShowGun(pic);
    }
    if (level + 1 == DataPlayerDefault::Default_LevelGetArmor)
        if (UnlockItemControl* cell = next())
            cell->ShowpArmor();
    ConfigLevelUp* levels = config.configLevelUp();
    const LevelUpConfig* up = levels ? levels->GetConfigByLevel(level + 1) : nullptr;
    if (up) {
        if (!up->iconName.empty() && up->boostNum != 0) {
            ConfigBasicGamePack* packs = config.configBasicGamePack();
            const PackConfig* pack = packs ? packs->GetConfigByTypeA(up->boostID) : nullptr;
            const std::string text = pack ? KUtil::GetString(pack->idText) : "unlock";
            if (UnlockItemControl* cell = next())
                cell->ShowBoost(up->iconName, up->boostNum, text);
        }
        if (up->payMoney != 0)
            if (UnlockItemControl* cell = next())
                cell->ShowpMoney("Icon_Gold3", up->payMoney);
        if (up->gameMoney != 0)
            if (UnlockItemControl* cell = next())
                cell->ShowpMoney("Icon_Money3", up->gameMoney);
        std::string name = KUtil::GetString(up->idNameRank);
        // Ranks past the end of the level table share a name and are told apart by a number. If
        // the table ended at 50 and level were 52, the next rank 53 would get the suffix " 3".
        if (levels && level + 1 > levels->maxLevelConfig())
            name += " " + std::to_string(level + 1 - levels->maxLevelConfig());
        SetText(lbNameRank, Upper(name));
    }
    // overReward was switched on at the top and stays visible only if no reward took a cell.
    if (indexRewardControl > 0)
        SetActive(overReward, false);
    tempPosShowIndex = 0;
    // Puts the reward strip back to its starting position by playing a move from zero to zero,
    // which also replaces the offset left by the rank shown before.
    for (engine::UITweener* tween : engine::UITweener::FindGroup(*gameObject(), 100))
        if (auto* move = dynamic_cast<engine::TweenPosition*>(tween)) {
            move->from = engine::Vector3::zero();
            move->to = engine::Vector3::zero();
            move->ResetToBeginning();
            move->PlayForward();
        }
    // A single reward fits without sliding, so the strip starts to move from two rewards on.
    if (indexRewardControl >= 2)
        ShowUnlockArmor();
}

// Slides the reward strip one cell of 300 units to the left per call and wraps round after the
// last. With three rewards successive calls go to -300, -600 and 0; with two they alternate
// between -300 and 0. The modulo is also why fewer than two rewards return early, as zero would
// divide by zero.
void GuiQuestEvent::ShowUnlockArmor()
{
    if (indexRewardControl < 2)
        return;
    ++tempPosShowIndex;
    for (engine::UITweener* tween : engine::UITweener::FindGroup(*gameObject(), 100))
        if (auto* move = dynamic_cast<engine::TweenPosition*>(tween)) {
            // The last target becomes the new start, so the strip continues from where the
            // previous slide was heading.
            move->from = move->to;
            move->to = engine::Vector3(-300.0f * static_cast<float>(tempPosShowIndex % indexRewardControl), 0.0f, 0.0f);
            move->ResetToBeginning();
            move->PlayForward();
        }
}

// Writes the skull numbers and both progress bars. It leaves everything alone while the panel
// shows a rank other than the player's, because the current count would not belong to that rank.
void GuiQuestEvent::CurrSkullChange()
{
    KSystem* system = System();
    if (!system || curLevelShow != system->level())
        return;
    SetText(lbNumCollected, std::to_string(system->currSkull()));
    SetText(lbTotalSkull, std::to_string(system->currSkull()));
    const QuestMissionRecord* mission = MissionOfRank(system->levelQuestMission());
    if (!mission)
        return;
    // The previous fraction must be read before it is replaced, since the tween below starts from
    // it.
    const float old = skullBarValue_;
    // A mission that asks for no skulls gives an empty bar instead of a division by zero.
    const float value =
        mission->numberOfSkull != 0 ? static_cast<float>(system->currSkull()) / mission->numberOfSkull : 0.0f;
    skullBarValue_ = value;
    if (engine::UISlider* bar = progressBarSkull.Get()) {
        bar->value(value);
        for (engine::UITweener* tween : engine::UITweener::FindGroup(*bar->gameObject(), 101))
            if (auto* scale = dynamic_cast<engine::TweenScale*>(tween)) {
                const bool zero = static_cast<int64_t>(value * 1e7f) == 0;
                // The bar already has its new length, so scaling it by old / value makes it start
                // at the old length. Going from 5 to 6 of 10 skulls, the scale starts at 0.5 /
                // 0.6, about 0.83, and grows to 1. A value under one ten-millionth counts as zero
                // and starts from 0, which avoids dividing by it.
                scale->from = engine::Vector3(zero ? 0.0f : old / value, 1.0f, 1.0f);
                scale->to = engine::Vector3::one();
                scale->ResetToBeginning();
                scale->PlayForward();
            }
    }
    GuiManager* gui = GuiManager::Existing();
    if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
        map->UpdateLevelProgessBar(value);
}

// Replays the collecting animation and updates the numbers when it ends. On a hidden screen there
// is no animation to wait for, so the numbers change at once and no rank-up starts; the check is
// made later, when the quest tab is opened.
void GuiQuestEvent::UpdateNumSkullDelay()
{
    if (!gameObject()->activeInHierarchy()) {
        CurrSkullChange();
        return;
    }
    bool hooked = false;
    for (engine::UITweener* tween : engine::UITweener::FindGroup(*gameObject(), 11)) {
        tween->ResetToBeginning();
        tween->PlayForward();
        // The tween to wait for is recognised by its timing, 0.3 seconds long after a 1.2 second
        // delay, compared with a tolerance because these are floats. Only the first match gets the
        // callback, so the rank check runs once. If the timing is changed in the prefab, the
        // immediate update below takes over.
        if (!hooked && std::abs(tween->duration - 0.3f) < 1e-4f && std::abs(tween->delay - 1.2f) < 1e-4f) {
            hooked = true;
            // The callback may fire much later, so it goes through a Ref and does nothing when the
            // screen is no longer there.
            engine::Ref<GuiQuestEvent> self(this);
            tween->SetOnFinished([self] {
                if (GuiQuestEvent* screen = self.Get()) {
                    screen->CurrSkullChange();
                    screen->CheckLevelUp();
                }
            });
        }
    }
    if (!hooked) {
        CurrSkullChange();
        CheckLevelUp();
    }
}

// Starts the rank-up when the skulls reach the mission's number, the next rank has a level record
// and no flight is under way. It can be called repeatedly: while runningEffect is set, a second
// flight can't begin.
void GuiQuestEvent::CheckLevelUp()
{
    KSystem* system = System();
    const QuestMissionRecord* mission = system ? MissionOfRank(system->levelQuestMission()) : nullptr;
    if (!mission || system->currSkull() < mission->numberOfSkull)
        return;
    ConfigLevelUp* levels = ConfigManager::instance().configLevelUp();
    if (levels && levels->GetConfigByLevel(system->levelQuestMission() + 1) && !runningEffect)
        StartLevelUp();
}

// Flies one copy of Icon1 per required skull to back1. The rank itself moves up only in
// DestroyIcon1, after the last copy lands.
void GuiQuestEvent::StartLevelUp()
{
    KSystem* system = System();
    const QuestMissionRecord* mission = system ? MissionOfRank(system->levelQuestMission()) : nullptr;
    engine::GameObject* holder = step3.Get();
    engine::Transform* icon = holder ? holder->transform()->Find("Icon1") : nullptr;
    engine::Transform* target = holder ? holder->transform()->Find("back1") : nullptr;
    if (!mission)
        return;
    // Stays set until DestroyIcon1 is called for the last copy. Until then tab taps and the exit
    // button are refused and CheckLevelUp starts nothing.
    runningEffect = true;
    if (!holder || !icon) {
        // Without the flight's pieces the rank still moves up.
        DestroyIcon1(nullptr, true);
        return;
    }
    // Clears copies left over from an earlier flight. They are found by this exact name, so the
    // name given to new copies below has to stay the same.
    for (engine::Transform* child : holder->transform()->children())
        if (child->gameObject()->name() == "Icon1(Clone)")
            engine::Component::Destroy(child->gameObject());
    const int32_t n = mission->numberOfSkull;
    const engine::UIWidget* iconWidget = icon->gameObject()->GetComponent<engine::UIWidget>();
    for (int32_t i = 1; i <= n; ++i) {
        engine::GameObject* copy = engine::Instantiate(*icon->gameObject(), holder->transform());
        if (!copy)
            continue;
        copy->name("Icon1(Clone)");
        copy->transform()->position(icon->position());
        copy->transform()->localScale(icon->localScale());
        // Later copies get a higher depth and also leave earlier, so the stack is taken off from
        // the top.
        if (auto* widget = copy->GetComponent<engine::UIWidget>(); widget && iconWidget)
            widget->depth(iconWidget->depth() + i);
        copy->SetActive(true);
        // The delay falls as i rises, so the copy with i = 1 leaves last. For four skulls, i = 4
        // starts after 0.125 seconds and i = 1 after 0.5, landing at 0.75. That is why i = 1 is
        // the one marked as last.
        const float delay = static_cast<float>(n + 1 - i) * 0.125f;
        auto* scale = engine::UITweener::Begin<engine::TweenScale>(copy, 0.25f, delay);
        scale->from = engine::Vector3::one();
        scale->to = engine::Vector3(0.5f, 0.5f, 0.5f);
        scale->PlayForward();
        auto* move = engine::UITweener::Begin<engine::TweenPosition>(copy, 0.25f, delay);
        // Read after the copy has been placed on the icon. Start and target are both local to the
        // holder, so they can be used together; without a target the copy stays in place and the
        // flight still finishes.
        move->from = copy->transform()->localPosition();
        move->to = target ? target->localPosition() : move->from;
        engine::Ref<GuiQuestEvent> self(this);
        engine::Ref<engine::GameObject> me(copy);
        const bool last = i == 1;
        move->SetOnFinished([self, me, last] {
            if (GuiQuestEvent* screen = self.Get())
                screen->DestroyIcon1(me.Get(), last);
        });
        move->PlayForward();
    }
}

// Ends one icon's flight and, for the last icon, completes the rank-up. A null gobj is allowed,
// which is how StartLevelUp finishes the rank without any flight.
void GuiQuestEvent::DestroyIcon1(engine::GameObject* gobj, bool showlevelup)
{
    if (gobj)
        engine::Component::Destroy(gobj);
    if (!showlevelup)
        return;
    // The flag is cleared after FinishQuest, so a skull change raised from inside it can't start
    // another flight. Saving comes last so that the finished rank is part of what is stored.
    QuestManager::FinishQuest();
    runningEffect = false;
    if (KSystem* system = System())
        SaveGame(*system);
}

// A tap on a tab waits for a running effect. The screen's own opening picks its tab all the
// same: it came on whole, and skipping the pick would leave every tab's panels showing at once.
void GuiQuestEvent::QuestClickDetail(bool isTrackingClick)
{
    // Taken once, before any panel changes, and used again at the end: an opening during an effect
    // still arranges the panels but doesn't check for a rank-up.
    const bool effect = RunningEffect();
    if (effect && isTrackingClick)
        return;
    if (isTrackingClick)
        TrackingManager::LogFBUIQuestClick("QuestArea", true);
    SetActive(goInfoPanel, true);
    SetActive(goQuestPanel, true);
    SetActive(goDailyPanel, false);
    SetActive(goEventPanel, false);
    EnableTab(goQuestTabs, 0, false);
    EnableTab(goQuestTabs, 1, true);
    EnableTab(goQuestTabs, 2, EventTabOpen());
    // Catches skulls gathered while the screen was hidden, when UpdateNumSkullDelay updated the
    // numbers without checking the rank.
    if (!effect)
        CheckLevelUp();
}

// Swaps the rank and quest panels for the daily one. Below the required level the tab can still be
// opened, but it shows the lock in place of the rewards and the task list.
void GuiQuestEvent::DailyClickDetail(bool isTrackingClick)
{
    if (isTrackingClick && RunningEffect())
        return;
    if (isTrackingClick)
        TrackingManager::LogFBUIQuestClick("QuestArea", false);
    SetActive(goInfoPanel, false);
    SetActive(goQuestPanel, false);
    SetActive(goEventPanel, false);
    SetActive(goDailyPanel, true);
    EnableTab(goQuestTabs, 0, true);
    EnableTab(goQuestTabs, 1, false);
    EnableTab(goQuestTabs, 2, EventTabOpen());
    if (GuiDailyTaskEvent* daily = dailytask.Get())
        daily->Show();
    // The badge is counted after the list has been shown, so it includes whatever showing the list
    // changed.
    UpdateDailyQuestNotify();
    KSystem* system = System();
    // Without a game system the level is unknown, and the panel is treated as locked.
    const bool locked = !system || system->level() < KDefine::MAX_DAILY_MISSION_SHOW;
    SetActive(lockDailyQuest, locked);
    SetActive(dailyQuestReward, !locked);
    SetActive(dailyQuestTemp, !locked);
}

// Works like the daily tab but has no level lock: the reward and list parts are always switched on
// here. Access is controlled earlier, by whether the event tab is open.
void GuiQuestEvent::EventClickDetail(bool isTrackingClick)
{
    if (isTrackingClick && RunningEffect())
        return;
    if (isTrackingClick)
        TrackingManager::LogFBUIQuestClick("EventArea", false);
    SetActive(goInfoPanel, false);
    SetActive(goQuestPanel, false);
    SetActive(goDailyPanel, false);
    SetActive(goEventPanel, true);
    EnableTab(goQuestTabs, 0, true);
    EnableTab(goQuestTabs, 1, true);
    EnableTab(goQuestTabs, 2, false);
    if (GuiEventTaskEvent* events = eventtask.Get())
        events->Show();
    UpdateEventQuestNotify();
    SetActive(eventQuestReward, true);
    SetActive(eventQuestTemp, true);
}

void GuiQuestEvent::UpdateDailyQuestNotify()
{
    KSystem* system = System();
    if (!system)
        return;
    // "New" wins over the number of unclaimed quests, but only once the player has the level for
    // daily quests; below it the count is used even if the flag is set.
    if (system->userData.dailyQuestNewFeature && system->level() >= KDefine::MAX_DAILY_MISSION_SHOW) {
        SetText(lbNotify_Daily, "New");
        return;
    }
    const int32_t n = DailyQuestManager::CountFinishedQuestButNotClaimed();
    // A count of zero clears the text instead of showing "0".
    SetText(lbNotify_Daily, n >= 1 ? std::to_string(n) : "");
}

void GuiQuestEvent::UpdateEventQuestNotify()
{
    KSystem* system = System();
    if (!system)
        return;
    // Unlike the daily badge, this "New" depends on the flag alone and needs no level.
    if (system->userData.eventQuestNewFeature) {
        SetText(lbNotify_Event, "New");
        return;
    }
    const int32_t n = EventQuestManager::CountFinishedQuestButNotClaimed();
    SetText(lbNotify_Event, n >= 1 ? std::to_string(n) : "");
}

// Fills the two lock texts, putting the required level into the first, and then shows the tab from
// level 1. Seeing the tab and using it are separate: DailyClickDetail decides about the lock by
// the higher requirement.
void GuiQuestEvent::DailyQuestShow()
{
    SetText(lockDailyQuestTxt1,
            KUtil::FormatComposite(KUtil::GetString(5248), {std::to_string(KDefine::MAX_DAILY_MISSION_SHOW)}));
    SetText(lockDailyQuestTxt2, KUtil::GetString(5249));
    KSystem* system = System();
    SetActiveGroupBtn(QuestSubTab::Daily, system && system->level() >= 1);
}

void GuiQuestEvent::EventQuestShow()
{
    SetActiveGroupBtn(QuestSubTab::Event, EventTabOpen());
}

// Switches a tab together with its badge, so that no badge is left showing beside a hidden tab.
// The enum value doubles as the index into goQuestTabs, so the two orders must match.
void GuiQuestEvent::SetActiveGroupBtn(QuestSubTab tab, bool value)
{
    const auto i = static_cast<size_t>(tab);
    if (i < goQuestTabs.size())
        SetActive(goQuestTabs[i], value);
    if (tab == QuestSubTab::Daily)
        if (engine::UILabel* badge = lbNotify_Daily.Get())
            badge->gameObject()->SetActive(value);
    if (tab == QuestSubTab::Event)
        if (engine::UILabel* badge = lbNotify_Event.Get())
            badge->gameObject()->SetActive(value);
}

void GuiQuestEvent::SetActiveBtnBack(bool value)
{
    SetActive(btnBackGO, value);
}

void GuiQuestEvent::QuestPanelUpdateReward()
{
    for (const engine::Ref<GuiQuestItem>& item : uiItems)
        if (GuiQuestItem* row = item.Get())
            row->ItemQuestUpdateReward();
}

int32_t GuiQuestEvent::NumberOfQuestComplete()
{
    return QuestManager::NumberOfQuestComplete();
}

// True while a quest row is animating, the unlock popup is open or a rank-up flight is running.
// The popup is fetched only if it is already built, so this check, made on every tab tap and exit,
// doesn't request it.
bool GuiQuestEvent::RunningEffect() const
{
    for (const engine::Ref<GuiQuestItem>& item : uiItems)
        if (const GuiQuestItem* row = item.Get(); row && row->runningEffect)
            return true;
    GuiManager* gui = GuiManager::Existing();
    if (gui && gui->IsLazyScreenBuilt(LazyScreen::unlockItemUI))
        if (auto* popup = gui->lazyScreen<UnlockItemUI>(LazyScreen::unlockItemUI))
            if (engine::GameObject* back = popup->backAll.Get(); back && back->activeSelf())
                return true;
    return runningEffect;
}

// Refreshes the row showing the given quest after its skip dialog has closed. An id that no row
// shows changes nothing.
void GuiQuestEvent::guiSkipQuest_OnClosed(int32_t idQuest)
{
    for (const engine::Ref<GuiQuestItem>& item : uiItems) {
        GuiQuestItem* row = item.Get();
        if (!row || row->questId != idQuest)
            continue;
        // Set before ItemQShow, as in _LoadItem, but with the second delay.
        row->useDelay = row->outTimeDelay2;
        row->ItemQShow(this, idQuest);
        PlayGroup(row->gameObject(), 0);
        // The row takes its appearance again and claims the quest when it is now complete.
        row->CheckMyQuest();
    }
}

// Plays the leaving animations. The rank icon may belong to the map, so it gets its own calls, and
// it has one group more than the screen.
void GuiQuestEvent::MoveAllOut()
{
    PlayGroup(gameObject(), 2);
    if (engine::GameObject* icon = RankIcon()) {
        PlayGroup(icon, 2);
        PlayGroup(icon, 4);
    }
}

// Opens the tip only if something is known about the quest. Otherwise the panel keeps its present
// state.
void GuiQuestEvent::ShowTip(const QuestRecord& questRecord)
{
    if (InitInfoTip(questRecord))
        SetActive(tipGO, true);
}

// Fills the tip and tells whether there is one to show. The result is kept per quest id, including
// a negative one, so asking again for the same quest does no work. Killing quests for object 13
// give the picture "Dog" and the title "DOG ZOMBIE"; an object not listed, such as 3, leaves the
// name empty and returns false.
bool GuiQuestEvent::InitInfoTip(const QuestRecord& q)
{
    if (curTipquestid == q.questId)
        return curTipFound;
    curTipquestid = q.questId;
    if (engine::UISprite* pic = spPic.Get())
        pic->spriteName("");
    // Cleared up front, because a picture tip without a hint string never writes this label and
    // would otherwise show the last quest's text.
    SetText(lbTip, "");
    ConfigQuestType* types = ConfigManager::instance().configQuestType();
    const QuestTypeRecord* typeRow = types ? types->GetQuest(q.questType) : nullptr;
    const int32_t hintId = typeRow ? typeRow->questHintIDString : 0;
    std::string picture, name, text;
    const auto type = static_cast<QuestType>(q.questType);
    switch (type) {
    case QuestType::KillingZombie_Type:
    case QuestType::KillingZombie_Type_Head:
        switch (q.idObject) {
        case 1:
        case 11:
        case 12:
            picture = "homeless", name = "Homeless zombie";
            break;
        case 2:
        case 16:
            picture = "Venom", name = "Venom zombie";
            break;
        case 6:
            picture = "Spider", name = "Spider zombie";
            break;
        case 9:
            picture = "ROCKY", name = "ROCKY zombie";
            break;
        case 13:
            picture = "Dog", name = "Dog zombie";
            break;
        case 14:
            picture = "Machinist", name = "Machinist zombie";
            break;
        case 15:
            picture = "Desmodus", name = "Desmodus Zombie";
            break;
        case 17:
            picture = "Policeman", name = "Police zombie";
            break;
        case 18:
            picture = "Boomer", name = "Bomber zombie";
            break;
        case 19:
            picture = "Troll", name = "Troll zombie";
            break;
        case 20:
            picture = "Toad", name = "Toad zombie";
            break;
        default:
            break;
        }
        break;
    case QuestType::KillingFree_Boss_Grenades:
    case QuestType::BossKiller:
        picture = "ROCKY", name = "Rocky The Boss";
        break;
    case QuestType::KillZombieByDrumExplosed:
    case QuestType::KillZombieConcByDrumExplosed:
        picture = "fueltank", name = "Barrel";
        break;
    case QuestType::FreezeZombie:
    case QuestType::FreezeZombieConc:
        picture = "nitrotank", name = "Nitro tank";
        break;
    case QuestType::MultiKillCount:
        text = "Kill 2 or more zombies at the same time. Tip: use shotgun, magnum with boost or use grenade.";
        break;
    case QuestType::WinWithXXBullet:
        text = "After using gun, throw grenade to kill all remaining zombies";
        break;
    case QuestType::ShotOffHat:
        text = "Shoot the hat off before killing them";
        break;
    case QuestType::ShotOffShield:
        text = "Don't use Magnum, it can pierce through shields";
        break;
    case QuestType::FreeGold:
        text = "FreeGold";
        break;
    default:
        break;
    }
    if (!text.empty()) {
        name = "Hint";
        // The built-in English sentence is only a fallback; a hint id in the quest type table
        // replaces it.
        if (hintId != 0)
            text = KUtil::GetString(hintId);
        if (engine::UISprite* pic = spPic.Get()) {
            pic->spriteName("123");
            // A text tip has no picture, so the sprite is scaled to nothing. The picture branch
            // must set the scale back to one, or a picture following a text tip would stay
            // invisible.
            pic->transform()->localScale(engine::Vector3::zero());
        }
        SetText(lbTip, text);
    } else if (!picture.empty()) {
        if (engine::UISprite* pic = spPic.Get()) {
            pic->spriteName(picture);
            pic->transform()->localScale(engine::Vector3::one());
            pic->MakePixelPerfect();
        }
        if (hintId != 0)
            SetText(lbTip, KUtil::GetString(hintId));
    }
    SetText(lbNameZBTip, Upper(name));
    curTipFound = !name.empty();
    return curTipFound;
}

void GuiQuestEvent::HideTip()
{
    SetActive(tipGO, false);
}

void GuiQuestEvent::AutoHideSlider(engine::UIProgressBar* slider)
{
    if (!slider)
        return;
    // Hides the fill when the value is below 0.00001. The cast cuts off the fraction, so 0.000005
    // becomes 0 and hides it, while 0.00002 becomes 2 and shows it.
    if (engine::UIWidget* fg = slider->foregroundWidget.Get())
        fg->gameObject()->SetActive(static_cast<int64_t>(slider->value() * 100000.0f) != 0);
}

// Leaves the screen by the back button, but not while an effect runs, as a rank-up is only
// finished and saved at the end of its flight. Opened outside the map, it loads the map instead of
// closing the screen.
void GuiQuestEvent::OnBtnExitClick()
{
    KSystem* system = System();
    if (!system || RunningEffect())
        return;
    if (system->curSceneID != SceneID::Map) {
        system->SwitchState(GameState::GAME_STATE_LOADING_MAP);
        ReviveUI::isNeedPauseZB = false;
    } else {
        // Saved before closing, so the state is stored ahead of anything that Hide brings up, such
        // as the rating request.
        SaveGame(*system);
        Hide(false);
    }
    // Runs on both ways out and quietly does nothing if there is no big map.
    ShowRecommend();
    // A player still at rank -1 who has not had the invite-friends tutorial gets it once the map
    // is idle again.
    if (KTutorialManager* tutorials = KTutorialManager::Current(); tutorials && tutorials->IsActiveTutorial2())
        system->ActiveTutorialInviteFriends();
    if (KSystem::currentSkinRecord)
        GuiChallengeEventController::Open();
}

// With isGoToEventUI the map state passes straight to the event screen, skipping the free state
// and the check that may bring the ad back. A normal close does both and also tells the map that
// it need not wait for this screen.
void GuiQuestEvent::Hide(bool isGoToEventUI)
{
    KSystem* system = System();
    GuiManager* gui = GuiManager::Existing();
    if (isGoToEventUI) {
        if (system)
            system->subMapState(SubMapState::MAP_STATE_EVENT);
        if (gui)
            gui->HideHide(gameObject());
    } else {
        // Only the quest state is released; if another screen has set its own state in the
        // meantime, it is kept.
        if (system && system->subMapState() == SubMapState::MAP_STATE_QUEST) {
            system->subMapState(SubMapState::MAP_STATE_NONE);
            system->CheckForShowingAd();
        }
        if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
            map->waitingbackfromquest = false;
        if (gui)
            gui->HideHide(gameObject());
        else
            gameObject()->SetActive(false);
        // The request is cleared after it has been shown, so one request asks for a rating once.
        if (system && system->isShowRate) {
            system->ShowRatingGame();
            system->isShowRate = false;
        }
    }
    GuiManager::ReportLine("screen closed: Quest");
}

void GuiQuestEvent::ShowRecommend()
{
    GuiManager* gui = GuiManager::Existing();
    if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr)
        map->ShowRecommend();
}

// Gives exactly the skulls the current rank needs and does not change the rank itself; that is
// left to CheckLevelUp, whose comparison accepts an equal count. Has no effect unless cheats are
// enabled, even if the message is sent without the button.
void GuiQuestEvent::OnBtnCheatRankClick()
{
    KSystem* system = System();
    if (!system || !system->isUseCheat)
        return;
    if (const QuestMissionRecord* mission = MissionOfRank(system->levelQuestMission()))
        system->currSkull(mission->numberOfSkull);
}
