#pragma once
// A placed object of a style page or a photo card.

#include <boost/describe/class.hpp>

struct MagazineObjectData {
    int id = 0;
    int page_id = 0;
    int type = 0;
    int deco_id = 0;
    int pos_x = 0;
    int pos_y = 0;
    int scale = 0;
    int order = 0;
    int spin = 0;
    int theme = 0;

    bool operator==(const MagazineObjectData&) const = default;
};

BOOST_DESCRIBE_STRUCT(MagazineObjectData, (),
                      (id, page_id, type, deco_id, pos_x, pos_y, scale, order, spin, theme))
