#include "reliability/failure_watch.h"

#include <utility>

#include "engine/object.h"
#include "net/NetworkManager.h"
#include "reliability/road_player.h"
#include "reliability/sweep.h"

namespace reliability {
namespace {

bool BlockShown() {
    if (!NetworkManager::IsExist()) {
        return false;
    }
    const engine::GameObject* block = NetworkManager::Instance().networkBlock.Get();
    return block != nullptr && block->ActiveInHierarchy();
}

}  // namespace

void ShortenTimeOuts() {
    if (NetworkManager::IsExist()) {
        NetworkManager& network = NetworkManager::Instance();
        network.timeOutConnection = kClientTimeOutSeconds;
        network.timeOut = kClientTimeOutSeconds;
    }
}

FailureWatch::FailureWatch(support::StandIn& standIn, std::string method, std::string path,
                           int skip, bool faulted, CaseResult& result)
    : standIn_(standIn),
      method_(std::move(method)),
      path_(std::move(path)),
      skip_(skip),
      faulted_(faulted),
      result_(result),
      firstRequest_(standIn.server.Received().size()),
      seenBefore_(standIn.game.Faults().Seen(method_, path_)),
      checkedUpTo_(static_cast<std::size_t>(skip) + 1) {}

std::size_t FailureWatch::Sent() const {
    return standIn_.game.Faults().Seen(method_, path_) - seenBefore_;
}

// The `index`-th request (from 0) on the watched method and path since the watch began.
std::optional<devserver::HttpRequest> FailureWatch::SentAt(std::size_t index) const {
    const auto received = standIn_.server.Received();
    for (std::size_t i = firstRequest_; i < received.size(); ++i) {
        if (received[i].method == method_ && received[i].path == path_ && index-- == 0) {
            return received[i];
        }
    }
    return std::nullopt;
}

void FailureWatch::AfterFrame(std::uint64_t frames, std::uint64_t settledFrames,
                              double settledSeconds, const std::string& scene) {
    // The touch block may stand while a request is on its way, never for longer.
    if (BlockShown() && !NoticeShown()) {
        const double patience = std::chrono::duration<double>(kBlockPatience).count();
        if (!blockDeadline_) {
            blockDeadline_ = settledSeconds + patience;
        } else if (settledSeconds > *blockDeadline_) {
            result_.problems.push_back("the touch block stayed up with no notice over it");
            blockDeadline_ = settledSeconds + patience;
        }
    } else {
        blockDeadline_.reset();
    }
    if (!faulted_ || result_.outcome != Outcome::None) {
        return;
    }
    if (!result_.injected) {
        if (Sent() > static_cast<std::size_t>(skip_)) {
            result_.injected = true;
            injectedAt_ = frames;
            injectedAtSettled_ = settledFrames;
            injectedWhen_ = std::chrono::steady_clock::now();
            sceneAtInjection_ = scene;
            failed_ = SentAt(static_cast<std::size_t>(skip_));
        }
        return;
    }
    if (NoticeShown()) {
        result_.outcome = Outcome::Notice;
    } else if (scene == "Intro" && sceneAtInjection_ != "Intro") {
        result_.outcome = Outcome::Reset;
    } else if (const std::size_t count = Sent(); count > checkedUpTo_) {
        // A later request on the path is a retry only when it is the same request: a road sends
        // some paths again with other keys. Past the bounds of a defined state it is no answer to
        // the failure but a later leg asking again (the wish list's popup loads the list the
        // login loaded).
        const bool late = settledFrames - injectedAtSettled_ > kOutcomeFrames;
        for (; checkedUpTo_ < count; ++checkedUpTo_) {
            const auto again = SentAt(checkedUpTo_);
            if (!late && again && failed_ && again->target == failed_->target &&
                again->body == failed_->body) {
                result_.outcome = Outcome::Retry;
            }
        }
    }
    if (result_.outcome != Outcome::None) {
        result_.frames = frames - injectedAt_;
        result_.settledFrames = settledFrames - injectedAtSettled_;
        result_.took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - injectedWhen_);
    }
}

void FailureWatch::Conclude(bool finished) {
    if (faulted_ && result_.injected && result_.outcome == Outcome::None && finished) {
        result_.outcome = Outcome::WentOn;
    }
    if (result_.outcome != Outcome::WentOn && result_.settledFrames > kOutcomeFrames) {
        result_.problems.push_back("the defined state took " +
                                   std::to_string(result_.settledFrames) + " settled frames (" +
                                   std::to_string(result_.frames) + " in all, " +
                                   std::to_string(result_.took.count()) + " ms)");
    }
}

}  // namespace reliability
