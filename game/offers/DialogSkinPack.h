#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// The skin-pack panel of the event login-reward dialog, as far as that dialog uses it: the pack it
// offers (0 the event's farm skin, 1 its pay skin); its close button closes the dialog.
class DialogSkinPack : public engine::Component
{
public:
    DialogSkinPack();
    DialogSkinPack(const DialogSkinPack&) = default;

    void OnBtnCloseClick();

    int32_t PackId = 0;
};
