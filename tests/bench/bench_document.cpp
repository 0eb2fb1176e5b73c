// Writing and reading calendars of 1,000 to 100,000 events, next to xmllint parsing the same
// file. Run: build/bench/bench_document
#include "document/calendardocument.h"

#include "benchcalendar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace datelark;

namespace {

AppFolders folders()
{
    // Built once on the first call and then shared, so every document uses the same application
    // folders in the system temp folder.
    static const AppFolders f = AppFolders::forApplicationFolder(QDir::tempPath());
    return f;
}

std::unique_ptr<CalendarDocument> makeCalendar(int count)
{
    auto doc = std::make_unique<CalendarDocument>(folders());
    // The events start on 2020-01-01, three per day.
    addMixedEvents(*doc, count, QDate(2020, 1, 1));
    return doc;
}

QString fileFor(int count)
{
    // The static folder lasts until the program exits. Each size's file is written once, on the
    // first request, and reused by BM_Open and BM_XmllintParse. Both therefore read the same
    // bytes, and the writing stays out of their timings.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench-%1.xml").arg(count));
    if (!QFileInfo::exists(path))
        CalendarDocument::writeUtf8File(path, makeCalendar(count)->toXml());
    return path;
}

void BM_ToXml(benchmark::State& state)
{
    // The calendar is built outside the loop, so only the serialization is timed.
    const auto doc = makeCalendar(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->toXml());
    // Items are iterations times events, so the report reads as events per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Save(benchmark::State& state)
{
    const auto doc = makeCalendar(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("save.xml"));
    for (auto _ : state)
        CalendarDocument::writeUtf8File(path, doc->toXml());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Open(benchmark::State& state)
{
    const QString path = fileFor(int(state.range(0)));
    for (auto _ : state) {
        // Each iteration uses a fresh document, so every load starts from empty.
        CalendarDocument doc(folders());
        doc.loadFromFile(path);
        benchmark::DoNotOptimize(doc.eventCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The yardstick: xmllint only parses the file.
void BM_XmllintParse(benchmark::State& state)
{
    const QString path = fileFor(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            state.SkipWithError("xmllint failed");
        // Only the wall time around starting xmllint and waiting for it is reported, through
        // UseManualTime below.
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}

} // namespace

BENCHMARK(BM_ToXml)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmllintParse)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
