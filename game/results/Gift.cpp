/*
 * Turns battle drops into floating texts, effects and reward rows, and runs the lucky gifts that
 * move along routes. A drop is queued with its position, and FrameUpdate releases one at a time as
 * a label that carries the drop's record. GetRewardFormGift later takes the record back and
 * GetGift shows the amount and adds it to the battle's totals. GiftController owns the screen that
 * holds the Gift component, and Layer finds or builds it on demand. GiftRouteManager runs a timer
 * for each configured route and pauses everything while a slow-down gift lasts; its Init fills
 * those timers, so nothing spawns before it has run.
 */
#include "game/results/Gift.h"

#include <optional>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/pool/SpawnPool.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "game/battle/AutoDestroy.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/ShotPopup.h"
#include "game/battle/SoundManager.h"
#include "game/battle/cutscene/SceneRoute.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigGiftRoute.h"
#include "game/data/ConfigGiftRouteReward.h"
#include "game/data/ConfigManager.h"
#include "game/events/EventController.h"
#include "game/events/EventGunTrial.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/player/TargetPanel.h"
#include "game/profile/Currencies.h"
#include "game/profile/EventStatics.h"
#include "game/quests/QuestManager.h"
#include "game/results/ResultsTracking.h"
#include "game/ui/GuiManager.h"

namespace {

// The rank quest that counts every gift dropped.
constexpr QuestType kQuestBonus = static_cast<QuestType>(29);

// Without a KSystem the answer is false, so drops are then placed by raycast and use the ordinary
// effect table.
bool IsAR()
{
    const KSystem* system = KSystem::instance();
    return system && system->missiontype == MissionType::AR;
}

// Where the crosshair's centre is in the world; the origin without a HUD.
engine::Vector3 CrosshairCentre()
{
    if (MainUIEvent* hud = MainUIController::RunningHud())
        if (TargetPanel* panel = hud->targetPanel.Get())
            if (engine::UISprite* centre = panel->Center.Get())
                return centre->transform()->position();
    return engine::Vector3{};
}

// Changes the start colour but keeps the particle system's own alpha, so its transparency survives
// the recolouring. A null node or one without particles is skipped, which lets callers pass the
// result of Child unchecked.
void RecolourStart(engine::Transform* node, const engine::Color& colour)
{
    if (!node)
        return;
    if (engine::ParticleSystem* particles = node->gameObject()->GetComponent<engine::ParticleSystem>()) {
        engine::Color c = colour;
        c.a = particles->startColor.a;
        particles->startColor = c;
    }
}

// The bundle router's texture loads (BundleUtil.LoadTexture, LoadTexture2D): the picture's
// resource path when a bundle or the content holds it, else empty.
std::string LoadTexture(const std::string& path)
{
    return engine::Resources::Exists(path) ? path : std::string();
}

std::string LoadTexture2D(const std::string& path)
{
    return LoadTexture(path);
}

// Gives null for a null parent as well as for an index past the end, so lookups can be chained
// through nodes that may be absent.
engine::Transform* Child(engine::Transform* parent, size_t i)
{
    return parent && i < parent->children().size() ? parent->children()[i] : nullptr;
}

// How GetGift presents and books a drop. The colour and icon go to the floating text; type and
// value become the first two arguments of the reward record, with the drop's amount as the third.
struct TextRule
{
    engine::Color colour;
    int32_t icon;
    // When false, GetGift stops after the text and no reward record is made.
    bool row;
    eTypeLuckyGift type;
    uint8_t value;
};

// The floating text and the reward row of a drop kind; kinds 5 to 9 have none.
std::optional<TextRule> RuleOf(eTypeGiftReward kind)
{
    switch (kind) {
    case eTypeGiftReward::GameMoney:
        return TextRule{engine::Color::green(), 0, true, eTypeLuckyGift::GameMoney, 0};
    case eTypeGiftReward::PayMoney:
        return TextRule{engine::Color(1.0f, 222.0f / 255.0f, 0.0f, 1.0f), 1, true, eTypeLuckyGift::PayMoney, 0};
    case eTypeGiftReward::Grenades:
        return TextRule{engine::Color::cyan(), 2, true, eTypeLuckyGift::Consumable, 0};
    case eTypeGiftReward::AidKit:
        return TextRule{engine::Color::red(), 3, true, eTypeLuckyGift::Consumable, 1};
    case eTypeGiftReward::Event:
        // The event colour is read at each call, so a change to EventStatics applies to the next
        // drop.
        return TextRule{EventStatics::FULL_UI ? EventStatics::eventItemEffectColor1 : engine::Color::white(), 4, true,
                        eTypeLuckyGift::Event, 0};
    case eTypeGiftReward::CrossbowPiece:
        return TextRule{engine::Color::white(), 7, true, eTypeLuckyGift::CrossbowPiece, 0};
    case eTypeGiftReward::CrossbowArrow:
        // The row flag is false here, so the GameMoney type only fills the field and is not read
        // by GetGift.
        return TextRule{engine::Color::white(), 8, false, eTypeLuckyGift::GameMoney, 0};
    default:
        // GetGift returns early on an empty rule, so such a kind gets neither a text nor a reward
        // row.
        return std::nullopt;
    }
}

} // namespace

void Gift::OnCreated()
{
    // Cleared as the layer is built rather than on its first frame: a layer built by the first
    // drop of a battle must keep that drop.
    listGiftReward.clear();
    listPosGiftReward.clear();
}

void Gift::OnFirstFrame()
{
    dicEffects.clear();
    dicEffects_AR.clear();
    EffectPoolManager* effects = EffectPoolManager::instance();
    for (size_t i = 0; i < strEffects.size(); ++i) {
        // The key is the position in the list, and CreateGiftText looks it up by the drop's kind
        // number. The order of the path lists must therefore match the values of eTypeGiftReward.
        // An empty path keeps its slot so that later kinds don't shift.
        dicEffects[static_cast<int32_t>(i)] = strEffects[i];
        if (effects && !strEffects[i].empty())
            effects->InitEff(strEffects[i], 1);
    }
    for (size_t i = 0; i < strEffects_AR.size(); ++i) {
        dicEffects_AR[static_cast<int32_t>(i)] = strEffects_AR[i];
        if (effects && !strEffects_AR[i].empty())
            effects->InitEff(strEffects_AR[i], 1);
    }
}

// Settles a drop on the surface beneath it before queueing it. In AR the given position is kept as
// it is; otherwise a downward ray finds the ground, and height 0 is used when it hits nothing.
void Gift::CreateGift(const ConfigGiftRewardRecord& drop, const engine::Vector3& position, bool forceonground)
{
    engine::Vector3 at = position;
    if (!IsAR()) {
        engine::RaycastHit hit;
        // The ray starts one unit above the drop so that a drop lying on or slightly under a
        // surface can still hit it: a drop at y 0.2 is tested from 1.2 downwards.
        if (engine::Physics::Raycast(position + engine::Vector3{0.0f, 1.0f, 0.0f}, engine::Vector3{0.0f, -1.0f, 0.0f},
                                     hit, 16384.0f, engine::Physics::AllLayers)) {
            // With forceonground the hit supplies only x and z, and the drop goes to height 0 even
            // if the ray met something higher.
            at = engine::Vector3{hit.point.x, forceonground ? 0.0f : hit.point.y, hit.point.z};
        } else {
            at.y = 0.0f;
        }
    }
    CreateGiftReward(drop, at);
}

void Gift::CreateGiftReward(const ConfigGiftRewardRecord& drop, const engine::Vector3& position)
{
    // The two lists run in parallel: an entry in one belongs to the entry at the same index in the
    // other. They must grow and shrink together, or texts would appear with another drop's
    // position.
    listGiftReward.push_back(drop);
    listPosGiftReward.push_back(position);
    // The quest and the report count the drop when it is queued, not when its reward is collected.
    QuestManager::Counter(kQuestBonus);
    ResultsTracking::GiftReceived(static_cast<int32_t>(drop.typeGiftReward), drop.value);
}

void Gift::FrameUpdate()
{
    if (listGiftReward.empty()) {
        // An idle queue clears the wait, so the first drop after a pause is shown in the next
        // update instead of waiting out an old interval.
        timeStack = 0.0f;
        return;
    }
    timeStack -= engine::Time::deltaTime();
    if (timeStack <= 0.0f) {
        CreateGiftText();
        // Drops that arrive together are spread out: three queued at once appear at about 0, 0.3
        // and 0.6 seconds.
        timeStack = 0.3f;
    }
}

void Gift::CreateGiftText()
{
    if (listGiftReward.empty() || listPosGiftReward.empty())
        return;
    // The newest drop is taken first, so A, B and C queued together come out as C, B, A. Taking
    // from the back also makes the removal at the end cheap.
    const ConfigGiftRewardRecord drop = listGiftReward.back();
    posEffect = listPosGiftReward.back();
    // The label starts at the crosshair, while the effect below appears at the place of the drop.
    // The label may be null, in which case the drop still leaves the queue but no record is
    // carried on for collection.
    engine::GameObject* label = SpawnItem(eGift::GiftText, CrosshairCentre(), engine::Quaternion::identity());
    const std::map<int32_t, std::string>& effects = IsAR() ? dicEffects_AR : dicEffects;
    const int32_t kind = static_cast<int32_t>(drop.typeGiftReward);
    // Only kinds 0 to 4 have an effect here; the others show just the label.
    if (kind >= 0 && kind <= 4) {
        const auto path = effects.find(kind);
        EffectPoolManager* pool = EffectPoolManager::instance();
        engine::GameObject* effect =
            path != effects.end() && pool && !path->second.empty() ? pool->SpawnEff(path->second) : nullptr;
        if (effect) {
            if (drop.typeGiftReward == eTypeGiftReward::Event) {
                // The controller is added only when the spawned effect doesn't carry one, so an
                // effect object that comes round again is not given a second.
                EventItemDropController* item = effect->GetComponent<EventItemDropController>();
                if (!item)
                    item = effect->AddComponent<EventItemDropController>();
                item->Init(EventController::iconEventTex);
            }
            effect->transform()->position(posEffect);
            if (drop.typeGiftReward == eTypeGiftReward::Event)
                CustomEventEffect(effect);
        }
    }
    if (label)
        if (AutoDestroy* flight = label->GetComponent<AutoDestroy>()) {
            // The label gets its own shared copy of the record, because the queue entry is removed
            // a few lines below. GetRewardFormGift reads this copy when the label is done.
            flight->GiftRewardRecord(std::make_shared<const ::GiftRewardRecord>(drop));
            flight->Enable(posEffect);
        }
    listGiftReward.pop_back();
    listPosGiftReward.pop_back();
}

// Recolours an event drop's particles and puts the event token on them. It relies on the prefab's
// structure: under the first child, nodes 0 to 2 take the first colour, node 3 the second, and the
// first child of node 3 the third. Nodes that are missing are passed over.
void Gift::CustomEventEffect(engine::GameObject* effect)
{
    if (!EventStatics::FULL_UI || !effect)
        return;
    engine::Transform* first = Child(effect->transform(), 0);
    for (size_t i = 0; i < 3; ++i)
        RecolourStart(Child(first, i), EventStatics::eventItemEffectColor1);
    engine::Transform* fourth = Child(first, 3);
    RecolourStart(fourth, EventStatics::eventItemEffectColor2);
    RecolourStart(Child(fourth, 0), EventStatics::eventItemEffectColor3);
    // The path is looked up once and reused. If the texture was not there, the string stays empty
    // and the next event effect tries again.
    if (tokentex.empty()) {
        tokentex = LoadTexture("DataEvents/EventToken");
        tokentex2d = LoadTexture2D("DataEvents/EventToken");
        token2dsprite = tokentex2d;
    }
    if (engine::Renderer* renderer = first ? first->gameObject()->GetComponent<engine::Renderer>() : nullptr)
        if (engine::Material* material = renderer->material())
            material->SetTexture("_MainTex", tokentex);
}

void Gift::GetRewardFormGift(engine::GameObject* label, const engine::Vector3& position)
{
    std::shared_ptr<const ::GiftRewardRecord> drop;
    if (label)
        if (AutoDestroy* flight = label->GetComponent<AutoDestroy>())
            drop = flight->GiftRewardRecord();
    // The record is fetched before this call, since the label may be handed out again with another
    // drop once it is back in the pool. The shared pointer keeps the record alive through the
    // delay that follows.
    Despawn(label);
    StartRoutine(CollectLater(std::move(drop), position));
}

// The parameters are taken by value because the coroutine outlives its caller: references to the
// caller's variables would dangle after the wait.
engine::Routine Gift::CollectLater(std::shared_ptr<const ::GiftRewardRecord> drop, engine::Vector3 position)
{
    co_await engine::WaitSeconds(2.0f);
    GetGift(drop.get(), position);
}

// Grants a drop at once, without a label and without the two-second delay of the other overload.
void Gift::GetRewardFormGift(const ConfigGiftRewardRecord& drop, const engine::Vector3& position)
{
    GetGift(&drop, position);
}

// Shows nothing when the prefab, the pool or its Text3D component is missing; callers get no sign
// of that and carry on.
void Gift::ShowText(const engine::Vector3& position, const std::string& text, const engine::Color& colour, int32_t icon)
{
    engine::GameObject* item = SpawnItem(eGift::GiftText3D, position, engine::Quaternion::identity());
    if (Text3D* floating = item ? item->GetComponent<Text3D>() : nullptr)
        floating->Init(text, position, colour, icon);
}

void Gift::GetGift(const ConfigGiftRewardRecord* drop, const engine::Vector3& position)
{
    if (!drop)
        return;
    const std::optional<TextRule> rule = RuleOf(drop->typeGiftReward);
    if (!rule)
        return;
    // The text comes before the battle lookup, so it appears even when no battle is found and
    // nothing can be booked. A drop of 2 grenades shows "+ 2" in cyan with icon 2.
    ShowText(position, "+ " + std::to_string(drop->value), rule->colour, rule->icon);
    if (!rule->row)
        return;
    Gameplay* battle = Gameplay::Find();
    if (!battle)
        return;
    // For those 2 grenades the record is Consumable, value 0, amount 2; an aid kit differs only in
    // value 1.
    const ConfigLuckyMissionGiftRecord row(rule->type, rule->value, drop->value);
    // The battle keeps two separate accounts, the total rewards and the dropped items, and each
    // collected drop must go into both.
    battle->AddTotalReward(row);
    battle->AddItemDrop(ConfigLuckyMissionGiftRecord(row));
}

void Gift::ShowTextFrankensteinScore(const engine::Vector3& position, int32_t score)
{
    ShowText(position, "+" + std::to_string(score), engine::Color::white(), 5);
}

void Gift::ShowTextCrossbowScore(const engine::Vector3& position, int32_t score)
{
    // The score's icon is the token of the running crossbow week's form.
    const int32_t form = EventGunTrial::CurrentForm();
    // The form also selects the icon, so values outside 1 to 4 are refused. Forms 1 to 4 map to
    // icons 9 to 12; form 2, for example, gives 8 + 2 = 10.
    if (form < 1 || form > 4)
        return;
    ShowText(position, "+" + std::to_string(score), engine::Color::white(), 8 + form);
}

void Gift::LoadFrankensteinSprite()
{
    // A path already found is kept. An empty one is tried again at the next call.
    if (!frankenstein2dsprite.empty())
        return;
    frankenstein2dsprite = LoadTexture2D("DataEvents/FrankensteinScore");
}

engine::GameObject* Gift::SpawnItem(eGift kind, const engine::Vector3& position, const engine::Quaternion& rotation)
{
    // The enum value is the index into giftPrefabs, so the prefab list must follow the order of
    // eGift. An index past the end, an empty slot or a missing pool gives null, which callers have
    // to check.
    const size_t i = static_cast<size_t>(kind);
    engine::GameObject* original = i < giftPrefabs.size() ? giftPrefabs[i].Get() : nullptr;
    engine::SpawnPool* pool = giftPool.Get();
    if (!original || !pool)
        return nullptr;
    return pool->Spawn(*original, position, rotation);
}

void Gift::Despawn(engine::GameObject* item)
{
    if (!item)
        return;
    // Only an object the pool currently counts as spawned is returned to it. Anything else is just
    // switched off, so it disappears without entering a pool it didn't come from.
    if (engine::SpawnPool* pool = giftPool.Get(); pool && pool->IsSpawned(item))
        pool->Despawn(item);
    else
        item->SetActive(false);
}

// --- the controller

engine::GameObject* GiftController::Init()
{
    // The screen is built once and then reused. Without a prefab name, or when building fails,
    // null is returned and guiObject stays empty, so a later call can try again.
    if (!guiObject) {
        engine::GameObject* go = PrefabName.empty() ? nullptr : BuildScreen();
        if (!go)
            return nullptr;
        guiObject = go;
    }
    if (engine::GameObject* go = guiObject.Get())
        gift = engine::Ref<Gift>(go->GetComponentInChildren<Gift>(true));
    return GuiController::Init();
}

void GiftController::OnDestroyed()
{
    // The gift screen hangs under the UI camera, outside the battle scene this controller goes
    // with. The load's start takes it away; one built again after that (a drop in the frame the
    // load began) would outlive the battle, its pool with it, and stay on the map for good.
    if (engine::GameObject* screen = guiObject.Get())
        engine::Component::Destroy(screen);
}

// Gets the battle's Gift component, creating its controller if needed. It looks first at the
// GuiManager's stored reference, then in the scene, and only then makes a new controller. Without
// a GuiManager it can only search the scene. The result may be null when the screen could not be
// built, so callers must check it.
Gift* GiftController::Layer()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return engine::FindObjectOfType<Gift>(true);
    GiftController* controller = gui->giftController.Get();
    if (!controller)
        controller = engine::FindObjectOfType<GiftController>(true);
    if (!controller) {
        // The battle scene's gift screen, built the first time a gift drops.
        controller = engine::GameObject::Create("GiftController")->AddComponent<GiftController>();
        // The name has to be set before the controller is shown, because Init refuses to build a
        // screen without one.
        controller->PrefabName = "Gift";
        controller->autoDestroyOnLoad = true;
    }
    gui->giftController = engine::Ref<GiftController>(controller);
    // The screen is shown only while no Gift is linked, so repeated drops don't open it again.
    if (!controller->gift)
        gui->ShowController(controller, {});
    return controller->gift.Get();
}

// --- lucky-gift routes

void GiftRouteManager::RouteInfo::Init(float speedValue, float alphaSpeed, float timeSpawnValue, float alphaTimeSpawn)
{
    configSpeed = speedValue;
    configAlphaSpeed = alphaSpeed;
    configTimeSpawn = timeSpawnValue;
    configAlphaTimeSpawn = alphaTimeSpawn;
    // The speed varies around the configured value by up to the alpha: 10 with an alpha of 2 gives
    // a speed between 8 and 12.
    speed = configSpeed + engine::Random::Range(-configAlphaSpeed, configAlphaSpeed);
    currentTimeSpawn = 0.0f;
    canSpawn = false;
}

void GiftRouteManager::RouteInfo::UpdateTime(float dt)
{
    currentTimeSpawn += dt;
    // The flag stays set until UpdateSpawn clears it, so a gift that is due is not lost.
    if (currentTimeSpawn >= timeSpawn)
        canSpawn = true;
}

void GiftRouteManager::RouteInfo::UpdateSpawn()
{
    canSpawn = false;
    currentTimeSpawn = 0.0f;
    speed = configSpeed + engine::Random::Range(-configAlphaSpeed, configAlphaSpeed);
    // Each gift draws a new wait, so a configured 5 seconds with an alpha of 1 gives 4 to 6. The
    // elapsed time restarts from 0, and time past the deadline is not carried over.
    timeSpawn = configTimeSpawn + engine::Random::Range(-configAlphaTimeSpawn, configAlphaTimeSpawn);
}

void GiftRouteManager::OnCreated()
{
    routeInfo.clear();
}

void GiftRouteManager::Init()
{
    for (const auto& route : routes)
        SampleRoute(route.Get());
    routeRecord.clear();
    if (ConfigGiftRoute* table = ConfigManager::instance().configGiftRoute())
        routeRecord = table->GetDicRecord();
    routeInfo.clear();
    for (const auto& [index, row] : routeRecord) {
        if (!row)
            continue;
        RouteInfo info;
        info.Init(row->speed, row->alphaSpeed, row->timeSpawn, row->alphaTimeSpawn);
        // The table's key becomes the route number that CreateGift checks against the routes list.
        // A key with no matching route still runs its timer, but spawns nothing.
        routeInfo[index] = info;
    }
    currentState = eState::Nomal;
    dicEffects.clear();
    EffectPoolManager* effects = EffectPoolManager::instance();
    for (size_t i = 0; i < strEffects.size(); ++i) {
        // DestroyEnvironment looks these up by reward kind, so here too the list order must match
        // eTypeGiftReward.
        dicEffects[static_cast<int32_t>(i)] = strEffects[i];
        if (effects && !strEffects[i].empty())
            effects->InitEff(strEffects[i], 1);
    }
}

engine::GameObject* GiftRouteManager::GetRoute(int32_t index) const
{
    if (routes.empty())
        return nullptr;
    // An index out of range falls back to the first route; null comes back only for an empty list
    // or an empty slot.
    const size_t i = index >= 0 && static_cast<size_t>(index) < routes.size() ? static_cast<size_t>(index) : 0;
    return routes[i].Get();
}

engine::GameObject* GiftRouteManager::SpawnItem(int32_t kind, const engine::Vector3& position,
                                                const engine::Quaternion& rotation)
{
    engine::GameObject* original = kind >= 0 && static_cast<size_t>(kind) < luckyGiftPrefabs.size()
                                       ? luckyGiftPrefabs[static_cast<size_t>(kind)].Get()
                                       : nullptr;
    engine::SpawnPool* pool = targetPool.Get();
    return original && pool ? pool->Spawn(*original, position, rotation) : nullptr;
}

void GiftRouteManager::CreateGift(int32_t routeIndex, float speed, int32_t kind, const engine::Vector3& position)
{
    // The range is checked here because GetRoute would otherwise quietly send a wrong index along
    // route 0.
    if (routeIndex < 0 || static_cast<size_t>(routeIndex) >= routes.size())
        return;
    // A random turn about the vertical axis keeps the gifts from all facing the same way.
    const engine::Quaternion turn =
        engine::Quaternion::Euler(0.0f, static_cast<float>(engine::Random::Range(0, 360)), 0.0f);
    engine::GameObject* target = SpawnItem(kind, position, turn);
    if (LuckyGiftController* controller = target ? target->GetComponent<LuckyGiftController>() : nullptr)
        controller->Init(routeIndex, speed, GetRoute(routeIndex));
}

void GiftRouteManager::FrameUpdate()
{
    const float dt = engine::Time::deltaTime();
    switch (currentState) {
    case eState::Nomal:
        // Route timers advance only in this state, so the time spent stopped doesn't count towards
        // the next spawn.
        for (auto& [index, info] : routeInfo) {
            info.UpdateTime(dt);
            if (!info.canSpawn)
                continue;
            // One roll picks the kind: 33 gives SlowDownGift, 34 gives PlusTime and 67 gives Gift,
            // so the three are close to equally likely.
            const int32_t r = engine::Random::Range(0, 100);
            const auto kind = r < 34   ? LuckyGiftController::eLuckyGift::SlowDownGift
                              : r < 67 ? LuckyGiftController::eLuckyGift::PlusTime
                                       : LuckyGiftController::eLuckyGift::Gift;
            CreateGift(index, info.speed, static_cast<int32_t>(kind), engine::Vector3{});
            // This must follow CreateGift, since it draws the speed for the next gift and would
            // replace the one just used.
            info.UpdateSpawn();
        }
        break;
    case eState::Stop:
        // A zero timer marks the first frame of a stop, so the targets are frozen and the HUD
        // countdown is halted then; the addition below moves the timer on from zero.
        if (currentTimeStop == 0.0f) {
            StopAll();
            if (MainUIEvent* hud = MainUIController::RunningHud())
                hud->CountingTimeGift(false);
        }
        currentTimeStop += dt;
        if (currentTimeStop >= timeStop) {
            currentState = eState::Start;
            currentTimeStop = 0.0f;
        }
        break;
    case eState::Start:
        // This state lasts a single update: it sets the targets and the countdown going again and
        // returns to normal spawning.
        StartAll();
        if (MainUIEvent* hud = MainUIController::RunningHud())
            hud->CountingTimeGift(true);
        currentState = eState::Nomal;
        break;
    }
}

void GiftRouteManager::Stop()
{
    // Resetting the timer makes the next FrameUpdate do the freezing. A second slow-down gift
    // during a stop therefore starts the full wait over instead of adding to what is left.
    currentTimeStop = 0.0f;
    currentState = eState::Stop;
}

void GiftRouteManager::StopAll()
{
    if (engine::SpawnPool* pool = targetPool.Get())
        for (engine::GameObject* target : pool->Spawned())
            if (LuckyGiftController* controller = target->GetComponent<LuckyGiftController>())
                controller->Stop();
}

void GiftRouteManager::StartAll()
{
    if (engine::SpawnPool* pool = targetPool.Get())
        for (engine::GameObject* target : pool->Spawned())
            if (LuckyGiftController* controller = target->GetComponent<LuckyGiftController>())
                controller->Move();
}

void GiftRouteManager::Despawn(engine::GameObject* target)
{
    if (!target)
        return;
    if (engine::SpawnPool* pool = targetPool.Get(); pool && pool->IsSpawned(target))
        pool->Despawn(target);
    else
        target->SetActive(false);
}

// Applies the effect of a lucky gift and then removes its target. PlusTime extends the HUD's time,
// SlowDownGift starts the stop, and Gift draws a random row from the reward table and grants it at
// once, without going through the drop queue or the battle's reward totals.
void GiftRouteManager::DestroyEnvironment(int32_t routeIndex, engine::GameObject* target, int32_t kind)
{
    (void)routeIndex;
    if (SoundManager* sound = SoundManager::instance())
        sound->PlayAudio2D(EffectID::GetGift);
    switch (static_cast<LuckyGiftController::eLuckyGift>(kind)) {
    case LuckyGiftController::eLuckyGift::PlusTime:
        if (MainUIEvent* hud = MainUIController::RunningHud())
            hud->PlusTimeGift(5.0f);
        break;
    case LuckyGiftController::eLuckyGift::SlowDownGift:
        Stop();
        break;
    case LuckyGiftController::eLuckyGift::Gift: {
        ConfigGiftRouteReward* table = ConfigManager::instance().configGiftRouteReward();
        const ConfigGiftRouteRewardRecord* reward = table ? table->GetRadomReward() : nullptr;
        KSystem* system = KSystem::instance();
        // This leaves the outer switch, so the target is still removed below even though nothing
        // was granted.
        if (!reward || !system)
            break;
        bool granted = true;
        switch (reward->typeGiftReward) {
        case eTypeGiftReward::GameMoney:
            AddGameMoney(*system, reward->value, -1);
            ResultsTracking::LogGA_SourceCash(reward->value, ResultsSource::BATTLE);
            break;
        case eTypeGiftReward::PayMoney:
            AddPayMoney(*system, reward->value);
            ResultsTracking::LogGA_SourceGold(reward->value, ResultsSource::BATTLE);
            break;
        case eTypeGiftReward::Grenades:
            if (PlayerController* player = engine::FindObjectOfType<PlayerController>(false))
                player->grenadesCount(player->grenadesCount() + reward->value);
            break;
        case eTypeGiftReward::AidKit:
            if (PlayerController* player = engine::FindObjectOfType<PlayerController>(false))
                player->aidKitCount(player->aidKitCount() + reward->value);
            break;
        default:
            // A kind with no case above grants nothing, and clearing the flag keeps the burst from
            // suggesting otherwise.
            granted = false;
            break;
        }
        const auto effect = dicEffects.find(static_cast<int32_t>(reward->typeGiftReward));
        if (granted && effect != dicEffects.end() && target)
            if (EffectPoolManager* pool = EffectPoolManager::instance())
                if (engine::GameObject* burst = pool->SpawnEff(effect->second))
                    burst->transform()->position(target->transform()->position());
        break;
    }
    }
    // The target goes last because the burst above copies its position. Every case reaches this
    // line.
    Despawn(target);
}

// Only the pool, prefabs and effect paths are registered; the queues, lookup tables and token
// paths are built while running.
SP_REGISTER_COMPONENT(Gift, "Gift", engine::Field("giftPool", &Gift::giftPool),
                      engine::Field("giftPrefabs", &Gift::giftPrefabs), engine::Field("strEffects", &Gift::strEffects),
                      engine::Field("strEffects_AR", &Gift::strEffects_AR));
SP_REGISTER_COMPONENT(GiftController, "GiftController", engine::BaseFields<GuiController>());
// The order of routes and luckyGiftPrefabs matters, as both are addressed by index: the first by
// route number, the second by the value of eLuckyGift.
SP_REGISTER_COMPONENT(GiftRouteManager, "GiftRouteManager", engine::Field("routes", &GiftRouteManager::routes),
                      engine::Field("targetPool", &GiftRouteManager::targetPool),
                      engine::Field("luckyGiftPrefabs", &GiftRouteManager::luckyGiftPrefabs),
                      engine::Field("strEffects", &GiftRouteManager::strEffects),
                      engine::Field("timeStop", &GiftRouteManager::timeStop));
