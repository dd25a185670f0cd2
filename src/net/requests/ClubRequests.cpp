// Club membership and management requests.

#include <algorithm>

#include <boost/json.hpp>

#include "engine/log.h"
#include "engine/routine.h"
#include "net/NetworkManager.h"
#include "net/requests/ClubRequestKeys.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

using namespace requests;

namespace {

// The tag under which the helpers and requests below write their log lines.
constexpr const char* kTag = "NetworkManager";

// Used for the search tab alone; the other tabs send ClubListQuery, which has no club_name key at
// all.
struct ClubSearchQuery {
    std::string session;
    std::string club_name;
    std::string s_mode;
};
BOOST_DESCRIBE_STRUCT(ClubSearchQuery, (), (session, club_name, s_mode))

struct ClubListQuery {
    std::string session;
    std::string s_mode;
};
BOOST_DESCRIBE_STRUCT(ClubListQuery, (), (session, s_mode))

struct ClubNoticeBody {
    // The notice sits between the session and the club id, so the positional initializer in
    // RequestPostClubNotice swaps its last two arguments.
    std::string session;
    std::string notice;
    int club_id = 0;
};
BOOST_DESCRIBE_STRUCT(ClubNoticeBody, (), (session, notice, club_id))

struct ClubJoinBody {
    std::string session;
    int club_id = 0;
    int join_type = 0;
};
BOOST_DESCRIBE_STRUCT(ClubJoinBody, (), (session, club_id, join_type))

struct ClubMemberModeBody {
    // Sent by the cancel and leave requests, which differ just in m_mode: 4 cancels a join request
    // and 2 leaves the club. RequestPutClubMemeber uses the same path but builds its own body, as
    // its keys depend on the mode.
    std::string session;
    int club_id = 0;
    int m_mode = 0;
};
BOOST_DESCRIBE_STRUCT(ClubMemberModeBody, (), (session, club_id, m_mode))

struct ClubMascotBody {
    std::string session;
    int club_id = 0;
    int care_type = 0;
};
BOOST_DESCRIBE_STRUCT(ClubMascotBody, (), (session, club_id, care_type))

std::string SearchMode(eClubListTab type) {
    // There is no default case, so a compiler that warns about unhandled enum values can point
    // here when a tab is added. Until then such a tab would send an empty s_mode.
    switch (type) {
        case eClubListTab::recommend:
            return "R";
        case eClubListTab::list:
            return "L";
        case eClubListTab::waiting:
            return "W";
        case eClubListTab::search:
            return "S";
    }
    return "";
}

// The list under `key`, created (last) when missing.
boost::json::array& ListOf(boost::json::object& lists, const char* key) {
    // operator[] inserts a null value when the key is missing, and the test below turns that into
    // an array. A value of another kind under the key would be replaced as well.
    boost::json::value& list = lists[key];
    if (!list.is_array()) {
        list.emplace_array();
    }
    // The reference points into lists and may dangle once another key is inserted, so use it at
    // once, as HashTagList does, and do not keep it.
    return list.as_array();
}

// The hashtag answers as the server stores them: list 1 the table rows of questions 1 to 3,
// list 2 the brand of question 4, each list created when first used.
boost::json::object HashTagList(const tsl::ordered_map<int, int>& hash_tag_list) {
    constexpr int kBrandQuestion = TableManager::ClubData::HASHTAG_MAX;
    const auto& rows = TableManager::Instance().clubHashTagDataDic;
    boost::json::object lists;
    // Takes the answers in the map's insertion order. With a table row 12 for question 2, answer
    // 3, the map {2: 3, 4: 7} gives {"1": [12], "2": [7]}. An empty map gives an empty object with
    // neither list.
    for (const auto& [question, answer] : hash_tag_list) {
        // The brand answer goes into list 2 as it is, without a look in the hashtag table.
        if (question == kBrandQuestion) {
            ListOf(lists, "2").push_back(answer);
            continue;
        }
        // 0 stands for no row found. The rows are keyed by their own id, so finding one by
        // question and answer takes a scan, which stops at the first match.
        int rowId = 0;
        for (const auto& [id, row] : rows) {
            if (row.hashtag_id == question && row.hashtag_sub_id == answer) {
                rowId = row.id;
                break;
            }
        }
        // The miss is logged but does not stop the request: the 0 is still added to list 1, which
        // keeps one entry per question other than the brand one.
        if (rowId == 0) {
            engine::Log::Error(kTag, "can not found hash tag id : " + std::to_string(question) +
                                         ", " + std::to_string(answer));
        }
        ListOf(lists, "1").push_back(rowId);
    }
    return lists;
}

// The club of a club answer into DataManager::serverClubData. An answer without a master keeps
// none rather than an empty record, so a reader of the master's club id can tell.
void StoreClub(const RecvGetClub& club, bool withChatTime) {
    // A reference to the shared club data, so the assignments below change what the rest of the
    // client reads.
    ServerClubMergedData& stored = DataManager::Instance().serverClubData;
    stored.detail = club.club_data;
    if (club.master_list.empty()) {
        stored.master.reset();
    } else {
        stored.master = club.master_list.front();
    }
    // The tags are copied first and sorted in place afterwards, because the club passed in is
    // const.
    stored.hashTag = club.club_hash_tag;
    // RequestGetClub passes true and takes over the chat time of the answer. RequestPostClub
    // passes false, so the time already stored stays untouched.
    if (withChatTime) {
        stored.last_club_chat_time = club.last_club_chat_time;
    }
    ServerClubHashTag::SortHashTagList(stored.hashTag);
}

// [RecvBoardData], its lines without an id (one that did not read, or none above 0) left out
// with one line for them all: the board orders its lines by id, so such a line would stand
// first of the board whatever its date.
std::optional<ParameterArray> BoardLines(const Answer& answer) {
    // An empty optional tells the reply handler that the payload did not read, which differs from
    // a board that read well and has no lines.
    std::optional<RecvBoardData> board = ReadPayload<RecvBoardData>(answer);
    if (!board) {
        return std::nullopt;
    }
    // remove_if moves the kept lines to the front in their old order and returns where the rest
    // begins. Ids 5, 0, 9, -1 leave 5 and 9, with 2 lines to cut off.
    const auto refused = std::remove_if(board->board_data.begin(), board->board_data.end(),
                                        [](const ServerBoardData& line) { return line.id <= 0; });
    // Has to be counted before the erase, which invalidates both iterators and drops the lines
    // being counted.
    const auto left = static_cast<size_t>(std::distance(refused, board->board_data.end()));
    board->board_data.erase(refused, board->board_data.end());
    if (left > 0) {
        engine::Log::Warning(kTag, "club board: " + std::to_string(left) +
                                       " lines without an id were left out");
    }
    return Utils::ToParameter(std::move(*board));
}

// Takes the callback and results by value so that they live in the coroutine's frame. References
// would dangle, since the caller has returned by the time the routine resumes.
engine::Routine CoCallBack(NetworkManager::ParamCallBack callBack, ParameterArray results) {
    co_await engine::NextFrame{};
    if (callBack) {
        callBack(results);
    }
}

// The board text goes out under msg, after the club id, though RequestPostClubBoard takes the text
// first.
struct ClubBoardPostBody {
    std::string session;
    int club_id = 0;
    std::string msg;
};
BOOST_DESCRIBE_STRUCT(ClubBoardPostBody, (), (session, club_id, msg))

}  // namespace

// Answers a caller without a request to the server. The callback runs after the wait for the next
// frame, never inside this call, so the caller sees the same order of events as with a real
// answer.
void NetworkManager::CallBackNextFrame(ParamCallBack callBack, ParameterArray results) {
    StartRoutine(CoCallBack(std::move(callBack), std::move(results)));
}

// Builds one of two queries by tab. Searching for abc sends club_name abc with mode S, while the
// waiting tab sends mode W and ignores club_name.
void NetworkManager::RequestGetClubSearch(ParamCallBack _callback, eClubListTab type,
                                          const std::string& club_name) {
    std::string query;
    if (type == eClubListTab::search) {
        // An empty name ends here without a request; the callback is still answered, one frame
        // later.
        if (club_name.empty()) {
            engine::Log::Error(kTag, "club name is empty");
            // The list page waits for an answer: it hears an empty one.
            CallBackNextFrame(std::move(_callback), Utils::ToParameter(RecvGetClubSearch{}));
            return;
        }
        query = Query(ClubSearchQuery{CurrentSession(), club_name, SearchMode(type)});
    } else {
        query = Query(ClubListQuery{CurrentSession(), SearchMode(type)});
    }
    SendParam("/v1/club/search" + query, nullptr, Method::Get, Reply([](const Answer& answer) {
                  std::optional<RecvGetClubSearch> read = ReadPayload<RecvGetClubSearch>(answer);
                  // An unreadable payload gives the same kind of default record as the empty-name
                  // path, so the caller handles both alike. Init is not called on it.
                  if (!read) {
                      return Utils::ToParameter(RecvGetClubSearch{});
                  }
                  RecvGetClubSearch search = std::move(*read);
                  // Init has to run before the record is moved into the parameters, or the caller
                  // would receive it unprepared.
                  search.Init();
                  return Utils::ToParameter(std::move(search));
              }),
              std::move(_callback));
}

// The club itself goes into DataManager::serverClubData, not to the callback. The callback gets
// true even when the payload was unreadable or not kept, so true does not mean that the stored
// club is new.
void NetworkManager::RequestGetClub(ParamCallBack _callback, int club_id) {
    SendParam("/v1/club" + Query(ClubIdKeys{CurrentSession(), club_id}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  if (const auto club = ReadPayload<RecvGetClub>(answer)) {
                      // A club without an id would replace the player's club with none.
                      if (club->club_data.id > 0) {
                          StoreClub(*club, true);
                      } else {
                          engine::Log::Warning(kTag, "club: an answer without a club id was not kept");
                      }
                  }
                  return Utils::ToParameter(true);
              }),
              std::move(_callback));
}

// Creates a club, stores the one that comes back and gives its id to the callback. frame_id is
// sent as emblem_id.
void NetworkManager::RequestPostClub(ParamCallBack _callback, const std::string& name,
                                     bool public_yn, bool join_type, int mascot_id, int frame_id,
                                     const std::string& country_id,
                                     const tsl::ordered_map<int, int>& hash_tag_list) {
    boost::json::object body;
    body["session"] = CurrentSession();
    body["club_name"] = name;
    body["public_yn"] = public_yn ? "Y" : "N";
    // The flag is inverted on the wire: true is sent as 0 and false as 1. RequestPutClub uses the
    // same mapping, and the two must stay in step.
    body["join_type"] = join_type ? 0 : 1;
    body["mascot_id"] = mascot_id;
    body["emblem_id"] = frame_id;
    body["country_id"] = country_id;
    body["hash_tag_list"] = HashTagList(hash_tag_list);
    SendParam("/v1/club", body, Method::Post, Reply([](const Answer& answer) {
                  std::optional<RecvGetClub> read = ReadPayload<RecvGetClub>(answer);
                  if (!read) {
                      // Returns the id of a default record, so that this path yields the same
                      // parameter type as success. The stored club is left as it was.
                      return Utils::ToParameter(RecvGetClub{}.club_data.id);
                  }
                  const RecvGetClub club = std::move(*read);
                  StoreClub(club, false);
                  return Utils::ToParameter(club.club_data.id);
              }),
              std::move(_callback));
}

// m_mode decides which arguments are sent: 1 sends the name, 0 the settings and hashtags.
// Arguments that do not belong to the mode are ignored, and another mode sends just session,
// m_mode and club_id.
void NetworkManager::RequestPutClub(ParamCallBack _callback, int m_mode, int club_id,
                                    const std::string& club_name, bool public_yn, bool join_type,
                                    const std::string& country_id, int frame_id,
                                    const tsl::ordered_map<int, int>& hash_tag_list) {
    boost::json::object body;
    body["session"] = CurrentSession();
    body["m_mode"] = m_mode;
    body["club_id"] = club_id;
    if (m_mode == 1) {
        // The key is name here, whereas creating a club sends club_name.
        body["name"] = club_name;
    } else if (m_mode == 0) {
        body["public_yn"] = public_yn ? "Y" : "N";
        body["join_type"] = join_type ? 0 : 1;
        body["emblem_id"] = frame_id;
        body["country_id"] = country_id;
        body["hash_tag_list"] = HashTagList(hash_tag_list);
    }
    SendParam("/v1/club", body, Method::Put, Reply(TrueFlag), std::move(_callback));
}

// Sends the ids in the body of the DELETE, not in a query.
void NetworkManager::RequestDeleteClub(ParamCallBack _callback, int club_id) {
    SendParam("/v1/club", ClubIdKeys{CurrentSession(), club_id}, Method::Delete, Reply(TrueFlag),
              std::move(_callback));
}

void NetworkManager::RequestPostClubNotice(ParamCallBack _callback, int club_id,
                                           const std::string& notice) {
    SendParam("/v1/club/notice", ClubNoticeBody{CurrentSession(), notice, club_id}, Method::Post,
              Reply(TrueFlag), std::move(_callback));
}

// The callback gets [true] when joined or requested, or [false, text] when the answer carries a
// penalty time. It has to test the first parameter before reading the second, which success does
// not provide.
void NetworkManager::RequestPostClubJoin(ParamCallBack _callback, int club_id,
                                         eClubJoinType join_type) {
    // Reduces the enum to 0 or 1: any value other than 0 is sent as 1, so 2 would also go out as
    // 1.
    const int sentType = static_cast<int>(join_type) != 0 ? 1 : 0;
    SendParam("/v1/club/join", ClubJoinBody{CurrentSession(), club_id, sentType}, Method::Post,
              Reply([](const Answer& answer) {
                  // if_object gives null when the message is not an object, so such an answer
                  // counts as having no penalty instead of throwing.
                  const boost::json::object* msg = answer.Msg().if_object();
                  const boost::json::value* penalty =
                      msg != nullptr ? msg->if_contains("penalty_time") : nullptr;
                  // The presence of the key decides, not its value: a penalty_time of 0 still
                  // yields false. A value that JsonScalarText cannot turn into text becomes an
                  // empty string.
                  if (penalty != nullptr) {
                      return Utils::ToParameter(false, JsonScalarText(*penalty).value_or(""));
                  }
                  return Utils::ToParameter(true);
              }),
              std::move(_callback));
}

// The fixed mode 4 marks the cancel; path, method and reply are the same as for leaving.
void NetworkManager::RequestPutClubMemberJoinCancle(ParamCallBack _callback, int club_id) {
    SendParam("/v1/club/member", ClubMemberModeBody{CurrentSession(), club_id, 4}, Method::Put,
              Reply(TrueFlag), std::move(_callback));
}

// The fixed mode 2 marks the leave. The request does not clear serverClubData, so the stored club
// remains until other code changes it.
void NetworkManager::RequestPutClubMemberLeave(ParamCallBack _callback, int club_id) {
    SendParam("/v1/club/member", ClubMemberModeBody{CurrentSession(), club_id, 2}, Method::Put,
              Reply(TrueFlag), std::move(_callback));
}

void NetworkManager::RequestGetClubMember(int club_id, ParamCallBack _callback) {
    SendParam("/v1/club/member" + Query(ClubIdKeys{CurrentSession(), club_id}), nullptr,
              Method::Get, Reply(Record<RecvClubMemberData>), std::move(_callback));
}

// One request for several member actions: m_mode picks the keys. Modes 0 and 3 act on the first
// user of target_user, mode 1 on the whole list.
void NetworkManager::RequestPutClubMemeber(int club_id, int m_mode,
                                           const std::vector<std::string>& target_user,
                                           int member_type, ParamCallBack _callback) {
    boost::json::object body;
    body["session"] = CurrentSession();
    body["club_id"] = club_id;
    body["m_mode"] = m_mode;
    // front() on an empty vector is undefined behaviour, so an empty list gives an empty id
    // instead.
    const std::string first = target_user.empty() ? std::string() : target_user.front();
    switch (m_mode) {
        case 0:
            body["target_user_id"] = first;
            break;
        // Sends each id in the given order; an empty target_user sends an empty array.
        case 1: {
            boost::json::array ids;
            for (const std::string& id : target_user) {
                ids.emplace_back(id);
            }
            body["target_user_id_list"] = std::move(ids);
            break;
        }
        // The one mode that sends member_type; for the others the argument has no effect.
        case 3:
            body["target_user_id"] = first;
            body["modify_m_type"] = member_type;
            break;
        // Other modes go out with just the session, club_id and m_mode.
        default:
            break;
    }
    SendParam("/v1/club/member", body, Method::Put,
              // The member list refreshes itself on this code before the popup is read.
              Reply(TrueFlag).OnError(
                  [](const Answer& answer, const ParamCallBack& callBack) {
                      // Only 35004 is answered here, with [false]. For other codes this step does
                      // nothing and leaves the callback uncalled. CallBackWith builds a handler,
                      // which is why it is invoked at once with the same answer and callback.
                      if (answer.Code() == 35004) {
                          CallBackWith(Utils::ToParameter(false))(answer, callBack);
                      }
                  },
                  ErrorStep::BeforePopup),
              std::move(_callback));
}

// Refreshes the set of owned emblems in DataManager. The callback gets true on each path, so a
// caller reads the result from serverClubEmblemSet.
void NetworkManager::RequestGetClubEmblem(ParamCallBack _callback, int club_id) {
    SendParam("/v1/club/emblem" + Query(ClubIdKeys{CurrentSession(), club_id}), nullptr,
              Method::Get, Reply([](const Answer& answer) {
                  std::optional<RecvClubEmblem> read = ReadPayload<RecvClubEmblem>(answer);
                  if (!read) {
                      // Leaves before the clear below, so an unreadable answer keeps the emblems
                      // known so far.
                      return Utils::ToParameter(true);
                  }
                  const RecvClubEmblem emblems = std::move(*read);
                  std::set<int>& owned = DataManager::Instance().serverClubEmblemSet;
                  // The answer replaces the set rather than adding to it, so emblems missing from
                  // the new list disappear. Duplicate ids collapse in the set.
                  owned.clear();
                  for (const ServerClubEmblem& emblem : emblems.emblem_list) {
                      owned.insert(emblem.emblem_id);
                  }
                  return Utils::ToParameter(true);
              }),
              std::move(_callback));
}

// Sends a mascot care action and keeps the club data that comes back.
void NetworkManager::RequestPostClubMascot(ParamCallBack _callback, int club_id, int care_type) {
    SendParam("/v1/club/mascot", ClubMascotBody{CurrentSession(), club_id, care_type}, Method::Post,
              Reply([](const Answer& answer) {
                  if (auto mascot = ReadPayload<RecvClubMascot>(answer)) {
                      // Replaces the detail alone; the master, hashtags and last chat time stay as
                      // StoreClub left them. When the payload does not read, nothing is changed,
                      // yet the callback still gets true.
                      DataManager::Instance().serverClubData.detail = std::move(mascot->club_data);
                  }
                  return Utils::ToParameter(true);
              }),
              std::move(_callback));
}

// Sends a POST with the ids as its body, although the name says Get.
void NetworkManager::RequestGetClubReward(ParamCallBack _callback, int club_id) {
    SendParam("/v1/club/reward", ClubIdKeys{CurrentSession(), club_id}, Method::Post,
              Reply(Record<RecvClubReward>), std::move(_callback));
}

// BoardLines filters the answer, so the callback may receive fewer lines than the server sent.
void NetworkManager::RequestGetClubBoard(ParamCallBack _callback, int club_id) {
    SendParam("/v1/club/board" + Query(ClubIdKeys{CurrentSession(), club_id}), nullptr, Method::Get,
              Reply(BoardLines), std::move(_callback));
}

// The answer to a new post is read as a board like that of the GET, through the same filter, so a
// caller can treat both results the same way.
void NetworkManager::RequestPostClubBoard(const std::string& text, int club_id,
                                          ParamCallBack _callback) {
    SendParam("/v1/club/board", ClubBoardPostBody{CurrentSession(), club_id, text}, Method::Post,
              Reply(BoardLines), std::move(_callback));
}
