/*
 * Works out whether a skin is on sale, waiting, in an event or already owned. Loading parses the
 * date texts of each row; the state is worked out later, on first read, from the group, the dates
 * and the player's skins, and stored in the shared row. SellStatus checks ownership afresh on each
 * read, while GetRemainTime relies on the stored state and renews it once its moment has passed.
 * Dates and the clock are both local times, so they compare directly.
 */
#include "game/data/ConfigSkinForSale.h"

#include <charconv>

#include "engine/time/Clock.h"
#include "game/core/Current.h"
#include "game/profile/UserData.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/server/ServerConfigManager.h"
#include "game/shop/SkinData.h"

namespace {

// Reads `minDigits` to `maxDigits` digits at `pos` into `out`.
bool ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& out)
{
    // Stops at maxDigits even when more digits follow; the caller's next Expect then fails, as for
    // a three-digit day. On failure pos and out stay unchanged.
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
    // The order matters, as each step moves pos for the next and the first failure ends the chain.
    // The final test rejects trailing text, such as seconds.
    if (!ReadNumber(text, pos, 1, 2, day) || !Expect(text, pos, '/') || !ReadNumber(text, pos, 1, 2, month) ||
        !Expect(text, pos, '/') || !ReadNumber(text, pos, 4, 4, year) || !Expect(text, pos, ' ') ||
        !ReadNumber(text, pos, 2, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, minute) ||
        pos != text.size())
        return std::nullopt;
    bool ok = false;
    engine::DateTime date =
        engine::DateTime::FromCivil(year, month, day, hour, minute, 0, 0, engine::DateTimeKind::Local, &ok);
    // Digits can fit the form without naming a real date, so the conversion has its own check.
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

void SkinForSaleRecord::InitStatus(engine::DateTime now) const
{
    using Status = GunSkinManager::SkinSaleStatus;
    const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    // This comes before the ownership test, so a skin absent from the skin table reads None here
    // even if the profile lists it.
    if (!skins || !skins->FindSkinRecord(picName, skinIndex)) {
        status = Status::None;
        return;
    }
    if (const UserData* profile = Profile()) {
        auto owned = profile->gunSkinData.find(picName);
        if (owned != profile->gunSkinData.end() && owned->second.IsEnable(skinIndex)) {
            status = Status::UserOwned;
            return;
        }
    }
    // An unset date becomes the earliest one and so counts as long past: an event row without an
    // end date is treated as over.
    const auto at = [](const std::optional<engine::DateTime>& date) {
        return date.value_or(engine::DateTime::MinValue());
    };
    if (group == "A") {
        status = strtimeforavailable.empty() || now >= at(dateforavailable) ? Status::Available
                                                                            : Status::WaitingForAvailable;
    } else if (group == "C") {
        status = Status::Comingsoon;
    } else if (group == "E") {
        // The end is tested first and both limits belong to the event: at exactly datestart or
        // dateend the state is InEvent.
        if (at(dateend) < now)
            status = now >= at(dateforavailable) ? Status::Available : Status::WaitingForAvailable;
        else
            status = now < at(datestart) ? Status::NextEvent : Status::InEvent;
    }
}

namespace {

bool PlayerCanUse(const SkinForSaleRecord& row)
{
    // Without a profile nothing counts as owned; find is used so that the check adds no entry to
    // the player's data.
    const UserData* profile = Profile();
    if (!profile)
        return false;
    auto owned = profile->gunSkinData.find(row.picName);
    return owned != profile->gunSkinData.end() && owned->second.IsEnable(row.skinIndex);
}

} // namespace

engine::DateTime SkinForSaleRecord::Now()
{
    // The server's ticks are UTC, while the table's dates were parsed as local, hence the
    // conversion before any comparison.
    return engine::DateTime(ServerConfigManager::ServerTicksNow(), engine::DateTimeKind::Utc).ToLocal();
}

void SkinForSaleRecord::InitStatus() const
{
    InitStatus(Now());
}

GunSkinManager::SkinSaleStatus SkinForSaleRecord::SellStatus() const
{
    using Status = GunSkinManager::SkinSaleStatus;
    // NA means not worked out yet. A row of a group other than A, C or E can stay NA, and is then
    // tried again on each read.
    if (status == Status::NA)
        InitStatus();
    // The stored state may be older than the player's latest skin, so ownership is asked again
    // here.
    return PlayerCanUse(*this) ? Status::UserOwned : status;
}

engine::TimeSpan SkinForSaleRecord::GetRemainTime() const
{
    using Status = GunSkinManager::SkinSaleStatus;
    const auto at = [](const std::optional<engine::DateTime>& date) {
        return date.value_or(engine::DateTime::MinValue());
    };
    // Read once, so the span and a renewed state are judged at the same instant.
    const engine::DateTime now = Now();
    engine::TimeSpan span;
    // Uses the state as stored: while it is still NA no branch applies, so call SellStatus or
    // InitStatus first.
    if (status == Status::WaitingForAvailable)
        span = at(dateforavailable) - now;
    else if (status == Status::NextEvent)
        span = at(datestart) - now;
    else if (status == Status::InEvent)
        span = at(dateend) - now;
    // Five seconds after an event's end the span is -5 seconds: the state is renewed, but this
    // call still returns -5 seconds, and the next one uses the new state.
    if (span.Ticks() < 0)
        InitStatus(now);
    return span;
}

void ConfigSkinForSale::OnDataLoaded()
{
    // The dates must be parsed before a state is asked for, since unset ones read as long past. No
    // index is built, so both lookups scan the rows.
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
