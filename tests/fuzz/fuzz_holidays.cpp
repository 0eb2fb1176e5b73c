// The holiday list reader: any bytes load or are refused with a DatelarkError; every category
// that adds to a calendar gives a calendar that saves and opens again with those holidays.
#include "document/calendardocument.h"
#include "document/holidaylist.h"
#include "util/errors.h"

#include "fuzzsupport.h"

#include <algorithm>

using namespace datelark;
using namespace datelark::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static DocumentHost host;
    static const AppFolders folders = AppFolders::forApplicationFolder(scratchFolder() + QStringLiteral("app"));
    HolidayList list;
    try {
        list.load(writeInput(QStringLiteral("holidays.xml"), input(data, size)));
    } catch (const DatelarkError&) {
        return 0;
    }
    for (int i = 0; i < list.count(); ++i) {
        (void)list.name(i);
        (void)list.holidayCount(i);
        (void)list.indexesOf(list.name(i));
    }
    CalendarDocument document(folders, &host);
    for (int i = 0; i < list.count() && i < 8; ++i) {
        const int before = document.eventCount();
        int added = 0;
        try {
            added = list.addCategory(i, document, 2028);
        } catch (const DatelarkError&) {
            added = document.eventCount() - before;
        }
        if (document.eventCount() != before + added)
            fail("addCategory miscounted the holidays it added");
        if (added > 0 && !list.isPresentIn(i, document))
            fail("an added category is not found in the calendar");
    }
    QString saved;
    try {
        saved = document.toXml();
    } catch (const DatelarkError& e) {
        fail("a calendar with holidays added cannot be saved", e.message());
    }
    CalendarDocument reopened(folders, &host);
    try {
        reopened.loadFromFile(writeInput(QStringLiteral("calendar.xml"), saved.toUtf8()));
    } catch (const DatelarkError& e) {
        fail("a calendar with holidays added does not open again", e.message() + u'\n' + saved);
    }
    // A name with characters XML cannot hold is written without them: it no longer matches, and
    // may then match another set's name ("A\x02B" comes back as "AB").
    for (int i = 0; i < list.count() && i < 8; ++i) {
        const QString name = list.name(i);
        if (xmlCharacters(name) != name)
            continue;
        const bool written = std::any_of(document.eventList().begin(), document.eventList().end(),
                                         [&name](const auto& e) { return xmlCharacters(e->category) == name; });
        if (written != list.isPresentIn(i, reopened))
            fail("a holiday category was lost or made up on saving", name + u'\n' + saved);
    }
    // Removing takes every holiday of the category's name away.
    for (int i = 0; i < list.count() && i < 8; ++i) {
        list.removeCategory(i, reopened);
        if (list.holidayCount(i) > 0 && list.isPresentIn(i, reopened))
            fail("removeCategory left holidays of the category behind", list.name(i));
    }
    return 0;
}
