#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class UILabel;
}

// The free-gold dialog: offers a social action (like the game's page, invite friends) or reports
// a reward (the invite reward, a come-back reward) and pays it on OK when asked to; and the
// badges of the map's social buttons.
class GuiFreeGoldFB : public engine::Component
{
public:
    enum class GROUPBUTTON : int32_t
    {
        GROUPYESNO = 0,
        GROUPYESONLY = 1,
    };

    GuiFreeGoldFB();

    // The dialog of the central game object (KSystem.sr_GuiFreeGoldFB), when there is one.
    static GuiFreeGoldFB* Existing();

    // What the central object asks the dialog to show (a comeback reward, the like offer).
    struct Request
    {
        bool isRewardsFromRecallNotification = false;
        bool isYesNo = false;
        bool isPageLike = false;
        std::string title;
        std::string text;
        int gold = 0;
        int cash = 0;
        bool payOnOk = false;
    };
    // Shows the request on the central object's dialog; false while there is none.
    static bool ShowRequest(const Request& request);
    // The map's social icons: invitation, like, and the games service's four.
    static void SetSocialIcons(bool invite, bool like, bool services);
    // The leaderboard and achievement icons alone.
    static void SetServiceIcons(bool show);

    void OnFirstFrame() override;
    void Show(bool isMesgYesNo, bool isLikeFB, const std::string& s_Title, const std::string& s_Desc, int32_t NumOfGold,
              int32_t NumOfCash, bool GiveGift);
    void OnBtnYes();
    void OnBtnNo();
    void OnBtnYesOnly();
    void Hide();
    bool IsShowing() const;

    void ShowIconLikedFB(bool isShow);
    void ShowIconInviteFB(bool isShow);
    void ShowIconAchivement(bool isShow);
    void ShowIconLeaderBoard(bool isShow);
    void ShowIconActivities(bool isShow);
    void ShowIconNotifications(bool isShow);

    engine::Ref<engine::GameObject> _BaseDialog;
    // The button groups by GROUPBUTTON: yes and no, OK only.
    std::vector<engine::Ref<engine::Transform>> groupButton;
    engine::Ref<engine::GameObject> iconLikeFB, iconInviteFB, iconAchivement, iconActivities, iconNotifications;
    engine::Ref<engine::UILabel> LabelYes, LabelNo, LabelYesOnly, LabelTittle, LabelDesc, LabelNumGold, LabelNumCash;
    engine::Ref<engine::GameObject> GoldReward, CashReward;
    bool m_isLikeFB = false;
    // A page-like check is pending (from the like offer's yes until the social manager's check
    // ends).
    bool isChecking = false;
    int32_t Gold = 0;
    int32_t Cash = 0;
    bool GiveGiftWhenPressOK = false;
    bool isRewardsFromRecallNotification = false;
};
