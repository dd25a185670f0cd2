#pragma once
// One diary page as the diary pages pass it around. So far only what the share capture reads;
// the rest of the page (answers, outfits, tags, owner) comes with the diary's own work.

struct DiaryPageDetailData {
    int pageID = 0;
    // A question-and-answer page: its layout (DiaryPageLayout::layout_id); a style page: its card
    // title.
    int frameID = 0;
};
