#include "core/ContentRows.h"

namespace {

// The answers of a build without the tables.
class NoRows final : public ContentRows {
public:
    std::optional<PropNames> Prop(std::int64_t /*propId*/) const override { return std::nullopt; }
    const std::string* WearIcon(int /*wearId*/) const override { return nullptr; }
    std::optional<ItemImages> ItemIcons(int /*itemId*/) const override { return std::nullopt; }
    int MascotGrade(int /*clubLevel*/) const override { return 1; }
    std::optional<int> EmblemType(int /*emblemId*/) const override { return std::nullopt; }
};

// A function's own static, ready whenever the start-up registers.
const ContentRows*& Registered() {
    static const ContentRows* rows = nullptr;
    return rows;
}

}  // namespace

const ContentRows& ContentRows::Get() {
    if (const ContentRows* rows = Registered()) {
        return *rows;
    }
    static const NoRows none;
    return none;
}

void ContentRows::Register(const ContentRows& rows) {
    Registered() = &rows;
}
