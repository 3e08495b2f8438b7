/*
 * Wraps an SQLite connection and its prepared statements, and turns error codes into exceptions. A
 * Statement borrows the connection of its Database, so it has to be destroyed first. Values are
 * bound by with(), then run() steps once and resets, which leaves the statement ready to be bound
 * again.
 */
#include "server/database.h"

#include <stdexcept>

namespace mirakosu {
namespace {

constexpr int busyMilliseconds = 5000;

void check(sqlite3* connection, int code) {
    if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // Owned before the check, because a failed open usually yields a handle too, which holds the
    // message and must be closed.
    connection_.reset(opened);
    check(opened, code);

    sqlite3_busy_timeout(opened, busyMilliseconds);
    if (Statement(*this, "PRAGMA journal_mode = WAL").run() != "wal") {
        throw std::runtime_error("it cannot keep a write-ahead log");
    }
    execute("PRAGMA synchronous = FULL");
}

void Database::execute(const char* sql) {
    check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::rollBack() noexcept {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

Statement::Statement(Database& database, const char* sql)
    : connection_(database.connection_.get()) {
    sqlite3_stmt* prepared = nullptr;
    check(connection_, sqlite3_prepare_v2(connection_, sql, -1, &prepared, nullptr));
    statement_.reset(prepared);
}

Statement& Statement::with(Int key) {
    check(connection_, sqlite3_bind_int64(statement_.get(), 1, key));
    return *this;
}

Statement& Statement::with(Int key, std::string_view text) {
    const int size = static_cast<int>(text.size());
    check(connection_, sqlite3_bind_text(statement_.get(), 2, text.data(), size, SQLITE_STATIC));
    return with(key);
}

std::optional<std::string> Statement::run() {
    std::optional<std::string> column;
    const int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement_.get(), 0);
        // A NULL becomes an empty string, since nullopt means that there was no row. The text is
        // copied before the reset invalidates it.
        column = text ? reinterpret_cast<const char*>(text) : "";
    }
    check(connection_, sqlite3_reset(statement_.get()));
    if (code != SQLITE_ROW && code != SQLITE_DONE) throw std::runtime_error(sqlite3_errstr(code));
    return column;
}

}  // namespace mirakosu
