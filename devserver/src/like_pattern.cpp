/*
 * Wraps text in % and puts a backslash before its own wildcards: 50% becomes %50\%%.
 */
#include "like_pattern.h"

namespace devserver {

std::string containsPattern(std::string_view text)
{
    std::string pattern = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return pattern;
}

} // namespace devserver
