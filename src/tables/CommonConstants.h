#pragma once
// Client tuning values that come with the static tables ("constlist.json") instead of being
// compiled in. Each is 0 (or absent, for texts) until the constants table names it, and keeps
// the last value mapped for the rest of the run.

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

class CommonConstants {
public:
    static inline int max_post_cnt = 0;
    static inline int like_point = 0;
    static inline int visit_point = 0;
    static inline int board_point = 0;
    // The second number of the room-visit page's daily likes, "{0}/{1}".
    static inline int max_like_cnt = 0;
    // The address the lobby's web-view notice opens when set and not "0".
    static inline std::optional<std::string> main_popup_url;

    // Back to the values before any mapping (tests, and a fresh run).
    static void ResetToDefaults();
};
// The mapping finds a constant by its name through this description, so a constant added here
// is mapped with no other change.
BOOST_DESCRIBE_STRUCT(CommonConstants, (),
                      (max_post_cnt, like_point, visit_point, board_point, max_like_cnt,
                       main_popup_url))
