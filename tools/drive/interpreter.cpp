/*
 * Carries out a text protocol for driving the game: a line holds a command and its words, and the
 * answer is a JSON object. The function run splits the line, finds the command in a table, checks
 * the number of words and calls the handler, which acts on the player or the game and adds its
 * findings to reply_. That member is shared by the handlers and starts afresh with each line. A
 * refusal or other standard exception replaces the whole reply with an error, and the next line
 * can still be run.
 */
#include "drive/interpreter.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include "platform/desktop/device/locations.h"
#include "platform/scene/probe.h"

namespace mirakosu::drive {
namespace {

using nlohmann::json;

// As an upper limit on words, it sets none.
constexpr std::size_t any = std::numeric_limits<std::size_t>::max();

// Takes the word only if all of it is a number that fits the type. So "12x" is refused, as is
// "1.5" for an integer. The check for finite values is needed because from_chars reads "inf" and
// "nan" as doubles.
template <typename Number>
Number parse(const std::string& word) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) {
        throw Refusal(word + " is not a fitting number");
    }
    return value;
}

// An empty variant becomes null, and any other kind is converted by the JSON library.
template <typename... Kinds>
json toJson(const std::variant<Kinds...>& value) {
    return std::visit(
        []<typename Kind>(const Kind& held) -> json {
            if constexpr (std::is_same_v<Kind, std::monostate>) {
                return nullptr;
            } else {
                return held;
            }
        },
        value);
}

}  // namespace

// The limits count the words after the name, and both are inclusive.
struct Interpreter::Command {
    std::string_view name;
    std::size_t fewestWords;
    std::size_t mostWords;
    void (Interpreter::*carryOut)(const Words&);
};

const Interpreter::Command& Interpreter::commandNamed(const std::string& name) {
    // Static, because a reference to one of its entries is returned.
    static constexpr Command commands[] = {
        {"tick", 0, 1, &Interpreter::tick},
        {"tap", 1, 1, &Interpreter::tap},
        {"press", 1, 1, &Interpreter::press},
        {"release", 1, 1, &Interpreter::release},
        {"touch", 2, 2, &Interpreter::touch},
        {"get", 1, any, &Interpreter::get},
        {"set", 2, any, &Interpreter::set},
        {"goto", 1, 1, &Interpreter::goTo},
        {"clip", 1, 1, &Interpreter::describe},
        {"controls", 0, 0, &Interpreter::listControls},
        {"loops", 0, 0, &Interpreter::listLoops},
        {"random", 1, any, &Interpreter::queueDraws},
        {"background", 0, 0, &Interpreter::background},
        {"foreground", 0, 0, &Interpreter::foreground},
        {"key", 1, 1, &Interpreter::key},
        {"net", 0, 0, &Interpreter::awaitNetwork},
        {"log", 0, 0, &Interpreter::handOverLog},
        {"shot", 1, 3, &Interpreter::shoot},
    };
    for (const Command& command : commands) {
        if (command.name == name) return command;
    }
    throw Refusal("there is no command '" + name + "'");
}

// Keeps references to the player, its game and the network, which must outlive it. The fields are
// built from game_, so the class has to declare game_ before them.
Interpreter::Interpreter(Player& player, desktop::CurlHttp& http)
    : player_(player), game_(*player.game), http_(http), fields_(allFields(game_.state)) {}

json Interpreter::run(const std::string& line) {
    std::istringstream stream(line);
    std::string name;
    stream >> name;
    // Words are split at white space and there is no quoting, so a file name cannot contain a
    // space. An empty line gives an empty name, which is refused as an unknown command.
    const Words words(std::istream_iterator<std::string>(stream), {});

    reply_ = {{"ok", true}};
    try {
        const Command& command = commandNamed(name);
        if (words.size() < command.fewestWords || words.size() > command.mostWords) {
            throw Refusal("wrong number of arguments for " + name);
        }
        (this->*command.carryOut)(words);
    } catch (const std::exception& failure) {
        reply_ = {{"ok", false}, {"error", failure.what()}};
    }
    return reply_;
}

const Field& Interpreter::field(const std::string& name) const {
    const Field* found = findField(fields_, name);
    if (found == nullptr) throw Refusal("there is no field " + name);
    return *found;
}

void Interpreter::tick(const Words& words) {
    // Without a word it is one tick. Zero is accepted.
    const Int count = words.empty() ? 1 : parse<Int>(words[0]);
    if (count < 0) throw Refusal("time does not run backwards");
    player_.tick(count);
}

void Interpreter::touch(const Words& words) {
    player_.touch({parse<double>(words[0]), parse<double>(words[1])});
}

void Interpreter::get(const Words& words) {
    // An unknown name fails the whole command, and the values found before it are dropped with the
    // reply.
    for (const std::string& name : words) reply_["values"][name] = toJson(field(name).get());
}

void Interpreter::set(const Words& words) {
    if (words.size() % 2 != 0) throw Refusal("every field needs a value");

    // All names and numbers are checked before the first field is written, so "set a 1 b x" leaves
    // a as it was. If a field is named twice, the later value wins.
    std::vector<std::pair<const Field*, Int>> changes;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        changes.emplace_back(&field(words[i]), parse<Int>(words[i + 1]));
    }
    for (const auto& [target, value] : changes) target->set(value);
}

void Interpreter::goTo(const Words& words) {
    const auto screen = words[0] == "eventintro" ? Screen::EventIntro : screenLabelled(words[0]);
    if (!screen) throw Refusal("no screen is labelled " + words[0]);
    game_.goTo(*screen);
}

// A clip without a label or text gets null there, so the reply has the same keys for all clips.
void Interpreter::describe(const Words& words) {
    const Clip& clip = player_.clip(words[0]);
    const auto label = clip.viewLabel();
    const scene::Rect bounds = clip.bounds();
    reply_.update({{"visible", scene::isShown(clip)},
                   {"view", clip.view()},
                   {"label", label ? json(*label) : json()},
                   {"text", clip.text() != nullptr ? json(*clip.text()) : json()},
                   {"playing", clip.playing()},
                   {"scale_x", clip.scaleX},
                   {"x", bounds.x},
                   {"y", bounds.y},
                   {"w", bounds.w},
                   {"h", bounds.h}});
}

void Interpreter::listControls(const Words& /*none*/) {
    // Starts as an empty array, so that a scene without controls answers [] and not a missing key.
    json& paths = reply_["controls"] = json::array();
    for (const Clip* control : scene::controls(game_.scene)) {
        paths.push_back(scene::pathTo(game_.scene, *control));
    }
}

void Interpreter::listLoops(const Words& /*none*/) {
    reply_["loops"] = game_.scene.loops.order();
}

void Interpreter::queueDraws(const Words& words) {
    // Collected first and queued afterwards, so that one bad word leaves the queue untouched. The
    // range is half open: 0 is accepted, 1 is not.
    std::vector<double> draws;
    for (const std::string& word : words) {
        const double draw = draws.emplace_back(parse<double>(word));
        if (draw < 0 || draw >= 1) throw Refusal(word + " is not in [0, 1)");
    }
    for (const double draw : draws) game_.random.queue(draw);
}

// Every host swallows the two hardware keys, so pressing one is accepted and does nothing.
void Interpreter::key(const Words& words) {
    if (words[0] != "back" && words[0] != "menu") throw Refusal("there is no key " + words[0]);
}

void Interpreter::handOverLog(const Words& /*none*/) {
    json& calls = reply_["calls"] = json::array();
    // Taking the calls empties the recorder, so the next log holds only what came after this one.
    for (const Call& call : player_.recorder.takeCalls()) {
        json& entry = calls.emplace_back(json{{"call", call.name}});
        for (const auto& [name, value] : call.arguments) entry[name] = toJson(value);
    }
}

void Interpreter::shoot(const Words& words) {
    const bool sized = words.size() > 1;
    // The command table allows one to three words and cannot rule out two, so that is done here.
    if (words.size() == 2) throw Refusal("a width needs a height");
    const int width = sized ? parse<int>(words[1]) : static_cast<int>(scene::wholeScene.w);
    const int height = sized ? parse<int>(words[2]) : static_cast<int>(scene::wholeScene.h);
    // Checked before the buffer is allocated. This keeps out zero and negative sizes, and holds
    // the pixels to 8192 × 8192 × 4 bytes, or 256 MiB.
    if (std::min(width, height) < 16 || std::max(width, height) > 8192) {
        throw Refusal("a shot is 16 to 8192 pixels each way");
    }

    // Made for the first shot and kept for later ones, so a session without shots does without it.
    if (!renderer_)
        renderer_.emplace(desktop::assetsFolder(), desktop::Renderer::Loading::Blocking);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    // The last number is the length of a row in bytes, 5120 for a width of 1280. The canvas only
    // points to the pixels, which must live until the file is written.
    const desktop::Canvas canvas{pixels.data(), width, height, width * 4};
    const Clip* roots[] = {&game_.scene.root};
    // The buffer is new for each shot, so the renderer must not count on anything it drew before.
    renderer_->invalidate();
    renderer_->draw(roots, canvas);
    desktop::savePng(canvas, words[0]);
}

}  // namespace mirakosu::drive
