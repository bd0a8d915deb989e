#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/analytics/DeltaDNATrackingManager.h"
#include "game/core/SingletonMono.h"
#include "game/offers/RecommendPackMng.h"
#include "game/store/PurchaseItems.h"
#include "platform/store/Store.h"

class FBEncode;
struct RecommendPackRecord;
struct RecommendPackItemRecord;
struct PackConfig;

// The game's store controller: the catalogue of real-money products and their prices, the purchase
// through the platform store, and the grant of what a bought product stands for.
//
// A bought product's receipt is first checked here with the store's public key (signature, product,
// transaction, a completed payment); one that fails is refused at once. A bought product is granted
// only once the game server has verified its signed receipt too, for the account the games
// service's token proves; the grant is recorded with the store's transaction id in the profile and
// saved at once, and the transaction is finished only when the settings store reports the commit that holds that save (a save that
// fails keeps it unfinished until a later commit). A transaction the store delivers again (after a
// restart, on restore) is finished without a second grant. Only a proven refusal of the server ends
// a transaction without a grant; one that cannot be granted yet (an unknown product, a pack the
// tables lack, no answer or an error of the server) stays unfinished: the server is asked again in
// the same run after a growing delay, and the store delivers it again at the next start.
class PaymentController : public SingletonMono<PaymentController>
{
public:
    // The purchase as the store reported it.
    struct PurchasedItem
    {
        std::string Id;
        std::string receipt;
        std::string transactionId;
    };

    // The contents of one pack, read from its item rows.
    struct PromoBoost
    {
        int32_t type = 0; // BoostItems
        int32_t amount = 0;
    };
    struct PromoPack
    {
        std::vector<int32_t> listGunID;
        std::map<std::string, std::vector<int32_t>> listSkin;     // gun picture name -> skins (gun included)
        std::map<std::string, std::vector<int32_t>> listSkinOnly; // gun picture name -> skins
        std::vector<int32_t> listGloves;
        std::map<std::string, int32_t> dicGunPieces; // gun picture name -> pieces
        int32_t goldAmount = 0;
        int32_t cashAmount = 0;
        int32_t diamondAmount = 0;
        int32_t grenadeAmount = 0;
        int32_t aidKidAmount = 0;
        int32_t eventToken = 0;
        int32_t eventCrossbowTicket = 0;
        std::string eventCrossbowIcon;
        std::vector<PromoBoost> listBoost;
    };

    // ---- catalogue (static data, filled before the class is first used)
    static std::vector<std::string>& items();
    static const std::map<float, std::string>& templatePrice();
    static const std::vector<std::string>& listTemplatePrices();
    static const std::map<std::string, int32_t, std::less<>>& localCurrencyMinorUnit();
    // The application id every product id begins with (a dot follows it).
    static std::string ApplicationId();
    // The application id, a dot and the suffix.
    static std::string FullId(std::string_view suffix);
    // The suffix of a full id; the id itself when it does not begin with the application id.
    static std::string_view Suffix(std::string_view fullId);
    static bool IsVisibleInIAPList(std::string_view iap);
    // Places the running event's products over their positions, then hands the store the list.
    static void InsertEventProducts();
    // The member's name of a purchase id; the number itself when it names none.
    static std::string MemberName(int32_t purchaseId);

    // ---- prices
    static int32_t GetRealCurrencies(std::string_view packageName);
    static int32_t GetRealCurrenciesPromoPack(PurchaseItems id);
    std::string GetLocalizedPrice(int32_t iapIdx, std::string_view defaultValue) const;
    std::string GetLocalizedPriceBySearchingTemplate(std::string_view defaultValue) const;
    std::string GetLocalizedRealPrice(std::string_view itemId, std::string_view defaultValue) const;
    std::string GetLocalizedCurrency(std::string_view itemId, std::string_view defaultValue) const;
    int32_t GetLocalPricingWithMinorUnit(std::string_view itemId, int32_t defaultValue) const;
    static int32_t GetMinorUnit(std::string_view currencyCode);

    // ---- buying
    // The one way a screen buys a real-money product (-100 asks the store to restore). A tap on
    // a product whose purchase is still in flight (asked for, and not yet cancelled, failed,
    // granted or refused) asks for nothing: a once-only product is never bought past its limit.
    void purchaseItemClick(PurchaseItems itemidx);
    void purchaseItemClick(int32_t itemidx) { purchaseItemClick(static_cast<PurchaseItems>(itemidx)); }

    // ---- the grant
    void ApplyPurchaseItem(const PurchasedItem& item);
    void LogFirstPurchase(const std::string& purchaseId, bool isSuccess, const std::string& failReason);
    void LoadValueForTracking();
    void SaveValueForTracking();
    void TrackingInitCheckout(const std::string& itemId);
    // Whether a decision id's grant finds what it grants (the tables, the bank row, the pack).
    bool CanGrant(const std::string& decisionId) const;

    // ---- packs and special offers
    std::vector<DNAPackageReward> ApplyPromoPack(int32_t purchaseID, std::vector<DNAPackageReward> rewards,
                                                 RecommendPackMng::TYPE type);
    std::vector<DNAPackageReward> ProcessForSpecialOfferSmall(int32_t purchaseID, std::vector<DNAPackageReward> rewards,
                                                              RecommendPackMng::TYPE type);
    std::vector<DNAPackageReward> ProcessForSpecialOfferNormal(int32_t purchaseID,
                                                               std::vector<DNAPackageReward> rewards,
                                                               RecommendPackMng::TYPE type);
    std::vector<DNAPackageReward> ApplySpecialOffersPack(int32_t purchaseID, std::vector<DNAPackageReward> rewards,
                                                         RecommendPackMng::TYPE type);
    // Whether a family's pack table sells a purchase id.
    static bool HasPack(RecommendPackMng::TYPE type, int32_t purchaseId);
    // The contents of the pack of a family's item table.
    static PromoPack GetPromoPackItemsByPackID(int32_t packIndex, RecommendPackMng::TYPE type);

    // ---- the success popup
    void ShowPopUpSuccessPurchase();
    engine::Routine ScheduleShowPopupSuccess(float waittime);
    static engine::Routine WaitForRealSeconds(float delay);
    engine::Routine RevertNormalTimeScale(float delay);
    engine::Routine ShowTooltipAfterDelay(float delay);

    // ---- state
    bool isValidTransaction = true;
    bool reqSaveTheGame = false;
    std::string lastpackPurchase = "N/A";
    std::string lastpackSameDay = "N/A";
    std::string lastpackSameSession = "N/A";
    std::string lastpackCurrentDay;
    int32_t curItemidx = -1;
    bool beginMonitorTimeScale = false;
    int32_t waitForRevertTimeScale = -1;
    int32_t paymnetStore = 0; // TrackingManager.PaymentStore
    PurchasedItem purchasedItem;
    // Transactions sent to the game server and not answered yet.
    std::set<std::string> verifying;
    // Whether a product's purchase is in flight (its rows then take no tap).
    bool IsPurchaseInFlight(std::string_view productId) const;
    // Granted transactions waiting for the commit of the save that holds them.
    bool IsAwaitingCommit(std::string_view transactionId) const;
    // Transactions the server could not decide on, asked again later in the run.
    size_t RetriesWaiting() const { return retries_.size(); }

    // The first wait before the server is asked again, and the longest.
    static constexpr float kFirstRetrySeconds = 2.0f;
    static constexpr float kLongestRetrySeconds = 120.0f;

    // How many transaction ids the profile keeps (the oldest go first).
    static constexpr size_t kKeptTransactions = 500;
    // Whether the profile holds a granted transaction.
    static bool IsTransactionGranted(std::string_view transactionId);

    PaymentController();
    PaymentController(const PaymentController&) = delete;
    PaymentController& operator=(const PaymentController&) = delete;

    void OnCreated() override;
    void FrameUpdate() override;

private:
    void OnStorePurchased(const platform::StorePurchase& purchase);
    void OnStorePurchaseFailed(const std::string& productId, platform::StorePurchaseFailure why,
                               const std::string& message);
    void OnVerified(const platform::StorePurchase& purchase, int32_t code, const std::vector<uint8_t>& reply);
    void GrantVerified(const platform::StorePurchase& purchase);
    void SendVerification(const platform::StorePurchase& purchase);
    // Keeps a transaction the server could not decide on for another try after a growing delay.
    void KeepForRetry(const platform::StorePurchase& purchase, const std::string& why);
    // Why a purchase's receipt does not prove it, checked with the store's public key (empty
    // when it does, or when the store names no key).
    static std::string ReceiptFault(const platform::StorePurchase& purchase);
    // A purchase proven not to be one (by its receipt or by the server): finished, nothing granted,
    // and the player told the purchase failed.
    void EndRefused(const platform::StorePurchase& purchase, const std::string& why);
    // Asks for the save that holds a grant; finishes the transactions whose save is committed.
    void SaveGrant(const std::string& transactionId);
    void FinishCommitted();
    // Tells the game server that the grant of a transaction is on disk.
    void SendConsumed(const platform::StorePurchase& purchase);
    std::string VerifyingAccount() const;
    FBEncode PurchaseRequest(const platform::StorePurchase& purchase) const;
    void ShowStoreError(const std::string& why);
    void EndSoftPause();
    void ScreenRefresh();

    // Grant families; true when the decision id was one of theirs.
    bool GrantPack(const std::string& decisionId, std::vector<DNAPackageReward>& received, int32_t& itemKind);
    bool GrantCurrency(const std::string& decisionId, std::vector<DNAPackageReward>& received, int32_t& itemKind,
                       const PackConfig*& row);
    bool GrantSingle(const std::string& decisionId, std::vector<DNAPackageReward>& received, int32_t& itemKind);
    bool GrantPastEvent(const std::string& decisionId, std::vector<DNAPackageReward>& received, int32_t& itemKind);
    void GrantEventFallback(const std::string& decisionId, std::vector<DNAPackageReward>& received, int32_t& itemKind);
    void GrantFirstPurchaseBonus();
    void GrantPackContents(const PromoPack& pack, std::vector<DNAPackageReward>& rewards, bool withEventItems,
                           int32_t purchaseID);
    std::optional<platform::StoreProductInfo> StoreInfo(std::string_view itemId) const;
    // The currency and the price of a product from one store look-up: the store's own pair when it
    // gives both, else "USD" with `dollarPrice`; a report never pairs a local price with "USD".
    std::pair<std::string, std::string> CurrencyAndPrice(std::string_view itemId, std::string_view dollarPrice) const;

    // Set while the grant counted a pack's dollars itself, so the pack grant does not count them again.
    bool moneyCountedByGrant_ = false;
    bool storeStarted_ = false;
    // Granted in this run, by transaction: the purchase, and the number of the save that holds the
    // grant (nothing while no save holding it could be asked for).
    struct AwaitingCommit
    {
        platform::StorePurchase purchase;
        std::optional<uint64_t> save;
        bool failureTold = false;
        float nextSaveAt = 0.0f;
    };
    std::map<std::string, AwaitingCommit, std::less<>> awaitingCommit_;
    struct Retry
    {
        platform::StorePurchase purchase;
        float due = 0.0f;
        float delay = 0.0f;
    };
    std::map<std::string, Retry> retries_;
    // Transactions the server was told are consumed in this run (told once).
    std::set<std::string> consumedSent_;
    // Products asked of the store whose purchase has not ended yet.
    std::set<std::string, std::less<>> inFlight_;
    // Transactions whose "kept for later" notice the player has had in this run.
    std::set<std::string> keptTold_;
    // Unscaled seconds since the controller was created.
    float clock_ = 0.0f;
    engine::Subscription purchasedSub_, failedSub_, pendingSub_, readySub_, restoreSub_;
};
