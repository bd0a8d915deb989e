#include "game/profile/UserData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/kvstore/KeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPiggyBankInfo.h"
#include "game/data/ConfigRecommend.h"
#include "game/profile/EventStatics.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/UserDataFields.h"
#include "game/server/ServerConfigManager.h"

namespace {

// The starter-offer table of the player's kind: paying players see their own offers.
ConfigRecommend* StarterTable(int32_t userType)
{
    ConfigManager& config = ConfigManager::instance();
    return userType != 0 ? config.configRecommend_Starter_PUser() : config.configRecommend_Starter_FUser();
}

using Json = nlohmann::json;

// The text of a JSON value as the old profile wrote it: strings as they are, numbers and
// booleans in their plain form.
std::string TextOf(const Json& v)
{
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_null())
        return {};
    return v.dump();
}

template <typename T> std::optional<T> ParseDecimal(const std::string& text)
{
    T value{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last)
        return std::nullopt;
    return value;
}

int32_t ReadInt(const Json& v)
{
    return ParseDecimal<int32_t>(TextOf(v)).value_or(0);
}

float ReadFloat(const Json& v)
{
    if (v.is_number())
        return v.get<float>();
    return ParseDecimal<float>(TextOf(v)).value_or(0.0f);
}

bool ReadBool(const Json& v)
{
    std::string text = TextOf(v);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "false")
        return false;
    return !text.empty();
}

// A time: the number truncated toward zero; out of range or not a number gives 0.
int64_t ReadLong(const Json& v)
{
    double d = 0.0;
    if (v.is_number())
        d = v.get<double>();
    else if (auto parsed = ParseDecimal<double>(TextOf(v)))
        d = *parsed;
    if (!std::isfinite(d) || d >= 9223372036854775807.0 || d < -9223372036854775808.0)
        return 0;
    return static_cast<int64_t>(d);
}

const Json* Member(const Json& node, const char* name)
{
    if (!node.is_object())
        return nullptr;
    auto it = node.find(name);
    return it == node.end() ? nullptr : &*it;
}

const Json& ArrayOrEmpty(const Json& v)
{
    static const Json empty = Json::array();
    return v.is_array() ? v : empty;
}

template <typename V, typename Read> std::map<int32_t, V> ReadIntKeyMap(const Json& v, Read read)
{
    std::map<int32_t, V> out;
    for (const Json& e : ArrayOrEmpty(v)) {
        const Json* key = Member(e, "key");
        const Json* value = Member(e, "value");
        out[key ? ReadInt(*key) : 0] = value ? read(*value) : V{};
    }
    return out;
}

std::map<std::string, int32_t> ReadTextIntMap(const Json& v)
{
    std::map<std::string, int32_t> out;
    for (const Json& e : ArrayOrEmpty(v)) {
        const Json* key = Member(e, "key");
        const Json* value = Member(e, "value");
        out[key ? TextOf(*key) : std::string()] = value ? ReadInt(*value) : 0;
    }
    return out;
}

std::vector<int32_t> ReadIntList(const Json& v)
{
    std::vector<int32_t> out;
    for (const Json& e : ArrayOrEmpty(v))
        out.push_back(ReadInt(e));
    return out;
}

} // namespace

namespace ProfileFields {

void ReadMember(const nlohmann::json& node, const char* name, int32_t& field, bool decimal)
{
    const Json* v = Member(node, name);
    if (!v)
        return;
    if (!decimal)
        field = ReadInt(*v);
    else if (auto parsed = ParseDecimal<int32_t>(TextOf(*v)))
        field = *parsed;
}

void ReadMember(const nlohmann::json& node, const char* name, int64_t& field, bool decimal)
{
    const Json* v = Member(node, name);
    if (!v)
        return;
    if (!decimal)
        field = ReadLong(*v);
    else if (auto parsed = ParseDecimal<int64_t>(TextOf(*v)))
        field = *parsed;
}

void ReadMember(const nlohmann::json& node, const char* name, bool& field)
{
    if (const Json* v = Member(node, name))
        field = ReadBool(*v);
}

void ReadMember(const nlohmann::json& node, const char* name, float& field)
{
    if (const Json* v = Member(node, name))
        field = ReadFloat(*v);
}

void ReadMember(const nlohmann::json& node, const char* name, std::string& field)
{
    if (const Json* v = Member(node, name))
        field = TextOf(*v);
}

} // namespace ProfileFields

namespace {

QuestData ReadQuest(const Json& q)
{
    const auto get = [&](const char* name) {
        const Json* v = Member(q, name);
        return v ? ReadInt(*v) : 0;
    };
    QuestData quest;
    quest.questId = get("questId");
    quest.questType = get("questType");
    quest.counterObjective = get("counterObjective");
    quest.currCounter = get("currCounter");
    quest.oldCounter = get("oldCounter");
    quest.idObject = get("idObject");
    quest.rewardPaymentMoney = get("rewardPaymentMoney");
    const Json* rewarded = Member(q, "rewarded");
    quest.rewarded = rewarded && ReadBool(*rewarded);
    quest.oneTimeOffer = get("oneTimeOffer");
    return quest;
}

// A daily or event task: {"QuestData": {...}} with the daily task's members.
void ReadDailyQuest(const Json& element, DailyQuestData& out)
{
    static const Json none = Json::object();
    const Json* q = Member(element, "QuestData");
    const Json& node = q ? *q : none;
    const auto get = [&](const char* name) {
        const Json* v = Member(node, name);
        return v ? ReadInt(*v) : 0;
    };
    out.questType = get("questType");
    out.descriptionId = get("descriptionId");
    out.objectId = get("objectId");
    out.counterObjective = get("counterObjective");
    out.curCounter = get("curCounter");
    out.oldCounter = get("oldCounter");
    out.rewardMoney = get("money");
    out.rewardGold = get("gold");
    out.difficulty = get("diffculty");
    out.status = get("status");
}

// {"key": family, "value": [{"key": offer, "value": [pack ids]}]}
std::map<int32_t, std::map<int32_t, std::vector<int32_t>>> ReadOfferMap(const Json& v)
{
    std::map<int32_t, std::map<int32_t, std::vector<int32_t>>> out;
    for (const Json& family : ArrayOrEmpty(v)) {
        const Json* key = Member(family, "key");
        std::map<int32_t, std::vector<int32_t>>& offers = out[key ? ReadInt(*key) : 0];
        offers.clear();
        if (const Json* value = Member(family, "value")) {
            for (const Json& offer : ArrayOrEmpty(*value)) {
                const Json* id = Member(offer, "key");
                const Json* packs = Member(offer, "value");
                offers[id ? ReadInt(*id) : 0] = packs ? ReadIntList(*packs) : std::vector<int32_t>{};
            }
        }
    }
    return out;
}

} // namespace

void UserData::ToThis(const nlohmann::json& userNode)
{
    ReadJson(userNode, true);
}

void UserData::ToUserData(const nlohmann::json& userNode, UserData& data)
{
    data.ReadJson(userNode, false);
}

void UserData::ReadJson(const nlohmann::json& userNode, bool centralProfile)
{
    KSystem* system = centralProfile ? KSystem::instance() : nullptr;
    const auto integer = [&](const char* name, int32_t& field) {
        if (const Json* v = Member(userNode, name))
            field = ReadInt(*v);
    };
    const auto boolean = [&](const char* name, bool& field) {
        if (const Json* v = Member(userNode, name))
            field = ReadBool(*v);
    };
    const auto intList = [&](const char* name, std::vector<int32_t>& field) {
        if (const Json* v = Member(userNode, name))
            field = ReadIntList(*v);
    };
    const auto textList = [&](const char* name, std::vector<std::string>& field) {
        if (const Json* v = Member(userNode, name)) {
            field.clear();
            for (const Json& e : ArrayOrEmpty(*v))
                field.push_back(TextOf(e));
        }
    };
    const auto intMap = [&](const char* name, std::map<int32_t, int32_t>& field) {
        if (const Json* v = Member(userNode, name))
            field = ReadIntKeyMap<int32_t>(*v, ReadInt);
    };
    const auto boolMap = [&](const char* name, std::map<int32_t, bool>& field) {
        if (const Json* v = Member(userNode, name))
            field = ReadIntKeyMap<bool>(*v, ReadBool);
    };
    const auto longMap = [&](const char* name, std::map<int32_t, int64_t>& field) {
        if (const Json* v = Member(userNode, name))
            field = ReadIntKeyMap<int64_t>(*v, ReadLong);
    };
    const auto textIntMap = [&](const char* name, std::map<std::string, int32_t>& field) {
        if (const Json* v = Member(userNode, name))
            field = ReadTextIntMap(*v);
    };
    // Decimal texts that do not read leave the field as it was rather than zeroing a balance.
    const auto decimal = [&](const char* name, auto& field) {
        if (const Json* v = Member(userNode, name)) {
            if (auto parsed = ParseDecimal<std::remove_reference_t<decltype(field)>>(TextOf(*v)))
                field = *parsed;
        }
    };

    ProfileFields::ReadJson(ProfileFields::kUserData, *this, userNode);
    gameMoney = std::max(gameMoney, 0);
    for (auto [name, field] : {std::pair{"numOfFreeSpin", &numOfFreeSpin},
                               {"playFreeSpinCounter", &playFreeSpinCounter},
                               {"playGoldSpinCounter", &playGoldSpinCounter},
                               {"getRewardsFriendsInfo", &getRewardsFriendsInfo},
                               {"listBattleWaitInit", &listBattleWaitInit},
                               {"listAchievedId", &listAchievedId},
                               {"MissionTriggerTrial", &MissionTriggerTrial},
                               {"boughtPromoPack", &boughtPromoPack},
                               {"boughtMoneyCount", &boughtMoneyCount},
                               {"listHandSkin", &listHandSkin}})
        intList(name, *field);
    if (const Json* v = Member(userNode, "lastTimeFreeSpin")) {
        lastTimeFreeSpin.clear();
        for (const Json& e : ArrayOrEmpty(*v))
            lastTimeFreeSpin.push_back(ReadLong(e));
    }
    if (const Json* v = Member(userNode, "remainFreeSpinTime")) {
        remainFreeSpinTime.clear();
        for (const Json& e : ArrayOrEmpty(*v))
            remainFreeSpinTime.push_back(ReadFloat(e));
    }
    textList("usedGiftCode", usedGiftCode);
    textList("otherInviterList", otherInviterList);
    for (auto [name, field] : {std::pair{"inventory", &inventory},
                               {"unlockinventory", &unlockinventory},
                               {"ammoInventory", &ammoInventory},
                               {"equipedItems", &equipedItems},
                               {"questLoopCount", &questLoopCount},
                               {"achievementLoopCount", &achievementLoopCount},
                               {"challengeMode_missions", &challengeMode_missions},
                               {"boughtLimitedPacks", &boughtLimitedPacks},
                               {"inventoryBoostItemTrialReason", &inventoryBoostItemTrialReason},
                               {"inventoryBoostItemTimeOfPlay", &inventoryBoostItemTimeOfPlay}})
        intMap(name, *field);
    if (const Json* v = Member(userNode, "currAchievementData"))
        currAchievementData = ReadIntKeyMap<int32_t>(*v, ReadInt);
    boolMap("questReceivedStatus", questReceivedStatus);
    if (const Json* v = Member(userNode, "currAchievementActive"))
        currAchievementActive = ReadIntKeyMap<bool>(*v, ReadBool);
    for (auto [name, field] : {std::pair{"serverTimeStartDailyPacks", &serverTimeStartDailyPacks},
                               {"localTimeStartDailyPacks", &localTimeStartDailyPacks},
                               {"localTimeLastDailyPacks", &localTimeLastDailyPacks},
                               {"inventoryBoostItemTrialTime", &inventoryBoostItemTrialTime}})
        longMap(name, *field);
    if (const Json* v = Member(userNode, "inventoryOverHeat"))
        inventoryOverHeat = ReadIntKeyMap<std::string>(*v, TextOf);
    textIntMap("eventItems", eventItems);
    textIntMap("gunSkinInfo", gunSkinInfo);

    if (const Json* v = Member(userNode, "armor")) {
        armor.clear();
        for (const Json& e : ArrayOrEmpty(*v)) {
            const Json* key = Member(e, "key");
            const Json* info = Member(e, "InfoArmor");
            InfoArmor a;
            if (info) {
                if (const Json* l = Member(*info, "level"))
                    a.level = ReadInt(*l);
                if (const Json* d = Member(*info, "durability"))
                    a.durability = ReadInt(*d);
            }
            armor[key ? ReadInt(*key) : 0] = a;
        }
    }
    if (const Json* v = Member(userNode, "dicMission")) {
        std::map<int32_t, MisssionInfo>& missions = dicMission();
        missions.clear();
        for (const Json& e : ArrayOrEmpty(*v)) {
            const Json* info = Member(e, "MisssionInfo");
            if (!info)
                continue;
            const auto get = [&](const char* name) {
                const Json* m = Member(*info, name);
                return m ? ReadInt(*m) : 0;
            };
            const int32_t battle = get("battleInfoID");
            if (battle <= 1)
                continue;
            MisssionInfo mission;
            mission.battleInfoID = battle;
            mission.iconID = static_cast<uint8_t>(get("iconID"));
            mission.idPosition = static_cast<uint8_t>(get("idPosition"));
            mission.RecheckID();
            missions[mission.idPosition] = mission;
        }
    }
    if (const Json* v = Member(userNode, "inventoryBoostItem")) {
        // Every boost kind is present, at 0 unless the stored form says otherwise.
        std::map<int32_t, int32_t> boosts;
        if (system)
            InitDefaultBoost(*system, boosts);
        for (int32_t boost = 0; boost <= 7; ++boost)
            boosts.try_emplace(boost, 0);
        for (const auto& [boost, count] : ReadIntKeyMap<int32_t>(*v, ReadInt))
            boosts[boost] = count;
        inventoryBoostItem = std::move(boosts);
    }
    if (const Json* v = Member(userNode, "questMissionData")) {
        std::map<int32_t, QuestData> quests;
        for (const Json& e : ArrayOrEmpty(*v)) {
            const Json* key = Member(e, "key");
            const Json* q = Member(e, "QuestData");
            quests[key ? ReadInt(*key) : 0] = q ? ReadQuest(*q) : ReadQuest(Json::object());
        }
        questMissionData = std::move(quests);
    }
    if (const Json* v = Member(userNode, "dailyQuestData")) {
        dailyQuestData.clear();
        for (const Json& e : ArrayOrEmpty(*v))
            ReadDailyQuest(e, dailyQuestData.emplace_back());
    }
    const std::string eventName = EventStatics::currentEventCodeName;
    const int32_t form = EventStatics::Form;
    const auto eventMember = [&](const char* suffix) { return eventName + suffix; };
    if (form == 1) {
        if (const Json* v = Member(userNode, eventMember("eventQuestData").c_str())) {
            eventQuestData.clear();
            for (const Json& e : ArrayOrEmpty(*v))
                ReadDailyQuest(e, eventQuestData.emplace_back());
        }
        boolean(eventMember("eventQuestData_ClaimBigReward").c_str(), eventQuestClaimedBigReward);
        boolean(eventMember("eventQuestData_NewFeature").c_str(), eventQuestNewFeature);
    }
    if (const Json* v = Member(userNode, "EndlessGunUsed"))
        EndlessGunUsed = ReadIntKeyMap<int32_t>(*v, ReadInt);
    if (!EndlessGunUsed.empty()) {
        std::map<int32_t, std::vector<int32_t>> carried;
        for (const auto& [gun, count] : EndlessGunUsed)
            carried[gun] = {count, 0};
        EndlessGunUsed_v2 = std::move(carried);
        EndlessGunUsed.clear();
    }
    if (const Json* v = Member(userNode, "EndlessGunUsed_v2")) {
        EndlessGunUsed_v2 = ReadIntKeyMap<std::vector<int32_t>>(*v, [](const Json& pair) {
            std::vector<int32_t> values = ReadIntList(pair);
            values.resize(2, 0);
            return values;
        });
    }
    CurMissionSniper = std::max(CurMissionSniper, 1);
    if (const Json* v = Member(userNode, "curPromoRepeat")) {
        // Only the profile in play starts the starter offers' cycle again; a copy just holds it.
        if (centralProfile)
            curPromoRepeat(ReadInt(*v));
        else
            curPromoRepeat_ = ReadInt(*v);
    }
    if (const Json* v = Member(userNode, "boughtRecommendPack"))
        boughtRecommendPack = ReadOfferMap(*v);
    if (const Json* v = Member(userNode, "ignoredRecommendPack"))
        ignoredRecommendPack = ReadOfferMap(*v);
    if (const Json* v = Member(userNode, "gunSkinData")) {
        gunSkinData = system ? InitDefaultGunSkin(*system) : std::map<std::string, SkinData>{};
        for (const Json& e : ArrayOrEmpty(*v)) {
            const Json* key = Member(e, "key");
            const Json* value = Member(e, "value");
            if (!key || !value)
                continue;
            const auto get = [&](const char* name) {
                const Json* m = Member(*value, name);
                return m ? ReadInt(*m) : 0;
            };
            SkinData skin(get("GunID"));
            skin.CurrentIndex = get("CurrentIndex");
            if (const Json* parts = Member(*value, "PartInfo")) {
                for (const Json& part : ArrayOrEmpty(*parts)) {
                    const Json* index = Member(part, "key2");
                    const Json* count = Member(part, "value2");
                    skin.AddPart(index ? ReadInt(*index) : 0, count ? ReadInt(*count) : 0);
                }
            }
            gunSkinData.insert_or_assign(TextOf(*key), std::move(skin));
        }
    }
    // Players of the first skin offer got the AK47's first skin piece by piece; it is made whole.
    if (gunSkinInfo.contains("AK47")) {
        auto ak = gunSkinData.find("AK47");
        if (ak != gunSkinData.end() && !ak->second.IsEnable(1)) {
            ak->second.AddPart(1, 1);
            ak->second.CurrentIndex = 1;
        }
    }
    // The current timed event's own members.
    decimal(eventMember("tokens").c_str(), lazyEventTokens);
    boolean(eventMember("IsPaidUser").c_str(), isLazyEventPaidUser);
    boolean(eventMember("hadGetLoginReward").c_str(), hadGetLoginReward);
    boolean(eventMember("HaveX2Token").c_str(), havex2Token);
    if (form == 1) {
        integer(eventMember("SilverBO").c_str(), SilverBoxOpened);
        integer(eventMember("GoldBO").c_str(), GoldenBoxOpened);
        intList(eventMember("skinPackListPurchased").c_str(), skinPackListPurchased);
    } else if (form == 2) {
        intList(eventMember("claimedrewardrank").c_str(), claimRankRewardEvent2);
    } else if (form == 4) {
        decimal(eventMember("BattlePassTier").c_str(), battlePassTier);
        intList(eventMember("ClaimFreePass").c_str(), claimFreePass);
        intList(eventMember("ClaimBattlePass").c_str(), claimBattlePass);
        integer(eventMember("SilverBO").c_str(), SilverBoxOpened);
        integer(eventMember("GoldBO").c_str(), GoldenBoxOpened);
    }
    if (system)
        system->isLoadedCountry = true;
    if (const Json* v = Member(userNode, "ABTestingTypes"))
        abTestingManager.LoadFromRawData(v->dump());
    if (const Json* v = Member(userNode, "FriendInvited")) {
        if (!friendlist)
            friendlist.emplace();
        friendlist->strInvitedList = TextOf(*v);
        if (system)
            system->listToInviteByUniqueId = KUtil::String2List(friendlist->strInvitedList);
    }
    if (system)
        LoadBoostItemToTracker(*system, "Cloud");
    if (ServerConfigManager::hasSpecialOfferFromServer) {
        const std::string& code = ServerConfigManager::currentSpecialOfferCode;
        boolean(("SpOffer1" + code).c_str(), isBoughtCurrentSpeicalOfferPack1);
        boolean(("SpOffer2" + code).c_str(), isBoughtCurrentSpeicalOfferPack2);
    }
    if (const Json* v = Member(userNode, "firstTimePlayAR"))
        firstTimePlayAR = ReadInt(*v) == 1;
}

std::map<int32_t, MisssionInfo>& UserData::dicMission()
{
    if (!_dicMission) {
        std::optional<std::map<int32_t, MisssionInfo>> stored;
        if (engine::KeyValueStore::Current().HasKey("dicMissionV2")) {
            if (KSystem::instance())
                stored = LoadMission("dicMissionV2");
        }
        _dicMission = stored ? std::move(*stored) : std::map<int32_t, MisssionInfo>{};
    }
    return *_dicMission;
}

int32_t UserData::curPromo() const
{
    const ConfigRecommend* table = StarterTable(userType);
    const int32_t count = table ? static_cast<int32_t>(table->GetAllConfig().size()) : 0;
    return std::min(curPromo_, count - 1);
}

void UserData::curPromoRepeat(int32_t value)
{
    curPromoRepeat_ = value;
    if (const ConfigRecommend* table = StarterTable(userType))
        table->ResetLifeTime();
}

int32_t UserData::piggyBank_CurGoldAmount() const
{
    // The piggy bank belongs to the central profile; a temporary copy reads the same pig.
    const UserData* profile = this;
    if (KSystem* system = KSystem::instance())
        profile = &system->userData;
    const ConfigPiggyBankInfo* table = ConfigManager::instance().configPiggyBankInfo();
    const ConfigPiggyBankRecord* row = table ? table->GetPiggyBankInfoByLevel(profile->piggyBank_PigLevel) : nullptr;
    if (!row)
        return 0;
    const int64_t gathered = static_cast<int64_t>(profile->piggyBank_CurStep) * row->GoldPerStep;
    return static_cast<int32_t>(std::min<int64_t>(gathered, row->GoldMax));
}
