#pragma once
// A row of grade stars: rank n shows the first n stars; ranks 7 and 8 show every star in the
// second and third look ("<base>_2", "<base>_3"), rank 8 with the top grade's decoration; rank 0
// hides the row.
//
// The base look is read once from the first star's sprite name: a name starting with
// "page_icon_grade_star_" or "popup_icon_grade_star_" gives that prefix and the character after
// it ("page_icon_grade_star_1"); any other name logs "can not found resource name : " and the
// name, and the stars then get an empty name.

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/sprite.h"

class StarGridCtrl : public engine::Component {
public:
    static constexpr const char* PAGE_DEFAULT_NAME = "page_icon_grade_star_";
    static constexpr const char* POPUP_DEFAULT_NAME = "popup_icon_grade_star_";

    engine::Ref<engine::Grid> grid;
    std::vector<engine::Ref<engine::Sprite>> sprStar;
    engine::Ref<engine::GameObject> objGradeDeco;

    void Set(int rank);

    const std::string& ResourceNameDefault() const { return _resourceNameDefault; }

private:
    void FindResourceName();

    std::string _resourceNameDefault;
};
