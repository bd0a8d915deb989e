/*
 * Runs the rank-up popup from the level-change event to its closing. LevelChange grants the new
 * rank's rewards at once and starts a delayed routine, which picks the next queued gun in
 * CheckNewItem and then fills, lays out and animates the popup in ShowMe. Layout is driven by
 * short strings of '0' and '1' that say which rewards and sections are present. Sections and
 * rewards are hidden by a zero scale, which placing them restores, and grantedRanks keeps a rank
 * from being paid twice.
 */
#include "game/ui/UnlockItemUI.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigLevelUp.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/map/ControlMap2D.h"
#include "game/profile/Boosts.h"
#include "game/profile/Currencies.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/quests/RankIconControl.h"
#include "game/shop/ControlShop.h"
#include "game/tutorial/AutoPlay.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/LocalizeLabel.h"
#include "game/ui/TweenNumber.h"

namespace {

void Scale(engine::GameObject* go, float s)
{
    if (go)
        go->transform()->localScale(engine::Vector3(s, s, s));
}
void Scale(const engine::Ref<engine::GameObject>& go, float s)
{
    Scale(go.Get(), s);
}
void Scale(const engine::Ref<UnlockItemUIInfo>& info, float s)
{
    if (UnlockItemUIInfo* i = info.Get())
        Scale(i->gameObject(), s);
}

// Shows a part as well as moving it: the scale returns to 1, undoing the zero set at the start of
// a layout, while y and z are kept.
void PlaceX(const engine::Ref<engine::GameObject>& go, float x)
{
    if (engine::GameObject* g = go.Get()) {
        g->transform()->localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        engine::Vector3 p = g->transform()->localPosition();
        p.x = x;
        g->transform()->localPosition(p);
    }
}

void PlaceY(const engine::Ref<engine::GameObject>& go, float y)
{
    if (engine::GameObject* g = go.Get()) {
        g->transform()->localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        engine::Vector3 p = g->transform()->localPosition();
        p.y = y;
        g->transform()->localPosition(p);
    }
}

void SetX(const engine::Ref<engine::Transform>& t, float x)
{
    if (engine::Transform* tr = t.Get()) {
        engine::Vector3 p = tr->localPosition();
        p.x = x;
        tr->localPosition(p);
    }
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text)
{
    if (engine::UILabel* l = label.Get())
        LocalizeLabel::SetText(l, text);
}

} // namespace

UnlockItemUI::UnlockItemUI()
{
    RegisterMessage<UnlockItemUI>("Init", &UnlockItemUI::Init);
    RegisterMessage<UnlockItemUI>("AutoScale34", &UnlockItemUI::AutoScale_34);
    RegisterMessage<UnlockItemUI>("OnCloseClick", &UnlockItemUI::OnCloseClick);
    RegisterMessage<UnlockItemUI>("OnShopClick", &UnlockItemUI::OnShopClick);
}

std::vector<int32_t>& UnlockItemUI::listIDGun()
{
    // Fallback queue shared by callers while no KSystem exists. Callers get a reference, so
    // clearing the result empties the real queue.
    static std::vector<int32_t> own;
    if (KSystem* system = KSystem::instance())
        return system->gunsToAnnounce;
    return own;
}

void UnlockItemUI::Init()
{
    KSystem* system = KSystem::instance();
    curLevel = system ? system->level() : 0;
    if (system) {
        // The callback goes through a Ref and checks it at each event, so an event arriving after
        // the popup is gone does nothing.
        engine::Ref<UnlockItemUI> self(this);
        levelSub_ = system->LevelChange.Subscribe([self] {
            if (UnlockItemUI* ui = self.Get())
                ui->LevelChange();
        });
    }
    if (engine::GameObject* g = allGo.Get())
        g->SetActive(false);
    if (engine::GameObject* g = backAll.Get())
        g->SetActive(false);
}

bool UnlockItemUI::GrantRankRewards(int32_t rank)
{
    KSystem* system = KSystem::instance();
    // A rank already in the list ends here unpaid. After LevelChange has granted rank 5, the call
    // from ShowMe for rank 5 returns false.
    if (!system || std::find(grantedRanks.begin(), grantedRanks.end(), rank) != grantedRanks.end())
        return false;
    ConfigLevelUp* table = ConfigManager::instance().configLevelUp();
    const LevelUpConfig* row = table ? table->GetConfigByLevel(rank) : nullptr;
    if (!row)
        return false;
    // Recorded after the row is found, so a rank missing from the table isn't marked as granted,
    // and before the payouts, so a nested call for the same rank could not pay again.
    grantedRanks.push_back(rank);
    if (row->gameMoney != 0)
        AddGameMoney(*system, row->gameMoney, -1);
    if (row->payMoney != 0) {
        AddPayMoney(*system, row->payMoney);
        TrackingManager::LogFBReceiveGold(TrackingManager::GoldReceivedSource::RANK_UP, row->payMoney);
    }
    if (row->boostNum != 0)
        AddBoostItems(*system, static_cast<int32_t>(row->boostID), static_cast<int32_t>(row->boostNum), false);
    return true;
}

void UnlockItemUI::LevelChange()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    const int32_t rank = system->level();
    ConfigLevelUp* table = ConfigManager::instance().configLevelUp();
    // An unchanged rank, rank 1 or a rank without a table row changes nothing. With curLevel 4, a
    // level of 5 passes, and a second event at 5 stops here.
    if (rank == curLevel || rank == 1 || !table || !table->GetConfigByLevel(rank))
        return;
    curLevel = rank;
    // Granted here, where the rank changes: a popup still waiting, or stopped by the map being
    // switched off, must not decide whether the player gets the rank's rewards.
    GrantRankRewards(rank);
    if (engine::GameObject* g = backAll.Get())
        g->SetActive(true);
    // The delayed popup starts only on an active object. Otherwise the rank is still granted, and
    // the achievement and daily quest calls below still run.
    if (gameObject()->activeInHierarchy())
        StartRoutine(ShowMeDelay());
    if (GuiQuestEvent* quest = GuiQuestEvent::Built())
        quest->MoveAllOut();
    KAchievementManager::CheckProperty(AchievementType::ReachRank, rank);
    DailyQuestManager::Counter(DailyQuestType::UpRank, rank);
}

// CheckNewItem must run before ShowMe, which reads the idGun and idAch chosen there. ShowMe reads
// the level again after the wait, so a further rise in the meantime shows the newer rank.
engine::Routine UnlockItemUI::ShowMeDelay()
{
    co_await engine::WaitSeconds(timeDelay);
    CheckNewItem();
    ShowMe();
}

// Steps to the next queue position and takes the gun and achievement at that index, or 0 where a
// list is too short. When both are 0 the queues are emptied and the index returns to -1. With guns
// {7, 9} and no achievements, three calls give 7, then 9, then 0 with the list cleared.
void UnlockItemUI::CheckNewItem()
{
    ++indexShow;
    std::vector<int32_t>& guns = listIDGun();
    idGun = indexShow >= 0 && indexShow < static_cast<int32_t>(guns.size()) ? guns[static_cast<size_t>(indexShow)] : 0;
    idAch = indexShow >= 0 && indexShow < static_cast<int32_t>(listIDAch.size())
                ? listIDAch[static_cast<size_t>(indexShow)]
                : 0;
    if (idGun == 0 && idAch == 0) {
        guns.clear();
        listIDAch.clear();
        indexShow = -1;
    }
}

// A row with gameMoney 500, payMoney 0 and boostNum 2 gives "101". The test is for nonzero, so the
// amounts themselves don't matter.
std::string UnlockItemUI::RewardCode(const LevelUpConfig& row)
{
    std::string code;
    code += row.gameMoney != 0 ? '1' : '0';
    code += row.payMoney != 0 ? '1' : '0';
    code += row.boostNum != 0 ? '1' : '0';
    return code;
}

// The first character is constant, so ttAllOB appears in each layout. Reward code "001" with a gun
// gives "111"; "000" without an unlock gives "100".
std::string UnlockItemUI::SectionCode(const std::string& rewardCode, bool unlocked)
{
    std::string code = "1";
    code += rewardCode.find('1') != std::string::npos ? '1' : '0';
    code += unlocked ? '1' : '0';
    return code;
}

// Hides the three rewards, then places those the code names. A single reward takes posShowRe2, a
// pair takes posShowRe4 and posShowRe5, and three take posShowRe1 to posShowRe3. Code "101" puts
// reward1OB at posShowRe4 and reward3OB at posShowRe5; "000" matches no branch and leaves them
// hidden.
void UnlockItemUI::LayoutRewards(const std::string& code)
{
    Scale(reward1OB, 0.0f);
    Scale(reward2OB, 0.0f);
    Scale(reward3OB, 0.0f);
    if (code == "100")
        PlaceX(reward1OB, posShowRe2);
    else if (code == "010")
        PlaceX(reward2OB, posShowRe2);
    else if (code == "001")
        PlaceX(reward3OB, posShowRe2);
    else if (code == "110") {
        PlaceX(reward1OB, posShowRe4);
        PlaceX(reward2OB, posShowRe5);
    } else if (code == "101") {
        PlaceX(reward1OB, posShowRe4);
        PlaceX(reward3OB, posShowRe5);
    } else if (code == "011") {
        PlaceX(reward2OB, posShowRe4);
        PlaceX(reward3OB, posShowRe5);
    } else if (code == "111") {
        PlaceX(reward1OB, posShowRe1);
        PlaceX(reward2OB, posShowRe2);
        PlaceX(reward3OB, posShowRe3);
    }
}

// Works like LayoutRewards, but along y. ttAllOB alone takes posShowInfo2, two sections take
// posShowInfo4 and posShowInfo5, and three take posShowInfo1 to posShowInfo3.
void UnlockItemUI::LayoutSections(const std::string& code)
{
    Scale(ttAllOB, 0.0f);
    Scale(rewardsAllOB, 0.0f);
    Scale(unlockAllOB, 0.0f);
    if (code == "100")
        PlaceY(ttAllOB, posShowInfo2);
    else if (code == "101") {
        PlaceY(ttAllOB, posShowInfo4);
        PlaceY(unlockAllOB, posShowInfo5);
    } else if (code == "110") {
        PlaceY(ttAllOB, posShowInfo4);
        PlaceY(rewardsAllOB, posShowInfo5);
    } else if (code == "111") {
        PlaceY(ttAllOB, posShowInfo1);
        PlaceY(rewardsAllOB, posShowInfo2);
        PlaceY(unlockAllOB, posShowInfo3);
    }
    if (isScale_) {
        // Must follow the placement, because PlaceY sets the scale to 1 and would undo the shrink.
        // A section at zero scale is skipped, since a new scale would make it visible again.
        auto shrink = [](const engine::Ref<engine::GameObject>& go, float s) {
            if (engine::GameObject* g = go.Get(); g && g->transform()->localScale().x != 0.0f)
                g->transform()->localScale(engine::Vector3(s, s, 1.0f));
        };
        shrink(ttAllOB, 0.85f);
        shrink(rewardsAllOB, 0.9f);
        shrink(unlockAllOB, 0.9f);
    }
}

void UnlockItemUI::ShowMe()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The cards start hidden so that one from an earlier opening doesn't stay when no gun is
    // queued. Of the four, infoGunM alone is brought back here.
    Scale(infoGunL, 0.0f);
    Scale(infoGunM, 0.0f);
    Scale(infoAchR, 0.0f);
    Scale(infoAchM, 0.0f);
    if (idGun != 0) {
        if (UnlockItemUIInfo* card = infoGunM.Get()) {
            Scale(card->gameObject(), 1.0f);
            card->SetInfoGun(idGun);
        }
    }
    const int32_t rank = system->level();
    ConfigLevelUp* table = ConfigManager::instance().configLevelUp();
    const LevelUpConfig* row = table ? table->GetConfigByLevel(rank) : nullptr;
    // allGo is activated further down, so a rank without a table row leaves with the popup still
    // closed.
    if (!row)
        return;
    SetText(numlb1, std::to_string(row->gameMoney));
    SetText(numlb2, std::to_string(row->payMoney));
    // The rank's item picture lives in the table-icon atlas: the sprite takes the atlas holding it.
    if (engine::UISprite* sp = picsp3.Get()) {
        sp->spriteName(row->iconName);
        if (KUtil::CheckAtlatHaveSprite(*sp, true))
            sp->MakePixelPerfect();
    }
    SetText(numlb3, std::to_string(row->boostNum));
    // The rewards were granted when the rank changed (GrantRankRewards); a rank reached without
    // that call (the popup asked to show directly) is granted here, once.
    if (levelCheck == 0) {
        GrantRankRewards(rank);
        // Stays set until OnCloseClick puts it back to 0, so a repeated ShowMe while the popup is
        // open skips the grant call.
        levelCheck = rank;
    }
    const std::string rewardCode = RewardCode(*row);
    LayoutRewards(rewardCode);
    LayoutSections(SectionCode(rewardCode, idGun != 0 || idAch != 0));

    GuiManager* gui = GuiManager::Existing();
    if (engine::GameObject* content = allGo.Get()) {
        if (gui)
            gui->ShowShow(content);
        else
            content->SetActiveRecursively(true);
    }
    if (engine::GameObject* icon = rankControl.Get())
        if (RankIconControl* emblem = icon->GetComponentInChildren<RankIconControl>(true))
            emblem->InitIcon(rank);
    if (engine::GameObject* icon = rankControl.Get()) {
        if (engine::Transform* parent = icon->transform()->parent()) {
            if (auto* move = parent->gameObject()->GetComponent<engine::TweenPosition>()) {
                // Reads the y that LayoutSections has just given ttAllOB, so it must come after
                // the layout. With ttAllOB at y 120, the rank icon's parent moves to y 173, and
                // the target's x and z stay as they were.
                const float y = ttAllOB ? ttAllOB->transform()->localPosition().y : 0.0f;
                move->to = engine::Vector3(move->to.x, y + 53.0f, move->to.z);
            }
        }
    }
    if (KTutorialManager::isTutorialPlay) {
        if (engine::GameObject* shop = goBtnShop.Get())
            shop->SetActive(false);
    }
    // Rewinding first makes the animations play again at each opening. This comes after the layout
    // and the new move target, so the tweens start with the final values.
    for (engine::UITweener* tween : gameObject()->GetComponentsInChildren<engine::UITweener>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    for (TweenNumber* number : gameObject()->GetComponentsInChildren<TweenNumber>(true))
        number->Play(rewardCode);
    ControlMap2D::ShowFreeCashEffect(false);
    if (AutoPlay* autoPlay = system->autoPlay())
        autoPlay->CheckNewAction();
}

// Undoes the opening: content and backdrop go off, the free cash effect comes back, and levelCheck
// returns to 0 so the next ShowMe goes through GrantRankRewards again.
void UnlockItemUI::OnCloseClick()
{
    if (GuiManager* gui = GuiManager::Existing())
        gui->HideHide(allGo.Get());
    else if (engine::GameObject* content = allGo.Get())
        content->SetActiveRecursively(false);
    if (engine::GameObject* g = backAll.Get())
        g->SetActive(false);
    levelCheck = 0;
    // The quest screen the rank-up covered comes back on its rank tab.
    if (GuiQuestEvent* quest = GuiQuestEvent::Built(); quest && quest->gameObject()->activeInHierarchy())
        quest->ShowQuest(0);
    ControlMap2D::ShowFreeCashEffect(true);
}

void UnlockItemUI::OnShopClick()
{
    // Copied before closing, so the shop and the tracking call get the same gun even if idGun
    // changes in between.
    const int32_t gun = idGun;
    OnCloseClick();
    ControlShop::Open(gun);
    if (KSystem* system = KSystem::instance()) {
        if (TrackingManager* tracking = system->trackingManager.Get())
            tracking->RecommendationFollowed("BuyWeapon", std::to_string(gun), "UnlockWeaponUI");
    }
}

// Switches to a more compact layout by moving and shrinking parts. The sections themselves shrink
// at the next LayoutSections, which reads isScale_.
void UnlockItemUI::AutoScale_34()
{
    isScale_ = true;
    if (engine::GameObject* icon = rankControl.Get()) {
        if (auto* move = icon->GetComponent<engine::TweenPosition>())
            move->to = engine::Vector3(325.0f, move->to.y, move->to.z);
        const auto scales = icon->GetComponents<engine::TweenScale>();
        // The scale tweens get the new end size when exactly two are found; with another number
        // they keep their own.
        if (scales.size() == 2) {
            for (engine::TweenScale* s : scales)
                s->to = engine::Vector3(0.8f, 0.8f, 1.0f);
        }
    }
    SetX(Rewards_Title, -425.0f);
    SetX(Rewards_BG, -44.0f);
    SetX(Gun_Title, -425.0f);
    SetX(Gun_Name, 425.0f);
    SetX(CheckIt_Btn, 345.0f);
    for (const auto* t : {&Rewards_1, &Rewards_2, &Rewards_3}) {
        if (engine::Transform* tr = t->Get())
            tr->localScale(engine::Vector3(0.8f, 0.8f, 1.0f));
    }
}

// The field names are separate string literals, so renaming a member doesn't rename its key.
// Running state such as idGun, curLevel and grantedRanks isn't registered.
SP_REGISTER_COMPONENT(
    UnlockItemUI, "UnlockItemUI", engine::Field("infoGunL", &UnlockItemUI::infoGunL),
    engine::Field("infoGunM", &UnlockItemUI::infoGunM), engine::Field("infoAchR", &UnlockItemUI::infoAchR),
    engine::Field("infoAchM", &UnlockItemUI::infoAchM), engine::Field("ttAllOB", &UnlockItemUI::ttAllOB),
    engine::Field("rewardsAllOB", &UnlockItemUI::rewardsAllOB),
    engine::Field("unlockAllOB", &UnlockItemUI::unlockAllOB), engine::Field("reward1OB", &UnlockItemUI::reward1OB),
    engine::Field("reward2OB", &UnlockItemUI::reward2OB), engine::Field("reward3OB", &UnlockItemUI::reward3OB),
    engine::Field("picsp1", &UnlockItemUI::picsp1), engine::Field("picsp2", &UnlockItemUI::picsp2),
    engine::Field("picsp3", &UnlockItemUI::picsp3), engine::Field("numlb1", &UnlockItemUI::numlb1),
    engine::Field("numlb2", &UnlockItemUI::numlb2), engine::Field("numlb3", &UnlockItemUI::numlb3),
    engine::Field("posShowInfo1", &UnlockItemUI::posShowInfo1),
    engine::Field("posShowInfo2", &UnlockItemUI::posShowInfo2),
    engine::Field("posShowInfo3", &UnlockItemUI::posShowInfo3),
    engine::Field("posShowInfo4", &UnlockItemUI::posShowInfo4),
    engine::Field("posShowInfo5", &UnlockItemUI::posShowInfo5), engine::Field("posShowRe1", &UnlockItemUI::posShowRe1),
    engine::Field("posShowRe2", &UnlockItemUI::posShowRe2), engine::Field("posShowRe3", &UnlockItemUI::posShowRe3),
    engine::Field("posShowRe4", &UnlockItemUI::posShowRe4), engine::Field("posShowRe5", &UnlockItemUI::posShowRe5),
    engine::Field("backAll", &UnlockItemUI::backAll), engine::Field("backGround", &UnlockItemUI::backGround),
    engine::Field("allGo", &UnlockItemUI::allGo), engine::Field("rankControl", &UnlockItemUI::rankControl),
    engine::Field("goBtnShop", &UnlockItemUI::goBtnShop), engine::Field("timeDelay", &UnlockItemUI::timeDelay),
    engine::Field("Rewards_Title", &UnlockItemUI::Rewards_Title),
    engine::Field("Rewards_BG", &UnlockItemUI::Rewards_BG), engine::Field("Rewards_1", &UnlockItemUI::Rewards_1),
    engine::Field("Rewards_2", &UnlockItemUI::Rewards_2), engine::Field("Rewards_3", &UnlockItemUI::Rewards_3),
    engine::Field("Gun_Title", &UnlockItemUI::Gun_Title), engine::Field("Gun_Name", &UnlockItemUI::Gun_Name),
    engine::Field("CheckIt_Btn", &UnlockItemUI::CheckIt_Btn));
