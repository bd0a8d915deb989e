#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct WeaponSkinRecord;
enum class eTypeLuckyGift : uint8_t;

// The shop's skin rules: the sale states a skin-sale row works out, the bonuses of a gun's skin in
// use, and the name and picture a gun shows with its skins. It holds no state: every answer reads
// the profile and the tables at the moment of the call.
class GunSkinManager
{
public:
    enum class SkinSaleStatus : int32_t
    {
        Available = 0,           // for sale now
        Comingsoon = 1,          // announced, not for sale
        InEvent = 2,             // earned in the event running now
        NextEvent = 3,           // earned in an event that has not started
        None = 4,                // the skin table has no such skin: the card is not shown
        WaitingForAvailable = 5, // for sale from a later date
        NA = 6,                  // not worked out yet
        UserOwned = 7,           // the player can already use the skin
    };

    // Scale of the skin effect pictures in the shop.
    static inline float SkinEffectScale = 1.0f;

    // Seconds an ice hit freezes a zombie: the skin in use's plus the worn glove's (no glove in a
    // challenge battle); a byte, stopping at its top rather than wrapping.
    static uint8_t GetFreezeTime(int32_t gunId);
    // Extra cash per head shot and multi-kill: the skin in use's plus the worn glove's.
    static int32_t GetHeadShotCashBonus(int32_t gunId);
    // Upgrade levels the gun's skin in use adds to what the shop shows (no glove part).
    static int32_t GetBuffStarLevel(int32_t gunId);
    // Text id of the name and the picture to show for the gun with a skin; skin index -1 means the
    // skin in use, 0 (or a gun showing its own look) the gun's own.
    static int32_t GetNameID(int32_t gunId, int32_t skinIndex);
    // The player can wear that skin of the gun: its pieces are complete, or it is bought.
    static bool IsSkinEnabled(int32_t gunId, int32_t skinIndex);
    // Adds the pieces of a results row: a won challenge's to the skin chosen for the challenge gun
    // (only when that skin belongs to it), the crossbow event's to the event gun's skin; false when
    // none is added.
    static bool GrantSkinPieces(eTypeLuckyGift kind, int32_t amount);
    static int32_t GetNameID(std::string_view picName, int32_t skinIndex);
    static std::string GetSpriteName(int32_t gunId, int32_t skinIndex);
    static std::string GetSpriteName(std::string_view picName, int32_t skinIndex);
    // The skin's bonus lines ("[colour]text[-]", one a line, none after the last); empty for a
    // skin the table lacks.
    static std::string GetSkinDetail(std::string_view picName, int32_t skinIndex);
    // The lines of a detailID text: entries between ";" of exactly two fields "colour:textid".
    // With lineAfterLast every line ends in "\n" (the detail popup's form).
    static std::string BuildDetail(std::string_view detailID, bool lineAfterLast);
    // The skins a loot box may draw: every row whose gun the player owns or has reached the rank of.
    static std::vector<const WeaponSkinRecord*> GetListGunSkinCanRandomInLootBox();
    // Whether the gun has at least one skin; false for a gun the weapon table lacks.
    static bool CheckGunHaveSkin(int32_t gunId);
};
