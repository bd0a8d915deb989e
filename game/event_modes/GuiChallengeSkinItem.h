#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/data/ConfigWeaponSkin.h"

namespace engine {
class UILabel;
class UISprite;
class UIButton;
class TweenAlpha;
} // namespace engine

// One challenge skin of the challenge screen's list: its picture, name, pieces, the objective of
// the gun's challenge, owned, selected and locked marks. Missing pictures are fetched one at a
// time, in the order of the screen's class-level download queue.
class GuiChallengeSkinItem : public engine::Component
{
public:
    GuiChallengeSkinItem();
    GuiChallengeSkinItem(const GuiChallengeSkinItem&) = default;

    int32_t Index = 0;
    WeaponSkinRecord SkinRecord;
    bool isUnlocked = false;
    int32_t LevelUnlocked = 0;
    engine::Ref<engine::UISprite> Skin;
    engine::Ref<engine::GameObject> Waiting, ErrorObj;
    engine::Ref<engine::UILabel> SkinName, SkinMission, SkinInfo;
    engine::Ref<engine::GameObject> Check, SelectedBorder;
    engine::Ref<engine::GameObject> goLocked;
    engine::Ref<engine::UILabel> lbLockedInfo;
    engine::Ref<engine::TweenAlpha> lbLockedInfoTween;
    engine::Ref<engine::GameObject> btnCheatPiece;
    // The developer's piece editor (a panel of the screen), opened for this cell's skin.
    engine::Ref<engine::GameObject> cheatskinpopup;
    bool isdownloaded = false;
    bool requestDownloadSkin = false;
    bool onDownloadingSkin = false;

    // Fills the cell; true when its picture is already in an atlas.
    bool SetData(int32_t index, const WeaponSkinRecord& skin, int32_t levelUnlock, bool selected, bool unlocked,
                 engine::GameObject* cheatPopup);
    // Refreshes the cell, fetching a missing picture at once.
    void UpdateInfo(bool selected, bool unlocked);
    void SetIndex(bool selected);
    bool IsOwner() const;
    bool IsDataDownloaded() const { return isdownloaded; }
    int32_t GetGunID() const;
    void OnSkinItemClick();
    void DownloadDataDone();
    void OnBtnCheatClick();
    void FrameUpdate() override;

    std::string SpriteName() const { return SkinRecord.picName + "_" + std::to_string(SkinRecord.index); }
    // Pieces of the skin the player holds.
    int32_t PiecesCollected() const;

private:
    void FillLabels(bool selected, bool unlocked);
    // Puts the arrived picture on the cell; false while no atlas holds it.
    bool ShowPicture();
};
