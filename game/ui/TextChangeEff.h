#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class UILabel;
class UISprite;
class TweenAlpha;
} // namespace engine

// One queued floating text.
struct TextChangeEffInfo
{
    std::string info;
    int32_t value = 0;
    int32_t pricetype = 0;
    bool isShowAtPos = false;
    engine::Vector3 posShow;
};

// A floating text of the signed amount with an icon whenever a currency or an item of the profile
// changes; in battle gold and cash changes go to the battle popups instead. A display instance
// (one with an anchor) listens to the central object's change events and queues one entry per
// change; entries are shown DELAY_PER_EFF apart. The profile operations write the amount into the
// class-wide fields just before they raise the event; the first listener takes it and zeroes it.
class TextChangeEff : public engine::Component
{
public:
    TextChangeEff() = default;
    TextChangeEff(const TextChangeEff&) = default;

    // Kind codes.
    static constexpr int32_t kGold = 1, kCash = 2, kDiamond = 4, kSkull = 10, kBoost = 1000, kAidKit = 2000,
                             kGrenade = 2001, kToken = 3000, kSkinPart = 4000, kSilverBox = 5000, kGoldenBox = 5001;
    static constexpr const char* kEffectTemplate = "Prefab/UI/BigShop/EffTextChange";

    engine::Ref<engine::GameObject> GOEff;
    engine::Ref<engine::UILabel> textlb;
    engine::Ref<engine::UISprite> iconGame, iconPay, iconDiamond, iconBoost, iconToken, iconskinpart, iconsBox, iconEXP;
    float speed = 1.0f;
    float timeMax = 3.0f;
    engine::Ref<engine::TweenAlpha> tweenAlphaShow;
    engine::Ref<engine::GameObject> goCen;
    float lenghtMove = 10.0f;
    std::shared_ptr<engine::Tween> tween;
    float DELAY_PER_EFF = 0.25f;
    float delayCounter = 0.0f;
    std::vector<TextChangeEffInfo> listEff;
    int64_t timeDelayUpdate = 0;

    // Class-wide pending change, written by the profile operations.
    static inline bool isShowAtPos = false;
    static inline engine::Vector3 posShow;
    static inline int32_t boostId = 0, boostAmount = 0, boxId = 0, boxAmout = 0, expAmout = 0, gamemoney = 0,
                          paymoney = 0, diamond = 0, tokenamount = 0, skinpartamount = 0, gunid = 0, skinid = 0;

    void GamemoneyChange();
    void PaymoneyChange();
    void DiamondChange();
    void GamemoneyChangeInvi() {}
    void PaymoneyChangeInvi() {}
    void BoostItemChange();
    void BattlePassBoxChange();
    void LazyTokenChange();
    void SkinPartChange();
    void EXPAmountChange();

    void ShowEff(int32_t value, const std::string& info, int32_t pricetype, bool atPos, const engine::Vector3& pos);
    void ShowOneEff(const std::string& info, int32_t pricetype, const engine::Vector3& anchor, int32_t direction,
                    bool atPos, const engine::Vector3& pos);

    // "+1,500" for a gain, "-200" for a loss.
    static std::string AmountText(int32_t amount);
    // The icon sprite a boost or consumable code sets, or "" to leave it; whether it keeps the
    // amount text.
    static std::string BoostSprite(int32_t code, bool* showAmount = nullptr);

    void OnFirstFrame() override;
    void FrameUpdate() override;
    void OnDestroyed() override;

    // Seconds a shown effect takes to rise and fade.
    float ShowSeconds() const;

private:
    void AdoptOwnParts();
    void Queue(int32_t amount, int32_t code, std::string text);
    void QueueAmount(int32_t& field, int32_t code);
    // A copy of the effect (the pool clones spawned ones) listens to nothing.
    struct Subscriptions
    {
        Subscriptions() = default;
        Subscriptions(const Subscriptions&) {}
        Subscriptions& operator=(const Subscriptions&) { return *this; }
        std::vector<engine::Subscription> list;
    };
    Subscriptions subs_;
};
