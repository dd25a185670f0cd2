#pragma once
// The one handler builder: a request says what its answer does as the options of a Reply and
// passes the Reply where SendParam or SendNormal take a handler.
//
//   Reply(Whole)                                      [envelope] on code 0; another code shows
//                                                     the error popup and drops the callback
//   Reply(Record<RecvWorkshop>).UpdateMissions(Mission::AfterCallBack)
//   Reply(TrueFlag).NoPopup().OnError(CallBackWith(Utils::ToParameter(false)))
//   Reply(Step([] { ... }))                           a NormalCallBack's request: the step, then ()
//
// What an answer goes through, in this order:
// - the first step (First), on every answer, readable or not, and the mission update when it is
//   Mission::First;
// - with FromText, an answer whose text plainly reads as a code-0 answer's records: their
//   results, the mission update before or after the callback, and the callback, with no tree;
// - the envelope: an answer that is no JSON object or has no integer "code" is unreadable: the
//   OnUnreadable action runs, the handler returns false and the transport shows the code-500
//   popup; the callback is dropped;
// - code 0, or a code the request accepts as an answer (Accept), whose payload does not read as
//   the record the shape asks for (Record, FlaggedRecord): unreadable, as above;
// - code 0, or a code the request accepts as an answer (Accept): the shape's results, the
//   mission update before or after the callback (on code 0 only), and the callback with those
//   results;
// - any other code: the error action when it comes before the popup, the common error popup
//   unless NoPopup, the error action when it comes after; the callback is dropped unless the
//   error action calls it. In the login scene a request without an error action has the popup's
//   confirm reset the game to the intro: nothing else would move the login on.
// The callback is the one queued with the request, or empty when the caller gave none.
//
// Reply::Unread() reads nothing at all: for requests whose answer nobody waits for.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "net/NetworkManager.h"
#include "net/requests/AnswerScan.h"
#include "net/requests/ResultShapes.h"

namespace requests {

using ParamCallBack = NetworkManager::ParamCallBack;

// When the whole answer is announced to the mission hub (NetworkManager::MissionAnswered).
enum class Mission {
    None,
    // Before the envelope is read, on every answer, an error's and an unreadable one's included.
    First,
    BeforeCallBack,
    AfterCallBack,
};

// Where an error code's own action runs, relative to the common error popup.
enum class ErrorStep { BeforePopup, AfterPopup };

// What an error code does besides the popup: call the callback, run a step of its own, show a
// notice of its own in place of the popup.
using ErrorAction = std::function<void(const Answer& answer, const ParamCallBack& callBack)>;

class Reply {
public:
    // The results of an answer the request reads come from `shape`; without one the callback
    // gets the empty array.
    explicit Reply(Shape shape = {}) : shape_(std::move(shape)) {}

    static Reply Unread() {
        Reply reply;
        reply.unread_ = true;
        return reply;
    }

    Reply& UpdateMissions(Mission when) {
        mission_ = when;
        return *this;
    }
    // An error code shows no popup.
    Reply& NoPopup() {
        popup_ = false;
        return *this;
    }
    Reply& OnError(ErrorAction action, ErrorStep step = ErrorStep::AfterPopup) {
        onError_ = std::move(action);
        errorStep_ = step;
        return *this;
    }
    // A code that is an answer rather than an error: the shape reads it as it reads code 0.
    Reply& Accept(int code) {
        accepted_.insert(code);
        return *this;
    }
    Reply& First(std::function<void()> step) {
        first_ = std::move(step);
        return *this;
    }
    Reply& OnUnreadable(std::function<void(const ParamCallBack& callBack)> action) {
        onUnreadable_ = std::move(action);
        return *this;
    }
    // The answer is read by a scan of its text that makes no tree: its code, and the values at
    // `paths` (at most kMostScanPaths; their keys are constants, kept by reference), which the
    // shape finds in Answer::Scanned in their order. The tree is made only if something still
    // asks for it (Answer::Msg, Answer::Root). For small answers read for a few fields.
    Reply& FromText(std::span<const ScanPath> paths) {
        fromText_ = true;
        // Made ready once, shared by the copies a request makes of its handler.
        scanPlan_ = std::make_shared<const ScanPlan>(paths);
        return *this;
    }
    // The handler: false when the answer is unreadable.
    bool operator()(const std::string& sent, const std::string& answer,
                    const ParamCallBack& callBack) const;

private:
    bool Handle(const Answer& read, const std::string& answer, const ParamCallBack& callBack) const;

    Shape shape_;
    Mission mission_ = Mission::None;
    bool popup_ = true;
    bool unread_ = false;
    bool fromText_ = false;
    std::shared_ptr<const ScanPlan> scanPlan_;
    ErrorAction onError_;
    ErrorStep errorStep_ = ErrorStep::AfterPopup;
    std::set<int> accepted_;
    std::function<void()> first_;
    std::function<void(const ParamCallBack&)> onUnreadable_;
};

// The code NetworkManager::ReadEnvelope would read, with the same error lines, without the tree;
// the values at `paths` go to `values`, as ScanAnswer gives them.
std::optional<int> ReadEnvelopeCode(const std::string& answer, const ScanPlan& plan,
                                    std::span<ScannedValue> values);
std::optional<int> ReadEnvelopeCode(const std::string& answer, std::span<const ScanPath> paths = {},
                                    std::span<ScannedValue> values = {});

// ---- error actions ----

// The callback, given `results`.
inline ErrorAction CallBackWith(ParameterArray results) {
    return [results = std::move(results)](const Answer&, const ParamCallBack& callBack) {
        if (callBack) {
            callBack(results);
        }
    };
}
// The callback, given [code].
inline void CallBackWithCode(const Answer& answer, const ParamCallBack& callBack) {
    if (callBack) {
        callBack(Utils::ToParameter(answer.Code()));
    }
}
// `step`, whatever the code.
inline ErrorAction Run(std::function<void()> step) {
    return [step = std::move(step)](const Answer&, const ParamCallBack&) {
        if (step) {
            step();
        }
    };
}

}  // namespace requests
