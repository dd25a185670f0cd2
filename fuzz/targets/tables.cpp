// The table file path, for the largest record kinds: the decryption of a stored file, the JSON
// of a file into its records, and the whole loader routine on a headless engine, from the
// encrypted file in Table/ to the filled container.
//
// The first byte picks the part: the raw decryption, or one of the tables, whose file then holds
// the encryption of the rest of the input (fuzzing the cipher text would never reach the JSON).
//
// What must hold: a decryption gives well-formed UTF-8 and undoes the encryption; a loader ends,
// keeps the first row of a repeated key, holds nothing a row of the file did not give, and reads
// its records to a fixed point (what it writes back reads as the same record), and a text read
// straight into its records reads as its tree would.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/TextFormat.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/crypto.h"
#include "engine/json_record.h"
#include "engine/json_record_text.h"
#include "engine/routine.h"
#include "fuzz_target.h"
#include "support/targets.h"
#include "support/world.h"
#include "tables/TableLoading.h"
#include "tables/TableManager.h"

namespace fuzz {

namespace {

// Each loader here takes one frame; a thousand means it never ends.
constexpr int kFrameLimit = 1000;

void WriteTable(const std::string& name, std::string_view text) {
    Require(Utils::SaveStringFileWithEncript((Folder() / "Table" / name).string(), text),
            "the table file can be written");
}

void RunLoader(const std::string& name) {
    TableManager& tables = TableManager::Instance();
    engine::Routine loader = tables.MakeLoader(name);
    Require(loader.Valid(), "the table has a loader");
    engine::RoutineHandle handle = tables.StartRoutine(std::move(loader));
    int frames = 0;
    while (handle.IsRunning() && frames < kFrameLimit) {
        World().RunFrames(1);
        ++frames;
    }
    Require(!handle.IsRunning(), "the loader ends");
}

// The rows a file's JSON holds at most: the elements of an array, one for an object.
std::size_t RowsAtMost(std::string_view text) {
    // Counted as the loaders read: they mend a text's invalid UTF-8 rather than refuse the file.
    boost::json::parse_options options;
    options.allow_invalid_utf8 = true;
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(text, error, {}, options);
    if (error) {
        return 0;
    }
    if (const boost::json::array* rows = json.if_array()) {
        return rows->size();
    }
    return json.is_object() ? 1 : 0;
}

template <class Row>
void CheckFixedPoint(const Row& row) {
    const boost::json::value written = engine::WriteRecord(row);
    Row again{};
    Require(ReadGameRecord(written, again), "a written record reads back");
    Require(engine::WriteRecord(again) == written, "a written record reads back as itself");
}

// A table text the text reader takes reads to the rows, or the one row, that its tree gives.
template <class Row>
void CheckTextRead(std::string_view text) {
    const auto same = [text](auto fromText) {
        if (!engine::ReadRecordText(text, fromText, GameConverters())) {
            return;
        }
        boost::system::error_code error;
        const boost::json::value json = boost::json::parse(text, error);
        Require(!error, "a text the text reader takes is JSON");
        decltype(fromText) fromTree{};
        Require(ReadGameRecord(json, fromTree), "the tree reads what the text read");
        Require(engine::WriteRecord(fromTree) == engine::WriteRecord(fromText),
                "a table read from its text is the table its tree gives");
    };
    same(std::vector<Row>{});
    same(Row{});
}

// A keyed table: the container against the rows the reader gives for the same file.
template <class Row, class Map, class Key>
void CheckKeyed(const std::string& name, std::string_view text, Map& container, Key Row::*key) {
    CheckTextRead<Row>(text);
    WriteTable(name, text);
    RunLoader(name);
    const std::vector<Row> rows = TableManager::Instance().LoadLocalTableFile<Row>(name);
    Require(rows.size() <= RowsAtMost(text), "no more rows than the file holds");
    std::set<Key> seen;
    for (const Row& row : rows) {
        CheckFixedPoint(row);
        if (!seen.insert(row.*key).second) {
            continue;
        }
        const auto found = container.find(row.*key);
        Require(found != container.end(), "every row's key is in the table");
        Require(engine::WriteRecord(found->second) == engine::WriteRecord(row),
                "the first row of a key is the one kept");
    }
    Require(container.size() == seen.size(), "the table holds one row per key and no other");
}

void CheckDecrypt(std::string_view bytes) {
    if (const std::optional<std::string> plain = Utils::Decrypt(bytes)) {
        Require(engine::Utf8::IsValid(*plain), "a decrypted text is well-formed UTF-8");
    }
    if (engine::Utf8::IsValid(bytes)) {
        const std::optional<std::string> back = Utils::Decrypt(Utils::Encrypt(bytes));
        Require(back.has_value() && *back == bytes, "decryption undoes the encryption");
    }
}

void CheckLanguage(std::string_view text) {
    TableManager& tables = TableManager::Instance();
    WriteTable("language_data.json", text);
    RunLoader("language_data.json");
    Require(tables.languageDataDic.size() <= RowsAtMost(text), "no more texts than rows");
    // The downloaded texts are the formats of the game's messages.
    for (const auto& [key, format] : tables.languageDataDic) {
        try {
            TextFormat::Format(format, {1, -2.5, "text"});
        } catch (...) {
            Require(false, "a downloaded text formats without throwing");
        }
    }
}

}  // namespace

void SetUpTables() {
    SetUpWorld();
    std::filesystem::create_directories(Folder() / "Table");
    TableManager::Instance();
}

void OneTables(Bytes input) {
    if (input.empty()) {
        return;
    }
    const std::string_view text = Text(input.subspan(1));
    TableManager& tables = TableManager::Instance();
    switch (input[0] % 5) {
        case 0:
            CheckDecrypt(text);
            break;
        case 1:
            CheckKeyed("wear_table.json", text, tables.wearDataDic, &TableManager::WearData::id);
            break;
        case 2:
            CheckKeyed("stage.json", text, tables.stageDataDic, &TableManager::StageData::id);
            break;
        case 3:
            CheckKeyed("vip_level.json", text, tables.vipLevelDataDic,
                       &TableManager::VIPLevelData::level);
            break;
        default:
            CheckLanguage(text);
            break;
    }
}

}  // namespace fuzz
