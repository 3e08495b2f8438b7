#pragma once

#include <dlfcn.h>

namespace mirakosu::desktop {

// A library opened when it is first needed, for one whose load at start-up would hold up the first
// frame. It stays loaded for the rest of the run, as a linked one would.
class SharedLibrary {
public:
    SharedLibrary(const char* name, int binding) : handle_(dlopen(name, binding | RTLD_LOCAL)) {}

    // Points the function at the library's own of that name, or at nothing if it has none.
    template <class Function>
    void find(Function*& function, const char* name) {
        function = handle_ == nullptr ? nullptr : reinterpret_cast<Function*>(dlsym(handle_, name));
        complete_ = complete_ && function != nullptr;
    }

    // Whether the library was there with every function that was looked for.
    [[nodiscard]] bool complete() const { return handle_ != nullptr && complete_; }

private:
    void* handle_;
    bool complete_ = true;
};

}  // namespace mirakosu::desktop
