#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene.h"

// Asks the scene what a player would see and could touch. Nothing here changes it.
namespace mirakosu::scene {

// Follows instance names joined by dots. Each is looked up at any depth inside the one before:
// visible before hidden, then nearest, then front-most. Clips off their parent's view are absent.
Clip* locate(Clip& within, std::string_view path);

// Whether the clip and everything above it is visible.
bool isShown(const Clip& clip);

// A point, its centre if possible, at which a touch reaches the clip: nothing in front takes it.
std::optional<Point> reach(Scene& scene, const Clip& clip);

// Every clip that has a handler and that a touch would reach now.
std::vector<Clip*> controls(Scene& scene);

// The shortest path that leads to the clip.
std::string pathTo(Scene& scene, const Clip& clip);

}  // namespace mirakosu::scene
