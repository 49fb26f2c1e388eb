#include "support/text_language.h"
#include "widget/employee_transfer_branch_sheet.h"
#include "widget/my_text.h"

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
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("question");
        QTest::newRow("Arabic") << false << u"نقل مريم إلى فرع الكرادة؟"_s;
        QTest::newRow("Kurdish") << true << u"گواستنەوەی مريم بۆ لقی الكرادة؟"_s;
    }
    void questionNamesEmployeeAndBranch()
    {
        QFETCH(bool, kurdish);
        const testsupport::TextLanguageScope language(kurdish);
        BranchItem branch;
        branch.id = u"b2"_s;
        branch.name = u"الكرادة"_s;
        EmployeeTransferSheet sheet(u"مريم"_s, {branch}, [](BranchItem) -> QCoro::Task<> { co_return; });
        sheet.chooseBranch(branch);
        QCOMPARE(sheet.step(), EmployeeTransferSheet::Step::confirm);
        auto *question = sheet.findChild<corvantile::MyText *>(u"transferSheetQuestion"_s);
        QVERIFY(question);
        QTEST(question->text(), "question");
    }
};

QTEST_MAIN(EmployeeTransferSheetTest)
#include "tst_employee_transfer_sheet.moc"
