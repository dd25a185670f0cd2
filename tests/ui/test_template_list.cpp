/*
 * Checks that registering a list of template rows fills the shared registry, and that a faulty row
 * is refused without holding up the others. Builders that name their root after the row let a test
 * instantiate a template and read off which row produced it. The log lines tell whether a refusal
 * was reported.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/templates.h"
#include "support/engine_harness.h"
#include "ui/UITemplateList.h"

namespace {

using engine::GameObject;
using engine::Templates;
using ::testing::ElementsAre;

// A builder whose root tells which row made it.
engine::TemplateBuilder Named(const std::string& rootName) {
    return [rootName](GameObject* parent) { return GameObject::Create(rootName, parent); };
}

std::string BuiltBy(const std::string& templateName) {
    // A null result becomes a readable word, so a missing template fails the comparison instead of
    // being dereferenced.
    GameObject* root = Templates::Instantiate(templateName);
    return root != nullptr ? root->Name() : "<nothing>";
}

class TemplateListTest : public support::EngineTest {};

TEST_F(TemplateListTest, AWholeListRegistersEveryRowAndReplacesWhatStoodThere) {
    // Stands there first, so that the list has something to replace.
    Templates::Register("UI/Page/UILobby", Named("a test's own lobby"));
    const std::vector<UITemplateRow> rows{{"UI/Page/UILobby", Named("lobby")},
                                          {"UI/Popup/UIPopupGift", Named("gift")}};
    EXPECT_TRUE(UITemplateList::Register(rows));
    EXPECT_THAT(Templates::Names(), ElementsAre("UI/Page/UILobby", "UI/Popup/UIPopupGift"));
    EXPECT_EQ(BuiltBy("UI/Page/UILobby"), "lobby");
    EXPECT_FALSE(Logged("UITemplateList"));
}

// A faulty row is refused by name; the rows around it still register, and a repeated name keeps
// its first row.
TEST_F(TemplateListTest, AFaultyRowIsRefusedAndTheRestRegister) {
    struct Case {
        const char* what;
        UITemplateRow faulty;
        const char* logged;
    };
    for (const Case& c : {
             Case{"a name twice",
                  {"UI/Popup/UIPopupGift", Named("second gift")},
                  "template UI/Popup/UIPopupGift stands in the list twice"},
             Case{"no builder", {"UI/Popup/UIPopupMail", nullptr}, "UI/Popup/UIPopupMail"},
             Case{"no name", {"", Named("nameless")}, "refused a template without a name"},
         }) {
        SCOPED_TRACE(c.what);
        // The registry is shared by the passes; names and log lines left from one could satisfy
        // the checks of the next.
        Templates::Clear();
        lines.clear();
        const std::vector<UITemplateRow> rows{
            {"UI/Popup/UIPopupGift", Named("gift")}, c.faulty, {"UI/Page/UILobby", Named("lobby")}};
        EXPECT_FALSE(UITemplateList::Register(rows));
        EXPECT_TRUE(Logged(c.logged));
        // Order counts here: the lobby comes first although its row stands last, so names are not
        // given in row order.
        EXPECT_THAT(Templates::Names(), ElementsAre("UI/Page/UILobby", "UI/Popup/UIPopupGift"));
        EXPECT_EQ(BuiltBy("UI/Popup/UIPopupGift"), "gift");
    }
}

}  // namespace
