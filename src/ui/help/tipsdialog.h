#pragma once

#include "document/tipsfile.h"
#include "util/appfolders.h"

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

// At start-up: shows a tip unless the tips are switched off; unticks the menu entry when
// there is no "tips.txt". Returns the window, or null when none is shown.
TipsDialog* showTips(QAction* tipsMenuItem, const AppFolders& folders, QWidget* parent);

} // namespace datelark::ui
