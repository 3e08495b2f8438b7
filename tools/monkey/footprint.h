#pragma once

#include "platform/scene/scene.h"

namespace mirakosu::monkey {

// What the game holds on to.
struct Footprint {
    Int clips = 0;
    Int loops = 0;
    Int heapKilobytes = 0;  // of the whole process

    static Footprint of(const scene::Scene& scene);

    // Whether it has grown by more than a different squad or a few more screens seen can explain.
    [[nodiscard]] bool outgrows(const Footprint& earlier) const;
    void raiseTo(const Footprint& other);
    [[nodiscard]] std::string description() const;
};

}  // namespace mirakosu::monkey
