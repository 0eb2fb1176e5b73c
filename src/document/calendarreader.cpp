// Reading a calendar file back into a fresh document.
#include "calendardocument.h"
#include "xmlattributes.h"
#include "paths.h"
#include "conversions.h"

#include <QFileInfo>

namespace datelark {

namespace {

const QString CannotOpen = QStringLiteral("This file cannot be opened in Quillmoor Datelark!");

// The parser hands every line break over as a line feed; event texts keep CR LF.
QString elementText(const pugi::xml_node& element)
{
    QString text = xmlUnescape(singleText(element));
    if (text.contains(u'\n'))
        text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

// The writer appends range texts after "<Br><Br>"; they belong to their own range element.
QString cutBeforeRangeText(const QString& text)
{
    const qsizetype cut = text.indexOf(QLatin1String("<Br>"));
    return cut < 0 ? text : text.left(cut);
}

std::unique_ptr<CalendarEvent> newEvent()
{
    auto e = std::make_unique<CalendarEvent>();
    e->dateText = QStringLiteral("0");
    return e;
}

void copyIfPresent(const pugi::xml_node& k, const char* name, QString& field)
{
    if (hasAttr(k, name))
        field = attrText(k, name);
}

bool readBool(const pugi::xml_node& c, const char* name)
{
    return attrText(c, name).toLower() == QLatin1String("t");
}

template <typename Setter>
void readColour(const pugi::xml_node& c, const char* name, Setter set)
{
    const QString text = attrText(c, name);
    if (!text.isEmpty())
        set(hexToColor(text));
}

} // namespace

void CalendarDocument::loadFromFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return;

    m_host->clearHolidayChecks();
    documentLoading = true;
    setDocumentName(info.fileName());
    setDocumentFolder(withTrailingSlash(info.absolutePath()));

    bool found = false;
    // Events are placed by date as addEvent would place them one by one, in one merge at the
    // end: a large file in date order then opens in linear time.
    std::vector<std::unique_ptr<CalendarEvent>> read;
    auto addEvent = [&read](std::unique_ptr<CalendarEvent> e) {
        read.push_back(std::move(e));
        return read.back().get();
    };
    auto closingSteps = [&] {
        addEvents(std::move(read));
        read.clear();
        markHolidayChecks();
        if (!found)
            m_host->showMessage(CannotOpen);
        showSettings();
        setModified(false);
        documentLoading = false;
        invalidate();
    };

    try {
        pugi::xml_document xml;
        const QByteArray localPath = QFile::encodeName(path);
        const pugi::xml_parse_result parsed =
            xml.load_file(localPath.constData(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
        if (!parsed) {
            throw DatelarkError(QStringLiteral("The file is not a valid XML file: %1 (at byte %2).")
                                    .arg(QString::fromUtf8(parsed.description()))
                                    .arg(parsed.offset));
        }

        for (pugi::xml_node root = xml.first_child(); root; root = root.next_sibling()) {
            if (root.type() != pugi::node_element || qstrcmp(root.name(), "events") != 0)
                continue;
            for (pugi::xml_node k = root.first_child(); k; k = k.next_sibling()) {
                if (k.type() != pugi::node_element)
                    continue;
                const char* name = k.name();
                if (qstrcmp(name, "day") == 0) {
                    auto e = newEvent();
                    copyIfPresent(k, "date", e->dateText);
                    copyIfPresent(k, "value", e->value);
                    copyIfPresent(k, "state", e->state);
                    copyIfPresent(k, "catagory", e->catagory);
                    e->dateText = normalizeDateText(xmlUnescape(e->dateText));
                    const QString text = elementText(k);
                    e->recurrent = false;
                    if (e->dateText == QLatin1String("0"))
                        continue; // the placeholder day
                    e->startDate = parseDateText(e->dateText);
                    // Several one-day events of a day share one element, joined by "<bR><bR>".
                    const QStringList parts = cutBeforeRangeText(text).split(QStringLiteral("<bR><bR>"));
                    e->text = parts.first();
                    const CalendarEvent* first = addEvent(std::move(e));
                    for (qsizetype i = 1; i < parts.size(); ++i) {
                        if (parts.at(i).isEmpty())
                            continue;
                        auto more = std::make_unique<CalendarEvent>();
                        more->dateText = first->dateText;
                        more->startDate = first->startDate;
                        more->value = first->value;
                        more->state = first->state;
                        more->catagory = first->catagory;
                        more->text = parts.at(i);
                        addEvent(std::move(more));
                    }
                } else if (qstrcmp(name, "recurrent") == 0) {
                    auto e = newEvent();
                    copyIfPresent(k, "date", e->dateText);
                    copyIfPresent(k, "value", e->value);
                    copyIfPresent(k, "state", e->state);
                    copyIfPresent(k, "type", e->recurType);
                    copyIfPresent(k, "catagory", e->catagory);
                    e->startDate = parseDateText(e->dateText);
                    e->text = cutBeforeRangeText(elementText(k));
                    e->recurrent = true;
                    addEvent(std::move(e));
                } else if (qstrcmp(name, "range") == 0) {
                    auto e = newEvent();
                    copyIfPresent(k, "from", e->dateText);
                    copyIfPresent(k, "to", e->endDateText);
                    copyIfPresent(k, "value", e->value);
                    copyIfPresent(k, "state", e->state);
                    copyIfPresent(k, "type", e->recurType);
                    copyIfPresent(k, "catagory", e->catagory);
                    e->startDate = parseDateText(e->dateText);
                    e->endDate = parseDateText(e->endDateText);
                    e->text = elementText(k);
                    e->recurrent = false;
                    e->isRange = true;
                    addEvent(std::move(e));
                } else if (qstrcmp(name, "quillmoorcalendar") == 0) {
                    found = true;
                    for (pugi::xml_node c = k.child("calendar"); c; c = c.next_sibling("calendar"))
                        applyCalendarElement(&c);
                }
            }
        }
    } catch (...) {
        closingSteps();
        throw;
    }
    closingSteps();
}

void CalendarDocument::applyCalendarElement(const void* element)
{
    const pugi::xml_node& c = *static_cast<const pugi::xml_node*>(element);
    setTransition(attrInt(c, "transition", 0));
    // Only the file name: a calendar file must never make the program copy a file from
    // outside the project folder.
    setBackgroundImage(m_documentFolder + fileNameOf(attrText(c, "bkimage")));
    setMouseOverSound(m_documentFolder + fileNameOf(attrText(c, "mouseoversound")));
    readColour(c, "bkfillclr", [this](Colour v) { setBkfillclr(v); });
    setWidth(attrInt(c, "w", 400));
    setHeight(attrInt(c, "h", 300));
    if (width() == 200)
        setSizePreset(0);
    else if (width() == 400)
        setSizePreset(1);
    else if (width() == 600)
        setSizePreset(2);
    setCalendarlabel(attrText(c, "calendarlabel"));
    setMonths(attrText(c, "months"));
    setDays(attrText(c, "days"));
    setDateformat(attrText(c, "dateformat"));
    readColour(c, "bordercolor", [this](Colour v) { setBordercolor(v); });
    setBordersolid(readBool(c, "bordersolid"));
    useclickactivatescript = readBool(c, "useclickactivatescript");
    setTransparent(readBool(c, "transparent"));
    setBorderdashed(readBool(c, "borderdashed"));
    setShowmonthyear(readBool(c, "showmonthyear"));
    setDaymax(attrInt(c, "daymax", 3));
    setTitleformatfont(attrText(c, "titleformatfont"));
    setCaptionfont(attrText(c, "captionfont"));
    readColour(c, "captionfontcolor", [this](Colour v) { setCaptionfontcolor(v); });
    readColour(c, "captionfontbkcolor", [this](Colour v) { setCaptionfontbkcolor(v); });
    readColour(c, "titleformatcolor", [this](Colour v) { setTitleformatcolor(v); });
    setDocaption(readBool(c, "docaption"));
    setDefaulttextfont(attrText(c, "defaulttextfont"));
    setDefaulttextalign(attrText(c, "defaulttextalign"));
    readColour(c, "defaulttextcolor", [this](Colour v) { setDefaulttextcolor(v); });
    readColour(c, "selectedtextcolor", [this](Colour v) { setSelectedtextcolor(v); });
    readColour(c, "disabledtextcolor", [this](Colour v) { setDisabledtextcolor(v); });
    setDefaulttextbold(readBool(c, "defaulttextbold"));
    setDefaulttextitalic(readBool(c, "defaulttextitalic"));
    setDefaulttextsize(attrInt(c, "defaulttextsize", 300));
    for (int f = 0; f < DayKindCount; ++f) {
        DayStyle& cell = m_cells[size_t(f)];
        const QByteArray prefix = familyName(DayKind(f)).toLatin1();
        auto attr = [&](const char* suffix) { return QByteArray(prefix + suffix); };
        readColour(c, attr("bkfillclr").constData(), [&](Colour v) { cell.bkfillclr = v; });
        readColour(c, attr("bkgradclr").constData(), [&](Colour v) { cell.bkgradclr = v; });
        readColour(c, attr("bkbdrcolor").constData(), [&](Colour v) { cell.bkbdrcolor = v; });
        cell.bkdogradient = readBool(c, attr("bkdogradient").constData());
        cell.bkfillalpha = attrInt(c, attr("bkfillalpha").constData(), 100);
        cell.bkgradangle = attrInt(c, attr("bkgradangle").constData(), 100);
    }
}

} // namespace datelark
