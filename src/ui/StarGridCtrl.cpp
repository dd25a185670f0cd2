/*
 * Set looks up the base sprite name when none is cached, switches the row and its stars on or off,
 * renames the visible ones and lays out the grid last. Once found, the base name is kept, so later
 * calls build star names from it and not from sprites already renamed.
 */
#include "ui/StarGridCtrl.h"

#include <string_view>

#include "core/TextFormat.h"
#include "engine/log.h"

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

void StarGridCtrl::FindResourceName() {
    if (sprStar.empty() || !sprStar.front()) {
        return;
    }
    const std::string& name = sprStar.front()->SpriteName();
    for (std::string_view prefix : {PAGE_DEFAULT_NAME, POPUP_DEFAULT_NAME}) {
        // The strict size test guarantees a character after the prefix:
        // "popup_icon_grade_star_2_3" gives "popup_icon_grade_star_2", without the look suffix.
        if (StartsWith(name, prefix) && name.size() > prefix.size()) {
            _resourceNameDefault = name.substr(0, prefix.size() + 1);
            return;
        }
    }
    engine::Log::Debug("StarGridCtrl", "can not found resource name : " + name);
}

void StarGridCtrl::Set(int rank) {
    if (_resourceNameDefault.empty()) {
        FindResourceName();
    }
    // Without a grid, the component's own object serves as the row and is what rank 0 hides.
    engine::GameObject* row = grid ? grid->Owner() : Owner();
    if (rank == 0) {
        if (row != nullptr) {
            row->SetActive(false);
        }
        return;
    }
    if (row != nullptr) {
        row->SetActive(true);
    }
    std::string starName = _resourceNameDefault;
    if (rank == 8) {
        starName = TextFormat::Format("{0}_{1}", {_resourceNameDefault, "3"});
    } else if (rank == 7) {
        starName = TextFormat::Format("{0}_{1}", {_resourceNameDefault, "2"});
    }
    if (objGradeDeco) {
        objGradeDeco->SetActive(rank == 8);
    }
    for (size_t i = 0; i < sprStar.size(); ++i) {
        engine::Sprite* star = sprStar[i].Get();
        if (star == nullptr) {
            continue;
        }
        // Rank 3 shows indices 0 to 2; hidden stars keep their old sprite name.
        const bool shown = static_cast<int>(i) < rank;
        star->Owner()->SetActive(shown);
        if (shown) {
            star->SetSpriteName(starName);
        }
    }
    if (grid) {
        grid->Reposition();
    }
}
