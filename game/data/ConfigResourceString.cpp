/*
 * Finds a text by its English wording and returns it in the asked display language. Loading
 * derives a lower-case key from each English text, and lookups lower-case their input in the same
 * way, so "Play" and "PLAY" both reach the row keyed "play".
 */
#include "game/data/ConfigResourceString.h"

namespace {

// "\n" written as backslash + n in the table becomes a real line break.
std::string WithLineBreaks(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound check lets a lone backslash at the end be copied as it is. Other pairs, such
        // as backslash + t, stay unchanged too.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result.push_back('\n');
            // Skips the n, so the four characters A, \, n, B become three.
            ++i;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

} // namespace

std::string ToLowerKey(std::string_view text)
{
    std::string key(text);
    for (char& c : key)
        c = table_detail::ToLowerAscii(c);
    return key;
}

std::string ResourceStringConfig::GetText(Country_Use_Lang lang) const
{
    switch (lang) {
    case Country_Use_Lang::DE:
        return German;
    case Country_Use_Lang::FR:
        return French;
    case Country_Use_Lang::IT:
        return Italian;
    case Country_Use_Lang::ES:
        return Spanish;
    case Country_Use_Lang::RU:
        return Russian;
    case Country_Use_Lang::KR:
        return WithLineBreaks(Korean);
    case Country_Use_Lang::JP:
        return WithLineBreaks(Japanese);
    case Country_Use_Lang::TH:
        return Thai;
    case Country_Use_Lang::VN:
        return Vietnamese;
    case Country_Use_Lang::CNS:
        return SChinese;
    case Country_Use_Lang::CNT:
        return TChinese;
    case Country_Use_Lang::BRA_POR:
        return Portuguese;
    case Country_Use_Lang::TUR:
        return Turkish;
    case Country_Use_Lang::ID:
        return Indonesia;
    default:
        return English;
    }
}

const ResourceStringConfig* ConfigResourceString::GetConfigByTextE(std::string_view text) const
{
    // Rows with an empty English cell get an empty key, so an empty text must not reach the index.
    if (text.empty())
        return nullptr;
    return FindRecordByIndex("strKey", ToLowerKey(text));
}

void ConfigResourceString::OnDataLoaded()
{
    // The keys must be filled before the index on strKey is built, or it would be built from stale
    // values.
    for (ResourceStringConfig& row : records)
        row.strKey = ToLowerKey(row.English);
    RebuildIndexField("strKey");
    RebuildIndexField("id");
}

template class GConfigDataTable<ResourceStringConfig>;
