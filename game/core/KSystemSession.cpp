// Small helpers other parts call during play: gun wear after a battle, played minutes and
// sessions per day, the sound delay after a rewarded video, the battle HUD's countdown texts,
// the spawn scheme of a battle, the low-memory and free-user tests and the content-download texts.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigUpgradeWeapon.h"
#include "game/profile/BoostItems.h"
#include "platform/phone/PhoneInfo.h"

namespace {

constexpr size_t kNeverRepair = 7; // BoostItems::NeverRepair

// The whole part of a value, cut toward zero; values beyond what the texts can show are held
// at the ends rather than converted with undefined results.
int64_t WholePart(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int64_t>(std::clamp(value, -1.0e15, 1.0e15));
}

std::string TwoDigits(int64_t value)
{
    return fmt::format("{:02}", value);
}

// The first whole number of a stored decimal text, or nothing.
std::optional<int64_t> ParseSeconds(const std::string& text)
{
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

// ---- gun wear ------------------------------------------------------------------------------------

void KSystem::IncreaseOverheat(const std::map<int32_t, int32_t>& dicBulletCount)
{
    if (dicBulletCount.empty() || curBoostItemUsed[kNeverRepair])
        return;
    ConfigUpgradeWeapon* upgrades = ConfigManager::instance().configUpgradeItem();
    if (!upgrades)
        return;
    const int64_t now = KUtil::GetNumberOfSecondsFromMilestone();
    for (const auto& [gunId, shots] : dicBulletCount) {
        const int level = KUtil::GetLevelItem(gunId);
        const UpgradeWeaponRecord* row = upgrades->GetConfigByIdLevel(gunId, level);
        if (!row)
            continue;
        auto [entry, added] = userData.inventoryOverHeat.try_emplace(gunId, std::to_string(now));
        // A stored moment that does not read counts as not worn.
        const int64_t stored = ParseSeconds(entry->second).value_or(now);
        entry->second =
            std::to_string(OverheatUntil(stored, now, shots, row->SoLuongDanTangOH100, row->ThoiGianNguoiOH100));
    }
}

int64_t KSystem::OverheatUntil(int64_t storedUntil, int64_t now, int32_t shots, int32_t shotsPerUnit,
                               int32_t secondsPerUnit)
{
    int64_t until = std::max(storedUntil, now);
    // A row without a shot count (0 or less) wears nothing rather than dividing by it.
    if (shotsPerUnit > 0) {
        const float wear =
            static_cast<float>(shots) / static_cast<float>(shotsPerUnit) * static_cast<float>(secondsPerUnit);
        until += WholePart(static_cast<double>(wear));
    }
    const int64_t cap = now + secondsPerUnit;
    return until > cap ? cap : until;
}

// ---- played minutes and sessions -----------------------------------------------------------------

void KSystem::CheckUpdateTimePlayingGame()
{
    if (engine::Time::realtimeSinceStartup() - realTimeStartPlayingGame >= 60.0f)
        AddPlaySpan(false);
}

void KSystem::IncreaseTrackingSessionPerDay(int32_t amount)
{
    if (amount < 1)
        return;
    const int64_t now = engine::Clock::Now().Ticks();
    if (trk_timeSpanToEnterGame == -1) {
        trk_timeSpanToEnterGame = now;
    } else if (now - trk_timeSpanToEnterGame >= engine::TimeSpan::TicksPerDay) {
        // A new day of counting starts now, so the count after it is not reset on every call.
        trk_totalSessionPerDay = 0;
        trk_timeSpanToEnterGame = now;
    }
    trk_totalSessionPerDay += amount;
}

// ---- sound after a rewarded video ------------------------------------------------------------

void KSystem::UpdateDelayAudioWhenCompleteAds()
{
    if (needDelayAudioAfterCompleteAds && timeoutDelayAudioAfterAds < engine::Time::time()) {
        needDelayAudioAfterCompleteAds = false;
        timeoutDelayAudioAfterAds = -1.0f;
    }
}

engine::Routine KSystem::DelayPlaySound(std::function<void()> callback)
{
    co_await engine::NextFrame();
    if (callback)
        callback();
}

// ---- countdown texts -----------------------------------------------------------------------------

std::string KSystem::ParseMinute(float second)
{
    const float minutes = second / 60.0f;
    const std::string whole = std::to_string(WholePart(minutes));
    return minutes < 10.0f ? "0" + whole : whole;
}

std::string KSystem::ParseSecond(float second)
{
    const float seconds = std::fmod(second, 60.0f);
    const std::string whole = std::to_string(WholePart(seconds));
    return seconds < 10.0f ? "0" + whole : whole;
}

std::string KSystem::ParseMilisecond(float second)
{
    const float fraction = std::fmod(second, 1.0f);
    if (fraction == 0.0f)
        return "00";
    // Hundredths always take two places: 12.05 s reads 12:05, never 12:5.
    return TwoDigits(WholePart(fraction * 100.0f));
}

std::string KSystem::ParseToMSMS(float second)
{
    const float seconds = std::fmod(second, 60.0f);
    std::string text = ParseMinute(second);
    text += seconds < 10.0f ? ":0" : ":";
    text += std::to_string(WholePart(seconds));
    text += ":";
    text += TwoDigits(WholePart(std::fmod(second, 1.0f) * 100.0f));
    return text;
}

// ---- battle and device tests ---------------------------------------------------------------------

bool KSystem::IsUseZombieSpawnV2(const BattleConfig* battle)
{
    return battle && battle->SpawnV2 == 1 && battle->bossID == 0;
}

bool KSystem::isLowMemory()
{
    return platform::Phone::GetMemoryInfo().availMem <= kLowRamConfig;
}

bool KSystem::IsFreeUser() const
{
    return userData.purchasedMoney() <= 0.0f && userData.userType == 0 && purchasedCount < 1;
}

void KSystem::OpenCheckingStatus()
{
    const auto index = static_cast<size_t>(SplashScreenButtonControl::CHECKSTATUS);
    if (index < splashScreenControlButtons.size()) {
        if (engine::GameObject* button = splashScreenControlButtons[index].Get())
            button->SetActive(true);
    }
}

std::string KSystem::GetDescriptionDownloadFake(float time) const
{
    if (staticLoadingCDNTextLocalize.empty())
        return {};
    const auto count = static_cast<int64_t>(staticLoadingCDNTextLocalize.size());
    int64_t index = WholePart(time / 3.0f) % count;
    if (index < 0)
        index += count;
    return staticLoadingCDNTextLocalize[static_cast<size_t>(index)];
}
