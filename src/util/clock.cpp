/*
 * Today's date: a valid date set by setToday, otherwise the system clock.
 */
#include "util/clock.h"

namespace datelark {

namespace {
QDate g_fixedToday;
}

QDate Clock::today()
{
    return g_fixedToday.isValid() ? g_fixedToday : QDate::currentDate();
}

void Clock::setToday(const QDate& date)
{
    g_fixedToday = date;
}

} // namespace datelark
