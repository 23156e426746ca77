// The pastel effect over one page picture (1366 × 2048 pixels, the size of one page of a
// tablet spread), as the picture provider applies it off the main thread.
#include "appearance/ThemeApplication.h"

#include <benchmark/benchmark.h>
#include <vector>

static void BM_PastelEffectOnePage(benchmark::State& state)
{
    constexpr int pixels = 1366 * 2048;
    std::vector<uint8_t> image(size_t(pixels) * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint8_t((i * 37) % 251);
    const PastelEffectModifier effect(0.6);
    for (auto _ : state) {
        std::vector<uint8_t> copy = image;
        for (size_t i = 0; i < copy.size(); i += 3)
            effect.apply(copy[i], copy[i + 1], copy[i + 2]);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}
BENCHMARK(BM_PastelEffectOnePage)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
