// The first tutorial runner: its message box and effects (a proxy takes the tap through the touch
// block and hands it to the target, the effects face the screen's middle, the proxies outlive the
// effects), the highlight pulse, the rows of a step with their chaining and finish, the finish-all
// rule, the advisor's refusals, the wear-need popup asking for the box, and the sample content's
// step and closet advice played by their taps.

#include <gtest/gtest.h>

#include "tutorial/TutorialManager2.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "dressroom/UIPopupWearNeed.h"
#include "engine/input.h"
#include "engine/widgets/button.h"
#include "engine/log.h"
#include "engine/json_record.h"
#include "engine/settings_store.h"
#include "lobby/UIPopupGameGuide.h"
#include "lobby/UIPopupGetPath.h"
#include "runway/content_dir.h"
#include "core/TimeManager.h"
#include "player/DataManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMessageBox.h"
#include "ui/ui_fixture.h"

namespace {

using Step = TutorialManager::eTutorialStep;
using Row = TableManager::TutorialClientData;

// Builds a row with no effect or action set, so those fields keep the defaults of Row. Position 2
// puts the box at the centre, and a delay of 1 makes the box wait for a page event instead of
// showing at once.
Row MessageRow(int kind, const char* script, int position = 2, int delay = 0) {
    Row row;
    row.tutorial_kind = kind;
    row.tutorial_script_id = script;
    row.tutorial_teller = "tutorial_guide";
    row.script_position = position;
    row.is_delay_message = delay;
    return row;
}

// The runner, the tables and the player's data are singletons that live on between tests, so the
// fixture empties what it uses both before and after each test. The runner itself is cleared on
// the way out.
class LegacyTutorial : public uitest::UITest {
protected:
    LegacyTutorial() {
        // The sink keeps a pointer to this fixture, so it must be taken down before the fixture's
        // members go. Tests count the collected lines to see what the runner did when nothing on
        // screen shows it.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            log.emplace_back(line);
        });
        // Rows name a text by its key and the box shows the text behind it, so "legacy_hello" in a
        // row is read back as "Hello there".
        SetTexts({{"legacy_hello", "Hello there"}, {"legacy_next", "And now this"}});
        TableManager::Instance().tutorialClientDataDic.clear();
        DataManager::Instance().serverTutorialDataDic.clear();
        // With "Y" here the runner treats the whole tutorial as done and its stage conditions turn
        // false, whatever the single records say.
        DataManager::Instance().m_cMyInfo->tutorial_complete_yn = "N";
        DataManager::Instance().m_cMyInfo->inprogress_tutorial = 0;
        // PageButton looks for this page by its path, so the lobby has to be open before a test
        // places a button.
        Open(eUIPage::UIMainLobby);
    }
    ~LegacyTutorial() override {
        manager().Clear();
        TableManager::Instance().tutorialClientDataDic.clear();
        DataManager::Instance().serverTutorialDataDic.clear();
        // An empty sink replaces the one that captured this, so a line logged while the base
        // fixture is torn down does not reach the destroyed log.
        engine::Log::SetSink({});
    }
    TutorialManager& manager() { return TutorialManager::Instance(); }
    // Counts lines that contain the text, not occurrences: a line holding it twice counts once.
    size_t Count(const std::string& text) const {
        return static_cast<size_t>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }
    // Asks the runner for its box, which makes it on the first call. With no step playing, the
    // request also logs one "out of range tutorial step list" line, so a test that counts those
    // lines must count its own calls of this too.
    TutorialMessageBox* Box() {
        manager().ActiveMessageBox();
        return manager().MessageBox();
    }
    // Puts a 120 by 80 button on the open lobby page. Buttons made here share the pageClicks
    // counter, so a count shows that a tap arrived but not which button took it.
    CustomButton* PageButton(const std::string& name, engine::Vec2 at) {
        engine::GameObject* page = engine::GameObject::Find("UI Root/Page/UIMainLobby");
        CustomButton* button = UITemplateKit::Button(name, page, at, {120.0f, 80.0f});
        button->AddEvent([this](int) { ++pageClicks; }, 0);
        return button;
    }
    std::vector<std::string> log;
    int pageClicks = 0;
};

TEST_F(LegacyTutorial, TheBoxIsMadeOnceUnderTheRunnerAndShowsNoRowBeforeAStep) {
    TutorialMessageBox* first = Box();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner()->Parent(), manager().Owner());
    EXPECT_FALSE(first->messageBox->ActiveSelf());
    // The second request returns the same object instead of making another box, yet it logs its
    // own line, which is why two are expected below.
    EXPECT_EQ(Box(), first);
    EXPECT_EQ(Count("out of range tutorial step list"), 2u);
    EXPECT_FALSE(manager().IsTutorialPlaying());
}

TEST_F(LegacyTutorial, ThePositionAnchorsTheBoxAndAnyOtherValueKeepsTheAnchor) {
    TutorialMessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    // The offsets below are this height with a sign: the Top side puts the box at -200, the Bottom
    // side at +200 and the Center side at 0.
    const float height = 200.0f;  // the template's "Background"
    struct Case {
        int position;
        TutorialMessageBox::eAnchorSide side;
        float y;
    };
    box->SetAnchorSide(TutorialMessageBox::eAnchorSide::Top);
    // The order matters, because positions 7 and 0 name no side and keep the one already set: 7
    // keeps the Top set just above, and 0 keeps the Bottom left by position 3. In both cases y is
    // 0, so the height offset belongs to positions 1 and 3 and not to the side itself.
    for (const Case& c : {Case{7, TutorialMessageBox::eAnchorSide::Top, 0.0f},
                          Case{1, TutorialMessageBox::eAnchorSide::Top, -height},
                          Case{2, TutorialMessageBox::eAnchorSide::Center, 0.0f},
                          Case{3, TutorialMessageBox::eAnchorSide::Bottom, height},
                          Case{0, TutorialMessageBox::eAnchorSide::Bottom, 0.0f}}) {
        // The last argument asks for the skip button. It is true for position 3 alone, so the
        // round after it also shows that the button is hidden again.
        box->SetMessageBox(c.position, "tutorial_guide", "legacy_hello", c.position == 3);
        EXPECT_EQ(box->anchorSide, c.side) << c.position;
        EXPECT_FLOAT_EQ(box->messageBox->GetTransform().localPosition.y, c.y) << c.position;
        EXPECT_EQ(box->skip->ActiveSelf(), c.position == 3) << "skip only for advices";
    }
    EXPECT_EQ(box->messageText->Text(), "Hello there");
    EXPECT_FALSE(box->touchBlock->ActiveSelf());
    // Closing the message raises the touch block that showing it had lowered, so the page stays
    // covered until something lowers the block.
    box->InactiveMessageBox();
    EXPECT_FALSE(box->messageBox->ActiveSelf());
    EXPECT_TRUE(box->touchBlock->ActiveSelf());
}

TEST_F(LegacyTutorial, ATouchProxyHandsItsTapToTheTargetAndOutlivesTheEffects) {
    TutorialMessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    // One target stands at x 0 and the other left of the middle. The first gets the mirrored
    // effect, with scale -1, so x 0 itself belongs to the mirrored side.
    CustomButton* centre = PageButton("btnCentre", {0.0f, 100.0f});
    CustomButton* left = PageButton("btnLeft", {-150.0f, -200.0f});
    engine.RunFrames(1);
    engine::GameObject* proxy = box->SetTouchEffect(*centre->Owner(), 0);
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->Path(), "UI Root/TouchObject");
    box->SetTouchEffect(*left->Owner(), 0);
    ASSERT_EQ(box->effectList.size(), 2u);
    EXPECT_FLOAT_EQ(box->effectList[0]->GetTransform().localScale.x, -1.0f) << "x 0 is mirrored";
    EXPECT_FLOAT_EQ(box->effectList[1]->GetTransform().localScale.x, 1.0f);
    // An effect hangs under its target, while the proxy stands under the UI root. This is why the
    // two have separate lists and separate clean-up calls.
    EXPECT_EQ(box->effectList[0]->Parent(), centre->Owner());
    engine.RunFrames(1);

    // The tappable part is a child with the same name as its holder, hence the doubled name in the
    // path.
    ASSERT_TRUE(engine::Input::TapObject("UI Root/TouchObject/TouchObject"));
    engine.RunFrames(2);
    EXPECT_EQ(pageClicks, 1) << "the proxy passes the tap to the target's event";

    // This call empties effectList and leaves parentObjList alone, so both proxies must still be
    // there and still pass a tap on.
    box->DestoryEffects();
    engine.RunFrames(1);
    EXPECT_TRUE(box->effectList.empty());
    ASSERT_EQ(box->parentObjList.size(), 2u);
    ASSERT_TRUE(engine::Input::TapObject("UI Root/TouchObject/TouchObject"));
    engine.RunFrames(2);
    EXPECT_EQ(pageClicks, 2) << "the proxies stay after the effects went";

    // This is the call that removes the proxies. It also drops the reference to the target's
    // button, so nothing is left that could forward a tap.
    box->DestroyEffectObj();
    engine.RunFrames(1);
    EXPECT_TRUE(box->parentObjList.empty());
    EXPECT_FALSE(box->customButton);
    EXPECT_EQ(engine::GameObject::Find("UI Root/TouchObject"), nullptr);
}

TEST_F(LegacyTutorial, ATargetWithoutACustomButtonIsClickedThroughItsOwnButton) {
    TutorialMessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    engine::GameObject* page = engine::GameObject::Find("UI Root/Page/UIMainLobby");
    engine::GameObject* plain = UITemplateKit::Object("plain", page, {100.0f, 0.0f}, {80.0f, 80.0f});
    int clicks = 0;
    // The target carries a plain engine button, so SetTouchEffect logs that the custom button is
    // null, still returns a proxy, and the tap must arrive through this click listener.
    plain->AddComponent<engine::Button>()->AddClickListener([&] { ++clicks; });
    engine.RunFrames(1);
    ASSERT_NE(box->SetTouchEffect(*plain, 1), nullptr);
    EXPECT_EQ(Count("customButton is null"), 1u);
    engine.RunFrames(1);
    ASSERT_TRUE(engine::Input::TapObject("UI Root/TouchObject/TouchObject"));
    engine.RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LegacyTutorial, TheHighlightPulsesUpAndBackAndALongFrameFlipsOnce) {
    engine::GameObject* object = engine::GameObject::Create("pulse", engine::GameObject::Find("UI Root"));
    auto* pulse = object->AddComponent<TutorialHighlight>();
    auto* sprite = engine::GameObject::Create("sprite", object)->AddComponent<engine::Sprite>();
    pulse->highlightSprite = sprite;
    pulse->SetSize(50, 30);
    EXPECT_FLOAT_EQ(sprite->Width(), 50.0f);
    struct Case {
        double seconds;  // one frame of this length
        bool rising;
        float alpha;
        float scale;
    };
    // The numbers fit a linear pulse of half a second each way, with alpha from 130 to 180 of 255
    // and scale from 1.0 to 1.05. After 0.25 s it is halfway up: 155 and 1.025. Another 0.5 s
    // passes the top and leaves it halfway down, with the same values. The last 0.25 s reaches the
    // bottom, where it turns to rising again at 130 and 1.0. Each case starts from the state the
    // one before it left.
    for (const Case& c : {Case{0.25, true, 155.0f / 255.0f, 1.025f},
                          Case{0.5, false, 155.0f / 255.0f, 1.025f},
                          Case{0.25, true, 130.0f / 255.0f, 1.0f}}) {
        engine.RunFrames(1, c.seconds);
        EXPECT_EQ(pulse->isOn, c.rising) << c.seconds;
        EXPECT_NEAR(sprite->Alpha(), c.alpha, 1e-4f);
        // The scale is read from the sprite's own object, the child made above, and not from the
        // object that holds the pulse.
        EXPECT_NEAR(object->Child(0)->GetTransform().localScale.x, c.scale, 1e-4f);
    }
    // 1.2 s at once: one flip, and t passes 1 for that frame.
    engine.RunFrames(1, 1.2);
    EXPECT_FALSE(pulse->isOn);
    EXPECT_GT(pulse->checkTime, pulse->toTime);
    // The time left after the single flip is longer than one sweep and t is not clamped, so alpha
    // runs below 130 of 255, the low end of the normal pulse.
    EXPECT_LT(sprite->Alpha(), 130.0f / 255.0f);
}

TEST_F(LegacyTutorial, RowsAdvanceToTheEndAndAFinishedStepChainsToTheNext) {
    auto& rows = TableManager::Instance().tutorialClientDataDic;
    // Step 4 has a plain row and then a delayed one, and step 5 has a single row. Together they
    // cover the plain advance, the wait for a page event, the chain to the next step and an end
    // without a successor.
    rows[4] = {MessageRow(4, "legacy_hello"), MessageRow(4, "legacy_next", 1, 1)};
    rows[5] = {MessageRow(5, "legacy_hello", 3)};
    auto& records = DataManager::Instance().serverTutorialDataDic;
    records[4] = ServerTutorialData{4, "N", "N"};
    records[5] = ServerTutorialData{5, "N", "N"};
    records[1] = ServerTutorialData{1, "N", "N"};  // keeps the finish-all request unsent

    EXPECT_EQ(TutorialManager2::Instance().FirstRunnerStep(), 0);
    manager().StartTutorial(4);
    EXPECT_TRUE(manager().IsTutorialPlaying());
    EXPECT_EQ(TutorialManager2::Instance().FirstRunnerStep(), 4) << "the vending result asks for the box in it";
    // Starting a step writes its number to the player's data. The chain moves it to 5, and the end
    // of the last step sets it back to 0.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->inprogress_tutorial, 4);
    TutorialMessageBox* box = manager().MessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->messageText->Text(), "Hello there");

    manager().SetNextStep();  // a delayed row: the box waits for a page event
    EXPECT_FALSE(box->Owner()->ActiveSelf());
    manager().OnOpenedStageDressRoom(0);  // step 4 is not one the dress room shows
    EXPECT_FALSE(box->Owner()->ActiveSelf());
    manager().SetNextStep();  // past the last row: 4 finishes here and starts 5
    EXPECT_EQ(records[4].complete_yn, "Y");
    EXPECT_EQ(manager().TutorialStep(), Step::Labyrinth_3);
    EXPECT_TRUE(manager().IsTutorialPlaying());
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->inprogress_tutorial, 5);

    manager().SetNextStep();  // 5 finishes on its own and chains to nothing
    EXPECT_EQ(records[5].complete_yn, "Y");
    EXPECT_FALSE(manager().IsTutorialPlaying());
    // TutorialStep keeps the last step after it has ended, so it cannot tell whether one is
    // running; IsTutorialPlaying does that.
    EXPECT_EQ(manager().TutorialStep(), Step::Labyrinth_3);
    EXPECT_EQ(TutorialManager2::Instance().FirstRunnerStep(), 0) << "the step is kept, but none plays";
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->inprogress_tutorial, 0);
}

TEST_F(LegacyTutorial, ALowerCaseYCountsAsDoneButTheConditionsStillReadTheTable) {
    auto& records = DataManager::Instance().serverTutorialDataDic;
    // The record holds a small "y", which IsCompletedTutorial must accept like "Y". Step 8 below
    // has no record at all: it counts as not done and logs that its data was not found.
    records[6] = ServerTutorialData{6, "y", "N"};
    EXPECT_TRUE(manager().IsCompletedTutorial(6));
    EXPECT_FALSE(manager().IsCompletedTutorial(8));
    EXPECT_EQ(Count("can not found server tutorial data"), 1u);
    EXPECT_EQ(manager().HookingChapterId(21100), 21100) << "step 6 done";
    EXPECT_FALSE(manager().IsClearConditionStage(10103));
    EXPECT_TRUE(manager().IsClearConditionStage(21104));
    // Without a record, step 6 is no longer done, so the same chapter id that passed through
    // unchanged above is now replaced by CHAPTER_JANG.
    records.clear();
    EXPECT_EQ(manager().HookingChapterId(21100), TutorialManager::CHAPTER_JANG);
    // The player's overall flag outweighs the still empty records: the stage condition turns false
    // and the chapter id passes through unchanged again.
    DataManager::Instance().m_cMyInfo->tutorial_complete_yn = "Y";
    EXPECT_FALSE(manager().IsClearConditionStage(21104));
    EXPECT_EQ(manager().HookingChapterId(21100), 21100);
}

TEST_F(LegacyTutorial, TheAdvisorRefusesWithTheTextOfItsReason) {
    SetTexts({{"advice_club_error", "Not on the club list"},
              {"advice_ambassador_error", "Not now"},
              {"advice_diary_error", "Wait a little"},
              {"advice_stylemagazine_error", "Too many pages"},
              {"advice_notsupport", "No advice here"}});
    // Half past midnight on a Monday lies inside the club's refused time, and one hour later lies
    // outside it. The two club cases below differ in nothing else.
    const DateTime monday = *DateTime::FromParts(2026, 12, 28, 0, 30);
    struct Case {
        TutorialManager::eJangAdvice kind;
        DateTime now;
        const char* storedTicks;  // "DiaryLastPageCreateTime", empty for none
        int createCount;
        bool allowed;
    };
    // Ticks of a time: seconds since 0001-01-01 in steps of 100 ns.
    const auto ticks = [](const DateTime& at) {
        // Whole seconds are turned into an integer before the multiplication, so the result is
        // exact and fits 64 bits. A gap of 600 seconds becomes 6000000000 ticks.
        return std::to_string(static_cast<long long>(at.SecondsSince(DateTime::MinValue())) *
                              10000000LL);
    };
    // These two strings stand on either side of the diary's wait: a page made 600 seconds ago
    // allows a new one, and one made 599 seconds ago does not. The cases keep pointers into them,
    // so they must outlive the loop.
    const std::string tenMinutesAgo = ticks(monday.AddSeconds(-600));
    const std::string almost = ticks(monday.AddSeconds(-599));
    using A = TutorialManager::eJangAdvice;
    // The diary has two separate limits: the wait since the last page, and a count that refuses at
    // 50 and allows 49. The count cases store no time, so the wait cannot decide them. The kind
    // none is refused, and closet passes with no condition set.
    for (const Case& c : {Case{A::club, monday, "", 0, false},
                          Case{A::club, monday.AddHours(1), "", 0, true},
                          Case{A::diary, monday, tenMinutesAgo.c_str(), 0, true},
                          Case{A::diary, monday, almost.c_str(), 0, false},
                          Case{A::diary, monday, "", 50, false},
                          Case{A::diary, monday, "", 49, true},
                          Case{A::none, monday, "", 0, false},
                          Case{A::closet, monday, "", 0, true}}) {
        TimeManager::Instance().StartTimer(c.now);
        if (*c.storedTicks != '\0') {
            engine::Settings::SetString("DiaryLastPageCreateTime", c.storedTicks);
        } else {
            // Settings outlast a round, so a case without a stored time has to delete the key.
            // Otherwise the refused time of the fourth case would still be there for the count
            // cases after it.
            engine::Settings::DeleteKey("DiaryLastPageCreateTime");
        }
        DataManager::Instance().serverUserDiaryData.createCount = c.createCount;
        EXPECT_EQ(manager().CanProcessingJangAdvice(c.kind), c.allowed)
            << static_cast<int>(c.kind) << " at hour " << c.now.Hour() << ", stored " << c.storedTicks;
    }
}

// Runs just the routine that follows a popup's opening animation, on a bare object under the UI
// root, without opening the popup through the UI manager. As a template it gives both popups the
// same function signature, so one table can hold them.
template <class Popup>
void StartOpenAnimationEnd(const char* name) {
    engine::GameObject* host =
        engine::GameObject::Create(name, engine::GameObject::Find("UI Root"));
    auto* popup = host->AddComponent<Popup>();
    popup->StartRoutine(popup->CoOpenAnimationComplete());
}

TEST_F(LegacyTutorial, TheWearNeedAndGetPathPopupsAskForTheBoxOneFrameAfterTheyOpened) {
    const std::pair<const char*, void (*)(const char*)> popups[] = {
        {"UIPopupWearNeed", &StartOpenAnimationEnd<UIPopupWearNeed>},
        {"UIPopupGetPath", &StartOpenAnimationEnd<UIPopupGetPath>},
    };
    for (const auto& [name, start] : popups) {
        SCOPED_TRACE(name);
        // No step plays here, so a request for the box shows up as one more "out of range" line.
        // The count is compared with its value before the start because the first popup's line is
        // still in the log when the second one runs.
        const size_t before = Count("out of range tutorial step list");
        start(name);
        // Starting the routine must not ask for the box at once; the request comes in the frames
        // run below.
        EXPECT_EQ(Count("out of range tutorial step list"), before);
        engine.RunFrames(2);
        EXPECT_NE(manager().MessageBox(), nullptr);
        EXPECT_EQ(Count("out of range tutorial step list"), before + 1);
    }
}

// ---- the sample content ----

boost::json::value SampleTable(const std::string& group, const std::string& file) {
    // The group name appears twice in the path: group "client" with file "jang_advice.json" gives
    // Tables/client/client_data/jang_advice.json under the content directory.
    const std::filesystem::path path = std::filesystem::path(RUNWAY_CONTENT_DIR) / "Tables" /
                                       group / (group + "_data") / file;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, which is not valid JSON, so the parse
    // throws and the test fails here instead of going on with an empty table.
    return boost::json::parse(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// Adds the sample content to the fixture. The base constructor has already emptied the tables by
// the time this one fills them.
class LegacySample : public LegacyTutorial {
protected:
    LegacySample() {
        const boost::json::value texts = SampleTable("language", "language_data.json");
        for (const boost::json::value& entry : texts.as_array()) {
            const boost::json::object& text = entry.as_object();
            TableManager::Instance().languageDataDic.Set(std::string(text.at("key").as_string()), std::string(text.at("EN").as_string()));
        }
        TableManager::Instance().tutorialClientDataDic = Grouped("tutorial_client.json");
        TableManager::Instance().jangAdviceDic = Grouped("jang_advice.json");
    }
    // The base destructor empties the tutorial rows but not the advice table, so that one is
    // cleared here.
    ~LegacySample() override { TableManager::Instance().jangAdviceDic.clear(); }
    // Groups the rows by kind and keeps their file order within a kind. That order is the order of
    // play, since a step's index counts along this vector. A row that cannot be read marks the
    // test as failed but does not stop the loading.
    static tsl::ordered_map<int, std::vector<Row>> Grouped(const std::string& file) {
        tsl::ordered_map<int, std::vector<Row>> groups;
        const boost::json::value table = SampleTable("client", file);
        for (const boost::json::value& json : table.as_array()) {
            Row row;
            EXPECT_TRUE(engine::ReadRecord(json, row)) << file;
            groups[row.tutorial_kind].push_back(row);
        }
        return groups;
    }
    static std::string Text(const std::vector<Row>& rows, size_t index) {
        return TableManager::Instance().GetString(rows.at(index).tutorial_script_id);
    }
    // The page object a row's effect names, made (with the objects above it) below the test
    // pages, which have none of their own.
    CustomButton* Target(const std::string& path) {
        const std::string pages = "UI Root/Page/";
        EXPECT_TRUE(path.starts_with(pages)) << path;
        engine::GameObject* at = engine::GameObject::Find("UI Root/Page");
        std::string rest = path.substr(pages.size());
        for (size_t cut = rest.find('/'); cut != std::string::npos; cut = rest.find('/')) {
            const std::string name = rest.substr(0, cut);
            engine::GameObject* child = at->FindChild(name);
            at = child != nullptr ? child : engine::GameObject::Create(name, at);
            rest.erase(0, cut + 1);
        }
        CustomButton* button = UITemplateKit::Button(rest, at, {0.0f, -400.0f}, {120.0f, 80.0f});
        button->AddEvent([this](int) { ++pageClicks; }, 0);
        return button;
    }
    // Taps the box's next button and tells whether the tap landed. It gives false when there is no
    // box, when the collider is gone or when the tap fails, so a test can also use it to show that
    // a box no longer takes taps.
    bool TapNext() {
        TutorialMessageBox* box = manager().MessageBox();
        const bool tapped = box != nullptr && box->nextButtonCollider &&
                            engine::Input::TapObject(box->nextButtonCollider->Owner()->Path());
        engine.RunFrames(2);
        return tapped;
    }
};

TEST_F(LegacySample, TheSampleStepPlaysRowByRowThroughItsTouchToItsFinish) {
    const auto& step = TableManager::Instance().tutorialClientDataDic;
    ASSERT_TRUE(step.contains(static_cast<int>(Step::CraftDesign_2)));
    const std::vector<Row>& rows = step.at(static_cast<int>(Step::CraftDesign_2));
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[1].action_type, static_cast<int>(TutorialManager::eActionType::Touch));
    // The second row leads the player to this object, so it must exist before the step gets there.
    Target(rows[1].effect_parent);
    auto& records = DataManager::Instance().serverTutorialDataDic;
    records[15] = ServerTutorialData{15, "N", "N"};
    records[1] = ServerTutorialData{1, "N", "N"};  // keeps the finish-all request unsent
    engine.RunFrames(1);

    manager().ActiveTutorial(static_cast<int>(Step::CraftDesign_2));
    engine.RunFrames(1);
    TutorialMessageBox* box = manager().MessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(manager().IsTutorialPlaying());
    EXPECT_EQ(box->messageText->Text(), Text(rows, 0));
    EXPECT_FALSE(box->skip->ActiveSelf()) << "a step has no skip";

    ASSERT_TRUE(TapNext());
    EXPECT_EQ(manager().currStepIdx(), 1);
    EXPECT_EQ(box->messageText->Text(), Text(rows, 1));
    ASSERT_EQ(box->parentObjList.size(), 1u) << "the touch row leads to its object";
    // A touch row keeps the touch block up, so the page underneath is covered and the proxy is the
    // way through to the target.
    EXPECT_TRUE(box->touchBlock->ActiveSelf());
    // One tap has to do two things: reach the target's own event, and move the step from row 1 to
    // row 2. Moving on also clears the proxy.
    ASSERT_TRUE(engine::Input::TapObject("UI Root/TouchObject/TouchObject"));
    engine.RunFrames(2);
    EXPECT_EQ(pageClicks, 1) << "the tap reaches the page";
    EXPECT_EQ(manager().currStepIdx(), 2);
    EXPECT_EQ(box->messageText->Text(), Text(rows, 2));
    EXPECT_TRUE(box->parentObjList.empty());

    ASSERT_TRUE(TapNext());
    EXPECT_FALSE(manager().IsTutorialPlaying());
    EXPECT_EQ(records[15].complete_yn, "Y");
    EXPECT_FALSE(box->Owner()->ActiveSelf());
    EXPECT_FALSE(TapNext()) << "an ended step's box takes no tap";
}

TEST_F(LegacySample, TheGuidesAdvisorButtonPlaysTheClosetAdviceAndASkipEndsIt) {
    const auto& advices = TableManager::Instance().jangAdviceDic;
    ASSERT_TRUE(advices.contains(static_cast<int>(TutorialManager::eJangAdvice::closet)));
    const std::vector<Row>& rows = advices.at(static_cast<int>(TutorialManager::eJangAdvice::closet));
    ASSERT_EQ(rows.size(), 3u);
    // The advice is played from the closet on top of the lobby, so the end of each round can check
    // that this page and the stack under it are unchanged.
    Open(eUIPage::UICloset);
    engine.RunFrames(1);
    // The first round plays the rows to the end and the second skips at the first row. Running
    // them in one test also shows that the advice can start again after it has ended.
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played");
        Target(rows[1].effect_parent);
        ui().AddPopup(eUIPopup::UIPopupGameGuide, {}, false);
        engine.RunFrames(1);
        auto* guide = UIManager::Instance().GetCurrentPopupInstance<UIPopupGameGuide>();
        ASSERT_NE(guide, nullptr);
        // The guide exposes the label of the advisor button, and the tap goes to the label's
        // parent.
        ASSERT_TRUE(engine::Input::TapObject(guide->lbJangAdvice->Owner()->Parent()->Path()));
        engine.RunFrames(2);
        ASSERT_TRUE(manager().isJangAdvice());
        TutorialMessageBox* box = manager().MessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->messageText->Text(), Text(rows, 0));
        EXPECT_TRUE(box->skip->ActiveSelf()) << "an advice can be skipped";
        if (skip) {
            ASSERT_TRUE(engine::Input::TapObject(box->skip->Path()));
            engine.RunFrames(2);
        } else {
            ASSERT_TRUE(TapNext());
            EXPECT_EQ(box->messageText->Text(), Text(rows, 1));
            // This row highlights its target but is not waiting for a touch on it: the box's own
            // next button moves on and takes the effect away.
            EXPECT_EQ(box->effectList.size(), 1u) << "the search button is highlighted";
            ASSERT_TRUE(TapNext());
            EXPECT_EQ(box->messageText->Text(), Text(rows, 2));
            EXPECT_TRUE(box->effectList.empty());
            ASSERT_TRUE(TapNext());
        }
        EXPECT_FALSE(manager().isJangAdvice());
        EXPECT_FALSE(box->Owner()->ActiveSelf());
        EXPECT_EQ(CurrentPage(), eUIPage::UICloset) << "the closet is given back";
        EXPECT_EQ(Stack(), (std::vector<eUIPage>{eUIPage::UIMainLobby, eUIPage::UICloset}));
    }
}

}  // namespace
