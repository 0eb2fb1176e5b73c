#include "help/tipsdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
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
    setObjectName(QStringLiteral("winTips"));
    setWindowTitle(QStringLiteral("Quick Tips"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(479, 236);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* pages = new QTabWidget(this);
    auto* panel = new GradientPanel(pages);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(14, 12, 14, 12);
    tipLabel = new QLabel(panel);
    tipLabel->setObjectName(QStringLiteral("tipLabel"));
    tipLabel->setWordWrap(true);
    tipLabel->setTextFormat(Qt::PlainText);
    tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = tipLabel->font();
    f.setPointSizeF(f.pointSizeF() * 1.1);
    tipLabel->setFont(f);
    panelLayout->addWidget(tipLabel, 1);
    pages->addTab(panel, QStringLiteral("Tip of the Day"));
    layout->addWidget(pages, 1);

    auto* row = new QHBoxLayout;
    showTipsBox = new QCheckBox(QStringLiteral("Show Tips on Startup"), this);
    showTipsBox->setChecked(true);
    previousButton = new QPushButton(QStringLiteral("Previous"), this);
    nextButton = new QPushButton(QStringLiteral("Next"), this);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    previousButton->setAutoDefault(false);
    nextButton->setAutoDefault(false);
    closeButton->setDefault(true);
    row->addWidget(showTipsBox);
    row->addStretch(1);
    row->addWidget(previousButton);
    row->addWidget(nextButton);
    row->addWidget(closeButton);
    layout->addLayout(row);

    connect(previousButton, &QPushButton::clicked, this, &TipsDialog::previousClick);
    connect(nextButton, &QPushButton::clicked, this, &TipsDialog::nextClick);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(showTipsBox, &QCheckBox::clicked, this, &TipsDialog::showTipsClick);
    connect(this, &QDialog::finished, this, &TipsDialog::closing);
    showTip();
}

QString TipsDialog::shownTip() const
{
    return m_tipIndex >= 0 && m_tipIndex < m_tipsList.size() ? m_tipsList.at(m_tipIndex) : QString();
}

void TipsDialog::showTip()
{
    tipLabel->setText(shownTip());
}

void TipsDialog::nextClick()
{
    // Wraps after the last line, so every tip of the file can be reached.
    ++m_tipIndex;
    if (m_tipIndex >= m_tipsList.size())
        m_tipIndex = 0;
    showTip();
}

void TipsDialog::previousClick()
{
    --m_tipIndex;
    if (m_tipIndex < 0)
        m_tipIndex = int(m_tipsList.size()) - 1;
    showTip();
}

void TipsDialog::showTipsClick(bool checked)
{
    if (m_tipsMenuItem)
        m_tipsMenuItem->setChecked(checked);
}

void TipsDialog::closing()
{
    if (m_closed)
        return;
    m_closed = true;
    m_tipsList.clear();
    if (!showTipsBox->isChecked())
        switchTipsOff(m_tipsFile);
}

TipsDialog* showTips(QAction* tipsMenuItem, const AppFolders& folders, QWidget* parent)
{
    const QString folder = tipsFolder(folders);
    const QString path = tipsFileIfOn(folder);
    if (path.isEmpty()) {
        if (tipsMenuItem)
            tipsMenuItem->setChecked(false);
        return nullptr;
    }
    const QStringList tips = readTipsFile(path);
    if (tips.isEmpty())
        return nullptr;
    const int first = int(QRandomGenerator::global()->bounded(int(tips.size())));
    auto* window = new TipsDialog(path, tips, first, tipsMenuItem, parent);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), window->frameSize());
        r.moveCenter(screen->availableGeometry().center());
        window->move(r.topLeft());
    }
    window->show();
    return window;
}

} // namespace datelark::ui
