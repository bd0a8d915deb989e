#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/ChallengeDif.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/ui/GuiController.h"

namespace engine {
class Transform;
class UILabel;
class UISprite;
class UIButton;
class UIPanel;
class UIScrollView;
} // namespace engine

class GuiChallengeSkinItem;

// The challenge-mode screen of the world map: an unlock notice while the mode is closed, the list
// of challenge skins with the player's pieces, and the chosen skin's difficulty screen with the
// fight. The selection lives at class level and survives closing the screen (it is not saved).
// Back on the map after a challenge battle the same screen shows the pieces won or a warning.
class GuiChallengeEvent : public engine::Component
{
public:
    // What a fight needs of the player (PlayChallengeRequire).
    static constexpr int32_t kReady = 1;
    static constexpr int32_t kGunNotOwned = 2;
    static constexpr int32_t kGunLevelTooLow = 3;
    // The selected challenge has no row: there is nothing to fight.
    static constexpr int32_t kNoChallenge = 0;

    GuiChallengeEvent();
    GuiChallengeEvent(const GuiChallengeEvent&) = default;

    // --- class-level state
    // Index of the selected skin in SkinRecordList.
    static inline int32_t CurrentIndex = 0;
    // The challenge skins in list order: every skin row with inChallengeMode 1, by gun row order.
    static inline std::vector<WeaponSkinRecord> SkinRecordList;
    // The chosen difficulty per skin index, extended with Easy to the number of skins.
    static inline std::vector<ChallengeDif> Difficulty{ChallengeDif::Easy, ChallengeDif::Easy, ChallengeDif::Easy,
                                                       ChallengeDif::Easy};
    // The skin the selected gun wore before the last challenge fight put it in its own look.
    static inline int32_t CurSkinIndex = 0;
    // Sprite names of skin pictures waiting for download, served in order.
    static inline std::vector<std::string> listSkinDownloadQueue;

    // --- the screen's parts (from its template)
    engine::Ref<engine::GameObject> Screen_UnlockInfo, Screen_SelectSkin, Screen_SelectDifficulty;
    engine::Ref<engine::UILabel> UnlockInfo1, UnlockInfo2, ChallengeDescUnlock, ChallengeDesc;
    engine::Ref<engine::GameObject> SkinItemList;
    std::string SkinItemTemplate = "Prefab/UI/Challenge/ChallengeSkinItem";
    engine::Ref<engine::UIButton> BtnAccept, BtnMore;
    engine::Ref<engine::UILabel> RemainingTimes, FreeReFillTime;
    engine::Ref<engine::UISprite> PicMap, GunRequire, GunReward;
    engine::Ref<engine::UILabel> PieceReward, SelectDifficulty_Description;
    std::vector<engine::Ref<engine::UIButton>> BtnDifficulties;
    engine::Ref<engine::UISprite> firstStar, secondStar, thirdStar, otherStar;
    engine::Ref<engine::UILabel> lbnumofstars;
    engine::Ref<engine::GameObject> GetPiecePopup;
    engine::Ref<engine::GameObject> SelectDifficulty_SkinDetail;
    engine::Ref<engine::GameObject> Cheat;
    // The developer's piece editor.
    engine::Ref<engine::GameObject> cheatpiecepopup;
    engine::Ref<engine::GameObject> BtnExit;
    // Layout parts that a 3:4 screen rescales.
    engine::Ref<engine::Transform> UnLockInfo_Description, UnLockInfo_PicMap, UnLockInfo_Border;
    engine::Ref<engine::Transform> SelectSkin_Group1, SelectSkin_Group2, SelectDifficulty_Group1,
        SelectDifficulty_Group2;
    engine::Ref<engine::UIScrollView> SelectSkin_ScrollView;
    engine::Ref<engine::UIPanel> SelectSkin_Panel;
    // The skin list has been built.
    bool initdone = false;

    // The live screen, when one has been built.
    static GuiChallengeEvent* Existing();

    void OnFirstFrame() override { AutoScale34(); }
    // The layout of a 3:4 screen, when the screen settings mark one.
    void AutoScale34();
    void Show();
    void Hide();
    void Init_Screen_Unlock();
    void Init_Screen_Skin();
    void Update_Screen_Skin();
    void Init_Screen_Difficulty();
    // The highest gun unlock level whose challenge skins are open.
    static int32_t GetCurUnlockGunLevel();
    // Selects a skin of the list.
    void SetIndex(int32_t index);
    void SetDifficulty();
    void RefreshDiffScreen();
    void UpdateStarDiff(int32_t stars);
    void OnBtnEasyClick();
    void OnBtnNormalClick();
    void OnBtnHardClick();
    void OnBtnAcceptClick();
    // 1 ready, 2 the challenge's gun is not owned, 3 its level is below the stars of the chosen
    // difficulty; 0 when the selected challenge has no row.
    static int32_t PlayChallengeRequire();
    // Starts the selected skin's challenge battle, or says what is missing.
    void OnBtnFightClick();
    // Gives the selected skin's gun back the skin it wore before the fight.
    static void RestoreIndexInShop();
    void OnBtnExitClick();
    void OnBtnOpenSkinDetailClick();
    void OnBtnCloseSkinDetailClick();
    void OnBtnMoreClick() {}
    // Gun id of the gun row with that picture name, -1 when none.
    static int32_t GetGunID(std::string_view picName);
    void FocusSelectMission();
    void OnBtnCheatNextClick();
    void OnBtnCheatPreClick();

    // The selected skin, nothing when the list does not reach CurrentIndex.
    static const WeaponSkinRecord* SelectedSkin();
    // The cells of the list, in list order.
    std::vector<GuiChallengeSkinItem*> Cells() const;

private:
    void ShowOnly(engine::Ref<engine::GameObject>& screen);
    void FollowSelectedCell();
    void SetDifficultyOfSelected(ChallengeDif dif);
    engine::Routine PlaceListAtEndOfFrame();
    std::vector<engine::Ref<GuiChallengeSkinItem>> cells_;
};

// Builds the challenge screen on first use and opens it (parameters ignored).
class GuiChallengeEventController : public GuiController
{
public:
    GuiChallengeEventController() { PrefabName = "GuiManager/_UICamera/GuiChallenge"; }

    // The controller of the screen manager, made beside it on first use.
    static GuiChallengeEventController* Get();
    // Opens the challenge screen from the map or another screen.
    static void Open();

    engine::GameObject* Init() override;
    void Show(const GuiParams& params) override;
    void Hide(const GuiParams& params) override { (void)params; }

    engine::Ref<GuiChallengeEvent> guiChallengeEvent;
};
