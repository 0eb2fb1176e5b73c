// Reading a calendar file back into a fresh document.
#include "document/calendardocument.h"
#include "document/settingfields.h"
#include "document/xmlattributes.h"
#include "document/xmlfile.h"
#include "util/conversions.h"
#include "util/coretext.h"
#include "util/paths.h"

#include <QFileInfo>

namespace datelark {

namespace {

// The parser hands every line break over as a line feed; event texts keep CR LF.
QString elementText(const pugi::xml_node& element)
{
    // Unescapes the element's single text; a text with no line feed comes back unchanged, and
    // "a\nb" becomes "a\r\nb".
    QString text = xmlUnescape(singleText(element));
    if (text.contains(u'\n'))
        text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

// The writer appends range texts after "<Br><Br>"; they belong to their own range element.
QString cutBeforeRangeText(const QString& text)
{
    // The search is case-sensitive, so the "<bR>" that joins same-day events is not matched:
    // "Lunch<bR><bR>Call<Br><Br>Trip" is cut to "Lunch<bR><bR>Call", and a text with no "<Br>"
    // comes back whole.
    const qsizetype cut = text.indexOf(QLatin1String("<Br>"));
    return cut < 0 ? text : text.left(cut);
}

// Older versions wrote the end of a range that ran past the last day as a five-digit year.
// Such an event is left out and named; the rest of the calendar opens.
bool isPastLastDay(const CalendarEvent& e, QStringList& skipped)
{
    // A range is also checked on its end date, so one that starts in time but ends past the last
    // day is left out too.
    const bool past = isDateTextPastLastDay(e.dateText) || (e.isRange && isDateTextPastLastDay(e.endDateText));
    if (past) {
        const QString dates =
            e.isRange ? datelark::CoreText::tr("%1 to %2").arg(e.dateText, e.endDateText) : e.dateText;
        // The quoted text is collapsed to single spaces and held to 40 characters: 39 are kept,
        // plus an ellipsis.
        QString text = e.text.simplified();
        if (text.size() > 40)
            text = text.left(39) + QChar(0x2026);
        skipped << datelark::CoreText::tr("Left out the event of %1 (\"%2\"): a calendar holds no date after %3.")
                       .arg(dates, text, formatDateText(lastDateTextDay()));
    }
    return past;
}

// Leaves the field as it was when the attribute is absent, so the caller's defaults survive.
void copyIfPresent(const pugi::xml_node& k, const char* name, QString& field)
{
    if (hasAttr(k, name))
        field = attrText(k, name);
}

// An event with the attributes every event element carries.
std::unique_ptr<CalendarEvent> newEvent(const pugi::xml_node& k)
{
    // The date text starts as "0", the same text as the writer's placeholder day; each caller then
    // copies its own date attribute over it when one is present.
    auto e = std::make_unique<CalendarEvent>();
    e->dateText = QStringLiteral("0");
    copyIfPresent(k, "value", e->value);
    copyIfPresent(k, "state", e->state);
    copyIfPresent(k, "catagory", e->category);
    return e;
}

bool readBool(const pugi::xml_node& c, const char* name)
{
    // Only "t", in any case, reads as true; a missing attribute, "true" or "1" all read as false.
    return attrText(c, name).toLower() == QLatin1String("t");
}

// The fallback is used only by the integer overload of readValue; every other kind ignores it.
struct SettingRead {
    const char* name;
    int fallback = 0;
};

template <typename Setter> void readColour(const pugi::xml_node& c, const char* name, Setter set)
{
    // An empty or missing attribute leaves the colour as it was, since the setter is then not
    // called.
    const QString text = attrText(c, name);
    if (!text.isEmpty())
        set(hexToColor(text));
}

// Reads one setting by the kind of its member.
void readValue(const pugi::xml_node& c, const char* name, int, QString& member)
{
    member = attrText(c, name);
}
void readValue(const pugi::xml_node& c, const char* name, int, bool& member)
{
    member = readBool(c, name);
}
void readValue(const pugi::xml_node& c, const char* name, int fallback, int& member)
{
    member = attrInt(c, name, fallback);
}
void readValue(const pugi::xml_node& c, const char* name, int, Colour& member)
{
    readColour(c, name, [&member](Colour v) { member = v; });
}
void readValue(const pugi::xml_node& c, const char* name, int, WeekStart& member)
{
    // Missing in older files; an unknown value keeps the calendar drawable.
    WeekStart start = WeekStart::Sunday;
    parseWeekStart(attrText(c, name), &start);
    member = start;
}
void readValue(const pugi::xml_node& c, const char* name, int, EventList& member)
{
    // As with the week start, a text that cannot be read leaves None.
    EventList list = EventList::None;
    parseEventList(attrText(c, name), &list);
    member = list;
}
void readValue(const pugi::xml_node& c, const char* name, int, ListCount& member)
{
    // A count that cannot be read keeps ListCount's own default of 10, since parseListCount writes
    // only a whole number from 1 to 100.
    ListCount count;
    parseListCount(attrText(c, name), &count);
    member = count;
}

// The setting is found by its file name. visitSetting hands the matching member to the generic
// lambda, whose member type picks a readValue overload, and the second callback ignores settings
// of the DocumentSetting kind. The assertion catches a name missing from the table in debug builds
// only.
void readSetting(CalendarSettings& settings, const pugi::xml_node& c, const QByteArray& name, int fallback)
{
    const SettingField* field = settingField(QString::fromLatin1(name));
    Q_ASSERT(field);
    visitSetting(
        *field, settings, [&](auto& member) { readValue(c, name.constData(), fallback, member); },
        [](const DocumentSetting&) {});
}

} // namespace

bool CalendarDocument::loadFromFile(const QString& path)
{
    // A path that is not an existing regular file returns false before anything in the document
    // changes.
    const QFileInfo info(path);
    if (!info.isFile())
        return false;

    // The name and the folder are set before parsing, because applyCalendarElement builds the
    // image and sound paths from the folder.
    m_host->clearHolidayChecks();
    setDocumentName(info.fileName());
    setDocumentFolder(withTrailingSlash(info.absolutePath()));

    bool found = false;
    QStringList skipped;
    // Events are placed by date as addEvent would place them one by one, in one merge at the
    // end: a large file in date order then opens in linear time.
    std::vector<std::unique_ptr<CalendarEvent>> read;
    // The returned pointer stays valid after later push_backs, since the vector holds unique_ptrs
    // and a reallocation moves only the pointers.
    auto addEvent = [&read](std::unique_ptr<CalendarEvent> e) {
        read.push_back(std::move(e));
        return read.back().get();
    };
    // Runs whether reading ends normally or by an exception, so the events read so far are placed
    // and the settings shown either way; setModified(false) follows every change, so loading never
    // leaves the document marked as changed.
    auto closingSteps = [&] {
        placeEvents(std::move(read));
        // A moved-from vector is valid but unspecified; clearing it makes it empty for certain.
        read.clear();
        markHolidayChecks();
        // The message appears only when no "quillmoorcalendar" element was found, even if events
        // were read.
        if (!found)
            m_host->showMessage(datelark::CoreText::tr("This file cannot be opened in Quillmoor Datelark!"));
        showSettings();
        setModified(false);
        Q_EMIT appearanceChanged();
    };

    try {
        pugi::xml_document xml;
        // Comments and processing instructions are kept as nodes; the loops below skip every node
        // that is not an element.
        const pugi::xml_parse_result parsed =
            loadXmlFile(xml, path, pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
        if (!parsed) {
            throw DatelarkError(datelark::CoreText::tr("The file is not a valid XML file: %1 (at byte %2).")
                                    .arg(xmlParseErrorText(parsed))
                                    .arg(parsed.offset));
        }

        // Only top-level elements named "events" are read; anything else at the top level is
        // passed over.
        for (pugi::xml_node root = xml.first_child(); root; root = root.next_sibling()) {
            if (root.type() != pugi::node_element || qstrcmp(root.name(), "events") != 0)
                continue;
            for (pugi::xml_node k = root.first_child(); k; k = k.next_sibling()) {
                if (k.type() != pugi::node_element)
                    continue;
                const char* name = k.name();
                if (qstrcmp(name, "day") == 0) {
                    auto e = newEvent(k);
                    copyIfPresent(k, "date", e->dateText);
                    // The date is unescaped before it is normalized, so an escaped entity in the
                    // attribute reaches normalizeDateText as plain text.
                    e->dateText = normalizeDateText(xmlUnescape(e->dateText));
                    const QString text = elementText(k);
                    e->recurrent = false;
                    if (e->dateText == QLatin1String("0"))
                        continue; // the placeholder day
                    // The text is set before the date check, so that a left-out event is quoted by
                    // its text.
                    e->text = text;
                    if (isPastLastDay(*e, skipped))
                        continue;
                    e->startDate = parseDateText(e->dateText);
                    // Several one-day events of a day share one element, joined by "<bR><bR>".
                    const QStringList parts = cutBeforeRangeText(text).split(QStringLiteral("<bR><bR>"));
                    e->text = parts.first();
                    // The first part becomes the stored event, and each further non-empty part is
                    // a copy of it that differs only in text, so all of them share its date,
                    // state, value and category. For "A<bR><bR><bR><bR>B", the split gives "A", ""
                    // and "B", which makes two events.
                    const CalendarEvent* first = addEvent(std::move(e));
                    for (qsizetype i = 1; i < parts.size(); ++i) {
                        if (parts.at(i).isEmpty())
                            continue;
                        auto more = std::make_unique<CalendarEvent>(*first);
                        more->text = parts.at(i);
                        addEvent(std::move(more));
                    }
                } else if (qstrcmp(name, "recurrent") == 0) {
                    auto e = newEvent(k);
                    copyIfPresent(k, "date", e->dateText);
                    copyIfPresent(k, "type", e->recurrence);
                    // A recurrent element also carries the range texts of its day, and those are
                    // cut off here.
                    e->text = cutBeforeRangeText(elementText(k));
                    if (isPastLastDay(*e, skipped))
                        continue;
                    e->startDate = parseDateText(e->dateText);
                    e->recurrent = true;
                    addEvent(std::move(e));
                } else if (qstrcmp(name, "range") == 0) {
                    auto e = newEvent(k);
                    copyIfPresent(k, "from", e->dateText);
                    copyIfPresent(k, "to", e->endDateText);
                    copyIfPresent(k, "type", e->recurrence);
                    // A range's own text is kept whole; only day and recurrent elements carry
                    // appended range texts.
                    e->text = elementText(k);
                    e->recurrent = false;
                    e->isRange = true;
                    if (isPastLastDay(*e, skipped))
                        continue;
                    e->startDate = parseDateText(e->dateText);
                    e->endDate = parseDateText(e->endDateText);
                    addEvent(std::move(e));
                } else if (qstrcmp(name, "quillmoorcalendar") == 0) {
                    // Each calendar child is applied in turn, so a later one overwrites the
                    // settings of an earlier one.
                    found = true;
                    for (pugi::xml_node c = k.child("calendar"); c; c = c.next_sibling("calendar"))
                        applyCalendarElement(&c);
                }
            }
        }
    } catch (...) {
        // The closing steps run before the exception goes on, and the skipped-events report is
        // then not shown.
        closingSteps();
        throw;
    }
    closingSteps();
    // Left-out events are reported together, one per line, after the document has been set up.
    if (!skipped.isEmpty())
        m_host->reportSkippedEvents(skipped.join(u'\n'));
    // True only when the file held a "quillmoorcalendar" element; events alone do not make it
    // true.
    return found;
}

void CalendarDocument::applyCalendarElement(const void* element)
{
    // The element comes in as an untyped pointer and must point to a pugi::xml_node.
    const pugi::xml_node& c = *static_cast<const pugi::xml_node*>(element);
    // The transition is read on its own, with 0 when it is missing or cannot be read.
    readSetting(m_settings, c, "transition", 0);
    // Only the file name: a calendar file must never make the program copy a file from
    // outside the project folder.
    setBackgroundImage(m_documentFolder + fileNameOf(attrText(c, "bkimage")));
    setMouseOverSound(m_documentFolder + fileNameOf(attrText(c, "mouseoversound")));
    // A missing fill colour keeps the document's current fill.
    readColour(c, "bkfillclr", [this](Colour v) { setFillColour(v); });
    // Missing sizes read as 400 by 300.
    setWidth(attrInt(c, "w", 400));
    setHeight(attrInt(c, "h", 300));
    // The preset follows the width alone: 200, 400 and 600 pick presets 0, 1 and 2, and any other
    // width leaves the preset as it was.
    if (width() == 200)
        setSizePreset(0);
    else if (width() == 400)
        setSizePreset(1);
    else if (width() == 600)
        setSizePreset(2);
    // Applied in this order: a bad colour stops the reading with the settings before it
    // applied. An integer that is missing or unreadable takes the fallback given here. The title
    // text settings and the gradient alphas are not read back.
    static const SettingRead settingReads[] = {{"calendarlabel"},
                                               {"language"},
                                               {"months"},
                                               {"days"},
                                               {"dateformat"},
                                               {"weekstart"},
                                               {"daytitles"},
                                               {"eventlist"},
                                               {"listcount"},
                                               {"bordercolor"},
                                               {"bordersolid"},
                                               {"useclickactivatescript"},
                                               {"transparent"},
                                               {"borderdashed"},
                                               {"showmonthyear"},
                                               {"daymax", 3},
                                               {"titleformatfont"},
                                               {"captionfont"},
                                               {"captionfontcolor"},
                                               {"captionfontbkcolor"},
                                               {"titleformatcolor"},
                                               {"docaption"},
                                               {"defaulttextfont"},
                                               {"defaulttextalign"},
                                               {"defaulttextcolor"},
                                               {"selectedtextcolor"},
                                               {"disabledtextcolor"},
                                               {"defaulttextbold"},
                                               {"defaulttextitalic"},
                                               {"defaulttextsize", 300}};
    for (const SettingRead& read : settingReads)
        readSetting(m_settings, c, QByteArray(read.name), read.fallback);
    static const SettingRead dayStyleReads[] = {{"bkfillclr"},    {"bkgradclr"},        {"bkbdrcolor"},
                                                {"bkdogradient"}, {"bkfillalpha", 100}, {"bkgradangle", 100}};
    // Each of the twelve day kinds reads its six attributes under its prefix, so "hdayup" with
    // "bkfillclr" reads "hdayupbkfillclr"; a missing alpha or angle reads as 100.
    for (std::size_t k = 0; k < DayKindCount; ++k) {
        const QByteArray prefix = dayKindPrefix(DayKind(k)).toLatin1();
        for (const SettingRead& read : dayStyleReads)
            readSetting(m_settings, c, prefix + read.name, read.fallback);
    }
}

} // namespace datelark
