#pragma once
// What the download steps show on the scene that runs them: the login scene implements this, and
// the table manager and the package download report to the live scene when it does. Main thread
// only.

#include <cstdint>

class ITableStepProgress {
public:
    virtual ~ITableStepProgress() = default;
    // Bytes of table archives or packages received since the last report.
    virtual void SetDownloadFileSize(std::uint64_t fileSize) = 0;
    // The table steps are done with the progress bar.
    virtual void HideTableProgressBar() = 0;
};
