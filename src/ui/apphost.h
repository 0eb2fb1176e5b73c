#pragma once

#include "document/calendardocument.h"

namespace datelark::ui {

class MainWindow;

// The desktop program's side of the document: the settings panel, the live preview, the
// preview window, the save dialog and the message boxes of the main window.
class AppHost : public DocumentHost {
public:
    explicit AppHost(MainWindow& main) : m_main(main) {}

    void showSettings(CalendarDocument& document) override;
    void clearHolidayChecks() override;
    void markHolidayChecks(CalendarDocument& document) override;
    void navigatePreview(const QString& pagePath) override;
    void openPreviewWindow(const QString& pagePath, int width, int height) override;
    QString chooseSaveFileName(const QString& initialFolder, const QString& initialName) override;
    void showRequiredFiles(CalendarDocument& document) override;
    void showMessage(const QString& text) override;
    void reportError(const QString& text) override;
    bool hasLivePreview() const override { return true; }
    void showRestoredState(CalendarDocument& document) override;
    void documentSaved(CalendarDocument& document) override;
    bool publishesFeed() const override;

private:
    MainWindow& m_main;
};

} // namespace datelark::ui
