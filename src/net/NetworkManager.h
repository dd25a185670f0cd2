#pragma once
// The one client of the game server: server selection, the request queue and its transport, the
// response envelope and the common error popup, the session and account requests, and the chat
// socket. Each feature's request methods are added beside these, one file per catalogue under
// net/requests/, and all of them go through SendParam or SendNormal (below, "Writing a request").
//
// Transport contract:
// - Exactly one request is in flight. Send appends a SendData to `sendQ` and tries to send;
//   SendRequest does nothing while `isWaitReceive` is set. The next request goes out when the
//   handler of the answer in flight has returned, so answers are handled strictly in request
//   order and a request issued from inside a handler or a caller's callback goes out right after.
// - A request is queued together with its caller's callback (SendParam, SendNormal) and the
//   callback travels with it: its handler is given that callback and no other, whatever the
//   answer's code, so no answer can reach another request's callback. Answers are never handled
//   inside the call that queued them: the engine delivers them in a later frame.
// - What a handler needs of its request's arguments travels in the handler's closure, never in
//   shared fields, so two requests of the same kind cannot mix their arguments.
// - The session is refreshed when a request leaves: the "session" value of a GET's query and the
//   "session" key of a body are replaced by the current token (GameManager::session); a body
//   without that key is sent without one. While no token is held, a request keeps the one it was
//   built with (the logout: the game manager forgets the token right after asking for it). GET
//   sends the body text ("null", or "{}") and no content type; POST, PUT and DELETE carry
//   "application/json; charset=UTF-8".
// - While a request is in flight the network touch block (`networkBlock`) is shown.
// - In the main lobby, a request is refused when the server date has moved past the lobby's day
//   key (`firstCallTime`) and no tutorial of TutorialManager plays: the reset notice opens and the
//   in-flight flag stays set until the reset re-initialises the manager.
//
// Failures, each ending in a state from which the client goes on:
// - no answer (Error, Aborted, time-outs): the common error popup with code 500; the flag is
//   cleared.
// - an HTTP status of 400 or above (404 included), or an empty answer: the code-500 popup; the
//   flag stays set until the popup's confirm resets the game.
// - an answer that is not JSON, has no integer "code", or whose handler or caller's callback
//   throws: the code-500 popup; the flag is cleared and the queue goes on.
// - The reset codes (400, 401, 500, 25006) drop the callback of the request in flight and the
//   requests still waiting to be sent, callbacks and all.
//
// Secrets: the session token, restore codes and the push registration id are registered with
// the log (engine::Log::SetSecret) and blanked out of every request, answer and error text this
// manager writes; the error text can reach the support mail.
//
// Chat socket: at most one, owned here. Its events reach the chat page (UIChat) only while the
// chat page is the current page; the opener's callback hears true once on open, or false once
// when the open fails.
//
// Main thread only.

#include <charconv>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "core/AsyncTask.h"
#include "core/DateTime.h"
#include "core/MonoSingleton.h"
#include "core/ServerLink.h"
#include "core/Utils.h"
#include "engine/json_record.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/web_request.h"
#include "engine/web_socket.h"
#include "net/eClubListTab.h"
#include "net/eDiarySearchType.h"
#include "net/eServer.h"
#include "player/answers/RecvGetProfile.h"
#include "player/state/club/ClubRecords.h"
#include "player/state/craft/CraftRecords.h"
#include "player/state/login/ePlatform.h"
#include "player/state/room/MyspacePageData.h"
#include "player/state/room/MyspaceRecords.h"

class NetworkManager : public MonoSingleton<NetworkManager> {
public:
    // Out of line, so the members' containers are compiled once, not in every user.
    NetworkManager();
    ~NetworkManager() override;

    enum class eApiVersion { V1 = 0, V2 = 1 };
    using Method = engine::WebRequest::Method;

    // The envelope of an answer: the parsed object, its code, and its "msg" (null when absent).
    struct Envelope {
        boost::json::value root;
        int code = -1;
        const boost::json::value& Msg() const;
    };

    // The caller's callbacks: one array of results (the result shapes below), or none.
    using ParamCallBack = std::function<void(const ParameterArray& results)>;
    using NormalCallBack = std::function<void()>;
    // The handler of one request: the body text that was sent, the answer text and the caller's
    // callback of that request (empty when the caller gave none; a NormalCallBack travels as a
    // ParamCallBack that ignores its results), which it calls or drops. It returns false when the
    // answer cannot be read (not JSON, no integer "code"); the transport then shows the code-500
    // popup. Every request's handler is a requests::Reply (net/requests/Reply.h).
    using ParamHandler = std::function<bool(const std::string& sent, const std::string& answer,
                                            const ParamCallBack& callBack)>;

    // Result shapes a ParamCallBack receives, item by item: a text is a std::string, a JSON tree
    // (the envelope, a payload) a boost::json::value, an integer an int, a flag a bool, a typed
    // record its own type. A callback the catalogues call "without an array" receives the empty
    // array. The shapes the catalogues share are named in net/requests/ResultShapes.h.

    // One request with its caller's callback, moved into the queue and into the current request.
    // A normal callback travels as a ParamCallBack that ignores its results.
    struct SendData {
        eApiVersion apiVersion = eApiVersion::V1;
        std::string protocolName;  // the path from its version prefix on, with a GET's query
        std::string data;          // the body as JSON text; "null" when there is none
        Method method = Method::Get;
        ParamHandler handler;
        ParamCallBack callBack;
        std::optional<bool> keepAlive = std::nullopt;
    };

    // The options of one request.
    struct SendOptions {
        eApiVersion apiVersion = eApiVersion::V1;
        // The client's response cache is off for the request when it can go out at once.
        bool disableCache = false;
        // Whether the request's connection is kept open after it; unset, the web client's
        // process-wide default decides.
        std::optional<bool> keepAlive = std::nullopt;
    };

    // The body or query of a request that carries the session and nothing else.
    struct SessionOnly {
        std::string session;
    };

    static constexpr const char* USER_ID_KEY = ServerLink::USER_ID_KEY;
    static constexpr const char* GS_SERVER_ID_KEY = "GS_SERVER_ID";
    static constexpr const char* strDefaultUserID = ServerLink::strDefaultUserID;
    // The most play time, in seconds, that the logout reports.
    static constexpr int kMaxTotalPlayTime = ServerLink::kMaxTotalPlayTime;
    // Seconds; long on purpose: a slow answer keeps the touch block up rather than failing.
    static constexpr double kDefaultTimeOut = 6000.0;
    // The client's own code for transport failures and unreadable answers.
    static constexpr int kClientErrorCode = 500;

    // ---- server selection ----
    // Selects the server and sets its bases from the build settings (net/ServerAddress.h): DEV and
    // NONE take the DEV addresses, QA, GS and LIVE their own; PR (and anything else) changes the
    // selector only. The chat address is read when a socket opens.
    void InitServer(eServer value);
    eServer Server() const { return _server; }
    // The content host's manage and asset-package folders: tableUri + "/manage", + "/assetbundle".
    std::string manageUri() const { return tableUri + "/manage"; }
    std::string assetUri() const { return tableUri + "/assetbundle"; }
    bool IsWaitReceive() const { return isWaitReceive; }
    // True while a request waits in the queue or is in flight.
    bool HasPendingRequest() const { return !sendQ.empty() || isWaitReceive; }

    // Reloads the stored user id, clears the in-flight flag and the send queue with its callbacks
    // (a request in flight is abandoned: its answer is never handled), forgets the lobby's day
    // key, dismisses this manager's loading indicator and closes the chat socket. Keeps the
    // selected server and its addresses. Run at creation and by every game reset.
    void Init() override;

    // ---- transport ----
    // "?k=v&k2=v2" from a described record, in declaration order, numbers in decimal and texts
    // as they are; keys and values are percent-encoded (engine::UrlEncode keeping commas), so
    // ids, tokens and comma-joined lists read unchanged while a typed text cannot add keys.
    template <class Record>
    static std::string Query(const Record& record) {
        // Written from the record's fields as QueryOf writes the record's tree, without the
        // tree: a text is encoded where it stands and an integer written where it is, and only
        // a field of another kind is made a JSON value first.
        static_assert(engine::detail::UniqueMemberNames<Record>(),
                      "a query's keys need names of their own");
        std::string query = "?";
        boost::mp11::mp_for_each<engine::detail::Members<Record>>([&](auto member) {
            using Field = std::remove_cvref_t<decltype(record.*member.pointer)>;
            const Field& value = record.*member.pointer;
            if constexpr (std::is_same_v<Field, std::string>) {
                AppendQueryField(query, member.name, std::string_view(value));
            } else if constexpr (std::is_integral_v<Field> && !std::is_same_v<Field, bool>) {
                // As the tree holds it: an int64 or a uint64, in decimal.
                using Wide = std::conditional_t<std::is_signed_v<Field>, std::int64_t, std::uint64_t>;
                char digits[24];
                const auto written =
                    std::to_chars(digits, digits + sizeof digits, static_cast<Wide>(value));
                AppendQueryField(query, member.name,
                                 std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
            } else {
                AppendQueryField(query, member.name, engine::WriteRecord(value));
            }
        });
        return query;
    }
    // Writes the text to the debug log in pieces of at most 3000 characters, secrets left out.
    static void DebugString(const std::string& text);
    void WriteLog(const std::string& text) { lastLog = text; }
    // Shows or hides the network touch block; nothing without it.
    void SetNetworkBlock(bool enable);

    // The text with the values of "session" (query and JSON), "reg_id" and any text-valued
    // "code" (restore codes) blanked, and the log's secrets cut out.
    static std::string WithoutSecrets(const std::string& text);
    // The day key of a date: year * 10000 + month * 100 + day.
    static int DayKey(const DateTime& date);

    // ---- envelope and errors ----
    // The envelope of an answer, or nothing when it is no JSON object or its "code" is neither
    // an integer nor the text of one the int can hold (a code out of range or not finite).
    static std::optional<Envelope> ReadEnvelope(const std::string& answer);
    // Shows the error for a code. Reset codes (400, 401, 500, 25006) drop the callback of the
    // request in flight and the send queue, and their confirm resets the game. In the login scene
    // the scene's own notice shows "server_error_<code>\n(<code>)" with a support button (for
    // 25004 the blocked account text and the support mail); elsewhere the common notice
    // "server_error_<code>", the main lobby giving 4019 and 15002 the current page's up action
    // and 49002 (the ambassador page's vote lock) and 20004 (the side menu's rebuild) to the
    // pages listening to lobbyErrorConfirmed. `errorMsg` (the transport's error text, or empty)
    // is what the support popup shows. Before the common notice shows, a playing tutorial stops
    // and the top bar's touch block is lifted.
    void CommonErrorPopup(int errorcode, const std::string& errorMsg);
    // The confirm of a main-lobby error whose action belongs to a page, with its code.
    // Class-wide, so a listener never creates the manager to connect.
    static engine::Signal<int> lobbyErrorConfirmed;
    // The chat socket's events, for the chat page: a text frame, the close, and the failure after
    // open with the socket's state. A frame nobody hears is logged and dropped.
    static engine::Signal<const std::string&> chatReceived;
    static engine::Signal<> chatClosed;
    static engine::Signal<int> chatFailed;
    // The friend list was loaded again after an answer found it out of date, and stored.
    static engine::Signal<> friendListReloaded;
    // A new account signed up: the platform it linked ("google", "facebook", "apple" or
    // "guest") and its id. A function's own static: the analytics connect while the libraries
    // load.
    static engine::Signal<const std::string&, const std::string&>& SignedUp();
    // An answer whose mission state the mission hub takes, as its text. A function's own static:
    // the hub connects at the game's start-up.
    static engine::Signal<const std::string&>& MissionAnswered();

    // ---- session, logout, user tables and push ----
    // Whether the device holds no usable account; drops a stored id that was made on GS when
    // another server is selected.
    bool IsNewUser();
    // POST /v1/session for a new account. resetOld: the login reply is written and the callback
    // gets nothing; otherwise nothing is written and the callback gets [0, session, user id], or
    // [code] (then the error popup) on an error.
    void NewSession(EPlatform platform, const std::string& platformId, ParamCallBack callback,
                    bool resetOld);
    // POST /v1/session for the stored account: [true] when the reply holds "chk_idx" (only the
    // session is stored), else the login reply is written and [false].
    void Session(ParamCallBack callback);
    // GET /v1/data with the table names joined by ",": [envelope].
    void RequestUserTable(const std::vector<std::string>& tableList, ParamCallBack callback);
    // GET /v1/new_mark: [envelope].
    void RequestNewMarkData(ParamCallBack callback);
    // DELETE /v1/user/<user id>: (). Sent only when the stored id is an account number (digits
    // only); otherwise an error line and nothing else.
    void RequestWithdrawal(NormalCallBack callback);
    // DELETE /v1/session with the session and the play time: the whole real seconds since the
    // server clock started are added to the account record's total_play_time, capped at
    // kMaxTotalPlayTime. No callback; the answer is not read.
    void RequestCommonLogOut();
    // The same request; () on code 0, otherwise the error popup, whose confirm then resets the
    // game (the session is gone already).
    void RequestChangeLanguageLogOut(NormalCallBack callBack);
    // POST /v1/push: registers the day or the night push; () only when a callback is given.
    void RequestPushReg(const std::string& pushToken, bool isNightPush, NormalCallBack callback);
    // DELETE /v1/push: ends the night push ("N") or the day push ("D"): ().
    void RequestPushDel(NormalCallBack callback, bool isNightPush);
    // POST /v1/heart: [envelope].
    void RequestHeartRefresh(ParamCallBack callback);
    // GET /v1/timesync: ().
    void RequestGetServerTime(NormalCallBack callback);

    // ---- server status, account transfer, restore codes, app version ----
    // GET /v1/status, with the response cache off: [aos_server_status, kor_link, global_link];
    // stores the check versions in GameManager.
    void RequestServerState(ParamCallBack callBack);
    // GET /v1/account: [code is 0], never a popup.
    void RequestAccountCheck(ParamCallBack callBack);
    // GET /v1/trans: [true] when the player has not agreed yet, else [false].
    void RequestGetTransferAgree(ParamCallBack callBack);
    // POST /v1/trans with the agreement and no session: [true].
    void RequestPostTransferAgree(ParamCallBack callBack);
    // GET /v1/transcode: [true] when no restore code is held, [false] otherwise or on an error;
    // never a popup.
    void RequestAccountRestoreHistory(ParamCallBack callback);
    // POST /v1/transcode: [0, restore code]; on an error the popup, then [code].
    void RequestGetAccountRestoreCode(ParamCallBack callback);
    // POST /v1/acctrans: [0, user id of the restored account], or [code]; never a popup. The
    // session sent is the current token, which the caller sets to `newSession` first.
    void RequestUseAccountRestoreCode(const std::string& code, const std::string& newSession,
                                      ParamCallBack callback);
    // DELETE /v1/transcode; no callback, the answer is not read.
    void RequestDeleteAccountRestoreCode();
    // GET of the app-version file on the content host, outside the send queue and with its own
    // callback slot, so it never takes or clears what a queued request owns:
    // [major_version, minor_version, kor_link, global_link]. A failure or an unreadable file
    // shows the code-500 popup.
    void RequestAppVersion(ParamCallBack callBack);
    // GET of the server-address file (tableUri + "/uri.json"), outside the send queue: its
    // "chat" becomes chatUri when it is a ws:// or wss:// address, then [true]; an unreadable
    // file or another address keeps chatUri, logs an error line and gives [false]. The file's
    // "server" is not taken: the game server's bases come only from the build's settings.
    void RequestServerAPI(ParamCallBack callBack);
    // A server-state or asset-info message received (a JSON object): its "chat" becomes chatUri
    // under the same rule as the server-address file's, and true; anything else keeps chatUri,
    // logs an error line and gives false.
    bool ReceiveServerState(const std::string& received);
    bool ReceiveAssetInfo(const std::string& received);

    // ---- chat socket ----
    // The socket states as reported; 4 when there is no socket.
    enum class eWebSocketState { Connecting = 0, Open = 1, Closing = 2, Closed = 3, Unknown = 4 };
    // Opens the chat of that kind (UIChat::eType) and channel. With a socket already there, that
    // socket is closed and forgotten and the callback hears false: the caller opens again. A
    // server without a chat address also reports false.
    void OpenWebSocket(int chat_type, int id, std::function<void(bool)> callback);
    // True when the text went to an open socket.
    bool SendMsgWebSocket(const std::string& msg);
    int GetWebSocketState() const;
    // Asks the socket to close; with setNull it is forgotten at once (no more events).
    void CloseWebSocket(bool setNull);

    // ---- requests of the core runtime, UI framework and tables ----
    // GET /v1/file_size with the body {"session"}: the sizes go to
    // DataManager::InitAssetBundleSizeData, then the callback with no results.
    void RequestAssetBundleSize(ParamCallBack callback);
    // POST /v1/chapter/clear: [envelope].
    void RequestChapterClear(int chapter_id, ParamCallBack callback);
    // POST /v1/contents: [sent body]; on an error the error popup.
    void RequestContentsJoinCheck(int contentsID, ParamCallBack callback);
    // POST and DELETE /v1/wear/favorite: [payload text].
    void RequestPostWearFavorite(ParamCallBack callback, int wear_id);
    void RequestDeleteWearFavorite(ParamCallBack callback, int wear_id);
    // The catalogue page of a wear on the game server, for the in-app web view; sends nothing.
    // It carries the session: every query value is percent-encoded, and it is never logged.
    std::string GetBrandLink(int wearId) const;

    // ---- profiles ----
    // GET /v1/profile: [RecvGetProfile]. A non-zero code shows the error popup, drops the
    // callback and runs `onFailed`, when given, after the popup is up.
    void RequestGetProfile(const std::string& target_user_id, ParamCallBack callback,
                           NormalCallBack onFailed = {});
    // Its handler: [RecvGetProfile]; the owned titles are taken only from the player's own
    // profile. An answer without the profile itself is unreadable.
    static ParamHandler RecvRequestGetProfile(std::string target_user_id, NormalCallBack onFailed);

    // ---- inventory checksums ----
    // POST /v1/checksum/wear, /item, /skillcard with the cache's checksum: [true] when the
    // server's copy of that inventory has the same checksum, [false] when it answers 10001 (no
    // popup); any other code shows the error popup and drops the callback.
    void RequestPostChecksumWear(ParamCallBack callback, std::int64_t checksum);
    void RequestPostChecksumItem(ParamCallBack callback, std::int64_t checksum);
    void RequestPostChecksumSkillCard(ParamCallBack callback, std::int64_t checksum);

    // ---- design, workshop and reform ----
    // POST /v1/craft with the design and the count as text: [envelope, empty]. itemId, makecount
    // and cost are not sent.
    void RequestMakeWearFromDesignPopup(int designid, int count, int itemId, int makecount,
                                        int cost, ParamCallBack _callback);
    // POST /v1/process_design: [RecvProcessDesign], then the mission update.
    void RequestUpcycle(int itemId, int count, ParamCallBack _callback);
    // POST /v1/reform: [envelope], then the mission update.
    void RequestClothReform(int reformID, int count, ParamCallBack _callback);
    // POST /v1/craft_soul, the count as a number: [envelope].
    void RequestMakeWearFromSoulPopup(int designid, int cnt, ParamCallBack _callback);
    // The four crafts' answers. A refused or unreadable craft calls back with nothing, so that
    // its popup is put back in order.
    static ParamHandler RecvMakeWearFromDesignPopupResult();
    static ParamHandler RecvUpcycle();
    static ParamHandler RecvClothReform();
    static ParamHandler RecvRequestMakeWearFromSoulPopup();
    // POST /v1/workshop: a craft starts in an empty slot with the selected catalysts (1 to 3, in
    // order) and the three catalyst counts: [RecvWorkshop], then the mission update.
    void RequestPostWorkshop(int slotId, int wearId, const std::vector<int>& usingCatalyst,
                             int prob_item_cnt, int time_item_cnt, int cost_item_cnt,
                             ParamCallBack _callback);
    // POST /v1/workshop/slot: buys the slot numbered `slotNum`: [record text].
    void RequestPostWorkshopSlot(int slotNum, ParamCallBack _callback);
    // POST /v1/workshop/sapphire: finishes the slot's craft now; the new sapphire totals are set
    // before [RecvWorkShopSapphire].
    void RequestPostWorkshopSapphire(int slotId, ParamCallBack _callback);
    // POST /v1/workshop/complete: [RecvWorkshopComplete] decoded, then the mission update.
    void RequestPostWorkshopComplete(int slotId, ParamCallBack _callback);
    // The four workshop answers' handlers, as the requests above describe them.
    static ParamHandler RecvPostWorkshop();
    static ParamHandler RecvPostWrokshopSlot();
    static ParamHandler RecvPostWrokshopSapphire();
    static ParamHandler RecvPostWorkshopComplete();
    // GET /v1/workshop: every slot received replaces or joins DataManager::serverWorkshopDic by
    // its id, then [RecvWorkshopData].
    void RequestGetWorkshop(ParamCallBack _callback);

    // ---- fashion academy and friend ranking ----
    // GET /v1/fashion_academy: [envelope].
    void RequestGetInfoFashionAcademy(ParamCallBack _callback);
    // POST /v1/fashion_academy with the tag set, the worn outfit and the opponent's difficulty:
    // the contest, the outfits and the exam results are stored, the mission update, then
    // [envelope]. The play event is logged first, whatever the code.
    void RequestFashionAcademyBattleStart(int diff, ParamCallBack _callback);
    // POST /v1/fashion_academy/recharging: (). The recharge event is logged first.
    void RequestFashionAcademyRechargeBattleKey(NormalCallBack _callback);
    // POST /v1/fashion_academy/point_reward: [envelope].
    void RequestFashionAcademyPointReward(ParamCallBack _callback);
    // POST /v1/fashion_academy/end with the outcome (UIContest's win 0, lose 1, draw 2): the
    // ranking, the result, the next opponents and the exam results are stored, the mission
    // update, then [envelope].
    void RequestFashionAcademyResult(int diff, int result, ParamCallBack _callback);
    // GET /v1/fashion_academy/top_ranking: [text].
    void RequestFashionAcademyRank(ParamCallBack _callback);
    // GET /v1/fashion_academy/season_reward/check: [envelope].
    void RequestFashionAcademyRewardCheck(ParamCallBack _callback);
    // POST /v1/fashion_academy/season_reward: (), then the mission update.
    void RequestFashionAcademyRankingReward(NormalCallBack callBack);
    // GET /v1/fashion_academy/season_history, the season only when above 0: [envelope].
    void RequestFashionAcademyRankingHistory(ParamCallBack callBack, int seasonId);
    // GET /v1/fashion_academy/season_reward: [envelope].
    void RequestFashionAcademySeasonResult(ParamCallBack _callback);
    // GET /v1/friend/ranking for the fashion week (mode 0) or the academy (1): [text]. The
    // fashion week's outside its season is refused here: the 15002 notice, nothing sent, no
    // callback.
    void RequestFriendRank(int mode, const std::optional<std::vector<std::string>>& facebookFriendIDArr,
                           ParamCallBack _callback);

    // ---- fashion week ----
    // The requests marked "guarded" are refused here once the season has ended
    // (DataManager::CheckCurrFashionWeekOpen): the 15002 notice opens, whose confirm runs the
    // current page's up action; nothing is sent and the callback is never called.
    // GET /v1/fashion_week: [text].
    void RequestFashionWeek(ParamCallBack _callback);
    // Guarded. POST /v1/fashion_week/regist with the worn outfit: [envelope].
    void RequestJoinFashionWeek(ParamCallBack _callback);
    // Guarded. POST /v1/fashion_week/style with the worn outfit and "mode" 2 for the next season,
    // else 0: the mission update once the code is 0, then [envelope].
    void RequestStyleChangeFashionWeek(bool isPreRegist, ParamCallBack _callback);
    // Guarded. GET /v1/fashion_week/mark: [msg "voting_list", envelope].
    void RequestFashionWeekMark(ParamCallBack _callback);
    // Guarded. POST /v1/fashion_week/mark: [envelope, the body sent].
    void RequestFashionWeekMarkPost(const std::string& vote_taker_id,
                                    const std::string& vote_non_taker_id, ParamCallBack _callback);
    // Guarded. GET /v1/fashion_week/top_ranking: [text].
    void RequestFashionWeekTopRanking(ParamCallBack _callback);
    // Guarded. POST /v1/fashion_week/coin_reward: [envelope].
    void RequestFashionWeekCoinReward(ParamCallBack _callback);
    // GET /v1/fashion_week/season_history, the season only when above 0: [envelope].
    void RequestFashionWeekRankingHistory(ParamCallBack callBack, int seasonId);
    // GET /v1/fashion_week/season_reward: [envelope].
    void RequestFashionWeekRankingPercent(ParamCallBack callBack);
    // POST /v1/fashion_week/season_reward: (), then the mission update.
    void RequestFashionWeekRankingReward(NormalCallBack callBack);
    // GET /v1/fashion_week/reserve: [envelope].
    void RequestFashionWeekResData(ParamCallBack callBack);
    // GET and POST /v1/fashion_week/event/reward, POST /v1/fashion_week/event/craft: [envelope].
    void RequestGetFashionWeekEventReward(int season_id, ParamCallBack callBack);
    void RequestPostFashionWeekEventReward(int group_id, ParamCallBack callBack);
    void RequestPostFashionWeekEventCraft(int group_id, int target_wear_id, ParamCallBack callBack);

    // ---- skill cards, temple girls and profile settings ----
    // POST /v1/skill/slot: [record text].
    void RequestPostSkillSlot(ParamCallBack _callback);
    // POST /v1/skill/combine: [RecvSkillCombine], then the mission update.
    void RequestPostSkillCombine(const std::vector<std::uint64_t>& ids, int grade,
                                 ParamCallBack _callback);
    // POST /v1/skill/level_up; the materials only when there are any: [record text].
    void RequestPostSkillLevelUp(std::uint64_t id, const std::vector<std::uint64_t>& materials,
                                 ParamCallBack _callback);
    // POST /v1/skill/sell: [record text].
    void RequestPostSkillSell(const std::vector<std::uint64_t>& ids, ParamCallBack _callback);
    // POST /v1/skill/deploy: equips or unequips the card: [record text].
    void RequestPostSkillDeploy(std::uint64_t id, ParamCallBack _callback);
    // POST /v1/temple/present with a special (experience) and a normal gift item: [girl id,
    // experience gained, false, special item, its count, normal item, its count], then the
    // mission update. The experience comes from the present table: normal exp x normal count +
    // special exp x special count, in single precision, truncated.
    void RequestSendGifItem(int TempleGirlId, int commonitem, int commonitemCnt, int charexpitem,
                            int charexpCnt, ParamCallBack _callback);
    // GET /v1/temple: [envelope].
    void RequestGetTempleGirl(ParamCallBack _callback);
    // POST /v1/profile with "nickname" or "intro": on code 0 the account record takes the value
    // this request sent, then ().
    void RequestSetProfile(bool isNickName, const std::string& value, NormalCallBack callBack);
    // What a profile text change keeps before it is sent, for its answer to write back: whether
    // it is the nickname, and the text under the nickname's or the introduction's name.
    struct ProfileTextChange {
        bool isNick = false;
        std::string nicknameValue;
        std::string introduceValue;
    };
    // Its handler: on code 0 the account record takes the kept text, then ().
    static ParamHandler RequestSetProfileCallBack(ProfileTextChange kept);
    // POST /v1/profile with the album, title and name tag: [record text].
    void RequestPostProfile(int album, int entitle_id, int name_tag, ParamCallBack callback);
    // PUT /v1/user/<the stored user id>: [record text].
    void RequestPutProfileCountry(const std::string& countryCode, ParamCallBack _callback);
    // Their handlers: the standard one with [record text]; neither writes the account record.
    static ParamHandler RecvPostProfile();
    static ParamHandler RecvPutProfileCountry();

    // ---- dispatch, training and academy event missions ----
    // GET /v1/dispatch: the slots, vehicles and teammates merge into DataManager, then
    // [RecvGetDispatch].
    void RequestGetDispatch(ParamCallBack _callback);
    // POST /v1/dispatch: starts a trip; the slot, vehicle and teammates are stored, the stamp
    // item refreshed, the mission update, then [RecvPostDispatch].
    void RequestPostDispatch(ParamCallBack _callback, int vehicle_id,
                             const std::vector<int>& teammate_ids, int wear_id, int stage_id,
                             bool reduce_time, bool extra_coin, bool extra_wear);
    // PUT /v1/dispatch: collects a finished trip; stored as above, then [RecvPutDispatch].
    void RequestPutDispatch(ParamCallBack _callback, int slot_num);
    // POST /v1/dispatch/slot: finishes the slot's trip now; the new sapphire totals and the
    // vehicle (its end time now) are stored before [RecvPostDispatchSlot].
    void RequestPostDispatchSlot(ParamCallBack _callback, int slot_num);
    // GET /v1/dispatch/slot: [RecvGetDispatchSlot].
    void RequestGetDispatchSlot(ParamCallBack _callback);
    // GET /v1/dispatch/vehicle, /v1/dispatch/teammate: buys one: [RecvGetDispatchVehicle],
    // [RecvGetDispatchTeammate].
    void RequestGetDispatchVehicle(ParamCallBack _callback, int vehicle_id);
    void RequestGetDispatchTeammate(ParamCallBack _callback, int teammate_id);
    // POST /v1/dispatch/teammate: clears the teammates' new marks: [RecvPostDispatchTeammate].
    void RequestPostDispatchTeammate(ParamCallBack _callback);
    // POST /v1/training (t_type: UITraining::eType running 0 or pilates 1; p_type: eCostType coin
    // 0, sapphire 1, item 2): [payload], then the mission update. With mod_idx the ten
    // attribute totals go too; any other count than ten sends nothing and calls back [false].
    void RequestPostTraining(int t_type, int p_type, bool mod_idx, const std::vector<int>& values,
                             ParamCallBack _callback);
    // POST /v1/fashion_academy/event_mission: [RecvPostFashionAcademyEventMission].
    void RequestPostFashionAcademyEventMission(ParamCallBack _callback);

    // ---- soul exchange, secret lab and designer theatre ----
    // POST /v1/soul_exchange, /v1/desire_exchange: the mission update, then [RecvSoulExchange] /
    // [RecvDesireExchange].
    void RequestPostSoulExchange(ParamCallBack _callback, int id, int reuqest_cnt);
    void RequestPostDesireExchange(ParamCallBack _callback, int id, int reuqest_cnt);
    // Their handlers: the whole answer to the mission hub, then [msg] read as the record.
    static ParamHandler RecvPostSoulExchange();
    static ParamHandler RecvPostDesireExchange();
    // POST /v1/secret_lab/potion: [RecvPostSecretLabPotion], then the mission update.
    void RequestPostSecretLabPotion(const std::vector<ReqPostSecretLabPotionGoodsList>& goods_list,
                                    ParamCallBack _callback);
    // POST /v1/secret_lab/material: [RecvPostSecretLabMaterial], then the mission update.
    void RequestPostSecretLabMaterial(int recipe_id, int cnt, ParamCallBack _callback);
    // GET /v1/theatre: stored as DataManager::serverTheatreData, then [RecvGetTheatre].
    void RequestGetTheatre(ParamCallBack _callback);
    // POST /v1/theatre: a conversation answer; the mission progress is stored, then
    // [false, RecvPostTheatre]. 57002 (the answer is to be replayed) calls back [true, empty],
    // stores nothing and shows nothing.
    void RequestPostTheatre(int designer_id, int ans, ParamCallBack _callback);
    // POST /v1/theatre/garden: [RecvPostTheatreGarden].
    void RequestPostTheatreGarden(int dig_id, ParamCallBack _callback);
    // PUT /v1/theatre/garden: the garden reset; the sapphires it cost are spent, the garden
    // replaced and the dig history emptied, then [RecvPutTheatreGarden].
    void RequestPutTheatreGarden(ParamCallBack _callback);
    // POST /v1/theatre/shovel: [payload].
    void RequestPostTheatreShovel(int recharge_type, int cnt, ParamCallBack _callback);
    // Its handler: the standard one with [payload].
    static ParamHandler RecvPostTheatreShovel();
    // POST /v1/theatre/sewing: [RecvPostTheatreSewing].
    void RequestPostTheatreSewing(int sewing_id, ParamCallBack _callback);
    // ---- stage and chapter ----
    // (The outfit keys of a look-submitting request: net/requests/OutfitKeys.h.)
    // GET /v1/stage/recent and /v1/stage/best: [text], the answer whose "msg" is a look.
    void RequestStageRecent(int stage_id, ParamCallBack callback);
    void RequestStageBest(int stage_id, ParamCallBack callback);
    // GET /v1/chapter/last (difficulty 1 normal, 2 hard): [envelope].
    void RequestLastPlayChapter(int difficulty, ParamCallBack callback);
    // GET /v1/chapter/list: [envelope].
    void RequestChapterList(int chapter_type, ParamCallBack callback);
    // GET /v1/stage/rank: [envelope].
    void RequestStageRank(int stage_id, ParamCallBack callback);
    // GET /v1/chapter: [envelope].
    void RequestChapterData(int chapterId, ParamCallBack callback);
    // The same: [0, envelope]; code 6001 gives [6001, an empty slot] and no popup. A code-0
    // payload without the record of the chapter asked for is an unreadable answer.
    void RequestChapterDataWithCode(int chapterId, ParamCallBack callback);
    // The same: [envelope], and on any error the empty array with no popup.
    void RequestChapterDataWithoutWarning(int chapterId, ParamCallBack callback);
    // POST /v1/stage with the outfit keys: the contest record is stored
    // (DataManager::InitServerJourneyContestData) before [envelope].
    void RequestStagePlay(int id, ParamCallBack callback);
    // GET /v1/stage/result: [envelope]; an error code gives [code] after its popup.
    void RequestStageResult(int id, ParamCallBack callback);
    // GET /v1/chapter/reward: [envelope].
    void RequestChapterReward(int chapterId, ParamCallBack callback);
    // POST /v1/stage/play_cnt (refillType 0 in-app sapphires, 1 free sapphires, 2 an item):
    // [envelope].
    void RequestChargePlayCount(int stageId, int refillType, ParamCallBack callback);
    // POST /v1/stage/auto, `count` plays at once: [envelope].
    void RequestStageAuto(int id, int count, ParamCallBack callback);
    // GET /v1/stage/hint: [text].
    void RequestStageHint(int stage_id, ParamCallBack callback);
    // GET /v1/chapter/clear: [envelope].
    void RequestChapterOpenData(int chapter_id, ParamCallBack callback);
    // GET /v1/country: [country id, stage id], both as given.
    void RequestGetCountryGetRoute(int stageid, int countryid, ParamCallBack callback);

    // ---- dress room, decoration, account link, new marks ----
    // GET /v1/sync with the platform account's id under "facebook_id", "apple_id" or
    // "google_id", no session: [payload]. Another platform sends nothing (an error line).
    void RequestGetSync(const std::string& id, int platform, ParamCallBack callback);
    // POST /v1/sync linking the platform account to `sync_user_id`: (). Another platform sends
    // nothing (an error line).
    void RequestPostSync(const std::string& id, const std::string& sync_user_id, int platform,
                         NormalCallBack callback);
    // POST /v1/custom_set: the worn outfit saved as set `index` under `name`: ().
    void RequestSaveDressRoom(const std::string& name, int index, NormalCallBack callback);
    // PUT /v1/custom_set: the saved set at `pos` becomes the profile look: ().
    void RequestSetupUserSetProfile(int pos, NormalCallBack callback);
    // GET /v1/decoration: [RecvDecoData].
    void RequestGetDecoration(ParamCallBack callback);
    // POST /v1/decoration: [DecorationData].
    void RequestPostDecoration(int decoItemId, int watchAds, ParamCallBack callback);
    // PUT /v1/decoration with the ids as an array: the empty array.
    void RequestPutDecoration(const std::vector<int>& decoItemIdList, ParamCallBack callback);
    // PUT /v1/new_mark (type 3 the friends mark, 2 a temple girl's): (), when a callback is given.
    void RequestUnNewMark(int type, int unmarkList, NormalCallBack callBack);

    // ---- daily missions ----
    // GET /v1/daily_mission: [envelope]; an error turns the keep-alive default on first.
    void RequestDailyMissionList(ParamCallBack callback);
    // GET /v1/daily_mission/reward with the ids joined by ",": [the ids sent, envelope]. The ids
    // are also kept in m_missionID.
    void RequestGetDailyMissionReward(const std::vector<int>& missionidList,
                                      ParamCallBack callback);
    // GET /v1/daily_mission_goal/reward: [m_missionID as it is at the answer (an empty slot
    // before any reward claim), envelope].
    void RequestDailyMissionGoalGetItem(int step, int mission_group, ParamCallBack callback);
    // POST /v1/daily_mission/proc: mission update, then [RecvMissionData]; an error turns the
    // keep-alive default on before the popup.
    void RequestPostDailyMissionProcess(int id, ParamCallBack callback);
    // The mission ids of the latest RequestGetDailyMissionReward; none before the first.
    std::optional<std::vector<int>> m_missionID;

    // ---- closet, collections, brands ----
    // POST /v1/dispose/package: every wear with a count above 0, in the map's order: [text].
    void RequestBatchDispose(const std::map<int, int>& wearIDDic, ParamCallBack callback);
    // POST /v1/dispose: [text].
    void RequestDispose(int target_wear_id, int dispose_quantity, ParamCallBack callback);
    // POST /v1/sell: the count sold is taken off the owned item before [text].
    void RequestClosetItemSell(int item_id, int cnt, ParamCallBack callback);
    // GET /v1/collection/reward: [envelope].
    void RequestGetCollectionReward(int set_table_id, ParamCallBack callback);
    // POST /v1/collection/setcomplete: [envelope] for code 0 and 7002 (already complete);
    // another code shows the error popup and calls back [false].
    void RequestCollectionSetComplete(int set_table_id, ParamCallBack callback);
    // GET /v1/brand/follow: [the followed brand ids, std::vector<int>].
    void RequestBrandFollowList(ParamCallBack callBack);
    // GET /v1/collection, GET /v1/brand/follow: [envelope].
    void RequestGetCollection(ParamCallBack callBack);
    void RequestGetBrandFollow(ParamCallBack callBack);
    // POST and DELETE /v1/brand/follow with the brand id as text: [brand id].
    void RequestBrandFollow(int brand_id, ParamCallBack callBack);
    void RequestBrandUnFollow(int brand_id, ParamCallBack callBack);

    // ---- mail box, attendance, achievements ----
    // GET /v1/mailbox: [envelope].
    void RequestMailBox(ParamCallBack callBack);
    // GET /v1/mailbox/reward/all, get_type "F" (friend tab), else "N" (with heart mails) or "E":
    // [envelope].
    void RequestMailReceiveAll(bool isFriendMail, bool systemMailHeartInclude,
                               ParamCallBack callBack);
    // GET /v1/mailbox/reward: [envelope].
    void RequestMailReceive(std::uint64_t mail_id, ParamCallBack callBack);
    // DELETE /v1/mailbox: ().
    void RequestMailDelete(std::uint64_t mail_id, NormalCallBack callBack);
    // GET /v1/attendance: [envelope].
    void RequestAttendance(ParamCallBack callback);
    // POST /v1/attendance/miss: ().
    void RequestAttendanceRewardMissReceive(NormalCallBack callback);
    // GET /v1/achievement: [envelope].
    void RequestAchievement(ParamCallBack callback);
    // POST /v1/achievement: [RecvReward], the claimed achievement's reward.
    void RequestAchievementResult(int table_id, ParamCallBack callback);
    // POST /v1/achievement/reward_all: [RecvAchievementResultAll].
    void RequestAchievementRewardAll(int group_id, ParamCallBack callback);
    // POST /v1/attendance: ().
    void RequestAttendanceRewardReceive(NormalCallBack callback);
    // POST /v1/achievement/process with the three numbers as text: ().
    void RequestAchievementProcess(int category, int sub_category, int cnt,
                                   NormalCallBack callback);

    // ---- tutorials ----
    // GET /v1/tutorial: [envelope].
    void RequestGetTutorial(ParamCallBack callback);
    // POST /v1/tutorial: a tutorial started, finished, or all finished: ().
    void RequestStartTutorial(int tutorial_id, NormalCallBack callback);
    void RequestFinishTutorial(int tutorial_id, NormalCallBack callback);
    void RequestFinishAllTutorial(NormalCallBack callback);
    // POST /v1/tutorial/supply: [1, payload] when rewards were granted, else [0].
    void RequestSupplyTutorial(int tutorial_id, ParamCallBack callback);

    // ---- season pass, free package, product box, recharge reward ----
    // GET /v1/season_pass: the pass is stored, then the empty array.
    void RequestGetSeasonPass(ParamCallBack callback);
    // POST /v1/season_pass: the pass is stored, then [RecvGetSeasonPass].
    void RequestPostSeasonPass(ParamCallBack callback);
    // POST /v1/season_pass/cash: [record text].
    void RequestPostSeasonPassCash(ParamCallBack callback);
    // POST /v1/shop/free_package: [true], then mission update.
    void RequestProvideItemFree(int productId, ParamCallBack callback);
    // POST /v1/shop/inapp/verify: a store receipt for the product-map row, which the server
    // checks and grants once: [RecvInappPurchaseVerify]. A refusal shows its popup and then
    // gives [code].
    void RequestVerifyInappPurchase(int productMapId, const std::string& receipt,
                                    const std::string& signature, ParamCallBack callback);
    // POST /v1/shop/box: [envelope], then mission update.
    void RequestPostInappBox(std::uint64_t mail_uId, ParamCallBack callback);
    // GET /v1/shop/box with the body {}: [envelope].
    void RequestGetInappBox(ParamCallBack callback);
    // POST /v1/sapphire_reward: [text].
    void RequestRechargeSapphireReward(int table_id, ParamCallBack callback);
    // The lobby's mission step: GET /v1/achievement, then GET /v1/daily_mission, each answer
    // stored (the achievements replaced from "user_achievement_data", the daily missions by
    // DataManager::InitDailyMissionData), then [text]: an envelope whose "msg" holds
    // "achv_data", "daily_mission" and "goal_reward" as they were read. It always calls back:
    // after an error (with its popup) the keys of the part not read are left out.
    void RequestGetAllMissionData(ParamCallBack callback);

    // ---- guide missions, welcome missions, sequential attendance, returning player ----
    // GET /v1/guideline_mission: the guide missions replaced, then the empty array.
    void RequestGetGuideMission(ParamCallBack callback);
    // POST /v1/guideline_mission: [RecvGuideMissionRewardData].
    void RequestPostGuideMissionReward(int mission_id, ParamCallBack callback);
    // POST /v1/guideline_mission/reward: [RecvGuideMissionGoalRewardData].
    void RequestPostGuideMissionGoalReward(ParamCallBack callback);
    // GET /v1/welcome_mission: the welcome-mission state updated, then
    // [RecvGetWelcomeMissionData].
    void RequestGetWelcomeMission(ParamCallBack callback);
    // POST /v1/welcome_mission and /v1/welcome_mission/step: the state updated, then
    // [RecvReward], the claim's reward_info.
    void RequestPostWelcomeMission(int mission_id, ParamCallBack callback);
    void RequestPostWelcomeMissionStep(int step_reward_id, ParamCallBack callback);
    // POST /v1/event/sequential_attendance: [RecvSequentialAttReward], then mission update.
    void RequestPostSequentialAttendance(int reward_num, ParamCallBack callback);
    // GET /v1/comeback_user: DataManager::serverComebackUserData replaced, then
    // [RecvGetComebackUser].
    void RequestGetComebackUser(ParamCallBack callback);
    // POST /v1/comeback_user: [true].
    void RequestPostComebackUser(ParamCallBack callback, int day_num);

    // ---- wish list, chat emoticons, login side ----
    // GET /v1/wishlist: DataManager::serverWishList replaced, then [RecvGetWishList].
    void RequestGetWishList(ParamCallBack callback);
    // PUT /v1/wishlist: the next slot opened: [record text].
    void RequestPutWishList(ParamCallBack callback);
    // POST /v1/wishlist: set `target_set_id` (0 takes it off) on slot `target_slot`:
    // [record text].
    void RequestPostWishList(ParamCallBack callback, int target_set_id, int target_slot);
    // POST /v1/craft_event: [RecvCraftEvent].
    void RequestPostCraftEvent(ParamCallBack callback);
    // GET /v1/chat/emoticon: [RecvGetChatEmoticon].
    void RequestGetChatEmoticon(ParamCallBack callback);
    // POST /v1/chat/emoticon: [RecvPostChatEmoticon], then mission update.
    void RequestPostChatEmoticon(int emoticon_Id, ParamCallBack callback);
    // POST /v1/country/select with the stored "userCountryCode": [record text].
    void RequestPostCountrySelect(ParamCallBack callback);
    // POST /v1/download_reward: [record text].
    void RequestPostDownloadReward(ParamCallBack callback, int index_id);
    // The coupon page on the game server; sends nothing.
    std::string GetCouponPageUrl() const;
    // ---- friends ----
    // GET /v1/friend: [envelope].
    void RequestGetFriendList(ParamCallBack callback);
    // GET /v1/friend/facebook with the social-network ids joined by ",": [envelope].
    void RequestGetFacebookFriendList(const std::vector<std::string>& facebookFriendIDArr,
                                      ParamCallBack callback);
    // GET /v1/friend/search; the typed nickname is percent-encoded: [envelope].
    void RequestSearchFriend(const std::string& searchname, ParamCallBack callback);
    // GET /v1/friend/rec: [text].
    void RequestGetRecommendFriend(ParamCallBack callback);
    // POST /v1/friend: [the friend's id, std::int64_t], read back from the body sent.
    void RequestAddFriend(std::int64_t userid, ParamCallBack callback);
    // The same for an id as decimal text. A text that is no 64-bit decimal number sends nothing:
    // the callback hears [false] in a later frame.
    void RequestAddFriend(const std::string& userid, ParamCallBack callback);
    static ParamHandler RecvAddFriend();
    // POST /v1/friend/set with the ids as an array: [the sent body as a JSON tree, envelope].
    // Acceptance 2 accepts, 3 removes, 4 declines. 16006 (the list is out of date): the error
    // popup, the callback dropped, and the friend list asked again (SetFriendData, and the friend
    // page redrawn when it is the current page).
    void RequestSetFriend(const std::vector<std::int64_t>& userList, int acceptstatus,
                          ParamCallBack callback);
    void RequestSetFriend(std::int64_t userid, int acceptstatus, ParamCallBack callback);
    // POST /v1/friend/set with one id as a number: [friend id (std::int64_t), acceptance (int)].
    void RequestSetFriendList(std::int64_t userid, int acceptstatus, ParamCallBack callback);
    // GET /v1/friend/info: [envelope, friend id (std::int64_t)].
    void RequestGetFriendProfile(std::int64_t id, ParamCallBack callback);
    // POST /v1/friend/heart with the ids as texts: ().
    void RequestHeartSendToFriend(const std::vector<std::string>& friendIDList,
                                  NormalCallBack callback);
    void RequestHeartSendToFriend(const std::string& friendID, NormalCallBack callback);
    // The same for ids held as numbers: sent as their decimal texts.
    void RequestHeartSendToFriend(const std::vector<std::int64_t>& friendIDList,
                                  NormalCallBack callback);

    // ---- shop, lucky draw and currency recharge ----
    // GET /v1/lucky_shop: [envelope].
    void RequestGetinfoGachaShop(ParamCallBack callback);
    // POST /v1/lucky_shop, or /v1/lucky_shop/event for a draw of type 4 or 5 (with "shop_type");
    // "ticket_id" only when a ticket pays (not -1): [answer text, sent body text].
    void RequestPostLuckyShop(int id, int ticketid, ParamCallBack callback);
    // GET /v1/lucky_shop/event/: leftGoldTicketCount becomes "raffle_cnt" (0 without it);
    // [envelope].
    void RequestGetLuckshopEvent(ParamCallBack callback);
    // POST /v1/shop: [product id (int), count (int), envelope].
    void RequestShopBuyitem(int id, int count, int exhibit_type, ParamCallBack callback);
    // POST /v1/recharge (0 hearts, 1 coins): (); the caller applies the recharge.
    void RequestRechargeWealth(int rechargeType, NormalCallBack callback);
#ifdef RUNWAY_QA_TOOLS
    // A tester's tool: PUT /v1/user/<user id> setting one currency of the player's own account
    // to `count` (the stand-in refuses it unless started with --qa): [type, count, cost].
    void RequestChangeWealth(const std::string& type, int count, int cost, ParamCallBack callback);
#endif
    // The raffle web page of the player; sends nothing and carries no session.
    std::string GetRafflePageUrl() const;

    // ---- events, bingo, lucky colour and content gates ----
    // GET /v1/event/package: [RecvEventPackagePurchaseData].
    void RequestGetEventPackage(int event_type, ParamCallBack callBack);
    // POST /v1/event/package (a package bought with sapphires): [envelope].
    void RequestPostEventPackage(int event_type, std::uint64_t product_id, ParamCallBack callBack);
    // GET /v1/snack/lucky_color: serverLuckyColorData is stored, then [RecvLuckyColor].
    void RequestLuckyColor(ParamCallBack callback);
    // POST /v1/snack/lucky_color: [RecvLuckyColorResult, answer text].
    void RequestLuckyColorResult(ParamCallBack callback);
    // GET /v1/event/bingo with "init_yn" ("N" once the tutorials before the journey or the bingo
    // tutorial are done): [envelope].
    void RequestBingoInfo(ParamCallBack callback);
    // POST /v1/event/bingo/reward: [envelope].
    void RequestBingoGetReward(int eventid, ParamCallBack callback);
    // POST /v1/event/bingo/complete: (). The analytics event "bingo_all" is logged on every
    // answer, an error included.
    void RequestAllBingoReward(int table_id, NormalCallBack callback);
    // GET /v1/event/chapter: [envelope].
    void RequestGetEventJourneyChapter(ParamCallBack callBack);
    // POST /v1/event/exchange: [envelope].
    void RequestEventExchange(int exchangeId, ParamCallBack callBack);
    // PUT /v1/contents: [sent body]. The lobby marks the content open before it sends; on an
    // error the error popup shows and the content is marked closed again.
    void RequestContentsRequirementCondition(int limitTableID, ParamCallBack callback);
    // GET /v1/contents: [text].
    void RequestContentsOpenList(ParamCallBack callback);

    // ---- diary and magazine ----
    // GET /v1/diary of the player's own diary: [payload text].
    void RequestDiaryData(int lastPageIndex, int pageType, ParamCallBack callback);
    // GET /v1/diary/user: [payload text].
    void RequestDiaryUserData(const std::string& _targetID, int pageType, int lastPageIndex,
                              ParamCallBack callback);
    // GET /v1/diary of another player's diary (get_type "O", init_yn "N"): [payload text].
    void RequestOtherDiaryData(const std::string& _targetID, int lastPageIndex, int pageType,
                               ParamCallBack callback);
    // The handlers of GET /v1/diary (the own diary and another's) and of GET /v1/diary/user: the
    // standard one with [payload text].
    static ParamHandler RecvDiaryData();
    static ParamHandler RecvDiaryUserData();
    // GET /v1/diary/search: [text].
    void RequestDiarySearch(eDiarySearchType searchType, int pageType, int lastPageNum,
                            ParamCallBack callback);
    // GET /v1/diary/search of a typed nickname, percent-encoded: [text].
    void RequestDiaryUserSearch(int pageType, const std::string& nickName, ParamCallBack callback);
    // The handler of both searches: the standard one with [the answer text].
    static ParamHandler RecvDiarySearch();
    // The same handler under the nickname search's own name; no request sends with it.
    static ParamHandler RecvDiaryUserSearch();
    // GET /v1/diary/follow (0 followings, 1 followers): [text].
    void RequestDiaryFollowData(int mode, ParamCallBack callback);
    // POST /v1/diary/follow (0 follow, 1 unfollow): [now following].
    void RequestDiaryFollowSet(int f_mode, std::int64_t targetID, ParamCallBack callback);
    // GET /v1/diary/follow/check: ["follow_yn" is exactly "Y"].
    void RequestGetFollowCheck(const std::string& target_user_id, ParamCallBack callback);
    // POST /v1/diary with currentDiaryPageDetailData: [text].
    void RequestDiaryPageCreate(ParamCallBack callback, int ref_page);
    // PUT /v1/diary with currentDiaryPageDetailData: ().
    void RequestDiaryPageEditing(NormalCallBack callback);
    // DELETE /v1/diary: [sent body].
    void RequestDiaryPageRemove(int pageID, int d_Type, ParamCallBack callback);
    // POST /v1/diary/trend: [envelope].
    void RequestDiaryPageLike(int pageID, int d_type, ParamCallBack callback);
    // POST /v1/diary/reward: [envelope].
    void RequestDiaryLikeReward(int tableID, int rewardType, ParamCallBack callback);
    // GET /v1/diary/load_check with the ids from the second on: [envelope].
    void RequestGetMagazineUserInfo(const std::vector<std::string>& userIdList,
                                    ParamCallBack callback);
    // GET /v1/diary/log: [envelope].
    void RequestGetMagazinePageRef(int ref_page, ParamCallBack callback);
    // POST /v1/diary/set_load with the account's two look permissions: [envelope].
    void RequestPostMagazinePermission(ParamCallBack callback);
    // POST /v1/diary/set_favorite ("Y" marks, "N" unmarks): [envelope].
    void RequestPostMagazineFavorite(const std::string& f_user_id, const std::string& set_type,
                                     ParamCallBack callback);

    // ---- vending machines and select tickets ----
    // POST /v1/ticket/select: [the set's wears, std::vector<ServerWearData>].
    void RequestSetSelectTicket(ParamCallBack callback, int ticket_id, int target_id, int use_cnt);
    // POST /v1/ticket/select: [RecvItemSelectReward].
    void RequestItemSelect(ParamCallBack callback, int ticket_id, int target_id, int use_cnt);
    // GET /v2/vendingmachine: [ResponseVendingInfo]; on an error the error popup, then [false].
    // Both vending requests call back exactly once: [false] too when the request ends without an
    // answer, with one that does not read, or dropped by a reset code.
    void RequestVendingInfo(ParamCallBack callback);
    // POST /v2/vendingmachine/pick: [true, ServerVendingResult]; on an error [false] after the
    // error popup, or for 40008 (not enough of the pay currency) after its own notice.
    void RequestPickVendingMachine(int vending_id, int cnt, int vending_pay_type_idx,
                                   ParamCallBack callback);

    // ---- quiz, dice, roulette, recharge and advertisements ----
    // GET /v1/event/quiz: [envelope].
    void RequestGetEventQuiz(ParamCallBack callback);
    // POST /v1/event/quiz: [envelope].
    void RequestPostEventQuiz(int question_id, int answer_id, ParamCallBack callback);
    // GET /v1/event/marble: the dice board and stock are stored, then [RecvGetEventMarble].
    void RequestGetEventMarble(ParamCallBack callback);
    // POST /v1/event/marble: [RecvPostEventMarble].
    void RequestPostEventMarble(int count, ParamCallBack callback);
    // GET /v1/event/spinner: [ServerRouletteData], the item left empty for an empty payload.
    void RequestGetRoulette(ParamCallBack callback);
    // POST /v1/event/spinner (the accumulated-spin reward): [RecvRouletteReward].
    void RequestPostRoulette(ParamCallBack callback);
    // POST /v1/recharge/event (1 quiz, 2 dice; pay 0 in-app, 1 free sapphires): the dice stock or
    // the quiz's plays and refill time are updated, then [RecvPostRechargeEvent].
    void RequestPostRechargeEvent(int event_type, int count, int pay_type, ParamCallBack callback);
    // POST /v1/ads: keep-alive back on, the watch count of the advertisement raised, then [true].
    void RequestPostAds(ParamCallBack callback, int ads_id);
    // The same for a roulette spin: [envelope].
    void RequestPostRouletteAds(ParamCallBack callback, int ads_id);
    // GET /v1/ads: keep-alive off before it is sent, back on only after an error code (with its
    // popup); [the payload as text].
    void RequestGetAds(ParamCallBack callback, int ads_id);

    // ---- clubs ----
    // Every club request is version 1 and answered by a plain Reply (the error popup, the
    // callback dropped) unless said otherwise; [record T] is the answer's "msg" read as T.
    // GET /v1/club/search: [record RecvGetClubSearch], joined by club id. A search without a
    // name asks nothing and calls back an empty result.
    void RequestGetClubSearch(ParamCallBack _callback, eClubListTab type,
                              const std::string& club_name);
    // GET /v1/club: the club is stored (DataManager::serverClubData), then [true].
    void RequestGetClub(ParamCallBack _callback, int club_id);
    // POST /v1/club: the new club is stored (its chat time kept), then [club id]. join_type: the
    // club lets players join at once.
    void RequestPostClub(ParamCallBack _callback, const std::string& name, bool public_yn,
                         bool join_type, int mascot_id, int frame_id, const std::string& country_id,
                         const tsl::ordered_map<int, int>& hash_tag_list);
    // PUT /v1/club: m_mode 0 the settings, 1 the name: [true].
    void RequestPutClub(ParamCallBack _callback, int m_mode, int club_id,
                        const std::string& club_name, bool public_yn, bool join_type,
                        const std::string& country_id, int frame_id,
                        const tsl::ordered_map<int, int>& hash_tag_list);
    // DELETE /v1/club: [true].
    void RequestDeleteClub(ParamCallBack _callback, int club_id);
    // POST /v1/club/notice: [true].
    void RequestPostClubNotice(ParamCallBack _callback, int club_id, const std::string& notice);
    // POST /v1/club/join: [true], or [false, penalty time] while a join penalty runs.
    void RequestPostClubJoin(ParamCallBack _callback, int club_id, eClubJoinType join_type);
    // PUT /v1/club/member, m_mode 4 and 2: [true].
    void RequestPutClubMemberJoinCancle(ParamCallBack _callback, int club_id);
    void RequestPutClubMemberLeave(ParamCallBack _callback, int club_id);
    // GET /v1/club/member: [record RecvClubMemberData].
    void RequestGetClubMember(int club_id, ParamCallBack _callback);
    // PUT /v1/club/member, a member action: [true]; 35004 calls back [false] before its popup.
    void RequestPutClubMemeber(int club_id, int m_mode, const std::vector<std::string>& target_user,
                               int member_type, ParamCallBack _callback);
    // GET /v1/club/emblem: DataManager::serverClubEmblemSet is refilled, then [true].
    void RequestGetClubEmblem(ParamCallBack _callback, int club_id);
    // POST /v1/club/mascot (care_type 1 daily care, 2 a gift): the stored club's detail becomes
    // the answer's, then [true].
    void RequestPostClubMascot(ParamCallBack _callback, int club_id, int care_type);
    // POST /v1/club/reward: [record RecvClubReward].
    void RequestGetClubReward(ParamCallBack _callback, int club_id);
    // GET /v1/club/board: [record RecvBoardData].
    void RequestGetClubBoard(ParamCallBack _callback, int club_id);
    // POST /v1/club/board, the text as "msg": [record RecvBoardData].
    void RequestPostClubBoard(const std::string& text, int club_id, ParamCallBack _callback);

    // GET /v1/club/boss: the raid is stored (RecvGetClubBoss::UpdateData), then
    // [record RecvGetClubBoss].
    void RequestGetClubBoss(ParamCallBack _callback);
    // POST /v1/club/boss/trial: one more raid try: [record text].
    void RequestPostClubBossTrial(ParamCallBack _callback);
    // POST /v1/club/boss with the trial number and the outfit keys: [record RecvClubBossPlay].
    void RequestPostClubBossPlay(int trial, ParamCallBack _callback);
    // POST /v1/club/boss/end: [record text].
    void RequestPostClubBossEnd(ParamCallBack _callback);
    // POST /v1/club/boss/reward (r_type 1 the daily reward, 2 the ranking reward): [record text].
    void RequestGetClubBossReward(int r_type, ParamCallBack _callback);
    // GET /v1/club/chapter: [record RecvClubChapterData].
    void RequestGetClubChapter(int club_id, int chapter_id, ParamCallBack _callback);
    // GET /v1/club/chapter/list: [RecvClubChapterList], read from the whole answer.
    void RequestGetClubChapterList(int club_id, ParamCallBack _callback);
    // POST /v1/club/stage with the outfit keys and their count: [envelope].
    void RequestPostClubStagePlay(ParamCallBack _callback, int stage_id);
    // GET /v1/club/stage/result: [envelope]; a refusal, [code] after its popup.
    void RequestPostClubStageResult(ParamCallBack _callback, int stage_id);
    // POST /v1/club/stage/auto: [envelope].
    void RequestPostClubStageAutoPlay(ParamCallBack _callback, int stage_id, int play_cnt);
    // POST /v1/club/stage/play_cnt: more club stage plays: [true].
    void RequestPostClubPlayCnt(ParamCallBack _callback, int club_id);
    // POST /v1/club/stage/exchange: [envelope].
    void RequestPostClubExchange(ParamCallBack _callback, int club_id, int exchange_id);

    // GET and POST (the weekly reward) /v1/club/rank/weekly, GET /v1/club/rank/total,
    // GET /v1/club/activity: their records.
    void RequestGetClubWeeklyRanking(int club_id, ParamCallBack _callback);
    void RequestPostClubWeeklyRanking(int club_id, ParamCallBack _callback);
    void RequestGetClubTotalRanking(int club_id, ParamCallBack _callback);
    void RequestGetClubActivity(ParamCallBack _callback, int club_id);
    // GET /v1/club/stamp_tour: [record RecvStampTourData].
    void RequestGetClubStampTour(int club_id, ParamCallBack _callback);
    // POST /v1/club/stamp_tour: gives wears (wear id -> copies) to a tour mission:
    // [record RecvStampTourPostData].
    void RequestPostClubStampTour(int club_id, int mission_id,
                                  const tsl::ordered_map<int, int>& wear_list,
                                  ParamCallBack _callback);
    // GET /v1/club/stamp_tour/rank: [record RecvStampTourRankData]; POST: the season reward,
    // [record RecvTourRankInfo].
    void RequestGetClubStampRank(int club_id, ParamCallBack _callback);
    void RequestPostClubStampRank(ParamCallBack _callback);
    // GET /v1/club/craft: [record RecvClubCraftGetData].
    void RequestGetClubCraft(ParamCallBack _callback);
    // POST /v1/club/craft/dev: [record RecvClubCraftDevPost].
    void RequestPostClubCraftDev(int dev_id, int p_type, int cnt, int material_id,
                                 ParamCallBack _callback);
    // Its handler: [msg] read as RecvClubCraftDevPost.
    static ParamHandler RecvPostClubCraftDev();
    // POST (isLike) or DELETE /v1/club/craft/like: [record text].
    void RequestPostClubCraftLike(int dev_id, bool isLike, ParamCallBack _callback);
    // POST /v1/club/craft: [record RecvClubCraftPost]; a refused or unreadable craft calls back
    // with nothing.
    void RequestPostClubCraft(int craft_id, int cnt, ParamCallBack _callback);
    static ParamHandler RecvPostClubCraft();

    // ---- personal room ----
    // Version 2. The callback's first item tells success: [true, record] or [false] unless said
    // otherwise; no popup unless said otherwise.
    // GET /v2/myspace/inventory: an error shows its popup, then [false].
    void RequestGetMyspaceInventoryData(ParamCallBack _callback);
    // GET /v2/myspace/interior: an error writes the answer to the error log, shows the error
    // popup with the server's own code and calls back [false].
    void RequestGetMyspaceInteriorData(ParamCallBack _callback);
    // POST /v2/myspace/interior, a layout save: [bool]. A failed save always writes an error
    // line, and shows the error popup when there is no callback to tell.
    void RequestPostMyspaceInteriorData(const std::vector<MyspacePlacedPropData>& placedPropList,
                                        ParamCallBack callback);
    // POST /v2/myspace/sellprop: [true, ResponseSellProp] or [false].
    void RequestMyspaceSellProp(const MyspaceInventoryPropData& propData, int count,
                                ParamCallBack callback);
    // POST /v2/myspace/spacelvup: [true, ResponseMyspaceLvUp] or [false].
    void RequestMyspaceLvUpSpace(ParamCallBack callback);
    // GET /v2/myspace/visit/<owner>: [true, ServerResponseVisitRoomSpace] or [false]. The owner
    // is a user id (digits) or "random"; anything else sends nothing and calls back [false].
    void RequestMyspaceVisitRoom(const std::string& ownerId, ParamCallBack callback);
    // GET /v2/myspace/timeline/<owner>: [true, ResponseGetTimeLine] or [false]; the owner as for
    // a visit.
    void RequestMyspaceGuestbook(const std::string& ownerId, ParamCallBack callback);
    // POST /v2/myspace/timeline: [true, ResponseWriteTimeline] or [false].
    void RequestMyspaceWriteGuestbook(const ProfileShort::TimelineArticle& profile,
                                      const std::string& ownerId, ParamCallBack callback);
    // DELETE /v2/myspace/timeline: [bool].
    void RequestMyspaceDeleteGuestbook(std::int64_t dest_ridx, ParamCallBack callback);
    // POST /v2/myspace/timeline/report: [bool].
    void RequestMyspaceReport(std::int64_t dest_ridx, const std::string& comments,
                              ParamCallBack callback);
    // POST /v2/myspace/vote: [true, ResponseMyspaceVote], [false, 40006] (no like left today, or
    // the room liked already) or [false]; never a popup. An id that is no user id sends nothing
    // and calls back [false].
    void RequestMyspaceVote(const std::string& dest_user_id, ParamCallBack callback);
    // The own room's page data: the inventory and then the layout, each asked only while not
    // held, then the page data's own load. Completes with the page data (also cached in
    // DataManager::myspacePageDataCache), or cancelled: when a record could not be loaded (the
    // cache then emptied) or when canclToken fires first (the cache kept, nothing applied).
    AsyncTask<std::shared_ptr<UIMyspacePageData::InteriorData::OwnSpace>> RequestMyspaceOwnPageData(
        const CancellationToken& canclToken);
    // The loaders: done at once when the record is held, else after its request, whose record
    // is stored unless the token fired meanwhile.
    AsyncTask<Unit> Task_LoadInentory(const CancellationToken& canclToken = {});
    AsyncTask<Unit> Task_LoadInterior(const CancellationToken& canclToken = {});

    // ---- brand ambassador ----
    // GET /v1/amb: on code 0 the mission update, then DataManager::ambassadorGetData, then the
    // empty array.
    void RequestGetAmbassador(bool is_login, ParamCallBack _callback);
    // POST and PUT /v1/amb/feed, the look being composed (DataManager::currentDiaryPageDetailData)
    // as the player's feed post: [record RecvAmbAchieveData] and [int].
    void RequestPostAmbassadorFeed(ParamCallBack _callback);
    void RequestPutAmbassadorFeed(ParamCallBack _callback);
    // POST /v1/amb/vote: [record RecvAmbVoteAfterCharacterData].
    void RequestPostAmbassadorVote(const std::string& user_id, const std::string& otherUserId,
                                   ParamCallBack _callback);
    // POST /v1/amb/vote/buy (pay_type 0 in-app, 1 free sapphires): [payload], then the mission
    // update.
    void RequestPostAmbassadorVoteBuy(int count, int pay_type, ParamCallBack _callback);
    // Its handler: the standard one with [payload].
    static ParamHandler RecvPostAmbassadorVoteBuy();
    void RequestGetAmbassadorCatalogue(ParamCallBack _callback);
    // GET /v1/amb/reward (r_type 1 achievement, 2 pass, 3 season result): [envelope].
    void RequestGetAmbassadorReward(int r_type, int user_reward_id, ParamCallBack _callback);
    void RequestGetAmbassadorRank(ParamCallBack _callback);
    // GET /v1/amb/feed without the feed posts of idList.
    void RequestGetAmbassadorFeed(const std::vector<std::string>& idList, ParamCallBack _callback);
    void RequestGetAmbassadorMyFeed(ParamCallBack _callback);
    void RequestGetAmbassadorHallOfValhalla(ParamCallBack _callback);
    void RequestPostAmbassadorCelebration(int feed_id, ParamCallBack _callback);
    void RequestPostAmbassadorMinigame(const std::string& ans_type, ParamCallBack _callback);

    // ---- designer favour (test tools) ----
#ifdef RUNWAY_QA_TOOLS
    // GET /v1/favor/getUserFavor, for the brand-zone test page: [0, list of
    // ServerDesignerFavor] on code 0; another code calls back [code] with no popup.
    void RequestGetDesignerFavorAll(ParamCallBack callback);
    // GET /v1/favor/getUserFavor for one designer: [0, its ServerDesignerFavor]; [code] without
    // a popup; an empty list reaches nobody.
    void RequestGetDesignerFavor(int designer_id, ParamCallBack callback);
    // POST /v1/favor/givePresent (the favour page's gift): [0]; [code] without a popup.
    void RequestDesignerFavorGivePresent(int designer_id, int item_id, int cnt,
                                         ParamCallBack callback);
    // POST /v1/favor/clickFavoriteUp, type 1 (the character) / 2 (the link): [0]; [code].
    void RequestDesignerFavorClickChara(int designer_id, ParamCallBack callback);
    void RequestDesignerFavorClickLink(int designer_id, ParamCallBack callback);
    // POST /v1/favor_designer/givePresent, the fixed test gifts 99000 / 99002 in a count drawn
    // anew from 1 to 9: [true, 0]; a refusal shows and calls nothing.
    void RequestTestApi(int designer_id, ParamCallBack callback);
    void RequestTestApi2(int designer_id, ParamCallBack callback);
    // Grants on a test server: PUT /v1/user/<user id> with one currency key set to the text
    // `count`; POST /v1/item with item_id and cnt as texts; POST /v1/wear with wear_id alone.
    void RequestChargeSapphire(const std::string& type, const std::string& count,
                               NormalCallBack callback);
    void RequestChargeItem(const std::string& type, const std::string& count,
                           NormalCallBack callback);
    void RequestChargeWear(const std::string& type, const std::string& count,
                           NormalCallBack callback);
#endif

    // ---- settings ----
    // CommonErrorPopup whose confirm runs the code's own action and then `thenConfirm`; for the
    // reset codes only the reset, which leaves nothing to run after it.
    void CommonErrorPopup(int errorcode, const std::string& errorMsg,
                          std::function<void()> thenConfirm);

    // ---- server ----
    std::string apiUri_v1;  // base of version-1 requests, no trailing slash
    std::string apiUri_v2;
    // The content host's base address of the selected server, without a trailing slash; the
    // table version files and archives are addressed below it.
    std::string tableUri;
    // Written only by the server-address file's answer (RequestServerAPI) and by
    // ReceiveServerState and ReceiveAssetInfo; nothing reads it.
    std::string chatUri;

    // The network touch block shown while a request waits; the back key is ignored while it is
    // active. Built once from the template "UI/Prefabs/NetworkBlock" as a child of the manager.
    engine::Ref<engine::GameObject> networkBlock;

    // ---- queue ----
    std::deque<SendData> sendQ;
    bool isWaitReceive = false;
    SendData currentRequest;
    // The address of the request going out, built in room kept from one request to the next.
    std::string sendAddress_;

    // The connect and whole time-outs of every request this manager sends, read as each one
    // leaves. A game reset keeps them; a test of answers that never come shortens them.
    double timeOutConnection = kDefaultTimeOut;
    double timeOut = kDefaultTimeOut;

    // The player's user id as stored on the device; strDefaultUserID for a player with none.
    std::string strUserID = strDefaultUserID;
    std::string lastLog;
    // The lobby's day key; -1 until a lobby is entered.
    int firstCallTime = -1;

protected:
    void Awake() override;

private:
    // ---- writing a request ----
    // A request method is one call: SendParam for a caller's ParamCallBack, SendNormal for a
    // NormalCallBack. It writes the body, queues the request with its handler and the callback,
    // and tries to send; the handler is later given that callback and no other. A body whose keys
    // are fixed is a described struct, written in declaration order with "session" first; a GET
    // passes nullptr (the body "null") and puts its keys in the path with Query; a body whose
    // keys depend on the call is a boost::json::object. A request without a caller's callback
    // passes {} for it. The handler is a requests::Reply (net/requests/Reply.h): its shape names
    // the results (net/requests/ResultShapes.h), its options the mission update, the popup and
    // what an error code does besides it.
    //
    //   struct ChapterClearBody {
    //       std::string session;
    //       std::string chapter_id;
    //   };
    //   BOOST_DESCRIBE_STRUCT(ChapterClearBody, (), (session, chapter_id))
    //
    //   void NetworkManager::RequestChapterClear(int chapter_id, ParamCallBack callback) {
    //       const ChapterClearBody body{CurrentSession(), std::to_string(chapter_id)};
    //       SendParam("/v1/chapter/clear", body, Method::Post,
    //                 Reply(Whole).UpdateMissions(Mission::BeforeCallBack), std::move(callback));
    //   }
    //
    //   // A GET, its keys in the query; the payload read as a record:
    //   SendParam("/v1/decoration" + Query(SessionOnly{CurrentSession()}), nullptr,
    //             Method::Get, Reply(Record<RecvDecoData>), std::move(callback));
    //   // A NormalCallBack, after what a code-0 answer writes:
    //   SendNormal("/v1/push", body, Method::Delete, Reply(Step([] { ... })),
    //              std::move(callback));
    //   // The caller hears an error too, with no popup:
    //   Reply(TrueFlag).NoPopup().OnError(CallBackWith(Utils::ToParameter(false)))
    //   // A version-2 path: the last argument SendOptions{.apiVersion = eApiVersion::V2}.
    template <class Body>
    void SendParam(std::string path, const Body& body, Method method, ParamHandler handler,
                   ParamCallBack callBack, SendOptions options) {
        Send(std::move(path), BodyText(body), method, std::move(handler), std::move(callBack),
             options);
    }
    template <class Body>
    void SendNormal(std::string path, const Body& body, Method method, ParamHandler handler,
                    NormalCallBack callBack, SendOptions options) {
        SendParam(std::move(path), body, method, std::move(handler),
                  AsParamCallBack(std::move(callBack)), options);
    }
    // Without options. Not a default argument: clang refuses "SendOptions options = {}" inside
    // the class, where the struct's member defaults do not count as seen yet.
    template <class Body>
    void SendParam(std::string path, const Body& body, Method method, ParamHandler handler,
                   ParamCallBack callBack) {
        SendParam(std::move(path), body, method, std::move(handler), std::move(callBack),
                  SendOptions{});
    }
    template <class Body>
    void SendNormal(std::string path, const Body& body, Method method, ParamHandler handler,
                    NormalCallBack callBack) {
        SendNormal(std::move(path), body, method, std::move(handler), std::move(callBack),
                   SendOptions{});
    }

    template <class Body>
    static std::string BodyText(const Body& body) {
        if constexpr (std::is_same_v<Body, std::nullptr_t>) {
            return "null";
        } else if constexpr (std::is_same_v<Body, boost::json::object>) {
            return boost::json::serialize(body);
        } else {
            static_assert(boost::describe::has_describe_members<Body>::value,
                          "a request body is a described struct or a boost::json::object");
            return engine::WriteRecordText(body);
        }
    }
    static ParamCallBack AsParamCallBack(NormalCallBack callBack);
    static std::string QueryOf(const boost::json::object& params);
    // "key=value" at the end of `query`, after a "&" unless it is the first: the key and the
    // text percent-encoded (commas kept), a JSON value's text as JsonScalarText gives it (none
    // for null).
    static void AppendQueryField(std::string& query, std::string_view key, std::string_view text);
    static void AppendQueryField(std::string& query, std::string_view key,
                                 const boost::json::value& value);

    // ---- transport ----
    // Queues one request and tries to send it.
    void Send(std::string protocolName, std::string data, Method method, ParamHandler handler,
              ParamCallBack callBack, SendOptions options);
    // Sends the head of `sendQ` unless a request is in flight.
    void SendRequest(bool disableCache = false);
    // Sends `currentRequest`, now the request in flight.
    void SendCurrent(bool disableCache);
    // A request refused before it leaves (an id that names no account, a key it cannot be sent
    // without) ends as the server's refusal of it would: in a later frame its own handler reads
    // the envelope {"code": code, "msg": ""}, so its caller's failure callback runs, or the common
    // error popup shows when it gave none. Nothing is queued or sent; `request` names it in the
    // error line.
    void RefuseUnsent(std::string_view request, int code, ParamHandler handler,
                      ParamCallBack callBack);
    void Receive(engine::WebRequest& request);
    // The request failed before its handler could read it: the code-500 popup and an error line.
    void ReceiveFailed(const std::string& errorText);
    // A chapter's data only reads: when its answer is lost on the way, the player is asked to
    // send it again (handler and callback kept, ahead of every request waiting) instead of the
    // reset, which the refusal still leads to. False, and nothing done, for any other request.
    bool OfferRetry(const std::string& errorText);
    const std::string& BaseOf(eApiVersion version) const;
    // The lobby's day check of a request about to leave; true when it must not be sent.
    bool RefusedByDayChange();

    // ---- session ----
    boost::json::object SessionBody(const std::string& userId) const;
    // What a code-0 session answer gives: for a new account that replaces the stored one, and
    // for the stored account.
    ParameterArray NewSessionAndReset(const Envelope& envelope);
    ParameterArray StoredSession(const Envelope& envelope);
    // Writes the login reply into the player data.
    void WriteLoginReply(const Envelope& envelope);
    // Adds the whole seconds since login to the account record's play time, capped at
    // kMaxTotalPlayTime, and returns the new total.
    int AddPlayTimeSinceLogin();

    // ---- checksum requests ----
    void RequestPostChecksum(const std::string& path, ParamCallBack callback,
                             std::int64_t checksum);

    // ---- fashion week ----
    // True, with the 15002 notice open, when the season has ended: the request is not sent.
    bool RefusedByFashionWeekEnd();
    // ---- missions ----
    // The second step of RequestGetAllMissionData.
    void GetAllMissionDaily(boost::json::object msg, ParamCallBack callback);

    // ---- club, personal room and ambassador helpers ----
    // A request refused before it is sent still answers its caller, in the next frame like any
    // answer.
    void CallBackNextFrame(ParamCallBack callBack, ParameterArray results);
    static boost::json::object AmbassadorFeedBody(bool isPost);

    // ---- app version ----
    void AppVersionCallBack(engine::WebRequest& request);
    void ResponseServerAPI(engine::WebRequest& request, const ParamCallBack& callBack);
    // chatUri from the "chat" of a received JSON object when it is a ws:// or wss:// address;
    // for anything else false, chatUri kept, and an error line naming the `source`.
    bool TakeChatAddress(const std::string& received, const char* source);

    // ---- chat socket ----
    void CreateWebSocketInstance(int chat_type, int id);
    void OnOpenWebSocket();
    void OnMessageWebSocket(const std::string& text);
    void OnClosedWebSocket(int code, const std::string& reason);
    void OnErrorWebSocket(const std::string& error, eWebSocketState state);

    eServer _server = eServer::NONE;
    // The request in flight; dropping it abandons the request without a callback.
    std::shared_ptr<engine::WebRequest> inFlight_;
    // The app-version request and its caller's callback, apart from the send queue.
    std::shared_ptr<engine::WebRequest> appVersionRequest_;
    ParamCallBack appVersionCallBack_;
    // The server-address file's request, apart from the send queue.
    std::shared_ptr<engine::WebRequest> serverApiRequest_;

    std::unique_ptr<engine::WebSocketClient> _webSocketInst;
    std::function<void(bool)> _webSocketOpenCallback;
};

BOOST_DESCRIBE_STRUCT(NetworkManager::SessionOnly, (), (session))
