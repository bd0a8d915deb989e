#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/ChallengeDif.h"
#include "game/data/ConfigWeaponSkin.h"

// The challenge-mode screen of the world map: the challenge skins, the chosen skin's difficulty
// and the fight. The selection lives at class level and survives closing the screen (it is not
// saved); the screen's sub-screens and skin cells come from its template.
class GuiChallengeEvent : public engine::Component
{
public:
    // What a fight needs of the player (PlayChallengeRequire).
    static constexpr int32_t kReady = 1;
    static constexpr int32_t kGunNotOwned = 2;
    static constexpr int32_t kGunLevelTooLow = 3;
    // The selected challenge has no row: there is nothing to fight.
    static constexpr int32_t kNoChallenge = 0;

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

    // The skin list has been built.
    bool initdone = false;

    // Builds the list of challenge skins (SkinRecordList and Difficulty) on the first opening.
    void Init_Screen_Skin();
    // Selects a skin of the list.
    static void SetIndex(int32_t index);
    // Closes the screen through the dialog stack, leaving the challenge map state.
    void Hide();

    // 1 ready, 2 the challenge's gun is not owned, 3 its level is below the stars of the chosen
    // difficulty; 0 when the selected challenge has no row.
    static int32_t PlayChallengeRequire();
    // Starts the selected skin's challenge battle, or says what is missing.
    void OnBtnFightClick();
    // Gives the selected skin's gun back the skin it wore before the fight.
    static void RestoreIndexInShop();
    // Gun id of the gun row with that picture name, -1 when none.
    static int32_t GetGunID(std::string_view picName);

    // The selected skin, nothing when the list does not reach CurrentIndex.
    static const WeaponSkinRecord* SelectedSkin();
};
