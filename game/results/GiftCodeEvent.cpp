/*
 * Redeems a typed code in two halves: Redeem checks the lock and the used codes locally and sends
 * the code, then OnReply reads the answer and hands it to DoRewardsForGiftCode, which grants and
 * saves a reward or counts a failure. The failure count and the end of the lock live in KSystem,
 * so they outlast this dialog. PhysicsUpdate runs alongside, refreshing the OK button and taking
 * down the wait box once giftcodeTimeOut has passed.
 */
#include "game/results/GiftCodeEvent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <span>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/profile/FBDecode.h"
#include "game/profile/FBEncode.h"
#include "game/profile/ProfileSave.h"
#include "game/results/ResultAmounts.h"
#include "game/server/HttpClient.h"
#include "game/server/KXCmd.h"
#include "game/ui/KMessageBox.h"

namespace {

// Keys 3 and 5 label the fields of the request, the others those of the reply. The server has to
// use the same numbers, so they cannot be changed here alone.
constexpr int KX_PROTOCOL_KEY_REDEEM_CODE = 3;
constexpr int KX_PROTOCOL_KEY_PLATFORM = 5;
constexpr int KX_RESP_KEY_SUCCESS = 0;
constexpr int KX_RESP_KEY_GIFTCODE_TYPE = 13;
constexpr int KX_RESP_KEY_GIFTCODE_AMOUNT = 14;
constexpr int KX_RESP_KEY_GIFTCODE_NAME = 15;
constexpr int32_t kTextTitle = 5178;
constexpr int32_t kTextInvalid = 5090;
constexpr int32_t kTextRefused = 5091;
constexpr int32_t kTextGold = 5092;
constexpr int32_t kTextCash = 5093;
constexpr int32_t kTextLocked = 5098;
constexpr int32_t kTextReward = 5304;
constexpr int32_t kTextNoAnswer = 5639;

// Fills the first {0} with a and the first {1} with b. A text without a placeholder simply ignores
// that value, so callers may pass empty strings.
std::string Format(std::string text, const std::string& a, const std::string& b)
{
    for (auto [key, value] : {std::pair<std::string_view, const std::string&>{"{0}", a}, {"{1}", b}}) {
        if (const size_t at = text.find(key); at != std::string::npos)
            text.replace(at, key.size(), value);
    }
    return text;
}

} // namespace

GiftCodeEvent::GiftCodeEvent()
{
    RegisterMessage<GiftCodeEvent>("Init", &GiftCodeEvent::Init);
    RegisterMessage<GiftCodeEvent>("ShowMe", &GiftCodeEvent::ShowMe);
    RegisterMessage<GiftCodeEvent>("BtnOKClick", &GiftCodeEvent::BtnOKClick);
    RegisterMessage<GiftCodeEvent>("BtnCancelClick", &GiftCodeEvent::BtnCancelClick);
}

std::string GiftCodeEvent::NormaliseCode(std::string_view typed)
{
    // std::isspace and std::tolower are undefined for negative values other than EOF, and a plain
    // char above 127 may be negative, hence the casts to unsigned char here and below.
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    size_t begin = 0;
    size_t end = typed.size();
    while (begin < end && space(static_cast<unsigned char>(typed[begin])))
        ++begin;
    while (end > begin && space(static_cast<unsigned char>(typed[end - 1])))
        --end;
    std::string code(typed.substr(begin, end - begin));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

void GiftCodeEvent::ShowMe()
{
    // The map's sub-screen while the dialog is open: the map's popups wait for it to close.
    if (KSystem* system = KSystem::instance(); system && system->subMapState() == SubMapState::MAP_STATE_NONE) {
        system->subMapState(SubMapState::MAP_STATE_GIFTCODE);
        system->CheckForHidingAd();
    }
    gameObject()->SetActiveRecursively(true);
    InputTextChange();
}

void GiftCodeEvent::HideMe()
{
    // Clears only the state that ShowMe sets. If another sub-screen held the map when the dialog
    // opened, ShowMe left that state alone, and so does this.
    if (KSystem* system = KSystem::instance(); system && system->subMapState() == SubMapState::MAP_STATE_GIFTCODE) {
        system->subMapState(SubMapState::MAP_STATE_NONE);
        system->CheckForShowingAd();
    }
    gameObject()->SetActiveRecursively(false);
}

void GiftCodeEvent::Message(int32_t textId, const std::string& a, const std::string& b)
{
    lastMessage = textId;
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, KUtil::GetString(kTextTitle), Format(KUtil::GetString(textId), a, b),
                  [box] { box->Hide(); });
}

void GiftCodeEvent::InputTextChange()
{
    const engine::UILabel* label = inCode.Get();
    // Blanks alone do not enable the button, because the same normalised form is what Redeem would
    // reject as empty.
    okEnabled = label && !NormaliseCode(label->text()).empty();
    if (engine::GameObject* ok = btnOK.Get())
        ok->SetActive(okEnabled);
}

void GiftCodeEvent::BtnOKClick()
{
    if (const engine::UILabel* label = inCode.Get())
        Redeem(label->text());
}

void GiftCodeEvent::Redeem(std::string_view typed)
{
    KSystem* system = KSystem::instance();
    const std::string code = NormaliseCode(typed);
    if (!system || code.empty())
        return;
    const float now = engine::Time::realtimeSinceStartup();
    // The fifth failure brings the count to 5, which passes 5 - 1 and makes this check look at the
    // lock. With 600 s left the message says 10 minutes; 100 s rounds to 2. Once the lock has run
    // out the count restarts at 0, which gives five new tries.
    if (system->enterGiftCodeFailed > MAX_ENTERING_GIFT_CODE - 1) {
        // realTimeLockGiftCode is the app-run second at which the lock ends (the save keeps it as a
        // wall-clock end and the load turns it back), so a lock outlives a restart. A lock that
        // claims to run longer than a lock lasts is no lock.
        const float left = system->realTimeLockGiftCode - now;
        if (left > 0.0f && left <= LOCK_GIFT_CODE_TIME) {
            Message(kTextLocked, std::to_string(std::lround(left / 60.0f)));
            return;
        }
        system->enterGiftCodeFailed = 0;
    }
    // A code this profile has already used is turned down without a request and without raising
    // the failure count.
    if (CheckUsedGiftCode(*system, code)) {
        Message(kTextInvalid);
        return;
    }
    // PhysicsUpdate hides the wait box after 20 s but does not cancel the request: a later reply
    // still reaches OnReply and is carried out.
    giftcodeTimeOut = engine::Time::time() + 20.0f;
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::Blank, KUtil::GetString(kTextTitle), "Please wait");
    FBEncode message;
    message.addString(KX_PROTOCOL_KEY_REDEEM_CODE, code);
    message.addString(KX_PROTOCOL_KEY_PLATFORM, KUtil::CurrentPlatformToString());
    // The reply may arrive when the dialog no longer exists. Get() is therefore checked in the
    // callback, which also holds its own copy of the code, as the input field may have changed by
    // then.
    engine::Ref<GiftCodeEvent> self(this);
    HttpClient* server = HttpClient::instance();
    if (!server) {
        OnReply(HttpClient::CODE_ERROR, {}, code);
        return;
    }
    server->SendCmd(KXCmd::KX_CMD_CHECK_REDEEM_CODE, message.toByteArray(),
                    [self, code](int32_t result, const std::vector<uint8_t>& reply) {
                        if (GiftCodeEvent* dialog = self.Get())
                            dialog->OnReply(result, reply, code);
                    });
}

void GiftCodeEvent::OnReply(int32_t code, const std::vector<uint8_t>& reply, const std::string& sentCode)
{
    // Switches the timeout off; otherwise PhysicsUpdate would later hide the result message shown
    // below.
    giftcodeTimeOut = -1.0f;
    // A failed transfer, and the refusal below, end here without counting as a wrong code. Only a
    // successful reply with a negative amount does that.
    if (code != 1) {
        Message(kTextNoAnswer);
        return;
    }
    FBDecode decoded;
    if (!decoded.decode(std::span<const uint8_t>(reply)) || decoded.getInt(KX_RESP_KEY_SUCCESS, -1) != 1) {
        Message(kTextRefused);
        return;
    }
    // A missing amount reads as -1, the mark of a wrong code. An amount of 0 or more records the
    // code as used before the reward is handled.
    const int32_t amount = decoded.getInt(KX_RESP_KEY_GIFTCODE_AMOUNT, -1);
    if (amount >= 0)
        if (KSystem* system = KSystem::instance())
            AddUsedGiftCode(*system, sentCode);
    DoRewardsForGiftCode(decoded.getInt(KX_RESP_KEY_GIFTCODE_TYPE, -1), amount,
                         decoded.getString(KX_RESP_KEY_GIFTCODE_NAME, ""));
}

void GiftCodeEvent::DoRewardsForGiftCode(int32_t gcType, int32_t amount, const std::string& name)
{
    (void)name;
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    if (amount < 0) {
        // The count stops at the int32 maximum: wrapping to a negative number would lift the lock.
        if (system->enterGiftCodeFailed < std::numeric_limits<int32_t>::max())
            ++system->enterGiftCodeFailed;
        if (system->enterGiftCodeFailed > MAX_ENTERING_GIFT_CODE - 1)
            system->realTimeLockGiftCode = engine::Time::realtimeSinceStartup() + LOCK_GIFT_CODE_TIME;
        // The count and the lock are kept on disk at once: quitting the game must not lift them.
        system->isGameResourceChanged = true;
        SaveGame(*system);
        Message(kTextInvalid);
        return;
    }
    // A reply of 5000000 grants 1000000, and the messages below name the cut amount.
    const int32_t n = std::min(amount, kMaxRewardAmount);
    switch (static_cast<GiftCodeType>(gcType)) {
    case GiftCodeType::PAYMONEY:
        AddPayMoneyInvi(*system, n);
        Message(kTextGold, std::to_string(n));
        break;
    case GiftCodeType::GAMEMONEY:
        AddGameMoneyInvi(*system, n);
        Message(kTextCash, std::to_string(n));
        break;
    case GiftCodeType::AIDKIT:
        UpdateAidKit(*system, results::Headroom(system->aidKitCount(), n), true);
        Message(kTextReward, std::to_string(n), KUtil::GetString("AidKit", false));
        break;
    case GiftCodeType::GRENADES:
        UpdateGrenades(*system, results::Headroom(system->grenadesCount(), n), true);
        Message(kTextReward, std::to_string(n), KUtil::GetString("Grenades", false));
        break;
    case GiftCodeType::EVENT_TOKEN:
        AddLazyEventTokens(*system, n, true);
        Message(kTextReward, std::to_string(n), "tokens");
        break;
    default:
        return;
    }
    system->isGameResourceChanged = true;
    SaveGame(*system);
}

void GiftCodeEvent::PhysicsUpdate()
{
    // -1.0f means that no request is being timed. It is assigned and compared as the same
    // constant, so the exact float comparison is reliable.
    if (giftcodeTimeOut != -1.0f && engine::Time::time() >= giftcodeTimeOut) {
        if (KMessageBox* box = KMessageBox::instance())
            box->Hide();
        giftcodeTimeOut = -1.0f;
    }
    // The input field is polled on each physics step, so the button follows the typing without a
    // change event.
    InputTextChange();
}

SP_REGISTER_COMPONENT(GiftCodeEvent, "GiftCodeEvent", engine::Field("inCode", &GiftCodeEvent::inCode),
                      engine::Field("btnOK", &GiftCodeEvent::btnOK),
                      engine::Field("ObjPopup", &GiftCodeEvent::ObjPopup));
