// The FTP listing parsers (LIST and MLSD): any reply text is read without a crash, and what it lists are
// real entries (a name, never "." or "..", never a line break in it).
#include "publish/ftplisting.h"

#include "fuzzsupport.h"

using namespace datelark;
using namespace datelark::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QDateTime now(QDate(2028, 3, 1), QTime(12, 0));
    const QByteArray listing = input(data, size);
    const QList<FtpEntry> entries = parseFtpListing(listing, now);
    for (const FtpEntry& e : entries) {
        if (e.name.isEmpty() || e.name == QLatin1String(".") || e.name == QLatin1String(".."))
            fail("a listing gave an entry without a usable name", e.name);
        if (e.name.contains(u'\n'))
            fail("an entry name holds a line break", e.name);
        if (e.isFolder && e.isLink)
            fail("an entry is both a folder and a link", e.name);
        if (e.modified.isValid() && e.modified > now.addDays(1) && !e.permissions.isEmpty() &&
            !listing.contains(QByteArray::number(e.modified.date().year())))
            fail("a time without a year was put in the future", e.name);
    }
    // The same lines in one listing give the same entries whatever line ends the server uses.
    QByteArray crlf = listing;
    if (!crlf.contains('\r')) {
        crlf.replace("\n", "\r\n");
        if (parseFtpListing(crlf, now).size() != entries.size())
            fail("CR LF line ends changed the listing");
    }
    // The same input read as an MLSD listing.
    for (const FtpEntry& e : parseMlsdListing(listing)) {
        if (e.name.isEmpty() || e.name == QLatin1String(".") || e.name == QLatin1String(".."))
            fail("an MLSD line gave an entry without a usable name", e.name);
        if (e.name.contains(u'\n'))
            fail("an MLSD entry name holds a line break", e.name);
        if (e.modified.isValid() && e.modified.timeSpec() != Qt::UTC)
            fail("an MLSD time is not in UTC", e.name);
    }
    return 0;
}
