#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "platform/number.h"

namespace mirakosu {

// A connection whose commits are on disk when they return. For one thread at a time. Failures
// throw std::runtime_error with SQLite's message, which never holds a bound value.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    void execute(const char* sql);

    // Abandons the open transaction, if there is one.
    void rollBack() noexcept;

private:
    friend class Statement;

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

class Statement {
public:
    Statement(Database& database, const char* sql);

    // Bind ?1 and ?2 for the next run, which the text must outlive.
    Statement& with(Int key);
    Statement& with(Int key, std::string_view text);

    // The first column of the first row, if the statement gives one.
    std::optional<std::string> run();

private:
    sqlite3* connection_;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr,
                                                                          sqlite3_finalize};
};

}  // namespace mirakosu
