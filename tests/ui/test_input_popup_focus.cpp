// The common input popup's field submits when it loses the focus.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/widgets/input_field.h"
#include "ui/UIPopupCommonInput.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// The test takes one input popup through three ways of losing the focus: an explicit unfocus, a
// refused insertion and the closing of the popup. The first two submit the accepted text, while
// closing submits nothing. Submitted and confirmed texts go into separate vectors, because a
// submit must not count as a press of the confirm button.
class InputPopupFocusTest : public UITest {
protected:
    InputPopupFocusTest() { Open(eUIPage::UIMainLobby); }
};

TEST_F(InputPopupFocusTest, LosingTheFocusSubmitsTheAcceptedTextNeverTheRefusedOne) {
    std::vector<std::string> confirmed;
    auto* popup = dynamic_cast<UIPopupCommonInput*>(ui().SetCommonInputPoup(
        "Name", "Type it", [&confirmed](const std::string& t) { confirmed.push_back(t); }, 5, 0));
    ASSERT_NE(popup, nullptr);
    engine::InputField* field = popup->input.Get();
    EXPECT_FALSE(field->SubmitOnFocusLoss()) << "set by the start step, not on creation";
    engine.RunFrames(1);
    EXPECT_TRUE(field->SubmitOnFocusLoss());

    std::vector<std::string> submitted;
    field->AddSubmitListener([&submitted](const std::string& t) { submitted.push_back(t); });
    field->Focus();
    field->Insert("abc");
    field->Unfocus();
    EXPECT_EQ(submitted, std::vector<std::string>{"abc"});

    field->Focus();
    field->Insert("def");  // six characters, one past the maximum
    EXPECT_FALSE(field->IsFocused());
    // The insertion is refused as a whole and not cut to fit, so the text submitted again is "abc"
    // and not "abcde".
    EXPECT_EQ(field->Text(), "abc");
    EXPECT_EQ(submitted, (std::vector<std::string>{"abc", "abc"}));
    EXPECT_TRUE(confirmed.empty()) << "a submit is not the confirm button";

    field->Focus();
    popup->OnClose();
    engine.RunFrames(1);
    EXPECT_EQ(submitted.size(), 2u) << "closing the popup submits nothing";
    EXPECT_EQ(engine::InputField::Focused(), nullptr);
}

}  // namespace
}  // namespace uitest
