// Build tool: makes the manual from its pages (data/help/manual): an HTML manual per language,
// each page falling back to English where it has no translation, and the help document
// "Quillmoor Datelark.pdf" from the same English pages and pictures. The command line's text
// comes from `datelark-cli --help`, so that the manual cannot tell another story than the program.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

struct Failure {
    QString text;
};

// Every check in the tool throws this; only main catches it, prints its text after the tool's name
// and returns 1.
QString readText(const QString& path)
{
    // The whole file is read as UTF-8, and a missing or unreadable file throws with its path, so a
    // page that cannot be read stops the build.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Failure{QStringLiteral("cannot read %1").arg(path)};
    return QString::fromUtf8(f.readAll());
}

void writeText(const QString& path, const QString& text)
{
    // Parent folders are made first, so the first page of a new language folder can be written;
    // Truncate replaces what an earlier run left there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0)
        throw Failure{QStringLiteral("cannot write %1").arg(path)};
}

// One entry of pages.txt: a page, or ("## Title") a heading of the contents.
struct Entry {
    // readPageList fills exactly one of page and heading, and writeHtml and writePdf test heading
    // first to tell them apart.
    QString page;
    QString heading;
};

// The usage lines and the one-line description of each command in `datelark-cli --help`.
struct CliHelp {
    // The full help text, shown unchanged (escaped) wherever a page has the cli-help marker.
    QString whole;
    // A command may have several usage lines, kept in the order the help prints them.
    QMap<QString, QStringList> usage;
    QMap<QString, QString> description;

    explicit CliHelp(const QString& text) : whole(text)
    {
        // A usage line is two spaces, "datelark-cli " and a lower-case command, so "  datelark-cli
        // export FILE" adds "datelark-cli export FILE" to usage["export"]. A description line is
        // two spaces, a lower-case word, at least two more spaces and text, so "  export   Writes
        // the page" sets description["export"] to "Writes the page". A usage line never matches
        // the description pattern, because the hyphen stops the first word.
        static const QRegularExpression usageLine(QStringLiteral("^  datelark-cli ([a-z]+)\\b"));
        static const QRegularExpression descriptionLine(QStringLiteral("^  ([a-z]+) {2,}(.+)$"));
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (const auto m = usageLine.match(line); m.hasMatch())
                usage[m.captured(1)] << line.trimmed();
            else if (const auto d = descriptionLine.match(line); d.hasMatch())
                description[d.captured(1)] = d.captured(2).trimmed();
        }
    }
};

QString title(const QString& fragment, const QString& page)
{
    // The first <h1> is taken lazily, and DotMatchesEverything lets it span lines. Inner tags are
    // stripped and whitespace collapsed, so "<h1>The <code>export</code>\n command</h1>" gives
    // "The export command".
    static const QRegularExpression h1(QStringLiteral("<h1[^>]*>(.*?)</h1>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const auto m = h1.match(fragment);
    // Every page needs a title, because the contents list and the HTML <title> are built from it.
    if (!m.hasMatch())
        throw Failure{QStringLiteral("the page %1 has no <h1> title").arg(page)};
    return m.captured(1).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified();
}

// Puts the command line's own text where a page asks for it.
QString expandCli(QString fragment, const CliHelp& help, const QString& page)
{
    // Every cli-help marker is replaced in one pass, before the per-command markers are looked
    // for.
    fragment.replace(QStringLiteral("<!--@cli-help-->"),
                     QStringLiteral("<pre class=\"cli\">") + help.whole.toHtmlEscaped() + QStringLiteral("</pre>"));
    static const QRegularExpression marker(QStringLiteral("<!--@cli ([a-z]+)-->"));
    QString out;
    qsizetype from = 0;
    for (auto it = marker.globalMatch(fragment); it.hasNext();) {
        const auto m = it.next();
        const QString command = m.captured(1);
        // A marker naming a command the help does not list stops the build, so the manual cannot
        // describe a command the program lacks.
        if (!help.usage.contains(command))
            throw Failure{QStringLiteral("the page %1 describes \"%2\", which datelark-cli --help does not list")
                              .arg(page, command)};
        // Text between markers is copied through, using the end offset of the previous match.
        out += fragment.mid(from, m.capturedStart() - from);
        // A listed command with no description line gets an empty italic line holding only the
        // full stop.
        out += QStringLiteral("<pre class=\"cli\">") + help.usage[command].join(QLatin1Char('\n')).toHtmlEscaped() +
               QStringLiteral("</pre>\n<p><i>") + help.description.value(command).toHtmlEscaped() +
               QStringLiteral(".</i></p>");
        // The remainder after the last marker is appended on return. With no markers, from stays 0
        // and the fragment comes back whole.
        from = m.capturedEnd();
    }
    return out + fragment.mid(from);
}

QStringList pictures(const QString& fragment)
{
    // Only double-quoted src values under images/ are captured, so pictures given another way are
    // neither checked nor copied.
    static const QRegularExpression img(QStringLiteral("<img\\b[^>]*\\bsrc=\"images/([^\"]+)\""));
    QStringList names;
    for (auto it = img.globalMatch(fragment); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

QString findPicture(const QStringList& imageDirs, const QString& name)
{
    // Folders are searched in the order of the --images options, so the first folder holding the
    // name wins. An empty result means none has it, and every caller throws on that.
    for (const QString& dir : imageDirs)
        if (QFileInfo::exists(dir + QLatin1Char('/') + name))
            return dir + QLatin1Char('/') + name;
    return QString();
}

struct Labels {
    // These English defaults stay in force for any key that no labels.txt sets.
    QString contents = QStringLiteral("Contents");
    QString previous = QStringLiteral("Previous");
    QString next = QStringLiteral("Next");
    QHash<QString, QString> headings; // a heading of pages.txt -> its translation
};

// labels.txt of a language: "contents=…", "previous=…", "next=…", "## Heading=…".
Labels readLabels(const QString& path, Labels labels)
{
    // The defaults come in by value, so a language without labels.txt gets them unchanged;
    // writeHtml passes the English labels, so a language's file overrides only the keys it sets.
    if (!QFileInfo::exists(path))
        return labels;
    for (const QString& line : readText(path).split(QLatin1Char('\n'))) {
        // The key is the text before the first '=' and the value everything after it, so a value
        // may itself contain '='. Lines with other keys are ignored.
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = line.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("contents"))
            labels.contents = value;
        else if (key == QLatin1String("previous"))
            labels.previous = value;
        else if (key == QLatin1String("next"))
            labels.next = value;
        else if (key.startsWith(QLatin1String("## ")))
            labels.headings.insert(key.mid(3).trimmed(), value);
    }
    return labels;
}

QString wrap(const QString& language, const QString& pageTitle, const QString& nav, const QString& body)
{
    // The navigation (%3) is placed both above and below the page. The stylesheet path is
    // relative, because each page sits one folder below manual.css. Only the title is escaped
    // here; nav and body arrive as HTML.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                          "<title>%2 \u2014 Quillmoor Datelark</title>\n"
                          "<link rel=\"stylesheet\" href=\"../manual.css\">\n</head>\n<body>\n"
                          "<nav>%3</nav>\n<main>\n%4\n</main>\n<nav>%3</nav>\n</body>\n</html>\n")
        .arg(language, pageTitle.toHtmlEscaped(), nav, body);
}

// main sets source, imageDirs and cli, then calls readPageList, and only then writeHtml or
// writePdf, which both walk entries and expand the cli markers.
class Manual {
public:
    QString source;
    QStringList imageDirs;
    // CliHelp has no default constructor, so an empty help stands in until main assigns the real
    // one.
    CliHelp cli{QString()};
    QList<Entry> entries;

    void readPageList()
    {
        // "## " lines become headings, other lines starting with '#' are comments, and blank lines
        // are skipped. Entries are appended, so a second call would list every page twice.
        for (const QString& raw : readText(source + QStringLiteral("/pages.txt")).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            if (line.startsWith(QLatin1String("## ")))
                entries << Entry{QString(), line.mid(3)};
            else if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
                entries << Entry{line, QString()};
        }
    }

    QStringList languages() const
    {
        // A folder counts as a language when it looks like "en", "de" or "pt-BR"; a folder such as
        // "images" does not match.
        static const QRegularExpression tag(QStringLiteral("^[a-z]{2,3}(-[A-Z]{2})?$"));
        QStringList found;
        for (const QString& dir : QDir(source).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (tag.match(dir).hasMatch())
                found << dir;
        return found;
    }

    // The page in the language, or the English one where it has not been translated.
    QString fragment(const QString& language, const QString& page) const
    {
        const QString translated =
            source + QLatin1Char('/') + language + QLatin1Char('/') + page + QLatin1String(".html");
        // Where English has no copy either, readText throws, so a page listed in pages.txt must
        // exist at least in English.
        const QString path = QFileInfo::exists(translated)
                                 ? translated
                                 : source + QStringLiteral("/en/") + page + QLatin1String(".html");
        return expandCli(readText(path), cli, page);
    }

    void writeHtml(const QString& out) const
    {
        const Labels english = readLabels(source + QStringLiteral("/en/labels.txt"), Labels());
        // Headings are left out here, so the previous and next links run straight across them.
        QStringList pages;
        for (const Entry& e : entries)
            if (!e.page.isEmpty())
                pages << e.page;
        for (const QString& language : languages()) {
            const Labels labels =
                readLabels(source + QLatin1Char('/') + language + QStringLiteral("/labels.txt"), english);
            const QString dir = out + QLatin1Char('/') + language + QLatin1Char('/');
            QString contents = QStringLiteral("<h1>Quillmoor Datelark</h1>\n");
            const QString intro = source + QLatin1Char('/') + language + QStringLiteral("/index.html");
            contents += readText(QFileInfo::exists(intro) ? intro : source + QStringLiteral("/en/index.html"));
            contents += QStringLiteral("\n<ul class=\"contents\">\n");
            for (const Entry& e : entries) {
                if (!e.heading.isEmpty()) {
                    // Each heading closes the current list and opens a new one under its
                    // translated title, falling back to the heading itself.
                    contents += QStringLiteral("</ul>\n<h2>%1</h2>\n<ul class=\"contents\">\n")
                                    .arg(labels.headings.value(e.heading, e.heading).toHtmlEscaped());
                    continue;
                }
                contents += QStringLiteral("<li><a href=\"%1.html\">%2</a></li>\n")
                                .arg(e.page, title(fragment(language, e.page), e.page).toHtmlEscaped());
            }
            contents += QStringLiteral("</ul>\n");
            // Empty lists left by a heading at the start, or by two headings in a row, are
            // removed.
            contents.replace(QStringLiteral("<ul class=\"contents\">\n</ul>\n"), QString());
            writeText(dir + QStringLiteral("index.html"), wrap(language, labels.contents, QString(), contents));
            for (int i = 0; i < pages.size(); ++i) {
                const QString body = fragment(language, pages[i]);
                QString nav = QStringLiteral("<a href=\"index.html\">%1</a>").arg(labels.contents.toHtmlEscaped());
                if (i > 0)
                    nav += QStringLiteral(" \u00b7 <a href=\"%1.html\" rel=\"prev\">\u2190 %2</a>")
                               .arg(pages[i - 1], labels.previous.toHtmlEscaped());
                if (i + 1 < pages.size())
                    nav += QStringLiteral(" \u00b7 <a href=\"%1.html\" rel=\"next\">%2 \u2192</a>")
                               .arg(pages[i + 1], labels.next.toHtmlEscaped());
                QString html = body;
                // Pages sit in a language folder while the pictures are shared in out/images, so
                // each source is rewritten one level up.
                html.replace(QStringLiteral("src=\"images/"), QStringLiteral("src=\"../images/"));
                writeText(dir + pages[i] + QLatin1String(".html"), wrap(language, title(body, pages[i]), nav, html));
                copyPictures(body, out + QStringLiteral("/images/"), pages[i]);
            }
        }
        // QFile::copy does not overwrite an existing file, so the old copy is removed first; the
        // same holds for the pictures.
        QFile::remove(out + QStringLiteral("/manual.css"));
        if (!QFile::copy(source + QStringLiteral("/manual.css"), out + QStringLiteral("/manual.css")))
            throw Failure{QStringLiteral("cannot copy manual.css into %1").arg(out)};
    }

    void copyPictures(const QString& body, const QString& to, const QString& page) const
    {
        // Every language copies the same pictures again; removing first lets the later copy
        // replace the earlier one.
        QDir().mkpath(to);
        for (const QString& name : pictures(body)) {
            const QString from = findPicture(imageDirs, name);
            if (from.isEmpty())
                throw Failure{
                    QStringLiteral("the page %1 shows images/%2, which no picture folder holds").arg(page, name)};
            QFile::remove(to + name);
            if (!QFile::copy(from, to + name))
                throw Failure{QStringLiteral("cannot copy %1").arg(from)};
        }
    }

    // The English pages one after the other, each from a new sheet, pictures fitted to the page.
    void writePdf(const QString& output) const
    {
        // The PDF is built from English only: headings appear untranslated, and the contents list
        // holds titles without links.
        QString html = QStringLiteral("<html><body><h1 class=\"cover\">Quillmoor Datelark</h1>\n");
        html += readText(source + QStringLiteral("/en/index.html"));
        html += QStringLiteral("<h2>Contents</h2>\n<ul>\n");
        QString bodies;
        for (const Entry& e : entries) {
            if (!e.heading.isEmpty()) {
                html += QStringLiteral("</ul><p><b>%1</b></p><ul>\n").arg(e.heading.toHtmlEscaped());
                continue;
            }
            const QString body = fragment(QStringLiteral("en"), e.page);
            html += QStringLiteral("<li>%1</li>\n").arg(title(body, e.page).toHtmlEscaped());
            QString fitted = body;
            // Only a bare "<h1>" gets the page break, so each page that has one starts on a new
            // sheet.
            fitted.replace(QStringLiteral("<h1>"), QStringLiteral("<h1 style=\"page-break-before: always\">"));
            for (const QString& name : pictures(body)) {
                const QString path = findPicture(imageDirs, name);
                if (path.isEmpty())
                    throw Failure{
                        QStringLiteral("the page %1 shows images/%2, which no picture folder holds").arg(e.page, name)};
                // About 640 px of text width on A4: wider pictures are scaled down.
                const QSize size = QImageReader(path).size();
                const QString src = QStringLiteral("src=\"images/%1\"").arg(name);
                // QTextDocument loads the pictures through file URLs pointing at the folder where
                // findPicture found them.
                const QString file = QUrl::fromLocalFile(path).toString();
                fitted.replace(src, size.width() > 600 ? QStringLiteral("src=\"%1\" width=\"600\"").arg(file)
                                                       : QStringLiteral("src=\"%1\"").arg(file));
            }
            bodies += fitted;
        }
        html += QStringLiteral("</ul>\n") + bodies + QStringLiteral("</body></html>");

        QTextDocument doc;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(10.5);
        // The font and stylesheet are set before setHtml, because the default stylesheet only
        // applies to HTML set afterwards.
        doc.setDefaultFont(font);
        doc.setDefaultStyleSheet(QStringLiteral("h1, h2, h3 { color: #1f3f75; } pre { font-size: 8pt; } "
                                                "code { color: #333333; } .cover { font-size: 28pt; }"));
        doc.setHtml(html);
        QPdfWriter writer(output);
        writer.setTitle(QStringLiteral("Quillmoor Datelark"));
        writer.setCreator(QStringLiteral("Quillmoor Datelark"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        // QTextDocument::print lays the text out with margins of 2 cm of its own.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        // At 300 dots per inch, the 600-pixel width set on wide pictures is laid out against the
        // page and its margins.
        writer.setResolution(300);
        doc.print(&writer);
        // print reports no error, so a missing or empty file is taken as the failure.
        if (!QFileInfo(output).isFile() || QFileInfo(output).size() == 0)
            throw Failure{QStringLiteral("cannot write %1").arg(output)};
    }
};

} // namespace

int main(int argc, char** argv)
{
    // A GUI application is needed for fonts, QTextDocument and QPdfWriter.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes the HTML manual and the help document."));
    parser.addHelpOption();
    const QCommandLineOption source(QStringLiteral("source"), QStringLiteral("The manual's pages."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption cli(QStringLiteral("cli"),
                                 QStringLiteral("The datelark-cli whose --help the manual shows."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption images(QStringLiteral("images"), QStringLiteral("A folder of pictures (first wins)."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption html(QStringLiteral("html"), QStringLiteral("Where the HTML manual goes."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("The help document to write."),
                                 QStringLiteral("FILE"));
    parser.addOptions({source, cli, images, html, pdf});
    parser.process(app);
    // Only the page source and the CLI are required. Without --html or --pdf the tool still runs
    // the help and reads pages.txt, which checks them and writes nothing.
    if (!parser.isSet(source) || !parser.isSet(cli)) {
        std::fprintf(stderr,
                     "usage: datelark-helppdf --source DIR --cli FILE [--images DIR]... [--html DIR] [--pdf FILE]\n");
        return 2;
    }
    try {
        Manual manual;
        manual.source = parser.value(source);
        // Repeated --images options keep their order, and that order decides which folder wins in
        // findPicture.
        manual.imageDirs = parser.values(images);
        QProcess help;
        help.start(parser.value(cli), {QStringLiteral("--help")});
        // A program that does not start also makes waitForFinished return false, so that case
        // fails here too, as do a crash and a nonzero exit.
        if (!help.waitForFinished(30000) || help.exitStatus() != QProcess::NormalExit || help.exitCode() != 0)
            throw Failure{QStringLiteral("%1 --help failed").arg(parser.value(cli))};
        // Standard output is read only after the process has ended; anything written to standard
        // error is ignored.
        manual.cli = CliHelp(QString::fromUtf8(help.readAllStandardOutput()));
        manual.readPageList();
        if (parser.isSet(html))
            manual.writeHtml(parser.value(html));
        if (parser.isSet(pdf))
            manual.writePdf(parser.value(pdf));
    } catch (const Failure& f) {
        std::fprintf(stderr, "datelark-helppdf: %s\n", qPrintable(f.text));
        return 1;
    }
    return 0;
}
