// SPDX-License-Identifier: MIT
// FormatFixed against the C library's fixed-point printf on the same values,
// and the whole table sweep (every triple solved and formatted as the table
// program does, without printing) on the extended format the solver was
// built with: bench_solver and bench_solver_soft give both paths.

#include "solver/numbertext.h"
#include "tools/solvertable.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// The values the window formats: quotients b/a and roots of every size it
// meets, plus values that need all 18 digits.
const std::vector<double> &sampleValues()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(7);
        std::uniform_int_distribution<int> coefficient(0, 100);
        std::uniform_int_distribution<int> divisor(1, 100);
        std::uniform_real_distribution<double> wide(-100.0, 100.0);
        std::vector<double> result;
        for (int i = 0; i < 4096; ++i)
            result.push_back(i % 2 ? double(coefficient(random)) / divisor(random) : wide(random));
        return result;
    }();
    return values;
}

void FormatFixedP4D2(benchmark::State &state)
{
    solver::SetDecimalMark(',');
    const std::vector<double> &values = sampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = solver::FormatFixed(values[i++ % values.size()], solver::FixedP4D2);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FormatFixedP4D2);

void FormatFixedP2D4(benchmark::State &state)
{
    solver::SetDecimalMark(',');
    const std::vector<double> &values = sampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = solver::FormatFixed(values[i++ % values.size()], solver::FixedP2D4);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FormatFixedP2D4);

// The same values through snprintf("%.*f") into a std::string, the nearest
// thing the C library offers (it rounds ties to even and knows no
// significant-digit limit, so its texts differ in places).
void SnprintfFixed2(benchmark::State &state)
{
    const std::vector<double> &values = sampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        char buffer[64];
        const int length = std::snprintf(buffer, sizeof buffer, "%.*f", 2, values[i++ % values.size()]);
        std::string text(buffer, std::size_t(length));
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SnprintfFixed2);

void SnprintfFixed4(benchmark::State &state)
{
    const std::vector<double> &values = sampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        char buffer[64];
        const int length = std::snprintf(buffer, sizeof buffer, "%.*f", 4, values[i++ % values.size()]);
        std::string text(buffer, std::size_t(length));
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SnprintfFixed4);

void TableSweep(benchmark::State &state)
{
    solver::SetDecimalMark(',');
    std::string line;
    for (auto _ : state) {
        std::size_t bytes = 0;
        solvertable::ForEachTriple([&](int a, int b, int c) {
            line.clear();
            solvertable::AppendLine(solvertable::Solve(a, b, c), line);
            bytes += line.size();
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * coefficients::TripleCount);
}
// Named after the extended format the solver was built with.
BENCHMARK(TableSweep)
    ->Name(QUADRATIK_EXTENDED_MPFR ? "TableSweep/MPFR" : "TableSweep/long_double")
    ->Unit(benchmark::kMillisecond);

} // namespace
