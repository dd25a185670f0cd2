/*
 * Checks the engine's object tree through its public calls: hook order, deferred destruction,
 * handles, lookups by name, path and type, world positions, scene loads, the clock and the update
 * walk. Recording components append strings through the shared pointer g_events to the events
 * vector of the running ObjectTest, so one list shows the order of calls across objects. Adding a
 * component to an active object runs Awake and OnEnable at once, while Start, Update and the
 * removal of destroyed objects need RunFrames. Where RunFrames stands in a test therefore decides
 * what that test may expect.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/find_shown.h"
#include "support/engine_harness.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;

namespace {

// Points at the events vector of the ObjectTest now alive and is null between tests. Components
// are built with little more than a tag, so this global is their way to the fixture.
std::vector<std::string>* g_events = nullptr;

// Turns each hook into one entry of tag, dot and hook name: a Recorder tagged "p" adds "p.Awake"
// when woken. The tag tells components of the same class apart in the shared list.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (g_events != nullptr) {  // the engine tears the tree down after the fixture
            g_events->push_back(tag_ + "." + hook);
        }
    }
    std::string tag_;
};

// Counts before it throws, so `updates` tells how often the engine entered Update although the
// call never returns normally.
class Thrower : public Component {
public:
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
    int updates = 0;
};

// Records the hooks that walks send; when `throws`, OnEnable and OnDisable throw after noting.
class WalkRecorder : public Component {
public:
    WalkRecorder(std::string tag, bool throws) : tag_(std::move(tag)), throws_(throws) {}
    void Awake() override { Note("Awake", false); }
    void OnEnable() override { Note("OnEnable", throws_); }
    void OnDisable() override { Note("OnDisable", throws_); }
    void OnDestroy() override { Note("OnDestroy", false); }

private:
    // The entry is added before the throw, so a hook that ran and threw still shows in the list
    // and differs from one that was not called. Awake and OnDestroy pass false and never throw
    // from here.
    void Note(const char* hook, bool thenThrow) {
        if (g_events != nullptr) {
            g_events->push_back(tag_ + "." + hook);
        }
        if (thenThrow) {
            throw std::runtime_error(tag_ + " refuses");
        }
    }
    std::string tag_;
    bool throws_;
};

// Members are built before the constructor body runs and destroyed after the destructor body, so
// g_events is set only while events exists. The base class is destroyed last; hooks sent during
// its teardown find a null pointer rather than a dead vector.
class ObjectTest : public support::EngineTest {
protected:
    ObjectTest() { g_events = &events; }
    ~ObjectTest() override { g_events = nullptr; }
    std::vector<std::string> events;
};

// Start is not a pass of its own: the first frame runs p.Start and p.Update before c.Start. The
// reactivation brings OnEnable but no second Awake.
TEST_F(ObjectTest, HooksRunInOrderParentsFirstInChildrenFirstOut) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    engine.RunFrames(1);
    parent->SetActive(false);
    parent->SetActive(true);
    // The mark is set before the frame, so the second RunFrames adds no Update, only the hooks of
    // the flush. There every OnDisable of the subtree comes before the first OnDestroy.
    engine::Destroy(parent);
    engine.RunFrames(1);

    const std::vector<std::string> expected = {
        "p.Awake",     "p.OnEnable",  "c.Awake",     "c.OnEnable",    // creation
        "p.Start",     "p.Update",    "c.Start",     "c.Update",      // first frame
        "c.OnDisable", "p.OnDisable", "p.OnEnable",  "c.OnEnable",    // deactivate, reactivate
        "c.OnDisable", "p.OnDisable", "c.OnDestroy", "p.OnDestroy"};  // end-of-frame flush
    EXPECT_EQ(events, expected);
}

// A hook that throws must neither reach the caller nor cut the walk short for the components after
// it. The state change still counts: p1 throws in OnEnable yet gets its OnDisable later, as an
// enabled component would.
TEST_F(ObjectTest, AThrowingHookStopsAtItsOwnComponent) {
    GameObject* parent = GameObject::Create("parent");
    auto* first = parent->AddComponent<WalkRecorder>("p1", true);
    parent->AddComponent<WalkRecorder>("p2", false);
    GameObject::Create("child", parent)->AddComponent<WalkRecorder>("c", true);
    EXPECT_NO_THROW(parent->SetActive(false));
    EXPECT_NO_THROW(parent->SetActive(true));
    // Toggling one component sends its hooks alone; p2 and the child add nothing to the list here.
    EXPECT_NO_THROW(first->SetEnabled(false));
    EXPECT_NO_THROW(first->SetEnabled(true));
    engine::Destroy(parent);
    EXPECT_NO_THROW(engine.RunFrames(1));

    const std::vector<std::string> expected = {
        "p1.Awake",     "p1.OnEnable",  "p2.Awake",     "p2.OnEnable",  "c.Awake",
        "c.OnEnable",   "c.OnDisable",  "p2.OnDisable", "p1.OnDisable",  // deactivate
        "p1.OnEnable",  "p2.OnEnable",  "c.OnEnable",                    // reactivate
        "p1.OnDisable", "p1.OnEnable",                                   // disable one
        "c.OnDisable",  "p2.OnDisable", "p1.OnDisable",                  // destroy
        "c.OnDestroy",  "p2.OnDestroy", "p1.OnDestroy"};
    EXPECT_EQ(events, expected);
    // c throws from OnDisable twice, once when the parent is deactivated and once in the destroy
    // flush, and each throw must leave its own log line.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("OnDisable: c refuses") != std::string::npos;
                            }),
              2);
    EXPECT_TRUE(Logged("parent (") && Logged("OnEnable: p1 refuses"));
}

// Hooks run while the engine walks a subtree, so a SetParent that crosses its border would change
// what is being walked. Such a move is refused with a log line and the object stays where it was.
TEST_F(ObjectTest, AHookWalkRefusesToMoveObjectsIntoOrOutOfItsSubtree) {
    // On enable it pulls `incoming` under its own object; on disable it moves its object away.
    struct Mover : Component {
        GameObject* incoming = nullptr;
        GameObject* away = nullptr;
        void OnEnable() override {
            // Null while AddComponent runs the first OnEnable, since the test sets the field only
            // afterwards. The pull is thus first tried when `walked` is reactivated.
            if (incoming != nullptr) {
                incoming->SetParent(Owner());
            }
        }
        void OnDisable() override { Owner()->SetParent(away); }
    };
    GameObject* walked = GameObject::Create("walked");
    GameObject* child = GameObject::Create("child", walked);
    GameObject* elsewhere = GameObject::Create("elsewhere");
    GameObject* outsider = GameObject::Create("outsider");
    auto* mover = child->AddComponent<Mover>();
    mover->away = elsewhere;
    mover->incoming = outsider;

    walked->SetActive(false);
    EXPECT_EQ(child->Parent(), walked) << "moved out in the middle of the walk";
    EXPECT_TRUE(
        Logged("cannot move child while the hooks of walked run: move it next frame, "
               "or from a routine"));
    walked->SetActive(true);
    EXPECT_EQ(outsider->Parent(), nullptr) << "moved in in the middle of the walk";

    // A null target makes OnDisable ask to become a root, the other way out of the subtree. If
    // that succeeded during the destroy walk, the child would outlive its parent and `dying` would
    // still read true.
    mover->away = nullptr;
    Ref<GameObject> dying(child);
    engine::Destroy(walked);
    engine.RunFrames(1);
    EXPECT_FALSE(dying) << "it left the subtree that was being destroyed";

    outsider->SetParent(elsewhere);
    EXPECT_EQ(outsider->Parent(), elsewhere) << "outside a walk objects move freely";
}

// Adding a component to an inactive object sends no hook, and running frames does not change that.
// Activation then sends Awake and OnEnable, and the next frame Start and Update, each once.
TEST_F(ObjectTest, AwakeWaitsForFirstActivation) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>("h");
    engine.RunFrames(2);
    EXPECT_TRUE(events.empty());
    hidden->SetActive(true);
    engine.RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"h.Awake", "h.OnEnable", "h.Start", "h.Update"}));
}

// Destroy only marks the object; the end of the frame removes it. Both the object's handle and
// that of its component must then read false, and the doubled call must not lead to a second
// OnDestroy.
TEST_F(ObjectTest, DestroyIsDeferredAndHandlesReadAbsentAfterward) {
    GameObject* go = GameObject::Create("victim");
    auto* rec = go->AddComponent<Recorder>("v");
    Ref<GameObject> handle(go);
    Ref<Recorder> compHandle(rec);
    engine::Destroy(go);
    engine::Destroy(go);  // a second call does nothing
    EXPECT_TRUE(handle) << "still alive until the end of the frame";
    engine.RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(compHandle);
    EXPECT_EQ(std::count(events.begin(), events.end(), "v.OnDestroy"), 1);
}

// The search takes whole branches in sibling order, so a deeply nested match in an early branch
// wins over a direct child that comes later. The starting object can match too, and a null start
// gives null.
TEST_F(ObjectTest, FindShownTakesTheFirstShownObjectOfTheNameDepthFirst) {
    GameObject* root = GameObject::Create("root");
    // Creates a root first and then moves it under the parent, where it joins the end. The order
    // of the calls below is therefore the order of the siblings.
    auto child = [](GameObject* parent, const char* name) {
        GameObject* made = GameObject::Create(name);
        made->SetParent(parent);
        return made;
    };
    GameObject* hiddenBranch = child(root, "branch");
    GameObject* hiddenButton = child(hiddenBranch, "btnConfirm");
    GameObject* shownBranch = child(root, "branch");
    GameObject* deep = child(child(shownBranch, "window"), "btnConfirm");
    GameObject* later = child(root, "btnConfirm");

    EXPECT_EQ(engine::FindShown(root, "btnConfirm"), hiddenButton) << "depth first, in order";
    hiddenBranch->SetActive(false);
    EXPECT_EQ(engine::FindShown(root, "btnConfirm"), deep) << "a hidden branch hides its own";
    // Hiding the match itself is enough to skip it: `deep` is inactive while its branch still
    // shows, so the search goes on to `later`.
    deep->SetActive(false);
    EXPECT_EQ(engine::FindShown(root, "btnConfirm"), later);
    EXPECT_EQ(engine::FindShown(root, "root"), root);
    EXPECT_EQ(engine::FindShown(root, "missing"), nullptr);
    EXPECT_EQ(engine::FindShown(nullptr, "root"), nullptr);
    root->SetActive(false);
    EXPECT_EQ(engine::FindShown(root, "btnConfirm"), nullptr);
}

// A slot number alone does not identify an object, because it is handed out again. If handles
// compared slots only, `old` would come alive again and point at an unrelated object.
TEST_F(ObjectTest, HandleStaysAbsentAfterSlotReuse) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> old(first);
    const uint32_t slot = first->Slot();
    engine::Destroy(first);
    engine.RunFrames(1);
    GameObject* reused = nullptr;
    // The freed slot need not be the next one given out, so up to eight objects are made until one
    // lands in it. The assertion after the loop keeps the test from passing without any reuse.
    for (int i = 0; i < 8 && reused == nullptr; ++i) {
        GameObject* next = GameObject::Create("next" + std::to_string(i));
        if (next->Slot() == slot) {
            reused = next;
        }
    }
    ASSERT_NE(reused, nullptr) << "the freed slot should be handed out again";
    EXPECT_FALSE(old);
    EXPECT_TRUE(Ref<GameObject>(reused));
}

// Destroy called from inside Update must let the running call finish. The popup and its child are
// gone by the end of that same frame, and the child still gets its OnDestroy.
TEST_F(ObjectTest, ClickHandlerMayDestroyItsOwnObjectMidFrame) {
    struct SelfDestroyer : Component {
        void Update() override { engine::Destroy(Owner()); }
    };
    GameObject* popup = GameObject::Create("popup");
    popup->AddComponent<SelfDestroyer>();
    GameObject::Create("sibling", popup)->AddComponent<Recorder>("s");
    engine.RunFrames(1);
    EXPECT_EQ(engine.FindRoot("popup"), nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), "s.OnDestroy"), events.end());
}

// Find starts at the roots and wants the root's name first, while FindChild starts below the
// object it is called on. For the same button that means "UI Root/Page/btnClose" against
// "Page/btnClose".
TEST_F(ObjectTest, FindByPathAndByType) {
    GameObject* root = GameObject::Create("UI Root");
    GameObject* page = GameObject::Create("Page", root);
    GameObject* button = GameObject::Create("btnClose", page);
    button->AddComponent<Recorder>("b");
    EXPECT_EQ(GameObject::Find("UI Root/Page/btnClose"), button);
    EXPECT_EQ(root->FindChild("Page/btnClose"), button);
    EXPECT_EQ(button->Path(), "UI Root/Page/btnClose");
    EXPECT_EQ(GameObject::Find("UI Root/Page/missing"), nullptr);
    // Empty names between, before and after slashes are passed over.
    EXPECT_EQ(GameObject::Find("/UI Root//Page/btnClose/"), button);
    EXPECT_EQ(root->FindChild("//Page//btnClose"), button);
    // A path without parts takes no step, so FindChild stays at its own object. Find has no object
    // to start from, so the same empty path gives null there.
    EXPECT_EQ(root->FindChild(""), root);
    EXPECT_EQ(GameObject::Find(""), nullptr);
    EXPECT_EQ(GameObject::Find("//"), nullptr);
    EXPECT_EQ(GameObject::Find("UI Root/Page/btnClose/deeper"), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), button->GetComponent<Recorder>());

    page->SetActive(false);
    EXPECT_EQ(GameObject::Find("UI Root/Page/btnClose"), nullptr) << "inactive objects hide";
    EXPECT_EQ(root->FindChild("Page/btnClose"), button) << "a child search still sees them";
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
    // Passing true includes components on inactive objects, which the plain call leaves out.
    EXPECT_NE(engine::FindObjectOfType<Recorder>(true), nullptr);
}

// Names compare as interned ids: a renamed object is found by its new name only, a name nothing
// ever had finds nothing, and a path kept interned finds what the text path finds.
TEST_F(ObjectTest, ChildrenAreFoundByTheNameTheyHaveNow) {
    GameObject* root = GameObject::Create("UI Root");
    GameObject* first = GameObject::Create("slot", root);
    GameObject* second = GameObject::Create("slot", root);
    GameObject* label = GameObject::Create("lblName", second);
    // Both paths are built once and asked again after the tree changes, so a kept path must hold
    // names, not the objects they led to.
    const engine::ChildPath kept("slot/lblName");
    const engine::ChildPath neverNamed("slot/lblNeverNamedAnything");

    EXPECT_EQ(root->FindChild("slot"), first) << "the first of two of a name";
    // Each part settles on the first child of that name and does not go back: the first "slot" has
    // no lblName, so the lookup ends there even though the second has one.
    EXPECT_EQ(root->FindChild("slot/lblName"), nullptr) << "looked for below the first only";
    EXPECT_EQ(root->FindChild(kept), nullptr);

    // With the first child renamed, "slot" now means the second, and the same path that gave null
    // leads to the label.
    first->SetName("slot_0");
    EXPECT_EQ(root->FindChild("slot_0"), first);
    EXPECT_EQ(root->FindChild("slot"), second);
    EXPECT_EQ(root->FindChild("slot/lblName"), label);
    EXPECT_EQ(root->FindChild(kept), label);
    EXPECT_EQ(root->FindChild(neverNamed), nullptr);
    EXPECT_EQ(root->FindChild("slot/lblUnheardOf"), nullptr);
    EXPECT_EQ(GameObject::Find("UI Root/slot/lblName"), label);
    EXPECT_EQ(first->Name(), "slot_0") << "the name still reads as text";
    // The id and the text must lead to each other: NameOf turns the key back into "slot_0", and
    // KnownName turns "slot_0" into the same key.
    EXPECT_EQ(engine::NameOf(first->NameKey()), "slot_0");
    EXPECT_EQ(engine::KnownName("slot_0"), first->NameKey());

    // One being destroyed is passed over for the next of its name.
    GameObject* third = GameObject::Create("slot", root);
    // No frame runs between the mark and the lookups, so `second` is still among the children. It
    // has to be skipped by its mark, not by its absence.
    engine::Destroy(second);
    EXPECT_EQ(root->FindChild("slot"), third);
    EXPECT_EQ(root->FindChild(engine::ChildPath("slot")), third);
    EXPECT_TRUE(engine::ChildPath("//").Empty());
    EXPECT_EQ(root->FindChild(engine::ChildPath("")), root);
}

// Each change of a child's name, place or destroy mark must be seen by the very next lookup by
// name, whichever way it is asked: by text, by a kept path, by id.
TEST_F(ObjectTest, LookupsByNameSeeEveryChangeOfTheChildren) {
    // The objects of one case, built anew for each. `none` stays null, so a table row can name it
    // to expect that nothing is found.
    struct Shelf {
        GameObject* shelf = nullptr;
        GameObject* other = nullptr;
        GameObject* first = nullptr;   // "slot"
        GameObject* second = nullptr;  // "slot"
        GameObject* label = nullptr;   // "lblName"
        GameObject* made = nullptr;
        GameObject* none = nullptr;
    };
    using Member = GameObject* Shelf::*;
    // The rows use pointers to members because the table is written before any object exists. They
    // are resolved against the Shelf of the case being run.
    struct Expect {
        Member under;
        const char* name;
        Member found;
    };
    struct Case {
        const char* change;
        std::function<void(Shelf&, engine::Engine&)> apply;
        std::vector<Expect> expect;
    };
    const std::vector<Case> cases = {
        {"the first renamed away",
         [](Shelf& s, engine::Engine&) { s.first->SetName("slot_0"); },
         {{&Shelf::shelf, "slot", &Shelf::second}, {&Shelf::shelf, "slot_0", &Shelf::first}}},
        {"a later one renamed to the name and moved ahead",
         [](Shelf& s, engine::Engine&) {
             // The rename alone would leave label last, behind both slots. Only after the move to
             // index 0 do the children stand as label, first, second, so "slot" gives label.
             s.label->SetName("slot");
             s.label->SetSiblingIndex(0);
         },
         {{&Shelf::shelf, "slot", &Shelf::label}, {&Shelf::shelf, "lblName", &Shelf::none}}},
        {"the second moved ahead",
         [](Shelf& s, engine::Engine&) { s.second->SetSiblingIndex(0); },
         {{&Shelf::shelf, "slot", &Shelf::second}, {&Shelf::shelf, "lblName", &Shelf::label}}},
        {"the first moved to the end",
         [](Shelf& s, engine::Engine&) { s.first->SetSiblingIndex(9); },
         {{&Shelf::shelf, "slot", &Shelf::second}, {&Shelf::shelf, "lblName", &Shelf::label}}},
        {"one made and moved ahead",
         [](Shelf& s, engine::Engine&) {
             s.made = GameObject::Create("slot", s.shelf);
             s.made->SetSiblingIndex(0);
         },
         {{&Shelf::shelf, "slot", &Shelf::made}, {&Shelf::shelf, "lblName", &Shelf::label}}},
        {"the first marked for destruction",
         [](Shelf& s, engine::Engine&) { engine::Destroy(s.first); },
         {{&Shelf::shelf, "slot", &Shelf::second}}},
        {"the first destroyed, those after it moving up",
         [](Shelf& s, engine::Engine& e) {
             // Running the frame takes the object out of the list: second moves from index 1 to 0
             // and label from 2 to 1. An answer remembered by position would now point at the
             // wrong child.
             engine::Destroy(s.first);
             e.RunFrames(1);
         },
         {{&Shelf::shelf, "slot", &Shelf::second}, {&Shelf::shelf, "lblName", &Shelf::label}}},
        {"both of the name marked",
         [](Shelf& s, engine::Engine&) {
             engine::Destroy(s.second);
             engine::Destroy(s.first);
         },
         {{&Shelf::shelf, "slot", &Shelf::none}, {&Shelf::shelf, "lblName", &Shelf::label}}},
        {"the first moved to another parent",
         [](Shelf& s, engine::Engine&) { s.first->SetParent(s.other); },
         {{&Shelf::shelf, "slot", &Shelf::second},
          {&Shelf::other, "slot", &Shelf::first},
          {&Shelf::shelf, "lblName", &Shelf::label}}},
        {"one being destroyed, moved, stays passed over",
         [](Shelf& s, engine::Engine&) {
             // The mark goes with the object: after the move, "slot" under `other` must still find
             // nothing.
             engine::Destroy(s.first);
             s.first->SetParent(s.other);
         },
         {{&Shelf::shelf, "slot", &Shelf::second}, {&Shelf::other, "slot", &Shelf::none}}},
        {"one being destroyed, renamed and moved ahead, stays passed over",
         [](Shelf& s, engine::Engine&) {
             // Renamed and moved to index 0, it would come before the real label. Only its mark
             // keeps "lblName" leading to label.
             engine::Destroy(s.second);
             s.second->SetName("lblName");
             s.second->SetSiblingIndex(0);
         },
         {{&Shelf::shelf, "slot", &Shelf::first}, {&Shelf::shelf, "lblName", &Shelf::label}}},
        {"a parent moved with its children",
         [](Shelf& s, engine::Engine&) {
             // After the three steps `other` holds rack, which holds shelf. "rack/shelf/slot"
             // therefore finds first, while "shelf/slot" fails because shelf is no longer a direct
             // child of `other`.
             s.made = GameObject::Create("shelf", s.other);
             s.shelf->SetParent(s.made);
             s.made->SetName("rack");
         },
         {{&Shelf::other, "rack/shelf/slot", &Shelf::first},
          {&Shelf::other, "shelf/slot", &Shelf::none}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Shelf s;
        s.shelf = GameObject::Create("shelf");
        s.other = GameObject::Create("other");
        s.first = GameObject::Create("slot", s.shelf);
        s.second = GameObject::Create("slot", s.shelf);
        s.label = GameObject::Create("lblName", s.shelf);
        EXPECT_EQ(s.shelf->FindChild("slot"), s.first);  // and its answer is in hand before
        EXPECT_EQ(s.shelf->FindChild("lblName"), s.label);
        c.apply(s, engine);
        for (const Expect& e : c.expect) {
            SCOPED_TRACE(e.name);
            const GameObject* under = s.*e.under;
            const engine::ChildPath kept(e.name);
            EXPECT_EQ(under->FindChild(e.name), s.*e.found);
            EXPECT_EQ(under->FindChild(kept), s.*e.found);
            // ChildNamed takes a single id and looks one level down, so it is compared only for
            // names without a slash. "rack/shelf/slot" has three parts and is left out.
            if (kept.Parts().size() == 1) {
                EXPECT_EQ(under->ChildNamed(kept.Parts()[0]), s.*e.found);
            }
        }
        // The id that stands for an unknown name must not match any child.
        EXPECT_EQ(s.shelf->ChildNamed(engine::kUnknownName), nullptr);
        // The cases share one engine, so the objects are removed before the next case builds its
        // own. Destroying both tops also takes whatever a case moved between them.
        engine::Destroy(s.shelf);
        engine::Destroy(s.other);
        engine.RunFrames(1);
    }
}

// Parts are looked up by where their text lies, but what is there is read each time: text changed
// or lengthened in place, at every length, finds what it says now, and a name unknown when asked
// is found once an object has it.
TEST_F(ObjectTest, APathIsReadForWhatItSaysNow) {
    GameObject* root = GameObject::Create("root");
    for (const size_t length : {1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 24, 25, 40}) {
        SCOPED_TRACE(length);
        // Each round uses a run of n of its own length, ending in a, ax or b: length 3 makes
        // "nna", "nnax" and "nnb". No name repeats across rounds, so objects left under root from
        // earlier rounds cannot match.
        std::string name(length, 'n');
        name.back() = 'a';
        GameObject* object = GameObject::Create(name, root);
        GameObject* longer = GameObject::Create(name + "x", root);
        std::string path = name;
        EXPECT_EQ(root->FindChild(path), object);
        // The string may keep its buffer when it grows, so the address and the leading characters
        // can match the lookup just made while the length differs.
        path.push_back('x');
        EXPECT_EQ(root->FindChild(path), longer) << "a longer name from the same text";
        path.pop_back();
        // Changes the first, a middle and the last character; for length 5 these are positions 0,
        // 2 and 4. A comparison that left out part of the text would still find the object.
        for (const size_t at : {size_t{0}, length / 2, length - 1}) {
            const char was = path[at];
            path[at] = 'z';
            EXPECT_EQ(root->FindChild(path), nullptr) << "changed at " << at;
            path[at] = was;
            EXPECT_EQ(root->FindChild(path), object) << "changed back at " << at;
        }
        path.back() = 'b';
        EXPECT_EQ(root->FindChild(path), nullptr) << "no object has that name yet";
        // The lookup just before found nothing for this very text. That miss must not be kept once
        // an object takes the name.
        GameObject* later = GameObject::Create(path, root);
        EXPECT_EQ(root->FindChild(path), later) << "and now one has";
    }
}

// Find keeps its last answers while nothing has changed, so each change that can move a path's
// answer is made between two asks of the same path: each must be seen on the next ask.
TEST_F(ObjectTest, FindSeesEveryChangeMadeSinceItLastAnswered) {
    const std::string path = "UI Root/Page/btnOk";
    // Asked before any object exists, so a remembered miss is put to the test as well as a
    // remembered hit.
    EXPECT_EQ(GameObject::Find(path), nullptr);
    GameObject* root = GameObject::Create("UI Root");
    EXPECT_EQ(GameObject::Find(path), nullptr);
    GameObject* page = GameObject::Create("Page", root);
    GameObject* first = GameObject::Create("btnOk", page);
    EXPECT_EQ(GameObject::Find(path), first) << "made below a parent";
    EXPECT_EQ(GameObject::Find(path), first);

    page->SetActive(false);
    EXPECT_EQ(GameObject::Find(path), nullptr) << "deactivated above";
    page->SetActive(true);
    EXPECT_EQ(GameObject::Find(path), first);

    first->SetName("btnOld");
    EXPECT_EQ(GameObject::Find(path), nullptr) << "renamed away";
    // Created under another name and then renamed, so it is the rename, not the creation, that has
    // to change the answer.
    GameObject* second = GameObject::Create("btnRenamed", page);
    second->SetName("btnOk");
    EXPECT_EQ(GameObject::Find(path), second) << "renamed to it";

    engine::Destroy(second);
    EXPECT_EQ(GameObject::Find(path), nullptr) << "being destroyed";
    engine.RunFrames(1);
    GameObject* remade = GameObject::Create("btnOk", page);
    EXPECT_EQ(GameObject::Find(path), remade) << "destroyed and made again under the same path";

    // Joins behind `remade`, so the answer stays the same until the move to index 0 puts it in
    // front.
    GameObject* earlier = GameObject::Create("btnOk", page);
    EXPECT_EQ(GameObject::Find(path), remade);
    earlier->SetSiblingIndex(0);
    EXPECT_EQ(GameObject::Find(path), earlier) << "moved ahead of its namesake";
    earlier->SetParent(root);
    EXPECT_EQ(GameObject::Find(path), remade) << "moved out";
    EXPECT_EQ(GameObject::Find("UI Root/btnOk"), earlier);

    // A second root of the same name, whose page is found when the first root's is not.
    GameObject* otherRoot = GameObject::Create("UI Root");
    GameObject* otherPage = GameObject::Create("Page", otherRoot);
    GameObject* other = GameObject::Create("btnOk", otherPage);
    EXPECT_EQ(GameObject::Find(path), remade);
    // The first root now has no Page, so Find goes on to the second root of that name. The moved
    // page lies one level deeper, under otherPage, and its button no longer fits the path.
    page->SetParent(otherPage);
    EXPECT_EQ(GameObject::Find(path), other);
}

// An interface that does not derive from Component. A lookup by it must work out from the object's
// real class whether it fits.
struct Tagged {
    virtual ~Tagged() = default;
    virtual std::string Tag() const = 0;
    int padding[3] = {1, 2, 3};  // puts the interface's part away from the component's start
};
class BaseWidget : public Component {
public:
    int base = 7;
};
// Tagged is the second base, so a Tagged pointer to a Sticker differs in address from its
// Component pointer. A lookup that merely reinterpreted the pointer would call Tag on the wrong
// bytes.
class Sticker : public BaseWidget, public Tagged {
public:
    explicit Sticker(std::string tag) : tag_(std::move(tag)) {}
    std::string Tag() const override { return tag_; }

private:
    std::string tag_;
};
class Plain : public Component {};

// A component is found by its own class, by a base and by an interface it also implements, the
// pointer being the right part of it; what a class is as another is learned once, so a second
// object of that class, found the same way, must come out right too.
TEST_F(ObjectTest, AComponentIsFoundByItsClassABaseOrAnInterface) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    // Plain is added before Sticker on both objects, so a lookup for Sticker or Tagged has to pass
    // over a component that does not match.
    Plain* plainA = a->AddComponent<Plain>();
    Sticker* stickerA = a->AddComponent<Sticker>("first");
    b->AddComponent<Plain>();
    Sticker* stickerB = b->AddComponent<Sticker>("second");

    for (GameObject* object : {a, b, a, b}) {  // asked twice: the second time from what it learned
        Sticker* expected = object == a ? stickerA : stickerB;
        EXPECT_EQ(object->GetComponent<Sticker>(), expected);
        EXPECT_EQ(object->GetComponent<BaseWidget>(), static_cast<BaseWidget*>(expected));
        Tagged* tagged = object->GetComponent<Tagged>();
        ASSERT_EQ(tagged, static_cast<Tagged*>(expected));
        EXPECT_EQ(tagged->Tag(), object == a ? "first" : "second");
        // Every component is a Component, so this gives the first one added, the Plain at index 0.
        EXPECT_EQ(object->GetComponent<Component>(), object->ComponentAt(0));
        EXPECT_EQ(object->GetComponents<Component>().size(), 2u);
        EXPECT_EQ(object->GetComponents<Tagged>(), std::vector<Tagged*>{tagged});
        EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    }
    // The cast keeps constness and adjusts the address to the interface part. A class that does
    // not fit and a null pointer both give null.
    EXPECT_EQ(engine::ComponentCast<Tagged>(static_cast<const Component*>(stickerB)),
              static_cast<const Tagged*>(stickerB));
    EXPECT_EQ(engine::ComponentCast<Sticker>(static_cast<Component*>(plainA)), nullptr);
    EXPECT_EQ(engine::ComponentCast<Plain>(static_cast<Component*>(nullptr)), nullptr);

    // Being destroyed, one is passed over for the next that matches.
    Sticker* later = a->AddComponent<Sticker>("later");
    // Only marked, with no frame run, stickerA still sits ahead of `later` and must be skipped.
    engine::Destroy(stickerA);
    EXPECT_EQ(a->GetComponent<Tagged>(), static_cast<Tagged*>(later));
    EXPECT_EQ(a->GetComponent<BaseWidget>(), later);
}

// A world position set under moved and scaled ancestors reads back as set; an axis the parent
// squashed to nothing cannot be solved for and falls to local 0.
TEST_F(ObjectTest, AWorldPositionIsSolvedThroughEveryAncestor) {
    GameObject* root = GameObject::Create("root");
    root->GetTransform().localPosition = {100.0f, -40.0f};
    root->GetTransform().localScale = {2.0f, 0.5f};
    GameObject* middle = GameObject::Create("middle", root);
    middle->GetTransform().localPosition = {10.0f, 20.0f};
    middle->GetTransform().localScale = {-1.0f, 4.0f};
    GameObject* leaf = GameObject::Create("leaf", middle);

    // Going down the tree, middle's origin lies at x = 100 + 2 * 10 = 120 and y = -40 + 0.5 * 20 =
    // -30. The combined scale is 2 * -1 = -2 in x and 0.5 * 4 = 2 in y.
    leaf->SetWorldPosition({30.0f, 7.0f});
    EXPECT_FLOAT_EQ(leaf->WorldPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(leaf->WorldPosition().y, 7.0f);
    EXPECT_FLOAT_EQ(leaf->GetTransform().localPosition.x, 45.0f);  // (30 - 120) / -2
    EXPECT_FLOAT_EQ(leaf->GetTransform().localPosition.y, 18.5f);  // (7 - -30) / 2

    root->SetWorldPosition({-5.0f, 6.0f});
    EXPECT_FLOAT_EQ(root->GetTransform().localPosition.x, -5.0f) << "a root's local is its world";

    middle->GetTransform().localScale = {0.0f, 1.0f};
    // The axes are solved apart. With x scaled to 0 no local x can reach 30, so it becomes 0. In
    // y, middle's origin is 6 + 0.5 * 20 = 16 and the scale 0.5, so local y becomes (7 - 16) / 0.5
    // = -18 and reads back as 7.
    leaf->SetWorldPosition({30.0f, 7.0f});
    EXPECT_FLOAT_EQ(leaf->GetTransform().localPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(leaf->WorldPosition().y, 7.0f);
}

TEST_F(ObjectTest, ThrowingUpdateIsLoggedWithObjectNameAndFrameGoesOn) {
    GameObject* bad = GameObject::Create("BadManager");
    auto* thrower = bad->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Recorder>("g");
    engine.RunFrames(2);
    // Two frames give two counts: throwing does not disable the component or take it out of later
    // frames, and the object made after it still gets both of its updates.
    EXPECT_EQ(thrower->updates, 2);
    EXPECT_TRUE(Logged("BadManager"));
    EXPECT_TRUE(Logged("boom"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "g.Update"), 2);
}

// An object made in the middle of the walk is woken and enabled at once, but its Start and Update
// wait for the next frame.
TEST_F(ObjectTest, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        void Update() override {
            // Without the flag each frame would add another object and its hooks to the list.
            if (!spawned) {
                spawned = true;
                GameObject::Create("late")->AddComponent<Recorder>("late");
            }
        }
        bool spawned = false;
    };
    GameObject::Create("spawner")->AddComponent<Spawner>();
    engine.RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    engine.RunFrames(1);
    EXPECT_EQ(events.back(), "late.Update");
}

TEST_F(ObjectTest, SceneLoadKeepsOnlySurvivors) {
    engine.RegisterScene("Next", [] { GameObject::Create("next scene object"); });
    GameObject* manager = GameObject::Create("Singleton_Manager");
    // The call names the child, yet the root above it must survive the load, so the keep applies
    // to the whole tree the object belongs to.
    engine::DontDestroyOnLoad(GameObject::Create("child", manager));
    Ref<GameObject> transient(GameObject::Create("transient"));
    engine.LoadScene("Next");
    EXPECT_TRUE(transient) << "the load waits for the end of the frame";
    engine.RunFrames(1);
    EXPECT_FALSE(transient);
    EXPECT_NE(engine.FindRoot("Singleton_Manager"), nullptr);
    EXPECT_NE(engine.FindRoot("next scene object"), nullptr);
    EXPECT_EQ(engine.ActiveSceneName(), "Next");
    // An unknown name is refused in the call itself: nothing is left pending for the end of the
    // frame, and the log says why.
    engine.LoadScene("Nowhere");
    EXPECT_FALSE(engine.SceneLoadPending());
    EXPECT_TRUE(Logged("no scene named Nowhere"));
}

// Real time counts all five steps of 0.5 and reaches 2.5. Scaled time stops at the 1.5 of the
// first three once the scale is 0, while frames go on being counted.
TEST_F(ObjectTest, ClockAndTimeScale) {
    engine.RunFrames(3, 0.5);
    EXPECT_DOUBLE_EQ(engine.Time().realtimeSinceStartup, 1.5);
    engine.SetTimeScale(0.0f);
    engine.RunFrames(2, 0.5);
    EXPECT_DOUBLE_EQ(engine.Time().realtimeSinceStartup, 2.5);
    EXPECT_DOUBLE_EQ(engine.Time().time, 1.5);
    EXPECT_FLOAT_EQ(engine.Time().unscaledDeltaTime, 0.5f);
    EXPECT_FLOAT_EQ(engine.Time().deltaTime, 0.0f);
    EXPECT_EQ(engine.Time().frameCount, 5u);
}

TEST_F(ObjectTest, ApplicationNoticesReachAwokenComponents) {
    struct Listener : Component {
        void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
        std::vector<bool> pauses;
    };
    auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
    // No frame is run, so the notice has to arrive within the call, and both values must come in
    // the order sent.
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}));
}

// The update walk keeps a list of the components with per-frame work and rebuilds it when the
// tree changes; after every kind of change the next frame must run exactly what a walk of the
// tree as it stands would run, in its order.
TEST_F(ObjectTest, TheUpdateWalkFollowsEveryChangeOfTheTree) {
    struct Ticker : Component {
        explicit Ticker(std::string tag) : tag(std::move(tag)) {}
        void Update() override { g_events->push_back(tag); }
        std::string tag;
    };
    struct Quiet : Component {};  // no per-frame work: never in the walk, never in the way
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject* c = GameObject::Create("c", b);
    root->AddComponent<Quiet>();
    Ticker* ta = a->AddComponent<Ticker>("a");
    b->AddComponent<Ticker>("b");
    c->AddComponent<Quiet>();
    c->AddComponent<Ticker>("c");
    // Clears the list first and returns a copy, so each comparison sees one frame only, free of
    // the entries of earlier ones.
    const auto frame = [&] {
        events.clear();
        engine.RunFrames(1);
        return events;
    };
    using Order = std::vector<std::string>;
    EXPECT_EQ(frame(), (Order{"a", "b", "c"}));
    EXPECT_EQ(frame(), (Order{"a", "b", "c"})) << "an unchanged tree runs the same walk";
    a->SetSiblingIndex(1);
    EXPECT_EQ(frame(), (Order{"b", "c", "a"}));
    // The tree is now root with b, then a holding c, so c runs after a.
    c->SetParent(a);
    EXPECT_EQ(frame(), (Order{"b", "a", "c"}));
    a->SetActive(false);
    EXPECT_EQ(frame(), (Order{"b"}));
    a->SetActive(true);
    // Disabling the component stops a's own tick only. The object stays active, so c below it
    // still runs, unlike after SetActive(false) above.
    ta->SetEnabled(false);
    EXPECT_EQ(frame(), (Order{"b", "c"}));
    ta->SetEnabled(true);
    b->AddComponent<Ticker>("b2");
    EXPECT_EQ(frame(), (Order{"b", "b2", "a", "c"}));
    // c was moved under a earlier, so it outlives b. Both of b's tickers drop out together.
    engine::Destroy(b);
    EXPECT_EQ(frame(), (Order{"a", "c"})) << "marked before the frame: left out of it";
    EXPECT_EQ(frame(), (Order{"a", "c"}));
}

// A component enabled by an earlier one in the same walk runs in that walk, as one disabled
// by an earlier one does not.
TEST_F(ObjectTest, EnablingDuringTheWalkTakesEffectInIt) {
    struct Ticker : Component {
        explicit Ticker(std::string tag) : tag(std::move(tag)) {}
        void Update() override {
            g_events->push_back(tag);
            // Only `first` has a target. It flips the other component after noting itself and
            // before the walk gets there, so the change has to count within the same frame.
            if (toggle != nullptr) {
                toggle->SetEnabled(!toggle->Enabled());
            }
        }
        std::string tag;
        Component* toggle = nullptr;
    };
    GameObject* host = GameObject::Create("host");
    Ticker* first = host->AddComponent<Ticker>("first");
    Ticker* second = host->AddComponent<Ticker>("second");
    second->SetEnabled(false);
    first->toggle = second;
    engine.RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
    events.clear();
    // second is enabled when this frame begins, and first switches it off before its turn. A list
    // of runnable components fixed at the start of the frame would still run it.
    engine.RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
}

}  // namespace
