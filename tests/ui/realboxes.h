#pragma once

// Real modal message boxes in a widget test: while a RealBoxes lives, the dialog wrapper
// opens QMessageBox::exec() as it does for users (nested event loop, focus moving to the
// box), and a timer answers each box with a key press once it is the active modal window.

#include "ui/seams/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

class RealBoxes {
public:
    // key answers every box (Enter takes its default button).
    explicit RealBoxes(Qt::Key key = Qt::Key_Return) : m_key(key)
    {
        datelark::ui::Dialogs::setTestMode(false);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    ~RealBoxes()
    {
        m_timer.stop();
        datelark::ui::Dialogs::setTestMode(true);
    }
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    // Runs for each box before it is answered, while it is up.
    void onShown(std::function<void(QMessageBox*)> check) { m_check = std::move(check); }
    QStringList texts() const { return m_texts; }

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_answering)
            return;
        m_texts << box->text();
        if (m_check)
            m_check(box);
        QPointer<QMessageBox> guard(box);
        m_answering = box;
        QTest::keyClick(box, m_key);
        // A button's letter clicks it with an animation that ends a moment later.
        (void)QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, 500);
        if (guard && guard->isVisible() && guard == QApplication::activeModalWidget()) {
            // A box that ignores the key (no default button): its first button.
            if (!guard->buttons().isEmpty())
                guard->buttons().constFirst()->click();
        }
        m_answering = nullptr;
    }

    Qt::Key m_key;
    QTimer m_timer;
    QStringList m_texts;
    std::function<void(QMessageBox*)> m_check;
    QPointer<QMessageBox> m_answering;
};

// Runs action on the next window of type T that is up as the active modal window and for
// which wanted answers true (checked every 10 ms, for at most 5 s).
template <class T>
void answerNextModal(
    std::function<void(T*)> action, std::function<bool(T*)> wanted = [](T*) { return true; })
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, wanted, tries] {
        T* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible() || !wanted(window)) {
            if (++*tries > 500)
                timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        action(window);
    });
    timer->start();
}
