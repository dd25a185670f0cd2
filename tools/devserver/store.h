#pragma once
// The stand-in's database: accounts and every piece of per-player server state, in one SQLite
// file so a player continues after a restart (or in memory, for a test).
//
//   accounts        user_id, record: the account record the login reply sends as "user"
//   account_tables  user_id, name, seq, row: the rows of the player's user tables, in order
//   account_values  user_id, name, value: any other per-player state, one JSON value per name
//   sessions        token, user_id
//   server_values   name, value: the next new account's id, whether the seed is in
//
// Rows and values are JSON text written by Boost.JSON, so an answer built from them keeps its
// keys in the order they were written. The schema's version is PRAGMA user_version: a change to
// the schema is a new kSchemaVersion, and a database of any other version is refused, never
// converted (the stand-in's data is test data: a new file is seeded afresh).
//
// Not thread-safe: the game API's thread owns the store (devserver/game_api.h).

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "devserver/sqlite.h"

namespace devserver {

inline constexpr int kSchemaVersion = 1;

// A file that is no database of this stand-in's schema version.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Store;

// One account as a request sees it: read when first asked for, changed in memory, and written
// back by Store::Save (the route registry saves every account a request touched when the request
// succeeds, inside its transaction).
class Account {
public:
    const std::string& Id() const { return id_; }

    boost::json::object& Record() { return record_; }
    // A user table's rows; empty when the player has none.
    boost::json::array& Table(std::string_view name);
    // Per-player state that is no user table (new marks, the chapters, a restore code...);
    // null when never set.
    boost::json::value& Value(std::string_view name);
    // The text of a value, "" when it is no text.
    std::string TextValue(std::string_view name);

    // The account, its tables, values and sessions go when the request commits.
    void Withdraw() { withdrawn_ = true; }
    bool Withdrawn() const { return withdrawn_; }

    // Loaded only to be read (Store::LoadMany's `readOnly`): Save writes nothing of it, so it
    // keeps no copy of what it was loaded as to compare with.
    bool ReadOnly() const { return readOnly_; }
    // From here on what it holds now counts as what was loaded, and Save writes what changes.
    void MakeWritable();

private:
    friend class Store;
    struct Loaded {
        boost::json::value original;
        boost::json::value current;
    };

    Account(Store& store, std::string id, boost::json::object record, bool readOnly = false)
        : store_(store),
          id_(std::move(id)),
          record_(std::move(record)),
          original_record_(readOnly ? boost::json::object() : record_),
          readOnly_(readOnly) {}

    Store& store_;
    std::string id_;
    boost::json::object record_;
    boost::json::object original_record_;
    std::map<std::string, Loaded, std::less<>> tables_;
    std::map<std::string, Loaded, std::less<>> values_;
    bool withdrawn_ = false;
    bool readOnly_ = false;
};

class Store {
public:
    // Opens `file` (":memory:" for a fresh database in memory) and creates the schema when the
    // database is empty. Throws StoreError when the file is no database or has another schema
    // version.
    explicit Store(const std::string& file);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    sqlite::Database& Db() { return db_; }

    // ---- accounts ----
    std::unique_ptr<Account> Load(const std::string& user_id);
    // The accounts of `user_ids` that exist, with the user tables `tables` and the values
    // `values` read ahead: one query for the records, one for the tables and one for the values,
    // where loading them one by one asks once an account and again for each table and value. In
    // no particular order. With `readOnly` the accounts are loaded to be read only (a list of
    // other players' profiles): Save writes nothing of them.
    std::vector<std::unique_ptr<Account>> LoadMany(const std::vector<std::string>& user_ids,
                                                   const std::vector<std::string>& tables,
                                                   const std::vector<std::string>& values,
                                                   bool readOnly = false);
    // A new account under `user_id` with `record`; written by Save.
    std::unique_ptr<Account> Create(const std::string& user_id, boost::json::object record);
    // Writes what changed (or removes a withdrawn account); nothing for a read-only one.
    void Save(Account& account);
    bool Exists(const std::string& user_id);
    std::vector<std::string> UserIds();  // in order
    std::vector<std::string> UserIdsAsMade();  // the oldest account first
    // The account whose record holds `value` (a text) under `key`, if any.
    std::optional<std::string> FindByRecord(std::string_view key, const std::string& value);
    // The account whose value `name` is the text `value`, if any.
    std::optional<std::string> FindByValue(std::string_view name, const std::string& value);
    // An id for a new account: the next of a counter kept in the database, skipping taken ones.
    std::string NewUserId();

    // ---- sessions ----
    // The account's only live session becomes `token`.
    void OpenSession(const std::string& user_id, const std::string& token);
    std::optional<std::string> SessionUser(const std::string& token);
    void EndSession(const std::string& token);
    // The live session `token` now belongs to `user_id`, whose own sessions end.
    void MoveSession(const std::string& token, const std::string& user_id);

    // ---- server state ----
    bool Seeded();
    void MarkSeeded();

    // ---- answers kept between requests ----
    // A value built from the database alone (another player's profile as a list shows it), kept
    // until the database is next written, by this connection or another; null when none is kept.
    const boost::json::value* Kept(const std::string& key);
    // The kept value of `prefix` followed by each of `names` (null where none), the database's
    // writes looked at once for them all and no key made for each.
    std::vector<const boost::json::value*> Kept(std::string_view prefix,
                                                const std::vector<std::string_view>& names);
    // Keeps a value built from what was read since the last Kept; not kept when a write came in
    // between.
    void Keep(const std::string& key, boost::json::value value);

    // ---- state shared by all players (the clubs) ----
    // A JSON value by name; null when never set. Written at once, inside the request's
    // transaction, so a failed request leaves it as it was.
    boost::json::value SharedValue(std::string_view name);
    void SetSharedValue(std::string_view name, const boost::json::value& value);

private:
    friend class Account;
    boost::json::array ReadTable(const std::string& user_id, std::string_view name);
    boost::json::value ReadValue(const std::string& user_id, std::string_view name);
    std::optional<std::string> ServerValue(std::string_view name);
    void SetServerValue(std::string_view name, const std::string& value);

    // What tells that the database was written: this connection's changes, and the version that
    // moves when another connection commits.
    std::pair<std::int64_t, std::int64_t> WriteMark();

    sqlite::Database db_;
    // Found by a view as well as by a text, so that a key put together in one buffer is looked
    // up where it stands.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    std::pair<std::int64_t, std::int64_t> keptMark_{-1, -1};
    std::unordered_map<std::string, boost::json::value, KeyHash, std::equal_to<>> kept_;
};

}  // namespace devserver
