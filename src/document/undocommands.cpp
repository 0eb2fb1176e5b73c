/*
 * Implements the undo steps of a calendar document as QUndoCommand subclasses, each storing only
 * the part it changes. DocumentCommand maps Qt's undo and redo onto revert and apply. After every
 * step except the first redo, it asks the document's host to show the restored state. Event steps
 * move ownership of events between the document's list and the command: the list owns them while
 * the step is applied, and the command owns them while it is undone. SettingsCommand::record
 * snapshots attribute values, size and media before and after a change function, keeps only the
 * differences, and pushes the result onto the document's undo stack.
 */
#include "document/undocommands.h"

#include "document/calendardocument.h"
#include "document/settingfields.h"

#include <QSet>

#include <algorithm>
#include <type_traits>

namespace datelark {

// ---- base ------------------------------------------------------------------------------

DocumentCommand::DocumentCommand(CalendarDocument& document, const QString& text) : m_document(document)
{
    setText(text);
}

void DocumentCommand::undo()
{
    revert();
    // Every undo refreshes the display, because an undo never coincides with the moment the change
    // was first made and shown.
    m_document.host().showRestoredState(m_document);
}

void DocumentCommand::redo()
{
    apply();
    // The first redo runs when the command is pushed, while the change is already on screen, so
    // only later redos refresh. m_done is set after the test so that the first call skips it.
    if (m_done)
        m_document.host().showRestoredState(m_document);
    m_done = true;
}

// ---- events ----------------------------------------------------------------------------

AddEventsCommand::AddEventsCommand(CalendarDocument& document, std::vector<std::unique_ptr<CalendarEvent>> events,
                                   const QString& text)
    : DocumentCommand(document, text), m_events(std::move(events))
{
}

AddEventsCommand::AddEventsCommand(CalendarDocument& document, std::function<void(CalendarDocument&)> add,
                                   const QString& text)
    : DocumentCommand(document, text), m_add(std::move(add))
{
}

AddEventsCommand::~AddEventsCommand() = default;

void AddEventsCommand::apply()
{
    // A set m_add or a non-empty m_events means this is the first redo. Both are emptied here, so
    // every later redo takes the m_placed path below.
    if (m_add || !m_events.empty()) {
        // First time: the document places the events; their places are noted for later redos.
        QSet<const CalendarEvent*> added;
        if (m_add) {
            // These are the events present before the function runs; any pointer not among them
            // afterwards was created by the function.
            QSet<const CalendarEvent*> before;
            before.reserve(m_document.eventCount());
            for (const auto& e : m_document.eventList())
                before.insert(e.get());
            // The function is moved out and cleared before the call, so the first-redo branch can
            // never run it a second time.
            auto add = std::move(m_add);
            m_add = nullptr;
            add(m_document);
            for (const auto& e : m_document.eventList()) {
                if (!before.contains(e.get()))
                    added.insert(e.get());
            }
        } else {
            for (const auto& e : m_events)
                added.insert(e.get());
            // The document takes ownership and chooses the places. The moved-from vector is
            // cleared explicitly so the first-redo test is false from now on.
            m_document.addEvents(std::move(m_events));
            m_events.clear();
        }
        // The whole list is scanned in index order, so m_placed ends up ascending; for example,
        // events landing at 2 and 5 give (2, null), (5, null).
        for (int i = 0; i < m_document.eventCount(); ++i) {
            if (added.contains(m_document.eventAt(i)))
                m_placed.emplace_back(i, nullptr);
        }
        // Nothing was actually added, for example when the function created no events. The step is
        // marked obsolete, and QUndoStack drops obsolete commands.
        if (m_placed.empty())
            setObsolete(true);
        return;
    }
    // Reinserting in ascending order means each index already counts the events put back before
    // it, so 2 then 5 rebuilds the list as it was after the first add.
    for (auto& [index, event] : m_placed)
        m_document.insertEvent(index, std::move(event));
}

void AddEventsCommand::revert()
{
    // Events are taken from the highest index down, so each removal leaves the lower indexes still
    // to take unchanged. The command holds the events while undone.
    for (auto it = m_placed.rbegin(); it != m_placed.rend(); ++it)
        it->second = m_document.takeEventAt(it->first);
}

RemoveEventsCommand::RemoveEventsCommand(CalendarDocument& document, QList<int> indexes, const QString& text)
    : DocumentCommand(document, text)
{
    // Sorting and removing duplicates lets apply take from the back and revert insert from the
    // front. Indexes outside the list are dropped below.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (int index : indexes) {
        if (index >= 0 && index < document.eventCount())
            m_removed.emplace_back(index, nullptr);
    }
    // With no valid index left, for example {-1, 7} in a five-event list, the step is obsolete and
    // does nothing.
    if (m_removed.empty())
        setObsolete(true);
}

RemoveEventsCommand::~RemoveEventsCommand() = default;

void RemoveEventsCommand::apply()
{
    // Removing [1, 3] from A B C D E takes D at 3 first and then B at 1, leaving A C E.
    for (auto it = m_removed.rbegin(); it != m_removed.rend(); ++it)
        it->second = m_document.takeEventAt(it->first);
}

void RemoveEventsCommand::revert()
{
    // Inserting in ascending order puts B back at 1 and then D at 3, rebuilding A B C D E.
    for (auto& [index, event] : m_removed)
        m_document.insertEvent(index, std::move(event));
}

EditEventCommand::EditEventCommand(CalendarDocument& document, int index, CalendarEvent data, const QString& text)
    : DocumentCommand(document, text), m_index(index), m_other(std::move(data))
{
}

void EditEventCommand::apply()
{
    // Taken out and put back, so that the list's date-order bookkeeping sees a changed date.
    std::unique_ptr<CalendarEvent> event = m_document.takeEventAt(m_index);
    // When the document returns no event there is nothing to edit, and m_other is left as it is.
    if (!event)
        return;
    // Swapping rather than assigning gives the list the new data while m_other keeps the old, so
    // the same apply also serves as revert.
    std::swap(*event, m_other);
    m_document.insertEvent(m_index, std::move(event));
}

void EditEventCommand::revert()
{
    // Applying a second time swaps the data back.
    apply();
}

SwapEventsCommand::SwapEventsCommand(CalendarDocument& document, int a, int b, const QString& text)
    : DocumentCommand(document, text), m_a(a), m_b(b)
{
}

void SwapEventsCommand::apply()
{
    m_document.swapEvents(m_a, m_b);
}

void SwapEventsCommand::revert()
{
    // A swap is its own inverse.
    m_document.swapEvents(m_a, m_b);
}

// ---- settings --------------------------------------------------------------------------

namespace {

// Reads one attribute as a Value: a settings member in its own type, or the text of a setting the
// document keeps itself. settingField's result is dereferenced without a check, so the name must
// be one it knows.
SettingsCommand::Value attributeValue(const CalendarDocument& document, const QString& name)
{
    return visitSetting(
        *settingField(name), document.settings(), [](const auto& value) { return SettingsCommand::Value(value); },
        [&document](const DocumentSetting& setting) { return SettingsCommand::Value(setting.text(document)); });
}

// std::get throws std::bad_variant_access if the Value holds a different type than the member, so
// values must come from attributeValue for the same name.
void setAttributeValue(CalendarDocument& document, const QString& name, const SettingsCommand::Value& value)
{
    visitSetting(
        *settingField(name), document.settings(),
        [&value](auto& member) { member = std::get<std::decay_t<decltype(member)>>(value); },
        [&document, &value](const DocumentSetting& setting) { setting.setText(document, std::get<QString>(value)); });
}

QList<SettingsCommand::Value> attributeValues(const CalendarDocument& document)
{
    QList<SettingsCommand::Value> values;
    // Returns one entry per calendar attribute in table order; record compares the before and
    // after lists by position.
    for (const CalendarAttribute& a : CalendarDocument::calendarAttributes())
        // The picture and the sound are kept with their source files (Media), which their
        // attribute texts do not carry.
        values << (settingMedia(a.name) != SettingMedia::None ? SettingsCommand::Value()
                                                              : attributeValue(document, a.name));
    return values;
}

SettingsCommand::Size sizeOf(const CalendarDocument& d)
{
    return {d.sizePreset(), d.width(), d.height()};
}

SettingsCommand::Media mediaOf(const CalendarDocument& d)
{
    return {d.backgroundImageSource(), d.backgroundImageFile(), d.imageFile(), d.mouseOverSoundSource(),
            d.mouseOverSoundFile()};
}

void restoreMedia(CalendarDocument& d, const SettingsCommand::Media& m)
{
    d.setBackgroundImageSource(m.imageSource);
    d.setBackgroundImageFile(m.imageFile);
    d.setImageFile(m.componentImageFile);
    d.setMouseOverSoundSource(m.soundSource);
    d.setMouseOverSoundFile(m.soundFile);
}

} // namespace

SettingsCommand::SettingsCommand(CalendarDocument& document, const QString& text) : DocumentCommand(document, text) {}

bool SettingsCommand::record(CalendarDocument& document, const QString& text,
                             const std::function<void(CalendarDocument&)>& change)
{
    // Snapshots are taken before change runs; afterwards only the attribute values, size and media
    // that differ are kept.
    const QList<Value> before = attributeValues(document);
    const Size sizeBefore = sizeOf(document);
    const Media mediaBefore = mediaOf(document);
    change(document);
    const QList<Value> after = attributeValues(document);
    auto command = std::make_unique<SettingsCommand>(document, text);
    const auto& attributes = CalendarDocument::calendarAttributes();
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        if (before.at(i) != after.at(i))
            command->m_attributes.append({attributes.at(i).name, before.at(i), after.at(i)});
    }
    if (const Size sizeAfter = sizeOf(document); sizeAfter != sizeBefore)
        command->m_size.emplace(sizeBefore, sizeAfter);
    if (const Media mediaAfter = mediaOf(document); mediaAfter != mediaBefore)
        command->m_media.emplace(mediaBefore, mediaAfter);
    // When nothing changed, the unique_ptr frees the command and nothing is pushed.
    if (command->isEmpty())
        return false;
    // release() hands ownership to the undo stack. push runs redo, which as the first redo sets
    // the new values again without refreshing the view.
    document.undoStack().push(command.release());
    return true;
}

bool SettingsCommand::setAttribute(CalendarDocument& document, const QString& name, const QString& value,
                                   const QString& text)
{
    return record(document, text, [&](CalendarDocument& d) { d.setAttributeText(name, value); });
}

void SettingsCommand::apply()
{
    // Attributes are set in the order they were recorded, then the size, then the media.
    for (const AttributeChange& change : std::as_const(m_attributes))
        setAttributeValue(m_document, change.name, change.newValue);
    if (m_size)
        m_document.restoreSize(m_size->second.preset, m_size->second.width, m_size->second.height);
    if (m_media)
        restoreMedia(m_document, m_media->second);
}

void SettingsCommand::revert()
{
    // Old values are restored in the reverse of the order apply sets them.
    for (auto it = m_attributes.crbegin(); it != m_attributes.crend(); ++it)
        setAttributeValue(m_document, it->name, it->oldValue);
    if (m_size)
        m_document.restoreSize(m_size->first.preset, m_size->first.width, m_size->first.height);
    if (m_media)
        restoreMedia(m_document, m_media->first);
}

} // namespace datelark
