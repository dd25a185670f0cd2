// Other players' rooms over the stand-in, as a player reaches and taps them: a friend's room
// visited and liked within the day's limit, its owner asked as a friend, a random visit; the
// guestbook written, edited, translated, deleted and reported; the capture page's picture.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>

#include "ui/WearTemplates.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/build_config.h"
#include "engine/json_record.h"
#include "engine/input.h"
#include "engine/platform/platform.h"
#include "room/UICaptureMyspace.h"
#include "player/state/room/MyspaceVisitData.h"
#include "room/UIMyspaceGuestbook.h"
#include "room/UIMyspaceVisitRoom.h"
#include "room_fixture.h"
#include "runway/content_dir.h"
#include "ui/UserProfileCmp.h"
#include "social/UIPopupProfile.h"
#include "tables/CommonConstants.h"
#include "ui/CommonAllinoneSlot.h"
#include "ui/IContentsMove.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"

namespace roomtest {
namespace {

using engine::Input;

constexpr const char* kRosa = "2024030100005";  // a sample room with a guestbook article
constexpr const char* kJuno = "2024030100006";  // the article's writer

// The sample content's rows of a table in its place while this lives, the rows there before after.
template <class Map>
class SampleTable {
public:
    // The members are set in the order they are declared, so the table's rows are moved into kept_
    // before any sample row is read.
    SampleTable(Map& table, const char* file) : table_(table), kept_(std::move(table)) {
        std::ifstream in(std::filesystem::path(RUNWAY_CONTENT_DIR) / "Tables" / file);
        const boost::json::value rows = boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        // A map that was moved from is valid, but its content is not specified. Clearing it makes
        // sure that just the sample rows are present.
        table_.clear();
        for (const boost::json::value& entry : rows.as_array()) {
            // The row type comes from the map itself, so one template serves every table whose
            // rows have an id and can be read by ReadRecord. If two entries share an id, the later
            // one replaces the earlier.
            typename Map::mapped_type row;
            engine::ReadRecord(entry, row);
            table_[row.id] = row;
        }
    }
    // Copying is ruled out because two objects would each put rows back into the same table, the
    // second one with whatever its own copy held.
    SampleTable(const SampleTable&) = delete;
    SampleTable& operator=(const SampleTable&) = delete;
    // Puts the kept rows back at the end of the scope, also when an ASSERT leaves the case early,
    // so the next case finds the table as it was.
    ~SampleTable() { table_ = std::move(kept_); }

private:
    // A reference, so the table has to outlive this object. It also lets a const SampleTable
    // change the table when it is destroyed.
    Map& table_;
    Map kept_;
};

class VisitPages : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        // A second figure prop, of the kind for other characters. The rows that follow give it the
        // same prefab as the player's own figure.
        Prop(kFigure + 1, ePropType::OtherCharacter, 0, 2, 0, 2);
        // The sample pictures and templates, under the sample prefab names.
        const std::pair<int, const char*> prefabs[] = {
            {kSofa, "prop_sofa_01"}, {kLamp, "prop_lamp_01"}, {kBg, "prop_bg_01"},
            {kWall, "prop_wall_01"}, {kFloor, "prop_floor_01"}, {kJukebox, "prop_jukebox_01"},
            {kFigure, "prop_figure_01"}, {kFigure + 1, "prop_figure_01"}};
        // Each prop used in the rooms needs a client row with a prefab name, as the room view is
        // built from prefabs. The background shown when a room has none is a prop too and gets its
        // row after the loop.
        for (const auto& [id, prefab] : prefabs) {
            Client(id, true, false, 80, 120).prop_prefab = prefab;
        }
        Client(UIMyspaceSpaceWidget::kDefaultBgPropId, false, false, 100, 100).prop_prefab =
            "prop_bg_default";
        WearTemplates::Register("Templates/room_templates");
        SetTexts({{"txt_btn_like", "Like"},
                  {"txt_addfriend", "Asked {0}"},
                  {"txt_liketospace_duplicated", "Liked already"},
                  {"msg_liketospacenotenoughtoday", "No likes left"},
                  {"txt_send_report_done", "Reported"},
                  {"txt_common_error", "Error"},
                  {"btn_common_confirm", "OK"},
                  {"txt_msg_guestbook_report_failed", "The report failed"},
                  {"txt_msg_guestbook_delete_failed", "The delete failed"},
                  {"msg_writeguestbook_empty", "Write something"},
                  {"txt_guestbook_empty", "Empty"},
                  {"txt_schedule1", "{0} min"},
                  {"txt_schedule2", "{0} h"},
                  {"txt_schedule3", "{0} d"},
                  {"txt_myspace", "Room"},
                  {"txt_btn_addfriend", "Add friend"},
                  {"txt_btn_profile", "Profile"},
                  {"txt_btn_edit", "Edit"},
                  {"txt_btn_delete", "Delete"},
                  {"txt_btn_report", "Report"}});
        // The limit is a static value that outlives a case, and one case lowers it to 2. Setting
        // it here gives every case the same start.
        CommonConstants::max_like_cnt = 10;
        SignIn(kMina);
        // Pages compare ids with the account record to tell the player's own room and articles
        // from those of others, so the record must name the user who signed in.
        DataManager::Instance().m_cMyInfo->user_id = kMina;
        DataManager::Instance().m_cMyInfo->nickname = "Mina";
        // Granted beforehand, so that saving a picture does not depend on an answer to a
        // permission request.
        engine::Platform::Locals().permissions.SetState(engine::Permission::GalleryWrite,
                                                        engine::PermissionState::Granted);
    }

    // Gives an empty text when there is no toast or no label in it. A check that the toast is not
    // some text therefore also passes when no toast was shown.
    static std::string ToastText() {
        engine::GameObject* label = engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }

    // Refuses an object that is missing or hidden, so a case fails at the tap and not later on an
    // effect that did not come. The tap goes to a screen point and not to a handler, which means
    // the object must really be reachable where it is drawn.
    bool TapAt(const engine::GameObject* object) {
        if (object == nullptr || !object->ActiveInHierarchy()) {
            return false;
        }
        // Every tap first moves the clock past the popup guard, so taps may follow one another
        // without the case keeping time.
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
        Input::Tap(Input::ScreenPointOf(*object));
        engine.RunFrames(3);
        return true;
    }
    // A null page gives false, so the result of an opener can be passed straight in and still fail
    // cleanly in an ASSERT_TRUE.
    bool TapChild(const engine::Component* page, const std::string& path) {
        return page != nullptr && TapAt(page->Owner()->FindChild(path));
    }
    // Requests are settled first and frames run after, since the answers are what the pages then
    // have to draw.
    void SettleFrames() {
        Settle();
        engine.RunFrames(5);
    }

    // A room opened as the friend page opens it: the visit answer, the own room, the load.
    UIMyspaceVisitRoom* Visit(const std::string& owner) {
        bool asked = false;
        network().RequestMyspaceVisitRoom(owner, [&](const ParameterArray& reply) {
            asked = true;
            // The answer is read from the second entry of the reply. If it is missing or of
            // another type the page is not opened, Visit returns null and the case stops on its
            // ASSERT.
            const auto* visit = UIParam::Get<ServerResponseVisitRoomSpace>(reply, 1);
            if (visit == nullptr) {
                return;
            }
            auto visited = InteriorDataForVisitRoom(*visit);
            // The page takes both rooms, the visitor's own and the one visited, so it can be
            // entered only after the second request has ended. The visited room is captured by
            // value to stay alive until then.
            network().RequestMyspaceOwnPageData({}).Then([visited](const auto& own) {
                if (own.IsCompleted()) {
                    IContentsMove::Get().EnterContents(
                        eContentsType::MyspaceVisitRoom,
                        Utils::ToParameter(visited->owner_id, own.Result(), visited));
                }
            });
        });
        // The wait ends as soon as a visit page is current. A page left open from an earlier visit
        // would end it at once, so a case that visits twice closes the first page before.
        RunUntil([&] { return UIManager::Instance().GetCurrentPageInstance<UIMyspaceVisitRoom>() != nullptr; });
        SettleFrames();
        EXPECT_TRUE(asked);
        return UIManager::Instance().GetCurrentPageInstance<UIMyspaceVisitRoom>();
    }

    UIMyspaceGuestbook* OpenGuestbook(UIMyspaceVisitRoom* room) {
        // These are EXPECT checks because the function returns a value. It goes on to return the
        // page that is current, or null if no guestbook opened, and the cases for unreadable
        // answers rely on that null.
        EXPECT_TRUE(TapChild(room, "closedMenuRoot/btnMenu"));
        EXPECT_TRUE(TapChild(room, "openedMenuRoot/otherMenuRoot/btnGuestbook"));
        RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIMyspaceGuestbook>() != nullptr; });
        SettleFrames();
        return UIManager::Instance().GetCurrentPageInstance<UIMyspaceGuestbook>();
    }
    // The guestbook of `owner` as the hub opens it, with the timeline asked for first.
    UIMyspaceGuestbook* OpenGuestbookOf(const std::string& owner) {
        bool opened = false;
        network().RequestMyspaceGuestbook(owner, [&](const ParameterArray& reply) {
            opened = true;
            // The page is given just the second entry of the reply, the timeline, because that is
            // its single parameter.
            IContentsMove::Get().EnterContents(eContentsType::MyspaceGuestbook, ParameterArray{reply[1]});
        });
        RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIMyspaceGuestbook>() != nullptr; });
        SettleFrames();
        EXPECT_TRUE(opened);
        return UIManager::Instance().GetCurrentPageInstance<UIMyspaceGuestbook>();
    }

    // A row of one of a cell's lists as it is drawn: its name (the text key), its look's text,
    // icon (empty for none) and separator.
    struct ListRow {
        std::string key;
        std::string text;
        std::string icon;
        bool line = false;
        // The comparison of all four fields lets a whole list be checked with one EXPECT_EQ, and
        // the output operator below makes a failure print readable rows.
        bool operator==(const ListRow&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const ListRow& row) {
            return out << "{" << row.key << ", " << row.text << ", " << row.icon << ", "
                       << (row.line ? "line" : "no line") << "}";
        }
    };
    // Turns the drawn cells into plain rows. A cell holds several looks, of which one should be
    // active; its text, icon and line are the ones reported. A missing list gives no rows, which
    // equals the expectation for a cell without a menu.
    static std::vector<ListRow> RowsOf(const engine::Ref<UICommonGrid>& list) {
        std::vector<ListRow> rows;
        for (ICommonGridCell* cell : list ? list->cellArray() : std::vector<ICommonGridCell*>{}) {
            auto* row = dynamic_cast<CommonAllinoneSlot*>(cell);
            if (row == nullptr) {
                ADD_FAILURE() << "a row of another kind";
                continue;
            }
            ListRow shown;
            shown.key = row->Owner()->Name();
            size_t looks = 0;
            for (const CommonAllinoneSlot::Row& look : row->rowList) {
                if (!look.rootGo->ActiveSelf()) {
                    continue;
                }
                ++looks;
                shown.text = look.label->Text();
                if (look.sprite) {
                    shown.icon = look.sprite->SpriteName();
                    // A sprite can carry a name its atlas does not have, and would then draw
                    // nothing. Looking the name up checks the picture and not just the text of its
                    // name.
                    const auto atlas = engine::Assets::LoadAtlas(look.sprite->AtlasName());
                    EXPECT_TRUE(atlas && atlas->Find(shown.icon) != nullptr) << shown.icon << " is drawn";
                }
                shown.line = look.horizontalLine && look.horizontalLine->ActiveSelf();
            }
            // With two active looks the last one would be reported and the texts would be drawn
            // over each other; with none the row would be blank. Both are caught by the count.
            EXPECT_EQ(looks, 1u) << shown.key;
            rows.push_back(shown);
        }
        return rows;
    }
    // Gives null for a key that is not in the list, which TapAt answers with false.
    static engine::GameObject* RowOf(const engine::Ref<UICommonGrid>& list, const std::string& key) {
        for (ICommonGridCell* cell : list ? list->cellArray() : std::vector<ICommonGridCell*>{}) {
            if (cell->Go()->Name() == key) {
                return cell->Go();
            }
        }
        return nullptr;
    }
    // The cell's menu opened and its row `key` tapped where it is drawn.
    bool TapMenuRow(UIMyspaceGuestbookSlot* cell, const std::string& key) {
        // The order matters: the row lies in a list that is hidden until the menu button is
        // tapped, and TapAt refuses hidden objects. The chain stops at the first step that fails.
        return cell != nullptr && TapAt(cell->menuBtn.Get()) && TapAt(RowOf(cell->menuList, key));
    }
    // The same through the portrait's profile list.
    bool TapProfileRow(UIMyspaceGuestbookSlot* cell, const std::string& key) {
        // The portrait button toggles its list, so the list must be closed when this is called;
        // called with the list open, the first tap would hide the row.
        return cell != nullptr && TapChild(cell, "body/btnProfile") && TapAt(RowOf(cell->profilePopupList, key));
    }

    // Searches by the article's id and not by position, as a new article moves the others down.
    // Just cells that are shown count, so a hidden cell still holding an article's data is passed
    // over. Cases ask for the cell again after the list has changed instead of keeping the old
    // pointer.
    static UIMyspaceGuestbookSlot* Cell(UIMyspaceGuestbook& page, std::int64_t ridx) {
        for (const auto& ref : page.grid->cellList) {
            auto* cell = dynamic_cast<UIMyspaceGuestbookSlot*>(ref.Get());
            const auto data = cell != nullptr ? std::dynamic_pointer_cast<UIMyspaceGuestbookSlot::Data>(cell->data())
                                              : nullptr;
            if (data && data->article.ridx == ridx && cell->Owner()->ActiveInHierarchy()) {
                return cell;
            }
        }
        return nullptr;
    }
    // Null when no write popup is open, so it also tells whether one came up.
    static UIPopupMyspaceWriteGuestbook* WritePopup() {
        engine::GameObject* layer = engine::GameObject::Find(UIManager::kPopupLayer);
        return layer != nullptr ? layer->GetComponentInChildren<UIPopupMyspaceWriteGuestbook>() : nullptr;
    }
    // Counts the articles in the list's data and not the cells drawn, so the number does not
    // depend on how many fit on the screen.
    static size_t Articles(const UIMyspaceGuestbook& page) { return page.grid->dataList.size(); }
    // The users whose profiles were asked for after the first `from` profile requests, in order.
    std::vector<std::string> ProfilesAsked(size_t from) const {
        std::vector<std::string> users;
        const auto asked = Received("/v1/profile");
        for (size_t i = from; i < asked.size(); ++i) {
            users.push_back(asked[i].query.at("target_user_id"));
        }
        return users;
    }
};

// One like is followed through every place that records it: the label goes from 0/10 to 1/10, the
// button gives way to its inactive look, Rosa's id joins the player's list, and the total stored
// for Rosa rises from 4 to 5.
TEST_F(VisitPages, AFriendsRoomIsLikedOnceWithinTheLimitAndItsOwnerAskedAsAFriend) {
    UIMyspaceVisitRoom* room = Visit(kRosa);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->nicknameLabel->Text(), "Rosa");
    EXPECT_EQ(room->scoreLabel->Text(), "4");
    EXPECT_FALSE(room->space->_placedLayablePropList.empty()) << "her props are drawn";
    EXPECT_EQ(room->likeCountLabels.front()->Text(), "0/10");
    ASSERT_TRUE(TapChild(room, "like/btnLike"));
    SettleFrames();
    EXPECT_EQ(room->likeCountLabels.front()->Text(), "1/10");
    EXPECT_FALSE(room->likeActiveRoot->ActiveSelf()) << "liked: the button is used up";
    const auto& mine = *DataManager::Instance().serverMyspaceInteriorData;
    // The id is written without quotes although it is a text in the client. This is the form
    // AppendVoteDest produces.
    EXPECT_EQ(mine.vote_dest_data, std::string("[") + kRosa + "]");
    EXPECT_EQ(game.UserValue(kRosa, "myspace_interior").as_object().at("vote_recv_total").as_int64(), 5);

    // The owner asked as a friend from the menu.
    ASSERT_TRUE(TapChild(room, "closedMenuRoot/btnMenu"));
    ASSERT_TRUE(TapChild(room, "openedMenuRoot/otherMenuRoot/addFriend/btnAddFriend"));
    SettleFrames();
    EXPECT_EQ(ToastText(), "Asked Rosa");
    EXPECT_TRUE(room->addFriendInactiveRoot->ActiveSelf());
    // The friend records are keyed by number, so the id is converted before the lookup.
    EXPECT_TRUE(DataManager::Instance().serverFriendData.contains(std::stoll(kRosa)));
}

TEST_F(VisitPages, TheDaysLimitIsTheConfiguredMaximumBeforeAndAfterTheLoadAndPastItTheServerRefuses) {
    // The maximum is lowered before the visit because the page reads it when it fills its labels.
    CommonConstants::max_like_cnt = 2;
    // Two likes used today, on other rooms: the room opens with its like used up, and stays so.
    ASSERT_TRUE(game.SetUserValue(kMina, "myspace_interior",
                                  boost::json::object{{"placed_prop_list", boost::json::array()},
                                                      {"space_lv", 1}, {"vote_daily_cnt", 2},
                                                      {"vote_daily_recent", "2099-01-01 00:00:00"},
                                                      {"vote_dest_data", "[\"1\",\"2\"]"}}));
    UIMyspaceVisitRoom* room = Visit(kRosa);
    ASSERT_NE(room, nullptr);
    // The two stored ids belong to other rooms and the limit is 2, so the like is used up by the
    // count alone and not because Rosa was liked before.
    EXPECT_EQ(room->likeCountLabels.front()->Text(), "2/2");
    EXPECT_FALSE(room->likeActiveRoot->ActiveSelf());
    EXPECT_TRUE(room->likeInactiveRoot->ActiveSelf());

    // Liked once on the server; a client that forgot it (its list emptied) is refused: the
    // server's 40006 is told, and nothing else changes.
    CommonConstants::max_like_cnt = 10;
    // The first page is closed, then the stored room and both cached copies are emptied. If one of
    // the caches stayed, the next visit could start from the two likes used before.
    room->OnClose();
    engine.RunFrames(3);
    ASSERT_TRUE(game.SetUserValue(kMina, "myspace_interior", boost::json::value()));
    DataManager::Instance().serverMyspaceInteriorData.reset();
    DataManager::Instance().myspacePageDataCache.reset();
    room = Visit(kRosa);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(TapChild(room, "like/btnLike"));
    SettleFrames();
    ASSERT_EQ(DataManager::Instance().serverMyspaceInteriorData->vote_daily_cnt, 1);
    // Makes the client's record disagree with the server's: the count stays 1 but Rosa is no
    // longer on the list. Setting the page's data again brings the like button back.
    DataManager::Instance().serverMyspaceInteriorData->vote_dest_data = "";
    room->SetData(Utils::ToParameter(room->ownerId, room->_mydata, room->_ownerPageData));
    SettleFrames();
    const int before = DataManager::Instance().serverMyspaceInteriorData->vote_daily_cnt;
    // That this tap succeeds shows the button was active again, so the refusal that follows comes
    // from the server and not from the page.
    ASSERT_TRUE(TapChild(room, "like/btnLike"));
    SettleFrames();
    EXPECT_EQ(ToastText(), "No likes left");
    // The count is still 1. A like the server refused must not be added on the client's side.
    EXPECT_EQ(DataManager::Instance().serverMyspaceInteriorData->vote_daily_cnt, before);
}

// The word random stands where an owner's id would. The page must end up with the id of the room
// it was given, neither the player's own nor an empty one, and with the menu for other players'
// rooms.
TEST_F(VisitPages, ARandomVisitOpensAnotherPlayersRoom) {
    UIMyspaceVisitRoom* room = Visit("random");
    ASSERT_NE(room, nullptr);
    EXPECT_NE(room->ownerId, kMina);
    EXPECT_FALSE(room->ownerId.empty());
    EXPECT_TRUE(room->otherMenuRoot->ActiveSelf());
    EXPECT_FALSE(room->myMenuRoot->ActiveSelf());
}

TEST_F(VisitPages, TheLikedTodayTextKeepsEveryIdAndAddsTheNewOneBare) {
    // A quoted id in the old text comes out bare, so one list does not mix the two forms. An empty
    // text starts a new list instead of leaving a comma before the first id.
    EXPECT_EQ(UIMyspaceVisitRoom::AppendVoteDest("[\"11\"]", "22"), "[11,22]");
    EXPECT_EQ(UIMyspaceVisitRoom::AppendVoteDest("", "7"), "[7]");
    ServerMyspaceInteriorData record;
    record.vote_dest_data = "[11,\"22\"]";
    // Ids are read back as text whether they were written as numbers or as quoted strings, so a
    // room liked under either form is recognised.
    EXPECT_EQ(record.GetVoteDestArr(), (std::vector<std::string>{"11", "22"}));
    // An id the server wrote with an escape reads back as the same id once a like is added; a
    // list that is no JSON still keeps its ids.
    record.vote_dest_data = UIMyspaceVisitRoom::AppendVoteDest(R"(["a\\b","\u0041",33])", "44");
    // In the raw text the first id is written with an escaped backslash and the second as an
    // escaped letter. Decoded they are a, backslash, b and the letter A. Copying the characters
    // without decoding them would give ids that no longer match.
    EXPECT_EQ(record.GetVoteDestArr(), (std::vector<std::string>{"a\\b", "A", "33", "44"}));
    // The closing bracket is missing, so this does not parse as JSON; the ids 11 and 22 are still
    // recovered and 33 is added. Starting afresh here would forget the rooms already liked today.
    EXPECT_EQ(UIMyspaceVisitRoom::AppendVoteDest("[11,22", "33"), "[11,22,33]");
}

// One article goes through its whole life: refused while blank, written, edited in place, kept
// when a delete fails, then deleted. After each step the page's list is checked, and after writing
// and deleting the stored timeline as well.
TEST_F(VisitPages, AGuestbookIsWrittenEditedAndDeletedAndItsProfilesAskedOncePerWriter) {
    UIMyspaceVisitRoom* room = Visit(kRosa);
    // Noted after the visit, so the profiles counted below are those the guestbook itself asks
    // for.
    const size_t profilesBefore = Received("/v1/profile").size();
    UIMyspaceGuestbook* book = OpenGuestbook(room);
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(Articles(*book), 1u) << "Juno's article";
    EXPECT_EQ(ProfilesAsked(profilesBefore), (std::vector<std::string>{kRosa, kJuno}))
        << "the owner, then each writer once";
    EXPECT_TRUE(Received("/v1/profile/list").empty());
    EXPECT_FALSE(book->emptyLabel->Owner()->ActiveSelf());
    UIMyspaceGuestbookSlot* juno = Cell(*book, 900001);
    ASSERT_NE(juno, nullptr);
    // The player is neither the room's owner nor the writer, which leaves no action to offer.
    EXPECT_FALSE(juno->menuBtn->ActiveSelf()) << "a visitor has no menu on another's article";

    // Spaces only are refused; then an article is written and comes first.
    ASSERT_TRUE(TapChild(book, "btnWrite"));
    SettleFrames();
    auto* popup = WritePopup();
    ASSERT_NE(popup, nullptr);
    // The text is not empty but holds nothing except spaces. The toast asks for a text, and the
    // popup stays open to take the next one.
    popup->bodyInput->SetText("   ");
    ASSERT_TRUE(TapChild(popup, "UIPopupNormal/btnOk"));
    EXPECT_EQ(ToastText(), "Write something");
    popup->bodyInput->SetText("  Lovely lamp!");
    // The handler is called directly so that the counter follows the text just set.
    popup->OnChangeBodytext();
    // The two leading spaces count: 2 + 6 for Lovely + 1 + 5 for lamp with its mark make 14.
    EXPECT_EQ(popup->countLabel->Text(), "14/160");
    ASSERT_TRUE(TapChild(popup, "UIPopupNormal/btnOk"));
    SettleFrames();
    ASSERT_EQ(Articles(*book), 2u);
    // The newest article is at index 0, on the page as well as in the stored timeline checked
    // below.
    const auto first = book->grid->GetItem<UIMyspaceGuestbookSlot::Data>(0);
    EXPECT_EQ(first->article.bodytext, "  Lovely lamp!") << "sent as typed";
    EXPECT_EQ(first->article.userid, kMina);
    // The id is given by the server, so it is taken from the list and used from here on to find
    // the cell.
    const std::int64_t mine = first->article.ridx;
    const auto stored = game.UserValue(kRosa, "myspace_timeline").as_array();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.front().as_object().at("ridx").as_int64(), mine);

    // The writer's own cell: edit and delete in its menu.
    UIMyspaceGuestbookSlot* cell = Cell(*book, mine);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(TapMenuRow(cell, "txt_btn_edit"));
    SettleFrames();
    popup = WritePopup();
    ASSERT_NE(popup, nullptr);
    // The popup opens with the stored text, leading spaces included, so an edit starts from
    // exactly what was written.
    EXPECT_EQ(popup->bodyInput->Text(), "  Lovely lamp!");
    popup->bodyInput->SetText("Lovely lamp and sofa!");
    ASSERT_TRUE(TapChild(popup, "UIPopupNormal/btnOk"));
    SettleFrames();
    ASSERT_EQ(Articles(*book), 2u) << "edited, not added";
    EXPECT_EQ(book->grid->GetItem<UIMyspaceGuestbookSlot::Data>(0)->article.bodytext, "Lovely lamp and sofa!");

    // A refused delete is told and leaves the list; then the delete goes through.
    cell = Cell(*book, mine);
    ASSERT_NE(cell, nullptr);
    // The fault is used up by one request. The first delete is refused by it, and the second, sent
    // in the same way, goes through.
    game.Faults().FailNext("DELETE", "/v2/myspace/timeline", devserver::Fault::ErrorCode);
    ASSERT_TRUE(TapMenuRow(cell, "txt_btn_delete"));
    SettleFrames();
    EXPECT_EQ(NoticeText(), "The delete failed");
    // The notice lies over the page and must be confirmed before the menu can be tapped again.
    ConfirmNotice();
    EXPECT_EQ(Articles(*book), 2u);
    cell = Cell(*book, mine);
    ASSERT_TRUE(TapMenuRow(cell, "txt_btn_delete"));
    SettleFrames();
    EXPECT_EQ(Articles(*book), 1u);
    // Juno's article is the one left, so the delete removed the player's own and nothing else.
    EXPECT_EQ(game.UserValue(kRosa, "myspace_timeline").as_array().size(), 1u);
}

// The translation service is the stand-in's, over loopback; the cell shows what it answers and
// goes back to what was written without asking again.
TEST_F(VisitPages, AnArticleIsTranslatedInItsCellAndTogglesBackToWhatWasWritten) {
    engine::BuildConfig::Set("translate_url", server.BaseUrl());
    engine::BuildConfig::Set("translate_key", "standin-translate-key");
    UIMyspaceGuestbook* book = OpenGuestbook(Visit(kRosa));
    ASSERT_NE(book, nullptr);
    UIMyspaceGuestbookSlot* juno = Cell(*book, 900001);
    ASSERT_NE(juno, nullptr);
    const std::string written = juno->bodyLabel->Text();
    ASSERT_FALSE(written.empty());
    EXPECT_FALSE(juno->translatedIcon->ActiveSelf());

    ASSERT_TRUE(TapChild(juno, "body/btnTranslate"));
    // The translation arrives later than the tap, so the case waits for the label to change and
    // does not count frames.
    ASSERT_TRUE(RunUntil([&] { return juno->bodyLabel->Text() != written; }));
    const std::string translated = juno->bodyLabel->Text();
    EXPECT_NE(translated.find(written), std::string::npos) << translated;
    EXPECT_TRUE(juno->translatedIcon->ActiveSelf());
    EXPECT_FALSE(juno->untranslatedIcon->ActiveSelf());
    const auto asked = Received("/language/translate/v2");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(nettest::BodyOf(asked[0]).at("q").as_string(), written);

    ASSERT_TRUE(TapChild(juno, "body/btnTranslate"));
    // Checked right after the tap, with no wait for a request, since going back uses the text the
    // cell already has. The request count stays at 1.
    EXPECT_EQ(juno->bodyLabel->Text(), written);
    EXPECT_FALSE(juno->translatedIcon->ActiveSelf());
    EXPECT_EQ(Received("/language/translate/v2").size(), 1u);

    // A refused translation leaves the article as written.
    engine::BuildConfig::Set("translate_key", "not-the-key");
    ASSERT_TRUE(TapChild(juno, "body/btnTranslate"));
    // Tapping again after going back sends a second request, which is refused this time. Waiting
    // for that request to arrive keeps the check below from passing before anything was asked.
    ASSERT_TRUE(RunUntil([&] { return Received("/language/translate/v2").size() == 2u; }));
    engine.RunFrames(5);
    EXPECT_EQ(juno->bodyLabel->Text(), written);
}

// One refused profile leaves the others: the page still lists the guestbook, the refused user's
// profile holding only the id. The owner's profile is asked first, the writer's second.
struct RefusedProfile {
    // How many matching requests pass before the fault strikes. The owner's profile is asked
    // first, so 0 hits the owner and 1 the writer.
    int skip;
    // The nicknames expected on the page; the one whose profile is refused is empty.
    const char* ownerNick;
    const char* writerNick;
};

class GuestbookProfileRefused : public VisitPages, public ::testing::WithParamInterface<RefusedProfile> {};

TEST_P(GuestbookProfileRefused, StillListsTheGuestbookAndLeavesTheOtherProfile) {
    const RefusedProfile c = GetParam();
    UIMyspaceVisitRoom* room = Visit(kRosa);
    ASSERT_NE(room, nullptr);
    const size_t before = Received("/v1/profile").size();
    // Set after the visit, so that skip counts from the guestbook's own first profile request.
    game.Faults().FailNext("GET", "/v1/profile", devserver::Fault::ErrorCode, c.skip);
    UIMyspaceGuestbook* book = OpenGuestbook(room);
    ASSERT_NE(book, nullptr);
    // Both profiles are asked for even when the first is refused, so one failure does not end the
    // round.
    EXPECT_EQ(ProfilesAsked(before), (std::vector<std::string>{kRosa, kJuno}));
    ASSERT_EQ(Articles(*book), 1u) << "the list shows although a profile was refused";
    UIMyspaceGuestbookSlot* juno = Cell(*book, 900001);
    ASSERT_NE(juno, nullptr);
    const auto data = std::dynamic_pointer_cast<UIMyspaceGuestbookSlot::Data>(juno->data());
    ASSERT_TRUE(data && data->profile);
    // The refused profile still carries the user's id, so the cell continues to know whose article
    // it shows even without a nickname.
    EXPECT_EQ(data->profile->user_profile_data.user_id, kJuno);
    EXPECT_EQ(data->profile->user_profile_data.nickname, c.writerNick);
    EXPECT_EQ(juno->nicknameLabel->Text(), c.writerNick);
    EXPECT_EQ(book->ownerProfile.user_profile_data.user_id, kRosa);
    EXPECT_EQ(book->ownerProfile.user_profile_data.nickname, c.ownerNick);
}

INSTANTIATE_TEST_SUITE_P(Refused, GuestbookProfileRefused,
                         ::testing::Values(RefusedProfile{0, "", "Juno"}, RefusedProfile{1, "Rosa", ""}),
                         [](const ::testing::TestParamInfo<RefusedProfile>& info) {
                             return info.param.skip == 0 ? std::string("TheOwners") : std::string("TheWriters");
                         });

// An unknown writer and a writer of two articles: each distinct user is asked once, and every
// cell gets its own writer's profile, the unknown one a profile holding only its id. Each cell
// shows the decorations its article was stored with (frame, name box, title; none for 0) and its
// writer's portrait dressed in the profile's look, its pictures decoded by the time it shows.
TEST_F(VisitPages, EachArticleGetsItsOwnWritersProfileAndAnUnknownWriterOnlyTheId) {
    ASSERT_GT(WearTemplates::Register(), 0) << "the wears the portraits put on";
    constexpr const char* kNobody = "2099999999999";
    constexpr int kFrame = 70001;   // the sample frame
    constexpr int kNameBox = 71002; // the sample name box besides the default 71001
    constexpr int kTitle = 1;       // the sample title
    TableManager& tables = TableManager::Instance();
    // The four sample tables replace the fixture's rows until the end of the case. The decorations
    // and wears are looked up by id in them, and the earlier rows come back when these objects are
    // destroyed.
    const SampleTable items(tables.itemUIDataDic, "client/client_data/item_uidata.json");
    const SampleTable titles(tables.entitleDic, "client/client_data/entitle_detail.json");
    const SampleTable wears(tables.wearDataDic, "static/static_data/wear_table.json");
    const SampleTable wearPictures(tables.wearUIDataDic, "client/client_data/wear_uidata.json");
    struct Shown {
        std::int64_t ridx;
        const char* writer;
        const char* nickname;
        int frame, title, nameBox;
        const char* nameBoxPicture;
        int hair;  // of the writer's profile look; 0 for the default wears
    };
    // The rows are chosen so that sources cannot be confused. Juno writes twice with different
    // decorations, so those must come from the article, while the nickname and the hair must come
    // from the profile. The unknown writer shows what remains when the profile holds just an id.
    const Shown shown[] = {{1, kNobody, "", 0, 0, 0, "nametag_71001", 0},
                           {2, kJuno, "Juno", kFrame, kTitle, kNameBox, "nametag_71002", 503},
                           {3, kMina, "Mina", 0, kTitle, 0, "nametag_71001", 503},
                           // The same writer, other decorations: the article's, not her profile's.
                           {4, kJuno, "Juno", kFrame, 0, 0, "nametag_71001", 503}};
    boost::json::array articles;
    // The nickname in each stored article is left empty, so a name seen in a cell can only have
    // come from the writer's profile.
    for (const Shown& c : shown) {
        articles.push_back(boost::json::object{
            {"ridx", c.ridx},          {"userid", c.writer},        {"nickname", ""},
            {"bodytext", "Hello"},     {"reg_dt", "2026-05-30 09:00:00"}, {"using_album", c.frame},
            {"using_entitle_id", c.title}, {"using_name_tag", c.nameBox}});
    }
    ASSERT_TRUE(game.SetUserValue(kRosa, "myspace_timeline", articles));
    UIMyspaceVisitRoom* room = Visit(kRosa);
    const size_t before = Received("/v1/profile").size();
    UIMyspaceGuestbook* book = OpenGuestbook(room);
    ASSERT_NE(book, nullptr);
    // Four articles by three writers give four requests: the owner, then each writer in the order
    // of the articles. Juno's second article adds none.
    EXPECT_EQ(ProfilesAsked(before), (std::vector<std::string>{kRosa, kNobody, kJuno, kMina}));
    ASSERT_EQ(Articles(*book), 4u);
    for (const Shown& c : shown) {
        UIMyspaceGuestbookSlot* cell = Cell(*book, c.ridx);
        ASSERT_NE(cell, nullptr) << c.ridx;
        const auto data = std::dynamic_pointer_cast<UIMyspaceGuestbookSlot::Data>(cell->data());
        ASSERT_TRUE(data && data->profile) << c.ridx;
        EXPECT_EQ(data->profile->user_profile_data.user_id, data->article.userid) << c.ridx;
        EXPECT_EQ(data->profile->user_profile_data.nickname, c.nickname) << c.ridx;

        ASSERT_TRUE(cell->userProfileCmp) << c.ridx;
        // The flag includes inactive objects, so a hidden portrait is found and reported by the
        // checks below instead of as a missing one.
        auto* portrait = cell->userProfileCmp->GetComponentInChildren<UserProfileCmp>(true);
        ASSERT_TRUE(portrait != nullptr && portrait->texFrame && portrait->model) << c.ridx;
        EXPECT_TRUE(portrait->Owner()->ActiveInHierarchy()) << c.ridx;
        EXPECT_EQ(portrait->FrameId(), c.frame) << c.ridx;
        // Frame 0 means no frame: its object is switched off, so a picture left from another
        // article cannot show.
        EXPECT_EQ(portrait->texFrame->Owner()->ActiveSelf(), c.frame != 0) << c.ridx;
        if (c.frame != 0) {
            ASSERT_NE(portrait->texFrame->Image(), nullptr) << c.ridx;
            EXPECT_EQ(portrait->texFrame->Image()->Name(), "Icon_Other/album_70001") << c.ridx;
        }
        ASSERT_TRUE(cell->texNickname && cell->texNickname->Image()) << c.ridx;
        // A name box of 0 is not an empty one: it falls back to the default picture 71001. Frames
        // and titles have no such default and are hidden for 0.
        EXPECT_EQ(cell->texNickname->Image()->Name(), std::string("Icon_Other/") + c.nameBoxPicture) << c.ridx;
        ASSERT_TRUE(cell->appellactionCmp) << c.ridx;
        EXPECT_EQ(cell->appellactionCmp->Owner()->ActiveInHierarchy(), c.title != 0) << c.ridx;
        if (c.title != 0) {
            EXPECT_EQ(cell->appellactionCmp->Id(), c.title) << c.ridx;
        }

        // The unknown writer wears nothing by id and reports 0, while the others wear hair 503 and
        // top 501 from their profiles.
        EXPECT_EQ(portrait->model->WornId(eWearType::hair), c.hair) << c.ridx;
        EXPECT_EQ(portrait->model->WornId(eWearType::top), c.hair != 0 ? 501 : 0) << c.ridx;
        engine::GameObject* pivots = portrait->model->Owner()->FindChild("Pivots");
        ASSERT_NE(pivots, nullptr);
        std::vector<engine::Texture*> textures;
        pivots->GetComponentsInChildren<engine::Texture>(textures, true);
        size_t pictures = 0;
        for (engine::Texture* texture : textures) {
            // Textures without a name have no picture to load and are passed over.
            if (!texture->TextureName().empty()) {
                ++pictures;
                const auto picture = engine::Assets::LoadTexture(texture->TextureName());
                // The name alone would be right even while the picture was still loading. The
                // pixels are checked so that a portrait does not appear with parts missing.
                EXPECT_TRUE(picture && picture->PixelsLoaded()) << c.ridx << " " << texture->TextureName();
            }
        }
        // With no named texture at all the loop would have checked nothing and still passed.
        EXPECT_GT(pictures, 0u) << c.ridx;
    }
    EXPECT_EQ(book->ownerProfile.user_profile_data.nickname, "Rosa");
}

// A guestbook answer without its owner or its articles, or with them of other kinds: a page
// built from it would list nothing and post to nobody. No guestbook opens; the transport's notice
// says why, and its confirm starts again from the title.
class GuestbookAnswer : public VisitPages, public ::testing::WithParamInterface<devserver::Fault> {};

TEST_P(GuestbookAnswer, WithoutItsOwnerOrArticlesOpensNoPageAndTellsWhy) {
    UIMyspaceVisitRoom* room = Visit(kRosa);
    ASSERT_NE(room, nullptr);
    game.Faults().FailNext("GET", std::string("/v2/myspace/timeline/") + kRosa, GetParam());
    // A null result is the success here: the buttons were tapped, but the guestbook did not become
    // the current page. The next line checks that the visited room is still there behind the
    // notice.
    EXPECT_EQ(OpenGuestbook(room), nullptr);
    EXPECT_NE(UIManager::Instance().GetCurrentPageInstance<UIMyspaceVisitRoom>(), nullptr);
    EXPECT_EQ(NoticeText(), "Could not connect to the server.");
}

INSTANTIATE_TEST_SUITE_P(Payloads, GuestbookAnswer,
                         ::testing::Values(devserver::Fault::KeysMissing, devserver::Fault::WrongTypes),
                         [](const ::testing::TestParamInfo<devserver::Fault>& info) {
                             return info.param == devserver::Fault::KeysMissing ? "KeysMissing" : "WrongTypes";
                         });

TEST_F(VisitPages, TheOwnerReportsAnArticleAndAFailedReportIsNotConfirmed) {
    // Rosa reads her own guestbook.
    SignIn(kRosa);
    // SetUp signed in Mina, so both the session and the account record are changed. The menu with
    // the report row depends on the reader being the room's owner.
    DataManager::Instance().m_cMyInfo->user_id = kRosa;
    UIMyspaceGuestbook* book = OpenGuestbookOf(kRosa);
    ASSERT_NE(book, nullptr);
    UIMyspaceGuestbookSlot* cell = Cell(*book, 900001);
    ASSERT_NE(cell, nullptr);

    game.Faults().FailNext("POST", "/v2/myspace/timeline/report", devserver::Fault::ErrorCode);
    ASSERT_TRUE(TapMenuRow(cell, "txt_btn_report"));
    SettleFrames();
    // The toast belongs to a report the server has taken. Showing it on a refusal would tell the
    // owner that something was done which was not.
    EXPECT_NE(ToastText(), "Reported");
    EXPECT_EQ(NoticeText(), "The report failed");
    ConfirmNotice();
    // Nothing was stored for the refused report, so the single entry counted at the end comes from
    // the second try.
    EXPECT_TRUE(game.UserValue(kRosa, "myspace_reports").is_null());

    ASSERT_TRUE(TapMenuRow(cell, "txt_btn_report"));
    SettleFrames();
    EXPECT_EQ(ToastText(), "Reported");
    EXPECT_EQ(game.UserValue(kRosa, "myspace_reports").as_array().size(), 1u);
}

// Who reads an article decides its cell's lists: anyone visits the writer's room and opens the
// profile, and asks the writer as a friend unless it is themselves; the writer edits and deletes,
// the room's owner deletes and reports what others wrote. Each list's last row has no separator;
// with no menu row there is no menu button. A row tapped where it is drawn does its deed.
struct GuestbookReader {
    // Also names the case in the output, through PrintTo and the name function of the test suite.
    const char* name;
    const char* reader;  // reads Rosa's guestbook
    const char* writer;  // of its one article
    // The expected keys in the order drawn, since the lists are compared row by row.
    std::vector<std::string> profileRows;
    std::vector<std::string> menuRows;
    friend void PrintTo(const GuestbookReader& c, std::ostream* out) { *out << c.name; }
};

class GuestbookReaders : public VisitPages, public ::testing::WithParamInterface<GuestbookReader> {
protected:
    // Not the id of the sample article, so a cell found by it belongs to the timeline stored by
    // Open.
    static constexpr std::int64_t kArticle = 910001;

    // The rows `keys` as drawn: their texts, the profile list's icons, no line under the last.
    static std::vector<ListRow> Drawn(const std::vector<std::string>& keys) {
        // What each key looks like when drawn. The menu rows have no icon, which RowsOf reports as
        // an empty name.
        const std::map<std::string, std::pair<const char*, const char*>> looks = {
            {"txt_myspace", {"Room", "icon_myspace"}},
            {"txt_btn_addfriend", {"Add friend", "icon_addsfriend"}},
            {"txt_btn_profile", {"Profile", "icon_person"}},
            {"txt_btn_edit", {"Edit", ""}},
            {"txt_btn_delete", {"Delete", ""}},
            {"txt_btn_report", {"Report", ""}}};
        std::vector<ListRow> rows;
        for (size_t i = 0; i < keys.size(); ++i) {
            // The lookup throws on a key missing from the map, so a mistyped key in a case cannot
            // pass as an empty row.
            const auto& [text, icon] = looks.at(keys[i]);
            // Every row but the last has a line under it: of three rows the first two, of a single
            // row none.
            rows.push_back({keys[i], text, icon, i + 1 < keys.size()});
        }
        return rows;
    }

    // Rosa's guestbook holding one article by `writer`, opened by `reader`; its cell.
    UIMyspaceGuestbookSlot* Open(const GuestbookReader& c) {
        // The reader is signed in and named in the account record before the guestbook opens,
        // because the cell's lists are made for whoever is reading.
        SignIn(c.reader);
        DataManager::Instance().m_cMyInfo->user_id = c.reader;
        // Replaces the whole timeline, so the page holds exactly one article and deleting it must
        // leave the list empty.
        EXPECT_TRUE(game.SetUserValue(
            kRosa, "myspace_timeline",
            boost::json::array{boost::json::object{
                {"ridx", kArticle}, {"userid", c.writer}, {"nickname", ""}, {"bodytext", "Hello"},
                {"reg_dt", "2026-05-30 09:00:00"}, {"using_album", 0}, {"using_entitle_id", 0},
                {"using_name_tag", 0}}}));
        UIMyspaceGuestbook* book = OpenGuestbookOf(kRosa);
        return book != nullptr ? Cell(*book, kArticle) : nullptr;
    }
    static std::string WriterNickname(const GuestbookReader& c) {
        // The article is stored without a nickname, so these names are expected from the writers'
        // profiles.
        return c.writer == std::string(kJuno) ? "Juno" : c.writer == std::string(kMina) ? "Mina" : "Rosa";
    }
};

// The lists are checked first as drawn, then by opening and closing them, and then by tapping
// their rows. The delete comes late because it removes the cell that the other rows need.
TEST_P(GuestbookReaders, GetTheirListsAndEachRowDoesItsDeed) {
    const GuestbookReader& c = GetParam();
    UIMyspaceGuestbookSlot* cell = Open(c);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(RowsOf(cell->profilePopupList), Drawn(c.profileRows));
    EXPECT_EQ(RowsOf(cell->menuList), Drawn(c.menuRows));
    EXPECT_EQ(cell->menuBtn->ActiveSelf(), !c.menuRows.empty());
    // Both lists are filled before they are opened, so their rows can be compared while they are
    // hidden.
    EXPECT_FALSE(cell->menuRoot->ActiveSelf());
    EXPECT_FALSE(cell->profilePopupRoot->ActiveSelf());

    // The portrait opens its list and closes the menu; the menu button the other way round.
    ASSERT_TRUE(TapChild(cell, "body/btnProfile"));
    EXPECT_TRUE(cell->profilePopupRoot->ActiveSelf());
    for (const std::string& key : c.profileRows) {
        EXPECT_TRUE(RowOf(cell->profilePopupList, key)->ActiveInHierarchy()) << key;
    }
    // With a menu, opening it closes the portrait's list and a second tap closes the menu. Without
    // one, a second tap on the portrait closes its list. Either way both lists are closed
    // afterwards, as the helpers that open them expect.
    if (!c.menuRows.empty()) {
        ASSERT_TRUE(TapAt(cell->menuBtn.Get()));
        EXPECT_TRUE(cell->menuRoot->ActiveSelf());
        EXPECT_FALSE(cell->profilePopupRoot->ActiveSelf());
        ASSERT_TRUE(TapAt(cell->menuBtn.Get()));
        EXPECT_FALSE(cell->menuRoot->ActiveSelf());
    } else {
        ASSERT_TRUE(TapChild(cell, "body/btnProfile"));
    }
    EXPECT_FALSE(cell->profilePopupRoot->ActiveSelf());

    const std::string writer = c.writer;
    const std::string nickname = WriterNickname(c);
    if (c.reader != writer) {
        // A friend request for the writer, told with the writer's nickname.
        const size_t asked = Received("/v1/friend").size();
        ASSERT_TRUE(TapProfileRow(cell, "txt_btn_addfriend"));
        SettleFrames();
        const auto sent = Received("/v1/friend");
        ASSERT_EQ(sent.size(), asked + 1);
        // The id is sent as a number, not as text, so the expected value is built from the
        // converted id.
        EXPECT_EQ(nettest::BodyOf(sent.back()).at("friend_user_id"), boost::json::value(std::stoll(writer)));
        EXPECT_EQ(ToastText(), "Asked " + nickname);
        EXPECT_TRUE(DataManager::Instance().serverFriendData.contains(std::stoll(writer)));
        EXPECT_FALSE(cell->profilePopupRoot->ActiveSelf()) << "a row chosen closes its list";
    }
    // The writer's profile, in the profile popup.
    ASSERT_TRUE(TapProfileRow(cell, "txt_btn_profile"));
    SettleFrames();
    engine::GameObject* popups = engine::GameObject::Find(UIManager::kPopupLayer);
    auto* profile = popups != nullptr ? popups->GetComponentInChildren<UIPopupProfile>() : nullptr;
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->_profileData.user_profile_data.user_id, writer);
    EXPECT_EQ(profile->_profileData.user_profile_data.nickname, nickname);
    // Closed again, since the popup would otherwise lie over the rows tapped next.
    profile->OnClose();
    SettleFrames();

    if (c.reader == writer) {
        // The article in the write popup, to be edited.
        ASSERT_TRUE(TapMenuRow(cell, "txt_btn_edit"));
        SettleFrames();
        UIPopupMyspaceWriteGuestbook* popup = WritePopup();
        ASSERT_NE(popup, nullptr);
        // The popup knows the article's id, which makes its confirm an edit and not a new article.
        EXPECT_EQ(popup->ridx, kArticle);
        EXPECT_EQ(popup->bodyInput->Text(), "Hello");
        popup->OnClose();
        SettleFrames();
    }
    // Three of the four readers have a delete row, and for them the case ends in this branch, as
    // no cell is left to tap. The visit to the writer's room below is therefore reached by
    // AnotherPlayer alone.
    if (std::find(c.menuRows.begin(), c.menuRows.end(), "txt_btn_delete") != c.menuRows.end()) {
        // Deleted on the server and gone from the list.
        ASSERT_TRUE(TapMenuRow(cell, "txt_btn_delete"));
        SettleFrames();
        const auto deleted = Received("/v2/myspace/timeline");
        ASSERT_FALSE(deleted.empty());
        EXPECT_EQ(deleted.back().method, "DELETE");
        EXPECT_TRUE(game.UserValue(kRosa, "myspace_timeline").as_array().empty());
        UIMyspaceGuestbook* book = UIManager::Instance().GetCurrentPageInstance<UIMyspaceGuestbook>();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(Articles(*book), 0u);
        // With its last article gone, the page shows the text for an empty guestbook.
        EXPECT_TRUE(book->emptyLabel->Owner()->ActiveSelf());
        return;
    }
    // The writer's room, visited.
    const size_t visits = Received("/v2/myspace/visit/" + writer).size();
    // The row leads to a request for the writer's room and then to its page. The count of visits
    // rising by one shows that the room was asked for once.
    ASSERT_TRUE(TapProfileRow(cell, "txt_myspace"));
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIMyspaceVisitRoom>() != nullptr; }));
    SettleFrames();
    EXPECT_EQ(Received("/v2/myspace/visit/" + writer).size(), visits + 1);
    EXPECT_EQ(UIManager::Instance().GetCurrentPageInstance<UIMyspaceVisitRoom>()->ownerId, writer);
}

// The four cases cover the two questions that decide the lists: is the reader the owner, and is
// the reader the writer. Rosa reading her own article gets the writer's rows, with edit and
// without report.
INSTANTIATE_TEST_SUITE_P(
    Readers, GuestbookReaders,
    ::testing::Values(
        GuestbookReader{"TheOwner", kRosa, kJuno, {"txt_myspace", "txt_btn_addfriend", "txt_btn_profile"},
                        {"txt_btn_delete", "txt_btn_report"}},
        GuestbookReader{"TheWriter", kMina, kMina, {"txt_myspace", "txt_btn_profile"},
                        {"txt_btn_edit", "txt_btn_delete"}},
        GuestbookReader{"TheOwnerWriting", kRosa, kRosa, {"txt_myspace", "txt_btn_profile"},
                        {"txt_btn_edit", "txt_btn_delete"}},
        GuestbookReader{"AnotherPlayer", kMina, kJuno, {"txt_myspace", "txt_btn_addfriend", "txt_btn_profile"}, {}}),
    [](const ::testing::TestParamInfo<GuestbookReader>& info) { return std::string(info.param.name); });

// The rows' touch sound: the visit plays none; the others one as they are pressed down, the
// report one more as it is let go. A release away from the row chooses nothing.
TEST_F(VisitPages, AGuestbookRowSoundsAsItIsPressedAndTheReportAgainAsItIsLetGo) {
    SignIn(kRosa);
    DataManager::Instance().m_cMyInfo->user_id = kRosa;
    UIMyspaceGuestbook* book = OpenGuestbookOf(kRosa);
    ASSERT_NE(book, nullptr);
    UIMyspaceGuestbookSlot* cell = Cell(*book, 900001);
    ASSERT_NE(cell, nullptr);
    // Counts the touch sounds playing at this moment, so a sound that has ended no longer counts.
    const auto touches = [] {
        int count = 0;
        for (const auto& sound : engine::AudioSource::NowPlaying()) {
            count += sound.clipName.find("sfx_button_touch_02") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    struct Case {
        const char* key;
        bool menu;
        // The sounds expected to be playing after the press and after the release. The report goes
        // from 1 to 2, as the second starts while the first is still heard.
        int pressed, released;
    };
    const Case cases[] = {{"txt_myspace", false, 0, 0},
                          {"txt_btn_addfriend", false, 1, 1},
                          {"txt_btn_profile", false, 1, 1},
                          {"txt_btn_delete", true, 1, 1},
                          {"txt_btn_report", true, 1, 2}};
    // A point on the page's title, away from both lists. Letting go there is not a tap on the row.
    const engine::Vec2 away = Input::ScreenPointOf(*book->titleLabel->Owner());
    for (const Case& c : cases) {
        ASSERT_TRUE(c.menu ? TapAt(cell->menuBtn.Get()) : TapChild(cell, "body/btnProfile")) << c.key;
        engine::GameObject* row = RowOf(c.menu ? cell->menuList : cell->profilePopupList, c.key);
        ASSERT_TRUE(row != nullptr && row->ActiveInHierarchy()) << c.key;
        // Opening the list makes a sound as well. The clock moves on until it is over, so the
        // counts below belong to the row alone.
        engine.AdvanceSeconds(0.5);  // the opening button's sound over
        ASSERT_EQ(touches(), 0) << c.key;
        // Press and release are sent apart, with a frame between them, because the case has to
        // count in the middle of a touch.
        Input::Press(Input::ScreenPointOf(*row));
        engine.RunFrames(1);
        EXPECT_EQ(touches(), c.pressed) << c.key;
        Input::Release(away);
        engine.RunFrames(1);
        EXPECT_EQ(touches(), c.released) << c.key;
        SettleFrames();
        // The delete row is among those pressed, so an unchanged list shows that a release
        // elsewhere does not carry out the deed. The page still being current shows the same for
        // the visit.
        EXPECT_EQ(Articles(*book), 1u) << c.key;
        EXPECT_EQ(UIManager::Instance().GetCurrentPageInstance<UIMyspaceGuestbook>(), book) << c.key;
        // Closed again for the next row.
        ASSERT_TRUE(c.menu ? TapAt(cell->menuBtn.Get()) : TapChild(cell, "body/btnProfile")) << c.key;
    }
    EXPECT_TRUE(Received("/v2/myspace/timeline/report").empty());
}

TEST_F(VisitPages, AnArticleShowsItsAgeInWholeUnits) {
    // A fixed time, so the ages do not depend on when the test runs.
    const DateTime now = *DateTime::ParseExact("2026-06-01 12:00:00");
    struct Case {
        double seconds;
        const char* shown;
    };
    // The cases sit at the edges. A full day of 86400 seconds is still 24 h, and one second more
    // makes it 1 d. Parts of a unit are dropped: 3601 seconds are 1 h.
    for (const Case c : {Case{59 * 60, "59 min"}, Case{3601, "1 h"}, Case{86400, "24 h"}, Case{86401, "1 d"}}) {
        EXPECT_EQ(UIMyspaceGuestbook::AgeText(now, now.AddSeconds(-c.seconds)), c.shown) << c.seconds;
    }
}

TEST_F(VisitPages, TheCaptureOfAVisitedRoomIsAPngOfTheRoomsFullSizeAndTheSharedFileIsRemoved) {
    UIMyspaceVisitRoom* room = Visit(kJuno);
    ASSERT_NE(room, nullptr);
    // The capture button first asks for a confirmation, so the page opens after the second tap.
    ASSERT_TRUE(TapChild(room, "btnCapture"));
    ASSERT_TRUE(TapAt(engine::GameObject::Find("UI Root/Popup/UIPopupCommonConfirm/UIPopupNormal/grid/btnConfirm")));
    RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UICaptureMyspace>() != nullptr; });
    SettleFrames();
    UICaptureMyspace* page = UIManager::Instance().GetCurrentPageInstance<UICaptureMyspace>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsMySpace());
    // Two figures: the owner's slot and the player's, the player's posed on top of the room.
    const auto& copy = *page->_pageData->spaceData;
    ASSERT_FALSE(copy.layablePropList.empty());
    // The player's figure is the first prop of the list although the room is Juno's: it was added
    // to the page's copy for the picture.
    EXPECT_EQ(copy.layablePropList.front().owner_user_id, kMina);
    // In another player's room the figures can be moved, but the furniture stays as its owner
    // placed it.
    EXPECT_TRUE(UICaptureMyspace::CanEdit(copy.layablePropList.front(), kJuno));
    EXPECT_FALSE(UICaptureMyspace::CanEdit(copy.layablePropList.back(), kJuno)) << "her furniture";

    ASSERT_TRUE(TapChild(page, "btnCapture"));
    RunUntil([&] { return page->lastCapture.has_value(); });
    ASSERT_TRUE(page->lastCapture.has_value());
    // The size is that of the whole room and not of the screen, which is 720 wide here.
    EXPECT_EQ(page->lastCapture->Width(), 2880);
    EXPECT_EQ(page->lastCapture->Height(), 1600);
    // Counts the pixels that differ from the corner pixel. A picture of the right size in a single
    // colour would give 0.
    EXPECT_GT(page->lastCapture->CountDifferent(page->lastCapture->At(0, 0)), 1000) << "the room is drawn";
    ASSERT_TRUE(page->previewRoot->ActiveSelf());
    // The preview shows the picture shrunk once to the 720 × 400 pixels it covers on this screen.
    const auto shown = page->previewTexture->Image();
    ASSERT_NE(shown, nullptr);
    // A quarter of the captured size each way: 2880 / 4 = 720 and 1600 / 4 = 400.
    EXPECT_EQ(shown->Width(), 720);
    EXPECT_EQ(shown->Height(), 400);

    auto& gallery = engine::Platform::Gallery();
    // Counted before saving, so pictures already in the album do not end the wait.
    const size_t saved = gallery.List(UICaptureMyspace::kAlbum).size();
    ASSERT_TRUE(TapChild(page, "previewRoot/btnSave"));
    RunUntil([&] { return gallery.List(UICaptureMyspace::kAlbum).size() > saved; });
    const auto pictures = gallery.List(UICaptureMyspace::kAlbum);
    ASSERT_GT(pictures.size(), saved);
    // The file is read back from the gallery, which shows that what was saved is a readable
    // picture of full size and not the smaller preview.
    const engine::Image png = engine::Image::ReadPng(pictures.back().path);
    EXPECT_EQ(png.Width(), 2880);
    EXPECT_EQ(png.Height(), 1600);
    EXPECT_TRUE(pictures.back().name.starts_with("Corvena_"));
    EXPECT_TRUE(pictures.back().name.ends_with(".png"));
    // The search finds the first extension and the size less 4 is where the last one starts. The
    // two agree only if the extension occurs once.
    EXPECT_EQ(pictures.back().name.find(".png"), pictures.back().name.size() - 4) << "one extension";

    auto* share = dynamic_cast<engine::LocalShareSheet*>(&engine::Platform::Share());
    ASSERT_NE(share, nullptr);
    const size_t shares = share->Shares().size();
    ASSERT_TRUE(TapChild(page, "previewRoot/btnShare"));
    RunUntil([&] { return share->Shares().size() > shares; });
    ASSERT_GT(share->Shares().size(), shares);
    const auto& file = share->Shares().back().files.front();
    // The path was handed over when sharing, and the file is gone by now, so repeated shares do
    // not pile up copies.
    EXPECT_FALSE(std::filesystem::exists(file)) << "the shared copy is not kept";
}

// The own room's capture page poses the player's figure and the room level's empty slots; a
// friend's figure saved in the room stays in the room and takes no slot.
TEST_F(VisitPages, TheOwnRoomsCapturePageHasThePlayersFigureAndTheLevelsEmptySlotsOnly) {
    // Level 1 allows three more characters, which gives the three empty slots expected below.
    TableManager::Instance().myspaceLvDic[1].max_cha = 3;
    // Further figure props for other characters, so that there is one for each of the three slots
    // besides the one Juno's figure uses.
    for (int more : {kFigure + 2, kFigure + 3, kFigure + 4}) {
        Prop(more, ePropType::OtherCharacter, 0, 2, 0, 2);
        Client(more, true, false, 80, 120).prop_prefab = "prop_figure_01";
    }
    const auto figure = [](std::int64_t guid, int propId, const char* owner, int layer) {
        return boost::json::object{{"guid", guid},     {"prop_id", propId}, {"pos_x", 0.0},
                                   {"pos_y", 0.0},     {"scale", 1.0},      {"rotate", 0},
                                   {"flip", false},    {"layer", layer},    {"owner_user_id", owner},
                                   {"rotate_f", 0.0},  {"wearSetDic", boost::json::object{{"hair", 503}}}};
    };
    // Two saved figures: guid 1 is the player's own, guid 2 is Juno's. Both are dressed, so they
    // differ in owner, prop and layer.
    ASSERT_TRUE(game.SetUserValue(
        kMina, "myspace_interior",
        boost::json::object{{"placed_prop_list", boost::json::array{figure(1, kFigure, kMina, 2),
                                                                    figure(2, kFigure + 1, kJuno, 1)}},
                            {"space_lv", 1}}));
    // The page needs the room and the player's profile, so the second is asked for once the first
    // has arrived. The room is captured by value to last until the page is opened.
    network().RequestMyspaceOwnPageData({}).Then([](const auto& own) {
        if (!own.IsCompleted()) {
            return;
        }
        auto room = own.Result();
        DataManager::Instance().GetMyProfile([room](const RecvGetProfile* profile) {
            if (profile != nullptr) {
                // The order is that of the page's parameters: the owner's id, the profile, the
                // room.
                ParameterArray param{room->owner_id, *profile, room};
                UIManager::Instance().AddUIBaseInfo(
                    UIBaseInfo::Make(eUIPage::UICaptureMyspace, false, param), param, false);
            }
        });
    });
    RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UICaptureMyspace>() != nullptr; });
    SettleFrames();
    UICaptureMyspace* page = UIManager::Instance().GetCurrentPageInstance<UICaptureMyspace>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsMySpace());
    std::vector<UIMyspaceCharacterListWidgetSlot*> slots;
    for (ICommonGridCell* cell : page->characterListWidget->grid->cellArray()) {
        if (auto* slot = dynamic_cast<UIMyspaceCharacterListWidgetSlot*>(cell)) {
            slots.push_back(slot);
        }
    }
    // One own figure and three empty slots. If Juno's saved figure took a slot, it would show up
    // here as a fifth slot or in place of an empty one.
    ASSERT_EQ(slots.size(), 4u) << "the player's figure, then the level's three empty slots";
    EXPECT_EQ(slots[0]->user_id, kMina);
    EXPECT_EQ(slots[0]->charaNameLabel->Text(), "Mina");
    ASSERT_TRUE(slots[0]->placedData);
    // The slot is tied to the figure saved as guid 1, so posing it moves that figure and does not
    // add a second one.
    EXPECT_EQ(slots[0]->placedData->guid, 1);
    for (size_t i = 1; i < slots.size(); ++i) {
        EXPECT_TRUE(slots[i]->user_id.empty()) << i;
        EXPECT_TRUE(slots[i]->emptyCharaRoot->ActiveSelf()) << i;
    }
    // Juno's figure is still in the room, drawn where it was saved.
    const auto& copy = *page->_pageData->spaceData;
    // Leaving the slots must not mean leaving the room: the figure has to be in the page's copy,
    // or it would be missing from the picture.
    EXPECT_TRUE(std::any_of(copy.layablePropList.begin(), copy.layablePropList.end(),
                            [](const auto& prop) { return prop.owner_user_id == kJuno; }));
}

}  // namespace
}  // namespace roomtest
