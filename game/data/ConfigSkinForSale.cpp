#include "game/data/ConfigSkinForSale.h"

#include <charconv>

namespace {

// Reads `minDigits` to `maxDigits` digits at `pos` into `out`.
bool ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& out)
{
    size_t end = pos;
    while (end < text.size() && end - pos < maxDigits && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end - pos < minDigits)
        return false;
    std::from_chars(text.data() + pos, text.data() + end, out);
    pos = end;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

} // namespace

std::optional<engine::DateTime> SkinForSaleRecord::ParseSaleDate(std::string_view text)
{
    int day = 0, month = 0, year = 0, hour = 0, minute = 0;
    size_t pos = 0;
    if (!ReadNumber(text, pos, 1, 2, day) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 1, 2, month) ||
        !Expect(text, pos, '/') || !ReadNumber(text, pos, 4, 4, year) || !Expect(text, pos, ' ') ||
        !ReadNumber(text, pos, 2, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, minute) ||
        pos != text.size())
        return std::nullopt;
    bool ok = false;
    engine::DateTime date =
        engine::DateTime::FromCivil(year, month, day, hour, minute, 0, 0, engine::DateTimeKind::Local, &ok);
    if (!ok)
        return std::nullopt;
    return date;
}

void SkinForSaleRecord::ParseData()
{
    datestart = ParseSaleDate(strtimestart);
    dateend = ParseSaleDate(strtimeend);
    dateforavailable = ParseSaleDate(strtimeforavailable);
}

void ConfigSkinForSale::OnDataLoaded()
{
    for (SkinForSaleRecord& row : records)
        row.ParseData();
}

const SkinForSaleRecord* ConfigSkinForSale::GetRecordByPicName(std::string_view picName, int32_t skinIndex) const
{
    for (const SkinForSaleRecord& row : records)
        if (row.picName == picName && row.skinIndex == skinIndex)
            return &row;
    return nullptr;
}

std::vector<const SkinForSaleRecord*> ConfigSkinForSale::GetRecordsByPicName(std::string_view picName) const
{
    std::vector<const SkinForSaleRecord*> rows;
    for (const SkinForSaleRecord& row : records)
        if (row.picName == picName)
            rows.push_back(&row);
    return rows;
}

template class GConfigDataTable<SkinForSaleRecord>;
