#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/http.h"
#include "platform/storage.h"

namespace mirakosu::drive {

// A device's storage that can be told to refuse writes.
struct MemoryStorage : Storage {
    Reading stored;
    bool refuses = false;
    // What a refused write answers.
    Outcome refusal = Outcome::NoRoom;

    Reading read() override { return stored; }
    Outcome write(const Record& record) override;
    [[nodiscard]] std::optional<Int> valueOf(std::string_view key) const;
};

// Holds requests until they are answered by hand.
struct ScriptedHttp : Http {
    struct Request {
        std::string url;
        std::string form;
        Completion done;
    };
    std::vector<Request> requests;

    void post(const std::string& url, const std::string& form, Completion done) override;
};

}  // namespace mirakosu::drive
