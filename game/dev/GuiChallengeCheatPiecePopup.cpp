/*
 * Shows one gun skin's piece count over the challenge screen and writes a typed count into the
 * loaded profile. OpenFor is the way in: it finds or makes the popup, ties it to the screen and
 * calls Show, which reads the count from KSystem's gunSkinData into the component's fields.
 * OnBtnApplyClick later uses those fields as the key, so it needs a Show before it. OnBtnExitClick
 * hides the popup and has the screen rebuild its list. Without developer tools, all that is built
 * is an OpenFor that returns null.
 */
#include "game/dev/GuiChallengeCheatPiecePopup.h"

#include "DeveloperBuild.h"

#if SP_DEVELOPER_TOOLS

#include <charconv>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/shop/SkinData.h"

SP_REGISTER_COMPONENT(GuiChallengeCheatPiecePopup, "GuiChallengeCheatPiecePopup",
                      engine::Field("guichallenge", &GuiChallengeCheatPiecePopup::guichallenge),
                      engine::Field("skin", &GuiChallengeCheatPiecePopup::skin),
                      engine::Field("numofpiece", &GuiChallengeCheatPiecePopup::numofpiece),
                      engine::Field("inputpiece", &GuiChallengeCheatPiecePopup::inputpiece),
                      engine::Field("gunname", &GuiChallengeCheatPiecePopup::gunname),
                      engine::Field("skinindex", &GuiChallengeCheatPiecePopup::skinindex),
                      engine::Field("totalpiece", &GuiChallengeCheatPiecePopup::totalpiece),
                      engine::Field("curpiece", &GuiChallengeCheatPiecePopup::curpiece));

namespace {

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        l->text(text);
}

} // namespace

GuiChallengeCheatPiecePopup::GuiChallengeCheatPiecePopup()
{
    // Messages are matched by these strings, so renaming a method must not change them unless the
    // sender changes too.
    RegisterMessage("OnBtnApplyClick", &GuiChallengeCheatPiecePopup::OnBtnApplyClick);
    RegisterMessage("OnBtnExitClick", &GuiChallengeCheatPiecePopup::OnBtnExitClick);
}

void GuiChallengeCheatPiecePopup::Show(const std::string& picName, int32_t index, int32_t total)
{
    gameObject()->SetActive(true);
    gunname = picName;
    skinindex = index;
    totalpiece = total;
    // The fields outlive a Hide, so the count is cleared first: a skin with no entry for its gun
    // or its index then shows 0, not the count of the skin shown before. With 3 of 10 pieces the
    // label reads 3/10.
    curpiece = 0;
    if (const KSystem* system = KSystem::instance()) {
        const auto& skins = system->userData.gunSkinData;
        if (auto it = skins.find(gunname); it != skins.end())
            if (auto part = it->second.PartInfo.find(skinindex); part != it->second.PartInfo.end())
                curpiece = part->second;
    }
    if (engine::UISprite* picture = skin.Get()) {
        picture->spriteName(gunname + "_" + std::to_string(skinindex));
        KUtil::CheckAtlatHaveSprite(*picture, false);
        picture->MakePixelPerfect();
        picture->transform()->localScale(picture->transform()->localScale() * 0.65f);
    }
    SetText(numofpiece, std::to_string(curpiece) + "/" + std::to_string(totalpiece));
    SetText(inputpiece, "Input num of pieces");
}

void GuiChallengeCheatPiecePopup::OnBtnApplyClick()
{
    const engine::UILabel* input = inputpiece.Get();
    if (!input)
        return;
    const std::string& text = input->text();
    int32_t number = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be one int32_t: 12 is taken, while 12a stops short of the end and a
    // number too large sets ec. The hint that Show puts in the label fails too, so applying it
    // changes nothing.
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || ptr != end)
        return;
    curpiece = number;
    SetText(numofpiece, std::to_string(curpiece) + "/" + std::to_string(totalpiece));
    // The label has already changed by now; without a KSystem the new count stays in this popup
    // and reaches no profile.
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The gun's entry exists for every gun of a loaded profile; one missing is made for it.
    auto [it, added] = system->userData.gunSkinData.try_emplace(gunname, GuiChallengeEvent::GetGunID(gunname));
    // An entry that was already there is kept by try_emplace, so the gun's other parts hold on to
    // their counts.
    it->second.SetPart(skinindex, curpiece);
}

void GuiChallengeCheatPiecePopup::OnBtnExitClick()
{
    Hide();
    // The challenge screen's skin list is built again, with the new counts.
    if (GuiChallengeEvent* screen = guichallenge.Get())
        screen->Init_Screen_Skin();
}

void GuiChallengeCheatPiecePopup::Hide()
{
    gameObject()->SetActive(false);
}

GuiChallengeCheatPiecePopup* GuiChallengeCheatPiecePopup::OpenFor(GuiChallengeEvent& screen, const std::string& picName,
                                                                  int32_t index, int32_t total)
{
    const KSystem* system = KSystem::instance();
    if (!system || !system->isUseCheat)
        return nullptr;
    // Hide only deactivates the popup, so the search has to include inactive children; otherwise a
    // later opening would make another one.
    GuiChallengeCheatPiecePopup* popup = screen.gameObject()->GetComponentInChildren<GuiChallengeCheatPiecePopup>(true);
    if (!popup) {
        auto source = engine::Template::Load("Prefab/Dev/ChallengeCheatPiecePopup");
        engine::GameObject* go = source ? engine::Instantiate(source, screen.transform()) : nullptr;
        popup = go ? go->GetComponent<GuiChallengeCheatPiecePopup>() : nullptr;
        if (!popup)
            return nullptr;
    }
    popup->guichallenge = &screen;
    popup->Show(picName, index, total);
    return popup;
}

#else

GuiChallengeCheatPiecePopup* GuiChallengeCheatPiecePopup::OpenFor(GuiChallengeEvent&, const std::string&, int32_t,
                                                                  int32_t)
{
    return nullptr;
}

#endif
