#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnswerQueue.h"
#include "platform/CurrentService.h"

namespace platform {

// The signed-in player of the games service. `token` is the signed account token the game's
// server copy is keyed by (AccountToken.h: the account, its expiry and their signature).
struct GamesPlayer
{
    std::string id; // empty when the service signed in without telling the account
    std::string displayName;
    std::string token;
};

// One achievement as the service keeps it.
struct GamesAchievement
{
    std::string id;
    double percent = 0.0;
    int32_t steps = 0;
    bool unlocked = false;
};

// One posted score of a leaderboard.
struct GamesScore
{
    std::string playerId;
    int64_t value = 0;
};

// The platform's games service: sign-in, the account, achievements and leaderboards, and the
// service's own screens. Every answer comes on a later frame.
class IGamesService
{
public:
    using Done = std::function<void(bool success)>;
    virtual ~IGamesService() = default;

    virtual void Authenticate(Done done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player; nothing while signed out.
    virtual std::optional<GamesPlayer> LocalPlayer() const = 0;

    // Progress in percent through the platform's generic report (100 unlocks).
    virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
    virtual void Unlock(const std::string& achievementId, Done done) = 0;
    virtual void Increment(const std::string& achievementId, int32_t steps, Done done) = 0;
    virtual void LoadAchievements(std::function<void(std::vector<GamesAchievement>)> done) = 0;

    virtual void ReportScore(const std::string& leaderboardId, int64_t score, Done done) = 0;
    virtual void LoadScores(const std::string& leaderboardId, std::function<void(std::vector<GamesScore>)> done) = 0;

    virtual void ShowAchievementsUI() = 0;
    // An empty id shows every leaderboard.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
};

// The games service on this machine. The sign-in answers as the scenario says; achievements and
// leaderboards are kept per account in a small JSON file (`Open`), so they last between runs, and
// only while no file is opened in memory alone. The service's screens are recorded.
class HeadlessGamesService : public IGamesService
{
public:
    enum class SignIn
    {
        Accept,          // the player signs in as `accountId`
        AcceptWithoutId, // the service says yes but tells no account (a broken sign-in)
        Refuse,          // the player declines the service's sign-in screen
        NeverAnswers,    // the sign-in screen stays up
    };
    struct Script
    {
        SignIn signIn = SignIn::Accept;
        // The program sets its installation's own account (`KeptGamesAccount`).
        std::string accountId = "g-0001";
        std::string displayName = "Player";
        // Posts and reports fail (the service is unreachable) while set.
        bool failReports = false;
        // How long a handed-out account token stays valid; 0 or less hands out expired ones.
        int64_t tokenSeconds = 3600;
        // The answers of the next sign-ins, one each in turn, before `signIn` answers the rest
        // (a service that fails now and then).
        std::vector<SignIn> signInTurns;
    };

    HeadlessGamesService();

    // Keeps achievements and scores in `path` from now on (read now; a missing file is empty, an
    // unreadable one is moved aside and logged). False when the file could not be read.
    bool Open(const std::string& path);
    // The key the account tokens are signed with (a setting of the program; without one, the
    // game's settings file's).
    void SetSigningKey(std::string key) { signingKey_ = std::move(key); }
    // The token the service hands out for `accountId` now (valid `script.tokenSeconds`), or
    // one that expires at `expiresAt` (seconds since 1970), for a peer that checks it.
    std::string TokenFor(const std::string& accountId) const;
    std::string TokenFor(const std::string& accountId, int64_t expiresAt) const;

    void Authenticate(Done done) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return player_.has_value(); }
    std::optional<GamesPlayer> LocalPlayer() const override;
    void ReportProgress(const std::string& achievementId, double percent, Done done) override;
    void Unlock(const std::string& achievementId, Done done) override;
    void Increment(const std::string& achievementId, int32_t steps, Done done) override;
    void LoadAchievements(std::function<void(std::vector<GamesAchievement>)> done) override;
    void ReportScore(const std::string& leaderboardId, int64_t score, Done done) override;
    void LoadScores(const std::string& leaderboardId, std::function<void(std::vector<GamesScore>)> done) override;
    void ShowAchievementsUI() override { shownScreens.push_back("achievements"); }
    void ShowLeaderboardUI(const std::string& leaderboardId) override
    {
        shownScreens.push_back("leaderboard:" + leaderboardId);
    }

    // Tests and tools: signs `accountId` in at once, as after an accepted sign-in.
    void SignInNow(const std::string& accountId);
    // Back to a fresh service: signed out, nothing kept, no file, the default script.
    void Reset();
    size_t Step() { return answers_.Step(); }

    // What the service keeps for an account (empty for one it never heard of).
    std::vector<GamesAchievement> AchievementsOf(const std::string& accountId) const;
    // The best score of an account on a leaderboard.
    std::optional<int64_t> BestScore(const std::string& leaderboardId, const std::string& accountId) const;

    // Seconds every answer takes from now on (a slow service); 0: the next frame.
    void SetAnswerDelay(double seconds) { answers_.SetDelay(seconds); }

    Script script;
    int32_t authenticateCalls = 0;
    int32_t refusedSignIns = 0; // sign-ins answered with a refusal
    std::vector<std::string> shownScreens;

private:
    struct Account
    {
        std::map<std::string, GamesAchievement> achievements;
        std::map<std::string, int64_t> bestScores;
    };
    void Answer(Done done, bool success);
    void Save() const;
    bool Load();
    GamesPlayer PlayerFor(const std::string& accountId) const;

    std::optional<GamesPlayer> player_;
    std::map<std::string, Account> accounts_;
    std::string path_;
    std::string signingKey_;
    AnswerQueue answers_;
};

// The account an installation's games service signs in as, kept in `file` (one line) in its data
// folder: the one the file names; else, for a folder from before the account was kept there,
// `former` (the account its saved game was signed in with) when it is one; else a new random one
// ("g-" and 16 hexadecimal digits), so that no two installations share an account by chance. An
// account that was not in the file yet is written there. A file that names no account is set
// aside as `file`.bad. `error` tells what could not be read or kept (the account still holds for
// this run).
std::string KeptGamesAccount(const std::filesystem::path& file, std::string_view former, std::string& error);
// Whether `id` can be an account: 1 to 128 printable characters, none of them a space.
bool IsGamesAccountId(std::string_view id);

class GamesService : public CurrentService<IGamesService, HeadlessGamesService>
{};

} // namespace platform
