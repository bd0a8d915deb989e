/*
 * Fills a friends board with rows copied from a template and runs its invite, log-in and
 * first-reward steps. Init builds the rows, sets the warning, button and reward hint, then calls
 * Show to place and reveal them. Ticks made in the rows reach FacebookManager::listToInvite, which
 * PhysicsUpdate watches to switch the invite button and OnBtnInviteClick sends. Tapping log-in
 * starts a wait that PhysicsUpdate ends by granting the gold. listItemObj and listFriendItem run
 * in parallel: entry k of both is the same row.
 */
#include "game/services/FriendItemEvent.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/profile/Currencies.h"
#include "game/profile/FacebookFriendList.h"
#include "game/profile/PlayerDefaults.h"
#include "game/services/FacebookEventManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "game/ui/ManualScale.h"
#include "platform/social/SocialClient.h"

namespace {

FacebookManager* Social()
{
    FacebookEventManager* manager = FacebookEventManager::Existing();
    return manager ? manager->facebookManager.get() : nullptr;
}

bool LoggedIn()
{
    return platform::SocialClient::Current().IsLoggedIn();
}

// Counts as unscaled when the GUI manager or its scale component is absent.
bool IsScale34()
{
    GuiManager* gui = GuiManager::Existing();
    const ManualScale* scale = gui ? gui->manualScale.Get() : nullptr;
    return scale && scale->isScale;
}

// Changes the enabled flag and the drawn state together so they agree. The button must not be
// null; callers check first.
void SetButton(engine::UIButton* button, bool enabled)
{
    button->isEnabled(enabled);
    button->SetState(enabled ? engine::UIButtonColor::State::Normal : engine::UIButtonColor::State::Disabled, true);
}

} // namespace

FriendItemEvent::FriendItemEvent()
{
    RegisterMessage<FriendItemEvent>("OnBtnInviteClick", &FriendItemEvent::OnBtnInviteClick);
    RegisterMessage<FriendItemEvent>("OnBtnLoginFBClick", &FriendItemEvent::OnBtnLoginFBClick);
}

void FriendItemEvent::Init(FriendlistSubTab tab, const FBUserList& list)
{
    curTab = tab;
    const bool invitable = tab == FriendlistSubTab::InvitableFriends;
    // Rows are built once and reused by later calls, until OnBtnLoginFBClick clears the flag and
    // the next Init builds them again.
    if (!isCached) {
        listFriendItem.clear();
        listItemObj.clear();
        const KSystem* system = KSystem::instance();
        const engine::GameObject* original = templateItem.Get();
        engine::Transform* grid = TaskGrid ? TaskGrid->transform() : nullptr;
        for (size_t i = 0; i < list.flist.size() && original; ++i) {
            const FBUserInfo& info = list.flist[i];
            // Friends ticked or already invited are not offered again.
            if (invitable && system) {
                const std::string unique = KUtil::ParseUniqueIdFromAvatarUrlFB(info.fbAvatarUrl);
                const auto& ticked = system->listToInviteByUniqueId;
                // A friend whose address yields no unique id cannot be matched, so the row is
                // still offered.
                if (!unique.empty() && std::find(ticked.begin(), ticked.end(), unique) != ticked.end())
                    continue;
            }
            engine::GameObject* row = engine::Instantiate(*original, grid, false);
            if (!row)
                continue;
            // The number comes from the place in the full list, not among the rows kept: if the
            // second friend is skipped, the rows are Friend1 and Friend3. Names thus stay
            // distinct, and RefreshListInvitable depends on that to find the right row.
            row->name("Friend" + std::to_string(i + 1));
            // A copied row's tap would reach the template's row: each row answers its own.
            if (engine::UIButton* tap = row->GetComponent<engine::UIButton>()) {
                tap->onClick.clear();
                tap->onClick.emplace_back(row, "OnClickFriendItem");
            }
            FriendItem* item = row->GetComponent<FriendItem>();
            if (item)
                item->BindOwnWidgets();
            // The index passed is also the place in the full list, since FriendItem::PhysicsUpdate
            // uses it to look up the picture there.
            if (item)
                item->Init(info.fbId, info.fbName, info.fbAvatarUrl, tab, static_cast<int32_t>(i));
            // Counts the rows kept so far, so skipped friends leave no gap: the first row is at 0,
            // the third at -160.
            row->transform()->localPosition(
                engine::Vector3(0.0f, -80.0f * static_cast<float>(listItemObj.size()), -50.0f));
            row->transform()->localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
            row->SetActive(false);
            // Both lists grow together, even when the row has no FriendItem and a null is stored,
            // so their indexes keep matching.
            listItemObj.emplace_back(row);
            listFriendItem.emplace_back(item);
        }
        // An empty list is not marked as cached, so a later Init can still build rows once friends
        // have arrived.
        if (!list.flist.empty())
            isCached = true;
    }
    engine::UILabel* warning = emptyWarning.Get();
    if (warning) {
        warning->text("");
        if (warning->gameObject())
            warning->gameObject()->SetActive(true);
    }
    const bool loggedIn = LoggedIn();
    if (!loggedIn && warning) {
        if (IsScale34()) {
            warning->transform()->localScale(engine::Vector3(0.8f, 0.8f, 0.0f));
            for (engine::Transform* t : {warning->transform(), buttonInvite ? buttonInvite->transform() : nullptr})
                if (t)
                    t->localPosition(engine::Vector3(-35.0f, t->localPosition().y, t->localPosition().z));
        } else {
            warning->transform()->localScale(engine::Vector3(1.0f, 1.0f, 0.0f));
        }
        warning->text(KUtil::GetString(invitable ? 5241 : 5388));
    }
    // On the invitable board the button starts disabled and PhysicsUpdate enables it when a friend
    // is ticked. On the other board it is shown just while logged out.
    if (engine::UIButton* button = buttonInvite.Get()) {
        if (invitable)
            SetButton(button, false);
        else if (button->gameObject())
            button->gameObject()->SetActive(!loggedIn);
    }
    const KSystem* system = KSystem::instance();
    // The reward hint is for players who are logged out and have not had the gold; a missing
    // KSystem counts as not had.
    if (loggedIn || (system && system->userData.IsGetGoldFor1stLoginFB)) {
        SetGo1stRewardsActive(false);
    } else {
        SetGo1stRewardsActive(true);
        if (engine::UILabel* hint = lbFirstTimeRewardHint.Get())
            hint->text(KUtil::ParseString(5634, REWARDS_FOR_1ST_LOGIN_BY_GOLD));
        // Ends a wait left by an earlier log-in tap, so the gold then needs a new tap.
        isListenningLoginFB = false;
    }
    Show();
}

void FriendItemEvent::Show()
{
    // With the manual scale on, the scroll position is left as it is; otherwise the list returns
    // to its top.
    if (!IsScale34()) {
        if (engine::UIGrid* grid = TaskGrid.Get())
            if (engine::Transform* parent = grid->transform()->parent())
                parent->localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        if (engine::UIPanel* panel = MyPanel.Get())
            panel->clipOffset(engine::Vector2(0.0f, 0.0f));
    }
    for (size_t k = 0; k < listFriendItem.size(); ++k) {
        if (engine::GameObject* row = k < listItemObj.size() ? listItemObj[k].Get() : nullptr) {
            // Positions are worked out afresh because RefreshListInvitable can remove rows. If row
            // 1 goes, the old row 2 becomes row 1 and moves from -160 to -80.
            row->transform()->localPosition(engine::Vector3(0.0f, -80.0f * static_cast<float>(k), -50.0f));
            row->SetActive(true);
        }
        if (FriendItem* item = listFriendItem[k].Get())
            item->Show();
    }
}

// Hides the hint by scaling it to zero, so the object itself stays active.
void FriendItemEvent::SetGo1stRewardsActive(bool isActive)
{
    if (engine::GameObject* hint = goFirstTimeRewardHint.Get()) {
        const float s = isActive ? 1.0f : 0.0f;
        hint->transform()->localScale(engine::Vector3(s, s, s));
    }
}

void FriendItemEvent::PhysicsUpdate()
{
    if (curTab == FriendlistSubTab::InvitableFriends)
        if (engine::UIButton* button = buttonInvite.Get())
            if (const FacebookManager* social = Social()) {
                const bool empty = social->listToInvite.empty();
                // The button is touched just when its state disagrees with the list, not on each
                // update.
                if (button->isEnabled() && empty)
                    SetButton(button, false);
                else if (!button->isEnabled() && !empty)
                    SetButton(button, true);
            }
    // The log-in result is not passed here, so the session is polled. Clearing the flag afterwards
    // makes this run once for a tap.
    if (isListenningLoginFB && LoggedIn()) {
        GiveReward1stLogin();
        isListenningLoginFB = false;
    }
}

void FriendItemEvent::GiveReward1stLogin()
{
    KSystem* system = KSystem::instance();
    // The saved flag makes the reward a one-time gift, whatever number of log-ins follow.
    if (!system || system->userData.IsGetGoldFor1stLoginFB)
        return;
    AddPayMoney(*system, REWARDS_FOR_1ST_LOGIN_BY_GOLD);
    TrackingManager::LogGA_SourceGold(REWARDS_FOR_1ST_LOGIN_BY_GOLD, TrackingManager::GAGameLocation::OTHERS);
    // Set before SaveGameLocal, so the flag is already in place when the save that follows the
    // added gold is made.
    system->userData.IsGetGoldFor1stLoginFB = true;
    system->isGameResourceChanged = true;
    system->SaveGameLocal();
}

void FriendItemEvent::OnBtnLoginFBClick()
{
    // Logging in can change the friends on offer, so the next Init must rebuild the rows.
    isCached = false;
    KSystem* system = KSystem::instance();
    if (system)
        system->FBGetFriendClick();
    if (system && !system->userData.IsGetGoldFor1stLoginFB)
        isListenningLoginFB = true;
}

void FriendItemEvent::OnBtnInviteClick()
{
    engine::UIButton* button = buttonInvite.Get();
    if (button && !button->isEnabled())
        return;
    KSystem* system = KSystem::instance();
    FacebookManager* social = Social();
    if (system && social && HasInternetStatus() && system->isNetworkAvailable()) {
        // Without a token the sender id is empty, and a failed conversion of the list gives no
        // recipients; the request is still made in both cases.
        const auto token = platform::SocialClient::Current().CurrentAccessToken();
        const std::optional<std::vector<std::string>> ids = KUtil::ConvertListStringToArray(&social->listToInvite);
        social->DoAppRequest(token ? token->userId : std::string(), ids ? *ids : std::vector<std::string>{});
        return;
    }
    // Reached when there is no connection, or when KSystem or the FacebookManager is missing.
    if (KMessageBox* box = KMessageBox::instance())
        box->Show(KMessageType::OKBtnOnly, "", KUtil::GetString(5233), [] { KMessageBox::HideExisting(); });
}

void FriendItemEvent::RefreshListInvitable()
{
    const FacebookManager* social = Social();
    if (!social)
        return;
    // Removes the rows whose names were recorded when they were ticked; a name with no matching
    // row is passed over.
    for (const std::string& name : social->listNameToInvite) {
        for (size_t k = 0; k < listItemObj.size(); ++k) {
            engine::GameObject* row = listItemObj[k].Get();
            if (!row || row->name() != name)
                continue;
            // Detached before it is destroyed, so the grid no longer has it as a child when
            // Reposition runs below.
            row->transform()->SetParent(nullptr, false);
            engine::Component::DestroyImmediate(row);
            listItemObj.erase(listItemObj.begin() + static_cast<std::ptrdiff_t>(k));
            // Erased at the same index as the row's object, or every later pair would be off by
            // one.
            if (k < listFriendItem.size())
                listFriendItem.erase(listFriendItem.begin() + static_cast<std::ptrdiff_t>(k));
            // Erasing shifts the later entries down, so the scan stops here and starts again from
            // 0 for the next name.
            break;
        }
    }
    if (engine::UIGrid* grid = TaskGrid.Get())
        grid->Reposition();
    if (engine::UIPanel* panel = MyPanel.Get()) {
        panel->transform()->localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        panel->clipOffset(engine::Vector2(0.0f, 0.0f));
    }
}

SP_REGISTER_COMPONENT(FriendItemEvent, "FriendItemEvent", engine::Field("MyPanel", &FriendItemEvent::MyPanel),
                      engine::Field("TaskGrid", &FriendItemEvent::TaskGrid),
                      engine::Field("templateItem", &FriendItemEvent::templateItem),
                      engine::Field("buttonInvite", &FriendItemEvent::buttonInvite),
                      engine::Field("emptyWarning", &FriendItemEvent::emptyWarning),
                      engine::Field("goFirstTimeRewardHint", &FriendItemEvent::goFirstTimeRewardHint),
                      engine::Field("lbFirstTimeRewardHint", &FriendItemEvent::lbFirstTimeRewardHint));
