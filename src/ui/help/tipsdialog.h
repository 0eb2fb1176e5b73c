#pragma once

#include "appfolders.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;

namespace datelark::ui {

// "Quick Tips": one line of the tips file at a time. Whether tips show at start-up lives in
// the file's name: "tips.txt" means on, "tips2.txt" off.
class TipsDialog : public QDialog {
    Q_OBJECT
public:
    TipsDialog(const QString& tipsFile, const QStringList& tips, int firstTip, QAction* tipsMenuItem,
               QWidget* parent = nullptr);

    QString tipsFile() const { return m_tipsFile; }
    QStringList tipsList() const { return m_tipsList; }
    int tipIndex() const { return m_tipIndex; }
    QString shownTip() const;

    void showNextTip();
    void showPreviousTip();

private:
    void showTip();
    void setTipsOnStartup(bool on);
    void closing();

    QLabel* m_tipLabel = nullptr;
    QCheckBox* m_showTipsBox = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_closeButton = nullptr;

    QString m_tipsFile;
    QStringList m_tipsList;
    int m_tipIndex = 0;
    QPointer<QAction> m_tipsMenuItem;
    bool m_closed = false;
};

// The lines of a tips file; a final line break ends the last line and adds no empty tip.
QStringList readTipsFile(const QString& path);
// The folder whose tips file counts: the application folder, or the writable folder when the
// program cannot write beside itself (seeded there from the shipped file).
QString tipsFolder(const AppFolders& folders);
// A file of the folder whose name matches without regard to letter case; empty when none.
QString findFileNoCase(const QString& folder, const QString& name);

// At start-up: shows a tip unless the tips are switched off; unticks the menu entry when
// there is no "tips.txt". Returns the window, or null when none is shown.
TipsDialog* showTips(QAction* tipsMenuItem, const AppFolders& folders, QWidget* parent);
// The menu command: renames "tips2.txt" to "tips.txt" (on) or back (off). A missing source
// or an existing target changes nothing.
void switchTipsFile(const AppFolders& folders, bool on);

} // namespace datelark::ui
