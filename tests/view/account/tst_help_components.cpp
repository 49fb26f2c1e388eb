#include "model/account/policy_section.h"
#include "utils/app_colors.h"
#include "view/account/bullet_tile.h"
#include "view/account/faq_accordion_tile.h"
#include "view/account/faq_page.h"
#include "view/account/faq_row.h"
#include "view/account/policy_section_block.h"
#include "view/account/support_center_page.h"
#include "view/account/toggle_card.h"
#include "view/account/top_nav_tile.h"
#include "view/account/top_policy_card.h"
#include "widget/my_text.h"

#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace corvantile;
using namespace Qt::Literals::StringLiterals;
using testsupport::WayInFixture;

namespace {

using Make = std::function<QWidget *(const std::function<void()> &)>;

// Collects the texts of the MyText widgets at any depth below root, in child order; root itself is
// not included.
QStringList texts(QWidget *root)
{
    QStringList shown;
    for (const MyText *text : root->findChildren<MyText *>())
        shown << text->text();
    return shown;
}

// Lays a lone component out at a phone's width.
void layOut(QWidget *widget)
{
    widget->setLayoutDirection(Qt::RightToLeft);
    // heightForWidth is -1 for a widget whose height does not depend on its width; the size hint
    // is used then.
    widget->resize(360, widget->heightForWidth(360) > 0 ? widget->heightForWidth(360) : widget->sizeHint().height());
    widget->show();
    // Delivers the pending layout requests now, so sizes are final when the function returns,
    // without waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

// Lets Make be a test data column. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Make)

// The help and account cards: what each shows, what a tap runs, their one look, and the pages built on them.
class HelpComponentsTest final : public testsupport::StandInTest
{
    Q_OBJECT

private:
private Q_SLOTS:
    void initTestCase() { startStandIn(false); }

    void policySectionShowsItsBulletsInOrder_data()
    {
        QTest::addColumn<QStringList>("bullets");
        QTest::newRow("no bullet points: heading and body only") << QStringList();
        // The words mean second, first, third: they are out of order on purpose, so a block that
        // sorted its bullets would fail.
        QTest::newRow("bullet points in the order received") << QStringList {u"ثانياً"_s, u"أولاً"_s, u"ثالثاً"_s};
    }
    void policySectionShowsItsBulletsInOrder()
    {
        QFETCH(QStringList, bullets);
        const PolicySection section {u"12"_s, u"جمع البيانات"_s, u"نجمع ما يلزم فقط."_s, bullets};
        PolicySectionBlock block(section);
        QCOMPARE(block.findChild<MyText *>(u"policySectionNumber"_s)->text(), u"12"_s);
        QCOMPARE(block.findChild<MyText *>(u"policySectionNumber"_s)->color(), AppColors::primary());
        QCOMPARE(block.findChild<MyText *>(u"policySectionTitle"_s)->text(), u"جمع البيانات"_s);
        QCOMPARE(block.findChild<MyText *>(u"policySectionBody"_s)->text(), u"نجمع ما يلزم فقط."_s);
        QStringList shown;
        for (const MyText *text : block.findChildren<MyText *>(u"bulletText"_s))
            shown << text->text();
        QCOMPARE(shown, bullets);
        // For the empty row this also rules out a leftover tile without text.
        QCOMPARE(block.findChildren<BulletTile *>().size(), bullets.size());
    }

    void faqTileCutsTheAnswerToOneLineWhileCollapsed_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<int>("lines");
        QTest::newRow("collapsed: one line, sideways arrow") << false << u"chevron_leftIcon"_s << 1;
        QTest::newRow("expanded: the whole answer, arrow down") << true << u"chevron_downIcon"_s << 3;
    }
    void faqTileCutsTheAnswerToOneLineWhileCollapsed()
    {
        QFETCH(bool, expanded);
        QFETCH(QString, arrow);
        QFETCH(int, lines);
        // Short lines with explicit breaks make the full answer three lines at this width, without
        // relying on where the font would wrap.
        const FaqItem item {u"كيف اضيف موظف جديد؟"_s, u"السطر الأول\nالسطر الثاني\nالسطر الثالث"_s};
        FaqAccordionTile tile(item, expanded, [] {});
        layOut(&tile);
        QCOMPARE(tile.isExpanded(), expanded);
        QVERIFY(tile.findChild<QLabel *>(arrow));
        const QStringList visible = tile.answer()->visibleLines();
        QCOMPARE(visible.size(), lines);
        // The ellipsis must appear only when something is cut: on the single collapsed line, but
        // not on the first of the three open ones.
        QCOMPARE(visible.first().endsWith(u"…"_s), !expanded);
        QCOMPARE(tile.answer()->color(), AppColors::bodyText());
    }

    void aTapAnywhereRunsTheAction_data()
    {
        QTest::addColumn<Make>("make");
        QTest::newRow("accordion tile") << Make([](const std::function<void()> &tap) -> QWidget * {
            return new FaqAccordionTile({u"سؤال"_s, u"جواب"_s}, false, tap);
        });
        QTest::newRow("navigation tile") << Make([](const std::function<void()> &tap) -> QWidget * {
            return new TopNavTile(
                u"رسائل الدعم"_s, u"help_outline"_s, AppColors::selectedBackground(), AppColors::primary(), tap);
        });
        QTest::newRow("question row") << Make([](const std::function<void()> &tap) -> QWidget * {
            return new FaqRow(u"كيف اخصم من راتب الموظف؟"_s, tap);
        });
    }
    void aTapAnywhereRunsTheAction()
    {
        QFETCH(Make, make);
        int taps = 0;
        // The widget holds a reference to taps, which is declared before it and so outlives it.
        std::unique_ptr<QWidget> widget(make([&taps] { ++taps; }));
        layOut(widget.get());
        // The clicks land 8 pixels from the left and right edges, at x = 8 and x = 352 of 360, so
        // the margins have to react and not just the text.
        QTest::mouseClick(widget.get(), Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
        QTest::mouseClick(widget.get(), Qt::LeftButton, {}, QPoint(widget->width() - 8, widget->height() / 2));
        QCOMPARE(taps, 2);
        // Only the left button counts, so the total must stay at 2.
        QTest::mouseClick(widget.get(), Qt::RightButton, {}, QPoint(8, widget->height() / 2));
        QCOMPARE(taps, 2);
    }

    void toggleCardRunsTheChangeOnlyWhileEnabled_data()
    {
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("enabled");
        // Chooses where the click goes: to the switch itself, or to the row around it.
        QTest::addColumn<bool>("onSwitch");
        QTest::newRow("enabled, switch flipped off") << true << true << true;
        QTest::newRow("enabled, row tapped on") << false << true << false;
        QTest::newRow("disabled keeps showing on") << true << false << true;
        QTest::newRow("disabled row tap does nothing") << false << false << false;
    }
    void toggleCardRunsTheChangeOnlyWhileEnabled()
    {
        QFETCH(bool, value);
        QFETCH(bool, enabled);
        QFETCH(bool, onSwitch);
        QList<bool> changes;
        ToggleCard card(
            u"تفعيل إشعارات المدير"_s, u"يصلك إشعار"_s, value, enabled, [&changes](bool on) { changes.append(on); });
        layOut(&card);
        QCOMPARE(texts(&card), (QStringList {u"تفعيل إشعارات المدير"_s, u"يصلك إشعار"_s}));
        QAbstractButton *toggle = card.toggle();
        QCOMPARE(toggle->isChecked(), value);
        QCOMPARE(toggle->isEnabled(), enabled);
        // Qt Test delivers a click to the widget it is given, so the second branch exercises the
        // card's own handling and not the switch's.
        if (onSwitch)
            QTest::mouseClick(toggle, Qt::LeftButton);
        else
            QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(card.width() - 20, card.height() / 2));
        // Exactly one change with the opposite value is expected, for example [false] when the
        // card started on. A row tap that reported twice, once for the card and once for the
        // switch, would fail here.
        QCOMPARE(changes, enabled ? QList<bool> {!value} : QList<bool> {});
        // A disabled switch must also keep its position, not merely stay silent.
        if (!enabled)
            QCOMPARE(toggle->isChecked(), value);
    }

    // The factories ignore the tap argument, because only the drawing is checked here.
    void everyCardHasTheOneLook_data()
    {
        QTest::addColumn<Make>("make");
        QTest::newRow("top policy card") << Make([](const std::function<void()> &) -> QWidget * {
            return new TopPolicyCard(u"إدارة الحساب"_s, u"account_settings"_s, AppColors::primary());
        });
        QTest::newRow("policy section") << Make([](const std::function<void()> &) -> QWidget * {
            return new PolicySectionBlock({u"1"_s, u"عنوان"_s, u"نص"_s, {}});
        });
        QTest::newRow("bullet tile") << Make(
            [](const std::function<void()> &) -> QWidget * { return new BulletTile(u"نقطة"_s); });
        QTest::newRow("accordion tile") << Make([](const std::function<void()> &) -> QWidget * {
            return new FaqAccordionTile({u"سؤال"_s, u"جواب"_s}, true, {});
        });
        QTest::newRow("navigation tile") << Make([](const std::function<void()> &) -> QWidget * {
            return new TopNavTile(
                u"الاسئلة الشائعة"_s, u"list_bulleted"_s, AppColors::successBackground(), AppColors::success(), {});
        });
        QTest::newRow("question row") << Make(
            [](const std::function<void()> &) -> QWidget * { return new FaqRow(u"سؤال"_s, {}); });
        QTest::newRow("toggle card") << Make([](const std::function<void()> &) -> QWidget * {
            return new ToggleCard(u"عنوان"_s, u"وصف"_s, true, true, {});
        });
    }
    void everyCardHasTheOneLook()
    {
        QFETCH(Make, make);
        QWidget host;
        // A style sheet without a selector also applies to child widgets. A card that does not
        // paint its own background would come out red here.
        host.setStyleSheet(u"background: #FF0000;"_s);
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(10, 10, 10, 10);
        QWidget *card = make({});
        // A new name must not lose the look.
        card->setObjectName(u"renamedCard"_s);
        // The layout gives the card to host, which deletes it at the end of the test.
        layout->addWidget(card);
        // The width of 380 less the two margins of 10 leaves the card 360. The height of 10 is
        // provisional: the needed height is known only after the first layout pass, so the host is
        // resized and laid out a second time.
        host.resize(380, 10);
        host.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        host.resize(380, host.sizeHint().height());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage picture = card->grab().toImage();
        // Pixels are taken at the middle of the edge, away from the corners. Positions come from
        // the picture's own size, which can differ from the widget's on a scaled display.
        QCOMPARE(QColor(picture.pixel(picture.width() / 2, 0)), AppColors::subtleBorder());
        QCOMPARE(QColor(picture.pixel(picture.width() / 2, picture.height() - 1)), AppColors::subtleBorder());
        // Just inside the border, before any content.
        QCOMPARE(QColor(picture.pixel(picture.width() / 2, 2)), QColor(Qt::white));
        // The test sets no direction on the host, so right to left has to come from the card.
        QCOMPARE(card->layoutDirection(), Qt::RightToLeft);
    }

    void faqPageOpensOneTileAtATime()
    {
        WayInFixture app(_server->baseUrl());
        (void)app.navigator->push(u"/faq"_s);
        // Finds the tiles again on each call, so no pointer is held across a click that may
        // rebuild the page.
        const auto expanded = [&app] {
            QList<bool> open;
            for (int i = 0; i < 3; ++i)
                open << app.find<FaqAccordionTile>(u"faqTile%1"_s.arg(i))->isExpanded();
            return open;
        };
        QCOMPARE(expanded(), (QList<bool> {true, false, false}));
        // Opening the third tile must close the first, which was open from the start.
        QTest::mouseClick(app.find<QWidget>(u"faqTile2"_s), Qt::LeftButton);
        QCOMPARE(expanded(), (QList<bool> {false, false, true}));
        // A second tap on the open tile closes it, and no other tile opens in its place.
        QTest::mouseClick(app.find<QWidget>(u"faqTile2"_s), Qt::LeftButton);
        QCOMPARE(expanded(), (QList<bool> {false, false, false}));
    }

    void supportCentreShortcutOpensTheFaq()
    {
        WayInFixture app(_server->baseUrl());
        (void)app.navigator->push(u"/support-center"_s);
        QVERIFY(qobject_cast<SupportCenterPage *>(app.page()));
        // The support page must show one row for each FAQ item, so the two lists cannot drift
        // apart.
        QCOMPARE(app.page()->findChildren<FaqRow *>(u"supportQuestion"_s).size(), FaqPage::items().size());
        // Rows and the messages tile lead nowhere yet.
        QTest::mouseClick(app.page()->findChildren<FaqRow *>(u"supportQuestion"_s).first(), Qt::LeftButton);
        QTest::mouseClick(app.find<QWidget>(u"supportMessagesTile"_s), Qt::LeftButton);
        // Checking the route here proves that the later move to the FAQ comes from the shortcut
        // alone.
        QCOMPARE(app.navigator->currentRoute(), u"/support-center"_s);
        QTest::mouseClick(app.find<QWidget>(u"faqTile"_s), Qt::LeftButton);
        QCOMPARE(app.navigator->currentRoute(), u"/faq"_s);
    }

    void screenshots_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("ar") << QLocale(QLocale::Arabic) << u"ar"_s;
        QTest::newRow("ckb") << QLocale(QLocale::CentralKurdish) << u"ckb"_s;
    }
    // Saves pictures for looking at and compares nothing; the checks only make sure a page opened.
    // The suffix keeps the languages apart, as in help-faq-ar.png and help-faq-ckb.png.
    void screenshots()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, suffix);
        WayInFixture app(_server->baseUrl(), locale);
        (void)app.navigator->push(u"/faq"_s);
        QVERIFY(app.page());
        testsupport::saveScreenshot(app.navigator->view(), u"help-faq-"_s + suffix + u".png"_s);
        (void)app.navigator->push(u"/support-center"_s);
        QVERIFY(app.page());
        testsupport::saveScreenshot(app.navigator->view(), u"help-support-center-"_s + suffix + u".png"_s);
    }

    void faqSearch_data()
    {
        QTest::addColumn<QString>("query");
        // Positions in the full FAQ list, not in the filtered one, so a single hit on the third
        // item is {2}.
        QTest::addColumn<QList<int>>("faq");
        QTest::addColumn<int>("supportQuestions");
        QTest::newRow("empty keeps all") << QString() << QList<int> {0, 1, 2} << 3;
        QTest::newRow("a space keeps all") << u" "_s << QList<int> {0, 1, 2} << 3;
        QTest::newRow("salary word keeps the third") << u"راتب"_s << QList<int> {2} << 1;
        QTest::newRow("bonus word keeps the second") << u"مكافأة"_s << QList<int> {1} << 1;
        // The two filters differ here: the FAQ filter also searches answers and finds item 1,
        // while the question filter returns nothing.
        QTest::newRow("branch found only in an answer") << u"الفرع"_s << QList<int> {1} << 0;
        QTest::newRow("nothing matches") << u"xyz"_s << QList<int> {} << 0;
    }
    void faqSearch()
    {
        QFETCH(QString, query);
        QFETCH(QList<int>, faq);
        QFETCH(int, supportQuestions);
        QCOMPARE(FaqPage::filteredIndices(query), faq);
        QCOMPARE(FaqPage::filteredQuestions(query).size(), supportQuestions);
    }
};

QTEST_MAIN(HelpComponentsTest)
#include "tst_help_components.moc"
