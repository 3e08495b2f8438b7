#include "server/save_store.h"

#include <charconv>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace mirakosu {
namespace {

// Setting the version is a write, so a file that cannot take one fails here and not at an upload.
constexpr const char* schemaSql =
    "CREATE TABLE IF NOT EXISTS saves (account INTEGER PRIMARY KEY, fields TEXT NOT NULL);"
    "PRAGMA user_version = 1";
constexpr const char* insertSql = "INSERT INTO saves (account, fields) VALUES (?1, ?2)";
constexpr const char* selectSql = "SELECT fields FROM saves WHERE account = ?1";

Database openWithSchema(const std::filesystem::path& file) {
    Database database(file);
    database.execute(schemaSql);
    return database;
}

// A row holds the values in the order of the field set, each followed by a space.
std::string pack(const TransferFieldSet& copy) {
    std::string row;
    for (const Int value : copy) row.append(std::to_string(value)).push_back(' ');
    return row;
}

TransferFieldSet unpack(const std::string& row) {
    TransferFieldSet copy;
    const char* next = row.c_str();
    for (Int& value : copy) {
        const auto [end, error] = std::from_chars(next, row.c_str() + row.size(), value);
        if (error != std::errc{} || *end != ' ') throw std::runtime_error("a save is damaged");
        next = end + 1;
    }
    return copy;
}

// The clocks run on while a player tries again after a lost answer.
TransferFieldSet withoutClocks(TransferFieldSet copy) {
    for (const auto clock : {"totaltime", "o45"}) copy[transferIndex(clock)] = 0;
    return copy;
}

}  // namespace

struct SaveStore::Pending {
    const Upload& upload;
    std::string row;
    bool done = false;
    bool kept = false;
    std::exception_ptr failure;
};

SaveStore::SaveStore(const std::filesystem::path& file)
    : writer_(openWithSchema(file)),
      insert_(writer_, insertSql),
      selectTaken_(writer_, selectSql),
      reader_(file),
      select_(reader_, selectSql) {}

// Uploads that arrive during one commit share the next, and with it the wait for the disk.
bool SaveStore::keep(const Upload& upload) {
    Pending pending{upload, pack(upload.copy)};
    std::unique_lock lock(writeMutex_);
    waiting_.push_back(&pending);
    committed_.wait(lock, [&] { return pending.done || !committing_; });
    if (!pending.done) commitWaiting(lock);

    if (pending.failure) std::rethrow_exception(pending.failure);
    return pending.kept;
}

std::optional<TransferFieldSet> SaveStore::find(Int account) {
    std::unique_lock lock(readMutex_);
    const auto row = select_.with(account).run();
    lock.unlock();

    if (!row) return std::nullopt;
    return unpack(*row);
}

void SaveStore::commitWaiting(std::unique_lock<std::mutex>& lock) {
    const std::vector<Pending*> batch = std::exchange(waiting_, {});
    committing_ = true;
    lock.unlock();
    commit(batch);
    lock.lock();
    committing_ = false;
    for (Pending* pending : batch) pending->done = true;
    committed_.notify_all();
}

void SaveStore::commit(const std::vector<Pending*>& batch) noexcept {
    try {
        writer_.execute("BEGIN IMMEDIATE");
        for (Pending* pending : batch) pending->kept = insert(*pending);
        writer_.execute("COMMIT");
    } catch (...) {
        writer_.rollBack();
        for (Pending* pending : batch) pending->failure = std::current_exception();
    }
}

bool SaveStore::insert(const Pending& pending) {
    const auto& [account, copy] = pending.upload;
    if (const auto taken = selectTaken_.with(account).run()) {
        return withoutClocks(unpack(*taken)) == withoutClocks(copy);
    }
    insert_.with(account, pending.row).run();
    return true;
}

}  // namespace mirakosu
