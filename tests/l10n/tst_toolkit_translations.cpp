/*
 * Checks that installing the Arabic toolkit texts changes the captions of Qt's standard dialog
 * buttons. The install runs once in initTestCase, before the data rows, and each row then builds a
 * fresh button box and reads its caption.
 */
#include "l10n/toolkit_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class ToolkitTranslationsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Shows that the caption starts out English, so the Arabic seen later comes from the
        // install call.
        QDialogButtonBox before(QDialogButtonBox::Ok);
        QCOMPARE(before.button(QDialogButtonBox::Ok)->text(), u"OK"_s);
        QVERIFY(corvantile::installToolkitArabicTexts());
        // A repeated install must report success too.
        QVERIFY(corvantile::installToolkitArabicTexts());
    }

    void standardButtonsSpeakArabic_data()
    {
        QTest::addColumn<QDialogButtonBox::StandardButton>("button");
        QTest::addColumn<QString>("arabic");
        QTest::newRow("ok") << QDialogButtonBox::Ok << u"حسنًا"_s;
        // The & marks the mnemonic letter and is part of text(), so the expected caption must hold
        // it.
        QTest::newRow("yes") << QDialogButtonBox::Yes << u"&نعم"_s;
        QTest::newRow("no") << QDialogButtonBox::No << u"&لا"_s;
    }
    void standardButtonsSpeakArabic()
    {
        QFETCH(QDialogButtonBox::StandardButton, button);
        QFETCH(QString, arabic);
        QDialogButtonBox box(button);
        QCOMPARE(box.button(button)->text(), arabic);
    }
};

QTEST_MAIN(ToolkitTranslationsTest)
#include "tst_toolkit_translations.moc"
