#include "platform/json_depth.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

// Counts nesting and stops the pass at the first level past the limit.
class DepthCounter final : public nlohmann::json_sax<Json>
{
public:
    explicit DepthCounter(int limit)
        : _limit(limit)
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
        tooDeep = tooDeep || ++_depth > _limit;
        return !tooDeep;
    }
    bool _leave()
    {
        --_depth;
        return true;
    }

    int _limit = 0;
    int _depth = 0;
};

} // namespace

bool jsonNestedDeeperThan(std::string_view utf8, int limit)
{
    DepthCounter counter(limit);
    (void)Json::sax_parse(utf8.begin(), utf8.end(), &counter);
    return counter.tooDeep;
}

} // namespace platform
