#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/data/ConfigHandSkin.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
} // namespace engine
class KMiniLoading;

// The glove viewer of the equip screen: the gloves one at a time with their name, hint and bonus
// lines and a dot row; an owned glove can be worn, the running event's glove can be bought in the
// bank's pack tab. The equip screen's hand button opens it (InitToShow).
class ControlGloveSkin : public engine::Component
{
public:
    ControlGloveSkin();
    ControlGloveSkin(const ControlGloveSkin&) = default;

    // --- Widgets
    engine::Ref<engine::GameObject> Container, OriginalSkin;
    engine::Ref<engine::UILabel> Name, Hint, Detail;
    engine::Ref<engine::UISprite> Pic, Pic_Effect; // no effect picture for gloves
    engine::Ref<engine::GameObject> errorObj;
    engine::Ref<KMiniLoading> downloadingStatus;
    engine::Ref<engine::GameObject> Dots, Dot_Original, Dot_HL;
    engine::Ref<engine::UIButton> Btn_Use, Btn_Get, Btn_Del_Cheat, Btn_Get_Cheat;

    // --- State (copies of the rows: a reload of the table leaves them whole)
    std::vector<HandSkinRecord> lsGloveSkinRecord;
    HandSkinRecord curHandSkinRecord; // an empty row before the first listing
    bool hasShownGlove = false;
    int32_t curGloveIndex = 0;
    std::string currentSkindownloading;

    void InitToShow() { LoadAllSkin(); }
    void LoadAllSkin();
    void SetSkinInfo(const HandSkinRecord& glove);
    void RefreshButtons(const HandSkinRecord& glove);
    void BtnPrev_OnClick();
    void BtnNext_OnClick();
    // A drag released: a horizontal drag of -1 or less shows the next glove, 1 or more the previous.
    void OnDrag(engine::Vector2 drag);
    void BtnUse_OnClick();
    void BtnGet_OnClick();
    void BtnDel_Cheat_OnClick();
    void BtnGet_Cheat_OnClick();

    static int32_t CompareIndexInShop(const HandSkinRecord& a, const HandSkinRecord& b);
    // Whether the player owns the glove: the default glove (0) or one of the owned list.
    static bool IsOwned(int32_t handID);
    // Whether the Get button can take the player to the event glove's pack.
    static bool CanGetEventGlove(const HandSkinRecord& glove);

    void FrameUpdate() override;
    void PhysicsUpdate() override;

private:
    void ShowAt(int32_t index);
    engine::Vector3 DotPlace(int32_t index) const;
    void ResetDownload();

    std::vector<engine::Ref<engine::GameObject>> dots_;
    engine::Vector2 drag_;
};
