/*
 * Writes and reads the forms that carry a save between game and server. A single table of key
 * families fixes which fields travel and in what order; transferKeys() spells it out once, and
 * both writing and reading walk that list, so position and key always agree. The game pairs
 * uploadForm and restoreForm with readRestoreReply, while the server pairs readUploadForm and
 * readRestoreForm with restoreReply. Requests are read strictly, with an exact field count and
 * whole numbers, and replies leniently through replyNumber.
 */
#include "data/transfer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "data/form.h"
#include "data/units.h"

namespace mirakosu {
namespace {

constexpr std::string_view callKey = "systemCall";
constexpr std::string_view accountKey = "accountx";
constexpr std::string_view resultKey = "systemResult";
constexpr std::string_view uploadCall = "submitLogin";
constexpr std::string_view restoreCall = "checkLogin";
// Put before every save key in a reply, but not in an upload, so both ends must use it alike.
constexpr std::string_view replyPrefix = "x";

constexpr int squadsInCopy = 6;
constexpr int slotsInCopy = 30;

// One key, or with a count the keys from `name`1 on.
struct KeyFamily {
    std::string_view name;
    // A count of 1 leaves the name bare: "squad", not "squad1".
    int count = 1;
};

// clang-format off
constexpr KeyFamily keyFamilies[] = {
    {"highscore", 20},
    {"squad"}, {"firsttime"}, {"tutorial"},
    {"commonpulls"}, {"rarepulls"}, {"superrarepulls"}, {"ultrararepulls"},
    {"totalwins"}, {"totallosses"}, {"totaltime"},
    {"stage", 20},
    {"unit", slotsInCopy},
    {"c", unitCount},
    {"o", 100},
    {"mutesfx"}, {"mutemusic"}, {"lag"},
};
// clang-format on

static_assert([] {
    // The counts must add up to the array size, since spellKeys() writes without a bounds check.
    // With 180 units the sum is 20 + 3 + 4 + 3 + 20 + 30 + 180 + 100 + 3 = 363.
    std::size_t keys = 0;
    for (const KeyFamily& family : keyFamilies) keys += family.count;
    return keys == transferFieldCount;
}());

// The order of the families sets the positions: highscore1 is 0, squad 20, unit1 50 and lag 362.
// Moving a family moves every field behind it.
std::array<std::string, transferFieldCount> spellKeys() {
    std::array<std::string, transferFieldCount> keys;
    auto key = keys.begin();
    for (const auto& [name, count] : keyFamilies) {
        for (int member = 1; member <= count; ++member) {
            *key++ = std::string(name) + (count > 1 ? std::to_string(member) : "");
        }
    }
    return keys;
}

std::optional<Int> wholeNumber(std::string_view text) {
    Int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it can't use, so "12a" would pass as 12
    // without the check on end. Empty and overflowing text set the error. A leading minus is
    // accepted, a plus is not.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For text of blanks alone the search gives npos, which min cuts to the size. The next line
    // then adds 1 to npos, wraps to 0 and returns an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

bool allDigits(std::string_view text) {
    // True for empty text too, so callers have to deal with that case themselves.
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

void addCopy(std::string& text, std::string_view prefix, const TransferFieldSet& copy) {
    const auto& keys = transferKeys();
    std::string key(prefix);
    for (std::size_t field = 0; field < transferFieldCount; ++field) {
        // Cuts the last field's key off again but keeps the prefix, so one buffer serves the whole
        // loop.
        key.resize(prefix.size());
        key += keys[field];
        addFormField(text, key, std::to_string(copy[field]));
    }
}

// Every field, or nothing if `convert` refuses one.
std::optional<TransferFieldSet> readCopy(const Form& form, std::string_view prefix,
                                         std::optional<Int> (*convert)(std::string_view)) {
    // Holds no set values until the loop has written every field, so it is returned only after a
    // full pass.
    TransferFieldSet copy;
    for (std::size_t field = 0; field < transferFieldCount; ++field) {
        const auto value = convert(formValue(form, std::string(prefix) + transferKeys()[field]));
        if (!value) return std::nullopt;
        copy[field] = *value;
    }
    return copy;
}

// The game looks things up by the squad and its slots, so those must name something.
bool isPlayable(const TransferFieldSet& copy) {
    const Int squad = copy[transferIndex("squad")];
    // Relies on the unit keys standing side by side in the table, at positions 50 to 79.
    const auto slots = copy.begin() + transferIndex("unit1");
    return squad >= 1 && squad <= squadsInCopy && std::all_of(slots, slots + slotsInCopy, isUnit);
}

std::string requestForm(std::string_view call, Int account) {
    std::string text;
    addFormField(text, callKey, call);
    addFormField(text, accountKey, std::to_string(account));
    return text;
}

// The account number of a form that makes this call and has `others` more fields.
std::optional<Int> accountOf(const Form& form, std::string_view call, std::size_t others) {
    // The 2 stands for the call and account fields that requestForm() writes. An upload must have
    // 365 fields, a restore request just 2.
    if (form.size() != 2 + others || formValue(form, callKey) != call) return std::nullopt;

    const std::string_view digits = formValue(form, accountKey);
    // The digit check stops a minus sign, which wholeNumber() would take. Empty text gets past
    // this line and is refused by wholeNumber().
    if (!allDigits(digits) || std::ssize(digits) > accountDigits) return std::nullopt;
    return wholeNumber(digits);
}

}  // namespace

const std::array<std::string, transferFieldCount>& transferKeys() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto keys = spellKeys();
    return keys;
}

std::size_t transferIndex(std::string_view key) {
    const auto& keys = transferKeys();
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) throw std::out_of_range("no transfer field " + std::string(key));
    return static_cast<std::size_t>(found - keys.begin());
}

std::string uploadForm(Int account, const TransferFieldSet& copy) {
    std::string text = requestForm(uploadCall, account);
    addCopy(text, "", copy);
    return text;
}

std::string restoreForm(Int account) {
    return requestForm(restoreCall, account);
}

std::optional<TransferReply> readRestoreReply(std::string_view body) {
    const auto form = parseForm(body);
    if (!form) return std::nullopt;

    // An absent or unreadable result becomes 0, which is none of the named results, and goes back
    // to the caller without a copy.
    const RestoreResult result{replyNumber(formValue(*form, resultKey)).value_or(0)};
    if (result != RestoreResult::Success) return TransferReply{result, std::nullopt};

    const auto copy = readCopy(*form, replyPrefix, replyNumber);
    // Playability is checked here, before the game can use the copy; a success that fails it
    // counts as no reply at all.
    if (!copy || !isPlayable(*copy)) return std::nullopt;
    return TransferReply{result, copy};
}

std::optional<Int> replyNumber(std::string_view text) {
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    const std::string_view whole = text.substr(0, text.find('.'));
    // Without a point, whole is the entire text and the min leaves the fraction empty. "-12.7"
    // splits into 12 and 7 and gives -12.
    const std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    // Refuses "", "-" and ".", but lets ".5" through as 0 and "5." as 5.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (!allDigits(whole) || !allDigits(fraction)) return std::nullopt;

    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined.
    // 3000000000 comes out as -1294967296.
    std::uint32_t wrapped = 0;
    for (const char digit : whole) wrapped = wrapped * 10 + static_cast<std::uint32_t>(digit - '0');
    return static_cast<std::int32_t>(negative ? 0 - wrapped : wrapped);
}

std::optional<Upload> readUploadForm(std::string_view body) {
    const auto form = parseForm(body);
    if (!form) return std::nullopt;

    const auto account = accountOf(*form, uploadCall, transferFieldCount);
    const auto copy = readCopy(*form, "", wholeNumber);
    // The lower bound, with the length limit in accountOf(), leaves exactly nine digits. The
    // account must be known to exist before it is compared.
    if (!account || *account < firstAccountNumber || !copy) return std::nullopt;
    return Upload{*account, *copy};
}

std::optional<Int> readRestoreForm(std::string_view body) {
    const auto form = parseForm(body);
    // The number's range is not checked here, so a short one such as 42 is passed on.
    return form ? accountOf(*form, restoreCall, 0) : std::nullopt;
}

// The result comes last, so that a reply cut short never reads as a success.
std::string restoreReply(const std::optional<TransferFieldSet>& copy) {
    const RestoreResult result = copy ? RestoreResult::Success : RestoreResult::Failure;
    std::string text;
    // Without a copy the reply consists of the result field alone.
    if (copy) addCopy(text, replyPrefix, *copy);
    addFormField(text, resultKey, std::to_string(number(result)));
    return text;
}

}  // namespace mirakosu
