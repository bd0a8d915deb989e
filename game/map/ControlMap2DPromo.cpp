// The starter promotion chain, the server's special offers and the after-battle pack on the map.
#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPromoRule.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/events/GunTrainManager.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScreens.h"
#include "game/offers/Offers.h"
#include "game/player/GunInfos.h"
#include "game/profile/ProfileSave.h"
#include "game/server/ServerConfigManager.h"
#include "game/shop/GunSkinManager.h"
#include "game/ui/PopupController.h"

namespace {

using TYPE = RecommendPackMng::TYPE;
constexpr TYPE kStarter = TYPE::STARTER;

// The form-2 special offer's offers 0 and 1: the player owns their first pack's contents.
bool OfferSkinOwned(int32_t offerId)
{
    KSystem* system = KSystem::instance();
    const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(TYPE::SPECIALOFFERSFORM2);
    return system && IsOfferSkinExistFromUserStock(*system, offerId, set.recommend, set.pack, set.item);
}

int64_t Now()
{
    return engine::Clock::Now().Ticks();
}

// A negative id, a missing system and a promotion without packs to recommend all count as no
// packs, which lets callers pass a chain's -1 end marker straight in.
bool HasPacks(int32_t promoId)
{
    KSystem* system = KSystem::instance();
    return system && promoId >= 0 && !GetPromoRecommend(*system, promoId, kStarter).empty();
}

// The pointer leads into the starter table, so a stored one must be looked up again when the
// table's rows are replaced.
const RecommendRecord* StarterRow(int32_t promoId)
{
    ConfigRecommend* table = ConfigManager::instance().configRecommend_Starter();
    return table && promoId >= 0 ? table->GetConfigById(promoId) : nullptr;
}

void IgnoreUnbought(KSystem& system, int32_t promoId)
{
    for (const RecommendPackRecord* pack : GetPromoRecommend(system, promoId, kStarter))
        SetIgnoredPackInPromoType(system, promoId, pack->index, kStarter);
}

PopupController::POPUP_NAME PopupKindOf(TYPE family, int32_t promoId)
{
    using PN = PopupController::POPUP_NAME;
    switch (family) {
    case TYPE::STARTER:
        return promoId == 0 ? PN::STARTERPACK : PN::PROMOTIONPACK;
    case TYPE::TRIGGER:
    case TYPE::PERMANENT:
    case TYPE::CHALLENGE:
        return PN::PROMOTIONPACK;
    case TYPE::EVENT_TOKEN:
    case TYPE::EVENT_SKIN:
    case TYPE::EVENT_EQUIPMENT:
    case TYPE::EVENT_SKIN_SALEOFF:
    case TYPE::MONKEY_EVENT_TOKEN:
    case TYPE::EVENT_BATTLE_PASS:
        return PN::EVENTPACK;
    case TYPE::SPECIALOFFERS:
    case TYPE::SPECIALOFFERSFORM2:
    case TYPE::STATIC_SELLING:
        return PN::SPECIALOFFER;
    default:
        break;
    }
    // Families without a case above are told apart by number: 13 to 20 share SPECIALOFFER, the
    // rest give UNKNOWN. Renumbering the enum would move them.
    const int32_t value = static_cast<int32_t>(family);
    if (value >= 13 && value <= 20)
        return PN::SPECIALOFFER;
    return PN::UNKNOWN;
}

// Splits a list such as "A;B" at the semicolons and gives the place of each gun in the order.
// Empty parts are skipped, so "A;;B" gives two places and an empty list none. A gun missing from
// the order gets the order's size, one past the last valid place.
std::vector<int32_t> GunPositions(const std::string& names, const std::vector<int32_t>& order)
{
    std::vector<int32_t> positions;
    size_t start = 0;
    while (start <= names.size()) {
        const size_t end = names.find(';', start);
        const std::string name = names.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!name.empty()) {
            const int32_t gun = RecommendPackMng::GetGunID(name);
            const auto at = std::find(order.begin(), order.end(), gun);
            positions.push_back(static_cast<int32_t>(at - order.begin()));
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return positions;
}

} // namespace

// Waits, then queues the pack dialog for one offer family. A starter request is dropped while a
// PROMOTIONPACK popup is present, or when the same promotion was recorded less than 30 seconds
// ago. The current promotion is read after the wait, so a change made meanwhile is taken in.
engine::Routine ControlMap2D::TryOpenPromoPackDialog(float waitTime, RecommendPackMng::TYPE packType, int32_t packid,
                                                     int32_t forcePackIndex)
{
    co_await engine::WaitSeconds(waitTime);
    KSystem* system = KSystem::instance();
    PopupController* popups = PopupController::Instance();
    if (!system || !popups)
        co_return;
    const int32_t curPromo = system->userData.curPromo();
    if (packType == TYPE::STARTER) {
        if (popups->HavePopup(PopupController::POPUP_NAME::PROMOTIONPACK))
            co_return;
        if (curPromo == lastpromo && engine::Time::time() - lasttimepromoopen < 30.0f)
            co_return;
    }
    const PopupController::POPUP_NAME kind = PopupKindOf(packType, curPromo);
    // Both values are stored whatever the family, so an event or trigger pack queued now also
    // holds back a starter request for the same promotion for 30 seconds.
    lasttimepromoopen = engine::Time::time();
    lastpromo = curPromo;
    engine::Ref<ControlMap2D> self(this);
    popups->Push(
        [self](const PopupController::Parameters& parameters) {
            if (ControlMap2D* map = self.Get())
                map->firstTimeShow = false;
            // The indexes follow the list given to Push below: 2 is the current promotion, 5 the
            // forced pack index. A change of order there has to be made here too.
            if (parameters.size() > 5)
                if (const int32_t* force = std::any_cast<int32_t>(&parameters[5]))
                    KSystem::forcePackIndex = *force;
            int32_t promo = -1;
            if (parameters.size() > 2)
                if (const int32_t* p = std::any_cast<int32_t>(&parameters[2]))
                    promo = *p;
            if (!MapScreens::Open("PromoPack", promo))
                if (PopupController* queue = PopupController::Instance())
                    queue->Pop();
            engine::Log::Info("UI interaction AUTO WORLDMAP PromoPack_{}", promo);
        },
        kind, PopupController::POPUP_TYPE::CONTROLLER, PopupController::DISPLAY_TYPE::WORLDMAP,
        {std::string("dialogPromoPackController"), system->level(), curPromo, static_cast<int32_t>(packType), packid,
         forcePackIndex});
}

// Picks the promotion that follows, or -1. In TYPE1 mode it walks the rule rows as a chain from
// the current promotion and ignores isCrtPackExpired; otherwise it scans the rows from last to
// first for one that fits the player's gun or level. It does more than look: promotions passed
// over on the way can be marked bought or ignored.
int32_t ControlMap2D::CheckNextPromo(bool isCrtPackExpired)
{
    KSystem* system = KSystem::instance();
    ConfigPromoRule* rules = ConfigManager::instance().configPromoRule();
    if (!system || !rules)
        return -1;
    const auto& rows = rules->Records();
    if (KSystem::recommendSystemType == RecommendSytem::TYPE1) {
        // The chain: a next promotion with no packs left is marked bought and skipped. Each rule
        // row is visited at most once, so a chain that leads back to itself ends instead of
        // running for ever.
        int32_t id = system->userData.curPromo();
        std::set<const ConfigPromoRuleRecord*> visited;
        for (;;) {
            const ConfigPromoRuleRecord* rule = nullptr;
            for (const ConfigPromoRuleRecord& row : rows)
                if (row.promoID == id) {
                    rule = &row;
                    break;
                }
            if (!rule || !visited.insert(rule).second)
                return -1;
            // With a rule for 3 that names 4 for bought and 5 for ignored, a player who bought
            // nothing from 3 goes to 5. If 5 has no packs left it is marked bought and the walk
            // goes on from the rule of 5.
            const int32_t next =
                IsBoughtAnyPackInPromoType(*system, id, kStarter) ? rule->nextID_Bought : rule->nextID_Ignored;
            if (HasPacks(next))
                return next;
            if (next < 0)
                return -1;
            SetBoughtAllPackInPromoType(*system, next, kStarter);
            id = next;
        }
    }
    const std::vector<int32_t> order = GunInfos::mapGunIds();
    const int32_t strongestGun = GetStrongestGunIdInStock(*system, {17, 18});
    const int32_t strongest = static_cast<int32_t>(std::find(order.begin(), order.end(), strongestGun) - order.begin());
    // The test compares before it decrements, so three rows are read as 2, then 1: row 0 is left
    // out, and later rows win over earlier ones.
    for (size_t i = rows.size(); i-- > 1;) {
        const ConfigPromoRuleRecord& row = rows[i];
        const std::vector<int32_t> min = GunPositions(row.gunPicMin, order);
        const std::vector<int32_t> max = GunPositions(row.gunPicMax, order);
        // An empty side counts as open if the other side is filled; with both empty the gun test
        // fails and the level range decides alone. One listed gun per side is enough: a strongest
        // gun at place 4 fits a minimum at 3 and a maximum at 6.
        bool gunLow = min.empty() && !max.empty();
        for (int32_t p : min)
            gunLow = gunLow || strongest >= p;
        bool gunHigh = max.empty() && !min.empty();
        for (int32_t p : max)
            gunHigh = gunHigh || strongest <= p;
        const bool byRank = row.rankMin <= system->level() && system->level() <= row.rankMax;
        if (!(gunLow && gunHigh) && !byRank)
            continue;
        if (HasPacks(row.promoID))
            return row.promoID;
        // The fitting row has no packs of its own, so a follow-up is tried: the ignored one after
        // an expiry, the bought one otherwise. Ids below 1 do not count as follow-ups.
        if (isCrtPackExpired) {
            if (row.nextID_Ignored >= 1 && HasPacks(row.nextID_Ignored))
                return row.nextID_Ignored;
            continue;
        }
        if (row.nextID_Bought >= 1 && HasPacks(row.nextID_Bought))
            return row.nextID_Bought;
        // The bought follow-up has nothing to give either. The packs of the ignored one are marked
        // ignored, unless both ids are the same, and the scan moves to the next lower row.
        if (row.nextID_Ignored >= 1 && row.nextID_Ignored != row.nextID_Bought)
            IgnoreUnbought(*system, row.nextID_Ignored);
    }
    return -1;
}

// Moves the starter promotion on. A delay of 0 makes the next one current at once; otherwise it is
// parked in nextPromo_Temp, and the current one stays until CheckNewPromoDelay has counted the
// seconds down.
void ControlMap2D::FindNextPromo(bool needToShowOnWM, int64_t delay)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& data = system->userData;
    int32_t next = -1;
    // A promotion with packs left runs again until its repeat count is used up: with a repeat of 2
    // the counter goes 0, 1, 2, which gives two extra runs.
    if (promosCof && data.curPromoRepeat() < promosCof->repeat && HasPacks(data.curPromo())) {
        data.curPromoRepeat(data.curPromoRepeat() + 1);
        next = data.curPromo();
    } else {
        data.curPromoRepeat(0);
        next = CheckNextPromo(true);
        data.userType = data.purchasedMoney() > 0 ? 1 : 0;
    }
    if (next < 0) {
        data.curPromo(-1);
        promosCof = nullptr;
        firstTimeShow = false;
    } else if (delay != 0) {
        nextPromo_Temp = next;
        newPromoDelayTime_Counter = static_cast<float>(delay);
    } else {
        data.curPromo(next);
        data.lastTimeOpenPromoPack = data.lastTimeWaitPromoPack = Now();
        promosCof = StarterRow(next);
        system->isGameResourceChanged = true;
        SaveGame(*system);
        CheckRecommendPackBtn();
        if (needToShowOnWM)
            StartRoutine(TryOpenPromoPackDialog(0.0f, TYPE::STARTER, data.curPromo(), -1));
        else
            firstTimeShow = false;
    }
    // Raised whether a promotion was started, parked or not found, since the Store badge in
    // ControlMap2DNotice takes its mark from curPromo.
    system->CheckPromoNotification.Invoke();
}

void ControlMap2D::CheckNewPromoDelay(bool countdownOnly)
{
    // The counter is in seconds and falls by the frame time, so this has to be called once a
    // frame. The call that takes it to 0 or below still returns; the promotion opens on the next
    // one. countdownOnly lets the time pass without opening anything.
    if (newPromoDelayTime_Counter > 0.0f) {
        newPromoDelayTime_Counter -= engine::Time::deltaTime();
        return;
    }
    KSystem* system = KSystem::instance();
    if (countdownOnly || nextPromo_Temp < 0 || !system)
        return;
    UserData& data = system->userData;
    data.curPromo(nextPromo_Temp);
    data.lastTimeOpenPromoPack = data.lastTimeWaitPromoPack = Now();
    promosCof = StarterRow(nextPromo_Temp);
    system->isGameResourceChanged = true;
    SaveGame(*system);
    CheckRecommendPackBtn();
    // Cleared after its last use above; -1 also lifts the block that a parked promotion puts on
    // the after-battle pick and on the trigger in the countdown.
    nextPromo_Temp = -1;
    StartRoutine(TryOpenPromoPackDialog(0.0f, TYPE::STARTER, data.curPromo(), -1));
}

// Outside TYPE1 mode, lets a newly fitting promotion replace the current one. Promotion 0 is kept
// until its lifetime has run out, while the others give way at once.
void ControlMap2D::ActiveTriggerPromo(bool isCrtPackExpired)
{
    KSystem* system = KSystem::instance();
    if (!system || KSystem::recommendSystemType == RecommendSytem::TYPE1)
        return;
    UserData& data = system->userData;
    const int32_t next = CheckNextPromo(isCrtPackExpired);
    if (next == -1 || next == data.curPromo() || !data.isShowingPromoPack)
        return;
    if (data.curPromo() >= 0 && promosCof) {
        const int64_t lifetime = promosCof->lifeTime(data.curPromoRepeat()) * engine::TimeSpan::TicksPerSecond;
        if (data.curPromo() == 0 && Now() - data.lastTimeOpenPromoPack < lifetime)
            return;
        IgnoreUnbought(*system, data.curPromo());
        // The opening is dated back by lifetime and delay together: with 3600 and 600 seconds it
        // becomes 4200 seconds ago, so the old promotion already counts as ended during the
        // 30-second wait.
        const int64_t back = lifetime + promosCof->delayTime * engine::TimeSpan::TicksPerSecond;
        data.lastTimeOpenPromoPack = data.lastTimeWaitPromoPack = Now() - back;
    }
    FindNextPromo(true, 30);
}

void ControlMap2D::LoadPromoPackageBinary()
{
    if (KSystem* system = KSystem::instance(); system && system->userData.curPromo() >= 0)
        promosCof = StarterRow(system->userData.curPromo());
}

void ControlMap2D::ReloadPromoPackageBinary()
{
    if (promosCof)
        LoadPromoPackageBinary();
}

void ControlMap2D::StarterPromotionStep()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& data = system->userData;
    // The first call with the flag down handles the starter promotion and returns, so after-battle
    // packs wait for a later call. A player without a promotion yet gets the table's first one, a
    // running one is shown again, and one that is out of time or packs is moved on.
    if (!KSystem::showPromoPackCurSection) {
        KSystem::showPromoPackCurSection = true;
        if (!data.isShowingPromoPack) {
            ConfigRecommend* table = ConfigManager::instance().configRecommend_Starter();
            if (!table || table->GetAllConfig().empty())
                return;
            data.isShowingPromoPack = true;
            data.curPromo(table->GetAllConfig().front().id);
            data.lastTimeOpenPromoPack = data.lastTimeWaitPromoPack = Now();
            promosCof = StarterRow(data.curPromo());
            system->isGameResourceChanged = true;
            SaveGame(*system);
            StartRoutine(TryOpenPromoPackDialog(0.0f, TYPE::STARTER, data.curPromo(), 0));
        } else if (data.curPromo() >= 0 && promosCof) {
            promosCof = StarterRow(data.curPromo());
            if (!promosCof)
                return;
            const int64_t lifetime = promosCof->lifeTime(data.curPromoRepeat()) * engine::TimeSpan::TicksPerSecond;
            if (Now() - data.lastTimeOpenPromoPack < lifetime && HasPacks(data.curPromo())) {
                StartRoutine(TryOpenPromoPackDialog(0.0f, TYPE::STARTER, data.curPromo(), -1));
            } else {
                // The packs are marked ignored once no repeat is left; before that FindNextPromo
                // may run the same promotion again and needs them on offer.
                if (data.curPromoRepeat() >= promosCof->repeat)
                    IgnoreUnbought(*system, data.curPromo());
                FindNextPromo(true, 0);
            }
        } else {
            firstTimeShow = false;
        }
        return;
    }
    // The pick waits until the starter dialog has been shown or ruled out (firstTimeShow) and no
    // parked promotion is counting down, so the two do not compete.
    if (system->_triggered && !firstTimeShow && nextPromo_Temp == -1) {
        system->_triggered = false;
        AfterBattlePackPick();
    }
}

void ControlMap2D::AfterBattlePackPick()
{
    KSystem* system = KSystem::instance();
    RecommendPackMng* packs = RecommendPackMng::Instance();
    if (!system || !packs)
        return;
    // A uniform pick over the offers, each offer's packs in table order, skipping packs already
    // offered in this run; once every pack was offered the list starts again. The list is
    // refilled at most once, so offers without a priced pack end the search with no dialog.
    std::vector<RecommendPackID> candidates = packs->GetRecommendPack();
    bool refilled = false;
    while (true) {
        if (candidates.empty()) {
            if (refilled)
                return;
            refilled = true;
            candidates = packs->GetRecommendPack();
            packBlacklist.clear();
            if (candidates.empty())
                return;
        }
        const size_t pick = static_cast<size_t>(system->random.Range(0, static_cast<int32_t>(candidates.size())));
        const RecommendPackID entry = candidates[pick];
        const ConfigRecommendPack* table = RecommendPackMng::GetConfigRecommendSet(entry.type).pack;
        const std::vector<const RecommendPackRecord*> offerPacks =
            table ? table->GetListConfigByType(entry.packID) : std::vector<const RecommendPackRecord*>{};
        for (size_t index = 0; index < offerPacks.size(); ++index) {
            // Packs are remembered by an id made of family, offer and index, stored before the
            // dialog starts. For an offer with priced packs 0 and 1, pack 0 is shown first and
            // pack 1 the next time the offer is drawn, as long as the list has not started again.
            const std::string id = RecommendPackMng::GetUniqueID(entry.type, entry.packID, static_cast<int32_t>(index));
            if (offerPacks[index]->price > 0.0f &&
                std::find(packBlacklist.begin(), packBlacklist.end(), id) == packBlacklist.end()) {
                packBlacklist.push_back(id);
                StartRoutine(TryOpenPromoPackDialog(0.0f, entry.type, entry.packID, -1));
                return;
            }
        }
        // This offer has no pack left to show; removing it shortens the list, so the loop comes to
        // an end.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

void ControlMap2D::StarterPackTrialSkinCheck()
{
    KSystem* system = KSystem::instance();
    if (!system || !system->ShowStarterPackOffer || system->userData.curPromo() != 0)
        return;
    if (!GunSkinManager::IsSkinEnabled(GunTrainManager::TrialGunIDOnStarterPack,
                                       GunTrainManager::TrialSkinIndexOnStarterPack)) {
        StartRoutine(TryOpenPromoPackDialog(0.0f, TYPE::STARTER, 0, 0));
        system->ShowStarterPackOffer = false;
    }
}

void ControlMap2D::UpdateRecommendPackCountdown()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    UserData& data = system->userData;
    int64_t remaining = INT64_MAX;
    if (promosCof && data.curPromo() >= 0) {
        // Ticks left: a lifetime of 3600 seconds opened 3000 seconds ago leaves 600 seconds'
        // worth. INT64_MAX stands for no countdown and blanks the label.
        remaining = data.lastTimeOpenPromoPack +
                    promosCof->lifeTime(data.curPromoRepeat()) * engine::TimeSpan::TicksPerSecond - Now();
        if (remaining < 1) {
            // In TYPE1 mode an expired promotion is moved on here while repeats remain; after that
            // it stays until StarterPromotionStep deals with it. In the other mode promotion 0
            // alone ends by time, and the nextPromo_Temp test keeps a parked successor from being
            // triggered again on the next frame.
            if (KSystem::recommendSystemType == RecommendSytem::TYPE1) {
                if (data.curPromoRepeat() < promosCof->repeat)
                    FindNextPromo(false, 0);
            } else if (data.curPromo() == 0 && nextPromo_Temp == -1) {
                ActiveTriggerPromo(true);
            }
            // The calls above may have replaced promosCof or set it to null, so the old time is
            // not shown; the label stays blank until the next call works it out anew.
            remaining = INT64_MAX;
        }
    }
    engine::UILabel* label = recommendPackTime.Get();
    if (remaining == INT64_MAX || HasRecommendPack()) {
        if (label)
            label->text("");
        CheckRecommendPackBtn();
    } else if (label) {
        label->text(KUtil::TimeToString(remaining));
    }
}

void ControlMap2D::CheckRecommendPackBtn()
{
    engine::UIButton* button = recommendPackBtn.Get();
    if (!button)
        return;
    const bool any = !HasRecommendPack();
    button->isEnabled(any);
    button->transform()->localEulerAngles(any ? engine::Vector3::zero() : engine::Vector3(90.0f, 0.0f, 0.0f));
}

// True when there is nothing to show: no manager, or an empty list of starter and special offers.
// That is why CheckRecommendPackBtn negates it and the countdown blanks its label on true.
bool ControlMap2D::HasRecommendPack() const
{
    RecommendPackMng* packs = RecommendPackMng::Instance();
    return !packs || packs->GetStarterAndSpeicalOffer().empty();
}

void ControlMap2D::ShowPromoPackBtn(bool hasAlert)
{
    if (engine::UIButton* button = promoPackBtn.Get()) {
        button->isEnabled(true);
        button->transform()->localEulerAngles(engine::Vector3::zero());
    }
    if (engine::GameObject* icon = goBtnPackIcon.Get())
        icon->transform()->localEulerAngles(engine::Vector3::zero());
    if (engine::UILabel* name = promoPackName.Get(); name && promosCof)
        name->text(promosCof->name);
    // The two animations take turns: the bounce runs without an alert, the end-time tween with
    // one.
    if (engine::UITweener* bounce = promoAnim.Get())
        bounce->enabled(!hasAlert);
    if (engine::UITweener* alert = promoEndTimeAnim.Get())
        alert->enabled(hasAlert);
}

void ControlMap2D::HidePromoPackBtn()
{
    if (engine::UIButton* button = promoPackBtn.Get()) {
        button->isEnabled(false);
        // Edge-on at 90 degrees about X, the flat button is out of sight until ShowPromoPackBtn
        // turns it back to zero.
        button->transform()->localEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
    }
    if (engine::GameObject* icon = goBtnPackIcon.Get())
        icon->transform()->localEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
    if (engine::UITweener* bounce = promoAnim.Get()) {
        bounce->enabled(false);
        bounce->gameObject()->SetActive(false);
    }
    if (engine::UITweener* alert = promoEndTimeAnim.Get())
        alert->enabled(false);
}

void ControlMap2D::CallOpenSpecialOfferWithWaitTime(float waitTimeDefault)
{
    KSystem* system = KSystem::instance();
    if (!system || !ServerConfigManager::hasSpecialOfferFromServer)
        return;
    const UserData& data = system->userData;
    if (data.isBoughtCurrentSpeicalOfferPack1 && data.isBoughtCurrentSpeicalOfferPack2)
        return;
    // One popup for each of the offer table's first two rows that is there, not bought and not
    // made of what the player owns already: a row the table lacks would open an empty dialog.
    const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(TYPE::SPECIALOFFERS);
    if (!set.recommend)
        return;
    const std::vector<RecommendRecord>& rows = set.recommend->GetAllConfig();
    // Row number and offer id are the same here, and the limit of two matches the two bought
    // flags; a third row would have no flag to test.
    for (size_t row = 0; row < rows.size() && row <= 1; ++row) {
        const int32_t id = static_cast<int32_t>(row);
        if (IsOfferSkinExistFromUserStock(*system, id, set.recommend, set.pack, set.item))
            continue;
        const bool bought = row == 0 ? data.isBoughtCurrentSpeicalOfferPack1 : data.isBoughtCurrentSpeicalOfferPack2;
        if (!bought)
            StartRoutine(TryOpenPromoPackDialog(waitTimeDefault, TYPE::SPECIALOFFERS, id, -1));
    }
}

// Finds the first offer whose first pack's contents the player does not own: 0, 1, or 2 when both
// are owned, which also takes the server's offer down. Owning offer 1 but not 0 still gives 0, and
// the caller's own ownership test then skips row 1.
void ControlMap2D::CheckValidSpecialOfferForm2()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    int32_t current = OfferSkinOwned(0) ? 1 : 0;
    if (current == 1 && OfferSkinOwned(1))
        current = 2;
    system->specialOfferForm2CurrentId = current;
    if (current == 2)
        ServerConfigManager::hasSpecialOfferForm2FromServer = false;
}

void ControlMap2D::CallOpenSpecialOfferForm2WithWaitTime(float waitTimeDefault)
{
    // Must run before the server flag is read, as it can clear it.
    CheckValidSpecialOfferForm2();
    KSystem* system = KSystem::instance();
    if (!system || !ServerConfigManager::hasSpecialOfferForm2FromServer)
        return;
    const UserData& data = system->userData;
    if (data.isBoughtCurrentSpeicalOfferForm2Pack1 && data.isBoughtCurrentSpeicalOfferForm2Pack2)
        return;
    // The rows the form-2 table holds, from the current one: a row it lacks would open an empty
    // dialog, and one whose first pack the player owns already is not offered.
    const RecommendPackMng::ConfigSet set = RecommendPackMng::GetConfigRecommendSet(TYPE::SPECIALOFFERSFORM2);
    if (!set.recommend)
        return;
    const int32_t last = static_cast<int32_t>(set.recommend->GetAllConfig().size()) - 1;
    // Rows run from the current id to the table's last, at most 1. A table of one row gives a last
    // of 0 and so at most a single pass; an empty one gives -1 and none.
    for (int32_t row = std::max(system->specialOfferForm2CurrentId, 0); row <= std::min(last, 1); ++row) {
        if (OfferSkinOwned(row))
            continue;
        if (row == 0 && !data.isBoughtCurrentSpeicalOfferForm2Pack1)
            StartRoutine(TryOpenPromoPackDialog(waitTimeDefault, TYPE::SPECIALOFFERSFORM2, 0, -1));
        if (row == 1 && !data.isBoughtCurrentSpeicalOfferForm2Pack2)
            StartRoutine(TryOpenPromoPackDialog(waitTimeDefault, TYPE::SPECIALOFFERSFORM2, 1, -1));
    }
}

void ControlMap2D::TryToOpenSpecialOfferForm2Dialog(float waitTime)
{
    (void)waitTime;
    PopupController* popups = PopupController::Instance();
    if (!popups)
        return;
    engine::Ref<ControlMap2D> self(this);
    popups->Push(
        [self](const PopupController::Parameters&) {
            ControlMap2D* map = self.Get();
            if (!map)
                return;
            map->isRunningPopupSpecialOfferForm2 = true;
            if (map->isReqCancelSpecialOfferForm2BacgroundRunning)
                return;
            map->isOpenningSpecialOffers = true;
            map->isRunningPopupSpecialOfferForm2 = false;
            // Without the screen nothing would close the dialog, so the queue is released at once.
            if (!MapScreens::Open("SpecialOfferForm2", 0))
                if (PopupController* queue = PopupController::Instance())
                    queue->Pop();
        },
        PopupController::POPUP_NAME::SPECIALOFFER, PopupController::POPUP_TYPE::CONTROLLER,
        PopupController::DISPLAY_TYPE::WORLDMAP);
}
