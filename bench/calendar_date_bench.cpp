// Date arithmetic and text: the day advance, schedule building and reports call these often.
#include <benchmark/benchmark.h>

#include "calendar_date.h"

static void add_days_large_spans(benchmark::State& state) {
    CALENDAR_DATE date(1, 1, 1900);
    int32_t step = int32_t(state.range(0));
    for (auto _ : state) {
        date.add_days(step);
        date.subtract_days(step - 1);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(add_days_large_spans)->Arg(1)->Arg(365)->Arg(1000000);

static void days_since_and_weekday(benchmark::State& state) {
    CALENDAR_DATE a(15, 6, 1990), b(3, 9, 2031);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.days_since(b) + b.day_of_week() + b.get_week_of_year());
    }
}
BENCHMARK(days_since_and_weekday);

static void format_long_style(benchmark::State& state) {
    CALENDAR_DATE date(22, 9, 2016, 19, 5, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(date.format(int(state.range(0))));
}
BENCHMARK(format_long_style)->Arg(2)->Arg(8);

BENCHMARK_MAIN();
