#include "game/shop/ControlShop.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

SP_REGISTER_COMPONENT(ControlShop, "ControlShop");

ControlShop::ControlShop()
{
    RegisterMessage<ControlShop>("Init", &ControlShop::Init);
    RegisterMessage<ControlShop>("RefreshScrollPanel", &ControlShop::RefreshScrollPanel);
}

void ControlShop::Init()
{
    HideShop();
    doneInit = true;
    needToCloseShop = false;
}

void ControlShop::HideShop()
{
    gameObject()->SetActive(false);
}
