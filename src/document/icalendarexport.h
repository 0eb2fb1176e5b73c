#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

namespace datelark {

class CalendarDocument;

// The document's events as an iCalendar feed (RFC 5545): CR LF lines folded at 75 octets.
// SUMMARY is the first line of the text without its markup, DESCRIPTION the lines after it.
// stamp is the DTSTAMP of every event (now when invalid).
QByteArray buildICalendarFeed(const CalendarDocument& document, const QDateTime& stamp = QDateTime());
// Written atomically: a failed write leaves the old file. Throws DatelarkError.
void writeICalendarFeed(const CalendarDocument& document, const QString& path);
// The UIDs the document's events have in its feed: an import of the feed knows them.
QSet<QByteArray> icalendarUids(const CalendarDocument& document);
// The event text without its HTML: line breaks kept, entities decoded.
QString plainTextOfEventHtml(const QString& html);

} // namespace datelark
