/*
 * Measures what a scene and the process hold on to, and tells growth from noise. of() takes a
 * measurement, raiseTo() merges two into the higher of each figure, and outgrows() compares two
 * with a fixed leeway.
 */
#include "monkey/footprint.h"

#include <algorithm>

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace mirakosu::monkey {
namespace {

constexpr Footprint leeway{.clips = 20, .loops = 30, .heapKilobytes = 256};

Int clipsIn(const scene::Clip& clip) {
    // Starts at 1 for the clip itself; hidden ones count as well.
    Int count = 1;
    for (const auto& child : clip.children()) count += clipsIn(*child);
    return count;
}

std::size_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    // The address sanitizer brings its own allocator, which mallinfo2() does not describe.
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and missing from the first figure, so the second is
    // added.
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace

Footprint Footprint::of(const scene::Scene& scene) {
    return {clipsIn(scene.root), std::ssize(scene.loops.order()),
            static_cast<Int>(heapBytes() / 1024)};
}

bool Footprint::outgrows(const Footprint& earlier) const {
    // One figure is enough. From 100 clips, 120 is still within the leeway and 121 is not.
    return clips > earlier.clips + leeway.clips || loops > earlier.loops + leeway.loops ||
           heapKilobytes > earlier.heapKilobytes + leeway.heapKilobytes;
}

void Footprint::raiseTo(const Footprint& other) {
    clips = std::max(clips, other.clips);
    loops = std::max(loops, other.loops);
    heapKilobytes = std::max(heapKilobytes, other.heapKilobytes);
}

std::string Footprint::description() const {
    return std::to_string(clips) + " clips, " + std::to_string(loops) + " per-frame functions, " +
           std::to_string(heapKilobytes) + " kB of heap";
}

}  // namespace mirakosu::monkey
