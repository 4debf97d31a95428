#pragma once

#include <nlohmann/json.hpp>

struct sqlite3;

namespace devserver {

using Json = nlohmann::json;

// The server's one SQLite database.
class Database {
public:
    // Makes the tables that are missing. Throws std::runtime_error, as every query may.
    explicit Database(const std::string& file);
    Database(const Database&) = delete;
    ~Database();

    // Binds the values to the statement's "?" in order, and returns its rows as objects keyed by column.
    std::vector<Json> query(const char* sql, const std::vector<Json>& values = {});

private:
    sqlite3* m_handle = nullptr;
};

} // namespace devserver
