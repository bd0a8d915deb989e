/*
 * Shows changes of money, items and experience as texts that float up one after another. The
 * component has two roles, told apart by goCen: with it set, it listens to KSystem's events,
 * queues an entry for each change and lets FrameUpdate pass them to ShowEff; without it, it is the
 * spawned float that ShowOneEff fills and moves. Whoever raises an event sets the matching amount
 * field first, and the handler zeroes it once queued. In the battle state gold and cash go to the
 * battle popups instead, and other kinds are dropped.
 */
#include "game/ui/TextChangeEff.h"

#include <algorithm>
#include <type_traits>

#include "engine/pool/SpawnPool.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/battle/EffectPoolManager.h"
#include "game/battle/ShotPopup.h"
#include "game/player/hud/ShotPopupController.h"
#include "game/shop/GunSkinManager.h"

namespace {

// Money won or spent in a battle flies up as the popup layer's numbers.
void PlayBattlePopup(ePopup popup, int32_t amount)
{
    // With no running layer or no number control, the amount is dropped without a popup.
    ShotPopup* layer = ShotPopupController::Running();
    if (ParNumControler* numbers = layer ? layer->parNumControler.Get() : nullptr)
        numbers->Play(popup, amount);
}

void ShowIcon(const engine::Ref<engine::UISprite>& icon, bool show)
{
    if (engine::UISprite* s = icon.Get())
        s->gameObject()->SetActive(show);
}

// The object at the same place under `copy` as `part` stands under `source`; `part` itself when it
// is not under `source`.
engine::Transform* SamePlaceIn(engine::Transform* part, const engine::Transform* source, engine::Transform& copy)
{
    // The path is built from the part upwards by object names, for example "Group/Icon", so the
    // lookup depends on both trees using the same names.
    std::string path;
    const engine::Transform* t = part;
    for (; t && t != source; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    // The walk passed the root without meeting source, so the part lies outside it.
    if (!t)
        return part;
    return path.empty() ? &copy : copy.Find(path);
}

// An unset reference stays unset. When the copy has no matching object or component, the reference
// becomes null and no longer names the template's part.
template <typename T> void FindAgain(engine::Ref<T>& part, const engine::Transform* source, engine::Transform& copy)
{
    T* was = part.Get();
    if (!was)
        return;
    engine::Transform* found = SamePlaceIn(was->transform(), source, copy);
    T* now = nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        now = found ? found->gameObject() : nullptr;
    else
        now = found ? found->gameObject()->template GetComponent<T>() : nullptr;
    part = engine::Ref<T>(now);
}

} // namespace

// Only a positive amount gets a sign added here; zero and negative ones keep the formatter's text.
std::string TextChangeEff::AmountText(int32_t amount)
{
    const std::string number = KUtil::GetStringFormatNum(amount);
    return amount > 0 ? "+" + number : number;
}

// Maps an item code to its icon's sprite name and tells whether a count belongs beside it. kBoost
// + 2 gives "50Dam" with a count, kBoost + 4 gives "DoubleCash" without one. An unknown code gives
// an empty name and leaves the count on. showAmount may be null.
std::string TextChangeEff::BoostSprite(int32_t code, bool* showAmount)
{
    static const char* const kBoosts[] = {"InfiBullet", "NoReload",  "50Dam",       "30Firerate",
                                          "DoubleCash", "DoubleExp", "DoubleFatal", "NeverRepair"};
    if (showAmount)
        *showAmount = true;
    if (code >= kBoost && code <= kBoost + 7) {
        const int32_t boost = code - kBoost;
        // Unlimited boosts (held once, never used up) show no count.
        if (showAmount && (boost == 0 || boost == 1 || boost == 4 || boost == 7))
            *showAmount = false;
        return kBoosts[boost];
    }
    if (code == kAidKit)
        return "ItemAID";
    if (code == kGrenade)
        return "ItemGra";
    return {};
}

void TextChangeEff::OnFirstFrame()
{
    KSystem* system = KSystem::instance();
    // Without an anchor this component is a float, and it must not listen as well.
    if (!goCen || !system)
        return;
    subs_.list.clear(); // never subscribed twice
    // The handlers hold a reference that is looked up at each event, not a bare this, and skip the
    // call when it yields nothing.
    engine::Ref<TextChangeEff> self(this);
    auto bind = [&](engine::Event<>& event, void (TextChangeEff::*handler)()) {
        subs_.list.push_back(event.Subscribe([self, handler] {
            if (TextChangeEff* t = self.Get())
                (t->*handler)();
        }));
    };
    bind(system->GamemoneyChange, &TextChangeEff::GamemoneyChange);
    bind(system->PaymoneyChange, &TextChangeEff::PaymoneyChange);
    bind(system->DiamondChange, &TextChangeEff::DiamondChange);
    bind(system->GamemoneyChangeInvi, &TextChangeEff::GamemoneyChangeInvi);
    bind(system->PaymoneyChangeInvi, &TextChangeEff::PaymoneyChangeInvi);
    bind(system->BoostItemChange, &TextChangeEff::BoostItemChange);
    bind(system->BattlePassBoxChange, &TextChangeEff::BattlePassBoxChange);
    bind(system->LazyEventTokensChange, &TextChangeEff::LazyTokenChange);
    bind(system->SkinPartChange, &TextChangeEff::SkinPartChange);
    bind(system->EXPChange, &TextChangeEff::EXPAmountChange);
}

void TextChangeEff::OnDestroyed()
{
    subs_.list.clear();
    if (tween)
        tween->Kill(false);
}

// Takes the place to show from isShowAtPos and posShow as they stand now, then clears the flag, so
// a requested place serves a single entry and must be set before the event.
void TextChangeEff::Queue(int32_t amount, int32_t code, std::string text)
{
    listEff.push_back({std::move(text), amount, code, isShowAtPos, posShow});
    // FrameUpdate waits until the frame count is past this value: an entry queued in frame 100
    // shows in frame 102 at the earliest. Each new entry moves the wait on for the whole list.
    timeDelayUpdate = engine::Time::frameCount() + 1;
    isShowAtPos = false;
}

// Takes the field by reference and zeroes it after queueing, so a repeated event with no new
// amount adds nothing.
void TextChangeEff::QueueAmount(int32_t& field, int32_t code)
{
    const int32_t amount = field;
    if (amount == 0)
        return;
    Queue(amount, code, AmountText(amount));
    field = 0;
}

void TextChangeEff::GamemoneyChange()
{
    QueueAmount(gamemoney, kCash);
}
void TextChangeEff::PaymoneyChange()
{
    QueueAmount(paymoney, kGold);
}
void TextChangeEff::DiamondChange()
{
    QueueAmount(diamond, kDiamond);
}
// The code comes from boostId at the time of the event, so it has to be set along with
// boostAmount.
void TextChangeEff::BoostItemChange()
{
    QueueAmount(boostAmount, boostId);
}
void TextChangeEff::BattlePassBoxChange()
{
    QueueAmount(boxAmout, boxId);
}
void TextChangeEff::LazyTokenChange()
{
    QueueAmount(tokenamount, kToken);
}
void TextChangeEff::EXPAmountChange()
{
    QueueAmount(expAmout, kSkull);
}

// A gain of 3 reads "3x" and the skin's name; a negative amount shows the name alone. gunid and
// skinid must be set before the event.
void TextChangeEff::SkinPartChange()
{
    const int32_t amount = skinpartamount;
    if (amount == 0)
        return;
    std::string name;
    name = KUtil::GetString(GunSkinManager::GetNameID(gunid, skinid));
    Queue(amount, kSkinPart, amount > 0 ? std::to_string(amount) + "x " + name : name);
    skinpartamount = 0;
}

void TextChangeEff::FrameUpdate()
{
    // A float that rose on the map ends when a battle is under way: the battle screen shows its
    // own popups, and the float would hang over its panels.
    if (!goCen) {
        KSystem* system = KSystem::instance();
        engine::GameObject* group = GOEff.Get();
        // The IsChildOf test matters because a copy that has not yet adopted its own parts still
        // names the template's group, which must not be switched off from here.
        if (system && system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE && group &&
            group->activeSelf() && group->transform()->IsChildOf(transform())) {
            group->SetActive(false);
            // Only an object the pool counts as spawned is given back; otherwise hiding the group
            // is enough.
            if (engine::SpawnPool* pool = EffectPoolManager::FindPool(); pool && pool->IsSpawned(gameObject()))
                pool->Despawn(gameObject());
            return;
        }
    }
    // The frame that brings the counter to zero still returns, so the next entry waits for the
    // following frame.
    if (delayCounter > 0.0f) {
        delayCounter -= engine::Time::deltaTime();
        return;
    }
    if (listEff.empty() || engine::Time::frameCount() <= timeDelayUpdate)
        return;
    // A copy, not a reference: the erase below destroys the front element.
    const TextChangeEffInfo entry = listEff.front();
    listEff.erase(listEff.begin());
    // Set before ShowEff and whatever it does, so an entry that draws nothing still uses up its
    // delay.
    delayCounter = DELAY_PER_EFF;
    ShowEff(entry.value, entry.info, entry.pricetype, entry.isShowAtPos, entry.posShow);
}

// value serves the battle popups, while info is the ready text for the float. The float itself is
// a spawned object with its own TextChangeEff, and the rest of the work is done by that component.
void TextChangeEff::ShowEff(int32_t value, const std::string& info, int32_t pricetype, bool atPos,
                            const engine::Vector3& pos)
{
    KSystem* system = KSystem::instance();
    if (system && system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE) {
        if (pricetype == kGold)
            PlayBattlePopup(value > 0 ? ePopup::AddGold : ePopup::SubGold, value);
        else if (pricetype == kCash)
            PlayBattlePopup(value > 0 ? ePopup::AddMoney : ePopup::SubMoney, value);
        return;
    }
    engine::GameObject* anchor = goCen.Get();
    EffectPoolManager* effects = anchor ? EffectPoolManager::instance() : nullptr;
    if (!effects)
        return;
    engine::GameObject* spawned = effects->SpawnEff(kEffectTemplate);
    TextChangeEff* effect = spawned ? spawned->GetComponent<TextChangeEff>() : nullptr;
    if (!effect)
        return;
    // Sets the scale outright, so the one the object came with does not matter.
    spawned->transform()->localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    effect->ShowOneEff(info, pricetype, anchor->transform()->position(), 1, atPos, pos);
    // The copy goes back to the pool once it has risen and faded, for the next change.
    effects->DeSpawnEffByTime(spawned->transform(), effect->ShowSeconds());
}

// The longer of the rise and the fade, so that neither is cut off. With lenghtMove 100 and speed
// 50 the rise takes 2 s; a fade with delay 0.5 and duration 2 makes it 2.5 s. A speed of zero or
// less counts as no rise time and avoids the division.
float TextChangeEff::ShowSeconds() const
{
    float seconds = speed > 0.0f ? lenghtMove / speed : 0.0f;
    if (const engine::TweenAlpha* fade = tweenAlphaShow.Get())
        seconds = std::max(seconds, fade->delay + fade->duration);
    return seconds;
}

void TextChangeEff::AdoptOwnParts()
{
    // A pooled copy is made by copying the template's components, so its parts still name the
    // template's objects: each is found again at the same place under the copy.
    engine::GameObject* group = GOEff.Get();
    // GOEff doubles as the mark of adoption: once it lies under this object, a reused copy returns
    // here.
    if (!group || group->transform()->IsChildOf(transform()))
        return;
    const engine::Transform* source = group->transform();
    // The template's root is the nearest ancestor of the old group that carries a TextChangeEff.
    while (source && !source->gameObject()->GetComponent<TextChangeEff>())
        source = source->parent();
    if (!source)
        return;
    engine::Transform& copy = *transform();
    // GOEff is replaced first, which is harmless to the lookups below because source was already
    // worked out from the old group.
    FindAgain(GOEff, source, copy);
    FindAgain(textlb, source, copy);
    for (engine::Ref<engine::UISprite>* icon :
         {&iconGame, &iconPay, &iconDiamond, &iconBoost, &iconToken, &iconskinpart, &iconsBox, &iconEXP})
        FindAgain(*icon, source, copy);
    FindAgain(tweenAlphaShow, source, copy);
}

// Fills and starts the float on this object. AdoptOwnParts has to come first, or the text, icons
// and tween would be applied to the template's objects.
void TextChangeEff::ShowOneEff(const std::string& info, int32_t pricetype, const engine::Vector3& anchor,
                               int32_t direction, bool atPos, const engine::Vector3& pos)
{
    AdoptOwnParts();
    engine::GameObject* group = GOEff.Get();
    if (!group)
        return;
    // pos replaces x and y only; the depth stays the anchor's.
    const engine::Vector3 start(atPos ? pos.x : anchor.x, atPos ? pos.y : anchor.y, anchor.z);
    group->transform()->position(start);
    // This switches on the whole group, icons included, so the icons are hidden after it and the
    // one that fits is shown again.
    group->SetActiveRecursively(true);
    if (engine::UILabel* l = textlb.Get())
        l->text(info);
    for (const auto* icon :
         {&iconGame, &iconPay, &iconDiamond, &iconBoost, &iconToken, &iconskinpart, &iconsBox, &iconEXP})
        ShowIcon(*icon, false);
    switch (pricetype) {
    case kGold:
        ShowIcon(iconPay, true);
        break;
    case kCash:
        ShowIcon(iconGame, true);
        break;
    case kDiamond:
        ShowIcon(iconDiamond, true);
        break;
    case kSkull:
        ShowIcon(iconEXP, true);
        break;
    case kToken:
        ShowIcon(iconToken, true);
        break;
    case kSkinPart:
        ShowIcon(iconskinpart, true);
        break;
    default:
        // A code in this range that BoostSprite does not know keeps the sprite already set and
        // still shows its amount.
        if (pricetype >= 1000 && pricetype <= 3999) {
            ShowIcon(iconBoost, true);
            bool showAmount = true;
            const std::string sprite = BoostSprite(pricetype, &showAmount);
            if (engine::UISprite* s = iconBoost.Get()) {
                // The boost icons live in the tables' atlas, the aid kit and grenade in the main one.
                if (!sprite.empty()) {
                    s->spriteName(sprite);
                    KUtil::CheckAtlatHaveSprite(*s, true);
                }
                s->MakePixelPerfect();
                // Set after the sizing call, so the half scale is what remains.
                s->transform()->localScale(engine::Vector3(0.5f, 0.5f, 1.0f));
            }
            // The label was filled above, so it is blanked for boosts without a count.
            if (!showAmount) {
                if (engine::UILabel* l = textlb.Get())
                    l->text("");
            }
        } else if (pricetype == kSilverBox || pricetype == kGoldenBox) {
            ShowIcon(iconsBox, true);
            // The silver name stands for both: if the atlas lacks it, the box icon keeps its
            // present sprite.
            if (engine::UISprite* s = iconsBox.Get(); s && s->HasSprite("halloween_silver_trunk"))
                s->spriteName(pricetype == kSilverBox ? "halloween_silver_trunk" : "halloween_gold_trunk");
        }
        break;
    }
    // A reused copy may still hold the tween of its last showing, and two tweens would pull the
    // group to different places.
    if (tween)
        tween->Kill(false);
    // A direction of -1 makes the text sink: lenghtMove 100 gives -100. The time does not depend
    // on the direction and matches the rise time in ShowSeconds.
    const float rise = lenghtMove * static_cast<float>(direction);
    const float seconds = speed > 0.0f ? lenghtMove / speed : 0.0f;
    tween = engine::Tweens::DOMove(group->transform(), start + engine::Vector3(0.0f, rise, 0.0f), seconds);
    if (engine::TweenAlpha* fade = tweenAlphaShow.Get()) {
        // Rewinds first, because on a reused copy the fade has already played.
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

// goCen among these fields decides whether an instance listens and queues or serves as a float.
SP_REGISTER_COMPONENT(
    TextChangeEff, "TextChangeEff", engine::Field("GOEff", &TextChangeEff::GOEff),
    engine::Field("textlb", &TextChangeEff::textlb), engine::Field("iconGame", &TextChangeEff::iconGame),
    engine::Field("iconPay", &TextChangeEff::iconPay), engine::Field("iconDiamond", &TextChangeEff::iconDiamond),
    engine::Field("iconBoost", &TextChangeEff::iconBoost), engine::Field("iconToken", &TextChangeEff::iconToken),
    engine::Field("iconskinpart", &TextChangeEff::iconskinpart), engine::Field("iconsBox", &TextChangeEff::iconsBox),
    engine::Field("iconEXP", &TextChangeEff::iconEXP), engine::Field("speed", &TextChangeEff::speed),
    engine::Field("timeMax", &TextChangeEff::timeMax), engine::Field("tweenAlphaShow", &TextChangeEff::tweenAlphaShow),
    engine::Field("goCen", &TextChangeEff::goCen), engine::Field("lenghtMove", &TextChangeEff::lenghtMove),
    engine::Field("DELAY_PER_EFF", &TextChangeEff::DELAY_PER_EFF));
