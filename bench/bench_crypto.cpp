// Reading an encrypted local file: Base64 decoding, then AES-256-CBC decryption, of about 1 MB.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/crypto.h"

namespace {

const std::string kKey = "bench-key-bench-key-bench-key-32";
// Sixteen bytes is one AES block, the length CBC needs for its initialization vector.
const std::string kIv(16, '\0');

const std::string& PlainText() {
    // Built on the first call and kept, so later calls, even inside a timed loop, cost only a
    // reference.
    static const std::string text = [] {
        std::string plain;
        for (int i = 0; plain.size() < (1u << 20); ++i) {
            plain += "{\"wear_id\":" + std::to_string(100000 + i) + ",\"name\":\"니트 스웨터\"},";
        }
        // The loop stops after the row that reaches 1 MiB, so the text can run over; this cuts it
        // to exactly 1048576 bytes, perhaps in mid-row, which is harmless since it is handled only
        // as bytes.
        plain.resize(1u << 20);
        return plain;
    }();
    return text;
}

const std::string& FileText() {
    static const std::string text =
        engine::Base64::Encode(*engine::Aes256Cbc::Encrypt(PlainText(), kKey, kIv));
    return text;
}

void BM_CryptoBase64ThenAesDecrypt(benchmark::State& state) {
    // Fetched before the loop, so that making and encrypting the text is not timed.
    const std::string& text = FileText();
    for (auto _ : state) {
        auto cipher = engine::Base64::Decode(text);
        auto plain = engine::Aes256Cbc::Decrypt(*cipher, kKey, kIv);
        if (!plain || plain->size() != PlainText().size()) {
            state.SkipWithError("file text did not decrypt");
            break;
        }
        benchmark::DoNotOptimize(plain->data());
    }
    // Counts the Base64 characters read, about 4 for every 3 cipher bytes, so this rate is not
    // directly comparable with those of the benchmarks that count cipher or plain bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CryptoBase64ThenAesDecrypt)->Unit(benchmark::kMillisecond);

void BM_CryptoBase64Decode(benchmark::State& state) {
    const std::string& text = FileText();
    for (auto _ : state) {
        auto bytes = engine::Base64::Decode(text);
        benchmark::DoNotOptimize(bytes->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CryptoBase64Decode)->Unit(benchmark::kMillisecond);

void BM_CryptoAesDecrypt(benchmark::State& state) {
    // Decoded once, outside the loop, which leaves only the AES step in the timing.
    const std::string cipher = *engine::Base64::Decode(FileText());
    for (auto _ : state) {
        auto plain = engine::Aes256Cbc::Decrypt(cipher, kKey, kIv);
        benchmark::DoNotOptimize(plain->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cipher.size()));
}
BENCHMARK(BM_CryptoAesDecrypt)->Unit(benchmark::kMillisecond);

// The writing side, for comparison: encrypt then encode.
void BM_CryptoAesEncryptThenBase64(benchmark::State& state) {
    const std::string& plain = PlainText();
    for (auto _ : state) {
        std::string text = engine::Base64::Encode(*engine::Aes256Cbc::Encrypt(plain, kKey, kIv));
        benchmark::DoNotOptimize(text.data());
    }
    // Counts plain bytes going in, not the longer Base64 text coming out.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
}
BENCHMARK(BM_CryptoAesEncryptThenBase64)->Unit(benchmark::kMillisecond);

}  // namespace
