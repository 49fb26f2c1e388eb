#include "utils/font_warm_up.h"

#include "utils/app_fonts.h"

#include "platform/design_size.h"
#include "platform/view_environment.h"

#include <QFontMetricsF>
#include <QSet>
#include <QTimer>

#include <array>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Letters of both languages in their joined forms, digits of both kinds and the marks between them.
const QString &sampleText()
{
    static const QString sample
        = u"ئەرکی ڕۆژانە بەڕێوەبردنی کارمەندان ڵێ ۆ ڕ ە گ ژ پ چ، التقارير والحضور والإجازات ١٢٣٤٥٦٧٨٩٠ 1234567890 - : / %"_s;
    return sample;
}

constexpr std::array kDesignSizes {10.5, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 18.0, 20.0};
constexpr std::array kWeights {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold, QFont::ExtraBold};

// The pixel sizes of the design sizes at the window's present scale, without repeats.
QList<int> pixelSizes()
{
    QList<int> sizes;
    for (const double design : kDesignSizes) {
        const int size = platform::pxFont(design);
        if (!sizes.contains(size))
            sizes.append(size);
    }
    return sizes;
}

// A font is made (the costly part: the font configuration is asked for each one); the other language's also shape a
// text, which loads its glyphs. The current language's, emptied from the cache by the registrations, are only made
// again, so that the warm-up holds no glyphs its pages do not draw.
void makeReady(const QFont &font, bool shape)
{
    const QFontMetricsF metrics(font);
    if (shape)
        (void)metrics.horizontalAdvance(sampleText());
    else
        (void)metrics.ascent();
}

} // namespace

FontWarmUp::FontWarmUp(QObject *parent)
    : QObject(parent)
{ }

FontWarmUp::~FontWarmUp() = default;

void FontWarmUp::start()
{
    if (_started)
        return;
    _started = true;
    // Planned on a turn of its own, so that starting it costs its caller nothing.
    QTimer::singleShot(0, this, [this] {
        _plan();
        _runNext();
    });
}

void FontWarmUp::_plan()
{
    const QLocale current = platform::ViewEnvironment::instance().locale();
    const QLocale other(current.language() == QLocale::CentralKurdish ? QLocale::Arabic : QLocale::CentralKurdish);
    _steps.emplace_back([] { loadAppFonts(); });
    _steps.emplace_back([other] { (void)appFontFamily(other); });
    _steps.emplace_back([other] { (void)appFontCovers(sampleText(), other); });
    const QList<int> sizes = pixelSizes();
    for (const QLocale &locale : {other, current}) {
        const bool shape = locale == other;
        _steps.emplace_back([locale, shape] { makeReady(QFont(appFontFamily(locale)), shape); });
        for (const QFont::Weight weight : kWeights) {
            for (const int size : sizes)
                _steps.emplace_back([locale, shape, weight, size] {
                    QFont font(appFontFamily(locale));
                    font.setPixelSize(size);
                    font.setWeight(weight);
                    makeReady(font, shape);
                });
        }
    }
    _planned = true;
}

void FontWarmUp::_runNext()
{
    if (_next == _steps.size())
        return;
    _steps[_next++]();
    if (_next == _steps.size()) {
        Q_EMIT finished();
        return;
    }
    QTimer::singleShot(0, this, &FontWarmUp::_runNext);
}

} // namespace corvantile
