/*
 * Shows the event glove's dialog and lets the popup queue go on when it closes. Show prepares the
 * icon on its first call only, then turns the dialog on and has UpdateText fill the labels on each
 * call. EventStatics::eventGlove is the one key for the sprite, the download and the table row.
 * Hide, reached directly or through the OnBtnOk message, ends the cycle.
 */
#include "game/shop/GuiHandSkinInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/profile/EventStatics.h"
#include "game/profile/Unlocks.h"
#include "game/shop/ShopWidgets.h"
#include "game/ui/GuiManager.h"
#include "game/ui/PopupController.h"

SP_REGISTER_COMPONENT(GuiHandSkinInfo, "GuiHandSkinInfo", engine::Field("_BaseDialog", &GuiHandSkinInfo::_BaseDialog),
                      engine::Field("txtBtnOK", &GuiHandSkinInfo::txtBtnOK),
                      engine::Field("txtTitle", &GuiHandSkinInfo::txtTitle),
                      engine::Field("txtDes1", &GuiHandSkinInfo::txtDes1),
                      engine::Field("txtDes2", &GuiHandSkinInfo::txtDes2),
                      engine::Field("txtGunInfo", &GuiHandSkinInfo::txtGunInfo),
                      engine::Field("iconHand", &GuiHandSkinInfo::iconHand));

namespace {

void FitIcon(engine::UISprite& icon)
{
    // The 0.7 factor applies to the scale that MakePixelPerfect leaves, so that call has to come
    // first.
    icon.MakePixelPerfect();
    const engine::Vector3 s = icon.transform()->localScale();
    icon.transform()->localScale(engine::Vector3(s.x * 0.7f, s.y * 0.7f, 1.0f));
}

} // namespace

GuiHandSkinInfo::GuiHandSkinInfo()
{
    RegisterMessage<GuiHandSkinInfo>("OnBtnOk", &GuiHandSkinInfo::OnBtnOk);
}

void GuiHandSkinInfo::OnCreated()
{
    if (GuiManager* gui = GuiManager::Existing())
        gui->guiHandSkinInfo = engine::Ref<engine::GameObject>(gameObject());
}

void GuiHandSkinInfo::Show(bool isOwned)
{
    if (!isLoadDataUI) {
        if (engine::UISprite* icon = iconHand.Get()) {
            icon->spriteName(EventStatics::eventGlove);
            if (KUtil::CheckAtlasGloveHaveSprite(*icon)) {
                FitIcon(*icon);
            } else if (KSystem* system = KSystem::instance()) {
                const std::string bundle = KUtil::AntiSpace(EventStatics::eventGlove) + ".kxobj";
                // Without a network the request is still made when the glove's bundle is already
                // cached.
                if (system->isNetworkAvailable() || DownloadManager::Instance().IsBundleCached(bundle)) {
                    // The callback may run after the icon is gone, so it goes through the Ref and
                    // tests it. It also fits the icon only if the atlas has the sprite by then.
                    engine::Ref<engine::UISprite> ref(icon);
                    RequestDownloadSkinFromCDN(
                        *system, EventStatics::eventGlove,
                        [ref] {
                            if (engine::UISprite* s = ref.Get(); s && KUtil::CheckAtlasGloveHaveSprite(*s))
                                FitIcon(*s);
                        },
                        nullptr);
                }
            }
        }
        isLoadDataUI = true;
    }
    gameObject()->SetActive(true);
    shopui::SetActive(_BaseDialog, true);
    UpdateText(isOwned);
}

void GuiHandSkinInfo::UpdateText(bool isOwned)
{
    const ConfigHandSkin* table = ConfigManager::instance().configHandSkin();
    const HandSkinRecord* glove = table ? table->GetConfigByName(EventStatics::eventGlove) : nullptr;
    // Set ahead of the row check so that the button has its caption even when the glove has no
    // row; the other labels then keep the text they had.
    shopui::SetText(txtBtnOK, "OK");
    if (!glove)
        return;
    shopui::SetText(txtTitle, KUtil::GetString(glove->nameID));
    shopui::SetText(txtDes1, KUtil::GetString(glove->hintID));
    // The bracket codes colour the line white for an owned glove and red for one not owned, and
    // [-] ends the colour.
    shopui::SetText(txtDes2, isOwned ? "[ffffff]" + KUtil::GetString(100095) + "[-]"
                                     : "[ff0000]" + KUtil::GetString(100096) + "[-]");
    shopui::SetText(txtGunInfo, glove->GetDetailString());
}

void GuiHandSkinInfo::Hide()
{
    // Only the inner dialog is turned off here; this object itself stays active.
    shopui::SetActive(_BaseDialog, false);
    if (PopupController* popups = PopupController::Instance())
        popups->Pop();
}
