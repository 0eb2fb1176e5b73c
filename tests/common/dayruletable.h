#pragma once

// The table of tests/data/day-rule.json: which events fall on a date. The player's tests read
// the same file, so the program and the published calendar are held to one rule.

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace datelark::test {

struct DayRuleEvent {
    QString date; // M/D/YYYY, as datelark-cli add takes it
    QString text;
    QString repeat; // "day", "week", "month", "year" or empty
    int days = 0;   // several days when above 0
};

struct DayRuleDate {
    QDate date;
    QStringList texts; // sorted
};

struct DayRuleTable {
    QList<DayRuleEvent> events;
    QList<DayRuleDate> dates;
};

inline DayRuleTable dayRuleTable()
{
    QFile file(QStringLiteral(DATELARK_TEST_DATA "/day-rule.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read day-rule.json");
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    DayRuleTable table;
    for (const QJsonValue& v : root.value(QStringLiteral("events")).toArray()) {
        const QJsonObject e = v.toObject();
        table.events.append({e.value(QStringLiteral("date")).toString(), e.value(QStringLiteral("text")).toString(),
                             e.value(QStringLiteral("repeat")).toString(), e.value(QStringLiteral("days")).toInt()});
    }
    const QJsonObject dates = root.value(QStringLiteral("dates")).toObject();
    for (auto it = dates.begin(); it != dates.end(); ++it) {
        DayRuleDate row{QDate::fromString(it.key(), Qt::ISODate), {}};
        for (const QJsonValue& t : it.value().toArray())
            row.texts.append(t.toString());
        row.texts.sort();
        table.dates.append(row);
    }
    if (table.events.isEmpty() || table.dates.isEmpty())
        qFatal("day-rule.json holds no events or no dates");
    return table;
}

} // namespace datelark::test
