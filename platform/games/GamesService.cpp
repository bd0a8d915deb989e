/*
 * Plays a games service inside the process: sign-ins are answered from a script, while
 * achievements and best scores are kept per account in memory and, once a file is opened, written
 * to it as JSON. A report changes the account at once and queues only its answer, whereas a
 * sign-in changes the player when its queued answer is delivered; both need `Step` to be called.
 * Open the file before reporting, since opening drops what memory holds. Separate functions settle
 * an installation's account id and keep it on disk.
 */
#include "platform/games/GamesService.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "platform/games/AccountToken.h"

namespace platform {

namespace {

// The key of the game's settings (content/Social/GamesService.json), for a service that was given
// none.
std::string SettingsKey()
{
    const std::optional<std::string> text = engine::Resources::LoadText("Social/GamesService");
    if (!text)
        return {};
    // With exceptions turned off, malformed text parses to a discarded value. That is no object,
    // so it gives an empty key just as missing settings do.
    const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
    return settings.is_object() ? settings.value("signingKey", std::string()) : std::string();
}

// A new account id from the system's random source (never from the run's seed: two installations
// started with one seed still get two accounts).
std::string NewAccountId()
{
    std::random_device random;
    const uint64_t value = (static_cast<uint64_t>(random()) << 32) ^ static_cast<uint64_t>(random());
    char text[24];
    // Zero padding fixes the length at 18 characters: 0x2a becomes "g-000000000000002a". With the
    // terminator that takes 19 of the 24 bytes.
    std::snprintf(text, sizeof text, "g-%016llx", static_cast<unsigned long long>(value));
    return text;
}

// `text` in `file`, through a new file beside it that is synced and renamed over it, the folder
// synced after: the account is on disk before anything is done under it.
bool WriteAccountFile(const std::filesystem::path& file, const std::string& text)
{
    // Kept in the same folder because a rename can replace a file in one step only within one file
    // system.
    const std::string temporary = file.string() + ".tmp";
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0)
        return false;
    // The sync comes before the rename, so the final name is not given to text that may still be
    // lost in a crash. A short write counts as a failure.
    bool ok = ::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(out) == 0;
    // `close` stands first in the condition so that the descriptor is released even after a failed
    // write.
    ok = ::close(out) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    const std::string folder = file.parent_path().string();
    const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place here, so a folder that cannot be opened or synced does not
    // change the result.
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

} // namespace

bool IsGamesAccountId(std::string_view id)
{
    constexpr size_t kLongest = 128;
    // Control characters, spaces and bytes from 0x80 up are refused. Such bytes are negative where
    // char is signed and fail the first test; where it is unsigned they fail the second.
    return !id.empty() && id.size() <= kLongest &&
           std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

std::string KeptGamesAccount(const std::filesystem::path& file, std::string_view former, std::string& error)
{
    std::error_code missing;
    if (std::filesystem::exists(file, missing)) {
        std::ifstream in(file);
        std::string kept;
        std::getline(in, kept);
        // An empty file yields an empty line and is refused, as is "g-0001" followed by a carriage
        // return.
        if (IsGamesAccountId(kept))
            return kept;
        std::filesystem::rename(file, file.string() + ".bad", missing);
        error = "the games account file " + file.string() + " names no account; set aside as " + file.string() +
                ".bad";
    }
    const std::string account = IsGamesAccountId(former) ? std::string(former) : NewAccountId();
    if (!WriteAccountFile(file, account + "\n")) {
        if (!error.empty())
            error += "; ";
        error += "the games account cannot be kept in " + file.string() + " (" + std::strerror(errno) + ")";
    }
    // Returned even when it could not be written; the next run then finds no file and may settle
    // on another account.
    return account;
}

HeadlessGamesService::HeadlessGamesService() = default;

std::string HeadlessGamesService::TokenFor(const std::string& accountId) const
{
    // With `tokenSeconds` at 3600, a token made at 1000 expires at 4600.
    return TokenFor(accountId, AccountToken::Now() + script.tokenSeconds);
}

std::string HeadlessGamesService::TokenFor(const std::string& accountId, int64_t expiresAt) const
{
    // A key that was set wins; otherwise the settings are loaded again on each call.
    return AccountToken::Sign(signingKey_.empty() ? SettingsKey() : signingKey_, accountId, expiresAt);
}

std::optional<GamesPlayer> HeadlessGamesService::LocalPlayer() const
{
    if (!player_)
        return std::nullopt;
    // The service hands out a fresh token on every ask, so a long session never holds an
    // expired one.
    GamesPlayer player = *player_;
    // A token has to name an account: `AccountToken::Verify` refuses one whose account field is
    // empty, so a player without an id gets none.
    if (!player.id.empty())
        player.token = TokenFor(player.id);
    return player;
}

// The token stays empty here because `LocalPlayer` signs one into the copy it returns.
GamesPlayer HeadlessGamesService::PlayerFor(const std::string& accountId) const
{
    GamesPlayer player;
    player.id = accountId;
    player.displayName = script.displayName;
    return player;
}

// Queues the result instead of calling back from inside the request. Without a callback there is
// nothing to queue, as the change itself is already made.
void HeadlessGamesService::Answer(Done done, bool success)
{
    if (done)
        answers_.Post([done = std::move(done), success] { done(success); });
}

// Picks the outcome at the time of the call but applies it when the answer is delivered, so
// `IsAuthenticated` keeps its former value in between. The account and display name are read from
// the script at delivery, so a change made before then still counts.
void HeadlessGamesService::Authenticate(Done done)
{
    ++authenticateCalls;
    engine::Log::Info("games service: sign-in asked");
    SignIn answer = script.signIn;
    // Turns are used up from the front: with {Refuse, Accept} the first call is refused, the
    // second accepted, and later ones follow `signIn`.
    if (!script.signInTurns.empty()) {
        answer = script.signInTurns.front();
        script.signInTurns.erase(script.signInTurns.begin());
    }
    switch (answer) {
    case SignIn::NeverAnswers:
        // The callback is dropped and the player stays as it was; only the call count shows the
        // request.
        return;
    case SignIn::Refuse:
        ++refusedSignIns;
        // Posted even without a callback, because the answer also signs the current player out.
        answers_.Post([this, done = std::move(done)] {
            player_.reset();
            if (done)
                done(false);
        });
        return;
    case SignIn::Accept:
    case SignIn::AcceptWithoutId:
        answers_.Post([this, answer, done = std::move(done)] {
            // An empty id still makes a player, so `IsAuthenticated` is true while reports are
            // refused.
            player_ = PlayerFor(answer == SignIn::Accept ? script.accountId : std::string());
            engine::Log::Info("games service: signed in{}", player_->id.empty() ? " without an account" : "");
            if (done)
                done(true);
        });
        return;
    }
}

void HeadlessGamesService::SignOut()
{
    // Takes effect at once, without a queued answer. What the account has earned stays in
    // `accounts_` for its next sign-in.
    player_.reset();
    engine::Log::Info("games service: signed out");
}

void HeadlessGamesService::SignInNow(const std::string& accountId)
{
    player_ = PlayerFor(accountId);
}

void HeadlessGamesService::Reset()
{
    player_.reset();
    accounts_.clear();
    // Nothing is saved during a reset, so a file opened earlier keeps its contents, and with no
    // path later saves write nothing.
    path_.clear();
    answers_.Clear();
    script = Script{};
    authenticateCalls = 0;
    refusedSignIns = 0;
    shownScreens.clear();
}

void HeadlessGamesService::ReportProgress(const std::string& achievementId, double percent, Done done)
{
    // Checked before `accounts_` is indexed, since indexing would create an entry for an empty
    // account or achievement id.
    if (!player_ || player_->id.empty() || script.failReports || achievementId.empty()) {
        Answer(std::move(done), false);
        return;
    }
    GamesAchievement& achievement = accounts_[player_->id].achievements[achievementId];
    achievement.id = achievementId;
    // Progress never falls and stays within 0 to 100: after 40, a report of 25 leaves 40 and one
    // of 130 gives 100.
    achievement.percent = std::clamp(std::max(achievement.percent, percent), 0.0, 100.0);
    achievement.unlocked = achievement.unlocked || achievement.percent >= 100.0;
    Save();
    Answer(std::move(done), true);
}

void HeadlessGamesService::Unlock(const std::string& achievementId, Done done)
{
    ReportProgress(achievementId, 100.0, std::move(done));
}

void HeadlessGamesService::Increment(const std::string& achievementId, int32_t steps, Done done)
{
    // Steps of zero or less are refused, so a call cannot lower the count.
    if (!player_ || player_->id.empty() || script.failReports || achievementId.empty() || steps <= 0) {
        Answer(std::move(done), false);
        return;
    }
    GamesAchievement& achievement = accounts_[player_->id].achievements[achievementId];
    achievement.id = achievementId;
    // Compares with the room left rather than adding first, because signed overflow is undefined.
    // At INT32_MAX - 3, adding 10 stops at INT32_MAX. Percent and `unlocked` are left alone.
    achievement.steps = steps > INT32_MAX - achievement.steps ? INT32_MAX : achievement.steps + steps;
    Save();
    Answer(std::move(done), true);
}

void HeadlessGamesService::LoadAchievements(std::function<void(std::vector<GamesAchievement>)> done)
{
    // The list is taken now, so progress made before the answer arrives is not in it. While signed
    // out the answer is an empty list.
    std::vector<GamesAchievement> list = player_ ? AchievementsOf(player_->id) : std::vector<GamesAchievement>{};
    if (done)
        answers_.Post([done = std::move(done), list = std::move(list)] { done(list); });
}

void HeadlessGamesService::ReportScore(const std::string& leaderboardId, int64_t score, Done done)
{
    if (!player_ || player_->id.empty() || script.failReports || leaderboardId.empty()) {
        Answer(std::move(done), false);
        return;
    }
    auto& best = accounts_[player_->id].bestScores;
    // Looked up with `find` because indexing would insert 0, and a first score of -5 would then
    // lose to it. A score that is no better still answers true.
    const auto found = best.find(leaderboardId);
    if (found == best.end() || found->second < score)
        best[leaderboardId] = score;
    Save();
    Answer(std::move(done), true);
}

void HeadlessGamesService::LoadScores(const std::string& leaderboardId,
                                      std::function<void(std::vector<GamesScore>)> done)
{
    std::vector<GamesScore> scores;
    for (const auto& [id, account] : accounts_)
        if (const auto found = account.bestScores.find(leaderboardId); found != account.bestScores.end())
            scores.push_back({id, found->second});
    // The map yields accounts in id order and the stable sort keeps that order for ties: a 50, b
    // 80, c 50 gives b, a, c. No sign-in is needed.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const GamesScore& a, const GamesScore& b) { return a.value > b.value; });
    if (done)
        answers_.Post([done = std::move(done), scores = std::move(scores)] { done(scores); });
}

std::vector<GamesAchievement> HeadlessGamesService::AchievementsOf(const std::string& accountId) const
{
    std::vector<GamesAchievement> list;
    // `find` leaves an unknown account out of the map, where indexing would add it. Entries come
    // out in order of achievement id.
    if (const auto found = accounts_.find(accountId); found != accounts_.end())
        for (const auto& [id, achievement] : found->second.achievements)
            list.push_back(achievement);
    return list;
}

std::optional<int64_t> HeadlessGamesService::BestScore(const std::string& leaderboardId,
                                                       const std::string& accountId) const
{
    const auto account = accounts_.find(accountId);
    if (account == accounts_.end())
        return std::nullopt;
    const auto found = account->second.bestScores.find(leaderboardId);
    if (found == account->second.bestScores.end())
        return std::nullopt;
    return found->second;
}

bool HeadlessGamesService::Open(const std::string& path)
{
    path_ = path;
    // Cleared first because `Load` adds to the map and returns early when the file does not exist.
    accounts_.clear();
    return Load();
}

bool HeadlessGamesService::Load()
{
    std::error_code error;
    if (!std::filesystem::exists(path_, error))
        return true;
    std::ifstream in(path_, std::ios::binary);
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    bool ok = file.is_object();
    // An object without "accounts" counts as readable and simply holds nothing; the shape checks
    // below skip single entries without failing the load.
    if (ok && file.contains("accounts") && file["accounts"].is_object()) {
        for (const auto& [id, account] : file["accounts"].items()) {
            if (!account.is_object())
                continue;
            Account& kept = accounts_[id];
            if (const auto list = account.find("achievements"); list != account.end() && list->is_object())
                for (const auto& [achievementId, entry] : list->items()) {
                    if (!entry.is_object())
                        continue;
                    GamesAchievement& achievement = kept.achievements[achievementId];
                    achievement.id = achievementId;
                    achievement.percent = entry.value("percent", 0.0);
                    achievement.steps = entry.value("steps", 0);
                    achievement.unlocked = entry.value("unlocked", false);
                }
            // Scores that are not whole numbers are skipped, so that board has no best score for
            // the account.
            if (const auto boards = account.find("leaderboards"); boards != account.end() && boards->is_object())
                for (const auto& [board, best] : boards->items())
                    if (best.is_number_integer())
                        kept.bestScores[board] = best.get<int64_t>();
        }
    }
    if (!ok) {
        // Moving the file away keeps its contents for inspection, since the next `Save` writes to
        // `path_` again.
        const std::string aside = path_ + ".damaged";
        std::filesystem::rename(path_, aside, error);
        engine::Log::Warning("games service: {} does not read; moved aside to {}", path_, aside);
        accounts_.clear();
    }
    return ok;
}

// Writes all accounts each time. A failure is logged and not reported to the caller; memory keeps
// the change, so a later save can still write it.
void HeadlessGamesService::Save() const
{
    if (path_.empty())
        return;
    nlohmann::json accounts = nlohmann::json::object();
    for (const auto& [id, account] : accounts_) {
        nlohmann::json achievements = nlohmann::json::object();
        for (const auto& [achievementId, a] : account.achievements)
            achievements[achievementId] = {{"percent", a.percent}, {"steps", a.steps}, {"unlocked", a.unlocked}};
        nlohmann::json boards = nlohmann::json::object();
        for (const auto& [board, best] : account.bestScores)
            boards[board] = best;
        accounts[id] = {{"achievements", achievements}, {"leaderboards", boards}};
    }
    // Written aside and moved over the old file, so a cut write never loses what was kept.
    const std::string temporary = path_ + ".tmp";
    {
        // The inner block ends the stream's life, which flushes and closes the file before it is
        // renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"accounts", accounts}}.dump(1);
        if (!out) {
            engine::Log::Warning("games service: cannot write {}", temporary);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path_, error);
    if (error)
        engine::Log::Warning("games service: cannot replace {}: {}", path_, error.message());
}

} // namespace platform
