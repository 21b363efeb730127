#pragma once
#include <QtGlobal>

#include <random>

// Uniformly drawn whole numbers from 0 to n−1, repeatable from a seed: the same seed gives
// the same sequence of draws. A draw over an empty range (n ≤ 0) gives 0.
class UniformDraw {
public:
    explicit UniformDraw(quint64 seed = 0) : engine_(seed) {}

    // A seed from the system clock, different at every call.
    static quint64 clockSeed();

    void seed(quint64 seed) { engine_.seed(seed); }
    qint64 next(qint64 n);

private:
    std::mt19937_64 engine_;
};
