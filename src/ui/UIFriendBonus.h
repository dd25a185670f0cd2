#pragma once
// The badge of a temple girl's buff beside a price or a time: hidden while the buff is exactly 1,
// else the buff's icon and "friend_skill_discount" (for the workshop time "friend_skill_decrease")
// with |m - 1| x 100 written with at most two decimals.

#include <string>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/eFriendBuff.h"

class UIFriendBonus : public engine::Component {
public:
    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbValue;

    void Set(eFriendBuff buff);
    // |m - 1| x 100 as "0.##": 0.875 gives "12.5", 0.8333 gives "16.67".
    static std::string PercentText(float multiplier);
};
