#pragma once
// A placed object of a brand-ambassador feed picture, in integer thousandths (the photo-card
// objects' wire form).

#include <boost/describe/class.hpp>

struct AmbDecoData {
    int deco_id = 0;
    int feed_id = 0;
    int id = 0;
    int order = 0;
    int pos_x = 0;
    int pos_y = 0;
    int scale = 0;
    int theme = 0;
    int spin = 0;
    int type = 0;

    bool operator==(const AmbDecoData&) const = default;
};

BOOST_DESCRIBE_STRUCT(AmbDecoData, (),
                      (deco_id, feed_id, id, order, pos_x, pos_y, scale, theme, spin, type))
