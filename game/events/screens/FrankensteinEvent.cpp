// The boss challenge's screen and its ladder cells. A cell claims its row once: the claim is
// recorded before the grant and every tap re-checks the score and the record, so a second tap or
// a cell left over from an earlier show pays nothing.
#include "game/events/screens/FrankensteinEvent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "game/analytics/TrackingManager.h"
#include "game/battle/BattleEquip.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPosition.h"
#include "game/server/downloads/DownloadManager.h"
#include "game/events/screens/EventScreenParts.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/Unlocks.h"
#include "game/results/ControlResult.h"
#include "game/shop/GuiHandSkinInfo.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"

using event_screens::SetActive;
using event_screens::SetText;

// Shows the boss challenge from the score and battle id in KSystem's userData, with the ladder
// rows and claimed ranks coming from LazyEventController. Opening the screen picks a battle if
// none is set, builds the cells on the first show and only refreshes them on later ones. A cell
// compares the shared score with its own copy of a row, so a change of score must be followed by a
// refresh of both the cells and the bar. Starting a battle closes the screen first, then sets the
// mission type and hands over to the equip screen.
SP_REGISTER_COMPONENT(FrankensteinEvent, "FrankensteinEvent", engine::Field("goContent", &FrankensteinEvent::goContent),
                      engine::Field("lbEventName", &FrankensteinEvent::lbEventName),
                      engine::Field("lbEventDes", &FrankensteinEvent::lbEventDes),
                      engine::Field("spBanner", &FrankensteinEvent::spBanner),
                      engine::Field("RewardTemplate", &FrankensteinEvent::RewardTemplate),
                      engine::Field("RewardList", &FrankensteinEvent::RewardList),
                      engine::Field("scoreProgress", &FrankensteinEvent::scoreProgress),
                      engine::Field("lbScore", &FrankensteinEvent::lbScore),
                      engine::Field("frankIcon", &FrankensteinEvent::frankIcon),
                      engine::Field("lbPoint", &FrankensteinEvent::lbPoint),
                      engine::Field("btnCheat", &FrankensteinEvent::btnCheat),
                      engine::Field("btnCheatNextBattle", &FrankensteinEvent::btnCheatNextBattle),
                      engine::Field("btnCheatPreBattle", &FrankensteinEvent::btnCheatPreBattle),
                      engine::Field("btnCheatRandomBattle", &FrankensteinEvent::btnCheatRandomBattle),
                      engine::Field("lbBattleId", &FrankensteinEvent::lbBattleId));
SP_REGISTER_COMPONENT(FrankensteinRewardItem, "FrankensteinRewardItem",
                      engine::Field("lbScore", &FrankensteinRewardItem::lbScore),
                      engine::Field("goCheck", &FrankensteinRewardItem::goCheck),
                      engine::Field("itemBG", &FrankensteinRewardItem::itemBG),
                      engine::Field("itemBG1", &FrankensteinRewardItem::itemBG1),
                      engine::Field("itemBG2", &FrankensteinRewardItem::itemBG2),
                      engine::Field("itemIcon", &FrankensteinRewardItem::itemIcon),
                      engine::Field("lbNumber", &FrankensteinRewardItem::lbNumber),
                      engine::Field("tweenscale", &FrankensteinRewardItem::tweenscale));

namespace {

using L = LazyEventController;

int32_t Score()
{
    const KSystem* system = KSystem::instance();
    return system ? system->userData.lazyEventFrankensteinScore : 0;
}

template <typename T> void ShowOf(const engine::Ref<T>& ref, bool show)
{
    if (T* component = ref.Get())
        component->gameObject()->SetActive(show);
}

void Tint(engine::UIWidget* widget, const engine::Color& colour)
{
    if (widget)
        widget->color(colour);
}

} // namespace

// ---- a ladder cell

FrankensteinRewardItem::FrankensteinRewardItem()
{
    RegisterMessage<FrankensteinRewardItem>("ClaimReward", &FrankensteinRewardItem::ClaimReward);
}

bool FrankensteinRewardItem::IsGlove() const
{
    return record.RewardId == static_cast<uint16_t>(LazyEventRewardEnum::GLOVE);
}

// Starts the pulse from its beginning or stops it. Stopping only disables the tween and does not
// rewind it, which is why ClaimRewardDone also restores the scale.
void FrankensteinRewardItem::Pulse(bool on)
{
    engine::TweenScale* tween = tweenscale.Get();
    if (!tween)
        return;
    tween->enabled(on);
    if (on) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void FrankensteinRewardItem::PlaceGlove()
{
    if (engine::UISprite* icon = itemIcon.Get()) {
        // The natural size comes first, since the fit below is worked out from width and height; a
        // second call would otherwise measure a picture already fitted.
        icon->MakePixelPerfect();
        // The glove's panel is 150 wide: whatever size the atlas or bundle holds the picture at,
        // it fills the panel, its shape kept, once scaled.
        constexpr float kScale = 0.26f, kFill = 130.0f;
        const int32_t width = icon->width(), height = icon->height();
        if (width > 0 && height > 0) {
            // The longer side ends at 130 after scaling. A 1000 by 500 picture gives 130 / (1000 *
            // 0.26) = 0.5, so it becomes 500 by 250 and is drawn at 130 by 65.
            const float fit = kFill / (static_cast<float>(std::max(width, height)) * kScale);
            icon->width(std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(width) * fit))));
            icon->height(std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(height) * fit))));
        }
        icon->transform()->localScale(engine::Vector3(kScale, kScale, kScale));
        icon->transform()->localPosition(engine::Vector3(0.0f, 58.0f, 0.0f));
    }
}

void FrankensteinRewardItem::SetData(const ConfigLazyEventBossChallengeRewardRecord& row)
{
    // A pulse left from an earlier row stops before the new one is judged; UpdateStatus at the end
    // starts it again if the row is reached.
    Pulse(false);
    // Stored before the rest because IsGlove, UpdateStatus and ClaimReward read the cell's own
    // copy and not the row passed in.
    record = row;
    ShowOf(itemBG1, false);
    ShowOf(itemBG2, false);
    SetText(lbScore.Get(), std::to_string(row.Score));
    SetText(lbNumber.Get(), std::to_string(row.Number));
    engine::UISprite* icon = itemIcon.Get();
    if (IsGlove()) {
        ShowOf(itemBG1, true);
        ShowOf(itemBG2, true);
        if (icon) {
            icon->spriteName(EventStatics::eventGlove);
            if (KUtil::CheckAtlasGloveHaveSprite(*icon)) {
                PlaceGlove();
            } else if (KSystem* system = KSystem::instance()) {
                const std::string bundle = KUtil::AntiSpace(EventStatics::eventGlove) + ".kxobj";
                // A download is asked for only with a network, or offline when the glove's bundle
                // is already cached. Otherwise the icon keeps its name and is not placed.
                if (system->isNetworkAvailable() || DownloadManager::Instance().IsBundleCached(bundle)) {
                    // The download may finish after the cell is gone, so the callback holds a Ref
                    // and looks the cell up again instead of capturing this.
                    engine::Ref<FrankensteinRewardItem> self(this);
                    RequestDownloadSkinFromCDN(
                        *system, EventStatics::eventGlove,
                        [self] {
                            FrankensteinRewardItem* cell = self.Get();
                            // A finished download does not prove the sprite is there, so the atlas
                            // is asked again before the picture is sized.
                            if (cell && cell->itemIcon && KUtil::CheckAtlasGloveHaveSprite(*cell->itemIcon.Get()))
                                cell->PlaceGlove();
                        },
                        nullptr, false);
                }
            }
        }
        ShowOf(lbNumber, false);
    } else if (icon) {
        icon->spriteName(L::GetSpriteNameByRewardId(row.RewardId));
        icon->MakePixelPerfect();
        icon->transform()->localScale(engine::Vector3(0.6f, 0.6f, 0.6f));
    }
    UpdateStatus();
}

// Works out the cell's look afresh from the score and the claim record, so it can be run at any
// time after SetData. It starts from an unclaimed look, colours the cell by the score and lets a
// claim override that at the end.
void FrankensteinRewardItem::UpdateStatus()
{
    SetActive(goCheck.Get(), false);
    ShowOf(itemBG1, IsGlove());
    ShowOf(itemBG2, IsGlove());
    // A score equal to the row counts as reached, the same rule as in ClaimReward and
    // ScoreBarValue: with a row at 500, 499 is grey and 500 pulses.
    if (Score() < record.Score) {
        DisableItem();
    } else {
        EnableItem();
        Pulse(true);
    }
    // Must come after the branch above: a claimed row is normally a reached one too, so its pulse
    // has just been started and has to be stopped again.
    if (L::IsClaimFrankensteinAtRank(record.RankId))
        ClaimRewardDone();
}

// White undoes the tint of DisableItem. Both walk the same five widgets, so a widget added to one
// belongs in the other too.
void FrankensteinRewardItem::EnableItem()
{
    for (engine::UIWidget* w : std::initializer_list<engine::UIWidget*>{itemBG.Get(), itemBG1.Get(), itemBG2.Get(),
                                                                        lbNumber.Get(), itemIcon.Get()})
        Tint(w, engine::Color::white());
}

void FrankensteinRewardItem::DisableItem()
{
    const engine::Color grey(kGrey, kGrey, kGrey, 1.0f);
    for (engine::UIWidget* w : std::initializer_list<engine::UIWidget*>{itemBG.Get(), itemBG1.Get(), itemBG2.Get(),
                                                                        lbNumber.Get(), itemIcon.Get()})
        Tint(w, grey);
}

void FrankensteinRewardItem::ClaimRewardDone()
{
    SetActive(goCheck.Get(), true);
    Pulse(false);
    // The pulse may have been stopped halfway, so the scale is set back to one.
    gameObject()->transform()->localScale(engine::Vector3::one());
}

// The score is tested first and && stops there, so SetClaimFrankensteinRewardRank, which records
// the rank, is not called for a row still out of reach. Its true result is what permits the
// payment. A tap on a claimed or unreached glove cell still goes on to the info dialog.
void FrankensteinRewardItem::ClaimReward()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Re-checked on every tap: the score must reach the row, and a recorded rank pays no more.
    if (system->userData.lazyEventFrankensteinScore >= record.Score &&
        L::SetClaimFrankensteinRewardRank(record.RankId)) {
        ClaimRewardDone();
        L::GiveRewardFrankenstein(record);
        system->isGameResourceChanged = true;
        // Saved after the grant so that the save holds both the claim record and the reward.
        system->SaveGameLocal();
        TrackingManager::LogFBEventHalloweenFrankensteinClaimReward(record.RankId);
    }
    if (IsGlove()) {
        GuiManager* gui = GuiManager::Existing();
        engine::GameObject* info = gui ? gui->guiHandSkinInfo.Get() : nullptr;
        GuiHandSkinInfo* dialog = info ? info->GetComponent<GuiHandSkinInfo>() : nullptr;
        if (!dialog)
            dialog = engine::FindObjectOfType<GuiHandSkinInfo>(true);
        // Ownership is read here, after the grant, so the dialog reflects what this same tap may
        // have given.
        if (dialog)
            dialog->Show(IsOwnGlove(*system, EventStatics::eventGlove));
        else
            engine::Log::Info("boss challenge: the glove info of {}", EventStatics::eventGlove);
    }
}

// ---- the screen

FrankensteinEvent::FrankensteinEvent()
{
    RegisterMessage<FrankensteinEvent>("Hide", &FrankensteinEvent::Hide);
    RegisterMessage<FrankensteinEvent>("OnStartClick", &FrankensteinEvent::OnStartClick);
    RegisterMessage<FrankensteinEvent>("OnBtnCheat", &FrankensteinEvent::OnBtnCheat);
    RegisterMessage<FrankensteinEvent>("OnNextBattleClick", &FrankensteinEvent::OnNextBattleClick);
    RegisterMessage<FrankensteinEvent>("OnPreBattleClick", &FrankensteinEvent::OnPreBattleClick);
    RegisterMessage<FrankensteinEvent>("OnRandomBattleClick", &FrankensteinEvent::OnRandomBattleClick);
}

FrankensteinEvent* FrankensteinEvent::Get()
{
    GuiManager* gui = GuiManager::Existing();
    engine::GameObject* go = gui ? gui->frankensteinEvent.Get() : nullptr;
    return go ? go->GetComponent<FrankensteinEvent>() : nullptr;
}

void FrankensteinEvent::ShowEvent()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // The event's sub-screen, as the timed event's screens hold it: the map's popups wait for the
    // challenge to close instead of opening behind it.
    if (system->subMapState() == SubMapState::MAP_STATE_NONE) {
        system->subMapState(SubMapState::MAP_STATE_EVENT);
        holdsSubScreen_ = true;
    }
    if (GuiManager* gui = GuiManager::Existing())
        gui->ShowShow(goContent.Get());
    // An id of 0 means no battle is picked. A pick is kept across shows and stored by the save in
    // Hide. It must be made before UpdateBattleInfo, which looks the id up for the banner.
    if (system->userData.frankensteinBattelId == 0)
        system->userData.frankensteinBattelId = L::GetRandomBattleFrankenstein();
    UpdateBattleInfo();
    SetText(lbScore.Get(), std::to_string(system->userData.lazyEventFrankensteinScore));
    for (const engine::Ref<engine::GameObject>& cheat :
         {btnCheat, btnCheatNextBattle, btnCheatPreBattle, btnCheatRandomBattle})
        SetActive(cheat.Get(), system->isUseCheat);
    if (lbBattleId)
        lbBattleId->gameObject()->SetActive(system->isUseCheat);
    // The first show builds the cells, and SetData gives them their state on the way. Later shows
    // only refresh them, since building again would add a second set under the same list.
    if (firstTime) {
        firstTime = false;
        InitRewardList();
        std::string title = KUtil::GetString(100062);
        // toupper is undefined for negative values, so each byte goes in as unsigned char.
        std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::toupper(c); });
        SetText(lbEventName.Get(), title);
        SetText(lbEventDes.Get(), KUtil::GetString(100063));
        const std::string atlas = event_screens::EventAtlas();
        engine::UISprite* icon = frankIcon.Get();
        engine::UILabel* point = lbPoint.Get();
        if (!atlas.empty() && icon) {
            icon->atlas(atlas);
            icon->spriteName("Boss_Challenge_Icon");
            if (point) {
                const engine::Vector3 at = icon->transform()->localPosition();
                // Places the icon just past the label, taking the label's position as its left
                // edge and the icon's as its centre. With the label at 10 and 80 wide and the icon
                // 40 wide, x is 10 + 80 + 20 = 110.
                const float x = point->transform()->localPosition().x + static_cast<float>(point->width()) +
                                static_cast<float>(icon->width() / 2);
                icon->transform()->localPosition(engine::Vector3(x, at.y, at.z));
            }
        }
    } else {
        UpdateRewardList();
    }
    UpdateScoreProgress();
}

// Finds the banner in two steps, from battle id to battle and from battle to position. A miss at
// either step leaves the banner as it was, while the id text is still updated.
void FrankensteinEvent::UpdateBattleInfo()
{
    const KSystem* system = KSystem::instance();
    if (!system)
        return;
    const int32_t battleId = system->userData.frankensteinBattelId;
    SetText(lbBattleId.Get(), "BattleId: " + std::to_string(battleId));
    const ConfigBattle* battles = L::configBattleFrankenstein();
    const BattleConfig* battle = battles ? battles->GetConfigByID(battleId) : nullptr;
    ConfigPosition* positions = ConfigManager::instance().configPosition();
    const PositionConfig* position = battle && positions ? positions->GetConfigByID(battle->idPosition) : nullptr;
    if (engine::UISprite* banner = spBanner.Get(); banner && position)
        banner->spriteName(position->picAtPos + "0");
}

// Makes the cells under RewardList from the ladder's rows. If the list or the template is missing
// it logs and leaves isSetupCompleted false, so UpdateFrankRewards does nothing.
void FrankensteinEvent::InitRewardList()
{
    engine::GameObject* list = RewardList.Get();
    auto source = list ? engine::Template::Load(RewardTemplate) : nullptr;
    if (!source) {
        engine::Log::Warning("boss challenge: no reward cell template {}", RewardTemplate);
        return;
    }
    const std::vector<ConfigLazyEventBossChallengeRewardRecord> ladder = L::GetFrankensteinRewardList();
    const float n = static_cast<float>(ladder.size());
    cells.clear();
    for (size_t i = 0; i < ladder.size(); ++i) {
        engine::GameObject* go = engine::Instantiate(source, list->transform());
        if (!go)
            continue;
        go->SetActive(true);
        go->transform()->localScale(engine::Vector3::one());
        // Cells are evenly spaced whatever their scores, the last at the full width: with 5 rows
        // they stand at 191, 382, 573, 764 and 955. ScoreBarValue gives each rank the same 1/n
        // share, so the two must change together.
        go->transform()->localPosition(engine::Vector3(kLadderWidth / n * static_cast<float>(i + 1), 0.0f, 0.0f));
        FrankensteinRewardItem* cell = go->GetComponent<FrankensteinRewardItem>();
        if (!cell)
            continue;
        cell->SetData(ladder[i]);
        if (L::IsClaimFrankensteinAtRank(ladder[i].RankId))
            cell->ClaimRewardDone();
        cells.emplace_back(cell);
    }
    isSetupCompleted = true;
}

void FrankensteinEvent::UpdateRewardList()
{
    for (engine::Ref<FrankensteinRewardItem>& cell : cells)
        if (FrankensteinRewardItem* item = cell.Get())
            item->UpdateStatus();
}

void FrankensteinEvent::UpdateFrankRewards()
{
    if (isSetupCompleted)
        UpdateRewardList();
}

// Gives each rank an equal 1/n of the bar, however far apart the thresholds are. RankId is
// expected to run from 1 to n in row order, as r serves both as a rank and as the number of filled
// steps.
float FrankensteinEvent::ScoreBarValue(int32_t score,
                                       const std::vector<ConfigLazyEventBossChallengeRewardRecord>& ladder)
{
    // Negative, not 0, so the caller can tell no score at all from a bar at its start.
    if (score < 1)
        return -1.0f;
    const int32_t n = static_cast<int32_t>(ladder.size());
    if (n == 0)
        return 0.0f;
    // The rank reached, as the ladder's rule finds it: rows in order while the score reaches them.
    int32_t r = 0;
    for (const ConfigLazyEventBossChallengeRewardRecord& row : ladder) {
        if (score < row.Score)
            break;
        r = row.RankId;
    }
    if (r >= n)
        return 1.0f;
    const auto scoreOf = [&ladder](int32_t rank) -> int32_t {
        for (const ConfigLazyEventBossChallengeRewardRecord& row : ladder)
            if (row.RankId == rank)
                return row.Score;
        return 0;
    };
    // Before the first rank the step starts from 0, not from a row. With rows at 100, 300 and 600,
    // a score of 50 gives r = 0, c = 0, d = 100 and a value of 0.5 / 3, about 0.17.
    const int32_t c = r == 0 ? 0 : scoreOf(r);
    const int32_t d = scoreOf(r + 1);
    // Two equal thresholds leave no room to fill: the step counts as just begun.
    const float part = d > c ? static_cast<float>(score - c) / static_cast<float>(d - c) : 0.0f;
    // With the same rows at 100, 300 and 600, a score of 200 gives r = 1, c = 100 and d = 300, so
    // part is 0.5 and the bar stands at 1/3 + 0.5/3 = 0.5.
    return static_cast<float>(r) / static_cast<float>(n) + part / static_cast<float>(n);
}

void FrankensteinEvent::UpdateScoreProgress()
{
    engine::UIProgressBar* bar = scoreProgress.Get();
    if (!bar)
        return;
    const float value = ScoreBarValue(Score(), L::GetFrankensteinRewardList());
    engine::UIWidget* fg = bar->foregroundWidget.Get();
    // Without a score the fill is hidden rather than set to zero, and the bar keeps its old value
    // until there is one.
    if (value < 0.0f) {
        if (fg)
            fg->gameObject()->SetActive(false);
        return;
    }
    if (fg)
        fg->gameObject()->SetActive(true);
    bar->value(value);
}

void FrankensteinEvent::OnStartClick()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // A battle the boss table does not hold (none picked, or the event brought no boss battles)
    // would start with no waves: the screen stays and says there is no such event.
    const ConfigBattle* battles = L::configBattleFrankenstein();
    if (!battles || !battles->GetConfigByID(system->userData.frankensteinBattelId)) {
        engine::Log::Info("boss challenge: no boss battle {} to start", system->userData.frankensteinBattelId);
        if (GuiManager* gui = GuiManager::Existing())
            if (KMessageBox* box = gui->kMessageBox())
                box->Show(KMessageType::OKBtnOnly, KUtil::GetString(5178), KUtil::GetString(5303),
                          [] { KMessageBox::HideExisting(); });
        return;
    }
    Hide();
    ControlResult::ResetScore();
    // The mission type, the weapon fix and the cleared boost list come before ShowMe, so the equip
    // screen opens on the boss battle's state and without boosts noted for an earlier one.
    system->missiontype = MissionType::Frankenstein;
    system->FixedWrongEquipWeapon();
    system->boostUsedInBattle.clear();
    GuiManager* gui = GuiManager::Existing();
    if (BattleEquip* equip = gui ? gui->lazyScreen<BattleEquip>(LazyScreen::battleEquip) : nullptr)
        equip->ShowMe();
    else
        engine::Log::Warning("The equip screen does not load; the boss battle cannot start");
}

void FrankensteinEvent::Hide()
{
    KSystem* system = KSystem::instance();
    if (system) {
        // The map's state is put back only if this screen set it and it is still the event state;
        // a state set by another screen stays untouched.
        if (holdsSubScreen_ && system->subMapState() == SubMapState::MAP_STATE_EVENT)
            system->subMapState(SubMapState::MAP_STATE_NONE);
        holdsSubScreen_ = false;
        SaveGame(*system);
    }
    event_screens::CloseDialog(goContent.Get());
}

void FrankensteinEvent::OnBtnCheat()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isUseCheat)
        return;
    // Changes the score in memory; the save in Hide stores it. The label, the bar and the cells
    // are refreshed by hand because nothing here watches the score.
    system->userData.lazyEventFrankensteinScore += 1000;
    SetText(lbScore.Get(), std::to_string(system->userData.lazyEventFrankensteinScore));
    UpdateScoreProgress();
    UpdateRewardList();
}

void FrankensteinEvent::OnNextBattleClick()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isUseCheat)
        return;
    // The new id replaces the picked battle in the profile, so it is also the one OnStartClick
    // looks up.
    system->userData.frankensteinBattelId = L::GetNextBattleFrankenstein(system->userData.frankensteinBattelId);
    UpdateBattleInfo();
}

void FrankensteinEvent::OnPreBattleClick()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isUseCheat)
        return;
    system->userData.frankensteinBattelId = L::GetPreBattleFrankenstein(system->userData.frankensteinBattelId);
    UpdateBattleInfo();
}

void FrankensteinEvent::OnRandomBattleClick()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->isUseCheat)
        return;
    system->userData.frankensteinBattelId = L::GetRandomBattleFrankenstein();
    UpdateBattleInfo();
}
