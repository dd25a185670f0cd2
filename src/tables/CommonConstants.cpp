/*
 * Resets the shared static constants one by one; a newly added constant needs its own line here.
 */
#include "tables/CommonConstants.h"

void CommonConstants::ResetToDefaults() {
    max_post_cnt = 0;
    like_point = 0;
    visit_point = 0;
    board_point = 0;
    max_like_cnt = 0;
    main_popup_url.reset();
}
