// The handler builder's one reading of an answer.

#include "net/requests/Reply.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <span>


#include "core/GameManager.h"
#include "core/SceneBase.h"

namespace requests {
namespace {

// Room for the most values a scan reads, only as many of them made as the Reply's paths ask
// for: a value is a string and a few numbers, and making and dropping all of them cost a small
// answer more than its code's reading.
class ScannedValues {
public:
    explicit ScannedValues(std::size_t count) : count_(std::min(count, kMostScanPaths)) {
        std::uninitialized_default_construct_n(First(), count_);
    }
    ~ScannedValues() { std::destroy_n(First(), count_); }
    ScannedValues(const ScannedValues&) = delete;
    ScannedValues& operator=(const ScannedValues&) = delete;

    std::span<ScannedValue> Span() { return {First(), count_}; }

private:
    ScannedValue* First() { return std::launder(reinterpret_cast<ScannedValue*>(room_)); }

    alignas(ScannedValue) std::byte room_[sizeof(ScannedValue) * kMostScanPaths];
    std::size_t count_;
};

bool InLoginScene() {
    const SceneBase* scene = GameManager::Instance().GetCurScene();
    return scene != nullptr && scene->GetCurSceneType() == eSceneType::Login;
}

}  // namespace

const Envelope& Answer::Tree() const {
    if (envelope_ == nullptr) {
        // The text read as a JSON object when its code was read, so the tree's parse reads it too.
        made_ = NetworkManager::ReadEnvelope(text);
        if (!made_) {
            made_ = Envelope{.root = boost::json::object(), .code = code_};
        }
        envelope_ = &*made_;
    }
    return *envelope_;
}

bool Reply::operator()(const std::string& sent, const std::string& answer,
                       const ParamCallBack& callBack) const {
    if (first_) {
        first_();
    }
    if (mission_ == Mission::First) {
        NetworkManager::MissionAnswered().Emit(answer);
    }
    if (unread_) {
        return true;
    }
    if (fromText_) {
        ScannedValues values(scanPlan_->Size());
        const std::span<ScannedValue> scanned = values.Span();
        const std::optional<int> code = ReadEnvelopeCode(answer, *scanPlan_, scanned);
        if (!code) {
            if (onUnreadable_) {
                onUnreadable_(callBack);
            }
            return false;
        }
        return Handle(Answer(*code, scanned, sent, answer), answer, callBack);
    }
    const std::optional<Envelope> envelope = NetworkManager::ReadEnvelope(answer);
    if (!envelope) {
        if (onUnreadable_) {
            onUnreadable_(callBack);
        }
        return false;
    }
    return Handle(Answer(*envelope, sent, answer), answer, callBack);
}

bool Reply::Handle(const Answer& read, const std::string& answer,
                   const ParamCallBack& callBack) const {
    const int code = read.Code();
    if (code == 0 || accepted_.contains(code)) {
        std::optional<ParameterArray> results =
            shape_ ? shape_(read) : std::optional<ParameterArray>(ParameterArray{});
        if (!results) {
            // The envelope read but its payload is not the record asked for: as unreadable.
            if (onUnreadable_) {
                onUnreadable_(callBack);
            }
            return false;
        }
        if (code == 0 && mission_ == Mission::BeforeCallBack) {
            NetworkManager::MissionAnswered().Emit(answer);
        }
        if (callBack) {
            callBack(*results);
        }
        if (code == 0 && mission_ == Mission::AfterCallBack) {
            NetworkManager::MissionAnswered().Emit(answer);
        }
        return true;
    }
    if (onError_ && errorStep_ == ErrorStep::BeforePopup) {
        onError_(read, callBack);
    }
    if (popup_) {
        NetworkManager& network = NetworkManager::Instance();
        if (!onError_ && InLoginScene()) {
            // The callback is dropped, so the login step that sent the request waits for ever,
            // and before the lobby no page is up to go on from: the notice's confirm starts the
            // login again from the intro, as the reset codes' does.
            network.CommonErrorPopup(code, "", [] { GameManager::Instance().ResetGame(); });
        } else {
            network.CommonErrorPopup(code, "");
        }
    }
    if (onError_ && errorStep_ == ErrorStep::AfterPopup) {
        onError_(read, callBack);
    }
    return true;
}

}  // namespace requests
