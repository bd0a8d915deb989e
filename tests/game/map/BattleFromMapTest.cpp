// Battles started from the real world map and played through the HUD's buttons and the player's
// own aim: abandoning from the pause screen, the abilities, grenades, fuel tanks, head shots,
// combos, victims and the crossbow's arrow dialog.
#include <optional>
#include <string>

#include <fmt/format.h>

#include "MapBattle.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ImageEffects.h"
#include "engine/device/DeviceSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/battle/BuyArrowUI.h"
#include "game/battle/Combo.h"
#include "game/battle/GPWave.h"
#include "game/battle/Gameplay.h"
#include "game/battle/KEnvironment.h"
#include "game/battle/PauseGameUI.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/battle/cutscene/CutSceneUIEvent.h"
#include "game/battle/fx/ControlDynamicObject.h"
#include "game/core/AutoEnableUIPanel.h"
#include "game/core/TransitionManager.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigMission.h"
#include "game/data/ConfigVictim.h"
#include "game/data/ConfigVictimOnMap.h"
#include "game/data/ConfigZombieBehavior.h"
#include "game/enemies/Victim.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/services/GuiWatchVideo2.h"
#include "game/ui/GuiManager.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/enemies/kinds/ZombieBoss1.h"
#include "game/enemies/kinds/ZombieChief.h"
#include "game/enemies/kinds/ZombieSailor.h"
#include "game/enemies/kinds/ZombieToad.h"
#include "game/enemies/kinds/ZombieTroll.h"
#include "game/enemies/preview/UiZombie3D.h"
#include "game/enemies/preview/UiZombie3DController.h"
#include "game/events/EventGunTrial.h"
#include "game/player/hud/MainUIController.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/MapScreens.h"
#include "game/map/Missions.h"
#include "game/player/FastCollider.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/abilities/GrenadesController.h"
#include "game/player/abilities/SpAb.h"
#include "game/profile/Guns.h"
#include "game/results/ControlResult.h"
#include "game/results/Gift.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/tutorial/TutorialNode.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

class BattleFromMapTest : public MapBattle
{
protected:
    // The battle left from the pause screen: its exit, and yes to the question.
    void LeaveFromThePause()
    {
        hud->IGMBtnOnClick();
        Step();
        PauseGameUI* pause = engine::FindObjectOfType<PauseGameUI>(true);
        ASSERT_NE(pause, nullptr);
        pause->OnExitClick();
        KMessageBox::instance()->YesAction();
    }
    // The battle abandoned from the pause screen, back on the map.
    void AbandonToTheMap()
    {
        ASSERT_NO_FATAL_FAILURE(LeaveFromThePause());
        ASSERT_TRUE(StepUntil([&] { return system->gameCurState() == GameState::GAME_STATE_MAP; }, 1500));
    }
    // The zombies of the battle that stand and can be hurt.
    std::vector<ZombieBase*> LivingZombies() const
    {
        std::vector<ZombieBase*> living;
        if (ZombiePoolManager* pool = ZombiePoolManager::Current())
            for (const engine::Ref<ZombieBase>& ref : pool->zombiesSpawned)
                if (ZombieBase* z = ref.Get();
                    z && z->gameObject()->activeInHierarchy() && z->IsInitialized() && !z->isDead() &&
                    !z->isDeadAlready)
                    living.push_back(z);
        return living;
    }

    // Plays until `count` zombies stand on the field.
    void WaitForZombies(size_t count, int limit = 900)
    {
        ASSERT_TRUE(PlayUntil([&] { return LivingZombies().size() >= count; }, limit))
            << "only " << LivingZombies().size() << " zombies came";
    }

    static std::map<ZombieBase*, int32_t> HitPoints(const std::vector<ZombieBase*>& zombies)
    {
        std::map<ZombieBase*, int32_t> hp;
        for (ZombieBase* z : zombies)
            hp[z] = z->curTotalHP();
        return hp;
    }

    // How many of the zombies lost hit points (or died) since `before`.
    static int Hurt(const std::map<ZombieBase*, int32_t>& before)
    {
        int hurt = 0;
        for (const auto& [z, hp] : before)
            hurt += z->isDead() || z->isDeadAlready || z->curTotalHP() < hp ? 1 : 0;
        return hurt;
    }

    // The player turns to look at the point, as the finger on the view does.
    void LookAt(const engine::Vector3& point)
    {
        engine::Vector3 eye = player->transform()->position();
        if (engine::Camera* camera = player->mainCamera.Get())
            eye = camera->transform()->position();
        const engine::Vector3 direction = point - eye;
        player->transform()->rotation(engine::Quaternion::LookRotation(direction, engine::Vector3::up()));
    }

    // The aim point of a zombie's head.
    static engine::Vector3 HeadOf(ZombieBase& zombie)
    {
        ZombiePartDetectOnHit* head = zombie.headPart.Get();
        FastCollider* collider = head ? head->fastCollider.Get() : nullptr;
        if (!collider || collider->colliderNodes.empty())
            return zombie.transform()->position();
        return collider->colliderNodes.front().GetWorldCenter();
    }

    // One press of the fire button, held for a frame, then let go.
    void FireOnce()
    {
        hud->OnFireBtnPressEvent(true);
        Step();
        hud->OnFireBtnPressEvent(false);
    }

    engine::GameObject* HudButton(std::string_view path)
    {
        engine::Transform* found = hud->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }

};

TEST_F(BattleFromMapTest, AbandoningFromThePauseScreenGivesTheClipsBackOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    GunController* gun = player->gun.Get();
    ASSERT_NE(gun, nullptr);
    gun->curBullet(7);
    const int32_t reserve = GetCurBulletGun(*system, gun->gunID);

    // The HUD's pause button opens the pause screen; its exit asks, and yes abandons the battle.
    hud->IGMBtnOnClick();
    Step();
    PauseGameUI* pause = engine::FindObjectOfType<PauseGameUI>(true);
    ASSERT_NE(pause, nullptr);
    pause->OnExitClick();
    KMessageBox* box = KMessageBox::instance();
    ASSERT_EQ(box->shownType, KMessageType::Question);
    box->YesAction();
    EXPECT_EQ(GetCurBulletGun(*system, gun->gunID), reserve + 7);
    EXPECT_EQ(gun->curBullet(), 0);
    EXPECT_TRUE(gun->isEndBattle);
    EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_LOADING_MAP);
    // A second return (the results of a battle that ended) hands out nothing more.
    gun->ReAddBullet();
    EXPECT_EQ(GetCurBulletGun(*system, gun->gunID), reserve + 7);
}

TEST_F(BattleFromMapTest, AMapDialogLeftOpenIsSwitchedOffForTheBattleAndBackOnTheMap)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    ASSERT_NO_FATAL_FAILURE(StartFirstMission());
    // The promotion dialog opens over the map as the battle is asked for.
    ASSERT_TRUE(MapScreens::Open("PromoPack"));
    Step();
    engine::GameObject* dialog = world.FindObject("DialogPromoPack");
    ASSERT_NE(dialog, nullptr);
    engine::UIPanel* panel = dialog->GetComponent<engine::UIPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(dialog->activeInHierarchy());
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    // The load ends once the battle is touched to start.
    ASSERT_TRUE(PlayUntil([] { return !LoadingManager::instance()->currentLoading; }, 300));

    // The battle's HUD draws; the map's dialog does not.
    EXPECT_FALSE(panel->enabled());
    engine::UIPanel* hudPanel = hud->gameObject()->GetComponentInParent<engine::UIPanel>();
    ASSERT_NE(hudPanel, nullptr);
    EXPECT_TRUE(hudPanel->enabled());
    EXPECT_TRUE(gui->autoEnableUIPanel->disable.size() >= 1u);

    // Abandoned from the pause screen, the map comes back with its dialog.
    ASSERT_NO_FATAL_FAILURE(AbandonToTheMap());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->enabled());
}

// The map's video offer left open as the battle is asked for goes off with the map's screens: the
// battle's wave line is not drawn over it, and it stands again on the map.
TEST_F(BattleFromMapTest, TheMapsVideoOfferLeftOpenIsSwitchedOffForTheBattle)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    ASSERT_NO_FATAL_FAILURE(StartFirstMission());
    GuiWatchVideo2* offer = GuiWatchVideo2::Existing();
    ASSERT_NE(offer, nullptr);
    offer->ShowWatchVideoOffer();
    Step();
    ASSERT_TRUE(offer->IsShowing());
    engine::UIPanel* panel = offer->gameObject()->GetComponent<engine::UIPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->enabled());
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    ASSERT_TRUE(PlayUntil([] { return !LoadingManager::instance()->currentLoading; }, 300));
    EXPECT_FALSE(panel->enabled());

    ASSERT_NO_FATAL_FAILURE(AbandonToTheMap());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->enabled());
}

// The battle's HUD and the cut scene's overlay (its skip button and its dimming frame) are up
// before the loading screen has gone, and the first tutorial's talk comes up when the map's load
// ends, as the tutorial battle's starts: the loading screen and its backdrop are drawn over all of
// them until they go (the talk once ran over the loading bar), and the new zombies' preview that
// comes up at the load's end is drawn over them all, the backdrop too.
TEST_F(BattleFromMapTest, TheLoadingScreenAndThePreviewCoverTheBattlesScreensUntilTheyGo)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    ASSERT_NO_FATAL_FAILURE(StartFirstMission());
    ASSERT_NO_FATAL_FAILURE(AskForTheSelectedBattle());
    const engine::Transform* loadingRoot = LoadingManager::instance()->transform()->root();
    const engine::Transform* backdropRoot =
        TransitionManager::Instance() ? TransitionManager::Instance()->transform()->root() : loadingRoot;
    // The tutorial's guide talking, as on a first play.
    engine::GameObject* talk = GuiManager::Existing() ? GuiManager::Existing()->goNpc.Get() : nullptr;
    ASSERT_NE(talk, nullptr);
    talk->SetActiveRecursively(true);
    const auto shownRoot = [](const GuiController* controller) -> const engine::Transform* {
        const engine::GameObject* object = controller ? controller->guiObject.Get() : nullptr;
        return object && object->activeInHierarchy() ? object->transform() : nullptr;
    };
    // Frames of the load on which a battle screen draws under the loading screen or the preview.
    int underLoading = 0, overlayUnderLoading = 0, talkUnderLoading = 0, underPreview = 0, backdropUnderPreview = 0;
    bool loaded = false;
    std::string faults;
    ASSERT_TRUE(PlayUntil(
        [&] {
            loaded = loaded || LoadingManager::instance()->currentLoading;
            if (!LoadingManager::instance()->currentLoading)
                return loaded;
            const MainUIEvent* running = MainUIController::RunningHud();
            const engine::Transform* hud = running && running->gameObject()->activeInHierarchy()
                                               ? running->gameObject()->transform()
                                               : nullptr;
            const GuiManager* gui = GuiManager::Existing();
            const engine::Transform* overlay = gui ? shownRoot(gui->cutsceneUIController.Get()) : nullptr;
            const engine::Transform* preview = gui ? shownRoot(gui->uiZombie3DController.Get()) : nullptr;
            // The last of the battle screens' draws, and the first of the loading screen's and the
            // preview's.
            std::optional<size_t> lastBattle, firstLoading, lastLoading, firstPreview;
            bool overlayDrawn = false, talkDrawn = false;
            const engine::UIDrawList list = engine::UIDrawList::BuildAll();
            for (size_t i = 0; i < list.commands.size(); ++i) {
                const engine::UIWidget* widget = list.commands[i].widget;
                if (!widget)
                    continue;
                const engine::Transform* t = widget->transform();
                const bool ofOverlay = overlay && t->IsChildOf(overlay);
                const bool ofTalk = t->IsChildOf(talk->transform());
                overlayDrawn = overlayDrawn || ofOverlay;
                talkDrawn = talkDrawn || ofTalk;
                if ((hud && t->IsChildOf(hud)) || ofOverlay || ofTalk) {
                    lastBattle = i;
                } else if (t->IsChildOf(loadingRoot) || t->IsChildOf(backdropRoot)) {
                    if (!firstLoading)
                        firstLoading = i;
                    lastLoading = i;
                } else if (preview && t->IsChildOf(preview) && !firstPreview) {
                    firstPreview = i;
                }
            }
            const auto check = [&](const std::optional<size_t>& front, const char* what) {
                if (*lastBattle > *front && faults.empty())
                    faults = fmt::format("from frame {}: the battle's draw {} ({}) comes after the {}'s {}",
                                         engine::Time::frameCount(), *lastBattle,
                                         list.commands[*lastBattle].widgetName, what, *front);
            };
            if (lastBattle && firstLoading) {
                ++underLoading;
                overlayUnderLoading += overlayDrawn ? 1 : 0;
                talkUnderLoading += talkDrawn ? 1 : 0;
                check(firstLoading, "loading screen");
            }
            if (lastBattle && firstPreview) {
                ++underPreview;
                check(firstPreview, "preview");
            }
            if (lastLoading && firstPreview) {
                ++backdropUnderPreview;
                if (*lastLoading > *firstPreview && faults.empty())
                    faults = fmt::format("from frame {}: the loading screen's draw {} ({}) comes after the preview's {}",
                                         engine::Time::frameCount(), *lastLoading,
                                         list.commands[*lastLoading].widgetName, *firstPreview);
            }
            return false;
        },
        1500));
    EXPECT_GT(underLoading, 0) << "the HUD never drew under a loading screen: the test sees nothing";
    EXPECT_GT(overlayUnderLoading, 0) << "the cut scene's overlay never drew under a loading screen";
    EXPECT_GT(underPreview, 0) << "no battle screen drew under the new zombies' preview";
    EXPECT_GT(talkUnderLoading, 0) << "the tutorial's talk never drew under a loading screen";
    EXPECT_GT(backdropUnderPreview, 0) << "the loading screen's backdrop never drew under the preview";
    EXPECT_EQ(faults, "");
    talk->SetActiveRecursively(false);
}

// A player who has met every zombie of the battle gets no preview: the loading waits at its last
// step with the touch-to-play prompt up, over the screen and taking the player's tap, which starts
// the battle (nothing else ends that wait for a player who plays without the automatic player).
TEST_F(BattleFromMapTest, WithoutAPreviewThePlayersTapOnThePromptStartsTheBattle)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    // Every zombie model met before (the first mission's are never offered again once met).
    std::string every;
    for (int model = 0; model <= 60; ++model)
        every += "[" + std::to_string(model) + "]";
    system->userData.dataPreviewZombie = every;
    ASSERT_NO_FATAL_FAILURE(StartFirstMission());
    ASSERT_NO_FATAL_FAILURE(AskForTheSelectedBattle());
    LoadingManager* loading = LoadingManager::instance();
    const auto prompt = [&]() -> engine::GameObject* {
        engine::GameObject* touch = loading->touchToPlay.Get();
        return touch && touch->activeInHierarchy() ? touch : nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return prompt() != nullptr; }, 1500));
    // It waits for the tap: frames go by and the loading stays.
    Step(30);
    ASSERT_NE(prompt(), nullptr);
    ASSERT_TRUE(loading->currentLoading);
    // The prompt says so, and the tap in the middle of the screen reaches it.
    engine::Transform* label = prompt()->transform()->Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject()->GetComponent<engine::UILabel>()->text(), "TOUCH TO PLAY");
    const engine::Vector2 middle = engine::UICamera::screenSize() * 0.5f;
    EXPECT_EQ(engine::UICamera::RaycastAll(middle), prompt());
    ASSERT_TRUE(engine::UICamera::Tap(prompt()));
    EXPECT_TRUE(StepUntil([&] { return !loading->currentLoading; }, 60));
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(BattleFromMapTest, TheLightningButtonStrikesTheZombiesAndStartsItsCooldown)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    // The lightning strikes around the player: the player waits for two zombies inside its reach.
    const float reach = static_cast<float>(player->spAbLight->fireSpABConfig().areaOfEffect);
    const auto inReach = [&] {
        std::vector<ZombieBase*> near;
        for (ZombieBase* z : LivingZombies())
            if (engine::Vector3::Distance(z->transform()->position(), player->transform()->position()) < reach - 0.5f)
                near.push_back(z);
        return near;
    };
    ASSERT_TRUE(PlayUntil([&] { return inReach().size() >= 2; }, 1800));
    const std::map<ZombieBase*, int32_t> before = HitPoints(inReach());

    engine::GameObject* button = HudButton("SpAb/SpAbLightningBtn");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(player->IsLightningSpAbReady());
    ASSERT_TRUE(engine::UICamera::Tap(button));
    EXPECT_EQ(player->spAbLight->status, SpAbStatus::Cooldown);
    // A second tap in the same frame finds the ability cooling down and strikes nothing more.
    const std::map<ZombieBase*, int32_t> afterFirst = HitPoints(LivingZombies());
    ASSERT_TRUE(engine::UICamera::Tap(button));
    for (const auto& [z, hp] : afterFirst)
        EXPECT_EQ(z->curTotalHP(), hp);
    EXPECT_EQ(Hurt(before), static_cast<int>(before.size()));
    Step();
    EXPECT_EQ(player->spAbLight->status, SpAbStatus::Ready);
}

// The rage greys the view, slows the zombies and turns the view from one to the next; the
// automatic player only pulls the trigger, once the aim is on its mark, so the zombies fall while
// the rage lasts.
TEST_F(BattleFromMapTest, DuringTheRageTheAutomaticPlayerShootsWhereTheRageAims)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    ASSERT_NO_FATAL_FAILURE(WaitForZombies(2));
    MainUIEvent* hud = MainUIController::RunningHud();
    ASSERT_NE(hud, nullptr);
    AutoPlay* bot = system->autoPlay();
    // The finger is off the trigger when the rage starts.
    hud->SimulateFireButtonFressed(false);
    bot->isShot = false;
    bot->isAutoPlayBattle = true;
    hud->BtnPowOnClick();
    ASSERT_TRUE(PlayUntil([&] { return player->IsPow(); }, 10));
    // The battle's view is the scene's main camera, and the rage turns it grey.
    ASSERT_NE(player->mainCamera.Get(), nullptr);
    EXPECT_EQ(player->mainCamera.Get(), engine::Camera::main());
    const engine::GrayscaleEffect* grey = player->mainCamera->gameObject()->GetComponent<engine::GrayscaleEffect>();
    ASSERT_NE(grey, nullptr);
    EXPECT_TRUE(grey->FilterOn());
    const int32_t killedBefore = Gameplay::Find()->currentZombieDestroyed;
    ASSERT_TRUE(PlayUntil([&] { return !player->IsPow(); }, 60 * 10)) << "the rage never ended";
    EXPECT_GT(Gameplay::Find()->currentZombieDestroyed, killedBefore);
    Play();
    EXPECT_EQ(player->mainCamera->gameObject()->GetComponent<engine::GrayscaleEffect>(), nullptr);
}

TEST_F(BattleFromMapTest, AGrenadeFromItsButtonGoesOffOnItsFuseAndHurtsTheZombiesAroundIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    ASSERT_NO_FATAL_FAILURE(WaitForZombies(2));
    system->grenadesCount(2);
    // Thrown at the ground a few metres short of the nearest zombie: it lands without touching one.
    ZombieBase* nearest = LivingZombies().front();
    const engine::Vector3 from = player->transform()->position();
    engine::Vector3 ahead = nearest->transform()->position() - from;
    ahead.y = 0.0f;
    LookAt(from + ahead.normalized() * 6.0f + engine::Vector3{0.0f, 0.5f, 0.0f});
    const std::map<ZombieBase*, int32_t> before = HitPoints(LivingZombies());

    engine::GameObject* button = HudButton("Consumables/BtnGrenades");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(engine::UICamera::Tap(button));
    // The hands throw it; the profile's count goes down as it leaves the hand.
    GrenadesController* grenade = nullptr;
    ASSERT_TRUE(PlayUntil([&] { return (grenade = engine::FindObjectOfType<GrenadesController>(false)) != nullptr; },
                          120));
    EXPECT_EQ(system->grenadesCount(), 1);
    const float thrownAt = engine::Time::time();
    engine::Vector3 lastSeen = grenade->transform()->position();
    ASSERT_TRUE(PlayUntil(
        [&] {
            GrenadesController* g = engine::FindObjectOfType<GrenadesController>(false);
            if (g)
                lastSeen = g->transform()->position();
            return g == nullptr;
        },
        90));
    EXPECT_GE(engine::Time::time() - thrownAt, 1.0f) << "it went off before its fuse";
    EXPECT_LE(engine::Time::time() - thrownAt, 1.2f);
    // Every zombie within the blast's reach is hurt.
    const float reach = static_cast<float>(player->spAbFire->fireSpABConfig().areaOfEffect);
    std::map<ZombieBase*, int32_t> inReach;
    for (const auto& [z, hp] : before)
        if (engine::Vector3::Distance(z->transform()->position(), lastSeen) < reach - 1.0f)
            inReach[z] = hp;
    ASSERT_FALSE(inReach.empty()) << "no zombie near the blast at " << lastSeen.x << "," << lastSeen.z;
    Play(2);
    EXPECT_EQ(Hurt(inReach), static_cast<int>(inReach.size()));
}

TEST_F(BattleFromMapTest, AFuelTankOfTheSceneShotDownBurstsAndBurnsTheZombiesNearIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    ControlDynamicObject* tank = nullptr;
    for (ControlDynamicObject* o : engine::World::Current()->FindObjectsOfType<ControlDynamicObject>(false))
        if (o->typeDynamicObject == eTypeDynamicObject::FuelTank && o->currentHeath > 0)
            tank = o;
    ASSERT_NE(tank, nullptr) << "the battle placed no fuel tank";
    const engine::Ref<ControlDynamicObject> tankRef(tank);
    const engine::Vector3 at = tank->transform()->position();
    const float reach = static_cast<float>(player->spAbFireEnvir->fireSpABConfig().areaOfEffect);
    // The player waits for a zombie to walk up to the tank.
    ASSERT_TRUE(PlayUntil(
        [&] {
            for (ZombieBase* z : LivingZombies())
                if (engine::Vector3::Distance(z->transform()->position(), at) < reach - 1.0f)
                    return true;
            return false;
        },
        1800));
    std::map<ZombieBase*, int32_t> near;
    for (ZombieBase* z : LivingZombies())
        if (engine::Vector3::Distance(z->transform()->position(), at) < reach - 1.0f)
            near[z] = z->curTotalHP();

    // Shot after shot at the tank until it goes.
    LookAt(at + engine::Vector3{0.0f, 0.5f, 0.0f});
    int shots = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
            ControlDynamicObject* t = tankRef.Get();
            if (!t || !t->gameObject()->activeInHierarchy() || t->currentState == ControlDynamicObject::eState::Destroyed)
                return true;
            LookAt(at + engine::Vector3{0.0f, 0.5f, 0.0f});
            FireOnce();
            ++shots;
            return false;
        },
        300));
    EXPECT_GT(shots, 0);
    Play(2);
    EXPECT_EQ(Hurt(near), static_cast<int>(near.size()));
}

TEST_F(BattleFromMapTest, AHeadShotsCashReachesTheResultsRowsAndTheProfile)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    ASSERT_NO_FATAL_FAILURE(WaitForZombies(1));
    ZombieBase* target = LivingZombies().front();
    const int32_t perHead = system->headShotPlusGold * Gameplay::Find()->GetBiasReward();
    ASSERT_GT(perHead, 0);

    // The player looks at the zombie's head and fires until a shot lands there.
    Gameplay* battle = Gameplay::Find();
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (battle->CounterHeadShotPerBattle > 0 || target->isDead())
                return true;
            LookAt(HeadOf(*target));
            FireOnce();
            return false;
        },
        90));
    ASSERT_EQ(battle->CounterHeadShotPerBattle, 1);
    EXPECT_EQ(ControlResult::headShots, perHead);
    int32_t cashRows = 0;
    for (const ConfigLuckyMissionGiftRecord& row : battle->totalReward)
        cashRows += row.typeGift == eTypeLuckyGift::GameMoney ? row.number : 0;
    EXPECT_GE(cashRows, perHead);

    // The automatic player fights the rest of the battle to its results.
    system->autoPlay()->isAutoPlayBattle = true;
    ControlResult* results = nullptr;
    // The cash held when the rewards come (the automatic player buys ammunition as it fights).
    int32_t cashBefore = system->gameMoney();
    ASSERT_TRUE(PlayUntil(
        [&] {
            results = engine::FindObjectOfType<ControlResult>(false);
            if (results && results->rewardsGranted)
                return true;
            cashBefore = system->gameMoney();
            return false;
        },
        9000));
    ASSERT_TRUE(system->IsWin());
    const int32_t headShotCash = ControlResult::headShots;
    EXPECT_EQ(headShotCash % perHead, 0);
    EXPECT_GE(headShotCash, perHead);
    // The head-shot row counts up to the battle's head-shot cash.
    ASSERT_TRUE(PlayUntil([&] { return results->lbHS->text() == std::to_string(headShotCash); }, 900))
        << results->lbHS->text() << " of " << headShotCash;
    // The cash row of the results holds the head-shot cash among the battle's cash, and the profile
    // has received exactly what the rows show.
    int32_t grantedCash = 0;
    for (const ConfigLuckyMissionGiftRecord& row : results->grantedRewards)
        grantedCash += row.typeGift == eTypeLuckyGift::GameMoney ? row.number : 0;
    EXPECT_GE(grantedCash, headShotCash);
    EXPECT_EQ(system->gameMoney(), cashBefore + grantedCash);
}

TEST_F(BattleFromMapTest, KillsInQuickSuccessionRunACombo)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    // The player waits until three zombies are within the lightning's reach.
    const float reach = static_cast<float>(player->spAbLight->fireSpABConfig().areaOfEffect);
    std::vector<ZombieBase*> standing;
    ASSERT_TRUE(PlayUntil(
        [&] {
            standing.clear();
            for (ZombieBase* z : LivingZombies())
                if (engine::Vector3::Distance(z->transform()->position(), player->transform()->position()) < reach - 1.0f)
                    standing.push_back(z);
            return standing.size() >= 3;
        },
        1800));
    Combo* combo = engine::FindObjectOfType<Combo>(true);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->currentCombo, 0);

    // One strike of lightning fells the zombies round the player within a frame of each other.
    ASSERT_TRUE(engine::UICamera::Tap(HudButton("SpAb/SpAbLightningBtn")));
    Play(3);
    int killed = 0;
    for (ZombieBase* z : standing)
        killed += z->isDead() ? 1 : 0;
    ASSERT_GE(killed, 3);
    EXPECT_EQ(combo->currentCombo, killed);
    // The popup counts up to the combo with the title of its row of the combo table.
    ASSERT_TRUE(PlayUntil([&] { return combo->kills->text().rfind(std::to_string(killed) + "\n", 0) == 0; }, 60))
        << combo->kills->text();
    EXPECT_GT(combo->kills->color().a, 0.0f);
    // When the window has passed, the combo pays its bonus and fades.
    ASSERT_TRUE(PlayUntil([&] { return combo->currentCombo == 0; }, 120));
    EXPECT_GT(combo->lastBonus, 0);
}

// The sniper battles hold their victims by battle id, and a scripted wave of each such battle's
// mission goes for one of them by name (the behaviour table's attack on a named victim).
TEST_F(BattleFromMapTest, EveryVictimStandsInASniperBattleWhoseScriptedWaveGoesForItsVictims)
{
    BootToMap();
    ConfigManager& config = ConfigManager::instance();
    ASSERT_NE(config.configVictimOnMap(), nullptr);
    ASSERT_FALSE(config.configVictimOnMap()->Records().empty());
    for (const ConfigVictimOnMapRecord& victim : config.configVictimOnMap()->Records()) {
        const BattleConfig* battle = config.configBattleSniper()->GetConfigByID(victim.MissionId);
        ASSERT_NE(battle, nullptr) << "victim row " << victim.Id << " names no sniper battle";
        ASSERT_NE(config.configVictim()->GetRecordById(victim.VictimId), nullptr);
        std::vector<std::string> names;
        for (const ConfigVictimOnMapRecord* other : config.configVictimOnMap()->GetRecordByMission(victim.MissionId))
            names.push_back(config.configVictim()->GetRecordById(other->VictimId)->Name);
        const auto* rows = config.configMissionSniper()->GetConfigByMission(battle->missionID);
        ASSERT_NE(rows, nullptr);
        bool hunted = false;
        for (const ConfigMissionRecord* row : *rows)
            if (const ConfigZombieBehaviorRecord* step =
                    config.configZombieBehavior()->GetRecordById(std::atoi(row->strAction.c_str())))
                hunted = hunted || (step->Behavior == 3 &&
                                    std::find(names.begin(), names.end(), step->Target) != names.end());
        EXPECT_TRUE(hunted) << "no zombie of sniper battle " << battle->battleInfoID << " goes for its victims";
    }
}

TEST_F(BattleFromMapTest, ACrossbowOutOfArrowsBuysOneThroughTheArrowDialog)
{
    BootToMap();
    // This week's crossbow event plays the bullseye; the player holds gold and no ticket.
    system->userData.payMoney = 1000;
    EventGunTrial::StartTrialBullseye();
    ASSERT_EQ(system->missiontype, MissionType::CrossbowEventTrialBullseye);
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    GunController* gun = player->gun.Get();
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(gun->curBullet(), 1);
    ASSERT_EQ(GetCurBulletGun(*system, gun->gunID), 0);

    // The one arrow flies; with none left the arrow dialog opens two seconds later.
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (gun->curBullet() == 0)
                return true;
            FireOnce();
            return false;
        },
        600))
        << "hands " << static_cast<int>(gun->handStatus) << ", time scale " << engine::Time::timeScale();
    BuyArrowUI* dialog = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            dialog = engine::FindObjectOfType<BuyArrowUI>(false);
            return dialog != nullptr;
        },
        120));
    EXPECT_TRUE(BuyArrowUI::isShowing);
    EXPECT_TRUE(dialog->go_buyTicket && dialog->go_buyTicket->activeSelf());

    // Its buy button takes the price in gold and gives one arrow, which the crossbow loads.
    const int32_t gold = system->payMoney();
    dialog->BtnClick_OK();
    EXPECT_EQ(system->payMoney(), gold - BuyArrowUI::PRICE);
    EXPECT_FALSE(BuyArrowUI::isShowing);
    ASSERT_TRUE(PlayUntil([&] { return gun->curBullet() == 1; }, 150))
        << "reserve " << GetCurBulletGun(*system, gun->gunID);
}

TEST_F(BattleFromMapTest, AScriptedZombieGoesForTheSurvivorAndItsDeathLosesTheMission)
{
    BootToMap();
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    // This player has the rank that opens sniper missions and has reached the one whose battle
    // holds the survivors; the map's sniper entry (the fast-play panel's) selects it, and the
    // battle is asked for as the panel's start does once the scene is at hand.
    system->userData.level = 7;
    system->userData.CurMissionSniper = 2;
    map->BattleSniper(0);
    ASSERT_EQ(system->missiontype, MissionType::Sniper);
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    // The sniper's battles stand in China Town.
    EXPECT_TRUE(system->IsChinaTownMap());
    Gameplay* battle = Gameplay::Find();
    engine::Ref<Victim> survivor = battle->FindVictim("Survivor");
    ASSERT_TRUE(survivor);
    const int32_t full = survivor->CurHP;
    ASSERT_GT(full, 0);

    // The automatic player clears the first wave; the scripted one comes in the second.
    system->autoPlay()->isAutoPlayBattle = true;
    ASSERT_TRUE(PlayUntil([&] { return battle->currWaveBattle >= 1 || system->isGameEnded; }, 6000));
    ASSERT_FALSE(system->isGameEnded);
    // Then the player holds fire. A zombie of the scripted wave takes the survivor for its target
    // and walks up to it.
    system->autoPlay()->isAutoPlayBattle = false;
    hud->OnFireBtnPressEvent(false);
    ZombieBase* hunter = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            for (ZombieBase* z : LivingZombies())
                if (z->curVictim.Get() == survivor.Get())
                    hunter = z;
            return hunter != nullptr;
        },
        4500));
    const engine::Ref<ZombieBase> hunterRef(hunter);
    const float startDistance = engine::Vector3::Distance(hunter->transform()->position(), survivor->Pos);
    // The player is kept alive from here on (the sniper's China Town arena has no aid kits): the
    // other zombies of the wave go for the player, and how soon depends on how the battle went
    // before.
    const auto keepAlive = [&] {
        if (player->curHP() < player->maxHP() / 2)
            player->curHP(player->maxHP());
    };
    ASSERT_TRUE(PlayUntil(
        [&] {
            keepAlive();
            return survivor->CurHP < full || system->isGameEnded;
        },
        4500))
        << "the survivor was never attacked";
    ASSERT_LT(survivor->CurHP, full);
    if (ZombieBase* z = hunterRef.Get(); z && !z->isDead()) {
        EXPECT_LT(engine::Vector3::Distance(z->transform()->position(), survivor->Pos), startDistance);
    }
    // The survivor's death ends the battle as lost.
    ASSERT_TRUE(PlayUntil(
        [&] {
            keepAlive();
            return system->isGameEnded;
        },
        9000));
    EXPECT_LT(survivor->CurHP, 1);
    EXPECT_FALSE(system->IsWin());
}

// A player's first sniper battle teaches the scope: its hint over the zoom slider holds the zombies
// until the slider is slid, then a hint over the fire button waits for a shot. The automatic player
// slides and shoots through both hints, the zombies come on, and the battle is fought to its end.
TEST_F(BattleFromMapTest, TheAutomaticPlayerGoesThroughTheSniperHintsAndFinishesTheBattle)
{
    BootToMap();
    ControlMap2D* map = gui->bigMap.Get();
    ASSERT_NE(map, nullptr);
    system->userData.level = 7;
    system->userData.CurMissionSniper = 1;
    system->userData.tutorialStep3 = 1;
    map->BattleSniper(0);
    ASSERT_EQ(system->missiontype, MissionType::Sniper);
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    // The tutorial is due, as the loading's touch finds it on a connected device.
    KTutorialManager::isActiveTutorial3 = true;
    system->userData.tutorialStep3Active = true;
    AutoPlay* bot = system->autoPlay();
    bot->isAutoPlayBattle = true;
    bot->isAutoProcessMission = true;
    bot->CheckNewAction();
    Gameplay* battle = Gameplay::Find();
    std::set<int32_t> hints;
    const bool ended = PlayUntil(
        [&] {
            if (TutorialNode* node = AutoPlay::ShowingNode())
                hints.insert(node->idControl);
            if (player->curHP() < player->maxHP() / 2)
                player->curHP(player->maxHP());
            return system->isGameEnded;
        },
        60 * 60 * 10);
    ASSERT_TRUE(ended) << "the battle stood still on wave " << battle->currWaveBattle << " with "
                       << LivingZombies().size() << " zombies up, tutorial step " << system->userData.tutorialStep3;
    EXPECT_EQ(hints, (std::set<int32_t>{TutorialNodeSniper::kSniperDragControl, 212}));
    EXPECT_TRUE(KTutorialManager::IsFinished(KTutorialManager::TUTORIALDATA::SNIPER));
    EXPECT_FALSE(KTutorialManager::isActiveTutorial3);
    EXPECT_TRUE(system->IsWin());
}

// Rocky's battle (battle 27, the boss of zombie row 22): nobody shoots, Rocky walks up and strikes
// and throws in turn, and once a stone of its is nearer to the player than Rocky, the auto-aim takes
// the stone for its mark.
TEST_F(BattleFromMapTest, TheAutoAimTakesRockysStoneWhenItIsNearerThanRocky)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    AddMissionToData(*system, 27, 3, 16);
    system->curMissionSelect = 16;
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    // Nobody shoots: Rocky walks up, readies its stones and throws them.
    system->aidKitCount(50);
    Gameplay* flow = Gameplay::Find();
    const auto rockyOut = [&]() -> ZombieBoss1* {
        GPWave* wave = flow->CurrentWave();
        auto* rocky = wave ? dynamic_cast<ZombieBoss1*>(wave->zombileBoss.zombieBase.Get()) : nullptr;
        return rocky && rocky->IsInitialized() && !rocky->isDead() ? rocky : nullptr;
    };
    // A stone of Rocky's, out in the scene, nearer than Rocky and not mid-throw.
    const auto nearerStone = [&](ZombieBoss1& rocky) -> engine::GameObject* {
        const engine::Vector3 at = player->transform()->position();
        const float toRocky = (rocky.transform()->position() - at).magnitude();
        if (rocky.stateManager() && rocky.stateManager()->currentState == ZombieState::Throw)
            return nullptr;
        for (const engine::Ref<engine::GameObject>& stone : rocky.stones)
            if (stone && stone->activeInHierarchy() && (stone->transform()->position() - at).magnitude() < toRocky)
                return stone.Get();
        return nullptr;
    };
    engine::GameObject* stone = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            ZombieBoss1* rocky = rockyOut();
            stone = rocky ? nearerStone(*rocky) : nullptr;
            return stone != nullptr || system->isGameEnded;
        },
        30 * 60 * 8));
    ASSERT_NE(stone, nullptr) << "the battle ended before Rocky readied a stone";
    // Only the boss is left to choose from, so the stone is the nearest mark.
    for (const ZombieSpawned& z : flow->CurrentWave()->zombieList)
        if (engine::GameObject* other = z.zombieTrans.Get())
            other->SetActive(false);
    flow->target.reset();
    flow->AutoFindTarget();
    EXPECT_EQ(flow->stone.Get(), stone);

    // And Rocky throws: a stone leaves its hand for the field.
    const auto thrown = [&] {
        ZombieBoss1* rocky = rockyOut();
        for (const engine::Ref<engine::GameObject>& s : rocky ? rocky->stones : std::vector<engine::Ref<engine::GameObject>>{})
            if (s && s->activeInHierarchy() && !s->GetComponentInParent<ZombieBoss1>())
                return true;
        return false;
    };
    EXPECT_TRUE(PlayUntil(thrown, 30 * 20));
}

// Each kind that runs the engine's state-machine animator, in the battle of the map that brings it:
// once it is out, its clips move its bones from one moment to the next. A battle's boss is a
// zombie row (the Butcher is row 20, the boss of battles 22 and 23), not a model number.
struct AnimatorBoss
{
    int32_t battle;
    uint8_t position;
    const char* controller;
};

class AnimatorBossFromMapTest : public BattleFromMapTest, public ::testing::WithParamInterface<AnimatorBoss>
{
protected:
    // The kind's animator on an object that stands in the battle, or nullptr.
    engine::Animator* Standing(const std::string& controller)
    {
        for (engine::Animator* animator : engine::FindObjectsOfType<engine::Animator>()) {
            if (animator->controller != controller || !animator->gameObject()->activeInHierarchy())
                continue;
            // A zombie counts once it has been sent into the battle.
            ZombieBase* z = animator->gameObject()->GetComponentInParent<ZombieBase>();
            if (!z || (z->IsInitialized() && !z->isDead()))
                return animator;
        }
        return nullptr;
    }
    static std::vector<engine::Quaternion> Pose(const engine::Transform& root)
    {
        std::vector<engine::Quaternion> pose;
        std::vector<const engine::Transform*> open{&root};
        while (!open.empty()) {
            const engine::Transform* t = open.back();
            open.pop_back();
            pose.push_back(t->localRotation());
            for (int i = 0; i < t->childCount(); ++i)
                open.push_back(t->GetChild(i));
        }
        return pose;
    }
};

TEST_P(AnimatorBossFromMapTest, TheBossOutOnTheFieldChangesPose)
{
    const AnimatorBoss boss = GetParam();
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    AddMissionToData(*system, boss.battle, 3, boss.position);
    system->curMissionSelect = boss.position;
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    // The automatic player clears the waves before it, and keeps its health up.
    system->autoPlay()->isAutoPlayBattle = true;
    system->aidKitCount(50);
    engine::Animator* animator = nullptr;
    const bool out = PlayUntil([&] { return (animator = Standing(boss.controller)) != nullptr || system->isGameEnded; },
                          30 * 60 * 8);
    ASSERT_TRUE(out) << boss.controller << " never came out; wave " << Gameplay::Find()->currWaveBattle;
    ASSERT_NE(animator, nullptr) << "the battle ended before " << boss.controller << " came out";
    const engine::Ref<engine::Animator> held(animator);
    const std::vector<engine::Quaternion> before = Pose(*animator->transform());
    ASSERT_GT(before.size(), 1u);
    Play(45);
    ASSERT_TRUE(held) << boss.controller;
    EXPECT_FALSE(held->stateName().empty());
    const std::vector<engine::Quaternion> after = Pose(*held->transform());
    ASSERT_EQ(after.size(), before.size());
    size_t moved = 0;
    for (size_t i = 0; i < before.size(); ++i)
        moved += engine::Quaternion::Angle(before[i], after[i]) > 0.5f ? 1 : 0;
    EXPECT_GT(moved, 0u) << boss.controller << " held one pose";
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnimatorBossFromMapTest,
                         ::testing::Values(AnimatorBoss{22, 15, "Animator/Butcher"},
                                           AnimatorBoss{29, 16, "Animator/Queen"},
                                           AnimatorBoss{29, 16, "Animator/Singer"},
                                           AnimatorBoss{30, 2, "Animator/SnakeHead"},
                                           AnimatorBoss{31, 5, "Animator/Sailor"}),
                         [](const ::testing::TestParamInfo<AnimatorBoss>& info) {
                             std::string name = info.param.controller;
                             return name.substr(name.find('/') + 1);
                         });

// Battle 28 in the prison: the Troll walks its routes from the start, and Toads hop in on the
// second wave. The player's health is kept up in the tests below: the battle's end is asked for
// here, not its balance.
class KindBattleFromMapTest : public BattleFromMapTest
{
protected:
    void EnterTrollBattle()
    {
        ASSERT_NO_FATAL_FAILURE(BootToMap());
        AddMissionToData(*system, 28, 3, 3);
        system->curMissionSelect = 3;
        ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
        system->autoPlay()->isAutoPlayBattle = true;
    }
    void KeepThePlayerUp()
    {
        if (player && !player->isDead())
            player->curHP(player->maxHP());
    }
};

// The automatic player fights it to the end: the Troll walks in, howls and runs along its route,
// dies and leaves the battle, and the battle is won.
TEST_F(KindBattleFromMapTest, TheAutomaticPlayerKillsTheTrollAndWins)
{
    ASSERT_NO_FATAL_FAILURE(EnterTrollBattle());
    std::set<ZombieState> trollStates;
    engine::Ref<ZombieTroll> troll;
    const bool ended = PlayUntil(
        [&] {
            KeepThePlayerUp();
            for (ZombieTroll* t : engine::FindObjectsOfType<ZombieTroll>())
                if (t->IsInitialized() && t->stateManager()) {
                    troll = engine::Ref<ZombieTroll>(t);
                    trollStates.insert(t->stateManager()->currentState);
                }
            return system->isGameEnded;
        },
        60 * 60 * 10);
    ASSERT_TRUE(ended) << "the battle stood still on wave " << Gameplay::Find()->currWaveBattle;
    EXPECT_TRUE(system->IsWin());
    for (ZombieState s :
         {ZombieState::Move, ZombieState::Howl, ZombieState::Run, ZombieState::Attack, ZombieState::Dead})
        EXPECT_TRUE(trollStates.count(s)) << "the Troll never went through state " << static_cast<int>(s);
    ASSERT_TRUE(troll);
    EXPECT_EQ(troll->livingState, ZombieLivingState::ZOMBIE_DESPAWNED);
}

// Each Toad of the battle is shot dead as soon as it hops (before a howl of the Troll's sweeps it
// away): it plays its death and leaves the battle.
TEST_F(KindBattleFromMapTest, AToadShotDeadPlaysItsDeathAndLeaves)
{
    ASSERT_NO_FATAL_FAILURE(EnterTrollBattle());
    struct Shot
    {
        engine::Ref<ZombieToad> toad;
        bool died = false;
        bool removed = false;
    };
    std::vector<Shot> shot;
    const auto allGone = [&] {
        return !shot.empty() && std::all_of(shot.begin(), shot.end(), [](const Shot& s) { return s.removed; });
    };
    const bool gone = PlayUntil(
        [&] {
            KeepThePlayerUp();
            for (ZombieToad* toad : engine::FindObjectsOfType<ZombieToad>()) {
                const ZombieStateManager* m = toad->stateManager();
                const bool known =
                    std::any_of(shot.begin(), shot.end(), [&](const Shot& s) { return s.toad.Get() == toad; });
                if (!known && m && toad->IsInitialized() && !toad->isDeadAlready &&
                    m->currentState == ZombieState::Move) {
                    shot.push_back({engine::Ref<ZombieToad>(toad)});
                    toad->Dead(ZombiePart::BodyUpper, AnimSkill::None, AnimStrength::Normal);
                }
            }
            for (Shot& s : shot)
                if (ZombieToad* toad = s.toad.Get()) {
                    const ZombieStateManager* m = toad->stateManager();
                    s.died = s.died || (m && m->currentState == ZombieState::Dead);
                    s.removed = s.removed || (s.died && toad->livingState == ZombieLivingState::ZOMBIE_DESPAWNED);
                }
            return shot.size() >= 5 && allGone();
        },
        60 * 60 * 3);
    ASSERT_FALSE(shot.empty()) << "no Toad came";
    for (size_t i = 0; i < shot.size(); ++i) {
        EXPECT_TRUE(shot[i].died) << "Toad " << i << " never played its death";
        EXPECT_TRUE(shot[i].removed) << "Toad " << i << " never left the battle";
    }
    EXPECT_TRUE(gone) << shot.size() << " Toads came";
}

// Battle 24 in the subway: the Chief leaps in on the last wave. The automatic player fights it to
// the end: it appears, walks in, staggers back when its protector breaks, strikes, dies and leaves
// the battle, and the battle is won.
TEST_F(KindBattleFromMapTest, TheAutomaticPlayerKillsTheChiefAndWins)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    AddMissionToData(*system, 24, 15, 15);
    system->curMissionSelect = 15;
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    system->autoPlay()->isAutoPlayBattle = true;
    std::set<ZombieState> chiefStates;
    engine::Ref<ZombieChief> chief;
    const bool ended = PlayUntil(
        [&] {
            KeepThePlayerUp();
            for (ZombieChief* c : engine::FindObjectsOfType<ZombieChief>())
                if (c->IsInitialized() && c->stateManager()) {
                    chief = engine::Ref<ZombieChief>(c);
                    chiefStates.insert(c->stateManager()->currentState);
                }
            return system->isGameEnded;
        },
        60 * 60 * 10);
    ASSERT_TRUE(ended) << "the battle stood still on wave " << Gameplay::Find()->currWaveBattle;
    EXPECT_TRUE(system->IsWin());
    for (ZombieState s : {ZombieState::Appear, ZombieState::Move, ZombieState::BeHit, ZombieState::Attack,
                          ZombieState::Dead})
        EXPECT_TRUE(chiefStates.count(s)) << "the Chief never went through state " << static_cast<int>(s);
    ASSERT_TRUE(chief);
    EXPECT_EQ(chief->livingState, ZombieLivingState::ZOMBIE_DESPAWNED);
}

// Battle 31 in the city corner: the Sailor leaps in on the last wave. The automatic player fights
// it to the end: it picks up its container, leaps, throws and howls, is hit, dies, and its death
// wins the battle as any boss's does (the zombies of the waves before it may still stand).
TEST_F(KindBattleFromMapTest, TheAutomaticPlayerKillsTheSailorAndWins)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    AddMissionToData(*system, 31, 15, 5);
    system->curMissionSelect = 5;
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    system->autoPlay()->isAutoPlayBattle = true;
    std::set<int> phases;
    engine::Ref<ZombieSailor> sailor;
    const bool ended = PlayUntil(
        [&] {
            KeepThePlayerUp();
            for (ZombieSailor* s : engine::FindObjectsOfType<ZombieSailor>())
                if (s->IsInitialized() && s->sm) {
                    sailor = engine::Ref<ZombieSailor>(s);
                    phases.insert(s->sm->cur_state);
                }
            return system->isGameEnded;
        },
        60 * 60 * 10);
    std::string seen;
    for (int phase : phases)
        seen += " " + std::to_string(phase);
    const ZombieSailor* s = sailor.Get();
    ASSERT_TRUE(ended) << "the battle stood still on wave " << Gameplay::Find()->currWaveBattle << "; the Sailor "
                       << (s ? "at hit points " + std::to_string(s->curTotalHP()) + " in phase " +
                                  std::to_string(s->sm->cur_state) + ", phases" + seen
                            : "never came");
    EXPECT_TRUE(system->IsWin());
    ASSERT_TRUE(sailor);
    EXPECT_EQ(sailor->livingState, ZombieLivingState::ZOMBIE_DESPAWNED);
    for (ZombieState phase : {ZombieState::Appear, ZombieState::PickUpItem, ZombieState::Jump, ZombieState::Throw,
                              ZombieState::Howl, ZombieState::BeHit, ZombieState::Dead})
        EXPECT_TRUE(phases.count(static_cast<int>(phase))) << "the Sailor never went through " << static_cast<int>(phase)
                                                          << "; phases" << seen;
}

// A battle past the campaign's last row is generated from a template row of the battle table. The
// template at map point 4 (the subway) plays its waves to the end, and the automatic player wins it.
TEST_F(KindBattleFromMapTest, AGeneratedBattlePastTheCampaignPlaysEveryWaveToItsEnd)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    AddMissionToData(*system, -3, 15, 4);
    system->curMissionSelect = 4;
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    system->autoPlay()->isAutoPlayBattle = true;
    const bool ended = PlayUntil(
        [&] {
            KeepThePlayerUp();
            return system->isGameEnded;
        },
        60 * 60 * 10);
    Gameplay* battle = Gameplay::Find();
    const GPWave* wave = battle->CurrentWave();
    ASSERT_TRUE(ended) << "the battle stood still on wave " << battle->currWaveBattle << " with "
                       << (wave ? wave->remainZombie : -1) << " zombies still to come";
    EXPECT_TRUE(system->IsWin());
    EXPECT_EQ(battle->zombiesKilled, battle->totalZombie);
}

// Battle 10 at map point 9 stands in China Town. A player who comes there online for the first
// time gets the sniper tutorial at the touch that starts the battle: its talk and its slide hint
// hold the zombies until the hint is slid. The automatic player goes through the tutorial, fights
// the battle to the end and wins, killing zombies of every wave.
TEST_F(KindBattleFromMapTest, TheAutomaticPlayerGoesThroughTheSniperTutorialAndWinsChinaTownsBattle)
{
    ASSERT_NO_FATAL_FAILURE(BootToMap());
    AddMissionToData(*system, 10, 3, 9);
    system->curMissionSelect = 9;
    ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    ASSERT_TRUE(system->IsChinaTownMap());
    // Online from here; the device and the run's tutorial switch are put back after the test.
    struct Online
    {
        engine::InternetReachability before = engine::Device::Current().internetReachability;
        Online() { engine::Device::Current().internetReachability = engine::InternetReachability::ViaLocalArea; }
        ~Online()
        {
            engine::Device::Current().internetReachability = before;
            KTutorialManager::isActiveTutorial3 = KTutorialManager::isTutorialPlay3 = false;
        }
    } online;
    system->isNetworkAvailable(true);
    ASSERT_LT(system->userData.tutorialStep3, 4);
    // This fixture's player meets the battle's zombies for the first time, so their preview let
    // the loading go on without the touch; the touch of a player who has met them comes here.
    LoadingManager::instance()->OnTouchToPlay();
    ASSERT_TRUE(KTutorialManager::isActiveTutorial3);
    system->autoPlay()->isAutoPlayBattle = true;
    system->autoPlay()->isAutoProcessMission = true;
    Gameplay* battle = Gameplay::Find();
    std::set<int32_t> wavesWithAKill;
    bool slowed = false;
    const bool ended = PlayUntil(
        [&] {
            KeepThePlayerUp();
            slowed = slowed || KTutorialManager::isSlowMotion;
            for (ZombieBase* z : engine::FindObjectsOfType<ZombieBase>())
                if (z->IsInitialized() && z->isDead())
                    wavesWithAKill.insert(battle->currWaveBattle);
            return system->isGameEnded;
        },
        60 * 60 * 10);
    std::string standing;
    for (ZombieBase* z : LivingZombies()) {
        const engine::Vector3 at = z->transform()->position();
        standing += " (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")";
    }
    ASSERT_TRUE(ended) << "the battle stood still on wave " << battle->currWaveBattle << " at tutorial step "
                       << system->userData.tutorialStep3 << ", zombies at" << standing;
    EXPECT_TRUE(slowed);
    // The three steps of the sniper tutorial are done.
    EXPECT_EQ(system->userData.tutorialStep3, 4);
    EXPECT_FALSE(KTutorialManager::isTutorialPlay3);
    EXPECT_TRUE(system->IsWin());
    for (int32_t wave = 0; wave < battle->numberWaveBattle; ++wave)
        EXPECT_TRUE(wavesWithAKill.count(wave)) << "no zombie of wave " << wave << " was killed";
}

TEST_F(BattleFromMapTest, AGiftDroppedAsTheBattleIsLeftLeavesNoGiftScreenOnTheMap)
{
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    ASSERT_NE(GiftController::Layer(), nullptr); // the battle's first drop builds its gift screen

    // The battle is left; in the frame its load begins (and takes the battle's screens away) one
    // more drop comes, from a zombie that falls to the last blast.
    ASSERT_NO_FATAL_FAILURE(LeaveFromThePause());
    Step();
    ASSERT_EQ(system->gameCurState(), GameState::GAME_STATE_LOADING_MAP);
    GiftController::Layer();
    ASSERT_TRUE(StepUntil([&] { return system->gameCurState() == GameState::GAME_STATE_MAP; }, 1500));
    Step(5);
    EXPECT_EQ(engine::FindObjectOfType<Gift>(true), nullptr);
    EXPECT_EQ(engine::PoolManager::Get("Gift"), nullptr);
}
