#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpawnPool;
class Template;
class Transform;
} // namespace engine
class ConfigTutorial;
class TutorialNode;
class TweenTextMatrix;
struct TutorialConfig;

// Runs the three scripted tutorials step by step: the first game (a guided first battle, then
// the world map), the invite-friends tutorial and the sniper tutorial. A step is either an NPC
// talk (the guide types a text and waits for a tap while the zombies are slowed almost to a
// stop) or a node step (the node registered for the step points at a control and waits for its
// use). The flags tell the rest of the game that a tutorial is running: while one is, the back
// key cannot leave, automatic popups wait and most world-map buttons are held back.
class KTutorialManager : public engine::Component
{
public:
    enum class TUTORIALDATA : int32_t
    {
        FRISTGAME = 0,
        INVIFRIEND = 1,
        SNIPER = 2,
    };

    static inline bool isTutorialPlay = false;
    static inline bool isTutorialPlay2 = false;
    static inline bool isTutorialPlay3 = false;
    static inline bool isActiveTutorial2 = false;
    static inline bool isActiveTutorial3 = false;
    // The tutorial holds the zombies in slow motion; new waves wait while it is set.
    static inline bool isSlowMotion = false;
    static inline bool callLoadGameFromTutorial = false;
    // The node registries by step; an entry whose node was destroyed counts as absent.
    static inline std::map<int32_t, engine::Ref<TutorialNode>> nodes;
    static inline std::map<int32_t, engine::Ref<TutorialNode>> nodes2;
    static inline std::map<int32_t, engine::Ref<TutorialNode>> nodes3;
    static inline engine::Ref<TutorialNode> nodeShowNextScene;
    // The signal ids raised so far (duplicates kept) and the assist hints allowed so far.
    static inline std::vector<int32_t> stepNPCCanShow;
    static inline std::vector<int32_t> tutoAssistCanShow;
    static inline engine::Ref<engine::SpawnPool> spawnPool;
    static inline std::shared_ptr<const engine::Template> tutorialNodePrefab;


    KTutorialManager() = default;
    KTutorialManager(const KTutorialManager& other);

    TUTORIALDATA curTDATA = TUTORIALDATA::FRISTGAME;
    int32_t curNpcStep = 0;
    int32_t curIdNPCTalk = 0;
    bool isNPCTalkNextScene = false;
    bool isWaitSinalNPC = false;
    bool isCompleteTextEff = false;
    float timeWait = 0.0f;
    bool isDisAllLock = false;
    bool isLoading = true;
    engine::Ref<TweenTextMatrix> effText;

    static bool AnyActive() { return isTutorialPlay || isActiveTutorial2 || isActiveTutorial3; }
    // The manager of the user interface, when there is one.
    static KTutorialManager* Current();

    void OnCreated() override;
    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnDestroyed() override;

    void NextStep(int32_t curStep);
    void NextStep2(int32_t curStep);
    void NextStep3(int32_t curStep);
    void UpdateNPCTalk();
    void NPCClick();
    void NPCClick_FirstGame();
    void NPCClick_Invifriend();
    void NPCClick_Sniper();
    void OnCompleteTextEff();
    void LoadingSceneStart();
    void LoadingSceneEnd();
    void SkipTutorial();
    // The yes of the skip question: the first tutorial ends at once, gun 1 in the first slot.
    void ConfirmSkip();
    void AutoPlay();
    bool IsActiveTutorial2() const;
    // The sniper tutorial is due: the first tutorial is over, the sniper tutorial is not switched
    // on, its saved step has not reached its table's end step, and the network is available.
    static bool IsActiveTutorialSniper();

    static void CompleteTutorial();
    static void CompleteTutorial2();
    static void CompleteTutorialSniper();
    static void CompleteTutorialToRestartGame();
    static void AddIDNpcNext(int32_t idControlNPCNext);
    static void AddTutoAssistShow(int32_t id);
    static void LockAllControl(bool _isEnable);
    static engine::GameObject* CreateTutorialNodeOB();
    static void FreeTutorialNodeOB(engine::Transform* trnNodeOB);

    // The table, saved counter and registry of each tutorial.
    static ConfigTutorial* Table(TUTORIALDATA data);
    static int32_t& Counter(TUTORIALDATA data);
    static std::map<int32_t, engine::Ref<TutorialNode>>& Registry(TUTORIALDATA data);
    static bool& PlayingFlag(TUTORIALDATA data);
    // The step past the table's last row (1 without a table), and whether the tutorial is over.
    static int32_t EndStep(TUTORIALDATA data);
    static bool IsFinished(TUTORIALDATA data);
    // After every advance: a counter just past the phase-one end jumps to the end step.
    static void ApplyPhaseOneJump(TUTORIALDATA data);
    // Clears the flags and lists of a run (a new boot of the game in one process).
    static void ResetRun();

private:
    void RunStep(TUTORIALDATA data, int32_t curStep);
    void ShowNPCTalk(const TutorialConfig& row, int32_t step);
    void SetNpcButtons();
    void ReplayTalk(bool forTutorial);
    // The new-zombie card and the pause screen come before the guide: while the card is open or the
    // battle is paused the guide stands aside, and it comes back with its talk once they are gone.
    void KeepGuideClearOfCardAndPause();
    static void SetGuideActive(bool active);
    static void SlowAllZombies();
    static void ResumeAllZombies();

    engine::Subscription loadStart_;
    engine::Subscription loadEnd_;
    // The guide was put aside for the new-zombie card or the pause and is owed its return.
    bool guideAside_ = false;
    int32_t asideTalkStep_ = 0;
};

// Starts the first tutorial battle when a new player first reaches the world map.
class KCutsceneManager : public engine::Component
{
public:
    KCutsceneManager() = default;
    KCutsceneManager(const KCutsceneManager& other) : engine::Component(other) {}

    void OnFirstFrame() override;
    void LoadingSceneEnd();

private:
    engine::Subscription loadEnd_;
};
