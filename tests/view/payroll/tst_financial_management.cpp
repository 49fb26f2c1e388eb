#include "controller/payroll/financial_management_controller.h"
#include "core/network_image_cache.h"
#include "utils/app_colors.h"
#include "view/payroll/financial_management_page.h"
#include "view/payroll/payroll_card_delegate.h"
#include "view/payroll/payroll_list_model.h"
#include "widget/forward_chevron.h"

#include "payroll_ledger.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"
#include "support/text_symbols.h"
#include "support/way_in_fixture.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::orgWall;
using testsupport::PayrollLedger;

namespace {

// May 2026 is the organisation's current month at the pinned moment (13 May 2026).
std::string may(int day, const char *time = "10:00")
{
    return orgWall(QDate(2026, 5, day), time);
}

// Midnight at the start of the day. It serves as a payout's period start, which names the month
// that is paid for, not the moment of payment.
std::string april(int day)
{
    return orgWall(QDate(2026, 4, day), "00:00");
}

// The daily pass of the last load has ended.
bool settled(const FinancialManagementController &c)
{
    // Both halves are needed: the daily wages' due states come in a pass of their own, and
    // dailyDueLoading holds the ids still waiting for it. With loading alone, a daily row could be
    // read before its chip is decided.
    return !c.loading.peek() && c.dailyDueLoading.peek().isEmpty();
}

// Returns null when another page came up or loading took too long. QVERIFY() cannot be used in a
// function that returns a value, so the callers check the pointer.
FinancialManagementPage *openList(testsupport::WayInFixture &app, const QVariant &argument = {})
{
    // An empty page goes in first when the navigator has none, so that the list is pushed over
    // another page, as in the app.
    if (!app.navigator->currentPage())
        (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    (void)app.navigator->push(u"/branch/financial-management"_s, argument);
    auto *page = qobject_cast<FinancialManagementPage *>(app.page());
    if (!page || !QTest::qWaitFor([page] { return settled(page->controller()); }, 30'000))
        return nullptr;
    // The controller may have settled with a rebuild still queued. Flushing it here lets callers
    // look for chips, labels and cards at once.
    platform::View::flushPendingRebuilds();
    return page;
}

// A missing card gives a text that no chip carries, so a comparison fails with a readable reason
// instead of matching an empty chip.
QString chipOf(const FinancialManagementPage *page, const std::string &id)
{
    for (const PayrollCard &card : page->model().cards())
        if (card.employeeId == QString::fromStdString(id))
            return card.chipText;
    return u"(not listed)"_s;
}

// Changes the page's filter and leaves it changed, so a later check of the list must set its own.
// Index 0 lists everyone, 1 those whose payment is due and 2 those whose payment is not due.
bool listedUnder(FinancialManagementPage *page, int filter, const std::string &id)
{
    page->controller().setFilter(filter);
    for (const EmployeeListRow &row : page->controller().visibleRows())
        if (row.id == QString::fromStdString(id))
            return true;
    return false;
}

// Has to stay at least 40 away, by the measure of inkOf(), from the primary and body-text colours.
// Otherwise the photo's own pixels would count as ring or icon.
const QColor kPhotoColour(0x10, 0x80, 0x30);

// The photo of "/photo.png" goes out late, so that the card can be seen while it loads; anything else is missing.
testsupport::ScriptedHttpPeer::Answer heldBackPhoto(const testsupport::ScriptedHttpPeer::Request &request)
{
    if (!request.target.startsWith("/photo.png"))
        return testsupport::jsonAnswer(404, "{}");
    // A format without alpha and a single flat colour: neither blending with the card nor scaling
    // to the frame changes the colour that the test compares exactly.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(kPhotoColour);
    testsupport::ScriptedHttpPeer::Answer answer;
    answer.headers = {{"Content-Type", "image/png"}};
    // The PNG is encoded straight into the answer's body through the buffer, so the test needs no
    // image file.
    QBuffer buffer(&answer.body);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Must outlast the checks made while the ring is showing, and stay below the 10 seconds the
    // test later waits for the photo.
    answer.delayMs = 5000;
    return answer;
}

// Pixels of the frame within a small distance of the colour.
int inkOf(const QImage &image, const QRect &frame, const QColor &colour)
{
    // The distance is the sum of the three channel differences. Against (16, 128, 48), a pixel of
    // (26, 140, 60) is 10 + 12 + 12 = 34 away and counts, while (36, 148, 48) is 40 away and does
    // not.
    int count = 0;
    // QRect's right() and bottom() are the last pixels inside it, hence the <=. An empty frame
    // gives no turns and a count of 0.
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x) {
            const QColor at = image.pixelColor(x, y);
            count += std::abs(at.red() - colour.red()) + std::abs(at.green() - colour.green())
                    + std::abs(at.blue() - colour.blue())
                < 40;
        }
    return count;
}

} // namespace

// The payroll list against the stand-in: its argument, the daily wages' due states, filters, search and layout.
class TestFinancialManagement final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void initialFilterFromTheRoute_data();
    void initialFilterFromTheRoute();
    void dailyRowFollowsTheMonthRule_data();
    void dailyRowFollowsTheMonthRule();
    void failedPayoutsLeaveTheRowUndecided();
    void reportEntryChevronPointsTheReadingWay();
    void searchByNameOrJobTitle_data();
    void searchByNameOrJobTitle();
    void contentWidthAndColumns_data();
    void contentWidthAndColumns();
    void cardPhotoShowsItsRingWhileItLoads_data();
    void cardPhotoShowsItsRingWhileItLoads();
    void screenshots_data();
    void screenshots();
};

// One server is started for the whole run and kept between tests. Only
// failedPayoutsLeaveTheRowUndecided() starts another, because it needs a route taken away.
void TestFinancialManagement::initTestCase()
{
    startStandIn();
}

void TestFinancialManagement::cleanup()
{
    // Widgets given to deleteLater() go only when their event is handled. Sending those events
    // here keeps a closed page from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFinancialManagement::initialFilterFromTheRoute_data()
{
    // The column holds a QVariant because the type of the value matters as well as its number.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("filter");
    QTest::newRow("1 opens on payment due") << QVariant(1) << 1;
    QTest::newRow("2 opens on payment not due") << QVariant(2) << 2;
    // A number outside 0 to 2 falls back to 0 and is not clamped: 3 does not open on 2.
    QTest::newRow("3 is out of range") << QVariant(3) << 0;
    QTest::newRow("-1 is out of range") << QVariant(-1) << 0;
    // QVariant::toInt() would accept both this text and the 1.5 below and give a number other than
    // 0, so these rows hold the page to checking the stored type.
    QTest::newRow("the text \"1\" is no integer") << QVariant(u"1"_s) << 0;
    QTest::newRow("1.5 is no integer") << QVariant(1.5) << 0;
    QTest::newRow("no argument") << QVariant() << 0;
}

void TestFinancialManagement::initialFilterFromTheRoute()
{
    QFETCH(QVariant, value);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    // An invalid value stands for no argument at all, not for a map with an empty entry.
    const QVariant argument = value.isValid() ? QVariant(QVariantMap {{u"initial_filter"_s, value}}) : QVariant();
    FinancialManagementPage *page = openList(app, argument);
    QVERIFY(page);
    QTEST(page->controller().filterIndex.peek(), "filter");
    // The chip is looked up by the controller's own index, so this proves that the view marks the
    // same filter the controller applies.
    auto *chip = page->findChild<QAbstractButton *>(u"payrollFilter%1"_s.arg(page->controller().filterIndex.peek()));
    QVERIFY(chip && chip->isChecked());
}

void TestFinancialManagement::reportEntryChevronPointsTheReadingWay()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    FinancialManagementPage *page = openList(app, QVariant());
    QVERIFY(page);
    QWidget *entry = page->findChild<QWidget *>(u"financialReportEntry"_s);
    QVERIFY(entry);
    QCOMPARE(testsupport::textsWithIconSymbols(entry), QStringList());
    auto *chevron = entry->findChild<ForwardChevron *>();
    QVERIFY(chevron);
    QVERIFY(chevron->isRightToLeft());
    // Forward is to the left in a right-to-left layout. The icon name is derived from the
    // chevron's own direction, so the chevron must have inherited it from the page.
    QCOMPARE(ForwardChevron::iconName(chevron->layoutDirection()), u"chevron_left"_s);
    // At the far end of the right-to-left row: left of every text of the tile.
    for (const QLabel *text : entry->findChildren<QLabel *>()) {
        // mapTo() brings both positions into the tile's coordinates, as the labels may sit in
        // nested widgets. Labels without text are passed over, since there is nothing to read
        // beside them.
        if (!text->text().isEmpty())
            QVERIFY(chevron->mapTo(entry, QPoint()).x() < text->mapTo(entry, QPoint()).x());
    }
}

void TestFinancialManagement::dailyRowFollowsTheMonthRule_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<bool>("due");
    // 250,000 earned less the 20,000 deduction leaves 230,000, which is exactly what was paid out,
    // so nothing is due.
    QTest::newRow("paid in full with a deduction taken off") << u"deductedAndPaid"_s << u"تم الصرف"_s << false;
    // The payout of 250,000 covers the days, but the 10,000 bonus of the following day is still
    // owed, and that alone makes the row due.
    QTest::newRow("an unpaid bonus") << u"unpaidBonus"_s << u"مستحق"_s << true;
    // The payout falls in May but its period starts on 1 April, so it takes nothing off May's
    // 250,000. Counting by the day of payment would wrongly show the row as paid.
    QTest::newRow("last month's pay made on the 2nd") << u"lastMonthPaidOnThe2nd"_s << u"مستحق"_s << true;
    // With nothing earned and nothing paid the balance is zero, and zero counts as paid, not as
    // undecided.
    QTest::newRow("no complete day and no payout") << u"nothing"_s << u"تم الصرف"_s << false;
}

void TestFinancialManagement::dailyRowFollowsTheMonthRule()
{
    QFETCH(QString, scenario);
    QFETCH(bool, due);
    // Everything in the ledger has to be written before openList(), which loads the list once.
    PayrollLedger ledger(*_server, 25000, "daily");
    if (scenario != u"nothing")
        ledger.completeDays(2026, 5, 10); // 250,000
    if (scenario == u"deductedAndPaid") {
        ledger.deduction(20000, may(3));
        ledger.payout(230000, may(6), may(1, "00:00"));
    } else if (scenario == u"unpaidBonus") {
        ledger.payout(250000, may(6), may(1, "00:00"));
        ledger.bonus(10000, may(7));
    } else if (scenario == u"lastMonthPaidOnThe2nd") {
        ledger.payout(250000, may(2), april(1));
    }
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    FinancialManagementPage *page = openList(app);
    QVERIFY(page);
    QTEST(chipOf(page, ledger.id), "chip");
    // A decided row stands under exactly one of the filters 1 and 2. The last look uses 0, which
    // lists it either way.
    QCOMPARE(listedUnder(page, 1, ledger.id), due);
    QCOMPARE(listedUnder(page, 2, ledger.id), !due);
    QVERIFY(listedUnder(page, 0, ledger.id));
    // The server outlives this row of data, so the person is taken out again and does not turn up
    // in later lists.
    ledger.remove();
}

void TestFinancialManagement::failedPayoutsLeaveTheRowUndecided()
{
    // A server of its own without the payouts route, so that the list loads while the daily pass
    // fails. The shared server has to keep that route for the other tests.
    testsupport::DevServerFixture refusing(
        true, [](devserver::ServerOptions &options) { options.omittedRoutes = {"GET /finance/payouts"}; });
    PayrollLedger ledger(refusing, 25000, "daily");
    // Four days at 25,000 make 100,000 earned, so a page that took missing payouts for none would
    // call this row due.
    ledger.completeDays(2026, 5, 4);
    testsupport::WayInFixture app(refusing.baseUrl());
    app.api.signInAs(refusing, "org_admin");
    FinancialManagementPage *page = openList(app);
    QVERIFY(page);
    // openList() has already waited for dailyDueLoading to empty, so a failed lookup must end the
    // waiting as well. The dots here are the lasting state, not a passing one.
    QCOMPARE(chipOf(page, ledger.id), u"..."_s);
    // Unknown is kept as a missing entry, not as false. False would put the row under "not due",
    // although nothing is known of its payouts.
    QVERIFY(!page->controller().dailyDueById.peek().contains(QString::fromStdString(ledger.id)));
    QVERIFY(!listedUnder(page, 1, ledger.id));
    QVERIFY(!listedUnder(page, 2, ledger.id));
    QVERIFY(listedUnder(page, 0, ledger.id));
}

void TestFinancialManagement::searchByNameOrJobTitle_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("findsLedger");
    QTest::addColumn<bool>("onlyAdministrators");
    QTest::newRow("by name, blanks around") << u"  سارا "_s << true << false;
    QTest::newRow("by job title") << u"محاسبة"_s << true << false;
    // Only part of the title "مدير فرع" is typed, so the search has to match inside the text and
    // not just the whole of it.
    QTest::newRow("administrators by their job title") << u"مدير"_s << false << true;
    QTest::newRow("nothing matches") << u"zzz"_s << false << false;
}

void TestFinancialManagement::searchByNameOrJobTitle()
{
    QFETCH(QString, search);
    QFETCH(bool, findsLedger);
    QFETCH(bool, onlyAdministrators);
    PayrollLedger ledger(*_server, 900000, "monthly");
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    FinancialManagementPage *page = openList(app);
    QVERIFY(page);
    // setText() emits textChanged() but not textEdited(). The rows are read straight afterwards
    // without running the event loop, so the search must take effect within this call.
    page->findChild<QLineEdit *>(u"payrollSearch"_s)->setText(search);
    const QList<EmployeeListRow> shown = page->controller().visibleRows();
    // The controller filters and the model shows; equal counts prove that the model has followed
    // the new search.
    QCOMPARE(page->model().rowCount(), int(shown.size()));
    const bool found = std::any_of(shown.begin(), shown.end(),
        [&](const EmployeeListRow &row) { return row.id == QString::fromStdString(ledger.id); });
    QCOMPARE(found, findsLedger);
    if (onlyAdministrators) {
        // Without this check the loop below would pass on an empty list.
        QVERIFY(!shown.isEmpty());
        for (const EmployeeListRow &row : shown)
            QCOMPARE(row.jobTitle, u"مدير فرع"_s);
    }
    if (!findsLedger && !onlyAdministrators) {
        QVERIFY(shown.isEmpty());
        // isVisibleTo() asks whether the label would show together with the page, so the answer
        // does not depend on the window being on screen.
        QVERIFY(page->findChild<QLabel *>(u"noMatchText"_s)->isVisibleTo(page));
    }
    ledger.remove();
}

void TestFinancialManagement::contentWidthAndColumns_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<double>("content");
    QTest::addColumn<int>("columns");
    // Below 720 the content takes the whole window; from 720 on it takes 92 percent of it, so it
    // is narrower at 720 than at 719.
    QTest::newRow("719: the window itself") << 719 << 719.0 << 1;
    QTest::newRow("720: the fraction") << 720 << 662.4 << 1;
    // The second column comes with the content width, not the window's: 826 gives 759.92 and one
    // column, 827 gives 760.84 and two, so the step lies at 760.
    QTest::newRow("826: still one card a line") << 826 << 759.92 << 1;
    QTest::newRow("827: two cards a line") << 827 << 760.84 << 2;
    // 92 percent of 1200 would be 1104, which the cap brings down to 1080.
    QTest::newRow("1200: the cap") << 1200 << 1080.0 << 2;
}

void TestFinancialManagement::contentWidthAndColumns()
{
    QFETCH(int, window);
    QFETCH(double, content);
    QFETCH(int, columns);
    // QCOMPARE() compares doubles with a small relative tolerance, so 720 × 0.92 matches 662.4
    // despite rounding.
    QCOMPARE(FinancialManagementPage::contentMaxWidthFor(window), content);
    QCOMPARE(FinancialManagementPage::columnsFor(window), columns);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    // Sized before the page opens, so that its first layout is already made for this width.
    app.navigator->view()->resize(window, 800);
    FinancialManagementPage *page = openList(app);
    QVERIFY(page);
    QListView *list = page->listView();
    QVERIFY(list && page->model().rowCount() > 2);
    // The first card of a pair is on the right; the second beside it or under it.
    const QRect first = list->visualRect(page->model().index(0));
    const QRect second = list->visualRect(page->model().index(1));
    QCOMPARE(first.top() == second.top(), columns == 2);
    if (columns == 2)
        QVERIFY(first.left() > second.left());
}

void TestFinancialManagement::cardPhotoShowsItsRingWhileItLoads_data()
{
    QTest::addColumn<QString>("photoPath");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSize>("window");
    QTest::newRow("held-back photo: the ring, then the photo")
        << u"/photo.png"_s << QLocale(QLocale::Arabic) << QSize(1280, 720);
    QTest::newRow("held-back photo in Kurdish")
        << u"/photo.png"_s << QLocale(QLocale::CentralKurdish) << QSize(900, 700);
    QTest::newRow("photo that cannot be had: the person icon")
        << u"/missing.png"_s << QLocale(QLocale::Arabic) << QSize(900, 700);
    QTest::newRow("no photo: the person icon") << QString() << QLocale(QLocale::CentralKurdish) << QSize(1280, 720);
}

// A card's photo frame shows a ring in the primary colour while the picture is on its way and the picture when it
// comes; the person icon in the body-text colour stands for a person without a picture or whose picture failed.
void TestFinancialManagement::cardPhotoShowsItsRingWhileItLoads()
{
    QFETCH(QString, photoPath);
    QFETCH(QLocale, locale);
    QFETCH(QSize, window);
    // The cache is shared by the whole process. A photo or a failure kept from an earlier row
    // would spare the request, and no ring would appear.
    NetworkImageCache::instance().reset();
    // Runs on the early return and after a failed check too. Being declared before the peer and
    // the app, it is destroyed after both, when the page can no longer fill the cache.
    const auto forget = qScopeGuard([] { NetworkImageCache::instance().reset(); });
    testsupport::ScriptedHttpPeer peer;
    peer.setResponder(&heldBackPhoto);
    PayrollLedger person(*_server, 900000, "monthly");
    // Written straight into the database that the server reads, before the page asks for the list.
    // A person without a photo gets NULL, not an empty address.
    devserver::Database(_server->dbPath().toStdString())
        .execute("UPDATE employees SET profile_image_url = ? WHERE id = ?",
            {photoPath.isEmpty() ? devserver::SqlParam(nullptr)
                                 : devserver::SqlParam((peer.baseUrl() + photoPath).toStdString()),
                person.id});
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    app.api.signInAs(*_server, "org_admin");
    app.navigator->view()->resize(window);
    FinancialManagementPage *page = openList(app);
    QVERIFY(page);
    const QString id = QString::fromStdString(person.id);
    // Each look finds the list and the card afresh, in case the list was built again.
    const auto frame = [page, id]() -> QRect {
        QListView *list = page->listView();
        const QList<PayrollCard> &cards = page->model().cards();
        for (int row = 0; list && row < cards.size(); ++row)
            if (cards.at(row).employeeId == id) {
                // Scrolled to first, because visualRect() is relative to the viewport and only a
                // card inside the viewport is in the grabbed picture.
                list->scrollTo(page->model().index(row));
                return PayrollCardDelegate::photoRect(
                    list->visualRect(page->model().index(row)), list->layoutDirection());
            }
        return {};
    };
    QTRY_VERIFY_WITH_TIMEOUT(!frame().isEmpty(), 10'000);
    const auto ink = [page, &frame](const QColor &colour) {
        // The frame is taken before the grab because finding it may scroll the list. The other way
        // round, the rectangle would belong to a different picture.
        const QRect at = frame();
        return inkOf(page->listView()->viewport()->grab().toImage(), at, colour);
    };
    const auto centre = [page, &frame] {
        const QRect at = frame();
        return page->listView()->viewport()->grab().toImage().pixelColor(at.center());
    };
    // The tag up to its colon, with underscores for blanks, names the picture: "no photo: the
    // person icon" in Kurdish at 1280 by 720 ends in "photo_no_photo_ckb_1280x720.png".
    const QString shot = u"financial_management_photo_%1_%2_%3x%4.png"_s
                             .arg(QString::fromLatin1(QTest::currentDataTag()).section(u':', 0, 0).replace(u' ', u'_'),
                                 locale.name().section(u'_', 0, 0))
                             .arg(window.width())
                             .arg(window.height());
    if (photoPath != u"/photo.png"_s) {
        // Tried repeatedly, as a photo that fails shows its icon only once the 404 has come back.
        QTRY_VERIFY(ink(AppColors::bodyText()) > 20);
        QCOMPARE(ink(AppColors::primary()), 0);
        // A person without a photo must cause no request at all; a failed photo must really have
        // been asked for, or the icon would prove nothing.
        if (photoPath.isEmpty())
            QVERIFY(peer.requests().isEmpty());
        else
            QVERIFY(peer.lastRequest().target.startsWith(photoPath.toLatin1()));
        testsupport::saveScreenshot(app.navigator->view(), shot);
        return;
    }
    // The card asks for its photo when it is painted.
    const auto asked = [&ink, &peer] {
        (void)ink(AppColors::primary());
        return !peer.requests().isEmpty();
    };
    // Each try grabs the viewport and so paints the card again, which is what sends the request.
    QTRY_VERIFY_WITH_TIMEOUT(asked(), 10'000);
    QVERIFY(peer.lastRequest().target.startsWith("/photo.png"));
    QVERIFY2(ink(AppColors::primary()) > 10, "no ring while the photo loads");
    QCOMPARE(ink(AppColors::bodyText()), 0);
    QCOMPARE(ink(kPhotoColour), 0);
    testsupport::saveScreenshot(app.navigator->view(), shot);
    // An exact match is possible because PNG is lossless and the picture has one colour.
    QTRY_COMPARE_WITH_TIMEOUT(centre(), kPhotoColour, 10'000);
    QCOMPARE(ink(AppColors::primary()), 0);
    // replace() changes the string it is called on, so it works on a copy of the constant name.
    testsupport::saveScreenshot(app.navigator->view(), QString(shot).replace(u".png"_s, u"_shown.png"_s));
}

void TestFinancialManagement::screenshots_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("width");
    // 1200 gives two columns at the capped width; 600 is below 720 and gives one column over the
    // full window.
    QTest::newRow("arabic wide") << QLocale(QLocale::Arabic) << 1200;
    QTest::newRow("arabic narrow") << QLocale(QLocale::Arabic) << 600;
    QTest::newRow("kurdish wide") << QLocale(QLocale::CentralKurdish) << 1200;
    QTest::newRow("kurdish narrow") << QLocale(QLocale::CentralKurdish) << 600;
}

void TestFinancialManagement::screenshots()
{
    QFETCH(QLocale, locale);
    QFETCH(int, width);
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    app.api.signInAs(*_server, "org_admin");
    app.navigator->view()->resize(width, 900);
    FinancialManagementPage *page = openList(app);
    QVERIFY(page);
    // A set, so that its size is the number of different chip texts, however many cards share one.
    QSet<QString> chips;
    for (const PayrollCard &card : page->model().cards())
        chips.insert(card.chipText);
    // The demo branch shows a suspended person, salaries due today and tomorrow, later ones and daily wages.
    QVERIFY2(chips.size() >= 5, qPrintable(QStringList(chips.values()).join(u" | "_s)));
    testsupport::saveScreenshot(
        app.navigator->view(), u"financial_management_%1_%2.png"_s.arg(locale.name().section(u'_', 0, 0)).arg(width));
}

// The .moc include below is needed because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(TestFinancialManagement)

#include "tst_financial_management.moc"
