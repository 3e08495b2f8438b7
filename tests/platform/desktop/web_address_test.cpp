#include "platform/desktop/web_address.h"

#include <gtest/gtest.h>

namespace mirakosu::desktop {
namespace {

// What the browser is handed and what the settings may name: an http or https address with a
// host, and nothing that a shell or a browser would read as more than one word.
TEST(WebAddress, NeedsHttpOrHttpsAndAHost) {
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"https://example.org", true},
        {"http://127.0.0.1:8080/transfer", true},
        {"https://example.org/store?id=7#top", true},
        {"http://", false},
        {"https:///path", false},
        {"http://:8080", false},
        {"http://?q", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org\n--flag", false},
        {"", false},
    };
    for (const auto& [text, accepted] : cases) EXPECT_EQ(isWebAddress(text), accepted) << text;
}

}  // namespace
}  // namespace mirakosu::desktop
