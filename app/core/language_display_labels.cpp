#include "core/language_display_labels.h"

namespace corvantile {

QString LanguageDisplayLabels::activeLanguageName(const QString &code)
{
    return code == QStringLiteral("ckb") ? QStringLiteral("کوردی (سۆرانی)") : QStringLiteral("العربية");
}

QString LanguageDisplayLabels::menuWord(const QString &code)
{
    return code == QStringLiteral("ckb") ? QStringLiteral("اللغة") : QStringLiteral("زمان");
}

} // namespace corvantile
