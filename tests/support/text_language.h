#pragma once

#include "platform/text_catalog.h"

#include <QLocale>

namespace testsupport {

// The texts (tr()) in Kurdish or Arabic for the scope, in Arabic again after it.
class TextLanguageScope
{
public:
    explicit TextLanguageScope(bool kurdish)
    {
        platform::followInterfaceLanguage(QLocale(kurdish ? QLocale::CentralKurdish : QLocale::Arabic));
    }
    ~TextLanguageScope() { platform::followInterfaceLanguage(QLocale(QLocale::Arabic)); }
    TextLanguageScope(const TextLanguageScope &) = delete;
    TextLanguageScope &operator=(const TextLanguageScope &) = delete;
};

// What the call answers with the texts in Kurdish or Arabic.
template <class Call> auto inLanguage(bool kurdish, Call call)
{
    const TextLanguageScope language(kurdish);
    return call();
}

} // namespace testsupport
