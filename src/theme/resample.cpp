/*
 * Resizes RGBA pictures with a separable Lanczos-3 filter and computes the pixel sizes to resize
 * them to. The weights for each output position are worked out once per axis, applied down the
 * columns into a float buffer and then along the rows, where the results become bytes. The size
 * helpers return at least 1, so their results are valid targets for the resampler.
 */
#include "theme/resample.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vd {
namespace {

double sinc(double x) {
    // The limit at 0, where the quotient below would be 0/0.
    if (x == 0.0) return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

double lanczos3(double x) { return std::fabs(x) < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0; }

// For each output position: the first source index and the normalised
// weights of the source range it reads.
struct Taps {
    std::vector<std::size_t> first;
    std::vector<std::vector<float>> weights;
};

Taps make_taps(std::uint32_t source, std::uint32_t target) {
    Taps taps;
    const double ratio = static_cast<double>(source) / static_cast<double>(target);
    // When reducing, the kernel is stretched over more source pixels so that detail too fine for
    // the target is averaged out: 400 to 100 gives a ratio of 4 and a support of 12 pixels on each
    // side. When enlarging, the support stays 3.
    const double widen = std::max(ratio, 1.0);
    const double support = 3.0 * widen;
    taps.first.resize(target);
    taps.weights.resize(target);
    for (std::uint32_t i = 0; i < target; ++i) {
        // Pixel centres lie at half positions: with a ratio of 4, output 0 is centred at 2.0,
        // midway between source pixels 1 and 2.
        const double centre = (static_cast<double>(i) + 0.5) * ratio;
        const auto lo = static_cast<std::int64_t>(std::floor(centre - support));
        const auto hi = static_cast<std::int64_t>(std::ceil(centre + support));
        // Positions outside the picture are left out; dividing by the sum of the remaining weights
        // makes up for them, so the borders do not darken.
        const std::int64_t begin = std::clamp<std::int64_t>(lo, 0, static_cast<std::int64_t>(source) - 1);
        const std::int64_t end = std::clamp<std::int64_t>(hi, 0, static_cast<std::int64_t>(source) - 1);
        std::vector<double> w;
        double sum = 0.0;
        for (std::int64_t j = begin; j <= end; ++j) {
            const double x = (static_cast<double>(j) + 0.5 - centre) / widen;
            const double v = lanczos3(x);
            w.push_back(v);
            sum += v;
        }
        taps.first[i] = static_cast<std::size_t>(begin);
        std::vector<float>& out = taps.weights[i];
        out.reserve(w.size());
        for (const double v : w) out.push_back(static_cast<float>(sum != 0.0 ? v / sum : 0.0));
        // If the weights cancel out, the first pixel of the range is taken alone, so that the
        // weights still add up to 1.
        if (sum == 0.0 && !out.empty()) out[0] = 1.0f;
    }
    return taps;
}

}  // namespace

std::uint32_t logo_pixel_height(float points, float pixels_per_point) {
    const double px = std::round(static_cast<double>(points) * static_cast<double>(pixels_per_point));
    if (!(px >= 1.0)) return 1;  // also not-a-number
    // Converting a double beyond the 32-bit range is undefined, so the limit is applied before the
    // cast.
    if (px >= static_cast<double>(std::numeric_limits<std::uint32_t>::max())) {
        return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(px);
}

std::uint32_t logo_pixel_width(std::uint32_t width, std::uint32_t height, std::uint32_t target_height) {
    if (height == 0) return 1;
    // The product is formed in double and cannot wrap: 300 x 100 at height 50 gives 150.
    const double w = std::round(static_cast<double>(target_height) * width / height);
    if (!(w >= 1.0)) return 1;
    return w >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()) ? std::numeric_limits<std::uint32_t>::max()
                                                                              : static_cast<std::uint32_t>(w);
}

RgbaImage resample_lanczos3(const RgbaImage& source, std::uint32_t target_width, std::uint32_t target_height) {
    RgbaImage out;
    const std::size_t sw = source.width;
    const std::size_t sh = source.height;
    // The byte count is checked too, because both passes index by width and height without further
    // tests.
    if (sw == 0 || sh == 0 || target_width == 0 || target_height == 0 || source.rgba.size() < sw * sh * 4) return out;
    if (target_width == source.width && target_height == source.height) return source;

    // Vertical pass: sh rows to target_height rows, into floats.
    const Taps vertical = make_taps(source.height, target_height);
    // Floats keep the negative and above-255 values of the first pass, which the second pass still
    // needs.
    std::vector<float> middle(sw * target_height * 4, 0.0f);
    for (std::size_t y = 0; y < target_height; ++y) {
        const std::vector<float>& w = vertical.weights[y];
        for (std::size_t k = 0; k < w.size(); ++k) {
            const std::uint8_t* row = &source.rgba[(vertical.first[y] + k) * sw * 4];
            float* dst = &middle[y * sw * 4];
            for (std::size_t i = 0; i < sw * 4; ++i) dst[i] += w[k] * static_cast<float>(row[i]);
        }
    }
    // Horizontal pass: sw columns to target_width columns.
    const Taps horizontal = make_taps(source.width, target_width);
    out.width = target_width;
    out.height = target_height;
    out.rgba.resize(static_cast<std::size_t>(target_width) * target_height * 4);
    for (std::size_t y = 0; y < target_height; ++y) {
        const float* row = &middle[y * sw * 4];
        for (std::size_t x = 0; x < target_width; ++x) {
            const std::vector<float>& w = horizontal.weights[x];
            float acc[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < w.size(); ++k) {
                const float* px = &row[(horizontal.first[x] + k) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += w[k] * px[c];
            }
            std::uint8_t* dst = &out.rgba[(y * target_width + x) * 4];
            // The kernel's negative lobes overshoot beside sharp edges, so the value is clamped
            // first; a bare cast would turn 260 into 4.
            for (int c = 0; c < 4; ++c) dst[c] = static_cast<std::uint8_t>(std::clamp(std::lround(acc[c]), 0L, 255L));
        }
    }
    return out;
}

}  // namespace vd
