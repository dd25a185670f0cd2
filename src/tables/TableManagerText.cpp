// The text tables and the lookup by key: the built-in table of the intro and login scenes, the
// downloaded table of the lobby, and the built-in country table.

#include <algorithm>
#include <atomic>
#include <boost/json/basic_parser_impl.hpp>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/JsonHelper.h"
#include "core/Utils.h"
#include "core/UtilsLargeFile.h"
#include "engine/assets.h"
#include "engine/crypto.h"
#include "engine/workers.h"
#include "tables/KoreanTextSink.h"
#include "tables/NameSearchIndex.h"
#include "tables/TableLoading.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"

namespace {

constexpr std::string_view kTag = "TableManager";

eLanguageType CurrentLanguage() {
    return GameManager::Instance().language;
}

eSceneType CurrentSceneType() {
    const SceneBase* scene = GameManager::Instance().GetCurScene();
    return scene != nullptr ? scene->GetCurSceneType() : eSceneType::End;
}

// The member of a downloaded row that holds the current language's text.
std::string LanguageCode(eLanguageType language) {
    switch (language) {
        case eLanguageType::EN:
            return "EN";
        case eLanguageType::KR:
            return "KR";
        case eLanguageType::JP:
            return "JP";
        case eLanguageType::SC:
            return "SC";
        case eLanguageType::TC:
            return "TC";
        case eLanguageType::None:
            break;
    }
    return "None";
}

// The column of the built-in table: key, KR, EN, JP, TC, SC.
size_t SystemLanguageColumn(eLanguageType language) {
    switch (language) {
        case eLanguageType::KR:
            return 1;
        case eLanguageType::JP:
            return 3;
        case eLanguageType::SC:
            return 5;
        case eLanguageType::TC:
            return 4;
        default:
            return 2;
    }
}

// The lines of a built-in table that hold rows: the first line is a heading and a line that
// starts with a TAB is a comment. A line break may be "\r\n".
std::vector<std::vector<std::string_view>> TableRows(std::string_view text) {
    std::vector<std::vector<std::string_view>> rows;
    bool heading = true;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (std::exchange(heading, false) || line.empty() || line.front() == '\t') {
            continue;
        }
        std::vector<std::string_view> columns;
        while (true) {
            const size_t tab = line.find('\t');
            columns.push_back(line.substr(0, tab));
            if (tab == std::string_view::npos) {
                break;
            }
            line.remove_prefix(tab + 1);
        }
        rows.push_back(std::move(columns));
    }
    return rows;
}

std::string Column(const std::vector<std::string_view>& columns, size_t index) {
    return index < columns.size() ? std::string(columns[index]) : std::string();
}

// The text of a row's member: a string as it stands, a number as its text; nothing else.
std::string MemberText(const boost::json::object& row, std::string_view name) {
    const boost::json::value* member = row.if_contains(name);
    if (member == nullptr || member->is_object() || member->is_array()) {
        return {};
    }
    return JsonScalarText(*member).value_or(std::string());
}

// One row of a text table as read: its key, its text in the current language and its Korean
// text, each a view of the table's own text, or of the reader's store where the parser had to
// unescape a value or a scalar was turned into text.
struct TextRow {
    std::string_view key;
    std::string_view text;
    std::string_view korean;
};

// The rows of a text table read straight from its text, without building its tree: a table of a
// couple of thousand rows is a tree of tens of thousands of values, and only three members of
// each row are wanted. The same parser reads it, so what it accepts is what the tree would have
// taken; a row reads as the tree would give it (a repeated member counts by its last value, a
// member holding an object or array reads as the empty text). Nothing is filed here: reading
// allocates only for escaped texts, so pieces of one table can be read on several threads and
// filed on one (ReadTextRowsInPieces).
class TextRowReader {
public:
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    // `text` is the whole text given to the parser; a value that lies in it is kept as a view.
    // With `checkUtf8`, a malformed value kept stops the read as the parser's own check of every
    // string would have (the parser is then told to check none): only the key and the two texts
    // of each row are kept, and a malformed text elsewhere mends to the same rows, so checking
    // the others, most of the table's bytes, only made the same rows read again.
    TextRowReader(std::string_view text, std::vector<TextRow>& rows, std::deque<std::string>& store,
                  const std::string& code, bool checkUtf8)
        : whole_(text), rows_(rows), store_(store), code_(code), checkUtf8_(checkUtf8) {}

    // Rows whose key was missing or null: they add nothing, each is worth a warning.
    int Keyless() const { return keyless_; }
    // The top array's elements, rows or not.
    std::size_t Elements() const { return elements_; }

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) { return true; }
    bool on_object_begin(boost::system::error_code&) {
        if (depth_ == 1) {
            BeginRow();
        } else if (depth_ == 2 && inRow_) {
            Member().Set({});  // an object reads as the empty text
        }
        ++depth_;
        return true;
    }
    bool on_object_end(std::size_t, boost::system::error_code&) {
        --depth_;
        if (depth_ == 1 && inRow_) {
            EndRow();
        }
        return true;
    }
    bool on_array_begin(boost::system::error_code&) {
        if (depth_ == 2 && inRow_) {
            Member().Set({});
        }
        ++depth_;
        return true;
    }
    bool on_array_end(std::size_t size, boost::system::error_code&) {
        --depth_;
        if (depth_ == 0) {
            elements_ = size;
        }
        return true;
    }
    bool on_key_part(std::string_view part, std::size_t, boost::system::error_code&) {
        if (depth_ == 2 && inRow_) {
            partial_.append(part);
        }
        return true;
    }
    bool on_key(std::string_view part, std::size_t, boost::system::error_code&) {
        if (depth_ == 2 && inRow_) {
            const std::string_view name = partial_.empty() ? part : Joined(part);
            member_ = name == "key" ? Which::Key : name == code_ ? Which::Text : Which::Other;
            // The code may name the Korean column itself; then one member feeds both.
            isKorean_ = name == "KR";
            partial_.clear();
        }
        return true;
    }
    bool on_string_part(std::string_view part, std::size_t, boost::system::error_code&) {
        if (depth_ == 2 && inRow_) {
            partial_.append(part);
        }
        return true;
    }
    bool on_string(std::string_view part, std::size_t, boost::system::error_code& error) {
        if (depth_ == 2 && inRow_) {
            const Target member = Member();
            if (member.first != nullptr || member.korean != nullptr) {
                const std::string_view value = partial_.empty() ? part : Joined(part);
                if (checkUtf8_ && !engine::Utf8::IsValid(value)) {
                    error = boost::json::error::syntax;
                    return false;
                }
                member.Set(Kept(value));
            }
            partial_.clear();
        }
        return true;
    }
    bool on_number_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_int64(std::int64_t value, std::string_view, boost::system::error_code&) {
        return Scalar(boost::json::value(value));
    }
    bool on_uint64(std::uint64_t value, std::string_view, boost::system::error_code&) {
        return Scalar(boost::json::value(value));
    }
    bool on_double(double value, std::string_view, boost::system::error_code&) {
        return Scalar(boost::json::value(value));
    }
    bool on_bool(bool value, boost::system::error_code&) {
        return Scalar(boost::json::value(value));
    }
    bool on_null(boost::system::error_code&) {
        if (depth_ == 2 && inRow_) {
            Member().SetNull();
        }
        return true;
    }
    bool on_comment_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_comment(std::string_view, boost::system::error_code&) { return true; }

private:
    enum class Which { Key, Text, Other };
    // One wanted member of the row being read: its last value.
    struct Value {
        bool present = false;
        bool null = false;
        std::string_view text;
        void Set(std::string_view value) {
            present = true;
            null = false;
            text = value;
        }
        void SetNull() {
            present = true;
            null = true;
            text = {};
        }
    };
    // Where the current member's value goes; a member that is neither goes nowhere.
    struct Target {
        Value* first;
        Value* korean;
        void Set(std::string_view value) const {
            if (first != nullptr) {
                first->Set(value);
            }
            if (korean != nullptr) {
                korean->Set(value);
            }
        }
        void SetNull() const {
            if (first != nullptr) {
                first->SetNull();
            }
            if (korean != nullptr) {
                korean->SetNull();
            }
        }
    };

    Target Member() {
        Value* first = member_ == Which::Key ? &key_ : member_ == Which::Text ? &text_ : nullptr;
        return {first, isKorean_ ? &korean_ : nullptr};
    }

    std::string_view Joined(std::string_view last) {
        partial_.append(last);
        return partial_;
    }

    // `value` as a view that outlives the parse: the parser hands over views of the text itself
    // where it can, and of its own passing buffers where it unescaped or joined a value.
    std::string_view Kept(std::string_view value) {
        const std::less_equal<const char*> notAfter;
        if (notAfter(whole_.data(), value.data()) &&
            notAfter(value.data() + value.size(), whole_.data() + whole_.size())) {
            return value;
        }
        return store_.emplace_back(value);
    }

    bool Scalar(const boost::json::value& value) {
        if (depth_ == 2 && inRow_) {
            Member().Set(store_.emplace_back(JsonScalarText(value).value_or(std::string())));
        }
        return true;
    }

    void BeginRow() {
        inRow_ = true;
        key_ = {};
        text_ = {};
        korean_ = {};
        member_ = Which::Other;
        isKorean_ = false;
    }

    void EndRow() {
        inRow_ = false;
        if (!key_.present || key_.null) {
            ++keyless_;
            return;
        }
        rows_.push_back({key_.text, text_.text, korean_.text});
    }

    std::string_view whole_;
    std::vector<TextRow>& rows_;
    std::deque<std::string>& store_;
    const std::string& code_;
    bool checkUtf8_;
    int depth_ = 0;
    bool inRow_ = false;
    Which member_ = Which::Other;
    bool isKorean_ = false;
    Value key_;
    Value text_;
    Value korean_;
    std::string partial_;
    int keyless_ = 0;
    std::size_t elements_ = 0;
};

using Texts = TextTable;
using KoreanTexts = tsl::ordered_map<std::string, std::string>;

// Whether the values a text table's rows keep are checked for UTF-8 as they are parsed: not where
// the text was mended as it was decrypted.
enum class Utf8Check { Check, Mended };

// The rows' keys and texts copied for filing into a text table.
void TakeTexts(const std::vector<TextRow>& rows, TextTable::Piece& piece) {
    piece.TakeFrom(rows, [](const TextRow& row) { return row.key; },
                   [](const TextRow& row) { return row.text; });
}

// A run of whole rows of a text table's top array, read on its own as if it were the array; the
// whole array is one piece.
struct TextPiece {
    std::string_view rows;    // from a row's first byte to its last one's end; no comma around it
    bool opensArray = true;   // the first piece, which starts with the real bracket
    bool closesArray = true;  // the last, which ends with it
    std::vector<TextRow> read;
    std::deque<std::string> store;  // what a row views that is not in the text
    Utf8Check utf8 = Utf8Check::Check;
    int keyless = 0;
    std::size_t elements = 0;
    bool whole = false;  // read to its end without an error
    // The bytes of the whole table, for the rows it is likely to hold (ExpectedRows).
    std::size_t tableBytes = 0;
    // One of several pieces copies and hashes its own texts as it reads, for
    // ReadTextRowsInPieces to file in order: most of the filing's cost is spread over the
    // workers as the parse is, and what is left is placing each row in the index.
    bool filesItsTexts = false;
    TextTable::Piece filed;
    engine::WorkerShare share;
    std::atomic<bool> finished{false};  // read: `whole` and the rows are set

    void Read(const std::string& code) {
        boost::json::parse_options options;
        options.allow_invalid_utf8 = true;  // the reader checks the values it keeps
        boost::json::basic_parser<TextRowReader> parser(options, rows, read, store, code,
                                                        utf8 == Utf8Check::Check);
        boost::system::error_code error;
        const auto write = [&](bool more, std::string_view part) {
            if (!error && parser.write_some(more, part.data(), part.size(), error) != part.size()) {
                error = boost::json::error::extra_data;
            }
        };
        if (!opensArray) {
            write(true, "[");
        }
        write(!closesArray, rows);
        if (!closesArray) {
            write(false, "]");
        }
        whole = !error && parser.done();
        keyless = parser.handler().Keyless();
        elements = parser.handler().Elements();
        if (whole && filesItsTexts) {
            TakeTexts(read, filed);
        }
    }

    // The rows of the whole table, judged from this piece's share of its bytes.
    std::size_t ExpectedRows() const {
        return rows.empty()
                   ? read.size()
                   : std::max(read.size(),
                              read.size() * std::max(tableBytes, rows.size()) / rows.size());
    }
};

// Files the rows' Korean texts, the first of a repeated key kept.
void FileKoreanRows(const std::vector<TextRow>& rows, KoreanTexts& korean) {
    for (const TextRow& row : rows) {
        if (!row.korean.empty()) {
            korean.try_emplace(std::string(row.key), row.korean);
        }
    }
}

// The Korean texts of a table read while the analytics already hold Korean texts, in file order:
// a reload meets its texts at their own places in what is held, so the frame that takes them in
// copies only the few it does not hold, and the workers build no map of them. Each views the
// table's text or a piece's store, both kept with them.
struct KoreanRows {
    KoreanRows() = default;
    KoreanRows(const KoreanRows&) = delete;
    KoreanRows& operator=(const KoreanRows&) = delete;
    // The text's megabytes serve the next pass's read of the table (KeepSharedReadBuffer).
    ~KoreanRows() { Utils::KeepSharedReadBuffer(std::move(text)); }

    std::string text;
    std::vector<std::deque<std::string>> stores;
    std::vector<std::pair<std::string_view, std::string_view>> rows;  // key, Korean text
};

void KeepKoreanRows(const std::vector<TextRow>& rows, KoreanRows& kept) {
    for (const TextRow& row : rows) {
        if (!row.korean.empty()) {
            kept.rows.emplace_back(row.key, row.korean);
        }
    }
}

// A text table that is an array, read row by row as it is parsed. False, with nothing filed,
// when the text is not well-formed JSON; the caller reads it through the tree then, which says
// why.
bool ReadTextRows(std::string_view text, Utf8Check utf8, const std::string& code, Texts& texts,
                  KoreanTexts& korean, int& keyless, std::size_t& elements) {
    TextPiece whole;
    whole.rows = text;
    whole.utf8 = utf8;
    whole.Read(code);
    if (!whole.whole) {
        return false;
    }
    TextTable::Piece filed;
    TakeTexts(whole.read, filed);
    texts.Append(std::move(filed));
    korean.reserve(whole.read.size());
    FileKoreanRows(whole.read, korean);
    keyless = whole.keyless;
    elements = whole.elements;
    return true;
}

// A text table this large is read in pieces on several workers at once: it is most of the bytes
// of the loading pass, and every other table of the pass waits for it.
constexpr std::size_t kBytesPerPiece = 64 * 1024;
// Pieces a worker: with one each, every piece was done at about the same time and the filing,
// which one thread does, only began then; with several, it follows the parse.
constexpr std::size_t kPiecesPerThread = 3;

// What a large text table's pieces make, filed in the pieces' order, each piece as soon as it and
// every piece before it are read: by whichever thread finished the piece that made it possible,
// so that no thread waits to file, the filing follows the parse, and what is left to file once
// the last piece is read is that piece alone. One such filing joins the pieces' texts, another
// files their Korean texts: filing straight from the rows as read touches the text in order,
// which costs less than joining maps the pieces' threads filed apart.
class PieceFiling {
public:
    // Files what can be filed now, each piece by `file(piece, index)`; with `wait`, also waits
    // for a thread filing already, so that every piece read is filed when it returns.
    template <class File>
    void Advance(std::vector<TextPiece>& pieces, bool wait, const File& file) {
        while (true) {
            std::unique_lock lock(mutex_, std::defer_lock);
            if (wait) {
                lock.lock();
            } else if (!lock.try_lock()) {
                return;  // the thread filing will see this piece, or the next call will
            }
            std::size_t next = next_.load(std::memory_order_relaxed);
            while (next < pieces.size() && pieces[next].finished.load(std::memory_order_acquire)) {
                TextPiece& piece = pieces[next];
                if (!piece.whole) {
                    next = pieces.size() + 1;  // nothing more is filed: the table is read again
                    break;
                }
                file(piece, next);
                ++next;
            }
            next_.store(next, std::memory_order_release);
            lock.unlock();
            // The next piece finished while the lock was held, by a thread that found it taken:
            // file it here, unless another thread took the lock meanwhile.
            if (next >= pieces.size() || !pieces[next].finished.load(std::memory_order_acquire)) {
                return;
            }
        }
    }

    // Every piece filed, all of them read whole.
    bool Whole(const std::vector<TextPiece>& pieces) const {
        return next_.load(std::memory_order_acquire) == pieces.size();
    }

private:
    std::mutex mutex_;
    std::atomic<std::size_t> next_{0};
};

// ReadTextRows over a large array, its pieces read on the workers and this thread and filed as
// they are done, in their order, texts and Korean texts side by side (PieceFiling). There are
// several pieces a worker, so that the filing, which one thread at a time must do, follows the
// parse rather than starting when it ends. The rows and their order come out as one reading
// gives them: a piece is read as an array of its rows, and since the first piece starts where the
// text does, each piece read whole to its end proves the cut after it a true one, between two
// rows of the top array. A text cut inside a text, or damaged, is read again as one.
bool ReadTextRowsInPieces(std::string_view text, Utf8Check utf8, const std::string& code,
                          Texts& texts, KoreanTexts& korean, KoreanRows* kept, int& keyless,
                          std::size_t& elements) {
    const std::size_t wanted = std::min(kPiecesPerThread * engine::Workers::ThreadCount(),
                                        text.size() / kBytesPerPiece + 1);
    const std::vector<std::size_t> starts = table_loading::ArrayPieceStarts(text, wanted);
    if (starts.empty()) {
        return ReadTextRows(text, utf8, code, texts, korean, keyless, elements);
    }
    struct Reading {
        Reading(std::size_t count, Texts& texts, KoreanTexts& korean, KoreanRows* kept)
            : pieces(count), texts(texts), korean(korean), kept(kept) {}
        std::vector<TextPiece> pieces;
        Texts& texts;
        KoreanTexts& korean;
        KoreanRows* kept;
        PieceFiling textFiling;
        PieceFiling koreanFiling;

        // The texts, a key filed already keeping its first row; the index is sized for the whole
        // table at the first piece.
        void FileTexts(TextPiece& piece, std::size_t index) {
            if (index == 0) {
                texts.reserve(piece.ExpectedRows());
            }
            texts.Append(std::move(piece.filed));
        }
        void FileKorean(const TextPiece& piece, std::size_t index) {
            if (kept != nullptr) {
                if (index == 0) {
                    kept->rows.reserve(piece.ExpectedRows());
                }
                KeepKoreanRows(piece.read, *kept);
            } else {
                if (index == 0) {
                    korean.reserve(piece.ExpectedRows());
                }
                FileKoreanRows(piece.read, korean);
            }
        }
        void Advance(bool wait) {
            textFiling.Advance(pieces, wait,
                               [this](TextPiece& piece, std::size_t i) { FileTexts(piece, i); });
            koreanFiling.Advance(pieces, wait,
                                 [this](TextPiece& piece, std::size_t i) { FileKorean(piece, i); });
        }
        bool Whole() const { return textFiling.Whole(pieces) && koreanFiling.Whole(pieces); }

        // On whichever thread reads the piece, which then files what it can.
        void ReadAndFile(TextPiece& piece, const std::string& code) {
            piece.Read(code);
            piece.finished.store(true, std::memory_order_release);
            Advance(false);
        }
    };
    // Shared with the pieces' jobs, which may start after this thread read them itself and
    // returned; the texts are only filed before this thread's last Advance returns.
    auto reading = std::make_shared<Reading>(starts.size() + 1, texts, korean, kept);
    std::vector<TextPiece>& pieces = reading->pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        TextPiece& piece = pieces[i];
        const std::size_t begin = i == 0 ? 0 : starts[i - 1];
        // A piece ends before the comma its successor starts after.
        const std::size_t end = i + 1 < pieces.size() ? starts[i] - 1 : text.size();
        piece.rows = text.substr(begin, end - begin);
        piece.opensArray = i == 0;
        piece.closesArray = i + 1 == pieces.size();
        piece.utf8 = utf8;
        piece.tableBytes = text.size();
        piece.filesItsTexts = true;
    }
    // Ahead of the workers' queue, in their order. The first is this thread's own.
    std::vector<std::function<void()>> jobs;
    jobs.reserve(pieces.size());
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        jobs.emplace_back([reading, i, code] {
            TextPiece& piece = reading->pieces[i];
            piece.share.DoOnWorker([&] { reading->ReadAndFile(piece, code); });
        });
    }
    engine::Workers::RunNext(std::move(jobs));
    // This thread reads every piece no worker has taken up, then waits for the others; the
    // filing goes on beside it, on whichever thread finishes a piece.
    for (TextPiece& piece : pieces) {
        piece.share.TryDo([&] { reading->ReadAndFile(piece, code); });
    }
    keyless = 0;
    elements = 0;
    bool whole = true;
    for (TextPiece& piece : pieces) {
        // Every piece is waited for, whole or not: each views the text.
        piece.share.DoOrAwait([&] { reading->ReadAndFile(piece, code); });
        keyless += piece.keyless;
        elements += piece.elements;
        whole = whole && piece.whole;
    }
    reading->Advance(true);
    if (!whole || !reading->Whole()) {
        texts.clear();
        korean.clear();
        if (kept != nullptr) {
            kept->rows.clear();
        }
        return ReadTextRows(text, utf8, code, texts, korean, keyless, elements);
    }
    if (kept != nullptr) {
        // What the rows view beyond the text: the pieces' jobs touch only their shares now.
        for (TextPiece& piece : pieces) {
            kept->stores.push_back(std::move(piece.store));
        }
    }
    return true;
}

}  // namespace

namespace table_loading {

namespace {

// A share is at least this many keys: below it, handing it to a worker costs more than comparing
// it.
constexpr std::size_t kKeysPerShare = 2048;

}  // namespace

std::size_t FirstKeyOutOfPlace(
    const std::vector<std::pair<std::string_view, std::string_view>>& rows,
    const tsl::ordered_map<std::string, std::string>::values_container_type& known) {
    const std::size_t compared = std::min(rows.size(), known.size());
    // The first key out of place in [begin, end), or end.
    const auto firstIn = [&rows, &known](std::size_t begin, std::size_t end) {
        constexpr std::size_t kFetchedAhead = 6;
        for (std::size_t at = begin; at < end; ++at) {
            if (at + kFetchedAhead < end) {
                __builtin_prefetch(known[at + kFetchedAhead].first.data());
            }
            if (known[at].first != rows[at].first) {
                return at;
            }
        }
        return end;
    };
    const std::size_t count =
        std::min(engine::Workers::ThreadCount() + 1, compared / kKeysPerShare);
    if (count <= 1) {
        return firstIn(0, compared);
    }
    struct Share {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t first = 0;
        engine::WorkerShare share;
    };
    // Shared with the shares' jobs, which may start after this thread compared their shares
    // itself and returned: they then find them taken and touch nothing else.
    auto shares = std::make_shared<std::vector<Share>>(count);
    for (std::size_t i = 0; i < count; ++i) {
        Share& share = (*shares)[i];
        share.begin = compared * i / count;
        share.end = compared * (i + 1) / count;
    }
    const auto compare = [&firstIn](Share& share) {
        share.first = firstIn(share.begin, share.end);
    };
    std::vector<std::function<void()>> jobs;
    jobs.reserve(count - 1);
    for (std::size_t i = 1; i < count; ++i) {
        jobs.emplace_back([shares, i, compare = &compare] {
            Share& share = (*shares)[i];
            share.share.DoOnWorker([&] { (*compare)(share); });
        });
    }
    engine::Workers::RunNext(std::move(jobs));
    for (Share& share : *shares) {
        share.share.TryDo([&] { compare(share); });
    }
    std::size_t first = compared;
    for (Share& share : *shares) {
        // Every share is waited for: each reads the rows and the known texts.
        share.share.DoOrAwait([&] { compare(share); });
        if (first == compared && share.first < share.end) {
            first = share.first;
        }
    }
    return first;
}

}  // namespace table_loading

engine::Routine TableManager::LoadSystemLanguageData() {
    engine::Log::Info(kTag, "LoadClientLanguageData");
    systemLanguageDataDic.clear();
    const auto language = engine::Assets::LoadText("Data/FirstLanguage");
    if (!language || language->text.empty()) {
        co_return;
    }
    const size_t column = SystemLanguageColumn(CurrentLanguage());
    for (const auto& row : TableRows(language->text)) {
        systemLanguageDataDic.emplace(Column(row, 0), Column(row, column));
    }

    countryMapClientDataDic.clear();
    const auto countries = engine::Assets::LoadText("Data/CountryMapClient");
    if (!countries || countries->text.empty()) {
        co_return;
    }
    for (const auto& row : TableRows(countries->text)) {
        CountryMapClientData country;
        country.nation_code = Column(row, 0);
        country.prefix = Utils::IntConvert(Column(row, 1));
        country.language_code = Column(row, 2);
        countryMapClientDataDic.emplace(country.nation_code, std::move(country));
    }
    // The tables are ready within this frame; whoever waits for them goes on at once.
    co_return;
}

std::string TableManager::CurrentLanguageCode() {
    return LanguageCode(CurrentLanguage());
}

namespace {

// ReadLanguageTable into `table`, the text read into `text`; with `kept`, the Korean texts of the
// rows read in pieces are kept there rather than filed.
template <class Table>
void ReadLanguageInto(Table& table, std::string& text, const std::string& fileName,
                      const std::string& code, engine::JsonParser& parser, KoreanRows* kept) {
    // The texts its rows keep are checked as its rows are parsed, on several workers for a large
    // table, rather than in a pass of their own first; a text the parse refuses is mended and
    // read again, and then reads as it would have mended from the start.
    // Its Base64 and AES are shared out among the workers too: they were most of what every
    // other table of the pass waited for.
    Utils::ReadStringFileWithDecriptInShares("Table/" + fileName, text, Utils::Utf8Bytes::Keep);
    JsonHelper::DropTrailingWhiteSpace(text);
    if (text.empty()) {
        engine::Log::Error(kTag, fileName + " file is not exist or empty.");
        return;
    }
    table.read = true;
    // A row without a key adds nothing.
    const auto addRow = [&](const boost::json::object& row, bool single) {
        const boost::json::value* keyValue = row.if_contains("key");
        if (keyValue == nullptr || keyValue->is_null()) {
            engine::Log::Warning(kTag, fileName + " has a row without a key");
            return;
        }
        std::string key = MemberText(row, "key");
        std::string value = MemberText(row, code);
        if (single && value.empty()) {
            engine::Log::Error(kTag, "key : " + key + " Null or Empty Value");
        }
        std::string korean = MemberText(row, "KR");
        if (!korean.empty()) {
            table.korean.try_emplace(key, std::move(korean));
        }
        if (!table.texts.Insert(key, value) && single) {
            engine::Log::Error(kTag, "key : " + key + " Same Key Error");
        }
    };

    const bool isArray = text.front() == '[' && text.back() == ']';
    const bool isObject = text.front() == '{' && text.back() == '}';
    int keyless = 0;
    std::size_t elements = 0;
    bool rowsRead = isArray && ReadTextRowsInPieces(text, Utf8Check::Check, code, table.texts,
                                                    table.korean, kept, keyless, elements);
    if (!rowsRead && Utils::MendUtf8(text) && isArray) {
        rowsRead = ReadTextRowsInPieces(text, Utf8Check::Mended, code, table.texts, table.korean,
                                        kept, keyless, elements);
    }
    if (kept != nullptr && !kept->rows.empty()) {
        kept->text = std::move(text);  // the rows view it
    }
    if (rowsRead) {
        if (elements == 0) {
            engine::Log::Error(kTag, fileName + " Parsing Error.");
        }
        for (int row = 0; row < keyless; ++row) {
            engine::Log::Warning(kTag, fileName + " has a row without a key");
        }
        return;
    }
    const boost::json::value* json = isArray || isObject ? parser.Parse(text) : nullptr;
    if (json == nullptr || (isArray && !json->is_array()) || (isObject && !json->is_object())) {
        engine::Log::Error(kTag, fileName + " Parsing Error.");
    } else if (isArray) {
        const boost::json::array& rows = json->get_array();
        if (rows.empty()) {
            engine::Log::Error(kTag, fileName + " Parsing Error.");
        }
        table.texts.reserve(rows.size());
        table.korean.reserve(rows.size());
        for (const boost::json::value& row : rows) {
            if (const boost::json::object* object = row.if_object()) {
                addRow(*object, false);
            }
        }
    } else {
        addRow(json->get_object(), true);
    }
}

}  // namespace

TableManager::LanguageTable TableManager::ReadLanguageTable(const std::string& fileName,
                                                            const std::string& code,
                                                            engine::JsonParser& parser) {
    LanguageTable table;
    ReadLanguageInto(table, TableTextBuffer(), fileName, code, parser, nullptr);
    return table;
}

void TableManager::PrepareLanguageData(PreparedTable& table) {
    auto read = std::make_shared<LanguageTable>();
    std::shared_ptr<KoreanRows> kept;
    if (table.koreanKnown) {
        kept = std::make_shared<KoreanRows>();
    }
    ReadLanguageInto(*read, TableTextBuffer(), table.fileName, table.languageCode, WorkerParser(),
                     kept.get());
    table.rows = std::move(read);
    table.aside = std::move(kept);
    table.rowType = &typeid(LanguageTable);
}

engine::Routine TableManager::Load_language_data(std::string _fileName) {
    // The last load's texts, and Korean texts the analytics manager already had, are let go on a
    // worker: thousands of strings freed cost the frame as much as the rest of its work.
    auto retired = std::make_shared<LanguageTable>();
    retired->texts.swap(languageDataDic);
    NameSearchIndex::Of(*this).Forget();
    LanguageTable table;
    std::shared_ptr<void> aside;
    if (const PreparedTable* read = PreparedFor(_fileName)) {
        aside = read->aside;
    }
    if (void* prepared = TakePrepared(_fileName, typeid(LanguageTable))) {
        table = std::move(*static_cast<LanguageTable*>(prepared));
    } else {
        aside.reset();
        table = ReadLanguageTable(_fileName, CurrentLanguageCode(), *tableParser_);
    }
    if (table.read) {
        languageDataDic = std::move(table.texts);
        auto& korStringDic = KoreanTextSink::Target();
        const auto* kept = static_cast<const KoreanRows*>(aside.get());
        if (kept != nullptr && !kept->rows.empty()) {
            // The same walk over the rows as read, which view the text: a row whose key is the
            // one at the next place of what is held is a text known, and copies nothing; any
            // other row is filed, or found known, by its key. A repeated key or a new text leaves
            // the place where it was, so the rows after it still meet theirs.
            // The rows before the first one out of place are each at their own place.
            const auto& known = korStringDic.values_container();
            constexpr std::size_t kFetchedAhead = 6;
            std::size_t place = table_loading::FirstKeyOutOfPlace(kept->rows, known);
            for (std::size_t row = place; row < kept->rows.size(); ++row) {
                const auto& [key, korean] = kept->rows[row];
                if (place + kFetchedAhead < known.size()) {
                    __builtin_prefetch(known[place + kFetchedAhead].first.data());
                }
                if (place < known.size() && known[place].first == key) {
                    ++place;
                } else {
                    korStringDic.try_emplace(std::string(key), korean);
                }
            }
        } else if (korStringDic.empty()) {
            korStringDic = std::move(table.korean);
        } else {
            // A text already known keeps its first Korean text. A reload of the same table meets
            // its keys in the order they were first filed, and a key found at its own place is
            // known without a lookup, which in this frame would cost a cache miss or three a row.
            // The two keys compared a few places ahead are fetched while these are compared:
            // each is a string of its own, out of the cache, and waiting for them was most of the
            // walk.
            const auto& known = korStringDic.values_container();
            const auto& loaded = table.korean.values_container();
            constexpr std::size_t kFetchedAhead = 6;
            for (std::size_t place = 0; place < loaded.size(); ++place) {
                if (place + kFetchedAhead < loaded.size()) {
                    __builtin_prefetch(loaded[place + kFetchedAhead].first.data());
                    if (place + kFetchedAhead < known.size()) {
                        __builtin_prefetch(known[place + kFetchedAhead].first.data());
                    }
                }
                const std::string& key = loaded[place].first;
                const bool atItsPlace = place < known.size() && known[place].first == key;
                if (!atItsPlace) {
                    korStringDic.try_emplace(key, std::move(table.korean.nth(place).value()));
                }
            }
            retired->korean = std::move(table.korean);
        }
        engine::Log::Info(
            kTag, "[FBLog] KR language dic loaded size : " + std::to_string(korStringDic.size()));
    }
    if (prepared_ != nullptr) {
        retired_.push_back(std::move(retired));  // the pass frees it when it is done
        if (aside != nullptr) {
            retired_.push_back(std::move(aside));
        }
    } else {
        engine::Workers::Run([retired = std::move(retired)] {});
    }
    co_await engine::NextFrame{};
}

std::string TableManager::GetString(const std::string& key) const {
    std::string_view text;
    switch (CurrentSceneType()) {
        case eSceneType::Intro:
        case eSceneType::IntroVideo:
        case eSceneType::Login: {
            const auto found = systemLanguageDataDic.find(key);
            if (found == systemLanguageDataDic.end()) {
                return {};
            }
            text = found->second;
            break;
        }
        case eSceneType::MainLobby: {
            const auto found = languageDataDic.find(key);
            if (found == languageDataDic.end()) {
                return {};
            }
            text = found->second;
            break;
        }
        default:
            return {};
    }
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if ((text[i] == '/' || text[i] == '\\') && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string TableText::GetString(const std::string& key) {
    return TableManager::Instance().GetString(key);
}
