/*
 * Fills one quest row and plays its claim. A filled row plays its entrance, and when that ends the
 * quest is checked. A complete quest is paid and saved first; then a chain of tween callbacks
 * flies the skulls to the screen's skull bar, slides the row out, fetches the next quest, refills
 * the row and slides it back. Two flags mark the claim from payment until the row is back, and a
 * per-frame countdown wakes a flight step whose tween has stopped. A second, plainer row type
 * shows only text, progress and a finished mark.
 */
#include "game/quests/GuiQuestItem.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/battle/EffectPoolManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/quests/GuiSkipQuest.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

// Each string is the name a field is bound under, separate from the C++ member, so renaming a
// member does not rename its binding.
SP_REGISTER_COMPONENT(
    GuiQuestItem, "GuiQuestItem", engine::Field("progressBar", &GuiQuestItem::progressBar),
    engine::Field("progressBarCur", &GuiQuestItem::progressBarCur),
    engine::Field("txtPayMoney", &GuiQuestItem::txtPayMoney), engine::Field("lbNumSkull", &GuiQuestItem::lbNumSkull),
    engine::Field("goBoost", &GuiQuestItem::goBoost), engine::Field("spBoost", &GuiQuestItem::spBoost),
    engine::Field("lbNumBoost", &GuiQuestItem::lbNumBoost), engine::Field("txtDesc", &GuiQuestItem::txtDesc),
    engine::Field("iconCheck", &GuiQuestItem::iconCheck), engine::Field("bkgFinish", &GuiQuestItem::bkgFinish),
    engine::Field("finishGO", &GuiQuestItem::finishGO), engine::Field("tipGO", &GuiQuestItem::tipGO),
    engine::Field("groupOB1", &GuiQuestItem::groupOB1), engine::Field("groupOB2", &GuiQuestItem::groupOB2),
    engine::Field("skullSource", &GuiQuestItem::skullSource),
    engine::Field("skullTarget1", &GuiQuestItem::skullTarget1),
    engine::Field("skullTarget2", &GuiQuestItem::skullTarget2),
    engine::Field("skullEffect1", &GuiQuestItem::skullEffect1),
    engine::Field("skullEffect2", &GuiQuestItem::skullEffect2),
    engine::Field("skullNumber", &GuiQuestItem::skullNumber));
SP_REGISTER_COMPONENT(GuiQuestItemSimple, "GuiQuestItemSimple", engine::Field("lbDes", &GuiQuestItemSimple::lbDes),
                      engine::Field("lbprogress", &GuiQuestItemSimple::lbprogress),
                      engine::Field("goFinished", &GuiQuestItemSimple::goFinished),
                      engine::Field("Progress", &GuiQuestItemSimple::Progress));

namespace {

// Does nothing when the reference is unset, so a row laid out without some of its widgets still
// runs. SetText below treats labels the same way.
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

// Gives null when there is no quest table. The callers test the result, and a row without a record
// is left unfilled or unclaimed.
const QuestRecord* Row(int32_t questId)
{
    ConfigQuest* table = ConfigManager::instance().configQuest();
    return table ? table->GetQuest(questId) : nullptr;
}

// The tween of a type and group under a root (the first), else one added to the root in that group.
template <typename T> T* GroupTween(engine::GameObject* root, int group)
{
    // A group can hold tweens of several types, so the cast picks the first that fits. Later
    // claims find the tween made by the first one instead of piling up new ones.
    for (engine::UITweener* tween : engine::UITweener::FindGroup(*root, group))
        if (T* typed = dynamic_cast<T*>(tween))
            return typed;
    T* made = root->AddComponent<T>();
    made->tweenGroup = group;
    // A new tween starts switched off, so it moves nothing before the caller has set its ends and
    // duration and played it.
    made->enabled(false);
    return made;
}

// The group of the row body's slide out and back in: apart from the row's appearance (group 0),
// which the screen replays when it opens.
constexpr int kSlideGroup = 20;

// Progress as the bars show it: a value that rounds to nothing reads 0.
float BarValue(int32_t current, int32_t objective)
{
    // An objective of 0 gives 0 instead of a division by zero.
    const float value = objective != 0 ? static_cast<float>(current) / static_cast<float>(objective) : 0.0f;
    // The cast cuts off the fraction, so anything under a thousandth becomes 0: 1 of 2000 is
    // 0.0005, times 1000 is 0.5, cut to 0. With 3 of 2000 the product is 1.5, cut to 1, and the
    // value 0.0015 is kept.
    return static_cast<int64_t>(value * 1000.0f) == 0 ? 0.0f : value;
}

} // namespace

GuiQuestItem::GuiQuestItem()
{
    // Messages find their method by these strings, so a string must stay as it is even if its
    // method is renamed.
    RegisterMessage<GuiQuestItem>("CheckMyQuest", &GuiQuestItem::CheckMyQuest);
    RegisterMessage<GuiQuestItem>("OnBtnSkipClick", &GuiQuestItem::OnBtnSkipClick);
    RegisterMessage<GuiQuestItem>("ShowTip", &GuiQuestItem::ShowTip);
    RegisterMessage<GuiQuestItem>("HideTip", &GuiQuestItem::HideTip);
}

void GuiQuestItem::OnFirstFrame()
{
    // The row's alpha tweens sit on its panel root, so each fades all of the row.
}

// The screen is stored before the fill because RefreshInfo asks it whether the quest has a hint;
// without it the hint button would stay hidden.
void GuiQuestItem::ItemQShow(GuiQuestEvent* handler, int32_t questID)
{
    parentHandler = engine::Ref<GuiQuestEvent>(handler);
    RefreshInfo(questID);
    PlayAppearance();
}

void GuiQuestItem::PlayAppearance()
{
    // The row comes in (group 0); once it is in, a complete quest is claimed. A row filled while
    // another tab hides it keeps its appearance waiting: it comes in, and claims, when its tab
    // shows it.
    engine::Ref<GuiQuestItem> self(this);
    std::vector<engine::UITweener*> tweens = engine::UITweener::FindGroup(*gameObject(), 0);
    // With no entrance to wait for, the quest is checked at once.
    if (tweens.empty()) {
        CheckMyQuest();
        return;
    }
    for (engine::UITweener* tween : tweens) {
        tween->ResetToBeginning();
        tween->delay = useDelay;
        tween->PlayForward();
    }
    // Only the first tween reports the end, so the check runs once per entrance however many
    // tweens the group has. The callback holds a Ref and tests it when it runs, since the row may
    // be gone by then; the claim's callbacks do the same.
    tweens.front()->SetOnFinished([self] {
        if (GuiQuestItem* row = self.Get())
            row->CheckMyQuest();
    });
}

// Shows a quest on the row and makes it the row's current quest. An id without a record only
// resets the finish marks: the former quest, texts and bars stay. With a record but no progress
// data, the skulls, boost and hint are still filled from the record.
void GuiQuestItem::RefreshInfo(int32_t questID)
{
    SetActive(bkgFinish, false);
    SetActive(iconCheck, false);
    SetActive(finishGO, true);
    const QuestRecord* row = Row(questID);
    if (!row)
        return;
    questRecord = *row;
    questId = questID;
    // This bar gets the progress of the previous fill, while progressBar gets the present one. If
    // the row last showed 2 of 10 and the quest now stands at 5 of 10, this bar reads 0.2 and the
    // other 0.5; the next fill starts this one at 0.5.
    if (engine::UISlider* cur = progressBarCur.Get())
        cur->value(lastValue);
    const QuestData* quest = QuestManager::GetQuestData(questID);
    if (quest) {
        const float raw = quest->counterObjective != 0
                              ? static_cast<float>(quest->currCounter) / static_cast<float>(quest->counterObjective)
                              : 0.0f;
        if (engine::UISlider* bar = progressBar.Get())
            bar->value(raw);
        lastValue = raw;
        // With no visible progress the remembered value is dropped as well, so this bar does not
        // keep the length left by an earlier fill.
        if (static_cast<int64_t>(raw * 1000.0f) == 0) {
            lastValue = 0.0f;
            if (engine::UISlider* cur = progressBarCur.Get())
                cur->value(0.0f);
        }
        SetText(txtDesc, QuestManager::QuestDescription(*row) + "(" + std::to_string(quest->currCounter) + "/" +
                             std::to_string(quest->counterObjective) + ")");
        SetText(txtPayMoney, std::to_string(quest->rewardPaymentMoney));
    }
    SetText(lbNumSkull, std::to_string(row->skull));
    if (engine::GameObject* boost = goBoost.Get()) {
        // A boost id of 0 means the quest gives no boost. The boost is then hidden by a zero scale
        // and not by switching it off, so the other branch has to set the scale back to one.
        if (row->idBoost != 0) {
            boost->transform()->localScale(engine::Vector3::one());
            if (engine::UISprite* icon = spBoost.Get()) {
                // Item pictures live in more than one atlas (the boosts' in the table icons').
                icon->spriteName(row->iconBoost);
                // The check receives only the icon, so the picture's name must already be set on
                // it. The 0.6 scale comes last, on top of the size MakePixelPerfect gives.
                KUtil::CheckAtlatHaveSprite(*icon, false);
                icon->MakePixelPerfect();
                icon->transform()->localScale(engine::Vector3(0.6f, 0.6f, 0.6f));
            }
            SetText(lbNumBoost, std::to_string(row->numBoost));
        } else {
            boost->transform()->localScale(engine::Vector3::zero());
        }
    }
    GuiQuestEvent* screen = parentHandler.Get();
    // The hint button shows only when there is a screen and it could prepare a hint for this
    // quest.
    SetActive(tipGO, screen && screen->InitInfoTip(*row));
    SetActive(skullEffect1, false);
    SetActive(skullEffect2, false);
}

// Updates the money text alone. A full RefreshInfo would also move lastValue on and hide the
// finish marks, which must not happen in the middle of a claim.
void GuiQuestItem::ItemQuestUpdateReward()
{
    if (const QuestData* quest = QuestManager::GetQuestData(questId))
        SetText(txtPayMoney, std::to_string(quest->rewardPaymentMoney));
}

// Pays a complete quest and starts the claim's show; an unfinished or hidden row leaves without
// paying. The skulls are added in 64 bits and held at the int32 limit, so 2,147,483,640 plus 10
// gives 2,147,483,647 and does not wrap to a negative count.
void GuiQuestItem::CheckMyQuest2()
{
    // A claim under way (its skulls flying, its row sliding) is not started again by a replayed
    // appearance: it ends once, with one replacement of its quest.
    if (claiming_)
        return;
    // Stands below the claiming test because clearing it during a claim would report the row as
    // idle while its skulls are still flying.
    runningEffect = false;
    // The claim's flight and slides only move on a row the player sees: a hidden row (another tab
    // is open) would hold the screen's effect, and so its tabs and exit, for good.
    if (!gameObject()->activeInHierarchy())
        return;
    const QuestData* quest = QuestManager::GetQuestData(questId);
    const QuestRecord* row = Row(questId);
    KSystem* system = KSystem::instance();
    // A counter past its objective also counts as complete: 9 of 10 stops here, 10 of 10 and 12 of
    // 10 go on.
    if (!system || !quest || !row || quest->currCounter < quest->counterObjective)
        return;
    // The reward and the skulls are the profile's at once, and saved: the flight only shows them.
    // A quest paid before (its claim was cut short) pays and counts nothing again.
    if (QuestManager::GrantQuestReward(questId))
        system->currSkull(static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(system->currSkull()) + row->skull,
                                                                 std::numeric_limits<int32_t>::max())));
    system->isGameResourceChanged = true;
    SaveGame(*system);
    if (GuiQuestEvent* screen = parentHandler.Get())
        screen->QuestPanelUpdateReward();
    system->CallQuestComplete();

    // Both flags stay up through the flight and both slides, until OnCompletedMoveIn clears them.
    runningEffect = true;
    claiming_ = true;
    if (engine::GameObject* group = groupOB2.Get()) {
        for (engine::UITweener* tween : engine::UITweener::FindGroup(*group, 10)) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        // The first flight runs alongside the scale steps and has no callback of its own. Its 1.0
        // second equals the three scale steps it spans, 0.5 here plus 0.25 in MoveSkull1 and 0.25
        // in MoveSkull2, so the skulls reach the first target just as MoveSkull3 sends them on.
        // Changing one of these durations means changing the others.
        auto* fly = GroupTween<engine::TweenPosition>(group, 3000);
        fly->from = skullSource ? skullSource->localPosition() : engine::Vector3::zero();
        fly->to = skullTarget1 ? skullTarget1->localPosition() : fly->from;
        fly->duration = 1.0f;
        fly->delay = 0.0f;
        fly->ResetToBeginning();
        fly->PlayForward();
        auto* scale = GroupTween<engine::TweenScale>(group, 3001);
        scale->from = engine::Vector3::one();
        scale->to = engine::Vector3(2.5f, 2.5f, 2.5f);
        scale->duration = 0.5f;
        scale->delay = 0.0f;
        engine::Ref<GuiQuestItem> self(this);
        // The end of the scale tween, not of the flight, drives the chain: each step gives this
        // same tween new ends and a new callback.
        scale->SetOnFinished([self] {
            if (GuiQuestItem* r = self.Get())
                r->MoveSkull1();
        });
        scale->ResetToBeginning();
        scale->PlayForward();
        // The time FrameUpdate allows this step before it looks for a stall: five times the
        // tween's length, here 2.5 seconds.
        moveSkullStepTime = 5.0f * scale->duration;
    } else {
        moveSkullStepTime = 0.0f;
    }
    // Names the step being waited for. FrameUpdate tells only MOVE_SKULL_N apart, which means no
    // flight is under way.
    moveSkullStep = STEP::MOVE_SKULL_1;
    SetActive(bkgFinish, true);
    SetActive(iconCheck, true);
    // One mark per skull, each 0.2 later in the last argument: 0, 0.2 and 0.4 for three skulls.
    // The marks become children of the row's body, keeping their place in the world, so they slide
    // out with it.
    if (EffectPoolManager* pool = EffectPoolManager::IsInstanceValid() ? EffectPoolManager::instance() : nullptr)
        if (engine::GameObject* check = iconCheck.Get())
            for (int i = 0; i < row->skull; ++i)
                if (engine::GameObject* hole = pool->ShowHoldBullet(
                        check->transform()->position() - engine::Vector3(0.0f, 0.2f, 0.0f), 0.1f, 0.5f, i * 0.2f))
                    if (engine::GameObject* body = groupOB1.Get())
                        hole->transform()->SetParent(body->transform(), true);
    // Without a skull group there is no flight, and the row slides out at once. This must come
    // last: MoveOut sets the step to MOVE_SKULL_N, and setting MOVE_SKULL_1 after it would make
    // FrameUpdate call MoveOut a second time.
    if (!groupOB2)
        MoveOut();
}

// The swell from 2.5 to 3.5 at the first target. If the skull group is gone, no new callback is
// set, but the countdown of the step before still runs, and FrameUpdate then goes on to MoveOut.
void GuiQuestItem::MoveSkull1()
{
    if (engine::GameObject* group = groupOB2.Get()) {
        // Finds the tween CheckMyQuest2 used, so its delay of 0 still holds and is not set again.
        auto* scale = GroupTween<engine::TweenScale>(group, 3001);
        scale->from = engine::Vector3(2.5f, 2.5f, 2.5f);
        scale->to = engine::Vector3(3.5f, 3.5f, 3.5f);
        scale->duration = 0.25f;
        engine::Ref<GuiQuestItem> self(this);
        scale->SetOnFinished([self] {
            if (GuiQuestItem* r = self.Get())
                r->MoveSkull2();
        });
        scale->ResetToBeginning();
        scale->PlayForward();
        moveSkullStepTime = 5.0f * scale->duration;
    }
    SetActive(skullEffect1, true);
    moveSkullStep = STEP::MOVE_SKULL_2;
}

// Shrinks the skulls back to 2.5, the size MoveSkull3 starts from, and hides the number until the
// refilled row is in.
void GuiQuestItem::MoveSkull2()
{
    if (engine::GameObject* group = groupOB2.Get()) {
        auto* scale = GroupTween<engine::TweenScale>(group, 3001);
        scale->from = engine::Vector3(3.5f, 3.5f, 3.5f);
        scale->to = engine::Vector3(2.5f, 2.5f, 2.5f);
        scale->duration = 0.25f;
        engine::Ref<GuiQuestItem> self(this);
        scale->SetOnFinished([self] {
            if (GuiQuestItem* r = self.Get())
                r->MoveSkull3();
        });
        scale->ResetToBeginning();
        scale->PlayForward();
        moveSkullStepTime = 5.0f * scale->duration;
    }
    SetActive(skullNumber, false);
    moveSkullStep = STEP::MOVE_SKULL_3;
}

void GuiQuestItem::MoveSkull3()
{
    SetActive(skullEffect1, false);
    if (engine::GameObject* group = groupOB2.Get()) {
        auto* fly = GroupTween<engine::TweenPosition>(group, 3000);
        // Without a first target the second flight starts where the first one ended, since fly->to
        // still holds that point.
        fly->from = skullTarget1 ? skullTarget1->localPosition() : fly->to;
        fly->to = skullTarget2 ? skullTarget2->localPosition() : fly->from;
        // The skulls land on the rank panel's skull bar, wherever the row stands in the list: a
        // fixed target would take the top row's skulls past the screen's top.
        const GuiQuestEvent* screen = parentHandler.Get();
        const engine::UISlider* bar = screen ? screen->progressBarSkull.Get() : nullptr;
        if (const engine::Transform* rowSpace = group->transform()->parent(); bar && rowSpace) {
            // The tween moves the group in its parent's space, so the bar's world position is
            // converted into that space first. The result replaces skullTarget2, which serves only
            // when there is no screen, bar or parent. Depth is kept from the start point so the
            // skulls do not shift in z.
            engine::Vector3 at = rowSpace->InverseTransformPoint(bar->transform()->position());
            at.z = fly->from.z;
            fly->to = at;
        }
        fly->duration = 0.25f;
        fly->ResetToBeginning();
        fly->PlayForward();
        auto* scale = GroupTween<engine::TweenScale>(group, 3001);
        scale->from = engine::Vector3(2.5f, 2.5f, 2.5f);
        scale->to = engine::Vector3(1.5f, 1.5f, 1.5f);
        scale->duration = 0.25f;
        engine::Ref<GuiQuestItem> self(this);
        // Flight and scale both last 0.25 seconds, so the row starts to leave as the skulls land.
        scale->SetOnFinished([self] {
            if (GuiQuestItem* r = self.Get())
                r->MoveOut();
        });
        scale->ResetToBeginning();
        scale->PlayForward();
        moveSkullStepTime = 5.0f * scale->duration;
        for (engine::UITweener* tween : engine::UITweener::FindGroup(*group, 3002)) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    moveSkullStep = STEP::MOVE_SKULL_F;
}

// Ends the flight, reports the achievement and slides the row away. The report belongs here
// because questId still names the claimed quest; after the slide OnCompletedMoveOut may put the
// next one in its place.
void GuiQuestItem::MoveOut()
{
    // Stops the countdown, so FrameUpdate leaves the slides alone.
    moveSkullStep = STEP::MOVE_SKULL_N;
    moveSkullStepTime = std::numeric_limits<float>::max();
    SetActive(skullEffect2, true);
    if (const QuestRecord* row = Row(questId)) {
        std::vector<DNAPackageReward> rewards;
        DNAPackageReward skulls;
        skulls.packageType = DNAPackageType::VIRTUAL_ITEM;
        skulls.itemName = "Skull";
        skulls.itemAmount = row->skull;
        rewards.push_back(skulls);
        DeltaDNATrackingManager::AchievementQuestRecord("QuestId_" + std::to_string(questId), DNAAchievementType::QUEST,
                                                        rewards);
    }
    const float delay = useDelay;
    // The delay is swapped after being read: the first slide out waits the row's starting
    // useDelay, later ones wait outTimeDelay1. PlayAppearance reads the same field, so a later
    // entrance uses the new delay too.
    useDelay = outTimeDelay1;
    engine::GameObject* body = groupOB1.Get();
    if (!body) {
        OnCompletedMoveOut();
        return;
    }
    auto* slide = GroupTween<engine::TweenPosition>(body, kSlideGroup);
    slide->duration = outTime;
    slide->delay = delay;
    // Starts from where the body stands, so it does not jump, and ends 1000 units to the right.
    slide->from = body->transform()->localPosition();
    slide->to = engine::Vector3(1000.0f, 0.0f, 0.0f);
    slide->method = engine::UITweener::Method::EaseInOut;
    engine::Ref<GuiQuestItem> self(this);
    slide->SetOnFinished([self] {
        if (GuiQuestItem* r = self.Get())
            r->OnCompletedMoveOut();
    });
    slide->ResetToBeginning();
    slide->PlayForward();
}

// Swaps the quest while the body is out of its place, then brings it back. Without a body both
// slides are skipped, but the swap and the closing step still run.
void GuiQuestItem::OnCompletedMoveOut()
{
    if (engine::UISlider* bar = progressBar.Get())
        bar->value(0.0f);
    const QuestRecord* next = nullptr;
    const int32_t old = questId;
    // The replacement comes back through next, and the save follows so that the profile keeps it.
    // The old id is copied first because RefreshInfo overwrites questId.
    QuestManager::ReceiveQuest(old, next);
    if (KSystem* system = KSystem::instance()) {
        system->isGameResourceChanged = true;
        SaveGame(*system);
    }
    // Cleared before the refill, so the new quest's bar does not start from the claimed quest's
    // progress.
    lastValue = 0.0f;
    // With no replacement, the old quest is shown again if it still has data.
    if (next)
        RefreshInfo(next->questId);
    else if (QuestManager::GetQuestData(old))
        RefreshInfo(old);
    // The refilled row's skulls stand on their place again, at their size: the claim's flight
    // left them on the rank panel's skull bar.
    if (engine::GameObject* group = groupOB2.Get()) {
        if (skullSource)
            group->transform()->localPosition(skullSource->localPosition());
        group->transform()->localScale(engine::Vector3::one());
    }
    engine::GameObject* body = groupOB1.Get();
    if (!body) {
        OnCompletedMoveIn();
        return;
    }
    auto* slide = GroupTween<engine::TweenPosition>(body, kSlideGroup);
    slide->duration = 0.3f;
    slide->delay = 0.0f;
    // Starts where the slide out ended and returns to zero, the body's resting place in its
    // parent.
    slide->from = body->transform()->localPosition();
    slide->to = engine::Vector3::zero();
    slide->method = engine::UITweener::Method::EaseInOut;
    engine::Ref<GuiQuestItem> self(this);
    slide->SetOnFinished([self] {
        if (GuiQuestItem* r = self.Get())
            r->OnCompletedMoveIn();
    });
    slide->ResetToBeginning();
    slide->PlayForward();
}

// Closes the claim: the skull number returns and the row's group 12 tweens replay.
void GuiQuestItem::OnCompletedMoveIn()
{
    SetActive(skullNumber, true);
    for (engine::UITweener* tween : gameObject()->GetComponentsInChildren<engine::UITweener>(true))
        if (tween->tweenGroup == 12) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    // The flags drop before the calls below, so whatever those calls set off finds the row free
    // for a new claim.
    runningEffect = false;
    claiming_ = false;
    KSystem* system = KSystem::instance();
    if (system)
        system->CallQuestComplete();
    DailyQuestManager::Counter(DailyQuestType::CompleteAnyMission);
    if (system && system->userData.tutorialStep == 27)
        KTutorialManager::AddTutoAssistShow(27);
    if (AutoPlay* autoPlay = system ? system->autoPlay() : nullptr)
        autoPlay->CheckNewAction();
}

// Watches the skull flight, whose steps follow each other only through tween callbacks: a tween
// switched off before its end would otherwise hold the claim, and with it the row's flags, for
// good.
void GuiQuestItem::FrameUpdate()
{
    if (moveSkullStep == STEP::MOVE_SKULL_N)
        return;
    // Unscaled time keeps the countdown going when game time is slowed or paused.
    moveSkullStepTime -= static_cast<float>(engine::Time::unscaledDeltaTime());
    if (moveSkullStepTime > 0.0f)
        return;
    // One attempt per step: the countdown is put out of reach until the next step sets it anew.
    moveSkullStepTime = std::numeric_limits<float>::max();
    // A stalled step resumes: its scale tween is switched on again.
    if (engine::GameObject* group = groupOB2.Get()) {
        std::vector<engine::UITweener*> tweens = engine::UITweener::FindGroup(*group, 3001);
        // A tween that is still running is left alone; it is merely late.
        if (!tweens.empty() && !tweens.front()->enabled())
            tweens.front()->enabled(true);
    } else {
        // The skull group is gone, so no callback can come from it; the rest of the flight is
        // dropped and the row leaves.
        MoveOut();
    }
}

void GuiQuestItem::OnBtnSkipClick()
{
    GuiQuestEvent* screen = parentHandler.Get();
    KSystem* system = KSystem::instance();
    // Clicks are ignored while the screen plays an effect or a tutorial is up, so a quest cannot
    // be skipped in the middle of a claim.
    if (!system || (screen && screen->RunningEffect()) || KTutorialManager::AnyActive())
        return;
    KMessageBox* box = KMessageBox::instance();
    // Tested before the quest itself: at max rank the notice appears whatever the quest's
    // progress.
    if (system->isMaxRank) {
        if (box)
            box->Show(KMessageType::Information, "information", "You are at max rank. More rank coming soon.",
                      [] { KMessageBox::HideExisting(); });
        return;
    }
    const QuestData* quest = QuestManager::GetQuestData(questId);
    if (!quest)
        return;
    // Only an unfinished quest opens the skip window, with the quest id as its argument: 9 of 10
    // opens it, 10 of 10 gives the message below.
    if (quest->currCounter < quest->counterObjective) {
        if (GuiSkipQuestController* skip = GuiSkipQuestController::Get())
            if (GuiManager* gui = GuiManager::Existing())
                gui->ShowController(skip, {questId});
    } else if (box) {
        box->Show(KMessageType::Information, "information", "This object was finished.",
                  [] { KMessageBox::HideExisting(); });
    }
}

void GuiQuestItem::ShowTip()
{
    GuiQuestEvent* screen = parentHandler.Get();
    // questRecord is empty until RefreshInfo has found a record, so a row never filled has no hint
    // to show.
    if (!screen || screen->RunningEffect() || KTutorialManager::AnyActive() || !questRecord)
        return;
    screen->ShowTip(*questRecord);
}

// Has none of ShowTip's conditions, so a hint already open can still be closed after an effect or
// tutorial has begun.
void GuiQuestItem::HideTip()
{
    if (GuiQuestEvent* screen = parentHandler.Get())
        screen->HideTip();
}

// Hides the text, the finished mark and the bar first, so a quest without a record or progress
// data leaves them hidden instead of showing the former quest.
void GuiQuestItemSimple::SetInfo(int32_t questID)
{
    if (engine::UILabel* d = lbDes.Get())
        d->gameObject()->SetActive(false);
    SetActive(goFinished, false);
    if (engine::UISlider* bar = Progress.Get())
        bar->gameObject()->SetActive(false);
    const QuestRecord* row = Row(questID);
    const QuestData* quest = QuestManager::GetQuestData(questID);
    if (!row || !quest)
        return;
    const float value = BarValue(quest->currCounter, quest->counterObjective);
    lastValue = value;
    if (engine::UISlider* bar = Progress.Get()) {
        bar->value(value);
        // The bar shows only for a quest under way: 4 of 10 shows it at 0.4, while 0 of 10 and 10
        // of 10 hide it.
        bar->gameObject()->SetActive(quest->currCounter > 0 && quest->currCounter < quest->counterObjective);
    }
    if (engine::UILabel* d = lbDes.Get()) {
        d->gameObject()->SetActive(true);
        d->text(QuestManager::QuestDescription(*row));
    }
    // The same test CheckMyQuest2 uses, so the mark also stands for a counter past its objective.
    SetActive(goFinished, quest->currCounter >= quest->counterObjective);
    SetText(lbprogress, "(" + std::to_string(quest->currCounter) + "/" + std::to_string(quest->counterObjective) + ")");
}
