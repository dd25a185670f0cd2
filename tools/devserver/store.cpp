/*
 * Keeps accounts, sessions and server-wide values in one SQLite file, with the structured parts
 * stored as JSON text. Load and LoadMany hand out Account objects that read through the store, so
 * the store must outlive them. A writable Account holds each loaded part twice, as read and as it
 * is now, and Save writes the parts that differ. Save opens no transaction, so its writes are
 * all-or-nothing only inside one opened around it. Parsed results can also be kept in memory, and
 * are dropped as soon as the database is seen to have changed.
 */
#include "devserver/store.h"

#include <cstdint>

namespace devserver {
namespace {

namespace json = boost::json;

// Tables, values and sessions go with their account through ON DELETE CASCADE, which works only
// with foreign_keys switched on. accounts keeps its implicit rowid, which UserIdsAsMade sorts by.
// An existing file is recognised by its version number alone, so a change here needs a new
// kSchemaVersion.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE accounts (
    user_id TEXT PRIMARY KEY,
    record TEXT NOT NULL
);
CREATE TABLE account_tables (
    user_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    name TEXT NOT NULL,
    seq INTEGER NOT NULL,
    row TEXT NOT NULL,
    PRIMARY KEY (user_id, name, seq)
);
CREATE TABLE account_values (
    user_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (user_id, name)
);
CREATE TABLE sessions (
    token TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE
);
CREATE INDEX sessions_of_user ON sessions (user_id);
CREATE TABLE server_values (
    name TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
)sql";

constexpr std::uint64_t kFirstUserId = 1000000000001ULL;

// Damaged JSON is thrown as sqlite::Error, so callers meet it the same way as a failed query.
json::value Parse(const std::string& text) {
    boost::system::error_code error;
    json::value value = json::parse(text, error);
    if (error) {
        throw sqlite::Error("a stored value is no JSON: " + error.message());
    }
    return value;
}

}  // namespace

// Reads the table on first use and answers from memory afterwards; an account without rows gets an
// empty array. Changes made through the reference reach the file only with Save. A read-only
// account gets a null original, which spares the second copy, and Save returns before it would
// compare it.
json::array& Account::Table(std::string_view name) {
    auto found = tables_.find(name);
    if (found == tables_.end()) {
        json::value rows = store_.ReadTable(id_, name);
        found = tables_
                    .emplace(std::string(name),
                             readOnly_ ? Loaded{json::value(), std::move(rows)} : Loaded{rows, rows})
                    .first;
    }
    return found->second.current.as_array();
}

// Works as Table does, for a single value. Null stands for a value that is not stored, and setting
// a stored value to null makes Save delete its row.
json::value& Account::Value(std::string_view name) {
    auto found = values_.find(name);
    if (found == values_.end()) {
        json::value value = store_.ReadValue(id_, name);
        found = values_
                    .emplace(std::string(name),
                             readOnly_ ? Loaded{json::value(), std::move(value)}
                                       : Loaded{value, value})
                    .first;
    }
    return found->second.current;
}

// Takes the present contents as the originals, so call it before the first change: an edit made
// earlier would count as already stored, and Save would skip it. Parts loaded later get both
// copies from Table and Value.
void Account::MakeWritable() {
    if (!readOnly_) {
        return;
    }
    readOnly_ = false;
    original_record_ = record_;
    for (auto& [name, table] : tables_) {
        table.original = table.current;
    }
    for (auto& [name, value] : values_) {
        value.original = value.current;
    }
}

// An absent value, or one that is not a string, reads as "".
std::string Account::TextValue(std::string_view name) {
    const json::value& value = Value(name);
    return value.is_string() ? std::string(value.get_string()) : std::string();
}

Store::Store(const std::string& file) try : db_(file) {
    // Both settings belong to the connection and not to the file, so they are made on each open.
    // foreign_keys has no effect inside a transaction, so it comes before the one below. A locked
    // database is waited for up to two seconds.
    db_.Exec("PRAGMA foreign_keys = ON; PRAGMA busy_timeout = 2000");
    // Each read is finished before the schema may be written.
    const auto number = [this](std::string_view sql) {
        sqlite::Statement statement = db_.Query(sql);
        return statement.Step() ? statement.Int(0) : 0;
    };
    const std::int64_t found = number("PRAGMA user_version");
    const bool empty = number("SELECT count(*) FROM sqlite_schema") == 0;
    // user_version is 0 until someone sets it, so 0 alone does not prove a new file: only with no
    // tables either is the schema created. 0 with tables means a database of some other kind,
    // which is left untouched.
    if (found == 0 && empty) {
        // The schema and its version are committed together. A failure in between leaves the file
        // empty at version 0, and the next open starts over.
        sqlite::Transaction transaction(db_);
        db_.Exec(kSchema);
        db_.Exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
        transaction.Commit();
    } else if (found == 0) {
        throw StoreError(file +
                         " is not a stand-in database: it holds tables but no schema "
                         "version. Give another --db file.");
    } else if (found != kSchemaVersion) {
        throw StoreError(file + " has schema version " + std::to_string(found) +
                         ", and this stand-in reads version " + std::to_string(kSchemaVersion) +
                         ". Delete the file (it is seeded afresh) or give another --db file.");
    }
} catch (const sqlite::Error& error) {
    throw StoreError("cannot use " + file + " as the stand-in's database: " + error.what());
}

// Reads only the record; tables and values follow on demand. An unknown id gives null.
std::unique_ptr<Account> Store::Load(const std::string& user_id) {
    sqlite::Statement row = db_.Query("SELECT record FROM accounts WHERE user_id = ?", user_id);
    if (!row.Step()) {
        return nullptr;
    }
    json::value record = Parse(row.Text(0));
    if (!record.is_object()) {
        throw sqlite::Error("the record of account " + user_id + " is no object");
    }
    return std::unique_ptr<Account>(new Account(*this, user_id, std::move(record.as_object())));
}

// Uses at most three queries, however many accounts and names are asked for. Unknown ids are left
// out and a repeated id is loaded once, so the result can be shorter than user_ids and in another
// order: match the accounts by id, not by position.
std::vector<std::unique_ptr<Account>> Store::LoadMany(const std::vector<std::string>& user_ids,
                                                     const std::vector<std::string>& tables,
                                                     const std::vector<std::string>& values,
                                                     bool readOnly) {
    std::vector<std::unique_ptr<Account>> loaded;
    if (user_ids.empty()) {
        return loaded;
    }
    // The lists travel as JSON arrays, so each query keeps one text and its prepared statement.
    const auto listOf = [](const std::vector<std::string>& names) {
        json::array list;
        for (const std::string& name : names) {
            list.emplace_back(name);
        }
        return json::serialize(list);
    };
    const std::string ids = listOf(user_ids);
    // These pointers stay good while `loaded` grows, because the vector moves its unique_ptrs and
    // not the accounts.
    std::map<std::string, Account*, std::less<>> byId;
    {
        sqlite::Statement rows = db_.Query(
            "SELECT user_id, record FROM accounts WHERE user_id IN (SELECT value FROM json_each(?))",
            ids);
        while (rows.Step()) {
            std::string id = rows.Text(0);
            json::value record = Parse(rows.Text(1));
            if (!record.is_object()) {
                throw sqlite::Error("the record of account " + id + " is no object");
            }
            loaded.push_back(std::unique_ptr<Account>(
                new Account(*this, id, std::move(record.as_object()), readOnly)));
            byId[id] = loaded.back().get();
        }
    }
    // Every name asked is loaded, empty where the account has none, as Table and Value read it.
    for (const auto& [id, account] : byId) {
        for (const std::string& name : tables) {
            account->tables_.emplace(name, Account::Loaded{json::array(), json::array()});
        }
        for (const std::string& name : values) {
            account->values_.emplace(name, Account::Loaded{});
        }
    }
    if (!tables.empty()) {
        sqlite::Statement rows = db_.Query(
            "SELECT user_id, name, row FROM account_tables WHERE user_id IN (SELECT value FROM "
            "json_each(?)) AND name IN (SELECT value FROM json_each(?)) ORDER BY user_id, name, seq",
            ids, listOf(tables));
        while (rows.Step()) {
            const auto account = byId.find(rows.Text(0));
            // The account query may have run before another connection added this account, so a
            // row without a loaded account is passed over.
            if (account == byId.end()) {
                continue;
            }
            // at() finds its entry because the query is limited to the names just filled in.
            Account::Loaded& table = account->second->tables_.at(rows.Text(1));
            json::value row = Parse(rows.Text(2));
            if (!readOnly) {
                // The copy for the original has to come before the row is moved into current. The
                // query sorts by seq, so appending keeps the stored order.
                table.original.as_array().push_back(row);
            }
            table.current.as_array().push_back(std::move(row));
        }
    }
    if (!values.empty()) {
        sqlite::Statement rows = db_.Query(
            "SELECT user_id, name, value FROM account_values WHERE user_id IN (SELECT value FROM "
            "json_each(?)) AND name IN (SELECT value FROM json_each(?))",
            ids, listOf(values));
        while (rows.Step()) {
            const auto account = byId.find(rows.Text(0));
            if (account == byId.end()) {
                continue;
            }
            Account::Loaded& value = account->second->values_.at(rows.Text(1));
            value.current = Parse(rows.Text(2));
            if (!readOnly) {
                value.original = value.current;
            }
        }
    }
    return loaded;
}

// An id already in use breaks the primary key and throws. Loading the account back makes its
// originals what the file really holds.
std::unique_ptr<Account> Store::Create(const std::string& user_id, json::object record) {
    db_.Run("INSERT INTO accounts (user_id, record) VALUES (?, ?)", user_id,
            json::serialize(record));
    return Load(user_id);
}

// Brings the file up to date with the account and then moves the originals forward, so a second
// Save writes only later changes. If a surrounding transaction is rolled back after this, the
// originals no longer match the file, and the account has to be loaded again.
void Store::Save(Account& account) {
    const std::string& id = account.id_;
    // Checked before readOnly_, so a withdrawn account is deleted even when it was loaded
    // read-only. The cascade removes its tables, values and sessions.
    if (account.withdrawn_) {
        db_.Run("DELETE FROM accounts WHERE user_id = ?", id);
        return;
    }
    if (account.readOnly_) {
        return;
    }
    // Writing nothing when nothing changed also leaves the write mark alone, so the kept values
    // survive the Save of an untouched account.
    if (account.record_ != account.original_record_) {
        db_.Run("UPDATE accounts SET record = ? WHERE user_id = ?",
                json::serialize(account.record_), id);
        account.original_record_ = account.record_;
    }
    for (auto& [name, table] : account.tables_) {
        if (table.current == table.original) {
            continue;
        }
        // A changed table is replaced whole and numbered again from 0: dropping the middle one of
        // three rows deletes all three and inserts two, with seq 0 and 1. Without the delete the
        // new rows would collide with the old ones on the primary key.
        db_.Run("DELETE FROM account_tables WHERE user_id = ? AND name = ?", id, name);
        std::int64_t seq = 0;
        for (const json::value& row : table.current.as_array()) {
            db_.Run("INSERT INTO account_tables (user_id, name, seq, row) VALUES (?, ?, ?, ?)", id,
                    name, seq++, json::serialize(row));
        }
        table.original = table.current;
    }
    for (auto& [name, value] : account.values_) {
        if (value.current == value.original) {
            continue;
        }
        // Null and absent are the same to Value, so null is stored as no row.
        if (value.current.is_null()) {
            db_.Run("DELETE FROM account_values WHERE user_id = ? AND name = ?", id, name);
        } else {
            db_.Run(
                "INSERT INTO account_values (user_id, name, value) VALUES (?, ?, ?) "
                "ON CONFLICT (user_id, name) DO UPDATE SET value = excluded.value",
                id, name, json::serialize(value.current));
        }
        value.original = value.current;
    }
}

// A pair that moves when the database is written. TotalChanges counts this connection's own rows,
// including those a cascade removes, and data_version moves when another connection commits: from
// {40, 2}, one insert here gives {41, 2}, and a commit elsewhere gives {40, 3}.
std::pair<std::int64_t, std::int64_t> Store::WriteMark() {
    sqlite::Statement version = db_.Query("PRAGMA data_version");
    return {db_.TotalChanges(), version.Step() ? version.Int(0) : -1};
}

// Any write, however unrelated, drops everything kept. The pointer leads into kept_, so use it
// before the next Kept or Keep, which may clear or replace the entry.
const json::value* Store::Kept(const std::string& key) {
    if (const auto mark = WriteMark(); mark != keptMark_) {
        kept_.clear();
        keptMark_ = mark;
        return nullptr;
    }
    const auto found = kept_.find(key);
    return found != kept_.end() ? &found->second : nullptr;
}

// The same lookup for many keys with the mark read only once. The result runs parallel to names,
// with null where nothing is kept: prefix "p." with names "a" and "b" looks up "p.a" and "p.b".
std::vector<const json::value*> Store::Kept(std::string_view prefix,
                                            const std::vector<std::string_view>& names) {
    std::vector<const json::value*> found(names.size(), nullptr);
    if (const auto mark = WriteMark(); mark != keptMark_) {
        kept_.clear();
        keptMark_ = mark;
        return found;
    }
    // Each key written over the last one's name in one buffer.
    std::string key(prefix);
    for (size_t i = 0; i < names.size(); ++i) {
        // Cuts the last name off again and leaves the prefix.
        key.resize(prefix.size());
        key += names[i];
        if (const auto kept = kept_.find(std::string_view(key)); kept != kept_.end()) {
            found[i] = &kept->second;
        }
    }
    return found;
}

// Meant to follow a Kept that found nothing. If the database was written since that check, the
// value may rest on older data, so it is not stored; only the mark moves on, and a later round can
// keep its result.
void Store::Keep(const std::string& key, json::value value) {
    if (const auto mark = WriteMark(); mark != keptMark_) {
        kept_.clear();
        keptMark_ = mark;
        return;
    }
    kept_.insert_or_assign(key, std::move(value));
}

bool Store::Exists(const std::string& user_id) {
    return db_.Query("SELECT 1 FROM accounts WHERE user_id = ?", user_id).Step();
}

// Sorted as text, so "10" comes before "9".
std::vector<std::string> Store::UserIds() {
    std::vector<std::string> ids;
    sqlite::Statement rows = db_.Query("SELECT user_id FROM accounts ORDER BY user_id");
    while (rows.Step()) {
        ids.push_back(rows.Text(0));
    }
    return ids;
}

std::vector<std::string> Store::UserIdsAsMade() {
    std::vector<std::string> ids;
    // SQLite gives a new row a rowid above the largest present, so this is the order of insertion.
    sqlite::Statement rows = db_.Query("SELECT user_id FROM accounts ORDER BY rowid");
    while (rows.Step()) {
        ids.push_back(rows.Text(0));
    }
    return ids;
}

// The key becomes a JSON path, "name" giving "$.name". Only text in the record can match, since a
// JSON number does not equal a text parameter. Of several matches the first id in text order wins.
// No index helps here, so each call goes through the accounts.
std::optional<std::string> Store::FindByRecord(std::string_view key, const std::string& value) {
    // The key is ours, never the client's, but it still travels as a parameter.
    sqlite::Statement row = db_.Query(
        "SELECT user_id FROM accounts WHERE json_extract(record, '$.' || ?) = ? ORDER BY user_id",
        key, value);
    return row.Step() ? std::optional(row.Text(0)) : std::nullopt;
}

// Values are stored as JSON text, so the wanted string is serialized as well: abc is searched as
// "abc" with its quotes. Only values that are strings can match.
std::optional<std::string> Store::FindByValue(std::string_view name, const std::string& value) {
    sqlite::Statement row = db_.Query(
        "SELECT user_id FROM account_values WHERE name = ? AND value = ? ORDER BY user_id", name,
        json::serialize(json::string(value)));
    return row.Step() ? std::optional(row.Text(0)) : std::nullopt;
}

// The counter is stored one past the id handed out, so an id it gave is not given again after its
// account is deleted. Ids taken some other way are stepped over: with nothing stored and
// 1000000000001 in use, this returns 1000000000002 and stores 1000000000003.
std::string Store::NewUserId() {
    const std::optional<std::string> stored = ServerValue("next_user_id");
    std::uint64_t next = stored ? std::stoull(*stored) : kFirstUserId;
    std::string id = std::to_string(next++);
    while (Exists(id)) {
        id = std::to_string(next++);
    }
    SetServerValue("next_user_id", std::to_string(next));
    return id;
}

void Store::OpenSession(const std::string& user_id, const std::string& token) {
    // A user has one session at a time, so signing in ends the earlier one. The insert throws for
    // a token already in use or a user without an account.
    db_.Run("DELETE FROM sessions WHERE user_id = ?", user_id);
    db_.Run("INSERT INTO sessions (token, user_id) VALUES (?, ?)", token, user_id);
}

std::optional<std::string> Store::SessionUser(const std::string& token) {
    sqlite::Statement row = db_.Query("SELECT user_id FROM sessions WHERE token = ?", token);
    return row.Step() ? std::optional(row.Text(0)) : std::nullopt;
}

void Store::EndSession(const std::string& token) {
    db_.Run("DELETE FROM sessions WHERE token = ?", token);
}

void Store::MoveSession(const std::string& token, const std::string& user_id) {
    // The target user's other sessions end first, which keeps one session per user. The token
    // itself is spared, since it may already belong to that user.
    db_.Run("DELETE FROM sessions WHERE user_id = ? AND token <> ?", user_id, token);
    db_.Run("UPDATE sessions SET user_id = ? WHERE token = ?", user_id, token);
}

// The presence of the row is the flag; its value is not looked at.
bool Store::Seeded() {
    return ServerValue("seeded").has_value();
}

void Store::MarkSeeded() {
    SetServerValue("seeded", "1");
}

json::array Store::ReadTable(const std::string& user_id, std::string_view name) {
    json::array rows;
    sqlite::Statement found =
        db_.Query("SELECT row FROM account_tables WHERE user_id = ? AND name = ? ORDER BY seq",
                  user_id, name);
    while (found.Step()) {
        rows.push_back(Parse(found.Text(0)));
    }
    return rows;
}

// A missing row gives null, the same as Account::Value shows for a name never set.
json::value Store::ReadValue(const std::string& user_id, std::string_view name) {
    sqlite::Statement found =
        db_.Query("SELECT value FROM account_values WHERE user_id = ? AND name = ?", user_id, name);
    return found.Step() ? Parse(found.Text(0)) : json::value();
}

std::optional<std::string> Store::ServerValue(std::string_view name) {
    sqlite::Statement found = db_.Query("SELECT value FROM server_values WHERE name = ?", name);
    return found.Step() ? std::optional(found.Text(0)) : std::nullopt;
}

void Store::SetServerValue(std::string_view name, const std::string& value) {
    db_.Run(
        "INSERT INTO server_values (name, value) VALUES (?, ?) "
        "ON CONFLICT (name) DO UPDATE SET value = excluded.value",
        name, value);
}

// The "shared." prefix keeps these names apart from the store's own entries in the same table,
// such as "seeded" and "next_user_id".
json::value Store::SharedValue(std::string_view name) {
    const std::optional<std::string> stored = ServerValue("shared." + std::string(name));
    return stored ? Parse(*stored) : json::value();
}

// Null is stored as the text null and its row stays, unlike an account's value; SharedValue reads
// both cases as null.
void Store::SetSharedValue(std::string_view name, const json::value& value) {
    SetServerValue("shared." + std::string(name), json::serialize(value));
}

}  // namespace devserver
