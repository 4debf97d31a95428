/*
 * Wraps one SQLite connection and passes values in and out as JSON. Opening it also creates the
 * tables that are missing. A query prepares its statement, binds the values to the question marks
 * in order, and collects all rows before it returns, so a caller can run another query while
 * looping over them.
 */
#include "devserver/database.h"

#include <sqlite3.h>

namespace devserver {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 5000;

// Runs at each opening and leaves existing tables as they are, so a column added here does not
// reach a database made earlier.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, login TEXT UNIQUE, first_name TEXT, last_name TEXT,
                                         installed INTEGER);
    CREATE TABLE IF NOT EXISTS apprequests (id TEXT, sender TEXT, receiver TEXT, message TEXT);
    CREATE TABLE IF NOT EXISTS posts (author TEXT, content TEXT);
    CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, data TEXT, updated INTEGER);
    CREATE TABLE IF NOT EXISTS scores (facebookId TEXT, chapterId TEXT, score INTEGER, state INTEGER, tries INTEGER,
                                       objectives TEXT, PRIMARY KEY (facebookId, chapterId));
    CREATE TABLE IF NOT EXISTS gifts (id INTEGER PRIMARY KEY, requestId TEXT, sender TEXT, receiver TEXT, type INTEGER,
                                      amount INTEGER, isRequest INTEGER, sent INTEGER, viewed INTEGER DEFAULT 0,
                                      handled INTEGER DEFAULT 0);
)";

void bind(sqlite3_stmt* statement, int place, const Json& value) {
    if (value.is_string())
        sqlite3_bind_text(statement, place, value.get_ref<const std::string&>().c_str(), -1, SQLITE_STATIC);
    else if (value.is_boolean())
        sqlite3_bind_int(statement, place, value.get<bool>());
    else
        sqlite3_bind_int64(statement, place, value.get<int64_t>());
}

Json rowOf(sqlite3_stmt* statement) {
    Json row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        Json& value = row[sqlite3_column_name(statement, column)];
        // Everything but text is read as an integer, which turns NULL into 0.
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        else
            value = sqlite3_column_int64(statement, column);
    }
    return row;
}

} // namespace

Database::Database(const std::string& file) {
    // The timeout is set before the schema runs, so that creating the tables can wait for a lock
    // too.
    if (sqlite3_open(file.c_str(), &m_handle) != SQLITE_OK ||
        sqlite3_busy_timeout(m_handle, BUSY_TIMEOUT_MILLISECONDS) != SQLITE_OK ||
        sqlite3_exec(m_handle, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before closing. The destructor
        // does not run when a constructor throws, hence the close here.
        const std::string reason = sqlite3_errmsg(m_handle);
        sqlite3_close(m_handle);
        throw std::runtime_error(file + ": " + reason);
    }
}

Database::~Database() {
    sqlite3_close(m_handle);
}

std::vector<Json> Database::query(const char* sql, const std::vector<Json>& values) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(m_handle, sql, -1, &prepared, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_handle));
    // Finalizes the statement on every way out, also when a bind or a step throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    // SQLite counts its places from 1.
    for (size_t i = 0; i < values.size(); ++i)
        bind(prepared, static_cast<int>(i) + 1, values[i]);

    std::vector<Json> rows;
    int status = 0;
    // A statement that yields no rows is done at the first step and returns an empty list.
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(rowOf(prepared));
    if (status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(m_handle));
    return rows;
}

} // namespace devserver
