#include "platform/qt_file_dialogs.h"
#include "support/await_task.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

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
            << QList<FileFilter> {{QStringLiteral("صور"), {QStringLiteral("jpg"), QStringLiteral("png")}}}
            << QStringList {QStringLiteral("صور (*.jpg *.png)")};
        QTest::newRow("two filters keep their order")
            << QList<FileFilter> {{QStringLiteral("PDF"), {QStringLiteral("pdf")}},
                   {QStringLiteral("Excel"), {QStringLiteral("xlsx")}}}
            << QStringList {QStringLiteral("PDF (*.pdf)"), QStringLiteral("Excel (*.xlsx)")};
    }

    void nameFiltersListEveryExtension()
    {
        QFETCH(QList<FileFilter>, filters);
        QFETCH(QStringList, expected);
        QCOMPARE(QtFileDialogs::nameFilters(filters), expected);
    }

    void pickAnswersTheChosenFile()
    {
        const QString photo = _dir.filePath(QStringLiteral("photo.jpg"));
        writeFile(photo, "jpeg");
        QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
        QStringList filters;
        answerDialog(
            [photo](QFileDialog &dialog) {
                dialog.selectFile(photo);
                static_cast<QDialog &>(dialog).accept();
            },
            &mode, &filters);
        const auto picked = testsupport::awaitTask(
            _dialogs.pickFile({{QStringLiteral("صور"), {QStringLiteral("jpg"), QStringLiteral("png")}}}));
        QCOMPARE(picked, std::optional<QString>(photo));
        QCOMPARE(mode, QFileDialog::AcceptOpen);
        QCOMPARE(filters, QStringList {QStringLiteral("صور (*.jpg *.png)")});
        QCOMPARE(openDialog(), nullptr);
    }

    void cancelledPickAnswersNothing()
    {
        answerDialog([](QFileDialog &dialog) { dialog.reject(); });
        QCOMPARE(testsupport::awaitTask(_dialogs.pickFile()), std::nullopt);
    }

    void saveStoresTheBytesWhereTheUserChose()
    {
        const QString target = _dir.filePath(QStringLiteral("chosen.pdf"));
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
        const auto saved
            = testsupport::awaitTask(_dialogs.saveFile(bytes, QStringLiteral("financial_summary_2025_3.pdf")));
        QCOMPARE(saved, std::optional<QString>(target));
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QVERIFY(suggested.endsWith(QStringLiteral("/financial_summary_2025_3.pdf")));
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), bytes);
    }

    void cancelledSaveWritesNothing()
    {
        answerDialog([](QFileDialog &dialog) { dialog.reject(); });
        QCOMPARE(testsupport::awaitTask(_dialogs.saveFile("data", QStringLiteral("cancelled.xlsx"))), std::nullopt);
        QVERIFY(!QFile::exists(_dir.filePath(QStringLiteral("cancelled.xlsx"))));
    }

    void saveThatCannotWriteIsAnError()
    {
        // The chosen folder is a plain file, so nothing can be stored under it.
        const QString blocker = _dir.filePath(QStringLiteral("not-a-folder"));
        writeFile(blocker, "x");
        answerDialog([blocker](QFileDialog &dialog) {
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
            dialog.selectFile(blocker + QStringLiteral("/report.pdf"));
            static_cast<QDialog &>(dialog).accept();
        });
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, testsupport::awaitTask(_dialogs.saveFile("data", QStringLiteral("report.pdf"))));
    }
};

QTEST_MAIN(QtFileDialogsTest)
#include "tst_qt_file_dialogs.moc"
