// The scrambled format in bulk: a save game writes and reads tens of thousands
// of fields.
#include <benchmark/benchmark.h>

#include "world/scrambled.h"

namespace {

// Each round writes one line, one number and one byte, and BM_ReadFields has to read them back in
// this same order and number.
void WriteFields(tlv::ScrambledWriter& w, int n) {
    for (int i = 0; i < n; ++i) {
        w.WriteLine("Bohumil ,Dvořák");
        w.WriteInt(i * 37);
        // The remainder stays within 0 to 99, so it fits a byte for every i.
        w.WriteByte(i % 100);
    }
}

void BM_WriteFields(benchmark::State& state) {
    for (auto _ : state) {
        tlv::ScrambledWriter w;
        WriteFields(w, int(state.range(0)));
        benchmark::DoNotOptimize(w.bytes().data());
    }
    // Three fields a round: an argument of 30000 counts 90000 items per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_WriteFields)->Arg(30000);

void BM_ReadFields(benchmark::State& state) {
    tlv::ScrambledWriter w;
    WriteFields(w, int(state.range(0)));
    // Taken once before the timed loop, so only the reading is measured.
    const std::string bytes = w.take();
    for (auto _ : state) {
        tlv::ScrambledReader r(bytes);
        for (int i = 0; i < state.range(0); ++i) {
            benchmark::DoNotOptimize(r.ReadLine());
            benchmark::DoNotOptimize(r.ReadInt());
            benchmark::DoNotOptimize(r.ReadByte());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_ReadFields)->Arg(30000);

}  // namespace
