/*
 * Shows the short-lived feedback of a battle: score bonuses, kill titles, marks where the player
 * was hit, and floating reward text. CreateShotEffect puts a request into its kind's queue,
 * FrameUpdate lets requests out at a limited rate, and CreateShotEffect2 turns them into a cloned
 * label, a particle, or a title with digits from ParNumControler. Sounds and daily quest counts
 * belong to that last step, so they wait as long as the popup does. Hit marks and reward text
 * bypass the queues: PlayerBehit moves and replays shared particle systems, while Text3D runs down
 * its own time and hands itself back to its pool.
 */
#include "game/battle/ShotPopup.h"

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/pool/SpawnPool.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/time/Time.h"
#include "engine/ui/UITweener.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleScene.h"
#include "game/core/AutoDespawn.h"
#include "game/events/items/EventController.h"
#include "game/profile/EventStatics.h"

// Velocity, ParColor, TextOffset and the character places are not registered, so they start from
// the class defaults.
SP_REGISTER_COMPONENT(
    ParNumControler, "ParNumControler", engine::Field("megaKill", &ParNumControler::megaKill),
    engine::Field("multiKill", &ParNumControler::multiKill), engine::Field("subMoney", &ParNumControler::subMoney),
    engine::Field("subGold", &ParNumControler::subGold), engine::Field("addMoney", &ParNumControler::addMoney),
    engine::Field("addGold", &ParNumControler::addGold), engine::Field("shotoffhat", &ParNumControler::shotoffhat),
    engine::Field("shotoffshield", &ParNumControler::shotoffshield),
    engine::Field("numParticles", &ParNumControler::numParticles),
    engine::Field("Duration", &ParNumControler::Duration), engine::Field("Space", &ParNumControler::Space),
    engine::Field("ParSize", &ParNumControler::ParSize));
SP_REGISTER_COMPONENT(ShotPopupBonus, "ShotPopupBonus", engine::Field("Amount", &ShotPopupBonus::Amount));
SP_REGISTER_COMPONENT(ShotPopup, "ShotPopup", engine::Field("behitPool", &ShotPopup::behitPool),
                      engine::Field("bottom", &ShotPopup::bottom), engine::Field("addPos", &ShotPopup::addPos),
                      engine::Field("parNumControler", &ShotPopup::parNumControler),
                      engine::Field("listParticleSystem", &ShotPopup::listParticleSystem),
                      engine::Field("ShotBonus", &ShotPopup::ShotBonus),
                      engine::Field("HeadShot", &ShotPopup::HeadShot), engine::Field("ArmShot", &ShotPopup::ArmShot),
                      engine::Field("LegShot", &ShotPopup::LegShot), engine::Field("BodyShot", &ShotPopup::BodyShot));
SP_REGISTER_COMPONENT(PlayerBehit, "PlayerBehit", engine::Field("transBottom", &PlayerBehit::transBottom),
                      engine::Field("transLeft", &PlayerBehit::transLeft),
                      engine::Field("transRight", &PlayerBehit::transRight),
                      engine::Field("transTop", &PlayerBehit::transTop),
                      engine::Field("transCenter", &PlayerBehit::transCenter),
                      engine::Field("par1", &PlayerBehit::par1), engine::Field("par2", &PlayerBehit::par2),
                      engine::Field("par3", &PlayerBehit::par3));
SP_REGISTER_COMPONENT(PlayerBehitController, "PlayerBehitController", engine::BaseFields<GuiController>());
SP_REGISTER_COMPONENT(Text3D, "Text3D", engine::Field("label", &Text3D::label), engine::Field("icons", &Text3D::icons),
                      engine::Field("icon", &Text3D::icon));

namespace {

// Effect ids of the kill sounds.
constexpr int32_t kSoundMultiKill = 87, kSoundMegaKill = 88;

// Emits a single particle whose place, speed, size, life and colour come from the arguments. An
// unset system is skipped, so callers pass their references on without testing them.
void EmitOne(engine::ParticleSystem* system, const engine::Vector3& at, const engine::Vector3& velocity, float size,
             float life, const engine::Color& colour)
{
    if (!system)
        return;
    system->gameObject()->SetActive(true);
    engine::EmitParams params;
    params.position = at;
    params.velocity = velocity;
    params.startSize = size;
    params.startLifetime = life;
    params.startColor = colour;
    system->Emit(params, 1);
}

void PlaySound(int32_t id)
{
    battlescene::PlaySound2D(id, 1.0f, 0.75f);
}

} // namespace

// --- ParNumControler

void ParNumControler::OnFirstFrame()
{
    // The subtraction titles and the digits draw on the particle layer.
    for (auto* ref : {&subMoney, &subGold})
        if (engine::ParticleSystem* p = ref->Get())
            if (engine::Renderer* r = p->gameObject()->GetComponent<engine::Renderer>())
                r->sortingLayerName = "Par";
}

// Draws the title of the kind, then the number as one particle per decimal place. The two steps
// are independent: a kind with no title here still gets its digits.
void ParNumControler::Play(ePopup kind, int32_t value)
{
    Value = value;
    // Cutting to four places before taking the absolute value keeps the result within 0 to 9999
    // and avoids the overflow of negating the lowest int32_t. So 12345 becomes 2345, and -250
    // becomes 250.
    const int32_t a = std::abs(value % 10000);
    // Only x is written, so the places keep their own y and z. With Space at 1.0 the second, third
    // and fourth digits stand at x 1, 2 and 3, while charPos1 is left as it is.
    charPos2.x = Space;
    charPos3.x = 2.0f * Space;
    charPos4.x = 3.0f * Space;
    const engine::Color white = engine::Color::white();
    switch (kind) {
    case ePopup::MultiKill:
        EmitOne(multiKill.Get(), charPos1, Velocity, ParSize * 10.0f, Duration, white);
        break;
    case ePopup::MegaKill:
        EmitOne(megaKill.Get(), charPos1, Velocity, ParSize * 10.0f, Duration, white);
        break;
    case ePopup::ShotOffHat:
        EmitOne(shotoffhat.Get(), charPos1, Velocity, ParSize * 10.0f, Duration, white);
        break;
    case ePopup::ShotOffShield:
        EmitOne(shotoffshield.Get(), charPos1, Velocity, ParSize * 10.0f, Duration, white);
        break;
    case ePopup::SubMoney:
        EmitOne(subMoney.Get(), charPos1, Velocity, 0.5f, Duration, white);
        break;
    case ePopup::SubGold:
        EmitOne(subGold.Get(), charPos1, Velocity, 0.5f, Duration, white);
        break;
    case ePopup::AddMoney:
        EmitOne(addMoney.Get(), charPos1, Velocity, 0.5f, Duration, white);
        break;
    case ePopup::AddGold:
        EmitOne(addGold.Get(), charPos1, Velocity, 0.5f, Duration, white);
        break;
    default:
        break;
    }
    const bool offset = kind == ePopup::MultiKill || kind == ePopup::MegaKill;
    // Highest place first, with leading zeros kept: 250 gives 0, 2, 5, 0.
    const int32_t digits[4] = {a / 1000 % 10, a / 100 % 10, a / 10 % 10, a % 10};
    const engine::Vector3 places[4] = {charPos1, charPos2, charPos3, charPos4};
    for (int i = 0; i < 4; ++i) {
        // A digit with no entry in numParticles leaves a gap. The digits after it do not move up,
        // because the place follows the loop index and not the count drawn.
        const size_t digit = static_cast<size_t>(digits[i]);
        if (digit >= numParticles.size())
            continue;
        const engine::Vector3 at = offset ? places[i] + TextOffset : places[i];
        EmitOne(numParticles[digit].Get(), at, Velocity, ParSize * 0.7f, Duration, ParColor);
    }
}

// --- ShotPopupBonus

void ShotPopupBonus::SetAmount(int32_t amount)
{
    if (engine::UILabel* label = Amount.Get())
        label->text("+" + std::to_string(amount));
}

void ShotPopupBonus::OnFinishMove()
{
    Destroy(gameObject());
}

void ShotPopupBonus::OnEnabled()
{
    if (auto* flight = GetComponent<engine::TweenPosition>()) {
        // The callback holds a plain pointer to this component, which works because the tween sits
        // on the same object. The rewind comes before PlayForward so that a tween already moved
        // still flies its whole way.
        flight->SetOnFinished([this] { OnFinishMove(); });
        flight->ResetToBeginning();
        flight->PlayForward();
        return;
    }
    Destroy(gameObject(), 1.0f);
}

// --- ShotPopup

void ShotPopup::Init()
{
    // Init gives each kind a fresh empty list, which also discards requests still waiting. ShowMe
    // resets the same timers but leaves the queues as they are.
    listTime.fill(0.0f);
    for (auto& queue : dicListShotInfo)
        queue.emplace();
}

void ShotPopup::ShowMe()
{
    transform()->localPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    listTime.fill(0.0f);
}

void ShotPopup::CreateShotEffect(ePopup kind, const engine::Vector3& pos, int32_t number)
{
    // A negative kind turns into a huge index here, so the single test below covers both ends of
    // the range.
    const size_t k = static_cast<size_t>(kind);
    if (k >= kKinds)
        return;
    std::optional<std::vector<ShotPopupInfo>>& queue = dicListShotInfo[k];
    const bool headShot = kind == ePopup::HeadShort10 || kind == ePopup::HeadShort20;
    // The two head-shot kinds have separate queues, so each can hold five: with four waiting a new
    // request is taken, with five it is dropped. The other kinds have no limit.
    if (queue && headShot && queue->size() > 4)
        return;
    if (!queue)
        queue.emplace();
    queue->push_back(ShotPopupInfo{kind, pos + addPos, number});
}

void ShotPopup::FrameUpdate()
{
    const float dt = engine::Time::deltaTime();
    for (size_t k = 0; k < kKinds; ++k) {
        // The timer also runs while the queue is empty, so a popup after a quiet spell goes out at
        // the next update. The reset to zero drops any time left over: with updates of 0.016 s the
        // limit is passed on the third, at 0.048, so a full queue releases one popup every third
        // update.
        listTime[k] += dt;
        std::optional<std::vector<ShotPopupInfo>>& queue = dicListShotInfo[k];
        if (queue && !queue->empty() && listTime[k] > 0.04f) {
            // Copied out before the erase, which would invalidate a reference to the front
            // element.
            temp = queue->front();
            queue->erase(queue->begin());
            listTime[k] = 0.0f;
            CreateShotEffect2(temp.value, temp.pos, temp.number);
        }
    }
}

// The requested position is not used: a bonus appears where its template stands, and a particle
// comes from its own system. Kinds that reach the default case leave the queue without showing
// anything.
void ShotPopup::CreateShotEffect2(ePopup kind, const engine::Vector3&, int32_t number)
{
    auto bonus = [&](const engine::Ref<engine::GameObject>& source) {
        engine::GameObject* original = source.Get();
        if (!original)
            return;
        engine::GameObject* go = engine::Instantiate(*original, ShotBonus.Get());
        if (!go)
            return;
        // The copy hangs under ShotBonus, so its local place and scale are written again from the
        // template.
        go->transform()->localPosition(original->transform()->localPosition());
        go->transform()->localScale(original->transform()->localScale());
        go->SetActive(true);
        if (ShotPopupBonus* amount = go->GetComponentInChildren<ShotPopupBonus>(true))
            amount->SetAmount(number);
    };
    // The index into listParticleSystem is the number of the popup kind, 2 for Fatal and 11 for
    // ForcedDead, so the list's order must follow the enum. A short list or an unset entry shows
    // nothing.
    auto particles = [&](size_t index) {
        if (index < listParticleSystem.size())
            if (engine::ParticleSystem* p = listParticleSystem[index].Get()) {
                p->gameObject()->SetActive(true);
                p->Emit(1);
            }
    };
    ParNumControler* numbers = parNumControler.Get();
    switch (kind) {
    case ePopup::HeadShort10:
    case ePopup::HeadShort20:
        bonus(HeadShot);
        break;
    case ePopup::ArmShot:
        bonus(ArmShot);
        break;
    case ePopup::LegShot:
        bonus(LegShot);
        break;
    case ePopup::BodyShot:
        bonus(BodyShot);
        break;
    case ePopup::Fatal:
        particles(2);
        BattleData::DailyQuestCounter(DailyQuestType::Critical);
        break;
    case ePopup::MultiKill:
        // The controller is tested for the title alone; without it the sound and the quest count
        // still go ahead.
        if (numbers)
            numbers->Play(kind, number);
        PlaySound(kSoundMultiKill);
        BattleData::DailyQuestCounter(DailyQuestType::Multikill);
        break;
    case ePopup::MegaKill:
        if (numbers)
            numbers->Play(kind, number);
        PlaySound(kSoundMegaKill);
        BattleData::DailyQuestCounter(DailyQuestType::Megakill);
        break;
    case ePopup::ShotOffHat:
    case ePopup::ShotOffShield:
        if (numbers)
            numbers->Play(kind, number);
        break;
    case ePopup::ForcedDead:
        particles(11);
        break;
    default:
        break;
    }
}

// Takes a pooled copy of the kind's particle object. The result is nullptr without a pool, for an
// index outside the list or for an unset entry. A copy that has no AutoDespawn stays out until
// someone passes it to Despawn.
engine::GameObject* ShotPopup::SpawnEffect(int32_t kind, const engine::Vector3& pos, const engine::Quaternion& rotation)
{
    engine::SpawnPool* pool = behitPool.Get();
    const size_t k = static_cast<size_t>(kind);
    if (!pool || k >= listParticleSystem.size() || !listParticleSystem[k])
        return nullptr;
    engine::GameObject* go = pool->Spawn(*listParticleSystem[k]->gameObject(), pos, rotation);
    // A copy that knows its time goes back to this pool by itself.
    if (AutoDespawn* despawn = go ? go->GetComponent<AutoDespawn>() : nullptr)
        despawn->Init(pool);
    return go;
}

void ShotPopup::Despawn(engine::GameObject* go)
{
    if (engine::SpawnPool* pool = behitPool.Get())
        pool->Despawn(go);
}

// --- PlayerBehit

void PlayerBehit::ShowMe()
{
    gameObject()->SetActive(true);
}

// Picks an anchor from the side and a mark from the attack, then moves and replays that mark. The
// four left and right hand up and down attacks share par1, so a second such hit moves the same
// mark and does not add another.
engine::ParticleSystem* PlayerBehit::CreateBehitEffect(ePlayerBehit side, AnimAttackType attack)
{
    engine::Transform* anchor = nullptr;
    switch (side) {
    case ePlayerBehit::Bottom:
        anchor = transBottom.Get();
        break;
    case ePlayerBehit::Left:
        anchor = transLeft.Get();
        break;
    case ePlayerBehit::Right:
        anchor = transRight.Get();
        break;
    case ePlayerBehit::Top:
        anchor = transTop.Get();
        break;
    }
    // An unset anchor counts as the origin. The local place is later given to the mark as its own
    // local place, so anchors and marks must share one parent space.
    pos = anchor ? anchor->localPosition() : engine::Vector3{0.0f, 0.0f, 0.0f};
    alpha = engine::Vector3{static_cast<float>(engine::Random::Range(-1, 1)),
                            static_cast<float>(engine::Random::Range(-1, 1)), 0.0f};
    pos = pos + alpha;
    engine::ParticleSystem* mark = nullptr;
    float rotation = 0.0f;
    switch (attack) {
    case AnimAttackType::None:
    case AnimAttackType::RightHandStick:
        mark = par3.Get();
        break;
    case AnimAttackType::LeftHandDown:
        mark = par1.Get();
        rotation = rot1;
        break;
    case AnimAttackType::LeftHandUp:
        mark = par1.Get();
        rotation = rot2;
        break;
    case AnimAttackType::RightHandDown:
        mark = par1.Get();
        rotation = rot3;
        break;
    case AnimAttackType::RightHandUp:
        mark = par1.Get();
        rotation = rot4;
        break;
    case AnimAttackType::Head:
        mark = par2.Get();
        break;
    default:
        return nullptr;
    }
    if (!mark)
        return nullptr;
    // The angles are kept in degrees and the particle system takes radians: -90 becomes about
    // -1.571. It is written on each hit because an earlier attack may have left another angle on
    // the same mark.
    mark->startRotation = rotation * 0.017453292f;
    mark->transform()->localPosition(pos);
    mark->startSize = ParSize;
    mark->gameObject()->SetActive(true);
    mark->Play();
    return mark;
}

engine::GameObject* PlayerBehitController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    playerBehit = go->GetComponentInChildren<PlayerBehit>(true);
    // A missing PlayerBehit does not stop the screen from being built; Show then skips the move to
    // the centre.
    if (!playerBehit)
        engine::Log::Warning("{}{}: the hit overlay has no PlayerBehit", PrefabPath, PrefabName);
    return GuiController::Init();
}

void PlayerBehitController::Show(const GuiParams& params)
{
    if (PlayerBehit* view = playerBehit.Get())
        view->transform()->localPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    GuiController::Show(params);
}

// --- Text3D

void Text3D::Init(const std::string& text, const engine::Vector3& world, const engine::Color& colour, int32_t iconIndex)
{
    // The anchor is made on first use and kept for later ones, since the text itself is reused. It
    // holds the place in the world, and FrameUpdate copies that place to the text.
    if (!posWorld) {
        if (engine::World* w = engine::World::Current())
            posWorld = w->CreateObject("Text3DAnchor");
    }
    if (engine::UILabel* l = label.Get())
        l->text(text);
    if (engine::GameObject* anchor = posWorld.Get())
        anchor->transform()->position(world);
    labelColor = colour;
    // Restarts the life of a reused copy; FrameUpdate does nothing while this is zero or less.
    timeUp = 1.0f;
    engine::GameObject* iconGO = icon.Get();
    // A negative index means text alone, so an icon left on by an earlier use is hidden.
    if (iconIndex < 0) {
        if (iconGO)
            iconGO->SetActive(false);
        return;
    }
    if (iconGO) {
        iconGO->SetActive(true);
        iconGO->transform()->localPosition(engine::Vector3{45.0f, 0.0f, 0.0f});
        if (iconIndex == 5)
            iconGO->transform()->localPosition(engine::Vector3{26.0f, 7.0f, 0.0f});
    }
    // An index past the list falls back to the first picture: with five pictures, index 5 gives 0.
    // The test after it covers an empty list.
    const size_t at = static_cast<size_t>(iconIndex) < icons.size() ? static_cast<size_t>(iconIndex) : 0;
    if (at < icons.size())
        SetSprite(icons[at]);
    // The event token's text takes the event's own colour while its full interface shows.
    const bool eventToken = iconIndex == 4 && EventStatics::FULL_UI;
    if (eventToken)
        labelColor = EventStatics::eventItemEffectColor1;
    if (eventToken || iconIndex == 5) {
        // The event token shows the running event's picture; the seasonal boss keeps the text's own.
        if (iconIndex == 4 && !EventController::iconEventSprite.empty())
            SetSprite(EventController::iconEventSprite);
    }
}

void Text3D::SetSprite(const std::string& picture)
{
    iconPicture = picture;
}

void Text3D::FrameUpdate()
{
    if (timeUp <= 0.0f)
        return;
    timeUp -= engine::Time::deltaTime();
    engine::GameObject* anchor = posWorld.Get();
    if (anchor) {
        anchor->transform()->Translate(engine::Vector3{0.0f, 0.015f, 0.0f});
        transform()->position(anchor->transform()->position());
    }
    if (engine::UILabel* l = label.Get()) {
        engine::Color c = labelColor;
        // The time left serves as the opacity, which works because the life is one second: after
        // 0.25 s the alpha is 0.75. The alpha passed to Init is overwritten, and the clamp stops
        // the last step from going below zero.
        c.a = std::max(0.0f, timeUp);
        l->color(c);
    }
    if (timeUp <= 0.0f) {
        // Shown: back to the pool it came from (the gift layer's), so the next text takes this
        // copy instead of the pool making another for every text of the battle.
        for (engine::SpawnPool* pool : engine::PoolManager::All()) {
            // The text keeps no pointer to its pool, so the pools are asked in turn which one
            // handed it out. The return ends the search as soon as the copy has been given back.
            if (pool->IsSpawned(gameObject())) {
                pool->Despawn(gameObject());
                return;
            }
        }
        // A copy that belongs to no pool is hidden instead.
        gameObject()->SetActive(false);
    }
}
