#include "game/offers/DialogSkinPack.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/quests/DialogLoginReward.h"

SP_REGISTER_COMPONENT(DialogSkinPack, "DialogSkinPack");

DialogSkinPack::DialogSkinPack()
{
    RegisterMessage<DialogSkinPack>("OnBtnCloseClick", &DialogSkinPack::OnBtnCloseClick);
}

void DialogSkinPack::OnBtnCloseClick()
{
    gameObject()->SetActive(false);
    if (DialogLoginReward* dialog = gameObject()->GetComponentInParent<DialogLoginReward>(true))
        dialog->HideMe();
}
