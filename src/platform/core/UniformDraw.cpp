/*
 * Maps the engine's 64-bit output evenly onto 0 to n−1, so results depend on the seed and earlier
 * draws.
 */
#include "platform/core/UniformDraw.h"

#include <chrono>

quint64 UniformDraw::clockSeed() {
    return static_cast<quint64>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

qint64 UniformDraw::next(qint64 n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<qint64>(0, n - 1)(engine_);
}
