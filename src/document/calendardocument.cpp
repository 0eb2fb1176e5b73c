/*
 * Maps the named attribute lines of the calendar file onto the document's settings through a
 * lookup table built once, turning text into each member's type and checking its range or allowed
 * words before storing it. It also owns the list of events, kept in date order as far as possible,
 * and counts the neighbouring pairs that are out of order so that insertions can search by halves
 * while that count is zero. Window work is passed to a DocumentHost, with a shared do-nothing host
 * standing in when none is given. Index and clean changes of the undo stack drive the modified
 * flag.
 */
#include "document/calendardocument.h"

#include "document/calendarlanguage.h"
#include "document/settingfields.h"
#include "util/conversions.h"

#include <QHash>

#include <algorithm>
#include <type_traits>
#include <variant>

namespace datelark {

namespace {

// Shared do-nothing host for documents given none; as a function-local static it is built on first
// use and outlives every document that points at it.
DocumentHost& quietHost()
{
    static DocumentHost host;
    return host;
}

// File form of a boolean: "t" or "f".
QString boolText(bool v)
{
    return v ? QStringLiteral("t") : QStringLiteral("f");
}

// Accepts t/true/1 and f/false/0 in any case, with surrounding spaces; any other word, such as
// "yes", throws ConversionError.
bool parseBoolText(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("t") || t == QLatin1String("true") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("f") || t == QLatin1String("false") || t == QLatin1String("0"))
        return false;
    throw ConversionError(QStringLiteral("'%1' is not a boolean (use t or f)").arg(text));
}

// Throws ConversionError when parseInteger rejects the trimmed text; otherwise the 64-bit result
// is returned as an int.
int parseIntText(const QString& text)
{
    qint64 v = 0;
    if (!parseInteger(text.trimmed(), &v))
        throw ConversionError(QStringLiteral("'%1' is not an integer").arg(text));
    return int(v);
}

// Chooses the attribute kind from the member type at compile time: bool is Bool, int and ListCount
// are Int, Colour is Colour, and every other type (QString, WeekStart, EventList) is Text.
template <typename T> constexpr AttrKind kindOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return AttrKind::Bool;
    else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, ListCount>)
        return AttrKind::Int;
    else if constexpr (std::is_same_v<T, Colour>)
        return AttrKind::Colour;
    else
        return AttrKind::Text;
}

// One valueText overload per member type; the generic visitor in attributeText picks the right one
// through overload resolution.
QString valueText(bool v)
{
    return boolText(v);
}
QString valueText(int v)
{
    return QString::number(v);
}
QString valueText(Colour v)
{
    return colorToHex(v);
}
QString valueText(const QString& v)
{
    return v;
}
QString valueText(WeekStart v)
{
    return weekStartText(v);
}
QString valueText(EventList v)
{
    return eventListText(v);
}
QString valueText(ListCount v)
{
    return QString::number(v.value);
}

// One parseValue overload per member type; each one writes into v or throws ConversionError, and
// for the enum-like types a false return from the parse helper is turned into that throw.
void parseValue(const QString& text, bool& v)
{
    v = parseBoolText(text);
}
void parseValue(const QString& text, int& v)
{
    v = parseIntText(text);
}
// A colour of the file has six hexadecimal digits; more would be cut to the last six.
Colour parseColourText(const QString& text)
{
    // Any value hexToColor gives above 0xFFFFFF is rejected, except for the word clNone (in any
    // case), which is let through whatever it converts to.
    const QString t = text.trimmed();
    const Colour v = hexToColor(t);
    if (v > 0xFFFFFF && t.compare(QLatin1String("clNone"), Qt::CaseInsensitive) != 0)
        throw ConversionError(
            QStringLiteral("'%1' is not a colour (use 0x000000 to 0xFFFFFF, or a name such as clRed)").arg(text));
    return v;
}

void parseValue(const QString& text, Colour& v)
{
    v = parseColourText(text);
}
void parseValue(const QString& text, QString& v)
{
    v = text;
}
void parseValue(const QString& text, WeekStart& v)
{
    if (!parseWeekStart(text, &v))
        throw ConversionError(QStringLiteral("'%1' is not a week start (use sunday, monday or saturday)").arg(text));
}
void parseValue(const QString& text, EventList& v)
{
    if (!parseEventList(text, &v))
        throw ConversionError(QStringLiteral("'%1' is not an event list (use none, month or upcoming)").arg(text));
}
void parseValue(const QString& text, ListCount& v)
{
    if (!parseListCount(text, &v))
        throw ConversionError(QStringLiteral("'%1' is not a number from %2 to %3")
                                  .arg(text)
                                  .arg(ListCount::Minimum)
                                  .arg(ListCount::Maximum));
}

// The values a setting can mean beyond those of its kind; a setting not named here takes
// any value of its kind.
struct IntLimit {
    // Matched with endsWith, so "bkfillalpha" also limits each day kind's prefixed "bkfillalpha".
    QLatin1String name; // a whole name, or the suffix of a day kind's setting
    int min;
    int max;
    // Wording of the accepted values, used in the error message.
    QLatin1String allowed;
};

// Only Int settings are checked against this table; titletextsize alone allows 0.
const IntLimit IntLimits[] = {
    {QLatin1String("bkfillalpha"), 0, 100, QLatin1String("an opacity from 0 to 100 percent")},
    {QLatin1String("bkgradalpha"), 0, 100, QLatin1String("an opacity from 0 to 100 percent")},
    {QLatin1String("daymax"), 1, 100, QLatin1String("a number of events from 1 to 100")},
    {QLatin1String("defaulttextsize"), 1, 300, QLatin1String("a text size from 1 to 300")},
    {QLatin1String("titletextsize"), 0, 300, QLatin1String("a text size from 1 to 300, or 0 for automatic")},
    {QLatin1String("transition"), 0, 3,
     QLatin1String("0 left to right, 1 right to left, 2 top to bottom or 3 bottom to top")},
};

// Checks every limit whose name ends the setting name. Example: "transition" with "5" parses to 5,
// which is above 3, so this throws "'5' is out of range (use 0 left to right, ...)".
void checkValue(const QString& name, const QString& text, int v)
{
    for (const IntLimit& limit : IntLimits) {
        if (name.endsWith(limit.name) && (v < limit.min || v > limit.max))
            throw ConversionError(QStringLiteral("'%1' is out of range (use %2)").arg(text, limit.allowed));
    }
}

// One of a few words, in any case; stored in lower case as the player compares them.
void checkChoice(QString& v, const QString& text, const QStringList& choices, const QString& what)
{
    // Trimmed and lowered before the comparison, so " Center" is stored as "center"; the error
    // text joins all choices but the last with commas and puts "or" before the last, so choices
    // must not be empty.
    const QString word = v.trimmed().toLower();
    if (!choices.contains(word)) {
        QStringList quoted = choices;
        const QString last = quoted.takeLast();
        throw ConversionError(
            QStringLiteral("'%1' is not %2 (use %3 or %4)").arg(text, what, quoted.join(QLatin1String(", ")), last));
    }
    v = word;
}

// The player splits the names at commas and shows its own name for an empty one.
void checkNames(const QString& v, const QString& text, int count, const QString& what)
{
    // Splits at every comma. Example: "Jan,Feb" for months gives 2 names instead of 12 and throws;
    // "Jan,,Mar,..." throws as well, because an empty or spaces-only name counts as blank.
    const QStringList names = v.split(u',');
    const bool blank = std::any_of(names.begin(), names.end(), [](const QString& n) { return n.trimmed().isEmpty(); });
    if (names.size() != count || blank)
        throw ConversionError(QStringLiteral("'%1' is not a list of %2 (use %3 names separated by commas, none empty)")
                                  .arg(text, what)
                                  .arg(count));
}

// One of the player's languages, stored as that list writes it; empty unsets it.
void checkLanguage(QString& v, const QString& text)
{
    // Text made only of spaces becomes an empty string, which leaves the language unset.
    if (v.trimmed().isEmpty()) {
        v.clear();
        return;
    }
    // knownCalendarLanguage returns the list's own spelling of the language, or an empty string
    // when the language is unknown.
    v = knownCalendarLanguage(v);
    if (v.isEmpty()) {
        QStringList tags = calendarLanguages();
        const QString last = tags.takeLast();
        throw ConversionError(QStringLiteral("'%1' is not a calendar language (use %2 or %3)")
                                  .arg(text, tags.join(QLatin1String(", ")), last));
    }
}

// Checks the text settings by their exact names; any other text setting is stored as parsed.
void checkValue(const QString& name, const QString& text, QString& v)
{
    if (name == QLatin1String("months"))
        checkNames(v, text, 12, QStringLiteral("month names"));
    else if (name == QLatin1String("days"))
        checkNames(v, text, 7, QStringLiteral("day names"));
    else if (name == QLatin1String("defaulttextalign"))
        checkChoice(v, text, {QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")},
                    QStringLiteral("an alignment"));
    else if (name == QLatin1String("dateformat"))
        checkChoice(v, text, {QStringLiteral("mm/dd/yy"), QStringLiteral("dd/mm/yy")}, QStringLiteral("a date format"));
    else if (name == QLatin1String("language"))
        checkLanguage(v, text);
}

// Fallback for bool, Colour, ListCount and the enum types, which get no check beyond their parse;
// non-template overloads win for int and QString.
template <typename T> void checkValue(const QString&, const QString&, const T&) {}

// order holds the rows in the sequence of the add calls, which is the order the file lists them
// in; byName finds a row's field by its name.
struct AttributeTable {
    QList<CalendarAttribute> order;
    QHash<QString, SettingField> byName;

    // A plain member of CalendarSettings; the empty day-style pointer marks it as calendar-wide.
    template <typename T> void add(const char* name, T CalendarSettings::*member)
    {
        add(QString::fromLatin1(name), kindOf<T>(), SettingRef<T>{member, nullptr});
    }
    // A setting left out of the file while it keeps the value of a new calendar.
    template <typename T> void addOptional(const char* name, T CalendarSettings::*member)
    {
        // omittedValue is the text of the member in a default-constructed CalendarSettings, so the
        // writer can tell when the value matches a new calendar's.
        add(name, member);
        order.last().omittedValue = valueText(CalendarSettings().*member);
    }
    // A member of the DayStyle for one day kind; the name is the kind's prefix followed by the
    // suffix.
    template <typename T> void add(const QString& prefix, DayKind kind, const char* suffix, T DayStyle::*member)
    {
        add(prefix + QLatin1String(suffix), kindOf<T>(), SettingRef<T>{nullptr, member, kind});
    }
    // A value computed by the getter and setter of the DocumentSetting, not stored as a plain
    // member.
    void add(const char* name, AttrKind kind, DocumentSetting setting)
    {
        add(QString::fromLatin1(name), kind, SettingField(setting));
    }

private:
    // QHash::insert replaces an existing entry, so a second add with the same name would leave two
    // rows in order and only the later field in byName.
    void add(const QString& name, AttrKind kind, SettingField field)
    {
        order.append({name, kind});
        byName.insert(name, field);
    }
};

const AttributeTable& attributeTable()
{
    using S = CalendarSettings;
    // Built once, on first use, by the lambda; local static initialisation runs only once even
    // across threads.
    static const AttributeTable table = [] {
        AttributeTable t;
        t.add("bordersolid", &S::solidBorder);
        t.add("borderdashed", &S::dashedBorder);
        t.add("useclickactivatescript", &S::embedWithScript);
        t.add("bordercolor", &S::borderColour);
        // The calendar background is the component fill colour, whose setter marks the change.
        t.add("bkfillclr", AttrKind::Colour,
              {[](const CalendarDocument& d) { return colorToHex(d.fillColour()); },
               [](CalendarDocument& d, const QString& v) { d.setFillColour(parseColourText(v)); }});
        t.add("transparent", &S::transparent);
        t.add("transition", &S::transition);
        t.add("docaption", &S::showViewer);
        t.add("titleformatfont", &S::namesFont);
        t.add("captionfont", &S::viewerFont);
        t.add("titleformatcolor", &S::namesColour);
        t.add("captionfontbkcolor", &S::viewerBackgroundColour);
        t.add("captionfontcolor", &S::viewerTextColour);
        // Setting a background picture or a sound also finds its source file.
        t.add("bkimage", AttrKind::Text,
              {[](const CalendarDocument& d) { return d.backgroundImageFile(); },
               [](CalendarDocument& d, const QString& v) { d.setBackgroundImage(v); }, SettingMedia::Picture});
        t.add("mouseoversound", AttrKind::Text,
              {[](const CalendarDocument& d) { return d.mouseOverSoundFile(); },
               [](CalendarDocument& d, const QString& v) { d.setMouseOverSound(v); }, SettingMedia::Sound});
        t.add("calendarlabel", &S::title);
        t.addOptional("language", &S::language);
        t.add("months", &S::monthNames);
        t.add("days", &S::dayNames);
        t.add("showmonthyear", &S::showMonthYear);
        t.add("daymax", &S::dayMax);
        t.add("dateformat", &S::dateFormat);
        t.addOptional("weekstart", &S::weekStart);
        t.addOptional("daytitles", &S::dayTitles);
        t.addOptional("eventlist", &S::eventList);
        t.addOptional("listcount", &S::listCount);
        t.add("defaulttextfont", &S::defaultTextFont);
        t.add("defaulttextcolor", &S::defaultTextColour);
        t.add("defaulttextbold", &S::defaultTextBold);
        t.add("defaulttextitalic", &S::defaultTextItalic);
        t.add("defaulttextsize", &S::defaultTextSize);
        t.add("defaulttextalign", &S::defaultTextAlign);
        t.add("titletextfont", &S::titleFont);
        t.add("titletextcolor", &S::titleColour);
        t.add("titletextbold", &S::titleBold);
        t.add("titletextitalic", &S::titleItalic);
        t.add("titletextsize", &S::titleSize);
        t.add("selectedtextcolor", &S::selectedTextColour);
        t.add("disabledtextcolor", &S::disabledTextColour);
        // Each day kind gets seven rows, from fill colour to border colour, named with that kind's
        // prefix.
        for (std::size_t k = 0; k < DayKindCount; ++k) {
            const auto kind = DayKind(k);
            const QString prefix = dayKindPrefix(kind);
            t.add(prefix, kind, "bkfillclr", &DayStyle::fillColour);
            t.add(prefix, kind, "bkfillalpha", &DayStyle::fillAlpha);
            t.add(prefix, kind, "bkdogradient", &DayStyle::gradient);
            t.add(prefix, kind, "bkgradclr", &DayStyle::gradientColour);
            t.add(prefix, kind, "bkgradalpha", &DayStyle::gradientAlpha);
            t.add(prefix, kind, "bkgradangle", &DayStyle::gradientAngle);
            t.add(prefix, kind, "bkbdrcolor", &DayStyle::borderColour);
        }
        return t;
    }();
    return table;
}

} // namespace

// ---- host ------------------------------------------------------------------------------

DocumentHost::~DocumentHost() = default;
// The default host does nothing, so a document can be used without any windows.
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
// Goes through showMessage, so a host that overrides only showMessage also gets these notices.
void DocumentHost::reportSkippedEvents(const QString& text)
{
    showMessage(text);
}
// The default host neither publishes a feed nor has a live preview.
bool DocumentHost::publishesFeed() const
{
    return false;
}
bool DocumentHost::hasLivePreview() const
{
    return false;
}
void DocumentHost::showRestoredState(CalendarDocument&) {}
void DocumentHost::documentSaved(CalendarDocument&) {}

// ---- construction ----------------------------------------------------------------------

CalendarDocument::CalendarDocument(const AppFolders& folders, DocumentHost* host)
    : m_folders(folders), m_host(host ? host : &quietHost()), m_undoStack(std::make_unique<QUndoStack>())
{
    // Undoing back to the saved state leaves nothing unsaved; any other step leaves a change.
    const auto follow = [this] { setModified(!m_undoStack->isClean()); };
    // The undo stack is the context object, so both connections end when the stack is destroyed.
    QObject::connect(m_undoStack.get(), &QUndoStack::indexChanged, m_undoStack.get(), follow);
    QObject::connect(m_undoStack.get(), &QUndoStack::cleanChanged, m_undoStack.get(), follow);
    // The size rule sees 200 x 220 as the last known size, so setting it changes nothing.
    setSize(200, 220);
    // The calendar's own component lines leave out position and font.
    writePosition = false;
    writeFont = false;
    // Preset 0 is Small, the 200 x 220 size just set.
    m_sizePreset = 0;
    // The calendar-wide settings start at their member defaults; the component part differs
    // from a plain component's.
    setFillsWithColour(false);
    setFillsWithGradient(true);
    setFillColour(0xFFFFFF);
    setGradientColour(0xFFFFFF);
    setFillAlpha(100);
    setGradientAlpha(100);
    setGradientAngle(70);
    setDrawsBorder(false);
    setSolidBorder(true);
    setBorderColour(0x808080);
    // The setters above mark the document as changed, so clearing the modified flag has to come
    // last.
    m_host->clearHolidayChecks();
    showSettings();
    setModified(false);
}

CalendarDocument::~CalendarDocument()
{
    // Clearing the history on its way out must not reach this half-destroyed document.
    m_undoStack->blockSignals(true);
    // Destroys the stack here, while the rest of the document is still whole.
    m_undoStack.reset();
}

void CalendarDocument::setHost(DocumentHost* host)
{
    // A null host falls back to the do-nothing host, so m_host is never null.
    m_host = host ? host : &quietHost();
}

// ---- size ------------------------------------------------------------------------------

void CalendarDocument::setSizePreset(int index)
{
    // The index is stored even when it is outside 0 to 2; in that case the size stays as it is.
    m_sizePreset = index;
    switch (index) {
    case 0:
        setSize(200, 220);
        break;
    case 1:
        setSize(400, 440);
        break;
    case 2:
        setSize(600, 660);
        break;
    default:
        break;
    }
}

// Takes the preset and the size as saved, with no check that they agree.
void CalendarDocument::restoreSize(int preset, int width, int height)
{
    m_sizePreset = preset;
    setSize(width, height);
}

// Names of the presets 0 to 2; any other index gives an empty string.
QString CalendarDocument::sizePresetName(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("Small");
    case 1:
        return QStringLiteral("Medium");
    case 2:
        return QStringLiteral("Large");
    default:
        return QString();
    }
}

void CalendarDocument::resized()
{
    // Only an actual change of size marks the document; setting the size it already had changes
    // nothing.
    if (width() != m_lastWidth || height() != m_lastHeight) {
        m_lastWidth = width();
        m_lastHeight = height();
        setModified(true);
    }
}

// ---- attributes ------------------------------------------------------------------------

const SettingField* settingField(const QString& name)
{
    // The pointer refers into the static table and stays valid for the life of the program; it is
    // null for an unknown name.
    const auto& byName = attributeTable().byName;
    const auto it = byName.constFind(name);
    return it == byName.constEnd() ? nullptr : &*it;
}

// Only computed settings carry a media kind; "bkimage" gives Picture, "mouseoversound" gives
// Sound, and member settings or unknown names give None.
SettingMedia settingMedia(const QString& name)
{
    const SettingField* field = settingField(name);
    const auto* setting = field ? std::get_if<DocumentSetting>(field) : nullptr;
    return setting ? setting->media : SettingMedia::None;
}

const QList<CalendarAttribute>& CalendarDocument::calendarAttributes()
{
    return attributeTable().order;
}

bool CalendarDocument::hasAttribute(const QString& name)
{
    return attributeTable().byName.contains(name);
}

// Member settings are written through the valueText overload for their type, computed ones through
// their getter; an unknown name throws DatelarkError.
QString CalendarDocument::attributeText(const QString& name) const
{
    const auto it = attributeTable().byName.constFind(name);
    if (it == attributeTable().byName.constEnd())
        throw DatelarkError(QStringLiteral("Unknown setting \"%1\".").arg(name));
    return visitSetting(
        *it, m_settings, [](const auto& value) { return valueText(value); },
        [this](const DocumentSetting& setting) { return setting.text(*this); });
}

void CalendarDocument::setAttributeText(const QString& name, const QString& value)
{
    const auto it = attributeTable().byName.constFind(name);
    if (it == attributeTable().byName.constEnd())
        throw DatelarkError(QStringLiteral("Unknown setting \"%1\".").arg(name));
    visitSetting(
        *it, m_settings,
        [&name, &value](auto& member) {
            // Parses into a copy and checks it before assigning, so a bad value leaves the member
            // unchanged. Example: "daymax" with "0" parses to 0, fails the minimum of 1 and
            // throws.
            auto v = member;
            parseValue(value, v);
            checkValue(name, value, v);
            member = v;
        },
        [this, &value](const DocumentSetting& setting) { setting.setText(*this, value); });
}

// ---- events ----------------------------------------------------------------------------

int CalendarDocument::inversionAt(int index) const
{
    // Gives 1 when the event at index starts later than the next one, else 0; an index before the
    // first or at the last event gives 0. m_inversions is the sum over every pair, so 0 means the
    // list is in date order.
    if (index < 0 || index + 1 >= int(m_events.size()))
        return 0;
    return m_events[size_t(index)]->startDate > m_events[size_t(index) + 1]->startDate ? 1 : 0;
}

namespace {

// The file joins the texts of a day with "<bR><bR>" and a day's range texts with "<Br><Br>":
// a break typed in one of those spellings would split the text when the file is read. The
// browser shows every spelling alike.
void normalizeLineBreaks(QString& text)
{
    // Every "<br>" in any case is rewritten in lower case, e.g. "<BR>" becomes "<br>"; the length
    // stays the same, so the search goes on right after it.
    static const QLatin1String tag("<br>");
    for (qsizetype at = text.indexOf(tag, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(tag, at + tag.size(), Qt::CaseInsensitive)) {
        if (QStringView(text).mid(at, tag.size()) != tag)
            text.replace(at, tag.size(), tag);
    }
}

} // namespace

void CalendarDocument::insertEventAt(int index, std::unique_ptr<CalendarEvent> event)
{
    // Removes the count of the pair that the insertion splits, then adds the two new pairs.
    // Example: start days [1, 3] with day 0 inserted at index 1 give [1, 0, 3], adding one
    // inversion; index must be from 0 to size.
    m_inversions -= inversionAt(index - 1);
    m_events.insert(m_events.begin() + index, std::move(event));
    m_inversions += inversionAt(index - 1) + inversionAt(index);
}

CalendarEvent* CalendarDocument::addEvent(std::unique_ptr<CalendarEvent> event)
{
    normalizeLineBreaks(event->text);
    CalendarEvent* raw = event.get();
    const QDate day = event->startDate;
    int position = 0;
    // Search by halves only while the list is in date order; otherwise a walk from the end.
    if (m_inversions == 0) {
        // In a list in date order the walk from the end stops right after the last event on
        // or before the day: the same place, found by halves.
        const auto it =
            std::upper_bound(m_events.begin(), m_events.end(), day,
                             [](const QDate& d, const std::unique_ptr<CalendarEvent>& e) { return d < e->startDate; });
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
    // The document keeps ownership; the returned pointer stays valid until the event is removed or
    // taken.
    return raw;
}

void CalendarDocument::addEvents(std::vector<std::unique_ptr<CalendarEvent>> events)
{
    // Normalises every text first, because placeEvents leaves texts as they are.
    for (auto& e : events)
        normalizeLineBreaks(e->text);
    placeEvents(std::move(events));
}

void CalendarDocument::placeEvents(std::vector<std::unique_ptr<CalendarEvent>> events)
{
    // A list already out of order takes the new events one at a time.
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
    // The merged list is in date order, so m_inversions stays 0 without a recount.
    std::inplace_merge(m_events.begin(), m_events.begin() + oldSize, m_events.end(), byDate);
}

int CalendarDocument::indexOfEvent(const CalendarEvent* event) const
{
    // Compares pointers, not contents; gives -1 when the event is not in the list.
    for (size_t i = 0; i < m_events.size(); ++i) {
        if (m_events[i].get() == event)
            return int(i);
    }
    return -1;
}

void CalendarDocument::removeEventAt(int index)
{
    // An index out of range is ignored; the inversion count is updated as in insertEventAt, in
    // reverse.
    if (index < 0 || index >= int(m_events.size()))
        return;
    m_inversions -= inversionAt(index - 1) + inversionAt(index);
    m_events.erase(m_events.begin() + index);
    m_inversions += inversionAt(index - 1);
}

std::unique_ptr<CalendarEvent> CalendarDocument::takeEventAt(int index)
{
    // Same as removeEventAt but hands ownership to the caller; gives null for an index out of
    // range.
    if (index < 0 || index >= int(m_events.size()))
        return nullptr;
    m_inversions -= inversionAt(index - 1) + inversionAt(index);
    std::unique_ptr<CalendarEvent> event = std::move(m_events[size_t(index)]);
    m_events.erase(m_events.begin() + index);
    m_inversions += inversionAt(index - 1);
    return event;
}

void CalendarDocument::insertEvent(int index, std::unique_ptr<CalendarEvent> event)
{
    normalizeLineBreaks(event->text);
    // The index is clamped, so -5 inserts first and a large index inserts last; the date order may
    // break, which the inversion count records.
    insertEventAt(std::clamp(index, 0, int(m_events.size())), std::move(event));
}

void CalendarDocument::swapEvents(int a, int b)
{
    const int n = int(m_events.size());
    // Invalid or equal indices are ignored; after the swap every neighbouring pair is counted
    // again.
    if (a < 0 || b < 0 || a >= n || b >= n || a == b)
        return;
    std::swap(m_events[size_t(a)], m_events[size_t(b)]);
    m_inversions = 0;
    for (int i = 0; i + 1 < n; ++i)
        m_inversions += inversionAt(i);
}

int CalendarDocument::removeEventsOfCategory(const QString& category)
{
    int removed = 0;
    // Walks from the end, so each removal shifts only events already visited; returns how many
    // were removed.
    for (int i = int(m_events.size()) - 1; i >= 0; --i) {
        if (m_events[size_t(i)]->category == category) {
            removeEventAt(i);
            ++removed;
        }
    }
    return removed;
}

bool CalendarDocument::hasEventOfCategory(const QString& category) const
{
    return std::any_of(m_events.begin(), m_events.end(),
                       [&](const std::unique_ptr<CalendarEvent>& e) { return e->category == category; });
}

// The player (player/src/events.js) follows the same rule: what the events list shows for a
// date is what visitors of the published calendar see.
bool CalendarDocument::eventMatchesDate(const CalendarEvent& event, const QDate& date)
{
    const QDate& start = event.startDate;
    // An invalid start or an invalid date never matches.
    if (!start.isValid() || !date.isValid())
        return false;
    if (event.isRange) {
        // A hand-edited file may give the days in either order.
        const QDate end = event.endDate.isValid() ? event.endDate : start;
        return std::min(start, end) <= date && date <= std::max(start, end);
    }
    if (date == start)
        return true;
    // Recurring events never match days before their start; an unknown recurrence word matches
    // only the start day.
    if (!event.recurrent || date < start)
        return false;
    if (event.recurrence == QLatin1String("day"))
        return true;
    if (event.recurrence == QLatin1String("week"))
        return start.dayOfWeek() == date.dayOfWeek();
    // A 31st only in months that have one, 29 February only in leap years.
    if (event.recurrence == QLatin1String("month"))
        return start.day() == date.day();
    // Example: a yearly event on 29 February matches only in leap years, and a monthly one on 31
    // January matches 31 March but no day of April.
    if (event.recurrence == QLatin1String("year"))
        return start.month() == date.month() && start.day() == date.day();
    return false;
}

QList<CalendarEvent*> CalendarDocument::eventsForDate(const QDate& date) const
{
    // Events are listed in the document's order; the document still owns them.
    QList<CalendarEvent*> out;
    for (const auto& e : m_events) {
        if (eventMatchesDate(*e, date))
            out << e.get();
    }
    return out;
}

// ---- windows ---------------------------------------------------------------------------

void CalendarDocument::showSettings()
{
    // The host shows the settings first; the preview is refreshed after that.
    m_host->showSettings(*this);
    refreshPreview();
}

void CalendarDocument::markHolidayChecks()
{
    // Leaves the marking of holiday checks to the host.
    m_host->markHolidayChecks(*this);
}

} // namespace datelark
