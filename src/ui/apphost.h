#pragma once

#include "flashDoc.h"

namespace datelark::ui {

class TwMain;

// The desktop program's side of the document: the settings panel, the live preview, the
// preview window, the save dialog and the message boxes of the main window.
class AppHost : public DocumentHost {
public:
    explicit AppHost(TwMain& main) : m_main(main) {}

    void showSettings(FflashMovie& document) override;
    void clearHolidayChecks() override;
    void markHolidayChecks(FflashMovie& document) override;
    void navigatePreview(const QString& pagePath) override;
    void openPreviewWindow(const QString& pagePath, int width, int height) override;
    QString chooseSaveFileName(const QString& initialFolder, const QString& initialName) override;
    void showRequiredFiles(FflashMovie& document) override;
    void showMessage(const QString& text) override;
    void reportError(const QString& text) override;
    bool hasLivePreview() const override { return true; }

private:
    TwMain& m_main;
};

} // namespace datelark::ui
