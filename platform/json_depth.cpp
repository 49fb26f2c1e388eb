#include "platform/json_depth.h"

namespace platform {

// One pass over the bytes, counting brackets outside strings. A string is skipped by the rules the parser uses
// (a backslash takes the next byte with it), so up to the first fault of an invalid text this sees the nesting the
// parser would; past it the parser stops anyway.
bool jsonNestedDeeperThan(std::string_view utf8, int limit)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > limit)
                return true;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace platform
