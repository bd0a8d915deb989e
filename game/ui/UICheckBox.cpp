/*
 * Stores the checked state and shows or hides the mark to match; Check, a click and the first
 * frame all end in Refresh, so a direct write to isChecked later on does not move the mark.
 */
#include "game/ui/UICheckBox.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UISprite.h"

UICheckBox::UICheckBox()
{
    RegisterMessage<UICheckBox>("OnClick", &UICheckBox::OnClick);
}

void UICheckBox::Check(bool value)
{
    isChecked = value;
    Refresh();
}

void UICheckBox::OnClick()
{
    Check(!isChecked);
}

void UICheckBox::Refresh()
{
    if (engine::UISprite* s = CheckSprite.Get())
        s->gameObject()->SetActive(isChecked);
}

SP_REGISTER_COMPONENT(UICheckBox, "UICheckBox", engine::Field("isChecked", &UICheckBox::isChecked),
                      engine::Field("CheckSprite", &UICheckBox::CheckSprite));
