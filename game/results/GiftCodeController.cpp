/*
 * Builds the gift-code screen once, from its prefab or as a bare object when no prefab is built,
 * makes sure it carries a GiftCodeEvent, and readies that dialog before the base class shows the
 * screen.
 */
#include "game/results/GiftCodeController.h"

#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/results/GiftCodeEvent.h"

engine::GameObject* GiftCodeController::Init()
{
    // A repeated Init keeps the existing object and only looks up the dialog and sets the position
    // again.
    if (!guiObject) {
        engine::GameObject* go = PrefabName.empty() ? nullptr : BuildScreen();
        if (!go)
            go = engine::GameObject::Create("GiftCodeScreen");
        guiObject = go;
    }
    if (engine::GameObject* go = guiObject.Get()) {
        GiftCodeEvent* dialog = go->GetComponentInChildren<GiftCodeEvent>(true);
        if (!dialog)
            dialog = go->AddComponent<GiftCodeEvent>();
        giftcodeEvent = engine::Ref<GiftCodeEvent>(dialog);
        go->transform()->position(engine::Vector3{0.0f, 1000.0f, -1.753647f});
    }
    return GuiController::Init();
}

void GiftCodeController::Show(const GuiParams& params)
{
    ++shows;
    if (GiftCodeEvent* dialog = giftcodeEvent.Get())
        dialog->ShowMe();
    GuiController::Show(params);
}

SP_REGISTER_COMPONENT(GiftCodeController, "GiftCodeController", engine::BaseFields<GuiController>());
