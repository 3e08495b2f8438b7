#pragma once

#include <string>

#include <dlfcn.h>

namespace mirakosu::desktop {

// A library opened when it is first needed, for one whose load at start-up would hold up the first
// frame. It stays loaded for the rest of the run, as a linked one would.
class SharedLibrary {
public:
    SharedLibrary(const char* name, int binding)
        : name_(name), handle_(dlopen(name, binding | RTLD_LOCAL)) {
        if (handle_ != nullptr) return;
        const char* why = dlerror();  // which names the library
        missing_ = why != nullptr ? why : name_ + " cannot be loaded";
    }

    // Points the function at the library's own of that name, or at nothing if it has none. Its
    // type is the one that the library's header gives it: `decltype(&name)`.
    template <class Function>
    void find(Function*& function, const char* name) {
        function = nullptr;
        if (handle_ == nullptr) return;
        function = reinterpret_cast<Function*>(dlsym(handle_, name));
        if (function == nullptr) missing_ += (missing_.empty() ? name_ + " lacks " : ", ") + name;
    }

    // Whether the library was there with every function that was looked for.
    [[nodiscard]] bool complete() const { return missing_.empty(); }
    // On one line, the library or the functions that are not there.
    [[nodiscard]] const std::string& missing() const { return missing_; }

private:
    std::string name_;
    void* handle_;
    std::string missing_;
};

}  // namespace mirakosu::desktop
