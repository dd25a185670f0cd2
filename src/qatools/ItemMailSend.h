#pragma once
// The QA mail sender: grants goods to the signed-in test account by posting mail orders to the
// operators' admin server, which puts a mail with the reward into the player's box. One reward,
// 500 of every item, or one of every wear of a collection set; and a request to the game server
// for every wear at once, followed by a reload of the player's wears.
//
// The admin server's addresses are read from "uri.json" ({"LIVE", "GS", "QA", "DEV"}) in the data
// folder, and the address of the selected server is used. The live server's admin address is
// never used: an order for it, or for an address equal to it, is refused with a log line. Every
// answer is examined (status 200 and an envelope code of 0); a refused order is counted in
// `failedCnt` and logged.

#ifdef RUNWAY_QA_TOOLS

#include <filesystem>
#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {
class WebRequest;
}

namespace qatools {

class ItemMailSend : public engine::Component {
public:
    struct UriData {
        std::string LIVE;
        std::string GS;
        std::string QA;
        std::string DEV;
    };

    // Settings: the addresses file (empty: "uri.json" in the data folder), the name of the
    // operator sending the mails, and how long one order may take.
    std::filesystem::path uriFile;
    std::string manager = "qa-tools";
    double timeoutSeconds = 60.0;

    // Orders answered as accepted, and orders dropped or refused, over the component's life.
    int sentCnt = 0;
    int failedCnt = 0;

    void MailSend(int itemId, int cnt, int rewardType);
    void ItemMailSendAll();
    void WearSetSend(int setId);
    void WearAll();

    engine::Routine MailDataPost(int itemId, int cnt, int rewardType, bool jug_eo);
    engine::Routine ItemMailSendCo();
    engine::Routine WearSetSendCo(int setId);
    engine::Routine WearAllComp();

    // The addresses of a "uri.json" text; nothing when it is no such object.
    static std::optional<UriData> ParseUriData(std::string_view text);
    // The admin base address for the selected server, or the empty text (with the log line)
    // when there is none or it is the live one.
    static std::string AdminAddress(const UriData& uris, int server);

private:
    bool Refused(const engine::WebRequest& request, const std::string& what);
};

}  // namespace qatools

#endif
