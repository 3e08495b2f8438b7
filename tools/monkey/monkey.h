#pragma once

#include "monkey/explorer.h"
#include "monkey/footprint.h"
#include "monkey/handset.h"

namespace mirakosu::monkey {

// One round of random play, which follows from its seed alone. Whatever is found amiss is thrown.
class Monkey {
public:
    Monkey(std::uint64_t seed, Journal& journal);

    // Plays for at least that long, and ends on the home screen.
    void play(Int ticks);

    [[nodiscard]] std::string_view startedFrom() const;
    [[nodiscard]] Int ticksRun() const { return handset_.ticksRun(); }
    [[nodiscard]] const Coverage& coverage() const { return explorer_.coverage(); }
    [[nodiscard]] const Footprint& largestAtHome() const { return largestAtHome_; }

private:
    enum class Start { NewGame, RichSave, OddSave };

    void makeMove();
    void tapControl();
    void tapSeveral();
    void hammer();
    void touchAnywhere();
    void holdAndSlide();
    void linger();
    void settleIn();
    void switchAway();
    void upsetDevice();
    void restart();
    void answerRequest();

    void findWayHome();
    void checkBalances();
    void checkGrowth();

    void launch();
    [[nodiscard]] Game& game() const { return handset_.game(); }

    const Start start_;
    Dice dice_;
    // Restarts would hide slow growth, so some rounds do without.
    const bool restarts_ = dice_.oneIn(2);
    Handset handset_;
    Explorer explorer_{dice_};
    std::vector<std::string_view> doors_;  // controls that have led off a screen
    std::optional<Footprint> firstAtHome_;
    Footprint largestAtHome_;
};

}  // namespace mirakosu::monkey
