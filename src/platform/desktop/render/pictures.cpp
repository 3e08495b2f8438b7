#include "platform/desktop/render/pictures.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <stdexcept>

#include <webp/decode.h>

namespace mirakosu::desktop {
namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto length = std::filesystem::file_size(file, error);
    if (error) throw std::runtime_error("missing picture " + file.string());
    std::vector<std::uint8_t> bytes(length);
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length));
    return bytes;
}

}  // namespace

Raster decodePicture(const std::filesystem::path& file, Size size) {
    const auto check = [&](VP8StatusCode status) {
        if (status != VP8_STATUS_OK) throw std::runtime_error("damaged picture " + file.string());
    };
    const std::vector<std::uint8_t> bytes = readFile(file);
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    check(WebPGetFeatures(bytes.data(), bytes.size(), &config.input));

    const bool opaque = config.input.has_alpha == 0;
    if (!opaque) {
        size = {std::min<double>(size.w, config.input.width),
                std::min<double>(size.h, config.input.height)};
    }
    Raster raster(size, PixelRect::nearest({0, 0, size.w, size.h}));
    config.options.use_scaling = 1;
    config.options.scaled_width = raster.bounds.w;
    config.options.scaled_height = raster.bounds.h;
    config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(raster.pixels.data()),
                            raster.bounds.w * static_cast<int>(sizeof(Pixel)),
                            raster.pixels.size() * sizeof(Pixel)};
    check(WebPDecode(bytes.data(), bytes.size(), &config));

    if (!opaque) return raster.trimmed();
    raster.opaque = raster.bounds;
    return raster;
}

}  // namespace mirakosu::desktop
