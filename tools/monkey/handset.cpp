/*
 * Runs the game on storage and HTTP held in memory, and writes each touch, tick and outside event
 * to the journal before it happens, so one that crashes the game is already noted. launch() must
 * come before anything that uses the game; store() may precede it.
 */
#include "monkey/handset.h"

#include "platform/scene/probe.h"

namespace mirakosu::monkey {

void Handset::store(const Progress& progress) {
    if (SaveRecord(storage_).save(progress) != Storage::Outcome::Taken) {
        throw std::logic_error("the storage is refusing");
    }
}

void Handset::launch(std::uint64_t seed) {
    // Takes the record before the new game starts and can write to the storage.
    journal_.begin(storage_.stored.record, seed);
    // These completions belong to the previous game and must not be called once it is gone.
    http_.requests.clear();
    player_.emplace(storage_, http_, Settings{}, seed);
}

void Handset::tick(Int count) {
    journal_.note("tick " + std::to_string(count));
    player_->tick(count);
    // Drops the recorded calls, which would otherwise pile up over a long run.
    player_->recorder.takeCalls();
    ticksRun_ += count;
}

void Handset::touch(scene::Point point) {
    journal_.note("touch " + std::to_string(point.x) + " " + std::to_string(point.y));
    player_->touch(point);
}

void Handset::tap(const Clip& control, scene::Point point) {
    note("tap", control);
    player_->touch(point);
}

void Handset::press(const Clip& control, scene::Point point) {
    note("press", control);
    game().scene.press(point);
}

void Handset::release(const Clip& control, scene::Point point) {
    note("release", control);
    game().scene.release(point);
}

void Handset::background() {
    journal_.note("background");
    game().deactivate();
}

void Handset::foreground() {
    journal_.note("foreground");
    game().activate();
}

void Handset::failAd() {
    journal_.note("# an ad fails to arrive");
    player_->recorder.failAd();
}

void Handset::refuseWrites(bool refuses) {
    journal_.note(refuses ? "# the disk is full" : "# the disk has room");
    storage_.refuses = refuses;
}

void Handset::reply(std::string_view description, const Http::Reply& reply) {
    journal_.note("# a request ends in " + std::string(description));
    // Needs a waiting request. It is moved out and erased before the call, since the completion
    // may post another and so change the list.
    const Http::Completion done = std::move(http_.requests.front().done);
    http_.requests.erase(http_.requests.begin());
    done(reply);
}

void Handset::note(std::string_view command, const Clip& control) {
    journal_.note(std::string(command) + " " + scene::pathTo(game().scene, control));
}

}  // namespace mirakosu::monkey
