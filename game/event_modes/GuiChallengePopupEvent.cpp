/*
 * Fills and drives the popup that reports weapon skin pieces won, or congratulates the player once
 * the skin is owned. The skin comes from the shared KSystem::currentSkinRecord, its progress from
 * the profile's gunSkinData and the gain from ControlResult::gunpiece. The controller is found or
 * created through GuiManager, builds the screen in Init and forwards Show to the popup. The record
 * has to be set before the popup is shown, because filling it in without one closes it again, and
 * Hide clears the record.
 */
#include "game/event_modes/GuiChallengePopupEvent.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/event_modes/GuiChallengeEvent.h"
#include "game/profile/Unlocks.h"
#include "game/results/ControlResult.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemSkin.h"
#include "game/shop/ControlShop.h"
#include "game/ui/GuiManager.h"

SP_REGISTER_COMPONENT(GuiChallengePopupEvent, "GuiChallengePopupEvent",
                      engine::Field("Name", &GuiChallengePopupEvent::Name),
                      engine::Field("Note", &GuiChallengePopupEvent::Note),
                      engine::Field("Image", &GuiChallengePopupEvent::Image),
                      engine::Field("Flash", &GuiChallengePopupEvent::Flash),
                      engine::Field("Progress", &GuiChallengePopupEvent::Progress),
                      engine::Field("Amount", &GuiChallengePopupEvent::Amount),
                      engine::Field("PieceIcon", &GuiChallengePopupEvent::PieceIcon),
                      engine::Field("BtnOpenSkin", &GuiChallengePopupEvent::BtnOpenSkin),
                      engine::Field("Notice", &GuiChallengePopupEvent::Notice),
                      engine::Field("Notice_Num", &GuiChallengePopupEvent::Notice_Num),
                      engine::Field("Notice_TPos", &GuiChallengePopupEvent::Notice_TPos),
                      engine::Field("Notice_TAlpha", &GuiChallengePopupEvent::Notice_TAlpha));
SP_REGISTER_COMPONENT(GuiChallengePopupEventController, "GuiChallengePopupEventController");

namespace {

void Activate(engine::Ref<engine::GameObject>& ref, bool on)
{
    if (engine::GameObject* go = ref.Get())
        go->SetActive(on);
}

void SetText(engine::Ref<engine::UILabel>& ref, std::string text)
{
    if (engine::UILabel* label = ref.Get())
        label->text(std::move(text));
}

// The scale is assigned, not multiplied, so sizing the same sprite again does not shrink it
// further.
void SizePicture(engine::UISprite& sprite)
{
    sprite.MakePixelPerfect();
    sprite.transform()->localScale(engine::Vector3(0.65f, 0.65f, 1.0f));
}

// Rewinds before playing, so a tween that already ran on an earlier showing runs again from its
// start.
template <typename Tween> void Restart(engine::Ref<Tween>& ref)
{
    if (Tween* tween = ref.Get()) {
        tween->enabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

} // namespace

GuiChallengePopupEvent::GuiChallengePopupEvent()
{
    RegisterMessage<GuiChallengePopupEvent>("OnBtnCloseClick", &GuiChallengePopupEvent::OnBtnCloseClick);
    RegisterMessage<GuiChallengePopupEvent>("OnBtnOpenSkinClick", &GuiChallengePopupEvent::OnBtnOpenSkinClick);
}

void GuiChallengePopupEvent::OpenSkinInShop(int32_t gunId)
{
    ControlShop* shop = ControlShop::Open(gunId);
    if (!shop)
        return;
    if (ControlItemSkin* skins = engine::FindObjectOfType<ControlItemSkin>(true))
        skins->SetTargetShopIndex(1);
    if (ControlInfoItemShop* info = shop->ctrInfoItemShop.Get())
        info->OnOpenSkinClick();
}

// Unlike Show, this neither takes the map sub-state nor registers the popup with GuiManager.
void GuiChallengePopupEvent::ShowPopup()
{
    gameObject()->SetActive(true);
    Init();
}

void GuiChallengePopupEvent::Show()
{
    KSystem* system = KSystem::instance();
    // The sub-state is taken only when none is set, so a popup opened over another map screen
    // leaves that screen's state alone. Hide mirrors this by releasing only the popup's own state.
    if (system && system->subMapState() == SubMapState::MAP_STATE_NONE)
        system->subMapState(SubMapState::MAP_STATE_CHALLENGEPOPUP);
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(gameObject());
    // Still the dialog stack's top since it last closed, the popup is not shown again by it.
    gameObject()->SetActiveRecursively(true);
    gameObject()->transform()->localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    // Has to come last: with no record Init calls Hide, which undoes the sub-state and activation
    // above. Run earlier, it would be overridden and an unfilled popup would stay open.
    Init();
}

void GuiChallengePopupEvent::Hide()
{
    KSystem* system = KSystem::instance();
    if (system && system->subMapState() == SubMapState::MAP_STATE_CHALLENGEPOPUP)
        system->subMapState(SubMapState::MAP_STATE_NONE);
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(gameObject());
    else
        gameObject()->SetActive(false);
    // Anything that still needs the record must read it before this point.
    KSystem::currentSkinRecord = nullptr;
}

void GuiChallengePopupEvent::Init()
{
    const WeaponSkinRecord* s = KSystem::currentSkinRecord;
    KSystem* system = KSystem::instance();
    if (!s || !system) {
        Hide();
        return;
    }
    int32_t pieces = 0;
    // Index 0 counts as owned when the profile has no entry for this gun. When an entry exists,
    // IsEnable decides instead, for index 0 too.
    bool owned = s->index == 0;
    if (auto it = system->userData.gunSkinData.find(s->picName); it != system->userData.gunSkinData.end()) {
        pieces = it->second.GetPart(s->index);
        owned = it->second.IsEnable(s->index);
    }
    const std::string skinName = KUtil::GetString(s->nameID);
    // An owned skin moves its name from the title into the note. Otherwise the note is emptied,
    // which also clears text left from an earlier showing.
    SetText(Name, owned ? std::string("CONGRATULATION!") : skinName);
    SetText(Note, owned ? KUtil::FormatComposite(KUtil::GetString(5323), {skinName}) : std::string());
    if (engine::UISprite* image = Image.Get()) {
        // A picName of "gun" with index 2 gives "gun_2".
        const std::string picture = s->picName + "_" + std::to_string(s->index);
        image->spriteName(picture);
        if (KUtil::CheckAtlatHaveSprite(*image, false)) {
            SizePicture(*image);
        } else {
            // The download may finish after the sprite is gone, so the callback keeps a Ref and
            // tests it instead of capturing the raw pointer. The sprite name is already set,
            // leaving only the sizing to do on arrival.
            engine::Ref<engine::UISprite> held(image);
            RequestDownloadSkinFromCDN(
                *system, picture,
                [held] {
                    if (engine::UISprite* arrived = held.Get(); arrived && KUtil::CheckAtlatHaveSprite(*arrived, false))
                        SizePicture(*arrived);
                },
                nullptr);
        }
    }
    const int32_t needed = s->numOfPart;
    if (engine::UIProgressBar* bar = Progress.Get()) {
        // The casts keep the fraction: 3 of 12 pieces gives 0.25, where integer division would
        // give 0. A skin that needs no pieces shows a full bar and avoids dividing by zero.
        bar->value(needed > 0 ? static_cast<float>(pieces) / static_cast<float>(needed) : 1.0f);
        bar->gameObject()->SetActive(!owned);
    }
    SetText(Amount, std::to_string(pieces) + "/" + std::to_string(needed));
    // Runs after the amount text is set because the offset uses the label's width: a width of 60
    // puts the icon 45 units to the right of the label's position. Adding local positions relies
    // on both sharing the same parent space.
    if (engine::UILabel* amount = Amount.Get())
        if (engine::UISprite* icon = PieceIcon.Get())
            icon->transform()->localPosition(amount->transform()->localPosition() +
                                             engine::Vector3(static_cast<float>(amount->width()) * 0.5f + 15.0f,
                                                             0.0f, 0.0f));
    Activate(BtnOpenSkin, owned);
    Activate(Flash, owned);
    Activate(Notice, true);
    SetText(Notice_Num, "+" + std::to_string(ControlResult::gunpiece));
    Restart(Notice_TPos);
    Restart(Notice_TAlpha);
}

void GuiChallengePopupEvent::OnBtnOpenSkinClick()
{
    // The shop is opened before Hide, which clears the record. GetGunID yields -1 when no gun row
    // has this picture name, and that value is passed on as it is.
    if (const WeaponSkinRecord* s = KSystem::currentSkinRecord)
        OpenSkinInShop(GuiChallengeEvent::GetGunID(s->picName));
    Hide();
}

// Tries the reference cached in GuiManager, then a controller already in the world, then creates
// one. The result is cached for the next call; without a GuiManager it returns null.
GuiChallengePopupEventController* GuiChallengePopupEventController::Get()
{
    GuiManager* gui = GuiManager::Existing();
    if (!gui)
        return nullptr;
    if (GuiChallengePopupEventController* controller = gui->guiChallengePopupEventController.Get())
        return controller;
    GuiChallengePopupEventController* controller = engine::FindObjectOfType<GuiChallengePopupEventController>(true);
    if (!controller) {
        engine::GameObject* go = engine::GameObject::Create("GuiChallengePopupEventController");
        engine::DontDestroyOnLoad(go);
        controller = go->AddComponent<GuiChallengePopupEventController>();
        // Set only on a controller created here; one found in the world keeps its own setting.
        controller->autoDeactiveOnLoadMap = false;
    }
    gui->guiChallengePopupEventController = engine::Ref<GuiChallengePopupEventController>(controller);
    return controller;
}

// The popup reference is stored before the base Init runs. If the screen cannot be built, null is
// returned and the reference stays unchanged.
engine::GameObject* GuiChallengePopupEventController::Init()
{
    engine::GameObject* go = BuildScreen();
    if (!go)
        return nullptr;
    guiChallengePopupEvent = go->GetComponentInChildren<GuiChallengePopupEvent>(true);
    return GuiController::Init();
}

void GuiChallengePopupEventController::Show(const GuiParams& params)
{
    (void)params;
    if (GuiChallengePopupEvent* popup = guiChallengePopupEvent.Get())
        popup->Show();
}
