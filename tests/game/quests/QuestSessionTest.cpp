// A returning player of rank 4 plays real battles from the world map: the battle's own events
// (its start, the zombies killed by head shots, the win on the results screen) advance the rank
// quests and the daily tasks by what a table of events says, each completion toasts once, and a
// claim pays once.
#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/battle/Gameplay.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigQuest.h"
#include "game/enemies/ZombieBase.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMap2DNotice.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KNofitication.h"
#include "game/quests/progress/KRecommend.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/quests/QuestManager.h"
#include "game/enemies/preview/UiZombie3DController.h"
#include "tests/game/map/MapBoot.h"

namespace {

// The rank quests the player holds in this session, by their row in the shipped quest table.
constexpr int32_t kKillZombies = 1; // KillZombies, 20
constexpr int32_t kHeadshots = 2;   // Headshot, 5
constexpr int32_t kTakeBattle = 26; // TakeBattle, 3
constexpr int32_t kWinBattle = 27;  // WinBattle, 2

DailyQuestData Task(DailyQuestType type, int32_t objective)
{
    return DailyQuestData::createDailyQuestData(static_cast<int32_t>(type), 7247, -1, objective, 0, 0, 100, 1, 1,
                                                static_cast<int32_t>(DailyQuestStatus::NEW));
}

} // namespace

class QuestSession : public MapBoot
{
protected:
    // The player taps through the touch-to-play prompt and the new-zombie preview of a loading
    // battle, as the automatic player does.
    void PassBattleScreens()
    {
        LoadingManager* loading = LoadingManager::instance();
        engine::GameObject* touch = loading->touchToPlay.Get();
        if (touch && touch->activeInHierarchy()) {
            loading->OnTouchToPlay();
        } else if (system->isOpenIntroNewZombie && UiZombie3DController::PreviewShown()) {
            loading->IsReadyPlay2();
            UiZombie3DController::HideShownPreview();
        }
    }

    // Plays the first open mission of the map to its results and back to the map; returns the
    // zombies killed and the head shots scored.
    void PlayOneBattle(int& kills, int& headShots)
    {
        ControlMap2D* map = gui->bigMap.Get();
        ASSERT_NE(map, nullptr);
        const auto [key, mission] = *system->userData.dicMission().begin();
        system->missiontype = MissionType::Normal;
        system->curMissionSelect = key;
        system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
        ASSERT_TRUE(StepUntil(
            [&] {
                PassBattleScreens();
                return system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE;
            },
            1500));
        // Every zombie that comes in is shot in the head until the battle is won.
        ASSERT_TRUE(StepUntil(
            [&] {
                PassBattleScreens();
                for (ZombieBase* zombie : engine::FindObjectsOfType<ZombieBase>()) {
                    if (zombie->isDead() || !zombie->gameObject()->activeInHierarchy() || !zombie->isStartedAction)
                        continue;
                    zombie->BeHit(100000, ZombiePart::Head, zombie->transform()->position(),
                                  engine::Vector3(0.0f, 0.0f, 1.0f), false, false, false, false);
                    if (zombie->isDead()) {
                        ++kills;
                        ++headShots;
                    }
                }
                Gameplay* battle = Gameplay::Find();
                return battle && battle->showwingame;
            },
            30 * 600));
        EXPECT_TRUE(system->IsWin());
        // The results settle (their toasts show meanwhile), then the player goes back to the map.
        for (int i = 0; i < 30 * 5; ++i) {
            Step();
            if (KNofitication* board = KNofitication::instance(); board && board->isShow)
                toastsShown.insert(board->shownTitle + "|" + board->shownMessage);
        }
        system->SwitchState(GameState::GAME_STATE_LOADING_MAP);
        LoadingManager* loading = LoadingManager::instance();
        ASSERT_TRUE(StepUntil(
            [&] {
                return system->gameCurState() == GameState::GAME_STATE_MAP && !loading->currentLoading &&
                       loading->IsFinished();
            },
            1500));
        Step(12);
    }

    std::set<std::string> toastsShown;

    QuestData& Quest(int32_t id)
    {
        QuestData* quest = QuestManager::GetQuestData(id);
        EXPECT_NE(quest, nullptr) << id;
        static QuestData none;
        return quest ? *quest : none;
    }
    const DailyQuestData& Daily(DailyQuestType type)
    {
        for (const DailyQuestData& task : system->userData.dailyQuestData)
            if (task.questType == static_cast<int32_t>(type))
                return task;
        ADD_FAILURE() << static_cast<int32_t>(type);
        static DailyQuestData none;
        return none;
    }
};

TEST_F(QuestSession, BattlesAdvanceTheQuestsAndTasksAsTheirEventsSayAndAClaimPaysOnce)
{
    BootToMap();
    // A rank-4 player: the daily tasks are open. The session's quests and tasks are set here.
    system->userData.level = 4;
    system->userData.levelQuestMission = 4;
    system->isMaxRank = false;
    auto& quests = system->userData.questMissionData.emplace();
    for (int32_t id : {kKillZombies, kHeadshots, kTakeBattle, kWinBattle})
        quests.insert_or_assign(id, *QuestManager::createQuestData(id));
    system->userData.dailyQuestData = {Task(DailyQuestType::KillZombies, 1000), Task(DailyQuestType::Headshot, 1000),
                                       Task(DailyQuestType::WinBattle, 1), Task(DailyQuestType::NotBuyBullet, 5)};
    // The toast board is the start-up scene's, kept across loads with the screen manager.
    KNofitication* toasts = KNofitication::instance();
    ASSERT_NE(toasts, nullptr);
    ASSERT_TRUE(toasts->txtCaption);

    // What each battle adds, by the event that feeds it.
    struct Row
    {
        const char* what;
        int32_t id;
        int32_t perBattle; // -1: the battle's kills, -2: its head shots
    };
    const Row questRows[] = {
        {"KillZombies: every zombie killed", kKillZombies, -1},
        {"Headshot: every head hit of a living zombie", kHeadshots, -2},
        {"TakeBattle: the battle starts", kTakeBattle, 1},
        {"WinBattle: the results of a won battle", kWinBattle, 1},
    };
    struct DailyRow
    {
        const char* what;
        DailyQuestType type;
        int32_t perBattle;
    };
    const DailyRow dailyRows[] = {
        {"KillZombies", DailyQuestType::KillZombies, -1},
        {"Headshot", DailyQuestType::Headshot, -2},
        {"WinBattle", DailyQuestType::WinBattle, 1},
        {"NotBuyBullet: won without buying bullets", DailyQuestType::NotBuyBullet, 1},
    };

    int kills = 0, headShots = 0;
    std::vector<std::string> toastsSeen;
    for (int battle = 1; battle <= 2; ++battle) {
        int k = 0, h = 0;
        PlayOneBattle(k, h);
        ASSERT_GT(k, 0) << "battle " << battle;
        kills += k;
        headShots += h;
        for (const Row& row : questRows) {
            const int32_t per =
                row.perBattle == -1 ? kills : (row.perBattle == -2 ? headShots : battle * row.perBattle);
            const QuestData& quest = Quest(row.id);
            EXPECT_EQ(quest.currCounter, std::min(per, quest.counterObjective)) << row.what << ", battle " << battle;
        }
        for (const DailyRow& row : dailyRows) {
            const int32_t per =
                row.perBattle == -1 ? kills : (row.perBattle == -2 ? headShots : battle * row.perBattle);
            const DailyQuestData& task = Daily(row.type);
            EXPECT_EQ(task.curCounter, std::min(per, task.counterObjective)) << row.what << ", battle " << battle;
        }
    }
    // Reached objectives: the quests stop at their objective exactly; the one-battle task is done.
    EXPECT_EQ(Quest(kWinBattle).currCounter, 2);
    EXPECT_EQ(Quest(kTakeBattle).currCounter, 2);
    EXPECT_EQ(Daily(DailyQuestType::WinBattle).status, static_cast<int32_t>(DailyQuestStatus::DONE));
    // Their completions were toasted on the board, the quest's under its own title.
    EXPECT_TRUE(toastsShown.count(KUtil::GetString(1) + "|Win 2 battles")) << toastsShown.size();
    EXPECT_TRUE(toastsShown.count(KUtil::GetString("Daily quest", false) + "|" +
                                  DailyQuestManager::Description(Daily(DailyQuestType::WinBattle))))
        << toastsShown.size();

    // The map's quest button tells of the rank quests and daily tasks waiting for their claim (the
    // two won-battle goals at least).
    system->userData.dailyQuestNewFeature = false;
    system->CallQuestComplete();
    engine::UILabel* badge = nullptr;
    for (ControlMap2DNotice* notice : engine::FindObjectsOfType<ControlMap2DNotice>())
        if (notice->transform()->parent()->gameObject()->name() == "Quest")
            badge = notice->gameObject()->GetComponent<engine::UILabel>();
    ASSERT_NE(badge, nullptr);
    int waiting = 0;
    ASSERT_FALSE(badge->text().empty());
    std::from_chars(badge->text().data(), badge->text().data() + badge->text().size(), waiting);
    EXPECT_GE(waiting, 2) << badge->text();

    // The win quest is claimed: its cash and skulls come once, and a second claim pays nothing.
    const int32_t cash = system->gameMoney();
    const int32_t skulls = system->currSkull();
    const int32_t reward = Quest(kWinBattle).rewardPaymentMoney;
    ASSERT_GT(reward, 0);
    ASSERT_TRUE(QuestManager::ClaimQuest(kWinBattle));
    EXPECT_EQ(system->gameMoney(), cash + reward);
    EXPECT_EQ(system->currSkull(), skulls + 2);
    EXPECT_EQ(QuestManager::GetQuestData(kWinBattle), nullptr) << "replaced by the next quest";
    EXPECT_FALSE(QuestManager::ClaimQuest(kWinBattle));
    EXPECT_EQ(system->gameMoney(), cash + reward);
    EXPECT_EQ(system->currSkull(), skulls + 2);

    // The done daily task pays its cash and gold once.
    const int32_t gold = system->payMoney();
    const int32_t cashBefore = system->gameMoney();
    for (int i = 0; i < 2; ++i)
        for (DailyQuestData& task : system->userData.dailyQuestData)
            if (task.questType == static_cast<int32_t>(DailyQuestType::WinBattle))
                DailyQuestManager::Claim(task);
    EXPECT_EQ(system->payMoney(), gold + 1);
    EXPECT_EQ(system->gameMoney(), cashBefore + 100);

    // With the map's quest panel on, the map shows its recommendation box a moment after it
    // opens: an unfinished daily task while fewer are done than open the big reward; a tap on it
    // opens the quest screen on the daily tab.
    KSystem::useNoticePanelForQuest = true;
    gui->bigMap->ShowRecommend();
    KSystem::useNoticePanelForQuest = false;
    Step(50);
    KRecommend* box = KRecommend::instance();
    ASSERT_TRUE(box && box->isShown && box->group && box->group->activeInHierarchy());
    EXPECT_EQ(box->currentrecommend, KRecommend::RecommendTask::Daily_Quest);
    EXPECT_EQ(box->lbTitle->text(), KUtil::GetString("Daily quest", false) + ":");
    box->RecomentBoxClick();
    GuiQuestEvent* quest = GuiQuestEvent::Built();
    ASSERT_TRUE(quest && quest->gameObject()->activeInHierarchy());
    EXPECT_TRUE(quest->goDailyPanel->activeSelf());
    EXPECT_FALSE(quest->goQuestPanel->activeSelf());
}
