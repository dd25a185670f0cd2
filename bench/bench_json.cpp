// Reading a table file: Boost.JSON's own parse beside the arena parse and the described-record
// mapping on top of it, all over the same bytes.

#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/json_record.h"

namespace benchjson {

// Shaped like a wear table row: ids, texts, flags, prices and a short list.
struct TableRow {
    std::int32_t wear_id = 0;
    std::int32_t wear_type = 0;
    std::string name_key;
    std::string icon;
    std::int32_t grade = 0;
    std::int32_t attribute = 0;
    std::int64_t score = 0;
    float ratio = 0;
    double weight = 0;
    bool limited = false;
    std::string sale_yn;
    std::int32_t coin = 0;
    std::int32_t sapphire = 0;
    std::vector<std::int32_t> tag_ids;
    std::optional<std::int64_t> sale_end;
};
// Boost.Describe knows only the members named in this list, so a field added to TableRow has to be
// added here as well to be seen through its description. The macro stands in the struct's own
// namespace, where the library looks the description up.
BOOST_DESCRIBE_STRUCT(TableRow, (),
                      (wear_id, wear_type, name_key, icon, grade, attribute, score, ratio, weight,
                       limited, sale_yn, coin, sapphire, tag_ids, sale_end))

}  // namespace benchjson

namespace {

using benchjson::TableRow;

// The row count sets the size of the text and is also what BM_JsonReadRecordsArena expects to read
// back.
constexpr int kRows = 4000;

// The text is built on the first call and kept for the whole run, so the returned reference stays
// valid. The benchmarks call this before their timed loops, which keeps the building out of the
// measured time.
const std::string& TableText() {
    static const std::string text = [] {
        std::vector<TableRow> rows(kRows);
        for (int i = 0; i < kRows; ++i) {
            TableRow& row = rows[i];
            row.wear_id = 100000 + i;
            row.wear_type = i % 30;
            // The two texts are made from wear_id, so it has to be set first: row 7 gets
            // "wear_name_100007" and "icon_wear_100007_s".
            row.name_key = "wear_name_" + std::to_string(row.wear_id);
            row.icon = "icon_wear_" + std::to_string(row.wear_id) + "_s";
            row.grade = i % 7 + 1;
            row.attribute = i % 10 + 1;
            row.score = 1000LL * i + 17;
            row.ratio = 0.05f * static_cast<float>(i % 20);
            // Dividing by three gives fractions with no short decimal form in two rows out of
            // three, for example 1.333... at i = 1, while i = 3 gives exactly 2.
            row.weight = 1.0 + i / 3.0;
            row.limited = i % 5 == 0;
            row.sale_yn = std::string(1, i % 2 == 0 ? 'y' : 'n');
            row.coin = 500 * (i % 40);
            row.sapphire = 10 * (i % 9);
            row.tag_ids = {i % 11, i % 13, i % 17};
            // Rows 0, 3, 6 and so on get an end time; the others leave the optional empty, so both
            // cases occur in the text.
            if (i % 3 == 0) {
                row.sale_end = 1700000000LL + i;
            }
        }
        return engine::WriteRecordText(rows);
    }();
    return text;
}

void BM_JsonParseDefaultAllocator(benchmark::State& state) {
    const std::string& text = TableText();
    for (auto _ : state) {
        // The value is local to the iteration, so freeing its tree is timed along with the parse.
        boost::json::value value = boost::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParseDefaultAllocator)->Unit(benchmark::kMillisecond);

void BM_JsonParseArena(benchmark::State& state) {
    const std::string& text = TableText();
    // One parser serves all iterations, unlike the value above, which is built anew each time.
    engine::JsonParser parser;
    for (auto _ : state) {
        const boost::json::value* value = parser.Parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParseArena)->Unit(benchmark::kMillisecond);

void BM_JsonReadRecordsArena(benchmark::State& state) {
    const std::string& text = TableText();
    engine::JsonParser parser;
    for (auto _ : state) {
        std::vector<TableRow> rows;
        const boost::json::value* value = parser.Parse(text);
        // The null test must come first, since the next operand dereferences the pointer. The size
        // test catches a read that succeeds with the wrong number of rows.
        if (value == nullptr || !engine::ReadRecord(*value, rows) || rows.size() != kRows) {
            state.SkipWithError("table text did not read back");
            break;
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonReadRecordsArena)->Unit(benchmark::kMillisecond);

// The mapping alone, over a value parsed once.
void BM_JsonMapRecordsOnly(benchmark::State& state) {
    const std::string& text = TableText();
    const boost::json::value value = boost::json::parse(text);
    for (auto _ : state) {
        std::vector<TableRow> rows;
        engine::ReadRecord(value, rows);
        benchmark::DoNotOptimize(rows.data());
    }
    // No text is read inside the loop; the rate is still given over the text's size so that it can
    // be set beside the parsing benchmarks.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonMapRecordsOnly)->Unit(benchmark::kMillisecond);

void BM_JsonWriteRecords(benchmark::State& state) {
    std::vector<TableRow> rows;
    engine::ReadRecord(boost::json::parse(TableText()), rows);
    // Summed from the texts actually written, since here the text is the output and not the input.
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = engine::WriteRecordText(rows);
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_JsonWriteRecords)->Unit(benchmark::kMillisecond);

}  // namespace
