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

class ConfigRecommend;
class ControlMap2D;
struct RecommendRecord;

// The world map's offer popup: one pack of one offer of any family, under the offer's four title
// lines, with the offer's countdown and a later button. It closes itself on the later button, when
// the offer's time is over, when the shown pack is bought or when nothing is left to show; every
// close gives the popup queue back.
class DialogPromoPack : public engine::Component
{
public:
    DialogPromoPack();
    DialogPromoPack(const DialogPromoPack&) = default;

    engine::Ref<engine::GameObject> goScale;
    engine::Ref<engine::TweenScale> tweenscale;
    engine::Ref<ControlMap2D> bigmap;
    engine::Ref<engine::UILabel> lblTile1, lblTile2, lblTile3, lblTile4, countDownTimeLbl;
    engine::Ref<engine::GameObject> packsPos;
    engine::Ref<engine::UITweener> promostitletween, timeendtween, btnlatertween;
    engine::TemplateRef packTemplate{"Prefab/UI/Offers/PromoPackCard"};

    ConfigRecommend* configRecommend = nullptr;
    const RecommendRecord* promosCof = nullptr;
    bool calledClose = false;
    bool isStarted = false;
    float delayInitPackCounter = -1.0f;
    int32_t currDisplayPackID = -1;
    int32_t currDisplayPackIndex = -1;
    RecommendPackMng::TYPE curPackType = RecommendPackMng::TYPE::OTHER;

    void Init() {}
    void AutoScaleIphoneX() {}
    void AutoScale34();
    // Parameters: the family (int32) and the offer id (int32).
    void ShowMe(const GuiParams& params);
    void SetPackInfo(RecommendPackMng::TYPE type, int32_t packId);
    void InitPack();
    void DialogPromoEffect();
    void HideMe();
    void BtnLater() { HideMe(); }
    void MyScale(const engine::Vector3& from, const engine::Vector3& to);
    void HideDone();

    void OnCreated() override { AutoScale34(); }
    void FrameUpdate() override;

private:
    void CloseSelf();
    ControlMap2D* Map() const;
    engine::GameObject* LaterButton() const;
};

class DialogPromoPackController : public GuiController
{
public:
    DialogPromoPackController() { PrefabName = "GuiManager/_UICamera/DialogPromoPack"; }

    // The screen manager's controller, made beside it on first use.
    static DialogPromoPackController* Get();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override;

    engine::Ref<DialogPromoPack> dialog;
};
