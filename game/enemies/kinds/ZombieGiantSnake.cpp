/*
 * Runs a boss made of one body and several heads, each with its own state machine. The body goes
 * through Appear, Idle and Dead; in Idle it picks one ready head at a time to attack. A head only
 * sets Animator parameters, and its phase then follows the name of the animation playing. Phase
 * changes return to the body through OnHeadStateChanged, which moves heads between attackingHeads
 * and hidingHeads and brings up new ones when none is left above. Damage is kept twice, in the
 * body's HP and in each head's hp, and UpdateHeadHp brings the two together.
 */
#include "game/enemies/kinds/ZombieGiantSnake.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "game/battle/EffectPoolManager.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombieWalkingBase.h"
#include "game/enemies/OBThrowByZombie.h"
#include "game/enemies/kinds/KindSteps.h"
#include "game/player/hud/BattleHud.h"
#include "game/player/FastCollider.h"
#include "game/player/PlayerController.h"

namespace {

constexpr int32_t kFireExplosion = 40;
constexpr int32_t kRise = 1;
constexpr int32_t kSink = 9;
constexpr const char* kHidden = "Underground";

using P = StateMachine::Phase;

int Key(ZombieState s)
{
    return static_cast<int>(s);
}

} // namespace

// --- A head

void ZombieGiantSnakeHead::RandomAnim(int32_t p, int32_t s)
{
    // Callers set these variants before the state or trigger, so the transition that follows
    // already sees the new choice.
    if (engine::Animator* a = anim.Get()) {
        a->SetInteger("PrimaryAnim", engine::Random::Range(0, p));
        a->SetInteger("SecondaryAnim", engine::Random::Range(0, s));
    }
}

// Changes only the Animator's parameter. The head's phase follows later, when
// UpdatePhaseFromAnimator sees a new animation name.
void ZombieGiantSnakeHead::SetState(int32_t state)
{
    RandomAnim(2, 2);
    if (engine::Animator* a = anim.Get())
        a->SetInteger("State", state);
}

bool ZombieGiantSnakeHead::isReadyToAttack() const
{
    // A head that is rising, flinching, sinking or dying is in another phase or has not reached
    // Idle, so the body passes over it.
    return IsPhase(ZombieState::Idle);
}

void ZombieGiantSnakeHead::setAttack()
{
    RandomAnim(2, 2);
    if (engine::Animator* a = anim.Get())
        a->SetTrigger("Attack");
}

void ZombieGiantSnakeHead::setBeHit()
{
    RandomAnim(2, 2);
    if (engine::Animator* a = anim.Get())
        a->SetTrigger("BeHit");
}

void ZombieGiantSnakeHead::setDead()
{
    if (EffectPoolManager::IsInstanceValid()) {
        if (engine::GameObject* effect = EffectPoolManager::instance()->SpawnEff(kDeathEffect)) {
            // The effect appears 1 below the mark: a mark at height 3 puts it at 2. Without a mark
            // the head's own position is used, and without an effect the death animation still
            // plays.
            const engine::Transform* mark = mark_point.Get();
            const engine::Vector3 at = mark ? mark->position() : transform()->position();
            effect->transform()->position(at - engine::Vector3{0.0f, 1.0f, 0.0f});
        }
    }
    RandomAnim(2, 2);
    if (engine::Animator* a = anim.Get())
        a->SetTrigger("Dead");
}

void ZombieGiantSnakeHead::setCollider(bool b)
{
    // Switches the hit zones through FastCollider's own flag and leaves their objects active.
    // Zones without a FastCollider are skipped.
    for (auto& [part, zone] : colliders) {
        if (ZombiePartDetectOnHit* z = zone.Get()) {
            if (FastCollider* fast = z->GetComponent<FastCollider>())
                fast->isActive = b;
        }
    }
}

void ZombieGiantSnakeHead::OnHit(const std::string& attackName)
{
    ZombieGiantSnake* body = snake.Get();
    // A preview head, or one not yet linked by InitHeads, plays its strike without doing damage.
    if (isPreview || !body)
        return;
    if (attackName == "hit") {
        body->AttackDone();
    } else if (attackName == "poison") {
        // The order matters: PreparePoison puts the bottle at the mouth, and ShootPoison throws it
        // from wherever it is then.
        PreparePoison();
        ShootPoison();
    }
}

void ZombieGiantSnakeHead::PreparePoison()
{
    engine::GameObject* bottle = poison.Get();
    ZombieGiantSnake* body = snake.Get();
    if (!bottle || !body)
        return;
    // The bottle hangs on the Head zone, or on the head object itself when that zone is absent.
    // Each head has a single bottle and uses it again for every throw.
    auto head = colliders.find(ZombiePart::Head);
    engine::Transform* mouth = head != colliders.end() && head->second ? head->second->transform() : transform();
    bottle->transform()->SetParent(mouth, false);
    bottle->transform()->localPosition(engine::Vector3{});
    bottle->transform()->localRotation(engine::Quaternion::identity());
    bottle->SetActive(true);
    if (OBThrowByZombie* thrown = bottle->GetComponent<OBThrowByZombie>())
        thrown->Create(body, static_cast<int32_t>(std::clamp(std::trunc(body->rightAimBoss), 0.0f, 2.0e9f)));
}

void ZombieGiantSnakeHead::ShootPoison()
{
    kinds::PlaySound(kFireExplosion, 0.0f);
    engine::GameObject* bottle = poison.Get();
    ZombieGiantSnake* body = snake.Get();
    OBThrowByZombie* thrown = bottle ? bottle->GetComponent<OBThrowByZombie>() : nullptr;
    if (!thrown || !body)
        return;
    engine::Vector3 target;
    float r = 0.0f;
    ZombieWalkingBase::TargetPoint(target, r);
    // Released from the head before the throw, so the head's further movement no longer carries
    // the bottle along.
    bottle->transform()->SetParent(nullptr, true);
    // Taken from the body at each throw, so a later change of the body's damage reaches the next
    // bottle.
    thrown->damage = body->damage;
    // Aims 1 above the target point: a target at height 0 is thrown at as if at height 1.
    thrown->ZombieThrow(bottle->transform()->position(), target + engine::Vector3{0.0f, 1.0f, 0.0f});
}

void ZombieGiantSnakeHead::UpdateSpeed()
{
    // InitHeads subscribes this to the body's OnSpeedChanged, so the animations keep pace with
    // moveSpeed.
    engine::Animator* a = anim.Get();
    if (ZombieGiantSnake* body = snake.Get(); a && body)
        a->speed = body->moveSpeed;
}

void ZombieGiantSnakeHead::OnFirstFrame()
{
    if (!anim)
        anim = GetComponent<engine::Animator>();
    if (engine::Animator* a = anim.Get())
        a->onEvent = [this](const std::string& function) {
            // The strike's clip events name the attack after a colon: "OnHit:hit", "OnHit:poison".
            if (function.rfind("OnHit:", 0) == 0)
                OnHit(function.substr(6));
        };
    sm = std::make_unique<StateMachine>(this);
    // Wraps a member handler so the state machine can call it; one handler receives the Enter,
    // Update and Exit phases of its state.
    auto reg = [this](ZombieState key, void (ZombieGiantSnakeHead::*handler)(StateMachine&, P)) {
        sm->RegisterState(Key(key), [this, handler](StateMachine& m, P p) { (this->*handler)(m, p); });
    };
    // A preview head returns before the mark, hit zones and bottle are made, so other code has to
    // cope with those being empty.
    if (isPreview) {
        reg(ZombieState::Idle, &ZombieGiantSnakeHead::StatePreview);
        SetState(kRise);
        return;
    }
    reg(ZombieState::ClimbDown, &ZombieGiantSnakeHead::StateClimbDown);
    reg(ZombieState::Idle, &ZombieGiantSnakeHead::StateIdle);
    reg(ZombieState::Dead, &ZombieGiantSnakeHead::StateDead);
    reg(ZombieState::Attack, &ZombieGiantSnakeHead::StateAttack);
    reg(ZombieState::BeHit, &ZombieGiantSnakeHead::StateBeHit);
    engine::World* w = gameObject()->world();
    auto markSource = engine::Template::Load(kMarkPrefab);
    engine::GameObject* mark = markSource ? engine::Instantiate(markSource, transform()) : nullptr;
    // A plain object stands in when the prefab can't be loaded, so mark_point is set either way.
    if (!mark)
        mark = w->CreateObject("MarkPoint", transform());
    mark->SetActive(false);
    mark_point = mark->transform();
    colliders.clear();
    // Keyed by body part: if two zones of one head name the same part, the later one replaces the
    // earlier.
    for (ZombiePartDetectOnHit* zone : gameObject()->GetComponentsInChildren<ZombiePartDetectOnHit>(true))
        colliders[zone->part] = zone;
    auto poisonSource = engine::Template::Load(kPoisonPrefab);
    engine::GameObject* bottle = poisonSource ? engine::Instantiate(poisonSource, nullptr) : nullptr;
    if (!bottle)
        bottle = w->CreateObject("Poison");
    bottle->SetActive(false);
    poison = bottle;
}

void ZombieGiantSnakeHead::UpdatePhaseFromAnimator()
{
    const engine::Animator* a = anim.Get();
    if (!a || !sm)
        return;
    // The animation leads and the phase follows. A name not listed here, such as the one InitHeads
    // plays for a hidden head, leaves the phase unchanged.
    const std::string& s = a->stateName();
    if (s == "Idle_1" || s == "Idle_2")
        sm->SwitchState(Key(ZombieState::Idle));
    else if (s == "Die_1" || s == "Die_2")
        sm->SwitchState(Key(ZombieState::Dead));
    else if (s == "Behit")
        sm->SwitchState(Key(ZombieState::BeHit));
    else if (s == "Pre-attack")
        sm->SwitchState(Key(ZombieState::Attack));
    else if (s == "GetOff")
        sm->SwitchState(Key(ZombieState::ClimbDown));
}

void ZombieGiantSnakeHead::FrameUpdate()
{
    // The phase is updated first, so the handler that runs next belongs to the animation now
    // playing.
    if (!isPreview)
        UpdatePhaseFromAnimator();
    if (sm)
        sm->FrameUpdate(engine::Time::deltaTime());
}

void ZombieGiantSnakeHead::OnDestroyed()
{
    // A bottle still under the head is destroyed along with it. One that was thrown, or never
    // used, has no such parent and would be left behind in the scene.
    if (engine::GameObject* bottle = poison.Get(); bottle && !bottle->transform()->IsChildOf(transform()))
        engine::Component::Destroy(bottle);
}

void ZombieGiantSnakeHead::StateClimbDown(StateMachine& /*m*/, P p)
{
    // The zones go off as the head starts to sink and come back when the phase ends. Since the
    // hidden animation is not a listed name, they stay off underground until the head shows
    // another listed animation.
    if (p == P::Enter)
        setCollider(false);
    else if (p == P::Exit)
        setCollider(true);
}

void ZombieGiantSnakeHead::StateIdle(StateMachine& /*m*/, P p)
{
    // hp can drop below 0 through OnPartHit, so the test is for less than 1, not for exactly 0.
    if (p == P::Update && hp < 1)
        setDead();
}

void ZombieGiantSnakeHead::StateAttack(StateMachine& /*m*/, P p)
{
    engine::Transform* mark = mark_point.Get();
    switch (p) {
    case P::Enter:
        // Allows one hit on the BodyBelow zone without effect: OnPartHit lowers it from 1 to 0,
        // the second hit makes it -1, and the Update phase then interrupts the attack.
        knockback = 1;
        if (mark)
            mark->gameObject()->SetActive(true);
        break;
    case P::Update: {
        if (hp < 1)
            setDead();
        auto weak = colliders.find(ZombiePart::BodyBelow);
        const FastCollider* fast =
            weak != colliders.end() && weak->second ? weak->second->GetComponent<FastCollider>() : nullptr;
        // The mark follows the centre of the zone's first collider node and looks along the
        // camera's forward direction, so it stays square to the view.
        if (mark && fast && !fast->colliderNodes.empty()) {
            mark->position(fast->colliderNodes.front().GetWorldCenter());
            const KSystem* system = KSystem::instance();
            const PlayerController* player = system ? system->player.Get() : nullptr;
            const engine::Camera* camera = player ? player->mainCamera.Get() : nullptr;
            if (camera)
                mark->rotation(engine::Quaternion::LookRotation(camera->transform()->forward()));
        }
        if (knockback < 0)
            setBeHit();
        break;
    }
    case P::Exit:
        if (mark)
            mark->gameObject()->SetActive(false);
        // Update sets this trigger on every frame while knockback is negative. One left over would
        // make the head flinch again later, so it is cleared on the way out.
        if (engine::Animator* a = anim.Get())
            a->ResetTrigger("BeHit");
        break;
    }
}

void ZombieGiantSnakeHead::StateBeHit(StateMachine& /*m*/, P p)
{
    if (p == P::Update && hp < 1) {
        setDead();
    } else if (p == P::Exit) {
        // A head that has flinched goes down afterwards; reaching ClimbDown then makes the body
        // count it as hidden.
        if (engine::Animator* a = anim.Get())
            a->SetInteger("State", kSink);
    }
}

void ZombieGiantSnakeHead::StateDead(StateMachine& /*m*/, P p)
{
    if (p == P::Enter)
        setCollider(false);
}

void ZombieGiantSnakeHead::StatePreview(StateMachine& m, P p)
{
    if (p == P::Enter) {
        // The first strike and each later one wait a random time between 1 and 3 seconds.
        timer = engine::Random::Range(1.0f, 3.0f);
    } else if (p == P::Update) {
        timer -= m.deltaTime;
        if (timer <= 0.0f) {
            setAttack();
            timer = engine::Random::Range(1.0f, 3.0f);
        }
    }
}

// --- The snake

void ZombieGiantSnake::UpdateInit()
{
    switch (initZombieState) {
    case InitState::INIT_STEP_SUB_1:
        misspart = ZombiePart::None;
        isDeadImmediate = false;
        moveSpeed = 1.0f;
        numOfDeadPart = 0;
        initZombieState = InitState::INIT_STEP_SUB_2;
        break;
    case InitState::INIT_STEP_SUB_2:
        // Registers this snake as the current boss before it starts to act.
        if (KSystem* system = KSystem::instance())
            system->boss = this;
        // StartAction enters Appear only if this state machine exists, so it has to be made before
        // the start takes effect.
        InitStateMachine();
        if (!willStartAction)
            livingState = ZombieLivingState::ZOMBIE_INIT_PENDING;
        initZombieState = InitState::INIT_STEP_SUB_3;
        break;
    case InitState::INIT_STEP_SUB_3:
        livingState = ZombieLivingState::ZOMBIE_INITIALIZED;
        initZombieState = InitState::INIT_END;
        break;
    default:
        ZombieBase::UpdateInit();
        break;
    }
}

bool ZombieGiantSnake::StartAction(AppearanceType appType, engine::Vector3 pos, float zombieRotate)
{
    if (!ZombieBase::StartAction(appType, pos, zombieRotate))
        return false;
    SetMoveSpeed(originalSpeed);
    battlehud::SetProgressVisible(false);
    willStartAction = false;
    livingState = ZombieLivingState::ZOMBIE_LIVING;
    // Entering Appear is what places the snake and sets up its heads.
    if (sm)
        sm->SwitchState(Key(ZombieState::Appear));
    return true;
}

bool ZombieGiantSnake::isImmune() const
{
    // Holds for the 2 seconds that StateAppear counts down, and ends with the switch to Idle.
    return IsPhase(ZombieState::Appear);
}

void ZombieGiantSnake::InitStateMachine()
{
    sm = std::make_unique<StateMachine>(this);
    auto reg = [this](ZombieState key, void (ZombieGiantSnake::*handler)(StateMachine&, P)) {
        sm->RegisterState(Key(key), [this, handler](StateMachine& m, P p) { (this->*handler)(m, p); });
    };
    reg(ZombieState::Appear, &ZombieGiantSnake::StateAppear);
    reg(ZombieState::Idle, &ZombieGiantSnake::StateIdle);
    reg(ZombieState::Dead, &ZombieGiantSnake::StateDead);
}

void ZombieGiantSnake::Shuffle(std::vector<engine::Ref<ZombieGiantSnakeHead>>& list)
{
    std::shuffle(list.begin(), list.end(), kinds::GameRandomBits{});
}

void ZombieGiantSnake::InitHeads(bool show)
{
    // Lists and subscriptions of an earlier start are dropped first, so a snake that starts again
    // does not handle each event twice.
    heads.clear();
    headSubs_.clear();
    for (ZombieGiantSnakeHead* head : gameObject()->GetComponentsInChildren<ZombieGiantSnakeHead>(true))
        heads.push_back(head);
    const auto count = static_cast<int32_t>(heads.size());
    for (const engine::Ref<ZombieGiantSnakeHead>& ref : heads) {
        ZombieGiantSnakeHead* head = ref.Get();
        head->snake = this;
        headSubs_.push_back(OnSpeedChanged.Subscribe([head] { head->UpdateSpeed(); }));
        if (show) {
            head->hp = 100;
            head->isPreview = true;
            continue;
        }
        // Integer division drops the remainder: 1000 HP over 7 heads gives 142 each, 994 in all.
        // UpdateHeadHp acts only when the heads hold more than the body, so this shortfall changes
        // nothing.
        head->hp = count > 0 ? totalHP / count : 0;
        // A head of an earlier life of this pooled snake starts under the ground again.
        if (engine::Animator* a = head->anim.Get()) {
            a->Play(kHidden);
            a->SetInteger("State", 0);
        }
        // sm is created in the head's OnFirstFrame; a head without it sends the body no phase
        // changes. The switch to -1 leaves the old phase before the subscription is made, so the
        // body doesn't take that reset for a real change.
        if (head->sm) {
            head->sm->SwitchState(-1);
            headSubs_.push_back(
                head->sm->OnStateChanged.Subscribe([this, head](StateMachine& m) { OnHeadStateChanged(*head, m); }));
        }
    }
    partHitSub_ = OnZombiePartHit.Subscribe([this](ZombiePartDetectOnHit* part, int32_t dam) { OnPartHit(part, dam); });
    // Only the copy is shuffled. heads keeps its order, which StateAppear relies on when it picks
    // heads by index.
    hidingHeads = heads;
    Shuffle(hidingHeads);
    attackingHeads.clear();
    lastHeadGotDam = {};
}

ZombieGiantSnakeHead* ZombieGiantSnake::popHead()
{
    if (hidingHeads.empty())
        return nullptr;
    // Takes the last hidden head and counts it as attacking at once, before its rise has been
    // played.
    engine::Ref<ZombieGiantSnakeHead> head = hidingHeads.back();
    hidingHeads.pop_back();
    attackingHeads.push_back(head);
    if (ZombieGiantSnakeHead* h = head.Get())
        h->SetState(kRise);
    return head.Get();
}

void ZombieGiantSnake::OnHeadStateChanged(ZombieGiantSnakeHead& head, StateMachine& headSm)
{
    auto drop = [&](std::vector<engine::Ref<ZombieGiantSnakeHead>>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.Get() == &head; }),
                   list.end());
    };
    // Removed from both lists before it is added, so a head can't be listed as hidden twice. It
    // goes to the end, where popHead takes from, so the last head to hide is the first to return.
    if (headSm.IsCurrentState(Key(ZombieState::ClimbDown))) {
        drop(attackingHeads);
        drop(hidingHeads);
        hidingHeads.push_back(&head);
    } else if (headSm.IsCurrentState(Key(ZombieState::Dead))) {
        // A dead head is not added to hidingHeads, so it can't be called up again.
        drop(attackingHeads);
    } else {
        return;
    }
    if (attackingHeads.empty()) {
        // The number is fixed before the loop because popHead shortens the list: with 2 hidden
        // heads 2 rise, with 5 only 3. popHead sets just the Animator's parameter, so no phase
        // changes while this handler is still running.
        const size_t rise = std::min<size_t>(3, hidingHeads.size());
        for (size_t i = 0; i < rise; ++i)
            popHead();
    }
}

void ZombieGiantSnake::OnPartHit(ZombiePartDetectOnHit* part, int32_t damage)
{
    if (!part)
        return;
    for (const engine::Ref<ZombieGiantSnakeHead>& ref : attackingHeads) {
        ZombieGiantSnakeHead* head = ref.Get();
        if (!head)
            continue;
        auto zone = head->colliders.find(part->part);
        // Every head can have a zone for the same part, so the key alone doesn't tell whose zone
        // was hit; the zone itself has to match. Hits on heads outside attackingHeads are ignored.
        if (zone == head->colliders.end() || zone->second.Get() != part)
            continue;
        lastHeadGotDam = head;
        head->hp -= damage;
        if (part->part == ZombiePart::BodyBelow)
            --head->knockback;
    }
}

void ZombieGiantSnake::UpdateHeadHp()
{
    int64_t sum = 0;
    for (const engine::Ref<ZombieGiantSnakeHead>& ref : heads) {
        // Negative hp counts as 0, otherwise an overkilled head would hide HP that the others
        // still have.
        if (const ZombieGiantSnakeHead* head = ref.Get())
            sum += std::max(0, head->hp);
    }
    // Finds damage the body took that no head was charged for. With heads at 100 and 80 and the
    // body at 150, 30 is missing, and a last-hit head at 80 drops to 50. Until some head has been
    // hit there is nobody to charge, and nothing happens.
    const int64_t lost = sum - curTotalHP();
    ZombieGiantSnakeHead* last = lastHeadGotDam.Get();
    if (lost <= 0 || !last)
        return;
    if (lost >= last->hp)
        last->hp = 0;
    else
        last->hp -= static_cast<int32_t>(lost);
}

void ZombieGiantSnake::UpdateHeadCollider()
{
    auto headZone = [](const ZombieGiantSnakeHead* head) -> FastCollider* {
        auto zone = head->colliders.find(ZombiePart::Head);
        return zone != head->colliders.end() && zone->second ? zone->second->GetComponent<FastCollider>() : nullptr;
    };
    // Heads above ground are tried first, then hidden ones. If no living head has a usable zone,
    // headCollider keeps its previous value.
    for (const auto* list : {&attackingHeads, &hidingHeads}) {
        for (const engine::Ref<ZombieGiantSnakeHead>& ref : *list) {
            const ZombieGiantSnakeHead* head = ref.Get();
            if (head && head->hp > 0) {
                if (FastCollider* fast = headZone(head)) {
                    headCollider = fast;
                    return;
                }
            }
        }
    }
}

void ZombieGiantSnake::KillAllHeads()
{
    // Reaches only the heads in attackingHeads; hidden ones keep their hp. The deaths themselves
    // start in each head's next Update phase, which sees the 0.
    for (const engine::Ref<ZombieGiantSnakeHead>& ref : attackingHeads) {
        if (ZombieGiantSnakeHead* head = ref.Get())
            head->hp = 0;
    }
}

void ZombieGiantSnake::StateAppear(StateMachine& m, P p)
{
    if (p == P::Enter) {
        timer = 2.0f;
        transform()->position(zombieStartPos);
        InitHeads(false);
        for (int i = 0; i < 5; ++i)
            popHead();
        // Has to follow the popHead calls, which would otherwise overwrite it. The two heads are
        // picked by their place in heads, not in the shuffled list, and change lists only once
        // their ClimbDown phase is reported.
        for (size_t i : {size_t{1}, size_t{2}}) {
            if (i < heads.size() && heads[i])
                heads[i]->SetState(kSink);
        }
    } else if (p == P::Update) {
        timer -= m.deltaTime;
        if (timer <= 0.0f)
            sm->SwitchState(Key(ZombieState::Idle));
    }
}

void ZombieGiantSnake::StateIdle(StateMachine& m, P p)
{
    if (p == P::Enter) {
        // Makes the first attack due on the very first update in Idle.
        timer = 0.0f;
        return;
    }
    if (p != P::Update)
        return;
    UpdateHeadHp();
    timer -= m.deltaTime;
    if (timer <= 0.0f) {
        // Shuffles a copy, so picking a random head leaves attackingHeads in its order. At most
        // one head strikes per round, and the timer restarts even if none was ready.
        std::vector<engine::Ref<ZombieGiantSnakeHead>> order = attackingHeads;
        Shuffle(order);
        for (const engine::Ref<ZombieGiantSnakeHead>& ref : order) {
            if (ZombieGiantSnakeHead* head = ref.Get(); head && head->isReadyToAttack()) {
                head->setAttack();
                break;
            }
        }
        timer = ATTACK_TIMER;
    }
    if (isDead())
        sm->SwitchState(Key(ZombieState::Dead));
}

void ZombieGiantSnake::StateDead(StateMachine& /*m*/, P p)
{
    if (p != P::Enter)
        return;
    // Only sets the heads' hp, so the snake has to exist for some frames longer for their death
    // animations to play.
    KillAllHeads();
    kinds::CameraBossDead();
    PlayBoomEffect(1.5f);
    DestroyedMe(6.0f);
}

void ZombieGiantSnake::FrameUpdate()
{
    if (willStartAction)
        StartAction(zombieAppType, zombieStartPos, zombieRotateY);
    if (!IsInitialized()) {
        // One init step runs per frame, also while the snake waits for its start; only a despawned
        // snake stops here.
        if (livingState != ZombieLivingState::ZOMBIE_DESPAWNED)
            UpdateInit();
        return;
    }
    if (livingState == ZombieLivingState::ZOMBIE_DESPAWNED || livingState == ZombieLivingState::ZOMBIE_INIT_PENDING ||
        !isStartedAction)
        return;
    if (sm)
        sm->FrameUpdate(engine::Time::deltaTime());
    // Follows the state update, so the choice reflects heads that were lost or called up in this
    // frame.
    UpdateHeadCollider();
    ZombieBase::FrameUpdate();
}

// isPreview can be set as a field because OnFirstFrame reads it before InitHeads might set it;
// anim may stay empty, as OnFirstFrame then looks for an Animator on the same object.
SP_REGISTER_COMPONENT(ZombieGiantSnakeHead, "ZombieGiantSnakeHead", engine::Field("anim", &ZombieGiantSnakeHead::anim),
                      engine::Field("isPreview", &ZombieGiantSnakeHead::isPreview));
SP_REGISTER_COMPONENT(ZombieGiantSnake, "ZombieGiantSnake");
