#pragma once

#include <cstdint>

// Command ids of the game server (the first four bytes of every frame).
struct KXCmd
{
    static constexpr int32_t KX_CMD_GET_SERVER_TIME = 100;
    static constexpr int32_t KX_CMD_CHECK_SERVER_CONFIG = 101;
    static constexpr int32_t KX_CMD_ASK_USER_DATA_IS_VISIBLE = 102;
    static constexpr int32_t KX_CMD_LOAD_USER_DATA = 103;
    static constexpr int32_t KX_CMD_SAVE_USER_DATA = 104;
    static constexpr int32_t KX_CMD_ASK_AB_TYPE = 105;
    static constexpr int32_t KX_CMD_ASK_SMART_INVITE = 106;
    static constexpr int32_t KX_CMD_REGISTER_SMART_INVITE = 107;
    static constexpr int32_t KX_CMD_CHECK_REDEEM_CODE = 108;
    // Never sent as a command: the feedback mail travels by HttpClient.RequestSentEmail.
    static constexpr int32_t KX_CMD_SEND_MAIL_FEEDBACK = 109;
    // 110 to 112 are reserved.
    static constexpr int32_t KX_CMD_FB_INSTALL_LOGGER = 113;
    static constexpr int32_t KX_CMD_DELETE_ACCOUNT = 114;
    // A store purchase's receipt, checked before anything is granted.
    static constexpr int32_t KX_CMD_VERIFY_PURCHASE = 120;
    // The same request once the purchase's grant is saved: the transaction is consumed.
    static constexpr int32_t KX_CMD_PURCHASE_CONSUMED = 121;
};
