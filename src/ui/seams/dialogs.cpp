/*
 * Routes every message box, file dialog and line of typed text through one place that either shows
 * the real Qt dialog or, in test mode, answers from queues filled beforehand. A single
 * function-local TestState holds the mode, three answer queues and three record lists, and each
 * dialog method checks it before building any widget. File dialogs share testFileName, which
 * records the title and starting folder and takes the next queued name; message and textInput use
 * their own queues. setTestMode empties the queues, so it has to run before any answer is queued.
 */
#include "ui/seams/dialogs.h"

#include "util/errors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QQueue>

#include <optional>

namespace datelark::ui {

namespace {

// The shared test state: each dialog consumes one entry from the front of its queue, and the
// record lists only grow until clearRecords or setTestMode.
struct TestState {
    bool on = false;
    QQueue<QMessageBox::StandardButton> answers;
    QQueue<QString> fileNames;
    QQueue<QString> texts;
    QStringList messages;
    QStringList fileDialogs;
    QStringList fileDialogFolders;
};

TestState& state()
{
    // A function-local static, made on first use, so every Dialogs call sees the same state.
    static TestState s;
    return s;
}

// Where a save dialog opens: the suggested name inside the folder.
QString startPath(const QString& folder, const QString& fileName)
{
    // Example: folder "/home/a" and "x.png" give "/home/a/x.png", and so does folder "/home/a/".
    // An empty folder gives just "x.png", and an empty name gives just the folder.
    if (fileName.isEmpty())
        return folder;
    return folder.isEmpty() ? fileName : (folder.endsWith(u'/') ? folder : folder + u'/') + fileName;
}

// In test mode a file dialog is recorded and answered from the queue; nothing queued cancels.
std::optional<QString> testFileName(const QString& title, const QString& folder)
{
    TestState& s = state();
    // Outside test mode, nullopt tells the caller to open a real dialog. In test mode an empty
    // queue yields an empty string, which callers treat as cancelled.
    if (!s.on)
        return std::nullopt;
    s.fileDialogs << title;
    s.fileDialogFolders << folder;
    return s.fileNames.isEmpty() ? QString() : s.fileNames.dequeue();
}

QString appCaption(const QString& caption)
{
    // Boxes given no caption take the program's name as their title.
    return caption.isEmpty() ? QStringLiteral("Quillmoor Datelark") : caption;
}

} // namespace

QMessageBox::StandardButton Dialogs::message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                             const QString& text, QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton,
                                             const QList<QPair<QMessageBox::StandardButton, QString>>& buttonTexts)
{
    TestState& s = state();
    if (s.on) {
        // Only the text is recorded, not the caption or icon, and it is recorded whether or not an
        // answer is queued.
        s.messages << text;
        if (!s.answers.isEmpty())
            return s.answers.dequeue();
        // Unanswered in a test: the safest button.
        for (auto b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
            if (buttons.testFlag(b))
                return b;
        // Example: Yes|No yields No. When none of Cancel, No or Ok is among the buttons, the
        // result is NoButton.
        return QMessageBox::NoButton;
    }
    QMessageBox box(icon, appCaption(caption), text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Only buttons the box actually has are renamed; a pair naming a button outside buttons is
    // ignored.
    for (const auto& [button, caption] : buttonTexts) {
        if (QAbstractButton* b = box.button(button))
            b->setText(caption);
    }
    // For a box built from standard buttons, exec returns the value of the button pressed, hence
    // the cast.
    return QMessageBox::StandardButton(box.exec());
}

void Dialogs::information(QWidget* parent, const QString& text, const QString& caption)
{
    message(parent, QMessageBox::Information, caption, text, QMessageBox::Ok);
}

void Dialogs::error(QWidget* parent, const QString& text, const QString& caption)
{
    message(parent, QMessageBox::Critical, caption, text, QMessageBox::Ok);
}

void Dialogs::guarded(QWidget* parent, const std::function<void()>& command)
{
    // DatelarkError is caught first so that its own message is shown. For any other
    // std::exception, the what() text is decoded from the local 8-bit encoding. Exceptions of
    // other types are not caught here.
    try {
        command();
    } catch (const DatelarkError& e) {
        error(parent, e.message());
    } catch (const std::exception& e) {
        error(parent, QString::fromLocal8Bit(e.what()));
    }
}

QString Dialogs::openFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    // In test mode the queued answer returns at once; the filter plays no part.
    if (const auto answer = testFileName(title, folder))
        return *answer;
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString Dialogs::saveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                              const QString& filter, bool confirmOverwrite)
{
    if (const auto answer = testFileName(title, folder))
        return *answer;
    const QString start = startPath(folder, fileName);
    QFileDialog::Options options;
    // QFileDialog asks before overwriting by default; that question is switched off only on
    // request.
    if (!confirmOverwrite)
        options |= QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(parent, title, start, filter, nullptr, options);
}

namespace {

// The preview beside the file list of a picture's save dialog.
class PicturePreview : public QLabel {
public:
    PicturePreview(const QString& fallback, QWidget* parent) : QLabel(parent), m_fallback(fallback)
    {
        setObjectName(QStringLiteral("picturePreview"));
        // The label is a square of Side pixels plus both frame widths plus 8 pixels of padding, so
        // a picture scaled to Side fits inside the frame.
        setFixedSize(Side + 2 * frameWidth() + 8, Side + 2 * frameWidth() + 8);
        setFrameShape(QFrame::StyledPanel);
        setAlignment(Qt::AlignCenter);
        showPicture(fallback);
    }

    void showPicture(const QString& path)
    {
        // When the highlighted path is not a readable picture, the fallback is shown. If that
        // fails too, the label is emptied rather than keeping the previous picture.
        if (!load(path) && !load(m_fallback))
            setPixmap(QPixmap());
    }

private:
    static constexpr int Side = 160;

    bool load(const QString& path)
    {
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return false;
        QImageReader reader(path);
        reader.setAutoTransform(true);
        // Large pictures are read scaled; small ones keep their size.
        const QSize size = reader.size();
        if (size.isValid() && (size.width() > Side || size.height() > Side))
            reader.setScaledSize(size.scaled(Side, Side, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        if (image.isNull())
            return false;
        // This second scaling covers readers that could not report a size in advance, whose image
        // comes back at full size.
        setPixmap(QPixmap::fromImage(image.width() > Side || image.height() > Side
                                         ? image.scaled(Side, Side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                         : image));
        return true;
    }

    QString m_fallback;
};

} // namespace

QString Dialogs::savePictureName(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                                 const QString& filter, const QString& picture)
{
    if (const auto answer = testFileName(title, folder))
        return *answer;
    const QString start = startPath(folder, fileName);
    QFileDialog dialog(parent, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A desktop's own dialog takes no widget of ours.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The preview is a child of the dialog, so it is destroyed with the dialog when the function
    // returns.
    auto* preview = new PicturePreview(picture, &dialog);
    // Qt's own file dialog lays itself out in a grid, and the preview goes in a new column to the
    // right. Any other layout just has the preview appended.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        // Row 1 holds the file list.
        grid->addWidget(preview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    } else {
        dialog.layout()->addWidget(preview);
    }
    // The preview is the context of the connection, so the connection ends with it. currentChanged
    // follows the highlighted entry, not the accepted one.
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                     [preview](const QString& path) { preview->showPicture(path); });
    // A cancelled dialog and an accepted dialog with no selection both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString Dialogs::folderName(QWidget* parent, const QString& title, const QString& folder)
{
    if (const auto answer = testFileName(title, folder))
        return *answer;
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Adds hidden folders to the listing and keeps the dialog's other filters.
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

bool Dialogs::textInput(QWidget* parent, const QString& caption, const QString& label, bool secret, QString* text)
{
    TestState& s = state();
    if (s.on) {
        // The label stands in for a box's text in shownMessages.
        s.messages << label;
        if (s.texts.isEmpty())
            return false;
        *text = s.texts.dequeue();
        return true;
    }
    bool ok = false;
    const QString typed = QInputDialog::getText(parent, appCaption(caption), label,
                                                secret ? QLineEdit::Password : QLineEdit::Normal, QString(), &ok);
    // On cancel, *text keeps whatever the caller put there.
    if (ok)
        *text = typed;
    return ok;
}

void Dialogs::setTestMode(bool on)
{
    // Every queue and record is reset before the mode is set, so switching on or off always starts
    // from an empty state.
    state() = TestState();
    state().on = on;
}

bool Dialogs::testMode()
{
    return state().on;
}

void Dialogs::setNextAnswer(QMessageBox::StandardButton answer)
{
    state().answers.enqueue(answer);
}

void Dialogs::setNextFileName(const QString& path)
{
    state().fileNames.enqueue(path);
}

void Dialogs::setNextText(const QString& text)
{
    state().texts.enqueue(text);
}

QStringList Dialogs::shownMessages()
{
    return state().messages;
}

QStringList Dialogs::shownFileDialogs()
{
    return state().fileDialogs;
}

QStringList Dialogs::shownFileDialogFolders()
{
    return state().fileDialogFolders;
}

void Dialogs::clearRecords()
{
    // Only the records are cleared; queued answers and the mode stay.
    state().messages.clear();
    state().fileDialogs.clear();
    state().fileDialogFolders.clear();
}

} // namespace datelark::ui
