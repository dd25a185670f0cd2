#pragma once
// A thin owner of SQLite's C API: one connection, prepared statements and transactions that end
// themselves. A statement is prepared once per text and kept by its connection: a request runs
// the same few dozen texts, and preparing them costs more than running them. Every failure throws sqlite::Error with SQLite's own message, so code that fails
// half-way unwinds through its Transaction and leaves the database as it was.
//
// A connection is not shared between threads: whoever opens it uses it (the game API's own
// thread, devserver/game_api.h).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver::sqlite {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Database;

class Statement {
public:
    // One of the connection's idle statements of that text, else a newly prepared one; given back
    // reset, its parameters cleared, when it ends.
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;

    // Parameters count from 1, as in the SQL's "?" order.
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t number);

    // The next row; false once there is none. A write is one Step.
    bool Step();
    std::string Text(int column) const;  // columns count from 0; NULL reads as ""
    std::int64_t Int(int column) const;

private:
    Database* owner_;
    sqlite3_stmt* statement_ = nullptr;
};

class Database {
public:
    // Opens `file`, creating it when absent; ":memory:" is a private database in memory.
    explicit Database(const std::string& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Statements without parameters (the schema, pragmas), any number separated by ";".
    void Exec(std::string_view sql);

    // A statement with its "?" parameters bound in order, ready to Step.
    template <class... Args>
    Statement Query(std::string_view sql, const Args&... args) {
        Statement statement(*this, sql);
        int index = 0;
        (BindOne(statement, ++index, args), ...);
        return statement;
    }
    // Runs a write with its parameters; the number of rows it changed.
    template <class... Args>
    int Run(std::string_view sql, const Args&... args) {
        Query(sql, args...).Step();
        return Changes();
    }

    int Changes() const;
    // Rows changed by this connection since it opened.
    std::int64_t TotalChanges() const;

private:
    friend class Statement;
    friend class Transaction;
    sqlite3_stmt* Take(std::string_view sql);
    // One statement without parameters or rows, failing as Exec does.
    void Once(std::string_view sql);
    void GiveBack(sqlite3_stmt* statement);

    static void BindOne(Statement& statement, int index, std::string_view text) {
        statement.Bind(index, text);
    }
    static void BindOne(Statement& statement, int index, std::int64_t number) {
        statement.Bind(index, number);
    }

    sqlite3* db_ = nullptr;
    // Prepared statements not in use, by their text; several of one text when a statement of it
    // was in use while another was asked for.
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle_;
};

// BEGIN IMMEDIATE on construction; ROLLBACK on destruction unless Commit ran.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Database& db_;
    bool open_ = true;
};

}  // namespace devserver::sqlite
