/*
 * Fills a map of per-store settings with defaults and then overlays what an XML document says. The
 * load functions differ in where the text comes from; each runs InitData first, so nothing from an
 * earlier load remains, and passes any text it obtained to Parse. The reading helpers report a bad
 * element by throwing ReadError, which Parse catches and logs, so callers see a usable
 * configuration instead of an exception.
 */
#include "game/data/BuildConfig.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

// InitData inserts the records in this order, and the ordered map keeps it; stores known only from
// the document come after them.
constexpr Store kStores[] = {Store::GOOGLE,       Store::CHINA_ANYSDK, Store::KOREA_NIA,
                             Store::KOREA_TSTORE, Store::AMAZON,       Store::IOS};

class ReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An element that is present but empty passes this check. That is enough for a text field, while
// ReadBool and ReadNumber reject the empty text.
pugi::xml_node Required(pugi::xml_node parent, const char* name)
{
    pugi::xml_node node = parent.child(name);
    if (!node)
        throw ReadError(std::string("missing element ") + name);
    return node;
}

// Surrounding spaces are kept, so ID and curstore have to match a key exactly; just the boolean
// and number readers trim.
std::string Text(pugi::xml_node node)
{
    return node.text().get();
}

std::string_view Trim(std::string_view text)
{
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool ReadBool(pugi::xml_node node, const char* name)
{
    std::string text(Trim(Text(node)));
    for (char& c : text)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    throw ReadError(std::string("element ") + name + " is not a boolean: " + Text(node));
}

// The whole trimmed text must be one number that fits T: "12px", an empty text and an overflowing
// value all throw, and so does "-1" for an unsigned T. The plus sign is removed by hand because
// std::from_chars does not accept it.
template <class T> T ReadNumber(pugi::xml_node node, const char* name)
{
    const std::string raw = Text(node);
    std::string_view text = Trim(raw);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        throw ReadError(std::string("element ") + name + " is not a number: " + Text(node));
    return value;
}

// Fields are assigned one by one, so a throw part way leaves the earlier ones changed and the
// later ones as they were. A missing optional element likewise keeps the value the record already
// had.
void ReadStore(pugi::xml_node element, ConfigStore& store)
{
    store.bundleIdentifier = Text(Required(element, "bundle_identifier"));
    store.bundleVersion = Text(Required(element, "bundle_version"));
    store.bundleVersionCode = Text(Required(element, "bundle_version_code"));
    store.buildName = Text(Required(element, "apk_name"));
    store.buildVersion = Text(Required(element, "build_version"));
    store.deviceFilter = ReadNumber<uint32_t>(Required(element, "device_filter"), "device_filter");
    store.isDebug = ReadBool(Required(element, "is_debug"), "is_debug");
    if (pugi::xml_node node = element.child("split_build"))
        store.splitBuild = ReadNumber<int32_t>(node, "split_build");
    if (pugi::xml_node node = element.child("low_res"))
        store.isLowRes = ReadNumber<int32_t>(node, "low_res");
    if (pugi::xml_node node = element.child("aab_file"))
        store.isAab = ReadNumber<int32_t>(node, "aab_file");
    store.timeStamp = Text(Required(element, "time_stamp"));
    store.isGoldSpin = ReadBool(Required(element, "is_goldspin"), "is_goldspin");
    store.isRateInStore = ReadBool(Required(element, "is_rateinstore"), "is_rateinstore");
    store.linkRateInStore = Text(Required(element, "linkrateinstore"));
    store.idFanpapeFacebook = Text(Required(element, "idfanpapefacebook"));
    store.isTapjoy = ReadBool(Required(element, "is_tapjoy"), "is_tapjoy");
    store.defaultLanguage = ReadNumber<int32_t>(Required(element, "defaultlanguage"), "defaultlanguage");
    store.isChoiseLanguage = ReadBool(Required(element, "ischoiselanguage"), "ischoiselanguage");
}

} // namespace

std::string_view StoreKey(Store store)
{
    switch (store) {
    case Store::GOOGLE:
        return "GOOGLE";
    case Store::CHINA_ANYSDK:
        return "CHINA_ANYSDK";
    case Store::KOREA_NIA:
        return "KOREA_NIA";
    case Store::KOREA_TSTORE:
        return "KOREA_TSTORE";
    case Store::AMAZON:
        return "AMAZON";
    case Store::IOS:
        return "IOS";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return "GOOGLE";
}

void BuildConfig::InitData()
{
    dicConfigStore.clear();
    for (Store store : kStores) {
        // The fields not set below keep the initialisers of ConfigStore, such as false for
        // isGoldSpin and an empty linkRateInStore.
        ConfigStore record;
        record.buildName = DEFAULT_BUILD_NAME;
        record.deviceFilter = DEFAULT_DEVICE_FILTER;
        record.isDebug = DEFAULT_DEBUG;
        record.splitBuild = DEFAULT_SPLIT_BUILD;
        record.isLowRes = DEFAULT_LOW_RES;
        record.buildVersion = DEFAULT_VERSION;
        record.isAab = DEFAULT_AAB;
        record.timeStamp = DEFAULT_TIME_STAMP;
        record.bundleIdentifier = DEFAULT_BUNDLE_IDENTIFER;
        record.bundleVersion = DEFAULT_BUNDLE_VERSION;
        record.bundleVersionCode = std::string(DEFAULT_BUNDLE_VERSION_CODE);
        dicConfigStore.insert_or_assign(std::string(StoreKey(store)), std::move(record));
    }
    currentKey_ = StoreKey(Store::GOOGLE);
}

void BuildConfig::LoadConfig()
{
    LoadConfig(engine::Resources::LoadText(kResourcePath), kResourcePath);
}

void BuildConfig::LoadConfig(const std::optional<std::string>& xmlText, std::string_view resourceName)
{
    InitData();
    if (!xmlText) {
        engine::Log::Error("Fail to read configuration file: {} the resource is missing", resourceName);
        return;
    }
    Parse(*xmlText, resourceName);
}

void BuildConfig::LoadConfigFile(const std::filesystem::path& filePath)
{
    InitData();
    std::error_code error;
    // The error_code overload does not throw, and a missing file leaves the defaults without a log
    // entry, unlike a missing resource.
    if (!std::filesystem::is_regular_file(filePath, error))
        return;
    std::ifstream file(filePath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // A file that exists but could not be opened shows up here as a failed stream.
    if (!file) {
        engine::Log::Error("Fail to read configuration file: {} the file cannot be read", filePath.string());
        return;
    }
    Parse(text.str(), filePath.string());
}

void BuildConfig::Parse(std::string_view text, std::string_view name)
{
    try {
        pugi::xml_document document;
        pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        if (!parsed)
            throw ReadError(std::string("not well-formed XML: ") + parsed.description());
        pugi::xml_node root = document.document_element();
        // The current store is read first but applied after the loop. If the second store has a
        // bad is_debug, the first store's values and the second's fields before is_debug stay, yet
        // the current key remains GOOGLE.
        const std::string current = Text(Required(root, "curstore"));
        for (pugi::xml_node element : root.children("store")) {
            const std::string id = Text(Required(element, "ID"));
            auto it = dicConfigStore.find(id);
            if (it == dicConfigStore.end())
                it = dicConfigStore.emplace(id, ConfigStore{}).first; // an unknown store starts empty
            // A repeated ID writes over the same record, so the later element wins. The map's
            // iterators expose the mapped value as const, hence value() for write access.
            ReadStore(element, it.value());
        }
        // A curstore that names no record is ignored without a log entry, and GOOGLE stays
        // current.
        if (dicConfigStore.find(current) != dicConfigStore.end())
            currentKey_ = current;
    } catch (const ReadError& error) {
        engine::Log::Error("Fail to read configuration file: {} {}", name, error.what());
    }
}

void BuildConfig::ReadDataField(const pugi::xml_document& xmlDoc, std::string_view fieldName, std::string& result)
{
    // The copy supplies the terminating null that child() needs and a string_view does not
    // guarantee.
    pugi::xml_node node = xmlDoc.document_element().child(std::string(fieldName).c_str());
    if (!node) {
        engine::Log::Error("Field {} not found!", fieldName);
        return;
    }
    result = Text(node);
}

const ConfigStore& BuildConfig::currentConfigStore() const
{
    // Before any load the map and the key are empty, and this static record is returned so the
    // reference stays valid. A reference to a real record lasts only until the next load clears
    // the map, so copy what must outlive it.
    static const ConfigStore empty;
    auto it = dicConfigStore.find(currentKey_);
    return it == dicConfigStore.end() ? empty : it->second;
}
