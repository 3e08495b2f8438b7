#pragma once

namespace mirakosu::desktop {

// Sets what holds for the game's whole process: the heap that its painters share, writes that a
// limit on file sizes refuses, and an interrupt that ends the game. None of these may change once
// other threads run, so this comes first in main, before anything starts one.
void prepareProcess();

}  // namespace mirakosu::desktop
