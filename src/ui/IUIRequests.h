#pragma once
// The requests the page stack's services and the common popups send, without the ui floor
// reaching the request layer above it: the content join check, the daily mission report with its
// reload, and the wear favourites. The request layer registers its forwarder from the start-up
// (NetworkServices::Register); Get() then reaches it. Without a registration (a test of the ui
// floor alone) a request is never sent and its callback never runs, as with no server at all.
//
// Main thread only.

#include <functional>

#include "core/Utils.h"

class IUIRequests {
public:
    // The server client's answer: what the request layer hands its own callers.
    using Answered = std::function<void(const ParameterArray& results)>;

    virtual ~IUIRequests() = default;

    virtual void RequestContentsJoinCheck(int contentsID, Answered callback) = 0;
    virtual void RequestPostDailyMissionProcess(int id, Answered callback) = 0;
    virtual void RequestDailyMissionList(Answered callback) = 0;
    virtual void RequestPostWearFavorite(Answered callback, int wearId) = 0;
    virtual void RequestDeleteWearFavorite(Answered callback, int wearId) = 0;

    static IUIRequests& Get();
    static void Register(IUIRequests& (*instance)());
};
