// The calendar reader: any bytes open or are refused with a DatelarkError. A file that opens
// saves; the saved file opens with the same settings, and from the second save on, open and
// save give the same file again. (The first save may differ from the second: an entity typed
// into an event text comes back resolved.)
#include "document/calendardocument.h"
#include "util/errors.h"

#include "fuzzsupport.h"

#include <memory>

using namespace datelark;
using namespace datelark::fuzz;

namespace {

// The document the file opens into; null when the reader refuses it.
std::unique_ptr<CalendarDocument> open(const QString& path)
{
    static DocumentHost host;
    static const AppFolders folders = AppFolders::forApplicationFolder(scratchFolder() + QStringLiteral("app"));
    auto document = std::make_unique<CalendarDocument>(folders, &host);
    try {
        document->loadFromFile(path);
    } catch (const DatelarkError&) {
        return nullptr;
    }
    return document;
}

QString save(const CalendarDocument& document)
{
    try {
        return document.toXml();
    } catch (const DatelarkError& e) {
        fail("a calendar that opened cannot be saved", e.message());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto original = open(writeInput(QStringLiteral("input.xml"), input(data, size)));
    if (!original)
        return 0;
    const QString first = save(*original);
    const auto firstOpened = open(writeInput(QStringLiteral("first.xml"), first.toUtf8()));
    if (!firstOpened)
        fail("the saved calendar does not open again", first);
    for (const CalendarAttribute& a : CalendarDocument::calendarAttributes()) {
        if (xmlCharacters(original->attributeText(a.name)) != firstOpened->attributeText(a.name)) {
            fail("a setting changed on saving and opening",
                 a.name + QStringLiteral(": \"%1\" became \"%2\"")
                              .arg(original->attributeText(a.name), firstOpened->attributeText(a.name)));
        }
    }
    const QString second = save(*firstOpened);
    const auto secondOpened = open(writeInput(QStringLiteral("second.xml"), second.toUtf8()));
    if (!secondOpened)
        fail("the second save does not open again", second);
    const QString third = save(*secondOpened);
    if (second != third)
        fail("open and save changed the calendar",
             QStringLiteral("second save:\n%1\nthird save:\n%2").arg(second, third));
    return 0;
}
