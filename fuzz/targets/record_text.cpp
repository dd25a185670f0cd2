// The long answers the game reads straight from their text, with no tree in between, in the
// records the game reads them into: a mission update's envelope. The first byte is a mode kept
// for the corpus (every mode reads the same record), the rest is the JSON text. The text reader
// may give up on anything, but what it reads must be what the tree reader reads from the same
// text's tree through the same converters, field for field, and it never reads text that is no
// JSON.

#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "engine/json_record.h"
#include "engine/json_record_text.h"
#include "engine/log_capture.h"
#include "fuzz_target.h"
#include "player/answers/MissionAnswers.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

template <class T>
void BothReaders(std::string_view text) {
    T fromText;
    bool read = false;
    {
        engine::LogCapture lines;
        read = engine::ReadRecordText(text, fromText, GameConverters());
        lines.Take();
    }
    if (!read) {
        return;
    }
    boost::system::error_code error;
    const boost::json::value tree = boost::json::parse(text, error);
    Require(!error, "the text reader reads only JSON");
    T fromTree;
    bool treeRead = false;
    {
        engine::LogCapture lines;
        treeRead = engine::ReadRecord(tree, fromTree, GameConverters());
        lines.Take();
    }
    Require(treeRead && engine::WriteRecordText(fromText) == engine::WriteRecordText(fromTree),
            "the text reads as its tree");
}

}  // namespace

void SetUpRecordText() {
    SetUpWorld();
}

void OneRecordText(Bytes input) {
    if (input.empty()) {
        return;
    }
    BothReaders<RecvMissionUpdateText>(Text(input.subspan(1)));
}

}  // namespace fuzz
