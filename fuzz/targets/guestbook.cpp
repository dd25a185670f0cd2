// A room's guestbook and like state as other players' writing brings them: the JSON text of a
// guestbook answer (its owner and articles, each with its writer's id, decorations, body and
// date) or of a like answer (the liked-today ids as the server keeps them). Whatever it holds,
// an article's age is never below zero for a date in the past, the cells' rules for who wrote an
// article hold, and a like appended to any liked-today text reads back with every id it held and
// the new one last.

#include <algorithm>
#include <string>

#include <boost/json.hpp>

#include "core/DateTime.h"
#include "engine/json_record.h"
#include "fuzz_target.h"
#include "player/state/room/MyspaceRecords.h"
#include "room/UIMyspaceGuestbook.h"
#include "room/UIMyspaceVisitRoom.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

void SetUpGuestbook() {
    SetUpWorld();
}

namespace {

void OneTimeline(const ResponseGetTimeLine& timeline) {
    const DateTime now = *DateTime::ParseExact("2026-06-01 12:00:00");
    for (const ProfileShort::TimelineArticle& article : timeline.articlelist) {
        const DateTime written = DateTime::ParseTolerant(article.reg_dt);
        const UIMyspaceGuestbook::Age age = UIMyspaceGuestbook::AgeOf(now, written);
        if (written <= now) {
            Require(age.count >= 0, "a past article's age is never negative");
        }
        const std::string unit = age.key;
        Require(unit != "txt_schedule1" || age.count <= 60, "minutes only up to an hour");
        Require(unit != "txt_schedule2" || (age.count >= 1 && age.count <= 24),
                "hours only from one to a day");
        Require(unit != "txt_schedule3" || age.count >= 1, "days from one on");
        UIMyspaceGuestbookSlot::Data cell;
        cell.article = article;
        cell.ownerId = timeline.user_id;
        Require(!cell.amIWriter() || !article.userid.empty(), "no one writes an article without a writer");
        Require(cell.writerId() == article.userid, "the writer is the article's");
    }
}

void OneLike(const ResponseMyspaceVote& vote) {
    ServerMyspaceInteriorData record;
    record.vote_dest_data = vote.vote_dest_data;
    const std::vector<std::string> before = record.GetVoteDestArr();
    record.vote_dest_data = UIMyspaceVisitRoom::AppendVoteDest(record.vote_dest_data, "2024030100005");
    const std::vector<std::string> after = record.GetVoteDestArr();
    Require(!after.empty() && after.back() == "2024030100005", "the new like comes last");
    for (const std::string& id : before) {
        const bool plain = id.find_first_of("[],\"") == std::string::npos && !id.empty();
        Require(!plain || std::find(after.begin(), after.end(), id) != after.end(),
                "every id liked before is kept");
    }
}

}  // namespace

void OneGuestbook(Bytes input) {
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(
        std::string_view(reinterpret_cast<const char*>(input.data()), input.size()), error);
    if (error) {
        return;
    }
    if (ResponseGetTimeLine timeline; engine::ReadRecord(json, timeline)) {
        OneTimeline(timeline);
    }
    if (ResponseMyspaceVote vote; engine::ReadRecord(json, vote)) {
        OneLike(vote);
    }
}

}  // namespace fuzz
