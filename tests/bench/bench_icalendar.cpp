// Importing hostile iCalendar feeds: one long line of 1 to 15 MB (the time grows with the
// length, not its square) and rules without end that repeat every second, minute or hour.
// Run: build/bench/bench_icalendar
#include "document/calendardocument.h"
#include "document/icalendarimport.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

using namespace datelark;

namespace {

// Every import uses this window; the rule feeds start in 1990, well before it.
const ICalendarImportWindow Window{QDate(2026, 1, 1), QDate(2030, 12, 31)};

QByteArray feedWith(const QByteArray& lines)
{
    // Wraps the given CRLF-ended lines into a calendar holding a single event with a fixed UID.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:one@example\r\n" + lines +
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

void BM_ImportLongLine(benchmark::State& state)
{
    // range(0) megabytes of "x" in a single SUMMARY line; the argument 15 gives 15 × 1024 × 1024
    // bytes.
    const QByteArray feed =
        feedWith("DTSTART;VALUE=DATE:20270302\r\nSUMMARY:" + QByteArray(state.range(0) * 1024 * 1024, 'x') + "\r\n");
    // One document is created outside the loop and reused by every iteration.
    CalendarDocument doc{AppFolders::forApplicationFolder(QDir::tempPath())};
    for (auto _ : state)
        benchmark::DoNotOptimize(readICalendarImport(feed, doc, Window, QStringLiteral("long.ics")).summary.added);
    // Counting bytes makes the reported rates comparable across the five lengths.
    state.SetBytesProcessed(state.iterations() * feed.size());
}

void BM_ImportRuleWithoutEnd(benchmark::State& state)
{
    // Indexed by range(0), which DenseRange(0, 3) sets to 0 through 3; the label names the rule in
    // the report.
    static const char* const frequencies[] = {"SECONDLY", "MINUTELY", "HOURLY", "DAILY;BYDAY=MO,TU,WE,TH,FR"};
    const QByteArray feed = feedWith(QByteArray("DTSTART:19900101T100000Z\r\nRRULE:FREQ=") +
                                     frequencies[state.range(0)] + "\r\nSUMMARY:Tick\r\n");
    CalendarDocument doc{AppFolders::forApplicationFolder(QDir::tempPath())};
    for (auto _ : state)
        benchmark::DoNotOptimize(readICalendarImport(feed, doc, Window, QStringLiteral("rule.ics")).summary.added);
    state.SetLabel(frequencies[state.range(0)]);
}

} // namespace

BENCHMARK(BM_ImportLongLine)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportRuleWithoutEnd)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
