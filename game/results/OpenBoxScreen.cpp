/*
 * Plays a crate opening as a chain of timed clips: the closed box shakes, the open one replaces
 * it, and the rewards appear one by one, each waiting for a claim tap. Messages drive the chain:
 * OpenBoxAnimator waits out a clip's length and sends an event name, OpenBoxAnimEvent passes it to
 * the screen, and the screen triggers the next clip. curRewardIndex, claimEnabled and isShowing
 * carry the progress between these callbacks. After the last claim the content shrinks, the music
 * returns and the caller's callback runs; an empty reward list goes straight to that ending.
 */
#include "game/results/OpenBoxScreen.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "game/battle/SoundManager.h"
#include "game/core/KUtil.h"
#include "game/events/LazyEventController.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/map/ControlMap2D.h"
#include "game/ui/GuiManager.h"

namespace {

void SetActive(engine::GameObject* go, bool active)
{
    if (go)
        go->SetActive(active);
}

void SetActive(engine::Component* component, bool active)
{
    if (component)
        component->gameObject()->SetActive(active);
}

// An unassigned animator is skipped, and then no clip event comes from it to carry the sequence
// on.
void Trigger(const engine::Ref<OpenBoxAnimator>& animator, const char* name)
{
    if (OpenBoxAnimator* a = animator.Get())
        a->SetTrigger(name);
}

// Stop comes before Play so that a system still running from an earlier burst begins again.
void RestartParticles(engine::GameObject* go)
{
    if (!go)
        return;
    for (engine::ParticleSystem* particles : go->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->Stop();
        particles->Play();
    }
}

void Sound(EffectID id, float delay = 0.0f, float volume = 1.0f)
{
    if (SoundManager* sound = SoundManager::instance())
        sound->PlayAudio2D(id, delay, volume);
}

void Music(float volume)
{
    if (SoundManager* sound = SoundManager::instance())
        sound->SetBackSoundVolume(volume);
}

// Empty when there is no GuiManager; ShowItem then leaves the icon on the atlas it already has.
std::string MainAtlas()
{
    GuiManager* gui = GuiManager::Existing();
    return gui ? gui->uiAtlas1 : std::string();
}

} // namespace

// --- the animation events and controllers

OpenBoxAnimEvent::OpenBoxAnimEvent()
{
    // These strings are the names OpenBoxAnimator sends, taken from its events list, so a renamed
    // message must be renamed there too.
    RegisterMessage<OpenBoxAnimEvent>("ShakeDone", &OpenBoxAnimEvent::ShakeDone);
    RegisterMessage<OpenBoxAnimEvent>("OpenDone", &OpenBoxAnimEvent::OpenDone);
    RegisterMessage<OpenBoxAnimEvent>("ShowReward", &OpenBoxAnimEvent::ShowReward);
    RegisterMessage<OpenBoxAnimEvent>("ClaimReward", &OpenBoxAnimEvent::ClaimReward);
}

void OpenBoxAnimEvent::ShakeDone()
{
    if (OpenBoxScreen* screen = openboxscreen.Get())
        screen->ShakeDone();
}

// Does the same as OpenBoxScreen::OpenDone: the half-second wait runs as a routine of the screen,
// not of this object, and ends in Claim.
void OpenBoxAnimEvent::OpenDone()
{
    if (OpenBoxScreen* screen = openboxscreen.Get())
        screen->StartRoutine(screen->ClaimDelay(0.5f));
}

void OpenBoxAnimEvent::ShowReward()
{
    if (OpenBoxScreen* screen = openboxscreen.Get())
        screen->ShowReward();
}

void OpenBoxAnimEvent::ClaimReward()
{
    if (OpenBoxScreen* screen = openboxscreen.Get())
        screen->ShowClaimBtn();
}

// Starts the clip called name, or holds it while the object is hidden. Only the latest trigger
// counts: a second one set while hidden replaces the first.
void OpenBoxAnimator::SetTrigger(const std::string& name)
{
    state = name;
    // A new trigger cuts the clip that was playing: its event never fires.
    ++plays_;
    // A controller whose object is hidden plays the clip once the object is shown.
    pending_ = !gameObject()->activeInHierarchy();
    if (!pending_)
        StartClip();
}

void OpenBoxAnimator::OnEnabled()
{
    if (pending_) {
        pending_ = false;
        StartClip();
    }
}

// Finds the trigger by name and schedules its event. The three lists run in parallel: a trigger at
// index 2 uses lengths[2] and events[2]. A missing length counts as 0 seconds, and a missing or
// empty event means nothing is sent. The first matching trigger wins.
void OpenBoxAnimator::StartClip()
{
    const std::string& name = state;
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i] != name)
            continue;
        const float length = i < lengths.size() ? lengths[i] : 0.0f;
        std::string event = i < events.size() ? events[i] : std::string();
        if (!event.empty())
            StartRoutine(Play(length, std::move(event), plays_));
        return;
    }
}

// The event name is taken by value because the routine outlives the call that started it. play is
// the count at the start: if it was 3 and another trigger has raised plays_ to 4 during the wait,
// this event is dropped.
engine::Routine OpenBoxAnimator::Play(float length, std::string event, int32_t play)
{
    co_await engine::WaitSeconds(length);
    if (play != plays_)
        co_return;
    gameObject()->SendMessage(event, {}, false);
}

// --- the screen

OpenBoxScreen::OpenBoxScreen()
{
    RegisterMessage<OpenBoxScreen>("OnBtnClaim", &OpenBoxScreen::OnBtnClaim);
    // A clip event sent to the screen's own object reaches ShowClaimBtn directly, without passing
    // through OpenBoxAnimEvent.
    RegisterMessage<OpenBoxScreen>("ClaimReward", &OpenBoxScreen::ShowClaimBtn);
}

// Empty atlas and sprite names leave the crate's look as the screen has it.
void OpenBoxScreen::StartOpenBox(std::vector<EventReward> rewards, std::function<void()> done)
{
    StartOpenBox(std::move(rewards), std::string(), std::string(), std::string(), std::move(done));
}

void OpenBoxScreen::StartOpenBox(std::vector<EventReward> rewards, const std::string& atlas,
                                 const std::string& closedSprite, const std::string& openedSprite,
                                 std::function<void()> done)
{
    OpenDoneCallback = std::move(done);
    // Hides the item until ShowItem sets the alpha back to 1, so the previous opening's reward
    // does not show during the shake.
    if (engine::UIWidget* root = ItemRoot.Get())
        root->alpha(0.0f);
    for (engine::UISprite* box : {boxClosed.Get(), boxOpened.Get()}) {
        if (!box)
            continue;
        if (!atlas.empty())
            box->atlas(atlas);
        // No name keeps the screen's own crate; a name the event's atlas does not hold (it has
        // not come yet) is looked for in the atlases the game ships.
        const std::string& name = box == boxClosed.Get() ? closedSprite : openedSprite;
        if (!name.empty())
            box->spriteName(name);
        if (!box->isValid())
            KUtil::CheckAtlatHaveSprite(*box, true);
    }
    curRewards = std::move(rewards);
    curRewardIndex = 0;
    claimEnabled = false;
    isPlayFirework = false;
    if (curRewards.empty()) {
        // Nothing to show: the caller hears at once.
        isShowing = false;
        DoneOpenBoxScreen();
        return;
    }
    isShowing = true;
    Music(0.0f);
    if (engine::UIBoxCollider* collider = btnClaim.Get())
        collider->enabled(false);
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(goContent.Get());
    ContentScale(0.0f, 1.0f);
    // If the closed box's animator was hidden along with it, showing it here also plays the "Idle"
    // that ShakeDone left pending, before "Shake" arrives 0.7 seconds later.
    SetActive(boxClosed.Get(), true);
    SetActive(boxOpened.Get(), false);
    SetActive(BoxLightEffect.Get(), true);
    SetActive(OpenEffect.Get(), false);
    StartRoutine(ShakeBox(0.7f));
}

// Runs the content's scale tween between two uniform sizes: 0 to 1 on opening, 1 to 0 on closing.
// Both ends are set before the reset so that the run begins from the new value.
void OpenBoxScreen::ContentScale(float from, float to)
{
    engine::TweenScale* tween = contentScale.Get();
    if (!tween)
        return;
    tween->enabled(true);
    tween->from = engine::Vector3{from, from, from};
    tween->to = engine::Vector3{to, to, to};
    tween->ResetToBeginning();
    tween->PlayForward();
}

engine::Routine OpenBoxScreen::ShakeBox(float delay)
{
    co_await engine::WaitSeconds(delay);
    Trigger(boxClosedAnim, "Shake");
}

// Swaps the boxes. "Open" is triggered before the opened box is shown: an animator that is still
// hidden keeps the trigger pending and plays it when ShowOpenedBox activates the object.
void OpenBoxScreen::ShakeDone()
{
    SetActive(boxClosed.Get(), false);
    Trigger(boxClosedAnim, "Idle");
    Trigger(boxOpenedAnim, "Open");
    Sound(EffectID::Grenades_Explose, 0.0f, 0.25f);
    ShowOpenedBox();
}

void OpenBoxScreen::ShowOpenedBox()
{
    SetActive(boxOpened.Get(), true);
    SetActive(OpenEffect.Get(), true);
    RestartParticles(OpenEffect.Get());
}

void OpenBoxScreen::OpenDone()
{
    StartRoutine(ClaimDelay(0.5f));
}

engine::Routine OpenBoxScreen::ClaimDelay(float delay)
{
    co_await engine::WaitSeconds(delay);
    Claim();
}

engine::Routine OpenBoxScreen::ItemToIdleDelay(float delay)
{
    co_await engine::WaitSeconds(delay);
    Trigger(itemShowAnim, "Idle");
}

// Starts the reveal of the current reward; it runs once after the box opens and again after each
// claim that leaves a reward. The item's "Idle" comes 0.25 seconds later and has to precede
// ShowReward's "Show" on the same animator, since a later "Idle" would cut that clip and drop its
// event.
void OpenBoxScreen::Claim()
{
    StartRoutine(ItemToIdleDelay(0.25f));
    Trigger(boxOpenedAnim, "Get");
    Sound(EffectID::GiftReiceve, 0.75f);
}

void OpenBoxScreen::ShowReward()
{
    ShowItem();
    Trigger(itemShowAnim, "Show");
}

// Null when the list is empty or the index has passed its end, which is how the claim step knows
// that it is finished. The pointer refers into curRewards and lasts only until the next
// StartOpenBox replaces the list.
const EventReward* OpenBoxScreen::CurrentReward() const
{
    if (curRewardIndex < 0 || static_cast<size_t>(curRewardIndex) >= curRewards.size())
        return nullptr;
    return &curRewards[static_cast<size_t>(curRewardIndex)];
}

const EventReward* OpenBoxScreen::ShowItem()
{
    const EventReward* reward = CurrentReward();
    if (!reward)
        return nullptr;
    if (engine::UIWidget* root = ItemRoot.Get())
        root->alpha(1.0f);
    engine::UISprite* icon = rewardIcon.Get();
    engine::UISprite* sub = rewardSubIcon.Get();
    engine::UILabel* number = rewardNumber.Get();
    // A default icon chosen by reward type; the skin, glove and gun-piece cases below may replace
    // the name.
    if (icon)
        icon->spriteName(LazyEventController::GetSpriteNameByRewardId(reward->type));
    if (number)
        number->text(fmt::format("x{}", reward->number));
    // Shared finish for rewards drawn from a given atlas. The atlas is set before the validity
    // test, and the scale comes after the sprite has been given its pixel size.
    const auto look = [&](const std::string& atlas, bool subShown, bool numberShown, float scale) {
        if (!icon)
            return;
        if (!atlas.empty())
            icon->atlas(atlas);
        // A reward's icon that the main atlas lacks (a boost's is with the table icons) is
        // looked for in the others.
        if (!icon->isValid())
            KUtil::CheckAtlatHaveSprite(*icon, false);
        icon->MakePixelPerfect();
        SetActive(sub, subShown);
        SetActive(number, numberShown);
        icon->transform()->localScale(engine::Vector3{scale, scale, scale});
    };
    switch (static_cast<LazyEventRewardEnum>(reward->type)) {
    case LazyEventRewardEnum::EXP:
        look(MainAtlas(), false, true, 0.3f);
        break;
    case LazyEventRewardEnum::FARM_SKIN:
    case LazyEventRewardEnum::PAY_SKIN: {
        ConfigWeapon* weapons = ConfigManager::instance().configItem();
        const std::string* pic = weapons ? weapons->GetPicNameFromID(reward->itemId) : nullptr;
        if (!pic || pic->empty() || !icon)
            break;
        // The sprite name joins the weapon's picture name and the skin value: a picture "Gun" with
        // value 2 gives "Gun_2".
        icon->spriteName(*pic + "_" + std::to_string(reward->itemValue));
        // The size is adjusted only when the sprite is found; the sub-icon and the number are
        // hidden either way.
        if (KUtil::CheckAtlatHaveSprite(*icon, false)) {
            icon->MakePixelPerfect();
            icon->transform()->localScale(engine::Vector3{0.3f, 0.3f, 0.3f});
        }
        SetActive(sub, false);
        SetActive(number, false);
        break;
    }
    case LazyEventRewardEnum::GLOVE: {
        ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
        const std::string* name = gloves ? gloves->GetHandSkinNameById(reward->itemId) : nullptr;
        if (!name || name->empty() || !icon)
            break;
        icon->spriteName(*name);
        if (KUtil::CheckAtlasGloveHaveSprite(*icon)) {
            icon->MakePixelPerfect();
            icon->transform()->localScale(engine::Vector3{0.3f, 0.3f, 0.3f});
        }
        SetActive(sub, false);
        SetActive(number, false);
        break;
    }
    case LazyEventRewardEnum::GUN_PIECE: {
        GuiManager* gui = GuiManager::Existing();
        const std::string eventAtlas = gui ? gui->uiAtlasMonkeyEvent : std::string();
        // With the event atlas the default icon name is kept and monkeyEventSkinScale sets the
        // size; without it a fixed icon from the main atlas is shown at 0.45.
        if (!eventAtlas.empty()) {
            look(eventAtlas, true, true, monkeyEventSkinScale);
        } else {
            if (icon)
                icon->spriteName("CrowBowIcon_1");
            look(MainAtlas(), true, true, 0.45f);
        }
        break;
    }
    default:
        look(MainAtlas(), false, true, 0.45f);
        break;
    }
    return reward;
}

// Offers the claim for the reward on show. An event that arrives after the last claim is ignored,
// because isShowing is already false and no reward is current.
void OpenBoxScreen::ShowClaimBtn()
{
    if (!isShowing || !CurrentReward())
        return;
    claimEnabled = true;
    if (engine::UIBoxCollider* collider = btnClaim.Get())
        collider->enabled(true);
    deltaTimePlayFirework = 1.0f;
    isPlayFirework = true;
}

void OpenBoxScreen::FrameUpdate()
{
    if (!isPlayFirework)
        return;
    // Despite its name, lastTimePlayFirework holds the time the next burst is due: a burst at 10.0
    // with a 1-second interval stores 11.0, and the next one plays on the first frame after that.
    if (engine::Time::time() > lastTimePlayFirework) {
        PlayFirework();
        lastTimePlayFirework = engine::Time::time() + deltaTimePlayFirework;
    }
}

void OpenBoxScreen::PlayFirework()
{
    engine::GameObject* root = fireworkEffectRoot.Get();
    if (!root)
        return;
    const auto& children = root->transform()->children();
    if (children.empty())
        return;
    // Takes the children in turn: with three, the index runs 0, 1, 2, then 3 is out of range and
    // returns to 0. Checking here also covers a change in the number of children.
    if (fireworkIndex < 0 || static_cast<size_t>(fireworkIndex) >= children.size())
        fireworkIndex = 0;
    engine::Transform* child = children[static_cast<size_t>(fireworkIndex)];
    const float x = static_cast<float>(engine::Random::Range(-250, 250));
    // The height falls between about 22 (222 - 200) and 272 (222 + 50).
    const float y = 222.0f + static_cast<float>(engine::Random::Range(-200, 50));
    child->localPosition(engine::Vector3{x, y, 0.0f});
    RestartParticles(child->gameObject());
    ++fireworkIndex;
    Sound(EffectID::FireWork, 0.0f, 0.4f);
}

// Fades the item out, or hides it at once when there is no tween.
void OpenBoxScreen::HideReward()
{
    engine::TweenAlpha* tween = alphaItem.Get();
    if (!tween) {
        if (engine::UIWidget* root = ItemRoot.Get())
            root->alpha(0.0f);
        return;
    }
    tween->enabled(true);
    tween->from = 1.0f;
    tween->to = 0.0f;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void OpenBoxScreen::OnBtnClaim()
{
    // The collider is off until the reward's claim is offered, so a reward is never claimed twice.
    if (!claimEnabled)
        return;
    claimEnabled = false;
    if (engine::UIBoxCollider* collider = btnClaim.Get())
        collider->enabled(false);
    isPlayFirework = false;
    HideReward();
    // With two rewards, the first claim moves the index to 1 and reveals the second; the next
    // moves it to 2, where CurrentReward is null and the screen closes.
    ++curRewardIndex;
    if (CurrentReward()) {
        Claim();
        return;
    }
    isShowing = false;
    SetActive(BoxLightEffect.Get(), false);
    ContentScale(1.0f, 0.0f);
    // The delay leaves time for the shrink to be seen before DoneOpenBoxScreen hides the content.
    StartRoutine(DoneOpenBoxScreenDelay(0.35f));
}

engine::Routine OpenBoxScreen::DoneOpenBoxScreenDelay(float delay)
{
    co_await engine::WaitSeconds(delay);
    DoneOpenBoxScreen();
}

// Common ending for a finished opening and for an empty reward list. It hides the content,
// refreshes the map's gold and cash, and restores the music before calling back, so a callback
// that opens another box can mute the music again.
void OpenBoxScreen::DoneOpenBoxScreen()
{
    GuiManager* gui = GuiManager::Existing();
    if (gui && goContent)
        gui->HideHide(goContent.Get());
    if (gui)
        if (ControlMap2D* map = gui->bigMap.Get())
            map->UpdateGoldAndCash();
    Music(1.0f);
    // The call-back runs once per opening, also when it opens another box.
    std::function<void()> done = std::move(OpenDoneCallback);
    // Cleared before the call, since the callback may start a new opening that stores its own;
    // clearing afterwards would erase that one. A moved-from std::function is not guaranteed to be
    // empty, hence the explicit null.
    OpenDoneCallback = nullptr;
    if (done)
        done();
}

SP_REGISTER_COMPONENT(OpenBoxAnimEvent, "OpenBoxAnimEvent",
                      engine::Field("openboxscreen", &OpenBoxAnimEvent::openboxscreen));
SP_REGISTER_COMPONENT(OpenBoxAnimator, "OpenBoxAnimator", engine::Field("triggers", &OpenBoxAnimator::triggers),
                      engine::Field("lengths", &OpenBoxAnimator::lengths),
                      engine::Field("events", &OpenBoxAnimator::events));
SP_REGISTER_COMPONENT(OpenBoxScreen, "OpenBoxScreen", engine::Field("goContent", &OpenBoxScreen::goContent),
                      engine::Field("btnClaim", &OpenBoxScreen::btnClaim),
                      engine::Field("contentScale", &OpenBoxScreen::contentScale),
                      engine::Field("alphaItem", &OpenBoxScreen::alphaItem),
                      engine::Field("ItemRoot", &OpenBoxScreen::ItemRoot),
                      engine::Field("boxClosed", &OpenBoxScreen::boxClosed),
                      engine::Field("boxOpened", &OpenBoxScreen::boxOpened),
                      engine::Field("boxClosedAnim", &OpenBoxScreen::boxClosedAnim),
                      engine::Field("boxOpenedAnim", &OpenBoxScreen::boxOpenedAnim),
                      engine::Field("itemShowAnim", &OpenBoxScreen::itemShowAnim),
                      engine::Field("BoxLightEffect", &OpenBoxScreen::BoxLightEffect),
                      engine::Field("OpenEffect", &OpenBoxScreen::OpenEffect),
                      engine::Field("fireworkEffectRoot", &OpenBoxScreen::fireworkEffectRoot),
                      engine::Field("rewardIcon", &OpenBoxScreen::rewardIcon),
                      engine::Field("rewardSubIcon", &OpenBoxScreen::rewardSubIcon),
                      engine::Field("rewardNumber", &OpenBoxScreen::rewardNumber),
                      engine::Field("deltaTimePlayFirework", &OpenBoxScreen::deltaTimePlayFirework));

// Asks the GuiManager for the screen first and searches the loaded objects when there is no
// manager or it returns none.
OpenBoxScreen* OpenBoxScreen::Find()
{
    if (GuiManager* gui = GuiManager::Existing())
        if (auto* screen = gui->lazyScreen<OpenBoxScreen>(LazyScreen::openBoxScreen))
            return screen;
    return engine::FindObjectOfType<OpenBoxScreen>(true);
}
