#include "calendardocument.h"
#include "conversions.h"

#include <QHash>

#include <algorithm>
#include <functional>

namespace datelark {

bool documentLoading = false;

namespace {

CalendarDocument* g_currentDocument = nullptr;

DocumentHost& quietHost()
{
    static DocumentHost host;
    return host;
}

QString boolText(bool v)
{
    return v ? QStringLiteral("t") : QStringLiteral("f");
}

bool parseBoolText(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("t") || t == QLatin1String("true") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("f") || t == QLatin1String("false") || t == QLatin1String("0"))
        return false;
    throw ConversionError(QStringLiteral("'%1' is not a boolean (use t or f)").arg(text));
}

int parseIntText(const QString& text)
{
    qint64 v = 0;
    if (!parseInteger(text.trimmed(), &v))
        throw ConversionError(QStringLiteral("'%1' is not an integer").arg(text));
    return int(v);
}

struct Accessor {
    AttrKind kind;
    std::function<QString(const CalendarDocument&)> get;
    std::function<void(CalendarDocument&, const QString&)> set;
};

struct AttributeTable {
    QList<CalendarAttribute> order;
    QHash<QString, Accessor> byName;

    void add(const QString& name, AttrKind kind, std::function<QString(const CalendarDocument&)> get,
             std::function<void(CalendarDocument&, const QString&)> set)
    {
        order.append({name, kind});
        byName.insert(name, Accessor{kind, std::move(get), std::move(set)});
    }
};

#define DL_BOOL(name, getter, setter)                                                                                 \
    t.add(QStringLiteral(name), AttrKind::Bool, [](const CalendarDocument& d) { return boolText(d.getter()); },            \
          [](CalendarDocument& d, const QString& v) { d.setter(parseBoolText(v)); })
#define DL_INT(name, getter, setter)                                                                                  \
    t.add(QStringLiteral(name), AttrKind::Int, [](const CalendarDocument& d) { return QString::number(d.getter()); },      \
          [](CalendarDocument& d, const QString& v) { d.setter(parseIntText(v)); })
#define DL_COLOUR(name, getter, setter)                                                                               \
    t.add(QStringLiteral(name), AttrKind::Colour, [](const CalendarDocument& d) { return colorToHex(d.getter()); },        \
          [](CalendarDocument& d, const QString& v) { d.setter(hexToColor(v.trimmed())); })
#define DL_TEXT(name, getter, setter)                                                                                 \
    t.add(QStringLiteral(name), AttrKind::Text, [](const CalendarDocument& d) { return d.getter(); },                      \
          [](CalendarDocument& d, const QString& v) { d.setter(v); })

const AttributeTable& attributeTable()
{
    static const AttributeTable table = [] {
        AttributeTable t;
        DL_BOOL("bordersolid", bordersolid, setBordersolid);
        DL_BOOL("borderdashed", borderdashed, setBorderdashed);
        t.add(QStringLiteral("useclickactivatescript"), AttrKind::Bool,
              [](const CalendarDocument& d) { return boolText(d.useclickactivatescript); },
              [](CalendarDocument& d, const QString& v) { d.useclickactivatescript = parseBoolText(v); });
        DL_COLOUR("bordercolor", bordercolor, setBordercolor);
        // The calendar background is the component fill colour, whose setter marks the change.
        DL_COLOUR("bkfillclr", bkfillclr, setBkfillclr);
        DL_BOOL("transparent", transparent, setTransparent);
        DL_INT("transition", transition, setTransition);
        DL_BOOL("docaption", docaption, setDocaption);
        DL_TEXT("titleformatfont", titleformatfont, setTitleformatfont);
        DL_TEXT("captionfont", captionfont, setCaptionfont);
        DL_COLOUR("titleformatcolor", titleformatcolor, setTitleformatcolor);
        DL_COLOUR("captionfontbkcolor", captionfontbkcolor, setCaptionfontbkcolor);
        DL_COLOUR("captionfontcolor", captionfontcolor, setCaptionfontcolor);
        t.add(QStringLiteral("bkimage"), AttrKind::Text, [](const CalendarDocument& d) { return d.backgroundImageFile(); },
              [](CalendarDocument& d, const QString& v) { d.setBackgroundImage(v); });
        t.add(QStringLiteral("mouseoversound"), AttrKind::Text,
              [](const CalendarDocument& d) { return d.mouseOverSoundFile(); },
              [](CalendarDocument& d, const QString& v) { d.setMouseOverSound(v); });
        DL_TEXT("calendarlabel", calendarlabel, setCalendarlabel);
        DL_TEXT("months", months, setMonths);
        DL_TEXT("days", days, setDays);
        DL_BOOL("showmonthyear", showmonthyear, setShowmonthyear);
        DL_INT("daymax", daymax, setDaymax);
        DL_TEXT("dateformat", dateformat, setDateformat);
        DL_TEXT("defaulttextfont", defaulttextfont, setDefaulttextfont);
        DL_COLOUR("defaulttextcolor", defaulttextcolor, setDefaulttextcolor);
        DL_BOOL("defaulttextbold", defaulttextbold, setDefaulttextbold);
        DL_BOOL("defaulttextitalic", defaulttextitalic, setDefaulttextitalic);
        DL_INT("defaulttextsize", defaulttextsize, setDefaulttextsize);
        DL_TEXT("defaulttextalign", defaulttextalign, setDefaulttextalign);
        DL_TEXT("titletextfont", titletextfont, setTitletextfont);
        DL_COLOUR("titletextcolor", titletextcolor, setTitletextcolor);
        DL_BOOL("titletextbold", titletextbold, setTitletextbold);
        DL_BOOL("titletextitalic", titletextitalic, setTitletextitalic);
        DL_INT("titletextsize", titletextsize, setTitletextsize);
        DL_COLOUR("selectedtextcolor", selectedtextcolor, setSelectedtextcolor);
        DL_COLOUR("disabledtextcolor", disabledtextcolor, setDisabledtextcolor);
        for (int f = 0; f < DayKindCount; ++f) {
            const auto family = DayKind(f);
            const QString prefix = CalendarDocument::familyName(family);
            t.add(prefix + QStringLiteral("bkfillclr"), AttrKind::Colour,
                  [family](const CalendarDocument& d) { return colorToHex(d.cell(family).bkfillclr); },
                  [family](CalendarDocument& d, const QString& v) { d.cell(family).bkfillclr = hexToColor(v.trimmed()); });
            t.add(prefix + QStringLiteral("bkfillalpha"), AttrKind::Int,
                  [family](const CalendarDocument& d) { return QString::number(d.cell(family).bkfillalpha); },
                  [family](CalendarDocument& d, const QString& v) { d.cell(family).bkfillalpha = parseIntText(v); });
            t.add(prefix + QStringLiteral("bkdogradient"), AttrKind::Bool,
                  [family](const CalendarDocument& d) { return boolText(d.cell(family).bkdogradient); },
                  [family](CalendarDocument& d, const QString& v) { d.cell(family).bkdogradient = parseBoolText(v); });
            t.add(prefix + QStringLiteral("bkgradclr"), AttrKind::Colour,
                  [family](const CalendarDocument& d) { return colorToHex(d.cell(family).bkgradclr); },
                  [family](CalendarDocument& d, const QString& v) { d.cell(family).bkgradclr = hexToColor(v.trimmed()); });
            t.add(prefix + QStringLiteral("bkgradalpha"), AttrKind::Int,
                  [family](const CalendarDocument& d) { return QString::number(d.cell(family).bkgradalpha); },
                  [family](CalendarDocument& d, const QString& v) { d.cell(family).bkgradalpha = parseIntText(v); });
            t.add(prefix + QStringLiteral("bkgradangle"), AttrKind::Int,
                  [family](const CalendarDocument& d) { return QString::number(d.cell(family).bkgradangle); },
                  [family](CalendarDocument& d, const QString& v) { d.cell(family).bkgradangle = parseIntText(v); });
            t.add(prefix + QStringLiteral("bkbdrcolor"), AttrKind::Colour,
                  [family](const CalendarDocument& d) { return colorToHex(d.cell(family).bkbdrcolor); },
                  [family](CalendarDocument& d, const QString& v) { d.cell(family).bkbdrcolor = hexToColor(v.trimmed()); });
        }
        return t;
    }();
    return table;
}

} // namespace

// ---- host ------------------------------------------------------------------------------

DocumentHost::~DocumentHost() = default;
void DocumentHost::showSettings(CalendarDocument&) {}
void DocumentHost::clearHolidayChecks() {}
void DocumentHost::markHolidayChecks(CalendarDocument&) {}
void DocumentHost::navigatePreview(const QString&) {}
void DocumentHost::openPreviewWindow(const QString&, int, int) {}
QString DocumentHost::chooseSaveFileName(const QString&, const QString&)
{
    return QString();
}
void DocumentHost::showRequiredFiles(CalendarDocument&) {}
void DocumentHost::showMessage(const QString&) {}
void DocumentHost::reportError(const QString&) {}
bool DocumentHost::hasLivePreview() const
{
    return false;
}

CalendarDocument* currentDocument()
{
    return g_currentDocument;
}

void setCurrentDocument(CalendarDocument* document)
{
    g_currentDocument = document;
}

// ---- construction ----------------------------------------------------------------------

CalendarDocument::CalendarDocument(const AppFolders& folders, DocumentHost* host)
    : m_folders(folders), m_host(host ? host : &quietHost())
{
    // 1. The size rule sees 200 x 220 as the last known size, so setting it changes nothing.
    setSize(200, 220);
    // 2. The document is the surface itself: it is neither dragged nor selected.
    movable = false;
    selectable = false;
    rubberBand = true;
    writePosition = false;
    writeFont = false;
    m_transparent = false;
    m_sizePreset = 0;
    // 3.
    m_calendarlabel = QStringLiteral("My Calendar");
    useclickactivatescript = true;
    m_bordersolid = false;
    m_bordercolor = 0x000000;
    m_borderdashed = true;
    // 4. Inherited appearance of the control.
    setBkdobk(false);
    setBkdogradient(true);
    setBkfillclr(0xFFFFFF);
    setBkgradclr(0xFFFFFF);
    setBkfillalpha(100);
    setBkgradalpha(100);
    setBkgradangle(70);
    setBkdobdr(false);
    setBkbdrsolid(true);
    setBkbdrcolor(0x808080);
    // 5.
    m_months = QStringLiteral("January,February,March,April,May,June,July,August,September,October,November,December");
    m_days = QStringLiteral("Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday");
    m_showmonthyear = true;
    m_daymax = 3;
    m_dateformat = QStringLiteral("mm/dd/yy");
    m_docaption = true;
    m_captionfont = QStringLiteral("Arial");
    m_captionfontcolor = 0x000000;
    m_captionfontbkcolor = 0xC0C0C0;
    m_titleformatfont = QStringLiteral("Arial");
    m_titleformatcolor = 0x000000;
    m_defaulttextfont = QStringLiteral("arial");
    m_defaulttextcolor = 0x000000;
    m_defaulttextbold = false;
    m_defaulttextitalic = false;
    m_defaulttextsize = 8;
    m_defaulttextalign = QStringLiteral("center");
    m_selectedtextcolor = 0x000000;
    m_disabledtextcolor = 0xFFFFFF;
    struct CellDefault {
        Colour fill;
        bool gradient;
        Colour grad;
        Colour border;
    };
    static const CellDefault cellDefaults[DayKindCount] = {
        {0xFFFFFF, true, 0xC0C0C0, 0x000000},  {0x808080, false, 0xC0C0C0, 0xFF0000}, // dayup, dayover
        {0xFF0000, true, 0xC0C0C0, 0x000000},  {0x808080, false, 0x808080, 0x000000}, // daysel, daydis
        {0x808080, false, 0xC0C0C0, 0x000000}, {0x808080, false, 0xC0C0C0, 0x000000}, // weekend up, over
        {0x808080, false, 0x808080, 0x000000}, {0x808080, false, 0x808080, 0x000000}, // special up, over
        {0xFFFF00, true, 0xC0C0C0, 0x000000},  {0xFFFF00, true, 0xC0C0C0, 0x000000},  // hday up, over
        {0x0000FF, true, 0xC0C0C0, 0x000000},  {0x800080, true, 0xC0C0C0, 0x000000},  // event up, over
    };
    for (int f = 0; f < DayKindCount; ++f) {
        DayStyle& c = m_cells[size_t(f)];
        c.bkfillclr = cellDefaults[f].fill;
        c.bkfillalpha = 100;
        c.bkdogradient = cellDefaults[f].gradient;
        c.bkgradclr = cellDefaults[f].grad;
        c.bkgradalpha = 100;
        c.bkgradangle = 70;
        c.bkbdrcolor = cellDefaults[f].border;
    }
    // 6., 7.
    m_host->clearHolidayChecks();
    showSettings();
    setModified(false);
}

CalendarDocument::~CalendarDocument()
{
    if (g_currentDocument == this)
        g_currentDocument = nullptr;
}

void CalendarDocument::setHost(DocumentHost* host)
{
    m_host = host ? host : &quietHost();
}

void CalendarDocument::releaseDocument()
{
    setCurrentDocument(nullptr);
    delete this;
}

// ---- size ------------------------------------------------------------------------------

void CalendarDocument::setSizePreset(int index)
{
    m_sizePreset = index;
    switch (index) {
    case 0: setSize(200, 220); break;
    case 1: setSize(400, 440); break;
    case 2: setSize(600, 660); break;
    default: break;
    }
}

QString CalendarDocument::sizePresetName(int index)
{
    switch (index) {
    case 0: return QStringLiteral("Small");
    case 1: return QStringLiteral("Medium");
    case 2: return QStringLiteral("Large");
    default: return QString();
    }
}

void CalendarDocument::resized()
{
    if (width() != m_lastWidth || height() != m_lastHeight) {
        m_lastWidth = width();
        m_lastHeight = height();
        setModified(true);
        sizeChanged();
    }
}

// ---- attributes ------------------------------------------------------------------------

QString CalendarDocument::familyName(DayKind family)
{
    static const char* const names[DayKindCount] = {"dayup",       "dayover",   "daysel",   "daydis",
                                                      "weekendup",   "weekendover", "specialup", "specialover",
                                                      "hdayup",      "hdayover",  "eventup",  "eventover"};
    return QString::fromLatin1(names[family]);
}

const QList<CalendarAttribute>& CalendarDocument::calendarAttributes()
{
    return attributeTable().order;
}

bool CalendarDocument::hasAttribute(const QString& name)
{
    return attributeTable().byName.contains(name);
}

QString CalendarDocument::attributeText(const QString& name) const
{
    const auto it = attributeTable().byName.constFind(name);
    if (it == attributeTable().byName.constEnd())
        throw DatelarkError(QStringLiteral("Unknown setting \"%1\".").arg(name));
    return it->get(*this);
}

void CalendarDocument::setAttributeText(const QString& name, const QString& value)
{
    const auto it = attributeTable().byName.constFind(name);
    if (it == attributeTable().byName.constEnd())
        throw DatelarkError(QStringLiteral("Unknown setting \"%1\".").arg(name));
    it->set(*this, value);
}

// ---- events ----------------------------------------------------------------------------

int CalendarDocument::inversionAt(int index) const
{
    if (index < 0 || index + 1 >= int(m_events.size()))
        return 0;
    return m_events[size_t(index)]->startDate > m_events[size_t(index) + 1]->startDate ? 1 : 0;
}

void CalendarDocument::insertEventAt(int index, std::unique_ptr<CalendarEvent> event)
{
    m_inversions -= inversionAt(index - 1);
    m_events.insert(m_events.begin() + index, std::move(event));
    m_inversions += inversionAt(index - 1) + inversionAt(index);
}

CalendarEvent* CalendarDocument::addEvent(std::unique_ptr<CalendarEvent> event)
{
    CalendarEvent* raw = event.get();
    const QDate day = event->startDate;
    int position = 0;
    if (m_inversions == 0) {
        // In a list in date order the walk from the end stops right after the last event on
        // or before the day: the same place, found by halves.
        const auto it = std::upper_bound(m_events.begin(), m_events.end(), day,
                                         [](const QDate& d, const std::unique_ptr<CalendarEvent>& e) {
                                             return d < e->startDate;
                                         });
        position = int(it - m_events.begin());
    } else {
        for (int i = int(m_events.size()) - 1; i >= 0; --i) {
            if (m_events[size_t(i)]->startDate <= day) {
                position = i + 1;
                break;
            }
        }
    }
    insertEventAt(position, std::move(event));
    return raw;
}

void CalendarDocument::addEvents(std::vector<std::unique_ptr<CalendarEvent>> events)
{
    if (m_inversions != 0) {
        for (auto& e : events)
            addEvent(std::move(e));
        return;
    }
    // Adding one by one to a list in date order keeps it in date order with ties in the order
    // added: a stable sort of the new events merged stably after the old ones.
    const auto byDate = [](const std::unique_ptr<CalendarEvent>& a, const std::unique_ptr<CalendarEvent>& b) {
        return a->startDate < b->startDate;
    };
    std::stable_sort(events.begin(), events.end(), byDate);
    const auto oldSize = std::ptrdiff_t(m_events.size());
    m_events.reserve(m_events.size() + events.size());
    for (auto& e : events)
        m_events.push_back(std::move(e));
    std::inplace_merge(m_events.begin(), m_events.begin() + oldSize, m_events.end(), byDate);
}

int CalendarDocument::indexOfEvent(const CalendarEvent* event) const
{
    for (size_t i = 0; i < m_events.size(); ++i) {
        if (m_events[i].get() == event)
            return int(i);
    }
    return -1;
}

void CalendarDocument::removeEventAt(int index)
{
    if (index < 0 || index >= int(m_events.size()))
        return;
    m_inversions -= inversionAt(index - 1) + inversionAt(index);
    m_events.erase(m_events.begin() + index);
    m_inversions += inversionAt(index - 1);
}

void CalendarDocument::swapEvents(int a, int b)
{
    const int n = int(m_events.size());
    if (a < 0 || b < 0 || a >= n || b >= n || a == b)
        return;
    std::swap(m_events[size_t(a)], m_events[size_t(b)]);
    m_inversions = 0;
    for (int i = 0; i + 1 < n; ++i)
        m_inversions += inversionAt(i);
}

int CalendarDocument::removeEventsOfCategory(const QString& catagory)
{
    int removed = 0;
    for (int i = int(m_events.size()) - 1; i >= 0; --i) {
        if (m_events[size_t(i)]->catagory == catagory) {
            removeEventAt(i);
            ++removed;
        }
    }
    return removed;
}

bool CalendarDocument::hasEventOfCategory(const QString& catagory) const
{
    return std::any_of(m_events.begin(), m_events.end(),
                       [&](const std::unique_ptr<CalendarEvent>& e) { return e->catagory == catagory; });
}

bool CalendarDocument::eventMatchesDate(const CalendarEvent& event, const QDate& date)
{
    if (event.startDate == date)
        return true;
    if (!event.recurrent || !event.startDate.isValid() || !date.isValid())
        return false;
    if (event.recurType == QLatin1String("day"))
        return true;
    if (event.recurType == QLatin1String("week"))
        return event.startDate.dayOfWeek() == date.dayOfWeek();
    if (event.recurType == QLatin1String("month"))
        return event.startDate.day() == date.day();
    if (event.recurType == QLatin1String("year"))
        return event.startDate.dayOfYear() == date.dayOfYear();
    return false;
}

QList<CalendarEvent*> CalendarDocument::eventsForDate(const QDate& date) const
{
    QList<CalendarEvent*> out;
    for (const auto& e : m_events) {
        if (eventMatchesDate(*e, date))
            out << e.get();
    }
    return out;
}

void CalendarDocument::addChildComponent(CalendarComponent* component)
{
    component->setParentObject(this);
    m_childComponents.append(component);
}

// ---- windows ---------------------------------------------------------------------------

void CalendarDocument::showSettings()
{
    m_host->showSettings(*this);
    refreshPreview();
}

void CalendarDocument::markHolidayChecks()
{
    m_host->markHolidayChecks(*this);
}

} // namespace datelark
