// Tutorial requests. No handler writes the player data: the tutorial managers apply the answers.

#include "core/TolerantConverters.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/AnswerReading.h"
#include "player/answers/AccountAnswers.h"

using namespace requests;

namespace {

// One path serves a start, a finish and the finish of all; these three numbers tell them apart.
struct TutorialBody {
    std::string session;
    int tutorial_id = 0;
    int complete_type = 0;
    int staging = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialBody, (), (session, tutorial_id, complete_type, staging))

struct SupplyBody {
    std::string session;
    int tutorial_id = 0;
};
BOOST_DESCRIBE_STRUCT(SupplyBody, (), (session, tutorial_id))

// The progress answer decides which tutorial the lobby resumes and which start next: a payload
// without its record list, or whose records do not read, is unreadable (the transport's notice,
// and the progress asked again), never an account with no tutorial begun. Taken as that, the
// first tutorial would play again and the next ones never start.
std::optional<ParameterArray> TutorialProgressRead(const Answer& answer) {
    const boost::json::value* records = answer::Key(answer.Msg(), "user_tutorial_data");
    if (records == nullptr || !records->is_array() ||
        !answer::ReadMsg<RecvUserTutorial>(answer.Root(), "RequestGetTutorial",
                                           GameRowConverters())) {
        return std::nullopt;
    }
    return Whole(answer);
}

}  // namespace

void NetworkManager::RequestGetTutorial(ParamCallBack callback) {
    SendParam("/v1/tutorial" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(TutorialProgressRead), std::move(callback));
}

void NetworkManager::RequestStartTutorial(int tutorial_id, NormalCallBack callback) {
    SendNormal("/v1/tutorial", TutorialBody{CurrentSession(), tutorial_id, 0, 0}, Method::Post,
               Reply(), std::move(callback));
}

void NetworkManager::RequestFinishTutorial(int tutorial_id, NormalCallBack callback) {
    SendNormal("/v1/tutorial", TutorialBody{CurrentSession(), tutorial_id, 0, 1}, Method::Post,
               Reply(), std::move(callback));
}

void NetworkManager::RequestFinishAllTutorial(NormalCallBack callback) {
    SendNormal("/v1/tutorial", TutorialBody{CurrentSession(), 0, 1, 1}, Method::Post, Reply(),
               std::move(callback));
}

void NetworkManager::RequestSupplyTutorial(int tutorial_id, ParamCallBack callback) {
    SendParam("/v1/tutorial/supply", SupplyBody{CurrentSession(), tutorial_id}, Method::Post,
              Reply([](const Answer& answer) {
                  const boost::json::value& msg = answer.Msg();
                  if (msg.is_object()) {
                      return Utils::ToParameter(1, msg);
                  }
                  // Anything but granted rewards means nothing was granted, and the tutorial's
                  // reward step still needs its answer to go on.
                  return Utils::ToParameter(0);
              }),
              std::move(callback));
}
