#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
class UISprite;
} // namespace engine

// The world map's suggestion after a run of lost battles: the fourth loss suggests a gun,
// grenades or one of three boosts, the sixth the infinite-bullets boost, the tenth the no-reload
// boost, which starts the count again. Decided each time the world map has loaded; its button
// opens the weapon shop or the bank on the item.
class ShowAdAtLose : public engine::Component
{
public:
    ShowAdAtLose();
    ShowAdAtLose(const ShowAdAtLose&) = default;

    engine::Ref<engine::GameObject> panel, go1, go2;
    engine::Ref<engine::UILabel> lbTextIntro;
    engine::Ref<engine::UISprite> spIcon, spIconGun, spOver;
    int32_t idItemAd = 0;
    int32_t typeAd = 0;
    std::vector<int32_t> listShowed;

    void LoadingSceneEnd();
    void ShowItemByLoseCount();
    void CheckIt();
    void CloseAd();

    void OnFirstFrame() override;

private:
    void Show(bool on);
    void Fill(const char* text);
    engine::Subscription loaded_;
};
