/*
 * Holds the slot behind Get and Register, with a fallback whose releases do nothing and whose
 * checks find nothing new.
 */
#include "ui/IDiaryNewMarks.h"

#include "core/RegisteredInstance.h"

namespace {

class NoDiaryNewMarks final : public IDiaryNewMarks {
public:
    void ReleaseDiaryNewMark() override {}
    void ReleaseLayoutNewMark() override {}
    void ReleaseStyleNewMark() override {}
    bool CheckDiaryNewPage(bool /*isPage*/) const override { return false; }
    bool CheckDiaryNewLayout() const override { return false; }
    bool CheckDiaryNewStyle() const override { return false; }
};

using Slot = RegisteredInstance<IDiaryNewMarks, NoDiaryNewMarks>;

}  // namespace

IDiaryNewMarks& IDiaryNewMarks::Get() {
    return Slot::Get();
}

// Takes a function rather than an object, so the caller need not have built its instance yet.
void IDiaryNewMarks::Register(IDiaryNewMarks& (*instance)()) {
    Slot::Register(instance);
}
