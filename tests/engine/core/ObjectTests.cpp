/*
 * Exercises the object layer through a live world: objects, components, scenes, messages,
 * singletons, the main-loop queue and events. Most tests build a small tree, attach components
 * that count or record their callbacks, change the tree and then compare the counts. Raw pointers
 * serve while an object is known to live, and a Ref is taken before any step that may destroy it,
 * since a Ref turns false on destruction. The Event tests at the end of the file's middle part
 * need no world and check what handlers may do to the list while it is being called.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Core.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

// Counts each lifecycle callback, so a test can tell a callback that ran twice from one that ran
// once. Creation is expected once in a component's life, while enabling and disabling may repeat.
struct Base : Component
{
    int created = 0, enabledCount = 0, disabledCount = 0, destroyed = 0;
    void OnCreated() override { ++created; }
    void OnEnabled() override { ++enabledCount; }
    void OnDisabled() override { ++disabledCount; }
    void OnDestroyed() override { ++destroyed; }
};
// Has a field whose default of 1 differs from the value a test sets, which shows whether a copy
// carries data over. It also lets lookups by Base find a more derived component.
struct Derived : Base
{
    float speed = 1.0f;
};
struct Other : Component
{};

// Each test gets a fresh fixture and so a fresh world. Static calls such as GameObject::Find are
// given no world and still have to reach this one, so a test that makes a second world changes
// what they see.
class ObjectTest : public testing::Test
{
protected:
    World world;
};

} // namespace

TEST_F(ObjectTest, SetActiveChangesOnlyTheOwnFlag)
{
    GameObject* a = world.CreateObject("A");
    GameObject* b = world.CreateObject("B", a->transform());
    GameObject* c = world.CreateObject("C", b->transform());
    // The object is active here, so adding the component runs creation and enabling at once;
    // enabledCount is already 1 before the first SetActive.
    auto* cb = c->AddComponent<Base>();
    // C is switched off on its own before its ancestor is. When A comes back, B follows because
    // its own flag was never touched, but C has to stay off.
    c->SetActive(false);
    a->SetActive(false);
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
    a->SetActive(true);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_FALSE(c->activeInHierarchy()); // keeps its own flag
    EXPECT_EQ(cb->enabledCount, 1);
    c->SetActive(true);
    // The second enabling comes from C's own flag, with creation still at 1: switching an object
    // off and on never creates its components again.
    EXPECT_EQ(cb->enabledCount, 2);
    EXPECT_EQ(cb->created, 1);

    // OnCreated waits until the object is first active.
    GameObject* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    auto* hb = hidden->AddComponent<Base>();
    EXPECT_EQ(hb->created, 0);
    hidden->SetActive(true);
    EXPECT_EQ(hb->created, 1);
    EXPECT_EQ(hb->enabledCount, 1);
}

TEST_F(ObjectTest, FindingObjectsAndComponents)
{
    GameObject* canvas = world.CreateObject("Canvas");
    GameObject* panel = world.CreateObject("Panel", canvas->transform());
    GameObject* button = world.CreateObject("Button", panel->transform());
    GameObject* hidden = world.CreateObject("Hidden", panel->transform());
    hidden->SetActive(false);
    // Both copies of Derived are in the tree, one under an active object and one under an inactive
    // one, so the searches below give 1 or 2 depending on whether inactive objects are included.
    auto* d = button->AddComponent<Derived>();
    auto* hd = hidden->AddComponent<Derived>();
    button->tag("Player");

    EXPECT_EQ(world.FindObject("Button"), button);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("/Canvas/Panel"), panel);
    EXPECT_EQ(GameObject::Find("Panel/Button"), button);   // a path may start anywhere
    EXPECT_EQ(GameObject::Find("/Panel/Button"), nullptr); // unless it starts at a root
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);        // inactive objects are not found
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Hidden"), nullptr);
    EXPECT_EQ(canvas->transform()->Find("Panel/Hidden"), hidden->transform()); // children are
    // A trailing slash asks for a child with an empty name under Panel, and none exists, so the
    // path fails instead of stopping at Panel.
    EXPECT_EQ(canvas->transform()->Find("Panel/"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), button);

    EXPECT_EQ(button->GetComponent<Base>(), d); // is-a
    EXPECT_EQ(button->GetComponent<Other>(), nullptr);
    EXPECT_EQ(button->GetComponent<Transform>(), button->transform());
    EXPECT_EQ(canvas->GetComponentInChildren<Derived>(), d);
    EXPECT_EQ(canvas->GetComponentsInChildren<Derived>().size(), 1u);
    EXPECT_EQ(canvas->GetComponentsInChildren<Derived>(true).size(), 2u);
    // The search upwards starts at the component's own object, not at its parent. Hidden has a
    // transform itself, so that one is returned before Panel's is considered.
    EXPECT_EQ(hd->GetComponentInParent<Transform>(true), hidden->transform());
    EXPECT_EQ(d->GetComponentInParent<Derived>(), d);
    EXPECT_EQ(FindObjectOfType<Base>(), d);
    EXPECT_EQ(FindObjectsOfType<Base>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Base>(true).size(), 2u);
    EXPECT_EQ(button->transform()->GetSiblingIndex(), 0);
    // Button was made before Hidden, so the order is Button, Hidden. Moving Button to the end
    // shifts Hidden down to index 0.
    button->transform()->SetAsLastSibling();
    EXPECT_EQ(panel->transform()->GetChild(0), hidden->transform());
}

TEST_F(ObjectTest, MessagesReachRegisteredReceivers)
{
    struct Receiver : Component
    {
        std::vector<int> got;
        // Registering in the constructor means the handler is in place before the component is
        // attached to any object.
        Receiver() { RegisterMessage("Hit", &Receiver::OnHit); }
        void OnHit(const MessageArg& arg)
        {
            // The value comes back as null when the message carries another type, or nothing.
            // Recording -1 for that case keeps the call visible in the list, so a mismatch is not
            // confused with a message that never arrived.
            const int* damage = MessageValue<int>(arg);
            got.push_back(damage ? *damage : -1);
        }
    };
    GameObject* root = world.CreateObject("Root");
    GameObject* child = world.CreateObject("Child", root->transform());
    GameObject* off = world.CreateObject("Off", root->transform());
    auto* r1 = root->AddComponent<Receiver>();
    auto* r2 = child->AddComponent<Receiver>();
    auto* r3 = off->AddComponent<Receiver>();
    off->SetActive(false);
    int lambdaCalls = 0;
    // A component can register any callable, not just a member function of its own. This one sits
    // beside the second receiver on the same object, so one message to Child reaches two
    // components.
    child->AddComponent<Other>()->RegisterMessage("Hit", [&](const MessageArg&) { ++lambdaCalls; });

    // SendMessage stays on the one object: the root records 5 and the child nothing.
    // BroadcastMessage below also goes down the tree, so the root then holds 5 and 7 and the child
    // just 7.
    EXPECT_TRUE(root->SendMessage("Hit", 5));
    EXPECT_EQ(r1->got, std::vector<int>{5});
    EXPECT_TRUE(r2->got.empty());
    EXPECT_TRUE(root->BroadcastMessage("Hit", 7));
    EXPECT_EQ(r1->got, (std::vector<int>{5, 7}));
    EXPECT_EQ(r2->got, std::vector<int>{7});
    EXPECT_TRUE(r3->got.empty()); // inactive
    EXPECT_EQ(lambdaCalls, 1);
    // Sent from the child, this climbs to the root. The text is not an int, so the root's handler
    // still runs but records -1, and the call still counts as received.
    EXPECT_TRUE(child->SendMessageUpwards("Hit", std::string("text")));
    EXPECT_EQ(r1->got.back(), -1);

    ScopedLogCapture capture;
    // The last argument says whether a receiver is required. With false, a message nobody handles
    // returns false quietly; by default it returns false and also logs the message's name.
    EXPECT_FALSE(root->SendMessage("Nobody", {}, false));
    EXPECT_TRUE(capture.lines.empty());
    EXPECT_FALSE(root->SendMessage("Nobody"));
    EXPECT_TRUE(capture.Contains("Nobody"));
}

// Every receiver of an object gets the message in the order added, past the few held on the
// stack; one destroyed by an earlier receiver's handler gets nothing.
TEST_F(ObjectTest, AMessageReachesManyReceiversOfOneObjectInOrder)
{
    GameObject* go = world.CreateObject("Crowd");
    std::vector<int> got;
    std::vector<Component*> receivers;
    for (int i = 0; i < 12; ++i) {
        Component* c = go->AddComponent<Other>();
        receivers.push_back(c);
        // The handlers hold the receiver list by reference because it is still growing as they are
        // registered. By the time the message is sent it has all 12 entries, so the third handler
        // can reach index 10.
        c->RegisterMessage("Ping", [&got, &receivers, i, this](const MessageArg&) {
            got.push_back(i);
            if (i == 2)
                world.DestroyImmediate(receivers[10]);
        });
    }
    EXPECT_TRUE(go->SendMessage("Ping"));
    // Index 10 is missing because it was destroyed while the message was at index 2. Index 11
    // still gets its turn, so a receiver dropping out must not shift or end the walk.
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
}

TEST_F(ObjectTest, SingletonsFindOrCreate)
{
    struct Manager : SceneSingleton<Manager>
    {};
    EXPECT_FALSE(Manager::IsInstanceValid()); // asking creates nothing
    EXPECT_EQ(world.objectCount(), 0u);
    // The first request makes an object named after the type and puts the component on it; the
    // second has to return the same component.
    Manager* m = Manager::instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name(), "Manager");
    EXPECT_EQ(Manager::instance(), m);
    EXPECT_TRUE(Manager::IsInstanceValid());
    // Destroying the object must also clear any remembered instance, or the validity check would
    // report a dead component as live.
    world.DestroyImmediate(m->gameObject());
    EXPECT_FALSE(Manager::IsInstanceValid());

    // An existing one (even inactive) is found, not duplicated.
    GameObject* placed = world.CreateObject("Placed");
    auto* existing = placed->AddComponent<Manager>();
    placed->SetActive(false);
    EXPECT_EQ(Manager::instance(), existing);
    // Derived is not a SceneSingleton, so the free functions work with a plain component type too.
    // Whichever call runs first creates the component and the other finds it.
    EXPECT_EQ(FindOrCreateSingleton<Derived>(), FindOrCreateSingleton<Derived>());
    EXPECT_TRUE(SingletonExists<Derived>());

    // A fresh world starts without the old world's instance.
    World next;
    EXPECT_FALSE(Manager::IsInstanceValid());
    EXPECT_NE(Manager::instance(), existing);
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeAndCreatesAfterTheWholeTreeExists)
{
    // Records how many children exist when creation runs. On the original that is 0, since Arm is
    // added later; on the copy it must be 1. A copy created before its children, or one that just
    // kept the original's number, would show 0, and one never created would show -1.
    struct Seer : Component
    {
        int childrenSeen = -1;
        int value = 0;
        void OnCreated() override { childrenSeen = transform()->childCount(); }
    };
    GameObject* original = world.CreateObject("Enemy");
    original->transform()->position({1, 2, 3});
    original->AddComponent<Seer>()->value = 42;
    GameObject* arm = world.CreateObject("Arm", original->transform());
    auto* armPart = arm->AddComponent<Derived>();
    armPart->speed = 3.0f;
    arm->SetActive(false);
    armPart->created = 0; // counts what happens to the copy from here

    // Copying takes the component fields, names, local flags and children. Creation callbacks wait
    // until the last child has been attached, which is why the copied Seer sees its arm.
    GameObject* copy = Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->name(), "Enemy");
    EXPECT_EQ(copy->GetComponent<Seer>()->value, 42);
    EXPECT_EQ(copy->GetComponent<Seer>()->childrenSeen, 1);
    Transform* copiedArm = copy->transform()->Find("Arm");
    ASSERT_NE(copiedArm, nullptr);
    EXPECT_FALSE(copiedArm->gameObject()->activeSelf());
    // 3 is the value set on the original; a component built anew instead of copied would have the
    // default of 1.
    EXPECT_FLOAT_EQ(copiedArm->GetComponent<Derived>()->speed, 3.0f);
    EXPECT_EQ(copiedArm->GetComponent<Derived>()->created, 0); // inactive: not created yet
    EXPECT_TRUE(Approximately(copy->transform()->position(), Vector3(1, 2, 3)));

    GameObject* placed = Instantiate(*original, Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0));
    // A turn of 90 degrees about y takes forward, (0, 0, 1), to right, (1, 0, 0).
    EXPECT_TRUE(Approximately(placed->transform()->forward(), Vector3::right()));
    // Given a component, Instantiate copies the whole object it sits on and returns the matching
    // component of the copy. Here the copy is also placed under its own source, so the copying
    // must not walk into the tree it is adding to.
    Seer* seerCopy = Instantiate(*original->GetComponent<Seer>(), original->transform());
    ASSERT_NE(seerCopy, nullptr);
    EXPECT_EQ(seerCopy->transform()->parent(), original->transform());
}

TEST_F(ObjectTest, ConstructionScopeDefersCreation)
{
    GameObject* root;
    Base* b;
    {
        // While the scope lives, objects and components can be made and linked but no creation
        // callback runs. Its destructor releases them, so the braces decide when the count goes
        // from 0 to 1.
        World::ConstructionScope scope(world);
        root = world.CreateObject("Root");
        b = world.CreateObject("Child", root->transform())->AddComponent<Base>();
        EXPECT_EQ(b->created, 0);
    }
    EXPECT_EQ(b->created, 1);
    EXPECT_EQ(b->enabledCount, 1);
}

TEST_F(ObjectTest, ScenesReplaceObjectsButKeepThoseKeptAcrossLoads)
{
    GameObject* menuItem = world.CreateObject("MenuItem");
    auto* kept = world.CreateObject("Music")->AddComponent<Base>();
    // This is what saves Music from the scene change below. MenuItem is left unmarked to show the
    // difference.
    DontDestroyOnLoad(kept->gameObject());
    EXPECT_TRUE(kept->gameObject()->keepAcrossLoads());
    // The refs are taken before the replacement because menuItem and the old scene are gone after
    // it, and their raw pointers may then no longer be used.
    Ref<GameObject> itemRef(menuItem);
    Ref<Scene> oldScene(world.activeScene());

    Scene* next = world.CreateScene(2, "Battle");
    // An object can be filled into a scene that is not loaded. It stays inactive in the hierarchy,
    // is hidden from Find and has no creation callbacks until the scene goes live.
    GameObject* enemy = world.CreateObjectInScene("Enemy", next);
    auto* eb = enemy->AddComponent<Base>();
    EXPECT_FALSE(enemy->activeInHierarchy()); // the scene is not loaded yet
    EXPECT_EQ(eb->created, 0);
    EXPECT_EQ(GameObject::Find("Enemy"), nullptr);

    // One call destroys the old scene with its unmarked objects, then makes the new scene active
    // and starts its objects. The raw pointers to Enemy and Music stay valid across it.
    world.ReplaceLoadedScenes(next);
    EXPECT_FALSE(itemRef);
    EXPECT_FALSE(oldScene);
    EXPECT_EQ(world.activeScene(), next);
    EXPECT_EQ(eb->created, 1);
    EXPECT_EQ(GameObject::Find("Enemy"), enemy);
    EXPECT_EQ(GameObject::Find("Music"), kept->gameObject());
    EXPECT_EQ(kept->destroyed, 0);
    EXPECT_EQ(world.GetSceneByBuildIndex(2), next);
    // New objects go to the active scene, which is now the one just loaded.
    EXPECT_EQ(world.CreateObject("New")->scene(), next);
}

TEST_F(ObjectTest, ApplicationEventsReachEveryLiveComponent)
{
    struct Listener : Component
    {
        std::vector<std::string> got;
        void OnAppPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
        void OnAppFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
        void OnAppQuit() override { got.push_back("quit"); }
    };
    auto* a = world.CreateObject("A")->AddComponent<Listener>();
    auto* b = world.CreateObject("B")->AddComponent<Listener>();
    // Disabling the component does not cut it off from application events; both listeners must end
    // up with the same list.
    b->enabled(false);
    world.SendAppPause(true);
    world.SendAppFocus(false);
    // Quit and SendAppQuit together may leave just one "quit" in each list.
    world.Quit();
    world.SendAppQuit(); // delivered once
    const std::vector<std::string> expected{"pause", "blur", "quit"};
    EXPECT_EQ(a->got, expected);
    EXPECT_EQ(b->got, expected);
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(ObjectTest, RefsAndHierarchyEdgeCases)
{
    GameObject* a = world.CreateObject("A");
    GameObject* b = world.CreateObject("B", a->transform());
    ScopedLogCapture capture;
    // B is already a child of A, so putting A under B would make a loop that no walk up the tree
    // could leave. The call returns false and A stays a root.
    EXPECT_FALSE(a->transform()->SetParent(b->transform())); // no cycles
    EXPECT_EQ(a->transform()->parent(), nullptr);
    // A layer of 40 is refused and the old value of 0 stays; it is neither clamped nor wrapped. 31
    // is accepted.
    a->layer(40);
    EXPECT_EQ(a->layer(), 0);
    a->layer(31);
    EXPECT_EQ(a->layer(), 31);
    // An object has exactly one transform from the start, so adding a second is refused with null.
    // Ownership was passed in with the unique_ptr, so the caller has nothing to free.
    EXPECT_EQ(a->AddComponent(std::unique_ptr<Component>(new Transform())), nullptr);

    // A Ref to a derived type converts to a Ref to its base without a cast. Going back down needs
    // Cast, which checks the real type and gives an empty Ref for Other.
    Ref<Component> fromDerived = Ref<Derived>(b->AddComponent<Derived>());
    EXPECT_TRUE(Ref<Derived>::Cast(fromDerived));
    EXPECT_FALSE(Ref<Other>::Cast(fromDerived));
    Ref<GameObject> ra(a), rb(b);
    // Destroying A takes its child B and B's component along, so all three refs turn false at once
    // and the world is left empty.
    world.DestroyImmediate(a);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(fromDerived);
    EXPECT_TRUE(ra == rb || ra != rb); // comparable after death, never dangling
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(ObjectTest, MainLoopQueueRunsWorkFromAnotherThreadAtTheStartOfTheFrame)
{
    struct Probe : Component
    {
        int value = 0;
        std::vector<int> seenInFrame;
        // Notes the value once per frame, which shows what the queued work had done by the time
        // components were updated.
        void FrameUpdate() override { seenInFrame.push_back(value); }
    };
    auto* probe = world.CreateObject("Probe")->AddComponent<Probe>();
    Ref<Probe> ref(probe);
    // The worker only queues work and never touches the component itself. Each piece of work
    // checks its Ref when it runs, because the component could be destroyed between posting and
    // the next frame.
    std::thread worker([&world = world, ref] {
        for (int i = 1; i <= 100; ++i)
            world.mainLoop().Post([ref, i] {
                if (ref)
                    ref->value = i;
            });
    });
    // Joining first makes the count exact: all 100 posts are finished before it is read.
    worker.join();
    EXPECT_EQ(world.mainLoop().PendingCount(), 100u);
    EXPECT_EQ(probe->value, 0); // nothing runs before a frame
    world.Step(0.016);
    EXPECT_EQ(probe->seenInFrame, std::vector<int>{100}); // all ran, in order, before FrameUpdate
    EXPECT_EQ(world.mainLoop().PendingCount(), 0u);
}

TEST_F(ObjectTest, SetActiveRecursivelySetsEveryOwnFlag)
{
    GameObject* a = world.CreateObject("A");
    GameObject* b = world.CreateObject("B", a->transform());
    auto* bb = b->AddComponent<Base>();
    b->SetActive(false);
    a->SetActive(false);
    // Plain SetActive on A would leave B off, because B was switched off by itself. The recursive
    // form also sets B's own flag, and B is enabled for the second time, the first being when the
    // component was added.
    a->SetActiveRecursively(true);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(bb->enabledCount, 2);
}

// A tree larger than the short lists the activation keeps on the stack: 25 objects, a root with
// four children of five children each, one of them already off on its own.
TEST_F(ObjectTest, SetActiveRecursivelyReachesEveryObjectOfALargeTree)
{
    GameObject* root = world.CreateObject("Root");
    std::vector<GameObject*> all{root};
    for (int i = 0; i < 4; ++i) {
        GameObject* child = world.CreateObject("Child", root->transform());
        all.push_back(child);
        for (int j = 0; j < 5; ++j)
            all.push_back(world.CreateObject("Grandchild", child->transform()));
    }
    std::vector<Base*> bases;
    for (GameObject* go : all)
        bases.push_back(go->AddComponent<Base>());
    // This grandchild gets its one disabling here. The recursive call below must set flags without
    // sending it a second one, so all 25 still end at exactly 1.
    all.back()->SetActive(false);

    root->SetActiveRecursively(false);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_FALSE(all[i]->activeSelf()) << i;
        EXPECT_FALSE(all[i]->activeInHierarchy()) << i;
        EXPECT_EQ(bases[i]->disabledCount, 1) << i;
    }
    root->SetActiveRecursively(true);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(all[i]->activeInHierarchy()) << i;
        EXPECT_EQ(bases[i]->enabledCount, 2) << i;
    }
}

TEST(Event, SubscriptionsEndWithTheirOwner)
{
    Event<int> changed;
    std::vector<int> got;
    // The subscription object owns the registration. When second leaves its scope its handler is
    // gone, so 1 gives 1 and 10, but 2 gives just 2.
    Subscription first = changed.Subscribe([&](int v) { got.push_back(v); });
    {
        Subscription second = changed.Subscribe([&](int v) { got.push_back(v * 10); });
        changed(1);
    }
    changed(2);
    EXPECT_EQ(got, (std::vector<int>{1, 10, 2}));
    // Unsubscribing during the call is safe; a subscription may outlive its event.
    Subscription self;
    // The handler captures self by reference, as self is assigned only after Subscribe returns. It
    // ends its own subscription on the first call and is absent from the next.
    self = changed.Subscribe([&](int) { self.Reset(); });
    changed(3);
    changed(4);
    EXPECT_EQ(changed.HandlerCount(), 1u);
    auto event = std::make_unique<Event<>>();
    Subscription late = event->Subscribe([] {});
    // The event dies before its subscription. The later Reset has to notice that and not reach
    // into the freed event.
    event.reset();
    late.Reset();
    SUCCEED();
}

// Handlers run in place: what they do to the list during a call takes effect safely.
TEST(Event, HandlersThatChangeTheListDuringACall)
{
    Event<int> changed;
    std::vector<std::string> got;
    Subscription first, second, added, self;
    // A handler whose captures are past a small function's room ends its own subscription, then
    // still reads them.
    const std::string big(64, 'x');
    // The handler resets itself first and reads its captured string afterwards, so the event has
    // to keep the callable alive until it returns, even though the subscription is already over.
    self = changed.Subscribe([&got, &self, big](int v) {
        self.Reset();
        got.push_back(big.substr(0, 1) + std::to_string(v));
    });
    // Runs between self and second, so it can remove a handler whose turn is still to come. The
    // handler it adds has to wait for the next call.
    first = changed.Subscribe([&](int v) {
        got.push_back("first" + std::to_string(v));
        second.Reset(); // later in this call: not called
        if (!added.Active())
            added = changed.Subscribe([&](int w) { got.push_back("added" + std::to_string(w)); });
    });
    second = changed.Subscribe([&](int v) { got.push_back("second" + std::to_string(v)); });
    changed(1);
    EXPECT_EQ(got, (std::vector<std::string>{"x1", "first1"}));
    // Two are left: first and added. The handlers self and second both ended during the call.
    EXPECT_EQ(changed.HandlerCount(), 2u);
    got.clear();
    changed(2);
    EXPECT_EQ(got, (std::vector<std::string>{"first2", "added2"}));
    // A handler added and removed within one call never runs; a call inside a call sees the same list.
    Event<> nested;
    int inner = 0, outer = 0;
    Subscription a, b;
    a = nested.Subscribe([&] {
        // Just the first, outer call subscribes and calls again; without this check the handler
        // would call itself without end.
        if (++outer == 1) {
            Subscription gone = nested.Subscribe([&] { inner += 100; });
            nested();
        }
    });
    b = nested.Subscribe([&] { ++inner; });
    nested();
    EXPECT_EQ(outer, 2);
    // The handler b runs once in the inner call and once in the outer one. The temporary handler
    // would have added 100, but it was added during the outer call, so even the inner call skips
    // it.
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(nested.HandlerCount(), 2u);
    // Clearing during a call stops the rest of it.
    Event<> cleared;
    int after = 0;
    Subscription c = cleared.Subscribe([&] { cleared.Clear(); });
    Subscription d = cleared.Subscribe([&] { ++after; });
    // The first call clears the list before the second handler's turn, and the second call finds
    // it empty, so after stays 0.
    cleared();
    cleared();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(cleared.HandlerCount(), 0u);
}

TEST_F(ObjectTest, UnloadingAndMovingScenes)
{
    ScopedLogCapture capture;
    Scene* extra = world.CreateScene(5, "Extra");
    EXPECT_FALSE(world.SetActiveScene(extra)); // not loaded
    EXPECT_TRUE(capture.Contains("SetActiveScene refused"));
    world.SetSceneLoaded(extra, true);
    // The scene is loaded by now, so the component is created and enabled as soon as it is added.
    auto* b = world.CreateObjectInScene("Thing", extra)->AddComponent<Base>();
    EXPECT_EQ(b->enabledCount, 1);
    // Unloading by flag disables the scene's objects but keeps them, so they can return when the
    // flag is set again. UnloadScene further down destroys them.
    world.SetSceneLoaded(extra, false); // its objects stop taking part
    EXPECT_EQ(b->disabledCount, 1);
    EXPECT_FALSE(b->gameObject()->activeInHierarchy());
    world.SetSceneLoaded(extra, true);

    GameObject* mover = world.CreateObject("Mover");
    GameObject* child = world.CreateObject("Child", mover->transform());
    // A child moved alone would be in another scene than its parent. Moving the root is allowed
    // and takes the child along.
    EXPECT_FALSE(world.MoveObjectToScene(child, extra)); // roots only
    EXPECT_TRUE(capture.Contains("not a root object"));
    EXPECT_TRUE(world.MoveObjectToScene(mover, extra));
    EXPECT_EQ(child->scene(), extra);

    Ref<Base> ref(b);
    Ref<Scene> sceneRef(extra);
    // The scene and its objects are destroyed together, so b and extra must not be used after this
    // line.
    world.UnloadScene(extra);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(sceneRef);
    world.UnloadScene(world.persistentScene()); // refused
    EXPECT_NE(world.persistentScene(), nullptr);
}

TEST_F(ObjectTest, CallbacksThatDestroyOrDeactivateDuringLifecycleAreSafe)
{
    // Each of these changes the world from inside a call-back; ASan catches any stale access.
    struct SelfDestroyOnCreated : Component
    {
        // The object dies inside the AddComponent call that triggers creation, so the pointer that
        // call returns must not be used.
        void OnCreated() override { DestroyImmediate(gameObject()); }
    };
    struct DeactivateParentOnEnabled : Component
    {
        // Switches the parent off while the child is still being enabled; the child must end up
        // inactive and not be left enabled by the unfinished step.
        void OnEnabled() override { transform()->parent()->gameObject()->SetActive(false); }
    };
    struct DestroySiblingOnDisabled : Component
    {
        Ref<GameObject> sibling;
        // Destroys another object while this one's deactivation is still under way.
        void OnDisabled() override { DestroyImmediate(sibling.Get()); }
    };
    struct DestroyParentOnDestroyed : Component
    {
        void OnDestroyed() override
        {
            // A root has no parent, hence the check. In this test the parent is the object already
            // being destroyed, so the request comes in a second time for the same object.
            if (Transform* p = transform()->parent())
                DestroyImmediate(p->gameObject());
        }
    };

    Ref<GameObject> a(world.CreateObject("A"));
    a->AddComponent<SelfDestroyOnCreated>();
    EXPECT_FALSE(a);

    GameObject* parent = world.CreateObject("Parent");
    GameObject* child = world.CreateObject("Child", parent->transform());
    child->AddComponent<DeactivateParentOnEnabled>();
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    GameObject* x = world.CreateObject("X");
    GameObject* y = world.CreateObject("Y");
    Ref<GameObject> yRef(y);
    x->AddComponent<DestroySiblingOnDisabled>()->sibling = y;
    x->SetActive(false);
    EXPECT_FALSE(yRef);

    GameObject* top = world.CreateObject("Top");
    GameObject* mid = world.CreateObject("Mid", top->transform());
    GameObject* leaf = world.CreateObject("Leaf", mid->transform());
    leaf->AddComponent<DestroyParentOnDestroyed>();
    Ref<GameObject> topRef(top), midRef(mid);
    // Mid's destruction reaches Leaf, whose callback asks for Mid again. The repeated request must
    // neither destroy twice nor climb on to Top.
    world.DestroyImmediate(mid);
    EXPECT_FALSE(midRef);
    EXPECT_TRUE(topRef); // the leaf asked again for Mid, already going; Top is untouched
    world.DestroyImmediate(top);
    world.Step(0.016);
    EXPECT_EQ(world.objectCount(), 3u); // Parent, Child, X
}
