#pragma once

// The one owner of the game's data tables. Each table has a slot (a private field) and an
// accessor that loads it on first use through ConfigLoader and then returns it; the accessor
// never fails (a table whose file did not load is returned empty and marked failed). Dropping a
// table (emptying its slot) makes the next use load it again, from the newest files.
//
//     const ResourceStringConfig* row = ConfigManager::instance().configResourceString()->GetConfigByID(5178);
//
// The slots are listed once, in ConfigSlots.inc. The registry also keeps a few public slots
// (filled by Init and by the bundle layer), the four daily-task tables of configDailyQuest, the
// asset-name map dicConfigDynamic, and turns a few rows into game-wide constants.
//
// What the registry needs of other subsystems (the profile's user type, the live-operations
// settings, the bundle layer, the timed-event controller, the starter offer's kind and gun trial)
// it asks their owners directly; with no running system, settings or bundles it answers as a
// fresh install would: a free player, no server settings, no bundles.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#define SP_CONFIG_SLOT(accessor, field, Table, path) class Table;
#include "game/data/ConfigSlots.inc"
#undef SP_CONFIG_SLOT

#define SP_CONFIG_PUBLIC_SLOT(field, Table, ...) class Table;
#include "game/data/ConfigPublicSlots.inc"
#undef SP_CONFIG_PUBLIC_SLOT
class ConfigDailyQuest;
class ConfigRecommend;
class ConfigRecommendPack;
class ConfigRecommendPackItem;
class ConfigPromoRule;
class IConfigDataTable;

class ConfigManager
{
public:
    // One entry of the registry's list of slots (the golden list of the tests).
    enum class SlotKind
    {
        Lazy,     // loaded on first use of its accessor
        Settable, // the same, and the accessor can drop it
        NoFile,   // bound to no file: answers nothing
        Public,   // a public slot without accessor (filled by Init or the bundle layer)
        Pending,  // no table class: answers nothing
    };
    struct SlotInfo
    {
        std::string_view accessor;
        std::string_view field;
        std::string_view table;
        std::vector<std::string_view> paths;
        SlotKind kind;
    };

    static ConfigManager& instance();
    ~ConfigManager();
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

#define SP_CONFIG_SLOT(accessor, field, Table, path) Table* accessor();
#define SP_CONFIG_SLOT_SETTABLE(accessor, field, Table, path)                                                          \
    Table* accessor();                                                                                                 \
    void accessor(std::nullptr_t);
#define SP_CONFIG_SLOT_NOFILE(accessor, field, Table) Table* accessor();
#include "game/data/ConfigSlots.inc"
#undef SP_CONFIG_SLOT
#undef SP_CONFIG_SLOT_SETTABLE
#undef SP_CONFIG_SLOT_NOFILE

    // The four daily-task tables by difficulty (0 default, 1 easy, 2 normal, 3 hard).
    using DailyQuestTables = std::array<std::unique_ptr<ConfigDailyQuest>, 4>;
    DailyQuestTables* configDailyQuest();

    // Starter offers and rules of the player's kind: the paying-user tables unless
    // userData.userType is 0.
    ConfigRecommendPack* configRecommendPack_Starter();
    ConfigRecommendPackItem* configRecommendPackItem_Starter();
    ConfigRecommend* configRecommend_Starter();
    ConfigPromoRule* configPromoRule();

    // Public slots.
#define SP_CONFIG_PUBLIC_SLOT(field, Table, ...) std::unique_ptr<Table> field;
#include "game/data/ConfigPublicSlots.inc"
#undef SP_CONFIG_PUBLIC_SLOT

    bool isLoadCheatConfig = false;
    bool isReloadedNRUSpecialConfig = false;
    int64_t specialCashPackTimelife = 0; // seconds the cash-suggestion offer lives
    // Asset name of a downloadable table file -> the slot field it fills.
    tsl::ordered_map<std::string, std::string> dicConfigDynamic;

    void Init();
    void LoadConstSpecialCashPack();
    // Empties every private slot whose field name is in the list; other names are ignored.
    void UnLoadConfigsInList(const std::vector<std::string>& configList);
    // Drops the tables whose files the first downloaded bundle replaces.
    void UnloadConfigList();

    void UnLoad();
    void UnloadPermanentPackConfig();
    void UnloadSkinConfig();
    void UnloadStaticSelling();
    void UnLoadDailyBonusConfig();
    void UnloadRankSystemConfig();
    void UnloadStarterPackConfig();
    void UnloadSupportItemConfig();

    void ReloadSpecialOfferConfigBySchedule();
    void ReloadSpecialOfferConfigForm2();
    void ReloadNRUSpecialConfig();
    void LoadAppleReviewCheatConfig()
    {
        isLoadCheatConfig = true;
    }
    void ResetRankingSystemConst();
    void ResetStarterPackConst();

    // Whether the slot of that field name holds a table (false for an unknown name).
    bool IsSlotFilled(std::string_view field) const;
    // Empties every slot, public ones included (a restart of the game, tests).
    void UnloadAllSlots();

    // Every slot of the registry with its accessor, field, table class, paths and kind.
    static const std::vector<SlotInfo>& SlotList();
    // Loads the table of a slot by its field name (through its accessor, or for a public slot
    // from the paths Init uses) and returns the tables it holds; empty for a name that is no
    // slot or a slot bound to no file.
    std::vector<IConfigDataTable*> LoadSlot(std::string_view field);

private:
    ConfigManager();
    void TapjoyKeyLoaded();
    // The three tables of the second special-offer form, from their built-in paths.
    void LoadSpecialOfferConfigForm2();

    struct SlotEntry
    {
        std::string_view field;
        void (*empty)(ConfigManager&);
        bool (*filled)(const ConfigManager&);
        std::vector<IConfigDataTable*> (*load)(ConfigManager&);
    };
    static const std::vector<SlotEntry>& Slots();

#define SP_CONFIG_SLOT(accessor, field, Table, path) std::unique_ptr<Table> field;
#include "game/data/ConfigSlots.inc"
#undef SP_CONFIG_SLOT
    std::unique_ptr<DailyQuestTables> _configDailyQuest;
};
