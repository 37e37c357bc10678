// A prepared statement of the world's SQLite stores that finalises itself. A statement that
// does not prepare says so on the console under its store's name and then finds no row and
// runs nothing.
#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace world {

class SqlStatement {
public:
    SqlStatement(sqlite3* db, const char* sql, const char* store)
    {
        if (!db || sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "[world] %s: %s\n", store, db ? sqlite3_errmsg(db) : "not open");
            m_stmt = nullptr;
        }
    }
    ~SqlStatement() { sqlite3_finalize(m_stmt); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    SqlStatement& bind(int index, long long value)
    {
        sqlite3_bind_int64(m_stmt, index, value);
        return *this;
    }
    SqlStatement& bind(int index, const std::string& text)
    {
        sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    SqlStatement& blob(int index, const std::string& bytes)
    {
        sqlite3_bind_blob(m_stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True while there is a row.
    bool row() { return m_stmt && sqlite3_step(m_stmt) == SQLITE_ROW; }
    bool run() { return m_stmt && sqlite3_step(m_stmt) == SQLITE_DONE; }
    long long integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    int number(int column) const { return static_cast<int>(sqlite3_column_int64(m_stmt, column)); }
    // The column's bytes as they are, embedded zeros too; empty for NULL.
    std::string text(int column) const
    {
        const auto* bytes = sqlite3_column_blob(m_stmt, column);
        const int size = sqlite3_column_bytes(m_stmt, column);
        return bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size))
                     : std::string();
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace world
