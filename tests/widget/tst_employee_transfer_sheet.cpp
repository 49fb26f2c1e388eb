/*
 * Builds the transfer sheet without showing it, picks a branch in code and inspects the
 * confirmation step that follows. One test compares the whole question in both languages; the
 * other checks the buttons' heights and the pixels of the cancel panel. The transfer callback is a
 * coroutine that ends at once, and neither test presses the button that would need it.
 */
#include "support/text_language.h"
#include "utils/app_colors.h"
#include "widget/employee_transfer_branch_sheet.h"
#include "widget/my_text.h"

#include "platform/design_size.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

using corvantile::BranchItem;
using corvantile::EmployeeTransferSheet;

class EmployeeTransferSheetTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The confirmation asks one whole sentence with the employee's and the branch's names in their places.
    void questionNamesEmployeeAndBranch_data()
    {
        // The names are the same in both rows, and only the sentence around them changes with the
        // language.
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("question");
        QTest::newRow("Arabic") << false << u"نقل مريم إلى فرع الكرادة؟"_s;
        QTest::newRow("Kurdish") << true << u"گواستنەوەی مريم بۆ لقی الكرادة؟"_s;
    }
    void questionNamesEmployeeAndBranch()
    {
        QFETCH(bool, kurdish);
        // Holds the language until the end of the test, so it covers both building the sheet and
        // writing the question.
        const testsupport::TextLanguageScope language(kurdish);
        BranchItem branch;
        branch.id = u"b2"_s;
        branch.name = u"الكرادة"_s;
        EmployeeTransferSheet sheet(u"مريم"_s, {branch}, [](BranchItem) -> QCoro::Task<> { co_return; });
        // Chooses the branch directly, with no press on the list, and the sheet moves to its
        // confirmation at once.
        sheet.chooseBranch(branch);
        QCOMPARE(sheet.step(), EmployeeTransferSheet::Step::confirm);
        auto *question = sheet.findChild<corvantile::MyText *>(u"transferSheetQuestion"_s);
        QVERIFY(question);
        // Compares the full sentence, so a name in the wrong place or a missing space fails.
        QTEST(question->text(), "question");
    }

    // Cancel is a grey panel beside the accent's filled transfer, each as tall as its padding makes it.
    void confirmationButtonsAreFilledPanels()
    {
        BranchItem branch;
        branch.id = u"b2"_s;
        branch.name = u"الكرادة"_s;
        EmployeeTransferSheet sheet(u"مريم"_s, {branch}, [](BranchItem) -> QCoro::Task<> { co_return; });
        sheet.chooseBranch(branch);
        auto *cancel = sheet.findChild<QPushButton *>(u"transferCancelButton"_s);
        auto *submit = sheet.findChild<QPushButton *>(u"transferSubmitButton"_s);
        QVERIFY(cancel && submit);
        for (QPushButton *button : {cancel, submit}) {
            QVERIFY(button->styleSheet().isEmpty());
            // The least height is one line of text with the padding above and below. With a font
            // 20 high and px(12) equal to 12, that is 44.
            QVERIFY(button->sizeHint().height() >= button->fontMetrics().height() + 2 * platform::px(12));
        }
        // The sheet is never laid out on a screen, so the button is given its preferred size by
        // hand.
        cancel->resize(cancel->sizeHint());
        QImage drawn(cancel->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        // The flags leave out the window background. With it the corners would be filled by the
        // palette, and the transparency check below would fail.
        cancel->render(&drawn, {}, {}, QWidget::DrawChildren);
        // Row 3 in the middle is inside the fill and above the label.
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, 3), corvantile::AppColors::subtleBorder());
        // A clear corner pixel shows that the panel is rounded.
        QCOMPARE(drawn.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(EmployeeTransferSheetTest)
#include "tst_employee_transfer_sheet.moc"
