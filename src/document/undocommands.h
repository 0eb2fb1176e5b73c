#pragma once

// The steps of the undo history. Each holds only what it changes (events with their places in
// the list, settings with their old and new values), never a copy of the whole calendar.
#include "document/calendarevent.h"
#include "document/calendarsettings.h"
#include "util/conversions.h"

#include <QList>
#include <QString>
#include <QUndoCommand>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace datelark {

class CalendarDocument;

// A step on a document. The first redo is the change itself, made while its window shows it;
// every later undo and redo asks the host to show the document again.
class DocumentCommand : public QUndoCommand {
public:
    DocumentCommand(CalendarDocument& document, const QString& text);
    void undo() final;
    void redo() final;

protected:
    virtual void apply() = 0;
    virtual void revert() = 0;
    CalendarDocument& m_document;

private:
    bool m_done = false;
};

// Adds events; undone, they leave the list and come back to the same places. The events are
// placed by CalendarDocument::addEvents (one or many, e.g. a holiday set or an imported file),
// or by a function that adds them through any document call.
class AddEventsCommand : public DocumentCommand {
public:
    AddEventsCommand(CalendarDocument& document, std::vector<std::unique_ptr<CalendarEvent>> events,
                     const QString& text);
    AddEventsCommand(CalendarDocument& document, std::function<void(CalendarDocument&)> add, const QString& text);
    ~AddEventsCommand() override;

    int addedCount() const { return int(m_placed.size()); }

protected:
    void apply() override;
    void revert() override;

private:
    std::function<void(CalendarDocument&)> m_add; // the first redo only
    std::vector<std::unique_ptr<CalendarEvent>> m_events;
    // Indexes in the list after adding, ascending; the events while undone.
    std::vector<std::pair<int, std::unique_ptr<CalendarEvent>>> m_placed;
};

// Removes the events at the given indexes; undone, each comes back to its place.
class RemoveEventsCommand : public DocumentCommand {
public:
    RemoveEventsCommand(CalendarDocument& document, QList<int> indexes, const QString& text);
    ~RemoveEventsCommand() override;

protected:
    void apply() override;
    void revert() override;

private:
    std::vector<std::pair<int, std::unique_ptr<CalendarEvent>>> m_removed; // ascending
};

// Gives the event at an index new data; its place in the list stays.
class EditEventCommand : public DocumentCommand {
public:
    EditEventCommand(CalendarDocument& document, int index, CalendarEvent data, const QString& text);

protected:
    void apply() override;
    void revert() override;

private:
    int m_index;
    CalendarEvent m_other; // the data not in the list
};

// Swaps two events of the list (Move Up, Move Down).
class SwapEventsCommand : public DocumentCommand {
public:
    SwapEventsCommand(CalendarDocument& document, int a, int b, const QString& text);

protected:
    void apply() override;
    void revert() override;

private:
    int m_a;
    int m_b;
};

// Every calendar-wide setting a change touched: calendar attributes by name (whatever the
// attribute table holds), the size, and the background picture and click sound with their
// source files.
class SettingsCommand : public DocumentCommand {
public:
    // A value as its member holds it (text for the settings the document stores itself), so
    // that values with no file form, such as "no colour", come back exactly.
    using Value = std::variant<bool, int, Colour, QString, WeekStart, EventList, ListCount>;
    struct AttributeChange {
        QString name;
        Value oldValue;
        Value newValue;
    };
    struct Size {
        int preset = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    struct Media {
        QString imageSource;
        QString imageFile;
        QString componentImageFile;
        QString soundSource;
        QString soundFile;
        bool operator==(const Media&) const = default;
    };

    SettingsCommand(CalendarDocument& document, const QString& text);

    // Runs change on the document and pushes what it altered as one step onto the document's
    // history; pushes nothing when nothing changed. Returns whether a step was pushed.
    static bool record(CalendarDocument& document, const QString& text,
                       const std::function<void(CalendarDocument&)>& change);
    // One attribute from its current value to value (file form, as the command line gives it),
    // as one step.
    static bool setAttribute(CalendarDocument& document, const QString& name, const QString& value,
                             const QString& text);

    const QList<AttributeChange>& attributeChanges() const { return m_attributes; }
    bool isEmpty() const { return m_attributes.isEmpty() && !m_size && !m_media; }

protected:
    void apply() override;
    void revert() override;

private:
    QList<AttributeChange> m_attributes;
    std::optional<std::pair<Size, Size>> m_size;    // old, new
    std::optional<std::pair<Media, Media>> m_media; // old, new
};

} // namespace datelark
