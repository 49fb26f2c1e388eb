#include "opening_focus_audit.h"

#include "widget/opening_focus.h"

#include "platform/view.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::AuditRule;

namespace {

// Fills the layer (a page, or a dialog's content) with its controls; returns the one it should open on.
using Fill = std::function<QWidget *(QWidget *layer)>;

QPushButton *button(const QString &name, QWidget *layer)
{
    auto *made = new QPushButton(u"تأكيد"_s, layer);
    made->setObjectName(name);
    layer->layout()->addWidget(made);
    return made;
}

} // namespace

Q_DECLARE_METATYPE(Fill)

// The rule that a page or sheet opens on its main action or its first field, against small screens that break it.
class TestOpeningFocusAudit final : public QObject
{
    Q_OBJECT

private slots:
    void findsAFocusLeftOutside_data()
    {
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<bool>("found");
        QTest::newRow("a page naming its main action") << false << Fill([](QWidget *layer) {
            (void)button(u"backButton"_s, layer);
            QPushButton *confirm = button(u"confirmButton"_s, layer);
            corvantile::focusOnOpen(confirm);
            return confirm;
        }) << true;
        QTest::newRow("a page that names nothing: Tab starts") << false << Fill([](QWidget *layer) {
            (void)button(u"backButton"_s, layer);
            return nullptr;
        }) << false;
        QTest::newRow("a dialog's default button") << true << Fill([](QWidget *layer) {
            (void)button(u"cancelButton"_s, layer);
            QPushButton *keep = button(u"keepButton"_s, layer);
            keep->setDefault(true);
            return keep;
        }) << true;
        QTest::newRow("a sheet's first field") << true << Fill([](QWidget *layer) {
            (void)button(u"closeButton"_s, layer);
            auto *reason = new QLineEdit(layer);
            layer->layout()->addWidget(reason);
            return reason;
        }) << true;
        QTest::newRow("a sheet's read-only line is no field") << true << Fill([](QWidget *layer) {
            auto *shown = new QLineEdit(u"٢٠٢٦/١٢/٢٨"_s, layer);
            shown->setReadOnly(true);
            layer->layout()->addWidget(shown);
            return nullptr;
        }) << false;
    }

    // With the focus on the layer itself (where the window's stack leaves it) the layer is found; once the focus is
    // on what it opens on, it is not.
    void findsAFocusLeftOutside()
    {
        QFETCH(bool, overlay);
        QFETCH(Fill, fill);
        QFETCH(bool, found);
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        auto *column = new QVBoxLayout(&window);
        auto *layer = new QWidget(&window);
        layer->setObjectName(u"layer"_s);
        if (!overlay)
            layer->setProperty(platform::View::kRouteIdProperty, 7);
        new QVBoxLayout(layer);
        column->addWidget(layer);
        window.resize(360, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *expected = fill(layer);
        // Made after the window showed, as a page's content is built.
        for (QWidget *child : layer->findChildren<QWidget *>())
            child->show();
        layer->setFocus(Qt::OtherFocusReason);
        const QList<testsupport::AuditFinding> before = testsupport::auditOpeningFocus(layer, overlay);
        QCOMPARE(before.size(), found ? 1 : 0);
        if (!found)
            return;
        QCOMPARE(before.first().rule, AuditRule::noOpeningFocus);
        QVERIFY2(before.first().widget.endsWith(u'#' + expected->objectName()) || expected->objectName().isEmpty(),
            qPrintable(before.first().widget));
        QVERIFY(!testsupport::ruleName(AuditRule::noOpeningFocus).isEmpty());
        if (overlay)
            expected->setFocus(Qt::OtherFocusReason);
        // A page's named action takes the focus by itself once the event loop runs.
        QTRY_COMPARE(QApplication::focusWidget(), expected);
        QVERIFY(testsupport::auditOpeningFocus(layer, overlay).isEmpty());
    }
};

QTEST_MAIN(TestOpeningFocusAudit)
#include "tst_opening_focus_audit.moc"
