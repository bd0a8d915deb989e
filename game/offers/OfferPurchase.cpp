/*
 * Carries out one pack purchase: checks the pack against its family's tables, books it, then
 * brings the offer state and the map up to date. The order matters, since the tests for a fully
 * bought offer and for packs left to show read the profile and so must run after the booking. The
 * profile's repeat value is set before the starter offer's times are worked out, because the
 * lifetime depends on it.
 */
#include "game/offers/OfferPurchase.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/core/KSystem.h"
#include "game/data/ConfigRecommend.h"
#include "game/data/ConfigRecommendPack.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/Offers.h"
#include "game/offers/PromoPack.h"
#include "game/profile/ProfileSave.h"
#include "game/ui/GuiManager.h"

bool OfferPurchase::Buy(RecommendPackMng::TYPE type, int32_t offerId, int32_t packIndex)
{
    using TYPE = RecommendPackMng::TYPE;
    KSystem* system = KSystem::instance();
    const ConfigRecommendPack* packs = RecommendPackMng::GetConfigRecommendSet(type).pack;
    const RecommendPackRecord* pack = packs && packIndex >= 0 ? packs->GetConfigByIndex(packIndex) : nullptr;
    // The index alone is not enough: the pack found must also belong to the given offer, otherwise
    // a valid index from another offer would be booked under this one.
    if (!system || !pack || pack->promoType != offerId) {
        engine::Log::Warning("Offer purchase refused: {} offer {} has no pack {}", RecommendPackMng::TypeName(type),
                             offerId, packIndex);
        return false;
    }
    // Within this method the contents feed only the log line below; nothing is credited from them
    // here.
    const PromoPack contents = GetPromoPackItemsByPackID(*system, packIndex, type);
    engine::Log::Info("Offer purchase: {} offer {} pack {} \"{}\" (product {}, {:.2f} USD): {} guns, {} gold, {} cash, "
                      "{} diamonds, {} boosts",
                      RecommendPackMng::TypeName(type), offerId, packIndex, pack->name, pack->purchaseId, pack->price,
                      contents.listGunID.size(), contents.goldAmount, contents.cashAmount, contents.diamondAmount,
                      contents.listBoost.size());
    // Static selling is never booked; the form-2 special offer and the challenge offers keep
    // their own bought flags.
    if (type != TYPE::STATIC_SELLING) {
        // The last argument is true just for the form-2 special offer and the challenge offers,
        // the two families with bought flags of their own.
        if (RecommendPackMng* manager = RecommendPackMng::Instance())
            manager->OnPurchased(offerId, packIndex, type, type == TYPE::SPECIALOFFERSFORM2 || type == TYPE::CHALLENGE);
    }
    UserData& data = system->userData;
    const ConfigRecommend* offers = RecommendPackMng::GetConfigRecommendSet(type).recommend;
    const RecommendRecord* offer = offers ? offers->GetConfigById(offerId) : nullptr;
    // A whole offer bought is not repeated.
    if (offer && IsBoughtAllPackInPromoType(*system, offerId, type))
        data.curPromoRepeat(offer->repeat);
    GuiManager* gui = GuiManager::Existing();
    ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
    // The current starter offer with nothing left to show ends now, and the map moves on.
    if (type == TYPE::STARTER && offer && offerId == data.curPromo() &&
        GetPromoRecommend(*system, offerId, TYPE::STARTER).empty()) {
        // Life plus delay in seconds, turned into 100 ns ticks: a lifetime of 3600 and a delay of
        // 600 give 4200 s, or 42,000,000,000 ticks.
        const int64_t back =
            (offer->lifeTime(data.curPromoRepeat()) + offer->delayTime) * engine::TimeSpan::TicksPerSecond;
        // Both stamps are dated back by the full span, so measured from either one the life and
        // the delay are already over. This has to precede CalculatorUserType and the map's
        // trigger.
        data.lastTimeOpenPromoPack = data.lastTimeWaitPromoPack = engine::Clock::Now().Ticks() - back;
        CalculatorUserType();
        if (map)
            map->ActiveTriggerPromo(false);
    }
    // Runs for every family, after the starter step, so the button is checked against the final
    // state.
    if (map)
        map->CheckRecommendPackBtn();
    return true;
}
