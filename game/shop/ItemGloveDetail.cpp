/*
 * Fills the glove popup from one glove's record and follows its picture through a possible
 * download. SetData writes the texts at once; the picture shows straight away when the atlas has
 * it, otherwise a request goes out and its callbacks settle the waiting object and the warning
 * later. Both of these are hidden again at the start of SetData, so a reused popup carries nothing
 * over from the glove before.
 */
#include "game/shop/ItemGloveDetail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/Current.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigHandSkin.h"
#include "game/profile/Unlocks.h"
#include "game/shop/ShopWidgets.h"

SP_REGISTER_COMPONENT(ItemGloveDetail, "ItemGloveDetail", engine::Field("glovename", &ItemGloveDetail::glovename),
                      engine::Field("Detail", &ItemGloveDetail::Detail), engine::Field("Hint", &ItemGloveDetail::Hint),
                      engine::Field("pic", &ItemGloveDetail::pic),
                      engine::Field("goWaiting", &ItemGloveDetail::goWaiting),
                      engine::Field("lbWarning", &ItemGloveDetail::lbWarning));

// The scale alone changes here; the object's active flag is not touched.
void ItemGloveDetail::ActiveWaitingObj(bool active)
{
    if (engine::GameObject* waiting = goWaiting.Get())
        waiting->transform()->localScale(active ? engine::Vector3(1.0f, 1.0f, 1.0f)
                                                : engine::Vector3(0.0f, 0.0f, 0.0f));
}

void ItemGloveDetail::ActiveLbWarning(bool active)
{
    if (engine::UILabel* warning = lbWarning.Get())
        warning->transform()->localScale(active ? engine::Vector3(1.0f, 1.0f, 1.0f)
                                                : engine::Vector3(0.0f, 0.0f, 0.0f));
}

void ItemGloveDetail::SetData(const HandSkinRecord& glove)
{
    ActiveWaitingObj(false);
    ActiveLbWarning(false);
    shopui::SetText(glovename, KUtil::GetString(glove.nameID));
    if (engine::UISprite* picture = pic.Get()) {
        picture->spriteName(glove.picName);
        // The check works on the sprite itself, so its name has to be set before this.
        if (KUtil::CheckAtlatHaveSprite(*picture, false)) {
            picture->MakePixelPerfect();
        } else if (KSystem* system = System()) {
            ActiveWaitingObj(true);
            // The callbacks keep a Ref instead of a bare this and ask it again when they run, as
            // the popup can be gone before the download ends.
            engine::Ref<ItemGloveDetail> self(this);
            RequestDownloadSkinFromCDN(
                *system, glove.picName,
                [self] {
                    ItemGloveDetail* popup = self.Get();
                    engine::UISprite* sprite = popup ? popup->pic.Get() : nullptr;
                    if (!sprite)
                        return;
                    popup->ActiveWaitingObj(false);
                    // A finished request does not prove that the picture is there: the atlas is
                    // asked again, and the warning shows if it is still missing.
                    const bool found = KUtil::CheckAtlatHaveSprite(*sprite, false);
                    popup->ActiveLbWarning(!found);
                    if (found)
                        sprite->MakePixelPerfect();
                },
                [self](int32_t code) {
                    ItemGloveDetail* popup = self.Get();
                    // Code -1 ends the wait with the warning; on any other code the waiting object
                    // stays as it is.
                    if (!popup || code != -1)
                        return;
                    popup->ActiveWaitingObj(false);
                    popup->ActiveLbWarning(true);
                });
        }
    }
    shopui::SetText(Hint, KUtil::GetString(glove.hintID));
    shopui::SetText(Detail, glove.GetDetailString());
}

ItemGloveDetail::ItemGloveDetail()
{
    RegisterMessage<ItemGloveDetail>("Hide", &ItemGloveDetail::Hide);
}

void ItemGloveDetail::Hide()
{
    gameObject()->SetActive(false);
}
