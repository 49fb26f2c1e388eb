/*
 * Runs the file dialog service against real Qt dialogs, with a test playing the user. Each such
 * test first queues an answer with answerDialog and then awaits the service's task; the event loop
 * of that wait fires the answer, which inspects the open dialog and accepts or rejects it. The
 * order matters, because the wait does not return until the dialog is closed. What the answer saw
 * is copied into locals and compared afterwards. The user's folders lie in a temporary directory,
 * and the interface language is program-wide state that cleanup resets.
 */
#include "l10n/toolkit_translations.h"
#include "utils/app_fonts.h"

#include "platform/file_dialog_listing.h"
#include "platform/file_dialog_texts.h"
#include "platform/qt_file_dialogs.h"
#include "platform/view_environment.h"

#include "support/await_task.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace Qt::StringLiterals;

using platform::FileDialogListing;
using platform::FileDialogTexts;
using platform::FileFilter;
using platform::QtFileDialogs;

namespace {

// Searches the top-level windows, as the service does not hand out its dialog. Hidden dialogs are
// passed over, so one that is closed but not yet deleted is not taken for an open one.
QFileDialog *openDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Answers the dialog that the task opens, as a user would, once the event loop runs.
void answerDialog(std::function<void(QFileDialog &)> answer, QFileDialog::AcceptMode *seenMode = nullptr,
    QStringList *seenFilters = nullptr)
{
    // A zero timer fires once the event loop runs, which is inside the later wait for the task.
    // The pointers and whatever the answer captures by reference must therefore stay valid until
    // that wait returns.
    QTimer::singleShot(0, qApp, [answer = std::move(answer), seenMode, seenFilters] {
        QFileDialog *dialog = openDialog();
        QVERIFY2(dialog, "no file dialog is open");
        // Mode and filters are read before the answer is called, because the answer closes the
        // dialog.
        if (seenMode)
            *seenMode = dialog->acceptMode();
        if (seenFilters)
            *seenFilters = dialog->nameFilters();
        answer(*dialog);
    });
}

// The interface language and its face for the whole program, as the client switches them.
void useLanguage(const QLocale &locale)
{
    // The locale is set before the font family is asked for, so that the family can follow the new
    // language. Both reach the whole program, so a test has to call this before its dialog is
    // built.
    platform::ViewEnvironment::instance().setLocale(locale);
    QFont font = QApplication::font();
    font.setFamily(corvantile::appFontFamily());
    QApplication::setFont(font);
}

// The buttons and labels of the dialog that are narrower than their text needs.
QStringList clippedTexts(const QFileDialog &dialog)
{
    QStringList clipped;
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        // Hidden or empty widgets are left out, since their width says nothing about cut text. The
        // size hint stands for the room the text needs.
        if (button->isVisible() && !button->text().isEmpty() && button->width() < button->sizeHint().width())
            clipped.append(button->text());
    }
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty() && label->width() < label->sizeHint().width())
            clipped.append(label->text());
    }
    return clipped;
}

// A failed check returns from this helper alone and marks the test as failed. The file is flushed
// and closed when the helper returns, so the caller can use it straight away.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class QtFileDialogsTest final : public QObject
{
    Q_OBJECT

private:
    // Names the Documents and Pictures folders the desktop would: documents at the given place.
    void _nameUserFolders(const QString &documents)
    {
        // Qt reads the user's folders from this file under XDG_CONFIG_HOME. The config folder has
        // to exist already, and Truncate replaces the names of an earlier call. Pictures always
        // stays at the same place, only documents can be moved.
        QFile dirs(_dir.filePath(u"config/user-dirs.dirs"_s));
        QVERIFY(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dirs.write(u"XDG_DOCUMENTS_DIR=\"%1\"\nXDG_PICTURES_DIR=\"%2\"\n"_s.arg(documents, _dir.filePath(u"Pictures"_s))
                       .toUtf8());
    }

    // Opens the dialog of the given kind and checks the answer for a cancelled one: no path for
    // saving or picking one, an empty list for picking several. It does not cancel anything
    // itself, so the caller must have queued an answer that rejects. The filters do not matter for
    // kind 0.
    void _openAndCancel(int kind, const QList<FileFilter> &filters)
    {
        if (kind == 0)
            QCOMPARE(testsupport::awaitTask(_dialogs.saveFile("x", u"financial_summary_2025_3.pdf"_s)), std::nullopt);
        else if (kind == 1)
            QCOMPARE(testsupport::awaitTask(_dialogs.pickFile(filters)), std::nullopt);
        else
            QCOMPARE(testsupport::awaitTask(_dialogs.pickFiles(filters)), QStringList());
    }

    // One directory serves the whole run, so files written by one test are still there for the
    // next. It is removed when the test object is destroyed.
    QTemporaryDir _dir;
    QtFileDialogs _dialogs;

private Q_SLOTS:
    void initTestCase()
    {
        corvantile::loadAppFonts();
        QVERIFY(corvantile::installToolkitArabicTexts());
        // The user's folders as the desktop names them, here under the test's own folder.
        qputenv("XDG_CONFIG_HOME", _dir.filePath(u"config"_s).toUtf8());
        // The folders are really created, because a named folder that does not exist makes the
        // dialog start at home instead.
        QVERIFY(QDir(_dir.path()).mkpath(u"config"_s));
        QVERIFY(QDir(_dir.path()).mkpath(u"Documents"_s));
        QVERIFY(QDir(_dir.path()).mkpath(u"Pictures"_s));
        _nameUserFolders(_dir.filePath(u"Documents"_s));
    }

    // Runs after each data row, also after a failed one, so a row in Kurdish does not leak its
    // language and font into the next test.
    void cleanup() { useLanguage(QLocale(QLocale::Arabic)); }

    void dialogsStartInTheUsersFolder_data()
    {
        QTest::addColumn<int>("kind"); // 0 save, 1 pick one, 2 pick several
        QTest::addColumn<QList<FileFilter>>("filters");
        QTest::addColumn<QString>("folder");
        // The mixed case is deliberate input: an ending in capitals must count as an image as
        // well.
        const QList<FileFilter> images {{u"صور"_s, {u"jpg"_s, u"PNG"_s}}};
        QTest::newRow("a saved file goes to documents") << 0 << QList<FileFilter> {} << u"Documents"_s;
        QTest::newRow("an image is looked for in pictures") << 1 << images << u"Pictures"_s;
        QTest::newRow("images are looked for in pictures") << 2 << images << u"Pictures"_s;
        QTest::newRow("any file is looked for in documents") << 1 << QList<FileFilter> {} << u"Documents"_s;
        // A single filter that is not for images is enough to send the dialog to documents.
        QTest::newRow("images and others are looked for in documents")
            << 1 << QList<FileFilter> {{u"صور"_s, {u"png"_s}}, {u"PDF"_s, {u"pdf"_s}}} << u"Documents"_s;
    }

    void dialogsStartInTheUsersFolder()
    {
        QFETCH(int, kind);
        QFETCH(QList<FileFilter>, filters);
        QFETCH(QString, folder);
        QString started;
        bool desktopDialogAllowed = false;
        // The locals are captured by reference, which works because _openAndCancel below does not
        // return before this has run.
        answerDialog([&](QFileDialog &dialog) {
            started = dialog.directory().absolutePath();
            // The desktop's own dialog takes over wherever its platform theme or portal offers one.
            desktopDialogAllowed = !dialog.testOption(QFileDialog::DontUseNativeDialog);
            dialog.reject();
        });
        _openAndCancel(kind, filters);
        QCOMPARE(started, _dir.filePath(folder));
        QVERIFY(desktopDialogAllowed);
    }

    void aMissingFolderStartsAtHome()
    {
        // This folder is never created, which is the case under test.
        _nameUserFolders(_dir.filePath(u"gone"_s));
        // The folder names are shared by the later tests, so they are put back even if a check
        // below leaves the function early.
        const auto restore = qScopeGuard([this] { _nameUserFolders(_dir.filePath(u"Documents"_s)); });
        QString started;
        answerDialog([&started](QFileDialog &dialog) {
            started = dialog.directory().absolutePath();
            dialog.reject();
        });
        _openAndCancel(0, {});
        QCOMPARE(started, QDir::homePath());
    }

    void toolkitDialogSpeaksTheInterfaceLanguageAndFitsItsTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("save, arabic") << QLocale(QLocale::Arabic) << 0 << u"حفظ"_s << u"إلغاء"_s << u"اسم الملف:"_s;
        QTest::newRow("save, kurdish") << QLocale(QLocale::CentralKurdish) << 0 << u"پاشەکەوتکردن"_s
                                       << u"هەڵوەشاندنەوە"_s << u"ناوی فایل:"_s;
        QTest::newRow("open, arabic") << QLocale(QLocale::Arabic) << 1 << u"فتح"_s << u"إلغاء"_s << u"اسم الملف:"_s;
        QTest::newRow("open, kurdish") << QLocale(QLocale::CentralKurdish) << 2 << u"کردنەوە"_s << u"هەڵوەشاندنەوە"_s
                                       << u"ناوی فایل:"_s;
    }

    void toolkitDialogSpeaksTheInterfaceLanguageAndFitsItsTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, kind);
        QFETCH(QString, accept);
        QFETCH(QString, cancel);
        QFETCH(QString, fileName);
        // Comes before the dialog is opened, as its texts are made for the language in force at
        // that moment.
        useLanguage(locale);
        QStringList buttonTexts;
        QStringList labelTexts;
        QStringList clipped;
        // Zero counts as a failure below, so an answer that stopped before measuring cannot pass.
        int dateRoom = 0;
        answerDialog([&](QFileDialog &dialog) {
            const auto *buttons = dialog.findChild<QDialogButtonBox *>();
            QVERIFY(buttons);
            for (QAbstractButton *button : buttons->buttons())
                buttonTexts.append(button->text());
            for (const QLabel *label : dialog.findChildren<QLabel *>())
                labelTexts.append(label->text());
            clipped = clippedTexts(dialog);
            auto *details = dialog.findChild<QTreeView *>();
            QVERIFY(details);
            // What is left of the date column after a full date in the format the listing uses. A
            // positive rest means that the date is not cut.
            dateRoom = details->header()->sectionSize(FileDialogListing::dateColumn)
                - details->fontMetrics().horizontalAdvance(u"2025/03/09 14:05"_s);
            dialog.reject();
        });
        _openAndCancel(kind, {{u"وێنەکان"_s, {u"jpg"_s}}});
        // On failure the message lists the texts that were found, which shows at once whether the
        // wrong language or no text came up.
        QVERIFY2(buttonTexts.contains(accept), qPrintable(buttonTexts.join(u", "_s)));
        QVERIFY2(buttonTexts.contains(cancel), qPrintable(buttonTexts.join(u", "_s)));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u", "_s)));
        QVERIFY2(dateRoom > 0, qPrintable(QString::number(dateRoom)));
        QVERIFY2(labelTexts.contains(fileName), qPrintable(labelTexts.join(u", "_s)));
    }

    void toolkitDialogOpensWithinTheScreen_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("overAWindowAtTheEdge");
        QTest::newRow("save, arabic") << QLocale(QLocale::Arabic) << 0 << false;
        QTest::newRow("save, kurdish") << QLocale(QLocale::CentralKurdish) << 0 << false;
        QTest::newRow("open, kurdish") << QLocale(QLocale::CentralKurdish) << 1 << false;
        // Adds a window that hangs over the screen edge, so a dialog placed by that window would
        // leave the screen too.
        QTest::newRow("save over a window at the right edge") << QLocale(QLocale::CentralKurdish) << 0 << true;
    }
    // The screen of the offscreen platform is smaller than the dialog's roomy size.
    void toolkitDialogOpensWithinTheScreen()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, kind);
        QFETCH(bool, overAWindowAtTheEdge);
        useLanguage(locale);
        QWidget window;
        if (overAWindowAtTheEdge) {
            const QRect area = window.screen()->availableGeometry();
            // Half of the window lies outside: on an area 800 wide, right() is 799, so the window
            // runs from 599 to 998.
            window.setGeometry(area.right() - 200, area.top() + 40, 400, 300);
            window.show();
            window.activateWindow();
            // The service is not told about this window, so it has to be the active one before the
            // dialog opens.
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        QRect placed;
        QRect area;
        answerDialog([&](QFileDialog &dialog) {
            // The frame is measured with its title bar and borders, and while the dialog is still
            // open, since both values belong to the shown window.
            placed = dialog.frameGeometry();
            area = dialog.screen()->availableGeometry();
            dialog.reject();
        });
        _openAndCancel(kind, {{u"وێنەکان"_s, {u"jpg"_s}}});
        // A rectangle left empty means that the answer never measured a dialog.
        QVERIFY(!placed.isEmpty());
        QVERIFY2(
            area.contains(placed), qPrintable(u"%1 in %2"_s.arg(QDebug::toString(placed), QDebug::toString(area))));
    }

    void toolkitDialogSidebarShowsItsEntriesWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("kind");
        QTest::newRow("save, arabic") << QLocale(QLocale::Arabic) << 0;
        QTest::newRow("save, kurdish") << QLocale(QLocale::CentralKurdish) << 0;
        QTest::newRow("open, kurdish") << QLocale(QLocale::CentralKurdish) << 1;
    }
    void toolkitDialogSidebarShowsItsEntriesWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, kind);
        useLanguage(locale);
        QStringList cut;
        int entries = 0;
        answerDialog([&](QFileDialog &dialog) {
            // Found by the object name that Qt gives the list of places in its own dialog.
            auto *sidebar = dialog.findChild<QListView *>(u"sidebar"_s);
            QVERIFY(sidebar);
            const QFontMetrics metrics(sidebar->font());
            // The icon takes its share of the visible width, and the text has to fit in the rest.
            const int room = sidebar->viewport()->width() - sidebar->iconSize().width();
            for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
                const QString text = sidebar->model()->index(row, 0).data().toString();
                ++entries;
                if (metrics.horizontalAdvance(text) > room)
                    cut.append(text);
            }
            dialog.reject();
        });
        _openAndCancel(kind, {{u"وێنەکان"_s, {u"jpg"_s}}});
        // Without entries nothing could be cut, and the check below would pass without having
        // looked at anything.
        QVERIFY(entries > 0);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", "_s)));
    }

    void saveNamesTheFileType_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QStringList>("filters");
        // The type of the suggested file comes first and the filter for any file second. The
        // left-to-right mark before the bracket keeps the pattern in its written order inside
        // right-to-left text.
        QTest::newRow("pdf, arabic") << QLocale(QLocale::Arabic) << u"report.pdf"_s
                                     << QStringList {u"مستند PDF \u200E(*.pdf)"_s, u"كل الملفات (*)"_s};
        QTest::newRow("workbook, kurdish") << QLocale(QLocale::CentralKurdish) << u"report.xlsx"_s
                                           << QStringList {u"خشتەی Excel \u200E(*.xlsx)"_s, u"هەموو فایلەکان (*)"_s};
        // A type without a name of its own is named by its ending in capitals: notes.csv gives
        // CSV.
        QTest::newRow("other type, arabic") << QLocale(QLocale::Arabic) << u"notes.csv"_s
                                            << QStringList {u"ملف CSV \u200E(*.csv)"_s, u"كل الملفات (*)"_s};
    }

    void saveNamesTheFileType()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, suggested);
        QFETCH(QStringList, filters);
        useLanguage(locale);
        // Has no ending on purpose. With report.xlsx suggested, the saved path has to be this one
        // plus .xlsx. The three rows use different endings, so each writes its own file.
        const QString typed = _dir.filePath(u"typed-without-ending"_s);
        QStringList seen;
        QString chosen;
        answerDialog([&](QFileDialog &dialog) {
            seen = dialog.nameFilters();
            chosen = dialog.selectedNameFilter();
            dialog.selectFile(typed);
            // QFileDialog makes accept protected, while it is public in QDialog. The call through
            // the base is virtual, so the file dialog's own handling still runs.
            static_cast<QDialog &>(dialog).accept();
        });
        const auto saved = testsupport::awaitTask(_dialogs.saveFile("data", suggested));
        QCOMPARE(seen, filters);
        // The suggested type has to be preselected and not merely offered.
        QCOMPARE(chosen, filters.first());
        // A name typed without its ending gets the suggested one.
        QCOMPARE(saved, std::optional<QString>(typed + u"."_s + QFileInfo(suggested).suffix()));
    }

    void listingNamesTypesAndDatesInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("arabicType");
        QTest::addColumn<QString>("kurdishType");
        // Every row also checks the date and the headings.
        QTest::newRow("folder") << u"reports"_s << true << u"مجلد"_s << u"بوخچە"_s;
        QTest::newRow("pdf") << u"summary.pdf"_s << false << u"مستند PDF"_s << u"بەڵگەنامەی PDF"_s;
        QTest::newRow("image") << u"face.png"_s << false << u"ملف PNG"_s << u"فایلی PNG"_s;
    }

    void listingNamesTypesAndDatesInTheInterfaceLanguage()
    {
        QFETCH(QString, entry);
        QFETCH(bool, folder);
        QFETCH(QString, arabicType);
        QFETCH(QString, kurdishType);
        QTemporaryDir place;
        const QString path = place.filePath(entry);
        QFile file(path);
        if (folder) {
            QVERIFY(QDir(place.path()).mkdir(entry));
        } else {
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A fixed local time, so that the date text can be compared letter by letter. It is
            // set while the file is open, as setFileTime requires.
            QVERIFY(file.setFileTime(QDateTime(QDate(2025, 3, 9), QTime(14, 5)), QFileDevice::FileModificationTime));
            file.close();
        }
        QFileSystemModel files;
        const QModelIndex root = files.setRootPath(place.path());
        // QFileSystemModel reads a folder in the background, so the row turns up only after the
        // event loop has run for a while.
        QTRY_COMPARE(files.rowCount(root), 1);
        // Both languages are checked over one source model. A new listing is built each time,
        // because it gets its texts when it is constructed.
        for (const bool kurdish : {false, true}) {
            platform::ViewEnvironment::instance().setLocale(
                QLocale(kurdish ? QLocale::CentralKurdish : QLocale::Arabic));
            FileDialogListing listing(FileDialogTexts::current());
            listing.setSourceModel(&files);
            // The view's index has to come from the listing, as the type and date texts are its
            // work and not the source model's.
            const QModelIndex row = listing.mapFromSource(files.index(path));
            QCOMPARE(row.sibling(row.row(), FileDialogListing::typeColumn).data().toString(),
                kurdish ? kurdishType : arabicType);
            // The test sets no time on the folder, so there is no known date to compare for it.
            if (!folder)
                QCOMPARE(
                    row.sibling(row.row(), FileDialogListing::dateColumn).data().toString(), u"2025/03/09 14:05"_s);
        }
    }

    void toolkitDialogScreenshots_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("kind");
        QTest::newRow("save, arabic") << QLocale(QLocale::Arabic) << 0;
        QTest::newRow("save, kurdish") << QLocale(QLocale::CentralKurdish) << 0;
        QTest::newRow("open, arabic") << QLocale(QLocale::Arabic) << 1;
        QTest::newRow("open, kurdish") << QLocale(QLocale::CentralKurdish) << 1;
    }

    void toolkitDialogScreenshots()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, kind);
        useLanguage(locale);
        // One file for each starting folder: a PDF in documents for saving and an image in
        // pictures for opening. This way neither picture shows an empty list.
        writeFile(_dir.filePath(u"Documents/financial_summary_2025_2.pdf"_s), "%PDF");
        writeFile(_dir.filePath(u"Pictures/face.jpg"_s), "jpeg");
        // Kind and language are part of the name, so the four rows do not overwrite each other's
        // pictures.
        const QString name = u"file_dialog_%1_%2.png"_s.arg(kind == 0 ? u"save"_s : u"open"_s, locale.bcp47Name());
        answerDialog([name](QFileDialog &dialog) {
            auto *details = dialog.findChild<QTreeView *>();
            // The folder is read in the background. Waiting here, inside the answer, keeps the
            // dialog open until the list has rows to show.
            QTRY_VERIFY(details && details->model()->rowCount(details->rootIndex()) > 0);
            dialog.grab().save(QDir(testsupport::artifactsDir()).filePath(name));
            dialog.reject();
        });
        _openAndCancel(kind, {{locale.language() == QLocale::CentralKurdish ? u"وێنەکان"_s : u"صور"_s, {u"jpg"_s}}});
    }

    void nameFiltersListEveryExtension_data()
    {
        QTest::addColumn<QList<FileFilter>>("filters");
        QTest::addColumn<QStringList>("expected");
        // No filter gives an empty list and not a pattern for any file.
        QTest::newRow("no filter") << QList<FileFilter> {} << QStringList {};
        // Endings become patterns joined by spaces in one bracket: jpg and png give (*.jpg *.png).
        QTest::newRow("one filter, many extensions")
            << QList<FileFilter> {{u"صور"_s, {u"jpg"_s, u"png"_s}}} << QStringList {u"صور \u200E(*.jpg *.png)"_s};
        QTest::newRow("two filters keep their order") << QList<FileFilter> {{u"PDF"_s, {u"pdf"_s}},
            {u"Excel"_s, {u"xlsx"_s}}} << QStringList {u"PDF \u200E(*.pdf)"_s, u"Excel \u200E(*.xlsx)"_s};
    }

    void nameFiltersListEveryExtension()
    {
        QFETCH(QList<FileFilter>, filters);
        QFETCH(QStringList, expected);
        // The conversion is a static function, so no dialog is needed and nothing has to be
        // answered.
        QCOMPARE(QtFileDialogs::nameFilters(filters), expected);
    }

    void pickAnswersTheChosenFile()
    {
        const QString photo = _dir.filePath(u"photo.jpg"_s);
        // Written first, so that there is a real file to choose.
        writeFile(photo, "jpeg");
        // Starts as the opposite of what is expected, so the check below fails if the mode was
        // never read.
        QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
        QStringList filters;
        answerDialog(
            [photo](QFileDialog &dialog) {
                dialog.selectFile(photo);
                static_cast<QDialog &>(dialog).accept();
            },
            &mode, &filters);
        const auto picked = testsupport::awaitTask(_dialogs.pickFile({{u"صور"_s, {u"jpg"_s, u"png"_s}}}));
        QCOMPARE(picked, std::optional<QString>(photo));
        QCOMPARE(mode, QFileDialog::AcceptOpen);
        QCOMPARE(filters, QStringList {u"صور \u200E(*.jpg *.png)"_s});
        // The dialog must be gone from the screen by the time the task has its answer.
        QCOMPARE(openDialog(), nullptr);
    }

    void cancelledPickAnswersNothing()
    {
        answerDialog([](QFileDialog &dialog) { dialog.reject(); });
        // A cancelled pick is told apart from a chosen path by an empty optional, not by an empty
        // string.
        QCOMPARE(testsupport::awaitTask(_dialogs.pickFile()), std::nullopt);
    }

    void saveStoresTheBytesWhereTheUserChose()
    {
        // Differs from the suggested name in folder and file, which proves that the user's choice
        // decides where the bytes go.
        const QString target = _dir.filePath(u"chosen.pdf"_s);
        QString suggested;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        answerDialog(
            [target, &suggested](QFileDialog &dialog) {
                // Read before selectFile replaces the suggestion with the chosen path.
                suggested = dialog.selectedFiles().value(0);
                dialog.selectFile(target);
                static_cast<QDialog &>(dialog).accept();
            },
            &mode);
        // The length covers the 15 characters without the closing zero, so the file must hold
        // exactly these bytes.
        const QByteArray bytes("%PDF-1.4 report", 15);
        const auto saved = testsupport::awaitTask(_dialogs.saveFile(bytes, u"financial_summary_2025_3.pdf"_s));
        QCOMPARE(saved, std::optional<QString>(target));
        QCOMPARE(mode, QFileDialog::AcceptSave);
        // The leading slash makes this match the whole file name and not just the end of a longer
        // one.
        QVERIFY(suggested.endsWith(u"/financial_summary_2025_3.pdf"_s));
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), bytes);
    }

    void cancelledSaveWritesNothing()
    {
        answerDialog([](QFileDialog &dialog) { dialog.reject(); });
        QCOMPARE(testsupport::awaitTask(_dialogs.saveFile("data", u"cancelled.xlsx"_s)), std::nullopt);
        QVERIFY(!QFile::exists(_dir.filePath(u"cancelled.xlsx"_s)));
    }

    void theWindowHasItsFocusBackAfterTheDialog_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("a save cancelled") << true;
        QTest::newRow("a pick cancelled") << false;
    }
    // The window the dialog was opened from is active again with its focus where it was, so that its keys (Escape
    // closing a layer) work on without a click.
    void theWindowHasItsFocusBackAfterTheDialog()
    {
        // Both ways of opening a dialog are tried, as each has to give the focus back.
        QFETCH(bool, save);
        QWidget window;
        auto *button = new QPushButton(u"حفظ"_s, &window);
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        // Focus is given to widgets of the active window, so the window has to be active before
        // the button is focused.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus(Qt::TabFocusReason);
        answerDialog([](QFileDialog &dialog) { dialog.reject(); });
        if (save)
            QCOMPARE(testsupport::awaitTask(_dialogs.saveFile("data", u"back.pdf"_s)), std::nullopt);
        else
            QCOMPARE(testsupport::awaitTask(_dialogs.pickFile({})), std::nullopt);
        // Activation comes back through window events after the dialog has closed, so it is waited
        // for. The focus is checked after that, as it depends on the active window.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), button);
    }

    void saveThatCannotWriteIsAnError()
    {
        // The chosen folder is a plain file, so nothing can be stored under it.
        const QString blocker = _dir.filePath(u"not-a-folder"_s);
        writeFile(blocker, "x");
        answerDialog([blocker](QFileDialog &dialog) {
            // Keeps a question about overwriting from coming up, which nobody here would answer.
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
            dialog.selectFile(blocker + u"/report.pdf"_s);
            static_cast<QDialog &>(dialog).accept();
        });
        // A failed write must reach the caller as an exception. An empty answer would look the
        // same as a cancelled dialog.
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, testsupport::awaitTask(_dialogs.saveFile("data", u"report.pdf"_s)));
    }
};

// Dialogs are widgets and need a QApplication, which this main creates before the test object is
// built.
QTEST_MAIN(QtFileDialogsTest)
#include "tst_qt_file_dialogs.moc"
