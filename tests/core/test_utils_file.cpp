#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/Utils.h"
#include "core/UtilsFileQueue.h"
#include "core/UtilsLargeFile.h"
#include "engine/build_config.h"
#include "engine/crypto.h"
#include "engine/data_folder.h"
#include "engine/object.h"
#include "support/engine_harness.h"

namespace fs = std::filesystem;

namespace {

// Ciphertexts made outside the game (openssl enc -aes-256-cbc, zero vector, the build's default
// key text as the key bytes), so the file format is pinned independently of our own code.
constexpr std::string_view kHelloFile = "ZbQ3jopcYxCue/a91akRDQ==";
constexpr std::string_view kSixteenBytes = "0123456789abcdef";
constexpr std::string_view kSixteenBytesFile = "iHZMqFrXSFzIa6LDj0A3bQq9pkqmOXrc/QYhPBJmlp0=";
constexpr std::string_view kCjkText = "안녕하세요 こんにちは 你好";
constexpr std::string_view kCjkFile =
    "WE4ohod0bgKuSvTeMe7CPtnUGOkVZe1mhCPqjk2HU8EBRPjgKBaQssRFu0nWm0zs";
// "hello" under the key text "AnotherKeyAnotherKeyAnotherKey!!".
constexpr std::string_view kOtherKey = "AnotherKeyAnotherKeyAnotherKey!!";
constexpr std::string_view kHelloFileOtherKey = "QwdzkOjRpeerPAwPwcFe0g==";

class EncryptedFileTest : public support::EngineTest {
protected:
    std::string Path(std::string_view name) const { return (folder / name).string(); }
};

TEST_F(EncryptedFileTest, MatchesTheFixedVectors) {
    EXPECT_EQ(Utils::Encrypt("hello"), kHelloFile);
    EXPECT_EQ(Utils::Encrypt(kCjkText), kCjkFile);
    // Sixteen bytes take a whole block of padding: 32 bytes of ciphertext, 44 Base64 characters.
    const std::string sixteen = Utils::Encrypt(kSixteenBytes);
    EXPECT_EQ(sixteen, kSixteenBytesFile);
    EXPECT_EQ(sixteen.size(), 44u);
    EXPECT_EQ(sixteen.find('\n'), std::string::npos);

    // Fixed key and vector: the same text always makes the same file.
    ASSERT_TRUE(Utils::SaveStringFileWithEncript(Path("a.json"), "hello"));
    ASSERT_TRUE(Utils::SaveStringFileWithEncript(Path("b.json"), "hello"));
    EXPECT_EQ(ReadBytes(folder / "a.json"), kHelloFile);
    EXPECT_EQ(ReadBytes(folder / "b.json"), kHelloFile);
}

TEST_F(EncryptedFileTest, RoundTripsTextsOfEveryLanguage) {
    const std::vector<std::string> texts = {"plain ASCII",
                                            "한국어 텍스트: 옷장과 드레스룸",
                                            "日本語のテキスト、ドレスルーム",
                                            "简体中文和繁體中文",
                                            std::string(5000, 'x') + "끝",
                                            R"({"Items":[{"id":1,"name":"코트"}]})"};
    for (const std::string& text : texts) {
        ASSERT_TRUE(Utils::SaveStringFileWithEncript(Path("text.json"), text));
        Utils::FileReadResult result{};
        EXPECT_EQ(Utils::ReadStringFileWithDecript("text.json", &result), text);
        EXPECT_EQ(result, Utils::FileReadResult::Ok);
        EXPECT_EQ(Utils::Decrypt(Utils::Encrypt(text)), text);
    }

    // One buffer read into again and again holds each file exactly, a shorter after a longer.
    std::string buffer;
    for (const std::string& text : texts) {
        ASSERT_TRUE(Utils::SaveStringFileWithEncript(Path("text.json"), text));
        EXPECT_EQ(Utils::ReadStringFileWithDecript("text.json", buffer),
                  Utils::FileReadResult::Ok);
        EXPECT_EQ(buffer, text);
    }
}

TEST_F(EncryptedFileTest, ByteFormWritesTheSameFileAsTextForm) {
    const std::string text(kCjkText);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(Utils::Encrypt(bytes), Utils::Encrypt(text));
    ASSERT_TRUE(Utils::SaveStringFileWithEncript(Path("bytes.json"), bytes));
    EXPECT_EQ(ReadBytes(folder / "bytes.json"), kCjkFile);

    // Raw bytes that are not UTF-8 come back readable, each bad byte shown as U+FFFD.
    const std::vector<std::uint8_t> raw = {0xFF, 'o', 'k', 0xC3};
    EXPECT_EQ(Utils::Decrypt(Utils::Encrypt(raw)), "\xEF\xBF\xBDok\xEF\xBF\xBD");
    // Unless the reader keeps them, to check them itself.
    ASSERT_TRUE(Utils::SaveStringFileWithEncript(Path("raw.json"), raw));
    std::string kept;
    EXPECT_EQ(Utils::ReadStringFileWithDecript("raw.json", kept, Utils::Utf8Bytes::Keep),
              Utils::FileReadResult::Ok);
    EXPECT_EQ(kept, "\xFFok\xC3");
    EXPECT_TRUE(Utils::MendUtf8(kept));
    EXPECT_EQ(kept, "\xEF\xBF\xBDok\xEF\xBF\xBD");
    EXPECT_FALSE(Utils::MendUtf8(kept));
}

TEST_F(EncryptedFileTest, EmptyTextMakesAnEmptyFile) {
    EXPECT_EQ(Utils::Encrypt(""), "");
    EXPECT_EQ(Utils::Encrypt(std::span<const std::uint8_t>()), "");
    EXPECT_EQ(Utils::Decrypt(""), "");
    ASSERT_TRUE(Utils::SaveStringFileWithEncript(Path("empty.json"), ""));
    EXPECT_TRUE(fs::exists(folder / "empty.json"));
    EXPECT_EQ(fs::file_size(folder / "empty.json"), 0u);
    Utils::FileReadResult result{};
    EXPECT_EQ(Utils::ReadStringFileWithDecript("empty.json", &result), "");
    EXPECT_EQ(result, Utils::FileReadResult::Ok);
}

TEST_F(EncryptedFileTest, MissingFileWarnsAndReadsEmpty) {
    EXPECT_FALSE(Utils::ReadStringFromFile("Table/none.json"));
    EXPECT_TRUE(LoggedLine("[Utils] ReadStringFromFile = Table/none.json Failed."));
    Utils::FileReadResult result{};
    EXPECT_EQ(Utils::ReadStringFileWithDecript("Table/none.json", &result), "");
    EXPECT_EQ(result, Utils::FileReadResult::Missing);

    std::string buffer = "the last file's text";
    EXPECT_EQ(Utils::ReadStringFileWithDecript("Table/none.json", buffer),
              Utils::FileReadResult::Missing);
    EXPECT_EQ(buffer, "");
}

TEST_F(EncryptedFileTest, DamagedFilesReadEmptyWithAnError) {
    const std::string other(kHelloFileOtherKey);
    struct Case {
        const char* what;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"not Base64", "this is not base64!"},
        {"Base64 with a line break", std::string(kHelloFile) + "\n"},
        {"not whole blocks", "YWJjZGVmZ2hpamtsbW5v"},
        {"another key's file (bad padding)", other},
        {"plain JSON", R"({"version":3})"},
    };
    for (const Case& c : cases) {
        WriteBytes(folder / "damaged.json", c.content);
        lines.clear();
        Utils::FileReadResult result{};
        EXPECT_EQ(Utils::ReadStringFileWithDecript("damaged.json", &result), "") << c.what;
        EXPECT_EQ(result, Utils::FileReadResult::Damaged) << c.what;
        EXPECT_TRUE(
            LoggedLine("[Utils] ReadStringFileWithDecript = damaged.json is damaged; read as "
                       "empty."))
            << c.what;
        EXPECT_FALSE(Utils::Decrypt(c.content)) << c.what;

        std::string buffer = "the last file's text";
        EXPECT_EQ(Utils::ReadStringFileWithDecript("damaged.json", buffer),
                  Utils::FileReadResult::Damaged)
            << c.what;
        EXPECT_EQ(buffer, "") << c.what;
    }
}

TEST_F(EncryptedFileTest, EveryTruncationOfAFileIsDamagedNotFatal) {
    const std::string whole(kSixteenBytesFile);
    for (std::size_t length = 1; length < whole.size(); ++length) {
        WriteBytes(folder / "cut.json", whole.substr(0, length));
        Utils::FileReadResult result{};
        EXPECT_EQ(Utils::ReadStringFileWithDecript("cut.json", &result), "") << length;
        EXPECT_EQ(result, Utils::FileReadResult::Damaged) << length;
    }
    // Flipping the lowest bit of the first block's last byte turns the padding block's last byte
    // from 16 into 17, which no padding can be.
    std::string flipped = *engine::Base64::Decode(whole);
    flipped[15] = static_cast<char>(flipped[15] ^ 0x01);
    EXPECT_FALSE(Utils::Decrypt(engine::Base64::Encode(flipped)));
}

// A file of megabytes read in shares on the workers gives what the one-thread reader gives, its
// text, its result and its lines, whole or damaged anywhere: in a share after the first, in the
// padding, cut short.
TEST_F(EncryptedFileTest, ALongFileReadInSharesReadsAsOneThreadReadsIt) {
    std::string text;
    for (int row = 0; text.size() < 1'500'000; ++row) {
        text += R"({"key":"text_)" + std::to_string(row) + R"(","KR":"옷장 )" +
                std::to_string(row * 7) + R"(","EN":"closet"},)";
    }
    const std::string whole = Utils::Encrypt(text);
    const std::string withBadByte = Utils::Encrypt(text.substr(0, 900'000) + "\xC3(" + text);
    std::string badPadding = *engine::Base64::Decode(whole);
    badPadding.back() = static_cast<char>(badPadding.back() ^ 0x40);
    struct Case {
        const char* what;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"whole", whole},
        {"a bad byte of UTF-8 past the first share", withBadByte},
        {"a character outside the alphabet past the first share",
         whole.substr(0, whole.size() * 3 / 4) + "*" + whole.substr(whole.size() * 3 / 4 + 1)},
        {"bad padding", engine::Base64::Encode(badPadding)},
        {"cut at a multiple of 64 characters", whole.substr(0, whole.size() / 64 * 64 - 64)},
        {"cut at no multiple of four", whole.substr(0, whole.size() - 3)},
    };
    for (const Case& c : cases) {
        WriteBytes(folder / "long.json", c.content);
        for (const Utils::Utf8Bytes bytes : {Utils::Utf8Bytes::Mend, Utils::Utf8Bytes::Keep}) {
            lines.clear();
            std::string one = "the last file's text";
            const Utils::FileReadResult oneResult =
                Utils::ReadStringFileWithDecript("long.json", one, bytes);
            const std::vector<std::string> oneLines = lines;
            lines.clear();
            std::string shared = "the last file's text";
            EXPECT_EQ(Utils::ReadStringFileWithDecriptInShares("long.json", shared, bytes),
                      oneResult)
                << c.what;
            EXPECT_TRUE(shared == one) << c.what;
            EXPECT_EQ(lines, oneLines) << c.what;
        }
    }
    std::string shared;
    WriteBytes(folder / "long.json", whole);
    ASSERT_EQ(Utils::ReadStringFileWithDecriptInShares("long.json", shared),
              Utils::FileReadResult::Ok);
    EXPECT_TRUE(shared == text);
    WriteBytes(folder / "long.json", cases[2].content);
    EXPECT_EQ(Utils::ReadStringFileWithDecriptInShares("long.json", shared),
              Utils::FileReadResult::Damaged);
    EXPECT_EQ(shared, "");
    EXPECT_EQ(Utils::ReadStringFileWithDecriptInShares("none.json", shared),
              Utils::FileReadResult::Missing);
}

// A read in shares on a thread whose own buffer is too small decrypts into the buffer a text let
// go left behind, larger and full of other bytes: it reads its own file's text, and nothing that
// buffer held, whole or damaged.
TEST_F(EncryptedFileTest, AReadInSharesIntoABufferHandedBackReadsOnlyItsOwnFile) {
    std::string text;
    for (int row = 0; text.size() < 1'200'000; ++row) {
        text += R"({"key":"row_)" + std::to_string(row) + R"(","KR":"가방 )" +
                std::to_string(row * 3) + R"("},)";
    }
    const std::string whole = Utils::Encrypt(text);
    const std::string damaged =
        whole.substr(0, whole.size() * 3 / 4) + "*" + whole.substr(whole.size() * 3 / 4 + 1);
    for (const std::string* content : {&whole, &damaged}) {
        SCOPED_TRACE(content == &whole ? "whole" : "damaged");
        Utils::KeepSharedReadBuffer(std::string(4'000'000, '#'));
        WriteBytes(folder / "long.json", *content);
        std::string one;
        const Utils::FileReadResult oneResult =
            Utils::ReadStringFileWithDecript("long.json", one, Utils::Utf8Bytes::Keep);
        std::string shared = "the last file's text";
        Utils::FileReadResult sharedResult{};
        // A thread of its own has no buffer of its own yet.
        std::thread([&] {
            sharedResult = Utils::ReadStringFileWithDecriptInShares("long.json", shared,
                                                                    Utils::Utf8Bytes::Keep);
        }).join();
        EXPECT_EQ(sharedResult, oneResult);
        EXPECT_EQ(shared.size(), one.size());
        EXPECT_TRUE(shared == one);
        if (content == &whole) {
            EXPECT_EQ(sharedResult, Utils::FileReadResult::Ok);
            EXPECT_TRUE(shared == text);
        }
    }
}

// A read inside a frame: the damaged file is a result the component sees, and the frame and the
// following ones run on.
class VersionReader : public engine::Component {
public:
    void Update() override {
        text = Utils::ReadStringFileWithDecript("Table/static_version.json", &result);
        ++frames;
    }
    std::string text = "unset";
    Utils::FileReadResult result = Utils::FileReadResult::Ok;
    int frames = 0;
};

TEST_F(EncryptedFileTest, DamagedFileInsideAFrameIsSeenByTheCaller) {
    fs::create_directories(folder / "Table");
    WriteBytes(folder / "Table" / "static_version.json", "@@@@");
    engine::GameObject* host = engine::GameObject::Create("Reader");
    VersionReader* reader = host->AddComponent<VersionReader>();
    engine.RunFrames(3);
    EXPECT_EQ(reader->frames, 3);
    EXPECT_EQ(reader->text, "");
    EXPECT_EQ(reader->result, Utils::FileReadResult::Damaged);
}

TEST_F(EncryptedFileTest, TheKeyIsABuildSettingAndNeverLogged) {
    engine::BuildConfig::Set("aes_key", std::string(kOtherKey));
    EXPECT_EQ(Utils::Encrypt("hello"), kHelloFileOtherKey);
    WriteBytes(folder / "old.json", kHelloFile);
    EXPECT_EQ(Utils::ReadStringFileWithDecript("old.json"), "");

    // A key text of the wrong length falls back to the build's default, loudly but without
    // writing either key into the log.
    engine::BuildConfig::Set("aes_key", "short-secret");
    EXPECT_EQ(Utils::Encrypt("hello"), kHelloFile);
    EXPECT_TRUE(Logged("aes_key setting is not 32 bytes"));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("short-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find(kOtherKey), std::string::npos) << line;
        EXPECT_EQ(line.find("Cipher$Key"), std::string::npos) << line;
    }
}

TEST_F(EncryptedFileTest, PathsResolveUnderTheDataFolder) {
    EXPECT_EQ(Utils::PersistentDataPath(), folder.string());
    EXPECT_EQ(Utils::PathForDocumentsFile("Table/notice_version.json"),
              (folder / "Table" / "notice_version.json").string());
    // An absolute path is taken as it is, so readers accept either form.
    const std::string absolute = Path("abs.json");
    EXPECT_EQ(Utils::PathForDocumentsFile(absolute), absolute);
    ASSERT_TRUE(Utils::SaveStringFileWithEncript(absolute, "either form"));
    EXPECT_EQ(Utils::ReadStringFileWithDecript(absolute), "either form");
    EXPECT_EQ(Utils::ReadStringFileWithDecript("abs.json"), "either form");
}

TEST_F(EncryptedFileTest, WritingReplacesWholeFilesAndCreatesNoFolder) {
    ASSERT_TRUE(Utils::SaveStringFileWithEncript(Path("v.json"), "a much longer first version"));
    ASSERT_TRUE(Utils::SaveStringFileWithEncript(Path("v.json"), "second"));
    EXPECT_EQ(Utils::ReadStringFileWithDecript("v.json"), "second");
    EXPECT_FALSE(fs::exists(engine::AtomicWriteStagingPath(folder / "v.json")));

    EXPECT_FALSE(Utils::SaveStringFileWithEncript(Path("NoSuchFolder/x.json"), "text"));
    EXPECT_FALSE(fs::exists(folder / "NoSuchFolder"));
    EXPECT_TRUE(Logged("SaveStringFileWithEncript = "));
}

// A text queued in parts is the file the whole text makes; one whose parts stop (its maker
// failed, or it made nothing) leaves the file as it was, or makes an empty one.
TEST_F(EncryptedFileTest, ATextQueuedInPartsIsTheWholeTextsFile) {
    std::string whole;
    for (int i = 0; whole.size() < 300000; ++i) {
        whole += "{\"id\":" + std::to_string(i) + ",\"name\":\"니트 ニット\"},";
    }
    const auto inParts = [&whole](std::vector<std::size_t> cuts) {
        return [&whole, cuts](const std::function<bool(std::string_view)>& part) {
            std::size_t at = 0;
            for (const std::size_t size : cuts) {
                if (!part(std::string_view(whole).substr(at, size))) {
                    return false;
                }
                at += size;
            }
            return part(std::string_view(whole).substr(at));
        };
    };
    Utils::QueueStringFileWithEncriptInParts(Path("parts.json"), inParts({0, 1, 47, 100000, 6145}));
    EXPECT_EQ(Utils::ReadStringFileWithDecript("parts.json"), whole);
    ASSERT_TRUE(Utils::SaveStringFileWithEncript(Path("whole.json"), whole));
    EXPECT_EQ(engine::ReadWholeFile(folder / "parts.json"),
              engine::ReadWholeFile(folder / "whole.json"));

    Utils::QueueStringFileWithEncriptInParts(Path("parts.json"),
                                             [](const std::function<bool(std::string_view)>& part) {
                                                 return part("half of a text") && false;
                                             });
    EXPECT_EQ(Utils::ReadStringFileWithDecript("parts.json"), whole);
    EXPECT_TRUE(Logged("SaveStringFileWithEncript = " + Path("parts.json") + " Failed."));

    Utils::QueueStringFileWithEncriptInParts(
        Path("empty.json"),
        [](const std::function<bool(std::string_view)>& part) { return part("") && part(""); });
    EXPECT_EQ(Utils::ReadStringFileWithDecript("empty.json"), "");
    EXPECT_EQ(fs::file_size(folder / "empty.json"), 0u);
}

}  // namespace
