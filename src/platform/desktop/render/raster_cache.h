#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/desktop/render/crew.h"
#include "platform/desktop/render/draw_list.h"
#include "platform/desktop/render/pictures.h"
#include "platform/desktop/render/texts.h"
#include "platform/desktop/render/workers.h"
#include "platform/number.h"

namespace mirakosu::desktop {

using SharedRaster = std::shared_ptr<const Raster>;

// Whether the raster of a picture made at another size may be shown, at the size it was made,
// where a still one of size `shown` belongs: so it may if it is transparent and no more than 2 %
// from it. A large picture costs more than a dozen frames of a worker's time to decode again.
bool standsInStill(const scene::Look& look, const Raster& raster, Size shown);

// Makes the rasters of looks, and keeps those that were used most recently, and small pictures that
// came back after they were let go or that a touch waited for.
class RasterCache {
public:
    explicit RasterCache(std::filesystem::path assets);

    // A frame is `patient` if it may wait for the pictures that it is the first to show.
    void beginFrame(bool patient = false);
    // Drops rasters that this frame did not use until the whole is within `budget` bytes, beside
    // the small pictures that are worth keeping, which may keep 2 MB more.
    void endFrame(std::size_t budget);

    // The look at that size, or at a similar one if it is not still. Until its raster is made,
    // any other size stands in for it; if there is none the result is null.
    SharedRaster find(const scene::Look& look, Size size, Sizing sizing, bool mirrored);

    // Makes the rasters that this frame has asked for and that are quick to make, side by side on
    // the crew unless they are a few small ones, and takes them in with the pictures that are
    // decoded: every one if `blocking`, or else those that are ready, waiting until `deadline` for
    // those that this frame was the first to ask for. Returns whether any arrived.
    bool gather(Crew& crew, bool blocking, std::chrono::steady_clock::time_point deadline);

private:
    // A raster mirrored, which is made from it in the frame that first shows it.
    struct Mirror {
        SharedRaster raster;  // null until it is made
        std::future<Raster> making;
        Int lastUsed = 0;
    };
    struct Entry {
        Size size;
        SharedRaster raster;  // null until it is made
        std::future<Raster> making;
        std::optional<Mirror> mirror;
        Int made = 0;
        Int lastUsed = 0;
        bool rough = false;         // a text drawn roughly, which serves only one that changes size
        bool worthKeeping = false;  // a picture made again after it was let go, or that a frame
                                    // that may wait was the first to show
    };
    using Sizes = std::vector<Entry>;
    // A small picture that was let go.
    struct Gone {
        scene::Look look;
        Size size;
    };
    struct Hash {
        std::size_t operator()(const scene::Look& look) const;
    };
    // The recipes of one lane share a lock: the texts of one weight share its font. Lane 0, of
    // boxes and mirrored copies, takes none.
    struct Recipe {
        std::packaged_task<Raster()> task;
        int lane;

        [[nodiscard]] bool isText() const { return lane != 0; }
    };

    void make(const scene::Look& look, Size size, Sizing sizing, Sizes& sizes);
    // Whether the picture was let go lately, which it no longer is.
    bool cameBack(const scene::Look& look, Size size);
    void letGo(const scene::Look& look, Entry& entry);
    SharedRaster mirrorOf(Entry& entry);
    // Puts a raster on the list of those to be made in this frame.
    std::future<Raster> want(std::function<Raster()> recipe, int lane = 0);
    static std::vector<std::packaged_task<Raster()>> inTurns(std::vector<Recipe> recipes);
    template <typename Wait>
    bool collect(Wait isReady);

    std::filesystem::path assets_;
    Lettering lettering_;
    Allowance decoding_;
    Workers workers_;
    std::vector<Recipe> wanted_;
    std::unordered_map<scene::Look, Sizes, Hash> looks_;
    std::deque<Gone> gone_;  // the last let go at the back
    Int frame_ = 0;
    bool patient_ = false;
};

}  // namespace mirakosu::desktop
