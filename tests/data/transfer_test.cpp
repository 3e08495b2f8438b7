/*
 * Checks the text format that carries a saved copy to and from the server, and the rules for
 * accepting one. Forms are written and parsed first, then numbers, then whole replies made from a
 * sample copy with one field changed. A reply yields a copy only if it reports success and every
 * field is present and in range.
 */
#include "data/transfer.h"

#include <gmock/gmock.h>

#include "data/form.h"
#include "support/sample_copy.h"

namespace mirakosu {
namespace {

using testing::IsSupersetOf;

// A success reply in which one field has another value or, without one, is missing.
std::string replyWith(const std::string& key, std::optional<std::string> value) {
    Form form = parseForm(restoreReply(sampleCopy())).value();
    // The erase must hit exactly one field. With a misspelt key the reply would keep its good
    // value, and a test that expects a refusal would be checking something else.
    EXPECT_EQ(form.erase(key), 1U) << key;
    if (value) form[key] = *value;

    std::string text;
    for (const auto& [name, content] : form) addFormField(text, name, content);
    return text;
}

TEST(Form, CarriesAnyText) {
    std::string text;
    addFormField(text, "a b", "1+1=2&\xff");
    addFormField(text, "n", "-5");
    EXPECT_EQ(text, "a%20b=1%2B1%3D2%26%FF&n=-5");
    EXPECT_EQ(parseForm(text), (Form{{"a b", "1+1=2&\xff"}, {"n", "-5"}}));
    // Reading is more lenient than writing: a plus is a space, hex digits may be lower case, empty
    // parts between ampersands are skipped, and only the first equals sign splits name from value.
    EXPECT_EQ(parseForm("&a=x+y=%2d&&b=&"), (Form{{"a", "x y=-"}, {"b", ""}}));
}

TEST(Form, RefusesWhatIsNoForm) {
    // The last text is refused for a repeated name, seen only after decoding, since %61 is the
    // letter a.
    for (const auto text : {"<html>", "a=1&b", "a=%", "a=%4", "a=%4g", "a=%-1", "a=1&%61=2"}) {
        EXPECT_FALSE(parseForm(text)) << text;
    }
}

TEST(Transfer, RequestsUseTheAgreedNames) {
    EXPECT_EQ(restoreForm(12345), "systemCall=checkLogin&accountx=12345");

    TransferFieldSet copy;
    // Each value is its own index negated, so a field sent under the wrong name shows up. The name
    // unit30 must carry -79, the value at index 79.
    for (std::size_t field = 0; field < copy.size(); ++field) copy[field] = -Int(field);
    const Form form = parseForm(uploadForm(123456789, copy)).value();
    // The call name and the account make two, which leaves 363 for the copy, in line with index
    // 362 for lag.
    EXPECT_EQ(form.size(), 365U);
    EXPECT_THAT(form, IsSupersetOf(Form{{"systemCall", "submitLogin"},
                                        {"accountx", "123456789"},
                                        {"highscore1", "0"},
                                        {"squad", "-20"},
                                        {"totaltime", "-29"},
                                        {"stage20", "-49"},
                                        {"unit30", "-79"},
                                        {"c180", "-259"},
                                        {"o100", "-359"},
                                        {"lag", "-362"}}));
}

TEST(Transfer, NumbersAreCutTowardZeroAndWrapped) {
    const std::pair<const char*, Int> numbers[] = {
        {"-7", -7},
        {"+007", 7},
        {"2.9", 2},
        {"-2.9", -2},
        {".5", 0},
        {" 3\r\n", 3},
        {"2147483648", -2147483648},
        {"-2147483649", 2147483647},
        {"18446744073709551621", 5},
    };
    // Values wrap modulo 2 to the 32nd into the signed range. 18446744073709551621 is 2 to the
    // 64th plus 5 and gives 5.
    for (const auto& [text, value] : numbers) EXPECT_EQ(replyNumber(text), value) << text;
    for (const auto text : {"", " ", "-", ".", "--1", "1x", "1 2", "1.2.3", "NaN"}) {
        EXPECT_FALSE(replyNumber(text)) << text;
    }
}

TEST(Transfer, ASuccessBringsTheConvertedCopy) {
    TransferFieldSet expected = sampleCopy();
    expected[transferIndex("unit30")] = 180;
    // 4294967476 is 2 to the 32nd plus 180, so cutting the half and wrapping gives 180. The range
    // check must come after the conversion, or this value would be refused.
    const auto reply = readRestoreReply(replyWith("xunit30", "4294967476.5")).value();
    EXPECT_EQ(reply.result, RestoreResult::Success);
    EXPECT_EQ(reply.copy, expected);
}

TEST(Transfer, OtherResultsBringTheirCodeAndNoCopy) {
    const std::pair<std::string, Int> replies[] = {
        {"systemResult=3", 3},
        {replyWith("systemResult", "7"), 7},
        {"systemResult=ok", 0},
        {"", 0},
    };
    // A result that is absent or no number counts as code 0. The second reply still has all its
    // copy fields, but its code alone keeps the copy out.
    for (const auto& [body, code] : replies) {
        const auto reply = readRestoreReply(body).value();
        EXPECT_EQ(number(reply.result), code);
        EXPECT_FALSE(reply.copy);
    }
}

TEST(Transfer, ACopyComesWholeOrNotAtAll) {
    const std::pair<const char*, std::optional<std::string>> faults[] = {
        {"xtutorial", std::nullopt},
        {"xlag", ""},
        {"xo3", "lots"},
        {"xsquad", "0"},
        {"xsquad", "7"},
        {"xunit1", "0"},
        {"xunit30", "181"},
    };
    for (const auto& [key, value] : faults)
        EXPECT_FALSE(readRestoreReply(replyWith(key, value))) << key;

    const std::string whole = restoreReply(sampleCopy());
    // Cuts the reply at each of its last 40 lengths. A cut may make the text unreadable or leave a
    // reply without a copy, and both count as passing.
    for (std::size_t size = whole.size() - 40; size < whole.size(); ++size) {
        const auto reply = readRestoreReply(whole.substr(0, size));
        EXPECT_FALSE(reply && reply->copy) << size;
    }
}

}  // namespace
}  // namespace mirakosu
