#include "uploadrules.h"

#include "conversions.h"
#include "serverprofiles.h"

#include <cmath>

namespace datelark {

namespace {

// Two decimals, grouped, and no more than 7 significant digits.
QString unitText(double value, const QLocale& locale)
{
    int decimals = 2;
    const double integerDigits = value >= 1 ? std::floor(std::log10(value)) + 1 : 1;
    if (integerDigits > 5)
        decimals = std::max(0, 7 - int(integerDigits));
    QLocale grouped = locale;
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(value, 'f', decimals);
}

} // namespace

QString formatFileSize(qint64 n, const QLocale& locale)
{
    if (n <= 0)
        return QStringLiteral("0");
    if (n < 1024)
        return QString::number(n) + QStringLiteral(" Bytes");
    if (n < 1048576)
        return QString::number(n / 1024) + QStringLiteral(" KB");
    if (n < 1073741824)
        return unitText(double(n) / 1048576.0, locale) + QStringLiteral(" MB");
    return unitText(double(n) / 1073741824.0, locale) + QStringLiteral(" GB");
}

QString remoteFileName(const QString& entry)
{
    const qsizetype cut = std::max(entry.lastIndexOf(u'/'), entry.lastIndexOf(u':'));
    return cut < 0 ? entry : entry.mid(cut + 1);
}

bool isBareEntry(const QString& entry)
{
    return !entry.contains(u'/') && !entry.contains(u':');
}

bool needsExistenceCheck(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && QStringView(name).mid(dot) == u".flv";
}

QString maskedCommand(const QString& command)
{
    // Any letter case: the password must never reach the log.
    if (command.startsWith(QLatin1String("PASS"), Qt::CaseInsensitive))
        return QStringLiteral("PASS ****");
    return command;
}

ProgressValues progressValues(qint64 position, qint64 total, const QLocale& locale)
{
    ProgressValues v;
    v.line = formatFileSize(position, locale) + QStringLiteral(" of ") + formatFileSize(total, locale) +
             QStringLiteral(" complete");
    const auto bar = [](qint64 n) {
        return n < 0 ? 0 : int(std::min<qint64>(n / 1000, std::numeric_limits<int>::max()));
    };
    v.barMaximum = bar(total);
    v.barPosition = bar(position);
    return v;
}

QString connectingLogLine(const QString& host, const QDateTime& when, const QLocale& locale)
{
    return QStringLiteral("Connecting to ") + host + QString(9, u' ') +
           locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(when.time(), QLocale::LongFormat);
}

QString joinRemotePath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QList<UploadStep> planUpload(const QStringList& requiredFiles, const QString& remoteFolder)
{
    QList<UploadStep> steps;
    for (qsizetype i = requiredFiles.size() - 1; i >= 0; --i) {
        const QString& entry = requiredFiles.at(i);
        if (isBareEntry(entry))
            steps.append({entry, joinRemotePath(remoteFolder, entry), false});
    }
    for (const QString& entry : requiredFiles) {
        if (isBareEntry(entry))
            continue;
        const QString name = remoteFileName(entry);
        steps.append({entry, joinRemotePath(remoteFolder, name), needsExistenceCheck(name)});
    }
    return steps;
}

QString uploadDoneStatus(int failed, int total)
{
    if (failed <= 0)
        return QStringLiteral("Done.");
    return QStringLiteral("Done with errors: %1 of %2 files failed.").arg(failed).arg(total);
}

LoginChoice chooseLogin(const ServerProfile& profile)
{
    LoginChoice c;
    if (profile.anonymous) {
        c.user = QString::fromLatin1(AnonymousUser);
        c.password = QString::fromLatin1(AnonymousAddress);
        return c;
    }
    c.user = trimControl(profile.userName);
    c.password = trimControl(profile.password);
    if (c.user.isEmpty())
        c.password.clear();
    else if (c.password.isEmpty())
        c.askPassword = true;
    return c;
}

} // namespace datelark

#include "ftpclient.h"

#include <QDir>

namespace datelark {

UploadReport uploadRequiredFiles(FtpClient& client, const QStringList& requiredFiles, const QString& documentFolder,
                                 const QString& remoteFolder, const std::function<void(const UploadLogLine&)>& log,
                                 const std::function<bool()>& stopRequested)
{
    UploadReport report;
    const QList<UploadStep> plan = planUpload(requiredFiles, remoteFolder);
    report.total = int(plan.size());
    const auto fail = [&](const UploadStep& step, const QString& reason) {
        ++report.failed;
        report.failedEntries << step.entry;
        log({UploadLogLine::Failed, QStringLiteral("FAILED: %1: %2").arg(step.entry, reason)});
    };
    for (const UploadStep& step : plan) {
        if (stopRequested && stopRequested()) {
            ++report.failed;
            report.failedEntries << step.entry;
            continue;
        }
        if (client.state() == FtpState::Disconnected) {
            fail(step, FtpClient::errorText(FtpNotConnected));
            continue;
        }
        if (step.checkFirst) {
            bool exists = false;
            const auto c = QObject::connect(&client, &FtpClient::attributesReceived,
                                            [&exists](const FtpFileAttributes&) { exists = true; });
            const FtpResult r = client.waitForDone(client.queryAttributes(step.remotePath));
            QObject::disconnect(c);
            if (exists) {
                log({UploadLogLine::Skipped, QStringLiteral("SKIPPED: %1 is already on the server").arg(step.entry)});
                continue;
            }
            if (!r.ok() && r.errorCode != FtpRemoteNotFound) {
                fail(step, r.errorText);
                continue;
            }
        }
        const QString local = QDir(documentFolder).filePath(step.entry);
        log({UploadLogLine::Uploading, QStringLiteral("UPLOADING: ") + local});
        const FtpResult r = client.waitForDone(client.upload(local, step.remotePath));
        if (!r.ok())
            fail(step, r.errorText);
    }
    return report;
}

} // namespace datelark
