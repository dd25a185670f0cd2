#pragma once
// The countdown text of the lucky-shop screens, worded as Utils::ConvertRemainTimeToString words
// it (the largest whole unit left: days, hours, minutes or seconds; empty once one second or less
// is left), but built into one buffer that lives with its screen: the four unit formats are read
// from the text table once, and the text is rebuilt only when the shown number or unit changes.
// So a countdown that runs every second allocates nothing while its shown value holds.

#include <array>
#include <string>

#include "core/DateTime.h"

class RemainTimeText {
public:
    RemainTimeText();

    // The text for the time left until `end` against the server time; true when it changed.
    bool Update(const DateTime& end);
    const std::string& Text() const { return text_; }

private:
    void LoadFormats();

    std::array<std::string, 4> formats_;
    bool formatsLoaded_ = false;
    std::string text_;
    int unit_ = -1;   // 0 days .. 3 seconds; -1 nothing left
    int value_ = -1;
};
