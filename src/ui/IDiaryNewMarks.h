#pragma once
// What the diary's pages need of the lobby's red dots: the like rewards' server dots released
// when the hub shows, the layouts and style titles marked seen, and whether either table holds
// rows the player has not seen. The lobby registers its own at start-up; before that nothing is
// marked.

class IDiaryNewMarks {
public:
    virtual ~IDiaryNewMarks() = default;

    virtual void ReleaseDiaryNewMark() = 0;
    virtual void ReleaseLayoutNewMark() = 0;
    virtual void ReleaseStyleNewMark() = 0;
    virtual bool CheckDiaryNewPage(bool isPage) const = 0;
    virtual bool CheckDiaryNewLayout() const = 0;
    virtual bool CheckDiaryNewStyle() const = 0;

    static IDiaryNewMarks& Get();
    static void Register(IDiaryNewMarks& (*instance)());
};
