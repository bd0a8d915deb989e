#pragma once

// Static helpers of the game core: texts by id in the display language, number and duration
// labels, and times counted from the game's epoch, the local date 2011-01-01 00:00 (every saved
// timer counts from it).
//
// Number labels always use "," between thousands and " k" for thousands of damage, whatever the
// device's culture. Times read the local clock through engine::Clock, so tests set the time.
//
// The display language and the "player has touched play" flag are read from the running KSystem
// (without one: US, not touched). The unit symbols of big numbers come from the currency table
// (ConfigCurrency).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/time/DateTime.h"
#include "game/core/Country_Use_Lang.h"

// Used by the asset and conversion helpers below.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
namespace platform {
struct Image;
}
namespace engine {
class Routine;
class Atlas;
class GameObject;
class Transform;
class UISprite;
class Tween;    // pixel snap and shake
struct Vector3; // pixel snap and shake
struct Color;
struct Ray;        // shot tests
struct RaycastHit; // shot tests
class Collider;    // shot tests
} // namespace engine
struct BulletHit;   // shot tests
class FastCollider; // shot tests

class KUtil
{
public:
    // --- context -------------------------------------------------------------------------------
    // The symbol of a unit index (0: millions, 1: billions, ...), or nothing without a row.
    using UnitSymbolSource = std::function<std::optional<std::string>(int unit)>;

    // The running KSystem's userData.langUse (US while there is none).
    static Country_Use_Lang CurrentLanguage();
    // KSystem.isClickPlay (false while there is no KSystem).
    static bool IsClickPlay();

    // --- texts ---------------------------------------------------------------------------------
    // The text of a resource string in the display language; "E:" + id when neither the built-in
    // table nor its downloaded twin has the id.
    // The font of the current language: the screen manager's Thai font for Thai, else its default
    // font; empty when there is no screen manager.
    static std::string GetCurFontByLang();
    static std::string GetString(int id);
    // The translation of a fixed English label (ConfigLocalizeStatic::GetCurLocalizeText).
    static std::string GetString(const std::string& text, bool forceLang);
    // The English text of a resource string, or "E:" + id.
    static std::string GetLogString(int id);
    // The text of `id` with {0}, {1}, ... replaced by the values ("{{" and "}}" stand for braces;
    // a placeholder without a value stays as written).
    static std::string ParseString(int id, const std::vector<std::string>& values);
    template <class... Args>
    static std::string ParseString(int id, const Args&... values)
    {
        return ParseString(id, std::vector<std::string>{fmt::format("{}", values)...});
    }
    // Composite formatting of a text (the work of ParseString).
    static std::string FormatComposite(std::string_view text, const std::vector<std::string>& values);

    // A 32-bit signed decimal integer, blanks around it and a leading sign allowed.
    static bool IsNumber(std::string_view text);

    // --- numbers -------------------------------------------------------------------------------
    static std::string GetStringFormatNum(int value);          // 1234567 -> "1,234,567"
    static std::string FormatNumberWithComma(int64_t value);   // -1234 -> "-1,234"
    // From a million on: the number in thousands (millions, ...) with the unit symbol appended
    // ("1,235M"); halves round to even. Without a symbol row the full number is shown.
    static std::string FormatNumberWithUnit(double value);
    static std::string FormatNumberWithUnit(double value, const UnitSymbolSource& symbols);
    static std::string GetStringDamage(int damage);           // 1234 -> "1.2 k", 12345 -> "12 k"
    static std::string ConvertFloatToString(float value);     // two decimals

    // --- the epoch -----------------------------------------------------------------------------
    static engine::DateTime Milestone(); // 2011-01-01 00:00, local
    static int64_t GetNumberOfSecondsFromMilestone();
    static int64_t GetNumberOfMinutesFromMilestone();
    static int64_t GetNumberOfMiliSecondsFromMilestone();
    // Whole days from the epoch to a (server) date; -1 for DateTime::MinValue (no date).
    static int GetNumberOfDayFromMilestoneFMaster(engine::DateTime date);
    // The day number of today for once-a-day checks: the exact days from the epoch to 1 January
    // of this year, plus the day of the year (2011-01-01 is day 1). Consecutive dates always get
    // consecutive numbers.
    static int GetNumberOfDayFromMilestone();
    static int GetNumberOfDayFromMilestone(int dayOfYear);

    // --- durations -----------------------------------------------------------------------------
    static std::string TimeToDayString(int64_t ticks);   // "DD : HH : MM : SS"
    static std::string TimeToStringFull(int64_t ticks);  // "1d HH:MM:SS" or "HH : MM : SS"
    static std::string TimeToStringFull(int seconds);
    static std::string TimeToString(int64_t ticks);      // total hours; "MM : SS" when under an hour
    static std::string TimeToString(int seconds);
    static std::string SecondToShortString(int seconds); // total minutes : seconds
    static int64_t HourToMilliseconds(int hours);
    static int64_t TickToMilliseconds(int64_t ticks);

    // --- countries and languages ---------------------------------------------------------------
    static std::string GetCountryCodeByPhoneLang(PermissionLanguage lang);
    static std::string GetNameCountryByCode(std::string_view code);
    static Country_Use_Lang GetLangCountryByCode(std::string_view code);

    // ===========================================================================================
    // Asset names, profile look-ups, lists and conversions (KUtilAssets.cpp) and the easing
    // curves (KUtilEasing.cpp).
    // ===========================================================================================

    // These helpers read the running KSystem's profile (inventory levels, achievement loops), the
    // bundle layer's gun materials and downloaded skin atlases, the screen manager's atlases and
    // the shared random numbers; without a KSystem or screen manager they answer as a fresh
    // install would: no profile entry, no atlas.

    // VelocityParam: the three walking speeds and the chances of the fast and normal ones.
    struct ZombieVelocity
    {
        float FAST = 0, NORMAL = 0, SLOW = 0;
        float RATE_EASY_FAST = 0, RATE_EASY_NORMAL = 0, RATE_NORMAL_FAST = 0, RATE_NORMAL_NORMAL = 0;
    };
    static ZombieVelocity& velocityParam();

    // --- sprites and resources
    static bool CheckAtlatHaveSprite(engine::UISprite& sprite, bool isSkipAPKSkin);
    static bool CheckAtlasGloveHaveSprite(engine::UISprite& sprite);
    static std::string GetEquipmentSourcePath(uint16_t equipmentId);
    static std::string ConvertSkinNameToEffectName(std::string_view skinName);
    // Nothing for a name that is not gun + "_" + skin, or a gun without materials.
    static std::optional<std::vector<std::string>> ConvertSkinNameToMaterialName(std::string_view skinName);
    static std::optional<std::vector<std::string>> ConvertHandSkinNameToMaterialName(std::string_view picName);
    static std::string GetPathEffByID(int32_t effectId); // an EffectID
    static int GetKLayer(const engine::GameObject& object); // a KLayer
    static void SetLayerTree(engine::Transform& root, int layer);

    // --- profile, analytics and store
    static int GetLevelItem(int itemId);
    static std::string GetNameAchievement(uint16_t textId, int achievementId, uint8_t skull);
    static std::string GetFBTrackingItemGroup(int itemId);
    static std::string GetFBTrackingItemName(int itemId, const std::string& name, int amount);
    static std::string getMissionDifficulty(int difficulty);
    // The game's application id (the prefix of its store product ids).
    static std::string& applicationId();
    static std::string makePurchaseSkuSimple(std::string_view skuList);
    static std::string TrimAppleStorePurchaseId(std::string_view id);
    // `kind` takes a CustomRewardEnum value (200 GUN_SKIN, 300 GLOVES, ...).
    static bool ConvertNumberToRewardDetail(int id, int& kind, int& item, int& value);
    static std::string CurrentPlatformToString();
    static float GetMovingTimeZombie(int difficulty);
    static void LogProfiler(std::string_view name) { (void)name; }

    // --- lists and texts (an absent list or array is a null pointer)
    static std::string List2String(const std::vector<std::string>* list);
    static std::vector<std::string> String2List(std::string_view text);
    static std::optional<std::vector<std::string>> ConvertListStringToArray(const std::vector<std::string>* list);
    static std::optional<std::vector<std::string>> ConvertArrayStringToList(const std::vector<std::string>* array);
    static std::vector<int> ArrayIntToList(const std::vector<int>* array);
    static std::vector<std::string> ArrayStringToList(const std::vector<std::string>* array);
    static std::vector<uint8_t> IntToBytes(int value);
    static std::string AntiSpace(std::string_view text);
    static std::string GetBase64Encode(std::string_view text);
    // Malformed base64 decodes as far as it is well formed.
    static std::string GetBase64Decode(std::string_view text);
    static std::string MyEscapeURL(std::string_view text);
    static engine::Color HexToColor(std::string_view hex);
    static bool SaveLogs(const std::string& filename, std::string_view logs);

    // --- social network and screen
    static std::string GetPictureURL(const std::string& userId, std::optional<int> width = std::nullopt,
                                     std::optional<int> height = std::nullopt,
                                     std::optional<std::string> type = std::nullopt);
    static std::optional<std::string> DeserializePictureURLString(std::string_view reply);
    static std::optional<std::string> DeserializePictureURLObject(const nlohmann::json& object);
    static std::string ParseUniqueIdFromAvatarUrlFB(std::string_view url);
    static bool CheckPackageAppIsPresent(std::string_view packageId);
    static int GetScreenHeightWithRatio(int targetWidth);
    // The social network's app and its links (settings of the game).
    struct ShareSettings
    {
        std::string appPackageId = "com.facebook.katana";
        std::string shareDeepLink = "fb://share";
        std::string appStorePage = "market://details?id=com.facebook.katana";
        std::string hashtag = "#Standpoint";
        std::string storePageAddress = "https://play.google.com/store/apps/details?id=com.standpoint.game";
    };
    static ShareSettings& shareSettings();
    // The deep link that shares a screenshot file (number 1 adds the hashtag, 2 the hashtag and
    // the store page; others the picture alone).
    static std::string BuildShareLink(const std::string& filePath, int number);
    // Takes a screenshot once the frame is drawn, shrinks it to 480 pixels wide, writes it as a
    // PNG named after the local time into the persistent data folder and shares it through the
    // social network's app (or asks whether to install it). Start it on a component.
    static engine::Routine ShareScreenshotByNativeApp(int number);
    // Bilinear resize to targetWidth x GetScreenHeightWithRatio(targetWidth); the source stays.
    static platform::Image ScaleTexture(const platform::Image& source, int targetWidth);
    // Where the last screenshot was written (empty before the first).
    static const std::string& lastScreenshotPath();
    // --- pixel snap and shake (KUtilScreen.cpp)
    // A UI position snapped to whole screen pixels, counted from the screen point (10, 10) seen by
    // the UI camera; the position as it is without a UI camera.
    static engine::Vector3 GetPosPixelPerfect(const engine::Vector3& position);
    // Tweens the named transform property ("localPosition", "position", "localScale",
    // "localEulerAngles") from `startValue` back to its current value with a back-out ease (it
    // overshoots and settles), starting after `delay`. Nothing for no object or another name.
    static std::shared_ptr<engine::Tween> Shake(engine::GameObject* object, float duration, std::string_view propName,
                                                const engine::Vector3& startValue, float delay);

    // --- easing curves: (t elapsed, b start, c change, d duration) or a progress p in [0, 1]
    static constexpr float HALFPI = 1.5707964f;
    static float easeInQuad(float t, float b, float c, float d);
    static float easeOutQuad(float t, float b, float c, float d);
    static float easeInOutQuad(float t, float b, float c, float d);
    static float easeOutInQuad(float t, float b, float c, float d);
    static float easeInCubic(float t, float b, float c, float d);
    static float easeInCubic(float p);
    static float easeOutCubic(float t, float b, float c, float d);
    static float easeInExpo(float t, float b, float c, float d);
    static float SineEaseIn(float p);
    static float SineEaseOut(float p);
    static float ElasticEaseOut(float p);
    static float easeInOutSinePingPong(float t, float b, float c, float d);
    static float easeInOutQuadPingPong(float p);

    // --- shot tests: which zombie capsules and scene objects a shot segment touches
    // (game/player/KUtilShotTests.cpp). The scratch lists are shared and valid during one call.
    // Stage 1 of a bullet shot: every engine hit along the segment on the layers DynamicObject,
    // Zombie, Ground and Equipment (a sphere cast above radius 0.2, else a ray), nearest first.
    static bool GetZombieColForGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd, float radius,
                                   std::vector<engine::RaycastHit>& raycastHits);
    // Stage 2: the distance-sorted hit records (zombie parts by their capsules, other colliders
    // as they are), cut at the penetration limit; a non-armour-piercing shot stops at the ground.
    static bool GetZombiePartColForGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                       const std::vector<engine::RaycastHit>& raycastHits, float radius,
                                       int32_t penetrateLimit, bool isArmorPiercing, std::vector<BulletHit>& bulletHits);
    // Inserts after every record of equal or smaller distance.
    static void AddBulletHit(const BulletHit& hit, std::vector<BulletHit>& list);
    static bool GetColForGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                             const std::vector<FastCollider*>& fastColliders, float radius,
                             std::vector<engine::Vector3>& intersectPt, std::vector<FastCollider*>& behitFastCollider);
    // At most countBullet distinct sets hit within `angle` degrees of the segment, in random order.
    static bool GetColForShotGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                 const std::vector<FastCollider*>& fastColliders, float radius,
                                 std::vector<engine::Vector3>& intersectPt, std::vector<FastCollider*>& behitFastCollider,
                                 float angle, int32_t countBullet);
    // The set hit nearest to currentPos (thick test; GetFirstCollider: thin test).
    static bool GetFirstColForSkill(const engine::Vector3& currentPos, const engine::Vector3& lineStart,
                                    const engine::Vector3& lineEnd, const std::vector<FastCollider*>& fastColliders,
                                    float radius, engine::Vector3& intersectPt, FastCollider*& behitFastCollider);
    static bool GetFirstCollider(const engine::Vector3& currentPos, const engine::Vector3& lineStart,
                                 const engine::Vector3& lineEnd, const std::vector<FastCollider*>& fastColliders,
                                 engine::Vector3& intersectPt, FastCollider*& behitFastCollider);
    // Shots made only for show: no order, no penetration limit.
    static bool SimulateGetZombieColForGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd, float radius,
                                           std::vector<engine::Vector3>& intersectPts,
                                           std::vector<engine::Collider*>& behitColliders);
    static bool SimulateGetZombiePartColForGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                               const std::vector<engine::Collider*>& zombieColliders, float radius,
                                               std::vector<engine::Vector3>& intersectPt,
                                               std::vector<FastCollider*>& behitFastCollider);
    static bool SimulateGetColForGun(const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                                     const std::vector<FastCollider*>& fastColliders, float radius,
                                     std::vector<engine::Vector3>& intersectPt,
                                     std::vector<FastCollider*>& behitFastCollider);
    // Number of all descendants.
    static int count_children(const engine::Transform& transform);
    static engine::Ray& ray();
    static std::vector<FastCollider*>& fastColliders();
    static std::vector<engine::Vector3>& intersectPtTemp();
    static std::vector<FastCollider*>& behitFastColliderTemp();

    // --- device identity: the user id of a new profile (game/core/KUtilUDID.h)
    class UDID;
};
