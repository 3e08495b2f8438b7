#include "monkey/monkey.h"

#include "data/transfer.h"
#include "monkey/saves.h"
#include "panels/save_copy.h"
#include "platform/scene/probe.h"

namespace mirakosu::monkey {
namespace {

constexpr Int second = scene::ticksPerSecond;
constexpr Int minute = 60 * second;

// Free play goes on for about this long before the way home is tried, which may take this long.
constexpr Int outing = 4 * minute;
constexpr Int longestWayHome = 300 * minute;

// Wiping the save or leaving the app is no way on.
constexpr std::string_view waysOut[] = {"resetdata.yesbt", "resetdata.yesbt2"};
// Nor, from a sound save, is giving a battle up or starting the tutorial over.
constexpr std::string_view waysRound[] = {"quitx.yesbt2", "replaytutorial"};

// On the home screen with the tutorial behind, and with nothing in front of the nav bar.
bool isAtHome(Game& game) {
    return game.shown() == Screen::Home && game.state.tutorialFinished() &&
           scene::reach(game.scene, game.stage.navBar["battlebt"]);
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, Journal& journal)
    : start_(static_cast<Start>(seed % 3)), dice_(seed), handset_(journal) {
    if (start_ == Start::RichSave) handset_.store(richProgress(dice_));
    if (start_ == Start::OddSave) handset_.store(oddProgress(dice_));
}

std::string_view Monkey::startedFrom() const {
    constexpr std::string_view names[] = {"a new game", "a rich save", "an odd save"};
    return names[number(start_)];
}

void Monkey::play(Int ticks) {
    launch();
    while (ticksRun() < ticks) {
        const Int end = std::min(ticks, ticksRun() + dice_.between(1, 2 * outing));
        while (ticksRun() < end) makeMove();
        findWayHome();
        checkGrowth();
    }
}

void Monkey::makeMove() {
    static constexpr struct {
        Int weight;
        void (Monkey::*make)();
    } moves[] = {
        {560, &Monkey::tapControl},    {100, &Monkey::tapSeveral},  {60, &Monkey::hammer},
        {100, &Monkey::touchAnywhere}, {80, &Monkey::holdAndSlide}, {60, &Monkey::linger},
        {15, &Monkey::settleIn},       {30, &Monkey::switchAway},   {6, &Monkey::upsetDevice},
        {4, &Monkey::restart},
    };
    (this->*dice_.weighted(moves).make)();
    if (handset_.awaitsReply() && dice_.oneIn(3)) answerRequest();
    if (handset_.exitRequested()) {
        game().leave();
        launch();
    }
    checkBalances();
    if (!dice_.oneIn(5)) handset_.tick(dice_.between(1, dice_.oneIn(2) ? 3 : second));
    checkBalances();
}

void Monkey::tapControl() {
    if (const auto target = explorer_.choose(game())) handset_.tap(target->control, target->point);
}

void Monkey::tapSeveral() {
    for (Int taps = dice_.between(2, 6); taps > 0; --taps) tapControl();
}

// Taps one spot again and again, whatever comes to lie there.
void Monkey::hammer() {
    const auto target = explorer_.choose(game());
    if (!target) return;

    const Int pause = dice_.between(0, 4);
    for (Int taps = dice_.between(2, 12); taps > 0; --taps) {
        handset_.touch(target->point);
        if (pause > 0) handset_.tick(pause);
    }
}

void Monkey::touchAnywhere() {
    const auto along = [this](double length) {
        return static_cast<double>(dice_.between(-10, static_cast<Int>(length) + 10));
    };
    handset_.touch({along(scene::wholeScene.w), along(scene::wholeScene.h)});
}

// Keeps a finger down while the game goes on, and lifts it there or somewhere else.
void Monkey::holdAndSlide() {
    const auto from = explorer_.choose(game());
    if (!from) return;

    handset_.press(from->control, from->point);
    handset_.tick(dice_.between(0, 2 * second));
    if (const auto to = explorer_.choose(game())) handset_.release(to->control, to->point);
}

void Monkey::linger() {
    handset_.tick(dice_.between(second, (dice_.oneIn(10) ? minute : 8 * second)));
}

// Tries to stay on one screen for long enough to see a capsule game or a battle through.
void Monkey::settleIn() {
    const Screen screen = game().shown();
    for (Int taps = dice_.between(20, 200); taps > 0 && !handset_.exitRequested(); --taps) {
        if (const auto target = explorer_.choose(game(), doors_)) {
            handset_.tap(target->control, target->point);
            if (game().shown() != screen) {
                doors_.push_back(target->path);
                return;
            }
        }
        handset_.tick(dice_.between(1, second));
        checkBalances();
    }
}

void Monkey::switchAway() {
    handset_.background();
    if (handset_.awaitsReply()) answerRequest();
    handset_.foreground();
}

void Monkey::upsetDevice() {
    if (dice_.oneIn(8)) handset_.failAd();
    handset_.refuseWrites(dice_.oneIn(3));
}

// In good order, or as after a crash.
void Monkey::restart() {
    if (!restarts_) return;
    if (dice_.oneIn(2)) game().leave();
    launch();
}

void Monkey::answerRequest() {
    Progress copy = start_ == Start::OddSave ? oddProgress(dice_) : richProgress(dice_);
    const std::pair<std::string_view, Http::Reply> outcomes[] = {
        {"no reply", {}},
        {"nonsense", {200, "<html>%"}},
        {"a refusal", {200, restoreReply(std::nullopt)}},
        {"a copy", {200, restoreReply(panels::copyOf(copy))}},
        {"a server that is busy", {429, ""}},
    };
    const auto& [description, body] = dice_.oneOf(outcomes);
    handset_.reply(description, body);
}

// Taps and patience alone must lead home from wherever free play has ended.
void Monkey::findWayHome() {
    std::vector shunned(std::begin(waysOut), std::end(waysOut));
    if (start_ != Start::OddSave)
        shunned.insert(shunned.end(), std::begin(waysRound), std::end(waysRound));

    for (const Int end = ticksRun() + longestWayHome; !isAtHome(game());) {
        if (ticksRun() > end) {
            throw std::runtime_error("there is no way on from '" +
                                     std::string(rowOf(game().shown()).label) +
                                     "' at tutorial step " + std::to_string(game().state.tutorial));
        }
        if (handset_.awaitsReply()) handset_.reply("no reply", {});
        if (const auto target = explorer_.choose(game(), shunned)) {
            handset_.tap(target->control, target->point);
        }
        handset_.tick(dice_.between(1, second));
        checkBalances();
    }
}

void Monkey::checkBalances() {
    if (start_ == Start::OddSave) return;

    GameState& state = game().state;
    const std::pair<const char*, Int> balances[] = {
        {"gems", state.gems()},
        {"chocolates", state.chocolateBalance()},
        {"skill points", state.skillPoints()},
        {"experience", state.experience()},
        {"tickets", state.tickets},
    };
    for (const auto& [name, amount] : balances) {
        if (amount < 0) throw std::runtime_error(std::to_string(amount) + " " + name);
    }
}

void Monkey::checkGrowth() {
    const Footprint now = Footprint::of(game().scene);
    largestAtHome_.raiseTo(now);
    if (!firstAtHome_) firstAtHome_ = now;
    if (now.outgrows(*firstAtHome_)) {
        throw std::runtime_error("the game has grown from " + firstAtHome_->description() + " to " +
                                 now.description());
    }
}

void Monkey::launch() {
    handset_.launch(dice_.between(1, 1'000'000));
}

}  // namespace mirakosu::monkey
