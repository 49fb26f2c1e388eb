/*
 * Chooses the switch's texts by language code; a code other than "ckb", even an empty one, counts
 * as Arabic.
 */
#include "core/language_display_labels.h"

using namespace Qt::StringLiterals;

namespace corvantile {

QString LanguageDisplayLabels::activeLanguageName(const QString &code)
{
    return code == u"ckb"_s ? u"کوردی (سۆرانی)"_s : u"العربية"_s;
}

QString LanguageDisplayLabels::menuWord(const QString &code)
{
    return code == u"ckb"_s ? u"اللغة"_s : u"زمان"_s;
}

} // namespace corvantile
