// The gun-skin effect description ("eventAffectResource"): which skins of which guns keep their
// effects in the downloaded event data, and which skin bundle each effect resource lies in.
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/player/GunController.h"
#include "game/player/abilities/SkinAssets.h"
#include "game/profile/EventStatics.h"

// These are references to the tables inside SkinAssets, not copies: assigning to or clearing one
// here changes what SkinAssets itself holds.
EventStatics::SkinEffectList& EventStatics::MaterialPathInfo = SkinAssets::instance().MaterialPathInfo;
EventStatics::SkinEffectList& EventStatics::FlameBulletInfo = SkinAssets::instance().FlameBulletInfo;
EventStatics::SkinEffectTexts& EventStatics::SoundBreakerLightInfo = SkinAssets::instance().SoundBreakerLightInfo;
EventStatics::SkinEffectList& EventStatics::TrailBulletInfo = SkinAssets::instance().TrailBulletInfo;
EventStatics::SkinEffectList& EventStatics::CubeBulletInfo = SkinAssets::instance().CubeBulletInfo;
EventStatics::SkinEffectList& EventStatics::CifiEffectInfo = SkinAssets::instance().CifiEffectInfo;
EventStatics::SkinEffectTexts& EventStatics::BodyEffectInfo = SkinAssets::instance().BodyEffectInfo;
EventStatics::SkinEffectTexts& EventStatics::BulletEffectInfo = SkinAssets::instance().BulletEffectInfo;

namespace {

using Json = nlohmann::json;
constexpr std::string_view kDescription = "eventAffectResource";

// An unknown gun gives an empty string, which FilterStringByMyRule takes as the sign to leave its
// text alone.
std::string FolderOf(std::string_view gun)
{
    const auto& folders = GunController::PicNameToFolderName();
    const auto found = folders.find(std::string(gun));
    return found == folders.end() ? std::string() : found->second;
}

// The built-in body and bullet effects, in force until a description is read.
[[maybe_unused]] const bool defaults = [] {
    // The position in a gun's list is the skin number. The leading "" fills place 0, so the path
    // lands on skin 1; the bullet effects below have two empty places and so belong to skin 2.
    // This runs after the references above are bound, since initialization within a source file
    // follows the order of definition.
    const auto body = [](const std::string& gun, const std::string& effect) {
        std::string path = "Guns/{0}/Skins/BodyEffects/" + effect;
        path.replace(path.find("{0}"), 3, FolderOf(gun));
        EventStatics::BodyEffectInfo[gun] = {"", path};
    };
    body("MGL", "EF_Noel_MGL");
    body("AC12", "EF_AS50_Halloween");
    body("Sound Breaker", "EF_Noel_SoundBreaker");
    EventStatics::BulletEffectInfo["MGL"] = {"", "", "Effects/EF_Bullet_MGL_Skin_2"};
    EventStatics::BulletEffectInfo["Sound Breaker"] = {"", "", "Effects/EF_Bullet_SoundBreaker_Skin_2"};
    return true;
}();

// The pairs of one key: objects with a gun "key" and a "value" array; anything else is skipped.
template <typename F> void EachPair(std::string_view json, F&& take)
{
    // With exceptions turned off, unreadable text gives a discarded value, which is no array, so
    // the caller's table simply stays empty.
    const Json list = Json::parse(json, nullptr, false);
    if (!list.is_array())
        return;
    for (const Json& pair : list) {
        if (!pair.is_object() || !pair.contains("key") || !pair["key"].is_string() || !pair.contains("value") ||
            !pair["value"].is_array())
            continue;
        take(pair["key"].get<std::string>(), pair["value"]);
    }
}

// "Effects/EF_Bullet_MGL_Skin_2" gives "EF_Bullet_MGL_Skin_2"; a text without a slash comes back
// whole.
std::string LastPart(std::string_view path)
{
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The bundle name is gun and skin joined, so gun "MGL" with skin 2 gives "MGL_2". A file entered
// twice keeps the later bundle.
void Map(const std::string& file, const std::string& gun, int skin)
{
    if (file.empty())
        return;
    EventStatics::skinEffectDataInfo[file] = gun + "_" + std::to_string(skin);
}

} // namespace

std::string EventStatics::FilterStringByMyRule(std::string_view text)
{
    // The word "empty" marks a skin without an effect. It becomes an empty string instead of being
    // dropped, so the later skins keep their places.
    if (text == "empty")
        return {};
    const auto amp = text.find('&');
    // Only a text with exactly one '&' is a pattern with a gun behind it; with none, or with two
    // or more, it is returned unchanged.
    if (amp == std::string_view::npos || text.find('&', amp + 1) != std::string_view::npos)
        return std::string(text);
    std::string first(text.substr(0, amp));
    const std::string_view gun = text.substr(amp + 1);
    const std::string folder = FolderOf(gun);
    if (folder.empty()) {
        engine::Log::Warning("skin effects: no gun folder for \"{}\"; the text stays as it is", gun);
        return std::string(text);
    }
    // If the gun's folder is F, "Guns/{0}/X&gun" becomes "Guns/F/X". Only the first "{0}" is
    // filled in, and the part from '&' on is gone even when there was none.
    if (const auto at = first.find("{0}"); at != std::string::npos)
        first.replace(at, 3, folder);
    return first;
}

// Skin numbers may come as JSON integers or as texts of digits; values of other types are passed
// over silently. A gun whose values all drop out still gets an entry, with an empty list, and a
// gun listed twice keeps its later list.
EventStatics::SkinEffectList EventStatics::ConvertStringToDictionaryStringListInt(std::string_view json)
{
    SkinEffectList table;
    EachPair(json, [&table](const std::string& gun, const Json& values) {
        std::vector<int> skins;
        for (const Json& v : values) {
            if (v.is_number_integer()) {
                skins.push_back(v.get<int>());
            } else if (v.is_string()) {
                const std::string t = v.get<std::string>();
                int n = 0;
                const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), n);
                // from_chars stops at the first character that does not fit, so "12a" would pass
                // as 12 without the test that the whole text was used. An empty or out-of-range
                // number fails on the error code.
                if (error == std::errc() && end == t.data() + t.size())
                    skins.push_back(n);
                else
                    engine::Log::Warning("skin effects: \"{}\" of {} is no skin index; skipped", t, gun);
            }
        }
        table[gun] = std::move(skins);
    });
    return table;
}

EventStatics::SkinEffectTexts EventStatics::ConvertStringToDictionaryStringArrayString(std::string_view json)
{
    SkinEffectTexts table;
    EachPair(json, [&table](const std::string& gun, const Json& values) {
        std::vector<std::string> texts;
        // A value that is no string still takes its place as an empty text, because the index is
        // read as the skin number later.
        for (const Json& v : values)
            texts.push_back(v.is_string() ? FilterStringByMyRule(v.get<std::string>()) : std::string());
        table[gun] = std::move(texts);
    });
    return table;
}

// Replaces the effect tables first and then derives from them which skin bundle holds each effect
// file. The second half reads the finished tables, so the order matters.
void EventStatics::DoLoadAffectResourceConfig(std::string_view description)
{
    const Json config = Json::parse(description, nullptr, false);
    if (!config.is_object()) {
        engine::Log::Warning("skin effects: the description does not read; nothing changes");
        return;
    }
    // Each part is turned back into text because the converters parse text themselves. A missing
    // key reads as "[]", which leaves its table empty.
    const auto text = [&config](const char* key) -> std::string {
        return config.contains(key) ? config[key].dump() : std::string("[]");
    };
    MaterialPathInfo = ConvertStringToDictionaryStringListInt(text("MATERIAL_PATHINFOS"));
    FlameBulletInfo = ConvertStringToDictionaryStringListInt(text("FLAME_BULLET_INFOS"));
    // The exception to that rule: without this key the present light table stays in force, and its
    // files are entered again below.
    if (config.contains("SOUNDBREAKER_LIGHT"))
        SoundBreakerLightInfo = ConvertStringToDictionaryStringArrayString(text("SOUNDBREAKER_LIGHT"));
    TrailBulletInfo = ConvertStringToDictionaryStringListInt(text("TRAIL_BULLET_INFOS"));
    CubeBulletInfo = ConvertStringToDictionaryStringListInt(text("CUBE_BULLET_INFOS"));
    CifiEffectInfo = ConvertStringToDictionaryStringListInt(text("CIFI_EFFECT_INFOS"));
    RingMaterialInfo = ConvertStringToDictionaryStringListInt(text("RING_MATERIAL_INFOS"));
    BodyEffectInfo = ConvertStringToDictionaryStringArrayString(text("BODY_EFFECT_INFOS"));
    BulletEffectInfo = ConvertStringToDictionaryStringArrayString(text("BULLET_EFFECT_INFOS"));

    // Only these two guns have flame files to enter; skins listed for other guns stay in the table
    // without a bundle entry.
    for (const auto& [gun, skins] : FlameBulletInfo)
        for (int n : skins) {
            if (gun == "FlameThrower")
                Map("EF_Flame_" + std::to_string(n), gun, n);
            else if (gun == "Sound Breaker")
                Map("EF_ShockWave_" + std::to_string(n), gun, n);
        }
    // Starts at 1 because place 0 is no skin here. The file name ends at the first ';', so
    // "Effects/Light;2" is entered as "Light"; without a ';' the whole name is used.
    for (const auto& [gun, elements] : SoundBreakerLightInfo)
        for (size_t i = 1; i < elements.size(); ++i)
            if (!elements[i].empty()) {
                std::string file = LastPart(elements[i]);
                Map(file.substr(0, file.find(';')), gun, static_cast<int>(i));
            }
    for (const auto& [gun, skins] : TrailBulletInfo)
        for (int n : skins) {
            Map("MyTrail_AS50_" + std::to_string(n), gun, n);
            // Skin 6 has two more trail files, and all three have to point to the same bundle.
            if (n == 6) {
                Map("MyTrail_AS50_6b", gun, n);
                Map("MyTrail_AS50_6c", gun, n);
            }
        }
    for (const auto& [gun, skins] : CubeBulletInfo)
        for (int n : skins)
            Map("Mat_EF_AC13_" + std::to_string(n), gun, n);
    // The key is the bare number, so skin 7 is entered as "7". If two guns list the same number,
    // the one visited later takes the entry.
    for (const auto& [gun, skins] : CifiEffectInfo)
        for (int n : skins)
            Map(std::to_string(n), gun, n);
    for (const auto& [gun, skins] : RingMaterialInfo)
        for (int n : skins)
            Map("IceFog 2_" + std::to_string(n), gun, n);
    // Body and bullet texts are whole paths, so only the last part becomes the key; empty places
    // are skins without an effect and are skipped.
    for (const SkinEffectTexts* table : {&BodyEffectInfo, &BulletEffectInfo})
        for (const auto& [gun, elements] : *table)
            for (size_t i = 1; i < elements.size(); ++i)
                if (!elements[i].empty())
                    Map(LastPart(elements[i]), gun, static_cast<int>(i));
    for (const auto& [file, bundle] : skinEffectDataInfo)
        engine::Log::Debug("-----key|value:{}|{}", file, bundle);
}

// A null bundle, or one without the description, leaves the tables as they are.
void EventStatics::LoadConfigResourceAffects(engine::IResourceProvider* bundle)
{
    if (!bundle)
        return;
    const std::optional<std::string> description = bundle->Find(kDescription);
    if (!description)
        return;
    // Clearing matters most for SoundBreakerLightInfo, which the loading below leaves untouched
    // when its key is missing; old lights would otherwise survive.
    MaterialPathInfo.clear();
    FlameBulletInfo.clear();
    SoundBreakerLightInfo.clear();
    TrailBulletInfo.clear();
    CubeBulletInfo.clear();
    CifiEffectInfo.clear();
    RingMaterialInfo.clear();
    BodyEffectInfo.clear();
    BulletEffectInfo.clear();
    DoLoadAffectResourceConfig(*description);
}

// The first bundle's description wins over the one in the resources. An empty text found in the
// bundle counts as found, so it stops the search and is then not applied. The skin configuration
// and the strings are loaded afterwards in either case.
void EventStatics::LoadSomethingPrerequisites()
{
    std::optional<std::string> description;
    if (BundleUtil::firstBundle)
        description = BundleUtil::firstBundle->Find(kDescription);
    if (!description)
        description = engine::Resources::LoadText("DataEvents/eventAffectResource");
    if (description && !description->empty())
        DoLoadAffectResourceConfig(*description);
    BundleUtil::LoadSkinConfig(true);
    BundleUtil::LoadResourceString();
}
