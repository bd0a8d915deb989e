/*
 * Switches between two faces by rotation and passes taps on to the rating box. ForceSingleMode
 * turns the faces and records the state, while OnUpdateHighligh only turns them, so the face on
 * show and IsNormalGrayMode can differ.
 */
#include "game/ui/TongleButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/KSystem.h"
#include "game/ui/KMessageBox.h"

TongleButton::TongleButton()
{
    RegisterMessage<TongleButton>("ButtonOnClick", &TongleButton::ButtonOnClick);
}

void TongleButton::ShowFaces(bool gray)
{
    // A flat face turned 90 degrees about Y is edge-on and not seen, while its object's active
    // state is left alone.
    const engine::Vector3 shown(0.0f, 0.0f, 0.0f), hidden(0.0f, 90.0f, 0.0f);
    if (engine::GameObject* n = normalMode.Get())
        n->transform()->localEulerAngles(gray ? shown : hidden);
    if (engine::GameObject* h = hilightMode.Get())
        h->transform()->localEulerAngles(gray ? hidden : shown);
}

void TongleButton::ForceSingleMode(bool isGrayMode)
{
    ShowFaces(isGrayMode);
    IsNormalGrayMode = isGrayMode;
}

void TongleButton::OnUpdateHighligh(bool isHighlight)
{
    ShowFaces(!isHighlight);
}

void TongleButton::ButtonOnClick()
{
    if (KSystem* system = KSystem::instance())
        system->isUserChooseRating = true;
    // Sends the recorded state, not the face on show; this handler changes neither itself.
    if (KMessageBox* box = KMessageBox::instance())
        box->RateStarBoxHandle(btnTongleId, IsNormalGrayMode);
}

SP_REGISTER_COMPONENT(TongleButton, "TongleButton", engine::Field("normalMode", &TongleButton::normalMode),
                      engine::Field("hilightMode", &TongleButton::hilightMode),
                      engine::Field("btnTongleId", &TongleButton::btnTongleId));
