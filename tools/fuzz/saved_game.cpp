#include "drive/memory_device.h"
#include "drive/player.h"
#include "fuzz/harness.h"
#include "platform/desktop/device/record_text.h"

namespace mirakosu::fuzz {

// Loads the input as the lines of a save, and opens the screens that show what is stored.
void tryInput(std::string_view input) {
    drive::MemoryStorage storage;
    drive::ScriptedHttp http;
    storage.stored.record = desktop::parseRecord(desktop::withChecksum(input)).value();
    storage.stored.record.emplace_back("firsttime", number(SaveUse::Used));

    const drive::Player player(storage, http, Settings{}, 1);
    using enum Screen;
    for (const Screen screen : {Load, Home, CaseChoice, MegaLobby, Units, Collection, Skills,
                                BattlePick, RaidStages, QuestList, EventPage}) {
        player.game->goTo(screen);
        player.tick(2);
    }
    player.game->leave();
}

}  // namespace mirakosu::fuzz
