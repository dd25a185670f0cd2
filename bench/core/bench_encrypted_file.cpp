// Reading an encrypted local text file whole, as the table loader does: file read, Base64
// decoding, AES-256-CBC decryption and the UTF-8 check, for a 1 MB and a 10 MB plain text.
// Bytes processed are the plain text's, so the figure is MB of table text per second.
//
// Ratio/EncryptedFileRead sets the reader beside OpenSSL's own Base64 decoding and AES-256-CBC
// decryption of the same file text already in memory, in one buffer of the file's size as the
// reader's (openssl_reference.h): earlier benchmarks leave free stretches in the heap, and a
// reference whose buffers differ in size from the reader's would find new pages where the reader
// found memory in place, or the other way round, by chance.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "goal.h"
#include "core/Utils.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "openssl_reference.h"
#include "ratio.h"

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

    // Writes the file for this size and returns its name and plain size. The folder and key are
    // set again each time: benchmarks run in between may have changed them.
    std::string Prepare(std::size_t bytes, std::size_t& plainSize) {
        engine::DataFolder::Set(folder_);
        bench::UseBenchKey();
        const std::string name = "bench_" + std::to_string(bytes) + ".json";
        const std::string text = TableText(bytes);
        plainSize = text.size();
        Utils::SaveStringFileWithEncript(Utils::PathForDocumentsFile(name), text);
        return name;
    }

private:
    std::filesystem::path folder_;
};

std::string FileBytes(const std::string& name) {
    std::ifstream in(Utils::PathForDocumentsFile(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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

void RatioEncryptedFileRead(benchmark::State& state) {
    std::size_t plainSize = 0;
    const std::string name =
        Fixture().Prepare(static_cast<std::size_t>(state.range(0)) << 20, plainSize);
    const std::string text = FileBytes(name);
    bench::MeasureRatio(
        state, bench::RatioOf::Throughput,
        [&] {
            Utils::FileReadResult result{};
            const std::string plain = Utils::ReadStringFileWithDecript(name, &result);
            benchmark::DoNotOptimize(plain.data());
            return result == Utils::FileReadResult::Ok && plain.size() == plainSize;
        },
        [&] {
            return bench::OpenSslDecryptInOneBuffer(text, bench::kBenchKey) ==
                   static_cast<long>(plainSize);
        },
        "the file did not read back");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plainSize));
}
const auto* const kRatioEncryptedFileRead =
    benchmark::RegisterBenchmark("Ratio/EncryptedFileRead", RatioEncryptedFileRead)
        ->Arg(1)
        ->Arg(10)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("Ratio/EncryptedFileRead", "ratio", AtLeast, 0.9);

}  // namespace
