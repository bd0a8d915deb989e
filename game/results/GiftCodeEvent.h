#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class UILabel;
}

// The gift-code dialog: the typed code is redeemed once per profile through the game server,
// which names the reward. Codes are trimmed and case-folded before they are checked, sent and
// recorded, so " Abc1 " and "abc1" are one code. The reply's amounts are not trusted: they are
// bounded and every grant saturates.
class GiftCodeEvent : public engine::Component
{
public:
    enum class GiftCodeType : int32_t
    {
        NONE = 0,
        PAYMONEY = 1,
        GAMEMONEY = 2,
        EVENT_TOKEN = 3,
        GUN_SKIN = 4,
        GLOVES = 5,
        AIDKIT = 6,
        GRENADES = 7,
        CROSSBOW_TICKET_F1 = 8,
        CROSSBOW_TICKET_F2 = 9,
        CROSSBOW_TICKET_F3 = 10,
        CROSSBOW_TICKET_F4 = 11,
        CROSSBOW_FRAGMENT = 12,
    };

    GiftCodeEvent();

    engine::Ref<engine::UILabel> inCode;
    engine::Ref<engine::GameObject> ObjPopup;
    engine::Ref<engine::GameObject> btnOK;
    static constexpr int32_t MAX_ENTERING_GIFT_CODE = 5;
    static constexpr float LOCK_GIFT_CODE_TIME = 1800.0f;
    // The largest amount a reply may grant; larger amounts are cut to it.
    static constexpr int32_t kMaxRewardAmount = 1000000;
    float giftcodeTimeOut = -1.0f;
    bool okEnabled = false;

    // The code as it is checked, sent and recorded: surrounding white space removed, letters
    // folded to lower case.
    static std::string NormaliseCode(std::string_view typed);

    void Init() {}
    void ShowMe();
    void HideMe();
    void BtnCancelClick() { HideMe(); }
    void BtnOKClick();
    // Redeems `typed` as the OK button does (the text of the input field).
    void Redeem(std::string_view typed);
    void OnReply(int32_t code, const std::vector<uint8_t>& reply, const std::string& sentCode);
    void DoRewardsForGiftCode(int32_t gcType, int32_t amount, const std::string& name);
    void InputTextChange();
    void PhysicsUpdate() override;

    // The last message shown (text id), for the dialog's message box.
    int32_t lastMessage = 0;

private:
    void Message(int32_t textId, const std::string& a = {}, const std::string& b = {});
};
