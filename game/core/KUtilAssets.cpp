// KUtil: naming rules that tie skins, gloves, effects and equipment to resources, small profile
// look-ups, analytics and store names, the ";"-list form of saved data and text conversions.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/random/SystemRandom.h"
#include "engine/resources/Atlas.h"
#include "engine/routine/Routine.h"
#include "engine/time/Clock.h"
#include "engine/ui/UISprite.h"
#include "game/core/DataPlayerDefault.h"
#include "game/core/KDefine.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigAchievement.h"
#include "game/data/ConfigEff.h"
#include "game/data/ConfigEquipment.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigLazyEvent4BattlePass.h"
#include "game/data/ConfigManager.h"
#include "game/server/downloads/BundleUtil.h"
#include "game/profile/Unlocks.h"
#include "game/ui/GuiManager.h"
#include "game/ui/KMessageBox.h"
#include "platform/browser/UrlOpener.h"
#include "platform/phone/PhoneInfo.h"
#include "platform/screen/Png.h"
#include "platform/screen/ScreenCapture.h"

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// One of the screen manager's atlases by the name of its field; nullptr where the slot is empty
// or there is no screen manager.
std::shared_ptr<const engine::Atlas> GuiAtlas(std::string_view field)
{
    if (!GuiManager::IsInstanceValid())
        return nullptr;
    const GuiManager* gui = GuiManager::instance();
    const std::string* path = field == "uiAtlas1"              ? &gui->uiAtlas1
                              : field == "uiAtlas5"            ? &gui->uiAtlas5
                              : field == "uiAtlasGun1"         ? &gui->uiAtlasGun1
                              : field == "uiAtlasGun2"         ? &gui->uiAtlasGun2
                              : field == "uiAtlasGun3"         ? &gui->uiAtlasGun3
                              : field == "uiAtlasLoading1"     ? &gui->uiAtlasLoading1
                              : field == "uiAtlasGloveDefault" ? &gui->uiAtlasGloveDefault
                              : field == "uiAtlasEventCDN"     ? &gui->uiAtlasEventCDN
                                                               : nullptr;
    return path && !path->empty() ? engine::Atlas::Load(*path) : nullptr;
}

// The message box's yes/no question; `answer` gets true for yes. Without a message box the
// question is answered no.
void AskQuestion(const std::string& title, const std::string& text, std::function<void(bool yes)> answer)
{
    KMessageBox* box = KMessageBox::instance();
    if (!box) {
        engine::Log::Info("{} (no message box: answered no)", text);
        if (answer)
            answer(false);
        return;
    }
    auto reply = [answer](bool yes) {
        if (KMessageBox::IsInstanceValid())
            KMessageBox::instance()->Hide();
        if (answer)
            answer(yes);
    };
    box->Show(
        KMessageType::Question, title, text, [reply] { reply(true); }, [reply] { reply(false); });
}

} // namespace

KUtil::ZombieVelocity& KUtil::velocityParam()
{
    static ZombieVelocity velocity;
    return velocity;
}

KUtil::ShareSettings& KUtil::shareSettings()
{
    static ShareSettings settings;
    return settings;
}

std::string& KUtil::applicationId()
{
    static std::string id = "com.standpoint.game";
    return id;
}

// --- sprites and resources -----------------------------------------------------------------------

bool KUtil::CheckAtlatHaveSprite(engine::UISprite& sprite, bool isSkipAPKSkin)
{
    const auto gui = GuiAtlas;
    sprite.transform()->localRotation(engine::Quaternion::identity());
    if (!sprite.atlas())
        sprite.atlas(gui("uiAtlas1"));
    const std::string name = sprite.spriteName();

    std::vector<std::shared_ptr<const engine::Atlas>> order = {sprite.atlas(), gui("uiAtlasGun1"), gui("uiAtlasGun2")};
    if (!isSkipAPKSkin)
        order.push_back(gui("uiAtlasGun3"));
    order.push_back(gui("uiAtlasLoading1"));
    order.push_back(gui("uiAtlas1"));
    order.push_back(gui("uiAtlas5"));
    for (const auto& atlas : order) {
        sprite.atlas(atlas);
        if (atlas && atlas->HasSprite(name))
            return true;
    }
    // Not in the built-in atlases: a skin downloaded later has an atlas of its own name.
    if (IsSkinInCache(name)) {
        sprite.atlas(GetAtlasFromCDN(name));
        return true;
    }
    return false;
}

bool KUtil::CheckAtlasGloveHaveSprite(engine::UISprite& sprite)
{
    sprite.transform()->localRotation(engine::Quaternion::identity());
    if (!sprite.atlas())
        sprite.atlas(GuiAtlas("uiAtlasGloveDefault"));
    const std::string name = sprite.spriteName();
    if (sprite.HasSprite(name))
        return true;
    if (IsSkinInCache(name)) {
        sprite.atlas(GetAtlasFromCDN(name));
        return sprite.atlas() != nullptr;
    }
    return false;
}

std::string KUtil::GetEquipmentSourcePath(uint16_t equipmentId)
{
    // The pumpkin heads are one template whatever the table says.
    if (equipmentId == 9 || equipmentId == 14)
        return KDefine::Pumpkin_Equip_Path;
    const ConfigEquipment* table = ConfigManager::instance().configEquipment();
    const EquipmentItem* item = table ? table->GetEquipmentItem(equipmentId) : nullptr;
    if (!item)
        return {};
    switch (static_cast<EquipmentType>(item->EquipmentType)) {
    case EquipmentType::Hat:
        return KDefine::Hat_Equip_Path + item->SourceName;
    case EquipmentType::Shield:
        return KDefine::Shield_Equip_Path + item->SourceName;
    case EquipmentType::EventHalloweenPumpkin:
    case EquipmentType::EventNoelHat:
        return KDefine::Pumpkin_Equip_Path;
    default:
        return {};
    }
}

std::string KUtil::ConvertSkinNameToEffectName(std::string_view skinName)
{
    const auto parts = engine::Split(skinName, '_');
    if (parts.size() == 2)
        return fmt::format("{}_effect_{}", parts[0], parts[1]);
    return fmt::format("{}_effect", skinName);
}

std::optional<std::vector<std::string>> KUtil::ConvertSkinNameToMaterialName(std::string_view skinName)
{
    const auto parts = engine::Split(skinName, '_');
    if (parts.size() != 2)
        return std::nullopt;
    const auto& defined = BundleUtil::gunMaterialDefine();
    const auto materials = defined.find(parts[0]);
    if (materials == defined.end())
        return std::nullopt;
    std::vector<std::string> names;
    for (std::string_view material : engine::Split(materials->second, ';'))
        names.push_back(fmt::format("{}_{}", material, parts[1]));
    return names;
}

std::optional<std::vector<std::string>> KUtil::ConvertHandSkinNameToMaterialName(std::string_view picName)
{
    const ConfigHandSkin* table = ConfigManager::instance().configHandSkin();
    const HandSkinRecord* row = table ? table->GetConfigByName(picName) : nullptr;
    if (!row)
        return std::nullopt;
    return std::vector<std::string>{row->matName};
}

std::string KUtil::GetPathEffByID(int32_t effectId)
{
    const ConfigEff* table = ConfigManager::instance().configEff();
    return table ? table->GetPathByName(effectId) : std::string();
}

int KUtil::GetKLayer(const engine::GameObject& object)
{
    return object.layer();
}

void KUtil::SetLayerTree(engine::Transform& root, int layer)
{
    root.gameObject()->layer(layer);
    for (engine::Transform* child : root.children())
        SetLayerTree(*child, layer);
}

// --- profile, analytics and store ----------------------------------------------------------------

int KUtil::GetLevelItem(int itemId)
{
    if (const KSystem* system = KSystem::instance()) {
        const auto it = system->userData.inventory.find(itemId);
        if (it != system->userData.inventory.end())
            return it->second;
    }
    return DataPlayerDefault::Default_LevelGun;
}

std::string KUtil::GetNameAchievement(uint16_t textId, int achievementId, uint8_t skull)
{
    const ConfigAchievement* table = ConfigManager::instance().configAchievement();
    const AchievementRecord* row = table ? table->GetAchievement(achievementId) : nullptr;
    if (!row)
        return {};
    const std::string title = GetString(textId);
    // A one-off achievement that is alone of its type needs no level number.
    if (row->loop == 0 && table->CountAchievementByType(row->objectiveType) == 1)
        return title;
    int loops = 0;
    if (const KSystem* system = KSystem::instance()) {
        const auto it = system->userData.achievementLoopCount.find(achievementId);
        if (it != system->userData.achievementLoopCount.end())
            loops = it->second;
    }
    return fmt::format("{} {}", title, static_cast<int64_t>(skull) + loops);
}

std::string KUtil::GetFBTrackingItemGroup(int itemId)
{
    if (itemId == 20)
        return "Grenades";
    if (itemId == 21)
        return "AIDKits";
    return "Boost";
}

std::string KUtil::GetFBTrackingItemName(int itemId, const std::string& name, int amount)
{
    if (itemId == 21)
        return fmt::format("AIDKitsPack{}", amount);
    if (itemId == 20)
        return fmt::format("GrenadesPack{}", amount);
    return name;
}

std::string KUtil::getMissionDifficulty(int difficulty)
{
    if (difficulty == 1)
        return "Easy";
    if (difficulty == 2)
        return "Medium";
    return "Hard";
}

std::string KUtil::makePurchaseSkuSimple(std::string_view skuList)
{
    const std::string& appId = applicationId();
    std::string result;
    for (std::string_view part : engine::Split(skuList, ';')) {
        // The application id, a dot, then the short id. A part that is the application id alone
        // has no short id and is dropped with the others.
        if (appId.empty() || part.size() <= appId.size() || part.substr(0, appId.size()) != appId)
            continue;
        result.append(part.substr(appId.size() + 1));
        result.push_back(';');
    }
    return result;
}

std::string KUtil::TrimAppleStorePurchaseId(std::string_view id)
{
    constexpr std::string_view kSuffix = ".appleappstore";
    if (id.find(kSuffix) == std::string_view::npos)
        return std::string(id);
    return std::string(id.substr(0, id.size() - kSuffix.size()));
}

bool KUtil::ConvertNumberToRewardDetail(int id, int& kind, int& item, int& value)
{
    // The one decoder of compound reward ids: gun skins (100, 200), gloves (300), gun pieces (400).
    return DecodeEventRewardId(id, kind, item, value);
}

std::string KUtil::CurrentPlatformToString()
{
    return "ANDROID";
}

float KUtil::GetMovingTimeZombie(int difficulty)
{
    const ZombieVelocity& v = velocityParam();
    float fast = 0.0f;
    float normal = 0.0f;
    if (difficulty == 1) {
        fast = v.RATE_EASY_FAST;
        normal = v.RATE_EASY_NORMAL;
    } else if (difficulty == 2 || difficulty == 3) {
        fast = v.RATE_NORMAL_FAST;
        normal = v.RATE_NORMAL_NORMAL;
    }
    const double r = engine::SystemRandom::Shared().NextDouble();
    if (r <= fast)
        return v.FAST;
    if (r <= static_cast<double>(fast) + static_cast<double>(normal))
        return v.NORMAL;
    return v.SLOW;
}

// --- lists and texts -----------------------------------------------------------------------------

std::string KUtil::List2String(const std::vector<std::string>* list)
{
    std::string text;
    if (!list)
        return text;
    for (const std::string& item : *list) {
        text += item;
        text.push_back(';');
    }
    return text;
}

std::vector<std::string> KUtil::String2List(std::string_view text)
{
    std::vector<std::string> list;
    for (std::string_view part : engine::Split(text, ';')) {
        if (!part.empty())
            list.emplace_back(part);
    }
    return list;
}

std::optional<std::vector<std::string>> KUtil::ConvertListStringToArray(const std::vector<std::string>* list)
{
    if (!list || list->empty())
        return std::nullopt;
    return *list;
}

std::optional<std::vector<std::string>> KUtil::ConvertArrayStringToList(const std::vector<std::string>* array)
{
    if (!array)
        return std::nullopt;
    return *array;
}

std::vector<int> KUtil::ArrayIntToList(const std::vector<int>* array)
{
    return array ? *array : std::vector<int>();
}

std::vector<std::string> KUtil::ArrayStringToList(const std::vector<std::string>* array)
{
    return array ? *array : std::vector<std::string>();
}

std::vector<uint8_t> KUtil::IntToBytes(int value)
{
    const auto u = static_cast<uint32_t>(value);
    return {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8),
            static_cast<uint8_t>(u)};
}

std::string KUtil::AntiSpace(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            out.push_back(c);
    }
    return out;
}

std::string KUtil::GetBase64Encode(std::string_view text)
{
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < text.size(); i += 3) {
        const uint32_t n = (static_cast<uint8_t>(text[i]) << 16) | (static_cast<uint8_t>(text[i + 1]) << 8) |
                           static_cast<uint8_t>(text[i + 2]);
        out.push_back(kBase64Alphabet[(n >> 18) & 63]);
        out.push_back(kBase64Alphabet[(n >> 12) & 63]);
        out.push_back(kBase64Alphabet[(n >> 6) & 63]);
        out.push_back(kBase64Alphabet[n & 63]);
    }
    const size_t rest = text.size() - i;
    if (rest > 0) {
        uint32_t n = static_cast<uint32_t>(static_cast<uint8_t>(text[i])) << 16;
        if (rest == 2)
            n |= static_cast<uint32_t>(static_cast<uint8_t>(text[i + 1])) << 8;
        out.push_back(kBase64Alphabet[(n >> 18) & 63]);
        out.push_back(kBase64Alphabet[(n >> 12) & 63]);
        out.push_back(rest == 2 ? kBase64Alphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string KUtil::GetBase64Decode(std::string_view text)
{
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=')
            break;
        const int v = Base64Value(c);
        if (v < 0)
            break; // malformed: what came before is kept
        bits = (bits << 6) | static_cast<uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xFFu));
        }
    }
    return out;
}

std::string KUtil::MyEscapeURL(std::string_view text)
{
    // Form encoding of the UTF-8 bytes: letters, digits and "*-._" stay, every other byte is
    // %XX; a space would be "+" there, but servers read "+" literally in a path, so it is %20.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            out.push_back(ch);
        } else if (c == ' ') {
            out += "%20";
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

engine::Color KUtil::HexToColor(std::string_view hex)
{
    std::string digits(hex);
    for (size_t at; (at = digits.find("0x")) != std::string::npos;)
        digits.erase(at, 2);
    digits.erase(std::remove(digits.begin(), digits.end(), '#'), digits.end());
    uint32_t v = 0;
    // The colours come from the data tables; an unreadable one shows as black instead of failing.
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        v = 0;
    return engine::Color(static_cast<float>((v >> 16) & 255u) / 255.0f, static_cast<float>((v >> 8) & 255u) / 255.0f,
                         static_cast<float>(v & 255u) / 255.0f, 1.0f);
}

bool KUtil::SaveLogs(const std::string& filename, std::string_view logs)
{
    const std::string& folder = engine::Device::Current().persistentDataPath;
    if (folder.empty())
        return false;
    const std::filesystem::path path = std::filesystem::path(folder) / (filename + ".txt");
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(logs.data(), static_cast<std::streamsize>(logs.size()));
    return static_cast<bool>(file.flush());
}

// --- social network and screen -------------------------------------------------------------------

std::string KUtil::GetPictureURL(const std::string& userId, std::optional<int> width, std::optional<int> height,
                                 std::optional<std::string> type)
{
    std::string url = fmt::format("/{}/picture?g", userId);
    if (width)
        url += fmt::format("&width={}", *width);
    if (height)
        url += fmt::format("&height={}", *height);
    if (type)
        url += "&type=" + *type;
    url += "&redirect=false";
    return url;
}

std::optional<std::string> KUtil::DeserializePictureURLString(std::string_view reply)
{
    // A reply that is not JSON has no picture in it.
    const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    return DeserializePictureURLObject(parsed);
}

std::optional<std::string> KUtil::DeserializePictureURLObject(const nlohmann::json& object)
{
    if (!object.is_object())
        return std::nullopt;
    const auto data = object.find("data");
    if (data == object.end() || !data->is_object())
        return std::nullopt;
    const auto url = data->find("url");
    if (url == data->end() || !url->is_string())
        return std::nullopt;
    return url->get<std::string>();
}

std::string KUtil::ParseUniqueIdFromAvatarUrlFB(std::string_view url)
{
    const std::string_view path = url.substr(0, url.find('?'));
    const size_t slash = path.rfind('/');
    // No id is the empty text: a made-up one would be shared by every friend without an id, and
    // recording one invitation under it would hide them all.
    if (slash == std::string_view::npos)
        return {};
    const std::string_view file = path.substr(slash + 1);
    // The file name ends in a six-character suffix; a name no longer than that carries no id.
    constexpr size_t kSuffix = 6;
    if (file.size() <= kSuffix)
        return {};
    return std::string(file.substr(0, file.size() - kSuffix));
}

bool KUtil::CheckPackageAppIsPresent(std::string_view packageId)
{
    return platform::Phone::IsPackageInstalled(packageId);
}

int KUtil::GetScreenHeightWithRatio(int targetWidth)
{
    const engine::DeviceSettings& device = engine::Device::Current();
    if (device.screenWidth <= 0 || device.screenHeight <= 0)
        return 0;
    const float ratio = static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight);
    const float height = static_cast<float>(targetWidth) / ratio;
    if (!(height > -2147483648.0f && height < 2147483647.0f))
        return 0;
    return static_cast<int>(height);
}

std::string KUtil::BuildShareLink(const std::string& filePath, int number)
{
    const ShareSettings& share = shareSettings();
    std::string link = share.shareDeepLink + "?picture=" + MyEscapeURL(filePath);
    if (number == 1 || number == 2)
        link += "&hashtag=" + MyEscapeURL(share.hashtag);
    if (number == 2)
        link += "&href=" + MyEscapeURL(share.storePageAddress);
    return link;
}

// --- screenshot share ------------------------------------------------------------------------------

platform::Image KUtil::ScaleTexture(const platform::Image& source, int targetWidth)
{
    const int targetHeight = GetScreenHeightWithRatio(targetWidth);
    if (!source.valid() || targetWidth <= 0 || targetHeight <= 0 || targetWidth > 16384 || targetHeight > 16384)
        return {};
    platform::Image out(targetWidth, targetHeight, source.channels);
    // Each target pixel samples the source at (x / width, y / height), between the four nearest
    // source pixels.
    for (int y = 0; y < targetHeight; ++y) {
        const float v = static_cast<float>(y) / static_cast<float>(targetHeight);
        const float sy =
            std::clamp(v * static_cast<float>(source.height) - 0.5f, 0.0f, static_cast<float>(source.height - 1));
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, source.height - 1);
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < targetWidth; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(targetWidth);
            const float sx =
                std::clamp(u * static_cast<float>(source.width) - 0.5f, 0.0f, static_cast<float>(source.width - 1));
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, source.width - 1);
            const float fx = sx - static_cast<float>(x0);
            uint8_t* target = out.at(x, y);
            for (int c = 0; c < source.channels; ++c) {
                const float top = source.at(x0, y0)[c] * (1.0f - fx) + source.at(x1, y0)[c] * fx;
                const float bottom = source.at(x0, y1)[c] * (1.0f - fx) + source.at(x1, y1)[c] * fx;
                target[c] = static_cast<uint8_t>(std::clamp(top * (1.0f - fy) + bottom * fy + 0.5f, 0.0f, 255.0f));
            }
        }
    }
    return out;
}

namespace {
std::string& LastScreenshot()
{
    static std::string path;
    return path;
}
} // namespace

const std::string& KUtil::lastScreenshotPath()
{
    return LastScreenshot();
}

engine::Routine KUtil::ShareScreenshotByNativeApp(int number)
{
    co_await engine::EndOfFrame();
    const engine::DeviceSettings& device = engine::Device::Current();
    const platform::Image screen =
        platform::ScreenCapture::Current().ReadScreen(0, 0, device.screenWidth, device.screenHeight);
    const platform::Image picture = ScaleTexture(screen, 480);

    const engine::DateTime now = engine::Clock::Now();
    const std::string fileName = fmt::format("{:04}-{:02}-{:02}-{:02}{:02}{:02}.png", now.Year(), now.Month(),
                                             now.Day(), now.Hour(), now.Minute(), now.Second());
    const std::string path = (std::filesystem::path(device.persistentDataPath) / fileName).string();
    engine::Log::Info("Screenshot: {}", path);
    if (!platform::WritePng(path, picture)) {
        // Nothing to share: sharing a file that is not there would only show the player an error.
        engine::Log::Warning("Screenshot could not be written: {}", path);
        co_return;
    }
    LastScreenshot() = path;

    const ShareSettings& share = shareSettings();
    if (CheckPackageAppIsPresent(share.appPackageId)) {
        platform::UrlOpener::OpenURL(BuildShareLink(path, number));
        co_return;
    }
    const std::string storePage = share.appStorePage;
    AskQuestion("Infos", "You need install facebook app. Go to store?", [storePage](bool yes) {
        if (yes)
            platform::UrlOpener::OpenURL(storePage);
    });
}
