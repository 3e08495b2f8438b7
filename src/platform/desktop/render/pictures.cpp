/*
 * Decodes WebP files into premultiplied rasters. `decodePicture` maps the file, reads its
 * features, waits for its share of the allowance, and then takes one of two ways: straight to the
 * wanted size, or, for small pictures with alpha, whole and shrunk afterwards. The allowance is
 * shared by decoders on several threads and makes the large ones wait for one another.
 */
#include "platform/desktop/render/pictures.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <stdexcept>

#include <webp/decode.h>
#include <webp/encode.h>

#include "platform/desktop/render/mapped_file.h"

namespace mirakosu::desktop {
namespace {

// The decoder scales colour apart from alpha, which darkens pale edges. Pictures up to this many
// pixels are decoded whole and shrunk afterwards. Larger ones cannot afford it, and their edges are
// inked or soft.
constexpr double mostDecodedWhole = 400 * 400;

constexpr bool littleEndian = std::endian::native == std::endian::little;
// A `Pixel` is one 32-bit word with alpha on top, which lies in memory as B, G, R, A on a
// little-endian machine. The decoder writes bytes, so the order has to be chosen here.
constexpr WEBP_CSP_MODE premultiplied = littleEndian ? MODE_bgrA : MODE_Argb;
constexpr WEBP_CSP_MODE straight = littleEndian ? MODE_BGRA : MODE_ARGB;

std::optional<Raster> decode(const MappedFile& bytes, Size size, Size own, WEBP_CSP_MODE mode) {
    Raster raster(size);
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.options.use_scaling = size == own ? 0 : 1;
    // Filters on a thread of its own beside the decoding: a quarter less time for a large figure.
    config.options.use_threads = 1;
    config.options.scaled_width = raster.bounds.w;
    config.options.scaled_height = raster.bounds.h;
    config.output.colorspace = mode;
    // The decoder writes straight into the raster's pixels, so it has no output buffer of its own
    // to free.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(raster.pixels.data()),
                            raster.bounds.w * static_cast<int>(sizeof(Pixel)),
                            raster.pixels.size() * sizeof(Pixel)};
    if (WebPDecode(bytes.data(), bytes.size(), &config) != VP8_STATUS_OK) return {};
    return raster;
}

std::optional<Raster> decodeAndShrink(const MappedFile& bytes, Size size, Size own) {
    // Decoded with straight colour, because the rescaler weighs the colour by alpha itself and
    // returns it straight.
    std::optional<Raster> whole = decode(bytes, own, own, straight);
    if (!whole) return {};

    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = picture.argb_stride = whole->bounds.w;
    picture.height = whole->bounds.h;
    // Borrowed from `whole`. The rescaler puts memory of its own in its place, with a stride of
    // its own, and that is what is read and freed below.
    picture.argb = whole->pixels.data();
    Raster small(size);
    if (WebPPictureRescale(&picture, small.bounds.w, small.bounds.h) == 0) return {};
    for (int y = 0; y < small.bounds.h; ++y) {
        const Pixel* row = picture.argb + std::ptrdiff_t{y} * picture.argb_stride;
        // `dimmed` scales alpha along with the colour, so alpha is first set to 255. A pixel
        // 0x80ff0000 becomes 0x80800000; without that step its alpha of 128 would be multiplied by
        // itself and end as 64.
        std::transform(row, row + small.bounds.w, small.row(y),
                       [](Pixel pixel) { return dimmed(pixel | full << 24, alphaOf(pixel)); });
    }
    WebPPictureFree(&picture);
    return small;
}

std::runtime_error damaged(const std::filesystem::path& file) {
    return std::runtime_error("damaged picture " + file.string());
}

WebPBitstreamFeatures featuresOf(const std::filesystem::path& file, const MappedFile& bytes) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) {
        throw damaged(file);
    }
    return features;
}

}  // namespace

void Allowance::take(std::size_t bytes) {
    std::unique_lock lock(mutex_);
    const bool small = bytes <= bytes_ / smallShare;
    // With nothing taken, even a picture larger than the whole allowance may go, or it would wait
    // for ever. With an allowance of 4 MiB, requests of up to 256 KiB do not wait at all, so the
    // total may pass the limit by a little.
    returned_.wait(lock, [&] { return small || taken_ == 0 || taken_ + bytes <= bytes_; });
    taken_ += bytes;
}

void Allowance::give(std::size_t bytes) {
    {
        const std::scoped_lock lock(mutex_);
        taken_ -= bytes;
    }
    // All are woken, since each waits for a different amount and the one that now fits may be any
    // of them.
    returned_.notify_all();
}

Size sizeOfPicture(const std::filesystem::path& file) {
    const WebPBitstreamFeatures features = featuresOf(file, MappedFile(file));
    return {1.0 * features.width, 1.0 * features.height};
}

Raster decodePicture(const std::filesystem::path& file, Size size, Allowance* allowance) {
    const MappedFile bytes(file);
    const WebPBitstreamFeatures features = featuresOf(file, bytes);
    const Size own{1.0 * features.width, 1.0 * features.height};
    const bool opaque = features.has_alpha == 0;
    // The sides are capped one by one: a picture of 100 by 100 asked for at 200 by 50 comes out at
    // 100 by 50. The frame of the result then differs from the size asked for.
    if (!opaque) size = {std::min(size.w, own.w), std::min(size.h, own.h)};

    // The decoder keeps two bytes a pixel for the alpha of the whole picture, and the result is
    // copied once when its margins are cut.
    const double ownPixels = own.w * own.h;
    // A picture with alpha, 1000 by 800 and shown at 500 by 400, costs 1.6 million bytes for its
    // alpha and 1.6 million for the result and its copy.
    const auto cost = static_cast<std::size_t>((opaque ? 0 : 2 * ownPixels) +
                                               2 * sizeof(Pixel) * size.w * size.h);
    if (allowance != nullptr) allowance->take(cost);
    // Gives the bytes back on each way out, also when decoding throws. Otherwise they would stay
    // taken and later pictures could wait for ever.
    struct Giving {
        Allowance* allowance;
        std::size_t cost;
        ~Giving() {
            if (allowance != nullptr) allowance->give(cost);
        }
    } const giving{allowance, cost};

    const bool whole = !opaque && own.w * own.h <= mostDecodedWhole;
    std::optional<Raster> raster =
        whole ? decodeAndShrink(bytes, size, own) : decode(bytes, size, own, premultiplied);
    if (!raster) throw damaged(file);

    // The trimmed copy has an empty `opaque`, so nothing behind it counts as hidden. An opaque
    // picture has no margins to cut and hides all behind its bounds.
    if (!opaque) return raster->trimmed();
    raster->opaque = raster->bounds;
    return std::move(*raster);
}

}  // namespace mirakosu::desktop
