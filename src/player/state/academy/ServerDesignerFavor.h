#pragma once
// The player's favour with one brand designer, as the server sends it.

#include <string>

#include <boost/describe/class.hpp>

struct ServerDesignerFavor {
    int id = 0;
    int designer_id = 0;
    std::string favor_point;  // decimal text
    int favor_lv = 0;
    std::string today_click;  // "Y" once the designer's character was clicked today
    std::string today_link;   // "Y" once the designer's link was clicked today

    // favor_point read as a real number; 0 when it does not read as one.
    double FavorPoint() const {
        try {
            size_t used = 0;
            const double value = std::stod(favor_point, &used);
            return used == favor_point.size() ? value : 0.0;
        } catch (...) {
            return 0.0;
        }
    }

    bool operator==(const ServerDesignerFavor&) const = default;
};

BOOST_DESCRIBE_STRUCT(ServerDesignerFavor, (),
                      (id, designer_id, favor_point, favor_lv, today_click, today_link))
