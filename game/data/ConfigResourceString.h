#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "game/core/Country_Use_Lang.h"
#include "game/data/GConfigDataTable.h"

// One text of the game in every display language. Texts may hold the two characters "\n"
// (backslash, n) to mark a line break; only the Korean and Japanese columns are shown with
// real line breaks in their place.
struct ResourceStringConfig
{
    int32_t id = 0;
    std::string English;
    std::string German;
    std::string Russian;
    std::string French;
    std::string Italian;
    std::string Japanese;
    std::string TChinese;
    std::string SChinese;
    std::string Spanish;
    std::string Thai;
    std::string Korean;
    std::string Vietnamese;
    std::string Portuguese;
    std::string Turkish;
    std::string Indonesia;
    // Not a column: the English text in lower case, the key of the static-label translation.
    std::string strKey;

    // The text in a display language (None, US and unknown values: English), with the line-break
    // marks of the Korean and Japanese columns turned into line breaks. An empty cell stays empty.
    std::string GetText(Country_Use_Lang lang) const;
};

template <> struct RecordLayout<ResourceStringConfig>
{
    using R = ResourceStringConfig;
    static constexpr int headerLines = 1;
    static constexpr bool skipComments = false;
    static constexpr std::string_view name = "ResourceStringConfig";
    static constexpr auto columns = std::make_tuple(
        Column("id", &R::id), Column("English", &R::English), Column("German", &R::German),
        Column("Russian", &R::Russian), Column("French", &R::French), Column("Italian", &R::Italian),
        Column("Japanese", &R::Japanese), Column("TChinese", &R::TChinese), Column("SChinese", &R::SChinese),
        Column("Spanish", &R::Spanish), Column("Thai", &R::Thai), Column("Korean", &R::Korean),
        Column("Vietnamese", &R::Vietnamese), Column("Portuguese", &R::Portuguese), Column("Turkish", &R::Turkish),
        Column("Indonesia", &R::Indonesia));
    static constexpr auto ignored = std::make_tuple(Field("strKey", &R::strKey));
};
extern template class GConfigDataTable<ResourceStringConfig>;

// Lower-cases ASCII letters (the keys of the static-label translation).
std::string ToLowerKey(std::string_view text);

// The resource strings: the built-in table "Config/ConfigResourceString" and its downloaded twin
// "DataEvents/ConfigResourceString_CDN".
class ConfigResourceString : public GConfigDataTable<ResourceStringConfig>
{
public:
    ConfigResourceString() : GConfigDataTable("ConfigResourceString") {}

    const ResourceStringConfig* GetConfigByID(int id) const { return FindRecordByIndex("id", id); }
    // The row whose English text equals `text` in lower case; nothing for an empty text.
    const ResourceStringConfig* GetConfigByTextE(std::string_view text) const;

protected:
    void OnDataLoaded() override;
};
