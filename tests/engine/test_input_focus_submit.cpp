/*
 * Gives an input field the focus, takes it away in several ways and records what its submit
 * listeners receive. A field submits on such a loss when its switch is on, and the focus has
 * already left it when the listeners run, so a listener may claim it back. One field holds the
 * focus at a time, so focusing another is a loss too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/input_field.h"
#include "test_widget_fixture.h"

namespace {

using engine::GameObject;
using engine::InputField;

class InputFocusSubmitTest : public enginetest::UiTest {
protected:
    InputField* Field(const std::string& name, bool submitOnFocusLoss) {
        GameObject* object = Box(RootObject(), name, {0, 0}, {200, 60});
        auto* field = object->AddComponent<InputField>();
        field->SetSubmitOnFocusLoss(submitOnFocusLoss);
        field->AddSubmitListener([this, field](const std::string& text) {
            submits.push_back(text);
            focusedDuringSubmit = field->IsFocused();
        });
        return field;
    }

    std::vector<std::string> submits;
    // Starts as true so that the check for false passes only if a listener really ran.
    bool focusedDuringSubmit = true;
};

TEST_F(InputFocusSubmitTest, EveryWayOfLosingTheFocusSubmitsOnce) {
    struct Case {
        const char* how;
        std::function<void(InputField&)> lose;
    };
    const std::vector<Case> cases = {
        {"Unfocus", [](InputField& f) { f.Unfocus(); }},
        {"ClearFocus", [](InputField&) { InputField::ClearFocus(); }},
        {"disabled", [](InputField& f) { f.SetEnabled(false); }},
        {"hidden", [](InputField& f) { f.Owner()->SetActive(false); }},
        {"another field", [this](InputField&) { Field("other", false)->Focus(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        submits.clear();
        focusedDuringSubmit = true;
        // The "another field" case must not submit through its second field, so that one has the
        // switch off.
        InputField* field = Field(std::string("field_") + c.how, true);
        field->Focus();
        ASSERT_TRUE(field->IsFocused());
        field->Insert("name");
        EXPECT_TRUE(submits.empty()) << "typing does not submit";
        c.lose(*field);
        EXPECT_FALSE(field->IsFocused());
        EXPECT_EQ(submits, std::vector<std::string>{"name"});
        EXPECT_FALSE(focusedDuringSubmit) << "the focus is gone before the listeners run";
        field->Unfocus();
        EXPECT_EQ(submits.size(), 1u) << "an unfocused field has nothing to lose";
        // In the last case the other field still holds the focus here.
        InputField::ClearFocus();
    }
}

TEST_F(InputFocusSubmitTest, NoSubmitWhenOffOrWhenTheFieldIsDestroyed) {
    InputField* plain = Field("plain", false);
    plain->Focus();
    plain->Insert("abc");
    plain->Unfocus();
    EXPECT_TRUE(submits.empty()) << "off by default";

    GameObject* parent = GameObject::Create("popup", RootObject());
    InputField* field = Field("inner", true);
    // The field is made under the root, so it has to move into the popup to be destroyed with it.
    field->Owner()->SetParent(parent);
    field->Focus();
    field->Insert("abc");
    engine::Destroy(parent);
    engine.RunFrames(1);
    EXPECT_TRUE(submits.empty()) << "a field going away with its popup does not submit";
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(InputFocusSubmitTest, ASubmitListenerMayTakeTheFocusBack) {
    InputField* first = Field("first", true);
    InputField* second = Field("second", false);
    first->AddSubmitListener([first](const std::string&) { first->Focus(); });
    first->Focus();
    // This takes the focus from first, whose listener takes it back before the call returns.
    // Second loses it without a submit, so the count stays at 1.
    second->Focus();
    EXPECT_EQ(submits.size(), 1u);
    EXPECT_TRUE(first->IsFocused()) << "the listener's choice stands";
    EXPECT_FALSE(second->IsFocused());
}

}  // namespace
