// datelark-cli holidays: the shipped holiday sets added to and removed from a calendar file.
#include "clirun.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList lines(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestCliHolidays : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

private Q_SLOTS:
    void init()
    {
        m_file = m_dir.filePath(QStringLiteral("cal.xml"));
        QCOMPARE(cli({QStringLiteral("new"), m_file, QStringLiteral("--force")}).code, 0);
    }

    void addListRemove()
    {
        const Run listed = cli({QStringLiteral("holidays"), m_file, QStringLiteral("--list")});
        QCOMPARE(listed.code, 0);
        QVERIFY2(listed.out.contains(QLatin1String("[ ] French Holidays (8)\n")), qPrintable(listed.out));

        const Run added =
            cli({QStringLiteral("holidays"), m_file, QStringLiteral("--add"), QStringLiteral("French Holidays")});
        QCOMPARE(added.code, 0);
        QCOMPARE(added.out, QStringLiteral("Added 8 holidays of \"French Holidays\".\n"));
        const QString year = QString::number(QDate::currentDate().year());
        const QStringList bastille = lines(
            cli({QStringLiteral("events"), m_file, QStringLiteral("--date"), QStringLiteral("7/14/") + year}).out);
        QCOMPARE(bastille.size(), 1);
        QVERIFY2(
            bastille.first().startsWith(QStringLiteral("7/14/%1\tevery year\tholiday\tFrench Holidays\t").arg(year)),
            qPrintable(bastille.first()));
        QVERIFY(cli({QStringLiteral("holidays"), m_file, QStringLiteral("--list")})
                    .out.contains(QLatin1String("[x] French Holidays (8)\n")));

        // A set already in the calendar is not added twice, and the file is left as it was.
        const QByteArray before = contentOf(m_file);
        const Run again =
            cli({QStringLiteral("holidays"), m_file, QStringLiteral("--add"), QStringLiteral("French Holidays")});
        QCOMPARE(again.code, 0);
        QVERIFY(again.out.contains(QLatin1String("already")));
        QCOMPARE(contentOf(m_file), before);

        const Run removed =
            cli({QStringLiteral("holidays"), m_file, QStringLiteral("--remove"), QStringLiteral("French Holidays")});
        QCOMPARE(removed.code, 0);
        QCOMPARE(removed.out, QStringLiteral("Removed 8 holidays of \"French Holidays\".\n"));
        QCOMPARE(lines(cli({QStringLiteral("events"), m_file}).out).size(), 0);
    }

    void removeKeepsOtherEvents()
    {
        QCOMPARE(cli({QStringLiteral("add"), m_file, QStringLiteral("--date"), QStringLiteral("7/14/2026"),
                      QStringLiteral("--text"), QStringLiteral("Picnic"), QStringLiteral("--holiday")})
                     .code,
                 0);
        QCOMPARE(
            cli({QStringLiteral("holidays"), m_file, QStringLiteral("--add"), QStringLiteral("French Holidays")}).code,
            0);
        QCOMPARE(lines(cli({QStringLiteral("events"), m_file}).out).size(), 9);
        QCOMPARE(
            cli({QStringLiteral("holidays"), m_file, QStringLiteral("--remove"), QStringLiteral("French Holidays")})
                .code,
            0);
        const QStringList left = lines(cli({QStringLiteral("events"), m_file}).out);
        QCOMPARE(left.size(), 1);
        QVERIFY(left.first().endsWith(QLatin1String("Picnic")));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("unknown set") << QStringList{QStringLiteral("--add"), QStringLiteral("Martian Holidays")} << 1;
        QTest::newRow("names are exact") << QStringList{QStringLiteral("--add"), QStringLiteral("french holidays")}
                                         << 1;
        QTest::newRow("no action") << QStringList{} << 2;
        QTest::newRow("two actions") << QStringList{QStringLiteral("--list"), QStringLiteral("--remove"),
                                                    QStringLiteral("French Holidays")}
                                     << 2;
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        const QByteArray before = contentOf(m_file);
        const Run r = cli(QStringList{QStringLiteral("holidays"), m_file} + args);
        QCOMPARE(r.code, code);
        QVERIFY(!r.err.isEmpty());
        QCOMPARE(contentOf(m_file), before);
    }

    void missingCalendarIsAnError()
    {
        const Run r =
            cli({QStringLiteral("holidays"), m_dir.filePath(QStringLiteral("none.xml")), QStringLiteral("--list")});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(QLatin1String("none.xml")));
    }
};

QTEST_GUILESS_MAIN(TestCliHolidays)
#include "tst_holidaycommands.moc"
