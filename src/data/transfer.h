#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number.h"

// What the game and the transfer server say to each other. Both are built from this one file.
namespace mirakosu {

constexpr std::string_view uploadPath = "/test/submitx4.php";
constexpr std::string_view restorePath = "/test/controlpanel2.php";

// The game draws its account numbers, of nine digits, from this range.
constexpr Int firstAccountNumber = 100'000'000;
constexpr Int lastAccountNumber = 999'999'998;
constexpr Int accountDigits = 9;

// The server's answers, by their HTTP status.
enum class TransferStatus : int {
    Ok = 200,
    BadRequest = 400,
    Conflict = 409,  // another copy has the number
    TooLarge = 413,
    TooManyRequests = 429,  // the address has tried too many numbers of late
    ServerError = 500,
};

// The status of a request that brought no whole answer.
constexpr int noAnswer = 0;

constexpr bool isServerError(int status) {
    return status / 100 == static_cast<int>(TransferStatus::ServerError) / 100;
}

constexpr std::size_t transferFieldCount = 363;

// The fields of a save that travel, in the order of transferKeys().
using TransferFieldSet = std::array<Int, transferFieldCount>;

// Each field travels under its key in the save record.
const std::array<std::string, transferFieldCount>& transferKeys();

// Where a key's field stands in the set. Throws for a key that does not travel.
std::size_t transferIndex(std::string_view key);

enum class RestoreResult : Int { NoReplyYet = 1, Success, Failure };

// The game's side.

struct TransferReply {
    RestoreResult result;                  // any other code is passed on as it came
    std::optional<TransferFieldSet> copy;  // there exactly when the result is Success
};

std::string uploadForm(Int account, const TransferFieldSet& copy);
std::string restoreForm(Int account);

// Nothing if the body is no form, or claims success without a whole, playable copy.
std::optional<TransferReply> readRestoreReply(std::string_view body);

// A decimal number, cut toward zero and wrapped to 32 bits. Nothing for any other text.
std::optional<Int> replyNumber(std::string_view text);

// The server's side.

struct Upload {
    Int account;
    TransferFieldSet copy;
};

// Nothing unless the form is a nine-digit number and every field as a whole number, and no more.
std::optional<Upload> readUploadForm(std::string_view body);

// The number asked for. It may be short of nine digits, because the keypad drops leading zeros.
std::optional<Int> readRestoreForm(std::string_view body);

// Success with the copy, or failure where there is none.
std::string restoreReply(const std::optional<TransferFieldSet>& copy);

}  // namespace mirakosu
