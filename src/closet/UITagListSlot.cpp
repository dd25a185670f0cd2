/*
 * Turns one tag row into a readable line and later marks it met or unmet. SetSlot looks up the
 * tag's type for name and colour, fills the texts and remembers the id; SetState then shows the
 * verdict and is expected after SetSlot, which clears it.
 */
#include "closet/UITagListSlot.h"

#include <string>

#include "core/Utils.h"

namespace {

std::string Text(const std::string& key) { return TableManager::Instance().GetString(key); }

// Each pair of hex digits becomes a 0 to 1 channel: "FF8000" gives 1.0, about 0.5 and 0. Another
// length, or a pair on which stoi throws, gives opaque white.
engine::Color HexColour(const std::string& hex) {
    if (hex.size() != 6) {
        return engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    const auto part = [&hex](size_t at) {
        return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    try {
        return engine::Color{part(0), part(2), part(4), 1.0f};
    } catch (const std::exception&) {
        return engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
}

}  // namespace

void UITagListSlot::SetSlot(const TableManager::TagData& tagData) {
    Owner()->SetActive(true);
    tagId_ = tagData.id;
    const auto& types = TableManager::Instance().tagTypeDataDic;
    const auto type = types.find(tagData.tag_id);
    if (lbTag) {
        lbTag->SetText(type != types.end() ? Text(type->second.language_id) : "");
    }
    if (sprTagBg && type != types.end()) {
        sprTagBg->SetColor(HexColour(type->second.colorcode_bg));
    }
    if (lbDesc) {
        if (tagData.type == 2) {
            const std::string slotName = TableManager::Instance().GetStringWearTypeName(tagData.target_value);
            lbDesc->SetText(Utils::CreateStringBuilderStrFormat(Text("tag_type_2_desc"), {slotName}));
        } else {
            lbDesc->SetText(Utils::CreateStringBuilderStrFormat(Text("tag_type_3_desc"), {tagData.target_value}));
        }
    }
    SetState(false);
    // SetState(false) leaves objNoMatch showing, so both marks are hidden after it.
    if (objMatch) {
        objMatch->SetActive(false);
    }
    if (objNoMatch) {
        objNoMatch->SetActive(false);
    }
}

void UITagListSlot::SetState(bool matched) {
    if (objMatch) {
        objMatch->SetActive(matched);
    }
    if (objNoMatch) {
        objNoMatch->SetActive(!matched);
    }
}
