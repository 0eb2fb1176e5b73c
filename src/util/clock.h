#pragma once

#include <QDate>

namespace datelark {

// Today's date, settable by tests (holidays take the current year, New shows today).
class Clock {
public:
    static QDate today();
    static void setToday(const QDate& date); // an invalid date returns to the real clock
};

} // namespace datelark
