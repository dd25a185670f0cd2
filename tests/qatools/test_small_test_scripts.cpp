// The log panel, the word wrap and the JSON save test.

#include <gtest/gtest.h>

#include "engine/widgets/label.h"
#include "engine/widgets/text_metrics.h"
#include "qatools/SmallTestScripts.h"
#include "support/engine_harness.h"

namespace qatest {
namespace {

using qatools::JsonSaveLoad;
using qatools::LogScript;
using qatools::TestScriptCh;

class SmallTestScripts : public support::EngineTest {};

TEST_F(SmallTestScripts, TheLogPanelWritesTaggedLinesAndWaitsForItsWidget) {
    auto* log = engine::GameObject::Create("log")->AddComponent<LogScript>();
    log->ClearLog();
    log->AddEnter();
    log->Log("", "plain");
    log->Log("net", "tagged");
    EXPECT_TRUE(LoggedLine("[LogScript] plain"));
    EXPECT_TRUE(LoggedLine("[LogScript] [net]: tagged"));

    auto* view = engine::GameObject::Create("view");
    auto* label = view->AddComponent<engine::Label>();
    auto* panel = engine::GameObject::Create("scroll");
    panel->SetActive(false);
    log->logView = view;
    log->scrollLog = panel;
    log->Start();
    EXPECT_FALSE(log->isShowing);
    log->Log("ui", "shown");
    EXPECT_NE(label->Text().find("]::[ui]: shown"), std::string::npos);
    EXPECT_EQ(label->Text().front(), '\n');
    log->ShowHideLog();
    EXPECT_TRUE(panel->ActiveSelf());
    log->ClearLog();
    EXPECT_EQ(label->Text(), "");
    for (const auto& [h, text] : std::vector<std::pair<int, const char*>>{
             {0, "12:05:09"}, {9, "09:05:09"}, {12, "12:05:09"}, {23, "11:05:09"}}) {
        EXPECT_EQ(LogScript::ClockText(h, 5, 9), text);
    }
}

TEST_F(SmallTestScripts, TheWrapBreaksAtASpaceThatWouldNotFitAndBeforeAWideCharacter) {
    const float size = 20.0f;
    const float a = engine::TextMetrics::Advance(U'a', size);
    // A word just past the space rule's limit (two font sizes short of the line): the space
    // after it becomes the break.
    const int perLine = static_cast<int>((400.0f - 2 * size) / a) + 1;
    const std::string word(static_cast<size_t>(perLine), 'a');
    const std::string wrapped = TestScriptCh::Wrap(word + " b", size);
    EXPECT_EQ(wrapped, word + "\nb");
    // A character wider than the whole line goes on a line of its own.
    EXPECT_EQ(TestScriptCh::Wrap("a\xEA\xB0\x80", 500.0f), "a\n\xEA\xB0\x80");
    EXPECT_EQ(TestScriptCh::Wrap("a b", size), "a b");
}

TEST_F(SmallTestScripts, TheSampleDocumentIsSavedBeforeItCanBeLoaded) {
    auto* test = engine::GameObject::Create("json")->AddComponent<JsonSaveLoad>();
    EXPECT_FALSE(test->Load());
    ASSERT_TRUE(test->Save());
    ASSERT_TRUE(test->Load());
    EXPECT_TRUE(LoggedLine("[JsonSaveLoad] key-value 개수 : 7"));
    EXPECT_TRUE(LoggedLine("[JsonSaveLoad] {\"id\":0,\"namelist\":[\"mina\",\"jun\"]}"));
}

}  // namespace
}  // namespace qatest
