/*
 * Fills one reward row in one of four forms: gun, boost, money or armor. Each Show method first
 * switches between the two picture sprites, then sets the picture and writes the three labels,
 * with empty text where its form has nothing to say. A row can therefore be refilled with another
 * form without old text staying behind. Unset sprite or label references are skipped.
 */
#include "game/ui/UnlockItemControl.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KUtil.h"
#include "game/ui/LocalizeLabel.h"

namespace {
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        LocalizeLabel::SetText(l, text);
}
} // namespace

namespace {
void ShowPicture(engine::UISprite* sprite, const std::string& name)
{
    if (!sprite)
        return;
    // The name is set before the atlas check, which works on the sprite as it now stands. Sizing
    // comes last because it depends on the picture chosen by then.
    sprite->spriteName(name);
    KUtil::CheckAtlatHaveSprite(*sprite, false);
    sprite->MakePixelPerfect();
}
void Show(const engine::Ref<engine::UISprite>& shown, const engine::Ref<engine::UISprite>& hidden)
{
    if (engine::UISprite* s = shown.Get())
        s->gameObject()->SetActive(true);
    if (engine::UISprite* s = hidden.Get())
        s->gameObject()->SetActive(false);
}
} // namespace

void UnlockItemControl::ShowGun(const std::string& gunpic)
{
    Show(iconGun, iconItem);
    ShowPicture(iconGun.Get(), gunpic);
    if (engine::UISprite* s = iconGun.Get())
        s->transform()->localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    SetText(lbInfo, "Unlock gun");
    SetText(lbNum, "");
    SetText(lbX, "");
}

void UnlockItemControl::ShowBoost(const std::string& p, int32_t p_2, const std::string& temp)
{
    Show(iconItem, iconGun);
    ShowPicture(iconItem.Get(), p);
    SetText(lbInfo, temp);
    SetText(lbNum, std::to_string(p_2));
    SetText(lbX, "x");
}

void UnlockItemControl::ShowpMoney(const std::string& p, int32_t p_2)
{
    Show(iconItem, iconGun);
    ShowPicture(iconItem.Get(), p);
    SetText(lbInfo, "");
    SetText(lbNum, std::to_string(p_2));
    SetText(lbX, "");
}

void UnlockItemControl::ShowpArmor()
{
    Show(iconGun, iconItem);
    if (engine::UISprite* s = iconGun.Get()) {
        s->spriteName("Armor_1");
        KUtil::CheckAtlatHaveSprite(*s, false);
        // The armor picture gets a fixed size instead of its own pixel size. A later ShowGun on
        // the same row sizes the sprite again through ShowPicture.
        s->SetDimensions(200, 200);
        s->transform()->localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
    SetText(lbInfo, "Unlock armor");
    SetText(lbNum, "");
    SetText(lbX, "");
}

SP_REGISTER_COMPONENT(UnlockItemControl, "UnlockItemControl", engine::Field("iconGun", &UnlockItemControl::iconGun),
                      engine::Field("iconItem", &UnlockItemControl::iconItem),
                      engine::Field("lbNum", &UnlockItemControl::lbNum),
                      engine::Field("lbInfo", &UnlockItemControl::lbInfo),
                      engine::Field("lbX", &UnlockItemControl::lbX));
