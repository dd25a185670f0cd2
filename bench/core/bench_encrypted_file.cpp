// Reading an encrypted local text file whole, as the table loader does: file read, Base64
// decoding, AES-256-CBC decryption and the UTF-8 check, for a 1 MB and a 10 MB plain text.
// Bytes processed are the plain text's, so the figure is MB of table text per second.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/Utils.h"
#include "engine/data_folder.h"
#include "engine/log.h"

namespace {

// A table-like text with Korean and Japanese names, like the wear and text tables.
std::string TableText(std::size_t bytes) {
    std::string text = "[";
    for (int i = 0; text.size() < bytes; ++i) {
        text += "{\"id\":" + std::to_string(100000 + i) + ",\"wear_prefab\":\"wear_top_" +
                std::to_string(i) +
                "\",\"name\":\"니트 스웨터 ニットセーター\",\"isuse\":\"2024-03-01 00:00:00\"},";
    }
    text.resize(bytes);
    return text;
}

class EncryptedFileFixture {
public:
    EncryptedFileFixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "runway-bench-encrypted-files-XXXXXX")
                .string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
            engine::DataFolder::Set(folder_);
        }
    }
    ~EncryptedFileFixture() {
        engine::DataFolder::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Writes the file once per size and returns its name and plain size.
    std::string Prepare(std::size_t bytes, std::size_t& plainSize) {
        const std::string name = "bench_" + std::to_string(bytes) + ".json";
        const std::string text = TableText(bytes);
        plainSize = text.size();
        Utils::SaveStringFileWithEncript(Utils::PathForDocumentsFile(name), text);
        return name;
    }

private:
    std::filesystem::path folder_;
};

EncryptedFileFixture& Fixture() {
    static EncryptedFileFixture fixture;
    return fixture;
}

void BM_ReadStringFileWithDecript(benchmark::State& state) {
    std::size_t plainSize = 0;
    const std::string name =
        Fixture().Prepare(static_cast<std::size_t>(state.range(0)) << 20, plainSize);
    for (auto _ : state) {
        Utils::FileReadResult result{};
        const std::string text = Utils::ReadStringFileWithDecript(name, &result);
        if (result != Utils::FileReadResult::Ok || text.size() != plainSize) {
            state.SkipWithError("the file did not read back");
            break;
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plainSize));
}
BENCHMARK(BM_ReadStringFileWithDecript)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
