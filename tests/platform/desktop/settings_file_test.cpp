/*
 * Checks how readSettings lays a file over the settings that it is handed. The plain fields are
 * compared through values(), the role identifiers on their own. withRoles() supplies a base in
 * which the roles are present but not yet named.
 */
#include "platform/desktop/settings_file.h"

#include <gmock/gmock.h>

#include "data/service_roles.h"
#include "support/scratch_folder.h"

namespace mirakosu::desktop {
namespace {

// Every role is listed, under an identifier that a file has to replace.
Settings withRoles() {
    Settings settings;
    // Indexing is the whole effect: it inserts the role with a default identifier.
    for (const auto& board : boards::all()) settings.gamesServiceIds.boards[board.role];
    for (const auto& feat : achievements::all()) settings.gamesServiceIds.achievements[feat.role];
    return settings;
}

// Copies the fields, so a temporary Settings may be passed. The identifiers are left out, so a
// test must check them itself.
auto values(const Settings& settings) {
    return std::tuple(settings.storePage, settings.socialPage, settings.ads, settings.bannerAdUnit,
                      settings.videoAdUnit, settings.transferServer);
}

TEST(SettingsFile, TheExampleGivesEveryDefault) {
    // Not the defaults: a setting missing from the example would keep these values, and the
    // comparison would fail wherever the default differs.
    const Settings blank{"", "", false, "", "", "", withRoles().gamesServiceIds};
    const Settings example = readSettings(EXAMPLE_SETTINGS, blank);

    EXPECT_EQ(values(example), values(Settings()));
    for (const auto& [role, id] : example.gamesServiceIds.boards) EXPECT_EQ(id, role);
    for (const auto& [role, id] : example.gamesServiceIds.achievements) EXPECT_EQ(id, role);
}

TEST(SettingsFile, ChangesOnlyWhatItNames) {
    const ScratchFolder folder;
    const Settings settings =
        readSettings(folder.put("s.toml", "ads.enabled = false\nboards.raid_2 = 'x'"), withRoles());

    EXPECT_EQ(values(settings), values({.ads = false}));
    EXPECT_EQ(settings.gamesServiceIds.board("raid_2"), "x");
}

TEST(SettingsFile, SaysInOneLineWhatIsWrongAndWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"[ads\n", "s.toml:1: "},
        {"\n[sound]", "s.toml:2: there is no setting named sound"},
        {"[ads]\nenabld = true", "s.toml:2: there is no setting named ads.enabld"},
        {"boards.raid_7 = 'x'", "no setting named boards.raid_7"},
        {"ads = false", "no setting named ads"},
        {"ads.enabled = 0", "ads.enabled must be true or false"},
        {"ads.video_unit = 4", "ads.video_unit must be one line of text"},
        {"boards.raid_1 = \"a\\nb\"", "boards.raid_1 must be one line of text"},
        {"links.store_page = 'file:///etc/passwd'", "must be an http or https address"},
        {"transfer.server = 'http://'", "must be an http or https address"},
    };
    const ScratchFolder folder;
    for (const auto& row : cases) {
        EXPECT_THAT([&] { readSettings(folder.put("s.toml", row.first), withRoles()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                        testing::HasSubstr(row.second), testing::Not(testing::HasSubstr("\n")))));
    }
    // An absent file and a folder in place of one both throw; the base is not handed back instead.
    EXPECT_THROW(readSettings(folder.path() / "absent", {}), std::runtime_error);
    EXPECT_THROW(readSettings(folder.path(), {}), std::runtime_error);
}

}  // namespace
}  // namespace mirakosu::desktop
