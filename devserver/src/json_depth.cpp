/*
 * Parses JSON in two passes so that nesting is limited before any value is built. The first pass
 * only counts open objects and arrays and stops at the limit; the second builds the value from the
 * same text.
 */
#include "json_depth.h"

namespace devserver {

namespace {

// Counts nesting and stops the pass at the first level past the limit.
class DepthCounter final : public nlohmann::json_sax<Json>
{
public:
    explicit DepthCounter(int maxDepth)
        : _maxDepth(maxDepth)
    { }

    bool tooDeep = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t &) override { return true; }
    bool string(string_t &) override { return true; }
    bool binary(binary_t &) override { return true; }
    bool start_object(std::size_t) override { return _enter(); }
    bool key(string_t &) override { return true; }
    bool end_object() override { return _leave(); }
    bool start_array(std::size_t) override { return _enter(); }
    bool end_array() override { return _leave(); }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }

private:
    bool _enter()
    {
        // Returning false makes the parser stop. With a limit of 2, the third bracket of "[[["
        // raises the depth to 3 and ends the pass.
        if (++_depth > _maxDepth)
            tooDeep = true;
        return !tooDeep;
    }
    bool _leave()
    {
        --_depth;
        return true;
    }

    int _maxDepth;
    int _depth = 0;
};

} // namespace

Json parseWithinDepth(std::string_view text, bool &tooDeep, int maxDepth)
{
    DepthCounter counter(maxDepth);
    const bool wellFormed = Json::sax_parse(text.begin(), text.end(), &counter);
    tooDeep = counter.tooDeep;
    // Text that is too deep and text that is malformed both give a discarded value, so the caller
    // needs tooDeep to tell them apart.
    if (!wellFormed)
        return Json(Json::value_t::discarded);
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

} // namespace devserver
