#include "corpora.h"
#include "text/unicodenormalization.h"

#include <benchmark/benchmark.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

#include <ctime>
#include <string>
#include <vector>

// Each public normalization function against one raw ICU normalizeUTF8 pass
// of the same form over the same input, for every corpus at 1 and 16 MiB.
// The reported time is the public function's; icu_us is the raw pass.
namespace {

using Normalize = std::string (*)(const std::string&);
using IcuInstance = const icu::Normalizer2* (*)(UErrorCode&);

struct FormUnderTest {
    const char* name;
    Normalize function;
    IcuInstance icu;
};

const FormUnderTest kForms[] = {
    {"NFC", &UnicodeNormalization::NFC, &icu::Normalizer2::getNFCInstance},
    {"NFD", &UnicodeNormalization::NFD, &icu::Normalizer2::getNFDInstance},
    {"NFKC", &UnicodeNormalization::NFKC, &icu::Normalizer2::getNFKCInstance},
    {"NFKD", &UnicodeNormalization::NFKD, &icu::Normalizer2::getNFKDInstance},
};

std::string icuPass(const icu::Normalizer2& normalizer, const std::string& text)
{
    std::string result;
    icu::StringByteSink<std::string> sink(&result);
    UErrorCode status = U_ZERO_ERROR;
    normalizer.normalizeUTF8(0, text, sink, nullptr, status);
    return result;
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Times the public function and the raw ICU pass in alternation, in this
// thread's CPU time, so that load from other processes (the machine is
// shared) falls on both sides alike; "ratio" is public time / ICU time.
void compareWithIcu(benchmark::State& state, const FormUnderTest& form, const std::string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = form.icu(status);
    double publicSeconds = 0;
    double icuSeconds = 0;
    bool icuFirst = false;
    for (auto _ : state) {
        icuFirst = !icuFirst;
        const double start = threadCpuSeconds();
        if (icuFirst)
            benchmark::DoNotOptimize(icuPass(*normalizer, text));
        else
            benchmark::DoNotOptimize(form.function(text));
        const double middle = threadCpuSeconds();
        if (icuFirst)
            benchmark::DoNotOptimize(form.function(text));
        else
            benchmark::DoNotOptimize(icuPass(*normalizer, text));
        const double end = threadCpuSeconds();
        const double publicTime = icuFirst ? end - middle : middle - start;
        publicSeconds += publicTime;
        icuSeconds += (end - start) - publicTime;
        state.SetIterationTime(publicTime);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["icu_us"] = icuSeconds / iterations * 1e6;
    state.counters["ratio"] = icuSeconds > 0 ? publicSeconds / icuSeconds : 0;
}

void registerCorpus(const Corpora::Corpus& corpus, const std::string& sizeName)
{
    for (const auto& form : kForms) {
        const std::string name = std::string(form.name) + "/" + corpus.name + "/" + sizeName;
        benchmark::RegisterBenchmark(name.c_str(), [&corpus, &form](benchmark::State& state) {
            compareWithIcu(state, form, corpus.text);
        })->UseManualTime()->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The corpora live for the whole run; benchmarks refer to them.
    static const std::vector<Corpora::Corpus> small = Corpora::all(1u << 20);
    static const std::vector<Corpora::Corpus> large = Corpora::all(16u << 20);
    for (const auto& corpus : small)
        registerCorpus(corpus, "1MiB");
    for (const auto& corpus : large)
        registerCorpus(corpus, "16MiB");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
