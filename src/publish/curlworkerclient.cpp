/*
 * Runs every FtpClient operation of the libcurl clients on one worker thread, one job at a time,
 * and carries events and results back to the client's thread. Each public call wraps a Worker run
 * method in a job. Worker::enqueue gives the job an id and puts it in a mutex-guarded queue, and
 * loop takes the jobs in order. A generation counter ties the queue, the running job and any
 * pending question to cancel and stop: bumping it drops queued jobs, makes cancelled() true for
 * the running one and wakes a waiting ask. The client's state and folder are changed only inside
 * posted lambdas, never by the worker thread directly.
 */
#include "publish/curlworkerclient.h"

#include "publish/curlerrors.h"
#include "publish/curlproxy.h"
#include "publish/curlworker.h"
#include "publish/hosttrust.h"

#include <QMetaMethod>

namespace datelark {

CurlWorkerClient::CurlWorkerClient(QString storePath, QObject* parent)
    : FtpClient(parent), m_storePath(std::move(storePath))
{
    // curl_global_init has to run once in the process before any easy handle exists, so every
    // client shares this one flag.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlWorkerClient::~CurlWorkerClient()
{
    // Runs before the client's members go, because the worker's jobs and posted lambdas hold a
    // pointer to this client.
    stopWorker();
}

void CurlWorkerClient::startWorker(std::unique_ptr<Worker> worker)
{
    // The worker's thread is already running from the Worker constructor; the client only takes
    // ownership here.
    m_worker = std::move(worker);
}

void CurlWorkerClient::stopWorker()
{
    // With no worker yet, because startWorker was not reached, there is nothing to stop.
    if (m_worker)
        m_worker->stop();
}

// Binds the worker into each job, so every run method below gets it together with the id that
// Worker::enqueue assigns; that id is the one done() will carry.
int CurlWorkerClient::enqueue(std::function<void(Worker*, int)> run)
{
    Worker* w = m_worker.get();
    return w->enqueue([w, run = std::move(run)](int id) { run(w, id); });
}

int CurlWorkerClient::connectToServer(const FtpConnectionSettings& settings)
{
    // Set at once on this thread; the worker's postConnected later makes it Connected.
    m_state = FtpState::Connecting;
    // Read here: the store belongs to this thread's side of the program.
    const QStringList trusted = trustedCertificates(m_worker->certificateHost(settings), m_storePath);
    // setTrusted is the job's first step, so the fingerprints read on this thread are in place
    // before the connection can ask about a certificate.
    return enqueue([settings, trusted](Worker* w, int id) {
        w->setTrusted(trusted);
        w->runConnect(id, settings);
    });
}

int CurlWorkerClient::listFolder(const QString& path)
{
    return enqueue([path](Worker* w, int id) { w->runList(id, path); });
}

int CurlWorkerClient::refresh()
{
    // Lists ".", which listFolder takes relative to the current remote folder.
    return listFolder(QStringLiteral("."));
}

int CurlWorkerClient::upload(const QString& localFile, const QString& remotePath)
{
    return enqueue([localFile, remotePath](Worker* w, int id) { w->runUpload(id, localFile, remotePath, false); });
}

int CurlWorkerClient::stage(const QString& localFile, const QString& remotePath)
{
    // Differs from upload only in the true passed as runUpload's last argument.
    return enqueue([localFile, remotePath](Worker* w, int id) { w->runUpload(id, localFile, remotePath, true); });
}

int CurlWorkerClient::putInPlace(const QList<StagedFile>& files)
{
    return enqueue([files](Worker* w, int id) { w->runPutInPlace(id, files); });
}

int CurlWorkerClient::putBack(const QString& remotePath)
{
    return enqueue([remotePath](Worker* w, int id) { w->runPutBack(id, remotePath); });
}

int CurlWorkerClient::queryAttributes(const QString& remotePath)
{
    return enqueue([remotePath](Worker* w, int id) { w->runAttributes(id, remotePath); });
}

int CurlWorkerClient::download(const QString& remotePath, const QString& localFile)
{
    return enqueue([remotePath, localFile](Worker* w, int id) { w->runDownload(id, remotePath, localFile); });
}

int CurlWorkerClient::remove(const QString& remotePath)
{
    return enqueue([remotePath](Worker* w, int id) { w->runRemove(id, remotePath); });
}

int CurlWorkerClient::disconnectFromServer()
{
    return enqueue([](Worker* w, int id) { w->runDisconnect(id); });
}

void CurlWorkerClient::cancel()
{
    // Does not wait, so it can be called while a job runs; the worker takes the cancel under its
    // own mutex.
    m_worker->cancel();
}

void CurlWorkerClient::answerCertificate(bool trust)
{
    // Worker::answer ignores this unless a certificate question is pending.
    m_worker->answer(Worker::Question::Certificate, trust);
}

void CurlWorkerClient::answerHostKey(bool accept)
{
    m_worker->answer(Worker::Question::HostKey, accept);
}

// --- Worker: the client's thread ---

CurlWorkerClient::Worker::Worker(CurlWorkerClient* client, QString storePath)
    : m_client(client), m_storePath(std::move(storePath))
{
    // The thread starts here and sleeps in loop until a job is queued or stop is called.
    m_thread = std::thread([this] { loop(); });
}

CurlWorkerClient::Worker::~Worker()
{
    // stop can be repeated: after a first call the thread is no longer joinable and the handle is
    // null.
    stop();
}

void CurlWorkerClient::Worker::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Bumping the generation wakes a waiting ask and makes cancelled() true, so a running
        // transfer aborts through progressCallback.
        ++m_generation;
        // Queued jobs are dropped here without posting a done, unlike in cancel.
        m_queue.clear();
    }
    m_cond.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    if (m_curl) {
        // Closing may still talk to the server (FTP's QUIT); nothing of it is reported.
        curl_easy_setopt(m_curl, CURLOPT_VERBOSE, 0L);
        // Removing the callbacks keeps cleanup from calling debugCallback or progressCallback,
        // whose posts would reach the client after its worker has stopped.
        curl_easy_setopt(m_curl, CURLOPT_DEBUGFUNCTION, nullptr);
        curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 1L);
        curl_easy_cleanup(m_curl);
        m_curl = nullptr;
    }
}

int CurlWorkerClient::Worker::enqueue(std::function<void(int)> run)
{
    // The client's counter is read without the mutex, so this runs on the client's thread, where
    // every public operation starts.
    const int id = m_client->nextOperationId();
    {
        std::lock_guard lock(m_mutex);
        // The job records the generation current when it was queued; a later cancel makes it
        // stale.
        m_queue.push_back(Job{id, m_generation, [run = std::move(run), id] { run(id); }});
    }
    m_cond.notify_all();
    return id;
}

void CurlWorkerClient::Worker::cancel()
{
    std::deque<Job> dropped;
    {
        std::lock_guard lock(m_mutex);
        // The new generation is how the running job learns of the cancel, through cancelled() and
        // ask's wait.
        ++m_generation;
        dropped.swap(m_queue);
    }
    m_cond.notify_all();
    // Posted outside the lock and in queue order, so each dropped job still gets its one done with
    // FtpCancelled.
    for (const Job& job : dropped)
        postDone(job.id, FtpResult::fromCode(FtpCancelled));
}

void CurlWorkerClient::Worker::answer(Question question, bool yes)
{
    {
        std::lock_guard lock(m_mutex);
        // An answer counts only while ask waits for that same question; a late, repeated or
        // mismatched answer is dropped.
        if (!m_asking || question != m_question)
            return;
        // A trusted certificate is stored for later connections and added to this session's set,
        // so isTrusted passes for the same fingerprint without asking again.
        if (yes && question == Question::Certificate) {
            rememberCertificate(m_pendingCertificate.host, m_pendingCertificate.sha256Fingerprint, m_storePath);
            m_trusted.insert(m_pendingCertificate.sha256Fingerprint);
        }
        // ask's wait checks m_answered, which is set under the mutex before notify_all.
        m_answered = true;
        m_answer = yes;
    }
    m_cond.notify_all();
}

QString CurlWorkerClient::Worker::certificateHost(const FtpConnectionSettings& settings) const
{
    // Here the settings' host is the key by which connectToServer reads the certificate store.
    return settings.host;
}

// --- Worker: the worker thread ---

void CurlWorkerClient::Worker::loop()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_cond.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            // Stop wins over waiting jobs: the loop ends even with jobs still queued.
            if (m_stopping)
                break;
            job = std::move(m_queue.front());
            m_queue.pop_front();
            // Recorded before the check, so cancelled() and ask compare the running job's
            // generation with the current one.
            m_jobGeneration = job.generation;
            // A job queued before the last cancel is answered with FtpCancelled and not run.
            if (job.generation != m_generation) {
                lock.unlock();
                postDone(job.id, FtpResult::fromCode(FtpCancelled));
                continue;
            }
        }
        // Runs without the mutex, so the client's thread can enqueue, cancel and answer meanwhile.
        job.run();
    }
}

bool CurlWorkerClient::Worker::cancelled() const
{
    std::lock_guard lock(m_mutex);
    // True from the moment stop or cancel bumps the generation until the next job is taken.
    return m_stopping || m_jobGeneration != m_generation;
}

void CurlWorkerClient::Worker::setTrusted(const QStringList& fingerprints)
{
    std::lock_guard lock(m_mutex);
    m_trusted = QSet<QString>(fingerprints.begin(), fingerprints.end());
}

void CurlWorkerClient::Worker::postDone(int id, const FtpResult& result)
{
    // The result is captured by value, so the lambda outlives this call.
    post([q = m_client, id, result] { Q_EMIT q->done(id, result.errorCode, result.errorText); });
}

void CurlWorkerClient::Worker::postCommand(const QString& command)
{
    // Remembered so that every following reply is reported with the command it answers.
    m_lastCommand = command;
    post([q = m_client, command] { Q_EMIT q->commandSent(command); });
}

void CurlWorkerClient::Worker::postReply(int code, const QString& text)
{
    // Code 0 lines, such as SFTP messages, a proxy's answer or a warning, are still reported but
    // leave the last real reply, which outcome uses, unchanged.
    if (code != 0) {
        m_lastReplyCode = code;
        m_lastReplyText = text;
    }
    post([q = m_client, command = m_lastCommand, code, text] { Q_EMIT q->replyReceived(command, code, text); });
}

void CurlWorkerClient::Worker::postState(FtpState state)
{
    // The client's state is written only inside the posted lambda, never from this thread.
    post([q = m_client, state] { q->m_state = state; });
}

void CurlWorkerClient::Worker::postConnected(const QString& folder)
{
    post([q = m_client, folder] {
        q->m_state = FtpState::Connected;
        q->m_remotePath = folder;
        Q_EMIT q->connected(0, QString());
    });
}

void CurlWorkerClient::Worker::postList(const QString& folder, const QList<FtpEntry>& entries)
{
    // The worker's copy changes now; the client's copy changes only when the lambda runs.
    m_currentPath = folder;
    post([q = m_client, folder, entries] {
        q->m_remotePath = folder;
        Q_EMIT q->listReceived(folder, entries);
    });
}

void CurlWorkerClient::Worker::postAttributes(const FtpFileAttributes& attributes)
{
    post([q = m_client, attributes] { Q_EMIT q->attributesReceived(attributes); });
}

void CurlWorkerClient::Worker::postDisconnected()
{
    post([q = m_client] {
        q->m_state = FtpState::Disconnected;
        Q_EMIT q->disconnected();
    });
}

bool CurlWorkerClient::Worker::requireConnection(int id)
{
    // Each run method that needs a session calls this first; on false its done is already posted.
    if (m_curl && m_connected)
        return true;
    postDone(id, FtpResult::fromCode(FtpNotConnected));
    return false;
}

void CurlWorkerClient::Worker::resetHandle()
{
    // curl_easy_reset drops every option of the previous request, so each option below is set
    // again for each request.
    curl_easy_reset(m_curl);
    // An empty error buffer means libcurl left no message for this request.
    m_errorBuffer[0] = 0;
    clearRefusal();
    m_lastReplyCode = 0;
    m_lastReplyText.clear();
    // -1 keeps progressCallback silent until startProgress gives an upload total.
    m_uploadTotal = -1;
    m_lastProgress = -1;
    const long timeout = timeoutSecs();
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_errorBuffer);
    // NOSIGNAL stops libcurl from using signals for timeouts, which it must not do off the main
    // thread.
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(m_curl, CURLOPT_DEBUGFUNCTION, &Worker::debugCallback);
    curl_easy_setopt(m_curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &Worker::progressCallback);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, timeout);
    // With the limit of 1 byte per second held for the timeout, a transfer that moves less than a
    // byte a second for 60 s (the default) aborts, which bounds every wait.
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, timeout);
    // Set again after the reset from the current settings' proxy.
    setProxyOptions(m_curl, m_settings.proxy);
}

void CurlWorkerClient::Worker::startProgress(qint64 total)
{
    // Reports 0 of total at once and starts the 100 ms throttle clock used by progressCallback.
    m_uploadTotal = total;
    m_progressClock.start();
    m_lastProgress = 0;
    post([q = m_client, total] { Q_EMIT q->progressChanged(0, total); });
}

void CurlWorkerClient::Worker::finishProgress(qint64 total)
{
    // Skipped when progressCallback already reported the full total, so that last report is not
    // repeated.
    if (m_lastProgress != total)
        post([q = m_client, total] { Q_EMIT q->progressChanged(total, total); });
}

CurlOutcome CurlWorkerClient::Worker::outcome(CURLcode code) const
{
    // The settings go by pointer, valid only while this worker lives.
    return CurlOutcome{code,       QString::fromUtf8(m_errorBuffer), refusal(), m_lastReplyCode, m_lastReplyText,
                       &m_settings};
}

int CurlWorkerClient::Worker::debugCallback(CURL*, curl_infotype type, char* data, size_t size, void* self)
{
    // Called for every chunk of file data too: nothing is copied before the type is known.
    if (type == CURLINFO_HEADER_OUT || type == CURLINFO_HEADER_IN || type == CURLINFO_TEXT)
        static_cast<Worker*>(self)->logTraffic(type, QByteArray(data, qsizetype(size)));
    // libcurl expects 0 from a debug callback.
    return 0;
}

int CurlWorkerClient::Worker::progressCallback(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto* w = static_cast<Worker*>(self);
    // A nonzero return makes libcurl abort the transfer, which is how cancel and stop reach a
    // running upload or download.
    if (w->cancelled())
        return 1;
    // Reports at most every 100 ms, always when the upload reaches its total, and never the same
    // position twice; with a total of 1000, a position of 400 reached 50 ms after the last report
    // is skipped, but 1000 is sent.
    if (w->m_uploadTotal >= 0 && (w->m_progressClock.elapsed() >= 100 || uploaded == w->m_uploadTotal) &&
        uploaded != w->m_lastProgress) {
        w->m_progressClock.restart();
        w->m_lastProgress = uploaded;
        w->post([q = w->m_client, position = qint64(uploaded), total = w->m_uploadTotal] {
            Q_EMIT q->progressChanged(position, total);
        });
    }
    return 0;
}

// --- questions to the user ---

bool CurlWorkerClient::Worker::isTrusted(const QString& fingerprint) const
{
    std::lock_guard lock(m_mutex);
    return m_trusted.contains(fingerprint);
}

// Blocks the worker thread until the user answers, the job is cancelled or the worker stops; it
// resets the answer state first, so an earlier answer cannot satisfy this question.
template <class Emit> bool CurlWorkerClient::Worker::ask(Question question, Emit emitQuestion, QMetaMethod signal)
{
    {
        std::lock_guard lock(m_mutex);
        m_asking = true;
        m_question = question;
        m_answered = false;
        m_answer = false;
    }
    post([this, q = m_client, question, emitQuestion, signal] {
        // With no slot on the signal, the question is refused at once, so the wait below ends.
        if (q->isSignalConnected(signal))
            emitQuestion();
        else
            answer(question, false); // nobody to ask
    });
    std::unique_lock lock(m_mutex);
    // Wakes on the answer, on stop, or on a cancel, which changes m_generation.
    m_cond.wait(lock, [this] { return m_answered || m_stopping || m_jobGeneration != m_generation; });
    // A cancel or stop without an answer counts as no.
    const bool yes = m_answered && m_answer;
    m_asking = false;
    if (yes)
        m_acceptedThisAttempt = true;
    return yes;
}

bool CurlWorkerClient::Worker::trustCertificate(const FtpCertificateInfo& info)
{
    // A fingerprint already in the set, from the store or from an earlier yes, is trusted without
    // asking.
    if (isTrusted(info.sha256Fingerprint))
        return true;
    {
        std::lock_guard lock(m_mutex);
        // Kept for answer, which stores this certificate when the user says yes.
        m_pendingCertificate = info;
    }
    return ask(
        Question::Certificate, [q = m_client, info] { Q_EMIT q->certificateUnverified(info); },
        QMetaMethod::fromSignal(&FtpClient::certificateUnverified));
}

bool CurlWorkerClient::Worker::acceptHostKey(const FtpHostKeyInfo& info)
{
    return ask(
        Question::HostKey, [q = m_client, info] { Q_EMIT q->hostKeyUnknown(info); },
        QMetaMethod::fromSignal(&FtpClient::hostKeyUnknown));
}

void CurlWorkerClient::Worker::refuseChangedHostKey(const FtpHostKeyInfo& info)
{
    post([q = m_client, info] { Q_EMIT q->hostKeyChanged(info); });
    // The warning also goes to the log as a code 0 reply; the user is not asked.
    postReply(0, changedHostKeyWarning(info));
}

} // namespace datelark
