/*
 * Lends prepared SQLite statements out and takes them back, and turns failures into Error. A
 * Statement takes its handle from the Database's idle list, or has one prepared, and its
 * destructor returns it, so the Database must outlive each Statement made from it. Transaction
 * runs its BEGIN, COMMIT and ROLLBACK through the same list.
 */
#include "devserver/sqlite.h"

#include <sqlite3.h>

#include <utility>

namespace devserver::sqlite {
namespace {

// The message belongs to the connection's latest call, so this has to run before anything else
// uses the connection.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw Error(std::string(what) + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

Statement::Statement(Database& db, std::string_view sql)
    : owner_(&db), statement_(db.Take(sql)) {}

// A moved-from statement holds null and returns nothing, so a handle goes back once.
Statement::~Statement() {
    if (statement_ != nullptr) {
        owner_->GiveBack(statement_);
    }
}

Statement::Statement(Statement&& other) noexcept
    : owner_(other.owner_), statement_(std::exchange(other.statement_, nullptr)) {}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be bound and be gone before
    // Step.
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(owner_->db_, "cannot bind a text");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t number) {
    if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) {
        Fail(owner_->db_, "cannot bind a number");
    }
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    Fail(owner_->db_, std::string("\"") + sqlite3_sql(statement_) + "\" failed");
}

std::string Statement::Text(int column) const {
    // The text is asked for before its length: reading it may convert the column, and the byte
    // count then fits the converted form. The pointer lasts only until the next step or reset,
    // hence the copy.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text != nullptr
               ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
               : std::string();
}

std::int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

Database::Database(const std::string& file) {
    // One thread uses the connection, so SQLite's own locking is left out.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle. It is closed here because the destructor does
        // not run when the constructor throws, and the message is copied first because it lives in
        // the handle.
        const std::string why = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw Error("cannot open " + file + ": " + why);
    }
    sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() {
    // sqlite3_close refuses to close a connection that still has statements, so the idle ones are
    // finalized first.
    for (auto& [sql, statements] : idle_) {
        for (sqlite3_stmt* statement : statements) {
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(db_);
}

sqlite3_stmt* Database::Take(std::string_view sql) {
    // The text of a statement is its key whatever the parameters: the SQL is ours, never built
    // from a request.
    const std::string key(sql);
    // The handle leaves the list while in use, so two live statements of one text never share a
    // cursor: the second is prepared anew, and afterwards both are kept.
    if (auto found = idle_.find(key); found != idle_.end() && !found->second.empty()) {
        sqlite3_stmt* statement = found->second.back();
        found->second.pop_back();
        return statement;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        Fail(db_, std::string("cannot prepare \"").append(sql) + "\"");
    }
    return statement;
}

void Database::GiveBack(sqlite3_stmt* statement) {
    // A reset statement holds no lock and no row; its error, if its last step failed, was
    // already thrown by that step.
    sqlite3_reset(statement);
    // A reset alone keeps the bound parameters, and the next user of this text would inherit them.
    sqlite3_clear_bindings(statement);
    // This runs inside a destructor and must not throw. If the list cannot grow, the statement is
    // finalized and only its reuse is lost.
    try {
        idle_[sqlite3_sql(statement)].push_back(statement);
    } catch (...) {
        sqlite3_finalize(statement);
    }
}

void Database::Exec(std::string_view sql) {
    const std::string text(sql);
    char* message = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before the free, since the message is SQLite's own allocation.
        const std::string why = message != nullptr ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw Error(why);
    }
}

// Counts the rows of the latest INSERT, UPDATE or DELETE itself, without those a foreign key
// cascade removed.
int Database::Changes() const {
    return sqlite3_changes(db_);
}

std::int64_t Database::TotalChanges() const {
    return sqlite3_total_changes64(db_);
}

void Database::Once(std::string_view sql) {
    sqlite3_stmt* statement = Take(sql);
    const int result = sqlite3_step(statement);
    // Read before the reset, which leaves the connection's message as it is but may change it.
    const std::string why = result == SQLITE_DONE || result == SQLITE_ROW ? "" : sqlite3_errmsg(db_);
    // Returned on both paths, so a failed BEGIN or COMMIT does not leak its statement.
    GiveBack(statement);
    if (!why.empty()) {
        throw Error(why);
    }
}

Transaction::Transaction(Database& db) : db_(db) {
    // IMMEDIATE takes the write lock now, so a conflict with another writer shows here and not at
    // a write half-way through.
    db_.Once("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (open_) {
        try {
            db_.Once("ROLLBACK");
        } catch (const Error&) {
            // SQLite has already rolled back after some errors (a full disk, an interrupt).
        }
    }
}

void Transaction::Commit() {
    db_.Once("COMMIT");
    // Reached only when COMMIT succeeded; if it threw, the destructor still tries to roll back.
    open_ = false;
}

}  // namespace devserver::sqlite
