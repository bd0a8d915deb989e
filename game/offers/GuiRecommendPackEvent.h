#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/offers/RecommendPackMng.h"
#include "game/ui/GuiController.h"

class PromoPackItem;
class PromoPackObject;

// The recommended-pack screen: every pack of every offer open now, as pack cards in a scroll
// view. A world-map sub-screen, rebuilt by the purchase grants while it is open. In developer
// builds its developer button lists every pack of every family instead.
class GuiRecommendPackEvent : public engine::Component
{
public:
    GuiRecommendPackEvent();
    GuiRecommendPackEvent(const GuiRecommendPackEvent&) = default;

    // Holds the cards; its parent carries the scroll view and its clipping panel.
    engine::Ref<engine::GameObject> Container;
    engine::Ref<PromoPackObject> PromoPackTemplate;
    // Only the depth of its picture ("Images/Pic") is read: the cards' touch widget lies above it.
    engine::Ref<PromoPackItem> PromoPackItemTemplate;
    // The developer button: shown only in developer builds with the developer tools on.
    engine::Ref<engine::GameObject> btnCheat;

    // The screen while it is the map's open sub-screen; nullptr otherwise.
    static GuiRecommendPackEvent* OpenNow();
    // What a purchase grant calls: the screen rebuilds while it is the open sub-screen.
    static void RefreshIfOpen();

    void Show();
    void Hide();
    void OnBtnExitClick();
    void Init();
    void InitAllForCheat();
    void OnFirstFrame() override;

private:
    struct Source
    {
        RecommendPackMng::TYPE type;
        std::vector<const RecommendPackRecord*> packs;
        const ConfigRecommendPackItem* items = nullptr;
        int64_t lifeTime = 0;
        bool skinSale = false;
    };
    void ClearCards();
    void AddCards(const Source& source);
    void Relayout();
};

class GuiRecommendPackController : public GuiController
{
public:
    GuiRecommendPackController() { PrefabName = "GuiManager/_UICamera/GuiRecommendPack"; }

    // The controller of the screen manager, made on first use.
    static GuiRecommendPackController* Get();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { GuiController::Hide(params); }

    engine::Ref<GuiRecommendPackEvent> guiRecommendPackEvent;
};
