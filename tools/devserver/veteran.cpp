/*
 * Builds a fresh copy of a tables folder and grows its wear and item tables in place. Enlarge runs
 * once for each of the two kinds, adding copied rows under new ids to the table and to the files
 * that describe its rows, and reports which sample each new id came from. CopyTexts then uses that
 * report to give the copies their texts, so it has to run after both. The first step that fails
 * ends the work, with its message in the caller's error string if one was given.
 */
#include "devserver/veteran.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <system_error>

#include <boost/json.hpp>

namespace devserver {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

// Returns false so that a caller can end a condition with it, as WriteRows does; a null `error`
// drops the message.
bool Fail(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    }
    return false;
}

std::optional<json::array> ReadRows(const fs::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    boost::system::error_code code;
    json::value value = json::parse(text, code);
    // The iterators read the stream's buffer without touching its flags, so a file that did not
    // open shows here. This is tested before the parse result because the empty text of such a
    // file fails to parse too and would be reported as no list.
    if (!in.good() && !in.eof()) {
        Fail(error, "cannot read " + path.string());
        return std::nullopt;
    }
    if (code || !value.is_array()) {
        Fail(error, path.string() + " is no list of rows");
        return std::nullopt;
    }
    return std::move(value.as_array());
}

bool WriteRows(const fs::path& path, const json::array& rows, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << json::serialize(rows);
    // Closing flushes what is still buffered, so a write that fails only then is seen by the test
    // below.
    out.close();
    return out.good() || Fail(error, "cannot write " + path.string());
}

// Zero stands for a row with no usable id: no object, no "id", or one that is not a signed
// integer. Enlarge's `id > 0` test then keeps such a row from being a sample.
std::int64_t IdOf(const json::value& row) {
    const json::value* id = row.is_object() ? row.as_object().if_contains("id") : nullptr;
    return id != nullptr && id->is_int64() ? id->get_int64() : 0;
}

// One kind of record repeated: its table, the client's rows beside it, and its texts' key
// prefixes ("wear_name_" + id).
struct Repeated {
    fs::path table;
    std::vector<fs::path> besides;
    std::vector<std::string> textPrefixes;
    int total = 0;
};

// The ids of the rows `table` ends with, and for each copy the sample id it repeats.
struct Copies {
    std::vector<std::int64_t> ids;
    std::map<std::int64_t, std::int64_t> sampleOf;  // copy id -> sample id, copies only
};

// Repeats the table's rows with a row beside them in every `besides` file until `total` ids.
std::optional<Copies> Enlarge(const Repeated& kind, std::string* error) {
    std::optional<json::array> rows = ReadRows(kind.table, error);
    if (!rows) {
        return std::nullopt;
    }
    std::vector<json::array> besides;
    std::set<std::int64_t> described;
    for (std::size_t i = 0; i < kind.besides.size(); ++i) {
        std::optional<json::array> beside = ReadRows(kind.besides[i], error);
        if (!beside) {
            return std::nullopt;
        }
        for (const json::value& row : *beside) {
            if (i == 0) {
                described.insert(IdOf(row));
            }
        }
        besides.push_back(std::move(*beside));
    }
    // Only the samples the client can show (the first file beside the table describes them) are
    // repeated, and only those whose copies' ids stay apart.
    std::vector<const json::object*> samples;
    for (const json::value& row : *rows) {
        const std::int64_t id = IdOf(row);
        // Sample 7's second copy is 200007, which is also what a sample 100007 would get as its
        // first copy; the upper bound rules that out. An id above zero also proves the row is an
        // object, which as_object needs.
        if (id > 0 && id < kVeteranIdStride && (besides.empty() || described.contains(id))) {
            samples.push_back(&row.as_object());
        }
    }
    Copies copies;
    for (const json::value& row : *rows) {
        // Rows that are not repeated count towards the total too, so a table that already has
        // `total` rows gains none.
        copies.ids.push_back(IdOf(row));
    }
    // Without samples the loop below would add nothing and never reach the total.
    if (samples.empty()) {
        return copies;
    }
    // New rows wait here because `samples` points into `rows`, and growing that array could move
    // the rows it points to.
    json::array added;
    std::vector<json::array> addedBeside(besides.size());
    // With samples 1, 2 and 3 as the whole table and a total of 8, the first pass adds 100001 to
    // 100003, the second 200001 and 200002, and then the count is met.
    for (std::int64_t copy = 1; static_cast<int>(copies.ids.size()) < kind.total; ++copy) {
        for (const json::object* sample : samples) {
            if (static_cast<int>(copies.ids.size()) >= kind.total) {
                break;
            }
            const std::int64_t sampleId = IdOf(*sample);
            const std::int64_t id = sampleId + copy * kVeteranIdStride;
            json::object row = *sample;
            row["id"] = id;
            added.push_back(std::move(row));
            for (std::size_t i = 0; i < besides.size(); ++i) {
                // The first row with the sample's id is the one copied; a file that has none for
                // this sample gets none for its copy.
                for (const json::value& beside : besides[i]) {
                    if (IdOf(beside) == sampleId) {
                        json::object copied = beside.as_object();
                        copied["id"] = id;
                        addedBeside[i].push_back(std::move(copied));
                        break;
                    }
                }
            }
            copies.ids.push_back(id);
            copies.sampleOf[id] = sampleId;
        }
    }
    for (json::value& row : added) {
        rows->push_back(std::move(row));
    }
    if (!WriteRows(kind.table, *rows, error)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < besides.size(); ++i) {
        for (json::value& row : addedBeside[i]) {
            besides[i].push_back(std::move(row));
        }
        if (!WriteRows(kind.besides[i], besides[i], error)) {
            return std::nullopt;
        }
    }
    return copies;
}

// Every copy's texts in every language, the sample's own.
bool CopyTexts(const fs::path& languageFile,
               const std::vector<std::pair<const Repeated*, const Copies*>>& kinds,
               std::string* error) {
    std::optional<json::array> rows = ReadRows(languageFile, error);
    if (!rows) {
        return false;
    }
    // The pointers lead into `rows`, so new rows are again gathered apart and appended at the end.
    // When a key occurs twice, emplace keeps the first row.
    std::map<std::string, const json::object*> byKey;
    for (const json::value& row : *rows) {
        if (const json::value* key = row.is_object() ? row.as_object().if_contains("key") : nullptr;
            key != nullptr && key->is_string()) {
            byKey.emplace(std::string(key->get_string()), &row.as_object());
        }
    }
    json::array added;
    for (const auto& [kind, copies] : kinds) {
        for (const auto& [id, sampleId] : copies->sampleOf) {
            for (const std::string& prefix : kind->textPrefixes) {
                // For sample 7 and copy 100007, the row of "wear_name_7" is repeated as
                // "wear_name_100007"; a text the sample lacks is skipped for the copy as well.
                const auto sample = byKey.find(prefix + std::to_string(sampleId));
                if (sample == byKey.end()) {
                    continue;
                }
                json::object row = *sample->second;
                row["key"] = prefix + std::to_string(id);
                added.push_back(std::move(row));
            }
        }
    }
    for (json::value& row : added) {
        rows->push_back(std::move(row));
    }
    return WriteRows(languageFile, *rows, error);
}

}  // namespace

std::optional<VeteranWorld> WriteVeteranTables(const fs::path& source, const fs::path& target,
                                               const VeteranScale& scale, std::string* error) {
    std::error_code code;
    // Whatever `target` held is deleted, so each run starts from the source's own rows and a
    // smaller scale is not met by rows left from a larger one.
    fs::remove_all(target, code);
    fs::create_directories(target, code);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
             code);
    if (code) {
        Fail(error, "cannot copy " + source.string() + " to " + target.string() + ": " +
                        code.message());
        return std::nullopt;
    }
    const fs::path statics = target / "static" / "static_data";
    const fs::path client = target / "client" / "client_data";
    // The order of the side files matters: the first one decides which rows count as samples, so
    // the client's rows must stay in front.
    const Repeated wears{statics / "wear_table.json",
                         {client / "wear_uidata.json", statics / "wear_catalogue.json"},
                         {"wear_name_", "wear_des_"},
                         scale.wears};
    const Repeated items{statics / "item_table.json",
                         {client / "item_uidata.json"},
                         {"item_name_", "item_des_"},
                         scale.items};
    std::optional<Copies> wearCopies = Enlarge(wears, error);
    if (!wearCopies) {
        return std::nullopt;
    }
    std::optional<Copies> itemCopies = Enlarge(items, error);
    if (!itemCopies) {
        return std::nullopt;
    }
    if (!CopyTexts(target / "language" / "language_data" / "language_data.json",
                   {{&wears, &*wearCopies}, {&items, &*itemCopies}}, error)) {
        return std::nullopt;
    }
    VeteranWorld world;
    world.scale = scale;
    // The id lists can be moved out only now that CopyTexts, which was handed pointers to both
    // results, has returned.
    world.wearIds = std::move(wearCopies->ids);
    world.itemIds = std::move(itemCopies->ids);
    return world;
}

}  // namespace devserver
