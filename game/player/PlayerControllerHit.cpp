// The player's side of a zombie's attack: the damage rules (immortality, the tutorial floor,
// armour), the hit picture, death, revive and the replay of a battle.
#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/Gameplay.h"
#include "game/battle/ShotPopup.h"
#include "game/battle/SoundManager.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/ArmorController.h"
#include "game/player/GunController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUI.h"
#include "game/player/ReviveUIController.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"

namespace {

// The sides and kinds of the HUD's hit mark (ePlayerBehit).
constexpr int32_t kBottom = 0;
constexpr int32_t kLeft = 1;
constexpr int32_t kRight = 2;
constexpr int32_t kTop = 3;

// Null outside a battle; BeHit then still applies damage but skips the battle's counters.
Gameplay* Battle()
{
    return Gameplay::IsInstanceValid() ? Gameplay::instance() : nullptr;
}

// Draws nothing if a link in the chain from GUI to widget is missing. The side is cast unchecked,
// so the constants above must keep the numbering of ePlayerBehit.
void Effect(int32_t side, AnimAttackType attack)
{
    GuiManager* gui = GuiManager::Existing();
    PlayerBehitController* controller = gui ? gui->playerBehitController.Get() : nullptr;
    if (PlayerBehit* mark = controller ? controller->playerBehit.Get() : nullptr)
        mark->CreateBehitEffect(static_cast<ePlayerBehit>(side), attack);
}

using Clip = CameraAnim::PosCamAnim;
// The camera moves of the player's hit reactions and of a boss's death.
constexpr Clip PosCamAnim_BossDead = Clip::BossDead;
constexpr Clip PosCamAnim_TrollAttack = Clip::TrollAttack;
constexpr Clip PosCamAnim_TrollPowAttack = Clip::TrollPowAttack;

// The player's camera rig plays one of its named moves.
void Camera(PlayerController& player, Clip clip)
{
    // The rig is searched for on first use and then kept in the player's field, so later moves
    // skip the search.
    if (!player.cameraAnim)
        player.cameraAnim = engine::Ref<CameraAnim>(player.gameObject()->GetComponentInChildren<CameraAnim>(true));
    if (CameraAnim* rig = player.cameraAnim.Get())
        rig->PlayCamAnim(clip);
}

// The player goes unused because this picture is drawn wholly by the HUD; with no running HUD
// nothing is shown.
void Venom(PlayerController&)
{
    if (MainUIEvent* hud = MainUIController::RunningHud())
        hud->BehitVenom(5);
}

void Toad(PlayerController&)
{
    if (MainUIEvent* hud = MainUIController::RunningHud())
        hud->BehitToad();
}

// The hit picture of an attack by a zombie that is known.
void PictureOfAttacker(PlayerController& player, ZombieBase& attacker)
{
    ZombieStateManager* states = attacker.stateManager();
    const AnimAttackType attack = states ? states->attackType : AnimAttackType::None;
    // Converting to the player's own space makes left and right follow the view heading. For an
    // unturned, unscaled player at x = 2 and an attacker at x = -1, local.x is -3, so the hit
    // comes from the left. Exactly 0 counts as right.
    const engine::Vector3 local = player.transform()->InverseTransformPoint(attacker.transform()->position());
    const bool left = local.x < 0.0f;
    const int32_t side = left ? kLeft : kRight;
    const Clip sideClip = left ? Clip::BossLeft : Clip::BossRight;
    switch (static_cast<ZombieModel>(attacker.zombieConfig.zombieType)) {
    case ZombieModel::CrawlCeiling:
    case ZombieModel::FlyHead:
        Effect(kTop, attack);
        break;
    case ZombieModel::Rocky:
        // The camera moves to the attacker's side for any attack of this kind, while the default
        // case below does so for RightHandStick alone.
        Camera(player, sideClip);
        Effect(attacker.isCrawl() ? kBottom : side, attack);
        break;
    case ZombieModel::Dog:
        Effect(kBottom, attack);
        break;
    case ZombieModel::Venom:
    case ZombieModel::Boomer:
        Venom(player);
        break;
    case ZombieModel::Troll:
    case ZombieModel::Butcher:
        // The attack selects the camera move, and other attacks leave the camera still. The mark
        // is the same in each case: top, with no attack kind.
        if (attack == AnimAttackType::RightHandDown)
            Camera(player, PosCamAnim_TrollPowAttack);
        else if (attack == AnimAttackType::RightHandUp || attack == AnimAttackType::Knife1)
            Camera(player, PosCamAnim_TrollAttack);
        Effect(kTop, AnimAttackType::None);
        break;
    case ZombieModel::Toad:
        Toad(player);
        break;
    default:
        if (attack == AnimAttackType::RightHandStick)
            Camera(player, sideClip);
        Effect(attacker.isCrawl() ? kBottom : side, attack);
        break;
    }
}

// The hit picture of a blow that names only the zombie kind (thrown objects, blasts).
void PictureOfModel(PlayerController& player, ZombieModel model)
{
    // The range test depends on the numeric order of ZombieModel, so renumbering that enum changes
    // who gets the plain top mark. The first matching branch wins, and a model that matches none
    // gets no picture, unlike the default case for a known attacker.
    const int32_t m = static_cast<int32_t>(model);
    if ((m >= 1 && m <= 8) || model == ZombieModel::Devil || model == ZombieModel::HomelessJump ||
        model == ZombieModel::HomelessFastAppear) {
        Effect(kTop, AnimAttackType::None);
    } else if (model == ZombieModel::Rocky || model == ZombieModel::Troll) {
        Effect(kTop, AnimAttackType::None);
        Camera(player, Clip::BossCenter);
    } else if (model == ZombieModel::Venom || model == ZombieModel::Boomer || model == ZombieModel::Butcher ||
               model == ZombieModel::Scientist) {
        Venom(player);
    } else if (model == ZombieModel::Toad) {
        Toad(player);
    }
}

ReviveUIController* ReviveScreen()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->reviveUIController.Get() : nullptr;
}

} // namespace

// Takes a blow through fixed stages: ignore it if it cannot count, record it, apply the tutorial
// floor, let armour absorb a share, then settle death or show the hit. Armour works on damage the
// tutorial has already reduced. Exactly one picture is drawn for a survived blow.
void PlayerController::BeHit(int32_t dame, ZombieModel myModel, ZombieBase* attacker)
{
    KSystem* system = KSystem::instance();
    // A fallen player takes no more hits: a blow or a blast that still reaches it while the revive
    // dialog is up would open the dialog again and lose the answer under way (a video's revive).
    if (!system || system->isGameEnded || currentPlayerState == ePlayerState::Immortal ||
        currentPlayerState == ePlayerState::Dead || system->curSceneID == SceneID::Map)
        return;
    Gameplay* battle = Battle();
    if (battle) {
        // Counted before any reduction, so blows that end up costing no health, and the fatal one,
        // are included.
        battle->isAttacked = true;
        ++battle->CountPlayerBehit;
    }

    // The first battles of the tutorial never kill: hit points stop at four tenths.
    if (KTutorialManager::isTutorialPlay && system->level() <= 4) {
        // Rounds down: a maximum of 155 gives 62. With 70 health and a blow of 20, the remaining
        // 50 is under the floor, so health becomes 62 and the damage 0. The product fits in 32
        // bits up to a maximum of 536,870,911.
        const int32_t floor = maxHP_ * 4 / 10;
        if (static_cast<int64_t>(curHP_) - dame < floor) {
            curHP(floor);
            dame = 0;
        }
        // Matters when the floor itself rounds to 0, at a maximum health of 2 or less. With 2
        // health and a blow of 2, the damage becomes 1 and one point remains.
        if (static_cast<int64_t>(curHP_) - dame <= 0)
            dame = curHP_ - 1;
    }

    // Health and the rage total both use what armour lets through: a blow of 30 with 12 absorbed
    // takes 18 health and adds 18 to dameTake.
    const int32_t absorbed = armor ? armor->ReduceDame(dame) : 0;
    const int32_t lost = dame - absorbed;
    // Both sums are made in 64 bits and limited to the 32-bit range, so extreme damage cannot wrap
    // around into positive health or a negative rage total.
    curHP(static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(curHP_) - lost, INT32_MIN)));
    dameTake = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(dameTake) + lost, INT32_MAX));

    if (curHP_ <= 0) {
        if (!system->IsWin()) {
            // The state becomes Dead before the dialog opens, so further blows are turned away at
            // the top while it is up.
            PlayerDead();
            if (GuiManager* gui = GuiManager::Existing())
                if (ReviveUIController* revive = ReviveScreen())
                    gui->Show(revive);
            // A fatal blow skips the achievement check, the hit sound and the hit picture.
            return;
        }
        // A won battle never kills the player.
        curHP(1);
    }

    // Passes the battle's running total of hits, not an increment.
    KAchievementManager::CheckProperty(KAchievementManager::BehitCount, battle ? battle->CountPlayerBehit : 0);
    if (SoundManager::IsInstanceValid())
        SoundManager::instance()->PlayerBehit();
    // A known attacker gives the side and kind of attack; without one the model alone has to
    // decide.
    if (attacker)
        PictureOfAttacker(*this, *attacker);
    else
        PictureOfModel(*this, myModel);
}

void PlayerController::PlayerDead()
{
    if (GunController* held = gun.Get())
        held->StopShotting();
    // Discards the overkill: 10 health less a blow of 35 was stored as -25 and becomes 0. The
    // field is written directly, so the flag is raised by hand below.
    curHP_ = 0;
    currentPlayerState = ePlayerState::Dead;
    isChangeHP = true;
}

void PlayerController::Revive(bool isUseGrenades)
{
    lastAct = LastAction::Revive;
    if (MainUIEvent* hud = MainUIController::RunningHud())
        hud->PlayImmortalEffect();
    // FrameUpdate picks this up on its next pass, restarts the timer and later stops the HUD
    // effect started above.
    currentPlayerState = ePlayerState::BeginImmortal;
    RefreshHpAndMp();
    if (isUseGrenades) {
        engine::Vector3 ahead = transform()->forward();
        // Flattening the view direction keeps the blast level with the player. A forward of (0,
        // -0.6, 0.8) becomes (0, 0, 0.8) with length 0.8, and the factor 5 stretches it to 4 units
        // ahead.
        ahead.y = 0.0f;
        const float length = ahead.magnitude();
        // Looking straight up or down leaves length 0; skipping the division then puts the blast
        // at the player's own position.
        if (length > 0.0f)
            ahead = ahead * (4.0f / length);
        UseGrenades(transform()->position() + ahead);
    }
    DailyQuestManager::Counter(static_cast<int>(DailyQuestType::RestoreLife), 1);
    if (MainUIEvent* hud = MainUIController::RunningHud())
        hud->DisableGrenadeAndAidEffect();
}

void PlayerController::CameraBossDead()
{
    Camera(*this, PosCamAnim_BossDead);
}

// Uses the same rig as the hit reactions, found on demand by Camera if no earlier move has done
// so.
void PlayerController::CameraLose()
{
    Camera(*this, Clip::PlayerLose);
}
