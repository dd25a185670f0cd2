// The designer-favour request of the brand-zone test page; no player path sends it.

#ifdef RUNWAY_QA_TOOLS

#include <optional>
#include <vector>

#include "core/TolerantConverters.h"
#include "net/NetworkManager.h"
#include "net/requests/RequestHelpers.h"
#include "qatools/ServerDesignerFavor.h"

void NetworkManager::RequestGetDesignerFavorAll(ParamCallBack callback) {
    // RecvGetDesignerFavorAll: the test page tells the favour codes apart itself, so a code other
    // than 0 reaches it without the error popup.
    SendParam("/v1/favor/getUserFavor" + Query(SessionOnly{requests::CurrentSession()}), nullptr,
              Method::Get,
              [](const std::string&, const std::string& answer, const ParamCallBack& callBack) {
                  const std::optional<Envelope> envelope = ReadEnvelope(answer);
                  if (!envelope) {
                      return false;
                  }
                  if (!callBack) {
                      return true;
                  }
                  if (envelope->code != 0) {
                      callBack(Utils::ToParameter(envelope->code));
                      return true;
                  }
                  std::vector<ServerDesignerFavor> list;
                  ReadGameRecord(envelope->Msg(), list);
                  callBack(Utils::ToParameter(0, std::move(list)));
                  return true;
              },
              std::move(callback));
}

#endif
