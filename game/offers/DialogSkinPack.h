#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "game/offers/RecommendPackMng.h"
#include "game/ui/GuiController.h"

namespace engine {
class UILabel;
class UITweener;
class TweenScale;
} // namespace engine

class BackHWMine;
class ControlMap2D;
struct RecommendRecord;

// The event's skin packs, a panel of the event login-reward dialog: after the reward is claimed
// and one of the event's two skins is missing, the dialog sets PackId (0 the skin earned by play,
// 1 the skin sold for money) and activates it. It shows the event skin offer's titles and the pack
// cards of that offer, on sale while the server's skin-pack sale window runs. Its later button
// closes it together with the login-reward dialog.
class DialogSkinPack : public engine::Component
{
public:
    DialogSkinPack();
    DialogSkinPack(const DialogSkinPack&) = default;

    engine::Ref<engine::GameObject> goScale;
    engine::Ref<engine::TweenScale> tweenscale;
    engine::Ref<ControlMap2D> bigmap;
    engine::Ref<engine::UILabel> lblTile1, lblTile2, lblTile3, lblTile4, countDownTimeLbl;
    engine::Ref<engine::GameObject> packsPos;
    engine::Ref<engine::UITweener> promostitletween, timeendtween, btnlatertween;
    engine::TemplateRef packTemplate{"Prefab/UI/Offers/PromoPackCard"};
    engine::Ref<BackHWMine> backHWMine;

    const RecommendRecord* promosCof = nullptr;
    bool calledClose = false;
    bool isStarted = false;
    // Game time by which the cards are made; -1 before the first activation, 0 once made.
    float delayInitPackCounter = -1.0f;
    RecommendPackMng::TYPE curPackType = RecommendPackMng::TYPE::EVENT_SKIN;

    int32_t PackId() const { return packid_; }
    void PackId(int32_t value) { packid_ = value; }

    void Init() {}
    void AutoScale34();
    // The activation step: the titles of offer 1, the entrance, and the cards within 1.5 s. Also
    // run again by a sale card whose window has run out.
    void Activate();
    void InitAllPacks(int32_t packId);
    void DialogPromoEffect();
    void ShowMe(const GuiParams& params);
    void HideMe();
    void BtnLater() { HideMe(); }
    void MyScale(const engine::Vector3& from, const engine::Vector3& to);
    void HideDone();

    void OnCreated() override { AutoScale34(); }
    void OnEnabled() override { Activate(); }
    void FrameUpdate() override;

private:
    int32_t packid_ = 1;
    bool activatedOnce_ = false;
};
