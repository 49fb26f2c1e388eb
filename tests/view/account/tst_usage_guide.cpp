#include "core/token_storage.h"
#include "view/account/personal_info_page.h"
#include "view/account/usage_guide_detail_page.h"
#include "view/account/usage_guide_page.h"
#include "view/account/usage_guide_topic.h"
#include "widget/my_text.h"

#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include "platform/key_value_store.h"

#include <QLabel>
#include <QTest>

using namespace corvantile;
using namespace Qt::Literals::StringLiterals;
using testsupport::WayInFixture;

namespace {

// Keeps the order of the topics, so comparing two of these lists also checks the order in which
// they are offered.
QStringList titles(const QList<UsageGuideTopic> &topics)
{
    QStringList shown;
    for (const UsageGuideTopic &topic : topics)
        shown << topic.title;
    return shown;
}

const QStringList kAdminTopics {
    u"تسجيل الدخول والبدء"_s, u"الحضور والانصراف"_s, u"الموظفين"_s, u"مدراء الفروع"_s, u"المهام"_s};
// The third title carries a suffix that the administrators' task topic lacks, so a mix-up of the
// two task topics fails the comparison.
const QStringList kEmployeeTopics {u"تسجيل الدخول والبدء"_s, u"الحضور والانصراف"_s, u"المهام (للموظف)"_s};

} // namespace

// The usage guide's topics by role, its pages in both interface languages, and the personal info dirty check.
class UsageGuideTest final : public testsupport::StandInTest
{
    Q_OBJECT

private:
private Q_SLOTS:
    void initTestCase() { startStandIn(false); }

    void topicsFollowTheStoredRole_data()
    {
        QTest::addColumn<QVariant>("role");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("employee") << QVariant(u"employee"_s) << kEmployeeTopics;
        // Spaces around the stored role must not matter: " employee " still gets the employee
        // list.
        QTest::newRow("employee with spaces") << QVariant(u" employee "_s) << kEmployeeTopics;
        QTest::newRow("organisation manager") << QVariant(u"org_admin"_s) << kAdminTopics;
        QTest::newRow("branch administrator") << QVariant(u"branch_admin"_s) << kAdminTopics;
        QTest::newRow("app administrator") << QVariant(u"app_admin"_s) << kAdminTopics;
        // The match is case-sensitive, so "Employee" is an unknown role and falls back to the
        // administrators' list.
        QTest::newRow("unknown role") << QVariant(u"Employee"_s) << kAdminTopics;
        // An invalid QVariant stands for no stored role; the test then writes nothing to the
        // store.
        QTest::newRow("no role") << QVariant() << kAdminTopics;
    }
    void topicsFollowTheStoredRole()
    {
        QFETCH(QVariant, role);
        QFETCH(QStringList, shown);
        WayInFixture app(_server->baseUrl());
        if (role.isValid())
            platform::KeyValueStore::defaultBox().putString(TokenStorage::kUserRoleKey, role.toString());
        QCOMPARE(titles(UsageGuideTopic::filteredFor(TokenStorage::userRole())), shown);
        (void)app.navigator->push(u"/usage-guide"_s);
        QVERIFY(qobject_cast<UsageGuidePage *>(app.page()));
        QStringList cards;
        // Card names count from 0 and the loop stops at the first missing one. A gap in the
        // numbering would cut the list short and fail the comparison.
        for (int i = 0; QWidget *card = app.find<QWidget>(u"guideTopicCard%1"_s.arg(i)); ++i)
            cards << card->property("topicTitle").toString();
        QCOMPARE(cards, shown);
    }

    void aTopicShowsItsNumberedStepsInArabicUnderBothLanguages_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("ar") << QLocale(QLocale::Arabic) << u"ar"_s;
        QTest::newRow("ckb") << QLocale(QLocale::CentralKurdish) << u"ckb"_s;
    }
    void aTopicShowsItsNumberedStepsInArabicUnderBothLanguages()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, suffix);
        WayInFixture app(_server->baseUrl(), locale);
        // An administrator role is needed because the test clicks card 3, and an employee has only
        // cards 0 to 2.
        platform::KeyValueStore::defaultBox().putString(TokenStorage::kUserRoleKey, u"org_admin"_s);
        (void)app.navigator->push(u"/usage-guide"_s);
        testsupport::saveScreenshot(app.navigator->view(), u"usage-guide-"_s + suffix + u".png"_s);
        QTest::mouseClick(app.find<QWidget>(u"guideTopicCard3"_s), Qt::LeftButton);
        // The detail page may arrive on a later turn of the event loop, so this polls instead of
        // checking once.
        QTRY_VERIFY(qobject_cast<UsageGuideDetailPage *>(app.page()));
        // The detail page is opened without a route name, so the current route is empty while it
        // is on top.
        QCOMPARE(app.navigator->currentRoute(), QString());
        // Index 3 in the full list has to be the topic behind card 3 of the filtered list, so the
        // administrators' topics must keep their places there.
        const UsageGuideTopic topic = UsageGuideTopic::all().at(3);
        for (int i = 0; i < topic.steps.size(); ++i) {
            // Row names and the printed numbers count from 1 while the list counts from 0:
            // steps.at(0) is in usageGuideStep1.
            QWidget *row = app.find<QWidget>(u"usageGuideStep%1"_s.arg(i + 1));
            QVERIFY(row);
            QCOMPARE(row->findChild<QLabel *>(u"stepNumber"_s)->text(), QString::number(i + 1));
            QCOMPARE(row->findChild<MyText *>(u"stepText"_s)->text(), topic.steps.at(i));
        }
        // No seventh row may exist, which also limits this topic to six steps.
        QVERIFY(!app.find<QWidget>(u"usageGuideStep7"_s));
        testsupport::saveScreenshot(app.navigator->view(), u"usage-guide-topic-"_s + suffix + u".png"_s);
        app.navigator->pop();
        QTRY_VERIFY(qobject_cast<UsageGuidePage *>(app.page()));
    }

    void theProfileFormIsDirtyOnlyForTheRolesFields_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dirty");
        QTest::newRow("a trailing space stays clean") << u"org_admin"_s << u"displayNameField"_s << u"سلمى "_s << false;
        QTest::newRow("one letter makes it dirty") << u"org_admin"_s << u"displayNameField"_s << u"سلمي"_s << true;
        // The text equals the starting name, so a field typed back to its start counts as
        // unchanged.
        QTest::newRow("undoing cleans it") << u"branch_admin"_s << u"displayNameField"_s << u"سلمى"_s << false;
        QTest::newRow("organisation name counts for the manager")
            << u"org_admin"_s << u"organizationNameField"_s << u"شركة"_s << true;
        QTest::newRow("a branch administrator has no organisation name")
            << u"branch_admin"_s << u"organizationNameField"_s << u"شركة"_s << false;
        QTest::newRow("an employee's work time counts") << u"employee"_s << u"workStartField"_s << u"08:00"_s << true;
        QTest::newRow("an employee has no job title") << u"employee"_s << u"jobTitleField"_s << u"مدير"_s << false;
        // The name differs from its start, yet this role still gives a clean form.
        QTest::newRow("another role is never dirty") << u"app_admin"_s << u"displayNameField"_s << u"x"_s << false;
    }
    void theProfileFormIsDirtyOnlyForTheRolesFields()
    {
        QFETCH(QString, role);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, dirty);
        // Only the name and the phone have a starting text. The organisation, work time and job
        // title rows therefore test a field with no start at all.
        const QHash<QString, QString> starts {{u"displayNameField"_s, u"سلمى"_s}, {u"phoneField"_s, u"0770"_s}};
        QHash<QString, QString> texts = starts;
        // Replaces the starting name in the display name rows and adds a new entry in the others,
        // so one field at most differs from the start.
        texts.insert(field, text);
        QCOMPARE(PersonalInfoPage::isFormDirty(role, texts, starts), dirty);
    }
};

// Supplies a main with a QApplication, which widgets need. The moc include must follow because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(UsageGuideTest)
#include "tst_usage_guide.moc"
