#pragma once

// Finding a window's controls by object name, as the widget tests do.

#include <QObject>
#include <QString>

#include <cstdlib>

// A control of a window by its object name; a missing one ends the test program at once.
template <typename T> T* child(const QObject* parent, const char* name)
{
    T* c = parent->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

#include <QDir>
#include <QWidget>

// With DATELARK_SHOTS set to a folder, saves a picture of the window of w there as name.png,
// for a look at the window as drawn.
inline void saveShot(QWidget* w, const char* name)
{
    const QString folder = qEnvironmentVariable("DATELARK_SHOTS");
    if (folder.isEmpty() || !w)
        return;
    QDir().mkpath(folder);
    w->window()->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QLatin1String(".png"));
}
