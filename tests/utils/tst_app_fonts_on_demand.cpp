#include "utils/app_fonts.h"

#include "platform/view_environment.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kNotoKufi = u"Noto Kufi Arabic"_s;

bool registered(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

// Its own program: whether a face was registered depends on what ran before in the process.
class AppFontsOnDemandTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theOtherLanguagesFaceWaitsUntilAText()
    {
        platform::ViewEnvironment::instance().setLocale(QLocale(QLocale::Arabic));
        QVERIFY(corvantile::loadAppFonts());
        QVERIFY(registered(u"Cairo"_s));
        QVERIFY(!registered(kNotoKufi));

        // Kurdish letters on an Arabic screen bring the Kurdish face, every weight of it.
        const QFont font = corvantile::appFontFor(u"زمان گۆڕدرا"_s, 16);
        QVERIFY(registered(kNotoKufi));
        for (const int weight : {400, 500, 600, 700, 800}) {
            QFont weighted = font;
            weighted.setWeight(QFont::Weight(weight));
            QCOMPARE(QFontInfo(weighted).family(), kNotoKufi);
            QCOMPARE(int(QFontInfo(weighted).weight()), weight);
        }
    }
};

QTEST_MAIN(AppFontsOnDemandTest)
#include "tst_app_fonts_on_demand.moc"
