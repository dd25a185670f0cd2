/*
 * Pairs the path of each tutorial template with the function that builds it, for registration at
 * start-up.
 */
#include "tutorial/TutorialRows.h"

#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialMessageBox.h"

namespace TutorialRows {

std::vector<UITemplateRow> Rows() {
    return {
        {TutorialGuideObj::kTemplate, TutorialGuideObj::BuildTemplate},
        {TutorialMessageBox::kTemplate, TutorialMessageBox::BuildTemplate},
    };
}

}  // namespace TutorialRows
