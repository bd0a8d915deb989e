// The download manager's queue over a scripted source: order by priority and parents, the parallel
// limit, retries, refused names, progress in bytes, and the index's naming rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "game/core/KSystem.h"
#include "game/server/downloads/BundleFile.h"
#include "game/server/downloads/DownloadManager.h"

namespace {

// DownloadManager::Instance() outlives a test, so SetUp indexes it afresh and TearDown resets it.
// The tests queue work by direct calls or by a routine on `system`, then run frames and read from
// `asked` what the source was asked for, in order.
class DownloadQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        // Disabled, the system still carries the routines the tests start on it, and its KSystem
        // stays reachable for the byte counts.
        system->enabled(false);
        manager = &DownloadManager::Instance();
        Script({"A.kxobj", "B.kxobj", "C.kxobj", "X.kxobj", "Y.kxobj", "Z.kxobj"});
    }
    // The index is the listed files; the source records what it is asked for and fails the
    // files in `failing`.
    void Script(std::vector<std::string> files)
    {
        // Only the record is emptied here; `failing` keeps its names across a new Script.
        asked.clear();
        // The source captures the fixture and reads `failing` at the time of each call, so a test
        // may fill the set after SetUp. The same capture is why TearDown resets the manager while
        // the fixture's members are still alive.
        manager->Init(std::move(files), [this](std::string_view file) -> std::shared_ptr<ContentBundle> {
            asked.emplace_back(file);
            // The name is recorded before this test, so a failed attempt counts in `asked` too;
            // the retry test relies on it.
            if (failing.contains(std::string(file)))
                return nullptr;
            // An empty bundle is enough: the queue tests look at whether a bundle is held, not at
            // its assets.
            return std::make_shared<MemoryBundle>(std::string(file), std::map<std::string, std::string, std::less<>>{});
        });
    }
    void TearDown() override { manager->Reset(); }
    // Takes bare names, without the suffix, as the keys of bundleDict are written; the transfers
    // themselves are asked for by file name.
    void SetParent(const std::string& name, const std::string& parent, int32_t priority = 0)
    {
        manager->bundleDict[name].parent = parent;
        manager->bundleDict[name].priority = priority;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Step(1.0 / 30.0);
    }

    // Declared before the override that refers to it, and both before the world, so the world is
    // destroyed first while the store is still in place.
    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
    DownloadManager* manager = nullptr;
    std::vector<std::string> asked;
    std::set<std::string> failing;
};

} // namespace

TEST_F(DownloadQueueTest, OneAtATimeTheLastQueuedStartsFirstAndParentsComeBeforeTheirBundle)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, int32_t>> queued;
        std::vector<std::string> order;
    };
    // The cases queue X, Y, Z in that order. With equal priorities the last one queued goes first;
    // in the second case X has priority 5 and must still come after both zeros.
    const std::vector<Case> cases = {
        {"equal priorities", {{"X.kxobj", 0}, {"Y.kxobj", 0}, {"Z.kxobj", 0}}, {"Z.kxobj", "Y.kxobj", "X.kxobj"}},
        {"the highest priority last", {{"X.kxobj", 5}, {"Y.kxobj", 0}, {"Z.kxobj", 0}},
         {"Z.kxobj", "Y.kxobj", "X.kxobj"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties `asked` and indexes the files anew, so the order of one case cannot run into the
        // next.
        Script({"X.kxobj", "Y.kxobj", "Z.kxobj"});
        for (const auto& [file, priority] : c.queued)
            manager->StartDownload(file, priority);
        // All three are queued before the first frame. The expected order begins with Z, so
        // StartDownload alone must not ask the source for X.
        Frames(8);
        EXPECT_EQ(asked, c.order);
    }

    // C's chain is A (root) then B: both run before C whatever their priorities.
    Script({"A.kxobj", "B.kxobj", "C.kxobj"});
    // The priorities are set against the chain: by priority alone, highest last, the order would
    // be B (0), A (3), C (9). The expected A, B, C comes from the parents.
    SetParent("C", "B", 9);
    SetParent("B", "A", 0);
    SetParent("A", "", 3);
    // The list runs from the root down to the direct parent and leaves out the bundle itself, so a
    // root has an empty list.
    EXPECT_EQ(manager->getDependList("C"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(manager->getDependList("A"), std::vector<std::string>{});
    // Only C is asked for; the wait has to bring in A and B by itself.
    system->StartRoutine(manager->WaitDownload("C.kxobj"));
    Frames(8);
    EXPECT_EQ(asked, (std::vector<std::string>{"A.kxobj", "B.kxobj", "C.kxobj"}));
    EXPECT_NE(manager->GetWWW("C.kxobj"), nullptr);
}

TEST_F(DownloadQueueTest, AParentCycleOrAMissingParentEndsTheChainAndTheBundleStillArrives)
{
    SetParent("A", "B");
    SetParent("B", "C");
    SetParent("C", "A");
    // The walk from A meets A again after C: it stops there instead of going round for ever.
    EXPECT_EQ(manager->getDependList("A"), (std::vector<std::string>{"C", "B"}));
    // "Nowhere" is written as a parent but gets no entry of its own in bundleDict, so the walk
    // ends there and adds nothing to the list.
    SetParent("X", "Nowhere");
    EXPECT_EQ(manager->getDependList("X"), std::vector<std::string>{});

    bool ended = false;
    // The routine takes its pointers as parameters, not captures. Parameters are copied into the
    // coroutine's frame, while captures would sit in the temporary lambda object, which is gone
    // before the first resume after this statement.
    system->StartRoutine([](DownloadManager* m, bool* done) -> engine::Routine {
        co_await m->WaitDownload("X.kxobj");
        *done = true;
    }(manager, &ended));
    Frames(4);
    EXPECT_TRUE(ended);
    EXPECT_NE(manager->GetWWW("X.kxobj"), nullptr);
}

TEST_F(DownloadQueueTest, AFailingTransferIsTriedThreeTimesAndAChildOfAFailedParentIsGivenUp)
{
    failing = {"X.kxobj", "A.kxobj"};
    manager->StartDownload("X.kxobj");
    Frames(8);
    // One first try and two retries, all within the eight frames. After that the file is given up:
    // no bundle, no longer downloading, but its error can still be read.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "X.kxobj"), 3);
    EXPECT_EQ(manager->GetWWW("X.kxobj"), nullptr);
    EXPECT_EQ(manager->GetError("X.kxobj"), "Not found: X.kxobj");
    EXPECT_FALSE(manager->IsDownloadBundle("X.kxobj"));

    // B is not in `failing` and would arrive if it were asked for. Its count of 0 below shows that
    // A's failure alone ends the wait.
    SetParent("B", "A");
    bool ended = false;
    system->StartRoutine([](DownloadManager* m, bool* done) -> engine::Routine {
        co_await m->WaitDownload("B.kxobj");
        *done = true;
    }(manager, &ended));
    Frames(10);
    EXPECT_TRUE(ended) << "a bundle whose parent was given up must not wait for ever";
    EXPECT_EQ(manager->GetWWW("B.kxobj"), nullptr);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "B.kxobj"), 0);
}

TEST_F(DownloadQueueTest, NamesOutsideTheIndexOrNotPlainAreRefusedAtOnceAndTwoWaitsShareOneTransfer)
{
    Script({"A.kxobj"});
    // The first name is plain but not in the index; the other two hold a path step and a space. No
    // frame runs before the checks, so the refusal has to happen inside StartDownload.
    for (const char* file : {"Unknown.kxobj", "../A.kxobj", "A b.kxobj"}) {
        SCOPED_TRACE(file);
        manager->StartDownload(file);
        EXPECT_FALSE(manager->IsDownloadBundle(file));
        EXPECT_FALSE(manager->IsUrlRequested(file));
    }
    int ended = 0;
    auto wait = [](DownloadManager* m, int* done) -> engine::Routine {
        co_await m->WaitDownload("A.kxobj");
        ++*done;
    };
    system->StartRoutine(wait(manager, &ended));
    system->StartRoutine(wait(manager, &ended));
    Frames(4);
    EXPECT_EQ(ended, 2);
    // Both waits end, yet the source was asked once: the second wait joins the transfer of the
    // first.
    EXPECT_EQ(asked, std::vector<std::string>{"A.kxobj"});
    EXPECT_TRUE(manager->IsBundleCached("A.kxobj"));
    EXPECT_TRUE(manager->IsBundleCached("A")) << "the bare name finds the bundle too";
}

TEST_F(DownloadQueueTest, ProgressCountsBytesOfTheBundlesAndTheirParents)
{
    manager->buildStatesDict["A"].size = 1'250'000;
    manager->buildStatesDict["B"].size = 2'250'000;
    SetParent("B", "A");
    manager->StartDownload("A.kxobj");
    Frames(3);
    ASSERT_NE(manager->GetWWW("A.kxobj"), nullptr);
    const float share = manager->ProgressOfBundles({"B.kxobj"}, true);
    // B is not started, but its parent A has arrived. The share is A's bytes over both sizes,
    // 1,250,000 / 3,500,000, about 0.357, and the caption counts a megabyte as 1,000,000 bytes.
    EXPECT_NEAR(share, 1.25f / 3.5f, 1e-4);
    EXPECT_EQ(manager->GetDownloadBundleDetail(), "1.25MB/3.50MB");
    EXPECT_EQ(system->downloadCDNCurrentProcess, 1'250'000);
    // With resume support a smaller count never lowers the stored one.
    manager->DisposeWWW("A.kxobj");
    EXPECT_NEAR(manager->ProgressOfBundles({"B.kxobj"}, true), 1.25f / 3.5f, 1e-4);
    EXPECT_EQ(system->downloadCDNCurrentProcess, 1'250'000);
    // Without resume support the count is taken from what is held now. A was disposed of and B
    // never came, so it drops to 0.
    EXPECT_EQ(manager->ProgressOfBundles({"B.kxobj"}, false), 0.0f);

    // A name without the bundle suffix adds no bytes, and with nothing to count the caption is
    // empty.
    EXPECT_EQ(manager->ProgressOfBundles({"notes.txt"}, false), 0.0f);
    EXPECT_EQ(manager->GetDownloadBundleDetail(), "");
}

TEST_F(DownloadQueueTest, BeforeTheIndexNothingIsReadyAndRequestsAreParkedOnce)
{
    // Takes back the index SetUp gave, so the manager is in its state before Init.
    manager->Reset();
    EXPECT_FALSE(manager->IsBundleCached("A.kxobj"));
    EXPECT_EQ(manager->GetWWW("A.kxobj"), nullptr);
    EXPECT_EQ(manager->ProgressOfBundles({"A.kxobj"}, false), 0.0f);
    manager->StartDownload("A.kxobj");
    manager->StartDownload("A.kxobj");
    // The second request finds the first already parked, and a parked file already counts as
    // requested.
    EXPECT_EQ(manager->requestedBeforeInit.size(), 1u);
    EXPECT_TRUE(manager->IsUrlRequested("A.kxobj"));
    // The index arrives: the parked request is queued then.
    Script({"A.kxobj"});
    Frames(3);
    // StartDownload is not called again after Script, so this transfer can only come from the
    // parked request.
    EXPECT_EQ(asked, std::vector<std::string>{"A.kxobj"});

    // The suffix is matched whatever its case and on a whole address as well as a bare file name.
    EXPECT_TRUE(manager->isBundleUrl("https://host/StaticCDN/F/EventBundles.KXOBJ"));
    EXPECT_FALSE(manager->isBundleUrl("https://host/StaticCDN/F/notes.txt"));
    EXPECT_EQ(manager->stripBundleSuffix("EventBundles.kxobj"), "EventBundles");
    EXPECT_EQ(manager->stripBundleSuffix("M249_1"), "M249_1");
}
