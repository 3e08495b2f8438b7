/*
 * Checks which folder userDataFolder picks for combinations of XDG_DATA_HOME and HOME. Each row
 * sets both variables through guards, asks for the folder and compares it, and the guards put the
 * environment back before the next row.
 */
#include "platform/desktop/device/locations.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gmock/gmock.h>

namespace mirakosu::desktop {
namespace {

// Sets a variable of the environment for the length of a test, or unsets it.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied before the change, since setenv and unsetenv may invalidate the pointer that
        // getenv gave.
        if (const char* before = std::getenv(name)) before_ = before;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~Variable() {
        if (before_) {
            setenv(name_, before_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the old value a second time, perhaps after a later change.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Not a copy: the name must outlive the guard, as a string literal does.
    const char* name_;
    std::optional<std::string> before_;
};

// No value means an unset variable in the first two fields, and no folder to be found in the
// third.
struct Case {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::optional<std::string> folder;
};

// A relative XDG_DATA_HOME is to be ignored, and an empty home is no home.
TEST(UserDataFolder, FollowsTheXdgRules) {
    const Case cases[] = {
        {"/srv/data", "/home/ann", "/srv/data/mirakosu"},
        {"/srv/data", std::nullopt, "/srv/data/mirakosu"},
        {"data", "/home/ann", "/home/ann/.local/share/mirakosu"},
        {"", "/home/ann", "/home/ann/.local/share/mirakosu"},
        {std::nullopt, "/home/ann", "/home/ann/.local/share/mirakosu"},
        {std::nullopt, "", std::nullopt},
        {"data", std::nullopt, std::nullopt},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        const Variable xdg("XDG_DATA_HOME", dataHome);
        const Variable user("HOME", home);
        const auto found = userDataFolder();
        EXPECT_EQ(found ? std::optional(found->string()) : std::nullopt, folder)
            << dataHome.value_or("(unset)") << ", " << home.value_or("(unset)");
    }
}

}  // namespace
}  // namespace mirakosu::desktop
