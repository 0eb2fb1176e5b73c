/*
 * Shows one tip at a time from a list read from the tips file, and steps through it with Previous
 * and Next, wrapping at both ends. The start-up checkbox mirrors its tick into the menu action at
 * once, but the tips file is switched off only when the dialog finishes. showTips decides whether
 * to show a tip at all, starts at a random tip, and centres the window. It shows the window
 * without taking the keyboard from the window in use.
 */
#include "ui/help/tipsdialog.h"

#include "ui/widgets/dialogparts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace datelark::ui {

namespace {

// The panel the tip is written on: sky blue at the top fading to white.
class GradientPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The gradient runs from y = 0 to the current height, so a resized panel is always filled
        // top to bottom.
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0x87, 0xCE, 0xEB));
        g.setColorAt(1, Qt::white);
        p.fillRect(rect(), g);
    }
};

} // namespace

TipsDialog::TipsDialog(const QString& tipsFile, const QStringList& tips, int firstTip, QAction* tipsMenuItem,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_tipsFile(tipsFile), m_tipsList(tips), m_tipIndex(firstTip), m_tipsMenuItem(tipsMenuItem)
{
    setObjectName(QStringLiteral("tipsDialog"));
    setWindowTitle(tr("Quick Tips"));
    // The dialog frees itself once it has closed, so holders of the pointer must not use it after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* pages = new QTabWidget(this);
    auto* panel = new GradientPanel(pages);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(14, 12, 14, 12);
    m_tipLabel = new QLabel(panel);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setWordWrap(true);
    // Plain text, so a tip line holding markup is shown as typed.
    m_tipLabel->setTextFormat(Qt::PlainText);
    m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = m_tipLabel->font();
    // The tip is drawn 10% larger than the label's font, e.g. 9 pt becomes 9.9 pt.
    f.setPointSizeF(f.pointSizeF() * 1.1);
    m_tipLabel->setFont(f);
    panelLayout->addWidget(m_tipLabel, 1);
    pages->addTab(panel, tr("Tip of the Day"));
    layout->addWidget(pages, 1);

    auto* row = new QHBoxLayout;
    m_showTipsBox = new QCheckBox(tr("Show Tips on Startup"), this);
    m_showTipsBox->setObjectName(QStringLiteral("showTipsBox"));
    // Starts ticked because showTips only creates this window while the tips are on.
    m_showTipsBox->setChecked(true);
    m_previousButton = new QPushButton(tr("Previous"), this);
    m_nextButton = new QPushButton(tr("Next"), this);
    m_closeButton = new QPushButton(tr("Close"), this);
    m_previousButton->setObjectName(QStringLiteral("previousButton"));
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    // Without auto-default, a focused Previous or Next button does not take over Enter, so Enter
    // always reaches the default Close button.
    m_previousButton->setAutoDefault(false);
    m_nextButton->setAutoDefault(false);
    m_closeButton->setDefault(true);
    row->addWidget(m_showTipsBox);
    row->addStretch(1);
    row->addWidget(m_previousButton);
    row->addWidget(m_nextButton);
    row->addWidget(m_closeButton);
    layout->addLayout(row);

    connect(m_previousButton, &QPushButton::clicked, this, &TipsDialog::showPreviousTip);
    connect(m_nextButton, &QPushButton::clicked, this, &TipsDialog::showNextTip);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    // clicked fires only for the user's own clicks, not for setChecked, so only the user's choice
    // reaches the menu action.
    connect(m_showTipsBox, &QCheckBox::clicked, this, &TipsDialog::setTipsOnStartup);
    // Every way of finishing the dialog ends in closing(); its m_closed guard keeps a second
    // finished signal from running it twice.
    connect(this, &QDialog::finished, this, &TipsDialog::closing);
    // The label must exist before the first tip is shown.
    showTip();
    setDesignedSize(this, 479, 236);
}

QString TipsDialog::shownTip() const
{
    // An index outside the list gives an empty text, e.g. index 3 with three tips, or any index
    // once closing() has emptied the list.
    return m_tipIndex >= 0 && m_tipIndex < m_tipsList.size() ? m_tipsList.at(m_tipIndex) : QString();
}

void TipsDialog::showTip()
{
    m_tipLabel->setText(shownTip());
}

void TipsDialog::showNextTip()
{
    // Wraps after the last line, so every tip of the file can be reached.
    ++m_tipIndex;
    // Three tips, index 2: the step makes 3, which wraps to 0.
    if (m_tipIndex >= m_tipsList.size())
        m_tipIndex = 0;
    showTip();
}

void TipsDialog::showPreviousTip()
{
    --m_tipIndex;
    // Index 0 steps to -1, which wraps to the last tip, size - 1.
    if (m_tipIndex < 0)
        m_tipIndex = int(m_tipsList.size()) - 1;
    showTip();
}

void TipsDialog::setTipsOnStartup(bool checked)
{
    // The guarded pointer is null once the action is gone, and then only the checkbox changes.
    if (m_tipsMenuItem)
        m_tipsMenuItem->setChecked(checked);
}

void TipsDialog::closing()
{
    if (m_closed)
        return;
    m_closed = true;
    // Once the list is cleared, shownTip returns an empty string.
    m_tipsList.clear();
    // A ticked box leaves the file as it is; only an unticked box switches the tips off, through
    // the file the tips were read from.
    if (!m_showTipsBox->isChecked())
        switchTipsOff(m_tipsFile);
}

TipsDialog* showTips(QAction* tipsMenuItem, const AppFolders& folders, QWidget* parent)
{
    const QString folder = tipsFolder(folders);
    const QString path = tipsFileIfOn(folder);
    // An empty path means the tips are off, so the menu entry is unticked to match.
    if (path.isEmpty()) {
        if (tipsMenuItem)
            tipsMenuItem->setChecked(false);
        return nullptr;
    }
    const QStringList tips = readTipsFile(path);
    // A file with no tips shows nothing and leaves the menu tick as it was.
    if (tips.isEmpty())
        return nullptr;
    // bounded(n) returns 0 to n - 1, and n is at least 1 after the check above.
    const int first = int(QRandomGenerator::global()->bounded(int(tips.size())));
    auto* window = new TipsDialog(path, tips, first, tipsMenuItem, parent);
    // Only the frame size is taken; the rectangle is then moved so that its centre lands on the
    // target.
    QRect r(QPoint(0, 0), window->frameSize());
    // Over the window it belongs to; on the screen when that is not up.
    if (parent && parent->isVisible()) {
        r.moveCenter(parent->frameGeometry().center());
        window->move(r.topLeft());
    } else if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        r.moveCenter(screen->availableGeometry().center());
        window->move(r.topLeft());
    }
    // Opened by the program, not by the user: the keys stay with the window in use.
    QPointer<QWidget> working = QApplication::activeWindow();
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    // Hands focus back to the window that had it before show().
    if (working && working != window)
        working->activateWindow();
    return window;
}

} // namespace datelark::ui
