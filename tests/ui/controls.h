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
