#include "platform/qt_file_dialogs.h"
#include "support/await_task.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

using platform::FileFilter;
using platform::QtFileDialogs;

namespace {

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
    QTimer::singleShot(0, qApp, [answer = std::move(answer), seenMode, seenFilters] {
        QFileDialog *dialog = openDialog();
        QVERIFY2(dialog, "no file dialog is open");
        if (seenMode)
            *seenMode = dialog->acceptMode();
        if (seenFilters)
            *seenFilters = dialog->nameFilters();
        answer(*dialog);
    });
}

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
    QTemporaryDir _dir;
    QtFileDialogs _dialogs;

private Q_SLOTS:
    void nameFiltersListEveryExtension_data()
    {
        QTest::addColumn<QList<FileFilter>>("filters");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no filter") << QList<FileFilter> {} << QStringList {};
        QTest::newRow("one filter, many extensions")
            << QList<FileFilter> {{u"صور"_s, {u"jpg"_s, u"png"_s}}} << QStringList {u"صور (*.jpg *.png)"_s};
        QTest::newRow("two filters keep their order") << QList<FileFilter> {{u"PDF"_s, {u"pdf"_s}},
            {u"Excel"_s, {u"xlsx"_s}}} << QStringList {u"PDF (*.pdf)"_s, u"Excel (*.xlsx)"_s};
    }

    void nameFiltersListEveryExtension()
    {
        QFETCH(QList<FileFilter>, filters);
        QFETCH(QStringList, expected);
        QCOMPARE(QtFileDialogs::nameFilters(filters), expected);
    }

    void pickAnswersTheChosenFile()
    {
        const QString photo = _dir.filePath(u"photo.jpg"_s);
        writeFile(photo, "jpeg");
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
        QCOMPARE(filters, QStringList {u"صور (*.jpg *.png)"_s});
        QCOMPARE(openDialog(), nullptr);
    }

    void cancelledPickAnswersNothing()
    {
        answerDialog([](QFileDialog &dialog) { dialog.reject(); });
        QCOMPARE(testsupport::awaitTask(_dialogs.pickFile()), std::nullopt);
    }

    void saveStoresTheBytesWhereTheUserChose()
    {
        const QString target = _dir.filePath(u"chosen.pdf"_s);
        QString suggested;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        answerDialog(
            [target, &suggested](QFileDialog &dialog) {
                suggested = dialog.selectedFiles().value(0);
                dialog.selectFile(target);
                static_cast<QDialog &>(dialog).accept();
            },
            &mode);
        const QByteArray bytes("%PDF-1.4 report", 15);
        const auto saved = testsupport::awaitTask(_dialogs.saveFile(bytes, u"financial_summary_2025_3.pdf"_s));
        QCOMPARE(saved, std::optional<QString>(target));
        QCOMPARE(mode, QFileDialog::AcceptSave);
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

    void saveThatCannotWriteIsAnError()
    {
        // The chosen folder is a plain file, so nothing can be stored under it.
        const QString blocker = _dir.filePath(u"not-a-folder"_s);
        writeFile(blocker, "x");
        answerDialog([blocker](QFileDialog &dialog) {
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
            dialog.selectFile(blocker + u"/report.pdf"_s);
            static_cast<QDialog &>(dialog).accept();
        });
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, testsupport::awaitTask(_dialogs.saveFile("data", u"report.pdf"_s)));
    }
};

QTEST_MAIN(QtFileDialogsTest)
#include "tst_qt_file_dialogs.moc"
