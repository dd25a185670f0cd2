// The designer-favour request of the brand-zone test page; no player path sends it.

#ifdef RUNWAY_QA_TOOLS

#include <optional>
#include <vector>

#include "core/TolerantConverters.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "qatools/ServerDesignerFavor.h"

using namespace requests;

void NetworkManager::RequestGetDesignerFavorAll(ParamCallBack callback) {
    // RecvGetDesignerFavorAll: the test page tells the favour codes apart itself, so a code other
    // than 0 reaches it without the error popup.
    SendParam("/v1/favor/getUserFavor" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  std::vector<ServerDesignerFavor> list;
                  ReadGameRecord(answer.Msg(), list);
                  return Utils::ToParameter(0, std::move(list));
              })
                  .NoPopup()
                  .OnError(CallBackWithCode),
              std::move(callback));
}

#endif
