/*
 * Checks how builder functions registered under path-like names become object trees. A builder
 * makes a small tree, the registry keeps the builder by name, and instantiating that name runs it
 * and hangs the result under the given parent. The registry is static, so the fixture empties it
 * around its tests. Lookups that fail and builders that return null are checked by both the null
 * result and the captured log.
 */
#include <string>

#include "engine/templates.h"
#include "support/engine_harness.h"

using engine::Component;
using engine::GameObject;
using engine::Templates;

namespace {

class CloseButton : public Component {};
class PopupNotice : public Component {
public:
    // Counts Awake calls, so a test can tell that a built component was woken exactly once,
    // neither skipped nor woken again when its tree was placed.
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

// The tree a popup template makes: a root with its controller, a backdrop and a button.
GameObject* BuildNotice(GameObject* parent) {
    GameObject* root = GameObject::Create("UIPopupNotice", parent);
    root->AddComponent<PopupNotice>();
    GameObject::Create("Backdrop", root);
    GameObject* frame = GameObject::Create("Frame", root);
    GameObject* button = GameObject::Create("btnClose", frame);
    button->AddComponent<CloseButton>();
    return root;
}

class TemplatesTest : public support::EngineTest {
protected:
    // The names live in static state that outlives a fixture, so clearing before and after keeps
    // one test from seeing another's builders.
    TemplatesTest() { Templates::Clear(); }
    ~TemplatesTest() override { Templates::Clear(); }
};

TEST_F(TemplatesTest, InstantiateBuildsANewTreeWithNamedChildrenUnderTheParent) {
    ASSERT_TRUE(Templates::Register("UI/Popup/UIPopupNotice", BuildNotice));
    GameObject* layer = GameObject::Create("PopupLayer");

    GameObject* first = Templates::Instantiate("UI/Popup/UIPopupNotice", layer);
    GameObject* second = Templates::Instantiate("UI/Popup/UIPopupNotice", layer);

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), layer);
    // Two trees give two children: Backdrop and Frame hang under their own roots and do not count
    // here.
    EXPECT_EQ(layer->ChildCount(), 2u);
    ASSERT_NE(first->GetComponent<PopupNotice>(), nullptr);
    EXPECT_EQ(first->GetComponent<PopupNotice>()->awakeCount, 1);
    GameObject* button = first->FindChild("Frame/btnClose");
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->GetComponent<CloseButton>(), nullptr);
    EXPECT_EQ(button->Path(), "PopupLayer/UIPopupNotice/Frame/btnClose");
    EXPECT_NE(second->FindChild("Frame/btnClose"), button);
}

TEST_F(TemplatesTest, UnknownNamesGiveNullWithALogLine) {
    Templates::Register("UI/Popup/UIPopupNotice", BuildNotice);
    // Lookups are by the whole path: the same last segment in another folder is another name.
    for (const char* name : {"UI/Popup/UIPopupMissing", "UIPopupNotice",
                             "UI/Components/UIPopupNotice", "ui/popup/UIPopupNotice", ""}) {
        SCOPED_TRACE(name);
        // Drops the previous name's messages; otherwise the Logged check below could pass on an
        // old line.
        lines.clear();
        EXPECT_FALSE(Templates::Has(name));
        EXPECT_EQ(Templates::Instantiate(name), nullptr);
        EXPECT_TRUE(Logged("no template named"));
    }
    EXPECT_EQ(engine.RootCount(), 0u);
}

TEST_F(TemplatesTest, RootIsPlacedUnderTheParentWhateverTheBuilderDid) {
    Templates::Register("UI/Components/Stray",
                        [](GameObject*) { return GameObject::Create("Stray"); });
    GameObject* parent = GameObject::Create("Parent");
    GameObject* made = Templates::Instantiate("UI/Components/Stray", parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), parent);
    // The builder ignores its argument and makes Stray without a parent. Had it stayed there, the
    // count would be 2, for Parent and Stray.
    EXPECT_EQ(engine.RootCount(), 1u);
}

TEST_F(TemplatesTest, BuilderThatMakesNothingGivesNull) {
    Templates::Register("UI/Components/Empty", [](GameObject*) { return nullptr; });
    // The name is registered here, so the log line differs from the one for an unknown name.
    EXPECT_EQ(Templates::Instantiate("UI/Components/Empty"), nullptr);
    EXPECT_TRUE(Logged("built nothing"));
}

TEST_F(TemplatesTest, RegisterReplacesUnregisterAndClearForget) {
    // An empty name or a null builder is refused with false, and nothing is stored.
    EXPECT_FALSE(Templates::Register("", BuildNotice));
    EXPECT_FALSE(Templates::Register("UI/Page/UIPageLobby", nullptr));
    EXPECT_TRUE(Templates::Names().empty());

    Templates::Register("UI/Page/UIPageLobby", BuildNotice);
    Templates::Register("UI/Page/UIPageLobby",
                        [](GameObject* parent) { return GameObject::Create("Lobby", parent); });
    EXPECT_EQ(Templates::Instantiate("UI/Page/UIPageLobby")->Name(), "Lobby");

    // A template fetched earlier keeps its builder after the name is dropped.
    const engine::Template kept = Templates::Get("UI/Page/UIPageLobby");
    EXPECT_TRUE(Templates::Unregister("UI/Page/UIPageLobby"));
    EXPECT_FALSE(Templates::Unregister("UI/Page/UIPageLobby"));
    EXPECT_FALSE(Templates::Has("UI/Page/UIPageLobby"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.Name(), "UI/Page/UIPageLobby");
    EXPECT_NE(kept.Instantiate(), nullptr);
    EXPECT_FALSE(Templates::Get("UI/Page/UIPageLobby"));
    // Get on a dropped name gives an empty template, which tests false and instantiates to null.
    EXPECT_EQ(Templates::Get("UI/Page/UIPageLobby").Instantiate(), nullptr);

    Templates::Register("UI/Page/B", BuildNotice);
    Templates::Register("UI/Page/A", BuildNotice);
    // B was registered before A, so this order shows that the names come back sorted.
    EXPECT_EQ(Templates::Names(), (std::vector<std::string>{"UI/Page/A", "UI/Page/B"}));
    Templates::Clear();
    EXPECT_FALSE(Templates::Has("UI/Page/A"));
}

}  // namespace
