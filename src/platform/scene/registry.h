#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mirakosu::scene {

// The per-frame functions, by id, in the order in which they run. It may change while it runs: a
// function added then first runs in the next tick, and one removed then does not run again.
class Registry {
public:
    // Says what an id does. Whether and where it runs stays as it is.
    void define(std::string_view id, std::function<void()> function);

    // Appends the id, unless it is registered already.
    void add(std::string_view id);
    void remove(std::string_view id);

    void run();

    [[nodiscard]] std::vector<std::string> order() const;

private:
    struct Entry {
        std::string id;
        // Shared, so that a function that is redefined while it runs lives until it returns.
        std::shared_ptr<std::function<void()>> function;
    };

    Entry& entry(std::string_view id);

    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<Entry*> registered_;
    std::vector<Entry*> running_;
};

}  // namespace mirakosu::scene
