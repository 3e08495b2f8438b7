#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace mirakosu::desktop {

// Something of SDL's, with the function that frees it.
template <typename Object, auto Release>
struct Releaser {
    void operator()(Object* object) const { Release(object); }
};

template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Object, Release>>;

// What went wrong, followed by SDL's reason.
inline std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace mirakosu::desktop
