// The diary: each account keeps its pages under "diary_pages", each as the page-creation body
// stored with its id, creation date and likes; "diary_following" and "diary_followers" hold user
// ids, "diary_liked" the page ids the account liked, "magazine_favorites" the friends marked as
// look favourites. Page ids are unique over all accounts.

#include <algorithm>
#include <array>
#include <initializer_list>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

using rows::NumberOf;

// Also the answer for a page owned by someone else and for a reward row that is unknown or of the
// other kind.
constexpr int kNoSuchPage = 45001;

// The keys that creating and editing a page have in common; each route adds its own through With
// and Then. WriteContent stores d_type and frame_id under other names, page_type and
// page_frame_id, so the keys here are not all the keys of a stored page.
const std::vector<Key> kLayoutKeys = {{"d_type", Json::IntText}, {"frame_id", Json::IntText},
                                      {"tag_1", Json::IntText},  {"tag_2", Json::IntText},
                                      {"bg", Json::IntText},     {"card", Json::IntText},
                                      {"frame", Json::IntText}};

// Returns the stored array itself, so callers change the account by changing the result. A value
// of another type, such as one not set yet, is replaced by an empty array first; even a plain read
// can therefore store an empty list.
json::array& ArrayValue(Account& account, std::string_view name) {
    json::value& stored = account.Value(name);
    if (!stored.is_array()) {
        stored = json::array();
    }
    return stored.as_array();
}

// User ids are text in the store and in the follow lists, but several answers give them as
// numbers. Wrapping the text in a JSON value lets NumberOf do the conversion.
std::int64_t IdNumber(const std::string& id) {
    const json::value text(id);
    return NumberOf(&text);
}

// The keys with more before them, or after them.
std::vector<Key> With(std::vector<Key> keys, std::initializer_list<Key> more) {
    // The keys come in by value, so the shared kLayoutKeys stays as it is and each route receives
    // its own list.
    keys.insert(keys.begin(), more);
    return keys;
}
std::vector<Key> Then(std::vector<Key> keys, std::initializer_list<Key> more) {
    keys.insert(keys.end(), more);
    return keys;
}

// The page of `id`, with its owner, over all accounts.
json::object* FindPage(Call& call, std::int64_t id, Account** owner = nullptr) {
    // A page id does not tell its owner, so every account is searched in turn. The pointer leads
    // into the owner's stored list and lasts until that list is changed. The owner is written on a
    // hit only; callers must test the page before they use it.
    for (const std::string& user : call.game.store.UserIds()) {
        Account* account = call.FindAccount(user);
        if (account == nullptr) {
            continue;
        }
        for (json::value& page : ArrayValue(*account, "diary_pages")) {
            if (NumberOf(page.as_object().if_contains("id")) == id) {
                if (owner != nullptr) {
                    *owner = account;
                }
                return &page.as_object();
            }
        }
    }
    return nullptr;
}

// A player as the diary's user lists name them.
json::object UserEntry(Account& account, const std::string& id) {
    // Gives user_id as text, where UserDetail gives a number. Both fields are present in each
    // entry, with an empty text for one the record lacks.
    json::object user{{"user_id", id}};
    for (const char* key : {"nickname", "profile_country_code"}) {
        const json::value* value = account.Record().if_contains(key);
        user[key] = value != nullptr ? *value : json::value("");
    }
    return user;
}

// Takes the largest id over all accounts plus one: with pages 4 and 9 in one account and 7 in
// another the answer is 10, and with no pages at all it is 1. Nothing is reserved, so the page has
// to be stored before the next call, or the same id comes out twice.
std::int64_t NextPageId(Call& call) {
    std::int64_t largest = 0;
    for (const std::string& user : call.game.store.UserIds()) {
        if (Account* account = call.FindAccount(user)) {
            for (const json::value& page : ArrayValue(*account, "diary_pages")) {
                largest = std::max(largest, NumberOf(page.as_object().if_contains("id")));
            }
        }
    }
    return largest + 1;
}

// The page's stored keys from a creation or edit body.
void WriteContent(json::object& page, const json::object& body) {
    // Used for creating and for editing. It leaves id, topic_id, ref_page, created_date and
    // like_cnt alone, which is what lets an edited page keep its identity and its likes.
    page["page_type"] = NumberOf(body.if_contains("d_type"));
    page["page_frame_id"] = NumberOf(body.if_contains("frame_id"));
    for (const char* key : {"tag_1", "tag_2", "bg", "card", "frame"}) {
        page[key] = NumberOf(body.if_contains(key));
    }
    // Read with at, which throws when the key is absent; both routes that call this therefore list
    // set_style_list as a required body key.
    page["set_style_list"] = body.at("set_style_list");
    const json::value* answers = body.if_contains("answer_list");
    // An omitted list is stored as an empty one, not left as it was. An edit without answer_list
    // thus clears the page's earlier answers, and AddParts can rely on an array being there.
    page["answer_list"] = answers != nullptr ? *answers : json::array();
    const json::value* objects = body.if_contains("style_object_list");
    page["style_object_list"] = objects != nullptr ? *objects : json::array();
}

// A batch of pages: the server's choice of size.
constexpr size_t kBatch = 20;

std::string Today(Call& call) {
    // The first ten characters of the clock's text serve as the day. The like log and the reward
    // claims both store this text and compare it later, so a change of the cut would separate new
    // entries from stored ones.
    return call.Now().substr(0, 10);
}

// Likes `account` gave today to pages of `kind` (what the daily like-giving reward counts).
std::int64_t LikesGivenToday(Call& call, Account& account, std::int64_t kind) {
    std::int64_t count = 0;
    const std::string today = Today(call);
    for (const json::value& entry : ArrayValue(account, "diary_like_log")) {
        const json::object& like = entry.as_object();
        // The log also holds entries of earlier days; they are passed over by the day comparison,
        // so the count starts at zero each day without a reset.
        if (NumberOf(like.if_contains("kind")) == kind && like.at("day").as_string() == today) {
            ++count;
        }
    }
    return count;
}

// Likes the owner's pages of `kind` have received.
std::int64_t LikesReceived(Account& owner, std::int64_t kind) {
    std::int64_t count = 0;
    // The sum is taken from the pages the owner has now, so a removed page takes its likes out of
    // the figure.
    for (const json::value& page : ArrayValue(owner, "diary_pages")) {
        if (NumberOf(page.as_object().if_contains("page_type")) == kind) {
            count += NumberOf(page.as_object().if_contains("like_cnt"));
        }
    }
    return count;
}

// The page's answers, looks and placed objects as the diary and feed answers list them.
struct PageParts {
    // Filled by AddParts page after page. The lists are flat over the whole batch, which is why
    // each entry carries the page_id it belongs to.
    json::array answers;
    json::array looks;
    json::array objects;
};

void AddParts(const json::object& page, PageParts& parts) {
    const json::value& id = page.at("id");
    const json::array& texts = page.at("answer_list").as_array();
    // Questions are numbered from 1 by their position, so the second text of answer_list becomes
    // question_id 2. Reordering the stored list would reassign the answers.
    for (size_t question = 0; question < texts.size(); ++question) {
        parts.answers.push_back(json::object{{"page_id", id},
                                             {"question_id", static_cast<std::int64_t>(question) + 1},
                                             {"answer", texts[question]}});
    }
    // A look's fields are copied as they were stored, with the page's id put in front.
    for (const json::value& look : page.at("set_style_list").as_array()) {
        json::object entry{{"page_id", id}};
        for (const auto& field : look.as_object()) {
            entry[field.key()] = field.value();
        }
        parts.looks.push_back(std::move(entry));
    }
    // Placed objects differ from looks in two ways: each field is turned into a number, and a
    // page_id among the stored fields is skipped so that it cannot replace the id of the page that
    // holds the object.
    for (const json::value& object : page.at("style_object_list").as_array()) {
        json::object entry{{"page_id", id}};
        for (const auto& field : object.as_object()) {
            if (field.key() != "page_id") {
                entry[field.key()] = NumberOf(&field.value());
            }
        }
        parts.objects.push_back(std::move(entry));
    }
}

// Copies the listed fields only, so the likes, ref_page, sent_keys and the three content lists
// stay out. The fields are read with at, which throws if one is absent; a page written to the
// store must have all of them.
json::object ShownPage(const json::object& page) {
    json::object shown;
    for (const char* key : {"id", "page_type", "page_frame_id", "topic_id", "bg", "tag_1", "tag_2",
                            "card", "frame", "created_date"}) {
        shown[key] = page.at(key);
    }
    return shown;
}

// The owner's pages of one kind, newest first, from below page id `at` (0: from the newest).
std::vector<const json::object*> DiaryBatch(Account& owner, std::int64_t kind, std::int64_t at) {
    // The result points into the owner's stored pages, so that list must not change while the
    // batch is in use.
    std::vector<const json::object*> pages;
    for (const json::value& page : ArrayValue(owner, "diary_pages")) {
        const json::object& fields = page.as_object();
        const std::int64_t id = NumberOf(fields.if_contains("id"));
        // The id given is excluded, so a client continues by sending the last id it received: with
        // pages 12, 9, 5 and 3, at 9 answers 5 and 3.
        if (NumberOf(fields.if_contains("page_type")) == kind && (at <= 0 || id < at)) {
            pages.push_back(&fields);
        }
    }
    // Sorted by id instead of created_date, which agrees with the cursor above. The cut to the
    // batch size has to follow the sort, otherwise newer pages could be lost.
    std::sort(pages.begin(), pages.end(), [](const json::object* a, const json::object* b) {
        return NumberOf(a->if_contains("id")) > NumberOf(b->if_contains("id"));
    });
    if (pages.size() > kBatch) {
        pages.resize(kBatch);
    }
    return pages;
}

// The list holds user ids as JSON strings, and a string does not equal a number in this
// comparison, so the id has to be passed as text.
bool Follows(Account& me, const std::string& other) {
    const json::array& following = ArrayValue(me, "diary_following");
    return std::find(following.begin(), following.end(), json::value(other)) != following.end();
}

// The like rewards: the rows of the sample's favourite-reward table (favorite_reward.json, written
// by tools/diary_content.py with the same rows). condition_type 0 is the daily like-giving reward
// of the page kind take_type, earned by condition_cnt likes given that day; 1 a likes-received
// one, earned once the account's pages of the kind hold condition_cnt likes.
const json::array& RewardRows() {
    // Built once, on the first call, and unchanged afterwards, so pointers to its rows stay valid
    // for callers.
    static const json::array rows = [] {
        json::array out;
        // Each group reads id, condition_type, take_type, condition_cnt, reward_id. The first row
        // is thus a daily reward for 3 likes given to pages of kind 0, paying reward row 9401; the
        // fourth is earned by 1 like received on pages of kind 1 and pays 9404.
        for (const auto& [id, condition, take, count, reward] :
             std::initializer_list<std::array<std::int64_t, 5>>{
                 {1, 0, 0, 3, 9401}, {2, 0, 1, 3, 9402}, {3, 1, 0, 1, 9403}, {4, 1, 1, 1, 9404}}) {
            out.push_back(json::object{{"id", id}, {"condition_type", condition}, {"take_type", take},
                                       {"condition_cnt", count}, {"reward_id", reward}});
        }
        return out;
    }();
    return rows;
}

// The like rewards, each as the account has earned and claimed it: a daily row counts the likes
// given today, the others the likes received.
json::array RewardStates(Call& call, Account& account) {
    json::array states;
    // Since one branch makes a temporary object, the whole expression yields a copy, kept alive by
    // the reference. An account that has claimed nothing is read as having no claims, and nothing
    // is written to it here.
    const json::object& claims = account.Value("diary_reward_claims").is_object()
                                     ? account.Value("diary_reward_claims").as_object()
                                     : json::object();
    for (const json::value& entry : RewardRows()) {
        const json::object& row = entry.as_object();
        const std::int64_t fId = NumberOf(row.if_contains("id"));
        const std::int64_t kind = NumberOf(row.if_contains("take_type"));
        const bool daily = NumberOf(row.if_contains("condition_type")) == 0;
        const std::int64_t reached =
            daily ? LikesGivenToday(call, account, kind) : LikesReceived(account, kind);
        const json::value* claimed = claims.if_contains(std::to_string(fId));
        // A claim is stored with its day. For a daily reward it counts only while that day is
        // today, so the reward opens again the next day by itself; for a likes-received reward the
        // presence of the key is enough, whatever the date.
        const bool taken = claimed != nullptr && (!daily || claimed->as_string() == Today(call));
        states.push_back(json::object{
            {"id", fId},
            {"favorite_reward_id", fId},
            {"f_id", fId},
            {"reward_yn", reached >= NumberOf(row.if_contains("condition_cnt")) ? "Y" : "N"},
            {"reward_take_yn", taken ? "Y" : "N"}});
    }
    return states;
}

// A diary payload of a batch of `owner`'s pages of one kind (see DiaryBatch).
json::object DiaryPayload(Call& call, Account& owner, std::int64_t kind, std::int64_t at) {
    // Two accounts meet here. The pages, likes and follower counts belong to the owner; the
    // favourite marks, following_check and the reward states belong to the player who asks. For
    // the own diary both are the same account.
    Account& me = call.Player();
    json::array pages;
    PageParts parts;
    json::array likes;
    json::array favorites;
    const json::array& liked = ArrayValue(me, "diary_liked");
    for (const json::object* page : DiaryBatch(owner, kind, at)) {
        const json::value& id = page->at("id");
        pages.push_back(ShownPage(*page));
        AddParts(*page, parts);
        likes.push_back(json::object{{"page_id", id}, {"page_favorite_cnt", page->at("like_cnt")}});
        // The page is marked when the reader has liked it, which is found by comparing the JSON
        // ids; diary_liked must hold page ids as numbers for this.
        if (std::find(liked.begin(), liked.end(), id) != liked.end()) {
            favorites.push_back(json::object{{"page_id", id}});
        }
    }
    const json::array& following = ArrayValue(owner, "diary_following");
    const json::array& followers = ArrayValue(owner, "diary_followers");
    // The counts cover the whole diary, not the batch: count_1 is the number of pages of both
    // kinds. In user_diary_data the style fields are the figures for kind 1 and the page fields
    // those for kind 0.
    return json::object{
        {"user_follower_cnt", static_cast<std::int64_t>(followers.size())},
        {"user_following_cnt", static_cast<std::int64_t>(following.size())},
        {"following_check", Follows(me, owner.Id()) ? "Y" : "N"},
        {"user_diary_cnt",
         json::object{{"count_1", static_cast<std::int64_t>(ArrayValue(owner, "diary_pages").size())}}},
        {"user_diary_data", json::object{{"user_id", IdNumber(owner.Id())},
                                         {"style_favorite_cnt", LikesGivenToday(call, owner, 1)},
                                         {"page_favorite_cnt", LikesGivenToday(call, owner, 0)},
                                         {"page_trend_cnt", LikesReceived(owner, 0)},
                                         {"style_trend_cnt", LikesReceived(owner, 1)},
                                         {"follow_cnt", static_cast<std::int64_t>(followers.size())}}},
        {"user_diary_page_data", std::move(pages)},
        {"user_diary_answer_data", std::move(parts.answers)},
        {"user_diary_stlye_data", std::move(parts.looks)},
        {"user_diary_style_obj_data", std::move(parts.objects)},
        {"page_favorite_cnt_list", std::move(likes)},
        {"favorite_page", std::move(favorites)},
        {"user_favorite_reward_data", RewardStates(call, me)},
        {"target_nickname",
         json::object{{"user_data_list",
                       json::array{json::object{{"nickname", owner.Record()["nickname"]},
                                                {"level", owner.Record()["level"]},
                                                {"profile_country_code",
                                                 owner.Record()["profile_country_code"]}}}}}}};
}

json::object UserDetail(Account& account) {
    json::object& record = account.Record();
    json::object user{{"user_id", IdNumber(account.Id())}};
    for (const char* key : {"nickname", "level", "profile_country_code"}) {
        // A field the record lacks is left out of the answer, unlike in UserEntry, which fills it
        // with an empty text.
        if (const json::value* value = record.if_contains(key)) {
            user[key] = *value;
        }
    }
    return user;
}

// A feed batch of the given authors' pages of one kind: by likes from position `at` on
// (`byLikes`), else newest first from below page id `at`.
json::object Feed(Call& call, const std::vector<std::string>& authors, std::int64_t kind,
                  bool byLikes, std::int64_t at) {
    // Keeps the author next to the page, because a stored page does not name its owner and the
    // answer needs both. The pages are pointed to, not copied, until the batch is chosen.
    struct Entry {
        Account* author;
        const json::object* page;
    };
    std::vector<Entry> entries;
    for (const std::string& id : authors) {
        Account* account = call.FindAccount(id);
        if (account == nullptr) {
            continue;
        }
        for (const json::value& page : ArrayValue(*account, "diary_pages")) {
            const json::object& fields = page.as_object();
            const std::int64_t pageId = NumberOf(fields.if_contains("id"));
            // When ordering by likes the id filter is switched off, since at is then a position
            // that can be applied only after sorting.
            if (NumberOf(fields.if_contains("page_type")) == kind && (byLikes || at <= 0 || pageId < at)) {
                entries.push_back({account, &fields});
            }
        }
    }
    const auto id = [](const Entry& entry) { return NumberOf(entry.page->if_contains("id")); };
    const auto likes = [](const Entry& entry) { return NumberOf(entry.page->if_contains("like_cnt")); };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        // Pages with equal likes fall back to the newer id first. Without that tie-break their
        // order would be undefined, and a page could show up in two batches or in none.
        if (byLikes && likes(a) != likes(b)) {
            return likes(a) > likes(b);
        }
        return id(a) > id(b);
    });
    // Holds the position between 0 and the number of entries. With 45 entries, at 40 gives 40 to
    // 45, at 60 gives an empty batch, and a negative value starts at 0. In the newest-first order
    // the filter has already done the paging, so the batch starts at 0.
    const size_t from = byLikes ? std::min<size_t>(entries.size(), std::max<std::int64_t>(0, at)) : 0;
    const size_t to = std::min(entries.size(), from + kBatch);
    const json::array& liked = ArrayValue(call.Player(), "diary_liked");
    json::array users;
    std::vector<std::string> named;
    json::array details;
    PageParts parts;
    json::array counts;
    json::array favorites;
    for (size_t index = from; index < to; ++index) {
        const Entry& entry = entries[index];
        // An author with several pages in the batch is listed once; the pages refer to the author
        // by the user_id added below.
        if (std::find(named.begin(), named.end(), entry.author->Id()) == named.end()) {
            named.push_back(entry.author->Id());
            users.push_back(UserDetail(*entry.author));
        }
        // ShownPage returns a new object, so dropping topic_id and adding user_id here does not
        // touch the stored page.
        json::object shown = ShownPage(*entry.page);
        shown.erase("topic_id");
        shown["user_id"] = IdNumber(entry.author->Id());
        details.push_back(std::move(shown));
        AddParts(*entry.page, parts);
        const json::value& pageId = entry.page->at("id");
        counts.push_back(json::object{{"page_id", pageId}, {"cnt", entry.page->at("like_cnt")}});
        if (std::find(liked.begin(), liked.end(), pageId) != liked.end()) {
            favorites.push_back(json::object{{"page_id", pageId}});
        }
    }
    return json::object{{"user_detail", std::move(users)},
                        {"page_detail", std::move(details)},
                        {"page_settings", json::object{{"style_list", std::move(parts.looks)},
                                                       {"answer_list", std::move(parts.answers)},
                                                       {"favourite_cnt", std::move(counts)},
                                                       {"favor_page", std::move(favorites)}}},
                        {"style_object_data", std::move(parts.objects)}};
}

std::vector<std::string> Texts(const json::array& ids) {
    std::vector<std::string> out;
    for (const json::value& id : ids) {
        // Anything in the list that is not a string is skipped, as account lookups take text ids.
        if (id.is_string()) {
            out.emplace_back(id.get_string());
        }
    }
    return out;
}

// The diary of target_user_id, as another player reads it; 25001 for an unknown player.
Reply OtherDiary(Call& call) {
    // Handles /v1/diary/user directly and /v1/diary when get_type is "O", so both give the same
    // answer for another player. The kind and the cursor come from the same query keys as for the
    // own diary.
    Account* owner = call.FindAccount(call.Text("target_user_id"));
    if (owner == nullptr) {
        return Fail(kNoAccount);
    }
    return Ok(DiaryPayload(call, *owner, call.Int("d_type"), call.Int("at")));
}

}  // namespace

namespace {

void AddGetDiary(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/diary",
                .query = {{"target_user_id", Json::String},
                          {"get_type", Json::String},
                          {"d_type", Json::Int},
                          {"at", Json::Int},
                          {"init_yn", Json::String}},
                .about = "the own diary's payload: counts, pages of d_type from position at, "
                         "their answers, looks, decorations and likes, the like rewards, "
                         "trend_diary: {result_data: the feed of all authors}; with get_type "
                         "\"O\" the payload of target_user_id's diary (25001 for an unknown "
                         "player), without the feed"},
               [](Call& call) {
                   // Decided first, so target_user_id has no influence on the answer unless
                   // get_type is "O".
                   if (call.Text("get_type") == "O") {
                       return OtherDiary(call);
                   }
                   Account& me = call.Player();
                   json::object payload =
                       DiaryPayload(call, me, call.Int("d_type"), call.Int("at"));
                   // The feed starts from the newest page whatever at says, because at moves
                   // through the own pages only. It draws on every account in the store, the
                   // player's own included.
                   payload["trend_diary"] = json::object{
                       {"result_data",
                        Feed(call, call.game.store.UserIds(), call.Int("d_type"), false, 0)}};
                   return Ok(std::move(payload));
               });
}

void AddGetDiaryUser(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/diary/user",
                .query = {{"target_user_id", Json::String}, {"d_type", Json::Int}, {"at", Json::Int}},
                .about = "another player's diary payload, as /v1/diary without trend_diary; "
                         "25001 for an unknown player"},
               OtherDiary);
}

// The players whose nickname holds `text`, the asker left out.
json::array NamedUsers(Call& call, const std::string& text) {
    json::array users;
    for (const std::string& id : call.game.store.UserIds()) {
        Account* account = call.FindAccount(id);
        // An unknown account and a record without a nickname both end up as a null name, so one
        // test below covers the two.
        const json::value* name = account != nullptr ? account->Record().if_contains("nickname") : nullptr;
        // The test for an empty text is needed because an empty search matches every nickname. The
        // comparison is on exact bytes, so upper and lower case differ.
        if (name != nullptr && name->is_string() && !text.empty() &&
            std::string_view(name->get_string()).find(text) != std::string_view::npos) {
            users.push_back(UserDetail(*account));
        }
    }
    return users;
}

void AddGetDiarySearch(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/diary/search",
                .query = {{"search_type", Json::String}, {"d_type", Json::Int}},
                .about = "{result_data: a feed batch {user_detail, page_detail, page_settings, "
                         "style_object_data}} of every author by likes from position at (P), "
                         "newest first below page id at (R), of the followings below at (D, "
                         "under result_data.user_follow_list) or of the followers (F); with S "
                         "{result_data: {user_detail}} of the players whose nickname holds "
                         "target_nickname"},
               [](Call& call) {
                   const std::string kind = call.Text("search_type");
                   Account& me = call.Player();
                   const std::int64_t type = call.Int("d_type");
                   // Means a position in the ranking for P and a page id for R, D and F, as Feed
                   // reads it; S uses neither this nor the kind of page.
                   const std::int64_t at = call.Int("at");
                   // These two differ only in the order: the comparison with P becomes Feed's
                   // byLikes argument.
                   if (kind == "P" || kind == "R") {
                       return Ok(json::object{
                           {"result_data", Feed(call, call.game.store.UserIds(), type, kind == "P", at)}});
                   }
                   // The feed sits one level deeper here than for the other kinds, under
                   // user_follow_list, so the branch cannot be merged with the one for F.
                   if (kind == "D") {
                       return Ok(json::object{
                           {"result_data",
                            json::object{{"user_follow_list",
                                          Feed(call, Texts(ArrayValue(me, "diary_following")), type,
                                               false, at)}}}});
                   }
                   if (kind == "F") {
                       return Ok(json::object{
                           {"result_data",
                            Feed(call, Texts(ArrayValue(me, "diary_followers")), type, false, at)}});
                   }
                   if (kind == "S") {
                       return Ok(json::object{
                           {"result_data",
                            json::object{{"user_detail", NamedUsers(call, call.Text("target_nickname"))}}}});
                   }
                   return Reply{kBadRequest, "query key \"search_type\" must be P, R, D, F or S"};
               });
}

void AddGetDiaryFollow(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/diary/follow",
                .query = {{"mode", Json::Int}},
                .about = "{user_follow_list: {user_detail: [the followings (0) or followers (1)]}}"},
               [](Call& call) {
                   Account& me = call.Player();
                   json::array users;
                   // Mode 0 selects the followings, and every other number the followers.
                   for (const std::string& id : Texts(ArrayValue(
                            me, call.Int("mode") == 0 ? "diary_following" : "diary_followers"))) {
                       // An id whose account is not found is left out, so the list can be shorter
                       // than the follower counts in the diary payload, which take the size of the
                       // stored lists.
                       if (Account* account = call.FindAccount(id)) {
                           users.push_back(UserDetail(*account));
                       }
                   }
                   return Ok(json::object{
                       {"user_follow_list", json::object{{"user_detail", std::move(users)}}}});
               });
}

void AddPostDiaryFollow(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/diary/follow",
                .body = {{"f_mode", Json::Int}, {"target_user_id", Json::Int}},
                .about = "{}: follows (0) or unfollows (1) the player; 25001 for an unknown one"},
               [](Call& call) {
                   // The body carries a number, while the account lookup and both follow lists use
                   // text.
                   const std::string other = std::to_string(call.Int("target_user_id"));
                   Account* target = call.FindAccount(other);
                   Account& me = call.Player();
                   // Following oneself is refused with the same code as an unknown player.
                   if (target == nullptr || other == me.Id()) {
                       return Fail(kNoAccount);
                   }
                   // A follow is kept twice, in the follower's list and in the target's. Both are
                   // changed together here; changing just one would make following_check and the
                   // target's follower count disagree.
                   json::array& following = ArrayValue(me, "diary_following");
                   json::array& followers = ArrayValue(*target, "diary_followers");
                   const json::value mine(me.Id());
                   const json::value theirs(other);
                   // Both entries are removed first in either mode. Following someone twice
                   // therefore leaves one entry, moved to the end, and unfollowing a player who
                   // was not followed changes nothing and still answers success.
                   following.erase(std::remove(following.begin(), following.end(), theirs),
                                   following.end());
                   followers.erase(std::remove(followers.begin(), followers.end(), mine),
                                   followers.end());
                   // Only 0 adds the pair again; every other mode ends as an unfollow.
                   if (call.Int("f_mode") == 0) {
                       following.push_back(theirs);
                       followers.push_back(mine);
                   }
                   return Ok();
               });
}

void AddGetDiaryFollowCheck(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/diary/follow/check",
                .query = {{"target_user_id", Json::String}},
                .about = "{follow_yn}: whether the account follows the player"},
               [](Call& call) {
                   const json::array& following = ArrayValue(call.Player(), "diary_following");
                   // An id that belongs to nobody is simply not in the list, so it answers "N" and
                   // no error.
                   const bool follows =
                       std::find(following.begin(), following.end(),
                                 json::value(call.Text("target_user_id"))) != following.end();
                   return Ok(json::object{{"follow_yn", follows ? "Y" : "N"}});
               });
}

void AddPostDiary(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/diary",
                .body = Then(kLayoutKeys, {{"ref_page", Json::Int},
                                           {"topic_id", Json::String},
                                           {"set_style_list", Json::Array}}),
                .optional = {{"answer_list", Json::Array}, {"style_object_list", Json::Array}},
                .about = "{created_page_id}: a new page"},
               [](Call& call) {
                   // Both keys are required in the route's body list, which is why the pointers
                   // are dereferenced below without a test.
                   const json::value* ref = call.body.if_contains("ref_page");
                   const json::value* topic = call.body.if_contains("topic_id");
                   // Worked out before the page is built and kept apart, since the page is moved
                   // into the store and the answer still needs the id.
                   const std::int64_t id = NextPageId(call);
                   json::object page{{"id", id}};
                   WriteContent(page, call.body);
                   // Set here and not in WriteContent, so that a later edit cannot change the
                   // topic or the page this one refers to.
                   page["topic_id"] = *topic;
                   page["ref_page"] = *ref;
                   page["created_date"] = call.Now();
                   // The payload and the feed read like_cnt with at, so a new page must have it
                   // from the start.
                   page["like_cnt"] = 0;
                   // The keys in the order they came, for whoever reads the store by hand.
                   page["sent_keys"] = [&call] {
                       json::array keys;
                       for (const auto& field : call.body) {
                           keys.emplace_back(field.key());
                       }
                       return keys;
                   }();
                   ArrayValue(call.Player(), "diary_pages").push_back(std::move(page));
                   return Ok(json::object{{"created_page_id", id}});
               });
}

void AddPutDiary(RouteRegistry& routes) {
    routes.Add({.method = "PUT",
                .path = "/v1/diary",
                .body = Then(With(kLayoutKeys, {{"page_id", Json::IntText}}),
                             {{"set_style_list", Json::Array}}),
                .optional = {{"answer_list", Json::Array}, {"style_object_list", Json::Array}},
                .about = "{}: the own page rewritten; 45001 for a page the account does not own"},
               [](Call& call) {
                   Account* owner = nullptr;
                   // The search covers all accounts, so a page of another player is found too and
                   // has to be refused by comparing owners. The owner is read only after the null
                   // test, as FindPage sets it on a hit alone.
                   json::object* page = FindPage(call, call.Int("page_id"), &owner);
                   if (page == nullptr || owner->Id() != call.Player().Id()) {
                       return Fail(kNoSuchPage);
                   }
                   // Replaces the whole content, so the client must send everything it wants to
                   // keep, the optional lists included.
                   WriteContent(*page, call.body);
                   return Ok();
               });
}

void AddDeleteDiary(RouteRegistry& routes) {
    routes.Add({.method = "DELETE",
                .path = "/v1/diary",
                .body = {{"page_id", Json::IntText}, {"d_type", Json::IntText}},
                .about = "{}: the own page removed; 45001 for a page the account does not own"},
               [](Call& call) {
                   // Only the player's own pages are searched, so another player's page is simply
                   // not found and needs no owner check. The page id alone decides; d_type plays
                   // no part.
                   json::array& pages = ArrayValue(call.Player(), "diary_pages");
                   const std::int64_t id = call.Int("page_id");
                   const auto found = std::find_if(pages.begin(), pages.end(), [id](const json::value& page) {
                       return NumberOf(page.as_object().if_contains("id")) == id;
                   });
                   if (found == pages.end()) {
                       return Fail(kNoSuchPage);
                   }
                   // The likes are stored in the page and go with it, while diary_liked and
                   // diary_like_log of the players who liked it are left alone.
                   pages.erase(found);
                   return Ok();
               });
}

void AddPostDiaryTrend(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/diary/trend",
                .body = {{"page_id", Json::IntText}, {"d_type", Json::Int}},
                .about = "{page_id, page_favorite_cnt}: a like for the page, once per account; "
                         "45001 for an unknown page"},
               [](Call& call) {
                   const std::int64_t id = call.Int("page_id");
                   json::object* page = FindPage(call, id);
                   if (page == nullptr) {
                       return Fail(kNoSuchPage);
                   }
                   json::array& liked = ArrayValue(call.Player(), "diary_liked");
                   // Membership in diary_liked is what limits an account to one like per page. A
                   // repeated request skips the whole block and answers the current count.
                   if (std::find(liked.begin(), liked.end(), json::value(id)) == liked.end()) {
                       liked.push_back(id);
                       (*page)["like_cnt"] = NumberOf(page->if_contains("like_cnt")) + 1;
                       // The kind is taken from the stored page, not from the request's d_type, so
                       // the daily reward counts the like under the right kind. The log is
                       // separate from diary_liked because it also needs the day.
                       ArrayValue(call.Player(), "diary_like_log")
                           .push_back(json::object{{"kind", NumberOf(page->if_contains("page_type"))},
                                                   {"day", Today(call)}});
                   }
                   return Ok(json::object{{"page_id", id}, {"page_favorite_cnt", (*page)["like_cnt"]}});
               });
}

constexpr int kRewardNotEarned = 45002;
constexpr int kRewardTaken = 45003;

void AddPostDiaryReward(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/diary/reward",
                .body = {{"user_reward_id", Json::IntText}, {"r_type", Json::IntText}},
                .about = "{reward_data: what the reward row paid}: the like reward of the "
                         "favourite-reward row user_reward_id (r_type 1 the daily one, once a "
                         "day; 0 a likes-received one, once); 45001 for an unknown row or one "
                         "of the other kind, 45002 while it is not earned, 45003 once taken"},
               [](Call& call) {
                   Account& me = call.Player();
                   const std::int64_t fId = call.Int("user_reward_id");
                   const json::object* row = nullptr;
                   // The row stays null for an unknown id. The pointer outlives the loop because
                   // RewardRows returns one static list.
                   for (const json::value& entry : RewardRows()) {
                       if (NumberOf(entry.as_object().if_contains("id")) == fId) {
                           row = &entry.as_object();
                       }
                   }
                   const bool daily = call.Int("r_type") == 1;
                   // The two flags run opposite ways: a daily row has condition_type 0 but is
                   // asked for with r_type 1. Row 1 with r_type 1 compares true with true and
                   // passes; with r_type 0 it answers 45001.
                   if (row == nullptr || (NumberOf(row->if_contains("condition_type")) == 0) != daily) {
                       return Fail(kNoSuchPage);
                   }
                   // The same calculation that the diary payload shows decides here, so a reward
                   // shown as open can be claimed.
                   for (const json::value& state : RewardStates(call, me)) {
                       if (NumberOf(state.as_object().if_contains("f_id")) != fId) {
                           continue;
                       }
                       // Tested before the earned flag, so a likes-received reward that was
                       // claimed still answers 45003 when its pages have since been removed and
                       // the likes no longer suffice.
                       if (state.as_object().at("reward_take_yn") == "Y") {
                           return Fail(kRewardTaken);
                       }
                       if (state.as_object().at("reward_yn") != "Y") {
                           return Fail(kRewardNotEarned);
                       }
                   }
                   // Made an object on the first claim; RewardStates treats a value of another
                   // type as no claims.
                   json::value& claims = me.Value("diary_reward_claims");
                   if (!claims.is_object()) {
                       claims = json::object();
                   }
                   // The day is stored for both kinds, though only the daily one compares it. A
                   // new daily claim overwrites the previous date, so there is one entry per
                   // reward row.
                   claims.as_object()[std::to_string(fId)] = Today(call);
                   json::object reward;
                   // If the settings have no row of that id, nothing is paid and reward_data is
                   // answered as an empty object.
                   if (const json::object* paid = rows::Find(call.game.settings.rewardRows, "id",
                                                             NumberOf(row->if_contains("reward_id")))) {
                       feature::PayRewardRow(me, *paid, reward);
                   }
                   return Ok(json::object{{"reward_data", std::move(reward)}});
               });
}

void AddGetDiaryLoadCheck(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/diary/load_check",
                .query = {{"target_user_id_list", Json::String}},
                .about = "{user_data_list: [{user_id, nickname, profile_country_code, "
                         "friend_style_load_yn, style_load_yn}] for each known id of the "
                         "comma-separated list}"},
               [](Call& call) {
                   const std::string list = call.Text("target_user_id_list");
                   json::array users;
                   size_t at = 0;
                   while (at < list.size()) {
                       // After the last comma find answers npos, and the minimum turns that into
                       // the end of the text. For "12,34" the first round takes 0 to 2 and
                       // continues at 3, the second takes 3 to 5 and sets the position to 6, which
                       // ends the loop.
                       const size_t end = std::min(list.find(',', at), list.size());
                       const std::string id = list.substr(at, end - at);
                       at = end + 1;
                       if (Account* account = call.FindAccount(id)) {
                           json::object user = UserEntry(*account, id);
                           for (const char* key : {"friend_style_load_yn", "style_load_yn"}) {
                               // An account that has not set its choice is answered with "N" for
                               // both flags.
                               const json::value* flag = account->Record().if_contains(key);
                               user[key] = flag != nullptr ? *flag : json::value("N");
                           }
                           users.push_back(std::move(user));
                       }
                   }
                   return Ok(json::object{{"user_data_list", std::move(users)}});
               });
}

void AddGetDiaryLog(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/diary/log",
                .query = {{"ref_page", Json::Int}},
                .about = "{user_data_list: [{user_id, nickname, profile_country_code}], "
                         "user_ref_data_list: [{user_id, hair .. skin}]}: the authors of the "
                         "style pages made with the page, and the look each made them in; 45001 "
                         "for an unknown page"},
               [](Call& call) {
                   const std::int64_t ref = call.Int("ref_page");
                   // Only the existence of the page matters here. It is checked so that an unknown
                   // page gives an error, while a known page nobody has used gives two empty
                   // lists.
                   if (FindPage(call, ref) == nullptr) {
                       return Fail(kNoSuchPage);
                   }
                   json::array users;
                   json::array looks;
                   for (const std::string& id : call.game.store.UserIds()) {
                       Account* account = call.FindAccount(id);
                       if (account == nullptr) {
                           continue;
                       }
                       for (const json::value& page : ArrayValue(*account, "diary_pages")) {
                           const json::object& stored = page.as_object();
                           if (NumberOf(stored.if_contains("ref_page")) != ref) {
                               continue;
                           }
                           users.push_back(UserEntry(*account, id));
                           json::object look{{"user_id", id}};
                           const json::value* sets = stored.if_contains("set_style_list");
                           // The look shown is the first of the page's set_style_list. A missing,
                           // wrongly typed or empty list leaves the pointer null instead of
                           // failing.
                           const json::object* first =
                               sets != nullptr && sets->is_array() && !sets->as_array().empty()
                                   ? sets->as_array().front().if_object()
                                   : nullptr;
                           // Each wear key is written in any case, with 0 where the look has none,
                           // so all entries have the same fields.
                           for (const char* type : feature::kWearKeys) {
                               const json::value* wear = first != nullptr ? first->if_contains(type) : nullptr;
                               look[type] = wear != nullptr ? *wear : json::value(0);
                           }
                           looks.push_back(std::move(look));
                           // Stops at the author's first matching page in stored order, so each
                           // player appears once and the two lists stay in step, entry for entry.
                           break;
                       }
                   }
                   return Ok(json::object{{"user_data_list", std::move(users)},
                                          {"user_ref_data_list", std::move(looks)}});
               });
}

void AddPostDiarySetLoad(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/diary/set_load",
                .body = {{"style_load", Json::String}, {"f_style_load", Json::String}},
                .about = "{}: the account's style_load_yn and friend_style_load_yn"},
               [](Call& call) {
                   json::object& record = call.Player().Record();
                   // The body's values are stored as they came. The load_check route reads these
                   // two record fields back for other players, so the names must match there.
                   record["style_load_yn"] = call.body.at("style_load");
                   record["friend_style_load_yn"] = call.body.at("f_style_load");
                   return Ok();
               });
}

void AddPostDiarySetFavorite(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/diary/set_favorite",
                .body = {{"f_user_id", Json::String}, {"set_type", Json::String}},
                .about = "{}: the friend marked (Y) or unmarked (N) as a look favourite"},
               [](Call& call) {
                   json::array& favorites = ArrayValue(call.Player(), "magazine_favorites");
                   const json::value id = call.body.at("f_user_id");
                   // Removed before it may be added, so marking the same friend twice keeps one
                   // entry. Any set_type other than "Y" ends as unmarked.
                   favorites.erase(std::remove(favorites.begin(), favorites.end(), id),
                                   favorites.end());
                   if (call.Text("set_type") == "Y") {
                       favorites.push_back(id);
                   }
                   return Ok();
               });
}

}  // namespace

// The handlers above are private to this file, so a new one is reachable only once it is added to
// this list. Several share a path and differ by method, as the four on /v1/diary do.
void AddDiaryRoutes(RouteRegistry& routes) {
    AddGetDiary(routes);
    AddGetDiaryUser(routes);
    AddGetDiarySearch(routes);
    AddGetDiaryFollow(routes);
    AddPostDiaryFollow(routes);
    AddGetDiaryFollowCheck(routes);
    AddPostDiary(routes);
    AddPutDiary(routes);
    AddDeleteDiary(routes);
    AddPostDiaryTrend(routes);
    AddPostDiaryReward(routes);
    AddGetDiaryLoadCheck(routes);
    AddGetDiaryLog(routes);
    AddPostDiarySetLoad(routes);
    AddPostDiarySetFavorite(routes);
}

namespace feature {

void WriteVeteranDiary(Call& call, Account& account, int count) {
    // Fills an account's diary with copies of pages other players have written. The samples are
    // held by value, so changing the copies leaves the originals alone.
    std::vector<json::object> samples;
    for (const std::string& user : call.game.store.UserIds()) {
        Account* other = call.FindAccount(user);
        // The account's own pages are left out, so a repeated call does not copy its earlier
        // copies.
        if (other == nullptr || other == &account) {
            continue;
        }
        for (const json::value& page : ArrayValue(*other, "diary_pages")) {
            if (page.is_object()) {
                samples.push_back(page.as_object());
            }
        }
    }
    // With no samples the account gets no pages. The return is also needed for the remainder
    // below, which would otherwise divide by zero.
    if (samples.empty()) {
        return;
    }
    json::array& pages = ArrayValue(account, "diary_pages");
    // Asked for once and then counted up in the loop, which saves a search through all accounts
    // for each page and still gives ids that are not in use.
    std::int64_t id = NextPageId(call);
    for (int i = 0; i < count; ++i, ++id) {
        // Goes round the samples when there are fewer than asked for: 3 samples and a count of 5
        // use 0, 1, 2, 0, 1. Whatever is not overwritten below is taken over, the like count
        // included, so it adds to the account's received likes.
        json::object page = samples[static_cast<std::size_t>(i) % samples.size()];
        page["id"] = id;
        page["created_date"] = call.Now();
        // The looks on the page are the veteran's own.
        if (json::value* looks = page.if_contains("set_style_list"); looks && looks->is_array()) {
            for (json::value& look : looks->as_array()) {
                if (look.is_object()) {
                    look.as_object()["user_id"] = account.Id();
                }
            }
        }
        pages.push_back(std::move(page));
    }
}

}  // namespace feature
}  // namespace devserver
