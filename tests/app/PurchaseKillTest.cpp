// The real program killed (SIGKILL) around a purchase, then started again on the same data
// folder: the purchase is granted exactly once. Killed right after its transaction is finished,
// the grant must already be on disk; killed right after the grant (its save not yet committed),
// the store delivers it again at the restart and it is granted then, or found granted. And two
// fresh installations buying against one game server: each purchase granted once, for its own
// installation's account. And a phone ended while its save of the profile to the server is on
// the way (the server kept it, no answer came): at the next start the server's copy is its own.
#include "tests/engine/kvstore/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/server/Fhash.h"
#include "peer/LocalServerPeer.h"
#include "peer/Scenario.h"
#include "platform/games/GamesService.h"
#include "platform/store/ReceiptSigning.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::store_test::RawQuery;
using engine::store_test::ReadBytes;
using engine::store_test::TempFolder;

struct ProgramRun
{
    std::string output;
    bool killed = false;
    int status = -1;
};

// Runs the program with `args`; when `killNow` answers true for a line of its output, it is killed
// there with SIGKILL (nothing of it runs on: no save at exit, no flush).
ProgramRun RunProgramUntil(const std::vector<std::string>& args, const std::function<bool(const std::string&)>& killNow)
{
    // Everything the child needs is made before the fork: the test process has threads, and a
    // child that allocates (setenv, a string) can wait for ever on a lock one of them held.
    std::string program = SP_STANDPOINT_PATH;
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    argv.push_back(program.data());
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        if (std::string_view(*entry).rfind("ASAN_OPTIONS=", 0) != 0)
            environment.emplace_back(*entry);
    environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], 1);
        ::dup2(pipeEnds[1], 2);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    ProgramRun run;
    std::string line;
    char c;
    while (::read(pipeEnds[0], &c, 1) == 1) {
        run.output.push_back(c);
        if (c != '\n') {
            line.push_back(c);
            continue;
        }
        if (!run.killed && killNow && killNow(line)) {
            ::kill(child, SIGKILL);
            run.killed = true;
        }
        line.clear();
    }
    ::close(pipeEnds[0]);
    ::waitpid(child, &run.status, 0);
    return run;
}

// Runs the program with `args`; when a line of its output matches `killAt`, it is killed there.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& killAt = {})
{
    if (killAt.empty())
        return RunProgramUntil(args, {});
    const std::regex pattern(killAt);
    return RunProgramUntil(args, [&pattern](const std::string& line) { return std::regex_search(line, pattern); });
}

// The transaction id a line of the form "... transaction <id> ..." names.
std::string TransactionIn(const std::string& output, const std::string& killAt)
{
    std::smatch found;
    const std::regex pattern(killAt);
    std::string::const_iterator from = output.begin();
    if (!std::regex_search(from, output.end(), found, pattern) || found.size() < 2)
        return {};
    return found[1].str();
}

int Occurrences(const std::string& text, const std::string& word)
{
    int count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++count;
    return count;
}

bool StillUnfinished(const std::filesystem::path& storeFile, const std::string& transaction)
{
    const nlohmann::json file = nlohmann::json::parse(ReadBytes(storeFile), nullptr, false);
    if (!file.is_object() || !file.contains("unfinished"))
        return false;
    for (const nlohmann::json& entry : file["unfinished"])
        if (entry.value("transactionId", "") == transaction)
            return true;
    return false;
}

// A game server of the test's own, its copies and receipts in `folder`, answering as `scenario`
// of content/Server/Scenarios: the scenario's text, or none (with the failure added) when it did
// not start.
std::optional<std::string> StartServer(peer::LocalServerPeer& server, const std::filesystem::path& folder,
                                       const std::string& scenario)
{
    peer::PeerOptions options;
    options.dataFolder = folder;
    options.hashKey = Fhash::HASH_KEY_COMMAND;
    std::optional<std::string> text = engine::Resources::LoadText("Server/Scenarios/" + scenario);
    if (!text) {
        ADD_FAILURE() << "no scenario " << scenario;
        return std::nullopt;
    }
    options.scenarioText = *text;
    std::string error;
    if (!server.Start(options, error)) {
        ADD_FAILURE() << error;
        return std::nullopt;
    }
    return text;
}

struct KillCase
{
    const char* name;
    const char* killAt; // its first group is the transaction id
};

class PurchaseKilled : public ::testing::TestWithParam<KillCase>
{};

TEST_P(PurchaseKilled, TheRestartFindsThePurchaseGrantedExactlyOnce)
{
    const KillCase& c = GetParam();
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    // A payer, who buys in the bank after its first battle, on the server without timed events, so
    // that the path does not change with the day the test runs on.
    const std::vector<std::string> session = {"--seed",        "1",     "--battles",         "3",
                                              "--player-kind", "payer", "--server-scenario", "quiet",
                                              "--data-dir",    data.string()};
    const ProgramRun first = RunProgram(session, c.killAt);
    ASSERT_TRUE(first.killed) << "no purchase line in:\n" << first.output;
    const std::string transaction = TransactionIn(first.output, c.killAt);
    ASSERT_FALSE(transaction.empty());
    const std::filesystem::path settings = data / "settings.db";
    const bool grantOnDisk =
        RawQuery(settings, "SELECT value FROM settings WHERE key = 'grantedTransactions'").find(transaction + ";") !=
        std::string::npos;
    const bool finished = !StillUnfinished(data / "store.json", transaction);
    if (finished) {
        EXPECT_TRUE(grantOnDisk) << "the store was told before the grant was on disk: the purchase is lost";
    }

    std::vector<std::string> again = session;
    again.insert(again.end(), {"--frames", "2400"});
    const ProgramRun restart = RunProgram(again);
    const std::string grantedAgain = "granted; transaction " + transaction + " ";
    if (grantOnDisk) {
        EXPECT_EQ(Occurrences(restart.output, grantedAgain), 0) << restart.output;
    } else {
        EXPECT_EQ(Occurrences(restart.output, grantedAgain), 1) << restart.output;
    }
    EXPECT_FALSE(StillUnfinished(data / "store.json", transaction)) << restart.output;
    EXPECT_EQ(Occurrences(RawQuery(settings, "SELECT value FROM settings WHERE key = 'grantedTransactions'"),
                          transaction + ";"),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Kills, PurchaseKilled,
    ::testing::Values(KillCase{"AfterTheFinish", R"(granted and saved; transaction (\S+) finished)"},
                      KillCase{"AfterTheGrant", R"(granted; transaction (\S+) is finished once)"}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

// Two fresh installations (data folders) play the same seeded session against one game server
// of their own, not the program's embedded one, and buy the same products through it. Each
// installation has an account of its own; every purchase is granted once, verified for its own
// installation's account, reported consumed, and finished in its store.
TEST(TwoInstallations, OnOneServerEachPurchaseIsGrantedOnceUnderItsOwnAccount)
{
    TempFolder folder;
    peer::LocalServerPeer server;
    ASSERT_TRUE(StartServer(server, folder.path() / "server", "offers"));

    struct Installation
    {
        std::filesystem::path data;
        std::string account;
        std::map<std::string, std::string> granted; // transaction -> product
    };
    std::vector<Installation> installations;
    std::map<std::string, int> productsBought; // product -> installations that bought it
    for (const char* name : {"a", "b"}) {
        Installation one{folder.path() / name, {}, {}};
        std::filesystem::create_directories(one.data);
        // The store's key made where the store keeps it; the server is given its public half.
        std::string keyError;
        const std::string key = platform::LoadOrMakeReceiptKey(one.data / "store-key", keyError);
        ASSERT_FALSE(key.empty()) << keyError;
        platform::TrustReceiptKey(platform::ReceiptPublicKey(key));
        // As the offers session of the program's tests: a phone whose country is not known.
        const ProgramRun run = RunProgram({"--seed", "26", "--battles", "3", "--frames", "60000", "--player-kind", "payer",
                                           "--ip-country", "none", "--data-dir",
                                           one.data.string(), "--server-scenario", "offers", "--server", server.url(),
                                           "--server-mail-port", std::to_string(server.mailPort()), "--server-ca",
                                           server.certificateFile().string()});
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
        const std::regex grant(R"(store: (\S+) granted; transaction (\S+) is finished once)");
        for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), grant); it != std::sregex_iterator();
             ++it)
            EXPECT_TRUE(one.granted.emplace((*it)[2].str(), (*it)[1].str()).second) << "granted twice: " << (*it)[2];
        std::set<std::string> products;
        for (const auto& [transaction, product] : one.granted)
            products.insert(product);
        for (const std::string& product : products)
            ++productsBought[product];
        std::ifstream accountFile(one.data / "games-account");
        std::getline(accountFile, one.account);
        EXPECT_TRUE(platform::IsGamesAccountId(one.account)) << one.account;
        installations.push_back(std::move(one));
    }
    server.Stop();

    ASSERT_EQ(installations.size(), 2u);
    EXPECT_NE(installations[0].account, installations[1].account) << "each installation is an account of its own";
    EXPECT_GE(productsBought.size(), 2u) << "the same product and another";
    EXPECT_TRUE(std::any_of(productsBought.begin(), productsBought.end(), [](const auto& p) { return p.second == 2; }))
        << "both installations bought one product";
    const std::filesystem::path serverFile = folder.path() / "server" / "peer.db";
    size_t purchases = 0;
    for (const Installation& one : installations) {
        ASSERT_FALSE(one.granted.empty()) << one.data;
        purchases += one.granted.size();
        const std::string kept =
            RawQuery(one.data / "settings.db", "SELECT value FROM settings WHERE key = 'grantedTransactions'");
        for (const auto& [transaction, product] : one.granted) {
            EXPECT_EQ(Occurrences(kept, transaction + ";"), 1) << transaction;
            EXPECT_FALSE(StillUnfinished(one.data / "store.json", transaction)) << transaction;
            // Verified for this installation's account and reported consumed by it.
            EXPECT_EQ(RawQuery(serverFile, "SELECT t.account || ' ' || t.product || ' ' || (c.id IS NOT NULL) "
                                           "FROM transactions t LEFT JOIN consumed c ON c.id = t.id WHERE t.id = '" +
                                               transaction + "'"),
                      one.account + " " + product + " 1")
                << transaction;
        }
    }
    EXPECT_EQ(RawQuery(serverFile, "SELECT count(*) FROM transactions"), std::to_string(purchases))
        << "the server verified nothing else";
}

} // namespace

// A new player's first battles against a game server of the test's own, whose copy of the profile
// the player keeps in step (the sync dialog after the second battle). Then the server keeps each
// save of the profile and never answers it; the phone is ended as soon as the server holds one
// (SIGKILL). Started again with the server answering, the phone's next save meets the copy it
// sent itself: it saves over it, and no copy from another device is put beside its profile.
TEST(ServerCopyKilled, TheCopyAPhoneEndedBeforeItsAnswerIsItsOwnAtTheNextStart)
{
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    peer::LocalServerPeer server;
    const std::optional<std::string> calendar = StartServer(server, folder.path() / "server", "default");
    ASSERT_TRUE(calendar);
    std::string error;
    nlohmann::json hanging = nlohmann::json::parse(*calendar);
    hanging["routes"]["104"] = {{"fault", {{"kind", "hang"}}}};
    peer::Scenario silent;
    ASSERT_TRUE(peer::Scenario::Parse(hanging.dump(), silent, error)) << error;
    peer::Scenario answering;
    ASSERT_TRUE(peer::Scenario::Parse(*calendar, answering, error)) << error;

    const std::filesystem::path copies = folder.path() / "server" / "peer.db";
    const auto keptRevision = [&copies] {
        const std::string revision = RawQuery(copies, "SELECT MAX(revision) FROM profiles");
        return revision.empty() ? 0 : std::stoi(revision);
    };
    const std::vector<std::string> session = {"--seed", "21", "--date", "2027-01-01", "--dt", "0.1",
                                              "--battles", "3", "--data-dir", data.string(),
                                              "--server", server.url(),
                                              "--server-mail-port", std::to_string(server.mailPort()),
                                              "--server-ca", server.certificateFile().string()};
    int inStep = -1;
    const ProgramRun first = RunProgramUntil(session, [&](const std::string& line) {
        if (inStep < 0 && line.find("the server keeps the phone's profile") != std::string::npos) {
            inStep = keptRevision();
            server.SetScenario(silent);
        }
        return inStep > 0 && keptRevision() > inStep;
    });
    ASSERT_TRUE(first.killed) << "the profile was never kept in step, or no save followed:\n" << first.output;
    const int sent = keptRevision();
    const std::filesystem::path settings = data / "settings.db";
    const std::string known = RawQuery(settings, "SELECT value FROM settings WHERE key = 'serverCopyRevision'");
    ASSERT_LT(known.empty() ? 0 : std::stoi(known), sent) << "the phone never heard of the copy the server kept";

    // Started again by hand: Play, and the game saves in the background as it plays.
    server.SetScenario(answering);
    const std::filesystem::path script = folder.path() / "play.txt";
    std::ofstream(script) << "20.0 tap-name BtnPlay\n40.0 tap-name BtnPlay\n";
    std::vector<std::string> again = session;
    again.insert(again.end(), {"--input", script.string(), "--frames", "3000"});
    const ProgramRun restart = RunProgramUntil(again, [&](const std::string&) { return keptRevision() > sent; });
    EXPECT_GT(keptRevision(), sent) << restart.output;
    EXPECT_EQ(restart.output.find("saved from another device"), std::string::npos) << restart.output;
    EXPECT_NE(restart.output.find("is the one this phone sent last"), std::string::npos) << restart.output;
    server.Stop();
}
