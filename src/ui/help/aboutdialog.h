#pragma once

#include <QDialog>
#include <QLabel>

class QPushButton;

namespace datelark::ui {

// A label that looks and acts like a web link: blue, underlined, a hand pointer.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The about box: the program's title, the maker, its address and its web site.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    void setTitle(const QString& title);

private:
    QLabel* m_titleLabel = nullptr;
    LinkLabel* m_linkLabel = nullptr;
    QPushButton* m_closeButton = nullptr;
};

// Shows a new about box modally; it is released once it has closed.
void showAbout(QWidget* parent);

} // namespace datelark::ui
