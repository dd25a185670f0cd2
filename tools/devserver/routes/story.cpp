// The story's chapters. A chapter clear opens the chapter it names (the client names the next
// one); which stages it opens is the real server's rule, so the stand-in opens none.

#include "devserver/routes/routes.h"

namespace devserver {
namespace {

bool IsChapter(const json::value& entry, std::int64_t id) {
    const json::object* object = entry.if_object();
    const json::value* chapter = object != nullptr ? object->if_contains("chapter_id") : nullptr;
    if (chapter == nullptr) {
        return false;
    }
    if (chapter->is_int64()) {
        return chapter->get_int64() == id;
    }
    return chapter->is_string() && chapter->get_string() == std::to_string(id);
}

}  // namespace

void AddStoryRoutes(RouteRegistry& routes) {
    routes.Add(
        {.method = "POST",
         .path = "/v1/chapter/clear",
         .body = {{"chapter_id", Json::IntText}},
         .about = "{chapter_id, chapter_open: {open_chapter: [its record], open_stage: []}}"},
        [](Call& call) {
            const std::int64_t id = call.Int("chapter_id");
            json::value& stored = call.Player().Value("user_chapter_data");
            if (!stored.is_array()) {
                stored = json::array();
            }
            json::array& chapters = stored.as_array();
            bool found = false;
            for (json::value& entry : chapters) {
                if (IsChapter(entry, id)) {
                    entry.as_object()["is_open"] = "Y";
                    found = true;
                }
            }
            if (!found) {
                chapters.push_back(
                    json::object{{"chapter_id", id}, {"is_open", "Y"}, {"cleared_yn", "N"}});
            }
            // The opened chapter's progress record, with the keys a chapter record always
            // carries.
            json::object opened{{"chapter_id", id},       {"badges", 0},
                                {"current_stage_num", 0}, {"current_sub_stage_num", 0},
                                {"last_stage_id", 0},     {"cleared_yn", "N"},
                                {"is_open", "Y"}};
            for (const json::value& entry : chapters) {
                if (IsChapter(entry, id)) {
                    for (const auto& field : entry.as_object()) {
                        opened[field.key()] = field.value();
                    }
                }
            }
            return Ok(
                json::object{{"chapter_id", id},
                             {"chapter_open", json::object{{"open_chapter", json::array{opened}},
                                                           {"open_stage", json::array{}}}}});
        });
}

}  // namespace devserver
