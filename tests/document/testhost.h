#pragma once

#include "calendardocument.h"

#include <QStringList>

// Records what the document asks of the program, and answers the save dialog.
class TestHost : public datelark::DocumentHost {
public:
    void showSettings(datelark::CalendarDocument&) override { ++settingsShown; }
    void clearHolidayChecks() override { ++checksCleared; }
    void markHolidayChecks(datelark::CalendarDocument&) override { ++checksMarked; }
    void navigatePreview(const QString& page) override { navigated << page; }
    void openPreviewWindow(const QString& page, int w, int h) override
    {
        previewPage = page;
        previewW = w;
        previewH = h;
    }
    QString chooseSaveFileName(const QString& folder, const QString& name) override
    {
        dialogFolder = folder;
        dialogName = name;
        ++saveDialogs;
        return saveAnswer;
    }
    void showRequiredFiles(datelark::CalendarDocument&) override { ++requiredFilesShown; }
    void showMessage(const QString& text) override { messages << text; }
    void reportError(const QString& text) override { errors << text; }
    bool hasLivePreview() const override { return livePreview; }

    int settingsShown = 0;
    int checksCleared = 0;
    int checksMarked = 0;
    QStringList navigated;
    QString previewPage;
    int previewW = 0;
    int previewH = 0;
    QString saveAnswer;
    QString dialogFolder;
    QString dialogName;
    int saveDialogs = 0;
    int requiredFilesShown = 0;
    QStringList messages;
    QStringList errors;
    bool livePreview = false;
};

// An event as the editor or a file makes it.
inline std::unique_ptr<datelark::CalendarEvent> makeEvent(const QString& date, const QString& text,
                                                          const QString& recurrence = QString(), bool range = false,
                                                          const QString& endDate = QString())
{
    auto e = std::make_unique<datelark::CalendarEvent>();
    e->dateText = date;
    e->startDate = datelark::parseDateText(date);
    e->text = text;
    e->value = QStringLiteral("up");
    e->state = QStringLiteral("event");
    if (!recurrence.isNull()) {
        e->recurrent = true;
        e->recurrence = recurrence;
    }
    if (range) {
        e->isRange = true;
        e->endDateText = endDate;
        e->endDate = datelark::parseDateText(endDate);
    }
    return e;
}
