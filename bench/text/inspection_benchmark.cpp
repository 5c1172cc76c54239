#include "text/formstatus.h"
#include "text/formsurvey.h"
#include "text/normalizationchanges.h"

#include <benchmark/benchmark.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

#include <algorithm>
#include <ctime>
#include <string>

// The inspection services on 10 MiB: the change mapping of a command
// against one raw ICU pass of the same form, and the status line's checks.
namespace {

constexpr std::size_t kTenMiB = 10u << 20;

// Repeats unit to about size bytes.
std::string repeated(const std::string& unit, std::size_t size)
{
    std::string text;
    text.reserve(size + unit.size());
    while (text.size() + unit.size() <= size)
        text += unit;
    return text;
}

// About a million changed runs in 10 MiB: one per ten bytes.
const std::string& precomposed()
{
    static const std::string text = repeated("abcdefg\u00E9 ", kTenMiB);  // é, U+00E9
    return text;
}

const std::string& decomposed()
{
    static const std::string text = repeated("abcdefe\u0301 ", kTenMiB);
    return text;
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string icuPass(const char* form, const std::string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getInstance(
        nullptr, form[2] == 'K' ? "nfkc" : "nfc",
        form[std::string(form).size() - 1] == 'D' ? UNORM2_DECOMPOSE : UNORM2_COMPOSE, status);
    std::string result;
    icu::StringByteSink<std::string> sink(&result);
    normalizer->normalizeUTF8(0, text, sink, nullptr, status);
    return result;
}

// Times the mapping and a raw ICU pass in alternation on this thread's CPU
// time; "ratio" is mapping time / ICU time, so 2.0 would be one more pass
// than the mapping's own.
void BM_MapChanges(benchmark::State& state, const char* form, const std::string& text)
{
    double mapSeconds = 0;
    double icuSeconds = 0;
    std::size_t runs = 0;
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        const auto mapping = NormalizationChanges::Map(form, text);
        const double middle = threadCpuSeconds();
        benchmark::DoNotOptimize(icuPass(form, text));
        const double end = threadCpuSeconds();
        runs = mapping.runs.size();
        mapSeconds += middle - start;
        icuSeconds += end - middle;
        state.SetIterationTime(middle - start);
    }
    state.counters["runs"] = static_cast<double>(runs);
    state.counters["icu_ms"] = icuSeconds / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio"] = icuSeconds > 0 ? mapSeconds / icuSeconds : 0;
}

// What the status line computes after a typing pause.
void BM_StatusAfterPause(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormStatus::InForms(text));
        benchmark::DoNotOptimize(FormStatus::Count(text));
    }
}

// The status line's survey as the window runs it: one 128 KiB slice per
// turn of the event loop. The time is the whole survey; "max_slice_ms" is
// the longest a keystroke could wait behind one slice.
void BM_StatusSurveySlices(benchmark::State& state, const std::string& text, const std::string& other)
{
    double longest = 0;
    std::int64_t slices = 0;
    for (auto _ : state) {
        FormSurvey survey(text, other);
        slices = 0;
        bool done = false;
        while (!done) {
            const double start = threadCpuSeconds();
            done = survey.advance(128 * 1024);
            longest = std::max(longest, threadCpuSeconds() - start);
            ++slices;
        }
    }
    state.counters["slices"] = static_cast<double>(slices);
    state.counters["max_slice_ms"] = longest * 1e3;
}

void BM_Relate(benchmark::State& state, const std::string& first, const std::string& second)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FormStatus::Relate(first, second));
}

}  // namespace

BENCHMARK_CAPTURE(BM_MapChanges, NFD_precomposed_10MiB, "NFD", precomposed())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapChanges, NFC_decomposed_10MiB, "NFC", decomposed())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MapChanges, NFKD_precomposed_10MiB, "NFKD", precomposed())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StatusAfterPause, precomposed_10MiB, precomposed())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StatusSurveySlices, precomposed_vs_decomposed_10MiB, precomposed(), decomposed())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Relate, equivalent_10MiB, precomposed(), decomposed())->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
