/*
 * Checks what the application's style paints by rendering widgets off screen and reading single
 * pixels at places chosen to lie on a fill, a line or a corner. The widgets come from the kit's
 * factory functions or are plain Qt ones marked with a kit property. Several tests also check that
 * no style sheet is set, since the look has to come from the style and the palette. Sizes are set
 * by hand, because the sample points depend on them.
 */
#include "utils/app_colors.h"
#include "utils/app_style.h"
#include "widget/page_kit.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Gives what the widget paints without showing it. Pixels the widget leaves alone stay
// transparent.
QImage rendered(QWidget &widget)
{
    // Polishing normally happens when a widget is first shown. These widgets never are, so it is
    // asked for here, before the size is read.
    widget.ensurePolished();
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

} // namespace

class TestAppStyle final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theProgramRunsOnTheStyleWithoutASheet()
    {
        // The cast fails if another style is installed or if the style is wrapped, as Qt does once
        // the application has a style sheet.
        QVERIFY(qobject_cast<AppStyle *>(QApplication::style()));
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(QApplication::palette().color(QPalette::Window), AppColors::pageBackground());
    }

    void aBarIsTheSurfaceWithALineAlongItsEdge_data()
    {
        QTest::addColumn<QString>("kind");
        // The bar is 40 pixels high, so its rows run from 0 to 39: a footer has its line on row 0
        // and a header on row 39.
        QTest::addColumn<int>("lineY");
        QTest::addColumn<int>("otherEdgeY");
        QTest::newRow("footer: the line along its top") << u"footer"_s << 0 << 39;
        QTest::newRow("header: the line along its bottom") << u"header"_s << 39 << 0;
    }
    void aBarIsTheSurfaceWithALineAlongItsEdge()
    {
        QFETCH(QString, kind);
        QFETCH(int, lineY);
        QFETCH(int, otherEdgeY);
        QFrame bar;
        // The property is what tells the style that this frame is a bar, so it is set before the
        // first polish and paint.
        bar.setProperty(kit::kKindProperty, kind);
        bar.resize(120, 40);
        const QImage image = rendered(bar);
        QCOMPARE(image.pixelColor(60, lineY), AppColors::cardBorder());
        // The edge opposite the line must be plain surface, which rules out a border drawn all the
        // way round.
        QCOMPARE(image.pixelColor(60, otherEdgeY), AppColors::surface());
        QCOMPARE(image.pixelColor(60, 20), AppColors::surface());

        // The counter-check: a frame without the property must not get the surface colour, or the
        // checks above would pass for any frame.
        QFrame plain;
        plain.resize(120, 40);
        QVERIFY(rendered(plain).pixelColor(60, 20) != AppColors::surface());
    }

    void thePrimaryButtonIsFilledByState_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("enabled") << true << AppColors::primary();
        QTest::newRow("disabled") << false << AppColors::primaryDisabled();
    }
    void thePrimaryButtonIsFilledByState()
    {
        QFETCH(bool, enabled);
        // The label is empty so that the pixel in the middle, 60 across and 24 down, is fill and
        // not part of a letter. The button has no parent, so the unique_ptr owns it.
        QPushButton *button = kit::primaryButton(QString(), nullptr);
        std::unique_ptr<QPushButton> owner(button);
        button->setEnabled(enabled);
        button->resize(120, 48);
        // QTEST compares with the fill column of the current row.
        QTEST(rendered(*button).pixelColor(60, 24), "fill");
    }

    // The style rings a list's current row, from the keyboard only; controls get their mark from KeyboardFocus,
    // over whatever draws them, so the style draws none for them.
    void theFocusMarkFollowsTheKeyboardOnly_data()
    {
        // A mark is expected only where both the keyboard flag and the list are given. The last
        // row has the flag but a button, and the style must leave it unmarked.
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("marked");
        QTest::newRow("a list row moved to by the keyboard") << true << true << true;
        QTest::newRow("a list row given by a click") << false << true << false;
        QTest::newRow("a button, marked over the style") << true << false << false;
    }
    void theFocusMarkFollowsTheKeyboardOnly()
    {
        QFETCH(bool, byKeyboard);
        QFETCH(bool, list);
        QFETCH(bool, marked);
        QListView view;
        QPushButton button;
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // The primitive is drawn straight onto a white image, with no real focus involved. The
        // state flags and the widget passed along are what the style has to decide by.
        QStyleOptionFocusRect option;
        option.rect = image.rect();
        option.state = QStyle::State_HasFocus | (byKeyboard ? QStyle::State_KeyboardFocusChange : QStyle::State_None);
        QPainter painter(&image);
        QApplication::style()->drawPrimitive(
            QStyle::PE_FrameFocusRect, &option, &painter, list ? static_cast<QWidget *>(&view) : &button);
        // The painter has to let go of the image before its pixels are read.
        painter.end();
        // The pixel lies in the middle of the top edge, one row in, where a ring would pass. An
        // unmarked row only requires that it is not the primary colour.
        QCOMPARE(image.pixelColor(20, 1) == AppColors::primary(), marked);
    }

    void aPasswordIsMaskedWithBullets()
    {
        QLineEdit field;
        field.setEchoMode(QLineEdit::Password);
        field.setText(u"abc"_s);
        // Three letters must give three bullets, U+2022, whatever mask character the platform
        // would choose.
        QCOMPARE(field.displayText(), QString(3, QChar(0x2022)));
        QVERIFY(field.styleSheet().isEmpty());
    }

    // A kit field is its fill inside its border, its text kept inside both; a bare one lets its parent show.
    void theFieldIsItsPanelWithTheTextInside()
    {
        QWidget page;
        // The page is filled with the error colour, which neither field uses, so wherever it shows
        // a field has let its parent through.
        kit::paintCard(&page, {AppColors::error(), QColor(), 0, 0});
        auto *field = new QLineEdit(&page);
        // The panel is given as fill, border colour, corner radius and border width, followed by
        // the padding round the text.
        kit::makeField(field, {AppColors::pageBackground(), AppColors::border(), 12, 1}, QMargins(8, 0, 8, 0));
        field->setGeometry(0, 0, 160, 44);
        auto *bare = new QLineEdit(&page);
        kit::makeField(bare, {});
        bare->setGeometry(0, 50, 160, 44);
        page.resize(160, 100);
        const QImage image = rendered(page);
        QCOMPARE(image.pixelColor(80, 22), AppColors::pageBackground());
        QCOMPARE(image.pixelColor(80, 0), AppColors::border());
        // With a radius of 12 the corner pixel lies outside the rounded panel, so the page shows
        // there.
        QCOMPARE(image.pixelColor(0, 0), AppColors::error());
        // The bare field covers rows 50 to 93, so row 72 is inside it, and the page's colour must
        // still be seen.
        QCOMPARE(image.pixelColor(80, 72), AppColors::error());
        // The border's width is added to the padding: 8 + 1 at the sides and 0 + 1 above and
        // below.
        QCOMPARE(field->textMargins(), QMargins(9, 1, 9, 1));
        QCOMPARE(bare->textMargins(), QMargins());
        QVERIFY(field->styleSheet().isEmpty());

        // As large as a sheet with that border and padding made it.
        QLineEdit sheeted;
        sheeted.setStyleSheet(u"QLineEdit { border: 1px solid red; padding: 0 8px; }"_s);
        QCOMPARE(field->sizeHint(), sheeted.sizeHint());
        QLineEdit bareSheeted;
        bareSheeted.setStyleSheet(u"QLineEdit { border: none; }"_s);
        QCOMPARE(bare->sizeHint(), bareSheeted.sizeHint());
    }
    void aProgressBarFillsItsShareFromTheStartSide_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("value");
        // The step is used by the busy rows alone, which are marked by the value -1.
        QTest::addColumn<double>("busyStep");
        QTest::addColumn<QList<int>>("chunkAt");
        QTest::addColumn<QList<int>>("trackAt");
        // On a bar 120 pixels wide.
        QTest::newRow("right to left, a quarter done: the right quarter")
            << Qt::RightToLeft << 250 << 0.0 << QList<int> {119, 95} << QList<int> {85, 0};
        QTest::newRow("left to right, a quarter done: the left quarter")
            << Qt::LeftToRight << 250 << 0.0 << QList<int> {0, 25} << QList<int> {35, 119};
        QTest::newRow("nothing done: the track alone")
            << Qt::RightToLeft << 0 << 0.0 << QList<int> {} << QList<int> {0, 60, 119};
        QTest::newRow("busy, halfway: the middle third")
            << Qt::RightToLeft << -1 << 0.5 << QList<int> {50, 70} << QList<int> {5, 115};
        QTest::newRow("busy, a quarter into its run: the start third")
            << Qt::RightToLeft << -1 << 0.25 << QList<int> {115} << QList<int> {5, 60};
    }
    void aProgressBarFillsItsShareFromTheStartSide()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, value);
        QFETCH(double, busyStep);
        QFETCH(QList<int>, chunkAt);
        QFETCH(QList<int>, trackAt);
        QWidget holder;
        // The direction is set on the parent and reaches the bar by inheritance.
        holder.setLayoutDirection(direction);
        QProgressBar *bar = value < 0 ? kit::busyBar(&holder, AppColors::border(), AppColors::primary())
                                      : kit::progressBar(&holder, AppColors::border(), AppColors::primary());
        if (value >= 0) {
            // Against a range of 1000, the value 250 is the quarter named in the rows.
            bar->setRange(0, 1000);
            bar->setValue(value);
        } else {
            // The step the bar's run would have reached.
            qDeleteAll(bar->findChildren<QAbstractAnimation *>());
            // With the bar's animations deleted, nothing moves the step between this line and the
            // rendering.
            bar->setProperty(kit::kBusyStepProperty, busyStep);
        }
        bar->setGeometry(0, 0, 120, 6);
        const QImage image = rendered(*bar);
        // The column is the failure message, since a row may check several of them. Row 3 is the
        // middle of a bar 6 pixels high.
        for (const int x : chunkAt)
            QVERIFY2(image.pixelColor(x, 3) == AppColors::primary(), qPrintable(QString::number(x)));
        for (const int x : trackAt)
            QVERIFY2(image.pixelColor(x, 3) == AppColors::border(), qPrintable(QString::number(x)));
        QVERIFY(bar->styleSheet().isEmpty());
    }
};

QTEST_MAIN(TestAppStyle)
#include "tst_app_style.moc"
