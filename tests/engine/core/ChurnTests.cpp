/*
 * Churns a world by creating, destroying, moving and deactivating objects, then checks that its
 * answers still match the hierarchy. Put makes labelled Base or Derived components, Walk works out
 * the expected order from the scene trees, and Found and First ask the type look-ups for the real
 * one. Comparing the two after each change shows whether the look-ups kept pace, while
 * lookupStats().fallbackSearches shows whether they had to search the scenes to answer. Further
 * tests cover destruction in the middle of a frame, and the order, timing and ownership of delayed
 * destroys and delayed calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Core.h"

using namespace engine;

namespace {

struct Base : Component
{
    std::string label;
};
// A look-up for Base must return these too, merged into one order with the plain ones, while a
// look-up for Derived must leave the plain ones out.
struct Derived : Base
{};
// Unrelated to Base, so no number of these may change the answer to a Base look-up.
struct Other : Component
{};
struct Lone : SceneSingleton<Lone>
{};

class ChurnTest : public testing::Test
{
protected:
    // The tests on this fixture each advance less than 10 seconds in total, so no fixed step falls
    // due in them.
    ChurnTest() { world.clock().SetFixedDeltaTime(10.0); }
    World world;

    // Makes one object with one Base on it and gives both the same label, so a list of labels also
    // tells which objects were found. A null parent makes a root in the active scene, which is why
    // the tests switch the active scene before they call this.
    Base* Put(const char* label, Transform* parent = nullptr, bool derived = false)
    {
        GameObject* go = world.CreateObject(label, parent);
        Base* b = derived ? go->AddComponent<Derived>() : go->AddComponent<Base>();
        b->label = label;
        return b;
    }

    // The search order written out: loaded scenes in creation order, the kept objects last,
    // each tree depth first, components in their order on the object.
    std::vector<std::string> Walk(bool includeInactive)
    {
        // Built from scenes, roots, children and the components of single objects, without a
        // world-wide type look-up, so a mistake in the look-ups can't hide in the expected answer
        // as well.
        std::vector<std::string> labels;
        std::function<void(GameObject*)> visit = [&](GameObject* go) {
            // Returning here drops the whole subtree, which is right because a child of an
            // inactive object is itself inactive in the hierarchy.
            if (!includeInactive && !go->activeInHierarchy())
                return;
            for (Base* b : go->GetComponents<Base>())
                labels.push_back(b->label);
            for (Transform* child : go->transform()->children())
                visit(child->gameObject());
        };
        std::vector<Scene*> order;
        for (Scene* s : world.scenes()) {
            if (s->isLoaded() && !s->isPersistent())
                order.push_back(s);
        }
        // The persistent scene is skipped in the loop above and added here, so it comes last and
        // is walked just once wherever it stands in scenes().
        order.push_back(world.persistentScene());
        for (Scene* s : order) {
            for (GameObject* root : s->GetRootGameObjects())
                visit(root);
        }
        return labels;
    }
    std::vector<std::string> Found(bool includeInactive)
    {
        std::vector<std::string> labels;
        for (Base* b : FindObjectsOfType<Base>(includeInactive))
            labels.push_back(b->label);
        return labels;
    }
    std::string First(bool includeInactive)
    {
        Base* b = FindObjectOfType<Base>(includeInactive);
        // The dash stands for no result, and the tests compare it with the dash they expect when
        // the walk is empty. No label used here is a dash, so the two can't be confused.
        return b ? b->label : "-";
    }
};

} // namespace

TEST_F(ChurnTest, TypeLookUpsKeepTheSearchOrderThroughChurn)
{
    Base* a = Put("a");
    Base* b = Put("b", nullptr, true);
    Put("b1", b->transform());
    Base* b2 = Put("b2", b->transform(), true);
    Put("c");
    Scene* second = world.CreateScene(3, "Second");
    Put("kept");
    // At this point the look-up gives a, b, b1, b2, c, kept, so back() is the object made last.
    // Adding another object before this line would keep the wrong one.
    world.KeepAcrossLoads(FindObjectsOfType<Base>().back()->gameObject());
    // The second scene has to be loaded and active before s1 is made, since new roots go into the
    // active scene and Walk leaves out scenes that aren't loaded.
    world.SetSceneLoaded(second, true);
    world.SetActiveScene(second);
    Base* s1 = Put("s1");
    b2->gameObject()->AddComponent<Base>()->label = "b2+"; // a second one on the same object

    // The label b2+ follows b2 because both sit on one object, and s1 comes before kept although
    // it was made later, because the persistent scene goes last.
    EXPECT_EQ(Found(true), (std::vector<std::string>{"a", "b", "b1", "b2", "b2+", "c", "s1", "kept"}));
    EXPECT_EQ(First(false), "a");
    EXPECT_EQ(FindObjectOfType<Derived>()->label, "b");

    // Each step changes who comes first; the answer always follows the order written out.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"destroy the first root", [&] { world.DestroyImmediate(a->gameObject()); }},
        {"deactivate b", [&] { b->gameObject()->SetActive(false); }},
        {"b2 becomes b's first child", [&] { b2->transform()->SetAsFirstSibling(); }},
        {"activate b again", [&] { b->gameObject()->SetActive(true); }},
        {"destroy b's component", [&] { world.DestroyImmediate(b); }},
        {"b2 moves under s1", [&] { b2->transform()->SetParent(s1->transform()); }},
        {"the second scene unloads", [&] { world.SetSceneLoaded(second, false); }},
        {"c becomes the first root", [&] { FindObjectOfType<Base>()->transform()->SetAsFirstSibling(); }},
        {"everything in the first scene goes",
         [&] {
             // Destroy only queues the object, so the roots are still alive while the loop runs.
             // The Step after it carries the destroys out, which has to happen before the walk is
             // compared.
             for (GameObject* root : world.GetSceneByName("Untitled")->GetRootGameObjects())
                 world.Destroy(root);
             world.Step(0.016);
         }},
    };
    for (const auto& [what, change] : steps) {
        change();
        // Both modes are asked after each change, because an object that is switched off must
        // vanish from one answer and keep its place in the other.
        for (bool inactive : {false, true}) {
            const std::vector<std::string> walk = Walk(inactive);
            EXPECT_EQ(Found(inactive), walk) << what;
            EXPECT_EQ(First(inactive), walk.empty() ? "-" : walk.front()) << what;
        }
    }
    EXPECT_EQ(Found(true), std::vector<std::string>{"kept"});
    // b's Derived was destroyed in a step, and b2, the other one, moved under s1 and left the
    // search with the second scene.
    EXPECT_EQ(FindObjectOfType<Derived>(true), nullptr);
    EXPECT_EQ(world.lookupStats().fallbackSearches, 0u);
}

// Objects go in no order and new ones take the places they left, over rounds that empty the
// store's middle, its end and all of it: the look-ups, the count and the scene's roots always
// agree with the hierarchy.
TEST_F(ChurnTest, NewObjectsInThePlacesOthersLeftAreFoundInHierarchyOrder)
{
    // The fixed seed makes a failing run repeat with the same parents and the same shuffles, given
    // the same standard library.
    std::mt19937 rng(5);
    std::vector<Ref<GameObject>> live;
    int made = 0;
    // The counter goes up before it is tested, so o0 sees made = 1 and becomes a plain root, o1
    // sees 2 and becomes a Derived, and o2 sees 3 and gets a random parent. A parent is read
    // straight from live, so entries that died must be erased first; check does that, and is
    // called before each later make.
    const auto make = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const std::string label = "o" + std::to_string(made++);
            Transform* parent = live.empty() || made % 3 ? nullptr : live[rng() % live.size()]->transform();
            live.emplace_back(Put(label.c_str(), parent, made % 2 == 0)->gameObject());
        }
    };
    const auto check = [&](const char* what) {
        // Destroying a parent takes its children along, so more entries may be null than were
        // destroyed by hand.
        std::erase_if(live, [](const Ref<GameObject>& r) { return !r; });
        // Each object made here carries exactly one Base, so the object count, the live references
        // and the length of the walk must be the same number.
        EXPECT_EQ(world.objectCount(), live.size()) << what;
        const std::vector<std::string> walk = Walk(true);
        EXPECT_EQ(walk.size(), live.size()) << what;
        EXPECT_EQ(Found(true), walk) << what;
        EXPECT_EQ(First(true), walk.empty() ? "-" : walk.front()) << what;
        size_t derived = 0;
        for (const std::string& label : walk)
            derived += std::stoi(label.substr(1)) % 2 == 1; // made % 2 == 0 after the increment
        EXPECT_EQ(FindObjectsOfType<Derived>(true).size(), derived) << what;
    };
    make(40);
    check("made");
    for (int round = 0; round < 4; ++round) {
        // A copy, because the shuffle must not disturb live, whose last entry has to stay the
        // newest object for round 1.
        std::vector<Ref<GameObject>> doomed = live;
        std::shuffle(doomed.begin(), doomed.end(), rng);
        // Round 1 ends with the newest going (the store's end), round 3 with everything.
        const size_t count = round == 3 ? doomed.size() : doomed.size() / 2;
        // Placed at the front after count was taken, so it falls within the first half for
        // certain. It then stands in the list twice.
        if (round == 1)
            doomed.insert(doomed.begin(), live.back());
        for (size_t i = 0; i < count; ++i) {
            // An entry can be null by now, either because its parent went earlier in this loop or
            // because it is the second entry of the object added in round 1.
            if (doomed[i])
                world.DestroyImmediate(doomed[i].Get());
        }
        check("destroyed");
        make(25);
        check("made again");
    }
    EXPECT_EQ(world.lookupStats().fallbackSearches, 0u);
}

TEST_F(ChurnTest, RootsAndChildrenKeepTheirOrderWhenOthersGo)
{
    GameObject* parent = world.CreateObject("Parent");
    std::vector<Ref<GameObject>> kids, roots;
    // Kids and roots are made in turn, so neither list can be right merely because its objects
    // were created one after another.
    for (int i = 0; i < 10; ++i) {
        kids.emplace_back(world.CreateObject("k" + std::to_string(i), parent->transform()));
        roots.emplace_back(world.CreateObject("r" + std::to_string(i)));
    }
    // Takes the first, a run of four in the middle and the last. The vectors keep their null
    // entries, so kids[7] is still k7 afterwards.
    for (int i : {0, 3, 4, 5, 6, 9}) {
        world.DestroyImmediate(kids[static_cast<size_t>(i)].Get());
        world.DestroyImmediate(roots[static_cast<size_t>(i)].Get());
    }
    std::vector<std::string> names;
    for (Transform* t : parent->transform()->children())
        names.push_back(t->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"k1", "k2", "k7", "k8"}));
    names.clear();
    for (GameObject* go : world.activeScene()->GetRootGameObjects())
        names.push_back(go->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Parent", "r1", "r2", "r7", "r8"}));
    EXPECT_EQ(parent->transform()->childCount(), 4);
    EXPECT_EQ(world.activeScene()->rootCount(), 5);
    // With k0 and k3 to k6 gone, k7 has only k1 and k2 before it. Among the roots Parent stands at
    // 0, which puts r8 at 4.
    EXPECT_EQ(kids[7]->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(roots[8]->transform()->GetSiblingIndex(), 4);
    EXPECT_EQ(parent->transform()->GetChild(3), kids[8]->transform());
    EXPECT_EQ(parent->transform()->Find("k7"), kids[7]->transform());
    // Moving k8 to the front gives k8, k1, k2, k7, so k7 shifts from 2 to 3 without being touched
    // itself.
    kids[8]->transform()->SetSiblingIndex(0);
    EXPECT_EQ(parent->transform()->GetChild(0), kids[8]->transform());
    EXPECT_EQ(kids[7]->transform()->GetSiblingIndex(), 3);
}

TEST_F(ChurnTest, ObjectsDestroyedDuringTheFrameAreSkippedAndNoneIsVisitedTwice)
{
    // A local struct can't use the test's local variables, so the shared map, object list and
    // switch are handed in as pointers.
    struct Counter : Component
    {
        std::map<int, int>* visits = nullptr;
        std::vector<Ref<GameObject>>* all = nullptr;
        int id = 0;
        bool* armed = nullptr;
        void FrameUpdate() override
        {
            ++(*visits)[id];
            if (!*armed)
                return;
            // Every fifth one destroys the next one (ahead in the pass) and the one before it
            // (already visited), and spawns a new one.
            if (id % 5 != 0)
                return;
            for (int other : {id + 1, id - 1}) {
                // Object 0 would otherwise ask for index -1.
                if (other >= 0 && other < 100)
                    Component::DestroyImmediate((*all)[static_cast<size_t>(other)].Get());
            }
            auto* spawned = world()->CreateObject("Spawned")->AddComponent<Counter>();
            spawned->visits = visits;
            spawned->all = all;
            // Kept apart from 0 to 99, so that a spawned object gets its own entry in visits.
            spawned->id = 1000 + id;
            spawned->armed = armed;
        }
    };
    std::map<int, int> visits;
    std::vector<Ref<GameObject>> all;
    bool armed = false;
    for (int i = 0; i < 100; ++i) {
        GameObject* go = world.CreateObject("C" + std::to_string(i));
        all.emplace_back(go);
        auto* c = go->AddComponent<Counter>();
        c->visits = &visits;
        c->all = &all;
        c->id = i;
        c->armed = &armed;
    }
    // Runs unarmed, so that the next step meets a hundred components that have already started.
    world.Step(0.016); // starts them all
    visits.clear();
    armed = true;
    world.Step(0.016);
    // The spawned ids, such as 1005, are multiples of five as well, so with the switch left on
    // they would spawn again in the last step.
    armed = false;
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        const bool killedAhead = i % 5 == 1;
        // 99 is left out because there is no object 100 to destroy it.
        const bool killedBehind = i % 5 == 4 && i < 95; // by the next fifth one
        // count is asked first because operator[] would insert a zero for each missing id, and the
        // size check below would then see more than 80 entries.
        EXPECT_EQ(visits.count(i) ? visits[i] : 0, killedAhead ? 0 : 1);
        EXPECT_EQ(static_cast<bool>(all[static_cast<size_t>(i)]), !killedAhead && !killedBehind);
    }
    // Twenty of the hundred (1, 6, up to 96) went before their turn. Those destroyed from behind
    // had already been visited and still count.
    EXPECT_EQ(visits.size(), 80u); // the spawned ones wait for their first frame
    visits.clear();
    world.Step(0.016);
    // 100 less 20 destroyed ahead and 19 destroyed behind leaves 61, and each of the 20 multiples
    // of five spawned one.
    EXPECT_EQ(visits.size(), 61u + 20u); // the survivors and the spawned
    for (const auto& [id, count] : visits)
        EXPECT_EQ(count, 1) << id;
}

TEST_F(ChurnTest, AnAbsentSingletonIsAnsweredWithoutASearch)
{
    for (int i = 0; i < 2000; ++i)
        world.CreateObject("Filler")->AddComponent<Other>();
    EXPECT_FALSE(Lone::IsInstanceValid());
    EXPECT_EQ(FindObjectOfType<Base>(true), nullptr);
    // Asking for the instance creates it when there is none, which is why the test before it uses
    // IsInstanceValid instead.
    Lone* lone = Lone::instance();
    ASSERT_NE(lone, nullptr);
    EXPECT_TRUE(SingletonExists<Lone>());
    world.DestroyImmediate(lone->gameObject());
    EXPECT_FALSE(Lone::IsInstanceValid());
    EXPECT_EQ(world.lookupStats().fallbackSearches, 0u);
    EXPECT_GE(world.lookupStats().lookups, 4u);
}

// Uses no fixture, because the world has to be destroyed inside the test, while the variables that
// receive the answers are still there to be read.
TEST(ChurnTeardown, LookUpsDuringTheWorldsTeardownSearchTheScenesAndAreCounted)
{
    struct Asker : Component
    {
        bool* askedAlive = nullptr;
        uint64_t* fallbacks = nullptr;
        void OnDestroyed() override
        {
            // Either answer will do, nothing or a component that is still alive. The counter is
            // read after this look-up so that it includes it.
            Other* found = FindObjectOfType<Other>(true);
            *askedAlive = found == nullptr || static_cast<bool>(Ref<Other>(found));
            *fallbacks = world()->lookupStats().fallbackSearches;
        }
    };
    bool askedAlive = false;
    uint64_t fallbacks = 0;
    {
        World world;
        for (int i = 0; i < 10; ++i)
            world.CreateObject("O")->AddComponent<Other>();
        auto* asker = world.CreateObject("Asker")->AddComponent<Asker>();
        asker->askedAlive = &askedAlive;
        asker->fallbacks = &fallbacks;
        // Others stand on both sides of the Asker in creation order, so it isn't simply the first
        // or the last object to go.
        for (int i = 0; i < 10; ++i)
            world.CreateObject("O")->AddComponent<Other>();
    }
    EXPECT_TRUE(askedAlive);
    EXPECT_EQ(fallbacks, 1u);
}

TEST_F(ChurnTest, DelayedDestroysGoWhenDueEarliestFirst)
{
    struct Noter : Component
    {
        std::vector<std::string>* gone = nullptr;
        // The object's name must still be readable while its component is being destroyed.
        void OnDestroyed() override { gone->push_back(name()); }
    };
    // The world outlives this vector, so each Noter has to be destroyed before the test ends; the
    // last one goes in the final step.
    std::vector<std::string> gone;
    const auto make = [&](const char* name) {
        GameObject* go = world.CreateObject(name);
        go->AddComponent<Noter>()->gone = &gone;
        return go;
    };
    world.Destroy(make("late"), 0.3);
    world.Destroy(make("soon"), 0.1);
    world.Destroy(make("now"));
    GameObject* twice = make("twice");
    world.Destroy(twice, 0.2);
    world.DestroyImmediate(twice); // its queued destroy finds nothing later
    world.Destroy(make("sooner"), 0.05);
    world.Step(0.1); // t = 0.1
    // twice went at once, before the step. Of the rest, the delayed ones that are due go first, by
    // due time (0.05, then 0.1), and the one without a delay follows them.
    EXPECT_EQ(gone, (std::vector<std::string>{"twice", "sooner", "soon", "now"}));
    gone.clear();
    // Reaches 0.2, when the queued destroy of twice falls due and must pass without a second note.
    world.Step(0.1);
    EXPECT_TRUE(gone.empty());
    world.Step(0.1); // t = 0.3
    EXPECT_EQ(gone, std::vector<std::string>{"late"});
}

TEST_F(ChurnTest, DelayedCallsRunWhenDueEarliestFirst)
{
    struct Host : Component
    {};
    std::vector<std::string> calls;
    auto* a = world.CreateObject("A")->AddComponent<Host>();
    auto* b = world.CreateObject("B")->AddComponent<Host>();
    a->Invoke("late", 0.25f, [&] { calls.push_back("a.late"); });
    b->Invoke("soon", 0.05f, [&] { calls.push_back("b.soon"); });
    a->Invoke("gone", 0.05f, [&] { calls.push_back("a.gone"); });
    b->InvokeRepeating("tick", 0.1f, 0.1f, [&] { calls.push_back("b.tick"); });
    a->Invoke("mid", 0.1f, [&] {
        calls.push_back("a.mid");
        a->Invoke("again", 0.0f, [&] { calls.push_back("a.again"); }); // the next pass
    });
    a->CancelInvoke("gone");
    EXPECT_TRUE(a->IsInvoking("late"));
    EXPECT_FALSE(a->IsInvoking("gone"));
    world.Step(0.1);                                                           // t = 0.1
    EXPECT_EQ(calls, (std::vector<std::string>{"b.soon", "b.tick", "a.mid"})); // ties: in the order asked
    calls.clear();
    world.Step(0.1); // t = 0.2
    // a.again was asked for at 0.1 without a delay, so it was due before the tick at 0.2 and runs
    // ahead of it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.again", "b.tick"}));
    calls.clear();
    world.DestroyImmediate(b->gameObject()); // its repeating call ends with it
    world.Step(0.1);                         // t = 0.3
    EXPECT_EQ(calls, std::vector<std::string>{"a.late"});
    EXPECT_FALSE(a->IsInvoking());

    // Many calls made and cancelled leave nothing behind that runs later.
    int ran = 0;
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 100; ++i)
            a->Invoke("x" + std::to_string(i), 1.0f + 0.01f * static_cast<float>(i), [&] { ++ran; });
        a->CancelInvoke();
    }
    for (int i = 0; i < 20; ++i)
        world.Step(0.2); // past every one of them
    EXPECT_EQ(ran, 0);
}

// The book of an owner whose calls all ended is kept for the next owner that starts one: it
// holds that owner's calls only, by name, and message calls still reach their receiver.
TEST_F(ChurnTest, AnOwnersEndedCallsLeaveNothingToTheNextOwner)
{
    struct Host : Component
    {};
    std::vector<std::string> calls;
    auto* a = world.CreateObject("A")->AddComponent<Host>();
    a->Invoke("once", 0.05f, [&] { calls.push_back("a.once"); });
    a->Invoke("twice", 0.05f, [&] { calls.push_back("a.twice"); });
    world.Step(0.1);
    EXPECT_FALSE(a->IsInvoking());
    for (int round = 0; round < 3; ++round) {
        auto* b = world.CreateObject("B")->AddComponent<Host>();
        b->RegisterMessage("Ping", [&](const auto&) { calls.push_back("b.ping"); });
        // No function is given, so the call goes to the handler registered under the same name on
        // this component.
        b->Invoke("Ping", 0.05f);
        b->Invoke("late", 0.5f, [&] { calls.push_back("b.late"); });
        EXPECT_FALSE(a->IsInvoking());
        EXPECT_TRUE(b->IsInvoking("Ping"));
        // The name belonged to one of A's ended calls and must not show up under B.
        EXPECT_FALSE(b->IsInvoking("once"));
        b->CancelInvoke("late");
        a->Invoke("again", 0.05f, [&] { calls.push_back("a.again"); });
        a->CancelInvoke("Ping"); // B's, not A's
        world.Step(0.1);
        EXPECT_EQ(calls, (std::vector<std::string>{"a.once", "a.twice", "b.ping", "a.again"})) << round;
        // Keeps a.once and a.twice, so each round can expect the same four entries.
        calls.erase(calls.begin() + 2, calls.end());
        world.DestroyImmediate(b->gameObject());
    }
    // Goes past the 0.5 delay of the cancelled calls, which would add to the list if any had
    // survived.
    world.Step(1.0);
    EXPECT_EQ(calls.size(), 2u);
}
