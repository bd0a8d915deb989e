#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// The world-map screen that frames an in-game web page and carries its exit button; the page
// itself is the central game object's Webview.
class GuiWebview : public engine::Component
{
public:
    GuiWebview();
    GuiWebview(const GuiWebview&) = default;

    engine::Ref<engine::Transform> btnExit;

    void Init();
    void AutoScaleIphoneX();
    void AutoScale34();
    void Show(const std::string& url, int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Hide();
    void OnCloseClick();
};
