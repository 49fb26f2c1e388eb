#include "platform/qt_file_dialogs.h"

#include "platform/file_dialog_listing.h"
#include "platform/file_dialog_texts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTreeView>

#include <qcoro/qcorosignal.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// Room for the folder list with every column and for the longer Kurdish button texts.
constexpr QSize kRoomyToolkitDialog(900, 560);
constexpr double kShareOfScreen = 0.9;
// Keeps "(*.jpg *.png)" in its own order after a right-to-left type name.
constexpr QChar kLeftToRightMark(0x200E);

struct DialogDeleter
{
    void operator()(QFileDialog *dialog) const { dialog->deleteLater(); }
};

using OwnedDialog = std::unique_ptr<QFileDialog, DialogDeleter>;

bool onlyImages(const QList<FileFilter> &filters)
{
    static const QStringList images {u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s, u"gif"_s, u"bmp"_s, u"heic"_s};
    bool any = false;
    for (const FileFilter &filter : filters) {
        for (const QString &extension : filter.extensions) {
            if (!images.contains(extension.toLower()))
                return false;
            any = true;
        }
    }
    return any;
}

void setLabels(QFileDialog &dialog, const FileDialogTexts &texts)
{
    dialog.setLabelText(QFileDialog::Accept, dialog.acceptMode() == QFileDialog::AcceptSave ? texts.save : texts.open);
    dialog.setLabelText(QFileDialog::Reject, texts.cancel);
    dialog.setLabelText(QFileDialog::LookIn, texts.lookIn);
    dialog.setLabelText(QFileDialog::FileName, texts.fileName);
    dialog.setLabelText(QFileDialog::FileType, texts.fileType);
}

OwnedDialog makeDialog(QStandardPaths::StandardLocation folder, QFileDialog::AcceptMode mode)
{
    // Owned here alone, so that no window closing under it can delete it while it is awaited.
    OwnedDialog dialog(new QFileDialog(nullptr, QString(), QtFileDialogs::startFolder(folder)));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setLayoutDirection(QApplication::layoutDirection());
    dialog->setAcceptMode(mode);
    return dialog;
}

// The places list beside the folder as wide as its widest entry, up to a third of the dialog.
void fitSidebar(QFileDialog &dialog)
{
    auto *sidebar = dialog.findChild<QListView *>(u"sidebar"_s);
    auto *splitter = dialog.findChild<QSplitter *>(u"splitter"_s);
    const int at = splitter && sidebar ? splitter->indexOf(sidebar) : -1;
    if (at < 0)
        return;
    dialog.layout()->activate();
    const QFontMetrics metrics(sidebar->font());
    int widest = 0;
    for (int row = 0; row < sidebar->model()->rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(sidebar->model()->index(row, 0).data().toString()));
    const int frame = sidebar->width() - sidebar->viewport()->width();
    const int wanted = widest + sidebar->iconSize().width() + 3 * metrics.averageCharWidth() + frame
        + sidebar->verticalScrollBar()->sizeHint().width();
    QList<int> sizes = splitter->sizes();
    int total = 0;
    for (const int size : std::as_const(sizes))
        total += size;
    const int width = std::min(wanted, total / 3);
    if (width <= sizes.at(at))
        return;
    const int other = at == 0 ? 1 : 0;
    sizes[other] -= width - sizes.at(at);
    sizes[at] = width;
    splitter->setSizes(sizes);
}

// Within the screen's available area (the screen less its panels), sized down to it when it is smaller, and centred
// over the window it answers.
void placeWithinScreen(QFileDialog &dialog)
{
    const QScreen *screen = dialog.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = dialog.frameGeometry().size() - dialog.size();
    const QSize room = area.size() - frame;
    dialog.setMinimumSize(dialog.minimumSize().boundedTo(room));
    dialog.resize(dialog.size().boundedTo(room));
    const QWidget *over = QApplication::activeWindow();
    QRect placed(QPoint(), dialog.size() + frame);
    placed.moveCenter(over && over != &dialog ? over->frameGeometry().center() : area.center());
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
    dialog.move(placed.topLeft());
}

// The toolkit draws its own dialog where the desktop offers none: it gets the list in the interface language,
// room for its texts within the screen, a places list that shows its entries whole, and a date column wide enough
// for a whole date.
void fitToolkitDialog(QFileDialog &dialog, const FileDialogTexts &texts)
{
    if (!dialog.findChild<QDialogButtonBox *>())
        return;
    // Set again now that the buttons exist: the toolkit's own translation replaces some that were set before.
    setLabels(dialog, texts);
    dialog.setProxyModel(new FileDialogListing(texts, &dialog));
    QSize size = dialog.sizeHint().expandedTo(kRoomyToolkitDialog);
    if (const QScreen *screen = dialog.screen())
        size = size.boundedTo(screen->availableSize() * kShareOfScreen);
    // Not below what its texts need while the screen has room for that.
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
    placeWithinScreen(dialog);
    fitSidebar(dialog);
    if (auto *details = dialog.findChild<QTreeView *>()) {
        const QFontMetrics metrics(details->font());
        const int padding = 4 * metrics.averageCharWidth();
        const QString widestDate = FileDialogListing::dateText(QDateTime(QDate(2000, 12, 28), QTime(20, 58)));
        details->header()->resizeSection(
            FileDialogListing::dateColumn, metrics.horizontalAdvance(widestDate) + padding);
        int widestType = 0;
        for (const QString &type : {texts.folder, texts.fileOfType(u"pdf"_s), texts.fileOfType(u"xlsx"_s)})
            widestType = std::max(widestType, metrics.horizontalAdvance(type));
        details->header()->resizeSection(FileDialogListing::typeColumn, widestType + padding);
    }
}

void show(QFileDialog &dialog)
{
    const FileDialogTexts texts = FileDialogTexts::current();
    setLabels(dialog, texts);
    dialog.open();
    fitToolkitDialog(dialog, texts);
}

// Shows the dialog until it closes; then the window the person was in is active again with its focus where it was,
// so that its keys (Escape closing a layer, Tab) work on without a click. A desktop without a window manager leaves
// no window active after a dialog otherwise.
QCoro::Task<int> shownUntilClosed(QFileDialog &dialog)
{
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    show(dialog);
    auto finished = qCoro(&dialog, &QDialog::finished);
    const int result = co_await finished;
    if (window && window->isVisible()) {
        window->activateWindow();
        if (focused && focused->isVisible() && focused->isEnabled())
            focused->setFocus(Qt::OtherFocusReason);
    }
    co_return result;
}

QString firstSelected(const QFileDialog &dialog)
{
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

OwnedDialog makeOpenDialog(const QList<FileFilter> &filters, QFileDialog::FileMode mode)
{
    auto dialog = makeDialog(onlyImages(filters) ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation,
        QFileDialog::AcceptOpen);
    dialog->setFileMode(mode);
    if (!filters.isEmpty())
        dialog->setNameFilters(QtFileDialogs::nameFilters(filters));
    return dialog;
}

} // namespace

QString QtFileDialogs::startFolder(QStandardPaths::StandardLocation folder)
{
    const QString path = QStandardPaths::writableLocation(folder);
    return !path.isEmpty() && QFileInfo(path).isDir() ? path : QDir::homePath();
}

QStringList QtFileDialogs::nameFilters(const QList<FileFilter> &filters)
{
    QStringList result;
    for (const FileFilter &filter : filters) {
        QStringList patterns;
        for (const QString &extension : filter.extensions)
            patterns.append(u"*."_s + extension);
        result.append(u"%1 %2(%3)"_s.arg(filter.label, kLeftToRightMark, patterns.join(u' ')));
    }
    return result;
}

QCoro::Task<std::optional<QString>> QtFileDialogs::pickFile(QList<FileFilter> filters)
{
    auto dialog = makeOpenDialog(filters, QFileDialog::ExistingFile);
    QCoro::Task<int> closed = shownUntilClosed(*dialog);
    const int result = co_await closed;
    const QString path = firstSelected(*dialog);
    if (result != QDialog::Accepted || path.isEmpty())
        co_return std::nullopt;
    co_return path;
}

QCoro::Task<QStringList> QtFileDialogs::pickFiles(QList<FileFilter> filters)
{
    auto dialog = makeOpenDialog(filters, QFileDialog::ExistingFiles);
    QCoro::Task<int> closed = shownUntilClosed(*dialog);
    const int result = co_await closed;
    if (result != QDialog::Accepted)
        co_return QStringList();
    co_return dialog->selectedFiles();
}

QCoro::Task<std::optional<QString>> QtFileDialogs::saveFile(QByteArray bytes, QString suggestedName)
{
    auto dialog = makeDialog(QStandardPaths::DocumentsLocation, QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (const QStringList filters = FileDialogTexts::current().saveFilters(suggestedName); !filters.isEmpty()) {
        dialog->setNameFilters(filters);
        dialog->setDefaultSuffix(QFileInfo(suggestedName).suffix());
    }
    dialog->selectFile(suggestedName);
    QCoro::Task<int> closed = shownUntilClosed(*dialog);
    const int result = co_await closed;
    const QString path = firstSelected(*dialog);
    if (result != QDialog::Accepted || path.isEmpty())
        co_return std::nullopt;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    co_return path;
}

} // namespace platform
