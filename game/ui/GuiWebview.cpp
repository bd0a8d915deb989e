/*
 * Shows and hides the frame around an in-game web page and passes the page's address and rectangle
 * on to the central Webview. The frame and the page are switched separately, so showing activates
 * this object and then asks for the page, while closing hides the page first and the frame after
 * it. The scale messages only move or resize the exit button.
 */
#include "game/ui/GuiWebview.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ui/GuiManager.h"
#include "game/ui/ManualScale.h"
#include "game/ui/Webview.h"

GuiWebview::GuiWebview()
{
    RegisterMessage<GuiWebview>("Init", &GuiWebview::Init);
    RegisterMessage<GuiWebview>("AutoScaleIphoneX", &GuiWebview::AutoScaleIphoneX);
    RegisterMessage<GuiWebview>("AutoScale34", &GuiWebview::AutoScale34);
    RegisterMessage<GuiWebview>("OnCloseClick", &GuiWebview::OnCloseClick);
}

void GuiWebview::Init()
{
    gameObject()->SetActiveRecursively(false);
}

void GuiWebview::AutoScaleIphoneX()
{
    if (engine::Transform* t = btnExit.Get()) {
        engine::Vector3 p = t->localPosition();
        // The shift is relative to where the button stands: from x = 100 it goes to 150, and a
        // second delivery would take it to 200.
        p.x += 50.0f;
        t->localPosition(p);
    }
}

void GuiWebview::AutoScale34()
{
    ManualScale::SetUpButton(btnExit.Get(), 0.8f, 29.0f, 281.0f);
}

void GuiWebview::Show(const std::string& url, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    gameObject()->SetActiveRecursively(true);
    // With no Webview to ask, the frame is still shown, with its exit button usable.
    if (Webview* view = Webview::OfSystem())
        view->ShowWebView(url, left, top, right, bottom);
}

// Takes away the page alone; the frame stays active until OnCloseClick deals with it.
void GuiWebview::Hide()
{
    if (Webview* view = Webview::OfSystem())
        view->HideWebView();
}

void GuiWebview::OnCloseClick()
{
    Hide();
    // The manager does the hiding when there is one; otherwise the object switches itself off, so
    // the exit button works either way.
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    else
        gameObject()->SetActiveRecursively(false);
}

SP_REGISTER_COMPONENT(GuiWebview, "GuiWebview", engine::Field("btnExit", &GuiWebview::btnExit));
