#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_state.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace corvantile;

namespace {

QImage render(QWidget &widget, QSize size)
{
    widget.resize(size);
    widget.ensurePolished();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

QCoro::Task<> noRefresh()
{
    co_return;
}

} // namespace

class PageKitTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }

    void frameHoldsTheBarTheScrollingColumnAndThePullWhenAsked_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::addColumn<bool>("refreshes");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("a titled page that scrolls") << true << false << true;
        QTest::newRow("a titled page pulled to refresh") << true << true << true;
        QTest::newRow("a page without a bar") << false << false << true;
        QTest::newRow("a fixed page") << true << false << false;
    }
    void frameHoldsTheBarTheScrollingColumnAndThePullWhenAsked()
    {
        QFETCH(bool, titled);
        QFETCH(bool, refreshes);
        QFETCH(bool, scrolls);
        QWidget content;
        PageFrame::Options options;
        if (titled)
            options.title = u"الإعدادات"_s;
        if (refreshes)
            options.refresh = noRefresh;
        options.scrolls = scrolls;
        const PageFrame frame(&content, options);
        frame.column()->addWidget(new QLabel(u"سطر"_s, frame.body()));

        auto *bar = content.findChild<CorvantileAppBar *>();
        QCOMPARE(bar != nullptr, titled);
        if (titled)
            QVERIFY(bar->findChild<QWidget *>(u"appBarTitle"_s));
        QCOMPARE(content.findChild<platform::PullToRefresh *>() != nullptr, refreshes);
        QCOMPARE(frame.scroll() != nullptr, scrolls);
        if (scrolls) {
            QCOMPARE(frame.scroll()->widget(), frame.body());
            QCOMPARE(frame.scroll()->frameShape(), QFrame::NoFrame);
        }
        QVERIFY(frame.body()->isAncestorOf(frame.column()->parentWidget())
            || frame.body() == frame.column()->parentWidget());
        // The background is painted, not handed down to the page's pieces through the palette.
        content.resize(400, 300);
        const QImage image = render(content, {400, 300});
        QCOMPARE(image.pixelColor(200, 290), AppColors::pageBackground());
        QCOMPARE(frame.body()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    }

    void frameCentresItsColumnUpToItsWidest()
    {
        QWidget content;
        PageFrame::Options options;
        options.maxWidth = 600;
        const PageFrame frame(&content, options);
        content.resize(1000, 500);
        content.show();
        QVERIFY(QTest::qWaitForWindowExposed(&content));
        QWidget *column = frame.column()->parentWidget();
        QTRY_COMPARE(column->width(), 600);
        const int start = column->mapTo(&content, QPoint(0, 0)).x();
        const int end = frame.scroll()->viewport()->width() - start - column->width();
        QVERIFY2(qAbs(start - end) <= 1, qPrintable(u"%1 against %2"_s.arg(start).arg(end)));
    }

    void loadStateShowsTheRingTheFailureOrTheEmptyText_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("shown");
        QTest::newRow("loading") << true << QString() << false << u"loadingRing"_s;
        QTest::newRow("failed") << false << u"تعذر التحميل"_s << false << u"errorText"_s;
        QTest::newRow("loaded nothing") << false << QString() << true << u"emptyText"_s;
        QTest::newRow("loaded") << false << QString() << false << QString();
    }
    void loadStateShowsTheRingTheFailureOrTheEmptyText()
    {
        QFETCH(bool, loading);
        QFETCH(QString, error);
        QFETCH(bool, empty);
        QFETCH(QString, shown);
        LoadState state;
        state.loading = loading;
        if (!error.isEmpty())
            state.error = error;
        state.empty = empty;
        state.emptyText = u"لا توجد طلبات"_s;
        QWidget parent;
        QWidget *piece = state.widget({}, &parent);
        QCOMPARE(state.showsData(), shown.isEmpty());
        if (shown.isEmpty()) {
            QCOMPARE(piece, nullptr);
            return;
        }
        QVERIFY(piece);
        QObject *named = piece->objectName() == shown ? piece : piece->findChild<QObject *>(shown);
        QVERIFY2(named, qPrintable(shown));
        if (!error.isEmpty())
            QCOMPARE(qobject_cast<QLabel *>(named)->text(), error);
        if (empty)
            QCOMPARE(qobject_cast<QLabel *>(named)->text(), u"لا توجد طلبات"_s);
    }

    void retryCallsBack()
    {
        int retries = 0;
        LoadState state;
        state.error = u"انقطع الاتصال"_s;
        QWidget parent;
        std::unique_ptr<QWidget> piece(state.widget([&retries] { ++retries; }, &parent));
        auto *retry = piece->findChild<QPushButton *>(u"retryButton"_s);
        QVERIFY(retry);
        QCOMPARE(retry->text(), u"إعادة المحاولة"_s);
        retry->click();
        retry->click();
        QCOMPARE(retries, 2);
    }

    // The sheet is installed in every program with widgets and colours the kit's pieces by their kind.
    void kitPiecesTakeTheirLooksFromTheApplicationStyle()
    {
        QCOMPARE(QApplication::palette().color(QPalette::Window), AppColors::pageBackground());
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), AppColors::primary());
        QVERIFY(!qApp->styleSheet().isEmpty());
        QVERIFY2(!qApp->styleSheet().contains(u'@'), "a colour name in the sheet is not one of AppColors");

        QWidget holder;
        QPushButton *primary = kit::primaryButton(u"حفظ"_s, &holder);
        QCOMPARE(render(*primary, {200, 48}).pixelColor(12, 24), AppColors::primary());
        primary->setEnabled(false);
        QCOMPARE(render(*primary, {200, 48}).pixelColor(12, 24), AppColors::primaryDisabled());
        QPushButton *secondary = kit::secondaryButton(u"إلغاء"_s, &holder);
        QCOMPARE(render(*secondary, {200, 48}).pixelColor(12, 24), AppColors::surface());
        QFrame *card = kit::card(&holder);
        QCOMPARE(render(*card, {200, 100}).pixelColor(100, 50), AppColors::surface());
        QLabel *muted = kit::text(u"لا شيء"_s, kit::TextRole::muted, 14, &holder);
        muted->ensurePolished();
        QCOMPARE(muted->palette().color(QPalette::WindowText), AppColors::mutedText());
    }

    void chipPaintsItsOwnColoursWithoutASheet()
    {
        QWidget holder;
        QLabel *chip = kit::chip(u"متأخر"_s, AppColors::late(), AppColors::lateBackground(), &holder);
        QVERIFY(chip->styleSheet().isEmpty());
        QCOMPARE(chip->palette().color(QPalette::WindowText), AppColors::late());
        const QImage image = render(*chip, {120, 30});
        QCOMPARE(image.pixelColor(60, 3), AppColors::lateBackground());
    }
};

QTEST_MAIN(PageKitTest)
#include "tst_page_kit.moc"
