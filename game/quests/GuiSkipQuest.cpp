/*
 * Lets the player pay to complete a rank quest, or share an achievement on the social feed, from
 * one two-mode dialog. The controller unpacks an id and a mode, and the view copies the matching
 * config row into questRecord or achieRecord. The yes button works from that copy, so it needs a
 * successful Show before it. Both buttons and a rank change close the dialog through GuiManager,
 * and the controller's Hide then reports the closing id to OnClosed's listeners.
 */
#include "game/quests/GuiSkipQuest.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/profile/Currencies.h"
#include "game/profile/GunWear.h"
#include "game/profile/ProfileSave.h"
#include "game/quests/QuestManager.h"
#include "game/services/FacebookEventManager.h"
#include "game/ui/DialogNotEnoughController.h"
#include "game/ui/GuiManager.h"
#include "game/ui/PriceType.h"

SP_REGISTER_COMPONENT(GuiSkipQuestEvent, "GuiSkipQuestEvent", engine::Field("questDesc", &GuiSkipQuestEvent::questDesc),
                      engine::Field("cost", &GuiSkipQuestEvent::cost),
                      engine::Field("achiDesc", &GuiSkipQuestEvent::achiDesc),
                      engine::Field("achicost", &GuiSkipQuestEvent::achicost),
                      engine::Field("goQuest", &GuiSkipQuestEvent::goQuest),
                      engine::Field("goAchi", &GuiSkipQuestEvent::goAchi));
SP_REGISTER_COMPONENT(GuiSkipQuestController, "GuiSkipQuestController");

namespace {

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

GuiSkipQuestEvent::GuiSkipQuestEvent()
{
    RegisterMessage<GuiSkipQuestEvent>("OnBtnYes", &GuiSkipQuestEvent::OnBtnYes);
    RegisterMessage<GuiSkipQuestEvent>("OnBtnNo", &GuiSkipQuestEvent::OnBtnNo);
}

void GuiSkipQuestEvent::OnFirstFrame()
{
    // The callback captures this, so the subscription is held in levelSub_ and dropped in
    // OnDestroyed; it must not outlive the component.
    if (KSystem* system = KSystem::instance())
        levelSub_ = system->LevelChange.Subscribe([this] { LevelChange(); });
}

void GuiSkipQuestEvent::OnDestroyed()
{
    levelSub_ = {};
}

void GuiSkipQuestEvent::Show(int32_t Id, bool achievement)
{
    gameObject()->SetActiveRecursively(true);
    isAchievement = achievement;
    // Each opening starts from nothing: a yes or no never acts on what an earlier opening showed.
    questRecord.reset();
    achieRecord.reset();
    if (!isAchievement) {
        if (engine::GameObject* g = goQuest.Get())
            g->SetActive(true);
        if (engine::GameObject* g = goAchi.Get())
            g->SetActive(false);
        ConfigQuest* table = ConfigManager::instance().configQuest();
        const QuestRecord* row = table ? table->GetQuest(Id) : nullptr;
        // With an unknown id the record stays empty, and OnBtnYes then closes without charging.
        if (!row)
            return;
        questRecord = *row;
        SetText(questDesc, QuestManager::QuestDescription(*row));
        SetText(cost, std::to_string(row->costSkip));
        return;
    }
    if (engine::GameObject* g = goQuest.Get())
        g->SetActive(false);
    if (engine::GameObject* g = goAchi.Get())
        g->SetActive(true);
    const ConfigAchievement* table = ConfigManager::instance().configAchievement();
    const AchievementRecord* row = table ? table->GetAchievement(Id) : nullptr;
    if (!row)
        return;
    achieRecord = *row;
    const std::string text = KUtil::GetString(row->descId);
    KSystem* system = KSystem::instance();
    // The target is worked out from the player's loop counts, so it is not simply a fixed number
    // in the row; without a KSystem the row gets null instead.
    const std::string counter = std::to_string(row->counter(system ? &system->userData.achievementLoopCount : nullptr));
    // The object name is looked up only when both marks are present. With a counter of 50 and the
    // name "crates", "Break {0} {1}" becomes "Break 50 crates", while a text without {0} is used
    // unchanged.
    if (Contains(text, "{0}") && Contains(text, "{1}"))
        descAchi = KUtil::FormatComposite(text, {counter, KUtil::GetString(row->IdObjectName)});
    else if (Contains(text, "{0}"))
        descAchi = KUtil::FormatComposite(text, {counter});
    else
        descAchi = text;
    SetText(achiDesc, descAchi);
    if (row->feedFBPayMoney >= 1)
        SetText(achicost, std::to_string(row->feedFBPayMoney));
}

void GuiSkipQuestEvent::OnBtnYes()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (!isAchievement) {
        // Without a quest of this opening there is nothing to pay for.
        if (!questRecord) {
            Close();
            return;
        }
        const QuestRecord row = *questRecord;
        // The balance is checked before anything changes. With 10 in hand and a price of 15, the
        // not-enough dialog opens for 15 and this dialog stays open, so the player can press yes
        // again later.
        if (system->payMoney() < row.costSkip) {
            DialogNotEnoughController::Open({DialogNotEnoughController::eTypeMoney::PayMoney, row.costSkip, -1});
            return;
        }
        // A quest no longer held (claimed or replaced meanwhile) is not paid for.
        const QuestData* quest = QuestManager::GetQuestData(row.questId);
        // A quest whose counter has already reached its objective is not charged for either: at 20
        // of 20 the dialog just closes.
        if (!quest || quest->currCounter >= quest->counterObjective) {
            Close();
            return;
        }
        // The price is cast to a signed number before the minus is applied, so the change passed
        // on is a negative amount.
        AddPayMoney(*system, -static_cast<int32_t>(row.costSkip));
        // The flag is read after AddPayMoney and gates this tracking call alone.
        if (system->isSpentGoldSuccess)
            TrackingManager::SpentGold("AutoCompleteQuest", "Quest_" + std::to_string(row.questId), row.costSkip);
        QuestManager::SetCompletedQuest(row.questId);
        TrackingManager::QuestCompleted(row.questId, true, row.costSkip, PriceType::PriceTypePay);
        IncreaseTrackingTotalSkipQuest(*system, 1);
        system->isGameResourceChanged = true;
        // Saving comes after both the payment and the completion, so one save covers the two
        // together.
        SaveGame(*system);
    } else {
        if (!achieRecord)
            return;
        const AchievementRecord row = *achieRecord;
        const std::string desc = descAchi;
        // The row and text are captured by value, so the callback does not depend on this view
        // still showing the same achievement when it runs.
        system->ExecuteFunctionWithNetworkStatus([row, desc] {
            if (FacebookEventManager* social = FacebookEventManager::Existing())
                social->FeedAchievement(row.achievementId,
                                        KUtil::GetNameAchievement(row.nameId, row.achievementId, row.skull), desc,
                                        row.feedFBPayMoney, true);
        });
    }
    Close();
}

void GuiSkipQuestEvent::OnBtnNo()
{
    Close();
}

void GuiSkipQuestEvent::Close()
{
    // Show clears questRecord in achievement mode, so closing from there reports 0.
    const int32_t id = questRecord ? questRecord->questId : 0;
    if (GuiManager* gui = GuiManager::Existing())
        if (GuiSkipQuestController* controller = GuiSkipQuestController::Get())
            gui->HideController(controller, {id});
}

void GuiSkipQuestEvent::LevelChange()
{
    // A rank change while the dialog is hidden must not send listeners a -1 for a dialog that was
    // not open.
    if (!gameObject()->activeInHierarchy())
        return;
    if (GuiManager* gui = GuiManager::Existing())
        if (GuiSkipQuestController* controller = GuiSkipQuestController::Get())
            gui->HideController(controller, {-1});
}

GuiSkipQuestController* GuiSkipQuestController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    // The lookup goes from cheapest to dearest: the cached reference, then a scene search that
    // includes inactive objects, then a new object. The last two fill the cache for the next call.
    if (GuiSkipQuestController* controller = gui->guiSkipQuest.Get())
        return controller;
    GuiSkipQuestController* controller = engine::FindObjectOfType<GuiSkipQuestController>(true);
    if (!controller) {
        engine::GameObject* go = engine::GameObject::Create("GuiSkipQuestController");
        // The cached controller has to survive scene loads, so its object is kept out of scene
        // unloading.
        engine::DontDestroyOnLoad(go);
        controller = go->AddComponent<GuiSkipQuestController>();
        controller->autoDeactiveOnLoadMap = false;
    }
    gui->guiSkipQuest = engine::Ref<GuiSkipQuestController>(controller);
    return controller;
}

engine::GameObject* GuiSkipQuestController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    // The search includes inactive children, as the view may be switched off in the built screen.
    // Show reaches the view through guiEvent, so this must be set first.
    guiEvent = go->GetComponentInChildren<GuiSkipQuestEvent>(true);
    if (GuiSkipQuestEvent* view = guiEvent.Get())
        view->Init();
    return GuiController::Init();
}

void GuiSkipQuestController::Show(const GuiParams& params)
{
    int32_t id = 0;
    bool achievement = false;
    // The pointer form of any_cast gives null on a type mismatch, so a wrongly typed argument
    // leaves its default. [12] opens quest 12, [12, true] opens achievement 12, and an empty list
    // means quest 0.
    if (!params.empty())
        if (const int32_t* value = std::any_cast<int32_t>(&params[0]))
            id = *value;
    if (params.size() > 1)
        if (const bool* value = std::any_cast<bool>(&params[1]))
            achievement = *value;
    if (GuiSkipQuestEvent* view = guiEvent.Get())
        view->Show(id, achievement);
    GuiController::Show(params);
}

void GuiSkipQuestController::Hide(const GuiParams& params)
{
    int32_t id = 0;
    if (!params.empty())
        if (const int32_t* value = std::any_cast<int32_t>(&params[0]))
            id = *value;
    // Listeners are told before the screen object is switched off, so they run while the dialog is
    // still active.
    OnClosed.Invoke(id);
    if (engine::GameObject* go = guiObject.Get())
        go->SetActive(false);
    GuiController::Hide(params);
}
