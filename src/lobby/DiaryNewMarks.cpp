// The diary's red dots, as the lobby's new-mark manager keeps them (ui/IDiaryNewMarks.h).

#include "lobby/DiaryNewMarks.h"

#include "lobby/CorvenaNewMarkManager.h"
#include "ui/IDiaryNewMarks.h"

namespace {

// Holds no state of its own: each call is passed straight to the manager, so the diary and the
// lobby read the same marks.
class LobbyDiaryNewMarks final : public IDiaryNewMarks {
public:
    void ReleaseDiaryNewMark() override { Marks().ReleaseDiaryNewMark(); }
    void ReleaseLayoutNewMark() override { Marks().ReleaseLayoutNewMark(); }
    void ReleaseStyleNewMark() override { Marks().ReleaseStyleNewMark(); }
    bool CheckDiaryNewPage(bool isPage) const override { return Marks().CheckDiaryNewPage(isPage); }
    bool CheckDiaryNewLayout() const override { return Marks().CheckDiaryNewLayout(); }
    bool CheckDiaryNewStyle() const override { return Marks().CheckDiaryNewStyle(); }

private:
    static CorvenaNewMarkManager& Marks() { return CorvenaNewMarkManager::Instance(); }
};

// The adapter is built on the first call and lives until the program ends, so the reference stays
// valid.
IDiaryNewMarks& Instance() {
    static LobbyDiaryNewMarks marks;
    return marks;
}

}  // namespace

namespace DiaryNewMarks {

void Register() {
    // Passes the function rather than the object, leaving the interface to fetch the adapter
    // through it.
    IDiaryNewMarks::Register(&Instance);
}

}  // namespace DiaryNewMarks
